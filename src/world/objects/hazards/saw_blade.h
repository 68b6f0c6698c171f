#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A spinning saw on a straight track out from a wall, found only in the industrial districts. It runs out at
/// 3 units a second to one tile short of the far wall and back again for ever, hurting and knocking back what it
/// touches, and holds people back who are about to walk across its track.
class SawBlade : public ObjectReal {
public:
    static constexpr float kSpeed = 3;
    static constexpr int kLongestTrack = 6;

    // Life cycle
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SetVars();
    Routine StartLate();

    // Running and hitting
    void MyCollision(Ref<PlayfieldObject> collidingObject);
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void SetupDanger();
    void UpdateDanger();
    bool MustStop(Ref<Agent> myAgent);
    void AnimationSequence();
    Routine SetAnimationFrames();
    void DangerOff();
    void ChangePathing();

    // Switching and damage
    void ToggleFunctional();
    void MakeFunctional() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void SimulateRb(bool isSimulated, bool changeStatus) override;

    // Replicated
    Vec3 originalPosition() const;  ///< where the run starts, at the wall
    void setOriginalPosition(Vec3 value);
    Vec3 sawBladeTrackOriginalPos() const;  ///< where the track stays while the saw runs
    void setSawBladeTrackOriginalPos(Vec3 value);
    float limit1() const;  ///< the upper turning coordinate
    void setLimit1(float value);
    float limit2() const;  ///< the lower turning coordinate
    void setLimit2(float value);

    std::string movementDirection = "S";
    Ref<Node> myBlocker;
    Ref<Node> sawBladeTrack;
    bool clientCanStartMoving = false;
    int animateSpriteID = 0;
    int animateSpriteID2 = 0;
    bool foundWall = false;
    int stepCount = 0;
    bool startedLate = false;
    float animationCountdown = 0;  ///< seconds to the next spinning frame
    int animationFrame = 0;

private:
    void HoldAgents();
};

}  // namespace gorvanth
