/*
 * Defines four ObjectVars members through NOT_BUILT, giving each the result for its return type:
 * nothing for onCreate, an empty Vec2 for SetInitialPos and false for both collider checks.
 */
#include "world/objects/object_vars.h"

namespace gorvanth {

void ObjectVars::onCreate() NOT_BUILT()

Vec2 ObjectVars::SetInitialPos(Vec2 originalPosReal, Vec2 originalPos, std::string_view objectName,
    std::string_view dir, int chunkDirX, int chunkDirY, int chunkRotate) NOT_BUILT({})

bool ObjectVars::WallColliderExist(float newPosX, float newPosY) NOT_BUILT(false)

bool ObjectVars::ColliderExistPos(float newPosX, float newPosY, std::string_view colliderType) NOT_BUILT(false)

}  // namespace gorvanth
