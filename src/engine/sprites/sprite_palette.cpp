/*
 * Turns palette lines into colours and moves colours along their ramps. addRamp stores a colour
 * twice: in a table indexed by symbol, which color and parse read, and in its ramp, which step and
 * changeRamp search by colour value through locate. Pixels therefore need not remember their
 * symbol, but a ramp has to be added before anything asks for its symbols.
 */
#include "engine/sprites/sprite_palette.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace gorvanth::engine {
namespace {

constexpr Rgba kLight{255, 250, 235, 255};
constexpr Rgba kDark{20, 16, 32, 255};
constexpr int kBlendPerStep = 22;

Rgba parseHex(std::string_view digits) {
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), last, value, 16).ptr != last) {
        throw SpriteSourceError("'" + std::string(digits) + "' is not a colour");
    }
    // Six digits carry no alpha, so a full one is appended: 336699 becomes 336699ff, the layout of
    // eight digits.
    if (digits.size() == 6) {
        value = value << 8 | 0xffu;
    }
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

Rgba mixColors(Rgba from, Rgba to, int percent) {
    const auto mix = [percent](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * percent / 100); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), from.a};
}

// These two symbols take their slots first, so addRamp rejects a line that defines either of them
// again.
SpritePalette::SpritePalette() {
    bySymbol_['.'] = Rgba{};
    bySymbol_['!'] = kEraser;
}

void SpritePalette::addRamp(const std::string& line) {
    std::istringstream words(line);
    std::vector<Rgba> ramp;
    for (std::string symbol, digits; words >> symbol;) {
        auto& slot = bySymbol_[static_cast<unsigned char>(symbol[0])];
        if (symbol.size() != 1 || slot || !(words >> digits)) {
            throw SpriteSourceError("expected an unused symbol and its colour at '" + symbol + "'");
        }
        slot = parseHex(digits);
        ramp.push_back(*slot);
    }
    ramps_.push_back(std::move(ramp));
}

Rgba SpritePalette::color(char symbol) const {
    const auto& slot = bySymbol_[static_cast<unsigned char>(symbol)];
    if (!slot) {
        throw SpriteSourceError(std::string("'") + symbol + "' is not in the palette");
    }
    return *slot;
}

Rgba SpritePalette::parse(std::string_view text) const {
    if (text.size() == 1) {
        return color(text[0]);
    }
    return parseHex(text.starts_with('#') ? text.substr(1) : text);
}

std::optional<SpritePalette::Place> SpritePalette::locate(Rgba color) const {
    for (std::size_t ramp = 0; ramp < ramps_.size(); ++ramp) {
        const auto found = std::ranges::find(ramps_[ramp], color);
        if (found != ramps_[ramp].end()) {
            return Place{ramp, static_cast<int>(found - ramps_[ramp].begin())};
        }
    }
    return std::nullopt;
}

// A colour that is off the ramps, not opaque, or stepped past an end of its ramp is blended: two
// steps up mix in 44 percent of kLight, and five or more hit the cap of 100.
Rgba SpritePalette::step(Rgba from, int steps) const {
    if (const auto place = locate(from); place && from.a == 255) {
        const auto& ramp = ramps_[place->ramp];
        const int position = place->position + steps;
        if (position >= 0 && position < std::ssize(ramp)) {
            return ramp[static_cast<std::size_t>(position)];
        }
    }
    return mixColors(from, steps > 0 ? kLight : kDark, std::min(100, kBlendPerStep * std::abs(steps)));
}

// The distance from `from` is kept: a pixel at position 3 with `from` at 1 and `to` at 2 becomes
// position 4 on the ramp of `to`.
Rgba SpritePalette::changeRamp(Rgba pixel, Rgba from, Rgba to) const {
    const auto own = locate(pixel);
    const auto reference = locate(from);
    if (!own || !reference || own->ramp != reference->ramp) {
        return pixel;
    }
    return step(to, own->position - reference->position);
}

}  // namespace gorvanth::engine
