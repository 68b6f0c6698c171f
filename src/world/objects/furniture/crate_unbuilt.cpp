/*
 * Gives both supply methods of Crate a NOT_BUILT() body.
 */
#include "world/objects/furniture/crate.h"

namespace gorvanth {

void Crate::AddSupplies() NOT_BUILT()

    void Crate::AddSuppliesLate() NOT_BUILT()

}  // namespace gorvanth
