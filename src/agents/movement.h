#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace gorvanth {

struct SightOptions {
    bool includeItemsCanPass = false;
    bool includeSolidWindows = false;
};

/// Moves and turns an agent, item, bullet or moving object, knocks it about, and answers what it can see. Angles are
/// degrees, counter-clockwise from east; "Tr" forms turn the node, the others the rigid body.
class Movement : public Component {
public:
    void onCreate() override;
    void RevertAllVars();
    void SetPhysics(std::string physicsType);
    void PathStop();
    void LateUpdateMovement();

    // Moves and distances
    void MoveForwardAtSpeed(int speed);
    void MoveForwardRBExact(float distance);
    void MoveForwardRBExactOffset(float distance);
    void MoveForwardTransform(float distance);
    void MoveNormal();
    void SetPositionTransform(int x, int y);
    void SetPositionRigidBody(int x, int y);
    void SetPositionToObject(Ref<Node> other);
    void SetPositionToMouse(Ref<CameraScript> camera);
    float GetDistance(Ref<Node> object1, Ref<Node> object2);
    float GetDistanceMouse(Ref<Node> object1, Ref<CameraScript> camera);

    // Turning; "Offset" points the up axis at the target
    void RotateToObject(Ref<Node> other);
    void RotateToObject(Ref<PlayfieldObject> other);
    void RotateToObjectTr(Ref<Node> other);
    void RotateToObjectTr(Ref<PlayfieldObject> other);
    void RotateToObjectOffset(Ref<Node> other);
    void RotateToObjectOffsetTr(Ref<Node> other);
    void RotateAwayObjectOffset(Ref<Node> other);
    void RotateAwayObjectOffsetTr(Ref<Node> other);
    void RotateToAgent(Ref<Agent> otherAgent);
    void RotateToAgentTr(Ref<Agent> otherAgent);
    void RotateToPosition(Vec3 position);
    void RotateToPositionTr(Vec3 position);
    void RotateToPositionOffset(Vec3 position);
    void RotateToPositionOffsetTr(Vec3 position);
    void RotateToAngle(float angle);
    void RotateToAngleTransform(float angle);
    float RotateToAngle8Dir(float myAngle);

    // Turning to the pointer; here the plain forms point the up axis at it
    void RotateToMouse(Ref<CameraScript> camera);
    void RotateToMouseTr(Ref<CameraScript> camera);
    void RotateToMouseOffset(Ref<CameraScript> camera);
    void RotateToMouseTrOffset(Ref<CameraScript> camera);

    // The eight facings as names, angles and network bytes (1 "N" clockwise to 8 "NW", 0 none)
    static std::string FindAngle8Dir(float myAngle);
    static std::string FindAngleFromByte(int myAngle);
    static float FindRotationFromByte(int myAngle);
    static int FindByteFromPlayerDir(std::string_view playerDir);
    static float FindAngleFromDirReverse(std::string_view myDir);
    std::string GetDirection8();

    // Knock-back; `knockerObject` is held responsible and may be empty
    void KnockBack(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject);
    void KnockBackSameForEveryone(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject);
    void KnockBackCharge(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject);
    void KnockBackRocket(Vec3 rot, float strength, Ref<PlayfieldObject> knockerObject);
    void KnockBackItem(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject);
    void KnockBackBump(Ref<PlayfieldObject> other, float strength, Ref<PlayfieldObject> knockerObject);
    void KnockBackBullet(float rotation, float strength, bool offset, Ref<PlayfieldObject> knockerObject);
    void KnockBackBullet(Ref<Node> other, float strength, bool offset, Ref<PlayfieldObject> knockerObject);
    void KnockbackSpecificVelocity(Vec2 myVelocity, float strength, Ref<PlayfieldObject> knockerObject);
    void KnockBackSpecificAngleFromPoint(float rotation, float strength, float specificAngle,
                                         Ref<PlayfieldObject> knockerObject);
    void KnockBackSpecificAngleFromPoint(Ref<Node> other, float strength, float specificAngle,
                                         Ref<PlayfieldObject> knockerObject);
    void KnockForward(float rotation, float strength, bool offset);
    void Throw(float strength);
    void Spill(float strength, Ref<Node> towardObject, Ref<Node> awayObject);
    float FindKnockBackStrength(float strength);
    void SetRecentlyKnockedBack(Ref<PlayfieldObject> knockerObject);
    void BouncyPhysics(float strength);
    void TurnOnCollisionMult(bool knockingForward);
    Routine TurnOnCollisionMult2();
    void ContinueBumping();
    Routine KnockBackAfter(float strength);
    Routine StunLockAfter();
    Routine KnockBackBumpWait();
    Routine KnockBackBumpWait2(Vec2 myForce);
    Routine LungeAfter();

    // Walking and charging
    void PlayerMovement();
    void StartChargingForward();
    void StopChargingForward();
    Routine StopChargingFailSafe();
    void DizzyMovement();
    void MindControlWalk(Vec2 playerForce, Vec2 dirNormalized, float targetRot, bool useDirNormalized);

    // Sight; `LOSType` is "Normal" (the view cone), "360" or "Behind"
    bool HasLOSPosition(Vec3 otherPos, std::string_view LOSType, Ref<Agent> originalAgent = {},
                        Ref<PlayfieldObject> aimAtObject = {});
    bool HasLOSObject(Ref<PlayfieldObject> myPlayfieldObject, std::string_view LOSType, SightOptions options = {});
    bool HasLOSObjectInteract(Ref<Node> other);
    bool HasLOSItemInteract(Ref<Item> myItem);
    bool HasShotLine(Ref<PlayfieldObject> myPlayfieldObject);
    bool HasShotLineGlassWall(Ref<PlayfieldObject> myPlayfieldObject, float yOffset = 0);
    bool HasLOSObject360(Ref<PlayfieldObject> myPlayfieldObject);
    bool HasLOSObject360IncludingObjects(Ref<PlayfieldObject> myPlayfieldObject);
    bool HasLOSObjectNormal(Ref<PlayfieldObject> otherObject);
    bool HasLOSObjectBehind(Ref<PlayfieldObject> myPlayfieldObject);
    bool HasLOSCombat(Ref<PlayfieldObject> myPlayfieldObject);
    bool HasLOSAgent(Ref<Agent> otherAgent);
    bool HasLOSAgent360(Ref<Agent> otherAgent);
    bool HasLOSPosition360(Vec3 otherPos);
    bool HasLOSPosition360IncludingObjects(Vec3 otherPos);
    bool HasLOSPositionNormal(Vec3 otherPos);
    bool HasLOSPosition360FourDirection(Vec3 otherPos);
    bool InVisionBounds(Ref<PlayfieldObject> myPlayfieldObject);
    bool InVisionBoundsAgent(Ref<Agent> otherAgent);
    bool InVisionBoundsPos(Vec3 myPos);
    /// The one multi-hit ray of the sight tests, toward the point; its hits, nearest first, stay in `hitsAlloc`.
    const List<RayHit>& CastSightRay(Vec2 toward, LayerMask mask, float length);

    // Aiming
    Ref<PlayfieldObject> FindAimTarget(bool mustUseProjectile);
    void AutoAim(Ref<Agent> myAgent, Ref<PlayfieldObject> target, Ref<Bullet> bullet);

    // Links
    Ref<RigidBody> rb;
    Ref<Node> tr;
    Ref<CircleCollider> myCircleCollider;
    Ref<PlayfieldObject> playfieldObject;
    Ref<Agent> agent;
    bool isAgent = false;

    // Set by the object's template
    const PhysicsMaterial* normalPhysics = nullptr;
    const PhysicsMaterial* bouncyPhysics = nullptr;
    const PhysicsMaterial* bouncyLightPhysics = nullptr;
    Ref<Node> objectTarget;
    LayerMask myLayerMask;
    LayerMask myLayerMaskItemsCanPass;
    LayerMask myLayerMaskEfficient;
    LayerMask myLayerMaskAllObjects;
    LayerMask myLayerMaskAllObjectsAndDoors;
    LayerMask myLayerMaskGlassWall;

    // The tags that the sight tests sort their hits by
    const std::string tagWall = "Wall";
    const std::string tagObjectReal = "ObjectReal";
    const std::string tagAgentSprite = "AgentSprite";
    const std::string tagDangerDetector = "DangerDetector";
    const std::string tagFire = "Fire";

    // Scratch of the sight tests: the hits of the last ray, at most 15, and the one under examination
    List<RayHit> hitsAlloc;
    Ref<Collider> myCollider;

    // Knock-back state
    static inline List<int> recentlySpilledAngles;  ///< the last five angles that Spill used
    bool knockBackBumpedRecently = false;
    bool continueBumping = false;
    RoutineHandle knockBackBumpCoroutine;
    RoutineHandle knockBackAfterCoroutine;
    RoutineHandle stunLockCoroutine;
    std::string curPhysicsType;

    // Walking state
    RoutineHandle stopChargingCoroutine;
    float chargingForwardInPlaceTime = 0;
    Vec3 prevChargePos;
    float dizzyCountdown = 0;  ///< physics steps
    float EWDizzyDir = 0;
    float NSDizzyDir = 0;
    float mostRecentTargetRot = 0;
    bool wasWalking = false;
    bool plyerStopMoveTrigger = false;
    Vec2 prevPosition;  ///< at the last after-frame pass
};

}  // namespace gorvanth
