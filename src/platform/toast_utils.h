#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Short notices that vanish by themselves.
class ToastUtils {
public:
    static void showToast(std::string text);
};

}  // namespace gorvanth
