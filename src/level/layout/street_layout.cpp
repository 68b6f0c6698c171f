/*
 * Makes a street level by trial: each attempt fills the grid, is judged by whether it can be
 * played, and is cleared and reseeded if not. Within an attempt the first cells and canals come
 * before the random growth, then the exit and start are attached at the outer rows, and bridges
 * are laid where streets have reached the banks. The stages share the grid and the loader's
 * levelSize and bounds. levelSize also hands out the cell numbers, so it must rise with each added
 * cell.
 */
#include "core/game_controller.h"
#include "level/layout/cells.h"
#include "level/layout/layouts.h"
#include "level/level_theme.h"
#include "level/load_level.h"

namespace gorvanth {
namespace {

constexpr int kMiddle = 5;
constexpr int kLast = 9;
constexpr int kSquareFirst = 2;
constexpr int kSquareLast = 7;

constexpr int kBridgesPerCanal = 2;
constexpr int kBridgeSpacing = 3;
constexpr int kBridgeTriesPerStage = 100;

constexpr int kMaxLayouts = 100;
/// Far enough that a second layout is not that of one of the next floors, whose seeds count up.
constexpr int kRetrySeedStep = 7919;

// The prefix also covers ends, crossing and bridges, so a bridged canal still counts as one
// connected canal.
bool isCanal(const MapChunk& cell) {
    return cell.special.starts_with("Canal");
}

class StreetLayout {
public:
    explicit StreetLayout(LoadLevel& loader) : loader_(loader), grid_(loader.mapChunkArray) {}

    /// Tells whether the result can be played.
    bool build() {
        placeFirstCells();
        // Gives 3 to 6, so both banks lie within the grid. The draws are made even without canals.
        canalRow_ = rng::range(3, 7);
        canalColumn_ = rng::range(3, 7);
        if (hasCanals_) {
            // The second canal writes the crossing over the first one's cell, so this order must
            // stay.
            layEastWestCanal();
            layNorthSouthCanal();
        }
        grow();
        if (!placeExitAndStart()) {
            return false;
        }
        // Bridges look for streets on the banks, so they have to wait until growth is done.
        if (hasCanals_) {
            placeBridges({0, canalRow_}, kEastSide, kNorthSide, "Canal", "CanalBridge");
            placeBridges({canalColumn_, 0}, kSouthSide, kWestSide, "CanalNS", "CanalBridgeNS");
        }
        return hangsTogether();
    }

    // Needed only between attempts: the first one works on the grid and bounds as the loader holds
    // them.
    void clear() {
        grid_.reset(loader_.levelSizeAxis);
        loader_.levelSize = 0;
        setBounds(kMiddle);
    }

private:
    void setBounds(int value) {
        loader_.levelNorth = value;
        loader_.levelSouth = value;
        loader_.levelEast = value;
        loader_.levelWest = value;
    }

    void addCell(Vec2i at, std::string special = {}) {
        // Raised before use, so numbers start at 1. A place that is added twice gets a new number
        // and its old one disappears, which lets levelSize exceed the count of cells.
        grid_[at].chunkID = ++loader_.levelSize;
        grid_[at].special = std::move(special);
    }

    void placeFirstCells() {
        loader_.levelSize = 0;
        if (!loader_.squareMap) {
            addCell({kMiddle, kMiddle});
            return;
        }
        // The square starts as its top row of six cells, and the growth below adds the other rows.
        for (int x = kSquareFirst; x <= kSquareLast; x++) {
            addCell({x, kSquareFirst});
        }
        setBounds(kSquareFirst);
    }

    void layEastWestCanal() {
        // A canal off the middle moves the bound on its own side: row 6 sets the south to 6 and
        // leaves the north alone.
        if (canalRow_ > kMiddle) {
            loader_.levelSouth = canalRow_;
        } else if (canalRow_ < kMiddle) {
            loader_.levelNorth = canalRow_;
        }
        for (int x = 0; x <= kLast; x++) {
            const Vec2i at{x, canalRow_};
            addCell(at, x == 0 ? "CanalEndW" : (x == kLast ? "CanalEndE" : "Canal"));
            // The cells on the banks open away from the water.
            for (const CellSide& side : {kNorthSide, kSouthSide}) {
                // These exits are set even if the bank holds no cell yet, and addCell leaves them
                // in place when one is added directly.
                grid_[at].*side.exit = true;
                grid_[at + side.step].*side.exit = true;
            }
            if (x < kLast) {
                grid_.connect(at, kEastSide);
            }
        }
    }

    void layNorthSouthCanal() {
        if (canalColumn_ > kMiddle) {
            loader_.levelEast = canalColumn_;
        } else if (canalColumn_ < kMiddle) {
            loader_.levelWest = canalColumn_;
        }
        for (int y = 0; y <= kLast; y++) {
            const Vec2i at{canalColumn_, y};
            const char* piece = y == 0 ? "CanalEndN" : (y == kLast ? "CanalEndS" : "CanalNS");
            // At the crossing this replaces both the number and the piece that the east-west canal
            // put there.
            addCell(at, y == canalRow_ ? "CanalCross" : piece);
            if (y < kLast) {
                grid_[at].exitN = true;
                grid_[at + kSouthSide.step].exitS = true;
            }
            grid_.connect(at, kEastSide);
            grid_.connect(at, kWestSide);
        }
    }

    void growFrom(int x, int y, std::string direction) {
        if (loader_.PlaceChunk(std::move(direction), x, y)) {
            loader_.levelSize++;
        }
    }

    void grow() {
        if (loader_.squareMap) {
            for (int x = kSquareFirst; x <= kSquareLast; x++) {
                // Rows must go from north to south, since each cell is grown from the one just
                // above it. Five steps in each of six columns complete 36 cells, whatever
                // levelSizeMax says.
                for (int y = kSquareFirst; y < kSquareLast; y++) {
                    growFrom(x, y, "S");
                }
            }
            return;
        }
        // A refused place costs nothing but another draw. Canals count towards the size, so they
        // leave fewer cells to grow.
        while (loader_.levelSize < loader_.levelSizeMax) {
            const int x = rng::range(1, kLast);
            const int y = rng::range(1, kLast);
            growFrom(x, y, gc->Choose("N", "S", "E", "W"));
        }
    }

    bool placeExitAndStart() {
        // Keeps the anchors within rows 1 to 8, so that the exit above and the start below still
        // fit into rows 0 and 9.
        loader_.levelNorth = std::max(loader_.levelNorth, 1);
        loader_.levelSouth = std::min(loader_.levelSouth, kLast - 1);
        List<Vec2i> northmost;
        List<Vec2i> southmost;
        for (int number = 1; number <= loader_.levelSizeMax; number++) {
            for (const Vec2i at : grid_.placesNumbered(number)) {
                // The canal's column is filled from row 0 to row 9, so there is no room for an
                // exit or start at its ends.
                if (hasCanals_ && at.x == canalColumn_) {
                    continue;
                }
                if (at.y == loader_.levelNorth) {
                    northmost.add(at);
                } else if (at.y == loader_.levelSouth) {
                    southmost.add(at);
                }
            }
        }
        // A level with the mayor gets no exit. exit_ then stays empty, and the final check asks
        // for no route to it.
        if (!loader_.LevelContainsMayor()) {
            exit_ = attach(northmost, kNorthSide, "LevelEnd");
            if (!exit_) {
                return false;
            }
        }
        start_ = attach(southmost, kSouthSide, "LevelStart");
        return start_.has_value();
    }

    /// Adds a cell to that side of one of the candidates.
    std::optional<Vec2i> attach(const List<Vec2i>& candidates, const CellSide& side, std::string special) {
        // Both failures return before anything is changed, and either one makes the whole attempt
        // fail.
        if (candidates.empty()) {
            return std::nullopt;
        }
        const Vec2i anchor = candidates[rng::range(0, candidates.size())];
        const Vec2i at = anchor + side.step;
        if (grid_.used(at)) {
            return std::nullopt;
        }
        grid_.connect(anchor, side);
        addCell(at, std::move(special));
        return at;
    }

    void placeBridges(Vec2i source, const CellSide& along, const CellSide& firstBank, std::string_view plainPiece,
                      std::string_view bridgePiece) {
        // Far enough from every place from 0 to 9 that the spacing does not limit the first
        // bridge.
        int last = -10;
        for (int bridge = 0; bridge < kBridgesPerCanal; bridge++) {
            last = placeBridge(source, along, firstBank, last, plainPiece, bridgePiece);
        }
    }

    /// Prefers a place with streets on both banks. Returns how far along the canal it is, or -1.
    int placeBridge(Vec2i source, const CellSide& along, const CellSide& firstBank, int last,
                    std::string_view plainPiece, std::string_view bridgePiece) {
        // Each stage gets 100 draws before the demand is relaxed: both banks, the first only, the
        // second only, then neither. The spacing holds in all of them, so after a bridge at 5 the
        // next can only be at 0 to 2, 8 or 9.
        constexpr std::pair<bool, bool> kBanksNeeded[] = {{true, true}, {true, false}, {false, true}, {false, false}};
        for (const auto& [needsFirst, needsSecond] : kBanksNeeded) {
            for (int tries = 0; tries < kBridgeTriesPerStage; tries++) {
                const int place = rng::range(0, kLast + 1);
                const Vec2i at = source + Vec2i{along.step.x * place, along.step.y * place};
                if ((!needsFirst || grid_.used(at + firstBank.step)) &&
                    (!needsSecond || grid_.used(at - firstBank.step)) && std::abs(place - last) >= kBridgeSpacing &&
                    grid_[at].special == plainPiece) {
                    grid_[at].special = bridgePiece;
                    return place;
                }
            }
        }
        return -1;
    }

    /// The cells that can be reached from the start through the sides that the test lets pass.
    List<Vec2i> reachable(const auto& passes) const {
        // The start must have been placed. The loop walks the list while it grows, so every cell
        // found is searched in its turn, and addOnce keeps a cell from entering twice, which makes
        // the search end.
        List<Vec2i> reached{*start_};
        for (const Vec2i at : reached) {
            for (const CellSide& side : kCellSides) {
                if (grid_.used(at + side.step) && passes(grid_[at], side, grid_[at + side.step])) {
                    reached.addOnce(at + side.step);
                }
            }
        }
        return reached;
    }

    /// The middle cell and the canals each grow streets of their own, which need not meet.
    bool hangsTogether() const {
        // Two tests with different strictness: all cells must touch as one group, whatever their
        // exits, while the exit needs a route on which both cells open to each other. Canal cells
        // pass among themselves, and in a square map every neighbour does.
        const auto touching = [](const MapChunk&, const CellSide&, const MapChunk&) { return true; };
        const auto open = [&](const MapChunk& from, const CellSide& side, const MapChunk& to) {
            return loader_.squareMap || (isCanal(from) && isCanal(to)) || (from.*side.exit && to.*side.opposite().exit);
        };
        // Counts the used cells rather than trusting levelSize, which is higher when canals have
        // overwritten cells.
        const int cells = grid_.places().count([&](Vec2i at) { return grid_.used(at); });
        return reachable(touching).size() == cells && (!exit_ || reachable(open).contains(*exit_));
    }

    LoadLevel& loader_;
    CellGrid grid_;
    bool hasCanals_ = gc->levelTheme == LevelTheme::Downtown;
    int canalRow_ = 0;
    int canalColumn_ = 0;
    std::optional<Vec2i> start_;
    std::optional<Vec2i> exit_;
};

}  // namespace

void layOutStreets(LoadLevel& loader) {
    StreetLayout layout(loader);
    // The first attempt runs on the current seed, and the following ones reseed with 7919, 15838
    // and so on. After the hundredth failure the last layout stays in the grid and only an error
    // is logged.
    for (int attempt = 1; !layout.build(); attempt++) {
        if (attempt == kMaxLayouts) {
            logError("No layout joins the level's start and exit");
            return;
        }
        layout.clear();
        loader.Reseed(attempt * kRetrySeedStep);
    }
}

}  // namespace gorvanth
