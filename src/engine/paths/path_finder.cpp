#include "engine/paths/path_finder.h"

#include "engine/paths/path_search.h"
#include "engine/scene/frame.h"

namespace gorvanth::engine {
namespace {

// Work is counted in nodes, never by the clock, so that every machine gives the same answers in the same frames.
constexpr int kNodesPerFrame = 7000;
constexpr int kNodesPerQuickSearch = 1200;
/// What new requests leave, at the least, for the long search in hand.
constexpr int kNodesKeptForLongSearch = 2500;
/// Setting up a search and making its path.
constexpr int kNodesPerRequest = 40;

constexpr int kRowsScannedPerFrame = 16;

Ref<PathFinder> activeFinder;

const PhaseHook kUpdate(Phase::Paths, PathFinder::update);
const PhaseHook kReset(Phase::Reset, PathFinder::dropRequests);

}  // namespace

PathFinder::PathFinder() : quickSearch_(std::make_unique<PathSearch>()), longSearch_(std::make_unique<PathSearch>()) {}

PathFinder::~PathFinder() = default;

Ref<PathFinder> PathFinder::active() {
    return activeFinder;
}

void PathFinder::onEnable() {
    activeFinder = this;
}

void PathFinder::onDisable() {
    if (activeFinder == this) {
        activeFinder = {};
    }
    // Whoever is active next answers them.
    newRequests().insert(newRequests().begin(), longRequests_.begin(), longRequests_.end());
    longRequests_.clear();
    longSearchBegun_ = false;
}

Shared<PathGrid> PathFinder::addGrid(const PathGridSettings& settings) {
    grids_.add(makeShared<PathGrid>(settings));
    return grids_.last();
}

void PathFinder::removeGrid(int index) {
    grids_[index] = {};
}

void PathFinder::clearGrid(int index) {
    grids_[index]->clear();
    // Reading that ground now would only find the obstacles that stand there, which the grid has just forgotten:
    // a floor's change returns thousands of walls to their pool right before the new floor's grid is cleared.
    for (ChangedGround& changed : changedGround_) {
        changed.grids &= ~maskOf(index);
    }
}

void PathFinder::scan() {
    for (const Shared<PathGrid>& grid : grids_) {
        if (grid) {
            grid->readObstacles(grid->bounds());
        }
    }
}

Routine PathFinder::scanGradually() {
    // The routine may be stopped, or outlive this component.
    struct Scanning {
        Ref<PathFinder> finder;

        ~Scanning() {
            if (finder) {
                --finder->scans_;
            }
        }
    };
    const Scanning scanning{this};
    ++scans_;
    const List<Shared<PathGrid>> grids = grids_;
    for (const Shared<PathGrid>& grid : grids) {
        for (int row = 0; grid && row < grid->height(); row += kRowsScannedPerFrame) {
            grid->readObstacles(Bounds::between(grid->positionOf({0, row}),
                                                grid->positionOf({grid->width() - 1, row + kRowsScannedPerFrame - 1})));
            co_await nextFrame();
        }
    }
}

void PathFinder::addWorkItem(std::function<bool()> work) {
    workItems_.push_back(std::move(work));
}

std::deque<PathFinder::Request>& PathFinder::newRequests() {
    static std::deque<Request> requests;
    return requests;
}

void PathFinder::dropRequests() {
    newRequests().clear();
}

bool PathFinder::Request::wanted() const {
    return seeker && seeker->ticket_ == ticket;
}

void PathFinder::update() {
    const Ref<PathFinder> finder = activeFinder;
    if (!finder) {
        while (const auto request = takeDueRequest()) {
            answer(*request, PathSearch().makePath(false));
        }
        return;
    }
    finder->readChangedGround();
    finder->runWorkItem();
    if (!finder->isScanning()) {
        const int kept = finder->longRequests_.empty() ? 0 : kNodesKeptForLongSearch;
        finder->runLongRequests(kept + finder->runNewRequests(kNodesPerFrame - kept));
    }
}

void PathFinder::applyArea(std::uint64_t owner, const PathMark& mark) {
    for (const Shared<PathGrid>& grid : grids_) {
        if (grid) {
            grid->mark(owner, mark);
        }
    }
    changedGround_.push_back({mark.bounds, Time::frameCount()});
}

void PathFinder::readChangedGround() {
    std::vector<ChangedGround> changes;
    for (; !changedGround_.empty() && changedGround_.front().frame != Time::frameCount(); changedGround_.pop_front()) {
        changes.push_back(changedGround_.front());
    }
    std::vector<Bounds> areas;
    for (int index = 0; index < grids_.size(); ++index) {
        if (!grids_[index]) {
            continue;
        }
        areas.clear();
        for (const ChangedGround& changed : changes) {
            if ((changed.grids & maskOf(index)) != 0) {
                areas.push_back(changed.bounds);
            }
        }
        if (!areas.empty()) {
            grids_[index]->readObstacles(areas);
        }
    }
}

void PathFinder::runWorkItem() {
    if (workItems_.empty()) {
        return;
    }
    bool done = true;
    guarded("Error in a path work item: ", [&] { done = workItems_.front()(); });
    if (done) {
        workItems_.pop_front();
    }
}

/// The oldest request of an earlier frame that is still wanted.
std::optional<PathFinder::Request> PathFinder::takeDueRequest() {
    auto& requests = newRequests();
    while (!requests.empty() && requests.front().frame != Time::frameCount()) {
        const Request request = requests.front();
        requests.pop_front();
        if (request.wanted()) {
            return request;
        }
    }
    return {};
}

/// Returns what is left of the budget.
int PathFinder::runNewRequests(int budget) {
    while (budget >= kNodesPerQuickSearch && isActiveAndEnabled()) {
        const auto request = takeDueRequest();
        if (!request) {
            break;
        }
        begin(*quickSearch_, *request);
        budget -= kNodesPerRequest + quickSearch_->run(kNodesPerQuickSearch);
        if (quickSearch_->finished()) {
            answer(*request, quickSearch_->makePath(request->smooth));
            continue;
        }
        if (longRequests_.empty()) {
            // Nothing is ahead of it, so it goes on from where it is.
            std::swap(quickSearch_, longSearch_);
            longSearchBegun_ = true;
        }
        longRequests_.push_back(*request);
    }
    return budget;
}

void PathFinder::runLongRequests(int budget) {
    while (budget > 0 && !longRequests_.empty()) {
        const Request request = longRequests_.front();
        if (request.wanted()) {
            if (!std::exchange(longSearchBegun_, true)) {
                begin(*longSearch_, request);
            }
            budget -= kNodesPerRequest + longSearch_->run(budget);
            if (!longSearch_->finished()) {
                return;
            }
            if (longSearch_->outdated()) {
                longSearchBegun_ = false;
                continue;
            }
        }
        longSearchBegun_ = false;
        longRequests_.pop_front();
        if (request.wanted()) {
            answer(request, longSearch_->makePath(request.smooth));
        }
    }
}

/// On the first allowed grid that holds the start or, failing that, on the one whose centre is nearest.
void PathFinder::begin(PathSearch& search, const Request& request) const {
    Shared<PathGrid> chosen;
    float nearest = kInfinity;
    for (int index = 0; index < grids_.size(); ++index) {
        const Shared<PathGrid>& grid = grids_[index];
        if (!grid || (request.grids & maskOf(index)) == 0) {
            continue;
        }
        const float away = grid->bounds().contains(request.from) ? 0 : distance(grid->center(), request.from);
        if (away < nearest) {
            chosen = grid;
            nearest = away;
        }
    }
    search.begin(chosen, request.from, request.to, request.tags);
}

void PathFinder::answer(const Request& request, Shared<Path> path) {
    const Seeker::Callback callback = std::exchange(request.seeker->callback_, nullptr);
    guarded("Error in a path callback: ", request.seeker, [&] { callback(path); });
}

}  // namespace gorvanth::engine
