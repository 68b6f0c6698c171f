#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

/// Gives a menu button its sound as the pointer comes onto it.
class FollowButtonHelper : public Component, public engine::HoverHandler {
public:
    /// Leaving the button is silent.
    void onPointerEnter(const engine::PointerEvent& event) override;
};

}  // namespace gorvanth
