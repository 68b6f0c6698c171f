#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// A fire on the floor, a wall, an object, an item or an agent. It burns what touches it and spreads.
class Fire : public PlayfieldObject {
public:
    // Life cycle
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void DoEnable();
    void RecycleAwakeClient();
    void SetParticlesAndLight();
    Routine SetBurningObject();
    void DetermineBurningObjectType();
    void UpdateFire();
    using PlayfieldObject::DestroyMe;
    void DestroyMe(bool reset) override;
    Routine ParticlesFaded();

    // Replicated state
    std::uint32_t burningObjectID() const;
    void setBurningObjectID(std::uint32_t value);
    bool destroying() const;
    void setDestroying(bool value);
    int timesDamaged() const;
    void setTimesDamaged(int value);
    Vec3 fireParticlesPosition() const;
    void setFireParticlesPosition(Vec3 value);

    // Burning
    void onTriggerEnter(Ref<Collider> other) override;
    void AddTimesDamaged(Ref<Agent> myAgent, int myTimesDamaged);
    Routine DoOwnChecks();
    Routine FireSpread();
    bool SpreadFireIfPossible(Vec2 pos);
    void FireSpreadOil();
    Ref<Agent> SpawnObjectAgent(bool isWallFire);

    // Cause
    Ref<Agent> agent;  ///< to blame
    bool hasAgent = false;
    Ref<PlayfieldObject> sourceObject;
    int fireNetID = -1;
    int generation = 0;
    int damage = 10;

    // What burns
    Ref<Node> burningObject;
    Ref<Node> burningObjectWallGo;
    Ref<ObjectReal> objectReal;
    bool hasBurningObject = false;
    bool burningObjectAgent = false;
    bool burningObjectItem = false;
    bool burningObjectObjectReal = false;
    bool burningObjectWall = false;
    bool itemFire = false;
    bool noObject = false;  ///< may burn with nothing under it
    int wallOwner = -1;
    int wallStartingChunk = -1;
    Shared<TileData> curTileData;
    List<Ref<Node>> objectList;

    // Spreading
    float timeLeft = 10;
    float timeToOilSpreadBase = 0.25f;
    float timeToOilSpread = 0.25f;
    int oilFireTime = 0;  ///< extra rounds of burning
    int numOwnChecks = 0;
    bool canSpread = true;
    bool fireHasSpread = false;
    bool hasSpreadOil = false;
    bool getOut = false;  ///< the chunk's agents have been told to leave

    // Its end
    bool neverGoOut = false;
    bool puttingOutFire = false;
    bool mustDestroy = false;
    bool agentDestroyed = false;
    bool destroyNow = false;
    bool destroyingOnClient = false;
    bool clientDestroyed = false;

    // Parts
    Ref<Node> particles;
    Ref<Node> ownCheckWallHelper;
    Ref<PlayfieldObject> pathingHelper;
    Ref<Agent> objectAgent;  ///< stands for the fire in the eyes of firefighters
    bool hasObjectAgent = false;
    Ref<ObjectMultFire> objectMultFire;

    static inline List<Ref<Agent>> AgentCollisions;  ///< touched some fire a moment ago

private:
    void TouchAgent(Ref<Agent> toucher);
    void UpdateOnHost();
    /// When even the end fails: the fire leaves the list and its object goes.
    void RemoveOutright();
    void HandOverChunkDanger();
    void BurnDownWhatBurns();
    void BurnDownObject(Ref<ObjectReal> object);
    void BurnDownWall(Ref<Node> wall);
    void RewardArson();
    void Finish();
};

}  // namespace gorvanth
