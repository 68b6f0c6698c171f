// Effects, health and death on a floor that plays.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/health_change.h"
#include "effects/status_effect_display.h"
#include "effects/status_effect_display_piece.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "hud/main_gui.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Runs effects, damage, death and return to life on a playing floor, where time, physics and the
// interface are at work. Most tests set an exact health, apply an effect or call ChangeHealth, and
// let runFor pass a known stretch of game time before checking the outcome. Delays are caught
// between a wait that ends just before and one that ends just after. The sweep takes long lists of
// effects and traits through adding and removing, on a player and on another agent. The last test
// counts single frames, because the lines of the effect display move one frame apart.
TEST_F(GameTest, PoisonTakesThirtyHealthOverFifteenSecondsThenWearsOff) {
    const Ref<Agent> player = startInArena("Soldier");
    player->health = 100;
    player->statusEffects->AddStatusEffect("Poisoned");
    // The loss averages two health a second, 15 * 2 = 30, which takes 100 to 70. The sixteenth
    // second lets the effect end, and the exact 70 shows that no extra tick slipped in.
    runFor(16s);
    EXPECT_EQ(player->health, 70);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Poisoned"));
    EXPECT_FALSE(player->statusEffects->hasTrait("Poisoned"));
}

TEST_F(GameTest, AGiantIsThreeTimesTheSizeForFifteenSeconds) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddStatusEffect("Giant");
    runFor(1s);
    EXPECT_FLOAT_EQ(player->agentSpriteTransform->localScale().x, 3);
    // The sprite grows to three times its size but the collider only doubles, from 0.24 to 0.48,
    // so the two must not be derived from the same factor.
    EXPECT_FLOAT_EQ(player->agentCollider->radius(), 0.48F);
    // With the first second this makes 16, one more than the effect lasts, and both sizes must be
    // back to normal.
    runFor(15s);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Giant"));
    EXPECT_FLOAT_EQ(player->agentSpriteTransform->localScale().x, 1);
    EXPECT_FLOAT_EQ(player->agentCollider->radius(), 0.24F);
}

TEST_F(GameTest, AResurrectedPersonRisesTwoSecondsAfterDeathWithAThirdOfItsHealth) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> thief = spawnAgent("Thief", at(4));
    // A player and another agent go through the same steps, as both must follow the same rule.
    for (const Ref<Agent>& agent : {player, thief}) {
        agent->healthMax = 90;
        agent->health = 90;
        agent->statusEffects->AddStatusEffect("Resurrection");
        // A blow of 200 against 90 health kills within the call itself: dead and resurrect are
        // both checked before any time passes.
        agent->statusEffects->ChangeHealth(-200);
        EXPECT_TRUE(agent->dead());
        EXPECT_TRUE(agent->resurrect);
    }
    // 1.9 seconds is just short of the rise and 2.2 just past it, so the delay of two seconds is
    // held to a narrow window.
    runFor(1.9s);
    EXPECT_TRUE(player->dead());
    EXPECT_TRUE(thief->dead());
    runFor(0.3s);
    for (const Ref<Agent>& agent : {player, thief}) {
        EXPECT_FALSE(agent->dead());
        EXPECT_EQ(agent->health, 30);
        // Rising uses the effect up, so a second death would not be undone by it.
        EXPECT_FALSE(agent->statusEffects->hasStatusEffect("Resurrection"));
    }
}

TEST_F(GameTest, ResurrectionGivesAThirdOfTheMaximumButAtLeastTwentyFiveAndNeverMoreThanTheMaximum) {
    startInArena("Soldier");
    struct Row {
        float healthMax;
        float risesWith;
    };
    // A third of 90 is 30. A third of 60 is 20, which is raised to the floor of 25. For a maximum
    // of 20 that floor would be too much, so the maximum itself caps it at 20.
    const Row rows[] = {{90, 30}, {60, 25}, {20, 20}};
    List<Ref<Agent>> people;
    for (const Row& row : rows) {
        // The list size before the add gives the places -3, 0 and 3, so the three bodies lie apart
        // from one another.
        const Ref<Agent> person = spawnAgent("Thief", at(static_cast<float>(people.size() * 3) - 3, 3));
        person->healthMax = row.healthMax;
        person->health = row.healthMax;
        person->statusEffects->AddStatusEffect("Resurrection");
        person->statusEffects->ChangeHealth(-200);
        people.add(person);
    }
    runFor(2.5s);
    for (int i = 0; i < people.size(); i++) {
        SCOPED_TRACE(rows[i].healthMax);
        EXPECT_FALSE(people[i]->dead());
        EXPECT_EQ(people[i]->health, rows[i].risesWith);
    }
}

TEST_F(GameTest, AKnockedOutPlayerWakesWithItsHealthFromBeforeAndKeepsItsResurrection) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddStatusEffect("Resurrection");
    player->health = 70;
    // The knockout is set up by hand before the blow, together with the health to return to.
    // ChangeHealth has to find these values already there to treat the fall as a knockout and not
    // as a death.
    player->healthBeforeKnockout = 70;
    player->setKnockedOut(true);
    player->knockedOutLocal = true;
    player->statusEffects->ChangeHealth(-200);
    EXPECT_TRUE(player->dead());
    // A knocked-out player is dead and KnockedOut at the same time, so code that tests dead alone
    // cannot tell the two states apart.
    EXPECT_TRUE(player->KnockedOut());
    runFor(11s);
    EXPECT_FALSE(player->dead());
    EXPECT_FALSE(player->KnockedOut());
    // The 70 comes from healthBeforeKnockout. The resurrection plays no part in waking, which is
    // why it is still held afterwards.
    EXPECT_EQ(player->health, 70);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Resurrection"));
}

TEST_F(GameTest, APersonDueToTurnRisesAsAZombieWithFullHealthButNotFromAHole) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> bitten = spawnAgent("Thief", at(3));
    const Ref<Agent> fallen = spawnAgent("Thief", at(-3));
    for (const Ref<Agent>& agent : {bitten, fallen}) {
        agent->SetBrainActive(false);
        // Both thieves are due to turn and have the same attacker. The fall into a hole is the one
        // thing that sets them apart, so it alone explains why one rises and the other stays dead.
        agent->zombieWhenDead = true;
        agent->justHitByAgent2 = player;
        agent->lastHitByAgent = player;
    }
    fallen->setFellInHole(true);
    // Subtracting the current health makes both end at exactly -10 whatever their maximum is. With
    // 40 health, for example, the change is -50.
    bitten->statusEffects->ChangeHealth(-10 - bitten->health);
    fallen->statusEffects->ChangeHealth(-10 - fallen->health);
    EXPECT_TRUE(bitten->zombified);
    // The decision to rise is made within the lethal call, while the rising itself comes about two
    // seconds later.
    EXPECT_TRUE(bitten->resurrect);
    EXPECT_FALSE(bitten->gibbed) << "a body that will rise is never burst";
    EXPECT_FALSE(fallen->zombified);
    EXPECT_FALSE(fallen->resurrect);
    runFor(1.9s);
    EXPECT_TRUE(bitten->dead());
    runFor(0.3s);
    EXPECT_FALSE(bitten->dead());
    EXPECT_EQ(bitten->agentName(), "Zombie");
    // A zombie comes back with its whole maximum, unlike Resurrection, which gives about a third.
    EXPECT_EQ(bitten->health, bitten->healthMax);
    EXPECT_EQ(bitten->ownerID, 0);
    EXPECT_TRUE(fallen->dead());
}

TEST_F(GameTest, ABodyguardBroughtBackWithoutResurrectionHasThirtyHealthOrFifteenOnLowHealth) {
    startInArena("Soldier");
    // The order of the two cases matters: the challenge is added to the shared controller and not
    // taken out again, so the normal case has to come first.
    for (const bool lowHealth : {false, true}) {
        SCOPED_TRACE(lowHealth);
        if (lowHealth) {
            gc->challenges->add("LowHealth");
        }
        const Ref<Agent> guard = spawnAgent("Thief", at(lowHealth ? 3 : -3));
        guard->oma->setBodyGuarded(true);
        // A maximum of 100 tells the rules apart: a third would be 33, while this path gives a
        // fixed 30, or half of that, 15, under the challenge.
        guard->healthMax = 100;
        guard->statusEffects->ChangeHealth(kLethalBlow);
        ASSERT_TRUE(guard->dead());
        // Calling Resurrect directly skips the usual wait, so the guard has to be alive as soon as
        // the call returns.
        guard->statusEffects->Resurrect(false);
        EXPECT_FALSE(guard->dead());
        EXPECT_EQ(guard->health, lowHealth ? 15 : 30);
    }
}

TEST_F(GameTest, AHeavyBlowBurstsAPersonAndALightOneLeavesTheBody) {
    startInArena("Soldier");
    const Ref<Agent> light = spawnAgent("Thief", at(3));
    const Ref<Agent> heavy = spawnAgent("Thief", at(-3));
    light->health = 10;
    heavy->health = 10;
    // Both start at 10. The light blow leaves the health at 10 - 19 = -9 and the body whole; the
    // heavy one reaches 10 - 30 = -20 and bursts it.
    light->statusEffects->ChangeHealth(-19);
    heavy->statusEffects->ChangeHealth(-30);
    // The state is read after half a second because the body's disappearance is part of what is
    // checked.
    runFor(0.5s);
    EXPECT_TRUE(light->dead());
    EXPECT_FALSE(light->gibbed);
    EXPECT_FALSE(light->disappeared());
    EXPECT_TRUE(heavy->dead());
    EXPECT_TRUE(heavy->gibbed);
    EXPECT_TRUE(heavy->disappeared());
}

// Every effect name the game handles, and the traits that act when they are added or taken away.
const std::vector<std::string> kEffectNames = {"AboveTheLaw",
                                               "Accurate",
                                               "Acid",
                                               "AlwaysCrit",
                                               "BadVision",
                                               "BlockDebuffs",
                                               "ChargeLevel1",
                                               "ChargeLevel2",
                                               "ChargeLevel3",
                                               "ChargeLevel4",
                                               "Confused",
                                               "Cyanide",
                                               "DecreaseAllStats",
                                               "DeliverPackage",
                                               "Dizzy",
                                               "DizzyB",
                                               "Drunk",
                                               "ElectroTouch",
                                               "Electrocuted",
                                               "Enraged",
                                               "ExtraLife",
                                               "Fast",
                                               "FeelingGood",
                                               "FeelingLucky",
                                               "FeelingUnlucky",
                                               "Frozen",
                                               "Giant",
                                               "HearingBlocked",
                                               "InDebt",
                                               "InDebt2",
                                               "InDebt3",
                                               "IncreaseAllStats",
                                               "Invincible",
                                               "Invisible",
                                               "InvisibleLimited",
                                               "InvisiblePermanent",
                                               "KillerThrower",
                                               "Loud",
                                               "MindControlled",
                                               "MindControlling",
                                               "NiceSmelling",
                                               "Nicotine",
                                               "NumbToPain",
                                               "OnFire",
                                               "OweCops1",
                                               "OweCops2",
                                               "Paralyzed",
                                               "Poisoned",
                                               "RegenerateHealth",
                                               "Resurrection",
                                               "Revenue",
                                               "Shrunk",
                                               "Slow",
                                               "Strength",
                                               "Tranquilized",
                                               "Weak",
                                               "WerewolfEffect",
                                               "Wet",
                                               "Withdrawal",
                                               "ZombieSpirit"};

// Names must match those in the game exactly, capitals included. The sweep removes each trait
// before adding the next, so pairs such as Likeable and Likeable2, where the upgrade refuses the
// lesser one, are never held together.
const std::vector<std::string> kActingTraits = {"IncreaseStrength",
                                                "DecreaseStrength",
                                                "IncreaseEndurance",
                                                "DecreaseEndurance",
                                                "IncreaseAccuracy",
                                                "DecreaseAccuracy",
                                                "IncreaseSpeed",
                                                "DecreaseSpeed",
                                                "IncreasedCritChance",
                                                "IncreasedCritChance2",
                                                "RollerSkates",
                                                "RollerSkates2",
                                                "FastWhenHealthLow",
                                                "FastWhenHealthLow2",
                                                "SuperchargeHealth",
                                                "Electronic",
                                                "EveryoneHatesZombie",
                                                "Zombify",
                                                "OwnersNotHostile",
                                                "FightsFires",
                                                "CopsDontCare",
                                                "ScareEnemiesEasier",
                                                "ScareEnemiesEasier2",
                                                "UpperCrusty",
                                                "BadHearing",
                                                "HardToSeeFromDistance",
                                                "HardToSeeFromDistance2",
                                                "Diminutive",
                                                "BigCollider",
                                                "MapFilled",
                                                "Likeable",
                                                "Likeable2",
                                                "Unlikeable",
                                                "Attractive",
                                                "Naked",
                                                "Suspicious",
                                                "MafiaAligned",
                                                "GenericAgentsAligned",
                                                "DontHitOwnKind",
                                                "HatesGorilla",
                                                "HatesBlahds",
                                                "HatesScientist",
                                                "HatesCrepes",
                                                "TheLaw",
                                                "MechHateTrait",
                                                "KnockbackMore",
                                                "KnockbackLess",
                                                "KnockbackLess2",
                                                "NoFollowers",
                                                "MoreFollowers",
                                                "ZombieArmy",
                                                "CantAttack",
                                                "CantUseGuns",
                                                "CantUseWeapons",
                                                "CantUseWeapons2",
                                                "AttacksOneDamage",
                                                "Euphoric",
                                                "Bodyguard",
                                                "RegenerateHealthWhenLow",
                                                "RegenerateHealthWhenLow2",
                                                "Addict",
                                                "Rechargeable",
                                                "Rechargeable2",
                                                "Backstabber",
                                                "FireproofSkin"};

/// Adds and takes away each effect, then each trait, letting a moment pass between; nothing may trip a guard.
void sweep(GameTest& test, const Ref<Agent>& agent, const std::function<void(std::chrono::duration<float>)>& wait) {
    // The reference is taken once and used for the whole run, so the agent has to keep the same
    // StatusEffects object throughout.
    StatusEffects& effects = *agent->statusEffects;
    for (const std::string& name : kEffectNames) {
        SCOPED_TRACE(name);
        // Health is refilled before each effect so that losses do not add up over the list.
        // Poisoned, for instance, costs about two health a second, and enough such effects in a
        // row would kill the agent.
        agent->health = agent->healthMax;
        effects.AddStatusEffect(name);
        // The wait lets the effect act for a while, and the one after the removal lets anything it
        // left running finish, or show itself by putting the effect back.
        wait(0.5s);
        effects.RemoveStatusEffect(name);
        wait(0.5s);
        EXPECT_FALSE(effects.hasStatusEffect(name));
        EXPECT_FALSE(agent->dead());
    }
    for (const std::string& name : kActingTraits) {
        SCOPED_TRACE(name);
        effects.AddTrait(name);
        wait(0.2s);
        // Each of these traits must really be taken on, so a name that an earlier leftover causes
        // to be refused fails here.
        EXPECT_TRUE(effects.hasTrait(name));
        effects.RemoveTrait(name);
        wait(0.2s);
        EXPECT_FALSE(effects.hasTrait(name));
    }
    (void)test;
}

TEST_F(GameTest, EveryEffectAndTraitComesAndGoesOnAPlayer) {
    const Ref<Agent> player = startInArena("Soldier");
    // sweep is a free function and not part of the fixture, so runFor is handed to it in a lambda.
    // Capturing by reference is enough, since the lambda is used only while sweep runs.
    sweep(*this, player, [&](std::chrono::duration<float> time) { runFor(time); });
}

// The same sweep on an agent that is not a player exercises the branches that depend on who holds
// the effect.
TEST_F(GameTest, EveryEffectAndTraitComesAndGoesOnAPerson) {
    startInArena("Soldier");
    const Ref<Agent> thief = spawnAgent("Thief", at(4));
    sweep(*this, thief, [&](std::chrono::duration<float> time) { runFor(time); });
}

TEST_F(GameTest, InvincibilityStopsDamageAndHealthStopsAtItsMaximumUnlessSupercharged) {
    const Ref<Agent> player = startInArena("Soldier");
    StatusEffects& effects = *player->statusEffects;
    // All amounts are counted from the agent's own maximum, so the test does not depend on what
    // that number is.
    const float full = player->healthMax;
    player->health = full - 10;
    effects.AddStatusEffect("Invincible");
    effects.ChangeHealth(-5);
    EXPECT_EQ(player->health, full - 10);
    // Invincible stays active for the rest of the test, so this flag has to remain set for the
    // later loss of 60 to count. The first blow now gets through: full - 10 - 5 = full - 15.
    effects.ignoreInvincible = true;
    effects.ChangeHealth(-5);
    EXPECT_EQ(player->health, full - 15);

    // From full - 15 a gain of 50 would pass the maximum by 35, and the surplus is dropped.
    effects.ChangeHealth(50);
    EXPECT_EQ(player->health, full);
    effects.AddTrait("Supercharge");
    effects.ChangeHealth(50);
    EXPECT_EQ(player->health, full + 50);
    // From full + 50 a loss of 60 ends at full - 10. Falling below the normal maximum also takes
    // the trait away, so the next gain is capped again.
    effects.ChangeHealth(-60);
    EXPECT_EQ(player->health, full - 10);
    EXPECT_FALSE(effects.hasTrait("Supercharge"));
}

TEST_F(GameTest, RegenerationWhenLowHealsOnlyUnhurtAgentsUpToTheThreshold) {
    const Ref<Agent> player = startInArena("Soldier");
    StatusEffects& effects = *player->statusEffects;
    player->health = 15;
    // Zero stands for an agent hurt this very moment. Both conditions, low health and time since
    // the last hurt, have to hold before healing begins.
    effects.timeSinceLastDamaged = 0;
    effects.AddTrait("RegenerateHealthWhenLow");
    runFor(3.5s);
    // Not healed while the last hurt is fewer than 4 seconds old.
    EXPECT_EQ(player->health, 15);
    // By now 6.5 seconds have passed, so healing has been possible for roughly 2.5. The health
    // must have risen but not yet reached the threshold.
    runFor(3s);
    EXPECT_GT(player->health, 15);
    EXPECT_LT(player->health, 20);
    runFor(10s);
    // Ten more seconds give ample time to go past 20, so an exact 20 shows that healing stops at
    // the threshold and does not go on to the maximum.
    EXPECT_EQ(player->health, 20);
}

TEST_F(GameTest, TheChargeOfARechargeableRobotStepsDownALevelAtATime) {
    const Ref<Agent> player = startInArena("Soldier");
    StatusEffects& effects = *player->statusEffects;
    // Adding the trait puts the agent at the top level at once, with the strength bonus of that
    // level, before any time has passed.
    effects.AddTrait("Rechargeable");
    EXPECT_TRUE(effects.hasStatusEffect("ChargeLevel4"));
    EXPECT_EQ(player->strengthStatMod, 3);
    // One second longer than a level of 20 seconds, so exactly one step down is expected: level 4
    // gives way to level 3 and the bonus falls from 3 to 2.
    runFor(21s);
    EXPECT_FALSE(effects.hasStatusEffect("ChargeLevel4"));
    EXPECT_TRUE(effects.hasStatusEffect("ChargeLevel3"));
    EXPECT_EQ(player->strengthStatMod, 2);
    // The trait was given with level 4, but its removal has to clear whichever level is current by
    // then, here level 3.
    effects.RemoveTrait("Rechargeable");
    EXPECT_FALSE(effects.hasStatusEffect("ChargeLevel3"));
}

TEST_F(GameTest, AnEndedEffectLineLeavesAndTheLinesBelowItCloseUpOneFrameApart) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<StatusEffectDisplay> display = player->statusEffects->myStatusEffectDisplay;
    ASSERT_TRUE(display);
    // With the interface animations off, positions can be compared exactly after a given number of
    // frames.
    player->mainGUI->uiAnims = false;
    // The display may hold lines already, so the test counts from here and does not assume an
    // empty list.
    const int first = display->textPieces.size();
    for (const std::string effect : {"Fast", "Accurate", "KillerThrower"}) {
        player->statusEffects->AddStatusEffect(effect);
    }
    runFrames(2);
    ASSERT_EQ(display->textPieces.size(), first + 3);
    const auto y = [&](const Shared<StatusEffectDisplayPiece>& piece) { return piece->tr->localPosition().y; };
    // Lines run downward from pieceYPosition, and the first already stands one separation below
    // it. Index 2 is three separations below.
    const auto slot = [&](int index) {
        return display->pieceYPosition - display->pieceYSeparation * static_cast<float>(index + 1);
    };
    // The pieces are held by pointer because the indices shift when a line leaves: what was at
    // first + 2 is then found at first + 1.
    const Shared<StatusEffectDisplayPiece> second = display->textPieces[first + 1];
    const Shared<StatusEffectDisplayPiece> third = display->textPieces[first + 2];
    EXPECT_FLOAT_EQ(y(third), slot(first + 2));

    // Fast is the topmost of the three new lines, so both lines below it have to move up by one
    // place.
    player->statusEffects->RemoveStatusEffect("Fast");
    runFrames(1);
    // The line that took the freed place waits a frame; the one after it moves at once.
    EXPECT_EQ(display->textPieces.size(), first + 2);
    EXPECT_FLOAT_EQ(y(second), slot(first + 1));
    // For this one frame both lines stand at the same height: the second has not left its old
    // place and the third has already moved into it. The next frame settles them at first and
    // first + 1.
    EXPECT_FLOAT_EQ(y(third), slot(first + 1));
    runFrames(1);
    EXPECT_FLOAT_EQ(y(second), slot(first));
    EXPECT_FLOAT_EQ(y(third), slot(first + 1));
}

}  // namespace
}  // namespace gorvanth
