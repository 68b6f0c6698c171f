// The shape that a single cell asks for. Streets are opened up at random, so that a level has loops.
#include "core/game_controller.h"
#include "level/layout/cell_plan.h"
#include "level/load_level.h"

namespace gorvanth {
namespace {

// One draw from the shared controller, so each call counts toward the sequence that all peers must
// repeat.
bool drawMirror() {
    return gc->Choose(false, true);
}

// Sorts the cell's sides into open and closed once, on construction, then lets choose() pick the
// shape. The two lists are a snapshot: exits opened later change the cell but not the lists.
class ShapeChoice {
public:
    ShapeChoice(MapChunk& cell, CellPlan& plan) : cell_(cell), plan_(plan) {
        for (const CellSide& side : kCellSides) {
            (cell.*side.exit ? open_ : closed_).add(side);
        }
    }

    void choose(bool squareMap) {
        // A cell without exits makes no draw and keeps the plan's defaults.
        if (open_.empty()) {
            return;
        }
        // Tested before the layout, so a cell with four exits becomes a crossing in a sector
        // layout too.
        if (closed_.empty()) {
            crossing();
        } else if (gc->levelShape == kSectorLayout) {
            // Rooms in sectors keep just the exits they have; only the mirrors are drawn.
            exactly();
        } else if (closed_.size() == 1) {
            loosenThreeWay();
        } else if (squareMap) {
            onSquareMap();
        } else if (open_.size() == 1) {
            loosenDeadEnd(open_.first());
        } else if (isStraight()) {
            loosenStraight();
        } else {
            loosenCorner();
        }
    }

private:
    // The lists follow the order of kCellSides, so a straight pair arrives as north, south or as
    // east, west.
    bool isStraight() const { return open_.size() == 2 && open_[0] == open_[1].opposite(); }

    void exactly() {
        if (closed_.size() == 1) {
            threeWay(closed_.first());
        } else if (open_.size() == 1) {
            facing(ChunkShape::DeadEnd, open_.first());
        } else if (isStraight()) {
            alongExits(ChunkShape::Straight);
        } else {
            corner();
        }
    }

    void onSquareMap() {
        if (open_.size() == 1) {
            facing(ChunkShape::Open, open_.first());
        } else if (isStraight() && gc->Choose(0, 0, 1) == ChunkShape::ThreeWay) {
            alongExits(ChunkShape::ThreeWay);
        } else {
            crossing();
        }
    }

    void loosenThreeWay() {
        // The arguments are shape numbers, and repeating one gives it more weight: two of the
        // three entries here lead to a crossing.
        if (gc->Choose(0, 0, 1) == ChunkShape::ThreeWay) {
            threeWay(closed_.first());
        } else {
            crossing();
        }
    }

    void loosenStraight() {
        // The exit is tested first, so a street running east and west makes no draw here and
        // becomes a crossing.
        if (cell_.exitN && gc->Choose(0, 0, 2) == ChunkShape::Straight) {
            alongExits(ChunkShape::Straight);
        } else {
            crossing();
        }
    }

    void loosenCorner() {
        switch (gc->Choose(0, 1, 3, 3)) {
            case ChunkShape::Open:
                crossing();
                break;
            case ChunkShape::ThreeWay:
                // The closed side must be one that the corner did not use. With exits north and
                // east, south is closed and west is opened.
                threeWay(cell_.exitN ? kSouthSide : kNorthSide);
                break;
            default:
                corner();
        }
    }

    void loosenDeadEnd(const CellSide& exit) {
        switch (gc->Choose(1, 2, 2, 3, 4, 4)) {
            case ChunkShape::ThreeWay:
                // Closing the side across from the exit keeps the way in open.
                threeWay(exit.opposite());
                break;
            case ChunkShape::Straight:
                cell_.*exit.opposite().exit = true;
                plan_.shape = ChunkShape::Straight;
                plan_.orientation = ChunkOrientation::anyMirror(exit.northOrSouth() ? 0 : 1);
                break;
            case ChunkShape::Corner:
                bendFrom(exit);
                break;
            default:
                facing(ChunkShape::DeadEnd, exit);
        }
    }

    void crossing() {
        openAllSides(cell_);
        plan_.shape = ChunkShape::Open;
        plan_.orientation = ChunkOrientation::any();
    }

    /// Turns the side that was drawn as the chunk's south to `front`. One draw.
    void facing(int shape, const CellSide& front) {
        // The drawn south side turns to the east under a quarter turn to the left. So east needs
        // the turn alone, north the Y mirror alone, and west both: south is mirrored to north,
        // then turned to west. The X mirror leaves the south side in place, which is why it can be
        // random.
        plan_.shape = shape;
        plan_.orientation = {.reverseX = drawMirror(),
                             .reverseY = front == kNorthSide || front == kWestSide,
                             .rotate = front.northOrSouth() ? 0 : 1};
    }

    void threeWay(const CellSide& closed) {
        openAllSides(cell_);
        cell_.*closed.exit = false;
        facing(ChunkShape::ThreeWay, closed.opposite());
    }

    void alongExits(int shape) {
        // A north exit means an upright street, which takes two draws. Otherwise the chunk is laid
        // east to west through facing(), which takes one.
        if (cell_.exitN) {
            plan_.shape = shape;
            plan_.orientation = ChunkOrientation::anyMirror(0);
        } else {
            facing(shape, kEastSide);
        }
    }

    void corner() {
        plan_.shape = ChunkShape::Corner;
        // Drawn open to the south and east, the corner is fully fixed by its exits, so nothing is
        // drawn. Exits north and west, for example, need both mirrors.
        plan_.orientation = {.reverseX = cell_.exitW, .reverseY = cell_.exitN};
    }

    /// The cell's second exit is wherever the mirror puts the chunk's second opening.
    void bendFrom(const CellSide& exit) {
        // Must run before the exit is opened, because it draws the X mirror that decides the side.
        // For an exit to the west, the drawn east opening ends up north, or south when mirrored.
        facing(ChunkShape::Corner, exit);
        const CellSide& unmirrored = exit.northOrSouth() ? kEastSide : kNorthSide;
        cell_.*(plan_.orientation.reverseX ? unmirrored.opposite() : unmirrored).exit = true;
    }

    MapChunk& cell_;
    CellPlan& plan_;
    List<CellSide> open_;
    List<CellSide> closed_;
};

}  // namespace

ChunkOrientation ChunkOrientation::designedFor(const MapChunk& cell) {
    // Only the exact text "Reverse" mirrors an axis; any other value leaves it as drawn.
    return {cell.chunkDirX == "Reverse", cell.chunkDirY == "Reverse", cell.chunkRotate};
}

ChunkOrientation ChunkOrientation::anyMirror(int rotate) {
    const bool reverseX = drawMirror();
    const bool reverseY = drawMirror();
    return {reverseX, reverseY, rotate};
}

ChunkOrientation ChunkOrientation::any() {
    ChunkOrientation orientation = anyMirror(0);
    // The turn is drawn after both mirrors.
    orientation.rotate = gc->Choose(0, 1);
    return orientation;
}

List<Vec2i> CellPlan::cells() const {
    List<Vec2i> all{at};
    all.addAll(joined);
    return all;
}

Vec2 CellPlan::centre() const {
    // The last joined cell is the one furthest from the main cell.
    const Vec2i reach = joined.empty() ? Vec2i{} : joined.last() - at;
    // Moves half a chunk for each cell of reach. If the last joined cell lies one east and one
    // south, the centre moves half a chunk east and half a chunk down; y is negated because rows
    // count southward.
    return cellCentre(at) + Vec2(reach.x, -reach.y) * LoadLevel::halfChunkSize;
}

void chooseSingleShape(bool squareMap, MapChunk& cell, CellPlan& plan) {
    // A named chunk gets only its orientation here: no draw is made, and neither the plan's shape
    // nor the cell's exits change.
    if (cell.customLevelChunk) {
        plan.orientation = ChunkOrientation::designedFor(cell);
    } else {
        ShapeChoice(cell, plan).choose(squareMap);
    }
}

}  // namespace gorvanth
