// Joining and leaving a leader's party, in the running game.
#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// The first hire joins from Neutral and becomes Loyal to the player. The second joins from Annoyed
// and ends Aligned. Joining also links the two followers in both directions, and LeaveParty has to
// undo both.
TEST_F(GameTest, AHiredBodyguardIsLoyalFollowsAndBefriendsTheOtherFollowers) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> first = spawnAgent("Slum", at(3));
    const Ref<Agent> second = spawnAgent("Slum", at(-3));
    // The joining is a routine handed to start, so its results are read only after some frames
    // have run.
    first->relationships->start(first->relationships->joinPartyDelay(player, "HireAsProtection"));
    runFrames(3);
    EXPECT_EQ(first->employer, player);
    EXPECT_EQ(first->following, player);
    EXPECT_EQ(first->job, "Follow");
    EXPECT_EQ(first->relationships->GetRel(player), "Loyal");
    EXPECT_TRUE(first->halfEndurance);

    second->relationships->SetRelInitial(player, "Annoyed");
    second->relationships->start(second->relationships->joinPartyDelay(player, "HireAsProtection"));
    runFrames(3);
    EXPECT_EQ(second->relationships->GetRel(player), "Aligned")
        << "joining forgives the annoyance, and a hire keeps it";
    EXPECT_EQ(second->relationships->GetRel(first), "Loyal") << "fellow followers stand together";
    EXPECT_EQ(first->relationships->GetRel(second), "Loyal");

    // No frame runs between this call and the checks: leaving takes effect at once, on the other
    // follower's record too.
    second->relationships->LeaveParty(player);
    EXPECT_FALSE(second->halfEndurance);
    EXPECT_EQ(second->relationships->GetRel(first), "Neutral") << "back to the relation of the start";
    EXPECT_EQ(first->relationships->GetRel(second), "Neutral");
}

// CanJoinParty is more than a question: asked of an annoyed person, it can change the relation to
// Aligned. The Mugger trait on the player holds that change back, though the answer is still yes.
TEST_F(GameTest, AnAnnoyedPersonKeepsItsMoodTowardAMugger) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    npc->relationships->SetRelInitial(player, "Annoyed");
    player->statusEffects->AddTrait("Mugger");
    EXPECT_TRUE(npc->relationships->CanJoinParty(player));
    EXPECT_EQ(npc->relationships->GetRel(player), "Annoyed");
    player->statusEffects->RemoveTrait("Mugger");
    // Called for its effect on the relation, so the answer is not used.
    npc->relationships->CanJoinParty(player);
    EXPECT_EQ(npc->relationships->GetRel(player), "Aligned");
}

// Employer, job and halfEndurance are all dropped inside the SetRel call that brings hatred, with
// no frame in between. The step to Annoyed before it shows that a worse mood alone does not end
// the hire.
TEST_F(GameTest, AHiredPersonTurnedHatefulLosesItsJobAndItsLeader) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    npc->relationships->start(npc->relationships->joinPartyDelay(player, "HireAsProtection"));
    runFrames(3);
    npc->relationships->SetRel(player, "Annoyed");
    EXPECT_EQ(npc->employer, player) << "annoyed, it keeps its job";
    npc->relationships->SetRel(player, "Hateful");
    EXPECT_FALSE(npc->employer);
    EXPECT_TRUE(npc->job.empty());
    EXPECT_FALSE(npc->halfEndurance);
}

}  // namespace
}  // namespace gorvanth
