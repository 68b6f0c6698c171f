#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Destroys its scene object two seconds after it is enabled.
class AutoDestroyAfterDisable : public Component {
public:
    void onEnable() override;
};

}  // namespace gorvanth
