// Visits the level's cells in a random order, joins some into large chunks, and gives each its chunk.
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "level/building/build_pace.h"
#include "level/chunk.h"
#include "level/layout/cell_filling.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "quests/quests.h"

namespace gorvanth {
namespace {

/// How often the level tries for the large chunks that its theme is due, of either size.
constexpr int kMaxJoinTries = 50;
// The number due applies to each size separately: the fifth entry, Uptown, asks for four huge
// chunks and four long ones.
constexpr PerTheme<int> kLargeChunksDue = {1, 1, 1, 2, 4, 2};
// These two caps govern the extra chunks drawn by luck after the due ones. Where one of each size
// is due, luck can raise the level to three long and two huge; in Uptown the four due already
// exceed both caps.
constexpr int kMaxLongByChance = 3;
constexpr int kMaxHugeByChance = 2;

/// The ways to join cells, as they are drawn: a long chunk toward one of these sides, or a huge one.
constexpr Array<CellSide, 4> kLongSides{kSouthSide, kNorthSide, kEastSide, kWestSide};
// One past the last index of kLongSides, so a drawn number from 0 to 3 picks a side and 4 means
// huge. Adding a side means moving this number and extending the Choose calls.
constexpr int kJoinHuge = 4;

constexpr int kLargeChunkMissionChance = 80;

const Map<std::string, int> kCanalShapes = {
    {"Canal", 12},   {"CanalBridge", 13}, {"CanalEndE", 14}, {"CanalEndW", 15},     {"CanalCross", 16},
    {"CanalNS", 17}, {"CanalEndN", 18},   {"CanalEndS", 19}, {"CanalBridgeNS", 20},
};

// Folds the names for levels 4 and 5 into level 3, so "ScenarioDifficulty5" leads to the group
// named "ScenarioDifficulty3".
const Map<std::string, int> kDifficultyLevels = {
    {"ScenarioDifficulty1", 1}, {"ScenarioDifficulty2", 2}, {"ScenarioDifficulty3", 3},
    {"ScenarioDifficulty4", 3}, {"ScenarioDifficulty5", 3},
};

// A custom level that is randomised does not count as hand-made, so its cells are joined by the
// same draws as a generated level.
bool handMade() {
    return gc->customLevel && !gc->customRandomLevel;
}

bool isPlain(const MapChunk& cell) {
    return cell.special.empty() && cell.functionType.empty();
}

// Number 0 marks a place outside the level. In a hand-made level just the main tile of a chunk is
// open; its other cells are filled when the main tile joins them.
bool isOpen(const MapChunk& cell) {
    return cell.chunkID != 0 && !cell.filled && (cell.chunkMainTile || !handMade());
}

// The step must be that of one of the four sides, because the search result is dereferenced
// without a test. The diagonal step of a huge join matches no side, so canJoin and join call this
// for single-step joins alone.
const CellSide& sideToward(Vec2i step) {
    return *std::ranges::find(kCellSides, step, &CellSide::step);
}

// Closes every side but the given one. A north exit also mirrors the chunk vertically, while the
// horizontal mirroring is drawn at random.
void makeEntrance(MapChunk& cell, CellPlan& plan, const CellSide& exit, int shape) {
    for (const CellSide& side : kCellSides) {
        cell.*side.exit = side == exit;
    }
    plan.shape = shape;
    plan.orientation = {.reverseX = gc->Choose(false, true), .reverseY = exit == kNorthSide};
}

/// The missions that the level's chunks have been given so far.
struct MissionOffers {
    int questsAdded = 0;
    int maxQuests = gc->quests->totalQuests;
};

void offerMission(LoadLevel& loader, MissionOffers& offers, Ref<Chunk> chunk, int shape) {
    // Stops before anything is drawn once the level's missions are used up, or for kinds that take
    // no mission.
    if (offers.questsAdded >= offers.maxQuests || oneOf(chunk->description, {"Generic", "Graveyard", "Bathroom"})) {
        return;
    }
    const int difficulty = loader.settleDifficulty(gc->sessionDataBig->curLevelEndless);
    // The name depends on the number of the next mission: with two given and a difficulty of 2 it
    // asks for "ScenarioDifficultyLevel2Quest_3". A chunk that ends up without a mission leaves
    // the number unchanged, so the next chunk tries for the same one.
    std::string scenario = gc->rnd->RandomSelect(
        fmt::format("ScenarioDifficultyLevel{}Quest_{}", difficulty, offers.questsAdded + 1), "Scenarios");
    if (const int* level = kDifficultyLevels.find(scenario)) {
        chunk->difficultyLevel = *level;
        scenario = fmt::format("ScenarioDifficulty{}", *level);
    }
    // The drawn name must match a node inside the chunk that has children; otherwise the chunk
    // goes without a mission.
    const Ref<Node> group = scenario.empty() ? nullptr : chunk->node()->find(scenario);
    if (!group || group->childCount() == 0 || shape > ChunkShape::Huge) {
        return;
    }
    // Single-cell chunks skip the percentage draw, because the left side of the condition already
    // settles it.
    const bool wanted = shape <= ChunkShape::DeadEnd || gc->percentChance(kLargeChunkMissionChance);
    if (wanted && !chunk->quested) {
        // Increments before assigning, so missions are numbered from 1.
        chunk->giveQuest = ++offers.questsAdded;
    }
}

}  // namespace

CellFilling::CellFilling(CellFillingGrid grid) : setting_(grid), grid_(grid.cells) {}

bool CellFilling::anyCellOpen() const {
    return std::ranges::any_of(setting_.cells, [](const Shared<MapChunk>& cell) { return isOpen(*cell); });
}

std::optional<CellPlan> CellFilling::visitRandomCell() {
    // x and y are drawn in separate statements, which fixes their order in the random sequence. A
    // visit that hits a closed cell still uses both draws.
    const int x = rng::range(0, setting_.side);
    const int y = rng::range(0, setting_.side);
    if (isOpen(grid_[{x, y}])) {
        return fill({x, y});
    }
    return std::nullopt;
}

// An empty result has two meanings. After a refused join the cell stays open and can be visited
// again; a hand-made cell with no design has been marked filled and is finished.
std::optional<CellPlan> CellFilling::fill(Vec2i at) {
    MapChunk& cell = grid_[at];
    CellPlan plan{.at = at};
    const List<Vec2i> steps = handMade() ? joinedByDesign(cell) : drawJoin(cell);
    if (steps.empty()) {
        chooseSingleShape(setting_.squareMap, cell, plan);
    } else if (!tryJoin(plan, steps)) {
        return std::nullopt;
    }
    // Must come after the join attempt. Marking the cell earlier would close it after a refusal
    // and leave it without a chunk.
    cell.filled = true;
    applySpecial(cell, plan);
    adjustToTheme(plan);
    if (handMade() && !isDesignedCell(cell)) {
        return std::nullopt;
    }
    return plan;
}

/// The steps to the cells that this one wants to join, if any.
List<Vec2i> CellFilling::drawJoin(const MapChunk& cell) {
    // A cell with a special role or function skips the draw entirely, so it uses up none of the
    // tries counted in drawJoinKind.
    const std::optional<int> kind = isPlain(cell) ? drawJoinKind() : std::nullopt;
    if (!kind) {
        return {};
    }
    if (*kind == kJoinHuge) {
        // The visited cell becomes the north-west corner of a two-by-two block.
        return {kEastSide.step, kSouthSide.step, kEastSide.step + kSouthSide.step};
    }
    return {kLongSides[*kind].step};
}

std::optional<int> CellFilling::drawJoinKind() {
    const int due = ofTheme(kLargeChunksDue, gc->levelTheme, 1);
    if (counts_.hugeChunks < due && counts_.hugeTries < kMaxJoinTries) {
        // Tries are counted when the size is drawn, while chunks are counted in join. Refused
        // joins therefore use up tries, and after 50 the level stops insisting on its due number.
        counts_.hugeTries++;
        return kJoinHuge;
    }
    if (counts_.longChunks < due && counts_.longTries < kMaxJoinTries) {
        counts_.longTries++;
        return gc->Choose(0, 1, 2, 3);
    }
    const bool roomForLong = counts_.longChunks < kMaxLongByChance;
    const bool roomForHuge = counts_.hugeChunks < kMaxHugeByChance;
    if (!roomForLong && !roomForHuge) {
        return std::nullopt;
    }
    // One of the four options is true, so about one visit in four goes on to a join.
    const bool lucky = gc->Choose(false, false, false, true);
    int kind = kJoinHuge;
    if (roomForLong) {
        // Drawn even when the visit was not lucky. Skipping the draw in that case would shift
        // every later number of the seeded sequence and change the level.
        kind = roomForHuge ? gc->Choose(0, 1, 2, 3, kJoinHuge) : gc->Choose(0, 1, 2, 3);
    }
    return lucky ? std::optional(kind) : std::nullopt;
}

/// After a failure the cell waits for another visit.
bool CellFilling::tryJoin(CellPlan& plan, const List<Vec2i>& steps) {
    // Leaving out the outer ring keeps every joined cell on the grid. With a side of 10, joins
    // start from 1 to 8, and one step reaches 0 to 9 at most.
    if (!handMade() && onOuterRing(plan.at)) {
        return false;
    }
    const bool possible = handMade() || canJoin(plan.at, steps);
    if (possible) {
        join(plan, steps);
    }
    // Runs after a refused join as well, since the result is returned afterwards. It has to follow
    // join, so that the newly joined cells are opened too.
    if (gc->levelShape == kOpenLayout) {
        for (const Vec2i at : plan.cells()) {
            openAllSides(grid_[at]);
        }
    }
    return possible;
}

bool CellFilling::onOuterRing(Vec2i at) const {
    const int last = setting_.side - 1;
    return at.x == 0 || at.y == 0 || at.x == last || at.y == last;
}

bool CellFilling::canJoin(Vec2i at, const List<Vec2i>& steps) const {
    const MapChunk& cell = grid_[at];
    // A long join needs an exit on the side it grows toward. For a huge one the south exit stands
    // for the whole block.
    const CellSide& through = steps.size() == 1 ? sideToward(steps.first()) : kSouthSide;
    return cell.*through.exit && !steps.any([&](Vec2i step) {
        const MapChunk& other = grid_[at + step];
        return other.chunkID == 0 || other.filled || !isPlain(other) || other.sector != cell.sector;
    });
}

void CellFilling::join(CellPlan& plan, const List<Vec2i>& steps) {
    const MapChunk& cell = grid_[plan.at];
    for (const Vec2i step : steps) {
        MapChunk& other = grid_[plan.at + step];
        // Number 0 would relabel everything outside the level.
        if (other.chunkID != 0 && setting_.relabelsTiles != nullptr) {
            // Must run before the number of the other cell changes, because SetMultiChunkID finds
            // the tiles by looking up cells that still carry the old number.
            setting_.relabelsTiles->SetMultiChunkID(other.chunkID, cell.chunkID);
        }
        other.filled = true;
        other.chunkID = cell.chunkID;
        plan.joined.add(plan.at + step);
    }
    const bool huge = steps.size() > 1;
    if (cell.customLevelChunk) {
        plan.orientation = ChunkOrientation::designedFor(cell);
    } else if (huge) {
        plan.orientation = ChunkOrientation::any();
    } else {
        // Rotation 0 is the north-south position and 1 is the turned, east-west one. halfExtent
        // and orient in the placement code read the value the same way.
        plan.orientation = ChunkOrientation::anyMirror(sideToward(steps.first()).northOrSouth() ? 0 : 1);
    }
    // Needs plan.joined to be complete. Both sizes have their inner sides marked as blocked, but
    // only a huge chunk gets exits there as well; a long one keeps the exits it had.
    markInnerSides(plan, huge);
    plan.shape = huge ? ChunkShape::Huge : ChunkShape::Long;
    (huge ? counts_.hugeChunks : counts_.longChunks)++;
}

void CellFilling::markInnerSides(const CellPlan& plan, bool openThem) {
    const List<Vec2i> cells = plan.cells();
    for (const Vec2i at : cells) {
        for (const CellSide& side : kCellSides) {
            // A side is inner when the cell beyond it belongs to the same chunk. In a huge chunk
            // that is two sides per cell, in a long one a single side.
            if (cells.contains(at + side.step)) {
                grid_[at].*side.blocked = true;
                grid_[at].*side.exit |= openThem;
            }
        }
    }
}

void CellFilling::applySpecial(MapChunk& cell, CellPlan& plan) const {
    if (cell.special == "LevelStart") {
        makeEntrance(cell, plan, kNorthSide,
                     gc->loadLevel->LevelContainsMayor() ? ChunkShape::MayorStart : ChunkShape::Start);
    } else if (cell.special == "LevelEnd") {
        makeEntrance(cell, plan, kSouthSide, ChunkShape::Exit);
    } else if (const int* shape = kCanalShapes.find(cell.special)) {
        // The name of the canal piece fixes its shape, "CanalCross" giving 16, and the blank
        // orientation discards any mirroring chosen before.
        plan.shape = *shape;
        plan.orientation = {};
    }
}

void CellFilling::adjustToTheme(CellPlan& plan) const {
    const bool openCountry = oneOf(gc->levelTheme, {LevelTheme::Park, LevelTheme::Uptown, LevelTheme::MayorVillage});
    // The comparison with DeadEnd limits the change to single-cell shapes, so long and huge chunks
    // in these themes keep theirs.
    if ((openCountry && plan.shape <= ChunkShape::DeadEnd) ||
        (gc->levelTheme == LevelTheme::Downtown && isOnCanalBank(plan.at))) {
        plan.shape = ChunkShape::Open;
    }
}

/// Looks south and east, or the other way at the edge of the grid.
bool CellFilling::isOnCanalBank(Vec2i at) const {
    const auto canalToward = [&](const CellSide& side) {
        // In the last row of a grid with side 10, the southward look goes to row 8 instead of row
        // 10. The text search accepts any special that contains "Canal", such as "CanalEndE".
        const Vec2i other = grid_.contains(at + side.step) ? at + side.step : at - side.step;
        return contains(grid_[other].special, "Canal");
    };
    return grid_[at].special.empty() && (canalToward(kSouthSide) || canalToward(kEastSide));
}

Routine LoadLevel::FillMapChunks2() {
    BuildPace pace(*this);
    // Seeded before the first cell is drawn, so that the sequence of visits starts from the
    // level's own seed.
    rng::seed(randomSeedNum);
    CellFilling filler({.cells = mapChunkArray, .side = levelSizeAxis, .squareMap = squareMap, .relabelsTiles = this});
    MissionOffers offers;
    int triesCount = 0;
    // Each round visits one random place, so many rounds find nothing, more so as the level fills
    // up. The loop ends because the filled cells stay closed.
    while (!allChunksFilled && filler.anyCellOpen()) {
        if (std::optional<CellPlan> plan = filler.visitRandomCell()) {
            // Without a chosen design placeChunk returns null. The cell is already marked filled
            // by then, so it stays empty and the loop moves on.
            if (const Ref<Chunk> chunk = placeChunk(*this, *plan, chooseChunk(*this, *plan))) {
                offerMission(*this, offers, chunk, plan->shape);
            }
        }
        // Counts fruitless visits too. The total feeds Reseed below, so it must not depend on how
        // the pace splits the work.
        co_await pace.finishItem(++triesCount);
    }
    // The pass that finds nothing left counts too.
    Reseed(triesCount + 1);
    allChunksFilled = true;
    if (gc->holeLevel) {
        placeHoleChunks(*this);
    }
    if (doReturnToLevelEditor) {
        stopAllRoutines();
        gc->levelEditor->ReturnToLevelEditor();
    }
}

}  // namespace gorvanth
