#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Fits the menu to the phone's safe area.
class IOS_UIAdjust : public Component {
public:
    void OnMainMenuGuiEnable();
};

}  // namespace gorvanth
