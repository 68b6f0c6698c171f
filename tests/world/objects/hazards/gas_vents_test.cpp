/*
 * Feeds vents in three ways, by a drug put into the air conditioner, by operating or trapping a
 * vent directly, and by fumigation, and checks the gas that comes out. What a vent holds passes
 * into a gas object that names the vent as its source, which is how the tests tell one vent's gas
 * from another's. The chunk ties things together: machine, vents and residents affect one another
 * through the chunk they started in.
 */
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "weapons/gas.h"
#include "world/objects/hazards/air_conditioner.h"
#include "world/objects/hazards/gas_vent.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Walks the world's gas list, skipping empty entries, and returns a snapshot. Call it again after
// running frames, since gas that has gone or appeared does not change a list already returned.
List<Ref<Gas>> gasesFrom(Ref<GasVent> vent) {
    List<Ref<Gas>> found;
    for (const Ref<Gas>& gas : gc->gasesList) {
        if (gas && gas->sourceObject == Ref<ObjectReal>(vent)) {
            found.add(gas);
        }
    }
    return found;
}

TEST_F(GameTest, ADrugPutIntoTheAirConditionerComesOutOfEveryVentOfItsChunk) {
    const Ref<Agent> player = startInArena();
    const Ref<GasVent> west = spawnObject("GasVent", at(-5, 5)).as<GasVent>();
    const Ref<GasVent> east = spawnObject("GasVent", at(5, 5)).as<GasVent>();
    const Ref<AirConditioner> machine = spawnObject("AirConditioner", at(0, 3)).as<AirConditioner>();
    ASSERT_TRUE(west && east && machine);
    ASSERT_EQ(west->startingChunk(), machine->startingChunk());

    // Nothing to put in: it says so.
    machine->Interact(player);
    EXPECT_FALSE(machine->interactingAgent);

    // Two doses, so that one used leaves a count of 1 and the item can still be inspected
    // afterwards.
    const Shared<InvItem> drug = give(player, "Cocaine", 2);
    player->interactionHelper->TriggerList.addOnce(machine->objectSprite->go);
    machine->Interact(player);
    ASSERT_TRUE(machine->interactingAgent);
    ASSERT_TRUE(machine->buttons.contains("InsertItem"));
    // A refused item must leave the machine ready, as the drug goes in straight after without a
    // new interaction.
    EXPECT_FALSE(machine->UseItemOnObject(give(player, "Wrench"), 0, "Combine", "InsertItem"));
    EXPECT_TRUE(machine->UseItemOnObject(drug, 0, "Combine", "InsertItem"));
    runFor(2.5s);
    EXPECT_EQ(drug->invItemCount, 1);
    for (const Ref<GasVent>& vent : {west, east}) {
        const List<Ref<Gas>> gases = gasesFrom(vent);
        ASSERT_EQ(gases.size(), 1);
        EXPECT_EQ(gases[0]->contents, (List<std::string>{"Fast"}));
        // The vent's own contents are used up by the release, though the gas keeps its copy of the
        // effect.
        EXPECT_TRUE(vent->contents.empty());
    }

    // While its chunk is gassed, the machine will not start again.
    machine->Interact(player);
    EXPECT_FALSE(machine->interactingAgent);
}

TEST_F(GameTest, ATrappedVentPoisonsAnEmptyOneReleasesNothingAndEndlessGasIsTurnedOffForGood) {
    const Ref<Agent> player = startInArena();
    const Ref<GasVent> vent = spawnObject("GasVent", at(-5, 5)).as<GasVent>();
    vent->Operate(player);
    EXPECT_TRUE(gasesFrom(vent).empty());

    vent->Trap(player);
    EXPECT_TRUE(vent->releasedGas());
    ASSERT_EQ(gasesFrom(vent).size(), 1);
    EXPECT_EQ(gasesFrom(vent)[0]->contents, (List<std::string>{"Poisoned"}));
    // Ordinary gas is gone within 15 s. It has to be, or the next release would make two gases
    // where the test expects one.
    runFor(15s);
    EXPECT_TRUE(gasesFrom(vent).empty());

    // Both the endless setting and the contents must be in place before the vent is operated. The
    // vent has released gas once already, and that does not stop it from doing so again.
    vent->setConstantSpew(true);
    vent->contents.add("Slow");
    vent->Operate({});
    ASSERT_EQ(gasesFrom(vent).size(), 1);
    const Ref<Gas> endless = gasesFrom(vent)[0];
    EXPECT_TRUE(endless->neverGoAway);
    // The same 15 s that outlasted the poison gas, so surviving them sets endless gas apart.
    runFor(15s);
    EXPECT_TRUE(gasesFrom(vent).contains(endless));
    vent->TurnOffGas();
    EXPECT_TRUE(vent->stoppedGas());
    EXPECT_FALSE(vent->constantSpew());
    // The flags change at once, but the gas itself is given 5 s to disappear.
    runFor(5s);
    EXPECT_FALSE(gasesFrom(vent).contains(endless));
}

// The first vent of a fumigated chunk picks the effect; the others find it there, and the people of the chunk put on
// gas masks in place of what they wore on their heads.
TEST_F(GameTest, TheVentsOfAFumigatedChunkSpewOneEffectForGoodAndItsPeopleWearGasMasks) {
    startInArena();
    const Ref<Agent> local = spawnAgent("Slum Dweller", at(4, -4));
    const Shared<InvItem> hat = give(local, "MayorHat");
    local->inventory->EquipArmorHead(hat, false);
    const Ref<GasVent> first = spawnObject("GasVent", at(-5, 5)).as<GasVent>();
    const Ref<GasVent> second = spawnObject("GasVent", at(5, 5)).as<GasVent>();
    runFrames(2);
    // Someone who lives in the vents' chunk, and someone who does not.
    local->setStartingChunk(first->startingChunk());
    const Ref<Agent> visitor = spawnAgent("Slum Dweller", at(-4, -4));
    ASSERT_NE(visitor->startingChunk(), first->startingChunk());
    ASSERT_TRUE(gasesFrom(first).empty());

    for (const Ref<GasVent>& vent : {first, second}) {
        vent->fumigationSelected = true;
        vent->setConstantSpew(true);
        // Started again by hand, because the flags were set after the vents had spawned. No frame
        // runs between the two, and the first vent goes first, so the effect is its choice.
        vent->start(vent->StartLate(), "StartLate");
    }
    runFrames(2);
    const std::string effect = first->initialContents();
    EXPECT_TRUE(oneOf(effect, {"Poisoned", "Slow", "Acid", "Weak", "Confused"})) << effect;
    // Only the vent that chose records the effect. The second stays blank here, yet its gas must
    // carry the same one.
    EXPECT_EQ(second->initialContents(), "");
    for (const Ref<GasVent>& vent : {first, second}) {
        EXPECT_TRUE(vent->releasedGas());
        const List<Ref<Gas>> gases = gasesFrom(vent);
        ASSERT_EQ(gases.size(), 1);
        EXPECT_EQ(gases[0]->contents, (List<std::string>{effect}));
        EXPECT_TRUE(gases[0]->neverGoAway);
    }
    ASSERT_TRUE(local->inventory->equippedArmorHead);
    EXPECT_EQ(local->inventory->equippedArmorHead->invItemName, "GasMask");
    // The hat has to leave the inventory altogether, not just the head.
    EXPECT_FALSE(local->inventory->FindItem("MayorHat"));
    // A bare head may be either no item or an empty one, so both are accepted.
    EXPECT_TRUE(!visitor->inventory->equippedArmorHead || visitor->inventory->equippedArmorHead->IsEmpty());
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
