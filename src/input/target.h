#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The point at which a pad or touch player aims.
class Target : public Component {
public:
    Ref<Node> tr;
    Ref<Movement> movement;
    float curTargetDistance = 0.0f;
    float curTargetDistanceItem = 0.0f;
    float targetOffset = 0.0f;             ///< 1 while a thrown item or a target selection is shown
    float magnitude = 0.0f;                ///< how far the aim stick is pushed
    Ref<PlayfieldObject> playfieldObject;  ///< the thing under the target
    std::string targetType;                ///< "Item", or the order that waits for a target

    bool AttackTowardTarget() const;
};

}  // namespace gorvanth
