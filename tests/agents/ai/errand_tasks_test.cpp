// A bodyguarded agent's errands on a running floor: where it counts as served, and which reward it asks for.
#include "agents/ai/goal_details.h"
#include "agents/ai/goals/task_goals.h"
#include "goals_fixture.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using ErrandTasksTest = GoalsTest;

// Each row runs one errand in two steps. The first Process call decides whether the agent counts
// as served; the second, 2.1 seconds later, sets the reward and puts the job back to "Follow".
TEST_F(ErrandTasksTest, ABodyguardedAgentIsServedWithinReachOfItsTargetAndAsksForTheRewardOfItsErrand) {
    startInArena();
    const Ref<Agent> bartender = spawnAgent("Bartender", at(4, 4));
    const Ref<ObjectReal> toilet = spawnObject("Toilet", at(-4, 4));
    const Ref<ObjectReal> atm = spawnObject("ATMMachine", at(-4, -4));
    ASSERT_TRUE(toilet && atm);
    const Ref<Agent> vip = spawnAgent("UpperCruster", at(0, -4));
    struct Case {
        const char* job;
        float gap;  ///< from the shopkeeper or the object
        bool shopkeeperWalks;
        int disobey;
        bool served;
        int reward;
    };
    // A standing shopkeeper serves at 1.2 but not at 1.3, a walking one even at 1.9, and an object
    // at 0.9 but not at 1.0. Being served does not ensure a reward: it stays 0 for the toilet and
    // for a disobey count of 2.
    const Case cases[] = {
        {"GetDrink", 1.9F, true, 0, true, 4},     {"GetDrink", 1.3F, false, 0, false, 0},
        {"GetDrink", 1.2F, false, 0, true, 4},    {"GetDrink", 1.2F, false, 2, true, 0},
        {"GetSupplies", 1.2F, false, 0, true, 2}, {"GetDrugs", 1.2F, false, 0, true, 3},
        {"UseToilet", 0.9F, false, 0, true, 0},   {"UseATM", 0.9F, false, 0, true, 1},
        {"UseATM", 1.0F, false, 0, false, 0},
    };
    for (const Case& row : cases) {
        const std::string job = row.job;
        const bool atShop = job.starts_with("Get");
        // Stays empty for the "Get" jobs, whose target is the bartender.
        const Ref<ObjectReal> object = job == "UseToilet" ? toilet : job == "UseATM" ? atm : Ref<ObjectReal>();
        vip->job = job;
        vip->assignedAgent = atShop ? bartender : Ref<Agent>();
        vip->assignedObject = object;
        vip->bodyguardedDisobey = row.disobey;
        // Cleared so that a reward from the row before cannot pass for this one's.
        vip->bodyguardedReward = 0;
        const Vec2 target = atShop ? bartender->curPosition : object->tr->position().xy();
        place(vip, target - Vec2{0, row.gap});
        auto errand = assign(vip, makeShared<GoalBodyguardedDesireReal>());
        // Set right before Process with no frame between, so the bartender's own behaviour cannot
        // change it first.
        bartender->walking = row.shopkeeperWalks;
        errand->Process();
        EXPECT_EQ(vip->goalDetails->gotDesire, row.served) << job << " at " << row.gap;
        runFor(2100ms);
        errand->Process();
        EXPECT_EQ(vip->bodyguardedReward, row.reward) << job << " at " << row.gap;
        EXPECT_EQ(vip->job, "Follow") << "served or not, it goes back to following";
        EXPECT_EQ(vip->bodyguardedDisobey, 0);
        errand->Terminate();
    }
}

}  // namespace
}  // namespace gorvanth
