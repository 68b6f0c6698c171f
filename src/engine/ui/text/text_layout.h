// Breaks a rich text into lines and places its characters, in text units and without a screen.
#pragma once

#include <limits>
#include <vector>

#include "engine/ui/text/rich_text.h"

namespace gorvanth::engine {

class Font;

inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

struct TextFormat {
    const Font* font = nullptr;
    float size = 0;
    bool bold = false;
    float lineSpacing = 1;
    float wrapWidth = kNoWrap;
    /// Shrinks a picture that asks for more height than its text has.
    bool fitPictures = true;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    /// From the start of its line.
    float x = 0;
    float width = 0;
    /// The font size, or a picture's height.
    float size = 0;
};

struct TextLine {
    /// Its characters are those from `first` up to but not including `end`.
    std::size_t first = 0;
    std::size_t end = 0;
    /// Up to its last character that is not a blank. Alignment and the size of the text go by this, so that a line
    /// that ends in a space stands in line with the others.
    float width = 0;
    /// Up to the end of its last character, blanks and all: where a caret behind the line stands.
    float advance = 0;
    /// Measured down from the top of the text.
    float top = 0;
    float baseline = 0;
    float bottom = 0;
};

struct TextLayout {
    /// One for each character of the text.
    std::vector<PlacedCharacter> characters;
    /// An empty text has one empty line.
    std::vector<TextLine> lines;
    Vec2 size;
    /// A word was wider than the line and had to be cut in two.
    bool splitsWord = false;

    static TextLayout of(const RichText& text, const TextFormat& format);
    /// How many layouts have been made since the program started, for the benchmarks.
    static long long made();
};

}  // namespace gorvanth::engine
