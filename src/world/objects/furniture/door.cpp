// A door's replicated state, its template, its set-up when a level is built, and its save data in a streamed chunk.
#include "world/objects/furniture/door.h"

#include "agents/corner_combat_helper.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "text/name_db.h"
#include "world/objects/furniture/door_helper.h"
#include "world/objects/furniture/door_helper2.h"
#include "world/objects/furniture/door_steps.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// A closed door fills its gap in the wall line; what takes hits is the whole tile.
constexpr ObjectShape kDoorShape{{0.64f, 0.24f}, {}, {0.64f, 0.64f}, {}};

// Start2 gives this threshold to "Normal" and "DoorNoEntry" doors, and the heavy one below to
// every other type.
constexpr int kNormalThreshold = 30;
constexpr int kHeavyThreshold = 50;
// SpawnActions raises the sprite by this much on a door that isn't sideways, and moves a sideways
// door's whole node by the amount below.
constexpr float kSpriteLiftNS = 0.12f;
constexpr float kDoorLiftEW = 0.28f;
constexpr float kAttachmentDepth = 0.0001f;
constexpr int kLevelTiles = 160;

// The child node gets the same name as its template. SetVars finds the parts again by these names,
// so a name changed here must change there too.
void nest(const ObjectParts& parts, std::string_view kind) {
    engine::Template::named(kind).buildInto(parts.root->addChild(std::string(kind)));
}

/// The two sensors, the corner marker and the shadow that a closed door casts.
void addDoorParts(const ObjectParts& parts) {
    // The area never blocks a path by itself. It only writes a tag, which setPathTag changes later
    // as the door's state changes.
    parts.pathArea->blocking = engine::PathBlocking::Never;
    parts.pathArea->modifyTag = true;
    parts.pathArea->setTag = door_steps::kOpenTag;
    nest(parts, "DoorHelper");
    nest(parts, "DoorHelper2");
    nest(parts, "CornerCombatHelper");
    const Ref<Node> shadow = parts.root->addChild("LightObstacle");
    shadow->add<engine::LightObstacle>()->size = kDoorShape.size;
}

const ObjectTemplate<Door> kDoor(
    "Door", {.shape = kDoorShape, .layer = Layer::Wall, .attachmentImage = true, .extras = addDoorParts});

// These two types get special treatment in the names and looks: a client shows them as hard and
// locked even when locked() is false, while the host leaves their name as it is.
bool automaticOrPanic(const Door& door) {
    return oneOf(door.doorType(), {"DoorAutomatic", "DoorPanicRoom"});
}

/// Where the two sensors go, one tile out and just inside the doorway.
std::pair<Vec2, Vec2> sensorSpots(Vec2 p, std::string_view direction) {
    if (direction == "N") {
        return {{p.x, p.y + 0.64f}, {p.x, p.y + 0.26f}};
    }
    if (direction == "S") {
        return {{p.x, p.y - 0.64f}, {p.x, p.y}};
    }
    if (direction == "E") {
        return {{p.x + 0.64f, p.y}, {p.x + 0.14f, p.y}};
    }
    // Any direction other than N, S or E lands here and is treated as W.
    return {{p.x - 0.64f, p.y}, {p.x - 0.14f, p.y}};
}

// Positions the sensor before parenting it with Keep::World, so the spot is a world position and
// the sensor follows the door from then on. In a streamed world the position is left alone, but
// name, owner, chunk and parent are still set.
void placeSensor(Door& door, Ref<ObjectReal> sensor, std::string name, Vec2 spot, int owner, int chunk) {
    if (!sensor) {
        return;
    }
    if (!gc->streamingWorld) {
        sensor->node()->setPositionXY(spot);
    }
    sensor->node()->name = std::move(name);
    sensor->setOwner(owner);
    sensor->setStartingChunk(chunk);
    sensor->setStartingPosition(door.node()->position().xy());
    sensor->node()->setParent(door.node(), Keep::World);
}

// Turns the level's spawn code into locks, types and flags. Codes 3, 4 and 5 leave the choice to
// methods of the door, and a code without a case, such as 6, leaves a plain door.
void applySpawnCode(Door& door, int code) {
    const bool host = door_steps::isHost();
    switch (code) {
        case 1:
            if (host) {
                door.Lock();
                door.setDoMakeHard(true);
            }
            break;
        case 2:
            if (host) {
                door.SetObjectSprite(door_steps::spriteName(door, "DoorNoEntry"));
                door.setDoorType("DoorNoEntry");
            }
            break;
        case 3:
            door.LockOrDetonatorOrNo();
            break;
        case 4:
            door.DetonatorOrNo();
            break;
        case 5:
            door.LockOrDetonator();
            break;
        case 7:
            if (host) {
                door.Lock();
                door.setDoMakeHard(true);
                // The one difference from code 1: this door also carries doorMustBeHard.
                door.doorMustBeHard = true;
            }
            break;
        case 8:
            if (host) {
                door.Lock();
                door.setDoMakeHard(false);
            }
            break;
        // Both codes give a locked door that still opens by itself: openAfterLoad makes
        // LatePathUpdate call OpenDoor once loading is over. Code 9 becomes "DoorAutomatic", code
        // 10 "DoorPanicRoom".
        case 9:
        case 10:
            door.Lock();
            door.setDoMakeHard(true);
            door.setDoorType(code == 9 ? "DoorAutomatic" : "DoorPanicRoom");
            door.openAfterLoad = true;
            break;
        default:
            break;
    }
}

/// The second name line of a door, which tells its state.
std::string stateKey(const Door& door, bool client) {
    const bool hard = door.doorType() == "Hard";
    // An armed door is named so before anything else is looked at, on host and client alike, so
    // its lock or type never shows in the name.
    if (door.placedDetonatorInitial() == 1) {
        return "DoorArmed";
    }
    if (client) {
        if (door.locked()) {
            return hard ? "DoorHardLocked" : "DoorLocked";
        }
        if (hard) {
            return "DoorHard";
        }
        if (door.doorType() == "DoorNoEntry") {
            return "DoorNoEntry";
        }
        return automaticOrPanic(door) ? "DoorHardLocked" : "";
    }
    if (door.locked() && !hard && !automaticOrPanic(door)) {
        return "DoorLocked";
    }
    // "-" is no name key but a signal to Start2 to leave the door's name untouched. A locked
    // "Hard" door on the host ends here, for example, because the test above excludes it.
    return door.doorType() == "DoorNoEntry" ? "DoorNoEntry" : "-";
}

// Picks the look for a client whose host has set no sprite. A door that doesn't accumulate damage
// counts as hard, and that test comes first, so a locked hard door gets "DoorHardLocked" and not
// "DoorLocked".
std::string clientSprite(const Door& door) {
    if (!door.damageAccumulates()) {
        return door.locked() ? "DoorHardLocked" : "DoorHard";
    }
    if (door.locked()) {
        return "DoorLocked";
    }
    if (door.doorType() == "DoorNoEntry") {
        return "DoorNoEntry";
    }
    return automaticOrPanic(door) ? "DoorHardLocked" : "Door";
}

// Rebuilds on a client what SpawnActions and widenFirstSensor set up on the host: the links back
// to the door, and the places and sizes of the sensors as replicated by recordSensors.
void linkSensorsOnClient(Door& door) {
    const auto link = [&](Ref<ObjectReal> sensor, Vec3 position, Vec3 scale) {
        if (!sensor) {
            return;
        }
        if (!gc->streamingWorld) {
            // The replicated position has only x and y, so the sensor keeps its own z.
            sensor->node()->setPosition({position.x, position.y, sensor->node()->position().z});
            sensor->node()->setLocalScale(scale);
        }
        sensor->setStartingChunk(door.startingChunk());
        sensor->startingChunkReal = door.startingChunkReal;
        sensor->hasStartingChunkReal = true;
    };
    if (door.doorHelper) {
        door.doorHelper->door = &door;
    }
    if (door.doorHelper2) {
        door.doorHelper2->door = &door;
    }
    link(door.doorHelper, door.doorHelperPosition(), door.doorHelperScale());
    link(door.doorHelper2, door.doorHelper2Position(), door.doorHelper2Scale());
}

// Marks each tile that shares both the chunk and the prison number of the door's own tile.
// Checking the chunk as well keeps rooms elsewhere with the same number out of it.
void markPanicRoom(Door& door) {
    TileInfo& tiles = *gc->tileInfo;
    const Vec2 position = door.node()->position().xy();
    const int prison = tiles.GetTileData(position)->prison;
    const int chunk = door.startingChunk();
    tiles.forTilesInSquare(0, 0, kLevelTiles, [&](int /*x*/, int /*y*/, const Shared<TileData>& tile) {
        if (tile->chunkID == chunk && tile->prison == prison) {
            tile->panicRoom = true;
        }
    });
}

void shapeLightObstacle(Door& door) {
    if (!door.lightObstacle) {
        return;
    }
    const Ref<Node> obstacle = door.lightObstacle;
    if (door.lightObstacleOriginalPosition == Vec3()) {
        door.lightObstacleOriginalPosition = obstacle->localPosition();
    } else {
        obstacle->setLocalPosition(door.lightObstacleOriginalPosition);
    }
    obstacle->setActive(true);
    if (door_steps::sideways(door)) {
        if (!gc->streamingWorld && door.objectHitbox) {
            door.objectHitbox->setSize({0.56f, 1.04f});
        }
        const Vec3 local = obstacle->localPosition();
        obstacle->setLocalPosition({local.x, local.y - 0.3f, local.z});
        // The x is set in world space, 0.24 to the right of the door, while y keeps the value that
        // the local move above produced.
        obstacle->setPositionXY({door.node()->position().x + 0.24f, obstacle->position().y});
        obstacle->setLocalScale({0.4f, 1.14f, 1});
    } else {
        if (door.objectHitbox) {
            door.objectHitbox->setSize({0.64f, 0.56f});
        }
        obstacle->setLocalScale({1.1f, 0.2f, 1});
        obstacle->setLocalPosition({0, 0.54f, 0});
    }
}

// Moves the first sensor from one tile out to the depth of the second and doubles it along the way
// through the door. For direction "E" it goes from x 0.64 to x 0.14 with scale {2, 1, 1}, so one
// sensor reaches to both sides.
void widenFirstSensor(Door& door) {
    if (!door.doorHelper || !door.doorHelper2) {
        return;
    }
    const Vec3 inner = door.doorHelper2->node()->localPosition();
    if (door_steps::sideways(door)) {
        door.doorHelper->node()->setLocalPosition({inner.x, 0, 0});
        door.doorHelper->node()->setLocalScale({2, 1, 1});
    } else {
        door.doorHelper->node()->setLocalPosition({0, inner.y, 0});
        door.doorHelper->node()->setLocalScale({1, 2, 1});
    }
}

// Publishes the sensors' final place and scale for linkSensorsOnClient. It has to run after
// widenFirstSensor, or clients would receive the narrow sensor.
void recordSensors(Door& door) {
    if (door.doorHelper) {
        door.setDoorHelperPosition(door.doorHelper->node()->position());
        door.setDoorHelperScale(door.doorHelper->node()->localScale());
    }
    if (door.doorHelper2) {
        door.setDoorHelper2Position(door.doorHelper2->node()->position());
        door.setDoorHelper2Scale(door.doorHelper2->node()->localScale());
    }
}

// In a streamed world the door waits for its own chunk and the flag is ignored. Otherwise it polls
// the given function, which is why loaded and loadedEarly exist as plain functions.
Routine waitForChunkOrFlag(Ref<Door> door, bool (*ready)()) {
    if (gc->streamingWorld) {
        co_await until([door] {
            return gc->streamingWorldController->StreamingLoaded(door->startingChunk(), door->startingChunkReal);
        });
    } else {
        co_await until(ready);
    }
}

bool loadedEarly() {
    return gc->loadCompleteEarly;
}

bool loaded() {
    return gc->loadComplete;
}

Routine LatePathUpdate(Ref<Door> door) {
    co_await waitForChunkOrFlag(door, loaded);
    if (door->graphUpdateScene) {
        // Applied again now that loading is over, and before OpenDoor, so the area's current tag
        // is on the path graph when the door opens.
        door->graphUpdateScene->apply();
    }
    if (door->openAfterLoad) {
        door->OpenDoor({});
    }
    if (door->prisonDoor > 0) {
        door->start(door_steps::PrisonEdgeTest(door), "PrisonEdgeTest");
    }
}

Routine WallRoutine(Ref<Door> door) {
    // Waits for the early flag only, so the tile work can happen before LatePathUpdate, which
    // waits for the full load.
    co_await waitForChunkOrFlag(door, loadedEarly);
    TileInfo& tiles = *gc->tileInfo;
    const Vec2 position = door->node()->position().xy();
    const Shared<TileData> tile = tiles.GetTileData(position);
    tile->wallSide = wallSideType::Door;
    tiles.DestroyDoorAloneShadows(tile->posX, tile->posY);
    // The flag sits on the shared TileInfo and tells its calls that this is a first set-up. There
    // is no co_await between setting and clearing it, so another door's routine can't run while it
    // is on.
    tiles.settingDoorFirstTime = true;
    if (door->destroyed()) {
        tiles.DestroyWallTileAtPosition(position.x, position.y);
    } else if (gc->streamingWorld) {
        if (gc->serverPlayer) {
            tiles.DetermineDoorLightObstacle(door);
        }
    } else {
        tiles.ToggleDoorAtPosition(position.x, position.y, false, door->open());
    }
    tiles.settingDoorFirstTime = false;
}

// Tests a single point: true if at least one collider there sits on a node tagged "Wall".
bool wallNear(Vec2 point) {
    for (const Ref<Collider>& hit : physics::overlapPoint(point)) {
        if (hit->node()->tag == "Wall") {
            return true;
        }
    }
    return false;
}

// Decides whether the door casts a shadow. A door without walls around it loses its obstacle for
// good, an open or broken one has it switched off, and a closed one gets it back after a frame.
Routine LightRoutine(Ref<Door> door) {
    if (gc->streamingWorld) {
        co_await waitForChunkOrFlag(door, loaded);
    } else if (gc->serverPlayer) {
        // The server needs no load flag here, just one frame; a client waits until the whole level
        // is loaded.
        co_await nextFrame();
    } else {
        co_await waitForChunkOrFlag(door, loaded);
    }
    const Ref<Node> obstacle = door->lightObstacle;
    if (!obstacle) {
        co_return;
    }
    obstacle->setActive(true);
    co_await nextFrame();
    const Vec2 p = door->node()->position().xy();
    // 0.48 lies beyond the 0.32 half width of the door's 0.64 shape, so the four points probe what
    // stands next to the door.
    constexpr float kReach = 0.48f;
    if (!wallNear(p + Vec2(kReach, 0)) && !wallNear(p - Vec2(kReach, 0)) && !wallNear(p + Vec2(0, kReach)) &&
        !wallNear(p - Vec2(0, kReach))) {
        // Clearing hasLightObstacle records the decision on the door, while noShadow goes back
        // from the true that SetVars gave it.
        door->hasLightObstacle = false;
        door->noShadow = false;
        obstacle->setActive(false);
        co_return;
    }
    if (door->open() || door->destroyed() || door->destroying) {
        obstacle->setActive(false);
        if (door->open()) {
            // Brings the tile and its shadows in line with a door that is already open when the
            // level starts.
            gc->tileInfo->ToggleDoorAtPosition(p.x, p.y, false, true);
            door_steps::showShadows(*door, false);
        }
        co_return;
    }
    obstacle->setActive(false);
    co_await nextFrame();
    // Tested again because the door may have opened during the frame just waited; without it an
    // open doorway would keep casting the shadow of a closed door.
    if (!door->open() && door->hasLightObstacle) {
        obstacle->setActive(true);
    }
}

// Holds Start2 back until the level and the door's state are there. The server goes on at the
// early flag, while anyone else also needs loadComplete.
Routine StartWhenLoaded(Ref<Door> door) {
    if (gc->streamingWorld) {
        co_await waitForChunkOrFlag(door, loaded);
    } else {
        co_await until([] { return gc->loadCompleteEarly && (gc->serverPlayer || gc->loadComplete); });
    }
    if (!door_steps::isHost()) {
        // The type comes from the host. Start2 turns an empty type into "Normal", so a client that
        // ran it too soon would treat an automatic or hard door as an ordinary one.
        while (door->doorType().empty()) {
            co_await nextFrame();
        }
    }
    door_steps::Start2(*door);
}

Routine StartSensorsLater(Ref<Door> door) {
    // The parts start one frame after the door was recycled, and a part the door doesn't have is
    // skipped.
    co_await nextFrame();
    for (const Ref<ObjectReal> part : {door->doorHelper.as<ObjectReal>(), door->doorHelper2.as<ObjectReal>(),
                                       door->cornerCombatHelper.as<ObjectReal>()}) {
        if (part) {
            part->DoStart();
        }
    }
}

}  // namespace

namespace door_steps {

// A client that is in control counts as host for the door's set-up. Code that tests
// gc->serverPlayer directly, such as WallRoutine, doesn't include it.
bool isHost() {
    return gc->serverPlayer || gc->clientControlling;
}

bool sideways(const Door& door) {
    return oneOf(door.direction(), {"E", "W"});
}

// The suffix follows the run of the wall and not the direction faced: a door facing "E" or "W"
// turns "DoorLocked" into "DoorLockedNS".
std::string spriteName(const Door& door, std::string_view name) {
    return sideways(door) ? std::string(name) + "NS" : std::string(name);
}

// Applying updates the path graph, so onlyIfChanged lets callers skip it when the tag is already
// right. With false the area is applied even for the same tag, as RevertAllVars does.
void setPathTag(Door& door, int tag, bool onlyIfChanged) {
    if (!door.graphUpdateScene || (onlyIfChanged && door.graphUpdateScene->setTag == tag)) {
        return;
    }
    door.graphUpdateScene->setTag = tag;
    door.graphUpdateScene->apply();
}

// With a state key the door gets two name parts, its own name and the state; with an empty key it
// gets just its own name.
void showName(Door& door, std::string_view stateKey) {
    const std::string name = gc->nameDB->GetName(door.objectName(), "Object");
    if (stateKey.empty()) {
        door.ChangeObjectRealName(name);
        return;
    }
    door.ChangeObjectRealName(name, gc->nameDB->GetName(stateKey, "Object"));
}

// Sets the door up once its state is known. The order matters: the type is settled before the
// damage rules, the outside test precedes the switch to "DoorNoEntry", and the sensors are widened
// before they are recorded. The routines started here finish the parts that need a loaded level.
void Start2(Door& door) {
    const bool host = isHost();
    const Vec2 position = door.node()->position().xy();
    if (gc->streamingWorld) {
        gc->loadLevel->ClearDoorWindowWalls("Door", position.x, position.y);
        if (host) {
            // addOnce keeps the list free of duplicates when the same door starts again after its
            // chunk is reloaded.
            gc->tileInfo->doorPositions.addOnce(position);
        }
    }
    if (door.attachmentImage && door.sprTr) {
        // A depth 0.0001 below the sprite's keeps the image and the door from sharing one z.
        door.attachmentImage->node()->setPosition(
            {position.x, position.y, door.sprTr->position().z - kAttachmentDepth});
    }
    if (!host) {
        linkSensorsOnClient(door);
        if (door.hasDetonator() && !door.destroyed()) {
            door.AddDetonatorAttachmentImage();
        }
        const std::string key = stateKey(door, true);
        showName(door, key);
        // The host's last look for the door travels with its state; the rule from the door's state stands in while
        // the host has set none. A door armed with a trap's detonator is locked, but its host leaves it its plain
        // look.
        if (!door.destroyed()) {
            const std::string hosts = door.startingObjectSprite();
            const bool armed = door.placedDetonatorInitial() == 1;
            door.SetObjectSprite(!hosts.empty() ? hosts : spriteName(door, armed ? "Door" : clientSprite(door)));
        }
    }
    // The door was opened earlier, on the host or before its chunk was saved, so its open state is
    // applied here directly: nothing to collide with, nothing drawn, and bullets and melee pass.
    if ((!host || gc->streamingWorld) && door.open()) {
        if (door.objectCollider) {
            door.objectCollider->setEnabled(false);
        }
        if (door.objectMeshRenderer) {
            door.objectMeshRenderer->setEnabled(false);
        }
        door.bulletsCanPass = true;
        door.meleeCanPass = true;
    }
    door.distributedKey = nullptr;
    door.doorDetonatorAgent = nullptr;
    if (door.graphUpdateScene) {
        door.graphUpdateScene->modifyTag = true;
    }
    // Has to come before the damage rules: an empty type isn't in the list of ordinary ones and
    // would get the threshold of 50 instead of 30.
    if (door.doorType().empty()) {
        door.setDoorType("Normal");
    }
    // "Normal" and "DoorNoEntry" doors accumulate damage against 30; "Hard", "DoorAutomatic" and
    // "DoorPanicRoom" doors don't accumulate and have 50.
    const bool ordinary = oneOf(door.doorType(), {"Normal", "DoorNoEntry"});
    door.setDamageAccumulates(ordinary);
    door.setDamageThreshold(ordinary ? kNormalThreshold : kHeavyThreshold);
    door.DetermineIfOutsideDoor();
    // An unlocked, unarmed outside door of these four places becomes a no-entry door. The damage
    // rules set above stay right, since both types are ordinary.
    if (door.doorType() == "Normal" && door.outsideDoor && !door.locked() && !door.hasDetonator() &&
        oneOf(door.startingChunkRealDescription(), {"Hideout", "Factory", "Greenhouse", "MilitaryOutpost"})) {
        door.SetObjectSprite(spriteName(door, "DoorNoEntry"));
        door.setDoorType("DoorNoEntry");
    }
    // Runs after the switch above, so a door that has just become "DoorNoEntry" is also named and
    // tagged as one.
    if (host) {
        const std::string key = stateKey(door, false);
        if (key != "-") {
            showName(door, key);
        }
        if (key == "DoorNoEntry" && door.outsideDoor) {
            setPathTag(door, kOutsideTag, false);
        }
    }
    if (door.doorType() == "DoorPanicRoom") {
        markPanicRoom(door);
    }
    door.noStrikesIfDestroyed = true;
    // The shape is set before LightRoutine starts, as that routine only switches the obstacle on
    // and off.
    shapeLightObstacle(door);
    door.start(LightRoutine(&door), "LightRoutine");
    door.start(WallRoutine(&door), "WallRoutine");
    // Limited to inner doors without a lock; outside and locked doors keep the first sensor one
    // tile out.
    if (host && !gc->streamingWorld && !door.outsideDoor && !door.locked()) {
        widenFirstSensor(door);
    }
    if (host) {
        if (door.doorType() != "Hard") {
            door.start(door_steps::BarsTest(&door), "BarsTest");
        }
        if (door.doMakeHard()) {
            // Only noted here: the door joins the level's list, once even if it starts again.
            gc->loadLevel->doorsMakeHard.addOnce(&door);
        }
    }
    recordSensors(door);
    // A lock, a no-entry sign or a detonator each keeps the door from allowing immediate
    // interactions.
    if (!door.locked() && door.doorType() != "DoorNoEntry" && !door.hasDetonator()) {
        door.AllowImmediateInteractions();
    }
    door.start(LatePathUpdate(&door), "LatePathUpdate");
}

}  // namespace door_steps

// Replicated state

bool Door::locked() const {
    // The door's flags live in numbered slots of ora: bool1 locked, bool2 wasLocked, bool3 open,
    // bool4 doMakeHard, bool5 hasDetonator. A getter and its setter must name the same slot, and a
    // new flag needs a free one.
    return ora->bool1();
}

void Door::setLocked(bool value) {
    ora->setBool1(value);
}

bool Door::wasLocked() const {
    return ora->bool2();
}

void Door::setWasLocked(bool value) {
    ora->setBool2(value);
}

bool Door::open() const {
    return ora->bool3();
}

void Door::setOpen(bool value) {
    ora->setBool3(value);
}

bool Door::doMakeHard() const {
    return ora->bool4();
}

void Door::setDoMakeHard(bool value) {
    ora->setBool4(value);
}

bool Door::hasDetonator() const {
    return ora->bool5();
}

void Door::setHasDetonator(bool value) {
    ora->setBool5(value);
}

int Door::placedDetonatorInitial() const {
    // The value 1 means armed to stateKey and Start2, and 0 is the reset value.
    return ora->objectInt1();
}

void Door::setPlacedDetonatorInitial(int value) {
    ora->setObjectInt1(value);
}

const std::string& Door::doorType() const {
    return ora->objectString1();
}

void Door::setDoorType(std::string value) {
    ora->NetworkobjectString1(std::move(value));
}

Vec3 Door::doorHelperPosition() const {
    // Just x and y travel, so z reads back as 0 whatever was stored; readers have to supply their
    // own z.
    return {ora->vector2_1(), 0};
}

void Door::setDoorHelperPosition(Vec3 value) {
    ora->Networkvector2_1(value.xy());
}

Vec3 Door::doorHelper2Position() const {
    return {ora->vector2_2(), 0};
}

void Door::setDoorHelper2Position(Vec3 value) {
    ora->Networkvector2_2(value.xy());
}

Vec3 Door::doorHelperScale() const {
    // Here z reads back as 1 and not 0, so a scale applied on a client doesn't flatten the sensor.
    return {ora->vector2_3(), 1};
}

void Door::setDoorHelperScale(Vec3 value) {
    ora->Networkvector2_3(value.xy());
}

Vec3 Door::doorHelper2Scale() const {
    return {ora->vector2_4(), 1};
}

void Door::setDoorHelper2Scale(Vec3 value) {
    ora->Networkvector2_4(value.xy());
}

// Life cycle

void Door::onCreate() {
    ObjectReal::onCreate();
    // Fetched once: RevertAllVars keeps this reference, so RecycleAwake doesn't look it up again.
    graphUpdateScene = get<PathArea>();
    SetVars();
}

void Door::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    for (const Ref<ObjectReal> part :
         {doorHelper.as<ObjectReal>(), doorHelper2.as<ObjectReal>(), cornerCombatHelper.as<ObjectReal>()}) {
        if (part) {
            part->RecycleAwake();
        }
    }
    start(StartSensorsLater(this), "StartSensorsLater");
}

// Shared by first creation and reuse. It sets again what RevertAllVars cleared, such as
// hasLightObstacle and the reference to the light obstacle, so a field cleared there and needed on
// reuse belongs here.
void Door::SetVars() {
    noShadow = true;
    noInterest = true;
    hasLightObstacle = true;
    collidersDontDisappear = true;
    importantToClient = true;
    alwaysVisibleVeskVision = true;
    needsObjectCollideStay = true;
    hasUpdate = true;
    hasLateUpdate = true;
    isDoor = true;
    setDamageAccumulates(true);
    if (const Ref<Node> image = node()->find("AttachmentImage")) {
        attachmentImage = image->get<SpriteRenderer>();
    }
    const auto partNamed = [&](std::string_view name) {
        const Ref<Node> child = node()->find(name);
        return child ? child : Ref<Node>();
    };
    if (const Ref<Node> child = partNamed("CornerCombatHelper")) {
        cornerCombatHelper = child->get<CornerCombatHelper>();
    }
    if (const Ref<Node> child = partNamed("DoorHelper")) {
        doorHelper = child->get<DoorHelper>();
    }
    if (const Ref<Node> child = partNamed("DoorHelper2")) {
        doorHelper2 = child->get<DoorHelper2>();
    }
    lightObstacle = node()->find("LightObstacle");
    if (!gc->streamingWorld) {
        for (const Ref<ObjectReal> sensor : {doorHelper.as<ObjectReal>(), doorHelper2.as<ObjectReal>()}) {
            // A sensor that widenFirstSensor stretched in an earlier use goes back to its plain
            // size.
            if (sensor && sensor->node()->localScale() != Vec3(1, 1, 1)) {
                sensor->node()->setLocalScale({1, 1, 1});
            }
        }
    }
}

void Door::onStart() {
    ObjectReal::onStart();
    if (!sideways()) {
        customShadow = true;
    }
    start(StartWhenLoaded(this), "StartWhenLoaded");
}

void Door::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Calls the setter only when the value differs from its default, which spares a replicated
    // write for state that is already clear.
    const auto clear = [](auto current, auto set) {
        if (current) {
            set();
        }
    };
    clear(locked(), [&] { setLocked(false); });
    clear(wasLocked(), [&] { setWasLocked(false); });
    clear(open(), [&] { setOpen(false); });
    clear(placedDetonatorInitial() != 0, [&] { setPlacedDetonatorInitial(0); });
    clear(hasDetonator(), [&] { setHasDetonator(false); });
    clear(doMakeHard(), [&] { setDoMakeHard(false); });
    clear(!doorType().empty(), [&] { setDoorType(""); });
    setDoorHelperPosition({});
    setDoorHelper2Position({});
    setDoorHelperScale({});
    setDoorHelper2Scale({});
    outsideDoor = false;
    distributedKey = nullptr;
    prisonDoor = 0;
    prisonWallDown = false;
    noEntryCleared = false;
    openAfterLoad = false;
    canComeIn = false;
    openingOwnCheck = false;
    doorDetonatorAgent = nullptr;
    hasLightObstacle = false;
    doorMustBeHard = false;
    usedTutorialKey = false;
    destroyingDoor = false;
    interactingImmediate = false;
    // ObjectUpdate counts down only above 0, so -1 means no cooldown is running.
    doorCooldown = -1;
    // Switched on before the reference is dropped, because LightRoutine may have left it off and
    // SetVars has to look it up anew.
    if (lightObstacle) {
        lightObstacle->setActive(true);
    }
    lightObstacle = nullptr;
    freerAgent = nullptr;
    playerFreed = false;
    freedPrisoners = 0;
    // Each sensor is reset under its own guard and message, so the log tells which part failed.
    const auto resetSensor = [&](Ref<ObjectReal> sensor, const char* message) {
        guarded(message, this, [&] {
            sensor->node()->setActive(true);
            if (!gc->streamingWorld) {
                sensor->node()->setLocalScale({1, 1, 1});
                sensor->node()->setLocalPosition({});
            }
            sensor->RevertAllVars();
        });
    };
    resetSensor(doorHelper, "Error in RevertAllVars DoorHelper: ");
    resetSensor(doorHelper2, "Error in RevertAllVars DoorHelper2: ");
    guarded("Error in RevertAllVars cornerCombatHelper: ", this, [&] { cornerCombatHelper->RevertAllVars(); });
    if (attachmentImage) {
        attachmentImage->node()->setActive(false);
    }
    if (doorHelper) {
        doorHelper->setObjectName("DoorHelper");
    }
    if (doorHelper2) {
        doorHelper2->setObjectName("DoorHelper2");
    }
    if (objectMeshRenderer) {
        objectMeshRenderer->setEnabled(true);
    }
    // Passes false so that the area is applied even if the tag already matches, which clears a
    // kOutsideTag left by a no-entry door.
    door_steps::setPathTag(*this, door_steps::kOpenTag, false);
    // Ends routines still waiting from this use, such as LightRoutine or LatePathUpdate, which
    // would otherwise act on the door in its next use.
    stopAllRoutines();
}

bool Door::sideways() const {
    return door_steps::sideways(*this);
}

void Door::SpawnActions(Vec3 spawnPosition2, Vec3 spawnPosition3, int ownedByID, int myStartingChunk,
                        std::string tempDir, int myExtraVar, Ref<BoxCollider> boxCollider, Ref<TileMap> tilemapWalls) {
    // Taken before a sideways door is lifted by 0.28, so the sensor spots and the tile lookup at
    // the end both use the spot where the door was spawned.
    const Vec2 p = node()->position().xy();
    const auto [first, second] = sensorSpots(p, tempDir);
    placeSensor(*this, doorHelper, "DoorHelper", first, ownedByID, myStartingChunk);
    placeSensor(*this, doorHelper2, "DoorHelper2", second, ownedByID, myStartingChunk);
    if (doorHelper) {
        doorHelper->door = this;
    }
    if (doorHelper2) {
        doorHelper2->door = this;
    }
    // Must precede the calls to sideways() and applySpawnCode, which both read the direction.
    setDirection(tempDir);
    if (!gc->streamingWorld && objectCollider) {
        if (sideways()) {
            objectCollider->setSize({0.24f, 0.84f});
            objectCollider->setOffset({0, -0.1f});
            // The sensors are children by now and rise with the door, so their local offsets stay
            // the same.
            node()->setPositionXY(node()->position().xy() + Vec2(0, kDoorLiftEW));
        } else {
            objectCollider->setSize({0.64f, 0.4f});
            objectCollider->setOffset({0, 0.12f});
            if (sprTr) {
                sprTr->setLocalPosition(sprTr->localPosition() + Vec3(0, kSpriteLiftNS, 0));
            }
        }
    }
    // The plain sideways look comes before the spawn code, so that code 2 can replace it with
    // "DoorNoEntryNS".
    if (sideways()) {
        SetObjectSprite("DoorNS");
    }
    applySpawnCode(*this, myExtraVar);
    const Shared<TileData> tile = gc->tileInfo->GetTileData(p);
    tile->wallMaterialOffset = 0;
    tile->wallMaterialOffsetTop = 0;
    // DoorOpen is possible only in a streamed world; elsewhere the tile starts as Door even if the
    // door opens after loading.
    tile->wallMaterial = gc->streamingWorld && open() ? wallMaterialType::DoorOpen : wallMaterialType::Door;
}

void Door::DetermineIfOutsideDoor() {
    const Vec2 p = node()->position().xy();
    TileInfo& tiles = *gc->tileInfo;
    // One outdoor point among the four, each a tile away, is enough: indoors to the south, east
    // and west but not to the north gives true.
    outsideDoor = !(tiles.IsIndoors(p + Vec2(0, 0.64f)) && tiles.IsIndoors(p - Vec2(0, 0.64f)) &&
                    tiles.IsIndoors(p + Vec2(0.64f, 0)) && tiles.IsIndoors(p - Vec2(0.64f, 0)));
}

void Door::AllowImmediateInteractions() {
    immediateInteractions = true;
}

void Door::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    // The last step may go a little below 0, say from 0.01 to -0.006 with a frame of 0.016, and
    // the countdown then rests there.
    if (doorCooldown > 0) {
        doorCooldown -= Time::deltaTime();
    }
}

void Door::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // Writes by index, so the lists must already have a slot at elementPosition. LoadWorldData
    // reads the same three lists in the same roles; a change to one needs the same change in the
    // other.
    worldData->boolList[elementPosition] = open();
    worldData->boolList2[elementPosition] = locked();
    worldData->boolList3[elementPosition] = hasDetonator();
}

void Door::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    // Only the flag is restored here; Start2 later switches off the collider and mesh of a door
    // that loads as open.
    setOpen(worldData->boolList[elementPosition]);
    setLocked(worldData->boolList2[elementPosition]);
    setHasDetonator(worldData->boolList3[elementPosition]);
    logInfo("LOAD: {} - {}", describe(this), open());
}

}  // namespace gorvanth
