// The air conditioner: a dose put into it is released through every gas vent of its chunk.
#include "world/objects/hazards/air_conditioner.h"

#include "progression/skill_points.h"
#include "progression/unlocks.h"
#include "weapons/gas.h"
#include "world/objects/hazards/dosing_machine.h"
#include "world/objects/hazards/gas_vent.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<AirConditioner> kAirConditioner("AirConditioner", {.animator = true});

constexpr int kDamageThreshold = 30;

// Goes by the chunk where a gas started, not by where it is now. The null test lets the list hold
// empty references.
bool chunkIsGassing(const AirConditioner& machine) {
    return gc->gasesList.any(
        [&](const Ref<Gas>& gas) { return gas && gas->startingChunk() == machine.startingChunk(); });
}

/// The host's part: each vent of the chunk gets the dose, then they all release it.
void fillVents(AirConditioner& machine, const Shared<InvItem>& item) {
    // A vent has to match on type, object name and chunk; everything else in the list is passed
    // over.
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<GasVent> vent = gc->objectRealList[index].as<GasVent>();
        if (!vent || vent->objectName() != "GasVent" || vent->startingChunk() != machine.startingChunk()) {
            continue;
        }
        // An item with contents gives only its first one, and the vent keeps the item as its
        // syringe. A drug has no such content to read, so its status effect goes in instead.
        if (dosing::carriesContents(*item)) {
            vent->contents.add(dosing::firstContent(*item));
            vent->syringe = item;
        } else if (dosing::isDrug(*item)) {
            vent->contents.add(item->statusEffect);
        }
    }
    // Runs once, after the loop, so that every vent of the chunk already holds its dose when the
    // release starts.
    machine.SwitchLinkOperate("GasVents", "", machine.interactingAgent);
}

}  // namespace

void AirConditioner::onCreate() {
    ObjectReal::onCreate();
    // Called here and in RecycleAwake, so a reused machine gets the same settings as a new one. A
    // new setting belongs in SetVars, not in either caller.
    SetVars();
}

void AirConditioner::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

void AirConditioner::SetVars() {
    shiftTowardWalls = true;
    destroyIfBetweenWalls = true;
    pickUppable = true;
    setDamageThreshold(kDamageThreshold);
    customShadow = true;
    breakForAthleteQuest = true;
    ambientAudio = "AirFiltrationAmbience";
}

void AirConditioner::RevertAllVars() {
    ObjectReal::RevertAllVars();
    machines::putBackRealSprite(*this);
}

void AirConditioner::onStart() {
    ObjectReal::onStart();
    start(RemoveIfNextToObject(), "RemoveIfNextToObject");
    start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    AddExtraColliderWallS();
}

// Use

void AirConditioner::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    // While gas from this chunk is still listed, the agent gets a line of dialogue and the
    // interaction ends before an item can be offered.
    if (chunkIsGassing(*this)) {
        agent->SayDialogue("AlreadyGassing");
        StopInteraction();
        return;
    }
    dosing::offerInsert(*this, agent);
}

void AirConditioner::DetermineButtons() {
    ObjectReal::DetermineButtons();
    machines::addButton(*this, "InsertItem");
}

void AirConditioner::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    dosing::pressedInsertButton(*this, buttonText);
}

bool AirConditioner::UseItemOnObject(Shared<InvItem> item, int /*slotNum*/, std::string combineType,
                                     std::string /*useOnType*/) {
    return dosing::useItemOn(*this, item, combineType, "Polluting");
}

bool AirConditioner::playerHasUsableItem(const Shared<InvItem>& myItem) {
    return dosing::usable(myItem);
}

void AirConditioner::FinishedOperating() {
    ObjectReal::FinishedOperating();
    // The operating agent comes first; the interacting one stands in when there is none. With no
    // agent or no item, nothing is spent, released or rewarded.
    const Ref<Agent> agent = operatingAgent ? operatingAgent : interactingAgent;
    const Shared<InvItem> item = operatingItem;
    if (agent && item) {
        agent->inventory->SubtractFromItemCount(item, 1);
        CreateGas(item);
        agent->skillPoints->AddPoints("PoisonAirPoints");
    }
    // Outside the condition, so the interaction ends even when nothing was inserted.
    StopInteraction();
}

// The host rebuilds a client's item and doses the vents with it. A request without its agent, or for anything that
// is not a syringe, a cocktail or a drug, does nothing.
void AirConditioner::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                  Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // When the flag is set, the action is skipped here. It is cleared at the end in either case,
    // so it holds back one action and not the next.
    if (!noMoreObjectActions && causerAgent) {
        if (!interactingAgent) {
            // CreateGas takes no agent and reads interactingAgent for the vents and the animation,
            // so the sender fills in when nobody is at the machine.
            interactingAgent = causerAgent;
        }
        CreateGas(dosing::rebuiltItem(myAction, extraString));
    }
    noMoreObjectActions = false;
}

void AirConditioner::CreateGas(Shared<InvItem> item) {
    // Also covers the item rebuilt in ObjectAction: an empty or unusable one stops here, before
    // the vents, the unlock progress and the animation.
    if (!item || !dosing::usable(item)) {
        return;
    }
    // Only the host touches the vents. A client sends the item to the host, whose ObjectAction
    // rebuilds it and comes back into this method on the other branch.
    if (gc->serverPlayer) {
        fillVents(*this, item);
    } else {
        dosing::askHostToInsert(*this, interactingAgent, *item);
    }
    gc->unlocks->DoUnlockProgress("Scientist", "Agent", 1);
    PlayAnim("MachineOperate", interactingAgent);
}

void AirConditioner::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
