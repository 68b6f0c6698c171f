#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A ram that shoots out of a wall.
class Crusher : public ObjectReal {
public:
    void Crush(Ref<Agent> myAgent);
    void ToggleFunctional();

    Vec3 originalPosition() const;  ///< where the head rests
    void setOriginalPosition(Vec3 value);
};

}  // namespace gorvanth
