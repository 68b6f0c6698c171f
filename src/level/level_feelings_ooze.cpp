// The ooze that wells up below the starting point and creeps over the floor, faster as its front grows.
#include "core/game_controller.h"
#include "engine/tiles/tile_map.h"
#include "level/level_feelings.h"
#include "level/spawner_main.h"
#include "level/starting_point.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kOozeBelowStart = 1.28f;
/// Each edge of the front shortens the wait between growth steps by this many seconds.
constexpr float kWaitPerEdge = 0.02f;
constexpr float kShortestWait = 0.1f;
constexpr float kLongestWait = 10;

}  // namespace

Routine LevelFeelings::Ooze() {
    TileInfo& tiles = *gc->tileInfo;
    const Vec2 origin = gc->startingPoint->tr->position().xy() - Vec2(0, kOozeBelowStart);
    const auto edge = makeShared<OozeEdge>();
    edge->oozeEdgePosition = origin;
    tiles.oozeEdges.add(edge);
    tiles.SpillOoze(origin);
    tiles.tilemapLiquid->build();
    gc->spawnerMain->SpawnExplosion(
        {}, Vec3(origin, 0), "Ooze",
        {.immediateHit = false, .explosionNetID = -1, .hitMultPlayer = false, .mustSpawnOnClients = false});
    co_await seconds(1);
    while (true) {
        tiles.ExpandOoze();
        const float wait = rng::range(0.35f, 0.75f) - kWaitPerEdge * static_cast<float>(tiles.oozeEdges.size());
        co_await seconds(clamp(wait, kShortestWait, kLongestWait));
    }
}

}  // namespace gorvanth
