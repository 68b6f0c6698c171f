/*
 * Turns the bounds of a node's collider and the area's settings into a mark that the active
 * PathFinder lays on its grids.
 */
#include "engine/paths/path_area.h"

#include "engine/paths/path_finder.h"
#include "engine/physics/collider.h"

namespace gorvanth::engine {

Bounds PathArea::bounds() const {
    const auto collider = get<Collider>();
    return collider ? collider->bounds() : Bounds();
}

void PathArea::apply() {
    const Ref<PathFinder> finder = PathFinder::active();
    if (!finder) {
        return;
    }
    // The collider is looked up once: a floor's build applies some ten thousand areas.
    const auto collider = get<Collider>();
    // Leaving here keeps an earlier call's mark in the grids.
    if (!collider) {
        return;
    }
    // Generation 2 in slot 5 gives 8589934597; a later object in that slot, with another
    // generation, cannot replace this one's mark.
    const std::uint64_t owner = std::uint64_t{objectHandle().generation} << 32 | objectHandle().slot;
    finder->applyArea(owner, {.bounds = collider->bounds(),
                              .penalty = penaltyDelta,
                              .tag = modifyTag ? std::optional(setTag) : std::nullopt});
}

}  // namespace gorvanth::engine
