/*
 * Gives the box's set-up coroutine a NOT_BUILT body.
 */
#include "world/objects/object_mouse_box.h"

namespace gorvanth {

Routine ObjectMouseBox::WaitToSetup() NOT_BUILT({})

}  // namespace gorvanth
