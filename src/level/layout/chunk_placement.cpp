// Puts a chosen chunk into the scene. Its elements are only queued here; the build places them later, kind by kind.
#include "core/game_controller.h"
#include "level/chunk.h"
#include "level/chunk_load.h"
#include "level/chunks/chunk_library.h"
#include "level/content/chunk_data.h"
#include "level/content/spawner_basic.h"
#include "level/layout/cell_plan.h"
#include "level/layout/landmarks.h"
#include "level/load_level.h"
#include "level/spawners/scenario.h"
#include "level/spawners/spawner_wall.h"

namespace gorvanth {
namespace {

/// Inside a chunk a tile is 64 units.
constexpr float kChunkScale = 0.01f;
constexpr float kHalf = LoadLevel::halfChunkSize;

// The template adds nothing to its node; a leash matters for its position alone.
const Template kChunkLeashTemplate("ChunkLeash", [](Ref<Node>) {});

Placement atLoader(const LoadLevel& loader) {
    return {.position = loader.node()->position(), .rotation = loader.node()->rotation()};
}

Ref<Chunk> createFromRecord(LoadLevel& loader, const Shared<ChunkData>& record, int chunkID) {
    if (gc->basicSpawns) {
        // Here the record receives the chunk number at once. The other branch gets it from
        // settleOnCell, which sets it for both.
        return loader.InstantiateChunkRecord(record, chunkID);
    }
    // A hand-made level names records even when the game builds from templates.
    const auto build = [&](Ref<Node> root) { buildChunkObject(root, *record); };
    const Ref<Chunk> chunk = buildNode(record->chunkName, build, atLoader(loader))->get<Chunk>();
    chunk->userCreated = record->userCreated;
    return chunk;
}

void moveIntoLevel(Ref<Node> node, Vec2 centre) {
    // The scale is local to the parent, so it is set after the chunk has moved under chunksNest.
    node->setPosition(centre);
    node->setParent(gc->chunksNest);
    node->setLocalScale({kChunkScale, kChunkScale, 1});
}

void settleOnCell(Ref<Chunk> chunk, const CellPlan& plan, const MapChunk& cell) {
    const Ref<Node> node = chunk->node();
    // Has to come first, because chunkPos is read back from the node below, and leashes, edges and
    // park spacing all depend on it.
    moveIntoLevel(node, plan.centre());
    node->name += fmt::format(".{}.{} ({}) {} | {} | {}", plan.at.x, plan.at.y, cell.chunkID, cell.special,
                              chunk->functionType, chunk->description);
    for (const Ref<Node> child : node->children()) {
        if (child->get<Scenario>()) {
            child->setActive(true);
        }
    }
    chunk->chunkID = cell.chunkID;
    chunk->sector = cell.sector;
    chunk->chunkX = plan.at.x;
    chunk->chunkY = plan.at.y;
    chunk->chunkPos = node->position();
    // Outside custom levels the chunk keeps whatever quest setting it was built with.
    if (gc->customLevel) {
        chunk->specificQuest = cell.specificQuest;
    }
}

// Pairs the node of a leash with its noted position through member pointers, so the four numbered
// field pairs of a chunk can be handled in a loop.
struct LeashFields {
    Ref<Node> Chunk::* node;
    Vec2 Chunk::* position;
};

constexpr Array<LeashFields, 4> kLeashes{
    LeashFields{&Chunk::chunkLeash1, &Chunk::chunkLeash1Tr},
    LeashFields{&Chunk::chunkLeash2, &Chunk::chunkLeash2Tr},
    LeashFields{&Chunk::chunkLeash3, &Chunk::chunkLeash3Tr},
    LeashFields{&Chunk::chunkLeash4, &Chunk::chunkLeash4Tr},
};

/// They go on before the chunk is turned, and turn with it.
void addLeashes(Chunk& chunk, const CellPlan& plan) {
    List<Vec2> offsets{Vec2()};
    // One joined cell makes a long chunk, with leashes at its centre and at the middle of both
    // cells. They are laid out north to south; a quarter turn later brings them east to west.
    if (plan.joined.size() == 1) {
        chunk.chunkSize = "Long";
        offsets = {Vec2(), Vec2(0, kHalf), Vec2(0, -kHalf)};
    } else if (!plan.joined.empty()) {
        chunk.chunkSize = "Huge";
        // A huge chunk has no leash at its centre; the four offsets are the centres of its cells.
        offsets = {Vec2(kHalf, kHalf), Vec2(kHalf, -kHalf), Vec2(-kHalf, kHalf), Vec2(-kHalf, -kHalf)};
    }
    // There may be at most four offsets, the size of kLeashes. Fields beyond the offsets in use
    // are not written.
    for (int i = 0; i < offsets.size(); i++) {
        // Parenting the leash to the chunk is what makes it follow the rotation and mirroring
        // applied in orient.
        chunk.*kLeashes[i].node =
            instantiate(kChunkLeashTemplate,
                        {.position = Vec3(chunk.chunkPos + offsets[i]), .rotation = 0, .parent = chunk.node()});
    }
}

void noteLeashPositions(Chunk& chunk) {
    for (const LeashFields& leash : kLeashes) {
        // Leashes that a smaller chunk does not use are null and are skipped.
        if (const Ref<Node> node = chunk.*leash.node) {
            chunk.*leash.position = node->position();
        }
    }
}

void orient(Chunk& chunk, const ChunkOrientation& orientation) {
    if (orientation.rotate == 1) {
        chunk.node()->setRotation(90);
        chunk.chunkRotate = 1;
    }
    chunk.chunkDirX = orientation.reverseX ? "Reverse" : "Normal";
    chunk.chunkDirY = orientation.reverseY ? "Reverse" : "Normal";
    // Mirroring is a negative scale on the axis. The whole scale is replaced, so the size must be
    // repeated here or the chunk would lose its reduction.
    chunk.node()->setLocalScale(
        {orientation.reverseX ? -kChunkScale : kChunkScale, orientation.reverseY ? -kChunkScale : kChunkScale, 1});
}

/// Entrances and canals have no extent, so nothing counts as inside them.
Vec2 halfExtent(const CellPlan& plan) {
    if (plan.shape <= ChunkShape::DeadEnd) {
        return {kHalf, kHalf};
    }
    if (plan.shape == ChunkShape::Huge) {
        return {2 * kHalf, 2 * kHalf};
    }
    if (plan.shape == ChunkShape::Long && oneOf(plan.orientation.rotate, {0, 1})) {
        // An upright long chunk is one cell wide and two high, which gives half extents of kHalf
        // and 2 * kHalf. The quarter turn swaps them.
        return plan.orientation.rotate == 0 ? Vec2(kHalf, 2 * kHalf) : Vec2(2 * kHalf, kHalf);
    }
    return {};
}

// World y grows to the north, so the north edge adds the extent, whereas rows of the grid grow to
// the south. With a zero extent all four edges meet at the centre.
void setEdges(Chunk& chunk, Vec2 extent) {
    chunk.chunkEdgeE = chunk.chunkPos.x + extent.x;
    chunk.chunkEdgeW = chunk.chunkPos.x - extent.x;
    chunk.chunkEdgeN = chunk.chunkPos.y + extent.y;
    chunk.chunkEdgeS = chunk.chunkPos.y - extent.y;
}

// In the grid north is row minus one. The auto parameter lets the same lines fill a spawner record
// or a wall spawner, which are different types.
void markNeighbours(auto& border, const CellGrid& grid, Vec2i at) {
    border.chunkN = grid.used(at + Vec2i{0, -1});
    border.chunkS = grid.used(at + Vec2i{0, 1});
    border.chunkE = grid.used(at + Vec2i{1, 0});
    border.chunkW = grid.used(at + Vec2i{-1, 0});
    border.chunkNE = grid.used(at + Vec2i{1, -1});
    border.chunkNW = grid.used(at + Vec2i{-1, -1});
    border.chunkSE = grid.used(at + Vec2i{1, 1});
    border.chunkSW = grid.used(at + Vec2i{-1, 1});
}

void placeHoleChunk(LoadLevel& loader, const CellGrid& grid, Vec2i at) {
    const Ref<Chunk> design = gc->chunkLoad->holeChunk->get<Chunk>();
    Ref<Node> node;
    if (gc->basicSpawns) {
        const auto record = makeShared<ChunkData>();
        record->spawnerList = design->spawnerList;
        // Remembers where the list ended, so that the loop below updates the border spawners added
        // for this hole and leaves those of earlier chunks alone.
        const int first = loader.spawnersBasic.size();
        node = loader.InstantiateChunkRecord(record, 0)->node();
        for (int i = first; i < loader.spawnersBasic.size(); i++) {
            if (loader.spawnersBasic[i]->spawnerName == "Border") {
                markNeighbours(*loader.spawnersBasic[i], grid, at);
            }
        }
    } else {
        node = design->Instantiate(atLoader(loader));
        markNeighbours(*node->find("Border")->get<SpawnerWall>(), grid, at);
    }
    // Both branches build the node without regard to its cell, so it is moved into place here.
    moveIntoLevel(node, loader.node()->position().xy() + cellCentre(at));
    node->name = fmt::format("{}, {} - ", at.x, at.y);
}

}  // namespace

Ref<Chunk> placeChunk(LoadLevel& loader, const CellPlan& plan, const ChunkDesign& design) {
    // Nothing was chosen for this cell, so nothing is added to the level and the caller gets null.
    if (!design.record && !design.object) {
        return nullptr;
    }
    const MapChunk& cell = *loader.mapChunkArray(plan.at.x, plan.at.y);
    // A record takes precedence over a template when the design has both.
    const Ref<Chunk> chunk = design.record ? createFromRecord(loader, design.record, cell.chunkID)
                                           : design.object->get<Chunk>()->Instantiate(atLoader(loader))->get<Chunk>();
    settleOnCell(chunk, plan, cell);
    // From here on the chunk counts in the distance checks that CanUseChunk makes for parks, so
    // its position must already be set.
    loader.levelChunks.add(chunk);
    addLeashes(*chunk, plan);
    orient(*chunk, plan.orientation);
    if (gc->levelShape == kSectorLayout) {
        buildCellWalls(loader, plan, chunk);
    }
    // Must follow orient, since turning or mirroring the chunk moves its leashes. Noting them
    // earlier would keep the positions from before the turn.
    noteLeashPositions(*chunk);
    setEdges(*chunk, halfExtent(plan));
    // Sets a flag on the loader when the chunk is a landmark of the current theme, so other code
    // can tell that it exists.
    for (const Landmark& landmark : kLandmarks) {
        if (gc->levelTheme == landmark.theme && chunk->description == landmark.kind) {
            loader.*landmark.placed = true;
        }
    }
    return chunk;
}

void placeHoleChunks(LoadLevel& loader) {
    const CellGrid grid(loader.mapChunkArray);
    // Number 0 means outside the level. Cells joined into a large chunk carry the number of its
    // main cell and are therefore not taken for holes.
    for (const Vec2i at : grid.placesNumbered(0)) {
        placeHoleChunk(loader, grid, at);
    }
}

}  // namespace gorvanth
