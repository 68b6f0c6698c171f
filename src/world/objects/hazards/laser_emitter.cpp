// The laser emitters: finding the partner across the room, choosing what a crossing sets off, and switching the beam.
// What happens when someone crosses it is in laser_trip.cpp.
#include "world/objects/hazards/laser_emitter.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/pools_scene.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_object.h"
#include "net/network_server.h"
#include "net/object_mult_object.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/hazards/laser.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using hazards::kTile;

const ObjectTemplate<LaserEmitter> kLaserEmitter("LaserEmitter");

// DamagedObject compares each hit alone with this, so in that test two hits of 4 leave an emitter
// standing where one of 5 breaks it.
constexpr int kDamageThreshold = 5;
// The search in SetupLaserEmitter tests this before it counts up: at 99 it still goes on, so tile
// 100 is the last one probed.
constexpr int kMaxSteps = 99;
// Measured in steps to the wall, not to the partner. At 5 steps the partner stands 4 tiles and a
// small offset away, and the pair may still be explosive.
constexpr int kExplosiveMaxSteps = 5;
// How far SetupPos moves an emitter that faces E or W along x. The tutorial test in
// SetupLaserEmitter allows for the same amount.
constexpr float kWallShift = 0.12f;
constexpr float kPartnerDepth = -0.7f;

// What LaserOn gives a beam for one security type: its color, the tag for the path area under it,
// and whether a danger is spawned on it.
struct SecurityLook {
    std::string_view type;
    Color color;
    int pathTag;
    bool danger;
};

// MetalDetector and Trap share a color, so only the path tag and the danger tell those two beams
// apart here. A new type needs a row, or its beam gets no color, tag or danger from LaserOn.
constexpr SecurityLook kSecurityLooks[] = {
    {"Explosive", {1, 0, 0, 1}, 3, true},
    {"Noise", {1, 235.0f / 255, 4.0f / 255, 1}, 6, true},
    {"MetalDetector", {0, 0, 1, 1}, 0, false},
    {"Trap", {0, 0, 1, 1}, 3, true},
};

// Null for a type without a row, the empty one included. The pointer leads into the constant
// table, so it stays valid.
const SecurityLook* lookOf(std::string_view type) {
    for (const SecurityLook& row : kSecurityLooks) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

/// A world object of that kind from its pool, or new from its template.
Ref<ObjectReal> takeObject(const std::string& kind, Vec3 position) {
    // The pool is asked by kind and template name, while a new object is made from the template
    // name alone.
    const std::string templateName = gc->gameResources->objectPrefabDic[kind];
    if (gc->objectPools) {
        return gc->poolsScene->SpawnObjectReal(kind, templateName, position)->get<ObjectReal>();
    }
    return spawning::makeNew<ObjectReal>(templateName, position);
}

/// Gives a part of the pair the name, chunk and owner of the end that made it.
void inherit(Ref<ObjectReal> part, const ObjectReal& maker, const std::string& kind) {
    part->node()->name = kind + " (" + std::to_string(part->UID) + ")";
    part->setObjectName(kind);
    part->setOwner(maker.owner());
    part->setStartingChunk(maker.startingChunk());
    part->startingChunkReal = maker.startingChunkReal;
    // Taken from where the part stands now, so the part must be at its place before inherit is
    // called. Both callers hand the position to takeObject first.
    part->setStartingPosition(part->tr->position().xy());
    part->node()->setParent(gc->objectRealsNest);
}

// Walks the whole object list, so it is meant for setup rather than for each frame. Id 0 stands
// for no object, as RevertAllVars writes it, and an id not in the list also gives an empty
// reference, which callers must test.
Ref<ObjectReal> objectWithNetID(std::uint32_t id) {
    if (id == 0) {
        return {};
    }
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object && object->objectNetID == id) {
            return object;
        }
    }
    return {};
}

}  // namespace

// Life cycle

void LaserEmitter::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

// A reused emitter needs the same flags as a new one, so both ways in go through SetVars.
void LaserEmitter::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

void LaserEmitter::SetVars() {
    faceAwayFromWalls = true;
    shiftTowardWalls = true;
    noInterest = true;
    collidersDontDisappear = true;
    customShadow = true;
    customShadowLate = true;
    electronic = true;
    canChargeRobot = true;
    canExplosiveStimulate = true;
    spawnChanceSpecial = gc->levelType != "Tutorial";
    setDamageThreshold(kDamageThreshold);
    setCantMakeFollowersAttack(true);
    setFireProof(true);
    // Claimed before there is a beam. SetupAfterLoadComplete takes it back on both ends if the
    // pair gets no partner or no type.
    setEmittingLaser(true);
    start(FindTraps(), "FindTraps");
}

// Clears what ties a pooled emitter to its last pair. A stepCount left over would make
// SetupLaserEmitter skip its search and use the old distance, and a spawnedExplosion left true
// would keep DestroyMe3 from making the next blast.
void LaserEmitter::RevertAllVars() {
    ObjectReal::RevertAllVars();
    laser = {};
    otherLaserEmitter = {};
    originalLaserEmitter = {};
    setSecurityType("");
    setIsOtherEmitter(false);
    stepCount = 0;
    justPlayedNoise = false;
    setLaserID(0);
    setOtherLaserEmitterID(0);
    setOriginalLaserEmitterID(0);
    savedDamagerObject = {};
    spawnedExplosion = false;
}

void LaserEmitter::onStart() {
    ObjectReal::onStart();
    start(SetupLaserEmitterLate(), "SetupLaserEmitterLate");
}

// On the host the active end places its partner and the passive end publishes the ids of both; on
// a guest each copy finds its partner and beam by those ids.
Routine LaserEmitter::SetupLaserEmitterLate() {
    co_await machines::WaitForSetupMore(this);
    if (gc->serverPlayer) {
        if (gc->levelTheme == 5 && extraVar == 1 && startingChunkReal && startingChunkReal->shape != 21) {
            // The mayor's metal detectors stand only at his own door.
            RemoveMe();
            for (int index = 0; index < gc->agentList.size(); ++index) {
                const Ref<Agent> agent = gc->agentList[index];
                if (agent && agent->startingChunk() == startingChunk() && agent->agentName() == "Bouncer") {
                    agent->DestroyMe(true);
                }
            }
            // Leaves before the pairing below, so a removed detector places no partner.
            co_return;
        }
        if (!isOtherEmitter()) {
            SetupLaserEmitter();
        } else if (gc->multiplayerMode && originalLaserEmitter) {
            // Both ends end up with the same two ids: the passive end's as the other, the active
            // end's as the original. The guest branch below looks them up.
            setOtherLaserEmitterID(objectNetID);
            setOriginalLaserEmitterID(originalLaserEmitter->objectNetID);
            originalLaserEmitter->setOtherLaserEmitterID(objectNetID);
            originalLaserEmitter->setOriginalLaserEmitterID(originalLaserEmitter->objectNetID);
        }
        // Must follow SetupLaserEmitter, which measures from the unshifted position. The other way
        // round, partner and beam would be off by kWallShift for an emitter facing E or W.
        SetupPos();
        co_return;
    }
    const Ref<LaserEmitter> self = this;
    if (isOtherEmitter()) {
        otherLaserEmitter = self;
        // The partner's copy may not be in the list yet. Each end therefore also writes itself
        // into the one it finds, so whichever end runs last completes the link in both directions.
        originalLaserEmitter = objectWithNetID(originalLaserEmitterID()).as<LaserEmitter>();
        if (originalLaserEmitter) {
            originalLaserEmitter->otherLaserEmitter = self;
        }
    } else {
        originalLaserEmitter = self;
        otherLaserEmitter = objectWithNetID(otherLaserEmitterID()).as<LaserEmitter>();
        if (otherLaserEmitter) {
            otherLaserEmitter->originalLaserEmitter = self;
        }
    }
    laser = objectWithNetID(laserID()).as<Laser>();
    if (laser) {
        (isOtherEmitter() ? laser->laserEmitter2 : laser->laserEmitter) = self;
    }
    if (startingObjectSprite().empty()) {
        start(SetupPosDelay(), "SetupPosDelay");
    }
}

// Finds the wall across the gap, puts the passive end in front of it and works out where the beam
// will lie. It only stores laserPosition and laserScale; LaserOn makes the beam from them later.
void LaserEmitter::SetupLaserEmitter() {
    const Vec3 origin = tr->position();
    const std::string& facing = direction();
    int placed = 0;
    if (gc->levelType == "Tutorial" && !gc->multiplayerMode) {
        // The tutorial has fixed distances for two places. An emitter at x 45.96 gives 45.96 -
        // 45.84 - 0.12 = 0 and gets 5 steps; one at 46.60 gets 4. The places are 0.64 apart, so
        // the 0.1 tolerance can't match both.
        if (std::abs(origin.x - 45.84f - kWallShift) < 0.1f) {
            placed = 5;
        } else if (std::abs(origin.x - 46.48f - kWallShift) < 0.1f) {
            placed = 4;
        }
        if (placed > 0) {
            stepCount = placed;
            if (isOtherEmitter() || facing != "E") {
                return;
            }
        }
    }
    const Vec2 step = hazards::stepOf(facing);
    const float northLift = facing == "N" ? 0.08f : 0;
    Vec2 probe;
    // Zero means the distance is still unknown. A count set above is taken as it is, and the probe
    // is only worked out for the beam's position.
    if (stepCount == 0) {
        Ref<Node> blocker;
        while (!blocker) {
            // No wall within reach: the emitter stays without a partner, and
            // SetupAfterLoadComplete then turns its flag off.
            if (stepCount > kMaxSteps) {
                return;
            }
            ++stepCount;
            // Worked out from the origin each time instead of added up, so rounding errors don't
            // grow with the distance.
            probe = origin.xy() + step * (static_cast<float>(stepCount) * kTile + northLift);
            blocker = gc->tileInfo->IsOverlappingBlocker(probe);
        }
    } else {
        probe = origin.xy() + step * (static_cast<float>(stepCount) * kTile + northLift);
    }
    const float n = static_cast<float>(stepCount);
    // One tile short of the wall that was hit. With the wall at step 4 the partner stands 3 tiles
    // away plus 0.08, or plus 0.24 when the pair lies along x.
    Vec2 partnerAt = origin.xy() + step * ((n - 1) * kTile + 0.08f);
    if (!hazards::alongY(facing)) {
        partnerAt = origin.xy() + step * ((n - 1) * kTile + 0.24f);
    }
    const Ref<LaserEmitter> partner = takeObject("LaserEmitter", {partnerAt, kPartnerDepth}).as<LaserEmitter>();
    inherit(partner, *this, "LaserEmitter");
    partner->startingChunkReal = startingChunkReal;
    partner->extraVar = extraVar;
    // Depth depends on y, so the provisional kPartnerDepth is replaced once the place is known.
    partner->tr->setPosition({partnerAt, hazards::depthAt(partnerAt.y)});
    if (partner->node()->childCount() > 0) {
        partner->node()->childAt(0)->setLocalPosition({0, 0, kSpriteDepth});
    }
    if (partner->objectCollider && objectCollider) {
        partner->objectCollider->setSize(objectCollider->size());
        partner->objectCollider->setOffset(objectCollider->offset());
    }
    if (partner->objectHitbox && objectHitbox) {
        partner->objectHitbox->setSize(objectHitbox->size());
        partner->objectHitbox->setOffset(objectHitbox->offset());
    }
    if (placed > 0) {
        logInfo("成功刷出了Other Laser！！！！{}", describe(partner));
    }

    // Becomes the beam's length: the scale goes on y for N and S and on x otherwise, while the
    // other two axes keep the partner's own scale.
    const float distance = (partnerAt - origin.xy()).length();
    const Vec3 s = partner->tr->localScale();
    if (facing == "N") {
        // For a wall at step 4, probe lies 4 tiles and 0.08 along the facing. Less one tile that
        // is 3 tiles and 0.08, just where the partner stands, so half the sum with the origin is
        // the middle of the gap.
        laserPosition = {(origin.x + probe.x) / 2, (origin.y + probe.y - kTile) / 2, origin.z + 0.002f};
        laserScale = {s.x, distance, s.z};
    } else if (facing == "S") {
        laserPosition = {(origin.x + probe.x) / 2, (origin.y + probe.y + kTile) / 2, origin.z - 0.001f};
        laserScale = {s.x, distance, s.z};
    } else {
        laserPosition = {(origin.x + partnerAt.x) / 2, (origin.y + probe.y) / 2, origin.z - 0.002f};
        laserScale = {distance, s.y, s.z};
    }

    otherLaserEmitter = partner;
    partner->originalLaserEmitter = this;
    // Without this mark the partner's own SetupLaserEmitterLate would take it for an active end
    // and place yet another emitter.
    partner->setIsOtherEmitter(true);
    partner->setDirection(hazards::opposite(facing));
    if (gc->multiplayerMode && gc->serverPlayer) {
        NetworkServer::Spawn(partner->node());
    }
    if (objectCollider) {
        partner->setStartingBoxColliderSize(objectCollider->size());
        partner->setStartingBoxColliderOffset(objectCollider->offset());
    }
    if (objectHitbox) {
        partner->setStartingSpriteBoxColliderSize(objectHitbox->size());
        partner->setStartingSpriteBoxColliderOffset(objectHitbox->offset());
    }
}

// Moves the emitter away from the side it faces. Facing E it goes 0.12 down in x, and its partner,
// facing W, goes 0.12 up, so the two end 0.24 further apart with the same middle. N and S don't
// move, and any other direction leaves place and sprite alone. Each call shifts again, so call it
// once per placement.
void LaserEmitter::SetupPos() {
    const std::string& facing = direction();
    if (!oneOf(facing, {"E", "W", "N", "S"})) {
        return;
    }
    Vec3 p = tr->position();
    if (facing == "E") {
        p.x -= kWallShift;
    } else if (facing == "W") {
        p.x += kWallShift;
    }
    // A guest places its copy once its floor is nearly loaded, and one that the host broke meanwhile shows its wreck
    // already.
    if (!destroyed() && !destroying) {
        ChangeSprite("LaserEmitter" + facing);
    }
    tr->setPosition(p);
}

Routine LaserEmitter::SetupPosDelay() {
    // In a streamed world the emitter waits for its own chunk, otherwise for the level's early
    // load flag.
    while (gc->streamingWorld ? !gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)
                              : !gc->loadCompleteEarly) {
        co_await nextFrame();
    }
    SetupPos();
}

// The active end on the host picks the type for both ends and lights the beam. The partner must
// have been placed by then, since stepCount and otherLaserEmitter come from that.
void LaserEmitter::SetupAfterLoadComplete() {
    if (!gc->serverPlayer || isOtherEmitter()) {
        return;
    }
    List<std::string> candidates;
    if (gc->levelType != "Tutorial") {
        for (const Ref<Agent>& agent : gc->agentList) {
            if (!agent || agent->isPlayer != 0) {
                continue;
            }
            // Sector 0 counts as no sector. Without that test all agents outside a sector would
            // seem to share one.
            const bool sameRoom = agent->startingChunk() == startingChunk() ||
                                  (startingSector() != 0 && agent->startingSector() == startingSector());
            if (sameRoom && agent->ownerID == owner()) {
                candidates.add("Noise");
                // One fitting agent is enough. Going on would list "Noise" several times and raise
                // its chance in the draw.
                break;
            }
        }
    }
    if (stepCount <= kExplosiveMaxSteps) {
        candidates.add("Explosive");
    }
    // The tutorial comes first, then extraVar; both replace a type that is already set. Otherwise
    // an existing type stays and only an empty one is drawn.
    if (gc->levelType == "Tutorial") {
        setSecurityType("Explosive");
    } else if (extraVar == 3) {
        setSecurityType("Noise");
    } else if (extraVar == 2) {
        setSecurityType("Explosive");
    } else if (extraVar == 1) {
        setSecurityType("MetalDetector");
    }
    if (securityType().empty() && !candidates.empty()) {
        machines::seedForObject(*this);
        // With both on the list, index 0 is "Noise" and 1 is "Explosive". An empty list is never
        // drawn from and leaves the pair without a type.
        setSecurityType(candidates[rng::range(0, candidates.size())]);
    }
    if (otherLaserEmitter) {
        // The passive end needs the type as well, because DestroyMe3 reads its own to decide on a
        // blast.
        otherLaserEmitter->setSecurityType(securityType());
    }
    if (!otherLaserEmitter || securityType().empty()) {
        // No partner or no type: no beam, and neither end may claim one, or the room's computers would offer to
        // switch off a beam that is not there.
        setEmittingLaser(false);
        if (otherLaserEmitter) {
            otherLaserEmitter->setEmittingLaser(false);
        }
        return;
    }
    LaserOn();
}

// Switching the beam

void LaserEmitter::LaserOn() {
    // Only the active end makes a beam, so a pair has one. Callers must see to it that none is up,
    // since laser is overwritten below.
    if (isOtherEmitter() || !otherLaserEmitter) {
        return;
    }
    setEmittingLaser(true);
    const Ref<Laser> beam = takeObject("Laser", laserPosition).as<Laser>();
    inherit(beam, *this, "Laser");
    gc->spawnerMain->SetLighting(beam);
    beam->tr->setPosition(laserPosition);
    beam->tr->setLocalScale(laserScale);
    laser = beam;
    // The scale above is for this machine's beam; this one is the replicated copy.
    beam->setLaserScale(laserScale);
    beam->laserEmitter = this;
    beam->laserEmitter2 = otherLaserEmitter;
    beam->SetLightDirectionScale();
    if (const SecurityLook* look = lookOf(securityType())) {
        beam->setLaserColor(look->color);
        beam->SetColor();
        if (beam->graphUpdateScene) {
            beam->graphUpdateScene->modifyTag = true;
            beam->graphUpdateScene->setTag = look->pathTag;
        }
        if (look->danger) {
            gc->spawnerMain->SpawnDanger(beam, "Major", "Varied");
        }
    }
    // Comes last, when the beam already has its scale, ends, color and tag.
    if (gc->multiplayerMode && gc->serverPlayer) {
        NetworkServer::Spawn(beam->node());
    }
}

void LaserEmitter::LaserOff() {
    // With no beam to remove, the flags of both ends stay as they are.
    if (isOtherEmitter() || !laser) {
        return;
    }
    setEmittingLaser(false);
    if (otherLaserEmitter) {
        otherLaserEmitter->setEmittingLaser(false);
    }
    laser->DestroyMe(true);
    laser = {};
}

// Works on the active end only, as LaserOn and LaserOff both return at once on the passive one.
void LaserEmitter::ToggleLaser() {
    if (emittingLaser()) {
        LaserOff();
    } else {
        LaserOn();
    }
}

// Streamed chunks

void LaserEmitter::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // The list is shared by position and may be too short. With one entry and position 3, three
    // are added, so index 3 exists.
    while (worldData->boolList.size() <= elementPosition) {
        worldData->boolList.add(false);
    }
    worldData->boolList[elementPosition] = emittingLaser();
}

void LaserEmitter::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    // A position outside the saved list keeps the current flag. Only the flag is restored here,
    // not a beam.
    if (elementPosition >= 0 && elementPosition < worldData->boolList.size()) {
        setEmittingLaser(worldData->boolList[elementPosition]);
    }
}

// Replicated

bool LaserEmitter::emittingLaser() const {
    // The pair's state lives in general slots of ora: bool1 and bool2 for the flags, objectString1
    // for the type, and network ids 1 to 3 for beam, passive end and active end. Another value put
    // in one of these slots would overwrite it.
    return ora->bool1();
}

void LaserEmitter::setEmittingLaser(bool value) {
    ora->setBool1(value);
}

bool LaserEmitter::isOtherEmitter() const {
    return ora->bool2();
}

void LaserEmitter::setIsOtherEmitter(bool value) {
    ora->setBool2(value);
}

const std::string& LaserEmitter::securityType() const {
    return ora->objectString1();
}

void LaserEmitter::setSecurityType(std::string value) {
    ora->NetworkobjectString1(std::move(value));
}

std::uint32_t LaserEmitter::laserID() const {
    return ora->networkInstanceId1();
}

void LaserEmitter::setLaserID(std::uint32_t value) {
    ora->NetworknetworkInstanceId1(value);
}

std::uint32_t LaserEmitter::otherLaserEmitterID() const {
    return ora->networkInstanceId2();
}

void LaserEmitter::setOtherLaserEmitterID(std::uint32_t value) {
    ora->NetworknetworkInstanceId2(value);
}

std::uint32_t LaserEmitter::originalLaserEmitterID() const {
    return ora->networkInstanceId3();
}

void LaserEmitter::setOriginalLaserEmitterID(std::uint32_t value) {
    ora->NetworknetworkInstanceId3(value);
}

}  // namespace gorvanth
