// Places one world object of a chunk. Some of what decides whether it may stay is only known once it exists.
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/layers.h"
#include "core/pools_scene.h"
#include "core/random_selection.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiles/tile_map.h"
#include "level/chunk.h"
#include "level/content/spawner_basic.h"
#include "level/layout/cells.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/spawners/basic_object.h"
#include "level/spawners/element.h"
#include "level/spawners/object_fitting.h"
#include "level/spawners/spawner_object.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/named_objects.h"
#include "world/objects/object_real.h"
#include "world/objects/object_vars.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Compared with how many of the same name stood before this one, so the fifth is the first to be
// refused. Generator and Generator2 are counted apart.
constexpr int kMaxGenerators = 4;

// How far a thing moves toward the wall beside it, unless its kind says otherwise
constexpr float kShiftNorth = 0.24f;
constexpr float kShiftSouth = -0.16f;
constexpr float kShiftSideways = 0.12f;

/// From a door or window to the nearer of its two anchor points, by facing.
const Map<std::string, Vec2> kNearAnchors = {{"N", {0, 0.26f}}, {"S", {0, 0}}, {"E", {0.14f, 0}}, {"W", {-0.14f, 0}}};

/// Every placement asks how many of its kind stand already.
ObjectNameCounts objectsByName;

auto isNamed(std::string_view kind) {
    return [kind](Ref<ObjectReal> object) { return object->objectName() == kind; };
}

/// Makes the streamed chunk under the position the tile grid's current one.
Shared<StreamingTileArray> enterStreamedChunk(Vec2 position) {
    // Called for its effect on the current streamed chunk, so the grid it returns is dropped. Half
    // a tile is added because positions are tile centres. If no chunk is current afterwards, the
    // wall layer stays as it was.
    const Ref<TileInfo> tileInfo = gc->tileInfo;
    tileInfo->GetTileArray(toInt((position.x + kHalfTileSize) / kTileSize),
                           toInt((position.y + kHalfTileSize) / kTileSize));
    const Shared<StreamingTileArray> chunk = tileInfo->curStreamingTileArray;
    if (chunk) {
        tileInfo->tilemapWalls = chunk->streamingTileMaps->tilemapWalls;
    }
    return chunk;
}

// Carries one object from its name to its finished state. place checks the cheap conditions,
// settles the name and, in the streaming world, the final position; create then makes the object,
// and keepOrDrop either configures or withdraws it. The element is a spawner node or a stored
// record, and kIsRecord picks the differences at compile time. The element is held by reference,
// so a direction chosen here is written back to it.
template <class Element>
class ObjectPlacement {
public:
    ObjectPlacement(Element& element, std::string name, const ElementSite& site)
        : element_(element), name_(std::move(name)), site_(site), chunk_(*site.chunk) {}

    void place() {
        // Checked under the original name, before any swap. Nothing is ever placed on a tile with
        // tracks.
        if (!placedByThisPeer() || gc->tileInfo->GetTileData(position_)->tracks) {
            return;
        }
        // Must come before the template lookup and the count, which both have to use the new name.
        swapName();
        if (!gc->gameResources->objectPrefabDic.contains(name_)) {
            logError("Unknown object \"{}\" in {}", name_, describe(site_.chunk));
            return;
        }
        // A template has no fields to read, so the limit is taken from one that already stands.
        const auto [count, first] = objectsByName.of(name_);
        // The count is tested first, as there is no object to read the limit from when none
        // stands. With a maxCount of 2, the third is turned away here, before anything is created.
        if (count > 0 && count >= first->maxCount) {
            return;
        }
        // The plain name is the default template; a streamed object may replace it with a shaped
        // and turned variant.
        prefabName_ = name_;
        if constexpr (kIsRecord<Element>) {
            if (streamed()) {
                prepareStreamed(gc->objectVars->objectVarDic.getOr(name_));
            }
        }
        create();
        keepOrDrop(count);
    }

private:
    static bool streamed() { return kIsRecord<Element> && gc->streamingWorld; }

    // Spawners always pass, because those on a peer without a say were already removed in
    // onCreate. Records pass on the server, on a client in control and, for simple streamed
    // objects, on every peer, since each makes its own.
    bool placedByThisPeer() const {
        return !kIsRecord<Element> || gc->serverPlayer || gc->clientControlling ||
               (streamed() && gc->objectVars->objectVarDic.getOr(name_).simpleObject);
    }

    bool isOpening() const { return name_ == "Door" || name_ == "Window"; }
    bool userMade() const { return kIsRecord<Element> && chunk_.userCreated; }
    // A door or window can't guess its direction, so a missing one is reported, except in chunks
    // made by users.
    bool lacksDirection() const { return element_.direction.empty() && isOpening() && !userMade(); }
    // Worked out afresh at each call from the element's direction and skipRotations, so it must be
    // called after those two are settled.
    std::string facing() const { return directionInLevel(element_.direction, element_.skipRotations, chunk_); }

    /// Doors may already have cleared their tiles, so records look at the walls as they were laid.
    bool wallToward(std::string_view side) const {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(position_ + tileToward(side));
        return (kIsRecord<Element> ? tile->wallMaterialOriginal : tile->wallMaterial) != wallMaterialType::None;
    }

    // Looks north, south, west and east in that order, and the first wall decides. In a corner
    // with walls to the north and east the object faces S. With no wall beside it the result is
    // empty.
    std::string awayFromWalls() const {
        for (const CellSide& side : {kNorthSide, kSouthSide, kWestSide, kEastSide}) {
            if (wallToward(side.letter)) {
                return std::string(side.opposite().letter);
            }
        }
        return {};
    }

    void swapName() {
        if (!oneOf(chunk_.description, {"Hideout", "Factory"})) {
            return;
        }
        const int theme = gc->levelTheme;
        // Only the first generator in such a chunk is upgraded; once a Generator2 is in the list,
        // later ones stay plain.
        if (name_ == "Generator" && theme == LevelTheme::Industrial && !gc->objectRealList.any(isNamed("Generator2"))) {
            name_ = "Generator2";
        } else if (name_ == "SwitchBasic" && oneOf(theme, {LevelTheme::Park, LevelTheme::Downtown})) {
            name_ = theme == LevelTheme::Park ? "SlimeBarrel" : "ExplodingBarrel";
            // Remembered so that create can tell the object it stands in for a switch.
            wasSwitch_ = true;
        }
    }

    // A streamed object comes from a template that is already shaped and turned, so its place is settled first.

    void prepareStreamed(const ObjectVar& kind) {
        // Walls are read in the level as it stands, already turned and mirrored. A direction found
        // from them must not be turned again, hence skipRotations.
        if (element_.direction.empty() && !lacksDirection()) {
            element_.skipRotations = true;
            if (kind.faceAwayFromWalls) {
                element_.direction = awayFromWalls();
            }
        }
        const std::string tempDir = facing();
        if (kind.shiftTowardWalls) {
            guarded("ShiftTowardWalls Error: ", site_.placer, [&] { shiftStreamed(kind, tempDir, false); });
        } else if (kind.shiftTowardWallsExclusive) {
            guarded("ShiftTowardWallsExclusive Error: ", site_.placer, [&] {
                if (const Shared<StreamingTileArray> chunk = enterStreamedChunk(position_)) {
                    // The exclusive shift also makes this chunk's grid the current one before
                    // walls are looked up.
                    gc->tileInfo->tileArray = chunk->tileArray;
                }
                shiftStreamed(kind, tempDir, true);
            });
        }
        if (isOpening()) {
            cutStreamedOpening(tempDir);
        }
        // The result is added to the position and not assigned, so the shift toward the walls is
        // kept.
        position_ += gc->objectVars->SetInitialPos(site_.position, {element_.myPosX, element_.myPosY}, name_, tempDir,
                                                   chunk_.chunkDirX == "Reverse" ? 1 : 0,
                                                   chunk_.chunkDirY == "Reverse" ? 1 : 0, chunk_.chunkRotate);
        // Asked only now, because the template depends on the final position and direction.
        prefabName_ = gc->poolsScene->GetObjectPrefabName(name_, position_, tempDir, element_.extraVar);
        // Besides the depth, this sets the floor sorting flag on the placer, which touchUpSprite
        // reads later.
        depth_ =
            site_.placer.as<BasicObject>()->AdjustZ(position_, kind.onFloor, kind.onShadowLayer, kind.beneathPlayer);
    }

    // Moves a streamed object by the walls beside it. Normally each matching side adds its part:
    // with no direction and default amounts, walls to the north and west move it 0.24 up and 0.12
    // left. The exclusive form stops at the first wall that the object faces or has its back to.
    void shiftStreamed(const ObjectVar& kind, const std::string& tempDir, bool exclusive) {
        // An amount of 0 in the kind means that it sets none, so the default applies.
        const auto orDefault = [](float amount, float fallback) { return amount != 0 ? amount : fallback; };
        const float sideways = orDefault(kind.shiftAmountEW, kShiftSideways);
        const std::pair<CellSide, float> shifts[] = {{kNorthSide, orDefault(kind.shiftAmountN, kShiftNorth)},
                                                     {kSouthSide, orDefault(kind.shiftAmountS, kShiftSouth)},
                                                     {kWestSide, sideways},
                                                     {kEastSide, sideways}};
        for (const auto& [side, amount] : shifts) {
            const bool backToWall = tempDir == side.opposite().letter;
            const bool alsoApplies = exclusive ? tempDir == side.letter : element_.direction.empty();
            if (wallToward(side.letter) && (backToWall || alsoApplies)) {
                position_ += side.outward() * amount;
                if (exclusive) {
                    return;
                }
            }
        }
    }

    // Takes the wall out of the tile where a streamed door or window goes, and marks the
    // neighbours that have to know about it.
    void cutStreamedOpening(const std::string& tempDir) const {
        const Ref<TileInfo> tileInfo = gc->tileInfo;
        if (tempDir == "N" || tempDir == "S") {
            tileInfo->GetTileData(position_ + tileToward("E"))->isNearDoor = 2;
            tileInfo->GetTileData(position_ + tileToward("W"))->isNearDoor = 1;
        } else if (name_ == "Window") {
            tileInfo->GetTileData(position_ + tileToward("E"))->isNearWindowS = 1;
        }
        // The neighbours may lie in another chunk, so the opening's own chunk is made current
        // before its wall layer is changed.
        enterStreamedChunk(position_);
        const Vec2 index = (position_ + Vec2(kHalfTileSize, kHalfTileSize)) / kTileSize;
        tileInfo->tilemapWalls->clearTile(tileInfo->CorrectTile(toInt(index.x)), tileInfo->CorrectTile(toInt(index.y)));
        TileData& tile = *tileInfo->GetTileData(position_);
        tile.wallMaterialOffset = 0;
        tile.wallMaterialOffsetTop = 0;
        tile.wallMaterial = wallMaterialType::None;
        // wallToward reads the original material for records, so it is cleared too. Otherwise
        // later objects would still see a wall in the opening.
        tile.wallMaterialOriginal = wallMaterialType::None;
    }

    // Makes the object from the template's name but gives it the plain name, so counting and name
    // checks treat all turned variants as one kind.
    void create() {
        const std::string& prefab = gc->gameResources->objectPrefabDic[prefabName_];
        const Vec3 point(position_, depth_);
        const Ref<Node> node = gc->objectPools ? gc->poolsScene->SpawnObjectReal(prefabName_, prefab, point)
                                               : instantiate(prefab, {.position = point, .rotation = 0});
        object_ = node->get<ObjectReal>();
        node->name = fmt::format("{} ({})", prefabName_, object_->UID);
        object_->setObjectName(name_);
        object_->wasSwitch = wasSwitch_;
        object_->scenarioChoice = element_.scenarioChoice;
        if constexpr (kIsRecord<Element>) {
            object_->originalSpawnerPos = {};
            object_->originalPosReal = site_.position;
            object_->prefabName = prefabName_;
            registerWithStreaming();
        }
    }

    void registerWithStreaming() const {
        const Ref<StreamingWorld> world = gc->streamingWorldController;
        // The streaming controller may be missing outside the streaming world, so only the second
        // test, which runs in both cases, checks for it.
        if (streamed()) {
            object_->streamingChunkObjectID = world->streamingChunkObjectID;
            world->objectsInChunkList.add(object_);
        }
        if (world && world->spawningStreamingObjectReal) {
            object_->spawningStreamingObjectReal = true;
        }
    }

    /// "Yes" or "No"; a kind whose list is missing gets neither.
    std::string spawnAnswer(int count) const {
        // Later rules beat earlier ones: a special chance replaces the kind's own setting, the
        // generator limit beats both, and a Sign in a user's chunk stays in any case.
        std::string answer = object_->dontSpawn ? "No" : "Yes";
        if (object_->spawnChanceSpecial) {
            answer = gc->rnd->RandomSelect(fmt::format("{}SpawnChance{}", name_, gc->FindScenarioDifficulty(object_)),
                                           "Others");
        }
        if (oneOf(name_, {"Generator", "Generator2"}) && count >= kMaxGenerators) {
            return "No";
        }
        return name_ == "Sign" && userMade() ? "Yes" : answer;
    }

    // Takes the count from before the object was made, so the object doesn't count against itself.
    void keepOrDrop(int count) {
        std::string answer = spawnAnswer(count);
        if (object_->destroyIfBetweenWalls && !userMade()) {
            const Vec2 position = object_->node()->position();
            // Comes before the search for walls on both sides. An object too near the edge is
            // destroyed at once and isn't withdrawn.
            if (!clearOfFarEdges(*walls_, position)) {
                logError("{} out of bounds in {}", describe(object_), describe(site_.chunk));
                object_->DestroyMe(true);
                return;
            }
            if (gc->tileInfo->DestroyIfBetweenWalls(position)) {
                answer = "No";
            }
        }
        // An answer that is neither of the two leads to neither step.
        if (answer == "Yes") {
            configure();
        } else if (answer == "No") {
            if (!kIsRecord<Element> && !gc->objectPools) {
                logInfo("Destruction Trace - 134 - " + object_->node()->name);
            }
            withdrawObject(object_);
        }
    }

    // Finishes an object that stays. Owner and extra values come first, then the direction, which
    // decides the mirror, shape, shift and picture that follow. Openings are cut once the facing
    // is final, and the clients are told last.
    void configure() {
        settleIn();
        chooseDirection();
        // Read after chooseDirection, which may have changed both values it depends on.
        const std::string tempDir = facing();
        // Only a facing that the chunk gave is mirrored; a door that lacks one keeps its picture.
        const bool hangs = kIsRecord<Element> && object_->attachedToWall;
        // Kinds with four pictures show a W side of their own and aren't mirrored. A direction
        // that chooseDirection found has set skipRotations, so an object it already flipped isn't
        // flipped back here.
        if (tempDir == "W" && !element_.direction.empty() && !element_.skipRotations && !object_->fourDirection &&
            !hangs) {
            flip();
        }
        // Streamed templates already have their shape, so resizing is left to the others.
        if (!streamed()) {
            sizeColliders(*object_, kIsRecord<Element>);
        }
        if (object_->attachedToWall) {
            // Uses the position from before the shift, so the marks fall on the tile that the
            // object was placed on.
            markAttachedTiles(position_, tempDir);
        }
        shift(tempDir);
        if (object_->fourDirection) {
            showSide(*object_, tempDir, !streamed());
        }
        object_->setDirection(tempDir);
        if (name_ == "Door") {
            openWall(object_.as<Door>(), tempDir);
        } else if (name_ == "Window") {
            openWall(object_.as<Window>(), tempDir);
        }
        touchUpSprite();
        // Done whatever the kind, so anything that blocks the view sits on the same layer as
        // walls.
        if (object_->blocksView) {
            object_->node()->setLayer(Layer::Wall);
        }
        // Has to stay last: the boxes and picture position are copied for the clients as they are
        // at this moment.
        if (gc->multiplayerMode) {
            shareWithPeers(object_);
        }
    }

    void settleIn() const {
        const int owner = element_.ownedByID != 0 ? element_.ownedByID : element_.ownerID;
        // In the sector layout every object belongs to owner 1. Elsewhere ownedByID counts first,
        // and ownerID only if that is 0.
        object_->setOwner(gc->levelShape == kSectorLayout ? 1 : owner);
        stampOrigin(*object_, element_.startingChunk, site_.chunk, position_);
        object_->node()->setParent(gc->objectRealsNest);
        copyExtraVars(element_, *object_);
        if (streamed()) {
            object_->AdjustZLight();
        } else {
            object_->AdjustZ();
        }
    }

    /// A direction found here is read off the level itself, so the chunk's mirrors no longer apply.
    void chooseDirection() {
        // Only reported: the door or window is still placed, without a direction.
        if (lacksDirection()) {
            logError("Direction Missing for {} in {}", describe(object_), describe(site_.chunk));
            return;
        }
        if (!element_.direction.empty()) {
            return;
        }
        element_.skipRotations = true;
        if (object_->faceAwayFromWalls) {
            element_.direction = awayFromWalls();
        } else if (object_->faceAwayFromWallsFlipEW) {
            // A wall on the west side rules out W, so walls on both sides give E. With a wall only
            // to the east it is W, and with none it is left to chance.
            const bool west = !wallToward("W") && (wallToward("E") || rng::range(0, 2) == 1);
            element_.direction = west ? "W" : "E";
            if (west) {
                flip();
            }
        }
    }

    // Mirrors the whole node for a level object, which turns its boxes too. A streamed object
    // mirrors just its picture. The sign is switched and not set, so a second call would undo the
    // first.
    void flip() const {
        if (!streamed()) {
            object_->node()->setLocalScale(object_->node()->localScale() * Vec3(-1, 1, 1));
        } else if (object_->spr) {
            object_->spr->scale.x = -object_->spr->scale.x;
        }
    }

    // Kinds with a wall shift of their own use that. The others get only the nudge at a south
    // wall, and the names listed here, openings and their helpers among them, don't get even that.
    void shift(const std::string& tempDir) const {
        if (object_->shiftTowardWalls) {
            object_->ShiftTowardWalls();
        } else if (object_->shiftTowardWallsExclusive) {
            object_->ShiftTowardWallsExclusive(tempDir);
        } else if (!oneOf(name_, {"Door", "Window", "DoorHelper", "DoorHelper2", "WindowHelper", "Counter", "Bars"})) {
            object_->shiftAmountS = kShiftSouth;
            if (wallToward("S")) {
                const Ref<Node> node = object_->node();
                // The default is negative, so subtracting it moves the object up by 0.16.
                node->setPositionXY(node->position().xy() - Vec2(0, kShiftSouth));
            }
        }
    }

    void openWall(auto opening, const std::string& tempDir) const {
        const float depth = object_->node()->position().z;
        // Passes two points at the object's depth: one a full tile ahead, the other a short step
        // ahead. Facing E, that step is 0.14 to the right; facing S, it is none at all.
        opening->SpawnActions({position_ + tileToward(tempDir), depth}, {position_ + kNearAnchors[tempDir], depth},
                              element_.ownedByID, element_.startingChunk, tempDir, element_.extraVar,
                              bodyBoxOf(*object_), walls_);
    }

    void touchUpSprite() const {
        if (!object_->spr) {
            return;
        }
        if (streamed()) {
            // Reading the flag also clears it, so the floor layer isn't passed on to the next
            // object of this placer.
            if (std::exchange(site_.placer.as<BasicObject>()->sortingLayerNameFloors, false)) {
                object_->spr->sortingLayer = SortingLayer::Floors;
            }
        } else if (!isOpening()) {
            // Doors and windows are left out, so a tall one stays level with its wall.
            raiseIfTall(*object_);
        }
    }

    Element& element_;
    std::string name_;
    ElementSite site_;
    const Chunk& chunk_;
    Ref<TileMap> walls_ = gc->tileInfo->tilemapWalls;
    // Starts at the element's place. Only the streamed preparation moves it; for other objects the
    // node is shifted and this stays.
    Vec2 position_ = site_.position;
    float depth_ = kElementDepth;
    std::string prefabName_;
    bool wasSwitch_ = false;
    Ref<ObjectReal> object_;
};

}  // namespace

void SpawnerObject::onCreate() {
    Spawner::onCreate();
    spawnerType = "Object";
    if (!gc->serverPlayer && !gc->clientControlling) {
        spawned = true;
        // Taken off the list before it is destroyed, so the loader isn't left with a spawner that
        // no longer exists.
        gc->loadLevel->spawners.remove(node());
        destroy(node());
    }
}

void SpawnerObject::spawn(std::string objectRealName) {
    ObjectPlacement(*this, std::move(objectRealName), ElementSite::ofSpawner(this)).place();
    // Set whether or not an object came of it, so a refused one isn't tried again.
    spawned = true;
    destroy(node());
}

void BasicObject::GetInfo() {
    tilemapWalls = gc->tileInfo->tilemapWalls;
}

void BasicObject::Spawn(Shared<SpawnerBasic> spawner, std::string objectRealName, Vec2 myPos, Vec2 myScale,
                        Ref<Chunk> startingChunkReal) {
    // Fetched anew for each object, because streamed placements change the current wall layer.
    tilemapWalls = gc->tileInfo->tilemapWalls;
    sortingLayerNameFloors = false;
    ObjectPlacement(*spawner, std::move(objectRealName), ElementSite::ofRecord(this, myPos, myScale, startingChunkReal))
        .place();
    spawner->spawned = true;
}

// Picks the depth for a streamed object before it exists. beneathPlayer is tested first and beats
// the floor setting; it sorts the object as if it stood two tiles higher. A floor object that is
// also on the shadow layer gets the ordinary depth for its height.
float BasicObject::AdjustZ(Vec2 myPos, bool onFloor, bool onShadowLayer, bool beneathPlayer) {
    constexpr float kFloorObjectDepth = -0.3f;
    if (beneathPlayer) {
        return depthAtHeight(myPos.y + 2 * kTileSize);
    }
    if (onFloor && !onShadowLayer) {
        sortingLayerNameFloors = true;
        return kFloorObjectDepth;
    }
    return depthAtHeight(myPos.y);
}

}  // namespace gorvanth
