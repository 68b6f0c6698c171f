/*
 * Gives six of the computer's commands, those for security, crushers, water and gas, a body made
 * up solely of the NOT_BUILT() macro.
 */
#include "world/objects/machines/computer.h"

namespace gorvanth {

void Computer::TurnOffSecuritySystem(Ref<Agent> causerAgent) NOT_BUILT()

void Computer::TurnOnSecuritySystem(Ref<Agent> causerAgent) NOT_BUILT()

void Computer::OperateCrushers(Ref<Agent> causerAgent) NOT_BUILT()

void Computer::PoisonWater(Ref<Agent> causerAgent) NOT_BUILT()

void Computer::ReleaseGas(Ref<Agent> causerAgent) NOT_BUILT()

void Computer::TurnOffGas(Ref<Agent> causerAgent) NOT_BUILT()

}  // namespace gorvanth
