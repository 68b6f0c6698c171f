/*
 * Builds a level along one numbered path and hangs its locks and prizes on those numbers. A random
 * walk makes the path, then doors, branch roots and sectors are derived from the number of its
 * last cell, and the branches grow last. The prize functions are LoadLevel methods that work on
 * the same grid and record placed keys in the loader's flags, which decide in the end which doors
 * stay. A cell's functionType carries the outcome: door, key, treasure or obstacle.
 */
#include "core/game_controller.h"
#include "level/layout/cells.h"
#include "level/layout/layouts.h"
#include "level/load_level.h"

namespace gorvanth {
namespace {

constexpr Vec2i kEntrance{5, 9};
constexpr int kTopRow = 1;
constexpr int kMaxSteps = 100;
constexpr int kNone = -1;
constexpr int kSectors = 3;
constexpr int kDoorSpacing = 3;

/// Doors and branch roots are the numbers of cells on the path, which count up from the entrance.
class SectorLayout {
public:
    explicit SectorLayout(LoadLevel& loader) : loader_(loader), grid_(loader.mapChunkArray) {}

    // The order is binding. Doors need the number of the end cell, roots need the doors, and
    // branches take over a sector and must find the doors marked, so that connectors avoid them.
    // Doors can be judged only after all branches had their chance to place a key.
    void build() {
        std::optional<Vec2i> top;
        while (!top) {
            top = walkToTop();
        }
        placeEnd(*top);
        chooseDoors();
        chooseBranchRoots();
        logInfo(
            "Num Sectors: {} - Door 1: {} - Door 2: {} - End: {} - Branch 1: {} - Branch 2: {} - Branch 3: {}"
            " - Branch 4: {} - Branch 5: {} - Branch 6: {}",
            sectors_, door1_, door2_, end_, roots_[0], roots_[1], roots_[2], roots_[3], roots_[4], roots_[5]);
        for (const Vec2i at : grid_.places()) {
            if (grid_.used(at)) {
                assignSector(grid_[at]);
            }
        }
        for (const Vec2i at : grid_.places()) {
            if (const int sector = sectorOfBranch(grid_[at].chunkID); sector != 0) {
                growBranch(at, sector);
            }
        }
        removeDoorUnless(loader_.placedKey1, door1_);
        removeDoorUnless(loader_.placedKey2, door2_);
    }

private:
    /// Adds a cell in that direction and moves there.
    bool step(Vec2i& at, const std::string& direction) {
        // A refused step leaves both the position and the size as they were, so the caller can
        // simply draw another direction.
        if (!loader_.PlaceChunk(direction, at.x, at.y)) {
            return false;
        }
        at = at + cellSideNamed(direction)->step;
        loader_.levelSize++;
        return true;
    }

    /// Starts on a fresh grid. Empty when the walk got stuck or too long.
    std::optional<Vec2i> walkToTop() {
        grid_.reset(loader_.levelSizeAxis);
        Vec2i at = kEntrance;
        grid_[at].chunkID = 1;
        grid_[at].exitN = true;
        grid_[at].special = "LevelStart";
        loader_.levelSize = 1;
        // Refused steps use up tries too. The size stays below the maximum while the walk goes on,
        // so the end cell added later still fits within levelSizeMax.
        for (int tries = 0; tries < kMaxSteps && loader_.levelSize < loader_.levelSizeMax; tries++) {
            // Of seven equal chances north, east and west have two each and south has one, so the
            // path drifts upwards but winds.
            std::string direction = gc->Choose("N", "N", "S", "E", "E", "W", "W");
            // The entrance opens to the north, so the first step must go there.
            if (loader_.levelSize == 1) {
                direction = "N";
            }
            // Stops before stepping, which keeps row 0 free for the end cell.
            if (at.y == kTopRow && direction == "N") {
                return at;
            }
            step(at, direction);
        }
        return std::nullopt;
    }

    void placeEnd(Vec2i top) {
        grid_.connect(top, kNorthSide);
        end_ = ++loader_.levelSize;
        MapChunk& cell = grid_[top + kNorthSide.step];
        cell.chunkID = end_;
        cell.special = "LevelEnd";
    }

    void chooseDoors() {
        do {
            sectors_ = gc->Choose(1, 2, 2, 3, 3);
            if (sectors_ == kSectors) {
                // The upper bound of the range is exclusive. With an end of 12, door 1 falls on 2
                // to 6 and door 2 on 6 to 10; a pair such as 5 and 7 is closer than three cells
                // and is drawn again.
                door1_ = rng::range(-2, 3) + end_ / 3;
                door2_ = rng::range(-2, 3) + 2 * end_ / 3;
            } else if (sectors_ == 2) {
                door1_ = rng::range(-3, 4) + end_ / 2;
            }
        } while (sectors_ == kSectors && std::abs(door1_ - door2_) < kDoorSpacing);
    }

    // Roots lie strictly between the doors, so the branches of a sector start before the door that
    // closes it. With one door, the stretch behind it counts as sector 3 and sector 2 gets no
    // branch.
    void chooseBranchRoots() {
        if (door1_ != kNone) {
            chooseRootsOf(1, 2, door1_);
        }
        if (door2_ != kNone) {
            chooseRootsOf(2, door1_ + 1, door2_);
            chooseRootsOf(3, door2_ + 1, end_);
        } else {
            chooseRootsOf(3, door1_ != kNone ? door1_ + 1 : 2, end_);
        }
    }

    void chooseRootsOf(int sector, int first, int beyond) {
        const int root = rng::range(first, beyond);
        const int second = rng::range(first, beyond);
        roots_[sector - 1] = root;
        // Two equal draws make a single branch. Sector 2, for example, keeps its roots at indexes
        // 1 and 4.
        roots_[sector - 1 + kSectors] = second == root ? kNone : second;
    }

    // A door that is kNone lies below every cell number, so "less than" fails for it and "greater
    // than" holds. With doors 4 and 8 and end 12, cells 1 to 3 are sector 1, 5 to 7 sector 2 and 9
    // to 12 sector 3, while the doors belong to the sectors they close, 1 and 2.
    void assignSector(MapChunk& cell) const {
        const int number = cell.chunkID;
        if (number < door1_) {
            cell.sector = 1;
        } else if (number > door1_ && number < door2_) {
            cell.sector = 2;
        } else if (number > door1_ && number > door2_ && number < end_) {
            cell.sector = 3;
        } else if (number == door1_ || number == door2_) {
            cell.sector = number == door1_ ? 1 : 2;
            cell.functionType = "Door";
        } else if (number == end_) {
            cell.sector = 3;
        }
    }

    /// 0 for a cell that roots no branch.
    int sectorOfBranch(int chunkID) const {
        for (int sector = 1; sector <= kSectors && chunkID != 0; sector++) {
            if (roots_[sector - 1] == chunkID || roots_[sector - 1 + kSectors] == chunkID) {
                return sector;
            }
        }
        return 0;
    }

    // Grows one to four cells, each from the tip of the last, as a successful step moves the
    // position along. A branch that gets stuck still earns a prize at its tip, but one without a
    // single cell gets none.
    void growBranch(Vec2i at, int sector) {
        const int length = rng::range(1, 5);
        int placed = 0;
        int tries = 0;
        for (; tries < kMaxSteps && placed < length; tries++) {
            if (step(at, gc->Choose("N", "S", "E", "W"))) {
                grid_[at].sector = sector;
                if (++placed == length) {
                    loader_.PlaceKeyOrTreasure(length, false, at.x, at.y);
                }
            }
        }
        if (placed > 0 && tries == kMaxSteps) {
            loader_.PlaceKeyOrTreasure(placed, false, at.x, at.y);
        }
    }

    // A door whose sector got no key turns back into a plain cell.
    void removeDoorUnless(bool hasKey, int door) {
        if (hasKey) {
            return;
        }
        for (const Vec2i at : grid_.placesNumbered(door)) {
            grid_[at].functionType.clear();
        }
    }

    LoadLevel& loader_;
    CellGrid grid_;
    int sectors_ = 0;
    int door1_ = kNone;
    int door2_ = kNone;
    int end_ = 0;
    /// Each sector's first branch, then each one's second.
    Array<int, 2 * kSectors> roots_{kNone, kNone, kNone, kNone, kNone, kNone};
};

}  // namespace

void layOutSectors(LoadLevel& loader) {
    SectorLayout(loader).build();
}

// Joins the cell to a random used neighbour that it does not open to yet. Neighbours with a
// function are passed over, so no new way leads into a door, key or treasure. Without a candidate
// nothing changes.
bool LoadLevel::PlaceConnector(int chunkX, int chunkY) {
    const CellGrid grid(mapChunkArray);
    const Vec2i at{chunkX, chunkY};
    List<CellSide> candidates;
    for (const CellSide& side : {kNorthSide, kSouthSide, kWestSide, kEastSide}) {
        if (grid.used(at + side.step) && !(grid[at].*side.exit) && grid[at + side.step].functionType.empty()) {
            candidates.add(side);
        }
    }
    if (candidates.empty()) {
        return false;
    }
    const CellSide side = candidates[rng::range(0, candidates.size())];
    grid.connect(at, side);
    // A link between two sectors would be a way round a door, so this cell becomes an obstacle.
    if (grid[at].sector != grid[at + side.step].sector) {
        grid[at].functionType = "Obstacle";
    }
    return true;
}

void LoadLevel::PlaceKeyOrTreasure(int newPathSize, bool foundExit, int chunkX, int chunkY) {
    // The connector is tried only for branches of three or more cells, and it changes the grid
    // when it succeeds.
    if (newPathSize < 3 || foundExit || !PlaceConnector(chunkX, chunkY)) {
        PlaceKeyOrTreasure2(chunkX, chunkY);
        return;
    }
    // The branch has become a loop, so its prize moves back from the end.
    const CellGrid grid(mapChunkArray);
    const MapChunk& end = grid[{chunkX, chunkY}];
    // Three cells move the prize back by one, four or five by two: a branch of four that ends at
    // number 17 has it at 15. If the end became an obstacle, the branch gets no prize and its
    // sector's key stays open for another.
    const int back = newPathSize == 3 ? 1 : (newPathSize <= 5 ? 2 : 0);
    for (const Vec2i at : grid.placesNumbered(end.chunkID - back)) {
        if (end.functionType != "Obstacle") {
            PlaceKeyOrTreasure2(at.x, at.y);
        }
    }
}

void LoadLevel::PlaceKeyOrTreasure2(int chunkX, int chunkY) {
    MapChunk& cell = *mapChunkArray(chunkX, chunkY);
    const Array<bool*, kSectors> placedKeys{&placedKey1, &placedKey2, &placedKey3};
    const bool hasKey = cell.sector >= 1 && cell.sector <= kSectors;
    // The exchange reads the flag and sets it in one go, so the first prize of a sector is its key
    // and later ones are treasure. The range test must come first, as it guards the index.
    cell.functionType = hasKey && !std::exchange(*placedKeys[cell.sector - 1], true) ? "Key" : "Treasure";
}

}  // namespace gorvanth
