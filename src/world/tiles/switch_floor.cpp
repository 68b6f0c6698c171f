/*
 * Places a pressure plate's traps and sets them off when something touches the plate. On the
 * server, FindPosLate waits for the level, then FindPos measures the distance to the walls, picks
 * a trap, slides the plate and calls SpawnTrap. A touch goes from ObjectCollide to
 * OperateCreatedTraps, which presses the plate through SwitchOn and fires the traps. The pressed
 * state is held in bool1 of ora, and touches are ignored until it is cleared.
 */
#include "world/tiles/switch_floor.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/pools_scene.h"
#include "core/session_data_big.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "level/building/level_seed.h"
#include "level/load_level.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_object.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/object_mult.h"
#include "net/object_mult_object.h"
#include "world/objects/furniture/trap_door.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

const ObjectTemplate<SwitchFloor> kSwitchFloor("SwitchFloor", {.shape = kTileShape,
                                                               .collider = ObjectCollider::Trigger,
                                                               .tangible = false,
                                                               .pathingHelper = true});

constexpr int kArmedTag = 3;
constexpr int kPressedTag = 0;
// The result of stepsToWall when the 99 tiles it tests hold no wall, so a step count lies between
// 1 and 100.
constexpr int kLongestMeasure = 100;
/// Beyond this span a plate in the industrial district may get a saw blade instead of a crusher.
constexpr int kSawBladeSpan = 4;
constexpr float kTrapDoorSpacing = 1.28F;
constexpr float kSouthTrapLift = 0.16F;
constexpr float kNorthMeasureLift = 0.08F;

void setPathTag(SwitchFloor& plate, int tag) {
    if (!plate.pathingHelper) {
        return;
    }
    if (const Ref<PathArea> area = plate.pathingHelper->get<PathArea>()) {
        area->modifyTag = true;
        area->setTag = tag;
        area->apply();
    }
}

/// Tiles from the plate to the first wall, stepping one tile at a time.
int stepsToWall(Vec2 from, Vec2 step, float lift) {
    // Starts at 1, so the plate's own tile is not tested and a wall on the next tile gives 1. With
    // three open tiles and then a wall the result is 4.
    int k = 1;
    for (; k < kLongestMeasure; k++) {
        const Vec2 probe = from + step * (static_cast<float>(k) * kTileSize) + Vec2(0, lift);
        if (gc->tileInfo->GetTileData(probe)->wallMaterial != wallMaterialType::None) {
            break;
        }
    }
    return k;
}

std::string opposite(std::string_view direction) {
    if (direction == "N") {
        return "S";
    }
    if (direction == "S") {
        return "N";
    }
    return direction == "E" ? "W" : "E";
}

/// A trap on a wall makes its own tile and the two in front of it count as near an attached object.
void markFrontTiles(const ObjectReal& trap) {
    const Vec2 p = trap.node()->position().xy();
    const std::string& facing = trap.direction();
    Vec2 step;
    if (facing == "W") {
        step = {kTileSize, 0};
    } else if (facing == "E") {
        step = {-kTileSize, 0};
    } else if (facing == "S") {
        step = {0, kTileSize};
    } else {
        step = {0, -kTileSize};
    }
    for (const float k : {0.0F, 1.0F, 2.0F}) {
        gc->tileInfo->GetTileData(p + step * k)->isNearAttachedObject = true;
    }
}

int slide(int span) {
    return rng::range(0, std::max(span, 1));
}

}  // namespace

bool SwitchFloor::switchOn() const {
    return ora->bool1();
}

void SwitchFloor::setSwitchOn(bool value) {
    ora->setBool1(value);
}

void SwitchFloor::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    if (const Ref<Node> helper = node()->find("PathingHelper")) {
        pathingHelper = helper->get<PlayfieldObject>();
    }
}

void SwitchFloor::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    if (pathingHelper) {
        pathingHelper->RecycleAwake();
    }
}

// Runs from onCreate and again from RecycleAwake. RevertAllVars stops all routines, so the two
// started here must be started anew for a reused plate.
void SwitchFloor::SetVars() {
    OnFloor = true;
    setInteractable(false);
    setFireProof(true);
    bulletsCanPass = meleeCanPass = true;
    noInterest = true;
    setNoLight(true);
    collidersDontDisappear = true;
    setDamageAccumulates(false);
    noShadow = true;
    start(FindTraps(), "FindTraps");
    alwaysVisibleVeskVision = true;
    spawnChanceSpecial = gc->levelType != "Tutorial";
    start(WaitForLoadCompleteEarly(), "WaitForLoadCompleteEarly");
}

void SwitchFloor::onStart() {
    ObjectReal::onStart();
    // Must be stored before FindPosLate starts, since FindPos moves the node and SpawnTrap still
    // measures wall traps from the unmoved spot.
    originalPosition = node()->position();
    if (gc->serverPlayer) {
        start(FindPosLate(), "FindPosLate");
    }
    if (!gc->streamingWorld && objectCollider) {
        objectCollider->setOffset({0, 0.2F});
        objectCollider->setSize({0.4F, 0.16F});
    }
}

// Returns the plate to its unpressed state for reuse. Clearing myTraps drops the references; it
// does not remove the traps themselves.
void SwitchFloor::RevertAllVars() {
    ObjectReal::RevertAllVars();
    setSwitchOn(false);
    moveNS = false;
    stepCountN = stepCountS = stepCountE = stepCountW = 0;
    originalPosition = {};
    myTraps.clear();
    SetObjectSprite("SwitchFloor");
    stopAllRoutines();
}

Routine SwitchFloor::WaitForLoadCompleteEarly() {
    if (gc->streamingWorld) {
        while (!gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)) {
            co_await nextFrame();
        }
    } else {
        while (!gc->loadCompleteEarly) {
            co_await nextFrame();
        }
    }
    if (gc->serverPlayer) {
        setPathTag(*this, kArmedTag);
    }
}

Routine SwitchFloor::FindPosLate() {
    if (gc->streamingWorld) {
        while (!gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)) {
            co_await nextFrame();
        }
    } else {
        while (!gc->loadLevel->startedSetupMore) {
            co_await nextFrame();
        }
    }
    FindPos();
}

void SwitchFloor::FindPos() {
    const int own = gc->streamingWorld ? streamingChunkObjectID : objectRealID;
    // The seed joins the level's seed, curLevelEndless and the plate's ID, so that rng::range in
    // slide repeats its results for the same plate in the same level. An extra rng draw between
    // here and slide would change where plates end up.
    rng::seed(offsetSeed(gc->loadLevel->randomSeedNum, gc->sessionDataBig->curLevelEndless + own));
    const Vec2 p = node()->position().xy();
    stepCountE = stepsToWall(p, {1, 0}, 0);
    stepCountW = stepsToWall(p, {-1, 0}, 0);
    stepCountN = stepsToWall(p, {0, 1}, kNorthMeasureLift);
    stepCountS = stepsToWall(p, {0, -1}, 0);
    const int spanNS = stepCountN + stepCountS;
    const int spanEW = stepCountE + stepCountW;
    // The plate slides along the shorter span, and a tie goes to north and south. With 2 steps
    // north, 3 south, 4 east and 4 west, 5 <= 8 gives true.
    moveNS = spanNS <= spanEW;

    constexpr int kIndustrial = 1;
    std::string kind;
    if (gc->levelTheme == kIndustrial) {
        const int shorter = spanEW < spanNS ? spanEW : spanNS;
        kind = shorter > kSawBladeSpan ? gc->Choose("Crusher", "SawBlade") : "Crusher";
    } else {
        kind = gc->Choose("Crusher", "DartTrap", "TrapDoor");
    }
    const bool otherSide = gc->percentChance(50);
    std::string facing;
    Vec2 moved = p;
    if (moveNS) {
        // Along north and south, crushers and dart traps are given S whatever otherSide says; only
        // a saw blade or trap door can get N. The plate slides away from the end where SpawnTrap
        // puts a wall trap: here it goes north while the trap goes to the south end.
        if (otherSide || kind == "Crusher" || kind == "DartTrap") {
            moved.y += static_cast<float>(slide(stepCountN)) * kTileSize;
            facing = "S";
        } else {
            moved.y -= static_cast<float>(slide(stepCountS)) * kTileSize;
            facing = "N";
        }
    } else if (otherSide) {
        moved.x += static_cast<float>(slide(stepCountE)) * kTileSize;
        facing = "W";
    } else {
        moved.x -= static_cast<float>(slide(stepCountW)) * kTileSize;
        facing = "E";
    }
    // The move comes before SpawnTrap because trap doors are placed beside the plate's new
    // position.
    node()->setPositionXY(moved);
    SpawnTrap(facing, kind);
    constexpr int kOutdoor = 2;
    // Comes after SpawnTrap, which still reads this plate's owner, chunk and objectNetID.
    if (gc->levelTheme == kIndustrial || (gc->levelTheme == kOutdoor && kind == "Crusher")) {
        RemoveMe();
    }
}

void SwitchFloor::SpawnTrap(std::string myDir, std::string trapType) {
    const Vec3 o = originalPosition;
    const Vec2 here = node()->position().xy();
    List<Vec3> positions;
    if (trapType == "TrapDoor") {
        // A pair of trap doors lies across myDir: N or S puts them 1.28 to the east and west of
        // the plate, E or W to the north and south.
        const bool acrossX = myDir == "N" || myDir == "S";
        const Vec2 side = acrossX ? Vec2(kTrapDoorSpacing, 0) : Vec2(0, kTrapDoorSpacing);
        positions.add(Vec3(here + side, o.z));
        positions.add(Vec3(here - side, o.z));
    } else {
        // Distance to the last tile before the wall: 4 steps give 3 tiles, and 1 step gives 0,
        // which leaves the trap on the plate's original tile.
        const auto span = [](int steps) { return static_cast<float>(steps - 1) * kTileSize; };
        Vec3 at = o;
        if (myDir == "N") {
            at.y = o.y + span(stepCountN);
        } else if (myDir == "S") {
            at.y = o.y - span(stepCountS) + kSouthTrapLift;
        } else if (myDir == "E") {
            at.x = o.x + span(stepCountE);
        } else {
            at.x = o.x - span(stepCountW);
        }
        positions.add(at);
    }
    const std::string templateName = gc->gameResources->objectPrefabDic[trapType];
    for (const Vec3 position : positions) {
        Ref<Node> spawned;
        if (gc->objectPools) {
            spawned = gc->poolsScene->SpawnObjectReal(trapType, templateName, position);
        } else {
            spawned = instantiate(templateName, {.position = position, .rotation = 0});
        }
        const Ref<ObjectReal> trap = spawned->get<ObjectReal>();
        spawned->name = fmt::format("{} ({})", trapType, trap->UID);
        trap->setObjectName(trapType);
        trap->setOwner(owner());
        trap->setStartingChunk(startingChunk());
        trap->startingChunkReal = startingChunkReal;
        trap->hasStartingChunkReal = hasStartingChunkReal;
        trap->setStartingPosition(position.xy());
        spawned->setParent(gc->objectRealsNest);
        trap->extraVar = extraVar;
        if (const Ref<TrapDoor> door = trap.as<TrapDoor>()) {
            door->setDirection(myDir);
            door->switchFloor = this;
        }
        myTraps.add(trap);
        // OperateCreatedTraps matches this ID when it looks for the traps off the server.
        trap->setTrapSwitch(objectNetID);
        const Vec3 placed = spawned->position();
        constexpr float kDepthScale = 100.0F / 100000.0F;
        // Depth follows the y position, scaled by 0.001 and lowered by 2, so y = 10 gives z =
        // -1.99.
        spawned->setPosition({placed.x, placed.y, placed.y * kDepthScale - 2});
        trap->setDirection(opposite(myDir));
        // markFrontTiles reads the trap's position and direction, so both must be set by now.
        if (trap->attachedToWall) {
            markFrontTiles(*trap);
        }
        if (gc->multiplayerMode && gc->serverPlayer) {
            NetworkServer::Spawn(spawned);
        }
    }
}

// Any playfield object can press the plate, not just an agent; for the others the traps are fired
// with an empty agent.
void SwitchFloor::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    if (switchOn() || !collidingObject) {
        return;
    }
    OperateCreatedTraps(collidingObject->playfieldObjectType == "Agent" ? collidingObject.as<Agent>() : Ref<Agent>());
}

// Covers an agent that lands while already inside the trigger, by passing the contact on to
// ObjectCollide, whose own check ignores a pressed plate.
void SwitchFloor::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideStay(collidingObject, isTrigger);
    const Ref<Agent> agent = collidingObject ? collidingObject.as<Agent>() : Ref<Agent>();
    if (agent && agent->justLandedFrame) {
        ObjectCollide(collidingObject, isTrigger);
    }
}

void SwitchFloor::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                               Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // Presses the plate without firing its traps, which is left to OperateCreatedTraps. The flag
    // is read after the base call and cleared at the end, so a set flag holds back one action and
    // not the next.
    if (!noMoreObjectActions && myAction == "SwitchOn") {
        SwitchOn(causerAgent);
    }
    noMoreObjectActions = false;
}

void SwitchFloor::OperateCreatedTraps(Ref<Agent> myAgent) {
    if (myAgent && myAgent->objectMult) {
        myAgent->objectMult->ObjectAction(objectNetID, "SwitchOn");
    }
    SwitchOn(myAgent);
    if (gc->serverPlayer) {
        for (int i = 0; i < myTraps.size(); i++) {
            const Ref<ObjectReal> trap = myTraps[i];
            if (!trap) {
                logError("Floor switch {}: trap {} has no scene object", describe(this), i);
                continue;
            }
            if (trap->node()->activeInHierarchy()) {
                trap->Trap(myAgent);
            }
        }
        return;
    }
    // FindPosLate is started on the server alone, so the traps are found here by the plate's ID in
    // the list of objects and not through myTraps.
    for (int i = 0; i < gc->objectRealList.size(); i++) {
        const Ref<ObjectReal> object = gc->objectRealList[i];
        if (object && object->trapSwitch() == objectNetID) {
            object->Trap(myAgent);
        }
    }
}

void SwitchFloor::SwitchOn(Ref<Agent> myAgent) {
    // A repeated call ends here, so the sound and the sprite change happen once per press.
    if (switchOn()) {
        return;
    }
    setSwitchOn(true);
    setPathTag(*this, kPressedTag);
    SetObjectSprite("SwitchFloorOn");
    gc->audioHandler->Play(this, "FloorTrap", myAgent ? myAgent->objectNetID : 0);
}

void SwitchFloor::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    worldData->boolList[elementPosition] = switchOn();
}

// Sets the state directly and not through SwitchOn, so loading a pressed plate plays no sound. The
// slot must be the one SaveWorldData wrote.
void SwitchFloor::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setSwitchOn(worldData->boolList[elementPosition]);
}

}  // namespace gorvanth
