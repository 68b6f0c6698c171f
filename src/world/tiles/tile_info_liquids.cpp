/*
 * Lays lakes, bushes and spills of water, oil and ooze on the level's tiles, and tells what lies
 * near a point. The growers recurse from a start tile over its neighbours, while single-tile
 * methods decide whether a tile accepts the change, set its flags and redraw it. A spill keeps
 * three things in step: the flag on the tile, the list of tile indices for that liquid, and a
 * sprite shaped by the four sides. Ooze displaces oil and water, and oil displaces water, so a
 * tile holds one spill at a time. Sprite changes need a build() of tilemapLiquid afterwards.
 */
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "core/game_controller.h"
#include "engine/tiles/tile_map.h"
#include "hud/widgets/minimap.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/hazards/water.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {

namespace {

/// The order in which the growers visit the neighbours, which fixes the shapes they make.
constexpr Vec2 kGrowthOrder[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
constexpr Vec2 kAround[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
/// North, south, east and west, in the order in which the liquid sprites around a tile are redrawn.
constexpr Vec2 kSides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// The lake bases go into floorMaterialOffset4, whereas the spill bases are passed to tilemapLiquid
// with a spillMask added. That mask runs from 0 to 15, so each spill base needs 16 sprites in a
// row: water takes 576 to 591 and oil starts right after at 592.
constexpr int kLakeWaterBase = 688;
constexpr int kLakeIceBase = 712;
constexpr int kWaterSprites = 576;
constexpr int kOilSprites = 592;
constexpr int kOozeSprites = 1304;
constexpr int kOozeMinimapBatch = 20;
// Both waits count calls of ExpandOoze, not seconds, and both ends can be drawn.
constexpr int kShortestOozeWait = 8;
constexpr int kLongestOozeWait = 14;

// The material can outlast the wall, so destroyedWall has to be tested as well. roomForLake is
// stricter and refuses a tile with any wall material left on it.
bool intactWall(const TileData& tile) {
    return tile.wallMaterial != wallMaterialType::None && !tile.destroyedWall;
}

/// A door or a window keeps its tile's wall material while it stands, open or not; whether it lets a spill onto its
/// tile is the rule of `openingBlocks`, not the tile's.
bool wallKeepsSpillsOff(const TileData& tile) {
    using enum wallMaterialType;
    return intactWall(tile) && tile.wallMaterial != Door && tile.wallMaterial != DoorOpen &&
           tile.wallMaterial != Window;
}

Vec2 tileCentre(const TileData& tile) {
    return Vec2(static_cast<float>(tile.posX), static_cast<float>(tile.posY)) * kTileSize;
}

// The spill lists hold these indices, not world positions. Whole numbers of this size are exact in
// a float, so a later removal by value finds its entry.
Vec2 tileIndices(const TileData& tile) {
    return {static_cast<float>(tile.posX), static_cast<float>(tile.posY)};
}

bool anyNeighbour(TileInfo& tiles, Vec2 pos, float step, bool TileData::* flag) {
    return std::ranges::any_of(kAround, [&](Vec2 side) { return (*tiles.GetTileData(pos + side * step)).*flag; });
}

/// Whether the 5 × 5 square around a tile is clear of walls and built floors, so that a lake may lie there.
bool roomForLake(TileInfo& tiles, const TileData& centre) {
    using enum floorMaterialType;
    for (int x = centre.posX - 2; x <= centre.posX + 2; x++) {
        for (int y = centre.posY - 2; y <= centre.posY + 2; y++) {
            // Clamping makes a square at the rim read the border tiles again instead of leaving
            // the grid, so the level's edge does not prevent a lake.
            const TileData& tile = *(*tiles.tileArray)(clamp(x, 0, tiles.tileArray->width() - 1),
                                                       clamp(y, 0, tiles.tileArray->height() - 1));
            if (tile.wallMaterial != wallMaterialType::None) {
                return false;
            }
            if (tile.floorMaterial != None && tile.floorMaterial != Water && tile.floorMaterial != Ice) {
                return false;
            }
        }
    }
    return true;
}

Ref<ObjectReal> spriteObjectAt(TileInfo& tiles, Vec2 pos) {
    const Ref<Node> hit = tiles.IsOverlapping(pos, "ObjectRealSprite");
    const Ref<ObjectSprite> sprite = hit ? hit->get<ObjectSprite>() : Ref<ObjectSprite>();
    return sprite ? sprite->objectReal : Ref<ObjectReal>();
}

/// A closed door or a window that was never hit keeps spills off its tile.
bool openingBlocks(TileInfo& tiles, Vec2 pos) {
    const Ref<ObjectReal> object = spriteObjectAt(tiles, pos);
    if (!object) {
        return false;
    }
    // A door blocks unless the cast succeeds and it is open or destroyed. Windows follow the same
    // pattern with hitWindowOnce, and objects of other names let the spill in.
    if (object->objectName() == "Door") {
        const Ref<Door> door = object.as<Door>();
        return !(door && (door->open() || object->destroyed()));
    }
    if (object->objectName() == "Window") {
        const Ref<Window> window = object.as<Window>();
        return !(window && window->hitWindowOnce());
    }
    return false;
}

// Adds up the sides that carry the same flag, and the sum picks the sprite. With the flag set to
// the north and east the mask is 1 + 8 = 9, so oil draws sprite 592 + 9 = 601. kBits must stay in
// the order of kSides.
int spillMask(TileInfo& tiles, Vec2 pos, bool TileData::* flag) {
    constexpr int kBits[] = {1, 4, 8, 2};  // north, south, east, west
    int mask = 0;
    for (int i = 0; i < 4; i++) {
        if ((*tiles.GetTileData(pos + kSides[i] * kTileSize)).*flag) {
            mask |= kBits[i];
        }
    }
    return mask;
}

void removeTile(List<Vec2>& list, const TileData& tile) {
    list.remove(tileIndices(tile));
}

// The four sides are redrawn with the tile because their own masks include it; diagonal tiles are
// left out, as spillMask does not look at them. The caller still has to build the map.
void redrawAround(TileInfo& tiles, Vec2 pos, const std::string& liquidType) {
    tiles.UpdateLiquid(pos, liquidType);
    for (const Vec2 side : kSides) {
        tiles.UpdateLiquid(pos + side * kTileSize, liquidType);
    }
}

bool sendsToPeers() {
    return gc->multiplayerMode && gc->playerAgent && gc->playerAgent->objectMult;
}

bool oozeMayCover(const TileData& tile) {
    using enum floorMaterialType;
    const auto open = [](floorMaterialType material) {
        return material == None || material == ClearFloor || material == DirtFloor || material == CityParkFloor;
    };
    if (!open(tile.floorMaterial) || !open(tile.floorMaterial3)) {
        return false;
    }
    const floorMaterialType fourth = tile.floorMaterial4;
    // ClearFloor in the first layer passes whatever the fourth holds. Over the other open floors
    // the fourth layer must itself be empty, dirt or park.
    return tile.floorMaterial == ClearFloor || fourth == None || fourth == DirtFloor || fourth == CityParkFloor;
}

}  // namespace

void TileInfo::DetermineSwimInfo() {
    TileGrid& grid = *tileArray;
    // The outer ring is skipped so that the reads one tile to each side stay inside the grid. The
    // width bounds both axes, which presumes a square grid.
    const int last = grid.width() - 2;
    for (int x = 1; x <= last; x++) {
        for (int y = 1; y <= last; y++) {
            TileData& tile = *grid(x, y);
            if (!tile.water) {
                continue;
            }
            const bool dryBeside =
                !grid(x + 1, y)->water || !grid(x - 1, y)->water || !grid(x, y + 1)->water || !grid(x, y - 1)->water;
            if (dryBeside) {
                tile.waterEdge = true;
            }
        }
    }
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> agent = gc->agentList[i];
        if (!agent || agent->defaultGoalCode != goalType::Swim) {
            continue;
        }
        const Vec2 position = agent->node()->position().xy();
        Ref<Water> water = GetTileData(position)->waterReal;
        if (!water) {
            float best = 9999;
            for (const Ref<Water>& candidate : gc->watersList) {
                // An empty entry is given the current best distance, so the strict comparison
                // below never picks it.
                const float away = candidate ? distance(candidate->node()->position().xy(), position) : best;
                if (away < best) {
                    best = away;
                    water = candidate;
                }
            }
        }
        if (!water) {
            logError("{} - NO WATER", agent->agentName());
            continue;
        }
        agent->swimWater = water;
        agent->swimWaterID = water->UID;
    }
}

bool TileInfo::WaterNearby(Vec2 pos) {
    return gc->levelTheme >= 2 && anyNeighbour(*this, pos, kTileSize, &TileData::water);
}

// Samples eight points two tiles out, not the full ring or the tiles in between: water at an
// offset of (2, 0) or (2, 2) counts, water at (2, 1) or (1, 0) does not.
bool TileInfo::WaterNearby2(Vec2 pos) {
    return gc->levelTheme >= 2 && anyNeighbour(*this, pos, 2 * kTileSize, &TileData::water);
}

bool TileInfo::IceNearby(Vec2 pos) {
    return gc->levelTheme >= 2 && anyNeighbour(*this, pos, kTileSize, &TileData::ice);
}

bool TileInfo::BridgeNearby(Vec2 pos) {
    constexpr int kBridgeTheme = 3;
    return gc->levelTheme == kBridgeTheme && anyNeighbour(*this, pos, kTileSize, &TileData::bridge);
}

// Grows a lake depth first until expandLevel reaches expandLimit; a limit of 1 gives the start
// tile alone. Because a tile that is already lake ends its branch, a long early branch can cut off
// later, shorter ones. The start tile is exempt from that test, so growth can begin on an existing
// lake.
void TileInfo::CreateLake(Vec2 pos, int expandLevel, int expandLimit, std::string lakeType) {
    if (expandLevel >= expandLimit) {
        return;
    }
    const Shared<TileData> tile = GetTileData(pos);
    if (expandLevel > 0) {
        const bool alreadyLake = lakeType == "Water" ? tile->water : lakeType == "Ice" && tile->ice;
        if (alreadyLake || tile->organic) {
            return;
        }
    }
    if (intactWall(*tile) || !roomForLake(*this, *tile)) {
        return;
    }
    // The result is not used: growth goes on past a tile that CreateLakeTile refuses, for example
    // one under an object.
    CreateLakeTile(pos, lakeType);
    if (++expandLevel >= expandLimit) {
        return;
    }
    for (const Vec2 step : kGrowthOrder) {
        CreateLake(pos + step * kTileSize, expandLevel, expandLimit, lakeType);
    }
}

bool TileInfo::CreateLakeTile(Vec2 pos, std::string lakeType) {
    const Shared<TileData> tile = GetTileData(pos);
    if (tile->hole || tile->conveyorBelt || tile->tracks || tile->lockdownWall || intactWall(*tile)) {
        return false;
    }
    if (!roomForLake(*this, *tile) || IsOverlapping(pos, "ObjectRealSprite")) {
        return false;
    }
    if ((lakeType == "Water" && tile->water) || (lakeType == "Ice" && tile->ice) || tile->organic) {
        return false;
    }
    if (lakeType == "Water") {
        tile->water = true;
        tile->floorMaterialOffset4 = kLakeWaterBase;
    } else if (lakeType == "Ice") {
        tile->ice = true;
        tile->floorMaterialOffset4 = kLakeIceBase;
    }
    tile->organic = tile->lake = true;
    tilemapFloors4->setTile(tile->posX, tile->posY, 0, 1);
    // These bounds only widen here, and each world coordinate is stored together with its tile
    // index, so the two must change as a pair.
    if (pos.x > lakeE) {
        lakeE = pos.x;
        lakeETile = tile->posX;
    }
    if (pos.x < lakeW) {
        lakeW = pos.x;
        lakeWTile = tile->posX;
    }
    if (pos.y > lakeN) {
        lakeN = pos.y;
        lakeNTile = tile->posY;
    }
    if (pos.y < lakeS) {
        lakeS = pos.y;
        lakeSTile = tile->posY;
    }
    return true;
}

// Chance limits the recursion. The draw gives 1 or 2, so levels 0 and 1 pass it, level 2 passes
// only on a 2, and level 3 stops.
void TileInfo::CreateBushCluster(Vec2 pos, int expandLevel) {
    // Seeding from position and level makes the draw for a tile at a given level come out the same
    // each time.
    rng::seed(expandLevel + toInt(pos.x * 10) + toInt(pos.y * 10));
    if (rng::range(1, 3) < expandLevel) {
        return;
    }
    const Shared<TileData> tile = GetTileData(pos);
    if (IsOverlappingObject(pos, "ObjectReal", "Bush")) {
        if (expandLevel > 0) {
            return;
        }
    } else if (expandLevel > 0 && tile->bush) {
        return;
    }
    if (intactWall(*tile)) {
        return;
    }
    CreateBush(pos);
    for (const Vec2 step : kGrowthOrder) {
        CreateBushCluster(pos + step * kTileSize, expandLevel + 1);
    }
}

bool TileInfo::CreateBush(Vec2 pos) {
    const Shared<TileData> tile = GetTileData(pos);
    if (tile->hole || tile->water || tile->ice || tile->conveyorBelt || intactWall(*tile)) {
        return false;
    }
    constexpr float kLakeDistance = 1;
    if (anyNeighbour(*this, pos, kLakeDistance, &TileData::lake)) {
        return false;
    }
    if (IsIndoors(pos, true) || IsOverlapping(pos, "ObjectRealSprite") || tile->bush) {
        return false;
    }
    gc->spawnerMain->spawnObjectReal(Vec3(pos, 0), {}, "Bush");
    tile->bush = true;
    return true;
}

// Makes a puddle grow by a random walk: it crosses tiles that already hold the liquid and spills
// on the first free one it meets. Levels 0 to 4 are visited, so after five wet tiles the call ends
// without a new spill. It acts on the server only.
void TileInfo::ExpandLiquid(Vec2 pos, std::string liquidType, int expandLevel) {
    constexpr int kLongestWalk = 4;
    if (expandLevel > kLongestWalk || !gc->serverPlayer) {
        return;
    }
    const Shared<TileData> tile = GetTileData(pos);
    if ((liquidType == "Water" && !tile->spillWater) || (liquidType == "Oil" && !tile->spillOil)) {
        SpillLiquid(pos, liquidType, true);
        return;
    }
    constexpr Vec2 kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const Vec2 next = pos + kSteps[rng::range(0, 4)] * kTileSize;
    const Shared<TileData> nextTile = GetTileData(next);
    const bool walkOn = (liquidType == "Water" && !nextTile->spillOil && !nextTile->spillOoze) ||
                        (liquidType == "Oil" && !nextTile->spillOoze);
    if (walkOn) {
        ExpandLiquid(next, liquidType, expandLevel + 1);
    } else {
        SpillLiquid(next, liquidType, true);
    }
}

// The draw gives 2 or 3, so on the server levels 0 to 2 pass it, level 3 passes only on a 3, and
// level 4 stops. A tile that SpillLiquid refuses does not end a branch, whereas an intact wall
// does, doors and windows included.
void TileInfo::SpillLiquidLarge(Vec2 pos, std::string liquidType, bool sendToClients, int expandLevel,
                                bool canSpillIndoors) {
    if (rng::range(2, 4) < expandLevel || !gc->serverPlayer) {
        return;
    }
    const Shared<TileData> tile = GetTileData(pos);
    if (expandLevel > 0) {
        const bool already = liquidType == "Water" ? tile->spillWater : liquidType == "Oil" && tile->spillOil;
        if (already) {
            return;
        }
    }
    if (intactWall(*tile) || (!canSpillIndoors && IsIndoors(pos, true))) {
        return;
    }
    SpillLiquid(pos, liquidType, sendToClients);
    for (const Vec2 step : kGrowthOrder) {
        SpillLiquidLarge(pos + step * kTileSize, liquidType, sendToClients, expandLevel + 1, canSpillIndoors);
    }
}

// The early returns leave only the lambda, not the method. spilt therefore tells a refusal from a
// success, while a false ok means that guarded reported a failure, which is logged.
bool TileInfo::SpillLiquid(Vec2 pos, std::string liquidType, bool sendToClients) {
    bool spilt = false;
    const bool ok = guarded("", [&] {
        const Shared<TileData> tile = GetTileData(pos);
        if (tile->hole || tile->water || tile->conveyorBelt || wallKeepsSpillsOff(*tile) || openingBlocks(*this, pos)) {
            return;
        }
        if (liquidType == "Water") {
            // Water gives way to any spill already there, while oil replaces water and gives way
            // to ooze. The displaced liquid must leave both its flag and its list, or the tile
            // would be listed under two liquids.
            if (tile->spillWater || tile->spillOil || tile->spillOoze) {
                return;
            }
            tile->spillWater = true;
            waterTiles.add(tileIndices(*tile));
        } else if (liquidType == "Oil") {
            if (tile->spillOil || tile->spillOoze) {
                return;
            }
            if (tile->spillWater) {
                tile->spillWater = false;
                removeTile(waterTiles, *tile);
            }
            tile->spillOil = true;
            oilTiles.add(tileIndices(*tile));
        }
        if ((liquidType == "Water" || liquidType == "Oil") && sendToClients && sendsToPeers()) {
            gc->playerAgent->objectMult->RpcSpillLiquid(pos, liquidType);
        }
        redrawAround(*this, pos, liquidType);
        tilemapLiquid->build();
        spilt = true;
    });
    if (!ok) {
        logError("SpillLiquid Error: ({}, {}) - {} - {}", pos.x, pos.y, liquidType, sendToClients ? "True" : "False");
    }
    return ok && spilt;
}

// Redraws the spill the tile holds, with the type narrowing the choice: a Water or Oil call
// repaints water and oil but not ooze, and an Ooze call repaints all three. That is how an ooze
// spill also corrects the puddles it cuts into. A dry tile is left as it is; clearing takes the
// type None.
void TileInfo::UpdateLiquid(Vec2 pos, std::string liquidType) {
    const Shared<TileData> tile = GetTileData(pos);
    const int x = tile->posX;
    const int y = tile->posY;
    if (liquidType == "None") {
        tilemapLiquid->clearTile(x, y);
        return;
    }
    if (liquidType == "Ooze" && tile->spillOoze) {
        tilemapLiquid->setTile(x, y, 0, kOozeSprites + spillMask(*this, pos, &TileData::spillOoze));
    } else if (oneOf(liquidType, {"Water", "Oil", "Ooze"}) && tile->spillWater) {
        tilemapLiquid->setTile(x, y, 0, kWaterSprites + spillMask(*this, pos, &TileData::spillWater));
    }
    if (oneOf(liquidType, {"Water", "Oil", "Ooze"}) && tile->spillOil) {
        tilemapLiquid->setTile(x, y, 0, kOilSprites + spillMask(*this, pos, &TileData::spillOil));
    }
}

void TileInfo::CleanUpLiquid(Vec2 pos, std::string liquidType) {
    const Shared<TileData> tile = GetTileData(pos);
    if (liquidType == "Water") {
        tile->spillWater = false;
        removeTile(waterTiles, *tile);
    } else if (liquidType == "Oil") {
        tile->spillOil = tile->groundFire = false;
        removeTile(oilTiles, *tile);
    }
    UpdateLiquid(pos, "None");
    // Each side with a matching spill loses one bit of its mask and needs another sprite.
    for (const Vec2 side : kSides) {
        const Vec2 next = pos + side * kTileSize;
        const Shared<TileData> neighbour = GetTileData(next);
        if (neighbour->spillWater) {
            UpdateLiquid(next, "Water");
        } else if (neighbour->spillOil) {
            UpdateLiquid(next, "Oil");
        }
    }
    tilemapLiquid->build();
}

bool TileInfo::FireSpreadOil(Shared<TileData> myTileData, Ref<PlayfieldObject> source) {
    if (!myTileData->spillOil || myTileData->groundFire) {
        return false;
    }
    // Set before the fire is spawned, so a tile is lit once: a second call finds the flag and
    // returns false.
    myTileData->groundFire = true;
    gc->spawnerMain->SpawnFire(source, Vec3(tileCentre(*myTileData), 0), {.oilFire = true});
    return true;
}

// Spreads the ooze by one round. One random edge expands, together with those whose wait is over,
// and each newly covered tile becomes an edge in turn. Spent edges are dropped even if none of
// their sides took ooze, so the front shrinks where it is enclosed.
void TileInfo::ExpandOoze() {
    if (oozeEdges.empty()) {
        return;
    }
    List<Vec2> expanding;
    expanding.add(oozeEdges[rng::range(0, oozeEdges.size())]->oozeEdgePosition);
    for (const Shared<OozeEdge>& edge : oozeEdges) {
        // An edge that was picked at random and is also due enters the list twice. That changes
        // nothing: its sides have been tried by then, and the second removal finds no entry.
        if (++edge->oozeEdgeTime >= edge->oozeEdgeTimeLimit) {
            expanding.add(edge->oozeEdgePosition);
        }
    }
    List<Vec2> newEdges;
    List<Vec2> spent;
    for (const Vec2 from : expanding) {
        for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            const Vec2 next = from + side * kTileSize;
            if (SpillOoze(next)) {
                newEdges.add(next);
            }
        }
        spent.add(from);
    }
    for (const Vec2 position : newEdges) {
        const auto edge = makeShared<OozeEdge>();
        edge->oozeEdgePosition = position;
        edge->oozeEdgeTimeLimit = rng::range(kShortestOozeWait, kLongestOozeWait + 1);
        oozeEdges.add(edge);
    }
    for (const Vec2 position : spent) {
        const int index =
            oozeEdges.findIndex([&](const Shared<OozeEdge>& edge) { return edge->oozeEdgePosition == position; });
        if (index >= 0) {
            oozeEdges.removeAt(index);
        }
    }
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> agent = gc->agentList[i];
        if (agent && agent->mostRecentGoalCode == goalType::WanderFar && !agent->dead() &&
            GetTileData(agent->wanderFarDest.xy())->spillOoze) {
            agent->wanderRepath = true;
        }
    }
    // On the server SpillOoze leaves the build to its caller, so the whole round is built once
    // here.
    tilemapLiquid->build();
}

bool TileInfo::SpillOoze(Vec2 pos) {
    const Shared<TileData> tile = GetTileData(pos);
    if (tile->hole || tile->water || tile->conveyorBelt) {
        return false;
    }
    // Intact bars and barbed wire stop water and oil but not ooze, and lockdownWall lets ooze
    // through as well.
    const bool seepsThrough = tile->wallMaterial == wallMaterialType::Bars ||
                              tile->wallMaterial == wallMaterialType::BarbedWire || tile->lockdownWall;
    if ((wallKeepsSpillsOff(*tile) && !seepsThrough) || openingBlocks(*this, pos) || tile->spillOoze ||
        !oozeMayCover(*tile)) {
        return false;
    }
    if (tile->spillWater) {
        tile->spillWater = false;
        removeTile(waterTiles, *tile);
    }
    if (tile->spillOil) {
        tile->spillOil = false;
        removeTile(oilTiles, *tile);
    }
    tile->spillOoze = tile->dangerousToWalk = true;
    oozeTiles.add(tileIndices(*tile));
    if (gc->serverPlayer && sendsToPeers()) {
        gc->playerAgent->objectMult->RpcSpillOoze(pos);
    }
    redrawAround(*this, pos, "Ooze");
    if (gc->serverPlayer) {
        for (int i = 0; i < gc->agentList.size(); i++) {
            const Ref<Agent> agent = gc->agentList[i];
            if (agent && agent->brain && !agent->brain->active && agent->curTileData == tile && agent->brainUpdate) {
                agent->brainUpdate->activeNextUpdate = true;
            }
        }
    } else {
        tilemapLiquid->build();
    }
    minimapOozeUpdates.add(tileIndices(*tile));
    // Tiles wait until 20 have gathered, so up to 19 may not show on the minimap yet. Without a
    // minimap the batch is dropped, and list and count are reset together.
    if (++oozeMinimapCount >= kOozeMinimapBatch) {
        if (gc->minimap) {
            for (const Vec2 point : minimapOozeUpdates) {
                gc->minimap->UpdateMiniMapTileOozeLight(toInt(point.x), toInt(point.y));
            }
            gc->minimap->ApplyMinimapTexture();
        }
        minimapOozeUpdates.clear();
        oozeMinimapCount = 0;
    }
    return true;
}

}  // namespace gorvanth
