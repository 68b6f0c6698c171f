/*
 * Checks how marked-up text is parsed, wrapped, aligned, measured and drawn. Parsing is tested on
 * plain strings, while the rest sets a label's text and reads back caret places, line counts or
 * captured pixels. Character indices count what is shown, without the tags. The tests on cached
 * drawing paint the same frame many times into a device that counts quads: few quads mean a label
 * came from a picture, many that it was drawn glyph by glyph.
 */
#include <random>

#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/utf8.h"
#include "ui_fixture.h"

namespace gorvanth {
namespace {

using UiTextTest = UiTest;

std::string visibleText(std::string_view markup) {
    std::u32string text;
    for (const RichCharacter& character : RichText::parse(markup).characters) {
        text += character.code;
    }
    return encodeUtf8(text);
}

int litPixels() {
    const Texture picture = Renderer::capture();
    // Light text on a dark background is what makes red above 128 a fair sign of a glyph.
    return static_cast<int>(std::ranges::count_if(picture.pixels(), [](Rgba pixel) { return pixel.r > 128; }));
}

TEST(RichTextTest, KnownTagsVanishAndAllElseStays) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<color=red>b</b>c</color>", "abc"},
        {"</size></b>a<link=x>b", "ab"},
        {"1 < 2 > 0 <3 <> <odd>", "1 < 2 > 0 <3 <> <odd>"},
        {"<<b>a<color=red", "<a<color=red"},
        {"<size=nan>a<size=-4>", "<size=nan>a<size=-4>"},
        {"<sprite=\"Icon\" name=\"Big Coin\"><quad name=Icon/Coin size=167 width=1 />", "\uFFFC\uFFFC"},
        {"a\xFF\xC0\x80z\xED\xA0\x80中\xE4\xB8", "a\uFFFD\uFFFD\uFFFDz\uFFFD中\uFFFD"},
    };
    // Closing tags with nothing to close vanish, while unknown, unfinished or badly valued tags
    // stay as text. A sprite and a quad each take up one character, U+FFFC. In the last case FF,
    // C0 and the stray 80 give a mark each, but the encoded surrogate ED A0 80 and the cut-off E4
    // B8 give one mark for the whole sequence.
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(visibleText(markup), shown);
    }
}

// Someone else's text set into the game's markup shows as it stands and takes the markup's style, whatever tags it
// holds; a tag of its own neither restyles nor hides what follows.
TEST(RichTextTest, ALiteralTextInMarkupShowsItsTagsAsTheyStandAndTakesTheStyleAroundIt) {
    for (const std::string name : {"<size=0>Bo", "<color=#00000000>Bo</color></b>", "<<b>Bo>", "Bo <3", "</color>"}) {
        const std::string markup = "<b><color=red>" + literalMarkup(name) + "</color>: hi</b>";
        EXPECT_EQ(visibleText(markup), name + ": hi");
        const auto text = RichText::parse(markup).characters;
        for (std::size_t index = 0; index < text.size(); ++index) {
            EXPECT_TRUE(text[index].bold) << name << " " << index;
            EXPECT_EQ(text[index].sizeFactor, 1.0F) << name;
            // The names are plain ASCII, so their length in bytes is also their count of
            // characters: all of those are red, and the ": hi" behind them has no colour of its
            // own.
            EXPECT_EQ(text[index].color, index < name.size() ? std::optional(Color::red()) : std::nullopt) << name;
        }
    }
    EXPECT_EQ(literalMarkup("no tags"), "no tags");
}

TEST(RichTextTest, CrossedTagsEachEndAtTheirOwnClose) {
    // Closing bold leaves the colour and size opened after it alone, and the first closing colour
    // ends Lime and brings back the half-clear red. The size is never closed, so it still holds
    // for d.
    const auto text = RichText::parse("<color=#ff000080><b>a<color=Lime><size=50%>b</b></color>c</color>d").characters;
    ASSERT_EQ(text.size(), 4U);
    EXPECT_EQ(text[0].color, Color::bytes(255, 0, 0, 128));
    EXPECT_EQ(text[1].color, Color::green());
    EXPECT_EQ(text[2].color, text[0].color);
    EXPECT_FALSE(text[3].color);
    EXPECT_TRUE(text[1].bold && !text[2].bold);
    EXPECT_EQ(text[3].sizeFactor, 0.5F);
}

TEST_F(UiTextTest, TextWrapsAtWordsAndBetweenChineseCharacters) {
    const Ref<Label> label = page.label("Label", "one two");
    // Exactly as wide as "one two", so the third word has to wrap: two lines, an empty one and the
    // last make four.
    label->rectNode()->setWidth(label->preferredWidth());
    const float lineHeight = label->preferredHeight();
    EXPECT_EQ(label->lineCount(), 1);
    label->text = "one two one\n\ntwo";
    EXPECT_EQ(label->lineCount(), 4);
    EXPECT_NEAR(label->preferredHeight(), lineHeight * 4, 0.01F);
    // Character 8 is the first letter of the third word; the blank in front of it stays on the
    // line above.
    EXPECT_EQ(label->caretRect(8).x, label->caretRect(0).x);

    // Three characters wide, so six fill two lines exactly.
    label->rectNode()->setWidth(label->fontSize * 3);
    label->text = "一二三四五六";
    EXPECT_EQ(label->lineCount(), 2);
    label->text = "一二三。五六";
    // The stop, character 3, would be the first on the second line, so the character before it
    // moves down with it.
    EXPECT_EQ(label->caretRect(2).x, label->caretRect(0).x) << "a full stop must not start a line";
    // No character stands alone on a paragraph's last line: it takes the one before it along.
    for (const char* widowed : {"一二三四", "一二三四。", "一二三四 "}) {
        label->text = widowed;
        EXPECT_EQ(label->lineCount(), 2) << widowed;
        EXPECT_EQ(label->caretRect(2).x, label->caretRect(0).x) << widowed;
    }
    label->text = "一二三四五";
    EXPECT_GT(label->caretRect(2).x, label->caretRect(0).x) << "two on the last line are company";
    label->text = "一二三\n四";
    EXPECT_GT(label->caretRect(2).x, label->caretRect(0).x) << "a line break of the text's own stands";
    label->text = "一二三four";
    EXPECT_EQ(label->lineCount(), 2);
    EXPECT_GT(label->caretRect(2).x, label->caretRect(0).x) << "a word is no widow";
}

/// The rightmost column of the screen with a lit pixel, or -1.
int rightmostLitColumn() {
    const Texture picture = Renderer::capture();
    int rightmost = -1;
    for (std::size_t index = 0; index < picture.pixels().size(); ++index) {
        if (picture.pixels()[index].r > 128) {
            // Pixels are stored row after row, so the remainder by the width is the column.
            rightmost = std::max(rightmost, static_cast<int>(index % static_cast<std::size_t>(picture.width())));
        }
    }
    return rightmost;
}

TEST_F(UiTextTest, BlanksThatEndALineHangPastItsAlignedEdge) {
    const Ref<Label> label = page.label("Label").size({300, 120}).fontSize(40);
    const float right = label->rectNode()->rect().max().x;
    for (const Align align : {Align::Right, Align::Center, Align::Left}) {
        label->align = align;
        label->text = "Padded";
        // Caret 6 stands behind the last of the six letters; this is the edge that trailing blanks
        // must not shift.
        const float edge = label->caretRect(6).x;
        const float width = label->preferredWidth();
        if (align == Align::Right) {
            EXPECT_NEAR(edge, right, 0.01F);
        }
        label->text = "<color=#ff00ff>Padded </color>";
        EXPECT_NEAR(label->caretRect(6).x, edge, 0.01F) << static_cast<int>(align);
        EXPECT_GT(label->caretRect(7).x, edge + 1) << "a caret behind a typed blank moves on";
        EXPECT_NEAR(label->preferredWidth(), width, 0.01F);
        label->text = "Padded \t\u3000\nPadded  \nPadded";
        // The carets behind each line's last letter: 6, then 10 + 6 = 16 after three blanks and a
        // line break, then 19 + 6 = 25 after two more blanks and a break.
        for (const int behindLastLetter : {6, 16, 25}) {
            EXPECT_NEAR(label->caretRect(behindLastLetter).x, edge, 0.01F) << behindLastLetter;
        }
        EXPECT_NEAR(label->preferredWidth(), width, 0.01F);
    }

    label->align = Align::Right;
    label->text = "Padded";
    const int flush = rightmostLitColumn();
    label->text = "Padded ";
    EXPECT_EQ(rightmostLitColumn(), flush);
    // Without this the comparison above would also hold if nothing had been drawn, as both columns
    // would then be -1.
    EXPECT_GT(flush, 0);
}

TEST_F(UiTextTest, BestFitTakesTheLargestSizeThatFits) {
    const Ref<Label> label =
        page.label("Label", "Unreasonably long button text").size({150, 60}).fontSize(60).bestFit();
    // The chosen size becomes the label's own size, at which the preferred height is measured. It
    // has to fit the height of 60, and one size more must not, or a larger one could have been
    // taken; the 0.1 is for rounding.
    label->fontSize = label->shownFontSize();
    EXPECT_LE(label->preferredHeight(), 60.1F);
    label->fontSize += 1;
    EXPECT_GT(label->preferredHeight(), 60.1F);
}

TEST_F(UiTextTest, LinksAreFoundUnderThePointer) {
    // Fitting the width to the text puts the label's middle in the middle of the letters between
    // the links, which belong to neither.
    const Ref<Label> label = page.label("Label", "<link=left>wwww</link>iiii<link=right>wwww</link>").fitWidth();
    runFrames(1);
    EXPECT_EQ(label->linkAt(on(label->rectNode(), {-50, 0})), "left");
    EXPECT_EQ(label->linkAt(on(label->rectNode(), {50, 0})), "right");
    EXPECT_EQ(label->linkAt(on(label->rectNode())), std::nullopt);
}

TEST_F(UiTextTest, OnlyTheFirstCharactersAreDrawnAndChineseHasShapes) {
    const Ref<Label> label = page.label("Label", "<b>一</b>警").fontSize(100);
    label->visibleCharacters = 0;
    EXPECT_EQ(litPixels(), 0);
    label->visibleCharacters = 1;
    const int oneStroke = litPixels();
    // The first character is a single stroke and the second has many, so the lit area must grow a
    // good deal. This shows that the shapes themselves are drawn.
    EXPECT_GT(oneStroke, 0);
    label->visibleCharacters = label->characterCount();
    EXPECT_GT(litPixels(), oneStroke * 4);
}

/// Draws into memory and counts the quads.
class CountingDevice : public MemoryDevice {
public:
    CountingDevice() : MemoryDevice(Screen::width(), Screen::height()) {}

    void drawQuads(std::span<const DeviceVertex> vertices, const Texture* texture, Blend blend,
                   PixelRect clip) override {
        // Counted here and then passed on, so the picture is still made. Four vertices make a
        // quad.
        quads += static_cast<int>(vertices.size() / 4);
        MemoryDevice::drawQuads(vertices, texture, blend, clip);
    }

    int quads = 0;
};

struct Drawn {
    Texture picture;
    int quads;
};

Drawn drawn() {
    // A new device each time, so count and picture belong to one frame. What the labels keep
    // between frames is not in it, which lets repeated calls lead to drawing from pictures.
    CountingDevice device;
    Renderer::drawFrame(device);
    return {device.picture(), device.quads};
}

/// The largest difference of a channel between the two pictures. A text drawn layer by layer rounds the screen to whole
/// levels after each layer, and one drawn from a picture once, so where a shadow, an outline and the face overlap
/// the two may differ by a level or two.
int largestDifference(const Texture& a, const Texture& b) {
    int largest = 0;
    for (std::size_t index = 0; index < a.pixels().size(); ++index) {
        const Rgba one = a.pixels()[index];
        const Rgba other = b.pixels()[index];
        for (const auto& [x, y] : {std::pair{one.r, other.r}, {one.g, other.g}, {one.b, other.b}}) {
            largest = std::max(largest, std::abs(x - y));
        }
    }
    return largest;
}

TEST_F(UiTextTest, ATextDrawnTheSameWayForAWhileIsDrawnFromOnePictureThatLooksTheSame) {
    // Stripes behind the text, so that every way of laying its layers over each other shows.
    constexpr int kStripes[] = {0x202840, 0x803020, 0x30a050, 0xd0d0d0, 0x6040c0, 0xffffff};
    for (int stripe = 0; stripe < 6; ++stripe) {
        page.image("Stripe" + std::to_string(stripe), nullptr, {40, 200})
            .at(Align::Left, {30.0F + 40 * stripe, 0})
            .color(Color::hex(kStripes[stripe]));
    }
    const Widget plainWidget =
        page.label("Plain", "Tab - <color=#ffe040>Missions</color> and map").at(Align::Left, {20, 60}).fontSize(21);
    const Ref<Label> plain = plainWidget;
    plain->rectNode()->setSize({300, 40});
    const Widget decorated =
        page.label("Decorated", "<b>Left</b> <color=#80c0ff80>Mouse</color> - Attack").at(Align::Left, {20, -60});
    decorated.fontSize(27);
    const Ref<Label> label = decorated;
    label->outlineWidth = 1.5F;
    label->outlineColor = Color::hex(0x202020).withAlpha(0.8F);
    label->shadowOffset = {2, -2};
    label->shadowColor = Color::black().withAlpha(0.5F);
    label->rectNode()->setSize({300, 40});
    runFrames(1);
    // Has to be the first paint, while the label still draws its glyphs; it is the measure for the
    // picture drawn later.
    const Drawn glyphByGlyph = drawn();
    for (int paint = 0; paint < 40; ++paint) {
        drawn();
    }
    const Drawn fromPictures = drawn();
    // Two labels, a white corner of the page for each fill and six stripes, instead of a quad or more a glyph.
    EXPECT_LT(fromPictures.quads, glyphByGlyph.quads / 4);
    // Small differences come from rounding where layers overlap; a layer lost or put in the wrong
    // order would differ by far more against the stripes.
    EXPECT_LE(largestDifference(glyphByGlyph.picture, fromPictures.picture), 2);

    // A changed text shows at once, glyph by glyph, and in time again from a picture.
    label->text = "Right Mouse - Special ability";
    // At half a pixel per unit this moves the label by 3.5 and 1.5 pixels, so its glyphs fall
    // differently on the pixels and the old picture can't serve.
    plainWidget.at(Align::Left, {27, 63});
    runFrames(1);
    const Drawn changed = drawn();
    // The new text has 25 characters that aren't blank, so drawing it by glyphs takes clearly more
    // than 20 further quads.
    EXPECT_GT(changed.quads, fromPictures.quads + 20);
    for (int paint = 0; paint < 40; ++paint) {
        drawn();
    }
    const Drawn changedFromPictures = drawn();
    EXPECT_LT(changedFromPictures.quads, changed.quads / 4);
    EXPECT_LE(largestDifference(changed.picture, changedFromPictures.picture), 2);
    // Guards against an old picture that is still shown: the two must differ plainly.
    EXPECT_GT(largestDifference(fromPictures.picture, changedFromPictures.picture), 100);

    // Moved by whole pixels, it keeps its picture, and looks as a new text there does glyph by glyph.
    plainWidget.at(Align::Left, {47, 43});
    runFrames(1);
    const Drawn moved = drawn();
    EXPECT_LE(moved.quads, changedFromPictures.quads);
    // Hidden so that the twin stands alone in its place. The twin is new and draws its glyphs,
    // which gives a fresh measure for the moved picture.
    plainWidget.hidden();
    const Widget twin =
        page.label("Twin", "Tab - <color=#ffe040>Missions</color> and map").at(Align::Left, {47, 43}).fontSize(21);
    Ref<Label>(twin)->rectNode()->setSize({300, 40});
    runFrames(1);
    const Drawn twinGlyphByGlyph = drawn();
    // Makes sure the twin really was drawn by glyphs, or two pictures would be compared with each
    // other.
    EXPECT_GT(twinGlyphByGlyph.quads, moved.quads + 10);
    EXPECT_LE(largestDifference(moved.picture, twinGlyphByGlyph.picture), 2);
    EXPECT_GT(largestDifference(moved.picture, changedFromPictures.picture), 100);
}

TEST_F(UiTextTest, ATallTextThatRisesByWholePixelsShowsTheLinesThatComeIntoView) {
    // Rolling credits: a long text that starts with all but its first lines below the screen, and rises.
    std::string lines;
    for (int line = 0; line < 80; ++line) {
        lines += fmt::format("{}Line number {}", line == 0 ? "" : "\n", line);
    }
    // The page is 1080 high, so the label starts 200 units above the lower edge and most of its
    // 2400 units lie below the screen.
    const Widget rolling = page.label("Rolling", lines).at(Align::Top, {0, -880}).fontSize(24);
    const Ref<Label> text = rolling;
    text->rectNode()->setSize({400, 2400});
    runFrames(1);
    // Painted often enough to be drawn from a picture before it moves; lines out of view at that
    // time must still turn up later.
    for (int paint = 0; paint < 40; ++paint) {
        drawn();
    }
    // A rise of 580 units is 290 whole pixels, the kind of move that lets a label keep its
    // picture.
    rolling.at(Align::Top, {0, -300});
    runFrames(1);
    const Drawn risen = drawn();
    rolling.hidden();
    const Widget twin = page.label("Twin", lines).at(Align::Top, {0, -300}).fontSize(24);
    Ref<Label>(twin)->rectNode()->setSize({400, 2400});
    runFrames(1);
    EXPECT_LE(largestDifference(risen.picture, drawn().picture), 2)
        << "the lines that were below the screen show once the text has risen";
}

TEST_F(UiTextTest, JumbledMarkupIsMeasuredAndDrawnHarmlessly) {
    const char* const pieces[] = {"<",
                                  ">",
                                  "</",
                                  "=",
                                  "\"",
                                  " ",
                                  "\n",
                                  "\t",
                                  "\xF0\x9F",
                                  "\x80",
                                  "中",
                                  "word",
                                  "<b>",
                                  "<s>",
                                  "</color>",
                                  "<color=#f",
                                  "<size=1e30>",
                                  "<size=0.001%>",
                                  "<link=",
                                  "<sprite=\"",
                                  "<sprite=No name=Such>",
                                  "<quad name=a/b size=-1 width=9999 />"};
    const Ref<Label> label = page.label("Label").outlined();
    // A fixed seed and a plain remainder give the same texts on every run, so a failure can be
    // repeated.
    std::mt19937 random(1);
    Screen::setResolution(320, 180, false);
    for (int round = 0; round < 100; ++round) {
        label->text.clear();
        // Up to 24 pieces; rounds 0, 25, 50 and 75 test the empty text.
        for (int piece = 0; piece < round % 25; ++piece) {
            label->text += pieces[random() % std::size(pieces)];
        }
        label->bestFit = round % 2 == 0;
        label->truncates = round % 3 == 0;
        // Runs through -50, 0 and on to 250, so widths without room for any character are tried as
        // well.
        label->rectNode()->setWidth(static_cast<float>(round % 7 * 50 - 50));
        runFrames(1);
        Renderer::capture();
        // The sum is finite just when both values are, apart from an overflow, which would be a
        // fault too.
        EXPECT_TRUE(std::isfinite(label->preferredWidth() + label->preferredHeight())) << label->text;
        // The round also serves as a caret index, often far past the end. In round 25 the text is
        // empty and caret 25 is asked for, and the nearest position must still be 0.
        EXPECT_LE(label->positionNearest(label->caretRect(round).center()), label->characterCount());
    }
}

}  // namespace
}  // namespace gorvanth
