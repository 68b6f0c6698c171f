#include "world/objects/furniture/ambient_object.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<AmbientObject> kAmbientObject("AmbientObject", {.sprite = "Clear",
                                                                     .collider = ObjectCollider::None,
                                                                     .tangible = false});

}  // namespace
}  // namespace gorvanth
