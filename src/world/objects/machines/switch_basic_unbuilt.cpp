/*
 * Gives the four accessors of the switch's replicated flags NOT_BUILT bodies, with false for both
 * getters.
 */
#include "world/objects/machines/switch_basic.h"

namespace gorvanth {

bool SwitchBasic::switchOn() const NOT_BUILT(false)

void SwitchBasic::setSwitchOn(bool value) NOT_BUILT()

bool SwitchBasic::countdownSwitch() const NOT_BUILT(false)

void SwitchBasic::setCountdownSwitch(bool value) NOT_BUILT()

}  // namespace gorvanth
