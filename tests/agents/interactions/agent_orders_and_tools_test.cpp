// Orders that a player aims at a target for a follower, and the items and tools used on agents.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/target.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/machines/altar.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Checks which targets an agent accepts for an order, and what an item or tool does to the agent
// it is used on. The fixture ties a thief to the player as employee, follower of orders and talk
// partner, and leaves the order's name in the player's target, so a test can call TargetObject on
// the thief directly. There an empty second argument only asks whether the target would do, while
// "Combine" carries the act out, as the altar test shows by its count of offerings. The item and
// tool tests go through the target agent's own interactions record instead, passing that agent
// first and the player second.
class AgentOrdersTest : public GameTest {
protected:
    /// A thief hired by the player, waiting for the target of the given order.
    Ref<Agent> followerAwaiting(const Ref<Agent>& player, std::string order) {
        const Ref<Agent> thief = spawnAgent("Thief", at(-1));
        thief->SetEmployer(player);
        thief->relationships->SetRel(player, "Aligned");
        thief->commander = player;
        thief->agentInteractions->interactor = player;
        player->target->targetType = std::move(order);
        return thief;
    }
};

TEST_F(AgentOrdersTest, ALockpickOrderTakesALockedDoorOrAWindowAndNothingElse) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> thief = followerAwaiting(player, "LockpickDoor");
    const Ref<Door> door = spawnObject("Door", at(3, 0)).as<Door>();
    const Ref<ObjectReal> window = spawnObject("Window", at(-3, 2));
    const Ref<Agent> bystander = spawnAgent("Hobo", at(2, 2));
    ASSERT_TRUE(door && window);
    EXPECT_FALSE(thief->TargetObject(bystander, "")) << "not an agent";
    EXPECT_FALSE(thief->TargetObject(door, "")) << "not an unlocked door";
    EXPECT_TRUE(thief->TargetObject(window, ""));
    // The lock is the one thing that changes between the two questions about this door, so the
    // different answers come from the lock alone.
    door->Lock();
    EXPECT_TRUE(thief->TargetObject(door, ""));
}

TEST_F(AgentOrdersTest, AFollowerWillNotBeSentAgainstAFriendUnlessItSubmitsToItsCommander) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> thief = followerAwaiting(player, "Attack");
    const Ref<Agent> friendOfThief = spawnAgent("Hobo", at(2, 2));
    // The friendship is set from the thief's side only, as it is the thief that is asked to act.
    thief->relationships->SetRel(friendOfThief, "Aligned");
    EXPECT_FALSE(thief->TargetObject(friendOfThief, ""));
    // This replaces the "Aligned" that the fixture set towards the player. The thief is still
    // aligned with the hobo, so obedience outweighs the friendship here.
    thief->relationships->SetRel(player, "Submissive");
    EXPECT_TRUE(thief->TargetObject(friendOfThief, ""));
    // The order is read from the player's target at the moment of the call. The thief, its
    // commander and the hobo stay as they were when the last call said yes.
    player->target->targetType = "Nothing";
    EXPECT_FALSE(thief->TargetObject(friendOfThief, "")) << "only the four orders take targets";
}

TEST_F(AgentOrdersTest, AHirelingTakesAHealingItemOnlyWhenHurt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> hireling = spawnAgent("Soldier", at(1));
    hireling->SetEmployer(player);
    const Shared<InvItem> food = give(player, "Banana");
    // The banana has to change health by its item data, or the refusal at full health would prove
    // nothing about healing items.
    ASSERT_NE(food->healthChange, 0);
    AgentInteractions& menu = *hireling->agentInteractions;
    EXPECT_FALSE(menu.UseItemOnObject(hireling, player, food, 0, "", "GiveItem")) << "at full health";
    hireling->statusEffects->ChangeHealth(-30);
    // Taken after the damage, so that a rise above it can only come from the gift.
    const float hurt = hireling->health;
    EXPECT_TRUE(menu.UseItemOnObject(hireling, player, food, 0, "Combine", "GiveItem"));
    EXPECT_TRUE(hireling->inventory->HasItem("Banana") || hireling->health > hurt) << "kept or eaten at once";
    EXPECT_FALSE(player->inventory->HasItem("Banana"));

    const Ref<Agent> stranger = spawnAgent("Hobo", at(-1));
    // The stranger is hurt just as the hireling was, so a missing employer is what separates the
    // two.
    stranger->statusEffects->ChangeHealth(-30);
    EXPECT_FALSE(
        stranger->agentInteractions->UseItemOnObject(stranger, player, give(player, "Banana"), 0, "", "GiveItem"))
        << "only one's own hirelings take gifts";
}

TEST_F(AgentOrdersTest, HypnotizersMakeFriendsOrAlliesAndTheBodySwapperTradesPlaces) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    // Starting from "Annoyed" gives the first hypnotizer something to change.
    cop->relationships->SetRel(player, "Annoyed");
    cop->agentInteractions->UseHypnotizer(cop, player);
    EXPECT_EQ(cop->relationships->GetRelCode(player), relStatus::Friendly);
    // The second device works on from the "Friendly" left by the first, and changes the relation
    // in both directions.
    cop->agentInteractions->UseHypnotizer2(cop, player);
    EXPECT_EQ(cop->relationships->GetRelCode(player), relStatus::Aligned);
    EXPECT_EQ(player->relationships->GetRelCode(cop), relStatus::Aligned);

    // Both positions are copied before the swap, because afterwards each agent has to be compared
    // with where the other one stood.
    const Vec2 playerWas = player->tr->position().xy();
    const Vec2 copWas = cop->tr->position().xy();
    cop->agentInteractions->UseBodySwapper(cop, player);
    runFrames(2);
    EXPECT_NEAR(distance(player->tr->position().xy(), copWas), 0, 0.1F);
    EXPECT_NEAR(distance(cop->tr->position().xy(), playerWas), 0, 0.1F);
    EXPECT_TRUE(cop->statusEffects->hasStatusEffect("Dizzy"));
}

TEST_F(AgentOrdersTest, AWalkieTalkieSendsTheLawWithinSeventeenOfTheCallerAgainstItsMark) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> mark = spawnAgent("Hobo", at(0, 4));
    const Vec2 caller = player->tr->position().xy();
    // The cops are placed from the caller's real position, one just inside the limit at 16.9 and
    // one on it at 17.0, which pins down that the limit itself is already out of reach.
    const Ref<Agent> nearCop = spawnAgent("Cop", caller + Vec2(16.9F, 0));
    const Ref<Agent> farCop = spawnAgent("Cop", caller - Vec2(17.0F, 0));
    const Ref<Agent> bystander = spawnAgent("Worker", at(2));
    // Rounding in the subtraction could put the far cop a hair under 17, where it would rightly be
    // called. The test stops here in that case.
    ASSERT_GE(distance(farCop->tr->position().xy(), caller), 17.0F);
    mark->agentInteractions->UseWalkieTalkie(mark, player);
    EXPECT_EQ(nearCop->assignedAgent, mark);
    EXPECT_EQ(nearCop->job, "Attack");
    EXPECT_FALSE(farCop->assignedAgent) << "17 away is out of reach";
    EXPECT_FALSE(bystander->assignedAgent) << "only the law is called";
}

TEST_F(AgentOrdersTest, TheAltarTakesACorpseLyingIndoorsInItsOwnChunkThatWillNotRiseAgain) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Altar> altar = spawnObject("Altar", at(0, 3)).as<Altar>();
    ASSERT_TRUE(altar);
    const Ref<Agent> hobo = spawnAgent("Hobo", at(2, 3));
    altar->commander = player;
    player->mainGUI->invInterface->ShowTarget(altar, "MakeOffering");
    ASSERT_EQ(player->target->targetType, "MakeOffering");
    gc->levelShape = 2;  // every tile counts as indoors
    EXPECT_FALSE(altar->TargetObject(hobo, "")) << "not while alive";
    // Damage equal to the current health brings it to exactly zero.
    hobo->statusEffects->ChangeHealth(-hobo->health);
    ASSERT_TRUE(hobo->dead());
    // One more than the altar's own chunk is sure to be a different chunk. Each refusal below is
    // undone before the next question, so every answer has a single cause.
    hobo->curChunk = altar->startingChunk() + 1;
    EXPECT_FALSE(altar->TargetObject(hobo, "")) << "not from another chunk";
    hobo->curChunk = altar->startingChunk();
    hobo->resurrect = true;
    EXPECT_FALSE(altar->TargetObject(hobo, "")) << "not one about to rise";
    hobo->resurrect = false;
    EXPECT_TRUE(altar->TargetObject(hobo, ""));
    EXPECT_EQ(altar->offeringsMade(), 0) << "pointing at it offers nothing yet";

    EXPECT_TRUE(altar->TargetObject(hobo, "Combine"));
    EXPECT_EQ(altar->offeringsMade(), 1);
    EXPECT_FALSE(player->mainGUI->invInterface->showingTarget) << "the choice closes the target mode";
    EXPECT_TRUE(hobo->gibbed) << "the corpse bursts";
    EXPECT_TRUE(hobo->disappeared());
}

}  // namespace
}  // namespace gorvanth
