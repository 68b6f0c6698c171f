/*
 * Defines the vent's operations and the accessors of its three replicated flags through NOT_BUILT,
 * which is given false in each getter that returns a bool.
 */
#include "world/objects/hazards/gas_vent.h"

namespace gorvanth {

void GasVent::Operate(Ref<Agent> myAgent) NOT_BUILT()

void GasVent::TurnOffGas() NOT_BUILT()

bool GasVent::releasedGas() const NOT_BUILT(false)

void GasVent::setReleasedGas(bool value) NOT_BUILT()

bool GasVent::stoppedGas() const NOT_BUILT(false)

void GasVent::setStoppedGas(bool value) NOT_BUILT()

bool GasVent::constantSpew() const NOT_BUILT(false)

void GasVent::setConstantSpew(bool value) NOT_BUILT()

}  // namespace gorvanth
