/*
 * Supplies the definitions of the listed ExitPoint members through NOT_BUILT. The argument given
 * to the macro follows the return type: false for the yes-or-no queries, an empty brace pair for
 * the Routine members, and nothing for the void ones.
 */
#include "level/exit_point.h"
#include "world/objects/object_real.h"

namespace gorvanth {

void ExitPoint::TryToExit(Ref<Agent> myAgent) NOT_BUILT()

bool ExitPoint::DetermineIfCanExit() NOT_BUILT(false)

bool ExitPoint::DetermineIfCanBodyguardExit(Ref<Agent> myAgent) NOT_BUILT(false)

void ExitPoint::EmployeesExit(Ref<Agent> myAgent) NOT_BUILT()

void ExitPoint::FinishLevel(Ref<Agent> myAgent) NOT_BUILT()

void ExitPoint::DoExitUnlocks() NOT_BUILT()

Routine ExitPoint::ExitTutorialDelayed() NOT_BUILT({})

bool ExitPoint::checkAllAgentsHaveLeft(Ref<Agent> myAgent) NOT_BUILT(false)

void ExitPoint::SwitchCameraMult(Ref<Agent> myAgent) NOT_BUILT()

Routine ExitPoint::SwitchCamera(Ref<Agent> myAgent) NOT_BUILT({})

Routine ExitPoint::SwitchCameraFourPlayer(Ref<Agent> myAgent) NOT_BUILT({})

Routine ExitPoint::FourPlayerWaitForEveryoneToFinishLevel() NOT_BUILT({})

}  // namespace gorvanth
