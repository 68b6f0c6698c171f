// A typeface with a regular and a bold weight. Characters that it lacks, Chinese among them, come from fallback fonts.
// Its files are first opened when a text is measured or drawn, so naming a font costs nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace gorvanth::engine {

/// Which picture of a character is wanted.
struct GlyphRequest {
    char32_t code = 0;
    bool bold = false;
    float pixelSize = 0;
    /// Above 0: the character's shape grown by this many pixels, to lie behind the plain one.
    float outline = 0;
    /// How far right of a whole pixel the pen stands, from 0 to 1.
    float subpixel = 0;
};

/// A white picture of a character. It is good until the next `Font::trimGlyphCache`.
struct Glyph {
    /// Has no texture when there is nothing to draw.
    TextureRegion region;
    /// From the pen on the baseline to the picture's bottom left corner, in pixels.
    Vec2 bearing;
};

class Font {
public:
    /// Every font shares these proportions of its size, so that a change of language moves no baseline.
    static constexpr float kAscent = 0.92F;
    static constexpr float kLineHeight = 1.18F;

    /// The font of an installed family. One that is not installed shows the fallback fonts. Never null.
    static const Font* named(std::string_view family);
    /// The game's usual font.
    static const Font* standard();
    static const Font* chinese();

    /// Forgets all glyph pictures once they have grown too many. Call it only between frames.
    static void trimGlyphCache();

    explicit Font(std::string family);
    ~Font();

    const std::string& name() const { return family_; }
    /// The width of a character at size 1. It does not depend on the screen, so layout is the same without one.
    float advance(char32_t code, bool bold) const;
    const Glyph& glyph(const GlyphRequest& request) const;

private:
    struct Characters;

    std::string family_;
    std::unique_ptr<Characters> characters_;
};

}  // namespace gorvanth::engine
