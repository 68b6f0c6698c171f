/*
 * Defines fillItems through the NOT_BUILT macro in place of a written body.
 */
#include "items/random_items.h"

namespace gorvanth {

void RandomItems::fillItems() NOT_BUILT()

}  // namespace gorvanth
