// The people that the population pass puts in the streets of a generated floor.
#include <gtest/gtest.h>

#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "level/load_level.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

int gangMembersOf(std::string_view type) {
    int count = 0;
    for (const auto agent : gc->agentList) {
        if (agent->agentName() == type && agent->gang != 0) {
            ++count;
        }
    }
    return count;
}

// Uptown has no roving gangs of its own, but a player sent to beat one gang meets its rivals there.
TEST_F(GameTest, AGangQuestBringsTheRivalGangEvenUptown) {
    struct Row {
        const char* character;
        const char* rivals;
    };
    for (const Row row : {Row{"Gangbanger", "GangbangerB"}, Row{"GangbangerB", "Gangbanger"}}) {
        for (const char* seed : {"101", "202"}) {
            SCOPED_TRACE(std::string(row.character) + " " + seed);
            const auto player = startGame({.character = row.character, .seed = seed, .floor = 13});
            ASSERT_EQ(player->bigQuest, row.character);
            EXPECT_GE(gangMembersOf(row.rivals), 3);
            expectGuards(0);
        }
    }
}

List<Ref<Agent>> assassinsOf(int gang) {
    List<Ref<Agent>> assassins;
    for (const auto agent : gc->agentList) {
        if (agent->agentName() == "Assassin" && agent->gang == gang) {
            assassins.add(agent);
        }
    }
    return assassins;
}

// One assassin for each fifty of debt begun, three whatever the debt under the challenge; each gang of them stalks its
// target, hates it and is hated back, and a debt of nothing still uses up a gang's number.
TEST_F(GameTest, AssassinsComeOneForEachFiftyOfDebtAndHuntTheirTargetTogether) {
    const auto player = startGame({.seed = "debts", .floor = 4});
    struct Row {
        int debt;
        bool everyLevel;
        int assassins;
    };
    for (const Row row : {Row{0, false, 0}, Row{1, false, 1}, Row{50, false, 1}, Row{51, false, 2}, Row{120, false, 3},
                          Row{0, true, 3}}) {
        SCOPED_TRACE(fmt::format("debt {} every level {}", row.debt, row.everyLevel));
        if (row.everyLevel) {
            gc->challenges->add("AssassinsEveryLevel");
        }
        const int gangBefore = Agent::gangCount;
        gc->loadLevel->SpawnAssassins(player, row.debt);
        ASSERT_EQ(Agent::gangCount, gangBefore + 1);
        EXPECT_EQ(player->gangStalking, Agent::gangCount);
        const List<Ref<Agent>> assassins = assassinsOf(Agent::gangCount);
        ASSERT_EQ(assassins.size(), row.assassins);
        for (const auto assassin : assassins) {
            EXPECT_TRUE(assassin->alwaysRun && assassin->wontFlee && assassin->agentActive);
            EXPECT_EQ(assassin->modLeashes, 0);
            EXPECT_TRUE(assassin->statusEffects->hasStatusEffect("InvisiblePermanent"));
            EXPECT_EQ(assassin->relationships->GetRel(player), "Hateful");
            EXPECT_EQ(player->relationships->GetRel(assassin), "Hateful");
            for (const auto other : assassins) {
                if (other != assassin) {
                    EXPECT_EQ(assassin->relationships->GetRel(other), "Aligned");
                }
            }
        }
    }
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
