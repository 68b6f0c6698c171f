#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Owns routines that must outlive whoever started them. Made on first use; survives scene loads.
class CoroutineRunnerSingleton : public Component {
public:
    static Ref<CoroutineRunnerSingleton> Instance();

    /// Calls back after `duration` seconds of real time.
    void DelayCall(float duration, std::function<void()> callback);

private:
    Routine CallAfter(float duration, std::function<void()> callback);

    static inline Ref<CoroutineRunnerSingleton> instance;
};

}  // namespace gorvanth
