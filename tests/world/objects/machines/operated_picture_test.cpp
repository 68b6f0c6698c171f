// Machines that "MachineOperate" shakes put their picture back in place when they go back to the pool.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Goes through six kinds of machine, since a pooled object is used again and would otherwise carry
// its last offset and scale into its next life.
TEST_F(GameTest, PooledMachinesPutTheirShakenPictureBackAndStopItsClip) {
    startInArena("Soldier");
    const std::string types[] = {"AmmoDispenser", "ATMMachine",      "CapsuleMachine",
                                 "CloneMachine",  "PawnShopMachine", "SlotMachine"};
    float east = -6;
    for (const std::string& type : types) {
        SCOPED_TRACE(type);
        const Ref<ObjectReal> machine = spawnObject(type, at(east, 3), "S");
        east += 2;
        ASSERT_TRUE(machine);
        runFrames(2);
        const Ref<Node> picture = machine->node()->find("ObjectSprite/RealSprite");
        ASSERT_TRUE(picture);
        // Offset, scale and running animator are set by hand, so that the test does not depend on
        // how far a clip has moved the picture.
        picture->setLocalPosition({0.1f, -0.05f, 0});
        picture->setLocalScale({1.2f, 0.9f, 1});
        ASSERT_TRUE(machine->animator);
        machine->animator->setEnabled(true);
        machine->RevertAllVars();
        EXPECT_EQ(picture->localPosition(), Vec3{});
        EXPECT_EQ(picture->localScale(), Vec3(1, 1, 1));
        // An animator left running could move the picture again after the reset.
        EXPECT_FALSE(machine->animator->enabled());
    }
}

}  // namespace
}  // namespace gorvanth
