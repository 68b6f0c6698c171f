// Finishing the tile grid: the pit around the level, the corners between chunks, and the wall pieces.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game_controller.h"
#include "core/layers.h"
#include "core/pools_scene.h"
#include "core/random_selection.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/tiles/tile_map.h"
#include "level/building/build_pace.h"
#include "level/building/build_steps.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "net/object_mult_hole.h"
#include "world/tiles/hole.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr int kPitOffset = 192;
constexpr int kPitTile = 193;
constexpr int kPitBaseTile = 206;

constexpr Array<const char*, 6> kDistrictFloors = {{"FloorTilesMain", "FloorTilesIndustrial", "FloorTilesOutdoor",
                                                    "FloorTilesDowntown", "FloorTilesWealthy", "FloorTilesMayor"}};

TileData& tileAt(Vec2i cell) {
    return *(*gc->tileInfo->tileArray)(cell.x, cell.y);
}

bool hasWall(Vec2i cell) {
    return tileAt(cell).wallMaterial != wallMaterialType::None;
}

void removeWall(const LoadLevel& level, Vec2i cell) {
    level.tilemapWalls->clearTile(cell.x, cell.y);
    TileData& tile = tileAt(cell);
    tile.wallMaterial = wallMaterialType::None;
    tile.wallMaterialOffset = 0;
    tile.wallMaterialOffsetTop = 0;
}

void digBorderPit(const LoadLevel& level) {
    const int last = level.levelSizeAxis * kTilesPerChunk - 1;
    for (int x = 0; x <= last; ++x) {
        const bool side = x == 0 || x == last;
        for (int y = 0; y <= last; y += side ? 1 : last) {
            removeWall(level, {x, y});
            // Along the south edge one looks at the city's foundations.
            const int picture = y == 0 && !side ? gc->Choose(194, 208, 209, 210, 211) : kPitTile;
            level.tilemapFloors->setTile(x, y, 0, picture);
            level.tilemapFloors2->setTile(x, y, 0, kPitBaseTile);
            TileData& tile = tileAt({x, y});
            tile.hole = true;
            tile.floorMaterialOffset = kPitOffset;
            tile.floorMaterial = floorMaterialType::Hole;
        }
    }
}

int drawDistrictFloor() {
    if (gc->levelTheme < 0 || gc->levelTheme >= kDistrictFloors.size()) {
        return 0;
    }
    return gc->rnd->RandomSelectNumber(kDistrictFloors[gc->levelTheme], "RandomFloorsWalls", 0);
}

/// Walls that touch only diagonally, where four chunks meet, would shut the street. Offsets are from the corner tile.
struct CornerPattern {
    int column;
    Vec2i across;
    Array<Vec2i, 3> walls;
    List<Vec2i> gaps;
};

const CornerPattern kCorners[] = {
    {0, {-1, 1}, {{{1, 0}, {1, -1}, {0, -1}}}, {{-1, -1}, {-1, 0}, {0, 1}, {1, 1}}},
    {kTilesPerChunk - 1, {1, 1}, {{{-1, 0}, {-1, -1}, {0, -1}}}, {{1, 0}, {0, 1}, {-1, 1}}},
};

/// The corner itself is tested first: on the outer ring it is a pit, and its neighbours lie outside the grid.
bool matches(const CornerPattern& pattern, Vec2i corner) {
    const auto walled = [&](Vec2i offset) { return hasWall(corner + offset); };
    return hasWall(corner) && walled(pattern.across) && std::ranges::all_of(pattern.walls, walled) &&
           !pattern.gaps.any(walled);
}

void openChunkCorners(const LoadLevel& level) {
    for (int column = 0; column < level.levelSizeAxis; ++column) {
        for (int row = level.levelSizeAxis; row > 0; --row) {
            for (const CornerPattern& pattern : kCorners) {
                const Vec2i corner{column * kTilesPerChunk + pattern.column, row * kTilesPerChunk - 1};
                if (!matches(pattern, corner)) {
                    continue;
                }
                const int floor = drawDistrictFloor();
                for (const Vec2i cell : {corner, corner + pattern.across}) {
                    removeWall(level, cell);
                    level.tilemapFloors2->setTile(cell.x, cell.y, 0, floor);
                }
            }
        }
    }
}

void decideLockdownWalls(LoadLevel& level) {
    const bool themed = gc->levelTheme == LevelTheme::Uptown || mixedIn();
    if (themed && gc->staticChunk.empty() && gc->serverPlayer && gc->levelType == "Normal") {
        gc->tileInfo->PlaceLockdownWalls();
        level.hasLockdownWalls = true;
    }
    if (gc->customLevel) {
        level.hasLockdownWalls = hasLevelFeature("LockdownWall");
    }
}

/// `area` cut across its longer side into equal pieces, none longer than `length`.
std::vector<Rect> piecesAlong(const Rect& area, float length) {
    const bool wide = area.width >= area.height;
    const float total = wide ? area.width : area.height;
    const int count = std::max(1, static_cast<int>(std::ceil(total / length)));
    std::vector<Rect> pieces;
    for (int index = 0; index < count; ++index) {
        const float from = total * static_cast<float>(index) / static_cast<float>(count);
        const float to = total * static_cast<float>(index + 1) / static_cast<float>(count);
        pieces.push_back(wide ? Rect{area.x + from, area.y, to - from, area.height}
                              : Rect{area.x, area.y + from, area.width, to - from});
    }
    return pieces;
}

/// Whatever gets past the outermost solid tiles falls. The four strips cover the ring of pits and what lies beyond.
void buildEdgeColliders(Ref<Node> root) {
    constexpr float kInnerLow = kHalfTileSize;
    constexpr float kInnerHigh = 102.4F - 3 * kHalfTileSize;
    constexpr float kOuterLow = kInnerLow - LoadLevel::chunkSize;
    constexpr float kOuterHigh = kInnerHigh + LoadLevel::chunkSize;
    // Like any hole's trigger, a strip ends short of the rim, so that one can stand on the edge.
    constexpr float kRim = kHalfTileSize;
    const std::pair<const char*, Rect> strips[] = {
        {"EdgeColliderN", Rect::between({kOuterLow, kInnerHigh + kRim}, {kOuterHigh, kOuterHigh})},
        {"EdgeColliderS", Rect::between({kOuterLow, kOuterLow}, {kOuterHigh, kInnerLow - kRim})},
        {"EdgeColliderE", Rect::between({kInnerHigh + kRim, kOuterLow}, {kOuterHigh, kOuterHigh})},
        {"EdgeColliderW", Rect::between({kOuterLow, kOuterLow}, {kInnerLow - kRim, kOuterHigh})},
    };
    for (const auto& [name, area] : strips) {
        const auto strip = root->addChild(name, area.center());
        strip->tag = "Hole";
        strip->setLayer(Layer::Terrain);
        const auto trigger = strip->add<BoxCollider>();
        trigger->setTrigger(true);
        trigger->setSize(area.size());
        strip->add<Hole>();
        strip->add<ObjectMultHole>();
        // As a pit keeps paths off its rim, so the edge keeps them off the outer ring of pit tiles: a walker held at
        // the brink would otherwise push towards a waypoint out there for good. The zone is laid in pieces a chunk
        // long: the path grid tests each node near an obstacle against every search that found it, and a single box
        // along a whole side would be found by every search along that side.
        const Rect zone = Rect::between(area.min() - Vec2(kHalfTileSize, kHalfTileSize),
                                        area.max() + Vec2(kHalfTileSize, kHalfTileSize));
        for (const Rect& piece : piecesAlong(zone, LoadLevel::chunkSize)) {
            const auto part = strip->addChild("EdgeNoWalkZone", piece.center() - area.center());
            part->setLayer(Layer::NoWalkZone);
            part->add<BoxCollider>()->setSize(piece.size());
            part->add<PathArea>()->blocking = PathBlocking::Always;
        }
    }
}

const Template kEdgeCollidersTemplate("EdgeColliders", buildEdgeColliders);

}  // namespace

void paintWallsAndFloors() {
    gc->tileInfo->SetupWallTiles(false, {});
    gc->tileInfo->SetupFloorTiles(false, {});
    for (const auto helper : findAllWithTag("ChunkHelper")) {
        destroy(helper);
    }
    gc->poolsScene->NLWalls = gc->lightingType != "Full";
}

Routine finishTileGrid(Ref<LoadLevel> level) {
    if (!gc->streamingWorld) {
        digBorderPit(*level);
        if (gc->levelShape == 0) {
            openChunkCorners(*level);
        }
    }
    decideLockdownWalls(*level);
    if (!gc->serverPlayer || gc->streamingWorld) {
        co_return;
    }

    paintWallsAndFloors();
    BuildPace pace(*level);
    const Shared<TileGrid> tiles = gc->tileInfo->tileArray;
    for (int x = 0; x < tiles->width(); ++x) {
        for (int y = 0; y < tiles->height(); ++y) {
            const Shared<TileData>& tile = (*tiles)(x, y);
            if (tile->wallMaterial != wallMaterialType::None && tile->wallSize.x != 0 && !tile->destroyedWall) {
                gc->tileInfo->BuildWallObject(tile, {}, false);
                co_await pace.breathe();
            }
        }
    }
}

}  // namespace gorvanth
