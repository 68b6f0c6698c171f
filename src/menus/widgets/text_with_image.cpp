// The typing text with pictures: the quad tags are read once per text, and each step of the typing only changes how
// many of the label's characters show.
#include "menus/widgets/text_with_image.h"

#include <charconv>
#include <regex>

#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"

namespace gorvanth {
namespace {

/// The length of " offset=" before the number.
constexpr std::size_t kOffsetPrefix = 8;
/// Stands for a picture that cannot be drawn: it takes one glyph and no room, and draws nothing.
constexpr std::string_view kNoPicture = "<quad name=Icon/NoPicture size=0 width=0 />";

const std::regex& quadPattern() {
    static const std::regex pattern(
        R"(<quad name=([\s\S]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?)( offset=((-)?\d*\.?\d+%?))? />)");
    return pattern;
}

const std::regex& colorPattern() {
    static const std::regex pattern(R"(<color=([\s\S]+?)>)");
    return pattern;
}

/// A number of a tag, or none when it is written as a share ("50%").
std::optional<float> tagNumber(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// The text without its colour tags, as the glyphs are counted.
std::string withoutColors(const std::string& text) {
    std::string stripped = text;
    std::smatch match;
    std::string::const_iterator from = text.cbegin();
    List<std::string> openings;
    while (std::regex_search(from, text.cend(), match, colorPattern())) {
        openings.add(match.str(0));
        from = match.suffix().first;
    }
    for (const std::string& opening : openings) {
        for (std::size_t at = stripped.find(opening); at != std::string::npos; at = stripped.find(opening, at)) {
            stripped.erase(at, opening.size());
        }
    }
    constexpr std::string_view kClosing = "</color>";
    for (std::size_t at = stripped.find(kClosing); at != std::string::npos; at = stripped.find(kClosing)) {
        stripped.erase(at, kClosing.size());
    }
    return stripped;
}

}  // namespace

Ref<Label> TextWithImage::label() const {
    return node()->get<Label>();
}

void TextWithImage::setText(std::string text) {
    text_ = std::move(text);
    UpdateQuadImage();
    const std::string markup = shownMarkup();
    countGlyphs(markup);
    if (const Ref<Label> shown = label()) {
        shown->text = markup;
    }
    refresh();
}

void TextWithImage::UpdateQuadImage() {
    _images_vertex_index.clear();
    _images_offset.clear();
    _images_size.clear();
    _images_name.clear();
    const std::string stripped = withoutColors(text_);
    int skipped = 0;
    std::size_t from = 0;
    for (auto match = std::sregex_iterator(stripped.begin(), stripped.end(), quadPattern());
         match != std::sregex_iterator(); ++match) {
        const auto position = static_cast<std::size_t>(match->position(0));
        const auto length = static_cast<std::size_t>(match->length(0));
        for (std::size_t at = from; at < position; ++at) {
            skipped += stripped[at] == ' ' || stripped[at] == '\n' ? 1 : 0;
        }
        _images_vertex_index.add(4 * (static_cast<int>(position) - skipped) + 3);
        const std::string offsetPart = match->str(4);
        const std::optional<float> offset =
            offsetPart.size() > kOffsetPrefix ? tagNumber(offsetPart.substr(kOffsetPrefix)) : 0.0F;
        _images_offset.add(offset.value_or(0));
        const std::optional<float> size = tagNumber(match->str(2));
        const std::optional<float> width = tagNumber(match->str(3));
        _images_size.add(size && width ? Vec2{*size * *width, *size} : Vec2{});
        _images_name.add(match->str(1));
        skipped += static_cast<int>(length) - 1;
        from = position + length;
    }
}

std::string TextWithImage::shownMarkup() const {
    std::string shown;
    std::size_t from = 0;
    for (auto match = std::sregex_iterator(text_.begin(), text_.end(), quadPattern()); match != std::sregex_iterator();
         ++match) {
        const auto position = static_cast<std::size_t>(match->position(0));
        shown.append(text_, from, position - from);
        const bool readable = tagNumber(match->str(2)) && tagNumber(match->str(3)) &&
                              (match->str(4).size() <= kOffsetPrefix || tagNumber(match->str(4).substr(kOffsetPrefix)));
        shown += readable ? match->str(0) : std::string(kNoPicture);
        from = position + static_cast<std::size_t>(match->length(0));
    }
    shown.append(text_, from, std::string::npos);
    return shown;
}

void TextWithImage::countGlyphs(const std::string& markup) {
    const engine::RichText parsed = engine::RichText::parse(markup);
    charactersForGlyphs_.clear();
    charactersForGlyphs_.add(0);
    int index = 0;
    for (const engine::RichCharacter& character : parsed.characters) {
        ++index;
        if (character.code != U' ' && character.code != U'\n') {
            charactersForGlyphs_.add(index);
        }
    }
    glyphCount_ = charactersForGlyphs_.size() - 1;
}

void TextWithImage::refresh() {
    const Ref<Label> shown = label();
    if (!shown) {
        return;
    }
    if (_display_fully) {
        shown->visibleCharacters = -1;
        return;
    }
    shown->visibleCharacters = charactersForGlyphs_[std::clamp(_display_count, 0, glyphCount_)];
}

void TextWithImage::onLateUpdate() {
    // As the text is drawn: a count that has reached the end shows the text fully, and a full text counts all.
    if (_display_fully || _display_count >= glyphCount_) {
        _display_count = glyphCount_;
        _display_fully = true;
    }
    refresh();
}

bool TextWithImage::pictureShown(int index) const {
    const int vertex = _images_vertex_index[index];
    const int drawn = _display_fully ? 4 * glyphCount_ : 4 * _display_count;
    return vertex < 4 * glyphCount_ && drawn >= vertex;
}

void TextWithImage::setDisplayCount(int count) {
    _display_count = count;
    refresh();
}

void TextWithImage::setDisplayFully(bool fully) {
    _display_fully = fully;
    refresh();
}

void TextWithImage::SetDirty() {
    refresh();
}

void TextWithImage::DisplayCountZero() {
    _display_count = 0;
    _display_fully = false;
    refresh();
}

void TextWithImage::DisplayCountAddOne() {
    setDisplayCount(_display_count + 1);
}

void TextWithImage::DisplayCountFull() {
    setDisplayFully(true);
}

void TextWithImage::DoIncreasingDisplay() {
    IncreasingDisplay(kDefaultInterval);
}

void TextWithImage::IncreasingDisplay(float interval) {
    DisplayCountZero();
    if (_increasing_coroutine) {
        stopRoutine(_increasing_coroutine);
    }
    _increasing_coroutine = start(Increasing(interval), "IncreasingDisplay");
}

Routine TextWithImage::Increasing(float interval) {
    while (true) {
        if (_display_fully) {
            _increasing_coroutine = {};
            co_return;
        }
        co_await seconds(interval);
        DisplayCountAddOne();
    }
}

void TextWithImage::CleanUp() {
    setText("");
    _images_vertex_index.clear();
    _images_offset.clear();
    _images_size.clear();
    _images_name.clear();
}

}  // namespace gorvanth
