/*
 * Opens the shared list whose type a subclass passes to the protected constructor, and gives such
 * machines their wall placement, minimap mark and breaking point.
 */
#include "world/objects/machines/list_machine.h"

#include <utility>

#include "world/objects/machines/machine_common.h"

namespace gorvanth {
namespace {

constexpr int kListMachineDamageThreshold = 15;

}  // namespace

ListMachine::ListMachine(std::string listType) : listType_(std::move(listType)) {}

void ListMachine::onCreate() {
    ObjectReal::onCreate();
    machines::standAgainstWall(*this, kListMachineDamageThreshold);
}

void ListMachine::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
}

void ListMachine::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowScrollingMenu(listType_);
}

void ListMachine::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // Each hit is judged alone here: with the threshold of 15, a hit of 14 does nothing in this
    // check and one of 15 destroys the machine.
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
