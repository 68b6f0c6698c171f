// The sight probe: an agent inside the circle is seen when it lies within the owner's view cone and no wall's
// position is nearer along the ray.
#include "agents/ai/line_of_sight.h"

#include "agents/agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace gorvanth {

namespace {

// Starting value for the nearest-wall search; with no wall on the ray it stays, and every agent
// hit nearer than this counts as seen.
constexpr float kNoWall = 1000000;

}  // namespace

void LineOfSight::onStart() {
    if (const Ref<Node> parent = node()->parent()) {
        agent = parent->get<Agent>();
    }
    col = get<CircleCollider>();
}

void LineOfSight::onTriggerStay(Ref<Collider> other) {
    const Ref<Node> target = other->node();
    // Agents already recorded leave here, which spares a raycast on each further physics step they
    // spend inside the trigger.
    if (!agent || !col || target->tag != "Agent" || target->name == "Playerr" || LOSList.contains(target)) {
        return;
    }
    const Vec2 here = node()->position().xy();
    const Vec2 offset = target->position().xy() - here;
    const Vec2 facing = node()->right();
    // A zero vector has no direction to normalise, so a target exactly on the probe is passed
    // over.
    if (offset.length() == 0 || facing.length() == 0) {
        return;
    }
    const float cosine = clamp(dot(offset.normalized(), facing.normalized()), -1.0F, 1.0F);
    // LOSCone is the full angle: with 90, a target 44 degrees off the facing passes and one at 45
    // is rejected.
    if (std::acos(cosine) * kRadToDeg >= agent->LOSCone / 2) {
        return;
    }
    const List<RayHit> hits = physics::raycastAll(here, offset.normalized(), col->radius(), myLayerMask);
    float wall = kNoWall;
    // The nearest wall must be known before any agent is judged, hence two loops over the same
    // hits.
    for (const RayHit& hit : hits) {
        if (hit.node && hit.node->tag == "Wall") {
            wall = std::min(wall, distance(here, hit.node->position().xy()));
        }
    }
    for (const RayHit& hit : hits) {
        if (hit.node && hit.node->tag == "Agent" && distance(here, hit.node->position().xy()) < wall) {
            logInfo(hit.node->name);
            if (!LOSList.contains(hit.node)) {
                LOSList.add(hit.node);
            }
        }
    }
}

}  // namespace gorvanth
