#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The session with the messaging service.
class IMComponent : public Component {
public:
    bool isFinishLoad = false;
};

}  // namespace gorvanth
