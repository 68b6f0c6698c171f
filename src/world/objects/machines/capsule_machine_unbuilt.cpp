/*
 * Supplies the hacked accessors through NOT_BUILT, with false for the getter.
 */
#include "world/objects/machines/capsule_machine.h"

namespace gorvanth {

bool CapsuleMachine::hacked() const NOT_BUILT(false)

    void CapsuleMachine::setHacked(bool value) NOT_BUILT()

}  // namespace gorvanth
