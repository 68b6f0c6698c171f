// An agent's after-frame work, seen in the running game.
#include <cmath>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/physics/rigid_body.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ABittenBodyShakesUntilItsBiterIsGone) {
    startInArena();
    const Ref<Agent> bitten = spawnAgent("Slum", at(2));
    const Ref<Agent> biter = spawnAgent("Slum", at(4));
    bitten->rigidBody2D->setSimulated(false);
    bitten->SetGettingBitByAgent(biter);
    const auto shakenFrames = [&] {
        int shaken = 0;
        for (int frame = 0; frame < 20; ++frame) {
            runFrames(1);
            const float off = bitten->agentSpriteContainer->position().x - bitten->tr->position().x;
            shaken += std::abs(off) > 0.0001F ? 1 : 0;
        }
        return shaken;
    };
    EXPECT_GT(shakenFrames(), 10);
    destroy(biter->node());
    runFrames(1);
    EXPECT_EQ(shakenFrames(), 0) << "nobody holds it any more";
}

}  // namespace
}  // namespace gorvanth
