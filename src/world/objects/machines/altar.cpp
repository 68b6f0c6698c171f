// The altar: decor that nobody uses, though it takes a corpse that a player offers it.
#include "world/objects/machines/altar.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "net/object_mult.h"
#include "net/object_mult_object.h"
#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Altar> kAltar("Altar", {.animator = true});

constexpr int kDamageThreshold = 30;
/// Enough to burst a corpse, as eating the last of it does.
constexpr float kOfferingDamage = -20;
/// The count travels in one byte.
constexpr int kMostOfferings = 255;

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

void Altar::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                         Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions && myAction == "ChoseOffering" && causerAgent && extraObject) {
        ChoseOffering(causerAgent, extraObject);
    }
    noMoreObjectActions = false;
}

/// The corpse bursts on the altar, which counts it. A client asks the server, which decides.
void Altar::ChoseOffering(Ref<Agent> causerAgent, Ref<PlayfieldObject> offeredObject) {
    if (!gc->serverPlayer) {
        causerAgent->objectMult->ObjectAction(objectNetID, "ChoseOffering",
                                              {.extraObjectID = offeredObject->objectNetID});
        return;
    }
    const Ref<Agent> corpse = offeredObject->playfieldObjectAgent;
    if (!corpse || !corpse->dead() || corpse->resurrect) {
        return;
    }
    gc->audioHandler->Play(this, "MakeOffering");
    corpse->statusEffects->ChangeHealth(kOfferingDamage);
    setOfferingsMade(offeringsMade() + 1);
}

int Altar::offeringsMade() const {
    return ora->objectInt1();
}

void Altar::setOfferingsMade(int count) {
    ora->setObjectInt1(clamp(count, 0, kMostOfferings));
}

}  // namespace gorvanth
