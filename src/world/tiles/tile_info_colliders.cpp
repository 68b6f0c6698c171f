#include "core/game_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiles/tile_map.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/streaming/streaming_tile_array.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {

namespace {

/// A wall box: size and offset from the tile centre, in world units.
struct WallBox {
    Vec2 size;
    Vec2 offset;
};

// Slightly wider than a tile, so that neighbouring boxes overlap and leave no seam.
constexpr float kFullWidth = 0.641F;

constexpr WallBox kFrontBox{{kFullWidth, 0.44F}, {0, 0.1F}};
constexpr WallBox kFrontOverWindowBox{{0.4F, 0.48F}, {0, 0.32F}};
constexpr WallBox kTopBox{{kFullWidth, 0.64F}, {0, 0}};
constexpr WallBox kTopRepaintedBox{{kFullWidth, 0.72F}, {0, 0.04F}};

/// The top code of a wall with walls on all eight sides.
constexpr int kInteriorTop = 29;

/// Fixed front tiles that do not follow the wall's material base.
constexpr int kFixedFrontTiles[] = {20, 21, 24, 25, 28};
constexpr int kFrontTilesPerMaterial = 8;

struct WidthRow {
    float width;
    float offsetX;
};

/// Box width by wall code.
constexpr WidthRow kWidthByCode[] = {
    {0.4F, 0}, {kFullWidth, 0}, {0.52F, 0.06F}, {0.52F, -0.06F},
    {0.4F, 0}, {kFullWidth, 0}, {0.52F, 0.06F}, {0.52F, -0.06F},
};

void setBox(TileData& tile, const WallBox& box) {
    tile.wallSize = box.size;
    tile.wallOffset = box.offset;
}

bool hasWall(const TileData& tile) {
    return tile.wallMaterial != wallMaterialType::None;
}

bool hasBox(const TileData& tile) {
    return tile.wallSize.x != 0;
}

bool isDoorOrWindow(const TileData& tile) {
    return tile.wallMaterial == wallMaterialType::Door || tile.wallMaterial == wallMaterialType::Window;
}

bool isFrontFace(int tile, int materialOffset) {
    const bool ownFront = tile >= materialOffset && tile < materialOffset + kFrontTilesPerMaterial;
    return ownFront || std::ranges::find(kFixedFrontTiles, tile) != std::end(kFixedFrontTiles);
}

/// Whether the chunk that the wall lies in is still being set up; outside the streaming world, never.
bool chunkStillLoading(const TileInfo& tiles) {
    const Shared<StreamingTileArray> chunk = tiles.lastStreamingTileArray2;
    return gc->streamingWorld && chunk && chunk->chunk && !chunk->chunk->streamingLoaded2;
}

/// The record of (x, y) through the chunk edges, when streaming.
[[gnu::noinline]] TileData* neighbourRecordInChunks(TileInfo& tiles, int x, int y) {
    const TileSite site = siteOf(tiles, x, y);
    return site.found ? &site.tile() : nullptr;
}

/// The record of (x, y) for an adjustment, clamped into the level grid, or through the chunk edges when streaming.
/// The level grid's is read in line: every wall painted asks for a few of its neighbours.
TileData* neighbourRecord(TileInfo& tiles, int x, int y) {
    if (paintingByChunk()) {
        return neighbourRecordInChunks(tiles, x, y);
    }
    const TileGrid& grid = *tiles.tileArray;
    return grid(clamp(x, 0, grid.width() - 1), clamp(y, 0, grid.height() - 1)).get();
}

void makeFrontFace(TileInfo& tiles, TileData& record, int x, int y) {
    setBox(record, kFrontBox);
    record.posX = x;
    record.posY = y;
    record.wallSide = wallSideType::Front;
    if (tiles.justSetWallTop) {
        if (record.isNearWindowS >= 1) {
            setBox(record, kFrontOverWindowBox);
        }
        tiles.SetWallNearFrontY(x, y);
    }
}

void makeTopFace(TileInfo& tiles, TileData& record, int x, int y) {
    setBox(record, kTopBox);
    record.posX = x;
    record.posY = y;
    record.wallSide = wallSideType::Top;
    if (tiles.justSetWallTop) {
        setBox(record, kTopRepaintedBox);
        tiles.SetWallNearFrontY2(x, y);
    }
}

void shapeFrontFace(TileInfo& tiles, TileData& record, int x, int y) {
    if (record.wallSide == wallSideType::Front) {
        if (tiles.justSetWallTop && hasWall(record) && hasBox(record)) {
            if (record.isNearWindowS >= 1) {
                setBox(record, kFrontOverWindowBox);
            }
            tiles.SetWallNearFrontY(x, y);
        }
        return;
    }
    if (record.wallSide == wallSideType::Top && hasWall(record) && hasBox(record)) {
        setBox(record, {});
    }
    makeFrontFace(tiles, record, x, y);
}

void shapeTopFace(TileInfo& tiles, TileData& record, int x, int y) {
    if (record.wallSide == wallSideType::Top) {
        if (tiles.justSetWallTop && hasWall(record) && hasBox(record)) {
            setBox(record, kTopRepaintedBox);
            tiles.SetWallNearFrontY2(x, y);
            if (!gc->loadComplete || tiles.settingDoorFirstTime || chunkStillLoading(tiles)) {
                tiles.DetermineDoorLightObstacle(tiles.origX, tiles.origY, tiles.lastStreamingTileArray2);
            }
        }
        return;
    }
    if (record.wallSide == wallSideType::Front && hasWall(record) && hasBox(record)) {
        setBox(record, {});
    }
    makeTopFace(tiles, record, x, y);
}

}  // namespace

void wallColliderStep(TileInfo& tiles, int x, int y, const Shared<TileGrid>& grid) {
    TileData& record = *(*grid)(x, y);
    int tile = kNoTile;
    if (paintingByChunk()) {
        const TileSite site = siteOf(tiles, x, y);
        const Ref<TileMap> walls = wallsMap(tiles, site);
        tile = walls ? walls->tile(site.x, site.y) : kNoTile;
    } else if (const Ref<TileMap>& walls = tiles.tilemapWalls) {
        // The level grid's own map, without a site made for it.
        tile = walls->tile(x, y);
    }
    const TileData* above = y < grid->height() - 1 || paintingByChunk() ? neighbourRecord(tiles, x, y + 1) : nullptr;
    const bool interiorAbove = above != nullptr && above->wallTileBeforeOffsetTop == kInteriorTop;

    if (isFrontFace(tile, record.wallMaterialOffset)) {
        shapeFrontFace(tiles, record, x, y);
    } else if (!interiorAbove && tile != kNoTile) {
        shapeTopFace(tiles, record, x, y);
    }
    if (hasWall(record) && hasBox(record)) {
        tiles.SetWallSizeX(x, y, grid);
    }
}

void TileInfo::SetWallNearFrontY(int x, int y) {
    fewerWallExistStreamChecks = true;
    TileData* below = neighbourRecord(*this, x, std::max(y - 1, paintingByChunk() ? -1 : 0));
    if (below != nullptr && hasWall(*below) && hasBox(*below)) {
        const TileData* second = neighbourRecord(*this, x, std::max(y - 2, 0));
        constexpr int kDoorsCountFrom = 4;
        const bool secondWall = second != nullptr && hasWall(*second) && hasBox(*second) &&
                                (y < kDoorsCountFrom || second->wallMaterial != wallMaterialType::Door);
        below->wallSize.y = secondWall ? 0.88F : 0.72F;
        below->wallOffset.y = secondWall ? 0.1F : 0.24F;
    }
    fewerWallExistStreamChecks = false;
}

void TileInfo::SetWallNearFrontY2(int x, int y) {
    const TileData* above = neighbourRecord(*this, x, y + 1);
    TileData* record = neighbourRecord(*this, x, y);
    if (above == nullptr || record == nullptr || !hasWall(*above) || !hasBox(*above)) {
        return;
    }
    constexpr float kWindowHeights[] = {0.48F, 0.32F};
    if (std::ranges::find(kWindowHeights, above->wallSize.y) != std::end(kWindowHeights)) {
        record->wallSize.y = 0.8F;
        record->wallOffset.y = 0.18F;
    }
}

void TileInfo::SetWallSizeX(int x, int y, const Shared<TileGrid>& myTileArray) {
    const bool ok = guarded("", [&] {
        TileData& record = *(*myTileArray)(x, y);
        const int code = record.wallTileBeforeOffset;
        if (code < 0 || code >= std::ssize(kWidthByCode)) {
            return;
        }
        const TileData* east = neighbourRecord(*this, x + 1, y);
        const TileData* west = neighbourRecord(*this, x - 1, y);
        WidthRow row = kWidthByCode[code];
        const bool openingWest = west != nullptr && isDoorOrWindow(*west);
        const bool openingEast = east != nullptr && isDoorOrWindow(*east);
        if ((code == 2 && openingWest) || (code == 3 && openingEast)) {
            row = {kFullWidth, 0};
        }
        record.wallSize.x = row.width;
        record.wallOffset.x = row.offsetX;
    });
    if (!ok && paintingByChunk()) {
        logError("Streaming ERR: SetWallSizeX");
    }
}

void TileInfo::DetermineDoorLightObstacle(int x, int y, Shared<StreamingTileArray> myTileArray) {
    // A pair of numbers, so that (11, 123) and (111, 23) stay apart.
    const std::string key = fmt::format("{}.{}", x, y);
    if (doorLightObstacles.contains(key)) {
        if (!settingDoorFirstTime) {
            return;
        }
    } else if (!settingDoorFirstTime) {
        doorLightObstacles.add(key);
    }
    const Vec2 origin = myTileArray ? myTileArray->pos * LoadLevel::chunkSize : Vec2();
    const TileGrid& grid = myTileArray ? *myTileArray->tileArray : *tileArray;
    const auto at = [&](int i, int j) {
        return origin + Vec2(static_cast<float>(i), static_cast<float>(j)) * kTileSize;
    };
    const auto wallCollidersAt = [&](int i, int j) {
        List<Ref<Collider>> walls;
        for (const Ref<Collider>& hit : physics::overlapPoint(at(i, j), LayerMask::all(), kHitsAlloc)) {
            if (hit->node()->tag == "Wall") {
                walls.add(hit);
            }
        }
        return walls;
    };
    const auto isWall = [](const Collider& hit) { return hit.node()->tag == "Wall"; };
    const auto wallAt = [&](int i, int j) {
        const bool recorded = grid.contains(i, j) ? grid(i, j)->wallMaterial != wallMaterialType::None : false;
        return recorded || physics::firstOverlapCircle(at(i, j), 0, LayerMask::all(), kHitsAlloc, isWall);
    };
    if (!wallAt(x, y + 1) || wallAt(x + 1, y) || wallAt(x - 1, y)) {
        return;
    }
    for (const Ref<Collider>& wall : wallCollidersAt(x, y)) {
        // Below full lighting the walls come without obstacles, and there is nothing to move.
        const Ref<Node> obstacle = wall->node()->find("LightObstacle");
        if (!obstacle) {
            continue;
        }
        guarded("", [&] {
            // A wall's obstacle is a box for the light map; only one drawn as a sprite takes the near-door picture.
            if (const Ref<SpriteRenderer> picture = obstacle->get<SpriteRenderer>()) {
                picture->setSprite(LightObstacleNearDoor);
            }
            const Vec3 local = obstacle->localPosition();
            constexpr float kNearDoorHeight = 0.4F;
            obstacle->setLocalPosition({local.x, kNearDoorHeight, local.z});
            obstacle->setActive(false);
            obstacle->setActive(true);
        });
    }
}

void TileInfo::DetermineDoorLightObstacle(Ref<ObjectReal> myObjectReal) {
    const Vec3 position = myObjectReal->node()->position();
    const auto tileOf = [](float p) {
        const int index = toInt((p + kHalfTileSize) / kTileSize);
        return p < 0 ? index - 1 : index;
    };
    const int x = tileOf(position.x);
    const int y = tileOf(position.y);
    GetTileArray(x, y);
    const Shared<StreamingTileArray> chunk = std::exchange(curStreamingTileArray, nullptr);
    if (!chunk) {
        return;
    }
    const Shared<StreamingTilemaps> maps = chunk->streamingTileMaps.lock();
    if (!maps) {
        return;
    }
    GetEdgeMaps(CorrectTile(x), CorrectTile(y - 1), maps, chunk);
    if (curNoArray) {
        return;
    }
    DetermineDoorLightObstacle(CorrectTile(x), CorrectTile(y) - 1, curMyStreamingTileArray);
}

}  // namespace gorvanth
