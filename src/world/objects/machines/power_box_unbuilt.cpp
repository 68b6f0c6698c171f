/*
 * Gives PowerBox::ShutDown the NOT_BUILT() macro in place of a written body.
 */
#include "world/objects/machines/power_box.h"

namespace gorvanth {

void PowerBox::ShutDown() NOT_BUILT()

}  // namespace gorvanth
