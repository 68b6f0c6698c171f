// The flaming barrel: it burns from the start, and is carried, thrown, put out and relit.
#include "world/objects/hazards/flaming_barrel.h"

#include "world/objects/hazards/burning_object.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FlamingBarrel> kFlamingBarrel("FlamingBarrel");

constexpr int kDamageThreshold = 5;
constexpr float kFlameHeight = 0.24f;
// Where RevertAllVars parks the barrel's light.
constexpr Vec2 kPutAway{-100, -100};

}  // namespace

void FlamingBarrel::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void FlamingBarrel::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

// Used for new and recycled barrels alike. Unlike the fireplace, it leaves the setting for adding
// up damage untouched.
void FlamingBarrel::SetVars() {
    setInteractable(false);
    setDamageThreshold(kDamageThreshold);
    pickUppable = true;
    canStartFireInObject = true;
    customShadow = true;
    ambientAudio = "FlamingBarrelCrackle";
    setNoLight(true);
}

void FlamingBarrel::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Its light goes back to its pool; a barrel without one is fine.
    if (const Ref<Node> light = node()->find("LightTemp2(Clone)")) {
        if (const Ref<LightTemp> temp = light->get<LightTemp>()) {
            temp->RecycleMe();
        }
        // Done even when the node has no LightTemp, so that a light is not left where the barrel
        // stood.
        light->setPositionXY(kPutAway);
    }
    savedDamagerObject = {};
}

void FlamingBarrel::onStart() {
    ObjectReal::onStart();
    // The server lights every barrel at the start. A client does so only if the barrel is already
    // marked as lit or the level is "HomeBase"; otherwise it stops the crackle that SetVars chose.
    if (gc->serverPlayer || burning::lit(*this) || gc->levelType == "HomeBase") {
        CreateFireParticles();
    } else {
        gc->audioHandler->Stop(this, "FlamingBarrelCrackle");
    }
}

void FlamingBarrel::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                 Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    burning::objectAction(*this, myAction);
    // Reset after both handlers have run, so that neither can leave the flag set for the next
    // action.
    noMoreObjectActions = false;
}

// The fire

void FlamingBarrel::CreateFireParticles() {
    // Flames sit 0.24 above the barrel's origin, while the fireplace uses a negative height.
    burning::createFireParticles(*this, kFlameHeight);
}

void FlamingBarrel::StartFireInObject() {
    burning::startFire(*this);
}

void FlamingBarrel::StopFireInObject(Ref<Agent> myAgent) {
    burning::stopFire(*this, myAgent);
}

void FlamingBarrel::StopFireParticles() {
    // The base class stops its part first, then the shared burning code clears up the rest.
    ObjectReal::StopFireParticles();
    burning::stopFireParticles(*this);
}

// Destruction

void FlamingBarrel::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void FlamingBarrel::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // Destruction can be asked for again while it is under way. Returning here keeps the first
    // damager and runs the base class once.
    if (destroying) {
        return;
    }
    // Must be set before the base call, which starts the stages that lead to DestroyMe3.
    savedDamagerObject = damagerObject;
    ObjectReal::DestroyMe(damagerObject);
}

void FlamingBarrel::DestroyMe3() {
    ObjectReal::DestroyMe3();
    burning::leaveFire(*this);
}

// Streamed chunks

void FlamingBarrel::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // The lit flag goes through the same shared code as the fireplace's, at the slot given by
    // elementPosition. LoadWorldData has to read it from that slot.
    burning::saveLit(*this, *worldData, elementPosition);
}

void FlamingBarrel::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    burning::loadLit(*this, *worldData, elementPosition);
}

}  // namespace gorvanth
