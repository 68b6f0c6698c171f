// Knock-outs: who is only downed, how long that lasts, and when it turns into death.
#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "support/game_test.h"
#include "weapons/gun.h"

namespace gorvanth {
namespace {

/// A player in trackpad mode, who shoots where it faces, and a still target a tile east.
class KnockOutTest : public GameTest {
protected:
    Ref<Agent> player;
    Ref<Agent> target;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        gc->lightingType = "None";
        gc->sessionDataBig->trackpadMode = true;
        target = spawnAgent("Thief", at(1));
        target->SetBrainActive(false);
        // An agent that thinks would step out of the line of fire.
        ASSERT_TRUE(runUntil(
            [&] {
                for (const List<Ref<Agent>>& group : gc->loadLevel->AIOffsetGroups) {
                    if (group.contains(target)) {
                        return true;
                    }
                }
                return false;
            },
            1s));
        for (List<Ref<Agent>>& group : gc->loadLevel->AIOffsetGroups) {
            group.remove(target);
        }
        target->pathing = 0;
        target->movement->PathStop();
    }

    /// Fires the pistol east until the target is down, or a second has passed.
    void shootUntilDown(const Shared<InvItem>& pistol) {
        for (int frame = 0; frame < 60 && target->health > 0; ++frame) {
            if (frame % 3 == 0) {
                player->rb->setVelocity({});
                target->rb->setVelocity({});
                player->tr->setRotation(0);
                player->gun->gunContainerTr->setRotation(0);
                player->accuracyStatMod = 4;
                player->weaponCooldown = 0;
                pistol->invItemCount = 50;
                player->gun->CheckAttack(false);
            }
            gc->playerControl->heldAxisX[0] = 1;
            gc->playerControl->heldAxisY[0] = 0;
            runFrames(1);
        }
    }

    Shared<InvItem> armWithPistol(bool rubber) {
        player->inventory->DestroyAllItems();
        const Shared<InvItem> pistol = give(player, "Pistol", 50);
        if (rubber) {
            pistol->contents.add("RubberBulletsMod");
        }
        player->inventory->EquipWeapon(pistol, false);
        return pistol;
    }
};

TEST_F(KnockOutTest, ARubberBulletDownsAPersonWhoStaysOutAtMinusNineAndDiesAtMinusTen) {
    target->health = 3;
    shootUntilDown(armWithPistol(true));
    ASSERT_LE(target->health, 0);
    EXPECT_TRUE(target->KnockedOut());
    EXPECT_FALSE(target->dead() && !target->KnockedOut());

    // Blows on the downed body count down to the line where it dies.
    target->statusEffects->ChangeHealth(-9 - target->health);
    runFor(1s);
    EXPECT_EQ(target->health, -9);
    EXPECT_TRUE(target->KnockedOut());
    target->statusEffects->ChangeHealth(-1);
    runFrames(2);
    EXPECT_TRUE(target->dead());
    EXPECT_FALSE(target->KnockedOut());
}

TEST_F(KnockOutTest, AnOrdinaryBulletKillsOutright) {
    target->health = 3;
    shootUntilDown(armWithPistol(false));
    ASSERT_LE(target->health, 0);
    EXPECT_TRUE(target->dead());
    EXPECT_FALSE(target->KnockedOut());
}

}  // namespace
}  // namespace gorvanth
