#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A separate hover area for a world object whose sprite is a poor one.
class ObjectMouseBox : public Component {
public:
    Ref<Node> tr;
    Ref<BoxCollider> mouseBoxCollider;
    Ref<ObjectReal> objectReal;
    Ref<ObjectSprite> objectSprite;

    Routine WaitToSetup();
};

}  // namespace gorvanth
