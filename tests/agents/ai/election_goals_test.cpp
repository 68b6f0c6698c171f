// A mayoral election played through by the staff's own goals on a running floor: the mayor and the clerk walk to
// their posts, the clerk announces the result, and the mayor and its guards act on it.
#include "agents/ai/goals/errand_goals.h"
#include "agents/interactions/agent_interactions.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

// Plays an election with a small cast and two trigger floors, following its progress through the
// state string on the mayor's floor. Each test calls setUpElection first, since it fills the
// shared members, then starts the count with RunForOffice and waits for the ready state. From
// there one path asks for the result and checks what the staff do after the vote, and the other
// removes the candidate and checks that the staff give up.
class ElectionGoalsTest : public GameTest {
protected:
    /// A mayor who lives in a mansion, its clerk and one guard, and the two floors of the count.
    void setUpElection() {
        player = startInArena("Soldier");
        mayor = spawnAgent("Mayor", at(2));
        clerk = spawnAgent("Clerk", at(-2));
        guard = spawnAgent("Cop", at(2, 3));
        clerk->setStartingChunkRealDescription("MayorOffice");
        mayor->setStartingChunkRealDescription("Mansion");
        guard->guardingMayor = true;
        mayorSpot = spawnObject("EventTriggerFloor", at(4)).as<EventTriggerFloor>();
        clerkSpot = spawnObject("EventTriggerFloor", at(-4)).as<EventTriggerFloor>();
        ASSERT_TRUE(mayorSpot && clerkSpot);
        mayorSpot->setTriggerType("MayorElectionResultsPosition");
        clerkSpot->setTriggerType("ClerkElectionResultsPosition");
        // Saved before RunForOffice replaces it; after a vote the guard must have exactly this
        // goal again.
        guardGoalBefore = guard->defaultGoal;
        place(player, at(-10, -10));  // out of the guard's way, who would accost a player close to the mayor
    }

    // Only the mayor's floor is asked; the clerk's floor is checked by its trigger count instead.
    bool stateIs(std::string_view state) const { return mayorSpot->triggerState() == state; }

    Ref<Agent> player;
    Ref<Agent> mayor;
    Ref<Agent> clerk;
    Ref<Agent> guard;
    Ref<EventTriggerFloor> mayorSpot;
    Ref<EventTriggerFloor> clerkSpot;
    std::string guardGoalBefore;
};

// One outcome of the vote: the score handed to RunForOffice, the two states expected in turn, and
// whether the guard still guards the mayor. A score of 1 makes the player win, 0 keeps the mayor.
struct Vote {
    int playerScore;
    const char* announced;
    const char* done;
    bool guardStillGuards;
};

class ElectionVoteTest : public ElectionGoalsTest, public testing::WithParamInterface<Vote> {};

TEST_P(ElectionVoteTest, TheClerkAnnouncesAfterTheMayorTakesItsPostAndTheGuardsGoHomeAfterTheVote) {
    const Vote vote = GetParam();
    setUpElection();
    clerk->agentInteractions->RunForOffice(clerk, player, vote.playerScore);
    ASSERT_EQ(guard->defaultGoal, "GetElectionResults");
    ASSERT_TRUE(runUntil([&] { return stateIs("ReadyToAnnounceElectionWinner"); }, 30s))
        << "the clerk waits for the mayor to stand at its post";
    EXPECT_TRUE(mayor->cantBump);
    EXPECT_EQ(clerkSpot->triggerCount(), 1);

    // No time runs between this call and the next check, so the state has to change within the
    // call itself.
    clerk->agentInteractions->GetElectionResults(clerk, player);
    ASSERT_TRUE(stateIs("AnnouncingElectionWinner"));
    ASSERT_TRUE(runUntil([&] { return stateIs(vote.announced); }, 5s));
    // The final state is read only after the guard has left the election goal, not as soon as the
    // winner is announced.
    ASSERT_TRUE(runUntil([&] { return guard->defaultGoal != "GetElectionResults"; }, 5s));
    EXPECT_TRUE(stateIs(vote.done));

    EXPECT_EQ(guard->defaultGoal, guardGoalBefore);
    EXPECT_EQ(guard->guardingMayor, vote.guardStillGuards);
    EXPECT_EQ(guard->gang, 0);
    EXPECT_EQ(guard->gangMembers.size(), 0);
    EXPECT_EQ(guard->modLeashes, 1);
    EXPECT_EQ(guard->ownerID, 1) << "a mansion's guards keep guarding the house, whoever won";
    EXPECT_EQ(guard->oma->modProtectsProperty(), 2);
    EXPECT_EQ(mayor->gang, 0);
    EXPECT_FALSE(mayor->cantBump);
    // With score 0 the mayor must still hold office, with score 1 no longer.
    EXPECT_EQ(mayor->isMayor, vote.playerScore == 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ElectionVoteTest,
                         testing::Values(Vote{1, "ElectionWinnerAnnouncedPlayer", "ElectionDonePlayer", false},
                                         Vote{0, "ElectionWinnerAnnouncedMayor", "ElectionDoneMayor", true}));

TEST_F(ElectionGoalsTest, WhenTheCandidateIsGoneTheStaffGiveUpAndTheGuardsKeepTheirGang) {
    setUpElection();
    clerk->agentInteractions->RunForOffice(clerk, player, 1);
    ASSERT_TRUE(runUntil([&] { return stateIs("ReadyToAnnounceElectionWinner"); }, 30s));
    // Counted before the candidate goes, to compare with afterwards. It must be above zero, or an
    // equal count at the end would prove nothing.
    const int members = guard->gangMembers.size();
    ASSERT_GT(members, 0);
    // Only the reference on the mayor's floor is emptied; the player stays in the arena.
    mayorSpot->triggerAgent = {};
    ASSERT_TRUE(runUntil(
        [&] {
            // One member of staff still on the election goal is enough to keep waiting.
            for (const Ref<Agent>& staff : {mayor, clerk, guard}) {
                if (staff->defaultGoal == "GetElectionResults") {
                    return false;
                }
            }
            return true;
        },
        2s));
    // The gang number is cleared but the member list stays, whereas after a vote both are empty.
    EXPECT_EQ(guard->gang, 0);
    EXPECT_EQ(guard->gangMembers.size(), members);
    EXPECT_TRUE(guard->guardingMayor);
    EXPECT_NE(guard->ownerID, 1) << "no vote, so no house to keep";
}

}  // namespace
}  // namespace gorvanth
