/*
 * Turns markup into a flat list of characters, each with its complete style, so that a reader of
 * the result needs no nesting. `Parser` tries a tag at each '<'; one that it refuses stays in the
 * text as typed. Opening tags push onto stacks or raise a depth, closing tags undo that, and `add`
 * stamps the current state on each character. Links and pictures lie in lists of their own, to
 * which characters refer by index.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/ui/text/utf8.h"

namespace gorvanth::engine {
namespace {

// In bytes, both brackets included. It also bounds the search that each '<' starts.
constexpr std::size_t kLongestTag = 128;
/// Bounds every size and offset that a tag can ask for, since other players write tags too.
constexpr float kLargestNumber = 1000;
constexpr char32_t kPictureCharacter = 0xFFFC;
/// A '<' followed by a word joiner, which no text needs there, stands for a '<' that opens no tag.
constexpr std::string_view kLiteralBracket = "<\u2060";

// Names are in lower case because `parseColor` lowers what it looks up. Each value starts with
// '#', which ends that function's recursion after one step.
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"gray", "#808080"},
    {"green", "#00ff00"},  {"grey", "#808080"},      {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"lightblue", "#add8e6"}, {"navy", "#000080"},    {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#a020f0"},    {"red", "#ff0000"},     {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#ffffff"},     {"yellow", "#ffff00"},
};

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        // `std::tolower` is undefined for negative values, which bytes of UTF-8 beyond ASCII can
        // be where `char` is signed.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return result;
}

std::optional<float> parseNumber(std::string_view text) {
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be a number: "12px", "inf" and an empty text are refused, while "5000"
    // is clamped to 1000.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return std::clamp(number, -kLargestNumber, kLargestNumber);
}

/// What stands between the brackets: `name=value key=value key="a value"`.
class Tag {
public:
    // Values are views into the markup, which must outlive the tag; keys are lowered copies. `quad
    // name=a/b size=20` gives quad with no value, name with "a/b" and size with "20".
    explicit Tag(std::string_view body) {
        while (!body.empty()) {
            const std::string_view key = takeUntil(body, " =");
            std::string_view value;
            if (body.starts_with("=\"")) {
                body.remove_prefix(2);
                value = takeUntil(body, "\"");
            } else if (body.starts_with('=')) {
                body.remove_prefix(1);
                value = takeUntil(body, " ");
            }
            // Drops the space or closing quote that ended the field. Every round thus takes at
            // least one character, and the loop ends. A space after a closing quote makes a field
            // with an empty key, which no lookup asks for.
            body.remove_prefix(body.empty() ? 0 : 1);
            fields_.emplace_back(lowerCase(key), value);
        }
    }

    std::string_view name() const { return fields_.empty() ? std::string_view() : fields_.front().first; }
    bool isBare() const { return fields_.size() == 1 && fields_.front().second.empty(); }

    /// Empty when the tag has no such key.
    std::string_view operator[](std::string_view key) const {
        // The first of several equal keys counts. The tag's name is a key too, so `color=red` is
        // read with `tag["color"]`.
        const auto field = std::ranges::find(fields_, key, &Field::first);
        return field == fields_.end() ? std::string_view() : field->second;
    }

private:
    using Field = std::pair<std::string, std::string_view>;

    static std::string_view takeUntil(std::string_view& text, std::string_view stops) {
        const std::string_view taken = text.substr(0, text.find_first_of(stops));
        text.remove_prefix(taken.size());
        return taken;
    }

    std::vector<Field> fields_;
};

/// Each kind of tag has a stack of its own, which is why crossed tags do no harm.
class Parser {
public:
    RichText run(std::string_view markup) {
        while (!markup.empty()) {
            // A refused tag leaves the markup untouched, so its '<' is taken as an ordinary
            // character and reading goes on right behind it.
            if (!takeTag(markup)) {
                add(takeCharacter(markup));
            }
        }
        return std::move(text_);
    }

private:
    struct Size {
        float units = 0;
        float factor = 1;
    };

    bool takeTag(std::string_view& markup) {
        if (markup.front() != '<') {
            return false;
        }
        // Comes before the search for a tag, so that the word joiner is dropped along with the
        // escape and does not end up among the characters.
        if (markup.starts_with(kLiteralBracket)) {
            add('<');
            markup.remove_prefix(kLiteralBracket.size());
            return true;
        }
        // Stops at another '<' as well: in "1 < 2 <b>" the first bracket meets the second before
        // any '>', and remains text.
        const std::size_t end = markup.substr(0, kLongestTag).find_first_of("<>", 1);
        if (end == std::string_view::npos || markup[end] != '>') {
            return false;
        }
        const std::string_view body = markup.substr(1, end - 1);
        // `open` and `close` may refuse only before they have changed anything, because the same
        // characters are then read again as text.
        if (!(body.starts_with('/') ? close(lowerCase(body.substr(1))) : open(Tag(body)))) {
            return false;
        }
        markup.remove_prefix(end + 1);
        return true;
    }

    bool open(const Tag& tag) {
        const std::string_view name = tag.name();
        if ((name == "b" || name == "s") && tag.isBare()) {
            ++(name == "b" ? boldDepth_ : struckDepth_);
            return true;
        }
        if (name == "color") {
            // An unknown color is pushed as well, as no color. Its closing tag then removes that
            // entry and not the color around it.
            colors_.push_back(parseColor(tag["color"]));
            return true;
        }
        if (name == "link") {
            // Closing a link pops this stack but leaves `links` alone, so the indices held by
            // earlier characters stay valid.
            links_.push_back(static_cast<int>(text_.links.size()));
            text_.links.emplace_back(tag["link"]);
            return true;
        }
        if (name == "size") {
            return openSize(tag["size"]);
        }
        if (name == "sprite") {
            return addPicture({.collection = std::string(tag["sprite"]), .name = std::string(tag["name"])});
        }
        return name == "quad" && addQuad(tag);
    }

    bool openSize(std::string_view value) {
        const bool inPercent = value.ends_with('%');
        const auto number = parseNumber(value.substr(0, value.size() - (inPercent ? 1 : 0)));
        if (!number || *number <= 0) {
            return false;
        }
        // "150%" becomes a factor of 1.5 with 0 units, "24" becomes 24 units with a factor of 1.
        sizes_.push_back(inPercent ? Size{.factor = *number / 100} : Size{.units = *number});
        return true;
    }

    bool addQuad(const Tag& tag) {
        const std::string_view path = tag["name"];
        // Splits at the last slash: "icons/ui/coin" is the picture "coin" in the collection
        // "icons/ui". With a slash at the end the name is empty, and `addPicture` refuses it.
        const std::size_t slash = path.rfind('/');
        if (slash == std::string_view::npos) {
            return false;
        }
        return addPicture({.collection = std::string(path.substr(0, slash)),
                           .name = std::string(path.substr(slash + 1)),
                           .height = std::max(0.0F, parseNumber(tag["size"]).value_or(0)),
                           .widthPerHeight = std::max(0.0F, parseNumber(tag["width"]).value_or(1)),
                           .offset = parseNumber(tag["offset"]).value_or(0)});
    }

    bool addPicture(InlinePicture picture) {
        if (picture.name.empty()) {
            return false;
        }
        // The picture takes one place among the characters and gets the current style like any
        // letter. The index is read before the picture is pushed, so it is that of the new entry.
        add(kPictureCharacter);
        text_.characters.back().picture = static_cast<int>(text_.pictures.size());
        text_.pictures.push_back(std::move(picture));
        return true;
    }

    bool close(const std::string& name) {
        if (name == "b" || name == "s") {
            int& depth = name == "b" ? boldDepth_ : struckDepth_;
            // A closing tag without an opening one is swallowed. The depth stays at 0, so that the
            // next opening tag still takes effect.
            depth = std::max(0, depth - 1);
        } else if (name == "color") {
            popIfAny(colors_);
        } else if (name == "size") {
            popIfAny(sizes_);
        } else if (name == "link") {
            popIfAny(links_);
        } else {
            return false;
        }
        return true;
    }

    template <class T>
    static void popIfAny(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    void add(char32_t code) {
        // Only the innermost size counts and factors are not multiplied: 50% inside 50% is still a
        // factor of 0.5.
        const Size size = sizes_.empty() ? Size{} : sizes_.back();
        text_.characters.push_back({.code = code,
                                    .color = colors_.empty() ? std::nullopt : colors_.back(),
                                    .size = size.units,
                                    .sizeFactor = size.factor,
                                    .bold = boldDepth_ > 0,
                                    .struck = struckDepth_ > 0,
                                    .link = links_.empty() ? -1 : links_.back()});
    }

    RichText text_;
    std::vector<std::optional<Color>> colors_;
    std::vector<Size> sizes_;
    std::vector<int> links_;
    int boldDepth_ = 0;
    int struckDepth_ = 0;
};

}  // namespace

RichText RichText::parse(std::string_view markup) {
    return Parser().run(markup);
}

std::string literalMarkup(std::string_view text) {
    std::string markup;
    markup.reserve(text.size());
    // Going byte by byte is enough, since in UTF-8 the byte of '<' never occurs inside a longer
    // character. A '>' needs no escape, as it means nothing without an opening bracket.
    for (const char letter : text) {
        if (letter == '<') {
            markup += kLiteralBracket;
        } else {
            markup += letter;
        }
    }
    return markup;
}

RichText RichText::plain(std::string_view text) {
    RichText result;
    while (!text.empty()) {
        result.characters.push_back({.code = takeCharacter(text)});
    }
    return result;
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        const std::string name = lowerCase(text);
        const auto* row = std::ranges::find_if(kColorNames, [&](const auto& entry) { return entry.first == name; });
        return row == std::end(kColorNames) ? std::nullopt : parseColor(row->second);
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Up to four digits are one per channel, otherwise two: "#f80" and "#ff8800" give the same
    // color, as 8/15 equals 136/255.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Stopping short of the last digit means that a character was not hexadecimal, and the
        // whole color is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0F : 255.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace gorvanth::engine
