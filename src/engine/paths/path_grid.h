// A rectangle of path nodes, half a tile apart. A node is walkable when no obstacle comes near it, and carries a tag,
// which a seeker's mask must allow, and a penalty, which is added to the cost of stepping onto it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/engine.h"

namespace gorvanth::engine {

inline constexpr float kPathNodeSize = 0.32F;
inline constexpr int kPathTagCount = 12;
inline constexpr int kAllPathTags = (1 << kPathTagCount) - 1;
// A world unit costs 1000, which is the scale of penalties too.
inline constexpr int kStraightStepCost = 320;
inline constexpr int kDiagonalStepCost = 453;

/// The defaults cover a level of 160 x 160 tiles, with a node on each tile's centre.
struct PathGridSettings {
    /// Solid colliders on these layers block, unless their body is dynamic or their PathArea says otherwise.
    LayerMask obstacles;
    /// The position of node (0, 0).
    Vec2 origin{-kPathNodeSize, -kPathNodeSize};
    int width = 321;
    int height = 321;
};

/// What one PathArea has laid on the ground.
struct PathMark {
    Bounds bounds;
    int penalty = 0;
    std::optional<int> tag;
};

class PathGrid {
public:
    /// Starts with every node open.
    explicit PathGrid(const PathGridSettings& settings);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 center() const { return (positionOf({0, 0}) + positionOf({width_ - 1, height_ - 1})) / 2; }
    bool contains(Vec2i node) const { return node.x >= 0 && node.y >= 0 && node.x < width_ && node.y < height_; }
    Vec2 positionOf(Vec2i node) const { return origin_ + Vec2(node.x + moved_.x, node.y + moved_.y) * kPathNodeSize; }
    /// The node nearest to the point; it may lie outside the grid.
    Vec2i nodeAt(Vec2 point) const;

    /// False outside the grid.
    bool walkable(Vec2i node) const { return contains(node) && cells_[indexOf(node)].tagBit != 0; }
    int tag(Vec2i node) const { return contains(node) ? cells_[indexOf(node)].tag : 0; }
    int penalty(Vec2i node) const { return contains(node) ? cells_[indexOf(node)].penalty : 0; }
    void setWalkable(Vec2i node, bool walkable);

    /// Makes every node walkable, with tag 0 and no penalty.
    void clear();
    /// Lays a mark. It replaces the penalty of the same owner's last mark; a tag stays until another is laid over it.
    void mark(std::uint64_t owner, const PathMark& mark);
    /// Finds out from the colliders which nodes in and just around the area are walkable.
    void readObstacles(Bounds area);
    /// Reads several areas at once, with the same outcome as reading them one after another while no collider moves.
    void readObstacles(std::span<const Bounds> areas);
    Bounds bounds() const { return Bounds::between(positionOf({0, 0}), positionOf({width_ - 1, height_ - 1})); }
    /// Moves the grid by whole nodes. It keeps what it knows, and reads only the ground that comes into view.
    void shift(Vec2i nodes);
    /// Moves the grid by whole nodes and keeps what it knows, but reads nothing: the nodes that come into view stay
    /// blocked until the ground under them is read, which a caller may spread over several frames.
    void shiftUnread(Vec2i nodes);
    /// Reads the ground under a rectangle of nodes, both corners included.
    void readNodes(Vec2i low, Vec2i high) { readObstacles(Bounds::between(positionOf(low), positionOf(high))); }

private:
    friend class PathSearch;

    struct Cell {
        int penalty = 0;
        /// 1 << tag, or 0 when the node is blocked: one test serves a search for both.
        std::uint16_t tagBit = 0;
        std::uint8_t tag = 0;
    };
    struct LaidMark : PathMark {
        std::uint64_t order = 0;
    };

    /// A blocked border surrounds the cells, so that a search needs no range checks.
    int stride() const { return width_ + 2; }
    int indexOf(Vec2i node) const { return (node.y + 1) * stride() + node.x + 1; }
    Vec2i nodeOf(int index) const { return {index % stride() - 1, index / stride() - 1}; }
    template <class Visit>
    void forNodesIn(Bounds area, float margin, Visit visit) const;
    /// The same nodes as forNodesIn, a row at a time: visit(y, firstX, lastX), with lastX >= firstX.
    template <class Visit>
    void forRowsIn(Bounds area, float margin, Visit visit) const;
    /// The cells of a row from its first node on, all in the grid.
    Cell* rowFrom(int firstX, int y) { return &cells_[indexOf({firstX, y})]; }
    void stamp(Bounds area, int penalty, std::optional<int> tag);

    LayerMask obstacles_;
    Vec2 origin_;
    Vec2i moved_;
    int width_;
    int height_;
    std::vector<Cell> cells_;
    std::map<std::uint64_t, LaidMark> marks_;
    std::uint64_t marksLaid_ = 0;
};

}  // namespace gorvanth::engine
