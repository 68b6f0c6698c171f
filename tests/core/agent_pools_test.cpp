// The agent pools: what leaving play keeps, what a new level hands out again, and what it clears away.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "core/session_data_big.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

// Drives PoolsScene directly through its remove, reset and let-go calls, then reads its lists and
// counters to see where each agent ended up. Ordinary agents sit in agentList, with agentIterator
// counting the places in use and agentCount the places that exist; helper agents have a list and
// counters of their own. Returned agents are also entered in agentLocalList. Destruction takes
// effect only once a frame has run, so the tests step a frame before asking whether a Ref still
// holds.
class AgentPoolsTest : public GameTest {
protected:
    Ref<Agent> helperAgent(Vec2 position) {
        return gc->spawnerMain->SpawnAgent(Vec3(position, 0), Ref<PlayfieldObject>(), "ObjectAgent");
    }
};

TEST_F(AgentPoolsTest, AnAgentLeavingPlayIsKeptInTheLocalPoolAndASecondReturnChangesNothing) {
    startInArena();
    PoolsScene& pools = *gc->poolsScene;
    const Ref<Agent> agent = spawnAgent("Slum", at(3));
    // Read after the spawn, so it includes this agent and a single return must bring it to inUse -
    // 1.
    const int inUse = pools.agentIterator;
    pools.RemoveAgent(agent, true, false);

    EXPECT_FALSE(agent->node()->activeSelf());
    EXPECT_EQ(pools.agentLocalList.last(), agent);
    EXPECT_TRUE(pools.agentList.contains(agent)) << "the main pool keeps its slot";
    EXPECT_EQ(pools.agentIterator, inUse - 1);
    EXPECT_TRUE(gc->agentList.contains(agent)) << "on the server a non-player stays registered";

    // Both calls meet an agent that is already back. Counting it again would give inUse - 2 and
    // let a later spawn take a place still in use.
    pools.RemoveAgent(agent, true, false);
    pools.ResetAgent(agent, false);
    EXPECT_EQ(pools.agentIterator, inUse - 1);
    // The first match being the last entry proves that the agent is listed once.
    EXPECT_EQ(pools.agentLocalList.indexOf(agent), pools.agentLocalList.size() - 1);
}

TEST_F(AgentPoolsTest, WhileTheLevelLoadsALeavingAgentGoesToTheEndOfTheMainPool) {
    startInArena();
    PoolsScene& pools = *gc->poolsScene;
    const Ref<Agent> agent = spawnAgent("Slum", at(3));
    // A second agent takes the place after the first; without it the first would already be last
    // and the check below would prove nothing.
    spawnAgent("Slum", at(5));
    gc->loadComplete = false;
    pools.RemoveAgent(agent, true, false);
    gc->loadComplete = true;

    EXPECT_EQ(pools.agentList.last(), agent);
    EXPECT_FALSE(pools.agentLocalList.contains(agent));
}

TEST_F(AgentPoolsTest, APlayerIsResetButStaysActiveCountsNothingAndLeavesTheRegistries) {
    const Ref<Agent> player = startInArena();
    PoolsScene& pools = *gc->poolsScene;
    const int inUse = pools.agentIterator;
    player->dirtyObject = true;
    pools.ResetAgent(player, false);

    EXPECT_TRUE(player->node()->activeSelf());
    // A non-player's return lowers this count by one; a player's reset must leave it alone.
    EXPECT_EQ(pools.agentIterator, inUse);
    EXPECT_FALSE(gc->agentList.contains(player));
    EXPECT_FALSE(gc->agentDicWithBackups.contains(player->agentID));
}

TEST_F(AgentPoolsTest, ANewLevelHandsOutANewAgentAndReusesItsHelperAgents) {
    startInArena();
    PoolsScene& pools = *gc->poolsScene;
    const Ref<Agent> first = spawnAgent("Slum", at(3));
    // Pins the agent to place 0, which the checks after the level change look at again.
    ASSERT_EQ(pools.agentList[0], first);
    const Ref<Agent> helper = helperAgent(at(5));
    const int helpers = pools.objectAgentCount;
    const int places = pools.agentCount;
    pools.ResetPoolAgent();
    ASSERT_EQ(pools.agentIterator, 0);
    ASSERT_EQ(pools.objectAgentIterator, 0);
    runFrames(1);
    EXPECT_FALSE(first) << "the inactive agent is cleared away at the level change";
    EXPECT_EQ(pools.agentList[0], Ref<Agent>()) << "its place is kept, empty";
    EXPECT_EQ(pools.agentCount, places);

    // Starts listening only now, so the list holds just what filling the emptied place logs.
    const LoggedErrors logged;
    const Ref<Agent> next = spawnAgent("Slum", at(-3));
    runFrames(1);
    EXPECT_EQ(pools.agentList[0], next);
    EXPECT_EQ(pools.agentCount, places);
    EXPECT_EQ(logged.errors, List<std::string>());

    // The helper iterator is back at 0, so the next request gets the first helper again, the same
    // object switched back on, and the list does not grow.
    EXPECT_EQ(helperAgent(at(-5)), pools.objectAgentList[0]);
    EXPECT_EQ(pools.objectAgentList[0], helper);
    EXPECT_TRUE(helper->node()->activeSelf());
    EXPECT_EQ(pools.objectAgentCount, helpers);
}

/// The level change lets go only of agents that were given back: one still in play, or one in use but hidden for a
/// while, keeps its place and its body.
TEST_F(AgentPoolsTest, TheLevelChangeLetsGoOnlyOfAgentsThatWereGivenBack) {
    startInArena();
    PoolsScene& pools = *gc->poolsScene;
    const Ref<Agent> given = spawnAgent("Slum", at(3));
    const Ref<Agent> hidden = spawnAgent("Slum", at(5));
    const Ref<Agent> walking = spawnAgent("Slum", at(7));
    pools.RemoveAgent(given, true, false);
    // As after the level change's resets, which count every place out again.
    pools.agentIterator = 0;
    // Now inactive just like the returned agent, so being inactive cannot be what decides who is
    // let go.
    hidden->node()->setActive(false);
    pools.letGoOfIdleAgents();
    runFrames(1);

    EXPECT_FALSE(given);
    EXPECT_TRUE(hidden) << "still in use";
    EXPECT_TRUE(walking && walking->node()->activeSelf());
    // The three agents took places 0, 1 and 2. Letting go of the first empties its place without
    // closing the gap, so the others keep 1 and 2.
    EXPECT_EQ(pools.agentList.indexOf(hidden), 1);
    EXPECT_EQ(pools.agentList.indexOf(walking), 2);
}

/// Alone and in split screen a floor's agents come from the pool that the floor before filled: each is listed once,
/// whether it is new or a helper agent handed out again.
TEST_F(AgentPoolsTest, AfterFloorChangesEveryAgentIsListedOnceAloneAndInSplitScreen) {
    for (const int players : {1, 2}) {
        startGame({.seed = "pools", .players = players, .mutators = {"Sandbox"}});
        // Begins at floor 2 because the first floor has no earlier one to have filled the pool.
        for (int floor = 2; floor <= 3; ++floor) {
            goToNextFloor();
            runFrames(30);
            // Guards against an almost empty floor, on which the count below would pass without
            // testing much.
            ASSERT_GT(gc->poolsScene->agentCount, 20) << players << " players, floor " << floor;
            ASSERT_EQ(gc->sessionDataBig->curLevel, floor);
            ASSERT_EQ(gc->localPlayerSlots(), players);
            Map<Agent*, int> listed;
            for (const Ref<Agent> agent : gc->agentList) {
                // Keyed by the agent's address, so two agents with the same name are not mistaken
                // for one listed twice.
                listed.getOrAdd(agent.get()) += 1;
            }
            for (const auto& [agent, times] : listed) {
                EXPECT_EQ(times, 1) << players << " players, floor " << floor << ": " << agent->agentName();
            }
        }
    }
}

}  // namespace
}  // namespace gorvanth
