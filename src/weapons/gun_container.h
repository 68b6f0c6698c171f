#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

#include <string_view>

namespace gorvanth {

/// Passes the events of the shooting clips on to the gun.
class GunContainer : public Component {
public:
void onStart() override;
void onAnimationEvent(std::string_view event) override;
void stopShootAnim();

Ref<Gun> gun;
};

} // namespace gorvanth
