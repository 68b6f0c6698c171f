// The fireplace: cold or burning, lit by fire and put out by water.
#include "world/objects/hazards/fireplace.h"

#include "engine/physics/collider.h"
#include "world/objects/hazards/burning_object.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Fireplace> kFireplace("Fireplace");

constexpr int kDamageThreshold = 30;
constexpr float kFlameHeight = -0.32f;
constexpr float kRaise = 0.4f;
constexpr Vec2 kColliderSize{0.64f, 0.24f};
constexpr Vec2 kColliderOffset{0, 0.04f};

}  // namespace

void Fireplace::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void Fireplace::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

// Called on creation and on each reuse. Anything the fireplace changes about these settings while
// in play is put right here.
void Fireplace::SetVars() {
    setInteractable(false);
    setDamageThreshold(kDamageThreshold);
    // Hits are not added up: two blows of 20 do not count as 40 against the threshold of 30.
    setDamageAccumulates(false);
    pickUppable = false;
    canStartFireInObject = true;
    customShadow = true;
    ambientAudio = "FlamingBarrelCrackle";
    fourDirection = true;
    shiftTowardWalls = true;
    faceAwayFromWalls = true;
    fireDoesntDamage = true;
    noMetallicSound = true;
}

void Fireplace::RevertAllVars() {
    ObjectReal::RevertAllVars();
    savedDamagerObject = {};
}

void Fireplace::onStart() {
    ObjectReal::onStart();
    // Only a fireplace in a south wall stays; one that stays stands a little higher.
    if (gc->serverPlayer) {
        // Only the server checks the direction. The early return keeps a fireplace that is being
        // removed from being raised or given flames.
        if (direction() != "S") {
            RemoveMe();
            return;
        }
        const Vec3 at = tr->position();
        // Only y changes: a fireplace placed at y = 10 ends up at 10.4. The move comes before
        // CreateFireParticles, so the flames start from the final position.
        tr->setPosition({at.x, at.y + kRaise, at.z});
    }
    if (!gc->streamingWorld && objectCollider) {
        objectCollider->setSize(kColliderSize);
        objectCollider->setOffset(kColliderOffset);
    }
    // A lit fireplace gets its flames back here; a cold one must have its crackle stopped, because
    // SetVars gives every fireplace that ambient sound.
    if (burning::lit(*this)) {
        CreateFireParticles();
    } else {
        gc->audioHandler->Stop(this, "FlamingBarrelCrackle");
    }
}

void Fireplace::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                             Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    burning::objectAction(*this, myAction);
    // Cleared last, after both calls above, so that a value set by either of them does not outlast
    // this action.
    noMoreObjectActions = false;
}

// The fire

void Fireplace::CreateFireParticles() {
    burning::createFireParticles(*this, kFlameHeight);
}

void Fireplace::StartFireInObject() {
    burning::startFire(*this);
}

void Fireplace::StopFireInObject(Ref<Agent> myAgent) {
    burning::stopFire(*this, myAgent);
}

void Fireplace::StopFireParticles() {
    ObjectReal::StopFireParticles();
    burning::stopFireParticles(*this);
}

// Destruction

void Fireplace::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Fireplace::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    // Stored before the base class begins the destruction, so that later stages can still find out
    // who caused it. The check above keeps a repeated call from replacing the first damager.
    savedDamagerObject = damagerObject;
    ObjectReal::DestroyMe(damagerObject);
}

void Fireplace::DestroyMe3() {
    ObjectReal::DestroyMe3();
    // Runs after the base class has done its own part of this stage.
    burning::leaveFire(*this);
}

// Streamed chunks

void Fireplace::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // Saved under the same elementPosition that LoadWorldData reads, so the two calls must stay a
    // matching pair.
    burning::saveLit(*this, *worldData, elementPosition);
}

void Fireplace::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    burning::loadLit(*this, *worldData, elementPosition);
}

}  // namespace gorvanth
