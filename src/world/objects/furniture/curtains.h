#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The curtains that close over the screen between levels.
class Curtains : public Component {
public:
    static inline bool CurtainsClosed = true;

    void onCreate() override;
    void onDisable() override;
    void OpenCurtains();
    void CloseCurtains();
    /// Opens them and puts the overlay away.
    void StopAnim();
    /// The overlay's clips call the three above by name.
    void onAnimationEvent(std::string_view event) override;
};

}  // namespace gorvanth
