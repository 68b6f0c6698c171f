// The way out of a floor: a child of the exit elevator that sends the agents who touch it on.
#include "level/exit_point.h"

#include "core/game_controller.h"
#include "engine/physics/collider.h"

namespace gorvanth {

void ExitPoint::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void ExitPoint::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

/// Its routines are the waits for the other players; the elevator that holds it is what goes back to the pool.
void ExitPoint::RevertAllVars() {
    stopAllRoutines();
    waitingForEveryoneFourPlayer = false;
}

/// Agents touch it through the trigger of its template, not through its own box.
void ExitPoint::SetVars() {
    setInteractable(false);
    mouseable = false;
    gc->exitPoint = this;
    if (objectCollider) {
        objectCollider->setEnabled(false);
    }
    notRealObject = true;
    dontRecycleOrDestroy = true;
}

void ExitPoint::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    if (collidingObject && collidingObject->node()->tag == "Agent") {
        TryToExit(collidingObject->playfieldObjectAgent);
    }
}

}  // namespace gorvanth
