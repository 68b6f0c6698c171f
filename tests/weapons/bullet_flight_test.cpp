// A bullet in flight: when it is taken out of play because no camera can see it any more.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "weapons/bullet.h"

namespace gorvanth {
namespace {

// The split cameras stay where the last split left them while two players share one view again, so only the shared
// camera may keep a far bullet in play then.
TEST_F(GameTest, AFarBulletIsKeptWhileTheCameraThatShowsTheScreenStillSeesIt) {
    const Ref<Agent> player = startInArena("Soldier", {.players = 2});
    runFrames(2);
    const Vec2 shooter = player->curPosition;
    const auto placeCamera = [](Ref<CameraScript> camera, Vec2 where) { camera->containerTr->setPositionXY(where); };
    const struct {
        const char* view;
        bool split;
        float sharedCameraEast;  ///< the shared camera's distance east of the shooter
        float splitCamerasEast;
        bool kept;
    } rows[] = {
        {"a shared view near the bullet, split cameras left far away", false, 10, -40, true},
        {"a shared view far from the bullet", false, -40, 14, false},
        {"a split view whose cameras are far from the bullet", true, 14, -40, false},
        {"a split view with a camera near the bullet", true, -40, 10, true},
    };
    for (const auto& row : rows) {
        gc->splitScreen = row.split;
        placeCamera(gc->cameraScript, shooter + Vec2(row.sharedCameraEast, 0));
        placeCamera(gc->cameraScriptS1, shooter + Vec2(row.splitCamerasEast, 0));
        placeCamera(gc->cameraScriptS2, shooter + Vec2(row.splitCamerasEast, 0));
        const Ref<Bullet> bullet =
            gc->spawnerMain->SpawnBullet({shooter + Vec2(14, 0), 0}, bulletStatus::Normal, player);
        ASSERT_TRUE(bullet) << row.view;
        bullet->LateUpdateBullet();
        EXPECT_EQ(gc->bulletList.contains(bullet), row.kept) << row.view;
        if (row.kept) {
            bullet->DestroyMe(true);
        }
    }
    gc->splitScreen = false;
    runFrames(2);
}

}  // namespace
}  // namespace gorvanth
