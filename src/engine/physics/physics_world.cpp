#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/scene/frame.h"

namespace gorvanth::engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Never deleted at exit, when components that outlive it might still call in.
PhysicsWorld* theWorld = nullptr;

const PhaseHook kStep(Phase::Physics, [] { PhysicsWorld::instance().step(); });
const PhaseHook kReset(Phase::Reset, PhysicsWorld::reset);

/// Outlives the worlds, which a reset replaces.
std::chrono::nanoseconds spentInBox2d{};
/// The revision of the latest world; it outlives them, so that no revision of one world is mistaken for another's.
std::uint64_t latestRevision = 0;
/// How many of the latest changes a world remembers the areas of.
constexpr std::size_t kRememberedChanges = 4096;
/// So many colliders may wait for the first step of a world that stands still before any that left are let go of.
constexpr std::size_t kFewWaiting = 64;

template <class Visit>
void forLayersIn(LayerMask mask, Visit visit) {
    for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
        visit(std::countr_zero(bits));
    }
}

/// Takes the leaves that a tree offers.
struct Collector {
    const b2DynamicTree& tree;
    std::vector<ColliderProxy*>& found;

    bool QueryCallback(int leaf) {
        found.push_back(static_cast<ColliderProxy*>(tree.GetUserData(leaf)));
        return true;
    }
    float RayCastCallback(const b2RayCastInput& ray, int leaf) {
        QueryCallback(leaf);
        return ray.maxFraction;
    }
};

/// The grid's cells are two tiles square and cover every floor with room to spare; colliders beyond it are held by
/// the cells of its edge.
constexpr float kCellSize = 1.28F;
constexpr float kGridStart = -10.24F;
constexpr int kCellsAcross = 128;
/// A collider whose box spans more cells than this, either way, goes to the coarse cells.
constexpr int kMostCellsSpanned = 3;
/// A coarse cell is this many cells a side.
constexpr int kCellsToCoarse = 8;
constexpr int kCoarseAcross = kCellsAcross / kCellsToCoarse;

bool sameShapes(Shapes one, Shapes other) {
    return std::ranges::equal(one, other, [](const ConvexShape& a, const ConvexShape& b) {
        return a.radius == b.radius && a.points == b.points;
    });
}

}  // namespace

CollidersGrid::CollidersGrid()
    : cells_(static_cast<std::size_t>(kCellsAcross) * kCellsAcross),
      coarseCells_(static_cast<std::size_t>(kCoarseAcross) * kCoarseAcross) {}

CollidersGrid::CellRange CollidersGrid::cellsOf(Bounds bounds) {
    // Truncation differs from rounding down only below nought, which the clamp makes the first cell either way; it
    // saves a call to the library for each of the four corners of every search.
    const auto cell = [](float at) {
        return std::clamp(static_cast<int>((at - kGridStart) / kCellSize), 0, kCellsAcross - 1);
    };
    const Vec2 low = bounds.min() - Vec2(kMargin, kMargin);
    const Vec2 high = bounds.max() + Vec2(kMargin, kMargin);
    return {cell(low.x), cell(low.y), cell(high.x), cell(high.y)};
}

CollidersGrid::CellRange CollidersGrid::coarseCellsOf(const CellRange& range) {
    return {range.lowX / kCellsToCoarse, range.lowY / kCellsToCoarse, range.highX / kCellsToCoarse,
            range.highY / kCellsToCoarse};
}

namespace {

/// A cell's column and row in one number, as entries hold them.
std::uint32_t cellNumber(int x, int y) {
    return static_cast<std::uint32_t>(x | y << 8);
}

}  // namespace

void CollidersGrid::addTo(Cells& cells, int across, const CellRange& range, ColliderProxy& proxy) {
    const Entry entry{.proxy = &proxy,
                      .low = proxy.bounds.min(),
                      .high = proxy.bounds.max(),
                      .firstCell = cellNumber(range.lowX, range.lowY),
                      .layer = static_cast<std::uint8_t>(proxy.layer)};
    for (int y = range.lowY; y <= range.highY; ++y) {
        for (int x = range.lowX; x <= range.highX; ++x) {
            cells[static_cast<std::size_t>(y) * across + x].push_back(entry);
        }
    }
}

void CollidersGrid::removeFrom(Cells& cells, int across, const CellRange& range, const ColliderProxy& proxy) {
    for (int y = range.lowY; y <= range.highY; ++y) {
        for (int x = range.lowX; x <= range.highX; ++x) {
            auto& cell = cells[static_cast<std::size_t>(y) * across + x];
            const auto held = std::ranges::find(cell, &proxy, &Entry::proxy);
            *held = cell.back();
            cell.pop_back();
        }
    }
}

void CollidersGrid::follow(Cells& cells, int across, const CellRange& range, const ColliderProxy& proxy) {
    for (int y = range.lowY; y <= range.highY; ++y) {
        for (int x = range.lowX; x <= range.highX; ++x) {
            auto& cell = cells[static_cast<std::size_t>(y) * across + x];
            const auto held = std::ranges::find(cell, &proxy, &Entry::proxy);
            held->low = proxy.bounds.min();
            held->high = proxy.bounds.max();
        }
    }
}

void CollidersGrid::place(ColliderProxy& proxy) {
    static_assert(kCellsAcross <= 256 && kLayerCount <= 256, "an entry holds cells and layers in a byte");
    const CellRange fine = cellsOf(proxy.bounds);
    const bool large = fine.highX - fine.lowX >= kMostCellsSpanned || fine.highY - fine.lowY >= kMostCellsSpanned;
    const CellRange range = large ? coarseCellsOf(fine) : fine;
    const CellRange held{proxy.lowCellX, proxy.lowCellY, proxy.highCellX, proxy.highCellY};
    if (large == proxy.large && held == range) {
        follow(large ? coarseCells_ : cells_, large ? kCoarseAcross : kCellsAcross, range, proxy);
        return;
    }
    remove(proxy);
    addTo(large ? coarseCells_ : cells_, large ? kCoarseAcross : kCellsAcross, range, proxy);
    proxy.large = large;
    proxy.lowCellX = range.lowX;
    proxy.lowCellY = range.lowY;
    proxy.highCellX = range.highX;
    proxy.highCellY = range.highY;
}

void CollidersGrid::remove(ColliderProxy& proxy) {
    removeFrom(proxy.large ? coarseCells_ : cells_, proxy.large ? kCoarseAcross : kCellsAcross,
               {proxy.lowCellX, proxy.lowCellY, proxy.highCellX, proxy.highCellY}, proxy);
    proxy.large = false;
    proxy.lowCellX = 0;
    proxy.lowCellY = 0;
    proxy.highCellX = -1;
    proxy.highCellY = -1;
}

namespace {

/// Whether a cell's entry reaches the area between the corners.
template <class Entry>
bool reaches(const Entry& entry, Vec2 low, Vec2 high) {
    return entry.low.x <= high.x && entry.high.x >= low.x && entry.low.y <= high.y && entry.high.y >= low.y;
}

}  // namespace

template <class Visit>
bool CollidersGrid::visitFrom(const Cells& cells, int across, const CellRange& range, Bounds area, LayerMask mask,
                              Visit visit) const {
    const Vec2 low = area.min() - Vec2(kMargin, kMargin);
    const Vec2 high = area.max() + Vec2(kMargin, kMargin);
    for (int y = range.lowY; y <= range.highY; ++y) {
        for (int x = range.lowX; x <= range.highX; ++x) {
            // Rows and cells are taken in order, so a collider comes first in the cell of its lowest row and column
            // within the range: its own first cell's, except in the first row or column of the range, where any
            // row or column it begins at lies before the range.
            const std::uint32_t here = cellNumber(x, y);
            const std::uint32_t compared = (x == range.lowX ? 0 : 0x00FF) | (y == range.lowY ? 0 : 0xFF00);
            for (const Entry& entry : cells[static_cast<std::size_t>(y) * across + x]) {
                if (((entry.firstCell ^ here) & compared) == 0 && mask.has(entry.layer) && reaches(entry, low, high) &&
                    visit(entry.proxy)) {
                    return true;
                }
            }
        }
    }
    return false;
}

template <class Visit>
bool CollidersGrid::visitOutwardFrom(const Cells& cells, int across, const CellRange& range, Bounds area,
                                     LayerMask mask, Visit visit) const {
    const std::uint64_t search = searches_;
    const Vec2 low = area.min() - Vec2(kMargin, kMargin);
    const Vec2 high = area.max() + Vec2(kMargin, kMargin);
    const auto visitAt = [&](int x, int y) {
        if (x < range.lowX || x > range.highX || y < range.lowY || y > range.highY) {
            return false;
        }
        for (const Entry& entry : cells[static_cast<std::size_t>(y) * across + x]) {
            if (!mask.has(entry.layer) || !reaches(entry, low, high) || entry.proxy->listedBy == search) {
                continue;
            }
            entry.proxy->listedBy = search;
            if (visit(entry.proxy)) {
                return true;
            }
        }
        return false;
    };
    // The middle cell of the range holds the area's centre, or lies next to it; the rings around it cover the range.
    const int centreX = (range.lowX + range.highX) / 2;
    const int centreY = (range.lowY + range.highY) / 2;
    const int rings =
        std::max({centreX - range.lowX, range.highX - centreX, centreY - range.lowY, range.highY - centreY});
    for (int ring = 0; ring <= rings; ++ring) {
        for (int y = centreY - ring; y <= centreY + ring; ++y) {
            // The top and bottom rows of a ring are whole; the rows between have a cell at each end.
            const bool wholeRow = y == centreY - ring || y == centreY + ring;
            const int step = wholeRow ? 1 : 2 * ring;
            for (int x = centreX - ring; x <= centreX + ring; x += step) {
                if (visitAt(x, y)) {
                    return true;
                }
            }
        }
    }
    return false;
}

void CollidersGrid::collect(Bounds area, LayerMask mask, std::vector<ColliderProxy*>& found) const {
    const CellRange range = cellsOf(area);
    const auto list = [&](ColliderProxy* proxy) {
        found.push_back(proxy);
        return false;
    };
    visitFrom(cells_, kCellsAcross, range, area, mask, list);
    visitFrom(coarseCells_, kCoarseAcross, coarseCellsOf(range), area, mask, list);
}

bool CollidersGrid::anyListed(Bounds area, LayerMask mask, const std::function<bool(ColliderProxy&)>& wanted) const {
    ++searches_;
    const CellRange range = cellsOf(area);
    const auto visit = [&](ColliderProxy* proxy) { return wanted(*proxy); };
    // Most areas asked about have something near their centre, which is found sooner there.
    return visitOutwardFrom(cells_, kCellsAcross, range, area, mask, visit) ||
           visitFrom(coarseCells_, kCoarseAcross, coarseCellsOf(range), area, mask, visit);
}

int CollidersGrid::countListed(Bounds area, LayerMask mask, int atMost) const {
    const CellRange range = cellsOf(area);
    int count = 0;
    const auto counted = [&](ColliderProxy* /*proxy*/) { return ++count > atMost; };
    static_cast<void>(visitFrom(cells_, kCellsAcross, range, area, mask, counted) ||
                      visitFrom(coarseCells_, kCoarseAcross, coarseCellsOf(range), area, mask, counted));
    return count;
}

int CollidersGrid::mostListed(Bounds area) const {
    const auto heldIn = [](const Cells& cells, int across, const CellRange& range) {
        std::size_t held = 0;
        for (int y = range.lowY; y <= range.highY; ++y) {
            for (int x = range.lowX; x <= range.highX; ++x) {
                held += cells[static_cast<std::size_t>(y) * across + x].size();
            }
        }
        return held;
    };
    const CellRange range = cellsOf(area);
    return static_cast<int>(heldIn(cells_, kCellsAcross, range) +
                            heldIn(coarseCells_, kCoarseAcross, coarseCellsOf(range)));
}

const b2DynamicTree& PhysicsWorld::Index::tree(int layer) const {
    b2DynamicTree& tree = trees_[layer];
    for (const int leaf : leaving_[layer]) {
        tree.DestroyProxy(leaf);
    }
    leaving_[layer].clear();
    return tree;
}

b2DynamicTree& PhysicsWorld::Index::tree(int layer) {
    return const_cast<b2DynamicTree&>(std::as_const(*this).tree(layer));
}

void PhysicsWorld::Index::enter(int layer) {
    ++counts[layer];
    used = used | LayerMask::of(layer);
}

/// The leaf stays in the tree until the tree is next used, and is then taken out before anything else is done with
/// it, so that the tree comes out the same. A floor's teardown takes thousands of leaves out of trees that nothing
/// asks in the meantime; once a tree has lost its last leaf it holds nothing, and a new one is the same.
void PhysicsWorld::Index::leave(int layer, int leaf) {
    if (--counts[layer] > 0) {
        leaving_[layer].push_back(leaf);
        return;
    }
    used = used & ~LayerMask::of(layer);
    leaving_[layer].clear();
    std::destroy_at(&trees_[layer]);
    std::construct_at(&trees_[layer]);
}

PhysicsWorld::PhysicsWorld() : firstRevision_(latestRevision), changedAreas_(kRememberedChanges) {
    box2d_.SetContactListener(this);
    box2d_.SetContactFilter(this);
}

InBox2d::~InBox2d() {
    spentInBox2d += std::chrono::steady_clock::now() - start_;
}

std::chrono::nanoseconds physics::timeInBox2d() {
    return spentInBox2d;
}

PhysicsWorld& PhysicsWorld::instance() {
    if (theWorld == nullptr) {
        theWorld = new PhysicsWorld();
    }
    return *theWorld;
}

void PhysicsWorld::reset() {
    delete std::exchange(theWorld, nullptr);
}

void PhysicsWorld::add(Collider& collider) {
    // Each collider that is switched on gets a fresh one, so they come from the block store.
    collider.proxy_ = std::allocate_shared<ColliderProxy>(blockStore::Allocator<ColliderProxy>());
    collider.proxy_->collider = &collider;
    collider.proxy_->node = collider.node();
    collider.proxy_->id = ++lastId_;
    collider.proxy_->trigger = collider.trigger_;
    noteMoved(collider);
}

void PhysicsWorld::remove(Collider& collider) {
    if (const ProxyPtr proxy = std::exchange(collider.proxy_, nullptr)) {
        proxy->retired = true;
        leaveIndex(*proxy);
        destroyFixtures(*proxy);
    }
}

void PhysicsWorld::noteMoved(Collider& collider) {
    if (collider.proxy_ && !std::exchange(collider.proxy_->stale, true)) {
        stale_.push_back(collider.proxy_);
    }
}

void PhysicsWorld::noteRulesChanged(Collider& collider) {
    if (collider.proxy_) {
        collider.proxy_->rulesChanged = true;
        noteMoved(collider);
    }
}

void PhysicsWorld::ignore(Ref<Collider> one, Ref<Collider> other, bool ignore) {
    for (const auto& [self, partner] : {std::pair(one, other), std::pair(other, one)}) {
        if (self) {
            std::erase_if(self->ignored_, [&](Ref<Collider> known) { return !known || known == partner; });
            if (ignore && partner) {
                self->ignored_.push_back(partner);
            }
            noteRulesChanged(*self);
        }
    }
}

void PhysicsWorld::forgetIgnored(Collider& collider) {
    for (const Ref<Collider> other : std::exchange(collider.ignored_, {})) {
        ignore(&collider, other, false);
    }
}

bool PhysicsWorld::mayMeet(const ColliderProxy& one, const ColliderProxy& other) {
    if (!one.inWorld() || !other.inWorld() || !physics::layersMeet(one.layer, other.layer)) {
        return false;
    }
    if (one.node == other.node || (one.body && one.body == other.body)) {
        return false;
    }
    const auto& ignored = one.collider->ignored_;
    return std::ranges::find(ignored, other.collider) == ignored.end();
}

void PhysicsWorld::step() {
    refresh();
    if (!autoStep) {
        box2d_.ClearForces();
        dropRetiredWaiting();
        return;
    }
    keptWaiting_ = 0;

    for (const ProxyPtr& proxy : needingFixtures_) {
        updateFixtures(*proxy);
    }
    needingFixtures_.clear();
    const float seconds = Time::fixedDeltaTime();
    for (RigidBody* body : bodies_) {
        prepare(*body, seconds);
        if (!body->kinematic_) {
            noteRest(*body);
        }
    }
    {
        const InBox2d clock;
        box2d_.Step(seconds, kVelocityIterations, kPositionIterations);
    }
    for (RigidBody* body : bodies_) {
        if (body->restContacts_) {
            holdIfCaught(*body, seconds);
        }
        writeBack(*body);
    }

    // Whatever is stale now was carried by the step, not put somewhere by the game.
    for (const ProxyPtr& proxy : stale_) {
        refresh(*proxy, true);
    }
    stale_.clear();
    findPartners();
    updateContacts();
}

/// While the world stands still, as it does through a floor's build, the colliders that enter it wait in these lists
/// for the first step, and only those that left again need letting go of. They are let go of once the lists have
/// doubled since the last time, rather than at every step, which walked thousands of waiting colliders each time.
void PhysicsWorld::dropRetiredWaiting() {
    if (needingPartners_.size() + needingFixtures_.size() < 2 * keptWaiting_ + kFewWaiting) {
        return;
    }
    for (auto* waiting : {&needingPartners_, &needingFixtures_}) {
        std::erase_if(*waiting, [](const ProxyPtr& proxy) { return proxy->retired; });
    }
    keptWaiting_ = needingPartners_.size() + needingFixtures_.size();
}

void PhysicsWorld::refresh() {
    for (const ProxyPtr& proxy : stale_) {
        refresh(*proxy, false);
    }
    stale_.clear();
}

void PhysicsWorld::refresh(ColliderProxy& proxy, bool carriedByStep) {
    proxy.stale = false;
    if (proxy.retired) {
        return;
    }
    proxy.collider->worldShapes(scratchShapes_);
    const bool rulesChanged = std::exchange(proxy.rulesChanged, false);
    if (!rulesChanged && sameShapes(scratchShapes_, proxy.shapes)) {
        return;
    }

    const Vec2 oldCenter = proxy.bounds.center;
    noteChange(proxy.bounds);
    proxy.shapes.assign(scratchShapes_.begin(), scratchShapes_.end());
    proxy.uprightBoxes.resize(proxy.shapes.size());
    std::ranges::transform(proxy.shapes, proxy.uprightBoxes.begin(), uprightBoxOf);
    proxy.bounds = boundsOf(proxy.shapes);
    noteChange(proxy.bounds);
    proxy.changedInStep = step_;
    proxy.travel = carriedByStep && proxy.inWorld() ? proxy.bounds.center - oldCenter : Vec2();
    if (rulesChanged) {
        leaveIndex(proxy);
        proxy.layer = proxy.node->layer();
        proxy.body = proxy.collider->attachedBody();
        proxy.mustRebuildFixtures = true;
    }
    if (!proxy.trigger && !std::exchange(proxy.needsFixtures, true)) {
        needingFixtures_.push_back(proxy.shared_from_this());
    }
    const bool simulated = !proxy.body || proxy.body->body_ != nullptr;
    if (!simulated || proxy.shapes.empty() || !isSane(proxy.bounds.center) || !isSane(proxy.bounds.size)) {
        leaveIndex(proxy);
        return;
    }

    // The leaf covers the way that the step took, too.
    b2AABB room = toBox2d(proxy.bounds);
    room.Combine(toBox2d(Bounds{proxy.bounds.center - proxy.travel, proxy.bounds.size}));
    Index& index = proxy.trigger ? triggers_ : solids_;
    grid_.place(proxy);
    if (!proxy.inWorld()) {
        proxy.leaf = index.tree(proxy.layer).CreateProxy(room, &proxy);
        index.enter(proxy.layer);
        askedMost_.reset();
    } else if (!index.tree(proxy.layer).MoveProxy(proxy.leaf, room, toBox2d(proxy.travel))) {
        return;
    }
    if (!std::exchange(proxy.needsPartners, true)) {
        needingPartners_.push_back(proxy.shared_from_this());
    }
}

void PhysicsWorld::noteChange(Bounds area) {
    changedAreas_[latestRevision % kRememberedChanges] = area;
    ++latestRevision;
}

std::uint64_t PhysicsWorld::revision() {
    refresh();
    return latestRevision;
}

bool PhysicsWorld::changesSince(std::uint64_t revision, const std::function<void(Bounds)>& changed) {
    refresh();
    if (revision < firstRevision_ || revision > latestRevision || latestRevision - revision > kRememberedChanges) {
        return false;
    }
    for (std::uint64_t change = revision; change < latestRevision; ++change) {
        changed(changedAreas_[change % kRememberedChanges]);
    }
    return true;
}

void PhysicsWorld::leaveIndex(ColliderProxy& proxy) {
    if (!proxy.inWorld()) {
        return;
    }
    noteChange(proxy.bounds);
    Index& index = proxy.trigger ? triggers_ : solids_;
    index.leave(proxy.layer, std::exchange(proxy.leaf, b2_nullNode));
    grid_.remove(proxy);
    askedMost_.reset();
}

const b2AABB& PhysicsWorld::roomOf(const ColliderProxy& proxy) const {
    return (proxy.trigger ? triggers_ : solids_).tree(proxy.layer).GetFatAABB(proxy.leaf);
}

void PhysicsWorld::collect(const Index& index, const b2AABB& area, LayerMask mask,
                           std::vector<ColliderProxy*>& found) const {
    forLayersIn(mask & index.used, [&](int layer) {
        Collector collector{index.tree(layer), found};
        collector.tree.Query(&collector, area);
    });
}

bool PhysicsWorld::asksMost(LayerMask mask) const {
    if (askedMost_ && askedMost_->first == mask) {
        return askedMost_->second;
    }
    const auto weigh = [&] {
        const int trees = std::popcount((mask & solids_.used).bits) + std::popcount((mask & triggers_.used).bits);
        if (trees <= 2) {
            return false;
        }
        int asked = 0;
        int skipped = 0;
        for (const Index* index : {&solids_, &triggers_}) {
            forLayersIn(index->used, [&](int layer) { (mask.has(layer) ? asked : skipped) += index->counts[layer]; });
        }
        return skipped <= asked;
    };
    askedMost_ = {mask, weigh()};
    return askedMost_->second;
}

void PhysicsWorld::collect(Bounds area, LayerMask mask, std::vector<ColliderProxy*>& found) const {
    if (asksMost(mask)) {
        grid_.collect(area, mask, found);
        return;
    }
    collect(solids_, toBox2d(area), mask, found);
    collect(triggers_, toBox2d(area), mask, found);
}

std::optional<bool> PhysicsWorld::anyListed(Bounds area, LayerMask mask, int limit,
                                            const std::function<bool(ColliderProxy&)>& wanted) {
    refresh();
    if (asksMost(mask)) {
        // A search that finds none has asked every collider that a list could hold, cut or not, so its answer stands.
        // One that finds a wanted collider stands when the list could not have been cut: the cells tell how many they
        // hold, which bounds how many the grid can list, and only above that bound are they counted.
        if (!grid_.anyListed(area, mask, wanted)) {
            return false;
        }
        if (grid_.mostListed(area) <= limit || grid_.countListed(area, mask, limit) <= limit) {
            return true;
        }
        return std::nullopt;
    }
    static std::vector<ColliderProxy*> found;
    found.clear();
    collect(area, mask, found);
    if (std::ssize(found) > limit) {
        return std::nullopt;
    }
    return std::ranges::any_of(found, [&](ColliderProxy* proxy) { return wanted(*proxy); });
}

bool PhysicsWorld::mayReach(const ColliderProxy& proxy, Bounds area) const {
    return b2TestOverlap(roomOf(proxy), toBox2d(area));
}

void PhysicsWorld::collect(Vec2 from, Vec2 to, LayerMask mask, std::vector<ColliderProxy*>& found) const {
    if (from == to) {
        collect(Bounds{from, {}}, mask, found);
        return;
    }
    for (const Index* index : {&solids_, &triggers_}) {
        forLayersIn(mask & index->used, [&](int layer) {
            Collector collector{index->tree(layer), found};
            collector.tree.RayCast(&collector, {toBox2d(from), toBox2d(to), 1});
        });
    }
}

}  // namespace gorvanth::engine
