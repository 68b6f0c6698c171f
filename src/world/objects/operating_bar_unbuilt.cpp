/*
 * Supplies OperatingBar::onStart through NOT_BUILT, with no result to give.
 */
#include "world/objects/operating_bar.h"

namespace gorvanth {

void OperatingBar::onStart() NOT_BUILT()

}  // namespace gorvanth
