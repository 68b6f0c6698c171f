// Starting companions that a client asks the server for, and the progress calls that only a client applies.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "level/load_level.h"
#include "net/flow/host_floor_fixture.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

// Calls the player's companion requests directly on a host's floor, lets a few frames run, and
// then counts or looks up the arrivals in gc->agentList. Requests in one test share state: the
// player's traits, its companionsStartedLevel and the session's mechHealth. The order of calls
// therefore decides what a later request yields. The last test switches gc->serverPlayer off, so
// that the same process takes a client's side.
class CompanionsTest : public HostFloorTest {
protected:
    /// The player's followers of its own kind, once it asked for them.
    int followersAsked(const Ref<Agent>& player) {
        player->statusEffects->AddTrait("StartWithFollowers");
        player->objectMult->OnCmdStartWithFollowers();
        runFrames(3);
        return soldiersBesides(player);
    }
    // Matches by name and by canGoBetweenLevels, so a Soldier that stays behind on the floor is
    // not counted as a follower.
    static int soldiersBesides(const Ref<Agent>& player) {
        return gc->agentList.count([&](const Ref<Agent>& agent) {
            return agent && agent != player && agent->agentName() == "Soldier" && agent->canGoBetweenLevels;
        });
    }
};

TEST_F(CompanionsTest, AFollowerComesOnlyForThePlayerWithTheTraitAndOnceAFloor) {
    player->objectMult->OnCmdStartWithFollowers();
    runFrames(3);
    EXPECT_EQ(soldiersBesides(player), 0) << "without the trait the request is refused";

    player->statusEffects->AddTrait("StartWithFollowers");
    player->objectMult->OnCmdStartWithFollowers();
    runFrames(3);
    EXPECT_EQ(soldiersBesides(player), 1);
    player->objectMult->OnCmdStartWithFollowers();
    runFrames(3);
    EXPECT_EQ(soldiersBesides(player), 1) << "a second request on the same floor is refused";
}

// The restarted run's first floor has the number of the floor it was restarted on, and the player who comes back on
// it is the same agent: the follower it is due there is not one it has had already.
TEST_F(CompanionsTest, AFollowerComesAgainOnTheFirstFloorOfARestartedRun) {
    player = startGame({.character = "Soldier", .seed = "again", .hostLan = 0});
    ASSERT_EQ(followersAsked(player), 1);
    gc->loadLevel->RestartGame(1);
    // Two waits are needed: the old floor is still playable when the restart is asked for, so
    // waiting only for a playable floor could succeed before the restart began.
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 60s));
    ASSERT_TRUE(runUntil([] { return levelIsPlayable(); }, 60s));
    player = gc->playerAgent;
    // The check is relative: with 1 such Soldier here already, the request must make it 2.
    const int before = soldiersBesides(player);
    EXPECT_EQ(followersAsked(player), before + 1);
}

TEST_F(CompanionsTest, AMechTakesTheHealthItHadOnlyWhenSomeWasKeptAndAGuardedPersonStaysClose) {
    player->statusEffects->GiveSpecialAbility("MechTransform");
    const auto mechOf = [this] {
        return gc->agentList.find([this](const Ref<Agent>& agent) {
            return agent && agent->agentName() == "MechEmpty" && agent->mechTiedToPlayer == player->isPlayer;
        });
    };
    const int number = player->isPlayer;
    // Zero stands for no kept health, so the mech must come with its own and not with 0.
    gc->sessionData->mechHealth[number] = 0;
    player->objectMult->OnCmdStartWithFollowersMech();
    runFrames(3);
    const Ref<Agent> fresh = mechOf();
    ASSERT_TRUE(fresh);
    EXPECT_GT(fresh->health, 0) << "the health it was spawned with";
    EXPECT_FALSE(fresh->canGoBetweenLevels) << "a mech joins nobody's party";
    const float spawnedWith = fresh->health;
    // The first mech has to go, or mechOf could find it again in place of the second.
    destroy(fresh->node());
    runFrames(2);

    // Clears the mark of the request already made, so that a second mech can be asked for on this
    // same floor.
    player->objectMult->companionsStartedLevel = -1;
    gc->sessionData->mechHealth[number] = 37;
    player->objectMult->OnCmdStartWithFollowersMech();
    runFrames(3);
    const Ref<Agent> kept = mechOf();
    ASSERT_TRUE(kept);
    EXPECT_FLOAT_EQ(kept->health, 37);
    // Had a mech spawned with 37 anyway, the check above would prove nothing.
    EXPECT_NE(spawnedWith, 37);

    player->statusEffects->AddTrait("Bodyguard");
    player->objectMult->OnCmdStartWithFollowersBodyguard();
    runFrames(3);
    const Ref<Agent> guarded = gc->agentList.find(
        [](const Ref<Agent>& agent) { return agent && agent->agentName() == "Musician" && agent->oma->bodyGuarded(); });
    ASSERT_TRUE(guarded) << "on the run's first floor";
    EXPECT_TRUE(guarded->wontFlee);
    EXPECT_TRUE(guarded->canGoBetweenLevels);
}

TEST_F(CompanionsTest, ProgressCallsActOnAClientOnlyAndPassOnlyTheKnownPairs) {
    const int before = gc->sessionData->gangbangersKilled;
    player->objectMult->OnRpcUnlockProgressAll("GangbangerB", "Agent");
    EXPECT_EQ(gc->sessionData->gangbangersKilled, before) << "the server counted it already";
    gc->serverPlayer = false;
    player->objectMult->OnRpcUnlockProgressAll("GangbangerB", "Agent");
    // Of three calls only the second counts: from 0, the server's call leaves 0, the client's
    // makes 1, and this pair leaves 1.
    player->objectMult->OnRpcUnlockProgressAll("GangbangerB", "Challenge");
    EXPECT_EQ(gc->sessionData->gangbangersKilled, before + 1);
}

}  // namespace
}  // namespace gorvanth
