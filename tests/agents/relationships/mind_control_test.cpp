// Taking over a person's mind and letting it go again, in the running game.
#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// One controller holds two people, so that letting go of the first can be told apart from letting
// go of the last. The take-over itself is complete as soon as the call returns; no frame runs
// before its effects are checked.
TEST_F(GameTest, APersonUnderMindControlServesThenTurnsHatefulAndDizzy) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> puppet = spawnAgent("Slum", at(3));
    const Ref<Agent> second = spawnAgent("Slum", at(-3));
    Relationships& rels = *puppet->relationships;
    ASSERT_EQ(rels.GetRel(player), "Neutral");
    rels.MindControl(player);
    second->relationships->MindControl(player);
    EXPECT_TRUE(puppet->oma->mindControlled());
    EXPECT_EQ(puppet->mindControlAgent, player);
    EXPECT_EQ(rels.GetRel(player), "Aligned");
    EXPECT_EQ(puppet->mostRecentGoalCode, goalType::DoNothing);
    EXPECT_TRUE(puppet->statusEffects->hasStatusEffect("MindControlled"));
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("MindControlling"));
    runFor(1s);

    rels.StopMindControl();
    EXPECT_FALSE(puppet->oma->mindControlled());
    EXPECT_FALSE(puppet->mindControlAgent);
    // The relation from before the take-over decides how it ends. Neutral turns into Hateful with
    // hate 5 and does not simply come back.
    EXPECT_EQ(rels.GetRel(player), "Hateful") << "a once neutral person resents it";
    EXPECT_FLOAT_EQ(rels.GetRelHate(player), 5);
    EXPECT_TRUE(puppet->statusEffects->hasStatusEffect("Dizzy"));
    EXPECT_EQ(puppet->recentMindControlAgent, player);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("MindControlling")) << "the second is still controlled";

    second->relationships->StopMindControl();
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("MindControlling"));
    // The time is a little more than the five seconds for which the former controller is
    // remembered.
    runFor(5.5s);
    EXPECT_FALSE(puppet->recentMindControlAgent) << "the controller is forgotten after five seconds";
}

// The counterpart of the neutral case: a loyal person returns to its old relation, and its old
// hate comes back as a whole number, cut toward zero, so -2.5 becomes -2 and not -3.
TEST_F(GameTest, ALoyalPersonGetsItsLoyaltyBackAndPlayersCannotBeTakenOver) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> puppet = spawnAgent("Slum", at(3));
    Relationships& rels = *puppet->relationships;
    rels.SetRelInitial(player, "Loyal");
    // Written directly to the record to get a fraction, which makes the cut visible.
    rels.GetRelationship(player)->relHate = -2.5F;
    rels.MindControl(player);
    rels.StopMindControl();
    EXPECT_EQ(rels.GetRel(player), "Loyal");
    EXPECT_FLOAT_EQ(rels.GetRelHate(player), -2) << "the old hate, truncated";

    const Ref<Agent> other = spawnAgent("Slum", at(-3));
    // Refused without any effect, as the target is a player.
    player->relationships->MindControl(other);
    EXPECT_FALSE(player->oma->mindControlled());
    rels.MindControl(player);
    // Freezing suspends the control without ending it: the person still counts as controlled while
    // the pause is reported.
    puppet->statusEffects->AddStatusEffect("Frozen");
    EXPECT_TRUE(puppet->oma->mindControlled());
    EXPECT_TRUE(rels.MindControlPause());
}

TEST_F(GameTest, FriendsWhoWatchATakeOverTurnOnTheController) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> puppet = spawnAgent("Slum", at(3));
    const Ref<Agent> friendNpc = spawnAgent("Slum", at(3, 2));
    friendNpc->relationships->SetRelInitial(puppet, "Aligned");
    runFor(0.5s);
    puppet->relationships->MindControl(player);
    // The friend does not react within the call itself. It has to notice the take-over while the
    // game runs, and 0.2 s are enough for that.
    EXPECT_EQ(friendNpc->relationships->GetRel(player), "Neutral");
    runFor(0.2s);
    EXPECT_EQ(friendNpc->relationships->GetRel(player), "Hateful");
}

}  // namespace
}  // namespace gorvanth
