/*
 * Defines fillObjectItems through the NOT_BUILT macro in place of a written body.
 */
#include "items/random_object_items.h"

namespace gorvanth {

void RandomObjectItems::fillObjectItems() NOT_BUILT()

}  // namespace gorvanth
