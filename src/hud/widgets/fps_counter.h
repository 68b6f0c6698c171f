#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Shows the frame rate, read four times a second, while the option is on.
class FPSCounter : public Component {
public:
    float frameCount = 0;  ///< frames since the last reading
    float dt = 0;          ///< seconds since the last reading
    float fps = 0;
    float updateRate = 4;  ///< readings a second
    Ref<Label> myText;
    int myFPS = 0;

    void onStart() override;
    void UpdateFPSCounter();
};

}  // namespace gorvanth
