#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Turns with the swing, and takes the events of the swing clips.
class MeleeContainer : public Component {
public:
    void onCreate() override;
    void onAnimationEvent(std::string_view event) override;
    void SetCanDamage();
    void SetCantDamage();
    void SetCanAttackAgain();
    void SetCanMove();
    void stopMeleeAnim();

    Ref<Melee> melee;
    Ref<MeleeColliders> meleeColliders;
};

}  // namespace gorvanth
