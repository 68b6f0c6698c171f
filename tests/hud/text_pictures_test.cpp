// The texts of the interface, drawn from their kept pictures once they have looked the same for a while, look as they
// did glyph by glyph.
#include "core/game_controller.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/window/screen.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// Draws into memory and counts the quads.
class CountingDevice : public engine::MemoryDevice {
public:
    CountingDevice() : MemoryDevice(Screen::width(), Screen::height()) {}

    void drawQuads(std::span<const engine::DeviceVertex> vertices, const engine::Texture* texture, engine::Blend blend,
                   engine::PixelRect clip) override {
        quads += static_cast<int>(vertices.size() / 4);
        MemoryDevice::drawQuads(vertices, texture, blend, clip);
    }

    int quads = 0;
};

struct Drawn {
    engine::Texture picture;
    int quads;
};

Drawn drawn() {
    CountingDevice device;
    engine::Renderer::drawFrame(device);
    return {device.picture(), device.quads};
}

TEST_F(GameTest, TheFourPlayersViewOfTheFirstFloorLooksTheSameWithItsTextsDrawnFromPictures) {
    startGame({.seed = "readme", .floor = 1, .players = 4});
    runFor(3s);
    const Drawn glyphByGlyph = drawn();
    for (int paint = 0; paint < 40; ++paint) {
        drawn();
    }
    const Drawn fromPictures = drawn();
    // The two hint boxes beside the start alone hold most of a thousand glyphs.
    EXPECT_LT(fromPictures.quads, glyphByGlyph.quads - 600);
    // Where a text's shadow, outline and face overlap, drawing them one by one rounds each to whole levels.
    int differing = 0;
    int largest = 0;
    for (std::size_t index = 0; index < glyphByGlyph.picture.pixels().size(); ++index) {
        const engine::Rgba one = glyphByGlyph.picture.pixels()[index];
        const engine::Rgba other = fromPictures.picture.pixels()[index];
        const int difference =
            std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
        differing += difference > 0 ? 1 : 0;
        largest = std::max(largest, difference);
    }
    EXPECT_LE(largest, 2);
    EXPECT_LT(differing, static_cast<int>(glyphByGlyph.picture.pixels().size()) / 100);
}

}  // namespace
}  // namespace gorvanth
