#include "input/touch/target_select_layer.h"

#include <gtest/gtest.h>

#include "camera/camera_script.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/render/camera.h"
#include "hud/main_gui.h"
#include "input/target.h"
#include "input/touch/mobile_controller_manager.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::TouchEvent;
using engine::TouchPhase;

class TargetSelectLayerTest : public GameTest {
protected:
    Ref<Agent> startOnPhone() { return startInArena("Soldier", {.edition = Edition::Phone}); }
    static Ref<MobileControllerManager> touch() { return MobileControllerManager::Instance(); }
    static Vec2 targetAt() { return gc->playerAgent->target->node()->position().xy(); }
    static Vec2 onScreen(Vec2 world) { return gc->cameraScript->actualCamera->worldToScreen(world); }

    /// As the inventory screen does when an item or an order asks for a target.
    static void openSelection(std::string targetType) {
        gc->mainGUI->showingTarget = true;
        touch()->StartToUseTarget(std::move(targetType));
    }

    static void finger(TouchPhase phase, Vec2 position) {
        Input::post(TouchEvent{.finger = 5, .phase = phase, .position = position});
    }
};

TEST_F(TargetSelectLayerTest, AFingerMovesTheTargetOnlyAfterTheLockAndAPlaceOrderNeverSnaps) {
    const Ref<Agent> player = startOnPhone();
    place(player, at(0));
    ASSERT_TRUE(spawnObject("Computer", at(3, 0)));
    runFrames(2);
    openSelection("CauseRuckus");
    EXPECT_TRUE(touch()->_ui_target_select_layer->node()->activeSelf());
    EXPECT_FALSE(touch()->_ui_target_select_layer->NeedFollowTarget());
    const Vec2 before = targetAt();
    finger(TouchPhase::Began, onScreen(at(-3, 2)));
    runFrames(2);
    finger(TouchPhase::Ended, onScreen(at(-3, 2)));
    runFrames(1);
    EXPECT_EQ(targetAt(), before) << "a touch in the first fifth of a second moves nothing";

    runFor(0.3s);
    const Vec2 nearMachine = at(3.2F, 0.2F);
    finger(TouchPhase::Began, onScreen(nearMachine));
    runFrames(2);
    finger(TouchPhase::Ended, onScreen(nearMachine));
    runFor(0.3s);
    EXPECT_NEAR((targetAt() - nearMachine).length(), 0, 0.05F) << "left where the finger was";
    touch()->StopUsingTarget();
    EXPECT_FALSE(touch()->_is_using_target);
    EXPECT_FALSE(touch()->_ui_target_select_layer->node()->activeSelf());
}

TEST_F(TargetSelectLayerTest, AHackingSelectionJumpsToTheNearestHackableThingOrStaysOnThePlayer) {
    const Ref<Agent> player = startOnPhone();
    place(player, at(0));
    runFrames(2);
    openSelection("HackingTool");
    runFrames(2);
    EXPECT_LT((targetAt() - player->node()->position().xy()).length(), 0.05F);
    touch()->StopUsingTarget();

    const Ref<ObjectReal> machine = spawnObject("Computer", at(2, 0));
    machine->setHackable(true);
    runFrames(2);
    openSelection("HackingTool");
    EXPECT_TRUE(touch()->_ui_target_select_layer->NeedFollowTarget());
    runFrames(5);
    EXPECT_LT((targetAt() - machine->node()->position().xy()).length(), 0.05F);
    runFor(1.2s);
    touch()->_ui_target_select_layer->MoveTarget(Vec3(at(-2, 0), 0));
    runFrames(2);
    EXPECT_LT((targetAt() - at(-2, 0)).length(), 0.05F) << "the follow ends after a second";
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(TargetSelectLayerTest, AFingerOnThePlayfieldAimsTowardItselfAndHoldsTheAttackWhileDown) {
    const Ref<Agent> player = startOnPhone();
    waitForFadeIn();  // the opening's black keeps the finger off the floor until then
    place(player, at(0));
    runFrames(2);
    const Vec2 above = onScreen(player->node()->position().xy()) + Vec2(0, 150);
    finger(TouchPhase::Began, above);
    runFrames(1);
    const Vec2 aimed = touch()->GetFakeAimDirection();
    EXPECT_NEAR(aimed.x, 0, 0.05F);
    EXPECT_NEAR(aimed.y, 1, 0.05F);
    EXPECT_TRUE(touch()->aimBegan);
    runFrames(1);
    EXPECT_TRUE(engine::InputMapper::player(0).buttonHeld("AttackJ"));
    finger(TouchPhase::Ended, above);
    runFrames(2);
    (void)touch()->GetFakeAimDirection();
    EXPECT_FALSE(touch()->aimBegan);
    runFrames(2);
    EXPECT_FALSE(engine::InputMapper::player(0).buttonHeld("AttackJ"));
    EXPECT_LT(touch()->GetFakeAimDirection().length(), 1) << "the direction fades once the finger is gone";
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// While a target is being chosen the view leads toward it, and a finger's touch moves the target and so the view: by
// the time a tap lifts, the world under the finger has moved on. The snap goes to what the finger touched as the
// player saw it.
TEST_F(TargetSelectLayerTest, ATapOnAMachineSnapsOntoItThoughTheViewMovesUnderTheFinger) {
    const Ref<Agent> player = startOnPhone();
    waitForFadeIn();
    place(player, at(0));
    const Ref<ObjectReal> machine = spawnObject("Computer", at(4, 2));
    const Ref<ObjectReal> window = spawnObject("Window", at(4, 3));
    ASSERT_TRUE(window);
    // The selection jumps to a hackable machine on the other side, and the view sets out toward it.
    spawnObject("Computer", at(-8, -1))->setHackable(true);
    runFor(1s);
    openSelection("HackingTool");
    runFor(0.25s);
    // On the machine's picture, a little above its foot: nearer the machine than the window over it.
    const Vec2 touched = machine->node()->position().xy() + Vec2(0, 0.25F);
    ASSERT_LT((touched - machine->node()->position().xy()).length(),
              (touched - window->node()->position().xy()).length());
    const Vec2 screen = onScreen(touched);
    finger(TouchPhase::Began, screen);
    runFrames(6);
    EXPECT_GT((gc->cameraScript->actualCamera->screenToWorld(screen) - touched).length(), 0.1F)
        << "the view moves during the tap";
    finger(TouchPhase::Ended, screen);
    runFrames(3);
    const Ref<Node> followed = touch()->_ui_target_select_layer->followingTransform;
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->parent(), machine->node()) << "snapped onto " << followed->parent()->name;
    runFor(0.5s);
    EXPECT_LT((targetAt() - machine->node()->position().xy()).length(), 0.05F);
}

}  // namespace
}  // namespace gorvanth
