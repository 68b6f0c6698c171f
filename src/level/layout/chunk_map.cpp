// The size of a level, the choice of its layout, and the edits that all layouts make to the grid.
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "level/content/level_data.h"
#include "level/layout/cells.h"
#include "level/layout/layouts.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "quests/quests.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr int kGridSide = 10;
constexpr int kDefaultCells = 30;
/// Cells grow only between these rows and columns, which leaves room for the start and the exit.
constexpr int kFirstInner = 1;
// With a side of 10 this is 8, so rows and columns 0 and 9 are kept free of growth.
constexpr int kLastInner = kGridSide - 2;

// Sets the target number of cells and of missions for the listed floors.
struct FloorSize {
    List<int> floors;
    int cells;
    int missions;
};

// A floor should appear in one row only, since sizeByFloor does not stop at the first match and a
// later row would win. Floor 12 gives 24 cells and 3 missions; floor 16 is not listed.
const List<FloorSize> kNormalSizes = {
    {{1, 4, 7, 10, 13}, 20, 2},
    {{2, 5, 8, 11, 14}, 30, 4},
    {{3, 6, 9}, 24, 2},
    {{12, 15}, 24, 3},
};

const List<FloorSize> kQuickSizes = {
    {{1, 3, 5, 7}, 20, 2},
    {{2, 6, 9}, 30, 4},
    {{4, 8, 10}, 24, 2},
};

/// A floor that the table lacks keeps the default size and the last floor's number of missions.
void sizeByFloor(LoadLevel& loader, const List<FloorSize>& sizes) {
    for (const FloorSize& size : sizes.items()) {
        if (size.floors.contains(gc->sessionDataBig->curLevelEndless)) {
            loader.levelSizeMax = size.cells;
            gc->quests->questTriesTotal = size.missions;
        }
    }
}

// Adjusts the number from the floor table: 20 cells become 24 in the Park, 40 Downtown and 30
// Uptown. The mayor's village ignores the table and takes 30.
int cellsInTheme(int cells) {
    switch (gc->levelTheme) {
        case LevelTheme::Park:
            return std::max(cells, 24);
        case LevelTheme::Downtown:
            return cells + 2 * kGridSide;  // the two canals come on top
        case LevelTheme::Uptown:
            return cells + 10;
        case LevelTheme::MayorVillage:
            return kDefaultCells;
        default:
            return cells;
    }
}

void addMissionForFourPlayers() {
    if (gc->fourPlayerMode) {
        gc->quests->questTriesTotal = std::max(gc->quests->questTriesTotal, 3);
    }
}

void sizeGeneratedLevel(LoadLevel& loader) {
    // A reference into the quest data, so it shows what sizeByFloor writes there and passes on the
    // changes made below.
    int& missions = gc->quests->questTriesTotal;
    sizeByFloor(loader, loader.quickGame ? kQuickSizes : kNormalSizes);
    loader.levelSizeMax = cellsInTheme(loader.levelSizeMax);
    if (gc->oneTimeVersion) {
        loader.levelSizeMax = gc->levelTheme == LevelTheme::Downtown ? 50 : kDefaultCells;
        missions = 4;
    }
    // The order of these steps decides the result: a one-time version sets 4 missions, arcade mode
    // lowers that to 3, and four players then need at least 3, which holds.
    if (gc->arcadeMode && missions == 4) {
        missions = 3;
    }
    addMissionForFourPlayers();
}

void sizeCustomLevel(LoadLevel& loader) {
    sizeByFloor(loader, kNormalSizes);
    addMissionForFourPlayers();
    // Comes last, so 4 missions replace both the floor's number and the minimum for four players.
    if (!loader.customLevel->randomizeQuests) {
        gc->quests->questTriesTotal = 4;
    }
}

}  // namespace

void LoadLevel::CreateInitialMap() {
    // Must be set before any sizing, because floors missing from the tables keep this value.
    levelSizeMax = kDefaultCells;
    levelSizeAxis = kGridSide;
    if (gc->customLevel && !gc->customRandomLevel) {
        if (customLevelFitsGrid(*this)) {
            layOutCustomLevel(*this);
            sizeCustomLevel(*this);
            return;
        }
        // Like a level that a campaign cannot find, it gives way to a generated one.
        logError("Couldn't load custom level, a chunk lies outside the map: " + customLevel->levelName);
        // Clearing the flag makes the later steps treat the level as generated. Control then falls
        // through to the layouts below.
        gc->customLevel = false;
        // Cleared after the message, which still reads the level's name.
        customLevel = nullptr;
    }
    if (gc->levelShape == kOpenLayout) {
        sizeGeneratedLevel(*this);
        // The streets are laid out after the size is known. The sector layout is called without
        // that sizing and starts from the defaults set above.
        layOutStreets(*this);
    } else if (gc->levelShape == kSectorLayout) {
        layOutSectors(*this);
    }
}

bool placeChunkBeside(Grid<Shared<MapChunk>>& cells, int levelSize, LayoutBounds bounds, std::string_view chunkExit,
                      int chunkX, int chunkY) {
    // Refuses a step that would leave the inner area, such as east from column 8.
    if ((chunkExit == "N" && chunkY == kFirstInner) || (chunkExit == "S" && chunkY == kLastInner) ||
        (chunkExit == "E" && chunkX == kLastInner) || (chunkExit == "W" && chunkX == kFirstInner)) {
        return false;
    }
    const CellGrid grid(cells);
    const Vec2i from{chunkX, chunkY};
    // Growth has to start from a cell that already belongs to the level.
    if (!grid.used(from)) {
        return false;
    }
    const std::optional<CellSide> side = cellSideNamed(chunkExit);
    if (!side) {
        // A name that matches no side places nothing and still reports success.
        return true;
    }
    const Vec2i to = from + side->step;
    if (!grid.contains(to) || grid.used(to)) {
        return false;
    }
    grid.connect(from, *side);
    // levelSize is a by-value copy and is not raised here, so the caller has to count the new
    // cell. With 12 cells the new one gets number 13, and a second call with the same count would
    // give 13 again.
    grid[to].chunkID = levelSize + 1;

    // A step widens the bounds ahead and to both sides, never behind.
    if (*side != kSouthSide && to.y >= kFirstInner) {
        bounds.north = std::min(bounds.north, to.y);
    }
    // Stepping east from (4, 5), for instance, runs the checks for north, south and east and skips
    // west.
    if (*side != kNorthSide && to.y <= kLastInner) {
        bounds.south = std::max(bounds.south, to.y);
    }
    if (*side != kWestSide && to.x <= kLastInner) {
        bounds.east = std::max(bounds.east, to.x);
    }
    if (*side != kEastSide && to.x >= kFirstInner) {
        bounds.west = std::min(bounds.west, to.x);
    }
    return true;
}

bool LoadLevel::PlaceChunk(std::string chunkExit, int chunkX, int chunkY) {
    return placeChunkBeside(mapChunkArray, levelSize, {levelNorth, levelSouth, levelEast, levelWest}, chunkExit, chunkX,
                            chunkY);
}

// Cells are looked up by their number in the map, and then every tile of each match is rewritten.
// The map itself is not changed, so the caller renumbers the cell afterwards.
void LoadLevel::SetMultiChunkID(int chunkIDOld, int chunkIDNew) {
    TileGrid& tiles = *gc->tileInfo->tileArray;
    for (const Vec2i cell : CellGrid(mapChunkArray).placesNumbered(chunkIDOld)) {
        const Vec2i first = firstTileOf(cell);
        for (int x = 0; x < kTilesPerChunk; x++) {
            for (int y = 0; y < kTilesPerChunk; y++) {
                tiles(first.x + x, first.y + y)->chunkID = chunkIDNew;
            }
        }
    }
}

}  // namespace gorvanth
