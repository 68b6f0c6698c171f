/*
 * Gives LightObject's three methods their bodies through NOT_BUILT, two naming the ObjectReal call
 * they override.
 */
#include "camera/light_object.h"
#include "world/objects/object_real.h"

namespace gorvanth {

void LightObject::onCreate() NOT_BUILT(ObjectReal::onCreate())

    void LightObject::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

        void LightObject::SetVars() NOT_BUILT()

}  // namespace gorvanth
