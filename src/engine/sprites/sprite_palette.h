// The one palette of the game's art: a colour for each symbol of a pixel grid, grouped in ramps from dark to light.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprites/sprite_sources.h"

namespace gorvanth::engine {

/// A mistake in a sprite source. The loader adds the file and the line.
struct SpriteSourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The pixel written `!`: invisible itself, it cuts a hole in whatever it is stacked on.
inline constexpr Rgba kEraser{255, 0, 255, 0};

class SpritePalette {
public:
    SpritePalette();

    /// Adds one line of the palette file: pairs of a symbol and RRGGBB or RRGGBBAA, darkest first.
    void addRamp(const std::string& line);

    Rgba color(char symbol) const;
    /// A single symbol, or `#` and hex digits.
    Rgba parse(std::string_view text) const;
    /// The colour `steps` places lighter (darker if negative) on its ramp. Other colours are blended instead.
    Rgba step(Rgba from, int steps) const;
    /// Moves a colour of `from`'s ramp to the matching place on `to`'s ramp; any other colour stays.
    Rgba changeRamp(Rgba pixel, Rgba from, Rgba to) const;

private:
    struct Place {
        std::size_t ramp;
        int position;
    };

    std::optional<Place> locate(Rgba color) const;

    std::array<std::optional<Rgba>, 256> bySymbol_;
    std::vector<std::vector<Rgba>> ramps_;
};

/// `from` moved the given percentage of the way to `to`, keeping its own alpha.
Rgba mixColors(Rgba from, Rgba to, int percent);

}  // namespace gorvanth::engine
