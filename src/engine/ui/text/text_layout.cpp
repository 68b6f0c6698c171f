/*
 * Measures the characters of a rich text and breaks them into lines greedily. `TextLayout::of`
 * fills `layout.characters` with widths and sizes first, because the line breaker reads them from
 * there. The breaker then alternates between finding where a line ends and placing that line, and
 * writes positions, lines and total size into the same layout. Lines follow each other without
 * gaps, so blanks and line feeds belong to a line too.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <atomic>

#include "engine/ui/font.h"

namespace gorvanth::engine {
namespace {

/// Keeps a text from wrapping in a box of exactly its own width.
constexpr float kWrapTolerance = 0.05F;
constexpr float kSpacesPerTab = 4;
constexpr std::u32string_view kNeverStartsLine = U"，。、；：！？）》」』】”’…·,.;:!?)]%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘([$";

bool isBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

bool isInvisible(char32_t code) {
    return code < U' ' || code == 0x7F || (code >= 0x200B && code <= 0x200F) || code == 0xFEFF;
}

/// Chinese and Japanese are written without blanks, and may wrap after any character.
bool isIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

// Of a run of blanks only the far end is a place to wrap: "ab cd" breaks before the c, not before
// the space. This is decided before the punctuation rules, so a closing mark after a space may
// start a line.
bool mayWrapBetween(char32_t before, char32_t after) {
    if (isBlank(before) || isBlank(after)) {
        return !isBlank(after);
    }
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos || kNeverEndsLine.find(before) != kNeverEndsLine.npos) {
        return false;
    }
    return before == U'-' || isIdeographic(before) || isIdeographic(after);
}

PlacedCharacter measure(const RichText& text, const RichCharacter& character, const TextFormat& format) {
    const float size = character.size > 0 ? character.size : format.size * character.sizeFactor;
    if (character.picture >= 0) {
        const InlinePicture& picture = text.pictures[static_cast<std::size_t>(character.picture)];
        // With text of size 30, a picture of height 40 is set at 30 when `fitPictures` is on and
        // at 40 otherwise; its width follows the height chosen.
        const bool takesTextSize = picture.height == 0 || (format.fitPictures && picture.height > size);
        const float height = takesTextSize ? size : picture.height;
        return {.width = height * picture.widthPerHeight, .size = height};
    }
    const bool bold = format.bold || character.bold;
    if (character.code == U'\t') {
        return {.width = format.font->advance(U' ', bold) * size * kSpacesPerTab, .size = size};
    }
    return {.width = isInvisible(character.code) ? 0 : format.font->advance(character.code, bold) * size, .size = size};
}

class LineBreaker {
public:
    LineBreaker(const RichText& text, const TextFormat& format, TextLayout& layout)
        : characters_(text.characters), format_(format), layout_(layout) {}

    void run() {
        std::size_t first = 0;
        while (first < characters_.size()) {
            const std::size_t end = endOfLine(first);
            addLine(first, end);
            first = end;
        }
        // A text that ends in a line feed gets an empty last line, as an empty text does: "a\n"
        // gives the lines [0, 2) and [2, 2).
        if (characters_.empty() || characters_.back().code == U'\n') {
            addLine(first, first);
        }
    }

private:
    std::size_t endOfLine(std::size_t first) {
        float width = 0;
        std::size_t lastChance = first;
        for (std::size_t i = first; i < characters_.size(); ++i) {
            const char32_t code = characters_[i].code;
            if (code == U'\n') {
                return i + 1;
            }
            if (i > first && mayWrapBetween(characters_[i - 1].code, code)) {
                lastChance = i;
            }
            width += layout_.characters[i].width;
            // Blanks never cause a wrap; they may hang over the edge. The test on `i > first`
            // gives the line at least one character, without which `run` would not advance in a
            // box narrower than that character.
            if (i > first && !isBlank(code) && width > format_.wrapWidth + kWrapTolerance) {
                layout_.splitsWord |= lastChance == first;
                return lastChance > first ? withoutWidow(first, lastChance) : i;
            }
        }
        return characters_.size();
    }

    /// Chinese set with a single character alone on the last line of a paragraph reads badly: that character takes
    /// the one before it along, where the line keeps two others and may be broken there.
    std::size_t withoutWidow(std::size_t first, std::size_t end) const {
        std::size_t rest = end;
        while (rest < characters_.size() && isBlank(characters_[rest].code)) {
            ++rest;
        }
        if (rest == characters_.size() || !isIdeographic(characters_[rest].code) ||
            kNeverStartsLine.find(characters_[rest].code) != kNeverStartsLine.npos) {
            return end;
        }
        // Closing punctuation, blanks and invisible characters are no company for the lone
        // character; anything else before the line feed is, and then the break stays.
        for (std::size_t i = rest + 1; i < characters_.size() && characters_[i].code != U'\n'; ++i) {
            const char32_t code = characters_[i].code;
            if (!isBlank(code) && !isInvisible(code) && kNeverStartsLine.find(code) == kNeverStartsLine.npos) {
                return end;
            }
        }
        const std::size_t earlier = end - 1;
        // With five ideographs and room for four, `end` is 4 and `earlier` 3, so the lines hold
        // three and two. With three and room for two, `earlier` is 1, below `first + 2`, and the
        // break stays at 2.
        const bool keepsTwo = earlier >= first + 2 && !isBlank(characters_[earlier].code);
        return keepsTwo && mayWrapBetween(characters_[earlier - 1].code, characters_[earlier].code) ? earlier : end;
    }

    void addLine(std::size_t first, std::size_t end) {
        TextLine line{.first = first, .end = end, .top = nextTop_};
        float size = first == end ? format_.size : 0;
        float x = 0;
        for (std::size_t i = first; i < end; ++i) {
            PlacedCharacter& placed = layout_.characters[i];
            placed.x = x;
            x += placed.width;
            const char32_t code = characters_[i].code;
            if (!isBlank(code) && !isInvisible(code)) {
                line.width = x;
            }
            // A line feed sets the height only where it starts its line, so a large one at the end
            // of small text does not push the lines apart.
            if (code != U'\n' || i == first) {
                size = std::max(size, placed.size);
            }
        }
        line.advance = x;
        line.baseline = line.top + size * Font::kAscent;
        line.bottom = line.top + size * Font::kLineHeight;
        // Line spacing moves only the next line. The total height ends at the last line's own
        // bottom, so a single line is as high with a spacing of 2 as with 1.
        nextTop_ += size * Font::kLineHeight * format_.lineSpacing;
        layout_.size = {std::max(layout_.size.x, line.width), line.bottom};
        layout_.lines.push_back(line);
    }

    const std::vector<RichCharacter>& characters_;
    const TextFormat& format_;
    TextLayout& layout_;
    float nextTop_ = 0;
};

}  // namespace

namespace {

std::atomic<long long> layoutsMade{0};

}  // namespace

long long TextLayout::made() {
    return layoutsMade.load();
}

TextLayout TextLayout::of(const RichText& text, const TextFormat& format) {
    ++layoutsMade;
    TextLayout layout;
    layout.characters.reserve(text.characters.size());
    for (const RichCharacter& character : text.characters) {
        layout.characters.push_back(measure(text, character, format));
    }
    LineBreaker(text, format, layout).run();
    return layout;
}

}  // namespace gorvanth::engine
