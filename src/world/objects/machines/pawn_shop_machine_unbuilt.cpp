/*
 * Defines the hacked accessors through NOT_BUILT, the getter's with 0.
 */
#include "world/objects/machines/pawn_shop_machine.h"

namespace gorvanth {

int PawnShopMachine::hacked() const NOT_BUILT(0)

    void PawnShopMachine::setHacked(int value) NOT_BUILT()

}  // namespace gorvanth
