// The pieces of floor that act on whoever steps there: holes, water and conveyor belts.
#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "net/network_server.h"
#include "world/objects/hazards/conveyor_belt.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/hazards/water.h"
#include "world/tiles/hole.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace spawning;

namespace {

constexpr float kTerrainDepth = -0.7f;
/// An agent's position is this far above its feet.
constexpr float kTerrainLift = 0.24f;
// Added to the collider in world units, after the tiles are turned. A negative margin draws the
// sides in by half of it each: a hole's collider is 0.64 narrower than its tiles, 0.32 on the left
// and 0.32 on the right.
constexpr Vec2 kHoleMargin{-0.64f, -0.48f};
// Positive, so water reaches 0.64 past its tiles at left and right and 0.32 at top and bottom.
constexpr Vec2 kWaterMargin{1.28f, 0.64f};
constexpr Vec2 kBeltMargin{-0.32f, -0.32f};
constexpr float kDeadlyEndLength = 1.92f;
constexpr int kPathingHelperBatch = 50;

// The name is the one the spawner's table looks up for pathingHelperTilePrefab, so the two strings
// must stay equal.
const Template kPathingHelperTile("PathingHelperTile", [](Ref<Node> root) {
    root->tag = "PathingHelper";
    root->setLayer(Layer::PathHelper);
    addBoxTrigger(root, {kTileSize, kTileSize});
    root->add<PathArea>();
});

template <class Piece>
Ref<Piece> layPiece(const Template* prefab, Vec2 position, Vec2 tiles, float rotation, Vec2 margin) {
    const Ref<Piece> piece = take<Piece>(prefab, {position, kTerrainDepth});
    // Only a rotation above zero swaps the sides, and the node itself is not turned here: 3 by 1
    // tiles with rotation 90 give a collider 1 tile wide and 3 high, before the margin.
    const Vec2 turned = rotation > 0 ? Vec2{tiles.y, tiles.x} : tiles;
    piece->template get<BoxCollider>()->setSize(turned * kTileSize + margin);
    piece->node()->setPosition({position.x, position.y + kTerrainLift, kTerrainDepth});
    return piece;
}

// Looks at a single tile, half a tile beyond the middle of the far edge. The zero component of
// heading cancels the other axis: with extents (2, 0.5) and heading (1, 0) the point lies 2 plus
// half a tile to the right of the centre.
bool endsInDanger(Ref<ConveyorBelt> belt, Vec2 heading) {
    const Bounds bounds = belt->get<BoxCollider>()->bounds();
    const Shared<TileData> beyond =
        gc->tileInfo->GetTileData(bounds.center + heading * bounds.extents() + heading * kHalfTileSize);
    return beyond->hole || beyond->dangerousToWalk;
}

void fenceOffFarEnd(Ref<ConveyorBelt> belt, Vec2 heading) {
    const Vec2 size = belt->get<BoxCollider>()->size();
    belt->noWalkZone->setSize(heading.x == 0 ? Vec2{size.x + kTileSize, kDeadlyEndLength}
                                             : Vec2{kDeadlyEndLength, size.y + kTileSize});
    const Ref<Node> zone = belt->noWalkZone->node();
    // Moves the zone from where it stands, so a second call would push it further. From the
    // centre, a belt 6.08 long gives (6.08 - 1.92) / 2 = 2.08, and the zone's far edge at 2.08 +
    // 0.96 = 3.04 meets the belt's end.
    zone->setPosition(zone->position().xy() + heading * (size - Vec2{kDeadlyEndLength, kDeadlyEndLength}) / 2);
}

}  // namespace

Ref<Hole> SpawnerMain::SpawnHole(Ref<PlayfieldObject> playfieldObject, Vec3 holePos, Vec3 holeScale, float holeRot,
                                 bool spawnDanger, bool networkHole) {
    const Ref<Hole> hole =
        layPiece<Hole>(networkHole ? holeNetworkPrefab : holePrefab, holePos, holeScale, holeRot, kHoleMargin);
    // Needs the size layPiece has just set; the zone then reaches half a tile past each side.
    hole->noWalkZone->setSize(hole->get<BoxCollider>()->size() + Vec2{kTileSize, kTileSize});
    hole->playfieldObject = playfieldObject;
    if (spawnDanger) {
        hole->danger = SpawnDanger(hole, "Hole", "HoleSize");
    }
    if (hostingOnline() && networkHole) {
        // Set before Spawn, so the type is in place when the hole goes out; a hole without an
        // object gets an empty one.
        hole->setObjectHoleType(playfieldObject ? playfieldObject->objectName() : "");
        NetworkServer::Spawn(hole->node());
    }
    return hole;
}

// The arguments are taken by value because the coroutine outlives the call; a reference could
// dangle once the wait ends.
Routine SpawnerMain::SpawnHoleLate(Ref<PlayfieldObject> playfieldObject, Vec3 holePos, Vec3 holeScale, float holeRot,
                                   bool spawnDanger, bool networkHole) {
    co_await until([] { return gc->loadLevel->startedSetupMore; });
    SpawnHole(playfieldObject, holePos, holeScale, holeRot, spawnDanger, networkHole);
}

Ref<Water> SpawnerMain::SpawnWater(Ref<PlayfieldObject> playfieldObject, Vec3 waterPos, Vec3 waterScale, float waterRot,
                                   bool /*spawnDanger*/, Ref<Chunk> myChunk) {
    const Ref<Water> water = layPiece<Water>(waterPrefab, waterPos, waterScale, waterRot, kWaterMargin);
    water->node()->find("WaterNoWalkZone")->setActive(false);
    water->playfieldObject = playfieldObject;
    if (myChunk) {
        water->setStartingChunk(myChunk->chunkID);
        setStartingChunkReal(water, myChunk);
    }
    return water;
}

Ref<ConveyorBelt> SpawnerMain::SpawnConveyorBelt(Ref<PlayfieldObject> playfieldObject, Vec3 beltPos, Vec3 beltScale,
                                                 float beltRot, std::string myDir, bool spawnDanger,
                                                 Ref<Chunk> myChunk) {
    const Ref<ConveyorBelt> belt = layPiece<ConveyorBelt>(conveyorBeltPrefab, beltPos, beltScale, beltRot, kBeltMargin);
    // Measured around beltPos, while the node stands kTerrainLift higher.
    const Bounds area{beltPos, belt->get<BoxCollider>()->size()};
    belt->minX = area.min().x;
    belt->maxX = area.max().x;
    belt->minY = area.min().y;
    belt->maxY = area.max().y;
    belt->direction = myDir;
    belt->playfieldObject = playfieldObject;
    // Has to be found before fenceOffFarEnd, which resizes and moves it.
    belt->noWalkZone = belt->node()->find("BeltNoWalkZone")->get<BoxCollider>();

    // A direction without a heading leaves this false, so outside a mall the whole zone stays on
    // and a danger can still be spawned.
    bool harmless = false;
    if (const Vec2 heading = hazards::stepOf(myDir); heading != Vec2{}) {
        harmless = !endsInDanger(belt, heading);
        if (!harmless) {
            fenceOffFarEnd(belt, heading);
        }
    }
    if (myChunk) {
        belt->setStartingChunk(myChunk->chunkID);
        belt->startingChunkReal = myChunk;
        belt->setStartingChunkRealDescription(myChunk->description);
        // A mall's belts are its escalators.
        harmless = harmless || myChunk->description == "Mall";
    }
    if (harmless) {
        belt->noWalkZone->setEnabled(false);
    } else if (spawnDanger) {
        start(SpawnConveyorBeltDanger(belt));
    }
    return belt;
}

Routine SpawnerMain::SpawnConveyorBeltDanger(Ref<ConveyorBelt> belt) {
    co_await until([] { return gc->loadComplete; });
    // The belt may have gone during the wait.
    if (!belt) {
        co_return;
    }
    if (const Ref<Danger> danger = SpawnDanger(belt, "ConveyorBelt", "ConveyorBeltSize")) {
        danger->noFlee = true;
        belt->danger = danger;
    }
}

void SpawnerMain::SpawnPathingHelperTile(Vec3 spawnPosition) {
    pathingHelpers.add(take(pathingHelperTilePrefab, {.position = spawnPosition, .parent = gc->dangersNest}));
    // Helpers gather across calls: the first 49 only wait, and the 50th has them all applied and
    // the list emptied.
    if (pathingHelpers.size() < kPathingHelperBatch) {
        return;
    }
    for (const Ref<Node> helper : pathingHelpers) {
        if (helper) {
            helper->get<PathArea>()->apply();
        }
    }
    pathingHelpers.clear();
}

}  // namespace gorvanth
