// The floor that the weapon tests fight on, and the ways they arm, aim and clear its people.
#pragma once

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
#include "weapons/bullet_hitbox.h"
#include "weapons/gun.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

/// An unlit arena: lit floors give every fire a temporary light, which these tests leave out.
class WeaponsTest : public GameTest {
protected:
    /// A shot or a swing spawns a noise and a danger zone for the people around, whose templates the AI brings.
    /// A keyboard player in trackpad mode, who aims where it faces.
    Ref<Agent> facingArena() {
        const Ref<Agent> player = startInArena("Soldier");
        gc->lightingType = "None";
        gc->sessionDataBig->trackpadMode = true;
        return player;
    }

    /// Shoots or swings as a pad player holding its stick that way, or as a person fighting its opponent.
    /// An agent that is moved and aimed by hand must not walk off on its own goals. It joins the AI tick a moment
    /// after it is spawned, so this waits for that first.
    void leaveAITick(Ref<Agent> agent) {
        const auto joined = [&] {
            for (const List<Ref<Agent>>& group : gc->loadLevel->AIOffsetGroups) {
                if (group.contains(agent)) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(runUntil(joined, 1s));
        for (List<Ref<Agent>>& group : gc->loadLevel->AIOffsetGroups) {
            group.remove(agent);
        }
        agent->pathing = 0;
        agent->movement->PathStop();
    }

    void aimAt(Ref<Agent> attacker, Ref<Agent> target, float angle) {
        // A target that thinks would step out of the way.
        target->SetBrainActive(false);
        leaveAITick(target);
        // Still, whatever the recoil of the last shot left.
        attacker->rb->setVelocity({});
        target->rb->setVelocity({});
        attacker->tr->setRotation(angle);
        attacker->gun->gunContainerTr->setRotation(angle);
        attacker->opponent = target;
        attacker->hasOpponent = true;
        attacker->accuracyStatMod = 4;
        attacker->weaponCooldown = 0;
        attacker->health = 100;
    }

    static void holdStick(float angle) {
        const Vec2 stick = Vec2::fromAngle(angle);
        gc->playerControl->heldAxisX[0] = stick.x;
        gc->playerControl->heldAxisY[0] = stick.y;
    }

    /// Whether some bullet, flying or back in its pool, has the target among the things it hit.
    static bool bulletHit(Ref<Agent> target) {
        return findAllOfType<BulletHitbox>(Inactive::Include).any([&](Ref<BulletHitbox> hitbox) {
            return hitbox->objectList.contains(target->objectSprite->node());
        });
    }

    static void forgetBulletHits() {
        for (const Ref<BulletHitbox> hitbox : findAllOfType<BulletHitbox>(Inactive::Include)) {
            hitbox->objectList.clear();
        }
    }

    /// Takes a used target out of the way.
    void retire(Ref<Agent> target) {
        place(target, at(12, -12));
        target->statusEffects->ChangeHealth(-500);
        runFrames(2);
    }

    /// An agent holding only the named weapon, with that much ammunition or durability.
    static Shared<InvItem> arm(Ref<Agent> agent, std::string weapon, int count) {
        agent->inventory->DestroyAllItems();
        const Shared<InvItem> item = give(agent, std::move(weapon), count);
        item->invItemCount = count;
        agent->inventory->EquipWeapon(item, false);
        return item;
    }
};

}  // namespace gorvanth
