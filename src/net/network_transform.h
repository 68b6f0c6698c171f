#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Carries a scene object's position from the server to the clients for as long as it is enabled. A client eases
/// its copy toward the last position that came.
class NetworkTransform : public Component {
public:
    /// Forgets what it was easing toward, so that the next update starts from where the object is.
    void Reset();
    /// A position from the network.
    void receive(Vec3 position, float rotation);

    void onUpdate() override;

    /// Where a copy comes to rest: the last position that came, or where it stands if none came since the last reset.
    Vec3 settledPosition() const;

    float sendInterval = 0;  ///< seconds between sends; 0 sends continuously

private:
    Vec3 target_;
    float targetRotation_ = 0;
    bool easing_ = false;
    /// Whether a position came since the last reset.
    bool received_ = false;
};

}  // namespace gorvanth
