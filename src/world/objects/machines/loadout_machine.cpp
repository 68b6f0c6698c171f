// The loadout machine: a stock for each player slot, filled from that player's chosen loadout.
#include "world/objects/machines/loadout_machine.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "net/object_mult_object.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

// Gives the machine one inventory per player slot, named "SpecialInventory1" to
// "SpecialInventory4". stockNamed looks the nodes up by these names, so both places must build
// them the same way.
void addStocks(const ObjectParts& parts) {
    for (int slot = 1; slot <= 4; ++slot) {
        parts.addInventory("SpecialInventory" + std::to_string(slot))->node()->tag = "SpecialInvDatabase";
    }
}

const ObjectTemplate<LoadoutMachine> kLoadoutMachine("LoadoutMachine", {.animator = true, .extras = addStocks});

constexpr int kDamageThreshold = 15;

void setLoadoutVars(LoadoutMachine& machine) {
    machine.fourDirection = true;
    machine.shiftAmountEW = 0.2f;
    machine.shiftAmountN = 0.36f;
    machine.setDamageThreshold(kDamageThreshold);
    machine.shiftTowardWalls = true;
    machine.faceAwayFromWalls = true;
    machine.pickUppable = true;
    machine.customShadow = true;
    machine.electronic = true;
    machine.canChargeRobot = true;
    machine.canExplosiveStimulate = true;
    machine.vendingMachine = true;
}

// Returns an empty Ref when the node is not found, which is why the loops over the stocks test
// each one before use.
Ref<InvDatabase> stockNamed(const LoadoutMachine& machine, int slot) {
    const Ref<Node> child = machine.node()->find("SpecialInventory" + std::to_string(slot));
    return child ? child->get<InvDatabase>() : Ref<InvDatabase>();
}

}  // namespace

void LoadoutMachine::onCreate() {
    ObjectReal::onCreate();
    setLoadoutVars(*this);
    // The four stocks are looked up once here and kept. Recycling, filling and opening all work on
    // these fields and don't search again.
    inventory1 = stockNamed(*this, 1);
    inventory2 = stockNamed(*this, 2);
    inventory3 = stockNamed(*this, 3);
    inventory4 = stockNamed(*this, 4);
    hasSpecialInvDatabase = true;
}

void LoadoutMachine::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setLoadoutVars(*this);
    // The machine passes its own recycling on to the stocks, each one awake first and then start.
    // Their items are not filled here but later, by the routine that onStart begins.
    for (const Ref<InvDatabase>& stock : {inventory1, inventory2, inventory3, inventory4}) {
        if (stock) {
            stock->RecycleAwake();
            stock->RecycleStart();
        }
    }
}

void LoadoutMachine::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (collectedPart()) {
        setCollectedPart(false);
    }
    for (const Ref<InvDatabase>& stock : {inventory1, inventory2, inventory3, inventory4}) {
        if (stock) {
            stock->RevertAllVars();
        }
    }
}

void LoadoutMachine::onStart() {
    ObjectReal::onStart();
    start(FillWhenPossible(), "FillWhenPossible");
    MinimapDisplay();
    AddExtraColliderWallS();
}

Routine LoadoutMachine::FillWhenPossible() {
    // Filling waits for the chunk and then one more frame. It runs as a routine so that onStart
    // can finish without waiting for it.
    co_await WaitForChunk();
    co_await nextFrame();
    for (const Ref<InvDatabase>& stock : {inventory1, inventory2, inventory3, inventory4}) {
        if (stock) {
            stock->FillSpecialInv();
        }
    }
}

void LoadoutMachine::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBrokenShowButtons()) {
        return;
    }
    // An agent with a reason to see the menu, such as a part to collect, gets the buttons. Anyone
    // else goes straight to the stock, which the "BuyLoadoutItems" button also opens.
    if (machines::offersMachineMenu(*this, agent)) {
        ShowObjectButtons();
    } else {
        OpenChestInventory();
    }
}

void LoadoutMachine::DetermineButtons() {
    ObjectReal::DetermineButtons();
    machines::addButton(*this, "BuyLoadoutItems");
    ShowCollectAlienPartButton();
    // Keeps the two lists the same length, since buttons may have been added without an extra
    // text. With two buttons and one extra, a single empty string is appended.
    while (buttonsExtra.size() < buttons.size()) {
        buttonsExtra.add("");
    }
}

void LoadoutMachine::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    // Collecting a part returns early so that the interaction isn't stopped here, and buying does
    // the same because the stock is now on show. Any other button ends the interaction.
    if (oneOf(buttonText, {"CollectPart", "CollectZuRizPart"})) {
        return;
    }
    if (buttonText == "BuyLoadoutItems") {
        OpenChestInventory();
        return;
    }
    StopInteraction();
}

void LoadoutMachine::FinishedOperating() {
    ObjectReal::FinishedOperating();
}

void LoadoutMachine::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                  Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    noMoreObjectActions = false;
}

void LoadoutMachine::OpenChestInventory() {
    const Ref<Agent> agent = interactingAgent;
    if (!agent) {
        return;
    }
    const Ref<InvDatabase> stocks[] = {inventory1, inventory2, inventory3, inventory4};
    // Player numbers run from 1 to 4 and the array from 0 to 3, so player 3 gets stocks[2], which
    // is inventory3. The range test keeps the index inside the array.
    if (agent->isPlayer >= 1 && agent->isPlayer <= 4) {
        specialInvDatabase = stocks[agent->isPlayer - 1];
    }
    // Nothing opens when the machine is broken or no stock is selected.
    if (!isBroken() && specialInvDatabase) {
        ShowNPCChest(specialInvDatabase, true);
    }
}

void LoadoutMachine::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void LoadoutMachine::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // A single hit of 15 or more destroys the machine through the shared rule.
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void LoadoutMachine::CollectPart() {
    ObjectReal::CollectPart();
    // Records the collection in the bool1 slot of ora, where CollectedPart reads it back.
    // RevertAllVars clears it for the next use of the machine.
    setCollectedPart(true);
}

bool LoadoutMachine::CollectedPart() {
    return collectedPart();
}

bool LoadoutMachine::collectedPart() const {
    return ora->bool1();
}

void LoadoutMachine::setCollectedPart(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
