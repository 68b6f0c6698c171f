// The walking steps on a running floor: a walk to where an agent was last seen, to an object that goes, and a
// bodyguarded agent's walk to a shopkeeper behind a counter.
#include "agents/ai/goals/path_goals.h"

#include "agents/ai/goals/goal_plan.h"
#include "agents/ai/goals/job_goals.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "goals_fixture.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using PathGoalsTest = GoalsTest;

// The walk is a step in its parent's plan and is driven by calling Process directly. No frames run
// between the calls, so the seeker never moves and what changes comes from the walk itself.
TEST_F(PathGoalsTest, AWalkToWhereAnAgentWasLastSeenStepsOutOfThePlanOnceItIsSeenAgain) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> seeker = spawnAgent("Worker", at(-6, 0));
    auto parent = assign(seeker, makeShared<GoalDoNothing>());
    parent->Activate();
    auto walk = makeShared<GoalPathToLastSawAgent>();
    walk->pathToAgent = player;
    plan::add(*parent, walk);
    const Shared<Relationship> rel = seeker->relationships->GetRelationship(player);
    ASSERT_TRUE(rel);
    const Vec3 lastSeen = Vec3(at(-6, 6));
    rel->lastSawPosition = lastSeen;
    // Sight is set by hand on the relation. With both flags off, the walk must take
    // lastSawPosition as its destination, here 6 away from the seeker.
    rel->hasLOS = rel->hasLOS360 = false;
    walk->Process();
    EXPECT_EQ(firstStep(parent), "PathToLastSawAgent");
    EXPECT_EQ(seeker->finalDestPosition, lastSeen);
    EXPECT_EQ(seeker->pathing, 1);

    rel->hasLOS = rel->hasLOS360 = true;
    walk->Process();
    // The walk takes itself out of the parent's SubGoals and also clears pathing and the
    // destination; otherwise the seeker would go on walking with no step in charge of it.
    EXPECT_EQ(parent->SubGoals.size(), 0) << "seen again long before it got there";
    EXPECT_EQ(seeker->pathing, 0);
    EXPECT_FALSE(seeker->hasFinalDestPosition);
}

TEST_F(PathGoalsTest, AWalkToAnObjectThatIsDestroyedIsDoneAtOnce) {
    startInArena();
    const Ref<Agent> walker = spawnAgent("Worker", at(-6, 0));
    const Ref<ObjectReal> table = spawnObject("Table", at(6, 0));
    auto walk = assign(walker, makeShared<GoalPathToObject>());
    walk->pathToObject = table;
    think(walk);
    ASSERT_EQ(walk->goalStateCode, goalStatus::Active);
    EXPECT_EQ(walker->finalDestObject, Ref<PlayfieldObject>(table));
    table->DestroyMe(Ref<PlayfieldObject>());
    // Walker and table start 12 apart, far more than can be walked in this time, so the walk can
    // only be done because its object is gone.
    runFor(200ms);
    walk->Process();
    EXPECT_TRUE(done(walk));
}

// The counter is put 0.64 to the customer's side of the shopkeeper. For a bodyguarded customer the
// destination becomes that counter, although pathToAgent still names the shopkeeper.
TEST_F(PathGoalsTest, ABodyguardedAgentWalkingToAShopkeeperStopsAtItsCounter) {
    startInArena();
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(4, 0));
    const Ref<ObjectReal> counter = spawnObject("Counter", shopkeeper->curPosition + Vec2{-0.64F, 0});
    ASSERT_TRUE(counter);
    const Ref<Agent> customer = spawnAgent("Worker", at(-4, 0));
    customer->oma->setBodyGuarded(true);
    auto walk = assign(customer, makeShared<GoalPathToAgent>());
    walk->pathToAgent = shopkeeper;
    walk->Process();
    EXPECT_EQ(customer->finalDestObject, Ref<PlayfieldObject>(counter));
    struct Case {
        Vec2 where;
        bool arrived;
    };
    // This spot is about 0.3 + 0.64 = 0.94 from the shopkeeper, farther than the 0.9 of the first
    // row, yet only this one counts as arrived. So the distance to the counter decides: about 1.1
    // in the first row and 0.3 here.
    const Vec2 front = counter->curPosition + Vec2{-0.3F, 0};
    const Case cases[] = {
        {shopkeeper->curPosition + Vec2{0, 0.9F}, false},  // within the usual 1.0 of the shopkeeper
        {front, true},
    };
    // Both rows use the same walk, so the spot that must not end it comes first, while the walk is
    // still open.
    for (const Case& row : cases) {
        place(customer, row.where);
        walk->Process();
        EXPECT_EQ(done(walk), row.arrived) << row.where.x << "," << row.where.y;
    }
    customer->oma->setBodyGuarded(false);
}

}  // namespace
}  // namespace gorvanth
