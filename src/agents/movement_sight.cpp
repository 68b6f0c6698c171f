// What a thing can see, shoot at or reach: view cones, plain line casts, and rays whose hits are sorted by what they
// are. A blocker counts by the distance to its centre, so a thing only blocks what lies behind its middle.
#include <cmath>

#include "agents/agent.h"
#include "agents/body/agent_collider_box.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "weapons/fire.h"
#include "world/objects/furniture/window.h"
#include "world/objects/hazards/laser.h"
#include "world/objects/hazards/laser_emitter.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr float kNoBlocker = 1000000;
// Bounds the hits of a single cast, so a target beyond this count is not found.
constexpr int kMaxHits = 15;
// Used doubled, as a cone of 225 degrees around the facing. It leaves out the 135 degrees at the
// back.
constexpr float kBehindHalfAngle = 112.5F;
constexpr float kGlassRayLength = 10;

/// Whether a point lies inside a view cone of the given full width around the facing.
bool inCone(Vec2 from, Vec2 to, Vec2 facing, float cone) {
    // The full circle needs its own case: half of it is 180, and the strict comparison below would
    // refuse a point exactly behind.
    if (cone == 360) {
        return true;
    }
    return angleBetween(to - from, facing) < cone / 2;
}

// Only "360" changes the cone; every other kind, such as "Normal", keeps the one passed in.
float coneOf(std::string_view kind, float cone) {
    if (kind == "360") {
        return 360;
    }
    return cone;
}

float centreDistance(Vec2 origin, const RayHit& hit) {
    return distance(origin, hit.node->position().xy());
}

Ref<AgentColliderBox> colliderBoxOf(const RayHit& hit) {
    return hit.collider->get<AgentColliderBox>();
}

/// The agent whose sprite collider the ray met.
Ref<Agent> agentOfSprite(const RayHit& hit) {
    const Ref<AgentColliderBox> box = colliderBoxOf(hit);
    if (!box || !box->objectSprite) {
        return {};
    }
    return box->objectSprite->agent;
}

Ref<ObjectReal> objectOf(const RayHit& hit) {
    return hit.node->getInParent<ObjectReal>();
}

/// The scene object that a hit stands for: an agent's sprite collider stands for the agent's body.
Ref<Node> resolved(const RayHit& hit) {
    if (hit.node->tag == "AgentSprite") {
        const Ref<AgentColliderBox> box = colliderBoxOf(hit);
        if (box && box->objectSprite) {
            return box->objectSprite->go;
        }
    }
    return hit.node;
}

/// In a networked game another peer's agent is hit through the collider two levels below its object.
Ref<Node> networkedTarget(Ref<Node> target, Ref<PlayfieldObject> owner) {
    if (!gc->multiplayerMode || !target || target->tag != "Agent") {
        return target;
    }
    // An owner that is missing, not an agent, or the local player leaves the target as it is.
    const Ref<Agent> agent = owner ? owner->playfieldObjectAgent : Ref<Agent>();
    if (!agent || agent->localPlayer) {
        return target;
    }
    // On the server an agent with isPlayer 0 is hit through its own object, so no step down to the
    // children is made.
    if (gc->serverPlayer && agent->isPlayer == 0) {
        return target;
    }
    if (target->childCount() == 0 || target->childAt(0)->childCount() == 0) {
        return target;
    }
    return target->childAt(0)->childAt(0);
}

// An empty object gives false, so callers may pass the result of objectOf unchecked.
bool namedDoorOrBlocksView(Ref<ObjectReal> object) {
    return object && (object->objectName() == "Door" || object->blocksView);
}

/// The first hit that is the target and lies before every blocker.
bool targetBeforeBlockers(const List<RayHit>& hits, Vec2 origin, Ref<Node> target, float nearestBlocker) {
    for (int index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        // The comparison is strict: a target whose centre is as far away as the nearest blocker's
        // counts as hidden.
        if (resolved(hit) == target && centreDistance(origin, hit) < nearestBlocker) {
            return true;
        }
    }
    return false;
}

}  // namespace

/// Casts the one multi-hit ray of the sight tests, toward the point, and keeps its hits.
const List<RayHit>& Movement::CastSightRay(Vec2 toward, LayerMask mask, float length) {
    const Vec2 origin = tr->position().xy();
    // Each cast overwrites hitsAlloc, and callers get a reference to it, not a copy. A caller that
    // needs hits from two casts has to copy the first list.
    hitsAlloc = physics::raycastAll(origin, toward - origin, length, mask, kMaxHits);
    return hitsAlloc;
}

// Tests a bare point, which no ray can hit, so the point's own distance is compared with the
// nearest blocker. With a wall centred 5 away, a point at 4.9 is seen and one at 5.1 is not. Given
// an originalAgent, the facing does not matter, which AutoAim relies on.
bool Movement::HasLOSPosition(Vec3 otherPos, std::string_view LOSType, Ref<Agent> originalAgent,
                              Ref<PlayfieldObject> aimAtObject) {
    const Vec2 origin = tr->position().xy();
    if (!originalAgent && !inCone(origin, otherPos.xy(), tr->right(), coneOf(LOSType, agent->LOSCone))) {
        return false;
    }
    float nearest = kNoBlocker;
    const List<RayHit>& hits = CastSightRay(otherPos.xy(), myLayerMask, agent->LOSRange);
    for (int index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        myCollider = hit.collider;
        const std::string& tag = hit.node->tag;
        bool blocks = tag == tagWall || (tag == tagObjectReal && namedDoorOrBlocksView(objectOf(hit)));
        // Agents in between count only when there is something to aim at. The dead, the shooter,
        // the target itself and those who hate this agent do not block.
        if (!blocks && aimAtObject && tag == tagAgentSprite) {
            const Ref<Agent> bystander = agentOfSprite(hit);
            blocks = bystander && !bystander->dead() && bystander != originalAgent &&
                     Ref<PlayfieldObject>(bystander) != aimAtObject &&
                     bystander->relationships->GetRel(agent) != "Hateful";
        }
        if (blocks) {
            nearest = std::min(nearest, centreDistance(origin, hit));
        }
    }
    return distance(origin, otherPos.xy()) < nearest;
}

// Demands more than a free line: the ray must actually hit the target, in front of every blocker.
// A target outside the cone is refused before any ray is cast.
bool Movement::HasLOSObject(Ref<PlayfieldObject> myPlayfieldObject, std::string_view LOSType, SightOptions options) {
    const Vec2 origin = tr->position().xy();
    const Vec2 targetPos = myPlayfieldObject->tr->position().xy();
    const float cone = LOSType == "Behind" ? 2 * kBehindHalfAngle : coneOf(LOSType, agent->LOSCone);
    if (!inCone(origin, targetPos, tr->right(), cone)) {
        return false;
    }
    const LayerMask mask = options.includeItemsCanPass ? myLayerMaskItemsCanPass : myLayerMask;
    float nearest = kNoBlocker;
    const List<RayHit>& hits = CastSightRay(targetPos, mask, agent->LOSRange);
    for (int index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        myCollider = hit.collider;
        const std::string& tag = hit.node->tag;
        bool blocks = tag == tagWall;
        if (tag == tagObjectReal) {
            const Ref<ObjectReal> object = objectOf(hit);
            // With includeItemsCanPass each object that the ray meets blocks. Otherwise only doors
            // and view blockers do, unless they have an objectAgent.
            blocks = options.includeItemsCanPass || (namedDoorOrBlocksView(object) && !object->objectAgent);
            // Overrides the line above for windows: an intact one blocks, a broken one does not,
            // whichever mask was used.
            if (options.includeSolidWindows && object && object->objectName() == "Window") {
                const Ref<Window> window = object->get<Window>();
                blocks = window && !window->broken();
            }
        }
        if (blocks) {
            nearest = std::min(nearest, centreDistance(origin, hit));
        }
    }
    return targetBeforeBlockers(hits, origin, networkedTarget(myPlayfieldObject->node(), myPlayfieldObject), nearest);
}

bool Movement::HasLOSObjectInteract(Ref<Node> other) {
    const Vec2 origin = tr->position().xy();
    float nearest = kNoBlocker;
    const List<RayHit>& hits = CastSightRay(other->position().xy(), myLayerMaskAllObjects, agent->LOSRange);
    for (int index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        myCollider = hit.collider;
        // Furniture and doors do not stop an interaction. Only walls do, and not those whose
        // collider carries an ObjectReal.
        if (hit.node->tag == tagWall && !hit.collider->get<ObjectReal>()) {
            nearest = std::min(nearest, centreDistance(origin, hit));
        }
    }
    return targetBeforeBlockers(hits, origin, networkedTarget(other, other->get<PlayfieldObject>()), nearest);
}

// Decides whether an item can be picked out from here by comparing its distance with the nearest
// blocker; the ray need not hit the item.
bool Movement::HasLOSItemInteract(Ref<Item> myItem) {
    const Vec2 origin = tr->position().xy();
    const Vec2 itemPos = myItem->tr->position().xy();
    float nearest = kNoBlocker;
    const List<RayHit>& hits = CastSightRay(itemPos, myLayerMaskAllObjectsAndDoors, agent->LOSRange);
    for (int index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        myCollider = hit.collider;
        const std::string& tag = hit.node->tag;
        if (tag == tagWall) {
            nearest = std::min(nearest, centreDistance(origin, hit));
            continue;
        }
        // Stays empty for a hit that cannot block, such as the beam of a laser that this agent or
        // this item does not set off.
        Ref<ObjectReal> object;
        if (tag == "ObjectRealSprite") {
            const Ref<ObjectSprite> sprite = hit.node->getInParent<ObjectSprite>();
            const Ref<ObjectReal> candidate = sprite ? sprite->objectReal : Ref<ObjectReal>();
            if (candidate && candidate->objectName() == "Laser" && !agent->statusEffects->hasTrait("IgnoreLasers") &&
                !agent->statusEffects->hasTrait("DontTriggerFloorHazards")) {
                const Ref<Laser> laser = candidate->get<Laser>();
                const Ref<LaserEmitter> emitter = laser ? laser->laserEmitter : Ref<LaserEmitter>();
                // A metal detector's beam blocks only when the item is a real weapon for this
                // agent; the beam of any other kind of emitter blocks for each item.
                if (emitter && (emitter->securityType() != "MetalDetector" ||
                                (myItem->invItem && myItem->invItem->IsRealWeapon(agent)))) {
                    object = candidate;
                }
            }
        } else if (tag == tagObjectReal) {
            object = objectOf(hit);
        }
        if (object && (oneOf(object->objectName(), {"Door", "Laser", "LaserEmitter", "Window"}) || object->objectWall ||
                       object->blocksView)) {
            // Measured to the point where the ray enters, unlike the walls above, which count by
            // their centre.
            nearest = std::min(nearest, distance(origin, hit.point));
        }
    }
    return distance(origin, itemPos) < nearest;
}

// Walks the hits once to find the nearest thing that would stop or misdirect a shot, then asks
// whether the target lies before it. A ray without hits means no shot line, as the target itself
// was not met.
bool Movement::HasShotLine(Ref<PlayfieldObject> myPlayfieldObject) {
    const Vec2 origin = tr->position().xy();
    Ref<Node> target = networkedTarget(myPlayfieldObject->node(), myPlayfieldObject);
    float nearest = kNoBlocker;
    const List<RayHit>& hits = CastSightRay(myPlayfieldObject->curPosition, myLayerMask, agent->LOSRange);
    if (hits.empty()) {
        return false;
    }
    for (int index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        myCollider = hit.collider;
        const std::string& tag = hit.node->tag;
        const float away = centreDistance(origin, hit);
        bool blocks = false;
        if (tag == tagWall) {
            blocks = true;
        } else if (tag == tagObjectReal) {
            const Ref<ObjectReal> object = objectOf(hit);
            blocks = object && !object->hasObjectAgent &&
                     (namedDoorOrBlocksView(object) || (object->damageThreshold() >= 15 && !object->bulletsCanPass));
        } else if (tag == tagAgentSprite) {
            const Ref<Agent> bystander = agentOfSprite(hit);
            // Here this agent's view of the bystander decides, whereas HasLOSPosition asks for the
            // bystander's view. Dead agents are not exempt in this test.
            blocks = bystander && agent->relationships->GetRelCode(bystander) != relStatus::Hostile &&
                     bystander->agentID != agent->agentID;
        } else if (tag == tagDangerDetector) {
            const Ref<Agent> bystander = hit.node->parent() ? hit.node->parent()->get<Agent>() : Ref<Agent>();
            const bool skipped = !bystander || agent->relationships->GetRelCode(bystander) == relStatus::Hostile ||
                                 bystander->agentID == agent->agentID || bystander->dead();
            // A detector farther off than the nearest blocker could not change the result, so
            // DontHitAlignedCheck is not called for it.
            blocks = !skipped && away < nearest && agent->DontHitAlignedCheck(bystander);
        } else if (tag == tagFire) {
            const Ref<Fire> fire = hit.node->getInParent<Fire>();
            if (fire && fire->objectReal && away < nearest && fire->objectReal->node() == target) {
                // A target object that burns is replaced by its fire, so the final test looks for
                // the hit on the fire's node.
                target = fire->node();
            }
        }
        if (blocks) {
            nearest = std::min(nearest, away);
        }
    }
    return targetBeforeBlockers(hits, origin, target, nearest);
}

// True means that no glass wall stands in the way, not that the target can be seen. Other walls
// and objects are ignored, and a Movement without a transform gets true as well.
bool Movement::HasShotLineGlassWall(Ref<PlayfieldObject> myPlayfieldObject, float yOffset) {
    if (!tr) {
        return true;
    }
    const Vec2 origin = tr->position().xy();
    const Ref<Node> target = networkedTarget(myPlayfieldObject->node(), myPlayfieldObject);
    const Vec2 targetPos = gc->multiplayerMode ? target->position().xy() : myPlayfieldObject->curPosition;
    // Something that is not an agent has no LOSRange to read, so a fixed length is used.
    const float length = isAgent ? agent->LOSRange : kGlassRayLength;
    const float targetDistance = distance(origin, targetPos);
    const List<RayHit>& hits = CastSightRay(myPlayfieldObject->curPosition, myLayerMaskGlassWall, length);
    for (int index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        myCollider = hit.collider;
        // Glass behind the target does not matter. The wall is recognized by the name of the
        // collider's node, so renaming those nodes would break this test.
        if (hit.node->tag == tagWall && centreDistance(origin, hit) < targetDistance &&
            hit.collider->node()->name.find("Glass") != std::string::npos) {
            return false;
        }
    }
    return true;
}

// Any hit on the segment refuses the view. Unlike the sight ray, a line cast needs no sorting of
// hits, and neither facing nor LOSRange plays a part.
bool Movement::HasLOSObject360(Ref<PlayfieldObject> myPlayfieldObject) {
    return !physics::linecast(tr->position().xy(), myPlayfieldObject->tr->position().xy(), myLayerMaskEfficient);
}

bool Movement::HasLOSObject360IncludingObjects(Ref<PlayfieldObject> myPlayfieldObject) {
    return !physics::linecast(tr->position().xy(), myPlayfieldObject->tr->position().xy(),
                              myLayerMaskAllObjectsAndDoors);
}

// Reads the facing from curRightAngle, while HasLOSPositionNormal uses the transform's right axis.
// The cone comes first, which saves the cast for things outside it.
bool Movement::HasLOSObjectNormal(Ref<PlayfieldObject> otherObject) {
    const Vec2 from = tr->position().xy();
    const Vec2 to = otherObject->tr->position().xy();
    return inCone(from, to, agent->curRightAngle, agent->LOSCone) && !physics::linecast(from, to, myLayerMaskEfficient);
}

// Accepts what lies within 112.5 degrees to either side of the facing.
bool Movement::HasLOSObjectBehind(Ref<PlayfieldObject> myPlayfieldObject) {
    const Vec2 from = tr->position().xy();
    const Vec2 to = myPlayfieldObject->tr->position().xy();
    return inCone(from, to, tr->right(), 2 * kBehindHalfAngle) && !physics::linecast(from, to, myLayerMaskEfficient);
}

// A missing target or one without a transform is simply not seen. The mask is the one that
// HasLOSObject uses with includeItemsCanPass.
bool Movement::HasLOSCombat(Ref<PlayfieldObject> myPlayfieldObject) {
    if (!myPlayfieldObject || !myPlayfieldObject->tr) {
        return false;
    }
    const Vec2 from = tr->position().xy();
    const Vec2 to = myPlayfieldObject->tr->position().xy();
    return inCone(from, to, tr->right(), agent->LOSCone) && !physics::linecast(from, to, myLayerMaskItemsCanPass);
}

// Works from the stored curPosition of both agents instead of their transforms, so it is as
// current as those fields.
bool Movement::HasLOSAgent(Ref<Agent> otherAgent) {
    const Vec2 from = agent->curPosition;
    const Vec2 to = otherAgent->curPosition;
    return inCone(from, to, agent->curRightAngle, agent->LOSCone) && !physics::linecast(from, to, myLayerMaskEfficient);
}

bool Movement::HasLOSAgent360(Ref<Agent> otherAgent) {
    return !physics::linecast(agent->curPosition, otherAgent->curPosition, myLayerMaskEfficient);
}

bool Movement::HasLOSPosition360(Vec3 otherPos) {
    return !physics::linecast(tr->position().xy(), otherPos.xy(), myLayerMaskEfficient);
}

bool Movement::HasLOSPosition360IncludingObjects(Vec3 otherPos) {
    return !physics::linecast(tr->position().xy(), otherPos.xy(), myLayerMaskAllObjectsAndDoors);
}

bool Movement::HasLOSPositionNormal(Vec3 otherPos) {
    const Vec2 from = tr->position().xy();
    return inCone(from, otherPos.xy(), tr->right(), agent->LOSCone) &&
           !physics::linecast(from, otherPos.xy(), myLayerMaskEfficient);
}

// One free line to any of four points around the position is enough; the position itself is not
// tried. For (2, 3) the points are (2.32, 3), (1.68, 3), (2, 3.4) and (2, 2.68).
bool Movement::HasLOSPosition360FourDirection(Vec3 otherPos) {
    const Vec2 from = tr->position().xy();
    const Vec2 around[] = {{otherPos.x + 0.32F, otherPos.y},
                           {otherPos.x - 0.32F, otherPos.y},
                           {otherPos.x, otherPos.y + 0.4F},
                           {otherPos.x, otherPos.y - 0.32F}};
    for (const Vec2 point : around) {
        if (!physics::linecast(from, point, myLayerMaskEfficient)) {
            return true;
        }
    }
    return false;
}

bool Movement::InVisionBounds(Ref<PlayfieldObject> myPlayfieldObject) {
    const Vec2 offset = myPlayfieldObject->tr->position().xy() - tr->position().xy();
    return std::abs(offset.x) < Consts::inVisionDistX && std::abs(offset.y) < Consts::inVisionDistY;
}

// The bounds are a square and not a circle: an agent 13 away on both axes is inside, although it
// is about 18.4 away in a straight line.
bool Movement::InVisionBoundsAgent(Ref<Agent> otherAgent) {
    return std::abs(otherAgent->curPosX - agent->curPosX) < 13.44F &&
           std::abs(otherAgent->curPosY - agent->curPosY) < 13.44F;
}

bool Movement::InVisionBoundsPos(Vec3 myPos) {
    return std::abs(myPos.x - agent->curPosX) < 13.44F && std::abs(myPos.y - agent->curPosY) < 13.44F;
}

}  // namespace gorvanth
