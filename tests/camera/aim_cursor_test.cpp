// The aim of a pad player: the right stick puts the target out in front and the reticle follows it.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/physics/rigid_body.h"
#include "input/target.h"
#include "input/target_image.h"
#include "items/inv_database.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::PadControl;

class AimCursorTest : public GameTest {
protected:
    static constexpr int kPad = 5;

    /// Player 1 with a gun in hand, on a pad of its own.
    Ref<Agent> padPlayerWithGun() {
        Input::post(engine::PadConnectedEvent{.padId = kPad});
        const Ref<Agent> player = startInArena("Soldier", {});
        player->controllerType = "Gamepad";
        engine::InputMapper::player(0).assignPad(Input::pads().front());
        give(player, "Pistol", 10);
        player->inventory->EquipWeapon(player->inventory->FindItem("Pistol"));
        runFrames(2);
        return player;
    }

    static void stick(Vec2 value) {
        Input::post(engine::PadControlEvent{.padId = kPad, .control = PadControl::RightStickX, .value = value.x});
        Input::post(engine::PadControlEvent{.padId = kPad, .control = PadControl::RightStickY, .value = value.y});
    }

    static float reach(const Agent& player) {
        return (player.target->tr->position().xy() - player.tr->position().xy()).length();
    }
};

TEST_F(AimCursorTest, AFullStickWithAGunSetsTheTargetFourUnitsOutAndPointsItAlongTheStick) {
    const Ref<Agent> player = padPlayerWithGun();
    stick({0, 1});
    runFor(1s);
    EXPECT_NEAR(reach(*player), 4, 0.05F);
    EXPECT_FLOAT_EQ(player->target->magnitude, 1);
    EXPECT_TRUE(player->target->AttackTowardTarget());
    const Vec2 heading = (player->target->tr->position().xy() - player->tr->position().xy()).normalized();
    EXPECT_NEAR(heading.y, 1, 0.01F);
    EXPECT_EQ(player->targetImage->alphaVal, 255);

    stick({1, 0});
    runFor(1s);
    EXPECT_NEAR(reach(*player), 4, 0.05F);
    EXPECT_NEAR(player->target->tr->position().x - player->tr->position().x, 4, 0.05F);
}

TEST_F(AimCursorTest, AStickInsideTheDeadZoneLeavesTheAimAndTheTargetDriftsHome) {
    const Ref<Agent> player = padPlayerWithGun();
    stick({1, 0});
    runFor(1s);
    const float rotation = player->target->tr->rotation();
    stick({0.1F, 0.05F});
    runFrames(1);
    EXPECT_EQ(player->target->magnitude, 0);
    EXPECT_FALSE(player->target->AttackTowardTarget());
    runFor(3s);
    EXPECT_FLOAT_EQ(player->target->tr->rotation(), rotation);
    EXPECT_LT(reach(*player), 0.5F);
    runFor(1s);
    EXPECT_EQ(player->targetImage->alphaVal, 0) << "the reticle hides once it is home";
}

TEST_F(AimCursorTest, TheReticleFindsTheThingUnderItAndLetsGoWhenItMovesOff) {
    const Ref<Agent> player = padPlayerWithGun();
    const Vec2 spot = player->tr->position().xy() + Vec2(4, 0);
    const Ref<Agent> other = spawnAgent("Slum", spot);
    stick({1, 0});
    ASSERT_TRUE(runUntil([&] { return player->target->playfieldObject == other; }, 2s));
    stick({0, 1});
    EXPECT_TRUE(runUntil([&] { return !player->target->playfieldObject; }, 2s));
}

// A shot kicks the view back from where the player aims: with the stick held, back from the stick; without it,
// back from the way the player faces.
TEST_F(AimCursorTest, ABumpKicksThePadPlayersViewBackFromTheAim) {
    struct Case {
        Vec2 stick;
        float facing;  // the player's rotation, when the stick is let go
        Vec2 kick;
    };
    const Case cases[] = {{{1, 0}, 0, {-1, 0}}, {{0, 1}, 0, {0, -1}}, {{}, 90, {0, -1}}, {{}, 180, {1, 0}}};
    const Ref<Agent> player = padPlayerWithGun();
    for (const Case& each : cases) {
        stick(each.stick);
        runFor(3s);
        if (each.stick == Vec2()) {
            player->tr->setRotation(each.facing);
        }
        const Vec2 before = gc->cameraScript->containerTr->position().xy();
        gc->cameraScript->StartScreenBump(10, 50, player);
        runFrames(1);
        const Vec2 moved = gc->cameraScript->containerTr->position().xy() - before;
        EXPECT_NEAR(moved.x, each.kick.x * 0.5F, 0.06F) << "stick " << each.stick.x << "," << each.stick.y;
        EXPECT_NEAR(moved.y, each.kick.y * 0.5F, 0.06F) << "stick " << each.stick.x << "," << each.stick.y;
    }
}

// With the pad's camera speed at 0 the view follows the player itself at the slowest rate, still leading by a third
// of the velocity: walking east at v, it settles v / 3 ahead less the lag of that rate, 0.975 / 0.025 of a frame's
// walk behind.
TEST_F(AimCursorTest, AtCameraSpeedNoneThePadViewFollowsThePlayerLeadingByAThirdOfTheVelocity) {
    const Ref<Agent> player = padPlayerWithGun();
    gc->sessionDataBig->cameraSpeedG1 = 0;
    place(player, at(-6, 0));
    runFor(1s);
    Input::post(engine::PadControlEvent{.padId = kPad, .control = PadControl::LeftStickX, .value = 1});
    runFor(2.5s);
    const float speed = player->rigidBody2D->velocity().x;
    ASSERT_GT(speed, 1);
    const float expected = speed / 3 - speed / 60 * (0.975F / 0.025F);
    EXPECT_NEAR(gc->cameraScript->curPosition.x - player->tr->position().x, expected, 0.1F * speed);
    EXPECT_EQ(player->target->magnitude, 0) << "nothing aims";
}

TEST_F(AimCursorTest, TheKeyboardPlayerKeepsItsTargetWhereItIs) {
    const Ref<Agent> player = startInArena("Soldier");
    const Vec3 before = player->target->tr->position();
    gc->cameraScript->RevertTarget(player);
    EXPECT_EQ(player->target->tr->position(), before);
}

}  // namespace
}  // namespace gorvanth
