// The rules of effects that depend on names and traits alone, on an agent that is not in a running level.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Checks the rules of effects and traits on a bare agent, with no level and no passing time. SetUp
// builds by hand the few objects those rules read: the global controller, its unlocks and session
// data, and an agent linked to its StatusEffects. Tests then take one of two routes: giveTraits
// and giveEffect write entries straight into the lists, while AddStatusEffect and AddTrait run the
// full logic with refusals, flags and stat changes. Since no clock runs, a test that needs an
// effect partly or fully used up sets curTime itself.
class EffectRulesTest : public EngineTest {
protected:
    void SetUp() override {
        const auto controllerNode = Node::create("GameController");
        // The node is switched off before any component is added, and so is the agent's node
        // below. Neither is switched on again, so the components are tested without a running game
        // around them.
        controllerNode->setActive(false);
        // gc is shared by the code under test, and SetUp runs before each test, so every test gets
        // a new controller and flags such as finishedLevel do not leak from one to the next.
        gc = controllerNode->add<GameController>();
        gc->serverPlayer = true;
        gc->unlocks = controllerNode->add<Unlocks>();
        // An empty unlock table: traits are looked up in it.
        gc->sessionDataBig = controllerNode->add<SessionDataBig>();
        const auto node = Node::create("Agent");
        node->setActive(false);
        agent = node->add<Agent>();
        agent->oma = node->add<ObjectMultAgent>();
        // The link goes both ways: the agent knows its oma and the oma its agent. The same object
        // also serves as objectMult.
        agent->oma->agent = agent;
        agent->objectMult = agent->oma;
        // Floating texts need a running level; an agent that has left it shows none.
        agent->finishedLevelImmediate = true;
        effects = node->add<StatusEffects>();
        effects->agent = agent;
        agent->statusEffects = effects;
    }

    // Appends entries without going through AddTrait, so no refusal is tested and no stat changes.
    // This suits tests that ask only how a held trait alters an answer.
    void giveTraits(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            auto trait = makeShared<Trait>();
            trait->traitName = name;
            effects->TraitList.add(trait);
        }
    }

    // Stores the name alone: no time is worked out and no trait of the same name is added, unlike
    // AddStatusEffect, which stores both.
    void giveEffect(std::string name) {
        auto effect = makeShared<StatusEffect>();
        effect->statusEffectName = std::move(name);
        effects->StatusEffectList.add(effect);
    }

    Ref<Agent> agent;
    Ref<StatusEffects> effects;
};

struct DurationCase {
    std::string effect;
    std::vector<std::string> traits;
    int seconds;
};

TEST_F(EffectRulesTest, DurationsFollowTheTableAndTheTraitsThatStretchOrShortenThem) {
    // Fast shows the arithmetic: 30 * 1.5 = 45 with the first lengthening trait and 30 * 2 = 60
    // with the second. Holding both still gives 60, so they do not multiply. The second with the
    // shortening trait gives 30 * 2 / 2 = 30. Fractions are cut off: Poisoned at 15 * 1.5 = 22.5
    // becomes 22. Euphoric lifts the limit from Fast, Accurate and KillerThrower but leaves
    // Poisoned at 15.
    const std::vector<DurationCase> cases = {
        {"Fast", {}, 30},
        {"Fast", {"StatusEffectsLonger"}, 45},
        {"Fast", {"StatusEffectsLonger2"}, 60},
        {"Fast", {"StatusEffectsLonger", "StatusEffectsLonger2"}, 60},
        {"Fast", {"StatusEffectsLonger2", "StatusEffectsShorter"}, 30},
        {"Fast", {"StatusEffectsShorter"}, 15},
        {"Acid", {}, 2},
        {"Acid", {"StatusEffectsShorter"}, 1},
        {"Poisoned", {"StatusEffectsLonger"}, 22},
        {"Fast", {"Euphoric"}, kNoTimeLimit},
        {"Accurate", {"Euphoric"}, kNoTimeLimit},
        {"KillerThrower", {"Euphoric"}, kNoTimeLimit},
        {"Poisoned", {"Euphoric"}, 15},
        {"Giant", {}, 15},
        {"Giant", {"ActualGiant"}, kNoTimeLimit},
        {"ChargeLevel2", {}, 20},
        {"ChargeLevel3", {"Rechargeable2"}, 30},
        {"WerewolfEffect", {}, 15},
        {"WerewolfEffect", {"WerewolfLastLonger"}, 20},
        {"Resurrection", {"StatusEffectsShorter"}, kNoTimeLimit},
        {"ResistDamageMed", {}, kNoTimeLimit},
    };
    for (const DurationCase& row : cases) {
        SCOPED_TRACE(row.effect);
        // Without this, a row would inherit the traits of the rows before it, and a later Fast
        // would be both stretched and shortened.
        effects->TraitList.clear();
        for (const std::string& trait : row.traits) {
            giveTraits({trait});
        }
        EXPECT_EQ(effects->GetStatusEffectTime(row.effect), row.seconds);
    }
}

TEST_F(EffectRulesTest, NoDurationIsEverZero) {
    giveTraits({"StatusEffectsShorter"});
    // Half of one second truncates to nothing, which means no limit rather than an effect that never starts.
    for (const std::string name : {"Acid", "Cyanide", "Dizzy", "Electrocuted", "DizzyB"}) {
        // The check asks only for a positive number, since the names differ in their base times;
        // Acid, for one, goes from 2 to 1.
        EXPECT_GT(effects->GetStatusEffectTime(name), 0) << name;
    }
}

// The steps build on one agent, so their order matters. As a secret werewolf that is not a player
// it has no limit on WerewolfEffect; once isPlayer is set, the same query falls back to the 15
// seconds of the table. The last query runs with all the earlier settings still in place.
TEST_F(EffectRulesTest, TheRobotAndTheSecretWerewolfHaveTheirOwnDurations) {
    agent->setAgentName("Robot");
    EXPECT_EQ(effects->GetStatusEffectTime("Paralyzed"), 30);
    agent->oma->setSecretWerewolf(true);
    EXPECT_EQ(effects->GetStatusEffectTime("WerewolfEffect"), kNoTimeLimit);
    agent->isPlayer = 1;
    EXPECT_EQ(effects->GetStatusEffectTime("WerewolfEffect"), 15);
    agent->barrelMonkey = true;
    EXPECT_EQ(effects->GetStatusEffectTime("Enraged"), kNoTimeLimit);
}

// This lookup is not a pure read. While Tranquilized is active each call adds 4 to tranqTime and
// stops at 10: 5 becomes 9, and 9 + 4 = 13 is cut to 10. A caller that asks for the time twice
// therefore deepens the sleep twice. While the effect is not active, tranqTime stays as it was.
TEST_F(EffectRulesTest, LookingUpATranquilizerAlreadyActiveBuildsItUpToTen) {
    EXPECT_EQ(effects->GetStatusEffectTime("Tranquilized"), kNoTimeLimit);
    EXPECT_EQ(agent->tranqTime, 0);
    giveEffect("Tranquilized");
    agent->tranqTime = 5;
    effects->GetStatusEffectTime("Tranquilized");
    EXPECT_EQ(agent->tranqTime, 9);
    effects->GetStatusEffectTime("Tranquilized");
    EXPECT_EQ(agent->tranqTime, 10);
}

TEST_F(EffectRulesTest, HarmfulHelpfulAndHatefulAreSeparateLists) {
    struct Row {
        std::string name;
        bool harmful;
        bool helpful;
        int hate;
        bool favour;
    };
    // The rows are chosen where the lists disagree. Wet, Drunk and Loud cause hate without being
    // harmful, Enraged is harmful without causing hate, and KillerThrower counts as a favour
    // without being listed as helpful. The lower-case name at the end matches no list.
    const std::vector<Row> rows = {
        {"Poisoned", true, false, 5, false},
        {"Wet", false, false, 5, false},
        {"Drunk", false, false, 5, false},
        {"Loud", false, false, 5, false},
        {"Fast", false, true, 0, true},
        {"KillerThrower", false, false, 0, true},
        {"Giant", false, true, 0, false},
        {"Enraged", true, false, 0, false},
        {"FeelingUnlucky", true, false, 0, false},
        {"ZombieSpirit", false, false, 5, false},
        {"poisoned", false, false, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StatusEffects::IsAntidoteEffect(row.name), row.harmful);
        EXPECT_EQ(StatusEffects::isPositiveStatusEffect(row.name), row.helpful);
        // GetStatusEffectHate also writes dontHate. Starting from the opposite value proves that
        // the call sets the flag both ways, to true for a favour and to false for anything else.
        agent->dontHate = !row.favour;
        EXPECT_EQ(effects->GetStatusEffectHate(row.name), row.hate);
        EXPECT_EQ(agent->dontHate, row.favour);
    }
}

TEST_F(EffectRulesTest, NameQueriesAreExact) {
    giveEffect("Poisoned");
    giveTraits({"Addict"});
    EXPECT_TRUE(effects->hasStatusEffect("Poisoned"));
    EXPECT_TRUE(effects->FoundEffect("Poisoned"));
    EXPECT_FALSE(effects->hasStatusEffect("poisoned"));
    EXPECT_FALSE(effects->hasStatusEffect("Poison"));
    EXPECT_TRUE(effects->hasTrait("Addict"));
    EXPECT_FALSE(effects->hasTrait("addict"));
    // Effects and traits are separate lists. An effect placed by giveEffect has no matching trait,
    // so the name is found in one list and not in the other.
    EXPECT_FALSE(effects->hasTrait("Poisoned"));
}

TEST_F(EffectRulesTest, AResetDropsEverythingAndSetsTheResetValues) {
    giveEffect("Poisoned");
    giveTraits({"Addict"});
    // The values are picked to differ from what the reset leaves: 7 must become -1 and the joke
    // counter must go from -1 to 0. ignoreInvincible is not part of the reset and stays true, so
    // code that sets it has to clear it itself.
    effects->savedLaserAmmo = 7;
    effects->numPeopleJokeBeforeJoin = -1;
    effects->ignoreInvincible = true;
    effects->RevertAllVars();
    EXPECT_EQ(effects->StatusEffectList.size(), 0);
    EXPECT_EQ(effects->TraitList.size(), 0);
    EXPECT_EQ(effects->savedLaserAmmo, -1);
    EXPECT_EQ(effects->numPeopleJokeBeforeJoin, 0);
    EXPECT_TRUE(effects->ignoreInvincible);
}

// Returns the first entry with exactly this name, or null if there is none. The pointer is
// borrowed from the list, so it must not be used after that entry has been removed.
const StatusEffect* findEffect(const StatusEffects& effects, std::string_view name) {
    for (const Shared<StatusEffect>& effect : effects.StatusEffectList) {
        if (effect->statusEffectName == name) {
            return &*effect;
        }
    }
    return nullptr;
}

TEST_F(EffectRulesTest, AnEffectIsStoredOnceWithItsFlagsAndItsTrait) {
    struct Row {
        std::string name;
        int curTime;
        bool infinite;
        bool keep;
        bool dontRemoveOnDeath;
        bool removeOnKnockout;
    };
    // An effect without a limit is stored as a time of 1 with infiniteTime set, as InDebt3 shows,
    // so curTime alone cannot tell it from one about to end.
    const std::vector<Row> rows = {
        {"Poisoned", 15, false, true, false, false},      {"Acid", 2, false, false, false, true},
        {"InDebt3", 1, true, true, true, false},          {"Tranquilized", 1, true, false, false, true},
        {"ResistDamageMed", 1, true, true, false, false}, {"NiceSmelling", 1, true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        effects->AddStatusEffect(row.name, {.showText = false});
        const StatusEffect* effect = findEffect(*effects, row.name);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->curTime, row.curTime);
        EXPECT_EQ(effect->startTime, row.curTime);
        EXPECT_EQ(effect->infiniteTime, row.infinite);
        EXPECT_EQ(effect->keepBetweenLevels, row.keep);
        EXPECT_EQ(effect->dontRemoveOnDeath, row.dontRemoveOnDeath);
        EXPECT_EQ(effect->removeOnKnockout, row.removeOnKnockout);
        EXPECT_TRUE(effects->hasTrait(row.name));
    }
    // The effects pile up over the rows, so the total shows that no add was stored twice and that
    // none pushed out an earlier one.
    EXPECT_EQ(effects->StatusEffectList.size(), static_cast<int>(rows.size()));
}

TEST_F(EffectRulesTest, AddingAgainRestartsTheTimeAndAnUnlimitedAddMakesItUnlimited) {
    effects->AddStatusEffect("Poisoned", {.showText = false});
    // The reference is kept across the later adds on purpose: adding again must change this same
    // entry and not replace it.
    StatusEffect& poison = *effects->StatusEffectList[0];
    poison.curTime = 3;
    effects->AddStatusEffect("Poisoned", {.showText = false});
    EXPECT_EQ(poison.curTime, 15);
    // A given time replaces the remaining one even when it is shorter, so 15 drops to 5; the
    // longer time does not win.
    effects->AddStatusEffect("Poisoned", {.showText = false, .specificTime = 5});
    EXPECT_EQ(poison.curTime, 5);
    EXPECT_FALSE(poison.infiniteTime);
    effects->AddStatusEffect("Poisoned", {.showText = false, .specificTime = kNoTimeLimit});
    EXPECT_EQ(poison.curTime, 1);
    EXPECT_TRUE(poison.infiniteTime);
    EXPECT_EQ(effects->StatusEffectList.size(), 1);
    EXPECT_EQ(effects->TraitList.size(), 1);
}

TEST_F(EffectRulesTest, RefusedEffectsStoreNothing) {
    effects->AddStatusEffect("BlockDebuffs", {.showText = false});
    effects->AddStatusEffect("Poisoned", {.showText = false});
    effects->AddStatusEffect("Accurate", {.showText = false});
    EXPECT_FALSE(effects->hasStatusEffect("Poisoned"));
    EXPECT_TRUE(effects->hasStatusEffect("Accurate"));

    agent->ghost = true;
    effects->AddStatusEffect("Resurrection", {.showText = false});
    EXPECT_FALSE(effects->hasStatusEffect("Resurrection"));
    agent->ghost = false;
    agent->preventStatusEffects = true;
    effects->AddStatusEffect("Weak", {.showText = false});
    EXPECT_FALSE(effects->hasStatusEffect("Weak"));
    // BlockDebuffs goes first because Weak is one of the effects it keeps out. The next add then
    // meets just preventStatusEffects, which dontPrevent overrides.
    effects->RemoveStatusEffect("BlockDebuffs", {.showText = false});
    effects->AddStatusEffect("Weak", {.showText = false, .dontPrevent = true});
    EXPECT_TRUE(effects->hasStatusEffect("Weak"));
}

// Here the block arrives after the effects. It removes the harmful ones along with their traits,
// but Wet stays because it is not on the harmful list, even though it causes hate.
TEST_F(EffectRulesTest, BlockingDebuffsClearsTheHarmfulOnes) {
    for (const std::string name : {"Poisoned", "Weak", "Wet", "Strength"}) {
        effects->AddStatusEffect(name, {.showText = false});
    }
    effects->AddStatusEffect("BlockDebuffs", {.showText = false});
    EXPECT_FALSE(effects->hasStatusEffect("Poisoned"));
    EXPECT_FALSE(effects->hasStatusEffect("Weak"));
    EXPECT_FALSE(effects->hasTrait("Weak"));
    EXPECT_TRUE(effects->hasStatusEffect("Wet"));
    EXPECT_TRUE(effects->hasStatusEffect("Strength"));
}

TEST_F(EffectRulesTest, ADeadAgentKeepsWhatOutlivesDeathAndAnEffectThatStaysKeepsThoseBehindIt) {
    struct Row {
        bool finishedLevel;
        List<std::string> left;
    };
    const Row rows[] = {
        // "AboveTheLaw" stays during the level, and the removal stops there: "Strength" behind it stays as well.
        {false, {"Resurrection", "ExtraLife", "InDebt", "OweCops2", "Revenue", "AboveTheLaw", "Strength"}},
        {true, {"Resurrection", "ExtraLife", "InDebt", "OweCops2", "Revenue"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.finishedLevel);
        effects->RevertAllVars();
        // The previous row left the agent dead, so it is brought back to life before the effects
        // are added. It dies again only after all are in place, so that the removal below applies
        // the rules for the dead.
        agent->setDead(false);
        for (const std::string name : {"Poisoned", "Resurrection", "ExtraLife", "InDebt", "Weak", "OweCops2", "Revenue",
                                       "AboveTheLaw", "Strength"}) {
            effects->AddStatusEffect(name, {.showText = false});
        }
        agent->setDead(true);
        gc->finishedLevel = row.finishedLevel;
        // During the level the removal drops Poisoned, passes over Resurrection, ExtraLife and
        // InDebt, drops Weak, passes over OweCops2 and Revenue, then ends at AboveTheLaw without
        // reaching Strength. Order of adding therefore decides what survives.
        effects->RemoveAllStatusEffects(false);
        List<std::string> left;
        for (const Shared<StatusEffect>& effect : effects->StatusEffectList) {
            left.add(effect->statusEffectName);
        }
        EXPECT_EQ(left, row.left);
        EXPECT_FALSE(effects->hasTrait("Poisoned"));
        EXPECT_FALSE(effects->hasTrait("Weak"));
        // The flag has to be cleared on both ways out, including when the removal ends early at an
        // effect that stays.
        EXPECT_FALSE(effects->removingAllStatusEffects);
    }
}

TEST_F(EffectRulesTest, ArmourThatListsAnEffectKeepsItAndThoseBehindItForARisingAgent) {
    agent->inventory = agent->node()->add<InvDatabase>();
    agent->inventory->equippedArmor = makeShared<InvItem>();
    // Weak sits between two others so both sides of the stop can be seen: Poisoned before it is
    // removed, Strength after it is never reached.
    agent->inventory->equippedArmor->contents = {"Weak"};
    for (const std::string name : {"Poisoned", "Weak", "Strength"}) {
        effects->AddStatusEffect(name, {.showText = false});
    }
    agent->resurrect = true;
    effects->RemoveAllStatusEffects(false);
    EXPECT_FALSE(effects->hasStatusEffect("Poisoned"));
    EXPECT_TRUE(effects->hasStatusEffect("Weak"));
    EXPECT_TRUE(effects->hasStatusEffect("Strength"));

    // The armour is still worn, so only the cleared resurrect flag explains why nothing is kept
    // this time.
    agent->resurrect = false;
    effects->RemoveAllStatusEffects(false);
    EXPECT_EQ(effects->StatusEffectList.size(), 0);
}

TEST_F(EffectRulesTest, LeavingTheLevelDropsWhatDoesNotTravel) {
    for (const std::string name : {"BadVision", "Poisoned", "Acid", "Strength"}) {
        effects->AddStatusEffect(name, {.showText = false});
    }
    EXPECT_FLOAT_EQ(agent->LOSRange, 1.68F);
    // Index 3 is Strength, the fourth effect added. With no time left it counts as over and must
    // not be carried on.
    effects->StatusEffectList[3]->curTime = 0;
    effects->RemoveAllStatusEffectsNotBetweenLevels();
    EXPECT_EQ(effects->StatusEffectList.size(), 1);
    EXPECT_TRUE(effects->hasStatusEffect("Poisoned"));
    // Dropping BadVision this way also runs its undo: the sight range returns from 1.68 to 13.44,
    // eight times as far.
    EXPECT_FLOAT_EQ(agent->LOSRange, 13.44F);
}

TEST_F(EffectRulesTest, RemovingUndoesWhatAddingDid) {
    const int strength = agent->strengthStatMod;
    const int accuracy = agent->accuracyStatMod;
    const int crit = agent->critChance;
    effects->AddStatusEffect("IncreaseAllStats", {.showText = false});
    effects->AddStatusEffect("AlwaysCrit", {.showText = false});
    // Electronic comes last because it sets preventStatusEffects, which would refuse the two
    // effects above. Removing them later works even with that flag set.
    effects->AddTrait("Electronic");
    EXPECT_EQ(agent->strengthStatMod, strength + 1);
    EXPECT_EQ(agent->accuracyStatMod, accuracy + 1);
    EXPECT_EQ(agent->critChance, crit + 100);
    EXPECT_TRUE(agent->electronic && agent->inhuman && agent->preventStatusEffects && agent->preventsMindControl);
    effects->RemoveStatusEffect("IncreaseAllStats", {.showText = false});
    effects->RemoveStatusEffect("AlwaysCrit", {.showText = false});
    effects->RemoveTrait("Electronic");
    EXPECT_EQ(agent->strengthStatMod, strength);
    EXPECT_EQ(agent->accuracyStatMod, accuracy);
    EXPECT_EQ(agent->critChance, crit);
    EXPECT_FALSE(agent->electronic || agent->inhuman || agent->preventStatusEffects || agent->preventsMindControl);
    // Zero means that the traits stored with the two effects went away with them, besides the one
    // removed by name.
    EXPECT_EQ(effects->TraitList.size(), 0);
}

TEST_F(EffectRulesTest, TraitsRefuseTheirUpgradeAndDistanceIsNeverLowered) {
    effects->AddTrait("Likeable2");
    effects->AddTrait("Likeable");
    EXPECT_FALSE(effects->hasTrait("Likeable"));
    effects->AddTrait("HardToSeeFromDistance2");
    effects->AddTrait("HardToSeeFromDistance");
    // The stronger trait had already set 2.5, and adding the weaker one afterwards leaves it
    // there. The value follows the stronger trait, not the latest.
    EXPECT_FLOAT_EQ(agent->hardToSeeFromDistance, 2.5F);
    effects->RemoveTrait("HardToSeeFromDistance");
    EXPECT_FLOAT_EQ(agent->hardToSeeFromDistance, 1);
    // Removing a trait that is not held still runs its undo.
    effects->RemoveTrait("IncreaseStrength");
    // The modifier goes from 0 to -1, so removal does not check for the trait first. Callers need
    // to know that it is held, or the stats drift.
    EXPECT_EQ(agent->strengthStatMod, -1);
}

TEST_F(EffectRulesTest, BulkTraitRemovalsKeepWhatTheyMust) {
    // loadComplete is what the start of a game looks like to AddTrait: traits added while it is
    // false are marked as not added in game, and SleepKiller, added after it turns true, is marked
    // as added.
    gc->loadComplete = false;
    effects->AddTrait("Bodyguard", {.isStarting = true});
    effects->AddTrait("Backstabber", {.isStarting = true});
    effects->AddTrait("IncreaseStatEvery2Levels", {.isStarting = true});
    gc->loadComplete = true;
    effects->AddTrait("SleepKiller");
    effects->AddStatusEffect("Wet", {.showText = false});
    EXPECT_FALSE(effects->TraitList[0]->addedInGame);
    EXPECT_TRUE(effects->TraitList[3]->addedInGame);

    // Of the three starting traits just Backstabber goes; Bodyguard and IncreaseStatEvery2Levels
    // are kept in spite of being original ones.
    effects->RemoveOriginalTraits();
    EXPECT_FALSE(effects->hasTrait("Backstabber"));
    EXPECT_TRUE(effects->hasTrait("Bodyguard"));
    EXPECT_TRUE(effects->hasTrait("IncreaseStatEvery2Levels"));
    EXPECT_TRUE(effects->hasTrait("SleepKiller"));

    effects->RemoveAllTraits();
    ASSERT_EQ(effects->TraitList.size(), 1);
    // Wet is the trait stored by an effect that is still active. Removing it here would leave the
    // effect without its trait.
    EXPECT_EQ(effects->TraitList[0]->traitName, "Wet");
}

}  // namespace
}  // namespace gorvanth
