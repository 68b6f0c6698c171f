#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The trigger of a melee swing. It reports what it touches to the swing's hit logic.
class MeleeColliderBox : public Component {
public:
    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;

    Ref<Node> tr;
    Ref<MeleeColliders> meleeColliders;
    Ref<MeleeHitbox> meleeHitbox;
};

}  // namespace gorvanth
