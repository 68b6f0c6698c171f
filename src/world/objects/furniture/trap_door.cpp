#include "world/objects/furniture/trap_door.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<TrapDoor> kTrapDoor("TrapDoor",
                                         {.shape = kTileShape, .collider = ObjectCollider::Trigger, .tangible = false});

}  // namespace
}  // namespace gorvanth
