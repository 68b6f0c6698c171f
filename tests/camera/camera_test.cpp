// The game camera on a played floor: shakes and bumps.
#include "camera/camera_script.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "engine/render/light.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class CameraTest : public GameTest {
protected:
    float offsetFromContainer() const { return gc->cameraScript->tr->localPosition().xy().length(); }
};

TEST_F(CameraTest, AShakeStartsAtItsFullOffsetAndAWeakerOneDoesNotCutIn) {
    startInArena("Soldier");
    gc->cameraScript->StartScreenShake(1, 10);
    runFrames(1);
    EXPECT_NEAR(offsetFromContainer(), 0.1F, 0.01F);
    const int shake = gc->cameraScript->shakeNum;
    gc->cameraScript->StartScreenShake(0.25F, 10);
    EXPECT_EQ(gc->cameraScript->shakeNum, shake);
    runFor(1.2s);
    EXPECT_LE(gc->cameraScript->shakeTime, 0);
}

TEST_F(CameraTest, NothingShakesWhenShakingIsSwitchedOff) {
    startInArena("Soldier");
    gc->screenShakeDisabled = true;
    gc->cameraScript->StartScreenShake(1, 10);
    gc->cameraScript->StartScreenBump(10, 15, gc->playerAgent);
    runFrames(2);
    EXPECT_EQ(offsetFromContainer(), 0);
    EXPECT_FALSE(gc->cameraScript->bumping);
}

// Until the mouse has told where it is, there is nothing to lean toward: the view rests on the player.
TEST_F(CameraTest, AKeyboardPlayersViewRestsOnThemUntilTheMouseMovesAndThenLeansTowardIt) {
    const Ref<Agent> player = startInArena("Soldier");
    runFor(1s);
    const Vec2 home = player->tr->position().xy();
    EXPECT_LT((gc->cameraScript->curPosition - home).length(), 0.05F);
    pointAt(home + Vec2(10, 0));
    runFor(1s);
    EXPECT_NEAR(gc->cameraScript->curPosition.x - home.x, gc->cameraScript->cameraMaxDist, 0.05F);
    EXPECT_NEAR(gc->cameraScript->curPosition.y, home.y, 0.05F);
}

TEST_F(CameraTest, APlacedLightGrowsWithItsSizeAndJoinsTheLevelsLights) {
    startInArena("Soldier");
    gc->lightingType = "Full";
    const Ref<LightReal> light = instantiate("LightReal2", {.position = Vec3(at(2), 0)})->get<LightReal>();
    EXPECT_TRUE(light->isLightReal2);
    light->lightSize = 2;
    light->lightReal2Color = Color::bytes(255, 0, 0);
    light->StartLight();
    EXPECT_EQ(light->node()->localScale(), Vec3(12, 12, 1));
    EXPECT_EQ(light->fancyLight->color, Color::bytes(255, 0, 0));
    EXPECT_TRUE(gc->lightRealsList.contains(light));
}

}  // namespace
}  // namespace gorvanth
