/*
 * Defines three SecurityCam members through NOT_BUILT; the securityType getter also passes it an
 * unbuiltValue string.
 */
#include "world/objects/machines/security_cam.h"

namespace gorvanth {

void SecurityCam::ToggleFunctional() NOT_BUILT()

const std::string & SecurityCam::securityType() const NOT_BUILT(unbuiltValue<std::string>())

void SecurityCam::setSecurityType(std::string value) NOT_BUILT()

}  // namespace gorvanth
