#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// One run of belt, which carries along whatever lies on it.
class ConveyorBelt : public PlayfieldObject {
public:
    void TurnOff();

    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    std::string direction;
    Ref<BoxCollider> noWalkZone;
    Ref<PlayfieldObject> playfieldObject;
    List<Ref<Node>> imageList;
};

}  // namespace gorvanth
