// Owns the path grids and answers the seekers, within a fixed number of nodes a frame. One lives in the scene:
//     node->add<PathFinder>()->addGrid({.obstacles = Mask::PathObstacles});
// Includes the other headers of path-finding.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/paths/path_area.h"
#include "engine/paths/seeker.h"

namespace gorvanth::engine {

class PathSearch;

class PathFinder : public Component {
public:
    PathFinder();
    ~PathFinder() override;

    /// The one that was enabled last; empty when there is none. Without one, every request fails.
    static Ref<PathFinder> active();

    Shared<PathGrid> addGrid(const PathGridSettings& settings);
    /// The other grids keep their numbers.
    void removeGrid(int index);
    /// Counts removed grids too.
    int gridCount() const { return grids_.size(); }
    /// Empty for a removed grid.
    Shared<PathGrid> grid(int index) const { return grids_[index]; }
    /// Opens every node of the grid, as PathGrid::clear does, and starts it afresh: the ground that changed before
    /// the call is not read into it again.
    void clearGrid(int index);
    static GridMask maskOf(int index) { return 1U << index; }

    /// Reads all obstacles anew. Tags and penalties stay.
    void scan();
    /// The same, a band of ground each frame. Searches wait meanwhile.
    Routine scanGradually();
    bool isScanning() const { return scans_ > 0; }

    /// The work is called once a frame, before the searches, until it returns true. Items take their turns in order.
    void addWorkItem(std::function<bool()> work);

    // For the frame loop.
    static void update();
    static void dropRequests();

    void onEnable() override;
    void onDisable() override;

private:
    friend class PathArea;
    friend class Seeker;

    struct Request {
        Ref<Seeker> seeker;
        int ticket = 0;
        int frame = 0;
        Vec2 from;
        Vec2 to;
        int tags = 0;
        GridMask grids = 0;
        bool smooth = false;

        bool wanted() const;
    };
    struct ChangedGround {
        Bounds bounds;
        int frame = 0;
        /// The grids that are still to read it.
        GridMask grids = kAllGrids;
    };

    static std::deque<Request>& newRequests();
    static std::optional<Request> takeDueRequest();
    static void answer(const Request& request, Shared<Path> path);

    void applyArea(std::uint64_t owner, const PathMark& mark);
    void readChangedGround();
    void runWorkItem();
    int runNewRequests(int budget);
    void runLongRequests(int budget);
    void begin(PathSearch& search, const Request& request) const;

    List<Shared<PathGrid>> grids_;
    std::deque<ChangedGround> changedGround_;
    std::deque<std::function<bool()>> workItems_;
    /// Requests that outgrew a quick search wait here, so that they do not hold up the short ones.
    std::deque<Request> longRequests_;
    std::unique_ptr<PathSearch> quickSearch_;
    std::unique_ptr<PathSearch> longSearch_;
    bool longSearchBegun_ = false;
    int scans_ = 0;
};

}  // namespace gorvanth::engine
