// In "Full" lighting the walls of a real floor keep a lamp's light from the floor behind them; with the shadows off,
// as in "Med", the light goes through.
#include "core/game_controller.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/window/screen.h"
#include "support/game_test.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using WallShadowTest = GameTest;

TEST_F(WallShadowTest, AWallKeepsALampsLightFromTheFloorBehindIt) {
    const Ref<Agent> player = startInArena("Soldier");
    ASSERT_EQ(gc->lightingType, "Full");
    ASSERT_TRUE(engine::Lighting::shadows);
    // A wall from south to north, a tile east of a lamp, above the floor's banner; the player stands off to the west.
    constexpr float kWallX = 1;
    constexpr float kLampY = 4;
    for (int y = 0; y <= 8; ++y) {
        const Vec2 wall = at(kWallX, static_cast<float>(y));
        gc->tileInfo->BuildWallTileAtPosition(wall.x, wall.y, wallMaterialType::Normal);
    }
    place(player, at(-3, 0));
    spawnObject("Lamp", at(0, kLampY));
    runFor(1s);

    // The floor two tiles and a half from the lamp on either side, one of them behind the wall. The floor's pattern
    // has dark marks, so a patch around the spot is averaged: a single pixel would read a mark or not as the view
    // settles by a fraction of a pixel.
    const auto brightness = [](const Texture& picture, Vec2 world) {
        constexpr int kReach = 4;
        const Vec2 screen = engine::Camera::main()->worldToScreen(world);
        int sum = 0;
        for (int dx = -kReach; dx <= kReach; ++dx) {
            for (int dy = -kReach; dy <= kReach; ++dy) {
                const Rgba pixel =
                    picture.pixel(toInt(screen.x) + dx, engine::Screen::height() - 1 - toInt(screen.y) + dy);
                sum += pixel.r + pixel.g + pixel.b;
            }
        }
        return sum / ((2 * kReach + 1) * (2 * kReach + 1));
    };
    const Vec2 open = at(-2.5f, kLampY);
    const Vec2 behind = at(2.5f, kLampY);
    const Texture full = Renderer::capture();
    engine::Lighting::shadows = false;
    const Texture through = Renderer::capture();
    engine::Lighting::shadows = true;

    EXPECT_NEAR(brightness(full, open), brightness(through, open), 6) << "nothing stands between the lamp and here";
    EXPECT_LT(brightness(full, behind) * 4, brightness(through, behind) * 3);
    EXPECT_GT(brightness(through, behind) * 4, brightness(through, at(9, kLampY)) * 5)
        << "without the shadows the lamp's light lies on the floor behind the wall";
}

}  // namespace
}  // namespace gorvanth
