// The phone edition's one short notice. It shows in the engine's toast, over everything, and goes to the log.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class ToastUtils {
public:
    /// Returns at once; the notice waits its turn behind those already showing.
    static void showToast(std::string text);
};

namespace utils {

/// The same notice, by the other name the platform code uses.
using ToastUtils = gorvanth::ToastUtils;

}  // namespace utils

}  // namespace gorvanth
