#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// A blast of any type, harmful or not. It hits each thing in its circle once, during its first moments.
class Explosion : public PlayfieldObject {
public:
    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onLateUpdate() override;
    void DoEnable();
    void SetupExplosion();

    // Hits
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void ExplosionHit(Ref<Node> hitObject, bool fromClient);
    void FakeHit(Ref<Node> hitObject);
    void TileHit();
    bool HasLOSExplosion(Ref<Node> hitObject);
    bool HasLOSExplosion(Vec2 myPosition);

    // After-effects
    void SpawnNoiseIfNotSpawned();
    Routine SpawnNoiseLate();
    Routine PlaySoundAfterTick();
    Routine SpawnFiresLate();
    Routine SpillLiquidLate();

    // Cause
    Ref<Agent> agent;  ///< held responsible
    Ref<PlayfieldObject> sourceObject;
    Ref<PlayfieldObject> realSource;  ///< the bomb or machine that blew up
    int explosionNetID = -1;

    // Settings
    std::string explosionType;
    int damage = 0;
    bool immediateHit = false;
    bool mustHitOnServer = false;
    bool mustSpawnOnClients = false;
    bool destroySteel = false;
    bool noOwnCheck = false;

    // Progress
    float timeLeft = 2;
    float canHit = 0.2f;         ///< seconds for which hits still count
    List<Ref<Node>> objectList;  ///< already hit
    bool spawnedNoise = false;
    bool playedSound = false;
    bool playedMindControlSuccess = false;
    bool hasRecharged = false;
    bool initialBreak = false;
    bool initialHitSteel = false;
    bool initialHitGlass = false;

    // Parts
    Ref<Node> explosionHelperTr;
    Ref<CircleCollider> circleCollider2D;
    LayerMask myLayerMask;
    LayerMask myLayerMaskOther;
};

}  // namespace gorvanth
