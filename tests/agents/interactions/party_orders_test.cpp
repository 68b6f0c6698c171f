// Followers told what to do, let go, quitting when badly hurt, and slaves who turn on their owner.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Followers are put straight into the wanted state by follower(), without going through hiring. A
// test then adjusts relationships, health or owners, calls one interaction, and reads back the
// job, employer and relationship words. Job text and job code are separate fields that must agree,
// and relationships are stored per direction, so the tests set and check both sides where it
// matters.
class PartyOrdersTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
    }

    Ref<Agent> follower(std::string type, Vec2 where, std::string job) {
        const Ref<Agent> agent = spawnAgent(std::move(type), where);
        agent->SetEmployer(player);
        agent->SetFollowing(player);
        agent->job = std::move(job);
        // The code is looked up from agent->job because the parameter was moved from just above
        // and no longer holds the text.
        agent->jobCode = Agent::GetJobCode(agent->job);
        return agent;
    }

    static std::string rel(const Ref<Agent>& from, const Ref<Agent>& to) { return from->relationships->GetRel(to); }
};

TEST_F(PartyOrdersTest, CallingEveryoneBackTakesOnlyThoseLeftStandingSomewhere) {
    const Ref<Agent> waiting = follower("Hobo", at(2), "GoHere");
    const Ref<Agent> rioting = follower("Hobo", at(-2), "Ruckus");
    // With nobody to follow, only the employer still links this agent to the player, so following
    // the player again must come from the call.
    waiting->SetFollowing({});
    // The order is given through one follower but concerns the whole party, which is why the
    // rioting one is checked as well.
    waiting->agentInteractions->AllFollow(waiting, player);
    EXPECT_EQ(waiting->job, "Follow");
    EXPECT_EQ(waiting->jobCode, jobType::Follow);
    EXPECT_EQ(waiting->following, player);
    EXPECT_EQ(rioting->job, "Ruckus") << "a follower busy with something else keeps at it";
}

TEST_F(PartyOrdersTest, LettingAFollowerGoLeavesItFriendlyOrNeutralAndAnAlliedOneAligned) {
    struct LetGoCase {
        const char* before;
        const char* after;
    };
    // Loyal and Submissive both sink to Friendly, Annoyed rises to Neutral, and Aligned is left
    // alone.
    for (const LetGoCase row : {LetGoCase{"Loyal", "Friendly"}, LetGoCase{"Submissive", "Friendly"},
                                LetGoCase{"Annoyed", "Neutral"}, LetGoCase{"Aligned", "Aligned"}}) {
        const Ref<Agent> hireling = follower("Soldier", at(2), "Follow");
        // Each side keeps its own view of the other, so both are set before and both are compared
        // after.
        hireling->relationships->SetRel(player, row.before);
        player->relationships->SetRel(hireling, row.before);
        hireling->agentInteractions->YouCanGo(hireling, player);
        EXPECT_EQ(rel(hireling, player), row.after) << row.before;
        EXPECT_EQ(rel(player, hireling), row.after) << row.before;
        EXPECT_FALSE(hireling->employer) << row.before;
        EXPECT_FALSE(hireling->following) << row.before;
        EXPECT_EQ(hireling->jobCode, jobType::None) << row.before;
        EXPECT_TRUE(hireling->dismissed) << "it will not be hired again";
        // The next row spawns its hireling at the same spot, so this one is cleared away first.
        hireling->DestroyMe(true);
    }
}

TEST_F(PartyOrdersTest, AHirelingQuitsAtAQuarterOfItsHealthUnlessItIsASlave) {
    const Ref<Agent> hireling = follower("Soldier", at(2), "Follow");
    hireling->relationships->SetRel(player, "Loyal");
    // The limit includes the quarter itself. With a maximum of 100, for example, 26 health keeps
    // the job and 25 ends it.
    hireling->health = hireling->healthMax * 0.25F + 1;
    hireling->agentInteractions->QuitEmploymentCheck(hireling);
    EXPECT_EQ(hireling->employer, player);
    hireling->health = hireling->healthMax * 0.25F;
    hireling->agentInteractions->QuitEmploymentCheck(hireling);
    EXPECT_FALSE(hireling->employer);

    const Ref<Agent> slave = follower("Slave", at(-2), "Follow");
    // Being owned is what holds the slave here: even at 1 health it keeps its employer.
    slave->slaveOwners = {player};
    slave->health = 1;
    slave->agentInteractions->QuitEmploymentCheck(slave);
    EXPECT_EQ(slave->employer, player);
}

TEST_F(PartyOrdersTest, AMutineerTurnsOnItsOwnerAndTheLoyalSlavesSideWithIt) {
    const Ref<Agent> leader = follower("Slave", at(2), "Follow");
    const Ref<Agent> other = follower("Slave", at(-2), "Follow");
    for (const Ref<Agent>& slave : {leader, other}) {
        slave->slaveOwners = {player};
    }
    // The flag is raised first so that the later check shows the mutiny lowers it again.
    leader->mutinous = true;
    leader->agentInteractions->Mutiny(leader);
    EXPECT_EQ(rel(leader, player), "Hateful");
    EXPECT_FALSE(leader->mutinous);
    EXPECT_TRUE(leader->wontFlee);
    EXPECT_EQ(leader->jobCode, jobType::None);
    EXPECT_TRUE(leader->slaveOwners.contains(player)) << "a mutiny changes nobody's owner";
    EXPECT_EQ(rel(other, leader), "Loyal") << "the other slaves stand by the mutineer, whether they joined in or not";
    // The other slave may or may not turn on the owner, so its hatred is not required. If it does
    // turn, it must still be able to flee, unlike the leader.
    if (rel(other, player) == "Hateful") {
        EXPECT_FALSE(other->wontFlee) << "only the one who started it will not flee";
    }

    const Ref<Agent> calm = follower("Slave", at(0, 2), "Follow");
    calm->slaveOwners = {player};
    // The trait belongs to the owner, not to the slave, and it is in place before Mutiny is
    // called.
    player->statusEffects->AddTrait("SlavesDontMutiny");
    calm->agentInteractions->Mutiny(calm);
    EXPECT_NE(rel(calm, player), "Hateful");
}

}  // namespace
}  // namespace gorvanth
