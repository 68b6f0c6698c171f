/*
 * Lays out a label's text, answers questions about its size, links and caret, and draws it.
 * `typeset()` parses the text and lays it out again only when the fields or the rectangle call for
 * it, and hit tests and painting share that record. `LinePlaces` turns the layout into positions
 * within an area, where y grows upwards. `paint` first tries `paintKept`, which draws a text that
 * has stayed the same from a stored picture, and otherwise `paintText` sends it to the brush in
 * layers through `TextPainter`. A new field that changes the drawing must also enter `Kept::Look`,
 * or an old picture stays on screen.
 */
#include "engine/ui/label.h"

#include "engine/render/kept_picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/brush.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/widgets/selectable.h"

namespace gorvanth::engine {
namespace {

// In canvas units: a text that is over by this little is neither shrunk nor made to lose a line.
constexpr float kFitTolerance = 0.1F;
// As shares of the font size, from the baseline up.
constexpr float kStrikeHeight = 0.24F;
constexpr float kStrikeThickness = 0.08F;
constexpr float kPictureMiddle = 0.33F;
constexpr float kCaretWidth = 2;
constexpr Color kSelectionColor = theme::kAccent.withAlpha(0.35F);
/// A text drawn the same way so many times in a row is drawn from a picture from then on. Texts that change often,
/// such as counters, are not worth laying out again as a picture.
constexpr int kSteadyPaints = 30;
/// In screen pixels.
constexpr float kWholeShift = 1e-3F;

bool isGreyed(const Label& label) {
    return label.widget && label.widget->transition != Transition::None && !label.widget->isInteractable();
}

// A label that does not wrap gets kNoWrap whatever its width, so a change of width leaves its
// format equal. Without a best fit its layout then stays in use.
TextFormat formatOf(const Label& label, float width) {
    return {.font = label.font ? label.font : Font::standard(),
            .size = label.fontSize,
            .bold = label.bold,
            .lineSpacing = label.lineSpacing,
            .wrapWidth = label.wraps ? width : kNoWrap,
            .fitPictures = label.fitPictures};
}

Rect areaOf(const Label& label) {
    const Ref<RectNode> rect = label.rectNode();
    return rect ? rect->rect() : Rect{};
}

/// The largest whole size at which the text fits the box, or the smallest allowed.
float bestSize(const RichText& text, TextFormat format, Vec2 box, float minSize) {
    const auto fitsAt = [&](float size) {
        TextFormat trial = format;
        trial.size = size;
        const TextLayout layout = TextLayout::of(text, trial);
        return !layout.splitsWord && layout.size.x <= box.x + kFitTolerance && layout.size.y <= box.y + kFitTolerance;
    };
    if (minSize >= format.size || fitsAt(format.size)) {
        return format.size;
    }
    // Halves the range between a size taken as fitting and one that is too large. From 12 to 20,
    // with 15 the largest that fits, it tries 16, 14 and 15. The smallest size is returned untried
    // when nothing above it fits.
    float fitting = minSize;
    float tooLarge = format.size;
    while (tooLarge - fitting > 1) {
        // Rounding down may land below `fitting`, as 12.2 and 13.3 give 12, and the loop would not
        // end. A step of 1 moves on and still stays below `tooLarge`.
        const float middle = std::max(std::floor((fitting + tooLarge) / 2), fitting + 1);
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

/// Where the lines of a label stand in its own space.
class LinePlaces {
public:
    LinePlaces(const Label& label, const TextLayout& layout, Rect area)
        : layout_(layout), lines_(layout.lines), area_(area), align_(fractionOf(label.align)), scroll_(label.scroll) {
        // Drops lines from the end, but keeps the first however low the area is. The layout must
        // have at least one line, since `back()` is used below in any case.
        while (label.truncates && lines_.size() > 1 && lines_.back().bottom > area.height + kFitTolerance) {
            lines_ = lines_.first(lines_.size() - 1);
        }
        // The free height goes above the text by the share that the alignment leaves: 40 of text
        // centred in 100 starts 30 below the top. It is worked out after lines are dropped, so
        // that those left are aligned by themselves.
        top_ = area.max().y - (area.height - lines_.back().bottom) * (1 - align_.y) + scroll_.y;
    }

    std::span<const TextLine> shown() const { return lines_; }
    float baseline(const TextLine& line) const { return top_ - line.baseline; }
    Rect box(const TextLine& line) const {
        return {area_.x + (area_.width - line.width) * align_.x + scroll_.x, top_ - line.bottom, line.width,
                line.bottom - line.top};
    }
    /// The box of the line with the blanks that end it, which hang past its aligned edge.
    Rect reach(const TextLine& line) const {
        Rect whole = box(line);
        whole.width = line.advance;
        return whole;
    }
    Rect box(const TextLine& line, std::size_t character) const {
        const Rect whole = box(line);
        return {whole.x + layout_.characters[character].x, whole.y, layout_.characters[character].width, whole.height};
    }

private:
    const TextLayout& layout_;
    std::span<const TextLine> lines_;
    Rect area_;
    Vec2 align_;
    Vec2 scroll_;
    float top_ = 0;
};

/// One layer of the text: its shadow, its outline or its face.
struct Layer {
    Vec2 offset;
    float outline = 0;
    /// None is the face, in the text's own colours.
    std::optional<Color> color;
};

struct TextPainter {
    Brush& brush;
    const Label& label;
    const RichText& text;
    const TextLayout& layout;
    const LinePlaces& places;
    const Font* font;
    Color baseColor;

    template <class Visit>
    void eachShownCharacter(Visit visit) const {
        // The limit is an index into the whole text: with 5, a line of characters 4 to 9 shows
        // only character 4, and later lines none. Lines are tested with `reach`, because blanks at
        // their end can be selected too.
        const auto limit = label.visibleCharacters < 0 ? text.characters.size() : std::size_t(label.visibleCharacters);
        for (const TextLine& line : places.shown()) {
            if (brush.reaches(places.reach(line))) {
                for (std::size_t i = line.first; i < std::min(line.end, limit); ++i) {
                    visit(line, i);
                }
            }
        }
    }

    void paintSelection(const TextCursor& cursor) const {
        // The range leaves out its end, so a caret and an anchor in the same place select nothing;
        // either of them may come first.
        const auto [first, end] = std::minmax(cursor.caret, cursor.anchor);
        eachShownCharacter([&](const TextLine& line, std::size_t i) {
            if (std::cmp_greater_equal(i, first) && std::cmp_less(i, end)) {
                brush.fill(places.box(line, i), kSelectionColor);
            }
        });
    }

    void paintLayer(const Layer& layer) const {
        eachShownCharacter([&](const TextLine& line, std::size_t i) {
            const RichCharacter& character = text.characters[i];
            const PlacedCharacter& placed = layout.characters[i];
            const Vec2 pen = Vec2(places.box(line, i).x, places.baseline(line)) + layer.offset;
            if (character.picture < 0) {
                // Pictures belong to the face alone; they cast no shadow and get no outline.
                paintLetter(character, placed, pen, layer);
            } else if (!layer.color) {
                paintPicture(text.pictures[static_cast<std::size_t>(character.picture)], placed, pen);
            }
        });
    }

    void paintLetter(const RichCharacter& character, const PlacedCharacter& placed, Vec2 pen,
                     const Layer& layer) const {
        // Opacities multiply, so a faded label fades its coloured letters, shadow and outline with
        // it: 0.5 for the character and 0.6 for the label give 0.3.
        const Color face = character.color ? character.color->withAlpha(character.color->a * baseColor.a) : baseColor;
        const Color color = layer.color ? layer.color->withAlpha(layer.color->a * face.a) : face;
        // Blanks have no letter to draw, but go on to the strike below, which then runs unbroken
        // across words.
        if (character.code > U' ' && placed.width > 0) {
            brush.draw(Letter{font, character.code, label.bold || character.bold, placed.size, layer.outline}, pen,
                       color);
        }
        if (character.struck && layer.outline == 0) {
            const float thickness = brush.crisp(placed.size * kStrikeThickness);
            brush.fill({pen.x, pen.y + placed.size * kStrikeHeight, placed.width, thickness}, color);
        }
    }

    void paintPicture(const InlinePicture& picture, const PlacedCharacter& placed, Vec2 pen) const {
        const Sprite* sprite = Sprites::collection(picture.collection)->find(picture.name);
        if (!sprite || sprite->empty()) {
            return;
        }
        const Vec2 pixels = sprite->pixelSize();
        const Vec2 half = pixels * std::min(placed.width / pixels.x, placed.size / pixels.y) / 2;
        // At the height it asked for, a picture stands on the baseline, moved by its offset:
        // height 30 and offset -4 put the middle at 11. One placed at another height drops the
        // offset and is centred at a fixed share: height 20 gives 6.6.
        const bool asAsked = placed.size == picture.height;
        const float middle = asAsked ? placed.size / 2 + picture.offset : placed.size * kPictureMiddle;
        const Vec2 center = pen + Vec2(placed.width / 2, middle);
        brush.draw(sprite->region(), Rect::between(center - half, center + half),
                   Color::white().withAlpha(baseColor.a));
    }
};

}  // namespace

/// The work that is kept for as long as what it was made from stays the same.
struct Label::Typeset {
    struct Request {
        TextFormat format;
        /// The box and the smallest size, for a best fit.
        std::optional<std::pair<Vec2, float>> fit;

        bool operator==(const Request&) const = default;
    };
    struct Measure {
        TextFormat format;
        Vec2 size;
    };

    // Replaces the whole record when the text or its markup setting changes, which drops the
    // request, the layout and both measures along with it. Callers must do this before they use
    // any of those.
    void read(const Label& label) {
        if (label.text != source || label.richText != rich) {
            *this = {.source = label.text,
                     .rich = label.richText,
                     .text = label.richText ? RichText::parse(label.text) : RichText::plain(label.text)};
        }
    }

    Vec2 measure(const Label& label, float width) {
        read(label);
        const TextFormat format = formatOf(label, width);
        // Two slots, because a size fitter may ask for the unwrapped width and the wrapped height
        // in turn, and with one slot each would push the other out. Measures use the full
        // `fontSize`, also with `bestFit` on.
        Measure& kept = format.wrapWidth == kNoWrap ? unwrapped : wrapped;
        if (kept.format != format) {
            kept = {format, TextLayout::of(text, format).size};
        }
        return kept.size;
    }

    std::string source;
    bool rich = true;
    RichText text;
    // Keeps the size that was asked for, while `format` has the size that a best fit came down to.
    Request request;
    TextFormat format;
    TextLayout layout;
    Measure unwrapped;
    Measure wrapped;
};

/// A text that is drawn the same way frame after frame is drawn from a picture of it, one for each view that shows it.
struct Label::Kept {
    /// Everything that the quads of the text depend on, but for where it stands on the screen.
    struct Look {
        std::string text;
        bool richText = true;
        const Font* font = nullptr;
        float fontSize = 0;
        bool bold = false;
        Align align = Align::Left;
        float lineSpacing = 0;
        bool wraps = false;
        bool truncates = false;
        bool bestFit = false;
        float minFontSize = 0;
        bool fitPictures = false;
        float outlineWidth = 0;
        Color outlineColor;
        Vec2 shadowOffset;
        Color shadowColor;
        int visibleCharacters = 0;
        Vec2 scroll;
        Color color;
        bool greyed = false;
        Rect area;
        // The brush's way to the screen.
        Vec2 xAxis;
        Vec2 yAxis;
        Rect clip;
        float alpha = 0;
        Vec2 screenSize;

        bool operator==(const Look&) const = default;
    };

    struct Drawing {
        Look look;
        /// Of the brush, in screen pixels, when it was last drawn so and when its picture was made. A text that moves
        /// by whole pixels keeps its look.
        Vec2 origin;
        Vec2 pictureOrigin;
        /// How many times in a row it has been drawn so.
        int timesSame = 0;
        /// Its quads cannot be laid into one picture.
        bool refused = false;
        /// Every line of the text showed when its picture was made. Lines out of sight are not drawn, so the picture
        /// of a text that was partly out of sight lacks them, and does not stand for the text once it has moved.
        bool pictureWhole = false;
        int lastPaint = 0;
        KeptPicture picture;
    };

    /// The one drawn in this look from about this place, or else the one drawn longest ago, made afresh. Only a text
    /// of which every line shows, `allShown`, is drawn from a picture made elsewhere.
    Drawing& drawingOf(Look&& look, Vec2 origin, bool allShown) {
        ++paints;
        const auto whole = [](float shift) { return std::abs(shift - std::round(shift)) < kWholeShift; };
        const auto none = [](float shift) { return std::abs(shift) < kWholeShift; };
        Drawing* oldest = &drawings.front();
        for (Drawing& drawing : drawings) {
            const Vec2 shift = origin - drawing.origin;
            // A shift of 3 by -12 pixels keeps the drawing, one of 3.4 does not, since letters
            // would fall between pixels. When a line is out of sight, or was when the picture was
            // made, the text has to stay in place.
            const bool mayMove = allShown && (drawing.picture.empty() || drawing.pictureWhole);
            const bool near = mayMove ? whole(shift.x) && whole(shift.y) : none(shift.x) && none(shift.y);
            if (drawing.look == look && near) {
                ++drawing.timesSame;
                drawing.origin = origin;
                drawing.lastPaint = paints;
                return drawing;
            }
            oldest = drawing.lastPaint < oldest->lastPaint ? &drawing : oldest;
        }
        // `pictureOrigin` and `pictureWhole` can keep their old values, because they are read only
        // while there is a picture and are set when the next one is made.
        oldest->picture.forget();
        oldest->look = std::move(look);
        oldest->origin = origin;
        oldest->timesSame = 0;
        oldest->refused = false;
        oldest->lastPaint = paints;
        return *oldest;
    }

    /// As many as there can be views.
    std::array<Drawing, 4> drawings;
    int paints = 0;
};

Label::Label() {
    color = theme::kText;
    raycastTarget = false;
}

// Defined here, where `Typeset` and `Kept` are complete, as deleting the pointers to them
// requires.
Label::~Label() = default;

Label::Typeset& Label::typesetRecord() const {
    if (!typeset_) {
        typeset_ = std::make_unique<Typeset>();
    }
    return *typeset_;
}

Label::Kept& Label::keptRecord() const {
    if (!kept_) {
        kept_ = std::make_unique<Kept>();
    }
    return *kept_;
}

const Label::Typeset& Label::typeset() const {
    Typeset& kept = typesetRecord();
    kept.read(*this);
    const Vec2 box = areaOf(*this).size();
    Typeset::Request request{.format = formatOf(*this, box.x)};
    if (bestFit) {
        request.fit = {box, minFontSize};
    }
    if (request != kept.request) {
        kept.request = request;
        kept.format = request.format;
        kept.format.size = bestFit ? bestSize(kept.text, request.format, box, minFontSize) : fontSize;
        kept.layout = TextLayout::of(kept.text, kept.format);
    }
    return kept;
}

float Label::preferredWidth() const {
    return typesetRecord().measure(*this, kNoWrap).x;
}

float Label::preferredHeight() const {
    return preferredHeight(areaOf(*this).width);
}

float Label::preferredHeight(float width) const {
    return typesetRecord().measure(*this, width).y;
}

int Label::lineCount() const {
    return text.empty() ? 0 : static_cast<int>(typeset().layout.lines.size());
}

int Label::characterCount() const {
    Typeset& set = typesetRecord();
    set.read(*this);
    return static_cast<int>(set.text.characters.size());
}

Vec2 Label::shownSize() const {
    return text.empty() ? Vec2() : typeset().layout.size;
}

float Label::inkedHeight() const {
    if (text.empty()) {
        return 0;
    }
    const std::vector<TextLine>& lines = typeset().layout.lines;
    // Bottoms are measured from the top of the text, so blank lines in between still count. With
    // lines ending at 20, 40 and 60 and the last two blank, the result is 20.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->width > 0) {
            return line->bottom;
        }
    }
    return 0;
}

float Label::shownFontSize() const {
    return typeset().format.size;
}

std::optional<std::string> Label::linkAt(Vec2 screenPoint, Ref<Camera> camera) const {
    const Typeset& set = typeset();
    const LinePlaces places(*this, set.layout, areaOf(*this));
    const Vec2 point = rectNode()->screenToLocal(screenPoint, camera);
    for (const TextLine& line : places.shown()) {
        for (std::size_t i = line.first; i < line.end; ++i) {
            // Negative means no link. The box is as high as the line, so a link is also hit just
            // above and below its letters.
            const int link = set.text.characters[i].link;
            if (link >= 0 && places.box(line, i).contains(point)) {
                return set.text.links[static_cast<std::size_t>(link)];
            }
        }
    }
    return std::nullopt;
}

Rect Label::caretRect(int position) const {
    const TextLayout& layout = typeset().layout;
    const LinePlaces places(*this, layout, areaOf(*this));
    const auto index = static_cast<std::size_t>(std::max(position, 0));
    // The search leaves out the last line and so falls back to it when no earlier line holds the
    // position. That takes a layout with at least one line, even for an empty text. Positions
    // below 0 count as 0.
    const TextLine& line = *std::find_if(layout.lines.begin(), layout.lines.end() - 1,
                                         [&](const TextLine& candidate) { return index < candidate.end; });
    // Behind the last character there is no box to take, so the caret goes to the right end of the
    // line, its ending blanks included.
    Rect caret = index < line.end ? places.box(line, index) : places.reach(line);
    caret.x += index < line.end ? 0 : caret.width;
    caret.width = 0;
    return caret;
}

int Label::positionNearest(Vec2 point) const {
    const TextLayout& layout = typeset().layout;
    const LinePlaces places(*this, layout, areaOf(*this));
    // Lines run downwards, so the first whose lower edge is not above the point is taken: a point
    // above the text gets the first line, one below it the last.
    const TextLine& line = *std::find_if(layout.lines.begin(), layout.lines.end() - 1,
                                         [&](const TextLine& candidate) { return point.y >= places.box(candidate).y; });
    // The position behind a line's last character is the start of the next line.
    const std::size_t last = &line == &layout.lines.back() ? line.end : line.end - 1;
    std::size_t position = line.first;
    // Passes each character whose middle lies left of the point. With characters 10 wide from 0
    // on, 14 is past 5 but not 15, and gives position 1.
    while (position < last && point.x > places.box(line, position).center().x) {
        ++position;
    }
    return static_cast<int>(position);
}

void Label::paint(Brush& brush, Rect area) const {
    if (text.empty() && !cursor) {
        return;
    }
    // The caret and the selection are not part of a look, so a label with a cursor is drawn afresh
    // each time.
    if (!cursor && paintKept(brush, area)) {
        return;
    }
    paintText(brush, area);
}

bool Label::paintKept(Brush& brush, Rect area) const {
    Painter& painter = brush.painter();
    const Affine& toScreen = brush.toScreen();
    const Typeset& set = typeset();
    const LinePlaces places(*this, set.layout, area);
    const bool allShown =
        std::ranges::all_of(places.shown(), [&](const TextLine& line) { return brush.reaches(places.reach(line)); });
    Kept::Drawing& drawing = keptRecord().drawingOf({.text = text,
                                                     .richText = richText,
                                                     .font = font,
                                                     .fontSize = fontSize,
                                                     .bold = bold,
                                                     .align = align,
                                                     .lineSpacing = lineSpacing,
                                                     .wraps = wraps,
                                                     .truncates = truncates,
                                                     .bestFit = bestFit,
                                                     .minFontSize = minFontSize,
                                                     .fitPictures = fitPictures,
                                                     .outlineWidth = outlineWidth,
                                                     .outlineColor = outlineColor,
                                                     .shadowOffset = shadowOffset,
                                                     .shadowColor = shadowColor,
                                                     .visibleCharacters = visibleCharacters,
                                                     .scroll = scroll,
                                                     .color = color,
                                                     .greyed = isGreyed(*this),
                                                     .area = area,
                                                     .xAxis = toScreen.xAxis,
                                                     .yAxis = toScreen.yAxis,
                                                     .clip = brush.clip(),
                                                     .alpha = brush.alpha(),
                                                     .screenSize = painter.screenSize()},
                                                    toScreen.origin, allShown);
    if (drawing.picture.empty()) {
        // The count starts at 0 and grows with each repeat, so 30 paints go glyph by glyph and the
        // next one makes the picture.
        if (drawing.refused || drawing.timesSame < kSteadyPaints) {
            return false;
        }
        std::vector<PaintedQuad> quads;
        painter.startRecording(quads);
        paintText(brush, area);
        painter.stopRecording();
        if (!drawing.picture.keep(quads)) {
            // The quads went into the recording instead of onto the screen, so they are drawn now,
            // and true keeps `paint` from drawing the text twice. `refused` spares further tries
            // until this drawing is given to another look.
            drawing.refused = true;
            for (const PaintedQuad& quad : quads) {
                painter.drawPainted(quad);
            }
            return true;
        }
        drawing.pictureOrigin = drawing.origin;
        drawing.pictureWhole = allShown;
    }
    // The vertical shift changes sign, as the picture counts it downwards: moved from 100, 50 to
    // 103, 62 it is drawn at 3, -12. Rounding takes off the small fraction that `drawingOf` lets
    // through.
    const Vec2 shift = drawing.origin - drawing.pictureOrigin;
    drawing.picture.draw(painter, {roundToInt(shift.x), -roundToInt(shift.y)});
    return true;
}

void Label::paintText(Brush& brush, Rect area) const {
    const Typeset& set = typeset();
    const LinePlaces places(*this, set.layout, area);
    const Color baseColor = isGreyed(*this) ? theme::kDimText.withAlpha(color.a * 0.6F) : color;
    const TextPainter painter{brush, *this, set.text, set.layout, places, set.format.font, baseColor};
    // From back to front: selection, shadow, outline, face, caret.
    if (cursor) {
        painter.paintSelection(*cursor);
    }
    if (shadowOffset != Vec2()) {
        const auto crisp = [&](float length) { return length == 0 ? 0 : sign(length) * brush.crisp(std::abs(length)); };
        painter.paintLayer({{crisp(shadowOffset.x), crisp(shadowOffset.y)}, outlineWidth, shadowColor});
    }
    if (outlineWidth > 0) {
        painter.paintLayer({{}, outlineWidth, outlineColor});
    }
    painter.paintLayer({});
    if (cursor && cursor->caretShown) {
        // `caretRect` goes by the node's own rectangle, not by `area`, and calls `typeset()`
        // again; with the fields unchanged this leaves the layout that `places` refers to as it
        // is.
        Rect caret = caretRect(cursor->caret);
        caret.width = brush.crisp(kCaretWidth);
        brush.fill(caret, theme::kAccent);
    }
}

}  // namespace gorvanth::engine
