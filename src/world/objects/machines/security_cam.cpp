#include "world/objects/machines/security_cam.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<SecurityCam> kSecurityCam("SecurityCam", {.collider = ObjectCollider::None});

}  // namespace
}  // namespace gorvanth
