#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Lays out an object's buttons at a size that suits a finger.
class MobileObjectButtons : public Component {
public:
    List<Ref<RectNode>> buttons;

    float GetBottomY(bool allowDisable) const;
};

}  // namespace gorvanth
