// One A* search over a grid: eight neighbours, no cutting of corners. It can be left and taken up again, and an object
// serves one search after another without clearing its tables.
#pragma once

#include "engine/paths/seeker.h"

namespace gorvanth::engine {

class PathSearch {
public:
    /// Without a grid, the search fails.
    void begin(Shared<PathGrid> grid, Vec2 from, Vec2 to, int traversableTags);
    /// Looks at no more than about `budget` nodes, and returns how many it took.
    int run(int budget);
    bool finished() const { return finished_; }
    /// Whether the grid has moved or the route has been shut since the search began.
    bool outdated() const;
    Shared<Path> makePath(bool smooth) const;

private:
    struct Visit {
        int cost = 0;
        /// The search that last reached the node.
        std::uint16_t search = 0;
        /// The direction of the step that did.
        std::uint8_t arrival = 0;
        bool closed = false;
    };

    /// A node that will do as the end, and what it costs to settle for it.
    struct Goal {
        int index = 0;
        int surcharge = 0;
    };

    bool allowed(int index) const { return (cells_[index].tagBit & tags_) != 0; }
    bool reached(int index) const { return visits_[index].search == search_; }
    std::vector<Goal> nodesNear(Vec2 point, float slack) const;
    int estimate(Vec2i node) const;
    void open(int index, Vec2i node, int cost, int arrival);
    void expand(int index);
    int checkGoalsEnclosed();
    std::vector<int> route() const;

    Shared<PathGrid> grid_;
    const PathGrid::Cell* cells_ = nullptr;
    Vec2i gridMoved_;
    std::array<int, 8> offsets_{};
    Vec2 from_;
    Vec2 to_;
    int tags_ = 0;
    int start_ = 0;
    std::vector<Goal> goals_;
    // The corners of the box around the goals.
    Vec2i goalsLow_;
    Vec2i goalsHigh_;

    std::vector<Visit> visits_;
    std::uint16_t search_ = 0;
    /// A heap of estimated total, distance left and index, packed so that one comparison orders them.
    std::vector<std::uint64_t> frontier_;
    int expanded_ = 0;
    int end_ = -1;
    int endScore_ = 0;
    bool finished_ = true;
};

}  // namespace gorvanth::engine
