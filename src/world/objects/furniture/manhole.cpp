#include "world/objects/furniture/manhole.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Manhole> kManhole("Manhole", {.shape = kTileShape,
                                                   .collider = ObjectCollider::Trigger,
                                                   .pathingHelper = true});

}  // namespace
}  // namespace gorvanth
