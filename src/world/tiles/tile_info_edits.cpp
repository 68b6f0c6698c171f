#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "engine/paths/path_area.h"
#include "engine/paths/path_finder.h"
#include "engine/physics/physics.h"
#include "engine/tiles/tile_map.h"
#include "hud/widgets/minimap.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult.h"
#include "weapons/fire.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/hazards/crusher.h"
#include "world/objects/hazards/fire_hydrant.h"
#include "world/objects/hazards/fire_spewer.h"
#include "world/tiles/event_trigger_floor.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {

namespace {

/// How far from a broken wall the doors, windows and wall-mounted objects that go with it may be.
constexpr float kNearWallReach = 1.28F;
/// Where the collider of a front wall sits above its tile's centre, once the level stands.
constexpr float kWallColliderRise = 0.12F;
constexpr float kWreckagePause = 0.1F;
constexpr int kWreckagePieces = 3;

/// The tile that an edit at a world position works on, and whether its chunk has finished loading.
struct EditSite {
    TileSite site;
    Shared<StreamingTileArray> chunk;
    bool chunkLoaded = true;
};

EditSite editSiteAt(TileInfo& tiles, float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return {};
    }
    const auto index = [](float p) { return toInt((p + kHalfTileSize) / kTileSize); };
    if (!gc->streamingWorld) {
        const int i = index(x);
        const int j = index(y);
        if (!tiles.tileArray->contains(i, j)) {
            return {};
        }
        TileData& tile = *(*tiles.tileArray)(i, j);
        tile.posX = i;
        tile.posY = j;
        return {.site = {.found = true, .grid = tiles.tileArray, .x = i, .y = j}};
    }
    const auto streamingIndex = [&](float p) { return p < 0 ? index(p) - 1 : index(p); };
    const int i = streamingIndex(x);
    const int j = streamingIndex(y);
    tiles.GetTileArray(i, j);
    const Shared<StreamingTileArray> chunk = std::exchange(tiles.curStreamingTileArray, nullptr);
    if (!chunk) {
        return {};
    }
    TileData& tile = *(*chunk->tileArray)(tiles.CorrectTile(i), tiles.CorrectTile(j));
    tile.posX = tiles.CorrectTile(i);
    tile.posY = tiles.CorrectTile(j);
    return {.site = {.found = true,
                     .grid = chunk->tileArray,
                     .maps = chunk->streamingTileMaps.lock(),
                     .x = tiles.CorrectTile(i),
                     .y = tiles.CorrectTile(j)},
            .chunk = chunk,
            .chunkLoaded = chunk->chunk && chunk->chunk->streamingLoaded2};
}

/// Wreckage kinds by the wall's sheet base.
struct WreckageRow {
    const char* type;
    std::initializer_list<int> offsets;
};

const WreckageRow kWreckage[] = {
    {"WallBrick", {0, 116, 148, 156, 164, 292}},
    {"WallWood", {36, 130, 172, 180, 188, 276}},
    {"WallBorder", {72, 220, 228, 236, 244, 300}},
    {"WallSteel", {108, 138, 196, 204, 212, 284}},
    {"WallCave", {252}},
    {"WallHedge", {260}},
    {"WallGlass", {268}},
};

std::string wreckageType(int wallMaterialOffset) {
    for (const WreckageRow& row : kWreckage) {
        if (std::ranges::find(row.offsets, wallMaterialOffset) != row.offsets.end()) {
            return row.type;
        }
    }
    return {};
}

std::string wreckageStyle(std::string_view wallType) {
    constexpr const char* kStyles[] = {"", "Industrial", "Outdoor", "Downtown", "Uptown", "Mayor"};
    if (oneOf(wallType, {"WallCave", "WallGlass", "WallHedge"}) || gc->levelTheme < 0 ||
        gc->levelTheme >= std::ssize(kStyles)) {
        return {};
    }
    return kStyles[gc->levelTheme];
}

Ref<Node> wallObjectAt(Vec2 point) {
    const auto isWall = [](const Collider& hit) { return hit.node()->tag == "Wall"; };
    const Ref<Collider> wall = physics::firstOverlapCircle(point, 0, LayerMask::all(), kHitsAlloc, isWall);
    return wall ? wall->node() : Ref<Node>();
}

void breakArenaFloors(const TileData& tile) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object && object->objectName() == "EventTriggerFloor" && object->startingChunk() == tile.chunkID) {
            object->MakeNonFunctional({});
            if (const Ref<EventTriggerFloor> floor = object.as<EventTriggerFloor>()) {
                floor->wallsBroken = true;
            }
        }
    }
}

void putOutFires(const TileData& tile, Ref<Node> wallObject) {
    for (int i = 0; i < gc->firesList.size(); i++) {
        const Ref<Fire> fire = gc->firesList[i];
        if (!fire || fire->destroying()) {
            continue;
        }
        const bool burnsWall =
            wallObject && (fire->burningObject == wallObject || fire->burningObjectWallGo == wallObject);
        // The record itself, not its indices: in the open world every chunk has a tile of the same local indices.
        const bool onTile = fire->curTileData.get() == &tile;
        if (burnsWall || onTile) {
            fire->timeLeft = 0;
            fire->DestroyMe(false);
        }
    }
}

void reportWall(Vec2 position, Vec3 objectPos, const DestroyWallOptions& options) {
    // A client that is applying the host's walls does not send them back.
    const bool echo = !gc->serverPlayer && gc->tileInfo->destroyingWallRpc;
    if (!echo && gc->multiplayerMode && gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->DestroyWall(position, objectPos, options.burntDown, options.makeNoise,
                                                 options.agentBody);
    }
}

void spreadOozeFrom(TileInfo& tiles, Vec2 position) {
    constexpr Vec2 kSteps[] = {{kTileSize, 0}, {-kTileSize, 0}, {0, kTileSize}, {0, -kTileSize}};
    constexpr int kShortestLimit = 8;
    constexpr int kLongestLimit = 14;
    for (const Vec2 step : kSteps) {
        const Vec2 spot = position + step;
        if (tiles.GetTileData(spot)->spillOoze) {
            const auto edge = makeShared<OozeEdge>();
            edge->oozeEdgePosition = spot;
            edge->oozeEdgeTime = 0;
            edge->oozeEdgeTimeLimit = rng::range(kShortestLimit, kLongestLimit + 1);
            tiles.oozeEdges.add(edge);
        }
    }
}

/// Clears the 2 × 2 shadow cells from (x, y) of a door or window that has gone.
void clearOpeningShadows(TileInfo& tiles, int x, int y) {
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        tiles.setShadow(x + dx, y + dy, kNoTile);
    }
}

/// The shadows that a door or window leaves behind when the walls beside it do not carry them on.
void tidyOpeningShadows(TileInfo& tiles, int x, int y) {
    const auto wall = [&](int dx, int dy) { return tiles.WallExist(x + dx, y + dy, tileExistType::Shadow); };
    const auto clear = [&](std::initializer_list<std::pair<int, int>> cells) {
        for (const auto& [i, j] : cells) {
            tiles.setShadow(i, j, kNoTile);
        }
    };
    if (!wall(0, 1) && !wall(0, -1)) {
        if (!wall(1, 0)) {
            clear({{x + 1, y}, {x + 1, y + 1}});
        }
        if (!wall(-1, 0)) {
            clear({{x, y}, {x, y + 1}});
        }
    } else if (!wall(1, 0) && !wall(-1, 0)) {
        if (!wall(0, 1)) {
            clear({{x, y}, {x, y + 1}, {x + 1, y + 1}});
        }
        if (!wall(0, -1)) {
            clear({{x + 1, y}, {x, y}});
        }
    }
}

void repaintAround(TileInfo& tiles, int x, int y, bool withSelf) {
    constexpr std::pair<int, int> kOrder[] = {{0, 0}, {1, 0},  {-1, 0}, {0, 1},  {0, -1},
                                              {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (const auto& [dx, dy] : kOrder) {
        if (withSelf || dx != 0 || dy != 0) {
            tiles.SetupWallTile(x + dx, y + dy, true);
        }
    }
}

void rebuildShadows(TileInfo& tiles, const TileSite& site) {
    if (const Ref<TileMap> shadows = shadowsMap(tiles, site)) {
        shadows->build();
    }
}

/// A door on a chunk's edge shades the next chunk too, so that chunk's shadows are drawn again.
void refreshChunkEdges(TileInfo& tiles, const TileSite& site) {
    if (!paintingByChunk() || !site.maps) {
        return;
    }
    constexpr int kLast = kTilesPerChunk - 1;
    List<ChunkEdge> edges;
    if (site.x == 0 || site.x == kLast) {
        edges.add(ChunkEdge::E);
        edges.add(ChunkEdge::W);
    }
    if (site.y == 0 || site.y == kLast) {
        edges.add(ChunkEdge::N);
        edges.add(ChunkEdge::S);
    }
    for (const ChunkEdge edge : edges) {
        const Shared<StreamingTilemaps> neighbour = neighbourMaps(*site.maps, edge);
        if (neighbour && neighbour != site.maps) {
            if (const Shared<StreamingTileArray> chunk = site.maps->streamingTileArray) {
                const int x = edge == ChunkEdge::E ? kTilesPerChunk : edge == ChunkEdge::W ? -1 : site.x;
                const int y = edge == ChunkEdge::N ? kTilesPerChunk : edge == ChunkEdge::S ? -1 : site.y;
                tiles.GetEdgeMaps(x, y, site.maps, chunk);
            }
            neighbour->tilemapShadows->build();
        }
    }
}

/// Repaints the first floor layer around an edited tile, and draws it again at once. Only neighbours that have a floor
/// are repainted, since painting gives a tile a floor; the edited tile itself is repainted when it has just been built.
void repaintFloorAround(TileInfo& tiles, const EditSite& edit, bool built) {
    const Shared<TileGrid> levelGrid = tiles.tileArray;
    tiles.tileArray = edit.site.grid;
    if (gc->streamingWorld) {
        tiles.lastStreamingTileArray = edit.chunk;
    }
    tiles.playerBuildingFloor = true;
    constexpr std::pair<int, int> kOrder[] = {{0, 0},  {1, 1},  {1, 0},  {1, -1}, {0, 1},
                                              {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (const auto& [dx, dy] : kOrder) {
        const int x = edit.site.x + dx;
        const int y = edit.site.y + dy;
        const bool edited = dx == 0 && dy == 0;
        if (edited ? built : tiles.FloorExist(x, y, 0)) {
            tiles.SetupFloorTile(x, y, 0);
        }
    }
    tiles.playerBuildingFloor = false;
    tiles.tileArray = levelGrid;
    if (!gc->streamingWorld) {
        tiles.tilemapFloors->build();
        return;
    }
    for (const Shared<StreamingTilemaps>& maps : std::exchange(tiles.endOfFrameSetupFloorTilemaps, {})) {
        for (const Ref<TileMap>& map : {maps->tilemapFloors, maps->tilemapFloors3, maps->tilemapFloors4}) {
            map->build();
        }
    }
}

}  // namespace

void TileInfo::DestroyWallTileAtPosition(float x, float y, DestroyWallOptions options) {
    const EditSite edit = editSiteAt(*this, x, y);
    if (!edit.site.found) {
        return;
    }
    const Vec2 position(x, y);
    TileData& tile = edit.site.tile();
    const int wallMaterialOffset = tile.wallMaterialOffset;
    if (gc->streamingWorld) {
        lastStreamingTileArray = edit.chunk;
    }
    if (gc->serverPlayer) {
        DestroyDoorsWindowsNearWalls(x, y, options.lastHitByAgent);
    }
    const TileSite& site = edit.site;
    DestroyWallTile(site.x, site.y, options.checkPrisonWallDown, wallsMap(*this, site), wallTopsMap(*this, site),
                    shadowsMap(*this, site), site.grid);

    const bool standing = edit.chunkLoaded && gc->loadComplete;
    const Ref<Node> wallObject = wallObjectAt(standing ? position + Vec2(0, kWallColliderRise) : position);
    if (wallObject && collectingColliderRecords) {
        colliderRecordsToDrop.add(wallObject);
    } else if (wallObject) {
        List<Shared<ColliderInfo>>& colliders = gc->collidersList;
        const int index =
            colliders.findIndex([&](const Shared<ColliderInfo>& record) { return record->go == wallObject; });
        if (index >= 0) {
            colliders.removeAt(index);
        }
    }
    const bool visible = standing && !clearingDoorWindowWalls && !options.buildMode;
    if (tile.arenaFloor && visible) {
        breakArenaFloors(tile);
    }
    if (tile.destroyedWall) {
        return;
    }
    tile.destroyedWall = true;

    if (visible) {
        gc->spawnerMain->SpawnParticleEffect("WallDestroyed", Vec3(position, 0));
    }
    if (wallObject && standing) {
        if (const Ref<PathArea> area = wallObject->get<PathArea>()) {
            area->apply();
        }
    }
    if (wallObject) {
        wallObject->setActive(false);
    }
    if (gc->serverPlayer) {
        putOutFires(tile, wallObject);
    }
    const std::string wallType = wreckageType(wallMaterialOffset);
    bool wreckageStarted = false;
    if (standing && !clearingDoorWindowWalls) {
        if (wallObject && !options.buildMode) {
            const Vec3 wallPosition = wallObject->position();
            start(WallWreckage(wallPosition, wallType, options.burntDown), "WallWreckage");
            wreckageStarted = true;
            reportWall(position, wallPosition, options);
        } else if (!wallObject && !options.buildMode) {
            reportWall(position, {}, options);
        }
    }
    if (visible) {
        if (options.makeNoise && options.cameFromOtherPlayer && gc->multiplayerMode && options.agentBody) {
            gc->audioHandler->Play(options.agentBody, "WallDestroy");
            if (wallType == "WallGlass") {
                gc->audioHandler->Play(options.agentBody, "WallDestroyGlass");
            }
        }
        if (gc->serverPlayer && gc->levelFeeling == "Ooze") {
            spreadOozeFrom(*this, position);
        }
    }
    if (!wreckageStarted && options.objectPos != Vec3() && edit.chunkLoaded && !clearingDoorWindowWalls &&
        !options.buildMode) {
        start(WallWreckage(options.objectPos, wallType, options.burntDown), "WallWreckage");
    }
    if (gc->serverPlayer && visible) {
        destroyedWalls.add(position);
    }
}

void TileInfo::dropWaitingColliderRecords() {
    collectingColliderRecords = false;
    // How many records of each object are still to go. Each one removed in turn would have been the first of its
    // object that was left, so one walk from the front takes the same ones.
    std::unordered_map<Ref<Node>, int> waiting;
    for (const Ref<Node>& object : std::exchange(colliderRecordsToDrop, {})) {
        ++waiting[object];
    }
    std::vector<Shared<ColliderInfo>>& records = gc->collidersList.items();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < records.size(); index++) {
        const auto found = waiting.find(records[index]->go);
        if (found != waiting.end() && found->second > 0) {
            --found->second;
            continue;
        }
        if (kept != index) {
            records[kept] = std::move(records[index]);
        }
        kept++;
    }
    records.resize(kept);
}

void TileInfo::DestroyWallTile(int x, int y, bool checkPrisonWallDown, Ref<TileMap> walls, Ref<TileMap> wallTops,
                               Ref<TileMap> shadows, Shared<TileGrid> myTileArray) {
    if (!myTileArray->contains(x, y)) {
        return;
    }
    if (walls && walls->tile(x, y) != kNoTile) {
        walls->clearTile(x, y);
    }
    const TileSite top = paintingByChunk() ? siteOf(*this, x, y + 1, true)
                                           : TileSite{.found = true, .grid = myTileArray, .x = x, .y = y + 1};
    const Ref<TileMap> topMap = top.maps ? top.maps->tilemapWallTops : wallTops;
    if (top.found && topMap) {
        topMap->clearTile(top.x, top.y, 0);
        constexpr int kLastPieceLayer = 9;
        for (int layer = 1; dynamicWallTops && layer <= kLastPieceLayer; layer++) {
            topMap->clearTile(top.x, top.y, layer);
        }
    }
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
        if (paintingByChunk()) {
            setShadow(x + dx, y + dy, kNoTile);
        } else if (shadows) {
            shadows->clearTile(x + dx, y + dy);
        }
    }
    (*myTileArray)(x, y)->wallSide = wallSideType::None;

    if (loadLevel && loadLevel->setupInitialWalls) {
        minimapUpdates.add(Vec2(static_cast<float>(x), static_cast<float>(y)));
        if (!std::exchange(endOfFrameBuild, true)) {
            start(BuildAtEndOfFrame(), "BuildAtEndOfFrame");
        }
        if (!std::exchange(endOfFrameBuild2, true)) {
            start(BuildAtEndOfFrame2(), "BuildAtEndOfFrame2");
        }
    }
    constexpr std::pair<int, int> kAround[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (const auto& [dx, dy] : kAround) {
        SetupWallTile(x + dx, y + dy, true);
    }
    if (gc->serverPlayer && checkPrisonWallDown) {
        PrisonWallDownCheck(x, y);
    }
    DirtyWalls(0.1F);
}

void TileInfo::DestroyDoorsWindowsNearWalls(float x, float y, Ref<Agent> lastHitByAgent) {
    const EditSite edit = editSiteAt(*this, x, y);
    if (!edit.site.found || !edit.chunkLoaded || !gc->loadComplete) {
        return;
    }
    const TileData& tile = edit.site.tile();
    const Vec2 wall(x, y);
    if (tile.isNearDoorGeneral) {
        for (int i = 0; i < gc->objectRealList.size(); i++) {
            const Ref<ObjectReal> object = gc->objectRealList[i];
            if (!object || !oneOf(object->objectName(), {"Door", "Window"}) ||
                distance(object->node()->position().xy(), wall) >= kNearWallReach) {
                continue;
            }
            if (lastHitByAgent) {
                object->lastHitByAgent = lastHitByAgent;
            }
            if (const Ref<Window> window = object.as<Window>()) {
                if (!window->broken()) {
                    window->SpawnShards({});
                }
                if (!window->specialDestroying) {
                    window->SpecialWindowDestroy({});
                }
            } else {
                object->DestroyMe(Ref<PlayfieldObject>());
            }
            break;
        }
    }
    if (tile.isNearAttachedObject) {
        for (int i = 0; i < gc->objectRealListWithDestroyed.size(); i++) {
            const Ref<ObjectReal> object = gc->objectRealListWithDestroyed[i];
            if (!object || !object->attachedToWall || object->destroyed() || object->destroying) {
                continue;
            }
            const Ref<Crusher> crusher = object.as<Crusher>();
            const Vec2 spot = crusher ? crusher->originalPosition().xy() : object->node()->position().xy();
            if (distance(spot, wall) < kNearWallReach) {
                if (lastHitByAgent) {
                    object->lastHitByAgent = lastHitByAgent;
                }
                object->DestroyMe(Ref<PlayfieldObject>());
            }
        }
    }
}

void TileInfo::PrisonWallDownCheck(int x, int y) {
    if (!tileArray->contains(x, y)) {
        return;
    }
    const TileData& tile = *(*tileArray)(x, y);
    const int prison = tile.prison;
    const bool joinsAlongX = WallExist(x + 1, y) || WallExist(x - 1, y);
    const bool joinsAlongY = WallExist(x, y + 1) || WallExist(x, y - 1);
    if (joinsAlongX && joinsAlongY) {
        return;
    }
    const bool alreadyOpen = prisonsBroken.any(
        [&](const PrisonBroken& broken) { return broken.prisonID == prison && broken.chunkID == tile.chunkID; });
    if (prison >= 1 && alreadyOpen) {
        return;
    }
    prisonsBroken.add({.chunkID = tile.chunkID, .prisonID = prison});
    for (int i = 0; i < gc->objectRealList.size(); i++) {
        const Ref<Door> door = gc->objectRealList[i].as<Door>();
        if (!door || door->objectName() != "Door" || !door->locked() || door->prisonDoor != prison ||
            door->startingChunk() != tile.chunkID) {
            continue;
        }
        if (door->prisonObject() >= 1 && !door->prisonWallDown) {
            door->FreeFromPrison("Wall");
        }
        door->prisonWallDown = true;
    }
}

Routine TileInfo::WallWreckage(Vec3 otherPos, std::string wallType, bool burntDown) {
    if (gc->multiplayerMode) {
        co_return;
    }
    co_await seconds(kWreckagePause);
    if (!gc->loadCompleteEarly) {
        co_return;
    }
    const std::string style = wreckageStyle(wallType);
    const auto item = makeShared<InvItem>();
    item->invItemName = "Wreckage";
    item->SetupDetails(false);
    for (int piece = 1; piece <= kWreckagePieces; piece++) {
        if (piece > 1) {
            co_await seconds(kWreckagePause);
            if (!gc->loadCompleteEarly) {
                co_return;
            }
        }
        item->LoadItemSprite(fmt::format("{}{}Wreckage{}", wallType, style, piece));
        const Ref<Item> spawned = gc->spawnerMain->SpawnWreckage(otherPos, item, {}, {}, burntDown);
        if (spawned) {
            spawned->wallType = wallType;
        }
    }
}

void TileInfo::BuildWallTileAtPosition(float x, float y, wallMaterialType wallMaterial) {
    const EditSite edit = editSiteAt(*this, x, y);
    if (!edit.site.found) {
        return;
    }
    TileData& tile = edit.site.tile();
    if (wallMaterial == wallMaterialType::Normal) {
        wallsMap(*this, edit.site)->setTile(edit.site.x, edit.site.y, 0, 0);
        tile.wallMaterialOffset = 0;
        tile.wallMaterialOffsetTop = 0;
    }
    tile.wallMaterial = wallMaterial;
    // A wall built where one was broken stands again, with a collider of its own: the broken one stays down.
    if (std::exchange(tile.destroyedWall, false)) {
        tile.wallCollider = {};
    }
    buildNow = buildNow2 = true;
    if (gc->streamingWorld) {
        lastStreamingTileArray = edit.chunk;
    }
    repaintAround(*this, edit.site.x, edit.site.y, true);
    start(BuildAtEndOfFrame(), "BuildAtEndOfFrame");
    start(BuildAtEndOfFrame2(), "BuildAtEndOfFrame2");
}

void TileInfo::BuildFloorTileAtPosition(float x, float y, floorMaterialType floorMaterial) {
    const EditSite edit = editSiteAt(*this, x, y);
    if (!edit.site.found) {
        return;
    }
    TileData& tile = edit.site.tile();
    if (floorMaterial == floorMaterialType::Normal) {
        constexpr int kBuiltFloorBase = 110;
        floorMap(*this, edit.site, 0)->setTile(edit.site.x, edit.site.y, 0, 1);
        tile.floorMaterialOffset = kBuiltFloorBase;
    }
    tile.floorMaterial = floorMaterial;
    repaintFloorAround(*this, edit, true);
}

void TileInfo::DestroyFloorTileAtPosition(float x, float y) {
    const EditSite edit = editSiteAt(*this, x, y);
    if (!edit.site.found) {
        return;
    }
    TileData& tile = edit.site.tile();
    // The tile keeps no floor, on its own chunk's map in the open world: a floor tile would still count as indoors.
    floorMap(*this, edit.site, 0)->clearTile(edit.site.x, edit.site.y);
    tile.floorMaterialOffset = 0;
    tile.floorMaterial = floorMaterialType::None;
    repaintFloorAround(*this, edit, false);
}

Routine TileInfo::BuildAtEndOfFrame() {
    const bool now = buildNow;
    if (!now) {
        co_await endOfFrame();
    }
    bool failed = false;
    for (const Shared<TileData>& tile : std::exchange(endOfFrameSetupTiles, {})) {
        Shared<StreamingTileArray> chunk;
        if (gc->streamingWorld && gc->streamingWorldController) {
            for (const Shared<StreamingTileArray>& candidate : gc->streamingWorldController->tileArrays) {
                if (std::ranges::find(*candidate->tileArray, tile) != candidate->tileArray->end()) {
                    chunk = candidate;
                    break;
                }
            }
        }
        if (!guarded("", [&] { BuildWallObject(tile, chunk, false); })) {
            logError("BuildAtEndOfFrame Error: {}", chunk ? chunk->chunkID : 0);
            failed = true;
        }
    }
    if (!failed) {
        for (int i = 0; i < gc->objectRealList.size(); i++) {
            const Ref<ObjectReal> object = gc->objectRealList[i];
            if (!object) {
                continue;
            }
            object->particleStoppingPoint = {};
            if (gc->serverPlayer && gc->multiplayerMode && object->needsParticleStoppingPoint) {
                if (const Ref<FireSpewer> spewer = object.as<FireSpewer>()) {
                    spewer->setParticleStoppingPointFireSpewer({});
                } else if (const Ref<FireHydrant> hydrant = object.as<FireHydrant>()) {
                    hydrant->setParticleStoppingPointFireHydrant({});
                }
            }
        }
    }
    if (!now) {
        endOfFrameBuild = false;
    }
    buildNow = false;
}

Routine TileInfo::BuildAtEndOfFrame2() {
    if (buildNow2) {
        co_await endOfFrame();
    } else {
        co_await nextFrame();
        if (!buildNow2) {
            co_await nextFrame();
        }
        co_await endOfFrame();
    }
    if (gc->streamingWorld) {
        for (const Shared<StreamingTileArray>& chunk : endOfFrameSetupTileArrays) {
            guarded("", [&] {
                const Shared<StreamingTilemaps> maps = chunk->streamingTileMaps.lock();
                // The chunk may have left play, and given its tile maps back, before the frame ended.
                if (!maps) {
                    return;
                }
                maps->tilemapWalls->build();
                maps->tilemapWallTops->build();
                maps->tilemapShadows->build();
            });
        }
    } else {
        for (const Ref<TileMap>& map : {tilemapWalls, tilemapWallTops, tilemapShadows}) {
            if (map) {
                map->build();
            }
        }
    }
    if (gc->minimap) {
        for (const Vec2 point : minimapUpdates) {
            gc->minimap->UpdateMiniMapTileLight(toInt(point.x), toInt(point.y));
        }
        gc->minimap->ApplyMinimapTexture();
    }
    minimapUpdates.clear();
    endOfFrameSetupTileArrays.clear();
    endOfFrameBuild2 = buildNow2 = false;
}

Ref<Node> TileInfo::BuildWallObject(Shared<TileData> myTileData, Shared<StreamingTileArray> myStreamingTileArray,
                                    bool buildingStreamingChunk) {
    TileData& tile = *myTileData;
    if (tile.wallMaterial == wallMaterialType::None || tile.wallSize.x == 0 || tile.destroyedWall) {
        return {};
    }
    if (!tile.wallCollider) {
        Ref<TileMap> walls = tilemapWalls;
        if (gc->streamingWorld && myStreamingTileArray) {
            if (const Shared<StreamingTilemaps> maps = myStreamingTileArray->streamingTileMaps.lock()) {
                walls = maps->tilemapWalls;
            }
        }
        const Vec3 position = walls->cellPosition(tile.posX, tile.posY) + Vec3(kHalfTileSize, kHalfTileSize, 0);
        const Ref<Node> piece = gc->poolsScene->SpawnWall(tile.wallSide == wallSideType::Front, tile.wallMaterial,
                                                          position, myTileData, -1, -1, buildingStreamingChunk);
        gc->wallsList.add(piece);
        tile.wallCollider = piece->get<BoxCollider>();
        const auto record = makeShared<ColliderInfo>();
        record->go = piece;
        record->pos = position.xy();
        record->collider = tile.wallCollider;
        gc->collidersList.add(record);
        if (gc->streamingWorld && myStreamingTileArray && myStreamingTileArray->chunk) {
            myStreamingTileArray->chunk->wallsListReal.add(piece);
        }
    }
    if (tile.wallCollider->offset() != tile.wallOffset) {
        tile.wallCollider->setOffset(tile.wallOffset);
    }
    return tile.wallCollider->node();
}

wallMaterialType TileInfo::GetWallMaterial(float x, float y) {
    const EditSite edit = editSiteAt(*this, x, y);
    return edit.site.found ? edit.site.tile().wallMaterial : GetTileData({x, y})->wallMaterial;
}

void TileInfo::ToggleDoorAtPosition(float x, float y, bool destroyed, bool open) {
    const EditSite edit = editSiteAt(*this, x, y);
    if (!edit.site.found) {
        return;
    }
    if (gc->streamingWorld) {
        lastStreamingTileArray = edit.chunk;
    }
    ToggleDoor(edit.site.x, edit.site.y, destroyed, open);
}

void TileInfo::ToggleDoor(int x, int y, bool destroyed, bool open) {
    const TileSite site = siteOf(*this, x, y);
    if (!site.found) {
        return;
    }
    TileData& tile = site.tile();
    if (destroyed) {
        tile.wallMaterial = wallMaterialType::None;
        clearOpeningShadows(*this, x, y);
    } else {
        tile.wallMaterial = open ? wallMaterialType::DoorOpen : wallMaterialType::Door;
    }
    repaintAround(*this, x, y, true);
    tidyOpeningShadows(*this, x, y);
    DestroyDoorAloneShadows(x, y);
    rebuildShadows(*this, site);
    refreshChunkEdges(*this, site);
}

void TileInfo::SetupWindowAtPosition(float x, float y, bool destroyed) {
    const EditSite edit = editSiteAt(*this, x, y);
    if (!edit.site.found) {
        return;
    }
    if (gc->streamingWorld) {
        lastStreamingTileArray = edit.chunk;
    }
    SetupWindow(edit.site.x, edit.site.y, destroyed);
    SetupWallTile(edit.site.x, edit.site.y - 1, true);
}

void TileInfo::SetupWindow(int x, int y, bool destroyed) {
    const TileSite site = siteOf(*this, x, y);
    if (!site.found) {
        return;
    }
    TileData& tile = site.tile();
    if (destroyed) {
        tile.wallMaterial = wallMaterialType::None;
        clearOpeningShadows(*this, x, y);
    } else {
        tile.wallMaterial = wallMaterialType::Window;
    }
    justSettingUpWindow = true;
    repaintAround(*this, x, y, true);
    justSettingUpWindow = false;
    tidyOpeningShadows(*this, x, y);
    DestroyDoorAloneShadows(x, y);
    rebuildShadows(*this, site);
}

void TileInfo::DestroyDoorAloneShadows(int x, int y) {
    const auto wall = [&](int dx, int dy) { return WallExist(x + dx, y + dy, tileExistType::Shadow); };
    if (!wall(1, 0) && !wall(-1, 0) && !wall(0, 1) && !wall(0, -1)) {
        clearOpeningShadows(*this, x, y);
    }
}

void TileInfo::DirtyWalls(float timeLength) {
    wallsDirtied = true;
    numWallsDirtied++;
    callLater("DirtyWalls", timeLength, [this] {
        if (numWallsDirtied == 1) {
            wallsDirtied = false;
        }
        numWallsDirtied--;
    });
}

void TileInfo::Regen() {
    if (const Ref<Node> graph = findNode("A*")) {
        if (const Ref<PathFinder> paths = graph->get<PathFinder>()) {
            paths->scan();
        }
    }
    cantRegen = false;
}

}  // namespace gorvanth
