// The scene between two games: it lets go of the last one and loads the main scene afresh.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class BetweenLevels : public Component {
public:
    /// Its frames do nothing.
    void onCreate() override;

private:
    Routine WaitAFrame();
};

/// Passes the frame's two moments on to whatever the scene binds to them.
class LoopCheckTrigger : public Component {
public:
    List<std::function<void()>> _update_callback;
    List<std::function<void()>> _late_update_callback;

    void onUpdate() override;
    void onLateUpdate() override;
};

}  // namespace gorvanth
