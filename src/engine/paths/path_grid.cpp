#include "engine/paths/path_grid.h"

#include <limits>

#include "engine/paths/path_area.h"
#include "engine/physics/convex.h"
#include "engine/physics/physics.h"

namespace gorvanth::engine {
namespace {

/// How near an obstacle may come to a walkable node. The deepest walls end 0.16 short of the next tile's centre.
constexpr float kClearance = 0.15F;
/// A mark takes in the nodes whose own squares it reaches into.
constexpr float kMarkMargin = kPathNodeSize / 2 - 0.005F;

/// What one read of obstacles knows of each collider that its searches found, by the collider's slot. Neighbouring
/// searches find the same colliders again and again, and a slot's entry in a flat table is far quicker to reach than
/// one in a hash map. A slot holds one object until it is reclaimed, which cannot happen during a read. The table
/// outlasts the read, and the read leaves every entry it used as it found it.
class SeenColliders {
public:
    static constexpr int kUnseen = std::numeric_limits<int>::min();

    SeenColliders() = default;
    SeenColliders(const SeenColliders&) = delete;
    SeenColliders& operator=(const SeenColliders&) = delete;
    ~SeenColliders() {
        for (const std::uint32_t slot : used_) {
            table()[slot] = kUnseen;
        }
    }

    /// kUnseen until the read sets it.
    int& entry(Ref<Collider> collider) {
        const std::uint32_t slot = collider.handle().slot;
        std::vector<int>& entries = table();
        if (slot >= entries.size()) {
            entries.resize(slot + 1, kUnseen);
        }
        if (entries[slot] == kUnseen) {
            used_.push_back(slot);
        }
        return entries[slot];
    }

private:
    static std::vector<int>& table() {
        static std::vector<int> entries;
        return entries;
    }

    std::vector<std::uint32_t> used_;
};

bool blocks(const Collider& collider) {
    const auto area = collider.get<PathArea>();
    if (area && area->blocking != PathBlocking::WhenSolid) {
        return area->blocking == PathBlocking::Always;
    }
    const auto body = collider.attachedBody();
    return !collider.isTrigger() && (!body || body->isKinematic());
}

/// The nodes that a read of an area renews: a node's worth beyond it on every side.
Bounds renewedOf(Bounds area) {
    return Bounds{area.center, area.size + Vec2(kPathNodeSize, kPathNodeSize) * 2};
}

/// A collider that blocks the nodes which its searches found it near. The searches that found it are a chain through
/// `Found::finds`, newest first.
struct Obstacle {
    Ref<Collider> collider;
    int latestFind = -1;
};

/// A search's area by its corners, which are compared with many nodes.
struct Find {
    Vec2 low;
    Vec2 high;
    int earlier = -1;
};

/// The obstacles that the searches around a read's areas found, each once.
struct Found {
    /// Each collider's place in `obstacles`, or -1 for one that does not block.
    SeenColliders seen;
    std::vector<Obstacle> obstacles;
    std::vector<Find> finds;
    Bounds searched;

    void searchAround(std::span<const Bounds> areas, LayerMask mask) {
        // Made once for all the searches; holding one pointer, it takes no memory of its own.
        const std::function<void(Ref<Collider>)> visit = [this](Ref<Collider> collider) { add(collider); };
        for (const Bounds area : areas) {
            const Bounds renewed = renewedOf(area);
            searched = {renewed.center, renewed.size + Vec2(kPathNodeSize, kPathNodeSize)};
            physics::visitOverlapsOfBox(searched.center, searched.size, mask, visit);
        }
    }

    void add(Ref<Collider> collider) {
        int& entry = seen.entry(collider);
        if (entry == SeenColliders::kUnseen) {
            entry = blocks(*collider) ? static_cast<int>(obstacles.size()) : -1;
            if (entry >= 0) {
                obstacles.push_back({collider});
            }
        }
        if (entry >= 0) {
            Obstacle& obstacle = obstacles[entry];
            finds.push_back({searched.min(), searched.max(), obstacle.latestFind});
            obstacle.latestFind = static_cast<int>(finds.size()) - 1;
        }
    }
};

}  // namespace

PathGrid::PathGrid(const PathGridSettings& settings)
    : obstacles_(settings.obstacles),
      origin_(settings.origin),
      width_(std::max(settings.width, 1)),
      height_(std::max(settings.height, 1)),
      cells_(static_cast<std::size_t>(width_ + 2) * (height_ + 2)) {
    clear();
}

Vec2i PathGrid::nodeAt(Vec2 point) const {
    constexpr float kFar = 1e6F;
    const Vec2 nodes = (point - positionOf({0, 0})) / kPathNodeSize;
    return {roundToInt(std::fmin(std::fmax(nodes.x, -kFar), kFar)),
            roundToInt(std::fmin(std::fmax(nodes.y, -kFar), kFar))};
}

template <class Visit>
void PathGrid::forRowsIn(Bounds area, float margin, Visit visit) const {
    const Vec2 low = (area.min() - positionOf({0, 0}) - Vec2(margin, margin)) / kPathNodeSize;
    const Vec2 high = (area.max() - positionOf({0, 0}) + Vec2(margin, margin)) / kPathNodeSize;
    const int firstX = std::max(ceilToInt(low.x), 0);
    const int lastX = std::min(floorToInt(high.x), width_ - 1);
    const int lastY = std::min(floorToInt(high.y), height_ - 1);
    if (firstX > lastX) {
        return;
    }
    for (int y = std::max(ceilToInt(low.y), 0); y <= lastY; ++y) {
        visit(y, firstX, lastX);
    }
}

template <class Visit>
void PathGrid::forNodesIn(Bounds area, float margin, Visit visit) const {
    forRowsIn(area, margin, [&](int y, int firstX, int lastX) {
        for (int x = firstX; x <= lastX; ++x) {
            visit(Vec2i{x, y});
        }
    });
}

void PathGrid::setWalkable(Vec2i node, bool walkable) {
    if (contains(node)) {
        Cell& cell = cells_[indexOf(node)];
        cell.tagBit = walkable ? 1U << cell.tag : 0;
    }
}

void PathGrid::clear() {
    marks_.clear();
    forRowsIn(bounds(), kMarkMargin, [&](int y, int firstX, int lastX) {
        std::fill_n(rowFrom(firstX, y), lastX - firstX + 1, Cell{.tagBit = 1});
    });
}

void PathGrid::stamp(Bounds area, int penalty, std::optional<int> tag) {
    forNodesIn(area, kMarkMargin, [&](Vec2i node) {
        Cell& cell = cells_[indexOf(node)];
        cell.penalty += penalty;
        if (tag) {
            cell.tag = static_cast<std::uint8_t>(*tag);
            setWalkable(node, cell.tagBit != 0);
        }
    });
}

void PathGrid::mark(std::uint64_t owner, const PathMark& mark) {
    if (mark.tag) {
        detail::checkedIndex(*mark.tag, kPathTagCount);
    }
    if (const auto old = marks_.find(owner); old != marks_.end()) {
        stamp(old->second.bounds, -old->second.penalty, {});
        marks_.erase(old);
    }
    const LaidMark laid{{mark.bounds, std::max(mark.penalty, 0), mark.tag}, ++marksLaid_};
    if (laid.penalty > 0 || laid.tag) {
        stamp(laid.bounds, laid.penalty, laid.tag);
        marks_[owner] = laid;
    }
}

void PathGrid::readObstacles(Bounds area) {
    readObstacles(std::span(&area, 1));
}

// A node inside a read area ends up blocked exactly when some obstacle comes within the clearance of it, since the
// search around the area reaches every such obstacle. A node only in the margin around an area keeps its block, and
// gains one from any obstacle that the search found and that comes near it. Neither depends on the order of the reads,
// so all the areas are opened first, and then each obstacle is laid once over the nodes that lie in any search that
// found it. Neighbouring areas, such as a floor's walls, find the same obstacles again and again; this way each node
// near an obstacle is tested against it once, however many searches found it.
void PathGrid::readObstacles(std::span<const Bounds> areas) {
    // A floor's build reads thousands of areas at once, each opening a few dozen nodes, so the cells are reached a
    // row at a time rather than through the checks of each node's lookup.
    for (const Bounds area : areas) {
        forRowsIn(renewedOf(area), 0, [&](int y, int firstX, int lastX) {
            Cell* const row = rowFrom(firstX, y);
            for (int x = 0; x <= lastX - firstX; ++x) {
                row[x].tagBit = static_cast<std::uint16_t>(1U << row[x].tag);
            }
        });
    }

    Found found;
    found.searchAround(areas, obstacles_);
    const std::vector<Obstacle>& obstacles = found.obstacles;
    const std::vector<Find>& finds = found.finds;

    // Each obstacle is laid a row of nodes at a time: the searches that found it and reach the row are picked once
    // for the row, and each node of it is then tested only across.
    std::vector<ConvexShape> shapes;
    std::vector<const Find*> rowFinds;
    for (const Obstacle& obstacle : obstacles) {
        obstacle.collider->worldShapes(shapes);
        const CircleTester near(shapes, kClearance);
        forRowsIn(boundsOf(shapes), kClearance, [&](int y, int firstX, int lastX) {
            const float rowY = positionOf({firstX, y}).y;
            rowFinds.clear();
            for (int find = obstacle.latestFind; find >= 0; find = finds[find].earlier) {
                if (finds[find].low.y <= rowY && rowY <= finds[find].high.y) {
                    rowFinds.push_back(&finds[find]);
                }
            }
            if (rowFinds.empty()) {
                return;
            }
            Cell* const row = rowFrom(firstX, y);
            for (int x = firstX; x <= lastX; ++x) {
                Cell& cell = row[x - firstX];
                if (cell.tagBit == 0) {
                    continue;
                }
                const Vec2 position = positionOf({x, y});
                const bool searchedHere = std::ranges::any_of(rowFinds, [&](const Find* search) {
                    return search->low.x <= position.x && position.x <= search->high.x;
                });
                if (searchedHere && near.touches(position)) {
                    cell.tagBit = 0;
                }
            }
        });
    }
}

void PathGrid::shift(Vec2i nodes) {
    shiftUnread(nodes);
    if (const int columns = std::min(std::abs(nodes.x), width_); columns > 0) {
        const int first = nodes.x > 0 ? width_ - columns : 0;
        readNodes({first, 0}, {first + columns - 1, height_ - 1});
    }
    if (const int rows = std::min(std::abs(nodes.y), height_); rows > 0) {
        const int first = nodes.y > 0 ? height_ - rows : 0;
        readNodes({0, first}, {width_ - 1, first + rows - 1});
    }
}

void PathGrid::shiftUnread(Vec2i nodes) {
    const PathGrid before = *this;
    moved_ = moved_ + nodes;
    forNodesIn(bounds(), kMarkMargin, [&](Vec2i node) {
        cells_[indexOf(node)] = {};
        setWalkable(node, before.walkable(node + nodes));
    });

    std::vector<const LaidMark*> laid;
    for (const auto& [owner, mark] : marks_) {
        laid.push_back(&mark);
    }
    std::ranges::sort(laid, {}, &LaidMark::order);
    for (const LaidMark* mark : laid) {
        stamp(mark->bounds, mark->penalty, mark->tag);
    }
}

}  // namespace gorvanth::engine
