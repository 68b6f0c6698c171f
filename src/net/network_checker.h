#pragma once

#include "core/fwd.h"
#include "core/singleton_mb.h"
#include "engine/engine.h"

namespace gorvanth {

/// Watches whether the device is online and how good its connection is.
class NetworkChecker : public SingletonMB<NetworkChecker> {
public:
    static inline bool IsWeakNetwork = false;

    static bool IsNotInternet();
    /// Whether online play is possible now. With `tips`, a popup says so when it is not.
    static bool CanContinue(bool tips);
};

}  // namespace gorvanth
