// How a weapon in the hand looks: the gun, the blade and the arms that hold them take the floor's light as the body
// does, shine with the body when someone points at it, and a weapon that is put away shines no more.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "support/game_test.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

using engine::RenderMode;

class HeldWeaponLooksTest : public GameTest {
protected:
    /// A worker who stands still with the weapon in hand.
    Ref<Agent> armedWorker(const char* weapon, Vec2 where) {
        const Ref<Agent> worker = spawnAgent("Worker", where);
        worker->SetBrainActive(false);
        worker->inventory->EquipWeapon(give(worker, weapon), false);
        runFrames(2);
        return worker;
    }

    struct Piece {
        const char* what;
        Ref<SpriteRenderer> sprite;
        Ref<SpriteRenderer> twin;
    };

    static List<Piece> gunPieces(const Agent& agent) {
        const AgentHitbox& body = *agent.agentHitboxScript;
        return {{"gun", agent.gun->gunSprite, body.gunWeaponH},
                {"gun arm 1", agent.gun->arm1Sprite, body.gunArm1H},
                {"gun arm 2", agent.gun->arm2Sprite, body.gunArm2H}};
    }

    static List<Piece> meleePieces(const Agent& agent) {
        const AgentHitbox& body = *agent.agentHitboxScript;
        return {{"blade", agent.melee->meleeSprite, body.meleeWeaponH},
                {"swing arm 1", agent.melee->arm1Sprite, body.meleeArm1H},
                {"swing arm 2", agent.melee->arm2Sprite, body.meleeArm2H}};
    }
};

TEST_F(HeldWeaponLooksTest, AShownGunOrBladeTakesTheFloorsLightAndShinesOnlyWhileHighlighted) {
    const struct {
        const char* lighting;
        RenderMode mode;
    } rows[] = {{"Full", RenderMode::Lit}, {"Med", RenderMode::Lit}, {"None", RenderMode::Unlit}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lighting);
        // A person at peace puts a gun away at once, a player only after a while.
        const Ref<Agent> gunner = startInArena("Soldier");
        // The setting counts from the next floor on; player 1 was made before the switch, so its looks are set
        // afresh as any return to the plain look does.
        gc->lightingType = row.lighting;
        gunner->objectSprite->SetRenderer("Off", 0);
        gunner->inventory->EquipWeapon(give(gunner, "Pistol"), false);
        const Ref<Agent> fighter = armedWorker("Knife", at(2, -2));
        gunner->gun->ShowGun(gunner->inventory->equippedWeapon);
        fighter->melee->ShowMelee(false);
        runFrames(1);
        const struct {
            Ref<Agent> agent;
            List<Piece> pieces;
        } holders[] = {{gunner, gunPieces(*gunner)}, {fighter, meleePieces(*fighter)}};
        for (const auto& holder : holders) {
            for (const Piece& piece : holder.pieces) {
                ASSERT_TRUE(piece.sprite->enabled()) << piece.what << " is out";
                EXPECT_EQ(piece.sprite->mode, row.mode) << piece.what;
                EXPECT_FALSE(piece.twin->enabled()) << piece.what << " does not shine unasked";
            }
            holder.agent->objectSprite->SetRenderer("Normal", 0);
            runFrames(1);
            for (const Piece& piece : holder.pieces) {
                EXPECT_TRUE(piece.twin->enabled()) << piece.what << " shines with the body";
                EXPECT_EQ(piece.twin->mode, RenderMode::Additive) << piece.what;
                EXPECT_GT(piece.twin->color.a, 0) << piece.what;
            }
            holder.agent->objectSprite->SetRenderer("Off", 0);
            runFrames(1);
            for (const Piece& piece : holder.pieces) {
                EXPECT_FALSE(piece.twin->enabled()) << piece.what << " goes dark with the body";
                EXPECT_EQ(piece.sprite->mode, row.mode) << piece.what;
            }
        }
    }
}

TEST_F(HeldWeaponLooksTest, AGunPutAwayDoesNotShineWhileItsHolderIsHighlighted) {
    startInArena("Soldier");
    const Ref<Agent> gunner = armedWorker("Pistol", at(-2, -2));
    gunner->gun->HideGun();
    gunner->objectSprite->SetRenderer("Normal", 0);
    runFrames(1);
    EXPECT_TRUE(gunner->agentHitboxScript->bodyH->enabled()) << "the body shines";
    for (const Piece& piece : gunPieces(*gunner)) {
        EXPECT_FALSE(piece.sprite->enabled()) << piece.what;
        EXPECT_FALSE(piece.twin->enabled()) << piece.what;
    }
}

}  // namespace
}  // namespace gorvanth
