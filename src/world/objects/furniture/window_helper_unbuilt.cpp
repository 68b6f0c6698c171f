/*
 * Defines WindowHelper's three life-cycle overrides through NOT_BUILT, each passing the ObjectReal
 * method that it overrides.
 */
#include "world/objects/furniture/window_helper.h"
#include "world/objects/object_real.h"

namespace gorvanth {

void WindowHelper::onCreate() NOT_BUILT(ObjectReal::onCreate())

void WindowHelper::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

void WindowHelper::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

}  // namespace gorvanth
