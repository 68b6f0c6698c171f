/*
 * Defines methods of the player's label through NOT_BUILT, with no logic of their own.
 */
#include "world/objects/object_info.h"

namespace gorvanth {

void ObjectInfo::onEnable() NOT_BUILT()

void ObjectInfo::onUpdate() NOT_BUILT()

void ObjectInfo::UpdateStuff() NOT_BUILT()

void ObjectInfo::SetupForDestroy() NOT_BUILT()

void ObjectInfo::DestroyMe() NOT_BUILT()

}  // namespace gorvanth
