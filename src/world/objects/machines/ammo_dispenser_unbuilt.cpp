/*
 * Supplies the dispenser's hacked accessors through NOT_BUILT, with 0 for the getter.
 */
#include "world/objects/machines/ammo_dispenser.h"

namespace gorvanth {

int AmmoDispenser::hacked() const NOT_BUILT(0)

    void AmmoDispenser::setHacked(int value) NOT_BUILT()

}  // namespace gorvanth
