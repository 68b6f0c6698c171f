#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The colliders that sweep along a punch, a stab or a swing.
class MeleeColliders : public Component {
public:
    void onCreate() override;
    void onDisable() override;
    void onFixedUpdate() override;
    /// Which collider of a group belongs to the swing's scale: 1 to 10 for the fist, 1 to 5 for a stab or swing.
    static int FistBand(float scale);
    static int BladeBand(float scale);

    Ref<Melee> melee;
    Ref<MeleeHitbox> meleeHitbox;
    Ref<Node> tr;
    Ref<Node> go;
    Ref<Node> meleeTr;
    Ref<Node> arm1Tr;
    Ref<Node> meleeHitboxTr;
    Ref<Node> fistTr;
    Ref<Node> stabTr;
    Ref<Node> swingTr;
    Array<Ref<Node>, 10> fistColliders;
    Array<Ref<Node>, 5> stabColliders;
    Array<Ref<Node>, 5> swingColliders;
    float myScale = 0;
};

}  // namespace gorvanth
