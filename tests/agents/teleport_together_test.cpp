// Players sent to one place: each lands on a spot of its own, beside the others and never inside one of them.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class TeleportTogetherTest : public GameTest {
protected:
    static float closestPair(const List<Ref<Agent>>& players) {
        float closest = 1e9F;
        for (int i = 0; i < players.size(); ++i) {
            for (int j = i + 1; j < players.size(); ++j) {
                closest = std::min(closest, distance(players[i]->tr->position().xy(), players[j]->tr->position().xy()));
            }
        }
        return closest;
    }

    static bool landed(const List<Ref<Agent>>& players) {
        return !players.any([](Ref<Agent> player) { return player->teleporting; });
    }
};

/// In a four-player game on one screen, the first player's map marker takes the other three along.
TEST_F(TeleportTogetherTest, FourPlayersSentToOneMarkerLandEachOnASpotOfItsOwn) {
    startInArena("Soldier", {.players = 4});
    gc->splitScreenModeFourPlayer = "Full";
    const Ref<ObjectReal> marker = spawnObject("Chair", at(15, 0));
    runFrames(3);
    const List<Ref<Agent>> players = gc->playerAgentList;
    ASSERT_EQ(players.size(), 4);
    gc->playerAgent->TeleportToObject(marker.as<PlayfieldObject>());
    runFrames(2);
    ASSERT_TRUE(runUntil([&] { return landed(players); }, 3s));
    EXPECT_GE(closestPair(players), Agent::kPlayerClearance);
    for (const Ref<Agent> player : players) {
        EXPECT_LT(distance(player->tr->position().xy(), marker->tr->position().xy()), 4.5F) << player->debugName();
    }
}

/// Sent, at once or not, to where another player stands, or is about to land, a player lands on the nearest free
/// spot beside that one.
TEST_F(TeleportTogetherTest, APlayerSentOntoAnotherLandsOnTheNearestFreeSpotBesideIt) {
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "at once" : "by vanishing");
        startInArena("Soldier", {.players = 2});
        const Ref<Agent> first = gc->playerAgent;
        const Ref<Agent> second = gc->playerAgent2;
        place(first, at(0));
        place(second, at(-8));
        runFrames(3);

        first->Teleport(Vec3(at(6, 6)));
        second->Teleport(Vec3(at(6, 6)), false, immediate);
        runFrames(2);
        ASSERT_TRUE(runUntil([&] { return landed({first, second}); }, 3s));
        EXPECT_NEAR(distance(first->tr->position().xy(), at(6, 6)), 0, 0.01F) << "the first lands where it was sent";
        const float apart = distance(first->tr->position().xy(), second->tr->position().xy());
        EXPECT_GE(apart, Agent::kPlayerClearance);
        EXPECT_LE(apart, Agent::kPlayerClearance + 0.05F) << "the nearest free spot is right beside";
    }
}

}  // namespace
}  // namespace gorvanth
