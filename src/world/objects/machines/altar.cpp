// The altar: decor that nobody uses.
#include "world/objects/machines/altar.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Altar> kAltar("Altar", {.animator = true});

constexpr int kDamageThreshold = 30;

void setAltarVars(Altar& altar) {
    altar.setDamageThreshold(kDamageThreshold);
    altar.pickUppable = true;
    altar.customShadow = true;
    altar.setInteractable(false);
}

}  // namespace

void Altar::onCreate() {
    ObjectReal::onCreate();
    setAltarVars(*this);
}

void Altar::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setAltarVars(*this);
}

void Altar::RevertAllVars() {
    ObjectReal::RevertAllVars();
    stopAllRoutines();
}

void Altar::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
}

void Altar::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    agent->SayDialogue("NoReasonToUse");
    StopInteraction();
}

void Altar::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
