/*
 * Turns a record's position and size within its chunk into a place in the level and hands it to
 * the placer of the record's kind. GetInfo has to run first, because Spawn calls through the
 * placer references that it fetches. Records that reach too far are logged and marked as spawned
 * instead of being placed.
 */
#include "level/spawners/basic_spawn.h"

#include "core/consts.h"
#include "core/game_controller.h"
#include "level/chunk.h"
#include "level/content/spawner_basic.h"
#include "level/spawners/basic_agent.h"
#include "level/spawners/basic_floor.h"
#include "level/spawners/basic_item.h"
#include "level/spawners/basic_light.h"
#include "level/spawners/basic_object.h"
#include "level/spawners/basic_patrol_point.h"
#include "level/spawners/basic_wall.h"
#include "level/spawners/element.h"

namespace gorvanth {
namespace {

/// A record may come from anyone's file. No chunk reaches further than this from its centre, in tiles.
constexpr float kMaxReach = 10 * kTilesPerChunk;

/// False for values that are not numbers, too.
bool withinReach(Vec2 tiles) {
    // NaN compares false with everything, so the <= form rejects it; a negated > would let it
    // through.
    return std::abs(tiles.x) <= kMaxReach && std::abs(tiles.y) <= kMaxReach;
}

}  // namespace

void BasicSpawn::GetInfo() {
    basicWall = get<BasicWall>();
    basicFloor = get<BasicFloor>();
    basicAgent = get<BasicAgent>();
    basicObject = get<BasicObject>();
    basicItem = get<BasicItem>();
    basicLight = get<BasicLight>();
    basicPatrolPoint = get<BasicPatrolPoint>();
}

void BasicSpawn::Spawn(Shared<SpawnerBasic> spawnerBasic, std::string spawnerName, Ref<Chunk> startingChunkReal) {
    // A record at 128 units lies 2 tiles out; the bounds check below works in tiles.
    const Vec2 inTiles = Vec2(spawnerBasic->myPosX, spawnerBasic->myPosY) / kChunkUnitsPerTile;
    Vec2 offset = inTiles * kTileSize;
    Vec2 scale(spawnerBasic->myScaleX, spawnerBasic->myScaleY);
    if (!withinReach(inTiles) || !withinReach(scale)) {
        logError("{} out of bounds in {}", spawnerName, describe(startingChunkReal));
        // Counts as done, so later choices that visit waiting records pass over it.
        spawnerBasic->spawned = true;
        return;
    }
    if (!spawnerBasic->skipRotations) {
        offset = startingChunkReal->toLevel(offset);
        // toLevel turns the offset alone, so a size of 3 by 1 tiles becomes 1 by 3 here.
        if (startingChunkReal->chunkRotate == 1) {
            std::swap(scale.x, scale.y);
        }
    }
    const Vec2 position = startingChunkReal->node()->position().xy() + offset;
    const auto placeWith = [&](std::string_view type, const auto& placer) {
        if (spawnerBasic->spawnerType == type) {
            placer->Spawn(spawnerBasic, spawnerName, position, scale, startingChunkReal);
        }
    };
    // A record's type equals at most one of these names; other text places nothing.
    placeWith("Wall", basicWall);
    placeWith("Floor", basicFloor);
    placeWith("Agent", basicAgent);
    placeWith("Object", basicObject);
    placeWith("Item", basicItem);
    placeWith("Light", basicLight);
    placeWith("PatrolPoint", basicPatrolPoint);
}

}  // namespace gorvanth
