#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The editor in which the player arranges the touch controls.
class UISettingPanelWindow : public Component {
public:
    static inline bool ControlModeBool = false;  ///< true in the new control mode

    void SetMode();
    void OnBtnCancelClick();
};

}  // namespace gorvanth
