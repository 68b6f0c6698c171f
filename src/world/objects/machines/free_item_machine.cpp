// The free-item machine of debug games: a list of items to take without paying.
#include "world/objects/machines/free_item_machine.h"

#include "core/game_controller.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FreeItemMachine> kFreeItemMachine("FreeItemMachine", {.animator = true});

constexpr int kDamageThreshold = 100;

void setFreeItemVars(FreeItemMachine& machine) {
    machine.fourDirection = true;
    machine.shiftAmountEW = 0.2f;
    machine.shiftAmountN = 0.36f;
    machine.setDamageThreshold(kDamageThreshold);
    machine.shiftTowardWalls = true;
    machine.faceAwayFromWalls = true;
    machine.setDamageAccumulates(false);
    machine.cantBeDestroyed = true;
    machine.setFireProof(true);
}

}  // namespace

void FreeItemMachine::onCreate() {
    ObjectReal::onCreate();
    setFreeItemVars(*this);
    // The machine stays when debug mode is on or the version string contains "special". Only when
    // both tests fail is its removal scheduled, and RecycleAwake repeats the same test so that a
    // reused machine is judged again.
    if (!gc->debugMode && gc->version.find("special") == std::string::npos) {
        start(RemoveUnlessDebug(), "RemoveUnlessDebug");
    }
}

void FreeItemMachine::RecycleAwake() {
    ObjectReal::RecycleAwake();
    if (!gc->debugMode && gc->version.find("special") == std::string::npos) {
        start(RemoveUnlessDebug(), "RemoveUnlessDebug");
    }
}

Routine FreeItemMachine::RemoveUnlessDebug() {
    // Holds the removal back, one frame at a time, until loading is complete, so the machine isn't
    // taken out of a level still being built. If loading is already complete, the loop is skipped
    // and RemoveMe runs without a wait.
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    RemoveMe();
}

void FreeItemMachine::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
}

void FreeItemMachine::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowScrollingMenu("FreeItems");
}

}  // namespace gorvanth
