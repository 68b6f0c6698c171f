#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Lays out an object's buttons at a size that suits a finger.
class MobileObjectButtons : public Component {
public:
    List<Ref<RectNode>> buttons;

    /// On the phone: larger buttons, one below the other, with larger text.
    void onEnable() override;
    /// The lowest world y of the buttons, of the shown ones unless `allowDisable`; 1000 for none.
    float GetBottomY(bool allowDisable) const;
};

}  // namespace gorvanth
