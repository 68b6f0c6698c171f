// The body's set-up waits on the controller, so that it goes on while the agent is inactive; the controller outlives
// the body, so a body that is destroyed and freed while its set-up waits must never be read again.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ABodyFreedWhileItsSetUpWaitsForTheFloorIsNotReadWhenTheFloorIsDone) {
    startInArena("Soldier");
    gc->loadComplete = false;
    const Ref<Agent> agent = spawnAgent("Slum", at(3));
    const Ref<AgentHitbox> body = agent->agentHitboxScript;
    runFrames(3);
    ASSERT_TRUE(body->didSetup);
    ASSERT_FALSE(body->didSpawnMaterials);

    destroy(agent->node());
    runFrames(1);
    reclaim();
    reclaim();
    ASSERT_FALSE(body);
    gc->loadComplete = true;
    runFrames(5);
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
