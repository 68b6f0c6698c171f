/*
 * Works out where an element goes and which tiles it covers, for Spawner components and records
 * alike. An ElementSite built from either source carries position, size and chunk, and forEachTile
 * walks its area. The free functions turn directions, shift positions, derive depths and stamp a
 * made thing with its origin.
 */
#include "level/spawners/element.h"

#include "core/consts.h"
#include "core/game_controller.h"
#include "engine/tiles/tile_map.h"
#include "level/chunk.h"
#include "level/spawners/spawner.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

/// Keeps a long row of steps from drifting off the tiles' centres.
float toHundredths(float value) {
    // 1.2799999 times 100 rounds to 128 and comes back as 1.28.
    return static_cast<float>(roundToInt(value * 100)) / 100;
}

}  // namespace

ElementSite ElementSite::ofSpawner(Ref<Spawner> spawner) {
    const Ref<Node> node = spawner->node();
    // A mirrored node can have a negative scale, hence the absolute values. A right axis that
    // points mostly up or down counts as a quarter turn.
    ElementSite site{.position = node->position(),
                     .scale = {std::abs(node->localScale().x), std::abs(node->localScale().y)},
                     .rotation = std::abs(node->right().y) > 0.5f ? 90.0f : 0.0f,
                     .chunk = node->getInParent<Chunk>(),
                     .placer = spawner};
    // Needs the scale and rotation set above: 3 by 1 tiles at 90 degrees cover 1 by 3.
    site.tiles = site.turnedScale();
    return site;
}

// The scale doubles as the covered tiles, since BasicSpawn::Spawn has already applied the chunk's
// turn to it.
ElementSite ElementSite::ofRecord(Ref<Component> placer, Vec2 position, Vec2 scale, Ref<Chunk> chunk) {
    return {position, scale, placer->node()->rotation(), scale, chunk, placer};
}

bool ElementSite::forEachTile(const std::function<bool(Vec2, Vec2i)>& visit) const {
    const Bounds area{position, tiles * kTileSize};
    int column = 0;
    for (float x = area.min().x + kHalfTileSize; x < area.max().x; x += kTileSize, column++) {
        // The next step adds to the rounded value, so errors don't build up along the row.
        x = toHundredths(x);
        int row = 0;
        for (float y = area.min().y + kHalfTileSize; y < area.max().y; y += kTileSize, row++) {
            y = toHundredths(y);
            if (!visit({x, y}, {column, row})) {
                return false;
            }
        }
    }
    return true;
}

std::string directionInLevel(std::string_view direction, bool skipRotations, const Chunk& chunk) {
    Vec2 way = tileToward(direction);
    if (!skipRotations) {
        way = chunk.toLevel(way);
    }
    // The step lies along one axis, so a nonzero x settles it: an "N" that the chunk turns towards
    // positive x gives "E".
    if (way.x != 0) {
        return way.x > 0 ? "E" : "W";
    }
    return way.y > 0 ? "N" : "S";
}

Vec2 tileToward(std::string_view direction) {
    if (direction == "E" || direction == "W") {
        return {direction == "E" ? kTileSize : -kTileSize, 0};
    }
    return {0, direction == "N" ? kTileSize : -kTileSize};
}

Vec2 streamingShifted(Vec2 position) {
    return gc->streamingWorld ? position - Vec2(kTileSize, kTileSize) : position;
}

float depthAtHeight(float y) {
    // A y of 10 adds 0.01 to the base depth.
    return y * 100 / 100000 + Consts::zObjects;
}

bool clearOfFarEdges(const TileMap& walls, Vec2 position) {
    constexpr int kLastRoomyTile = 157;
    const Vec2i tile = walls.cellAt(position);
    return tile.x <= kLastRoomyTile && tile.y <= kLastRoomyTile;
}

void stampOrigin(PlayfieldObject& thing, int startingChunk, Ref<Chunk> chunk, Vec2 position) {
    thing.setStartingChunk(startingChunk);
    thing.startingChunkReal = chunk;
    thing.hasStartingChunkReal = true;
    thing.setStartingChunkRealDescription(chunk->description);
    thing.setStartingSector(chunk->sector);
    thing.chunkFunctionType = chunk->functionType;
    thing.setStartingPosition(position);
}

}  // namespace gorvanth
