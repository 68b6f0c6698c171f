// Places one stop of a chunk's patrol routes.
#include "agents/ai/patrol_point.h"
#include "core/game_controller.h"
#include "level/content/spawner_basic.h"
#include "level/load_level.h"
#include "level/spawners/basic_patrol_point.h"
#include "level/spawners/element.h"
#include "level/spawners/spawner_patrol_point.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Serves both kinds of element, the SpawnerPatrolPoint component and the SpawnerBasic record, so
// each must offer patrolNum, pointNum, startingChunk and scenarioChoice under exactly these names.
void placePatrolPoint(const auto& element, Vec2 position) {
    const Ref<Node> node =
        instantiate(gc->loadLevel->patrolPointPrefab,
                    {.position = Vec3(position, kElementDepth), .rotation = 0, .parent = gc->patrolPointsNest});
    const Ref<PatrolPoint> point = node->get<PatrolPoint>();
    // The name contains the component's UID, so it can only be set once the prefab has been
    // instantiated.
    node->name = fmt::format("PatrolPoint ({})", point->UID);
    point->patrolNum = element.patrolNum;
    point->pointNum = element.pointNum;
    point->setStartingChunk(element.startingChunk);
    point->scenarioChoice = element.scenarioChoice;
    point->setStartingPosition(position);
}

}  // namespace

void SpawnerPatrolPoint::onCreate() {
    Spawner::onCreate();
    spawnerType = "PatrolPoint";
    if (!gc->serverPlayer) {
        // Without the server role the spawner counts as spawned at once, places no point, and is
        // destroyed later by WaitToDestroy.
        standDown();
    }
}

void SpawnerPatrolPoint::spawn(std::string /*spawnName*/) {
    placePatrolPoint(*this, node()->position());
    spawned = true;
    destroy(node());
}

void BasicPatrolPoint::GetInfo() {
    tilemapWalls = gc->tileInfo->tilemapWalls;
}

void BasicPatrolPoint::Spawn(Shared<SpawnerBasic> spawner, std::string /*spawnName*/, Vec2 myPos, Vec2 /*myScale*/,
                             Ref<Chunk> /*startingChunkReal*/) {
    // The record is marked as spawned on clients too, although only the server places a point for
    // it.
    if (gc->serverPlayer) {
        placePatrolPoint(*spawner, streamingShifted(myPos));
    }
    spawner->spawned = true;
}

}  // namespace gorvanth
