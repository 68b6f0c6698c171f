#include "engine/paths/path_search.h"

namespace gorvanth::engine {
namespace {

/// The four straight steps, then the diagonal between each one and the next.
constexpr std::array<Vec2i, 8> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr int kMaxCost = 1 << 30;
constexpr int kIndexBits = 22;
constexpr int kTieBits = 10;

/// How many nodes away from a blocked start or target an allowed one is looked for.
constexpr int kNearestReach = 48;
/// The nodes about a blocked target that are nearly as near as the nearest will do too, since the nearest may lie
/// behind the very wall or door. Each unit farther from the target weighs as much as a detour of forty.
constexpr float kGoalSlack = kPathNodeSize + 0.01F;
constexpr float kSurchargePerUnit = 40000;

/// A search that gets this long checks once whether its target lies in a shut room of at most so many nodes, which
/// spares it flooding the city.
constexpr int kEnclosureCheckAt = 3000;
constexpr int kEnclosureLimit = 2500;

constexpr int kSmoothingRounds = 2;

/// Cuts every stretch into equal pieces no longer than a node.
List<Vec3> subdivide(const std::vector<Vec2>& corners) {
    List<Vec3> points{corners.front()};
    for (std::size_t index = 1; index < corners.size(); ++index) {
        const int pieces = ceilToInt(distance(corners[index - 1], corners[index]) / kPathNodeSize - 1e-3F);
        for (int piece = 1; piece <= pieces; ++piece) {
            points.add(
                lerp(corners[index - 1], corners[index], static_cast<float>(piece) / static_cast<float>(pieces)));
        }
    }
    points.last() = corners.back();
    return points;
}

/// Draws each point toward its neighbours, which never moves two of them farther apart.
void roundCorners(List<Vec3>& points) {
    for (int round = 0; round < kSmoothingRounds; ++round) {
        Vec3 previous = points.first();
        for (int index = 1; index + 1 < points.size(); ++index) {
            const Vec3 present = points[index];
            points[index] = present / 2 + (previous + points[index + 1]) / 4;
            previous = present;
        }
    }
}

}  // namespace

void PathSearch::begin(Shared<PathGrid> grid, Vec2 from, Vec2 to, int traversableTags) {
    grid_ = std::move(grid);
    from_ = from;
    to_ = to;
    tags_ = traversableTags;
    frontier_.clear();
    expanded_ = 0;
    end_ = -1;
    endScore_ = std::numeric_limits<int>::max();
    finished_ = true;
    if (!grid_) {
        return;
    }

    cells_ = grid_->cells_.data();
    gridMoved_ = grid_->moved_;
    std::ranges::transform(kSteps, offsets_.begin(), [&](Vec2i step) { return step.y * grid_->stride() + step.x; });
    if (++search_ == 0 || visits_.size() < grid_->cells_.size()) {
        visits_.assign(std::max(visits_.size(), grid_->cells_.size()), {});
        search_ = 1;
    }

    const std::vector<Goal> starts = nodesNear(from, 0);
    goals_ = nodesNear(to, kGoalSlack);
    if (starts.empty() || goals_.empty()) {
        return;
    }
    goalsLow_ = goalsHigh_ = grid_->nodeOf(goals_.front().index);
    for (const Goal& goal : goals_) {
        const Vec2i node = grid_->nodeOf(goal.index);
        goalsLow_ = {std::min(goalsLow_.x, node.x), std::min(goalsLow_.y, node.y)};
        goalsHigh_ = {std::max(goalsHigh_.x, node.x), std::max(goalsHigh_.y, node.y)};
    }
    start_ = starts.front().index;
    open(start_, grid_->nodeOf(start_), 0, 0);
    finished_ = false;
}

/// The point's own node if that is allowed; else the nearest allowed ones, and those up to `slack` farther.
std::vector<PathSearch::Goal> PathSearch::nodesNear(Vec2 point, float slack) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        return {};
    }
    const Vec2i own = grid_->nodeAt(point);
    if (grid_->contains(own) && allowed(grid_->indexOf(own))) {
        return {{grid_->indexOf(own)}};
    }

    const Vec2i middle{clamp(own.x, 0, grid_->width() - 1), clamp(own.y, 0, grid_->height() - 1)};
    if (middle != own) {
        point = grid_->positionOf(middle);
    }
    std::vector<std::pair<int, float>> found;
    float nearest = kInfinity;
    for (int ring = 0; ring <= kNearestReach && (static_cast<float>(ring) - 1) * kPathNodeSize <= nearest + slack;
         ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            const int stride = std::abs(y) == ring ? 1 : 2 * ring;
            for (int x = -ring; x <= ring; x += stride) {
                const Vec2i node = middle + Vec2i{x, y};
                if (grid_->contains(node) && allowed(grid_->indexOf(node))) {
                    found.emplace_back(grid_->indexOf(node), distance(grid_->positionOf(node), point));
                    nearest = std::min(nearest, found.back().second);
                }
            }
        }
    }
    std::vector<Goal> goals;
    for (const auto& [index, away] : found) {
        if (away <= nearest + slack) {
            goals.push_back({index, toInt((away - nearest) * kSurchargePerUnit)});
        }
    }
    return goals;
}

/// The cost of the way to the goals over open ground.
int PathSearch::estimate(Vec2i node) const {
    const int across = std::max({goalsLow_.x - node.x, node.x - goalsHigh_.x, 0});
    const int up = std::max({goalsLow_.y - node.y, node.y - goalsHigh_.y, 0});
    return std::max(across, up) * kStraightStepCost + std::min(across, up) * (kDiagonalStepCost - kStraightStepCost);
}

void PathSearch::open(int index, Vec2i node, int cost, int arrival) {
    visits_[index] = {.cost = cost, .search = search_, .arrival = static_cast<std::uint8_t>(arrival)};
    const int left = estimate(node);
    // Of equal totals the one nearer the goal goes first, so that open ground is crossed without fanning out.
    const auto tie = static_cast<std::uint64_t>(std::min(left / kStraightStepCost, (1 << kTieBits) - 1));
    frontier_.push_back((static_cast<std::uint64_t>(cost + left) << kTieBits | tie) << kIndexBits | index);
    std::ranges::push_heap(frontier_, std::greater<>());
}

void PathSearch::expand(int index) {
    const Vec2i node = grid_->nodeOf(index);
    const int cost = visits_[index].cost;
    if (estimate(node) == 0) {
        const auto goal = std::ranges::find(goals_, index, &Goal::index);
        if (goal != goals_.end() && cost + goal->surcharge < endScore_) {
            end_ = index;
            endScore_ = cost + goal->surcharge;
        }
    }

    const auto step = [&](int direction, int stepCost) {
        const int next = index + offsets_[direction];
        if (!allowed(next)) {
            return false;
        }
        const int nextCost = cost + stepCost + cells_[next].penalty;
        if (nextCost < kMaxCost && (!reached(next) || (nextCost < visits_[next].cost && !visits_[next].closed))) {
            open(next, node + kSteps[direction], nextCost, direction);
        }
        return true;
    };
    std::array<bool, 4> sideOpen{};
    for (int side = 0; side < 4; ++side) {
        sideOpen[side] = step(side, kStraightStepCost);
    }
    for (int side = 0; side < 4; ++side) {
        if (sideOpen[side] && sideOpen[(side + 1) % 4]) {
            step(4 + side, kDiagonalStepCost);
        }
    }
}

int PathSearch::run(int budget) {
    int spent = 0;
    while (!finished_ && spent < budget) {
        if (frontier_.empty() || static_cast<int>(frontier_.front() >> (kTieBits + kIndexBits)) >= endScore_) {
            finished_ = true;
            break;
        }
        std::ranges::pop_heap(frontier_, std::greater<>());
        const int index = static_cast<int>(frontier_.back() & ((1U << kIndexBits) - 1));
        frontier_.pop_back();
        if (std::exchange(visits_[index].closed, true)) {
            continue;
        }
        expand(index);
        ++spent;
        if (++expanded_ == kEnclosureCheckAt && end_ < 0) {
            spent += checkGoalsEnclosed();
        }
    }
    return spent;
}

/// Floods outward from the goals, and ends the search if that runs dry without meeting it. Returns the work done.
int PathSearch::checkGoalsEnclosed() {
    std::vector<bool> seen(visits_.size());
    std::vector<int> flooded;
    for (const Goal& goal : goals_) {
        seen[goal.index] = true;
        flooded.push_back(goal.index);
    }
    int done = 0;
    for (; done < std::ssize(flooded); ++done) {
        if (reached(flooded[done]) || done == kEnclosureLimit) {
            return done / 4;
        }
        for (int side = 0; side < 4; ++side) {
            const int next = flooded[done] + offsets_[side];
            if (allowed(next) && !seen[next]) {
                seen[next] = true;
                flooded.push_back(next);
            }
        }
    }
    finished_ = true;
    return done / 4;
}

/// From the start to the end; empty when there is none.
std::vector<int> PathSearch::route() const {
    if (end_ < 0) {
        return {};
    }
    std::vector<int> indexes{end_};
    while (indexes.back() != start_) {
        indexes.push_back(indexes.back() - offsets_[visits_[indexes.back()].arrival]);
    }
    std::ranges::reverse(indexes);
    return indexes;
}

bool PathSearch::outdated() const {
    return grid_ && (grid_->moved_ != gridMoved_ || !std::ranges::all_of(route(), [&](int at) { return allowed(at); }));
}

Shared<Path> PathSearch::makePath(bool smooth) const {
    const auto path = makeShared<Path>();
    const std::vector<int> indexes = route();
    if (indexes.empty()) {
        path->error = true;
        return path;
    }

    // The true start and target stand in for the nodes that they lie on.
    const bool startsOnNode = grid_->nodeAt(from_) == grid_->nodeOf(start_);
    const bool endsOnTarget = grid_->nodeAt(to_) == grid_->nodeOf(end_);
    std::vector<Vec2> corners{from_};
    for (std::size_t at = startsOnNode ? 1 : 0; at + 1 < indexes.size(); ++at) {
        corners.push_back(grid_->positionOf(grid_->nodeOf(indexes[at])));
    }
    corners.push_back(endsOnTarget ? to_ : grid_->positionOf(grid_->nodeOf(end_)));

    path->waypoints = subdivide(corners);
    if (smooth) {
        roundCorners(path->waypoints);
    }
    path->cost = visits_[end_].cost;
    return path;
}

}  // namespace gorvanth::engine
