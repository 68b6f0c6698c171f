// Asks for paths on behalf of one walker. The answer comes in a later frame; the same requests always get the same
// answers in the same order.
#pragma once

#include <functional>

#include "engine/paths/path_grid.h"

namespace gorvanth::engine {

/// Bit n stands for grid n of the PathFinder.
using GridMask = std::uint32_t;
inline constexpr GridMask kAllGrids = ~0U;

/// Held as Shared<Path>.
class Path {
public:
    /// There is no route, and so no waypoint.
    bool error = false;
    /// At most a node apart. From the start to the target, or to the allowed node nearest to a target that is not.
    List<Vec3> waypoints;
    /// The search's own measure: steps and penalties.
    int cost = 0;

    float length() const;
};

class Seeker : public Component {
public:
    using Callback = std::function<void(Shared<Path>)>;

    /// Bit n allows nodes with tag n.
    int traversableTags = kAllPathTags;
    /// Rounds the corners of the paths that are asked for from now on.
    bool smooth = false;

    /// A request that is still open is dropped, and its callback never called. So it is when the seeker goes off.
    void startPath(Vec2 from, Vec2 to, Callback callback, GridMask grids = kAllGrids);
    /// True when no request is open, which includes the time of the callback.
    bool isDone() const { return !callback_; }
    void cancel();

    void onDisable() override;

private:
    friend class PathFinder;

    Callback callback_;
    int ticket_ = 0;
};

}  // namespace gorvanth::engine
