// The physics world as a whole: its switches, and the questions that can be asked of it. Queries find solids and
// triggers alike, as they are at the moment of asking; no step is needed after a change. Includes the components.
#pragma once

#include <array>
#include <functional>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace gorvanth::engine {

/// Tests false when nothing was hit.
struct RayHit {
    Ref<Collider> collider;
    /// The collider's node: its tag, name and position.
    Ref<Node> node;
    Vec2 point;
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Which layers meet. With none installed, all do.
class CollisionMatrix {
public:
    /// Lets the layer and each of the others meet.
    constexpr void allow(int layer, LayerMask others) {
        for (int other = 0; other < kLayerCount; ++other) {
            if (others.has(other)) {
                rows_[layer] = rows_[layer] | LayerMask::of(other);
                rows_[other] = rows_[other] | LayerMask::of(layer);
            }
        }
    }
    constexpr LayerMask partnersOf(int layer) const { return rows_[layer]; }

private:
    std::array<LayerMask, kLayerCount> rows_{};
};

/// Defined once at namespace scope; installs the matrix for the whole run.
struct InstalledCollisionMatrix {
    explicit InstalledCollisionMatrix(const CollisionMatrix& matrix);
};

namespace physics {

inline constexpr int kAllHits = std::numeric_limits<int>::max();

/// While off, nothing moves and no contact is reported; queries still work.
bool autoStep();
void setAutoStep(bool on);

/// Grows whenever what the queries can find changes: a collider switched on or off, moved, reshaped or given other
/// rules. Two equal answers mean that every query between them saw the same colliders.
std::uint64_t revision();
/// Calls `changed` with each area that the changes since that revision touched, before and after each change, so that
/// a query reaching into none of them would answer as it did then. False, and no call, when that revision lies too far
/// back to tell.
bool changesSince(std::uint64_t revision, const std::function<void(Bounds)>& changed);

LayerMask partnersOf(int layer);
bool layersMeet(int layer, int otherLayer);
/// Keeps one pair from meeting, until it is undone or the node of either is deactivated.
void ignoreCollision(Ref<Collider> one, Ref<Collider> other, bool ignore = true);

// Rays. One that starts inside a collider hits it at distance 0. The direction need not be a unit vector.
RayHit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = LayerMask::all());
RayHit linecast(Vec2 from, Vec2 to, LayerMask mask = LayerMask::all());
/// Nearest first; with a limit, the nearest ones.
List<RayHit> raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask = LayerMask::all(),
                        int limit = kAllHits);

// Areas. The colliders come in the order in which they were switched on.
List<Ref<Collider>> overlapPoint(Vec2 point, LayerMask mask = LayerMask::all(), int limit = kAllHits);
List<Ref<Collider>> overlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::all(), int limit = kAllHits);
List<Ref<Collider>> overlapBox(Vec2 center, Vec2 size, float degrees = 0, LayerMask mask = LayerMask::all(),
                               int limit = kAllHits);
/// Calls `visit` with each collider that `overlapBox` would list for an upright box, in no order, without making
/// the list. `visit` may ask no query of its own.
void visitOverlapsOfBox(Vec2 center, Vec2 size, LayerMask mask, const std::function<void(Ref<Collider>)>& visit);
/// The first collider that `overlapCircle` would list with the same limit and that `wanted` keeps. Tests the exact
/// shapes of the others only when the limit could cut the list short.
Ref<Collider> firstOverlapCircle(Vec2 center, float radius, LayerMask mask, int limit,
                                 const std::function<bool(const Collider&)>& wanted);
/// What `firstOverlapCircle` would answer for the centre alone and then for the circle, from one search of the index.
std::pair<Ref<Collider>, Ref<Collider>> firstOverlapsAtAndAround(
    Vec2 center, float radius, LayerMask mask, int limit, const std::function<bool(const Collider&)>& wantedAtCenter,
    const std::function<bool(const Collider&)>& wantedAround);
/// Whether `firstOverlapsAtAndAround` would find either. Where the limit cannot cut the list short, the search stops
/// at the first collider that answers it, in whatever order the index lists them.
bool anyOverlapAtOrAround(Vec2 center, float radius, LayerMask mask, int limit,
                          const std::function<bool(const Collider&)>& wantedAtCenter,
                          const std::function<bool(const Collider&)>& wantedAround);

}  // namespace physics

}  // namespace gorvanth::engine
