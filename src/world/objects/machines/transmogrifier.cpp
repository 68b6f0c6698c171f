// The transmogrifier, which takes an item in and gives nothing back.
#include "world/objects/machines/transmogrifier.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Transmogrifier> kTransmogrifier("Transmogrifier", {.animator = true});

constexpr int kDamageThreshold = 30;

}  // namespace

// Its settings are made once: a transmogrifier from the pool keeps what the base reset leaves it.
void Transmogrifier::onCreate() {
    ObjectReal::onCreate();
    machines::standAgainstWall(*this, kDamageThreshold);
    pickUppable = true;
    customShadow = true;
    electronic = true;
    canChargeRobot = true;
    canExplosiveStimulate = true;
}

void Transmogrifier::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
}

void Transmogrifier::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    // A machine that is really broken offers nothing; a working one asks for an item and only
    // claims to be broken afterwards.
    if (!isBroken()) {
        ShowUseOn("TransformItem");
    }
}

// Answers two questions through one call. With any combineType but "Combine" it only says whether
// the item would be accepted, and nothing is used up; with "Combine" the item is destroyed. Quest
// items and null are refused in both cases, so a mission can't be lost here.
bool Transmogrifier::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType,
                                     std::string useOnType) {
    if (!item || item->questItem) {
        return false;
    }
    if (combineType != "Combine") {
        return true;
    }
    // Held in a local, so the agent can still speak after the item is gone. The item is taken from
    // playerInvDatabase when that is set, otherwise from the user's own inventory.
    const Ref<Agent> user = interactingAgent;
    if (!user) {
        return false;
    }
    (playerInvDatabase ? playerInvDatabase : user->inventory)->DestroyItem(item);
    user->Say("Looks like the machine is broken...");
    StopInteraction();
    return true;
}

void Transmogrifier::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void Transmogrifier::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
