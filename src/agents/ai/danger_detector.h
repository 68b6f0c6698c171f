#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Marks the circle with which an agent senses danger zones.
class DangerDetector : public Component {
public:
    void onStart() override;

    Ref<Agent> agent;
};

}  // namespace gorvanth
