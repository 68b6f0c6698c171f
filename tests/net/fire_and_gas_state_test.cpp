// What a fire's and a gas cloud's own steps write into their network components.
#include <gtest/gtest.h>

#include "level/spawner_main.h"
#include "net/object_mult_fire.h"
#include "net/object_mult_gas.h"
#include "support/game_test.h"
#include "weapons/fire.h"
#include "weapons/gas.h"

namespace gorvanth {
namespace {

class FireAndGasStateTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
    }

    Ref<Agent> player;
};

TEST_F(FireAndGasStateTest, AHitThatPutsAFireOutSendsItsCountAndItsEndInOneChangeSet) {
    const Ref<Fire> fire = gc->spawnerMain->SpawnFire({}, Vec3{at(4), 0});
    ASSERT_TRUE(fire);
    runFrames(2);
    fire->objectMultFire->changeMask = 0;
    fire->AddTimesDamaged(player, 2);
    const std::uint64_t timesDamagedAndDestroying = (1u << 2) | (1u << 1);
    EXPECT_EQ(fire->objectMultFire->changeMask & timesDamagedAndDestroying, timesDamagedAndDestroying);
    EXPECT_TRUE(fire->objectMultFire->destroying());
}

TEST_F(FireAndGasStateTest, AGasCloudThatFadesMarksItsEndAndLeavesItsFadingFieldAlone) {
    const Ref<Gas> gas = gc->spawnerMain->SpawnGas(player, Vec3{at(-4), 0}, {"Poisoned"}, {});
    ASSERT_TRUE(gas);
    runFrames(2);
    EXPECT_EQ(gas->objectMultGas->gasEffect(), "Poisoned");
    gas->objectMultGas->changeMask = 0;
    gas->setParticlesFading(true);
    EXPECT_EQ(gas->objectMultGas->changeMask, 1u);
    EXPECT_TRUE(gas->objectMultGas->destroying());
    EXPECT_FALSE(gas->objectMultGas->particlesFading());
}

}  // namespace
}  // namespace gorvanth
