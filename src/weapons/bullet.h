#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// A projectile, one puff of a stream, or a held beam. Its kind is the base's `bulletType`.
class Bullet : public PlayfieldObject {
public:
    // Life cycle
    void onCreate() override;
    void onFixedUpdate() override;
    void RealAwake();
    void TempAwake();
    Routine TempAwake2();
    void DoEnable();
    void FakeSetActive() override;
    void FakeSetInactive() override;
    void SetupBullet();
    using PlayfieldObject::DestroyMe;
    void DestroyMe(bool reset) override;
    /// Ends the bullet for show, on a peer that does not apply its hit.
    void FakeDestroyMe();
    Routine FakeDestroyMe2();
    Routine StopBulletInTime(float stopInTime);

    // Flight
    void travelForward();
    void LateUpdateBullet();
    void FloorChecks();
    Routine FloorChecks2();
    void BulletHitEffect(Ref<Node> hitObject);

    // Streams and beams
    /// The held beam's work for one frame.
    void BeamStep();
    Vec2 FindStoppingPoint();
    Vec2 FindParticleStoppingPoint();
    void RayHit(Ref<PlayfieldObject> target);

    // Source
    Ref<Agent> agent;
    Ref<Agent> explosionOwner;
    Ref<ObjectReal> objectReal;
    Ref<Item> item;
    Shared<InvItem> gun;
    Ref<Collider> cameFromCollider;
    std::string cameFromWeapon;
    int bulletID = 0;
    int bulletNetID = -1;

    // The shot
    int damage = 0;
    int speed = 0;  ///< units a second
    int moreAccuracy = 0;
    std::string statusEffect;
    bool silenced = false;
    bool rubber = false;
    bool streamBullet = false;
    bool needsOnTriggerStay = false;
    bool alteredSpeed = false;
    float timeSinceLaunch = 0;
    float timeToDamage = 100;
    float timeToSendAimPoint = 100;

    // Its end
    bool destroying = false;
    bool doingFakeHit = false;
    bool fakeDestroyed = false;
    bool playedBulletHitEffect = false;
    bool mustExplode = false;
    bool exploding = false;
    bool explosionFromNonLocalPlayer = false;

    // Particles and where they stop
    Ref<Node> particles;
    float myParticleScale = 1;
    Vec3 particleStoppingPoint;
    float stoppingPointDistance = 0;
    Ref<PlayfieldObject> stoppingPointObject;
    bool didSetParticleStoppingPoint = false;
    bool fireParticlesStopped = false;
    bool bulletFireStopped = false;
    LayerMask myLayerMask;

    // Parts
    Ref<Node> dirHelper;
    Ref<Node> bulletSpriteTr;
    Ref<Movement> movement;
    Ref<TileInfo> tileInfo;
    Ref<BulletHitbox> bulletHitboxScript;
    Ref<BulletCollider> bulletCollider;
    Ref<CircleCollider> bulletHitboxColliderReal;
    Ref<CircleCollider> bulletColliderReal;
    Ref<SpriteRenderer> bulletSprite;
    // The sprites that kinds switch to, looked up once
    int clearBulletSpriteID = 0;
    int tranquilizerSpriteID = 0;
    int rocketSpriteID = 0;
    int taserBulletID = 0;
    int shrinkerID = 0;
    int freezeRayID = 0;
    int laserID = 0;
    int zombieSpitID = 0;
    int mindControlID = 0;
    RoutineHandle floorCheckRoutine;
    bool awoken = false;
    bool doTempAwake = false;
};

}  // namespace gorvanth
