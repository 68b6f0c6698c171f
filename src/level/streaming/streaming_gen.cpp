// A region of the streaming world: the bounded level's layout in a smaller form, whose chunks are written into the
// world's grid of cells instead of being placed.
#include "level/streaming/streaming_gen.h"

#include <chrono>

#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "level/chunk.h"
#include "level/content/chunk_data.h"
#include "level/content/level_data.h"
#include "level/layout/cell_filling.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_chunk.h"

namespace gorvanth {
namespace {

// The count covers the starting chunk and those placed after it. The cells for LevelEnd and
// LevelStart come on top, so a region with both doors ends with a levelSize of 22.
constexpr int kRegionChunks = 20;
constexpr int kRegionSide = 10;
constexpr int kRegionMiddle = 5;
constexpr int kTestMapSeed = 1234;
// Filling yields to the next frame once a slice has run longer than this.
constexpr float kSliceSeconds = 0.02F;
/// After so many tries a region takes the chunks that the run has used already.
constexpr int kChoosyTries = 500;
constexpr int kBackupListTries = 50;
constexpr int kMaxTries = 3000;
// Region cell (x, y) lands at (x + 3, y + 3) in the world's grid, so a main region takes cells 3
// to 12 on both axes. The building region takes 99 to 108, so the two never overlap, and the
// world's grid needs at least 109 cells a side to hold both.
constexpr Vec2i kMainOffset{3, 3};
constexpr Vec2i kBuildingOffset{99, 99};
constexpr int kRegionGridSide = 100;
constexpr int kRegionGridDots = 50;

// CanUseChunk checks this list before the three count lists, and the refusal holds on late tries
// too, when the count limits no longer apply.
const List<std::string_view> kNeverInSlums = {"Island",
                                              "Lake",
                                              "Cabin",
                                              "HedgeMaze",
                                              "MilitaryOutpost",
                                              "Cave",
                                              "Greenhouse",
                                              "Farm",
                                              "Arena",
                                              "DanceClub",
                                              "MusicHall",
                                              "Arcade",
                                              "Hotel",
                                              "IceRink",
                                              "Mall",
                                              "MovieTheater",
                                              "TVStation",
                                              "CityPark",
                                              "Church",
                                              "GatedCommunity",
                                              "Mansion",
                                              "Bathhouse",
                                              "Zoo",
                                              "PrivateClub",
                                              "ConfiscationCenter",
                                              "DeportationCenter",
                                              "PoliceOutpost",
                                              "HouseUptown",
                                              "Pit",
                                              "FireStation",
                                              "PodiumPark",
                                              "MayorOffice",
                                              "MayorHouse",
                                              "PoliceStation"};
// The count lists limit how many chunks of a kind a Slums level may hold. A kind that stands in
// none of these lists has no limit.
const List<std::string_view> kThreeInSlums = {"Apartments", "DrugDen", "House", "OfficeBuilding", "Shack"};
const List<std::string_view> kTwoInSlums = {"Armory", "Bar", "Casino", "Lab"};
const List<std::string_view> kOneInSlums = {"Bank",          "Bathroom", "Graveyard", "Hideout",  "Hospital",
                                            "PoliceStation", "Prison",   "Shop",      "SlaveShop"};

using SliceClock = std::chrono::steady_clock;

// A template without a Chunk component gives an empty kind, which matches no entry in the Slums
// lists.
std::string kindOfTemplate(Ref<Node> chunkTemplate) {
    const Ref<Chunk> chunk = chunkTemplate->get<Chunk>();
    return chunk ? chunk->description : std::string();
}

float realSeconds() {
    return Time::realTime();
}

/// Which cell of a chunk of several cells this one is: counted from the south-west, rows of two.
int cornerOf(const CellPlan& plan, Vec2i cell) {
    // Cells here have y growing south, so the smallest y is the northern row. For the block (4,5),
    // (5,5), (4,6), (5,6), west is 4 and north is 5: (4,6) gives 0, (5,6) gives 1, (4,5) gives 2
    // and (5,5) gives 3.
    const List<Vec2i> cells = plan.cells();
    int west = cell.x;
    int north = cell.y;
    for (const Vec2i other : cells) {
        west = std::min(west, other.x);
        north = std::min(north, other.y);
    }
    const bool east = cell.x != west;
    const bool northern = cell.y == north;
    if (cells.size() > 2) {
        return (northern ? 2 : 0) + (east ? 1 : 0);
    }
    // A pair uses just 0 and 1: south then north when it stands upright, west then east when it
    // lies flat.
    const bool upright = !cells.any([&](Vec2i other) { return other.x != cell.x; });
    return upright ? (northern ? 1 : 0) : (east ? 1 : 0);
}

}  // namespace

void StreamingGen::onCreate() {
    gr = gc ? gc->gameResources : Ref<GameResources>();
    tileSize = LoadLevel::tileSize;
    halfTileSize = LoadLevel::tileSize / 2;
    chunkSize = LoadLevel::chunkSize;
    halfChunkSize = LoadLevel::halfChunkSize;
}

void StreamingGen::SetMultiChunkID(int /*chunkIDOld*/, int /*chunkIDNew*/) {}

// The layout must come first, because FillMapChunks reads the cells that CreateInitialMap sets up.
// The word "Building" fixes the layout seed in the first call and picks the world offset in the
// second.
void StreamingGen::CreateTestTeleportMap() {
    filledMapChunksTest = true;
    CreateInitialMap("Building");
    FillMapChunks("Building");
}

void StreamingGen::CreateRegion() {
    Grid<int> region(kRegionGridSide, kRegionGridSide, 0);
    const auto crowded = [&](int x, int y) {
        for (int dx = -1; dx <= 1; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                if (region(x + dx, y + dy) == 1) {
                    return true;
                }
            }
        }
        return false;
    };
    for (int dot = 0; dot < kRegionGridDots; dot++) {
        while (true) {
            // The upper bound is exclusive, so x and y run from 1 to 98 and the neighbour test
            // stays inside the grid. A dot rules out at most 9 of the 9604 cells, so 50 dots
            // always leave room and the loop ends.
            const int x = rng::range(1, kRegionGridSide - 1);
            const int y = rng::range(1, kRegionGridSide - 1);
            if (!crowded(x, y)) {
                region(x, y) = 1;
                break;
            }
        }
    }
}

// Lays out which cells hold a chunk and where the exits are, without choosing any chunk content.
// Only "Building" reseeds the generator; any other type carries on from its current state, so its
// layout depends on what was drawn before.
void StreamingGen::CreateInitialMap(std::string mapType) {
    if (mapType == "Building") {
        rng::seed(kTestMapSeed);
    }
    // The extents start at the one cell that is filled at first. North is the smallest y and south
    // the largest.
    levelNorth = kRegionMiddle;
    levelSouth = kRegionMiddle;
    levelEast = kRegionMiddle;
    levelWest = kRegionMiddle;
    levelSizeMax = kRegionChunks;
    levelSizeAxis = kRegionSide;
    levelSize = 0;
    // FillMapChunks2 loops until this flag is true, so a new layout has to clear it. The two draws
    // that follow discard their results but still advance the generator; removing them would shift
    // every later draw for a given seed.
    allChunksFilled = false;
    (void)rng::range(3, 7);
    (void)rng::range(3, 7);

    CellGrid(mapChunkArray).reset(levelSizeAxis);
    mapChunkArray(kRegionMiddle, kRegionMiddle)->chunkID = 1;
    levelSize = 1;
    logInfo("LEVEL SIZE: {}", levelSizeMax);
    // A refused placement costs a new draw and is not counted, so the loop ends with exactly
    // levelSizeMax chunks.
    while (levelSize < levelSizeMax) {
        const int x = rng::range(1, levelSizeAxis - 1);
        const int y = rng::range(1, levelSizeAxis - 1);
        if (PlaceChunk(gc->Choose(std::string("N"), std::string("S"), std::string("E"), std::string("W")), x, y)) {
            levelSize++;
        }
    }
    // Leaves a row free beyond the doors. With levelNorth at 0 the cell north of it would be
    // outside the grid; moved to 1, the LevelEnd cell falls in row 0. The south works the same
    // way, with row 8 for the door and row 9 beyond it.
    if (levelNorth == 0) {
        levelNorth = 1;
    }
    if (levelSouth == levelSizeAxis - 1) {
        levelSouth = levelSizeAxis - 2;
    }

    List<Vec2i> northmost;
    List<Vec2i> southmost;
    if (gc->levelTheme != LevelTheme::Downtown) {
        // Candidates are gathered by chunk id, then by x and y. The door is later drawn by its
        // place in the list, so another loop order would give another door for the same seed.
        for (int id = 1; id <= levelSizeMax; id++) {
            for (int x = 0; x < levelSizeAxis; x++) {
                for (int y = 0; y < levelSizeAxis; y++) {
                    if (mapChunkArray(x, y)->chunkID != id) {
                        continue;
                    }
                    if (y == levelNorth) {
                        northmost.add({x, y});
                    }
                    if (y == levelSouth) {
                        southmost.add({x, y});
                    }
                }
            }
        }
    }
    // Downtown's canals leave no row to enter by; such a region has neither door.
    const auto addBeyond = [&](const List<Vec2i>& candidates, const CellSide& side, const char* special) {
        if (candidates.empty()) {
            logError(std::string("A region has no place for its ") + special);
            return;
        }
        const Vec2i at = candidates[rng::range(0, candidates.size())];
        MapChunk& cell = *mapChunkArray(at.x, at.y);
        MapChunk& beyond = *mapChunkArray(at.x + side.step.x, at.y + side.step.y);
        // The exit is opened from both cells, so that each agrees with its neighbour about the
        // passage.
        cell.*side.exit = true;
        beyond.*side.opposite().exit = true;
        // Ids continue after the placed chunks: with 20 placed, LevelEnd gets 21 and LevelStart
        // 22. If the north has no candidate, LevelStart gets 21 instead.
        beyond.chunkID = levelSize + 1;
        beyond.special = special;
        levelSize++;
    };
    addBeyond(northmost, kNorthSide, "LevelEnd");
    addBeyond(southmost, kSouthSide, "LevelStart");
}

bool StreamingGen::PlaceChunk(std::string chunkExit, int chunkX, int chunkY) {
    return placeChunkBeside(mapChunkArray, levelSize, {levelNorth, levelSouth, levelEast, levelWest}, chunkExit, chunkX,
                            chunkY);
}

// Needs a finished layout in mapChunkArray. The choosing runs in a routine that can still be at
// work when this returns; fillingMapChunks stays true until that routine has written the world's
// grid.
void StreamingGen::FillMapChunks(std::string fillType) {
    fillingMapChunks = true;
    worldChunks = Grid<Shared<WorldChunk>>(kRegionSide, kRegionSide);
    for (Shared<WorldChunk>& cell : worldChunks) {
        // Each cell gets a record of its own, because writeRecords dereferences the cells without
        // a check and an empty chunkName later marks a cell to skip.
        cell = makeShared<WorldChunk>();
    }
    for (Shared<MapChunk>& cell : mapChunkArray) {
        // Cells that the layout left without a chunk have nothing to choose, so they are marked as
        // filled before the filler starts.
        if (cell->chunkID == 0) {
            cell->filled = true;
        }
    }
    start(FillMapChunks2(std::move(fillType)), "FillMapChunks2");
}

namespace {

/// Chooses the chunk for one cell of a region and writes it into the region's records.
class RegionChunkChoice {
public:
    // Keeps references to the plan and the generator, so an object must not outlive the plan it
    // was made from. FillMapChunks2 uses it as a temporary within one pass.
    RegionChunkChoice(StreamingGen& gen, const CellPlan& plan)
        : gen_(gen), plan_(plan), cell_(*gen.mapChunkArray(plan.at.x, plan.at.y)) {}

    // A named chunk goes first, then random draws, then a fixed fallback. Null means that the cell
    // gets no record and its place in the world's grid is left as it was.
    Shared<ChunkData> choose() {
        if (cell_.customLevelChunk) {
            return named();
        }
        // In a custom level that is not random, a cell without a named chunk stays empty unless it
        // is marked as a random tile.
        if (gc->customLevel && !gc->customRandomLevel && !cell_.randomTile) {
            return nullptr;
        }
        for (int tries = 0; tries < kMaxTries; tries++) {
            const List<Shared<ChunkData>>& library = libraryAt(tries);
            // An empty list does not end the search, since later tries may read the backup list.
            // If that is empty too, the tries run out and lastResort logs the missing shape.
            if (library.empty()) {
                continue;
            }
            const int index = rng::range(0, library.size());
            if (tries == 0) {
                if (const Shared<ChunkData> centre = landmark(library)) {
                    return take(centre, index);
                }
            }
            const Shared<ChunkData>& candidate = library[index];
            // Draws may repeat a record, so a fitting one can be missed. The function type must
            // match exactly: a cell without one takes only records without one.
            if (candidate->shape == plan_.shape &&
                gen_.CanUseChunk(nullptr, candidate, tries < kChoosyTries, index, plan_.shape, plan_.centre()) &&
                candidate->functionType == cell_.functionType) {
                return take(candidate, index);
            }
        }
        return lastResort(libraryAt(kMaxTries));
    }

private:
    // Searches the basic list, then the custom level's own list. An unknown name gets the first
    // basic record, whatever its shape. Named chunks bypass take(), so they do not count as used.
    Shared<ChunkData> named() const {
        const auto byName = [&](const List<Shared<ChunkData>>& list) {
            const int index =
                list.findIndex([&](const Shared<ChunkData>& record) { return record->chunkName == cell_.chunkName; });
            return index >= 0 ? list[index] : Shared<ChunkData>();
        };
        if (const Shared<ChunkData> found = byName(gen_.chunkListBasic)) {
            return found;
        }
        if (const Shared<LevelData> level = gc->loadLevel->customLevel) {
            if (const Shared<ChunkData> found = byName(level->chunkList)) {
                return found;
            }
        }
        return gen_.chunkListBasic.empty() ? nullptr : gen_.chunkListBasic.first();
    }

    // Tries 0 to 50 read the main list; from 51 on the backup list is read if the session uses
    // only chunk pack chunks. The call with kMaxTries, 3000, therefore gets the same list as the
    // late draws.
    const List<Shared<ChunkData>>& libraryAt(int tries) const {
        const bool backup = tries > kBackupListTries && gc->sessionDataBig->useOnlyChunkPackChunks;
        return backup ? gen_.chunkListBasicBackup : gen_.chunkListBasic;
    }

    /// Uptown regions have one deportation centre and one confiscation centre, on the first try of a cell.
    Shared<ChunkData> landmark(const List<Shared<ChunkData>>& library) {
        if (gc->levelTheme != LevelTheme::Uptown) {
            return nullptr;
        }
        const auto drawKind = [&](std::string_view kind) {
            List<Shared<ChunkData>> matches = library;
            matches.removeIf([&](const Shared<ChunkData>& record) {
                return record->description != kind || record->shape != plan_.shape;
            });
            return matches.empty() ? Shared<ChunkData>() : matches[rng::range(0, matches.size())];
        };
        // The flag is set only when a record of the right kind and shape was found, so a cell of
        // another shape leaves the centre for a later cell. A cell takes at most one centre, and
        // neither CanUseChunk nor the function type is consulted for it.
        if (!gen_.placedDeportationCenter) {
            if (const Shared<ChunkData> found = drawKind("DeportationCenter")) {
                gen_.placedDeportationCenter = true;
                return found;
            }
        }
        if (!gen_.placedConfiscationCenter) {
            if (const Shared<ChunkData> found = drawKind("ConfiscationCenter")) {
                gen_.placedConfiscationCenter = true;
                return found;
            }
        }
        return nullptr;
    }

    // Feeds both memories that CanUseChunk reads: list positions in the session data, and the
    // records used in this level.
    Shared<ChunkData> take(const Shared<ChunkData>& record, int index) {
        gc->sessionData->usedChunks.addOnce(index);
        gen_.usedChunksThisLevelBasic.add(record);
        return record;
    }

    /// Whatever the draws missed, else a plain street of the shape, else anything of the shape.
    Shared<ChunkData> lastResort(const List<Shared<ChunkData>>& library) {
        // The first pass accepts only "Generic" records, the second any kind. Both take the first
        // match in list order and ignore earlier use and the Slums limits. The record must have no
        // function type, even if the cell asks for one.
        for (const bool onlyGeneric : {true, false}) {
            const int index = library.findIndex([&](const Shared<ChunkData>& record) {
                return record->shape == plan_.shape && record->functionType.empty() &&
                       (!onlyGeneric || record->description == "Generic");
            });
            if (index >= 0) {
                return take(library[index], index);
            }
        }
        logError("No chunk has shape {}", plan_.shape);
        return nullptr;
    }

    StreamingGen& gen_;
    const CellPlan& plan_;
    const MapChunk& cell_;
};

// All cells of a joined chunk get the same name, shape and orientation and differ only in their
// corner number. Positions are still those of the region, so this must run before the grid is
// turned.
void writeRecords(StreamingGen& gen, const CellPlan& plan, const ChunkData& record) {
    for (const Vec2i at : plan.cells()) {
        WorldChunk& cell = *gen.worldChunks(at.x, at.y);
        cell.chunkName = record.chunkName;
        cell.chunkShape = record.shape;
        cell.chunkDirX = plan.orientation.reverseX ? 1 : 0;
        cell.chunkDirY = plan.orientation.reverseY ? 1 : 0;
        cell.chunkRotate = plan.orientation.rotate;
        cell.chunkCorner = plan.joined.empty() ? 0 : cornerOf(plan, at);
    }
}

}  // namespace

Routine StreamingGen::FillMapChunks2(std::string fillType) {
    // The chunk lists belong to the level loader. Starting before they are loaded would leave
    // every draw without a library.
    co_await until([] { return gc->loadLevel && gc->loadLevel->chunkListBasic.size() > 0; });
    chunkListBasic = gc->loadLevel->chunkListBasic;
    chunkListBasicBackup = gc->loadLevel->chunkListBasicBackup;
    logError("A: {} - {}", Time::sinceSceneLoad(), realSeconds());

    const int seed = gc->loadLevel->randomSeedNum;
    int triesCount = 0;
    rng::seed(seed);
    CellFilling filler({.cells = mapChunkArray, .side = levelSizeAxis, .squareMap = squareMap});
    SliceClock::time_point sliceStart = SliceClock::now();
    while (!allChunksFilled) {
        triesCount++;
        allChunksFilled = !filler.anyCellOpen();
        if (!allChunksFilled) {
            // A visit may give no plan, in which case the pass changes nothing and the next one
            // draws again.
            if (std::optional<CellPlan> plan = filler.visitRandomCell()) {
                if (const Shared<ChunkData> record = RegionChunkChoice(*this, *plan).choose()) {
                    writeRecords(*this, *plan, *record);
                }
            }
        }
        // The slice restarts after the wait, so time spent in other code's share of the frame is
        // not charged to it.
        if (std::chrono::duration<float>(SliceClock::now() - sliceStart).count() > kSliceSeconds) {
            co_await nextFrame();
            sliceStart = SliceClock::now();
        }
        // Reseeding comes after the possible pause, so draws made elsewhere in the meantime cannot
        // change the result, and the frame rate has no influence on it. With a seed of 100 the
        // first pass draws from 100, the second from 101 and the third from 102.
        rng::seed(seed + triesCount);
    }

    // The region was laid out with y growing south; the world's grid grows north.
    Grid<Shared<WorldChunk>> turned(kRegionSide, kRegionSide);
    for (int x = 0; x < kRegionSide; x++) {
        for (int y = 0; y < kRegionSide; y++) {
            // Row 0, the northern one, goes to row 9, and cell (4,6) goes to (4,3). Corner numbers
            // count from the south-west in both directions of y, so they need no change.
            turned(x, kRegionSide - 1 - y) = worldChunks(x, y);
        }
    }
    worldChunks = turned;
    logError("B: {} - {}", Time::sinceSceneLoad(), realSeconds());
    const Vec2i offset = fillType == "Building" ? kBuildingOffset : kMainOffset;
    StreamingWorld& world = *gc->streamingWorldController;
    for (int x = 0; x < kRegionSide; x++) {
        for (int y = 0; y < kRegionSide; y++) {
            // Gaps in the region are skipped, so whatever the world holds in those cells stays.
            // The written cells share their records with this object's worldChunks.
            if (!worldChunks(x, y)->chunkName.empty()) {
                world.worldChunks(x + offset.x, y + offset.y) = worldChunks(x, y);
            }
        }
    }
    // Cleared last, so that code which sees it false after a filling finds the world's grid
    // complete.
    fillingMapChunks = false;
}

// Judges a candidate against the run, the level and the theme. gc->basicSpawns decides whether the
// record or the template node is examined; the other argument is then ignored. Shape and position
// play no part here.
bool StreamingGen::CanUseChunk(Ref<Node> myChunkGo, Shared<ChunkData> myChunkBasic, bool checkSessionData,
                               int randChunkNum, int /*chunkShape*/, Vec3 /*myNewPos*/) {
    const std::string description = gc->basicSpawns ? (myChunkBasic ? myChunkBasic->description : std::string())
                                                    : (myChunkGo ? kindOfTemplate(myChunkGo) : std::string());
    // Use in the run is matched by position in the chunk list, not by record, so the test relies
    // on the list keeping its order.
    if (checkSessionData && gc->sessionData->usedChunks.contains(randChunkNum)) {
        return false;
    }
    // Counted only while checkSessionData is true. On late tries it stays 0, which lifts the count
    // limits of the Slums along with the check against the run.
    int sameKind = 0;
    // "Generic" and "Lake" records may be placed repeatedly in one level. Any other record is
    // refused a second time, even on late tries.
    const bool unique = description != "Generic" && description != "Lake";
    if (gc->basicSpawns) {
        for (const Shared<ChunkData>& used : usedChunksThisLevelBasic) {
            if (checkSessionData && used->description == description) {
                sameKind++;
            }
            if (unique && used == myChunkBasic) {
                return false;
            }
        }
    } else {
        for (const Ref<Node> used : usedChunksThisLevel) {
            if (checkSessionData && kindOfTemplate(used) == description) {
                sameKind++;
            }
            if (unique && used == myChunkGo) {
                return false;
            }
        }
    }
    if (gc->levelTheme != LevelTheme::Slums || description == "Generic") {
        return true;
    }
    if (kNeverInSlums.contains(description)) {
        return false;
    }
    // sameKind counts the chunks placed so far, so a fourth "House" or a third "Bar" is refused. A
    // second "Bar" has a count of 1, passes here and is accepted by the last line.
    if ((sameKind >= 3 && kThreeInSlums.contains(description)) ||
        (sameKind >= 2 && kTwoInSlums.contains(description))) {
        return false;
    }
    // The first of a kind is always accepted at this point; from the second on, the kinds limited
    // to one are turned away.
    if (sameKind == 0) {
        return true;
    }
    return !kOneInSlums.contains(description);
}

}  // namespace gorvanth
