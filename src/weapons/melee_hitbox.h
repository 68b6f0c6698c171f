#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Resolves everything that a swing touches.
class MeleeHitbox : public Component {
public:
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void RevertAllVars();
    void MeleeHitboxUpdate();
    /// Ends the swing.
    void SetDisabled();
    void HitObject(Ref<Node> hitObject, bool fromClient);
    void HitAftermath(Ref<Node> hitObject, bool fromClient, Ref<Agent> otherAgent, std::string meleeType);
    void MeleeHitEffect(Ref<Node> hitObject);
    void FakeHit(Ref<Node> hitObject);
    bool ObjectListContains(Ref<Node> hitObject);
    bool HasLOSMelee(Ref<PlayfieldObject> playfieldObject);
    /// The hitbox that a node tagged "MeleeHitbox" belongs to: its own, or that of the rig its collider box is part of.
    static Ref<MeleeHitbox> OwnerOf(Ref<Node> meleeNode);

    // Parts
    Ref<Node> tr;
    Ref<Melee> myMelee;
    Ref<BoxCollider> boxCollider2D;
    Ref<MeleeColliderBox> meleeColliderBox;
    float boxColliderDefaultSizeX = 0.16f;
    float boxColliderDefaultSizeY = 0.16f;
    float boxColliderDefaultOffsetX = 0;
    float boxColliderDefaultOffsetY = 0;
    LayerMask myLayerMask;

    // This swing
    List<Ref<Node>> objectList;  ///< already touched
    bool hitWall = false;
    int hitWall2 = 0;  ///< a giant's swing: 1 after the first wall, 2 after its freeze frames
    bool canHitMore = true;
    bool justHitWindow = false;
};

}  // namespace gorvanth
