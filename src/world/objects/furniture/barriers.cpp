// Bars and barbed wire, which stand in for a wall on one tile: they stop walkers, let shots through and break.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "hud/widgets/minimap.h"
#include "level/load_level.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_object.h"
#include "world/objects/furniture/barbed_wire.h"
#include "world/objects/furniture/bars.h"
#include "world/objects/furniture/door.h"
#include "world/objects/named_objects.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Reach within which setup takes an agent to stand behind the barrier. It is shorter than
// kTalkReach, so an agent found at 0.7 who drifts to 0.8 can still be talked to, though at 0.8 it
// would not have been picked up.
constexpr float kCounterReach = 0.74f;
constexpr float kTalkReach = 0.84f;
constexpr float kNorthSouthLift = 0.24f;
constexpr Vec2 kNorthSouthSize{0.24f, 0.64f};
constexpr Vec2 kEastWestOffset{0, 0.02f};
constexpr Vec2 kEastWestSize{0.64f, 0.2f};
constexpr float kWireKnockBack = 40;
constexpr float kRecentHit = 0.1f;
constexpr float kSpawnPoll = 0.1f;

// Runs from both onCreate and RecycleAwake, after the base method, so these values override what
// the base has just set and a reused barrier is configured like a new one.
void setVars(ObjectReal& barrier, bool wire) {
    barrier.colliderSize = "Wide";
    barrier.setNoLight(true);
    barrier.bulletsCanPass = true;
    barrier.setCantMakeFollowersAttack(true);
    barrier.setFireProof(true);
    barrier.collidersDontDisappear = true;
    barrier.objectWall = true;
    barrier.noStrikesIfDestroyed = true;
    barrier.simpleObject = true;
    barrier.alwaysVisibleVeskVision = true;
    barrier.customShadowLate = true;
    barrier.setInteractable(false);
    barrier.mouseable = false;
    barrier.setDamageAccumulates(wire);
    // The DamagedObject methods compare with >=, so a hit of 15 breaks wire and leaves bars
    // standing, while 30 breaks either.
    barrier.setDamageThreshold(wire ? 15 : 30);
    if (wire) {
        barrier.setHazardDamage(5);
        barrier.damageOnTouch = true;
    } else {
        barrier.customShadow = true;
    }
}

bool wallAt(Vec2 point) {
    for (const Ref<Collider>& hit : physics::overlapPoint(point)) {
        if (hit->node()->tag == "Wall") {
            return true;
        }
    }
    return false;
}

bool sameKindAt(const ObjectReal& barrier, Vec2 point) {
    return static_cast<bool>(gc->tileInfo->IsOverlappingObject(point, "ObjectReal", barrier.objectName()));
}

bool northSouth(const ObjectReal& barrier, bool wire) {
    const Vec2 p = barrier.node()->position().xy();
    const Vec2 up = p + Vec2(0, kTileSize);
    const Vec2 down = p - Vec2(0, kTileSize);
    const bool sideways = oneOf(barrier.direction(), {"E", "W"});
    if (wire) {
        return (!gc->serverPlayer && wallAt(up)) || wallAt(down) || sameKindAt(barrier, up) ||
               sameKindAt(barrier, down) || sideways;
    }
    // For bars the signs are ranked. Bars above or below settle it as north-south, then bars
    // beside settle it as east-west, and only without either do walls and the direction count.
    // Bars with a wall above and other bars to the east thus lie east-west.
    if (sameKindAt(barrier, up) || sameKindAt(barrier, down)) {
        return true;
    }
    const bool neighbourBeside =
        sameKindAt(barrier, p + Vec2(kTileSize, 0)) || sameKindAt(barrier, p - Vec2(kTileSize, 0));
    return !neighbourBeside && (wallAt(up) || wallAt(down) || sideways);
}

// Call this once per placement: the north-south branch adds 0.24 to y each time, so y 3.20 becomes
// 3.44 and a second call would give 3.68. The east-west branch keeps sprite and position and only
// sets the box.
void layOut(ObjectReal& barrier, bool wire) {
    const Ref<BoxCollider> box = barrier.objectCollider;
    const auto shape = [&](Vec2 offset, Vec2 size) {
        if (box && box->offset() != offset) {
            box->setOffset(offset);
        }
        if (box && box->size() != size) {
            box->setSize(size);
        }
    };
    if (northSouth(barrier, wire)) {
        barrier.SetObjectSprite(wire ? "BarbedWireNS20" : "BarsNS20");
        shape({}, kNorthSouthSize);
        barrier.node()->setPositionXY(barrier.node()->position().xy() + Vec2(0, kNorthSouthLift));
    } else {
        shape(kEastWestOffset, kEastWestSize);
    }
}

// Returns the first agent in list order closer than 0.74, not the nearest one, and an empty
// reference when nobody is that close.
Ref<Agent> agentBehind(const ObjectReal& barrier) {
    const Vec2 p = barrier.node()->position().xy();
    for (const Ref<Agent>& agent : gc->agentList) {
        if ((agent->node()->position().xy() - p).length() < kCounterReach) {
            return agent;
        }
    }
    return {};
}

/// Every barrier of a level looks for a twin of its own kind as it starts, nearly all of them in the same frame.
NamedObjects barriers({"Bars", "BarbedWire"});

// Holds setup back until the surroundings can be examined: a streaming world waits for the
// barrier's own chunk, any other level for one level-wide flag.
Routine waitForChunk(Ref<ObjectReal> barrier) {
    if (gc->streamingWorld) {
        co_await barrier->WaitForChunk();
    } else {
        co_await until([] { return gc->loadLevel->startedSetupMore4; });
    }
}

/// Lays the barrier out; false when it was a duplicate and left.
bool setUpLate(ObjectReal& barrier, bool wire) {
    const Vec2 p = barrier.node()->position().xy();
    const Shared<TileData> tile = gc->tileInfo->GetTileData(p);
    // A duplicate writes the same values as its twin, since both are of one kind on one tile.
    tile->wallSide = wallSideType::Bars;
    tile->wallMaterial = wire ? wallMaterialType::BarbedWire : wallMaterialType::Bars;
    const std::string& name = barrier.objectName();
    const List<Ref<ObjectReal>>& others = oneOf(name, {"Bars", "BarbedWire"}) ? barriers.now() : gc->objectRealList;
    for (const Ref<ObjectReal>& other : others) {
        // Positions are compared exactly, so this has to come before layOut, which shifts
        // north-south barriers. The first of two twins to get here is the one that leaves, unless
        // the other is already destroyed.
        if (other != &barrier && other->node()->position().xy() == p && other->objectName() == barrier.objectName() &&
            !other->destroyed()) {
            barrier.RemoveMe();
            return false;
        }
    }
    if (!gc->streamingWorld) {
        layOut(barrier, wire);
    }
    // Publishes the box after layOut has shaped it, and only where the stored start values differ,
    // which avoids a needless write.
    if (barrier.objectCollider) {
        if (barrier.ora->startingBoxColliderOffset() != barrier.objectCollider->offset()) {
            barrier.ora->NetworkstartingBoxColliderOffset(barrier.objectCollider->offset());
        }
        if (barrier.ora->startingBoxColliderSize() != barrier.objectCollider->size()) {
            barrier.ora->NetworkstartingBoxColliderSize(barrier.objectCollider->size());
        }
    }
    // Searched from the final position, since layOut may just have moved the barrier.
    barrier.counterAgent = agentBehind(barrier);
    return true;
}

void adjustDepth(ObjectReal& barrier) {
    if (!gc->streamingWorld) {
        barrier.AdjustZ();
    }
}

// Both DestroyMe methods call this before the base. The wall material goes first, so the minimap
// update and the handling of nearby doors and windows run with the tile already set to None.
void breakDown(ObjectReal& barrier) {
    const Vec2 p = barrier.node()->position().xy();
    const Shared<TileData> tile = gc->tileInfo->GetTileData(p);
    tile->wallMaterial = wallMaterialType::None;
    if (gc->minimap) {
        gc->minimap->UpdateMiniMapTile(tile->posX, tile->posY);
    }
    gc->tileInfo->DestroyDoorsWindowsNearWalls(p.x, p.y, barrier.lastHitByAgent);
}

/// A prison whose bars are gone is open.
void openPrison(ObjectReal& barrier) {
    // Index and size are read afresh at each pass, as FreeFromPrison runs inside the loop and a
    // list changed there could invalidate an iterator.
    for (int i = 0; i < gc->objectRealList.size(); ++i) {
        const Ref<Door> door = gc->objectRealList[i].as<Door>();
        // A door belongs to this barrier when its prisonDoor equals the barrier's prisonObject.
        // The chunk must match too, so a door with the same number in another chunk is left alone.
        if (!door || door->objectName() != "Door" || !door->locked() || door->prisonDoor != barrier.prisonObject() ||
            door->startingChunk() != barrier.startingChunk()) {
            continue;
        }
        // The flag set below keeps a second broken barrier of the same prison from calling
        // FreeFromPrison again. A door whose own prisonObject is 0 is only flagged.
        if (door->prisonObject() > 0 && !door->prisonWallDown) {
            Door::freerAgent = barrier.lastHitByAgent;
            door->FreeFromPrison("Wall");
        }
        door->prisonWallDown = true;
    }
}

}  // namespace

// Bars

std::uint32_t Bars::counterAgentID() const {
    return ora->networkInstanceId1();
}

void Bars::setCounterAgentID(std::uint32_t value) {
    ora->NetworknetworkInstanceId1(value);
}

void Bars::onCreate() {
    ObjectReal::onCreate();
    setVars(*this, false);
}

void Bars::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setVars(*this, false);
}

void Bars::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // A leftover ID would send the next StartLate on a client looking for an agent of the former
    // placement.
    if (counterAgentID() != 0) {
        setCounterAgentID(0);
    }
}

void Bars::onStart() {
    ObjectReal::onStart();
    start(StartLate(), "StartLate");
}

Routine Bars::StartLate() {
    co_await waitForChunk(this);
    // A duplicate has already called RemoveMe, so nothing more is started on it.
    if (!setUpLate(*this, false)) {
        co_return;
    }
    if (!oneOf(direction(), {"E", "W"})) {
        start(RemoveShadowNearHole(), "RemoveShadowNearHole");
    }
    if (counterAgent) {
        setCounterAgentID(counterAgent->objectNetID);
    }
    // The ID may be known before the agent it names exists on this peer, so clients poll for it.
    if (!gc->serverPlayer && counterAgentID() != 0) {
        start(WaitForCounterAgentSpawn(), "WaitForCounterAgentSpawn");
    }
    adjustDepth(*this);
}

Routine Bars::RemoveShadowNearHole() {
    if (gc->streamingWorld) {
        co_await WaitForChunk();
    } else {
        co_await until([] { return gc->loadComplete; });
    }
    if (gc->tileInfo->GetTileData(node()->position().xy() - Vec2(0, kTileSize))->hole && objectShadowCustom) {
        destroy(objectShadowCustom->node());
    }
}

// Compares with the ID as it stands at each poll and ends at the first match. An agent that
// appears after 0.25 seconds is found at about 0.3.
Routine Bars::WaitForCounterAgentSpawn() {
    while (true) {
        co_await seconds(kSpawnPoll);
        for (const Ref<Agent>& agent : gc->agentList) {
            if (agent->objectNetID == counterAgentID()) {
                counterAgent = agent;
                co_return;
            }
        }
    }
}

void Bars::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    const Ref<Agent> behind = counterAgent;
    StopInteraction();
    if (!behind) {
        return;
    }
    InteractionHelper& helper = *agent->interactionHelper;
    // The agent was found earlier and may have walked off since, so the distance is measured
    // again.
    if ((behind->node()->position().xy() - node()->position().xy()).length() < kTalkReach &&
        helper.CanInteractWithAgent(behind)) {
        helper.interactionObject = behind->objectSprite ? behind->objectSprite->go : Ref<Node>();
        helper.interactingFar = true;
        helper.interactingCounter = true;
        helper.clientInteracting = true;
        behind->Interact(agent);
    }
}

void Bars::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
    }
}

// The guard keeps a second call from handling the tile and the prison doors again while
// destruction is under way.
void Bars::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    breakDown(*this);
    ObjectReal::DestroyMe(damagerObject);
    openPrison(*this);
}

// Barbed wire

void BarbedWire::onCreate() {
    ObjectReal::onCreate();
    setVars(*this, true);
}

void BarbedWire::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setVars(*this, true);
}

void BarbedWire::RevertAllVars() {
    ObjectReal::RevertAllVars();
}

void BarbedWire::onStart() {
    ObjectReal::onStart();
    start(StartLate(), "StartLate");
}

Routine BarbedWire::StartLate() {
    co_await waitForChunk(this);
    if (setUpLate(*this, true)) {
        adjustDepth(*this);
    }
}

void BarbedWire::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
    }
}

void BarbedWire::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    breakDown(*this);
    ObjectReal::DestroyMe(damagerObject);
    openPrison(*this);
}

void BarbedWire::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    MyCollision(collidingObject);
}

void BarbedWire::MyCollision(Ref<PlayfieldObject> collidingObject) {
    const Ref<Agent> agent = collidingObject.as<Agent>();
    // The list belongs to gc and serves all wire, so an agent on it because of one tile is also
    // spared by the next tile it touches.
    if (!agent || gc->recentlyHitAgents.contains(agent)) {
        return;
    }
    // One peer handles the hit: for a player the peer where it is local, for anyone else the host.
    const bool handledHere = agent->isPlayer < 1 ? gc->serverPlayer : agent->localPlayer;
    if (!handledHere || agent->objectAgent || agent->disappeared() || agent->ghost || agent->dead() ||
        agent->hologram) {
        return;
    }
    // Agents with isPlayer 0 get past wire unhurt unless they are bouncy, mind-controlled or
    // confused; players have no such exemption.
    if (agent->isPlayer == 0 && !agent->bouncy && !agent->mindControlAgent && !agent->confused) {
        return;
    }
    agent->Damage(this);
    if (!agent->bouncy) {
        agent->movement->KnockBack(node(), kWireKnockBack, this);
    }
    gc->audioHandler->Play(agent, "MeleeHitAgentCutSmallClients");
    gc->start(gc->RecentlyHitAgent(agent, kRecentHit), "RecentlyHitAgent");
}

}  // namespace gorvanth
