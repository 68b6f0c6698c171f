#include "agents/movement.h"

namespace gorvanth {

void Movement::onCreate() NOT_BUILT()

void Movement::RevertAllVars() NOT_BUILT()

void Movement::SetPhysics(std::string physicsType) NOT_BUILT()

void Movement::PathStop() NOT_BUILT()

void Movement::LateUpdateMovement() NOT_BUILT()

void Movement::MoveForwardAtSpeed(int speed) NOT_BUILT()

void Movement::MoveForwardRBExact(float distance) NOT_BUILT()

void Movement::MoveForwardRBExactOffset(float distance) NOT_BUILT()

void Movement::MoveForwardTransform(float distance) NOT_BUILT()

void Movement::MoveNormal() NOT_BUILT()

void Movement::SetPositionTransform(int x, int y) NOT_BUILT()

void Movement::SetPositionRigidBody(int x, int y) NOT_BUILT()

void Movement::SetPositionToObject(Ref<Node> other) NOT_BUILT()

void Movement::SetPositionToMouse(Ref<CameraScript> camera) NOT_BUILT()

float Movement::GetDistance(Ref<Node> object1, Ref<Node> object2) NOT_BUILT(0)

float Movement::GetDistanceMouse(Ref<Node> object1, Ref<CameraScript> camera) NOT_BUILT(0)

void Movement::RotateToObject(Ref<Node> other) NOT_BUILT()

void Movement::RotateToObject(Ref<PlayfieldObject> other) NOT_BUILT()

void Movement::RotateToObjectTr(Ref<Node> other) NOT_BUILT()

void Movement::RotateToObjectTr(Ref<PlayfieldObject> other) NOT_BUILT()

void Movement::RotateToObjectOffset(Ref<Node> other) NOT_BUILT()

void Movement::RotateToObjectOffsetTr(Ref<Node> other) NOT_BUILT()

void Movement::RotateAwayObjectOffset(Ref<Node> other) NOT_BUILT()

void Movement::RotateAwayObjectOffsetTr(Ref<Node> other) NOT_BUILT()

void Movement::RotateToAgent(Ref<Agent> otherAgent) NOT_BUILT()

void Movement::RotateToAgentTr(Ref<Agent> otherAgent) NOT_BUILT()

void Movement::RotateToPosition(Vec3 position) NOT_BUILT()

void Movement::RotateToPositionTr(Vec3 position) NOT_BUILT()

void Movement::RotateToPositionOffset(Vec3 position) NOT_BUILT()

void Movement::RotateToPositionOffsetTr(Vec3 position) NOT_BUILT()

void Movement::RotateToAngle(float angle) NOT_BUILT()

void Movement::RotateToAngleTransform(float angle) NOT_BUILT()

float Movement::RotateToAngle8Dir(float myAngle) NOT_BUILT(0)

void Movement::RotateToMouse(Ref<CameraScript> camera) NOT_BUILT()

void Movement::RotateToMouseTr(Ref<CameraScript> camera) NOT_BUILT()

void Movement::RotateToMouseOffset(Ref<CameraScript> camera) NOT_BUILT()

void Movement::RotateToMouseTrOffset(Ref<CameraScript> camera) NOT_BUILT()

std::string Movement::FindAngle8Dir(float myAngle) NOT_BUILT({})

std::string Movement::FindAngleFromByte(int myAngle) NOT_BUILT({})

float Movement::FindRotationFromByte(int myAngle) NOT_BUILT(0)

int Movement::FindByteFromPlayerDir(std::string_view playerDir) NOT_BUILT(0)

float Movement::FindAngleFromDirReverse(std::string_view myDir) NOT_BUILT(0)

std::string Movement::GetDirection8() NOT_BUILT({})

void Movement::KnockBack(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject) NOT_BUILT()

void Movement::KnockBackSameForEveryone(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject) NOT_BUILT()

void Movement::KnockBackCharge(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject) NOT_BUILT()

void Movement::KnockBackRocket(Vec3 rot, float strength, Ref<PlayfieldObject> knockerObject) NOT_BUILT()

void Movement::KnockBackItem(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject) NOT_BUILT()

void Movement::KnockBackBump(Ref<PlayfieldObject> other, float strength, Ref<PlayfieldObject> knockerObject) NOT_BUILT()

void Movement::KnockBackBullet(float rotation, float strength, bool offset, Ref<PlayfieldObject> knockerObject)
    NOT_BUILT()

void Movement::KnockBackBullet(Ref<Node> other, float strength, bool offset, Ref<PlayfieldObject> knockerObject)
    NOT_BUILT()

void Movement::KnockbackSpecificVelocity(Vec2 myVelocity, float strength, Ref<PlayfieldObject> knockerObject)
    NOT_BUILT()

void Movement::KnockBackSpecificAngleFromPoint(float rotation, float strength, float specificAngle,
    Ref<PlayfieldObject> knockerObject) NOT_BUILT()

void Movement::KnockBackSpecificAngleFromPoint(Ref<Node> other, float strength, float specificAngle,
    Ref<PlayfieldObject> knockerObject) NOT_BUILT()

void Movement::KnockForward(float rotation, float strength, bool offset) NOT_BUILT()

void Movement::Throw(float strength) NOT_BUILT()

void Movement::Spill(float strength, Ref<Node> towardObject, Ref<Node> awayObject) NOT_BUILT()

float Movement::FindKnockBackStrength(float strength) NOT_BUILT(0)

void Movement::SetRecentlyKnockedBack(Ref<PlayfieldObject> knockerObject) NOT_BUILT()

void Movement::BouncyPhysics(float strength) NOT_BUILT()

void Movement::TurnOnCollisionMult(bool knockingForward) NOT_BUILT()

Routine Movement::TurnOnCollisionMult2() NOT_BUILT({})

void Movement::ContinueBumping() NOT_BUILT()

Routine Movement::KnockBackAfter(float strength) NOT_BUILT({})

Routine Movement::StunLockAfter() NOT_BUILT({})

Routine Movement::KnockBackBumpWait() NOT_BUILT({})

Routine Movement::KnockBackBumpWait2(Vec2 myForce) NOT_BUILT({})

Routine Movement::LungeAfter() NOT_BUILT({})

void Movement::PlayerMovement() NOT_BUILT()

void Movement::StartChargingForward() NOT_BUILT()

void Movement::StopChargingForward() NOT_BUILT()

Routine Movement::StopChargingFailSafe() NOT_BUILT({})

void Movement::DizzyMovement() NOT_BUILT()

void Movement::MindControlWalk(Vec2 playerForce, Vec2 dirNormalized, float targetRot, bool useDirNormalized) NOT_BUILT()

bool Movement::HasLOSPosition(Vec3 otherPos, std::string_view LOSType, Ref<Agent> originalAgent,
    Ref<PlayfieldObject> aimAtObject) NOT_BUILT(false)

bool Movement::HasLOSObject(Ref<PlayfieldObject> myPlayfieldObject, std::string_view LOSType, SightOptions options)
    NOT_BUILT(false)

bool Movement::HasLOSObjectInteract(Ref<Node> other) NOT_BUILT(false)

bool Movement::HasLOSItemInteract(Ref<Item> myItem) NOT_BUILT(false)

bool Movement::HasShotLine(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(false)

bool Movement::HasShotLineGlassWall(Ref<PlayfieldObject> myPlayfieldObject, float yOffset) NOT_BUILT(false)

bool Movement::HasLOSObject360(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(false)

bool Movement::HasLOSObject360IncludingObjects(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(false)

bool Movement::HasLOSObjectNormal(Ref<PlayfieldObject> otherObject) NOT_BUILT(false)

bool Movement::HasLOSObjectBehind(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(false)

bool Movement::HasLOSCombat(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(false)

bool Movement::HasLOSAgent(Ref<Agent> otherAgent) NOT_BUILT(false)

bool Movement::HasLOSAgent360(Ref<Agent> otherAgent) NOT_BUILT(false)

bool Movement::HasLOSPosition360(Vec3 otherPos) NOT_BUILT(false)

bool Movement::HasLOSPosition360IncludingObjects(Vec3 otherPos) NOT_BUILT(false)

bool Movement::HasLOSPositionNormal(Vec3 otherPos) NOT_BUILT(false)

bool Movement::HasLOSPosition360FourDirection(Vec3 otherPos) NOT_BUILT(false)

bool Movement::InVisionBounds(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT(false)

bool Movement::InVisionBoundsAgent(Ref<Agent> otherAgent) NOT_BUILT(false)

bool Movement::InVisionBoundsPos(Vec3 myPos) NOT_BUILT(false)

Ref<PlayfieldObject> Movement::FindAimTarget(bool mustUseProjectile) NOT_BUILT({})

void Movement::AutoAim(Ref<Agent> myAgent, Ref<PlayfieldObject> target, Ref<Bullet> bullet) NOT_BUILT()

}  // namespace gorvanth
