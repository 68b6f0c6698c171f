// The small changes and questions of an agent that the rest of the game asks for.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "quests/quest.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Calls small setters and questions of an agent and checks the rules behind their answers. An
// attacker is held as a reference with a separate flag, and clearing the flag does not forget who
// it was. Questions about missions look at the agent's own roles first and then at its gang, where
// the order of the members matters.
TEST_F(GameTest, TheLastAttackerStaysKnownWhenItsFlagIsClearedAndTheDummyStandsForNobody) {
    startInArena();
    const Ref<Agent> person = spawnAgent("Slum", at(2));
    const Ref<Agent> attacker = spawnAgent("Slum", at(4));
    person->SetJustHitByAgent(attacker);
    EXPECT_TRUE(person->hasJustHitByAgent);
    person->SetJustHitByAgent({});
    EXPECT_FALSE(person->hasJustHitByAgent);
    EXPECT_EQ(person->justHitByAgent, attacker);
    // Unlike an empty argument, the dummy does replace the remembered attacker, yet the flag stays
    // down.
    person->SetJustHitByAgent(gc->dummyAgent);
    EXPECT_EQ(person->justHitByAgent, gc->dummyAgent);
    EXPECT_FALSE(person->hasJustHitByAgent);

    person->SetFollowing(attacker);
    EXPECT_EQ(person->followingNum, attacker->agentID);
    person->SetFollowing({});
    EXPECT_FALSE(person->hasFollowing);
    EXPECT_EQ(person->followingNum, 0);
}

TEST_F(GameTest, AnAgentsMissionIsItsOwnFirstThenItsLastGangMembersAndOnlyItsOwnRoleKeepsItInAStreamedWorld) {
    startInArena();
    const Ref<Agent> person = spawnAgent("Slum", at(2));
    const Ref<Agent> first = spawnAgent("Slum", at(3));
    const Ref<Agent> last = spawnAgent("Slum", at(4));
    for (const Ref<Agent>& member : {first, last}) {
        // Members are added in this order, and GetCurrentQuest goes by it when several have a
        // mission.
        person->gangMembers.add(member);
    }
    const auto mission = [] { return makeShared<Quest>(); };
    const Shared<Quest> firstsRescue = mission();
    const Shared<Quest> lastsEnd = mission();
    first->rescueForQuest = firstsRescue;
    last->questEnderQuest = lastsEnd;
    EXPECT_EQ(person->GetCurrentQuest(), lastsEnd) << "the last member with a mission wins";
    const Shared<Quest> own = mission();
    person->questGiverQuest = own;
    const Shared<Quest> kill = mission();
    person->killForQuest = kill;
    EXPECT_EQ(person->GetCurrentQuest(), kill) << "a mission to kill it comes before the one it gives";

    // With its own missions gone, the person can be held only by what its gang members do.
    person->questGiverQuest = {};
    person->killForQuest = {};
    last->hasQuestEnderQuest = true;
    EXPECT_TRUE(person->StreamingDontDisappear(false)) << "a gang member who ends a mission holds the gang";
    EXPECT_FALSE(person->StreamingDontDisappear(true)) << "on the second pass only its own role counts";
    // The flag alone is enough here, as questGiverQuest was emptied above.
    person->hasQuestGiverQuest = true;
    EXPECT_TRUE(person->StreamingDontDisappear(true));
}

}  // namespace
}  // namespace gorvanth
