#include "camera/light_object.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<LightObject> kLightObject("LightObject", {.sprite = "Clear",
                                                               .collider = ObjectCollider::None,
                                                               .tangible = false});

}  // namespace
}  // namespace gorvanth
