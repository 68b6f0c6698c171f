#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The session with the messaging service.
class IMComponent : public Component {
public:
    bool isFinishLoad = false;

    /// Starts the messaging service's client once the platform SDK is up.
    void Init();
    /// Logs in to the messaging service as the platform's user.
    void Login(std::string userId);
};

}  // namespace gorvanth
