// The fighting component's timers in the running game.
#include "agents/combat.h"

#include "agents/agent.h"
#include "agents/corner_combat_helper.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, TheShooterPausesByWeaponAndSkillAndThePauseRunsDown) {
    startInArena("Soldier");
    const Ref<Agent> shooter = spawnAgent("Soldier", at(3));
    const Ref<Combat> combat = shooter->combat;
    struct Row {
        const char* weapon;
        int skill;
        float cooldown;
    };
    const Row rows[] = {{"RocketLauncher", 0, 1.5F}, {"RocketLauncher", 2, 0.8F}, {"MachineGun", 0, 0.5F},
                        {"MachineGun", 1, 0.3F},     {"Grenade", 2, 1.0F},        {"MachineGun", 3, 0.25F}};
    for (const Row& row : rows) {
        shooter->inventory->EquipWeapon(InvItem::Create(row.weapon, 1), false);
        shooter->modGunSkill = row.skill;
        // The preset equals the value expected in the last row, so with skill 3 the check passes
        // when the call leaves the cooldown as it was. The other rows expect a different number
        // and therefore need a real change.
        combat->personalCooldown = 0.25F;
        combat->SetPersonalCooldown();
        EXPECT_FLOAT_EQ(combat->personalCooldown, row.cooldown) << row.weapon << " " << row.skill;
    }
    combat->personalCooldown = 0.5F;
    runFor(0.25s);
    EXPECT_NEAR(combat->personalCooldown, 0.25F, 0.02F);
    // Counting on at the same rate would bring the value from 0.25 to about -0.25. The lower bound
    // of -0.05 leaves room for the last frame's step past zero, but not for that.
    runFor(0.5s);
    EXPECT_LE(combat->personalCooldown, 0);
    EXPECT_GT(combat->personalCooldown, -0.05F) << "it stops once it has run out";
}

TEST_F(GameTest, TheCombatUnitAndTheMeleeCooldownsFollowTheSkill) {
    startInArena("Soldier");
    const Ref<Agent> fighter = spawnAgent("Slum", at(3));
    const Ref<Combat> combat = fighter->combat;
    EXPECT_FLOAT_EQ(combat->distOffset, 0.8F);
    for (const auto& [skill, close, blocked] : {std::tuple{0, 0.5F, 1.0F}, {1, 0.3F, 0.8F}, {2, 0.3F, 0.8F}}) {
        // Clears the pauses before they are worked out for the next skill. The check after the
        // loop depends on the same call: without it, the 0.5 from skill 2 could still be there
        // when skill 3 is expected to give 0.
        combat->RevertAllVars();
        fighter->modMeleeSkill = skill;
        combat->RecycleStart();
        EXPECT_FLOAT_EQ(combat->meleeJustHitTimeStart, 0.5F);
        EXPECT_FLOAT_EQ(combat->meleeJustHitCloseTimeStart, close);
        EXPECT_FLOAT_EQ(combat->meleeJustBlockedTimeStart, blocked);
    }
    combat->RevertAllVars();
    fighter->modMeleeSkill = 3;
    combat->RecycleStart();
    EXPECT_FLOAT_EQ(combat->meleeJustHitTimeStart, 0) << "a skill beyond the table gets no pauses";
}

TEST_F(GameTest, ARangedFighterAdvancesOnAFarTargetAndHoldsNearAnObject) {
    startInArena("Soldier");
    const Ref<Agent> shooter = spawnAgent("Soldier", at(-3));
    const Ref<Agent> person = spawnAgent("Slum", at(3, 3));
    const Ref<Agent> object = spawnAgent("ObjectAgent", at(3, -3));
    runFrames(2);
    ASSERT_TRUE(object->objectAgent);
    const Ref<Combat> combat = shooter->combat;
    shooter->inventory->EquipWeapon(InvItem::Create("MachineGun", 1), false);
    shooter->modGunSkill = 2;
    struct Row {
        Ref<Agent> opponent;
        float away;  // in combat units
        int advanceRetreat;
    };
    const Row rows[] = {{person, 6.5F, 1}, {object, 6.5F, 1}, {object, 5, 0}, {object, 3, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.opponent->agentName() << " at " << row.away);
        // The table gives distances in combat units, and distOffset turns them into world units.
        // With an offset of 0.8, for example, 6.5 becomes 5.2 and 5 becomes 4.
        const Vec2 at = shooter->curPosLateUpdate + Vec2(row.away * combat->distOffset, 0);
        row.opponent->curPosLateUpdate = at;
        // CombatEngage is called directly, with no frame in between, so the stored position and
        // the transform have to be moved together here.
        row.opponent->tr->setPositionXY(at);
        for (const Ref<Agent>& one : {shooter, row.opponent}) {
            const Ref<Agent> other = one == shooter ? row.opponent : shooter;
            one->relationships->SetRel(other, "Hateful");
            one->relationships->GetRelationship(other)->hasLOS = true;
        }
        shooter->opponent = row.opponent;
        shooter->hasOpponent = true;
        shooter->inCombat = true;
        shooter->oma->setCombatInGunRange(false);
        // Starts from 2, which no row expects, so a call that left the value alone would fail. The
        // gun-range flag is cleared for the same reason, as the previous row leaves it set.
        combat->advanceRetreat = 2;
        combat->forwardBackChoice = 2;
        combat->canChangeDirection = true;
        combat->CombatEngage();
        EXPECT_TRUE(shooter->oma->combatInGunRange()) << "it holds to shoot";
        EXPECT_EQ(combat->advanceRetreat, row.advanceRetreat);
    }
}

TEST_F(GameTest, AFighterThatLostAPlayerByADoorwayStopsNearItsCornerAndBacksOffCloser) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnObject("Door", at(0, 3)).as<Door>();
    ASSERT_TRUE(door && door->cornerCombatHelper);
    const Vec2 corner = door->cornerCombatHelper->tr->position().xy();
    ASSERT_TRUE(gc->objectRealList.contains(door->cornerCombatHelper.as<ObjectReal>()));
    const Ref<Agent> fighter = spawnAgent("Slum", corner + Vec2(3, 0));
    runFrames(2);
    const Ref<Combat> combat = fighter->combat;
    struct Row {
        float fromCorner;
        bool playerInvisible;
        bool zombie;
        int pathing;
        int advanceRetreat;
    };
    // The first three rows bracket two limits: at 0.9 from the corner the fighter stops and backs
    // off, at 1.2 it stops and holds, and at 1.4 it goes on pathing. The last two repeat 0.9 with
    // an invisible player and with a zombie, and there being close no longer stops the fighter.
    const Row rows[] = {{0.9F, false, false, 0, 2},
                        {1.2F, false, false, 0, 0},
                        {1.4F, false, false, 1, 0},
                        {0.9F, true, false, 1, 0},
                        {0.9F, false, true, 1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.fromCorner << (row.playerInvisible ? " invisible" : "")
                                        << (row.zombie ? " zombie" : ""));
        player->curPosLateUpdate = corner + Vec2(0, 1);
        fighter->curPosLateUpdate = corner + Vec2(row.fromCorner, 0);
        player->invisible = row.playerInvisible;
        fighter->zombified = row.zombie;
        for (const Ref<Agent>& one : {fighter, player}) {
            const Ref<Agent> other = one == fighter ? player : fighter;
            one->relationships->SetRel(other, "Hateful");
            // Sight is cut in both directions, which leaves the last seen position set below as
            // the fighter's trace of the player. It equals the player's present place, one unit
            // from the corner.
            one->relationships->GetRelationship(other)->hasLOS = false;
        }
        fighter->relationships->GetRelationship(player)->lastSawPosition = Vec3(corner + Vec2(0, 1));
        fighter->opponent = player;
        fighter->hasOpponent = true;
        fighter->inCombat = true;
        fighter->pathing = 0;
        // Set in each pass to 1, a value that no row expects, just as pathing goes back to 0 after
        // a row that raised it.
        combat->advanceRetreat = 1;
        combat->CombatEngage();
        EXPECT_FALSE(fighter->oma->combatCanSee());
        EXPECT_EQ(fighter->pathing, row.pathing);
        EXPECT_EQ(combat->advanceRetreat, row.advanceRetreat);
    }
}

}  // namespace
}  // namespace gorvanth
