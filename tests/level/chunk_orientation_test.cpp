// Puts every chunk of the library on hand-made levels, turned and mirrored each of the eight ways, and plays them.
#include <gmock/gmock.h>

#include "level/chunk.h"
#include "level/chunks/chunk_library.h"
#include "level/content/chunk_data.h"
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "level/layout/cells.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Gives 100 cells against a limit of 64 in use, which leaves gaps for the larger footprints to fit
// into.
constexpr int kGridSide = 10;
/// About twice a large floor, so that the library needs only a few levels.
constexpr int kCellsPerLevel = 64;
// The test cases are generated from this number before any packing is done, so it is fixed here
// and compared with the real count in the test.
constexpr int kLevelsPerOrientation = 3;

struct Orientation {
    int rotation = 0;
    bool reverseX = false;
    bool reverseY = false;
};

// Each bit of the index is one setting, so 0 to 7 give all eight combinations. Index 5 is binary
// 101: rotation 1, x as it is, y reversed.
Orientation orientationOf(int index) {
    return {.rotation = index & 1, .reverseX = (index & 2) != 0, .reverseY = (index & 4) != 0};
}

/// The cells that a chunk covers from its main cell, east and north as the level's file counts them.
List<Vec2i> footprintOf(const ChunkData& chunk, int rotation) {
    // A two by two block covers the same cells in either rotation, so rotation matters just for
    // the long shape below.
    if (chunk.shape == ChunkShape::Huge) {
        return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    }
    if (chunk.shape == ChunkShape::Long) {
        return {{0, 0}, rotation == 1 ? Vec2i{1, 0} : Vec2i{0, 1}};
    }
    return {{0, 0}};
}

/// Lays chunks out on one level's grid, largest first, until the level is full enough.
class LevelPacker {
public:
    explicit LevelPacker(Orientation orientation) : orientation_(orientation), taken_(kGridSide, kGridSide, 0) {}

    // Returns false when the cell limit would be passed or no free place is left, which tells the
    // caller to begin another level. With 60 cells used a chunk of four still goes in, with 61 it
    // does not.
    bool add(const Shared<ChunkData>& chunk) {
        const List<Vec2i> footprint = footprintOf(*chunk, orientation_.rotation);
        if (cells_ + footprint.size() > kCellsPerLevel) {
            return false;
        }
        for (int y = 0; y < kGridSide; y++) {
            for (int x = 0; x < kGridSide; x++) {
                if (fits({x, y}, footprint)) {
                    place(*chunk, {x, y}, footprint);
                    return true;
                }
            }
        }
        return false;
    }

    // Held through a pointer, so the test can set the name and theme even though it has the packer
    // as const.
    Shared<LevelData> level = makeShared<LevelData>();
    List<std::string> names;

private:
    bool fits(Vec2i at, const List<Vec2i>& footprint) const {
        return !footprint.any([&](Vec2i step) {
            const Vec2i cell = at + step;
            // The bounds come first, because a footprint near the edge reaches cells outside the
            // grid.
            return !taken_.contains(cell.x, cell.y) || taken_(cell.x, cell.y) != 0;
        });
    }

    void place(const ChunkData& chunk, Vec2i at, const List<Vec2i>& footprint) {
        for (const Vec2i step : footprint) {
            const auto tile = makeShared<LevelEditorTileChunk>();
            tile->tileFilled = true;
            // Each covered cell gets its own tile with the same chunk data, and the one at the
            // footprint's origin is marked as main.
            tile->chunkMainTile = step == Vec2i{0, 0};
            tile->posX = static_cast<float>(at.x + step.x);
            tile->posY = static_cast<float>(at.y + step.y);
            tile->tileName = chunk.chunkName;
            tile->chunkShape = chunk.shape;
            tile->description = chunk.description;
            tile->rotation = orientation_.rotation;
            tile->directionX = orientation_.reverseX ? 1 : 0;
            tile->directionY = orientation_.reverseY ? 1 : 0;
            level->chunkTiles.add(tile);
            taken_(at.x + step.x, at.y + step.y) = 1;
        }
        cells_ += footprint.size();
        // Added once per chunk, not per cell, to match the list of chunks found in the loaded
        // level.
        names.add(chunk.chunkName);
    }

    Orientation orientation_;
    Grid<int> taken_;
    int cells_ = 0;
};

/// The levels that hold the whole library in one orientation. Each has its own way in and out.
List<LevelPacker> packLibrary(Orientation orientation) {
    List<Shared<ChunkData>> chunks;
    for (const Shared<ChunkData>& chunk : builtInChunks()) {
        if (chunk->functionType.empty() && !oneOf(chunk->chunkName, {"Start", "Exit"})) {
            chunks.add(chunk);
        }
    }
    // Large footprints go first while there is still unbroken space. The sort is stable, so chunks
    // of equal size keep the library's order and the split into levels is repeatable.
    std::ranges::stable_sort(chunks.items(), std::greater(), [&](const Shared<ChunkData>& chunk) {
        return footprintOf(*chunk, orientation.rotation).size();
    });

    const auto named = [](std::string_view name) {
        return builtInChunks().find([&](const Shared<ChunkData>& chunk) { return chunk->chunkName == name; });
    };
    List<LevelPacker> levels;
    for (const Shared<ChunkData>& chunk : chunks) {
        // Just the newest level is tried; once it refuses a chunk, earlier ones are not filled
        // further. The refused chunk goes into the new level after Start and Exit.
        if (levels.empty() || !levels.last().add(chunk)) {
            levels.add(LevelPacker(orientation));
            levels.last().add(named("Start"));
            levels.last().add(named("Exit"));
            levels.last().add(chunk);
        }
    }
    return levels;
}

/// A door or a window stands in a wall: the tiles on either side of it along the wall are wall too.
void expectOpeningsInWalls() {
    const auto walled = [](Vec2 position) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(position);
        // A neighbouring door or window also counts as wall, so openings may stand side by side.
        // Half a tile of tolerance keeps the match to that one position.
        return tile->wallMaterial != wallMaterialType::None || gc->objectRealList.any([&](Ref<ObjectReal> object) {
            return oneOf(object->objectName(), {"Door", "Window"}) &&
                   distance(object->tr->position().xy(), position) < kTileSize / 2;
        });
    };
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (!oneOf(object->objectName(), {"Door", "Window"})) {
            continue;
        }
        // An opening that faces north or south sits in a wall running along x, and any other in a
        // wall running along y.
        const Vec2 along = oneOf(object->direction(), {"N", "S"}) ? Vec2(kTileSize, 0) : Vec2(0, kTileSize);
        const Vec2 at = object->startingPosition();
        EXPECT_TRUE(walled(at + along) && walled(at - along))
            << object->objectName() << " facing " << object->direction() << " in "
            << (object->startingChunkReal ? object->startingChunkReal->node()->name : std::string("no chunk"));
    }
}

class ChunkOrientations : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ChunkOrientations, EveryChunkComesUpTurnedAndMirroredWithoutAnError) {
    const auto [index, part] = GetParam();
    const Orientation orientation = orientationOf(index);
    const List<LevelPacker> levels = packLibrary(orientation);
    // Must hold before a level is picked by part: with fewer levels the index would run past the
    // end, and with more some chunks would go unplayed.
    ASSERT_EQ(levels.size(), kLevelsPerOrientation) << "the library no longer fills this many levels";

    const LevelPacker& packed = levels[part];
    packed.level->levelName = fmt::format("Orientation{}Part{}", index, part);
    // Some hazards and floors exist only in some districts.
    packed.level->levelTheme = index % LevelTheme::Count;
    // The level name doubles as the seed, so each case has its own and repeats it on every run.
    startOnLevel(packed.level, {.seed = packed.level->levelName});
    runFor(2s);

    List<std::string> placed;
    for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
        // Keeps the part of the node's name before the first dot; a name without a dot stays
        // whole.
        placed.add(chunk->node()->name.substr(0, chunk->node()->name.find('.')));
        EXPECT_EQ(chunk->chunkRotate, orientation.rotation) << chunk->node()->name;
        EXPECT_EQ(chunk->chunkDirX, orientation.reverseX ? "Reverse" : "Normal") << chunk->node()->name;
        EXPECT_EQ(chunk->chunkDirY, orientation.reverseY ? "Reverse" : "Normal") << chunk->node()->name;
    }
    // Finds chunks that are missing or placed twice, with Start and Exit included, since they went
    // through the same packer.
    EXPECT_THAT(placed.items(), testing::UnorderedElementsAreArray(packed.names.items()));
    expectOpeningsInWalls();
}

// Eight orientations times three levels make 24 cases. In a name such as Turn5Part2, the 5 is the
// orientation index, not the rotation.
INSTANTIATE_TEST_SUITE_P(Library, ChunkOrientations,
                         testing::Combine(testing::Range(0, 8), testing::Range(0, kLevelsPerOrientation)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return fmt::format("Turn{}Part{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace gorvanth
