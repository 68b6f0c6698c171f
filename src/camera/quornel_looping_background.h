#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The slideshow behind the title menu.
class QuornelLoopingBackground : public Component {
public:
    static inline bool isInMainMenu = false;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
};

}  // namespace gorvanth
