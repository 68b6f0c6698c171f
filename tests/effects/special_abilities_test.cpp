// Each character's special ability, used by the real player through the ability button on a floor that plays.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "effects/buff_display.h"
#include "effects/special_ability_indicator.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "hud/quests/quest_marker.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "weapons/gun.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

/// The right mouse button is the special ability on the keyboard.
constexpr int kAbilityButton = 1;

// The helpers set up what the abilities need: a real button press, a target in reach, and a body
// to eat. Tests that are about the effect and not the button call the matching start method on the
// status effects directly.
class SpecialAbilityTest : public GameTest {
protected:
    // The button is down for `heldFrames` frames, and two more frames run after its release, so
    // the game has seen both the press and the release when this returns. Time counted by a caller
    // starts about four frames after the press with the default hold.
    void pressAbility(int heldFrames = 2) {
        mouseButton(kAbilityButton, true);
        runFrames(heldFrames);
        mouseButton(kAbilityButton, false);
        runFrames(2);
    }

    /// A person just beside the player with its back to it, standing still, and in the player's reach.
    Ref<Agent> victimBeside(Ref<Agent> player, std::string type) {
        // The victim's own thinking is switched off at once, since it might otherwise turn round
        // or walk out of reach before the test presses the button.
        const Ref<Agent> victim = spawnAgent(std::move(type), at(1));
        victim->SetBrainActive(false);
        victim->tr->setRotation(0);  // facing east, away from the player
        // Reach is decided by the player's trigger list, which fills only as the game runs, so a
        // press straight after the spawn could find nobody. The check is an EXPECT because an
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(runUntil(
            [&] { return player->interactionHelper->TriggerList.contains(victim->objectSprite->node()); }, 2s));
        return victim;
    }

    // The meaning of this number depends on the ability. For Possess, PowerSap and
    // WerewolfTransform it is the recharge still to wait, so 0 means ready. For LaserGun and
    // ProtectiveShell it is the charge left, so 0 means spent. The agent must have an ability
    // equipped.
    int count(Ref<Agent> agent) { return agent->inventory->equippedSpecialAbility->invItemCount; }

    /// The body that a possessor left: the last in the list of those who were ever possessed.
    static Ref<Agent> leftBody() {
        // The loop runs on after a match, so the latest body in the list wins. With nobody
        // possessed the result is empty, which is why callers assert it before use.
        Ref<Agent> body;
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent->wasPossessed) {
                body = agent;
            }
        }
        return body;
    }

    /// A body left whole beside the cannibal, which is down to twenty health and starts to eat it.
    Ref<Agent> startMeal(Ref<Agent> cannibal) {
        const Ref<Agent> body = victimBeside(cannibal, "Thief");
        body->health = 5;
        // The blow takes the health from 5 to -1, just past death. A cannibal can only eat a body
        // that has not burst, so a heavy blow would leave no meal.
        body->statusEffects->ChangeHealth(-6);  // a light blow leaves the body whole
        cannibal->health = 20;
        // The pause gives the game time to find the fresh body as the ability's target before the
        // button goes down.
        runFor(0.3s);
        pressAbility();
        return body;
    }
};

TEST_F(SpecialAbilityTest, EachCharacterStartsWithItsAbilityReadyInTheHud) {
    // The counts differ because they mean different things: Bite and Handcuffs start with 1, while
    // the abilities that count a recharge start with 0, which is their ready state.
    const struct {
        const char* character;
        const char* ability;
        int count;
    } rows[] = {{"Vampire", "Bite", 1},  {"ShapeShifter", "Possess", 0}, {"Werewolf", "WerewolfTransform", 0},
                {"Comedian", "Joke", 0}, {"Cop", "Handcuffs", 1},        {"RobotPlayer", "PowerSap", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.character);
        // Each row starts an arena of its own, so no ability or slot is carried over from the
        // character before.
        const Ref<Agent> player = startInArena(row.character);
        EXPECT_EQ(player->specialAbility, row.ability);
        EXPECT_TRUE(player->statusEffects->hasSpecialAbility(row.ability));
        EXPECT_EQ(count(player), row.count);
        EXPECT_TRUE(player->inventory->buffDisplay->specialAbilitySlot);
    }
}

/// What each playable character's ability is used on in the sweep below.
enum class Target { Nobody, Person, Corpse, StunnedPerson, EmptyMech, TrashCan };

// The body states no result for any ability. It sets up a target that suits each one, drives the
// button, and leaves the game running long enough for the effect to play out.
TEST_F(SpecialAbilityTest, EveryCharactersAbilityCanBeUsedOnAFittingTargetWithoutAnError) {
    const struct {
        const char* character;
        Target target;
    } rows[] = {
        {"Alien", Target::Person},       {"Assassin", Target::Nobody},     {"Athlete", Target::Person},
        {"Bouncer", Target::Person},     {"Cannibal", Target::Corpse},     {"Comedian", Target::Person},
        {"Cop", Target::Person},         {"Doctor", Target::Person},       {"Firefighter", Target::Person},
        {"Gorilla", Target::Person},     {"Hacker", Target::Nobody},       {"MechPilot", Target::EmptyMech},
        {"RobotPlayer", Target::Person}, {"ShapeShifter", Target::Person}, {"Slavemaster", Target::StunnedPerson},
        {"Thief", Target::Person},       {"Vampire", Target::Person},      {"Werewolf", Target::Person},
        {"Wrestler", Target::TrashCan},  {"Zombie", Target::Person},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.character);
        const Ref<Agent> player = startInArena(row.character);
        // Some abilities refuse a user in full health, as the vampire's bite does, so every
        // character starts 30 points short.
        player->health = player->healthMax - 30;
        if (row.target == Target::TrashCan) {
            spawnObject("TrashCan", at(1));
        } else if (row.target == Target::EmptyMech) {
            spawnAgent("MechEmpty", at(1));
        } else if (row.target != Target::Nobody) {
            // The corpse and the stunned person both begin as a living victim in reach and are
            // changed afterwards, so the wait for the trigger list is the same for all three
            // kinds.
            const Ref<Agent> person = victimBeside(player, "Thief");
            if (row.target == Target::Corpse) {
                // Taking the whole health and five more leaves exactly -5, whatever the person
                // started with.
                person->statusEffects->ChangeHealth(-person->health - 5);
            } else if (row.target == Target::StunnedPerson) {
                person->statusEffects->AddStatusEffect("Dizzy");
            }
        }
        runFor(0.3s);
        // A long hold lets a charge, a lunge or a spit go off; the second press throws what was lifted.
        mouseButton(kAbilityButton, true);
        runFor(1s);
        mouseButton(kAbilityButton, false);
        runFor(1s);
        pressAbility();
        runFor(3s);
    }
}

TEST_F(SpecialAbilityTest, APowerSapCostsEightSecondsAndRechargesWithAWord) {
    const Ref<Agent> player = startInArena("RobotPlayer");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    pressAbility();
    // The sap itself sets the count to 8, and the count then falls by one a second. The second
    // press comes within the first second, so an accepted sap and a refused one both read 8 here,
    // and the later readings follow the countdown.
    EXPECT_EQ(count(player), 8);
    pressAbility();  // refused while recharging
    EXPECT_EQ(count(player), 8);
    // The extra 0.2 seconds put the reading safely between two ticks: after 4.2 seconds four of
    // the eight are gone, and after 8.4 all of them.
    runFor(4.2s);
    EXPECT_EQ(count(player), 4);
    runFor(4.2s);
    EXPECT_EQ(count(player), 0);
}

TEST_F(SpecialAbilityTest, OneRechargeRoutineCountsEveryLaterAbilityDownAndWaitsOutATeleport) {
    const Ref<Agent> player = startInArena("ShapeShifter");
    // Two abilities are given one after the other, and each gift is a chance to start another
    // countdown. The count of 4 is set by hand afterwards so that the rate can be measured.
    player->statusEffects->GiveSpecialAbility("PowerSap");
    player->statusEffects->GiveSpecialAbility("Possess");
    player->inventory->equippedSpecialAbility->invItemCount = 4;
    runFor(2.1s);
    EXPECT_EQ(count(player), 2);  // a second routine would have taken it to 0

    // While the player is teleporting the count must hold at 2. Once the flag is cleared the same
    // routine goes on, and another 2.1 seconds bring it to 0.
    player->teleporting = true;
    runFor(2.1s);
    EXPECT_EQ(count(player), 2);
    player->teleporting = false;
    runFor(2.1s);
    EXPECT_EQ(count(player), 0);
    // White is the colour of an ability that is ready, so the slot has to lose its dimming when
    // the count reaches 0.
    EXPECT_EQ(player->inventory->buffDisplay->specialAbilitySlot->itemImage->color, Color::white());
}

TEST_F(SpecialAbilityTest, AShellDrainsWhileUpDropsAtNothingAndRefillsToFifty) {
    const Ref<Agent> player = startInArena("Soldier");
    waitForLevelStartBanner();  // past the opening's black, and the banner that a press would skip
    player->statusEffects->GiveSpecialAbility("ProtectiveShell");
    ASSERT_EQ(count(player), 50);
    // The button stays down when this returns, since the shell is up only while it is held.
    // `pressAbility` would let go at once, so raising and lowering are kept apart, and each
    // `raise` needs a `lower` after it.
    const auto raise = [&] {
        mouseButton(kAbilityButton, true);
        runFrames(2);
    };
    const auto lower = [&] {
        mouseButton(kAbilityButton, false);
        runFor(0.2s);  // past the guard against a double click
    };

    raise();
    EXPECT_TRUE(player->objectMult->chargingSpecialLunge);
    runFor(1s);
    // At 60 frames a second, 0.03 seconds and a frame make about 0.047, so some 21 points go in a
    // second and about 29 of the 50 remain. The bounds leave room for where the ticks fall.
    EXPECT_GE(count(player), 25);  // one point every 0.03 s and a frame
    EXPECT_LE(count(player), 35);
    lower();
    EXPECT_FALSE(player->objectMult->chargingSpecialLunge);
    const int lowered = count(player);
    runFor(1s);
    // With the shell down the charge comes back at about ten points a second. The tolerance of 2
    // covers a tick at either end of the wait.
    EXPECT_NEAR(count(player), lowered + 10, 2);

    // These two rounds pin the limit for raising the shell: 15 is refused and 16 is enough. The
    // limit applies only to raising, because a shell that is already up goes on draining below it,
    // down to 0.
    player->inventory->equippedSpecialAbility->invItemCount = 15;
    raise();
    EXPECT_FALSE(player->objectMult->chargingSpecialLunge);  // needs more than 15
    lower();
    player->inventory->equippedSpecialAbility->invItemCount = 16;
    raise();
    EXPECT_TRUE(player->objectMult->chargingSpecialLunge);
    // From 16 points, at about 0.047 seconds each, the shell is empty after some 0.75 seconds,
    // well within the two allowed.
    EXPECT_TRUE(runUntil([&] { return !player->objectMult->chargingSpecialLunge; }, 2s));  // ran dry while held
    EXPECT_EQ(count(player), 0);
    lower();
    // From 0 to 50 at ten a second takes about five seconds. The sixth shows that the refill stops
    // at 50.
    runFor(6s);
    EXPECT_EQ(count(player), 50);
}

TEST_F(SpecialAbilityTest, ALaserGunRefillsOnlyAfterTwoQuietSecondsAndNeverPastFifteen) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->GiveSpecialAbility("LaserGun");
    ASSERT_EQ(count(player), 15);
    // The count is lowered by hand and the time since the last shot set to 0, which together look
    // like a gun that has just been fired.
    player->inventory->equippedSpecialAbility->invItemCount = 5;
    player->statusEffects->timeSinceLastShot = 0;
    // 1.8 seconds is still inside the quiet time, so nothing may have come back.
    runFor(1.8s);
    EXPECT_EQ(count(player), 5);
    // In all 2.9 seconds have now passed, 0.9 of them after the quiet time. At 0.25 seconds a shot
    // that is three or four shots on top of 5, so 8 or 9, with one less allowed for timing.
    runFor(1.1s);  // a shot every 0.25 s once two seconds have passed
    EXPECT_GE(count(player), 7);
    EXPECT_LE(count(player), 9);
    // Four more seconds would be enough for 16 shots, so it is the upper limit that holds the
    // count at 15.
    runFor(4s);
    EXPECT_EQ(count(player), 15);
}

TEST_F(SpecialAbilityTest, AZombieSpitCostsOneHealthButNeverTheLast) {
    const Ref<Agent> zombie = startInArena("Zombie");
    waitForLevelStartBanner();  // past the opening's black, and the banner that a press would skip
    // With 2 health the spit costs one. With 1 health it costs nothing, because that point is the
    // last.
    for (const auto& [before, after] : {std::pair{2.0F, 1.0F}, {1.0F, 1.0F}}) {
        SCOPED_TRACE(before);
        zombie->health = before;
        // The cause of death is cleared for each round, so that it shows whether this spit took
        // health. It must be named in the first round and stay empty in the second.
        zombie->deathMethod.clear();
        // 50 frames are about 0.83 seconds, long enough for the charge to complete. The spit must
        // then have ended the charging state by itself.
        pressAbility(50);  // held past the 0.6 s charge
        EXPECT_EQ(zombie->health, after);
        EXPECT_EQ(zombie->deathMethod, before > 1 ? "ZombieSpit" : "");
        EXPECT_FALSE(zombie->objectMult->chargingSpecialLunge);
        runFor(0.5s);
    }
}

TEST_F(SpecialAbilityTest, AVampiresBiteHealsItAndHurtsTheVictimUntilItIsFull) {
    const Ref<Agent> vampire = startInArena("Vampire");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    const Ref<Agent> victim = victimBeside(vampire, "Thief");
    // The bite needs missing health to start and stops when there is none, so the gap of 20 also
    // keeps it going through the four bites counted below.
    vampire->health = vampire->healthMax - 20;
    const float victimHealth = victim->health;
    runFor(0.3s);
    // The target that the ability would take and the one that the indicator marks are checked
    // separately, since the indicator keeps its own reference to the object.
    ASSERT_EQ(vampire->statusEffects->FindSpecialAbilityObject(), Ref<PlayfieldObject>(victim));
    const Ref<SpecialAbilityIndicator> indicator = vampire->specialAbilityIndicator;
    EXPECT_EQ(indicator->playfieldObject, Ref<PlayfieldObject>(victim));
    EXPECT_TRUE(indicator->image->enabled());
    EXPECT_NEAR(indicator->tr->position().y, victim->tr->position().y + 0.8F, 0.01F);

    pressAbility();
    EXPECT_EQ(vampire->bitingAgent, victim);
    EXPECT_TRUE(victim->hasGettingBitByAgent);
    runFor(1.05s);  // bites at once and then every 0.3 s
    // Bites fall at 0, 0.3, 0.6 and 0.9 seconds and the fifth is due at 1.2, so four have landed,
    // each taking 3, for a loss of 12.
    EXPECT_EQ(victim->health, victimHealth - 4 * 3);
    EXPECT_GT(vampire->health, vampire->healthMax - 20);
    EXPECT_EQ(victim->deathMethod, "Bite");
    EXPECT_EQ(victim->relationships->GetRel(vampire), "Hateful");
    // The mark is for a target that could be bitten, so it goes out while the bite is under way.
    EXPECT_FALSE(indicator->image->enabled());

    // Filling the health by hand ends the bite without waiting for it. The next bite that falls
    // due finds the vampire full and lets go, so both sides of the link must be cleared within
    // half a second.
    vampire->health = vampire->healthMax;
    runFor(0.5s);
    EXPECT_FALSE(vampire->bitingAgent);
    EXPECT_FALSE(victim->hasGettingBitByAgent);
    EXPECT_TRUE(victim->statusEffects->hasStatusEffect("Dizzy"));
}

TEST_F(SpecialAbilityTest, AFullVampireMayNotBite) {
    const Ref<Agent> vampire = startInArena("Vampire");
    const Ref<Agent> victim = victimBeside(vampire, "Thief");
    // The health is set full before the press, and the victim stands in reach, so a lack of target
    // is not what keeps the bite from starting.
    vampire->health = vampire->healthMax;
    pressAbility();
    EXPECT_FALSE(vampire->bitingAgent);
    EXPECT_EQ(victim->health, victim->healthMax);
}

TEST_F(SpecialAbilityTest, PossessingTakesTheHostsTypePlaceAndItemsAndTheDepossessorGivesThemBack) {
    const Ref<Agent> player = startInArena("ShapeShifter");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    const Ref<Agent> host = victimBeside(player, "Thief");
    // The banana is the witness for the host's belongings: it is found on the player after the
    // possession only if the items moved over.
    give(host, "Banana");
    const float ownHealthMax = player->healthMax;
    // The place is read beforehand because the host leaves the game's agent list when it is
    // possessed.
    const Vec2 hostPlace = host->curPosition;
    runFor(0.3s);
    pressAbility();
    runFrames(5);
    EXPECT_TRUE(player->possessing);
    EXPECT_EQ(player->agentName(), "Thief");
    // The player remains the same agent object and takes on the host's type, so references to the
    // player, this one included, stay good through possession and return.
    EXPECT_EQ(gc->playerAgent, player);
    EXPECT_LT(distance(player->tr->position().xy(), hostPlace), 0.32F);
    EXPECT_TRUE(player->inventory->FindItem("Banana"));
    EXPECT_TRUE(player->inventory->FindItem("Depossessor"));
    EXPECT_FALSE(gc->agentList.contains(host));

    runFor(0.6s);
    // Using the item is the player's own way out of a host. Other tests call `DepossessStart` and
    // so need no Depossessor.
    player->inventory->FindItem("Depossessor")->UseItem();
    runFrames(3);
    EXPECT_FALSE(player->possessing);
    EXPECT_EQ(player->agentName(), "ShapeShifter");
    EXPECT_EQ(player->healthMax, ownHealthMax);
    EXPECT_TRUE(player->statusEffects->hasSpecialAbility("Possess"));
    // Leaving starts the recharge, which begins at 5. That is why a test that wants a second host
    // waits more than five seconds.
    EXPECT_EQ(count(player), 5);
    int thieves = 0;
    for (const Ref<Agent> agent : gc->agentList) {
        // Both conditions are needed: the type alone would also count an ordinary Thief, and the
        // flag alone would not show that the body got its host's type back. Exactly one such body
        // may exist.
        thieves += agent->agentName() == "Thief" && agent->wasPossessed ? 1 : 0;
    }
    EXPECT_EQ(thieves, 1);
}

TEST_F(SpecialAbilityTest, AWitnessWhoAlreadyHatesThePossessorHatesItFiveMoreAndIsHatedBack) {
    const Ref<Agent> player = startInArena("ShapeShifter");
    const Ref<Agent> hater = spawnAgent("Thief", at(-3));
    hater->SetBrainActive(false);
    const Ref<Agent> host = spawnAgent("Thief", at(3));
    runFor(0.5s);
    // The possessor takes over how others see the host, so the witness's grudge against the host is what grows.
    for (const Ref<Agent>& hated : {player, host}) {
        // Both grudges are set to 8, so whichever of them the possession builds on, the result is
        // the same 8 + 5 = 13.
        hater->relationships->SetRelHate(hated, 8);
        ASSERT_EQ(hater->relationships->GetRel(hated), "Hateful");
    }
    // The witness has to see the possession for it to matter. Setting the line of sight by hand
    // keeps this independent of where the witness faces.
    hater->relationships->GetRelationship(player)->hasLOS = true;
    player->statusEffects->PossessStart(host);
    ASSERT_TRUE(player->possessing);
    EXPECT_EQ(hater->relationships->GetRelationship(player)->relHate, 13);
    EXPECT_EQ(player->relationships->GetRel(hater), "Hateful");
    // The player's own hatred starts lower than the witness's, so only its least value is checked.
    EXPECT_GE(player->relationships->GetRelationship(hater)->relHate, 5);
}

TEST_F(SpecialAbilityTest, APossessedSlaveOwnersSlavesFollowThePossessorAndThenTheBodyItLeaves) {
    const Ref<Agent> player = startInArena("ShapeShifter");
    const Ref<Agent> host = spawnAgent("Slavemaster", at(3));
    const Ref<Agent> slave = spawnAgent("Slave", at(5));
    // The bond is made directly through the owner's interactions, without the ability button, and
    // the time that follows lets it settle before it is asserted.
    host->agentInteractions->GetSlave(slave, host);
    runFor(0.5s);
    ASSERT_TRUE(slave->slaveOwners.contains(host));

    player->statusEffects->PossessStart(host);
    runFor(1s);
    ASSERT_TRUE(player->possessing);
    // Ownership is recorded on both sides, in the slave's `slaveOwners` and the owner's
    // `slavesOwned`. A handover has to change both, and has to take the old owner out as well as
    // put the new one in.
    EXPECT_TRUE(slave->slaveOwners.contains(player));
    EXPECT_FALSE(slave->slaveOwners.contains(host));
    EXPECT_TRUE(player->slavesOwned.contains(slave));

    player->statusEffects->DepossessStart({}, false);
    runFrames(2);
    ASSERT_FALSE(player->possessing);
    // The body has to be looked up, since the host that was possessed is no longer the agent that
    // stands there after the player leaves.
    const Ref<Agent> body = leftBody();
    ASSERT_TRUE(body);
    EXPECT_TRUE(slave->slaveOwners.contains(body));
    EXPECT_FALSE(slave->slaveOwners.contains(player));
    EXPECT_TRUE(body->slavesOwned.contains(slave));
    EXPECT_FALSE(player->slavesOwned.contains(slave));
    // Following is separate from ownership: a slave that changed owner on paper could still walk
    // after the player.
    EXPECT_EQ(slave->following, body);
}

TEST_F(SpecialAbilityTest, APossessedSlaveMakesThePossessorASlaveUntilItLeavesAndTheBodyGetsTheHelmet) {
    const Ref<Agent> player = startInArena("ShapeShifter");
    const Ref<Agent> owner = spawnAgent("Slavemaster", at(-4));
    const Ref<Agent> host = spawnAgent("Slave", at(3));
    owner->agentInteractions->GetSlave(host, owner);
    // The helmet is given and put on by hand so that there is a worn item to hand over, first to
    // the possessor's head and then back to the body.
    host->inventory->EquipArmorHead(give(host, "SlaveHelmet"), false);
    runFor(0.5s);

    player->statusEffects->PossessStart(host);
    runFor(1s);
    ASSERT_TRUE(player->possessing);
    EXPECT_TRUE(player->slaveOwners.contains(owner));
    EXPECT_TRUE(owner->slavesOwned.contains(player));
    ASSERT_TRUE(player->inventory->equippedArmorHead);
    EXPECT_EQ(player->inventory->equippedArmorHead->invItemName, "SlaveHelmet");

    player->statusEffects->DepossessStart({}, false);
    runFrames(3);
    ASSERT_FALSE(player->possessing);
    const Ref<Agent> body = leftBody();
    ASSERT_TRUE(body);
    // Here the slave is the one possessed, so on leaving the player must lose both the bond and
    // the helmet, while the body gets them back under the same owner.
    EXPECT_TRUE(player->slaveOwners.empty());
    EXPECT_FALSE(player->inventory->FindItem("SlaveHelmet"));
    EXPECT_TRUE(body->inventory->FindItem("SlaveHelmet"));
    EXPECT_TRUE(body->slaveOwners.contains(owner));
}

TEST_F(SpecialAbilityTest, AHostAtNoHealthGivesItsFullHealthAndTheShorterCooldownTraitLeavesTwoSeconds) {
    // Two rounds in fresh arenas differ only in the trait, so the count of 2 in place of 5 can
    // come from nothing else.
    for (const bool shorter : {false, true}) {
        SCOPED_TRACE(shorter);
        const Ref<Agent> player = startInArena("ShapeShifter");
        if (shorter) {
            player->statusEffects->AddTrait("PossessShorterCooldown");
        }
        const Ref<Agent> host = spawnAgent("Gorilla", at(3));
        // A host with no health would otherwise hand the player a health of 0, and it would be
        // dead on arrival. The full maximum is given in its place.
        host->health = 0;
        player->statusEffects->PossessStart(host);
        ASSERT_TRUE(player->possessing);
        EXPECT_GT(player->health, 0);
        EXPECT_EQ(player->health, player->healthMax);
        runFor(0.6s);
        player->statusEffects->DepossessStart({}, false);
        ASSERT_FALSE(player->possessing);
        EXPECT_EQ(count(player), shorter ? 2 : 5);
    }
}

TEST_F(SpecialAbilityTest, ACustomShapeShifterComesBackCustomWithItsAbilityItsEyesAndABodyThatHatesIt) {
    const Ref<Agent> player = startInArena("Soldier");
    // The record stands for a character made by the player. It has to be in `customData1` before
    // the change to "Custom", because the ability and the eye colour come from it.
    const Shared<SaveCharacterData> record = makeShared<SaveCharacterData>();
    record->characterName = "Vel Orrin";
    record->specialAbility = "Possess";
    record->eyesColorName = "Blue";
    gc->sessionDataBig->customData1 = record;
    gc->spawnerMain->TransformAgent(player, "Custom", {});
    ASSERT_TRUE(player->statusEffects->hasSpecialAbility("Possess"));
    // The stronger form of the ability is switched on so that its loss can be seen: the record
    // does not ask for it, and it must be off after the return.
    player->objectMultAgent->setSuperSpecialAbility(true);
    // The expected colour is worked out by name before the possession, while the player still has
    // its own look, and is compared once it is back.
    const Color blue = player->agentHitboxScript->GetColorFromString("Blue", "Eyes");

    player->statusEffects->PossessStart(spawnAgent("Thief", at(3)));
    ASSERT_TRUE(player->possessing);
    EXPECT_TRUE(player->statusEffects->customShapeShifter);
    runFor(0.6s);
    player->statusEffects->DepossessStart({}, false);
    ASSERT_FALSE(player->possessing);
    EXPECT_EQ(player->agentName(), "Custom");
    EXPECT_TRUE(player->statusEffects->hasSpecialAbility("Possess"));
    EXPECT_FALSE(player->objectMultAgent->superSpecialAbility());
    EXPECT_EQ(player->agentHitboxScript->eyesColor, blue);
    const Ref<Agent> body = leftBody();
    ASSERT_TRUE(body);
    // The body's hatred for the one who left it is checked after two frames, not in the same
    // moment as the return.
    runFrames(2);
    EXPECT_EQ(body->relationships->GetRel(player), "Hateful");
}

TEST_F(SpecialAbilityTest, LeavingAFirefightersBodyTakesItsWaterCannonSleeveOffTheGunArmUntilTheNext) {
    const Ref<Agent> player = startInArena("ShapeShifter");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    // The second round matters as much as the first: the sleeve has to come off on leaving, and
    // must also go on again with the next Firefighter.
    for (int host = 1; host <= 2; host++) {
        SCOPED_TRACE(host);
        // Possession moves the player to the host's place, and the next victim always appears at
        // the same spot, so the player returns to its start before each round.
        place(player, at(0));
        victimBeside(player, "Firefighter");
        runFor(0.3s);
        pressAbility();
        runFrames(5);
        ASSERT_TRUE(player->statusEffects->hasSpecialAbility("WaterCannon"));
        // The cannon is held for ten frames so that its sleeve is on the arm when the sprite is
        // read.
        pressAbility(10);
        EXPECT_EQ(player->gun->arm2Sprite->spriteName(), "WaterCannonMelee2");

        runFor(0.6s);
        player->inventory->FindItem("Depossessor")->UseItem();
        runFrames(3);
        ASSERT_FALSE(player->possessing);
        EXPECT_EQ(player->gun->arm2Sprite->spriteName(), "Arm");
        // The wait outlasts the recharge of five seconds. With a shorter one the second round's
        // press would be refused and no host taken.
        runFor(5.5s);  // the ability recharges
    }
}

TEST_F(SpecialAbilityTest, AWerewolfIsTheBeastForFifteenSecondsAndComesBackDizzy) {
    const Ref<Agent> player = startInArena("Werewolf");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    // Nothing to eat, since the right button also reaches for food.
    const List<Shared<InvItem>> items = player->inventory->InvItemList;
    for (int i = 0; i < items.size(); i++) {
        if (!items[i]->IsEmpty()) {
            player->inventory->DestroyItem(items[i]);
        }
    }
    // A health of 30 is carried into the beast unchanged, so the change neither heals nor hurts.
    player->health = 30;
    const float before = player->health;
    pressAbility();
    runFrames(3);
    EXPECT_EQ(player->agentName(), "WerewolfB");
    EXPECT_TRUE(player->transforming);
    EXPECT_EQ(player->health, before);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("WerewolfEffect"));
    EXPECT_TRUE(player->objectMultAgent->mustBeGuilty());
    // The health is changed while the beast is out. Coming back with 25 and not 30 shows that
    // wounds taken as the beast are kept.
    player->health = 25;

    // Together with the frames already run this passes the fifteen seconds by a little, so the
    // change back has just happened and the count still reads its full 20.
    runFor(15.2s);
    EXPECT_EQ(player->agentName(), "Werewolf");
    EXPECT_FALSE(player->transforming);
    EXPECT_EQ(player->health, 25);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("DizzyB"));
    EXPECT_EQ(player->specialAbility, "WerewolfTransform");
    EXPECT_EQ(count(player), 20);
}

TEST_F(SpecialAbilityTest, AWerewolfPlayerThatDiesIsItselfAgainDeadWithoutDizzinessOrACooldown) {
    const Ref<Agent> player = startInArena("Werewolf");
    // The change is started directly, since this test is about its end and not about the button.
    player->statusEffects->WerewolfTransformStart();
    runFrames(2);
    ASSERT_EQ(player->agentName(), "WerewolfB");
    // The blow leaves the beast at -5. Death ends the change early, and this path must skip what
    // the timed ending adds: the dizziness and the count of 20.
    player->statusEffects->ChangeHealth(-player->health - 5);
    runFrames(5);
    EXPECT_EQ(player->agentName(), "Werewolf");
    EXPECT_TRUE(player->dead());
    EXPECT_FALSE(player->transforming);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("DizzyB"));
    EXPECT_EQ(count(player), 0);
}

TEST_F(SpecialAbilityTest, ThoseWhoSeeTheWerewolfChangeKeepTheirGrudgeAgainstTheBeast) {
    const Ref<Agent> player = startInArena("Werewolf");
    const Ref<Agent> hater = spawnAgent("Thief", at(3));
    const Ref<Agent> annoyed = spawnAgent("Thief", at(-3));
    runFor(0.5s);
    hater->relationships->SetRel(player, "Hateful");
    annoyed->relationships->SetRel(player, "Annoyed");
    for (const Ref<Agent>& witness : {hater, annoyed}) {
        // Only those who see the change carry their feelings over to the beast, so the line of
        // sight is set by hand for both, whichever way they face.
        witness->relationships->GetRelationship(player)->hasLOS = true;
    }
    pressAbility();
    runFrames(3);
    ASSERT_EQ(player->agentName(), "WerewolfB");
    EXPECT_EQ(hater->relationships->GetRel(player), "Hateful");
    EXPECT_EQ(player->relationships->GetRel(hater), "Hateful");
    EXPECT_EQ(annoyed->relationships->GetRel(player), "Annoyed");
    // An annoyed witness keeps its strikes as well as its word: the relation "Annoyed" comes with
    // 2 strikes, and losing them would make it more patient with the beast than with the man.
    EXPECT_EQ(annoyed->relationships->GetRelationship(player)->relStrikes, 2);
}

TEST_F(SpecialAbilityTest, ASecretWerewolfLosesItsOrdinaryMapMarkerButKeepsItsMissionMarkerWhenItChanges) {
    startInArena("Soldier");
    const Ref<Agent> wolf = spawnAgent("Thief", at(3));
    // The wolf is an ordinary person with the secret flag, not a player, so its change must not
    // give it away on the map through the marker it already had.
    wolf->objectMultAgent->setSecretWerewolf(true);
    gc->quests->CreateQuestMarker(wolf, {}, "QuestTarget");
    wolf->MinimapDisplay(false);
    runFrames(2);
    // Both markers are held by reference from before the change. A reference tests false once its
    // marker is gone, so the checks below are about these very markers and not about replacements.
    const Ref<QuestMarker> ordinary = wolf->nonQuestObjectMarker;
    const Ref<QuestMarker> mission = wolf->questObjectMarker;
    ASSERT_TRUE(ordinary && mission);
    wolf->statusEffects->WerewolfTransformStart();
    runFrames(2);
    ASSERT_EQ(wolf->agentName(), "WerewolfB");
    EXPECT_FALSE(ordinary);
    EXPECT_TRUE(mission);
}

TEST_F(SpecialAbilityTest, TwoWerewolfPlayersKeepTheLightsRedUntilTheLastChangesBackAndThenTheirOwnColourReturns) {
    const Ref<Agent> first = startInArena("Werewolf", {.players = 2});
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    const Ref<Agent> second = gc->playerAgentList[1];
    const Ref<LightReal> light = gc->spawnerMain->SpawnLightReal({at(2), 0}, {}, 1);
    // The light's own colour has a green of 180, while the red state needs a green of exactly 0,
    // so the two cannot be confused.
    const Color own = Color::bytes(200, 180, 120, 255);
    light->lightReal2Color = own;
    // The change of colour reaches the lights in the ambient list, so the new light has to be put
    // there by hand.
    gc->lightRealsAmbientList.add(light);
    const auto red = [&] { return light->lightReal2Color.r > 0.6F && light->lightReal2Color.g == 0; };

    for (const Ref<Agent>& wolf : {first, second}) {
        wolf->statusEffects->WerewolfTransformStart();
        runFrames(2);
        ASSERT_EQ(wolf->agentName(), "WerewolfB");
        EXPECT_TRUE(red());
    }
    // They change back in the same order. After the first the other is still a beast, so the light
    // must stay red, and only the second change back may release it.
    for (const Ref<Agent>& wolf : {first, second}) {
        wolf->statusEffects->WerewolfTransformBackStart(false);
        runFrames(2);
        ASSERT_EQ(wolf->agentName(), "Werewolf");
        EXPECT_EQ(red(), wolf == first);
    }
    // The exact colour must return. The second wolf changed while the light was already red, so
    // keeping the colour seen at that moment as the light's own would leave it red for good.
    EXPECT_EQ(light->lightReal2Color, own);
}

// A host of more than four keeps a player beyond the four colours in one of the spare backups while it is a beast, as
// it keeps a non-player: it comes back with its own stats, record and grudges, and the spare is free again.
TEST_F(SpecialAbilityTest, AWerewolfPlayerOfTheFifthColourComesBackAsItselfAsThoseOfTheFirstFourDo) {
    const Ref<Agent> first = startInArena("Werewolf", {.hostLan = 0});
    const Ref<Agent> fifth = spawnAgent("Werewolf", at(3));
    const Ref<Agent> hater = spawnAgent("Thief", at(-3));
    runFrames(1);
    // The fifth agent is spawned as an ordinary one and made into a player by hand: its number,
    // its colour and its place in the player list all have to agree.
    fifth->isPlayer = 5;
    fifth->setPlayerColor(5);
    gc->playerAgentList.add(fifth);
    for (const Ref<Agent>& wolf : {first, fifth}) {
        SCOPED_TRACE(wolf->playerColor());
        // The record is compared as an object after the change, so it has to be the very same one
        // and not another with equal contents.
        const Shared<SaveCharacterData> record = makeShared<SaveCharacterData>();
        wolf->customCharacterData = record;
        // The stat change of 3 and the grudge stand for what the beast must not overwrite. Both
        // are set before the change, so that they are part of what is put aside.
        wolf->strengthStatMod = 3;
        wolf->relationships->SetRel(hater, "Hateful");
        wolf->statusEffects->WerewolfTransformStart();
        runFrames(2);
        ASSERT_EQ(wolf->agentName(), "WerewolfB");
        wolf->statusEffects->WerewolfTransformBackStart(false);
        runFrames(2);
        ASSERT_EQ(wolf->agentName(), "Werewolf");
        EXPECT_EQ(wolf->strengthStatMod, 3);
        EXPECT_EQ(wolf->customCharacterData, record);
        EXPECT_EQ(wolf->relationships->GetRel(hater), "Hateful");
        EXPECT_FALSE(wolf->myBackupAgent);
    }
    // Dropping the wolf's own reference is not enough, as the spare has to be marked available
    // again too. One that stayed taken could not serve the next change.
    EXPECT_FALSE(gc->backupAgent0.any([](const Ref<Agent>& spare) { return !spare->availableBackupAgent; }));
}

TEST_F(SpecialAbilityTest, ASuccessfulJokeWinsOverAListenerAndAFailedOneAnnoysIt) {
    // A joke works on a draw: the sure one has its trait, and the plain one is told to new listeners until one falls
    // flat, so that neither case leans on where the seed's draws happen to fall.
    constexpr int kMostJokes = 12;
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success);
        const Ref<Agent> comedian = startInArena("Comedian");
        waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
        if (success) {
            comedian->statusEffects->AddTrait("JokesAlwaysSuccessful");
        }
        Shared<Relationship> rel;
        // In `toldJoke` 1 stands for a listener won over and 2 for a joke that fell flat. The loop
        // ends as soon as the wanted one is seen; the sure case needs one joke, and the plain case
        // may use up to twelve.
        for (int joke = 0; joke < kMostJokes && !(rel && rel->toldJoke == (success ? 1 : 2)); ++joke) {
            const Ref<Agent> listener = spawnAgent("Thief", at(3));
            listener->SetBrainActive(false);
            // Each new listener starts neutral, so the relation checked at the end comes from the
            // joke alone.
            listener->relationships->SetRel(comedian, "Neutral");
            // Earlier listeners are taken out, so that the next joke is told only to the newcomer
            // and whoever the game itself adds.
            comedian->statusEffects->jokeAgents.clear();
            pressAbility();
            ASSERT_TRUE(comedian->statusEffects->makingJoke);
            // The listener is tied to the joke on both sides by hand: it knows whom it listens to,
            // and the comedian has it in the audience. Nothing then depends on whether it would
            // have come to listen by itself.
            listener->listeningToAgentsJoke = comedian;
            comedian->statusEffects->jokeAgents.add(listener);
            // The joke has run its course by 2.6 seconds, so the verdict is in and the flag is
            // down.
            runFor(2.6s);
            ASSERT_FALSE(comedian->statusEffects->makingJoke);
            rel = listener->relationships->GetRelationship(comedian);
            ASSERT_TRUE(rel->toldJoke == 1 || rel->toldJoke == 2) << "every listener hears the punchline";
        }
        if (success) {
            EXPECT_EQ(rel->toldJoke, 1);
            EXPECT_TRUE(oneOf(rel->relType, {"Aligned", "Loyal"}));
        } else {
            ASSERT_EQ(rel->toldJoke, 2) << "no plain joke fell flat in " << kMostJokes;
            EXPECT_EQ(rel->relType, "Annoyed");
            EXPECT_EQ(rel->relStrikes, 2);
        }
    }
}

TEST_F(SpecialAbilityTest, AfterAResetTheFirstListenerWonOverJoinsAndNoSecondJoinsTheSameJoke) {
    const Ref<Agent> comedian = startInArena("Comedian");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    comedian->statusEffects->AddTrait("JokesAlwaysSuccessful");
    List<Ref<Agent>> listeners;
    for (const float east : {3.0F, -3.0F}) {
        const Ref<Agent> listener = spawnAgent("Thief", at(east));
        listener->SetBrainActive(false);
        listener->relationships->SetRel(comedian, "Neutral");
        listeners.add(listener);
    }
    // With a count of 0 the next listener won over is due to join. Two are won over by the same
    // joke, which is the case where both could join.
    comedian->statusEffects->numPeopleJokeBeforeJoin = 0;  // as an agent's reset leaves it
    pressAbility();
    ASSERT_TRUE(comedian->statusEffects->makingJoke);
    for (const Ref<Agent>& listener : listeners) {
        listener->listeningToAgentsJoke = comedian;
        comedian->statusEffects->jokeAgents.add(listener);
    }
    runFor(5s);
    ASSERT_FALSE(comedian->statusEffects->makingJoke);
    int joined = 0;
    for (const Ref<Agent>& listener : listeners) {
        EXPECT_EQ(listener->relationships->GetRelationship(comedian)->toldJoke, 1);
        joined += listener->employer == comedian ? 1 : 0;
    }
    EXPECT_EQ(joined, 1);
    // The join sets a new count between 2 and 6, so its exact value is not fixed. Staying at 0
    // would let the next joke win a follower too.
    EXPECT_GE(comedian->statusEffects->numPeopleJokeBeforeJoin, 2);
    EXPECT_LE(comedian->statusEffects->numPeopleJokeBeforeJoin, 6);
}

TEST_F(SpecialAbilityTest, TheVanishingSlotDimsWhileSomeoneUnfriendlyWatchesAndNotForAnAlly) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->GiveSpecialAbility("InvisibleLimitedItem");
    // The slot is built again for the ability just given, and only then is its icon fetched, so
    // the colour read below belongs to the slot on show.
    player->inventory->buffDisplay->AddSpecialAbility();
    const Ref<Image> icon = player->inventory->buffDisplay->specialAbilitySlot->itemImage;
    runFor(0.3s);
    EXPECT_EQ(icon->color, Color::white());

    const Ref<Agent> watcher = spawnAgent("Thief", at(3));
    const Shared<Relationship> record = watcher->relationships->GetRelationship(player);
    // The watcher is told that it sees the player on every frame, whatever its own look finds.
    const auto dimmedWhileWatched = [&](std::string relation) {
        watcher->relationships->SetRel(player, relation);
        // A whole second of frames gives the slot time to react, and the sight flags are renewed
        // on each of them because the watcher's own look could clear them in between.
        for (int frame = 0; frame < 60; frame++) {
            record->hasLOS = record->hasLOS360 = true;
            runFrames(1);
        }
        return icon->color != Color::white();
    };
    // The ally is tried between two unfriendly relations, so the slot must first brighten again
    // and then dim once more. A dimming that stuck would fail the second check, and one that
    // worked only once would fail the third.
    EXPECT_TRUE(dimmedWhileWatched("Neutral"));
    EXPECT_FALSE(dimmedWhileWatched("Aligned"));
    EXPECT_TRUE(dimmedWhileWatched("Annoyed"));
}

TEST_F(SpecialAbilityTest, HandcuffsArrestAfterATwoSecondBar) {
    const Ref<Agent> cop = startInArena("Cop");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    const Ref<Agent> suspect = victimBeside(cop, "Thief");
    suspect->relationships->SetRel(cop, "Hateful");
    runFor(0.3s);
    pressAbility();
    // The arrest is recorded on both sides while the bar fills, and the cop's side has to be empty
    // again when it is done.
    EXPECT_EQ(cop->arrestingAgent, suspect);
    EXPECT_EQ(suspect->gettingArrestedByAgent, cop);
    // About 1.5 seconds into the bar of two the suspect must still be free. The next 0.8 pass its
    // end, with some time for the arrest to take effect.
    runFor(1.5s);
    EXPECT_FALSE(suspect->arrested());
    runFor(0.8s);
    EXPECT_TRUE(suspect->arrested());
    EXPECT_TRUE(suspect->knockedOut());
    EXPECT_EQ(suspect->deathMethod, "Arrested");
    EXPECT_FALSE(cop->arrestingAgent);
}

TEST_F(SpecialAbilityTest, TheHandcuffsMarkOverAnInnocentIsTintedRedAndTheLawMayNotCuffAnInnocentCop) {
    const Ref<Agent> cop = startInArena("Cop");
    const Ref<Agent> bystander = victimBeside(cop, "Thief");
    runFor(0.3s);
    ASSERT_TRUE(bystander->statusEffects->IsInnocent(cop));
    const Ref<SpecialAbilityIndicator> indicator = cop->specialAbilityIndicator;
    ASSERT_EQ(indicator->playfieldObject, Ref<PlayfieldObject>(bystander));
    // The full red with green and blue at half marks a target that the cop may cuff but that is
    // innocent.
    EXPECT_EQ(indicator->image->color, Color::bytes(255, 128, 128, 255));

    const Ref<Agent> lawman = startInArena("Cop");
    const Ref<Agent> other = victimBeside(lawman, "Cop");
    runFor(0.3s);
    ASSERT_TRUE(other->statusEffects->IsInnocent(lawman));
    ASSERT_TRUE(lawman->statusEffects->hasTrait("TheLaw"));
    // The other cop stands in reach and is innocent, and still no target is found. Removing the
    // one trait makes it a target at once, so neither distance nor type was the reason.
    EXPECT_FALSE(lawman->statusEffects->FindSpecialAbilityObject());
    lawman->statusEffects->RemoveTrait("TheLaw");
    EXPECT_EQ(lawman->statusEffects->FindSpecialAbilityObject(), Ref<PlayfieldObject>(other));
}

TEST_F(SpecialAbilityTest, EnslavingADizzyPersonPutsASlaveHelmetOnIt) {
    const Ref<Agent> master = startInArena("Slavemaster");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    const Ref<Agent> target = victimBeside(master, "Thief");
    // The dizziness is what makes the person fit to be enslaved, so it has to be in place before
    // the ability looks for a target.
    target->statusEffects->AddStatusEffect("Dizzy");
    runFor(0.3s);
    pressAbility();
    EXPECT_EQ(master->arrestingAgent, target);
    // At 1.9 seconds the bar is not yet through, so the target must still be free although the
    // attempt is under way.
    runFor(1.9s);
    EXPECT_FALSE(target->enslavedByPlayer);
    // The bar, then the slave's delay before it joins.
    runFor(2.5s);
    EXPECT_TRUE(target->enslavedByPlayer);
    EXPECT_TRUE(target->slaveOwners.contains(master));
    EXPECT_TRUE(master->slavesOwned.contains(target));
    // The helmet is asserted before its name is read, since with a bare head there would be no
    // item to ask.
    ASSERT_TRUE(target->inventory->equippedArmorHead);
    EXPECT_EQ(target->inventory->equippedArmorHead->invItemName, "SlaveHelmet");
    EXPECT_FALSE(master->arrestingAgent);
}

TEST_F(SpecialAbilityTest, TheHankieMarksThePersonBesideTheDoctorAndPutsItOutButPassesOverAGasMask) {
    const Ref<Agent> doctor = startInArena("Doctor");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    const Ref<Agent> victim = victimBeside(doctor, "Thief");
    runFor(0.3s);
    // `CanSpecialAttack` returns the person that the attack would reach, or nothing, so the same
    // call serves for the marked victim here and the masked one below.
    ASSERT_EQ(doctor->statusEffects->CanSpecialAttack(false), victim);
    const Ref<SpecialAbilityIndicator> indicator = doctor->specialAbilityIndicator;
    EXPECT_EQ(indicator->playfieldObject, Ref<PlayfieldObject>(victim));
    EXPECT_TRUE(indicator->image->enabled());
    EXPECT_EQ(indicator->image->sprite, *gc->gameResources->itemDic.find("ChloroformHankie"));

    pressAbility();
    runFor(1s);
    EXPECT_EQ(doctor->statusEffects->specialAttackAimObject, Ref<PlayfieldObject>(victim));
    EXPECT_TRUE(victim->knockedOut());
    EXPECT_EQ(victim->deathMethod, "Chloroform");
    // For the hankie a count above 0 means that it is recharging. The mark has to be gone for that
    // reason too, and not only because the victim is down.
    EXPECT_GT(count(doctor), 0);  // the hankie is recharging, so nothing is marked
    EXPECT_FALSE(indicator->image->enabled());

    const Ref<Agent> masked = startInArena("Doctor");
    const Ref<Agent> wearer = victimBeside(masked, "Thief");
    // The mask has to be worn, not just carried, so it is put on the head. The rest of the scene
    // is the same, which leaves the mask as the only reason for not being a target.
    wearer->inventory->EquipArmorHead(give(wearer, "GasMask"), false);
    runFor(0.3s);
    EXPECT_FALSE(masked->statusEffects->CanSpecialAttack(false));
    EXPECT_FALSE(masked->specialAbilityIndicator->image->enabled());
}

TEST_F(SpecialAbilityTest, APromotedPlayerBecomesASupercopAndKeepsItsHealth) {
    const Ref<Agent> player = startInArena("Cop");
    // 55 is a health that a fresh character would hardly have, so a promotion that reset the
    // health would show.
    player->health = 55;
    player->statusEffects->SupercopTransformStart();
    EXPECT_EQ(player->agentName(), "Cop2");
    EXPECT_EQ(player->health, 55);
    runFrames(3);
    // The promotion is for good, so the flag clears within a few frames, while for the werewolf it
    // stays up as long as the beast is out.
    EXPECT_FALSE(player->transforming);
}

TEST_F(SpecialAbilityTest, ACannibalEatsABodyForHealthUntilOnlyGibsAreLeft) {
    const Ref<Agent> cannibal = startInArena("Cannibal");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    const Ref<Agent> body = startMeal(cannibal);
    EXPECT_EQ(cannibal->bitingAgent, body);
    runFor(0.35s);
    // Two mouthfuls have been eaten, worth 2 each, so 20 becomes 24. The third is due only at 0.6
    // seconds.
    EXPECT_EQ(cannibal->health, 24);  // at once and again 0.3 s later
    // The meal is left to run to its end, where the body bursts and the cannibal lets go of it
    // without another press.
    runFor(3s);
    EXPECT_FALSE(cannibal->bitingAgent);
    EXPECT_TRUE(body->gibbed);
}

TEST_F(SpecialAbilityTest, ACannibalWithTheSuperAbilityEatsFourAMouthfulEveryFifthOfASecond) {
    const Ref<Agent> cannibal = startInArena("Cannibal");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    cannibal->objectMultAgent->setSuperSpecialAbility(true);
    const Ref<Agent> body = startMeal(cannibal);
    ASSERT_EQ(cannibal->bitingAgent, body);
    runFor(0.15s);
    // The stronger ability changes both the amount and the pace: two mouthfuls of 4 bring 20 to
    // 28. The frames run by the press itself count towards the 0.2 seconds, so the further wait is
    // only 0.15.
    EXPECT_EQ(cannibal->health, 28);  // at once and again 0.2 s later
}

TEST_F(SpecialAbilityTest, AWrestlerLiftsAThingAndThrowsItWithTheNextPress) {
    const Ref<Agent> wrestler = startInArena("Wrestler");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    const Ref<ObjectReal> can = spawnObject("TrashCan", at(1));
    runFor(0.3s);
    pressAbility();
    // Lifting sets two things, the object held and a TossItem in hand as the weapon, and the next
    // press needs them to throw.
    EXPECT_EQ(wrestler->hoistingObject, can);
    ASSERT_TRUE(wrestler->inventory->equippedWeapon);
    EXPECT_EQ(wrestler->inventory->equippedWeapon->invItemName, "TossItem");
    runFor(0.5s);
    pressAbility();
    runFor(1s);
    // After the throw the wrestler must have let go, or the following press would throw again
    // instead of lifting.
    EXPECT_FALSE(wrestler->hoistingObject);
}

TEST_F(SpecialAbilityTest, AStompHurtsTheStomperButNeverKillsIt) {
    const Ref<Agent> bouncer = startInArena("Bouncer");
    waitForLevelStartBanner();  // past the opening's black, and the banner that a press would skip
    const float before = bouncer->health;
    pressAbility();
    // Which of the jump's stages has been reached just after the press depends on timing, so any
    // of the three will do.
    EXPECT_TRUE(bouncer->stomping || bouncer->stomping2 || bouncer->jumped);
    ASSERT_TRUE(runUntil([&] { return bouncer->stomping2; }, 3s));
    // The stomper pays its 8 points when it lands, which is when `stomping2` is set, and not at
    // the press.
    EXPECT_EQ(bouncer->health, before - 8);
    // The cost is 8 but the health never goes below 1: from 10 it leaves 2, from 9 exactly 1, and
    // from 5, where it would be -3, still 1. The stomp is called directly, without a jump.
    for (const auto& [before, after] : {std::pair{5.0F, 1.0F}, {9.0F, 1.0F}, {10.0F, 2.0F}}) {
        bouncer->health = before;
        bouncer->statusEffects->Stomp();
        EXPECT_EQ(bouncer->health, after) << before;
    }
}

TEST_F(SpecialAbilityTest, DyingInAHostCostsFifteenHealthOrLeavesOne) {
    const Ref<Agent> player = startInArena("ShapeShifter");
    // 40 less 15 is 25. From 15 nothing would be left and from 3 it would be -12, so both end at
    // 1.
    for (const auto& [before, after] : {std::pair{40.0F, 25.0F}, {15.0F, 1.0F}, {3.0F, 1.0F}}) {
        player->health = before;
        // The routine is started by itself, without a host, so that only its arithmetic is at
        // work. It runs over frames, hence the two before the check.
        player->statusEffects->start(player->statusEffects->ChangeHealthAfterPossessing());
        runFrames(2);
        EXPECT_EQ(player->health, after) << before;
    }
}

TEST_F(SpecialAbilityTest, KilledInAHostThePossessorComesOutWithItsOwnHealthLessFifteenAndTheBodyStaysDead) {
    const Ref<Agent> player = startInArena("ShapeShifter");
    // This is the possessor's own health, put aside while it is in the host. On the way out it
    // pays the 15 and comes back with 35, whatever the host had.
    player->health = 50;
    player->statusEffects->PossessStart(spawnAgent("Thief", at(3)));
    ASSERT_TRUE(player->possessing);
    runFor(0.6s);
    player->statusEffects->ChangeHealth(-player->health - 5);
    // The death ends the possession only after a while, so the test waits for the flag and not for
    // a fixed time.
    ASSERT_TRUE(runUntil([&] { return !player->possessing; }, 5s));
    runFor(0.5s);
    EXPECT_EQ(player->agentName(), "ShapeShifter");
    EXPECT_FALSE(player->dead());
    EXPECT_EQ(player->health, 35);
    int bodies = 0;
    for (const Ref<Agent> agent : gc->agentList) {
        // The player comes out alive and the host stays dead, so there must be exactly one body,
        // and it must not have been revived by the return.
        if (agent->wasPossessed) {
            bodies++;
            EXPECT_TRUE(agent->dead());
        }
    }
    EXPECT_EQ(bodies, 1);
}

TEST_F(SpecialAbilityTest, TwoPlayersLeaveTheirHostsInTheSameMoment) {
    const Ref<Agent> first = startInArena("ShapeShifter", {.players = 2});
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    const Ref<Agent> second = gc->playerAgentList[1];
    first->statusEffects->PossessStart(spawnAgent("Thief", at(3)));
    second->statusEffects->PossessStart(spawnAgent("Thief", at(-3)));
    runFor(0.6s);
    ASSERT_TRUE(first->possessing && second->possessing);
    // No frame runs between the two calls, so the second return starts before the first has had
    // time to settle. Neither may disturb the other.
    first->statusEffects->DepossessStart({}, false);
    second->statusEffects->DepossessStart({}, false);
    runFrames(2);
    EXPECT_FALSE(first->possessing);
    EXPECT_FALSE(second->possessing);
}

TEST_F(SpecialAbilityTest, AZombieSwitchTakesTheOtherBodysShareOfHealth) {
    const Ref<Agent> zombie = startInArena("Zombie");
    const Ref<Agent> target = spawnAgent("Thief", at(3));
    // The two maxima differ on purpose. The target has 30 of 60, which is a half, and half of the
    // zombie's 40 is 20. Copying the number itself would give 30.
    zombie->healthMax = 40;
    target->healthMax = 60;
    target->health = 30;
    // The place is kept beforehand, since the target is taken out of the game by the switch.
    const Vec2 place = target->curPosition;
    zombie->statusEffects->ZombieSwitchStart(target);
    EXPECT_EQ(zombie->health, 20);
    EXPECT_EQ(zombie->agentName(), "Zombie");
    EXPECT_LT(distance(zombie->tr->position().xy(), place), 0.05F);
    runFrames(3);
    EXPECT_FALSE(gc->agentList.contains(target));
}

TEST_F(SpecialAbilityTest, AMechsLaserSleeveComesOffTheGunArmWithThePilotAndOnAgainWithTheNextMech) {
    const Ref<Agent> pilot = startInArena("MechPilot");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    for (int climb = 1; climb <= 2; climb++) {
        SCOPED_TRACE(climb);
        // Climbing in moves the pilot away from the start, so it is put back before a new empty
        // mech is spawned beside it.
        place(pilot, at(0));
        spawnAgent("MechEmpty", at(1));
        ASSERT_TRUE(runUntil([&] { return !!pilot->statusEffects->FindSpecialAbilityObject(); }, 2s));
        runFor(0.3s);
        pressAbility();
        runFrames(3);
        ASSERT_EQ(pilot->agentName(), "MechFilled");
        runFor(0.3s);
        // The laser is held for ten frames so that its sleeve is on the arm. Only then does the
        // check after the climb out mean something.
        pressAbility(10);
        EXPECT_EQ(pilot->gun->arm2Sprite->spriteName(), "LaserGunMelee2");

        runFor(0.5s);
        pilot->statusEffects->MechTransformBackStart(false);
        runFrames(3);
        ASSERT_EQ(pilot->agentName(), "MechPilot");
        // A pistol is shown to bring the gun arm out again, as that is where a forgotten sleeve
        // would be seen. It is hidden before the next climb so that the second round starts with
        // empty hands.
        pilot->gun->ShowGun(give(pilot, "Pistol"));
        EXPECT_EQ(pilot->gun->arm2Sprite->spriteName(), "Arm");
        pilot->gun->HideGun();
    }
}

TEST_F(SpecialAbilityTest, AMechLeftWithSevenShotsHasSevenAtTheNextClimbAndAWreckIsLeftAtOneHealth) {
    const Ref<Agent> pilot = startInArena("MechPilot");
    // The list is gathered anew at each call, because climbing in and out removes and creates
    // mechs, and a list kept from before would be out of date.
    const auto emptyMechs = [] {
        List<Ref<Agent>> mechs;
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent->mechEmpty) {
                mechs.add(agent);
            }
        }
        return mechs;
    };
    // The pilot's own mech waits on the floor from the start, so a second one is never left beside it.
    ASSERT_EQ(emptyMechs().size(), 1);
    const Ref<Agent> extra = spawnAgent("MechEmpty", at(2));
    pilot->statusEffects->MechTransformStart(extra);
    ASSERT_EQ(pilot->agentName(), "MechFilled");
    // On leaving, the pilot would normally put an empty mech down. The pilot's own is still on the
    // floor, so the extra one is gone for good and the number stays at 1.
    pilot->statusEffects->MechTransformBackStart(false);
    runFrames(3);
    EXPECT_EQ(emptyMechs().size(), 1);

    const Ref<Agent> own = emptyMechs()[0];
    const float mechHealth = own->health;
    pilot->statusEffects->MechTransformStart(own);
    ASSERT_EQ(pilot->agentName(), "MechFilled");
    EXPECT_EQ(count(pilot), 15);
    pilot->inventory->equippedSpecialAbility->invItemCount = 7;
    // The laser refills after two quiet seconds, so the time is set back to 0 to keep the seven
    // shots from growing while the pilot climbs out.
    pilot->statusEffects->timeSinceLastShot = 0;
    pilot->health = mechHealth - 10;
    pilot->statusEffects->MechTransformBackStart(false);
    runFrames(3);
    ASSERT_EQ(pilot->agentName(), "MechPilot");
    ASSERT_EQ(emptyMechs().size(), 1);
    const Ref<Agent> left = emptyMechs()[0];
    // Ammunition and health are stored on the empty mech itself, so they wait there for whoever
    // climbs in next.
    EXPECT_EQ(left->laserAmmo, 7);
    EXPECT_EQ(left->health, mechHealth - 10);

    runFor(0.5s);
    pilot->statusEffects->MechTransformStart(left);
    ASSERT_EQ(pilot->agentName(), "MechFilled");
    // A fresh mech gave 15 shots. Seven here means that the count came from the mech left behind
    // and not from the start value.
    EXPECT_EQ(count(pilot), 7);
    EXPECT_EQ(pilot->health, mechHealth - 10);
    // With true the mech is left as a wreck: it stays on the floor with 1 health, although it had
    // far more a moment ago.
    pilot->statusEffects->MechTransformBackStart(true);
    runFrames(3);
    ASSERT_EQ(pilot->agentName(), "MechPilot");
    ASSERT_EQ(emptyMechs().size(), 1);
    EXPECT_EQ(emptyMechs()[0]->health, 1);
}

TEST_F(SpecialAbilityTest, AMechFreesItsPilotWhenItIsDestroyed) {
    const Ref<Agent> pilot = startInArena("MechPilot");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    const Ref<Agent> mech = spawnAgent("MechEmpty", at(1));
    EXPECT_TRUE(
        runUntil([&] { return pilot->interactionHelper->TriggerList.contains(mech->objectSprite->node()); }, 2s));
    // The pilot's own health is set to 40 before the climb, so that it can be told from the mech's
    // when the pilot is thrown out.
    pilot->health = 40;
    pressAbility();
    runFrames(3);
    ASSERT_EQ(pilot->agentName(), "MechFilled");
    EXPECT_FALSE(gc->agentList.contains(mech));
    // The blow destroys the mech by using up its health. The pilot's 40 were put aside at the
    // climb, so it comes out with all of them and pays nothing, unlike a possessor whose host is
    // killed.
    pilot->statusEffects->ChangeHealth(-pilot->health - 5);
    runFrames(5);
    EXPECT_EQ(pilot->agentName(), "MechPilot");
    EXPECT_EQ(pilot->health, 40);
    EXPECT_FALSE(pilot->dead());
}

}  // namespace
}  // namespace gorvanth
