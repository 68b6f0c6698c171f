// What some agents do of their own accord during their AI tick.
#include "agents/ai/brain_update.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using SpecialAgentChecksTest = GameTest;

// The two stand 24 apart on each axis, about 34 in a straight line and well over the limit of 17.
// The death is credited to the owner, and the emptied owner list leaves nobody to stray from
// again.
TEST_F(SpecialAgentChecksTest, ASlaveThatStraysFromItsOwnerLosesItsHeadOnce) {
    startInArena();
    const Ref<Agent> owner = spawnAgent("Worker", at(-12, -12));
    const Ref<Agent> slave = spawnAgent("Worker", at(12, 12));
    slave->slaveOwners.add(owner);
    runFor(400ms);
    EXPECT_TRUE(slave->dead());
    EXPECT_EQ(slave->slaveOwners.size(), 0);
    EXPECT_EQ(slave->lastHitByAgent, owner);
}

// Here they are 12 apart, so after the same 400 ms the slave lives and keeps its owner.
TEST_F(SpecialAgentChecksTest, AnOwnerWithinSeventeenSparesItsSlave) {
    startInArena();
    const Ref<Agent> owner = spawnAgent("Worker", at(-6));
    const Ref<Agent> slave = spawnAgent("Worker", at(6));
    slave->slaveOwners.add(owner);
    runFor(400ms);
    EXPECT_FALSE(slave->dead());
    EXPECT_EQ(slave->slaveOwners.size(), 1);
}

}  // namespace
}  // namespace gorvanth
