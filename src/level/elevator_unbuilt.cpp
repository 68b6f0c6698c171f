/*
 * Gives the methods of Elevator listed here a body through the NOT_BUILT macro instead of real
 * elevator logic. Most overrides hand it the matching ObjectReal call, while the elevator's own
 * methods hand it a plain result such as false, 0 or {}, or nothing when they return void. The
 * signatures match those in elevator.cpp, so one program can link only one of the two.
 */
#include "level/elevator.h"
#include "world/objects/object_real.h"

namespace gorvanth {

// NOT_BUILT stands where the function body belongs, so it has to expand to a complete one.
void Elevator::onCreate() NOT_BUILT(ObjectReal::onCreate())

void Elevator::onStart() NOT_BUILT(ObjectReal::onStart())

void Elevator::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

void Elevator::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

void Elevator::SetVars() NOT_BUILT()

void Elevator::CreateStartingPoint() NOT_BUILT()

void Elevator::CreateExitPoint() NOT_BUILT()

Routine Elevator::CreateExitPointAtStart() NOT_BUILT({})

Routine Elevator::DelayActive() NOT_BUILT({})

void Elevator::Interact(Ref<Agent> agent) NOT_BUILT(ObjectReal::Interact(agent))

void Elevator::DetermineButtons() NOT_BUILT(ObjectReal::DetermineButtons())

void Elevator::PressedButton(std::string buttonText) NOT_BUILT(ObjectReal::PressedButton(buttonText))

void Elevator::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount)
    NOT_BUILT(ObjectReal::DamagedObject(damagerObject, damageAmount))

void Elevator::SetObjectNameDisplay(Ref<Agent> agent) NOT_BUILT(ObjectReal::SetObjectNameDisplay(agent))

bool Elevator::BigQuestRunning(Ref<Agent> agent) NOT_BUILT(false)

int Elevator::elevatorLocation() const NOT_BUILT(0)

void Elevator::setElevatorLocation(int value) NOT_BUILT()

}  // namespace gorvanth
