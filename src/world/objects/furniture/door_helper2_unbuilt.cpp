/*
 * Gives each DoorHelper2 override a NOT_BUILT body that names the matching ObjectReal call. The
 * working bodies are in door_agents.cpp, and a program can link only one of the two sets.
 */
#include "world/objects/furniture/door_helper2.h"
#include "world/objects/object_real.h"

namespace gorvanth {

void DoorHelper2::onCreate() NOT_BUILT(ObjectReal::onCreate())

void DoorHelper2::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

void DoorHelper2::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

void DoorHelper2::ObjectLateUpdate() NOT_BUILT(ObjectReal::ObjectLateUpdate())

void DoorHelper2::onTriggerEnter(Ref<Collider> other) NOT_BUILT(ObjectReal::onTriggerEnter(other))

void DoorHelper2::onTriggerExit(Ref<Collider> other) NOT_BUILT(ObjectReal::onTriggerExit(other))

}  // namespace gorvanth
