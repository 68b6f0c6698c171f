// Where the players arrive in a level: a child of the start elevator.
#include "level/starting_point.h"

#include "core/game_controller.h"

namespace gorvanth {

void StartingPoint::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void StartingPoint::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

/// It keeps what it has; the elevator that holds it is what goes back to the pool.
void StartingPoint::RevertAllVars() {}

void StartingPoint::SetVars() {
    shiftTowardWalls = true;
    chestMoneyTier = 3;
    setInteractable(false);
    gc->startingPoint = this;
    notRealObject = true;
    setDamageAccumulates(false);
    setDamageThreshold(30);
    dontRecycleOrDestroy = true;
}

}  // namespace gorvanth
