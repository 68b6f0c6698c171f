/*
 * Gives DoorHelper's overrides NOT_BUILT bodies in place of those in door_agents.cpp; linking both
 * would define each method twice.
 */
#include "world/objects/furniture/door_helper.h"
#include "world/objects/object_real.h"

namespace gorvanth {

void DoorHelper::onCreate() NOT_BUILT(ObjectReal::onCreate())

void DoorHelper::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

void DoorHelper::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

void DoorHelper::onTriggerExit(Ref<Collider> other) NOT_BUILT(ObjectReal::onTriggerExit(other))

}  // namespace gorvanth
