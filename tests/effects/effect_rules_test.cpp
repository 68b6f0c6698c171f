// The rules of effects that depend on names and traits alone, on an agent that is not in a running level.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "net/object_mult_agent.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

class EffectRulesTest : public EngineTest {
protected:
    void SetUp() override {
        const auto controllerNode = Node::create("GameController");
        controllerNode->setActive(false);
        gc = controllerNode->add<GameController>();
        const auto node = Node::create("Agent");
        node->setActive(false);
        agent = node->add<Agent>();
        agent->oma = node->add<ObjectMultAgent>();
        agent->oma->agent = agent;
        effects = node->add<StatusEffects>();
        effects->agent = agent;
        agent->statusEffects = effects;
    }

    void giveTraits(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            auto trait = makeShared<Trait>();
            trait->traitName = name;
            effects->TraitList.add(trait);
        }
    }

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
        EXPECT_GT(effects->GetStatusEffectTime(name), 0) << name;
    }
}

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
    EXPECT_FALSE(effects->hasTrait("Poisoned"));
}

TEST_F(EffectRulesTest, AResetDropsEverythingAndSetsTheResetValues) {
    giveEffect("Poisoned");
    giveTraits({"Addict"});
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

}  // namespace
}  // namespace gorvanth
