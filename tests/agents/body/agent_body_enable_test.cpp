// The step that switches a hidden, vanished or fallen body back on.
#include "agents/agent.h"
#include "agents/body/agent_mouse_box.h"
#include "core/game_controller.h"
#include "engine/physics/physics.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Puts an agent into the switched-off state by hand, calls EnableBody once and checks what came
// back, first with consoleVersion false and then with it true. The flag is set before the spawn,
// so both the spawn and EnableBody run under it.
void switchBodyOff(Agent& agent) {
    agent.agentCollider->setEnabled(false);
    agent.EnableHitboxes(false);
    agent.agentItemCollider->setEnabled(false);
    agent.EnableMouseboxes(false);
    agent.setDisappeared(true);
}

TEST_F(GameTest, AnEnabledBodyCollidesIsHitAndIsPresentAgainButConsolesKeepItsMouseBoxesOff) {
    startInArena("Soldier");
    for (const bool console : {false, true}) {
        SCOPED_TRACE(console ? "console" : "computer");
        gc->consoleVersion = console;
        const Ref<Agent> agent = spawnAgent("Slum", at(3));
        switchBodyOff(*agent);
        agent->EnableBody();

        EXPECT_TRUE(agent->agentCollider->enabled());
        EXPECT_TRUE(agent->agentColliderNormal->enabled());
        EXPECT_TRUE(agent->agentColliderDead->enabled());
        EXPECT_TRUE(agent->agentItemCollider->enabled());
        EXPECT_FALSE(agent->disappeared());
        // The one expectation that turns with the loop: true in the computer pass, false in the
        // console pass.
        EXPECT_EQ(agent->agentMouseBoxNormal->mouseBoxCollider->enabled(), !console);
    }
}

}  // namespace
}  // namespace gorvanth
