/*
 * Defines the six BuildMode methods that change walls, floors and objects through the NOT_BUILT
 * macro; the search for objects and the selection boxes are not among them.
 */
#include "world/objects/furniture/build_mode.h"

namespace gorvanth {

void BuildMode::BuildWall(Vec2 myPos, Ref<Agent> myAgent) NOT_BUILT()

void BuildMode::RemoveWall(Vec2 myPos, Ref<Agent> myAgent) NOT_BUILT()

void BuildMode::BuildFloor(Vec2 myPos, Ref<Agent> myAgent) NOT_BUILT()

void BuildMode::RemoveFloor(Vec2 myPos, Ref<Agent> myAgent) NOT_BUILT()

void BuildMode::BuildObject(Vec2 myPos, std::string objectName, Ref<Agent> myAgent) NOT_BUILT()

void BuildMode::RemoveObject(Ref<ObjectReal> myObject, Ref<Agent> myAgent) NOT_BUILT()

}  // namespace gorvanth
