// Deals that move whole groups, in the running game: households won over or angered, arena fights and their prize,
// a challenge to a fist fight, shakedowns, and the waves of a guard sequence.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/exit_point.h"
#include "level/starting_point.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

// Calls the methods behind deals directly and checks how far their effects spread, through
// relationships, money, gang membership and the state of floor triggers. The floor triggers serve
// as shared records for arena fights, elections and deportation: a test gives them a chunk, type
// or state first, and the methods work with them without getting them as arguments. Some results
// are there as soon as the call returns, while others need frames to run before they can be
// checked.
constexpr int kHousehold = 5;

// Relations run one way: this is how the first agent sees the second, and the reverse may differ.
std::string rel(const Ref<Agent>& from, const Ref<Agent>& to) {
    return from->relationships->GetRel(to);
}

// The money entry is null for an agent that carries none, which counts as zero.
int money(const Ref<Agent>& agent) {
    return agent->inventory->money ? agent->inventory->money->invItemCount : 0;
}

// Two agents with a shared owner number and a third that differs from them in that number alone,
// so a test can tell spreading by household from spreading by chunk.
struct Household {
    Ref<Agent> owner;
    Ref<Agent> mate;
    Ref<Agent> stranger;  ///< same chunk, another owner
};

using Spawn = std::function<Ref<Agent>(std::string, Vec2)>;

/// Three shopkeepers a tile apart from the base, the first two of one household.
Household household(const Spawn& spawn, Vec2 base, int ownerID) {
    constexpr float kTile = 0.64F;
    Household h{spawn("Shopkeeper", base), spawn("Shopkeeper", base + Vec2(kTile, 0)),
                spawn("Shopkeeper", base + Vec2(2 * kTile, 0))};
    h.owner->ownerID = ownerID;
    h.mate->ownerID = ownerID;
    // The next number up is sure to differ: household 5 gets a stranger of 6, and the unowned pair
    // with 0 gets a stranger of 1.
    h.stranger->ownerID = ownerID + 1;
    return h;
}

TEST_F(GameTest, WinningOverOrAngeringOneMemberMovesTheWholeHouseholdButOnlyWhenItOwnsSomething) {
    const Ref<Agent> player = startInArena("Soldier");
    // The helper that builds a household is a free function and cannot reach the fixture's
    // spawnAgent, so it is handed this wrapper.
    const auto spawn = [&](std::string type, Vec2 where) { return spawnAgent(std::move(type), where); };
    const Household owned = household(spawn, at(2), kHousehold);
    owned.owner->agentInteractions->BecomeFriendlyWithAlliesAllInChunk(owned.owner, player);
    EXPECT_EQ(rel(owned.owner, player), "Friendly");
    EXPECT_EQ(rel(owned.mate, player), "Friendly");
    EXPECT_EQ(rel(owned.stranger, player), "Neutral");

    owned.owner->agentInteractions->BecomeHatefulWithAlliesAllInChunk(owned.owner, player);
    EXPECT_EQ(rel(owned.owner, player), "Hateful");
    EXPECT_EQ(rel(owned.mate, player), "Hateful");
    // The same call won both of them over a few lines earlier. Now hatred stands in the way and it
    // changes nothing.
    owned.owner->agentInteractions->BecomeFriendlyWithAlliesAllInChunk(owned.owner, player);
    EXPECT_EQ(rel(owned.owner, player), "Hateful") << "someone who hates the player is not won over";

    // Owner number 0 means that nobody owns them. The two still share that 0, but it does not make
    // them a household.
    const Household unowned = household(spawn, at(2, 3), 0);
    unowned.owner->agentInteractions->BecomeFriendlyWithAlliesAllInChunk(unowned.owner, player);
    EXPECT_EQ(rel(unowned.owner, player), "Friendly");
    EXPECT_EQ(rel(unowned.mate, player), "Neutral") << "without an owner the agent changes alone";
    // The mate is still neutral at this point, so its new relation comes from this call.
    unowned.owner->agentInteractions->BecomeAlignedWithAlliesAllInChunk(unowned.owner, player, false, false);
    EXPECT_EQ(rel(unowned.mate, player), "Aligned") << "the aligned variant takes every unowned chunk mate along";
}

TEST_F(GameTest, AScaredHouseholdSubmitsExceptForTheAnyOwnerMark) {
    const Ref<Agent> player = startInArena("Soldier");
    const auto spawn = [&](std::string type, Vec2 where) { return spawnAgent(std::move(type), where); };
    // Both passes build the same group and differ in the number: 5 spreads the submission to the
    // mate, while 99 leaves it with the owner although the mate carries 99 too.
    for (const int ownerID : {kHousehold, 99}) {
        const Household h = household(spawn, at(2, ownerID == 99 ? 3 : 0), ownerID);
        h.owner->agentInteractions->BecomeSubmissiveWithAlliesAllInChunk(h.owner, player);
        EXPECT_EQ(rel(h.owner, player), "Submissive") << ownerID;
        EXPECT_EQ(rel(h.mate, player), ownerID == 99 ? "Neutral" : "Submissive") << ownerID;
        // The whole group is killed off before the next pass, so that it cannot mix with the
        // second household in the same arena.
        h.owner->statusEffects->ChangeHealth(-1000);
        h.mate->statusEffects->ChangeHealth(-1000);
        h.stranger->statusEffects->ChangeHealth(-1000);
        runFor(0.1s);
    }
}

TEST_F(GameTest, TheArenaPaysEachOpponentToItsSignedUpFighterAndNobodyElse) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> athlete = spawnAgent("Athlete", at(2));
    const Ref<EventTriggerFloor> first = spawnObject("EventTriggerFloor", at(-3)).as<EventTriggerFloor>();
    const Ref<EventTriggerFloor> second = spawnObject("EventTriggerFloor", at(-5)).as<EventTriggerFloor>();
    ASSERT_TRUE(first && second);
    for (const Ref<EventTriggerFloor>& floor : {first, second}) {
        // Signing up takes just the athlete and the fighter, so the floors are tied to the athlete
        // through its starting chunk.
        floor->setStartingChunk(athlete->startingChunk());
        floor->setTriggerState("Initial");
    }
    athlete->agentInteractions->SignUpToFight(athlete, player);
    EXPECT_EQ(first->triggerState(), "FightSignedUp");
    EXPECT_EQ(second->triggerAgent, player);

    const Ref<Agent> rival = spawnAgent("Hobo", at(0, 3));
    // The counts stand for beaten opponents, three on one floor and one on the other. At 100 each,
    // the payout below has to come to (3 + 1) x 100 = 400.
    first->setTriggerCount(3);
    second->setTriggerCount(1);
    // The wrong fighter has to try first, while the floors are still signed up. After the real
    // payout they are over, and the attempt would show nothing.
    athlete->agentInteractions->PayOutFight(athlete, rival);
    EXPECT_EQ(first->triggerState(), "FightSignedUp") << "a payout to another fighter leaves the floor alone";

    const int before = money(player);
    athlete->agentInteractions->PayOutFight(athlete, player);
    EXPECT_EQ(money(player), before + 400);
    EXPECT_EQ(first->triggerState(), "FightsOver");
    EXPECT_EQ(second->triggerState(), "FightsOver");
}

TEST_F(GameTest, AChallengedGangLeaderFightsTheChallengerAndItsGangBreaksUp) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> leader = spawnAgent("Thief", at(2));
    const Ref<Agent> member = spawnAgent("Thief", at(3));
    leader->gang = 7;
    member->gang = 7;
    leader->gangLeader = true;
    // The membership is entered on both sides and the member also follows the leader, so that
    // there is a full set of ties for the break-up to undo.
    leader->gangMembers.add(member);
    member->gangMembers.add(leader);
    member->SetFollowing(leader);

    leader->agentInteractions->ChallengeToFight(leader, player);
    // The challenge goes through stages: 1 while the leader follows the challenger, then 2 once
    // the fight is on.
    EXPECT_EQ(leader->challengedToFight, 1);
    EXPECT_EQ(leader->following, player);
    // The wait ends on any change from 1, so the next line still has to make sure that the change
    // was to 2 and not to some other outcome.
    ASSERT_TRUE(runUntil([&] { return leader->challengedToFight != 1; }, 6s));
    ASSERT_EQ(leader->challengedToFight, 2);
    EXPECT_EQ(leader->challengedToFightAgent, player);
    EXPECT_EQ(rel(leader, player), "Hateful");
    EXPECT_TRUE(leader->wontFlee);
    // Leaving the gang means a gang number of 0, nobody to follow and a new default goal, so the
    // member does not go on trailing its old leader.
    EXPECT_EQ(member->gang, 0);
    EXPECT_FALSE(member->following);
    EXPECT_EQ(member->defaultGoal, "WanderFar");
}

TEST_F(GameTest, TheFirstThreeShakedownsOfAFloorYieldTenAndLaterOnesFive) {
    const Ref<Agent> player = startInArena("Soldier");
    // Indexed by the order of the shakedowns. The fourth victim yields 5 although nobody has
    // shaken it down before, so the count belongs to the floor and not to the victim.
    const int expected[] = {10, 10, 10, 5};
    for (int i = 0; i < 4; ++i) {
        const Ref<Agent> victim = spawnAgent("Shopkeeper", at(2, static_cast<float>(i)));
        // The alignment is set beforehand to show that the shakedown leaves it alone.
        victim->relationships->SetRel(player, "Aligned");
        victim->agentInteractions->Shakedown(victim, player);
        EXPECT_TRUE(victim->oma->shookDown()) << i;
        EXPECT_EQ(victim->shookDownAgent, player) << i;
        EXPECT_EQ(victim->shakedownAmount, expected[i]) << i;
        EXPECT_EQ(rel(victim, player), "Aligned") << "an aligned victim is not made submissive";
    }
}

TEST_F(GameTest, AGuardSequenceSendsThreeToSixHostileAttackersAtTheGuardedAgent) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> guarded = spawnAgent("Shopkeeper", at(2));
    // An owner of its own, so that it has no chunk mates: everyone in the arena shares chunk 0, and each mate would
    // add one to the draw.
    guarded->ownerID = 7;
    guarded->agentInteractions->GuardSequence(guarded, player);
    // The sequence is set up over the following frames, so neither the count nor the attackers are
    // read straight after the call.
    runFrames(3);
    const int waves = gc->quests->numGuardSequence;
    EXPECT_GE(waves, 3);
    EXPECT_LE(waves, 6);
    List<Ref<Agent>> attackers;
    for (const Ref<Agent>& agent : gc->agentList) {
        // Attackers are told apart from everyone else by their guardSequence flag, and empty list
        // entries are skipped.
        if (agent && agent->guardSequence) {
            attackers.add(agent);
        }
    }
    // The checks below read the first attacker, so an empty list has to stop the test here.
    ASSERT_FALSE(attackers.empty());
    EXPECT_EQ(rel(attackers[0], player), "Hateful");
    EXPECT_TRUE(attackers[0]->guardTargetKill);
    EXPECT_EQ(rel(guarded, player), "Aligned");

    // A second call during a running sequence must not draw a new number or add to the old one.
    const int before = gc->quests->numGuardSequence;
    guarded->agentInteractions->GuardSequence(guarded, player);
    runFrames(3);
    EXPECT_EQ(gc->quests->numGuardSequence, before) << "one sequence at a time";
}

TEST_F(GameTest, AnAlignedAgentAlwaysHandsItsMoneyOverAndAskedToLeaveWalksToTheNearerWayOutUnlessItIsASlave) {
    // This needs a real level and not the arena, because the way out is chosen between its
    // starting point and its exit.
    const Ref<Agent> player = startGame();
    ASSERT_TRUE(gc->startingPoint && gc->exitPoint);
    const Vec2 start = gc->startingPoint->tr->position().xy();
    // Standing 0.64 from the starting point makes that the nearer of the two ways out, which is
    // what the location check further down expects.
    const Ref<Agent> friendAgent = spawnAgent("Shopkeeper", start + Vec2(0.64F, 0));
    friendAgent->relationships->SetRel(player, "Aligned");
    give(friendAgent, "Money", 40);
    const int before = money(player);
    // All 40 change hands at once, and the alignment survives the threat.
    friendAgent->agentInteractions->ThreatenMoney(friendAgent, player);
    EXPECT_EQ(money(player), before + 40);
    EXPECT_FALSE(friendAgent->inventory->HasItem("Money"));
    EXPECT_EQ(rel(friendAgent, player), "Aligned");

    friendAgent->agentInteractions->AskLeaveTown(friendAgent, player);
    EXPECT_TRUE(friendAgent->wantsToExit);
    // The expected point is converted to the base type so that both sides of the comparison have
    // the same reference type.
    EXPECT_EQ(friendAgent->wantsToExitLocation, Ref<PlayfieldObject>(gc->startingPoint));
    EXPECT_TRUE(friendAgent->oma->didAsk());

    const Ref<Agent> slave = spawnAgent("Shopkeeper", start + Vec2(-0.64F, 0));
    const Ref<Agent> owner = spawnAgent("Slavemaster", start + Vec2(0, 0.64F));
    // The slave stands as close to the starting point as the friend did and is aligned as well, so
    // having an owner is what keeps it from leaving.
    slave->slaveOwners.add(owner);
    slave->relationships->SetRel(player, "Aligned");
    slave->agentInteractions->AskLeaveTown(slave, player);
    EXPECT_FALSE(slave->wantsToExit) << "a slave cannot leave when asked";
    runFor(1s);
}

TEST_F(GameTest, RunningForOfficeSendsTheMayorAndClerkToTheCountAndTheClerkAnnouncesItWhenReady) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> mayor = spawnAgent("Mayor", at(2));
    const Ref<Agent> clerk = spawnAgent("Clerk", at(-2));
    clerk->setStartingChunkRealDescription("MayorOffice");
    const Ref<EventTriggerFloor> mayorSpot = spawnObject("EventTriggerFloor", at(4)).as<EventTriggerFloor>();
    const Ref<EventTriggerFloor> clerkSpot = spawnObject("EventTriggerFloor", at(-4)).as<EventTriggerFloor>();
    ASSERT_TRUE(mayorSpot && clerkSpot);
    // The election is not handed these floors. Their types mark which one is for the mayor and
    // which for the clerk.
    mayorSpot->setTriggerType("MayorElectionResultsPosition");
    clerkSpot->setTriggerType("ClerkElectionResultsPosition");
    // The gang counter is static and may already have been raised, so the new gang is checked
    // against its value before the call and not against a fixed number.
    const int gangBefore = Agent::gangCount;

    clerk->agentInteractions->RunForOffice(clerk, player, 0);
    EXPECT_EQ(mayor->defaultGoal, "GetElectionResults");
    EXPECT_EQ(mayor->assignedEventTrigger, mayorSpot);
    EXPECT_EQ(mayor->gang, gangBefore + 1);
    EXPECT_EQ(clerk->assignedEventTrigger, clerkSpot);
    // The clerk keeps the mayor's spot as its second trigger. The state of the election lives on
    // that spot, and it is the one that changes when the clerk is asked for the results.
    EXPECT_EQ(clerk->assignedEventTrigger2, mayorSpot);
    EXPECT_EQ(mayorSpot->triggerState(), "RunningElection");
    EXPECT_EQ(mayorSpot->triggerAgent, player);
    EXPECT_FALSE(mayorSpot->triggerBool()) << "a candidate with no score";

    clerk->agentInteractions->GetElectionResults(clerk, player);
    EXPECT_EQ(mayorSpot->triggerState(), "RunningElection") << "nothing to announce before the count";
    // The state is set by hand in place of waiting for the count. Asking for the results moves the
    // election on from this state, but not from "RunningElection".
    mayorSpot->setTriggerState("ReadyToAnnounceElectionWinner");
    clerk->agentInteractions->GetElectionResults(clerk, player);
    EXPECT_EQ(mayorSpot->triggerState(), "AnnouncingElectionWinner");
}

TEST_F(GameTest, ACopRobotSendsContrabandAwayAndAnIdCheckSendsThePartyToTheDeportationCentre) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> robot = spawnAgent("CopBot", at(2));
    const Shared<Relationship> relation = robot->relationships->GetRelationship(player);
    ASSERT_TRUE(relation);
    // Sets up an encounter in which the robot and the player each hold the other's ID. The mugging
    // calls reset those to -1, so it has to be repeated before each one. The countdown starts at 3
    // so that the later 10 is clearly a new value.
    const auto accost = [&] {
        relation->annoyedCountdown = 3;
        player->copBotAccosting = robot->agentID;
        robot->doingMugging = player->agentID;
    };
    // There are two beers, and HasItem turns false only when both are gone.
    give(player, "Beer", 2);
    give(player, "BFG");
    accost();
    robot->agentInteractions->MugDrugsAlcohol(robot, player);
    EXPECT_FALSE(player->inventory->HasItem("Beer"));
    EXPECT_TRUE(player->inventory->HasItem("BFG")) << "a weapon is another robot's business";
    EXPECT_EQ(player->copBotAccosting, -1);
    EXPECT_EQ(robot->doingMugging, -1);
    EXPECT_FLOAT_EQ(relation->annoyedCountdown, 10) << "the robot stays wary of the player a while";
    accost();
    robot->agentInteractions->MugWeapons(robot, player);
    EXPECT_FALSE(player->inventory->HasItem("BFG"));

    const Vec2 here = player->tr->position().xy();
    accost();
    robot->agentInteractions->MugID(robot, player);
    runFor(1s);
    // The limit of 0.5 is less than a tile of 0.64, so the player has not been moved even one
    // tile.
    EXPECT_LT(distance(player->tr->position().xy(), here), 0.5F) << "with no deportation centre nobody is sent off";
    EXPECT_EQ(player->copBotAccosting, -1);

    // The centre is created only now, after the check without one. It lies well away from the
    // party, so ending up within 1.0 of it means having been sent there.
    const Ref<EventTriggerFloor> centre = spawnObject("EventTriggerFloor", at(-9)).as<EventTriggerFloor>();
    ASSERT_TRUE(centre);
    centre->setTriggerType("DeportationCenter");
    const Ref<Agent> hireling = spawnAgent("Hobo", at(0, 2));
    // Being employed by the player is what makes the hobo part of the party, and the robot is told
    // about the player alone.
    hireling->SetEmployer(player);
    accost();
    robot->agentInteractions->MugID(robot, player);
    runFor(1s);
    for (const Ref<Agent>& sent : {player, hireling}) {
        EXPECT_LT(distance(sent->tr->position().xy(), centre->tr->position().xy()), 1.0F) << sent->agentName();
    }
}

}  // namespace
}  // namespace gorvanth
