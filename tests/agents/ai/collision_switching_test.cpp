// Switching one agent's colliders and bodies off when it is far from the players, and on again.
#include "agents/ai/brain_update.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "goals_fixture.h"

namespace gorvanth {
namespace {

using CollisionSwitchTest = GoalsTest;

TEST_F(CollisionSwitchTest, AnAgentLosesItsCollidersAndBodyAndGetsThemBackExceptInTheHomeBase) {
    const Ref<Agent> player = startGame();
    const Ref<Agent> agent = spawnAgent("Worker", player->tr->position().xy() + Vec2{2, 0});
    assign(agent, makeShared<Goal>());  // the AI tick would switch it back by itself
    const Ref<BrainUpdate> driver = agent->brainUpdate;
    ASSERT_TRUE(agent->wallDestroyDetector) << "the whole switch needs one";
    const auto physicsOn = [&] {
        return driver->collidersEnabled && agent->agentCollider->enabled() && agent->agentItemCollider->enabled() &&
               agent->dangerDetector->enabled() && agent->rb->simulated();
    };
    ASSERT_TRUE(physicsOn());

    driver->TurnOffCollision();
    EXPECT_FALSE(driver->collidersEnabled);
    EXPECT_FALSE(agent->agentCollider->enabled());
    EXPECT_FALSE(agent->agentItemCollider->enabled());
    EXPECT_FALSE(agent->dangerDetector->enabled());
    EXPECT_FALSE(agent->rb->simulated());

    runFor(300ms);
    driver->TurnOnCollision();
    EXPECT_TRUE(physicsOn());

    gc->levelType = "HomeBase";
    driver->TurnOffCollision();
    EXPECT_TRUE(physicsOn()) << "people in the home base keep their physics";
}

}  // namespace
}  // namespace gorvanth
