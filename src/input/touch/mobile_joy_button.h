#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Presses a menu button when a pad button or a key is pressed.
class MobileJoyButton : public Component {
public:
    Ref<Button> button;
};

}  // namespace gorvanth
