// The people that the population pass puts in the streets of a generated floor.
#include <gtest/gtest.h>

#include "core/game_controller.h"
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

}  // namespace
}  // namespace gorvanth
