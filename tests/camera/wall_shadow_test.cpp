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

    // The floor two tiles and a half from the lamp on either side, one of them behind the wall.
    const auto brightness = [](const Texture& picture, Vec2 world) {
        const Vec2 screen = engine::Camera::main()->worldToScreen(world);
        const Rgba pixel = picture.pixel(toInt(screen.x), engine::Screen::height() - 1 - toInt(screen.y));
        return pixel.r + pixel.g + pixel.b;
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
