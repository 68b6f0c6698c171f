// The sight probe: it records the agents in front of its owner, not those behind.
#include "agents/ai/line_of_sight.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using LineOfSightTest = GameTest;

TEST_F(LineOfSightTest, AnAgentInFrontIsSeenAndOneBehindIsNot) {
    startInArena();
    const Ref<Agent> owner = spawnAgent("Worker", at(0, 6));
    const Ref<Agent> ahead = spawnAgent("Worker", at(4, 6));
    const Ref<Agent> behind = spawnAgent("Worker", at(-4, 6));
    owner->node()->setRotation(0);  // facing east
    const Ref<Node> probeNode = owner->node()->addChild("LineOfSight");
    probeNode->setLayer(Layer::Sensor);
    addCircleTrigger(probeNode, 5);
    const Ref<LineOfSight> probe = probeNode->add<LineOfSight>();
    probe->myLayerMask = LayerMask::of(Layer::Agent, Layer::Wall);
    runFrames(10);
    EXPECT_TRUE(probe->LOSList.contains(ahead->node()));
    EXPECT_FALSE(probe->LOSList.contains(behind->node()));
}

}  // namespace
}  // namespace gorvanth
