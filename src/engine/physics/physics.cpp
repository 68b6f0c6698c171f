/*
 * Answers rays and area queries against the colliders of the single physics world, and passes
 * switches, revisions and ignored pairs on to it. A query checks its numbers, refreshes the world,
 * collects candidates by bounds and layer mask, then tests the exact shapes. Candidates and ray
 * crossings lie in static lists that are reused from call to call, so a result has to be copied
 * out before the next query begins. Ordered answers go by collider id, or for rays by distance and
 * then id, which keeps them independent of how the index lists candidates.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace gorvanth::engine {
namespace {

/// Longer than any level, and short enough for floats.
constexpr float kLongestRay = 10000;

// Being constinit, it is empty before any constructor runs, so a matrix installed from a
// namespace-scope object elsewhere cannot be wiped by a later initialisation here.
constinit std::optional<CollisionMatrix> installedMatrix;

/// The first collider of the candidates that `wanted` keeps, among as many overlapping ones as the limit allows.
Ref<Collider> firstWanted(Shapes shapes, std::vector<ColliderProxy*>& near, int limit,
                          const std::function<bool(const Collider&)>& wanted);

/// Queries call no game code, so one list serves them all.
std::vector<ColliderProxy*>& candidates() {
    // Static, so its capacity survives between queries. The reference a caller holds shows an
    // emptied list as soon as another query starts.
    static std::vector<ColliderProxy*> list;
    list.clear();
    PhysicsWorld::instance().refresh();
    return list;
}

struct Crossing {
    const ColliderProxy* proxy;
    ShapeHit hit;

    // The id settles ties: of two colliders that both contain the origin, at distance 0 with ids 4
    // and 7, the one with 4 comes first. raycast and the start of raycastAll therefore agree.
    bool operator<(const Crossing& other) const {
        return std::pair(hit.distance, proxy->id) < std::pair(other.hit.distance, other.proxy->id);
    }
    RayHit toHit(Vec2 origin, Vec2 direction) const {
        return {proxy->collider, proxy->node, origin + direction * hit.distance, hit.normal, hit.distance};
    }
};

/// In no order. Without a direction, the ray is only its origin.
std::vector<Crossing>& crossings(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    static std::vector<Crossing> found;
    found.clear();
    // Written as a negated comparison so that a NaN length is turned away along with negative
    // ones.
    if (!isSane(origin) || !isSane(direction) || !(length >= 0)) {
        return found;
    }
    // The ray test needs a unit vector, so any direction will do once the length is 0: only the
    // origin is tested.
    if (direction == Vec2()) {
        direction = {1, 0};
        length = 0;
    }
    // An infinite length passes the check above; cutting it here keeps the end point computed
    // below finite.
    length = std::min(length, kLongestRay);
    auto& near = candidates();
    PhysicsWorld::instance().collect(origin, origin + direction * length, mask, near);
    for (const ColliderProxy* proxy : near) {
        if (const auto hit = castRay(proxy->shapes, origin, direction, length)) {
            found.push_back({proxy, *hit});
        }
    }
    return found;
}

List<Ref<Collider>> overlapShape(const ConvexShape& shape, LayerMask mask, int limit) {
    const Shapes shapes(&shape, 1);
    const Bounds area = boundsOf(shapes);
    // Checking the bounds covers centre, size and radius together, whatever kind of shape was
    // passed.
    if (!isSane(area.center) || !isSane(area.size)) {
        return {};
    }
    auto& near = candidates();
    PhysicsWorld::instance().collect(area, mask, near);
    const ShapeTester tester(shape);
    // Drops the misses before sorting, so that only real overlaps are ordered and counted against
    // the limit.
    std::erase_if(near,
                  [&](const ColliderProxy* proxy) { return !tester.overlaps(proxy->shapes, proxy->uprightBoxes); });
    std::ranges::sort(near, {}, &ColliderProxy::id);
    List<Ref<Collider>> colliders;
    // With kAllHits this reserves no more than was found. A negative limit counts as 0 here, and
    // the loop below then adds nothing.
    colliders.items().reserve(std::min(near.size(), static_cast<std::size_t>(std::max(limit, 0))));
    for (int index = 0; index < std::ssize(near) && index < limit; ++index) {
        colliders.add(near[index]->collider);
    }
    return colliders;
}

}  // namespace

InstalledCollisionMatrix::InstalledCollisionMatrix(const CollisionMatrix& matrix) {
    installedMatrix = matrix;
}

namespace physics {

bool autoStep() {
    return PhysicsWorld::instance().autoStep;
}

void setAutoStep(bool on) {
    PhysicsWorld::instance().autoStep = on;
}

std::uint64_t revision() {
    return PhysicsWorld::instance().revision();
}

bool changesSince(std::uint64_t revision, const std::function<void(Bounds)>& changed) {
    return PhysicsWorld::instance().changesSince(revision, changed);
}

// With a matrix installed, the layer indexes its rows unchecked and must lie in 0 to kLayerCount -
// 1.
LayerMask partnersOf(int layer) {
    return installedMatrix ? installedMatrix->partnersOf(layer) : LayerMask::all();
}

bool layersMeet(int layer, int otherLayer) {
    return partnersOf(layer).has(otherLayer);
}

void ignoreCollision(Ref<Collider> one, Ref<Collider> other, bool ignore) {
    PhysicsWorld::instance().ignore(one, other, ignore);
}

RayHit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    // A unit direction makes hit distances world lengths, and toHit must get the same vector to
    // place the point.
    direction = direction.normalized();
    const auto& found = crossings(origin, direction, distance, mask);
    // Only the nearest is needed, so one pass replaces a sort.
    return found.empty() ? RayHit() : std::min_element(found.begin(), found.end())->toHit(origin, direction);
}

RayHit linecast(Vec2 from, Vec2 to, LayerMask mask) {
    return raycast(from, to - from, distance(from, to), mask);
}

List<RayHit> raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask, int limit) {
    direction = direction.normalized();
    auto& found = crossings(origin, direction, distance, mask);
    std::sort(found.begin(), found.end());
    List<RayHit> hits;
    hits.items().reserve(found.size());
    for (int index = 0; index < std::ssize(found) && index < limit; ++index) {
        hits.add(found[index].toHit(origin, direction));
    }
    return hits;
}

List<Ref<Collider>> overlapPoint(Vec2 point, LayerMask mask, int limit) {
    // A circle of radius 0 is a point, and since touching counts, a point on a collider's edge
    // finds it.
    return overlapShape(circleShape(point, 0), mask, limit);
}

List<Ref<Collider>> overlapCircle(Vec2 center, float radius, LayerMask mask, int limit) {
    return overlapShape(circleShape(center, std::max(radius, 0.0F)), mask, limit);
}

List<Ref<Collider>> overlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask, int limit) {
    return overlapShape(boxShape(center, size, degrees), mask, limit);
}

void visitOverlapsOfBox(Vec2 center, Vec2 size, LayerMask mask, const std::function<void(Ref<Collider>)>& visit) {
    const ConvexShape box = boxShape(center, size, 0);
    const Shapes shapes(&box, 1);
    const Bounds area = boundsOf(shapes);
    if (!isSane(area.center) || !isSane(area.size)) {
        return;
    }
    auto& near = candidates();
    PhysicsWorld::instance().collect(area, mask, near);
    const ShapeTester tester(box);
    // The walk runs over the shared list while visit is called, which is why visit may not start a
    // query: that would empty the list under the loop.
    for (const ColliderProxy* proxy : near) {
        if (tester.overlaps(proxy->shapes, proxy->uprightBoxes)) {
            visit(proxy->collider);
        }
    }
}

Ref<Collider> firstOverlapCircle(Vec2 center, float radius, LayerMask mask, int limit,
                                 const std::function<bool(const Collider&)>& wanted) {
    const ConvexShape circle = circleShape(center, std::max(radius, 0.0F));
    const Shapes shapes(&circle, 1);
    const Bounds area = boundsOf(shapes);
    if (!isSane(area.center) || !isSane(area.size) || limit <= 0) {
        return {};
    }
    auto& near = candidates();
    PhysicsWorld::instance().collect(area, mask, near);
    return firstWanted(shapes, near, limit, wanted);
}

std::pair<Ref<Collider>, Ref<Collider>> firstOverlapsAtAndAround(
    Vec2 center, float radius, LayerMask mask, int limit, const std::function<bool(const Collider&)>& wantedAtCenter,
    const std::function<bool(const Collider&)>& wantedAround) {
    const ConvexShape point = circleShape(center, 0);
    const ConvexShape circle = circleShape(center, radius);
    const Bounds pointArea = boundsOf(Shapes(&point, 1));
    const Bounds circleArea = boundsOf(Shapes(&circle, 1));
    // Without a proper circle the shared search has no area to use, so each question is asked
    // separately. The centre can still get its answer, and a negative radius is treated as 0.
    if (!(radius > 0) || !isSane(circleArea.center) || !isSane(circleArea.size) || limit <= 0) {
        return {firstOverlapCircle(center, 0, mask, limit, wantedAtCenter),
                firstOverlapCircle(center, radius, mask, limit, wantedAround)};
    }
    // The circle's box holds the centre's, so what a search for the centre would list is among what the circle's
    // search lists.
    auto& near = candidates();
    PhysicsWorld::instance().collect(circleArea, mask, near);
    // A list of its own, because the second search needs all of near, while firstWanted may
    // reorder what it is given.
    static std::vector<ColliderProxy*> atCenter;
    atCenter.clear();
    // Leaves what a search for the centre alone would list. With a limit of 8, 12 candidates near
    // the circle and 3 near the centre, the centre takes the quick way through firstWanted and
    // only the circle has to sort.
    std::ranges::copy_if(near, std::back_inserter(atCenter), [&](const ColliderProxy* proxy) {
        return PhysicsWorld::instance().mayReach(*proxy, pointArea);
    });
    const Ref<Collider> first = firstWanted(Shapes(&point, 1), atCenter, limit, wantedAtCenter);
    return {first, firstWanted(Shapes(&circle, 1), near, limit, wantedAround)};
}

bool anyOverlapAtOrAround(Vec2 center, float radius, LayerMask mask, int limit,
                          const std::function<bool(const Collider&)>& wantedAtCenter,
                          const std::function<bool(const Collider&)>& wantedAround) {
    const ConvexShape point = circleShape(center, 0);
    const ConvexShape circle = circleShape(center, radius);
    const Bounds pointArea = boundsOf(Shapes(&point, 1));
    const Bounds circleArea = boundsOf(Shapes(&circle, 1));
    const auto firstOfEither = [&] {
        const auto [atCenter, around] =
            firstOverlapsAtAndAround(center, radius, mask, limit, wantedAtCenter, wantedAround);
        return atCenter || around;
    };
    if (!(radius > 0) || !isSane(circleArea.center) || !isSane(circleArea.size) || limit <= 0) {
        return firstOfEither();
    }
    // Most spots that are asked about have something near, so the search ends at the first collider that answers.
    PhysicsWorld& world = PhysicsWorld::instance();
    // Either question answered is enough, so their order does not alter the result. The centre is
    // tested although the circle contains it, because its filter may keep a collider that the
    // other rejects.
    const auto answers = [&](const ColliderProxy& proxy) {
        const Collider& collider = *proxy.collider;
        if (wantedAround(collider) && overlap(Shapes(&circle, 1), proxy.shapes, proxy.uprightBoxes)) {
            return true;
        }
        return world.mayReach(proxy, pointArea) && wantedAtCenter(collider) &&
               overlap(Shapes(&point, 1), proxy.shapes, proxy.uprightBoxes);
    };
    // Passed on by reference, so that the search's callback holds no copy of it to allocate.
    const std::optional<bool> found =
        world.anyListed(circleArea, mask, limit, [&answers](const ColliderProxy& proxy) { return answers(proxy); });
    // Which colliders a cut list keeps depends on their order, so a longer list takes the long way.
    return found ? *found : firstOfEither();
}

}  // namespace physics

namespace {

Ref<Collider> firstWanted(Shapes shapes, std::vector<ColliderProxy*>& near, int limit,
                          const std::function<bool(const Collider&)>& wanted) {
    if (std::ssize(near) <= limit) {
        // Nothing can be cut off, so the first wanted one that overlaps is the answer.
        const ColliderProxy* first = nullptr;
        // The list is unsorted, so the lowest id so far is kept. With ids 9, 4 and 6, all wanted
        // and overlapping, 9 is held, 4 replaces it, and 6 is skipped on its id alone, without
        // calling wanted or testing shapes.
        for (const ColliderProxy* proxy : near) {
            if ((first == nullptr || proxy->id < first->id) && wanted(*proxy->collider) &&
                overlap(shapes, proxy->shapes, proxy->uprightBoxes)) {
                first = proxy;
            }
        }
        return first != nullptr ? first->collider : Ref<Collider>();
    }
    // The limit keeps the lowest ids, so they must be in order before overlaps are counted.
    std::ranges::sort(near, {}, &ColliderProxy::id);
    int overlapping = 0;
    for (const ColliderProxy* proxy : near) {
        if (overlapping == limit) {
            break;
        }
        if (overlap(shapes, proxy->shapes, proxy->uprightBoxes)) {
            // Counts unwanted overlaps too, since they would fill places in the list that
            // overlapCircle returns. With a limit of 2, overlapping ids 3, 5 and 8 and only 8
            // wanted, the search stops after 5 and finds nothing.
            ++overlapping;
            if (wanted(*proxy->collider)) {
                return proxy->collider;
            }
        }
    }
    return {};
}

}  // namespace

}  // namespace gorvanth::engine
