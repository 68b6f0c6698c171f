// What a fire's and a gas cloud's own steps write into their network components.
#include <gtest/gtest.h>

#include "level/spawner_main.h"
#include "net/object_mult_fire.h"
#include "net/object_mult_gas.h"
#include "net/object_mult_generic.h"
#include "support/game_test.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "world/objects/hazards/bomb_falling.h"

namespace gorvanth {
namespace {

// The tests read changeMask directly: each bit stands for one field of a component, numbered by
// that component's own wire order, so the same bit can mean different fields on a fire and on a
// gas cloud.
class FireAndGasStateTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
    }

    // Deals the damage in the fire test and is passed as the first argument when the gas clouds
    // are spawned.
    Ref<Agent> player;
};

/// A component on a node that takes no part in play, as a peer's copy reads it.
template <class T>
Ref<ObjectMultPlayfield> dormantCopy() {
    // The node is switched off before the component is added, so the component never sits on an
    // active node.
    const Ref<Node> node = Node::create("Copy");
    node->setActive(false);
    return node->add<T>();
}

TEST_F(FireAndGasStateTest, AHitThatPutsAFireOutSendsItsCountAndItsEndInOneChangeSet) {
    const Ref<Fire> fire = gc->spawnerMain->SpawnFire({}, Vec3{at(4), 0});
    ASSERT_TRUE(fire);
    runFrames(2);
    // Spawning and the first frames may mark fields of their own. Clearing here leaves only what
    // the hit marks.
    fire->objectMultFire->changeMask = 0;
    fire->AddTimesDamaged(player, 2);
    // Bit 2 is the damage count and bit 1 the end, so the value is 4 | 2 = 6. The check below
    // masks with it, so other fields may change in the same hit.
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
    // An exact match, unlike the fire's masked one: bit 0 is the end here, and a mark on any other
    // field would fail the test.
    EXPECT_EQ(gas->objectMultGas->changeMask, 1u);
    EXPECT_TRUE(gas->objectMultGas->destroying());
    EXPECT_FALSE(gas->objectMultGas->particlesFading());
}

// A thing's shared flags and numbers live in its own component's words, at that component's places in the wire order,
// and a copy of the component reads them back from its full state.
TEST_F(FireAndGasStateTest, TheSharedFlagsAndNumbersOfFiresGasAndOtherThingsTravelInTheirComponentsWords) {
    const Ref<Fire> fire = gc->spawnerMain->SpawnFire({}, Vec3{at(4), 0});
    const Ref<Gas> gas = gc->spawnerMain->SpawnGas(player, Vec3{at(-4), 0}, {"Poisoned"}, {});
    const Ref<BombFalling> bomb = gc->spawnerMain->SpawnBombFalling(Vec3{at(0, 4), 0}, "Normal");
    ASSERT_TRUE(fire && gas && bomb);
    runFrames(2);
    const struct {
        const char* what;
        Ref<PlayfieldObject> thing;
        Ref<ObjectMultPlayfield> component;
        // A function pointer, so that each row builds a copy of its own component type although
        // the loop sees only the base type.
        Ref<ObjectMultPlayfield> (*blank)();
        // Both places are bit numbers in changeMask: 5 and 6 give 0x60 for fire and gas, 2 and 3
        // give 0x0C for the bomb.
        int numbersPlace;
        int flagsPlace;
    } rows[] = {
        {"fire", fire, fire->objectMultFire, &dormantCopy<ObjectMultFire>, 5, 6},
        {"gas", gas, gas->objectMultGas, &dormantCopy<ObjectMultGas>, 5, 6},
        {"bomb", bomb, bomb->oga, &dormantCopy<ObjectMultGeneric>, 2, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(row.component);
        // Set before the mask is cleared, and left false so that one flag differs from the four
        // raised below.
        row.thing->setFunctional(false);
        row.component->changeMask = 0;
        row.thing->setHackable(true);
        row.thing->setInteractable(true);
        row.thing->setSomeoneInteracting(true);
        row.thing->setNoHighlighting(true);
        row.thing->setQuestNum(7);
        row.thing->setStartingChunk(12);
        row.thing->setStartingSector(3);
        row.thing->setHazardDamage(200);
        // Eight setters mark just two bits, because the four flags share one word and the four
        // numbers another.
        EXPECT_EQ(row.component->changeMask,
                  (std::uint64_t{1} << row.numbersPlace) | (std::uint64_t{1} << row.flagsPlace));
        EXPECT_EQ(row.component->boolsPack2.value & 0x1Fu, 0b11110u) << "all but functional";
        // One byte each, the first number lowest: 7 is 0x07, 12 is 0x0C, 3 is 0x03 and 200 is
        // 0xC8.
        EXPECT_EQ(row.component->intsPack5.value, std::uint64_t{0xC8030C07})
            << "questNum, startingChunk, startingSector, hazardDamage";
        // The numbers must not spill into this other packed word.
        EXPECT_EQ(row.component->intsPack.value, 0u);

        WireWriter full;
        row.component->SerializeSynchronizedFields(full, true);
        const Ref<ObjectMultPlayfield> copy = row.blank();
        WireReader reader(full.bytes());
        copy->DeserializeSynchronizedFields(reader, true);
        // Bytes left over would mean that writing and reading disagree about the fields of a full
        // state.
        EXPECT_TRUE(reader.atEnd());
        EXPECT_FALSE(copy->functional());
        EXPECT_TRUE(copy->hackable());
        EXPECT_TRUE(copy->interactable());
        EXPECT_TRUE(copy->someoneInteracting());
        EXPECT_TRUE(copy->noHighlighting());
        EXPECT_EQ(copy->questNum(), 7);
        EXPECT_EQ(copy->startingChunk(), 12);
        EXPECT_EQ(copy->startingSector(), 3);
        EXPECT_EQ(copy->hazardDamage(), 200);
        // Not set by this test: the name the thing already had must travel in the full state too.
        EXPECT_EQ(copy->objectName(), row.thing->objectName());
    }
}

}  // namespace
}  // namespace gorvanth
