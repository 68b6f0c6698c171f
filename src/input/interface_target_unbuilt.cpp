/*
 * Defines the cursor's coroutine with NOT_BUILT and an empty value.
 */
#include "input/interface_target.h"

namespace gorvanth {

Routine InterfaceTarget::InterfaceTargetCoroutine() NOT_BUILT({})

}  // namespace gorvanth
