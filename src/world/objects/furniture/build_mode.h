#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Lets a player put up and take down walls, floors and objects.
class BuildMode : public Component {
public:
    void BuildWall(Vec2 myPos, Ref<Agent> myAgent);
    void RemoveWall(Vec2 myPos, Ref<Agent> myAgent);
    void BuildFloor(Vec2 myPos, Ref<Agent> myAgent);
    void RemoveFloor(Vec2 myPos, Ref<Agent> myAgent);
    void BuildObject(Vec2 myPos, std::string objectName, Ref<Agent> myAgent);
    void RemoveObject(Ref<ObjectReal> myObject, Ref<Agent> myAgent);
};

}  // namespace gorvanth
