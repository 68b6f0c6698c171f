// The walls between the rooms of a sector layout. A piece is a group of wall spawners along one side of a cell.
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "level/chunk.h"
#include "level/content/spawner_basic.h"
#include "level/layout/cell_plan.h"
#include "level/load_level.h"
#include "level/spawners/element.h"
#include "level/spawners/spawner_wall.h"

namespace gorvanth {
namespace {

// Percent, drawn separately for each side of a chunk that has only one cell.
constexpr int kSingleCellWallChance = 30;
constexpr int kOpeningTiles = 4;
/// From a cell's centre to its outermost tiles.
constexpr float kWallDistance = 4.8f;
constexpr float kPieceScale = 0.01f;

// Both `middle` and `length` count tiles along the wall. Only the axis of `along` is stretched: a
// length of 3 along x gives a scale of (3, 1), so the wall stays one tile thick.
void addStretch(Ref<Node> piece, Vec2 along, int middle, int length) {
    const Ref<Node> node = piece->addChild("Normal", along * (static_cast<float>(middle) * kChunkUnitsPerTile));
    node->setLocalScale({Vec2(1, 1) + along * static_cast<float>(length - 1), 1});
    node->add<SpawnerWall>()->spawnChance = 100;
}

Template::Builder wholeWall(Vec2 along) {
    return [along](Ref<Node> piece) { addStretch(piece, along, 0, kTilesPerChunk); };
}

Template::Builder splitWall(Vec2 along) {
    return [along](Ref<Node> piece) {
        // Two equal stretches leave the opening in the middle. If a chunk were 16 tiles wide, each
        // would be 6 long and centred 5 from the middle, covering 2 to 8 on its side and leaving 4
        // tiles free.
        constexpr int kLength = (kTilesPerChunk - kOpeningTiles) / 2;
        constexpr int kMiddle = (kOpeningTiles + kLength) / 2;
        addStretch(piece, along, -kMiddle, kLength);
        addStretch(piece, along, kMiddle, kLength);
    };
}

// These names must match the strings that buildSide puts together, since CreateSingleWall falls
// back on the name itself when wallPrefabDic has no entry for it.
const Template kWallHorizontal("WallHorizontal", wholeWall({1, 0}));
const Template kWallVertical("WallVertical", wholeWall({0, 1}));
const Template kWallHorizontalSplit("WallHorizontalSplit", splitWall({1, 0}));
const Template kWallVerticalSplit("WallVerticalSplit", splitWall({0, 1}));

// Takes the next number of the running counter as the element's ID. The loader's element list and
// startingChunkReals each gain one entry, so they grow in step here.
void queueElement(LoadLevel& loader, Shared<SpawnerBasic> element, Ref<Chunk> chunk) {
    element->spawnerID = gc->spawnerCount++;
    element->startingChunk = chunk->chunkID;
    gc->spawnerBasicList.add(element);
    loader.spawnersBasic.add(element);
    loader.startingChunkReals.add(chunk);
}

/// A level that is built from records never visits spawner objects.
void turnIntoRecords(LoadLevel& loader, Ref<Node> piece, Ref<Chunk> chunk) {
    for (const Ref<Node> stretch : piece->children()) {
        const auto element = makeShared<SpawnerBasic>();
        // The offset from the chunk is turned into tiles, then into chunk units: a stretch two
        // tiles east gets an x of twice kChunkUnitsPerTile.
        const Vec2 place = (stretch->position().xy() - chunk->chunkPos) / kTileSize * kChunkUnitsPerTile;
        element->spawnerType = "Wall";
        element->spawnerName = stretch->name;
        element->skipRotations = true;
        element->myPosX = place.x;
        element->myPosY = place.y;
        element->myScaleX = stretch->localScale().x;
        element->myScaleY = stretch->localScale().y;
        queueElement(loader, element, chunk);
        // The loader's list must let go of the stretch before its node is destroyed with the
        // piece.
        loader.spawners.remove(stretch);
    }
    // Waits until the loop has read every stretch.
    destroy(piece);
}

// A closed side gets a whole wall. A side with an exit gets a split one, unless it is blocked or
// the neighbour across it already has the opening.
void buildSide(LoadLevel& loader, Ref<Chunk> chunk, Vec2i at, const CellSide& side) {
    const CellGrid grid(loader.mapChunkArray);
    MapChunk& cell = grid[at];
    std::string kind = side.northOrSouth() ? "WallHorizontal" : "WallVertical";
    if (cell.*side.exit) {
        // One opening serves both cells.
        const bool neighbourHasOne = grid.contains(at + side.step) && grid[at + side.step].*side.opposite().door;
        if (cell.*side.blocked || neighbourHasOne) {
            return;
        }
        // This mark is what the neighbour looks up when its own turn comes, so whichever cell is
        // built first provides the wall.
        cell.*side.door = true;
        kind += "Split";
    }
    const Vec2 centre = loader.node()->position().xy() + cellCentre(at);
    const Ref<Node> piece = loader.CreateSingleWall(kind, chunk->node(), centre + side.outward() * kWallDistance);
    if (gc->basicSpawns) {
        turnIntoRecords(loader, piece, chunk);
    }
}

}  // namespace

void buildCellWalls(LoadLevel& loader, const CellPlan& plan, Ref<Chunk> chunk) {
    for (const CellSide& side : kCellSides) {
        // Joined chunks skip the draw altogether and get walls on every side; a single cell makes
        // four draws, one per side.
        if (plan.joined.empty() && !gc->percentChance(kSingleCellWallChance)) {
            continue;
        }
        for (const Vec2i at : plan.cells()) {
            buildSide(loader, chunk, at, side);
        }
    }
}

Ref<Node> LoadLevel::CreateSingleWall(std::string wallType, Ref<Node> myPlayfieldChunk, Vec3 myPosition) {
    const Ref<Node> piece = instantiate(gc->gameResources->wallPrefabDic.getOr(wallType, wallType),
                                        {.position = myPlayfieldChunk->position(), .rotation = node()->rotation()});
    piece->setParent(myPlayfieldChunk);
    // Replaces the name of the template, so later code cannot tell the kind of wall from the
    // node's name.
    piece->name = "TestWall";
    piece->setPosition(myPosition);
    // Shrinks the piece on x and y only. Its stretches are placed in chunk units and shrink along
    // with it.
    piece->setLocalScale({piece->localScale().xy() * kPieceScale, 1});
    return piece;
}

}  // namespace gorvanth
