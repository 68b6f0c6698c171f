#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Passes the events of the shooting clips on to the gun.
class GunContainer : public Component {
public:
    void onStart() override;
    void onAnimationEvent(std::string_view event) override;
    void stopShootAnim();

    Ref<Gun> gun;
};

}  // namespace gorvanth
