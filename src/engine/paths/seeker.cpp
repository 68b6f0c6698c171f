/*
 * Queues path requests with PathFinder for one walker, holding at most one live callback at a
 * time, and measures finished paths.
 */
#include "engine/paths/seeker.h"

#include "engine/paths/path_finder.h"

namespace gorvanth::engine {

float Path::length() const {
    float total = 0;
    // A path with no waypoint or just one has length 0.
    for (int index = 1; index < waypoints.size(); ++index) {
        total += distance(waypoints[index - 1], waypoints[index]);
    }
    return total;
}

void Seeker::startPath(Vec2 from, Vec2 to, Callback callback, GridMask grids) {
    // Has to come first: it clears callback_, and it raises ticket_ so that this request carries a
    // number no earlier one had.
    cancel();
    // An empty callback becomes one that does nothing, since isDone() would read an empty
    // callback_ as no open request.
    callback_ = callback ? std::move(callback) : [](const Shared<Path>&) {};
    PathFinder::newRequests().push_back({.seeker = this,
                                         .ticket = ticket_,
                                         .frame = Time::frameCount(),
                                         .from = from,
                                         .to = to,
                                         .tags = traversableTags,
                                         .grids = grids,
                                         .smooth = smooth});
}

void Seeker::cancel() {
    ++ticket_;
    callback_ = nullptr;
}

void Seeker::onDisable() {
    cancel();
}

}  // namespace gorvanth::engine
