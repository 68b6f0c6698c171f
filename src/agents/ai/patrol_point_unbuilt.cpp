/*
 * Gives PatrolPoint::onStart a body through NOT_BUILT, without an argument.
 */
#include "agents/ai/patrol_point.h"

namespace gorvanth {

void PatrolPoint::onStart() NOT_BUILT()

}  // namespace gorvanth
