#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A rooted plant that looks ten times a second for someone within reach, snaps its head toward them and bites
/// whoever is in its jaws when they close.
class KillerPlant : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void SetVars();

    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void MyCollision(Ref<PlayfieldObject> collidingObject);

    void PlantUpdate();
    /// `isLocal`: this peer chose the target, and tells the others.
    void Snap(Ref<PlayfieldObject> target, bool isLocal);
    /// The jaws close; called by the head's clip.
    void Bite();
    /// The snap is over; called by the head's clip.
    void StopSnap();
    Routine JustBit();
    Routine WaitForLoadCompleteEarly();

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void SimulateRb(bool isSimulated, bool changeStatus) override;

    // The head
    Ref<Node> plantHeadContainer;
    Ref<SpriteRenderer> plantHeadSprite;
    Ref<RigidBody> plantHeadRb;
    Ref<Animator> plantHeadAnimator;
    Ref<Movement> movement;  ///< on "VisionHelper", for sight tests

    // The snap
    bool snapping = false;
    bool justBit = false;  ///< the two frames in which the closing jaws hurt
    Ref<Agent> snappingAtAgent;
    bool didBiteAgent = false;
};

}  // namespace gorvanth
