// Aim assistance: the one agent or object that a shot, swing or throw most plausibly means, and the lead that turns a
// bullet to meet a moving target.
#include <cmath>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/body/agent_collider_box.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "input/target.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "weapons/bullet.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr float kRadiansToDegrees = 57.29578F;
// Stands for "no blocker met yet", and in FindAimTarget for "no angle found yet". It exceeds every
// angle in degrees, so the first candidate beats it.
constexpr float kNoBlocker = 1000000;
constexpr float kRangedRadius = 13.44F;
constexpr float kObjectRadius = 13.44F;

struct SearchLimits {
    float agentRadius;
    float cone;
};

/// The agents that the aim may fall on are those that do not regard the caster as a friend.
bool attackableRelation(relStatus relation) {
    return relation == relStatus::Neutral || relation == relStatus::Annoyed || relation == relStatus::Hostile;
}

// The cone is a full width, so half of it counts on each side of the aim. It widens by 60 / away
// degrees, at most 40, because a small sidestep close by is a large angle. With a cone of 90 and a
// target 3 away the limit is (90 + 20) / 2 = 55 degrees; at 1.5 or nearer it stays at 65.
bool insideCone(float angle, float away, float cone) {
    return angle < (cone + clamp(60 / away, 0.0F, 40.0F)) / 2;
}

Ref<Agent> spriteAgent(const RayHit& hit) {
    const Ref<AgentColliderBox> box = hit.collider->get<AgentColliderBox>();
    return box && box->objectSprite ? box->objectSprite->agent : Ref<Agent>();
}

// A ray meets an agent at its sprite's collider, so such a hit is swapped for the sprite's go
// before rayReaches compares it with the wanted node. A hit without a box or sprite stands for its
// own node.
Ref<Node> resolvedNode(const RayHit& hit) {
    if (hit.node->tag == "AgentSprite") {
        const Ref<AgentColliderBox> box = hit.collider->get<AgentColliderBox>();
        if (box && box->objectSprite) {
            return box->objectSprite->go;
        }
    }
    return hit.node;
}

// Gives the node that a hit on the candidate has to resolve to. In multiplayer an agent other than
// the local player is matched by its grandchild node, unless this is the server and its isPlayer
// is 0, or either child level is absent.
Ref<Node> hitTargetOf(Ref<Node> target, Ref<Agent> owner) {
    if (!gc->multiplayerMode || target->tag != "Agent" || !owner || owner->localPlayer) {
        return target;
    }
    if ((gc->serverPlayer && owner->isPlayer == 0) || target->childCount() == 0 ||
        target->childAt(0)->childCount() == 0) {
        return target;
    }
    return target->childAt(0)->childAt(0);
}

/// Casts the aim's sight ray at a candidate and tells whether it reaches it before every blocker.
bool rayReaches(Movement& caster, Ref<Node> target, Ref<Agent> candidateAgent, Ref<ObjectReal> candidateObject) {
    const Vec2 origin = caster.tr->position().xy();
    // The list belongs to the caster and is replaced by its next sight cast, so both loops below
    // must finish first. The first finds the nearest blocker and the second looks for the target,
    // which keeps the result independent of the order of the hits.
    const List<RayHit>& hits = caster.CastSightRay(target->position().xy(), caster.myLayerMask, caster.agent->LOSRange);
    float nearest = kNoBlocker;
    for (int index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        caster.myCollider = hit.collider;
        const std::string& tag = hit.node->tag;
        bool blocks = tag == caster.tagWall;
        if (tag == caster.tagObjectReal) {
            const Ref<ObjectReal> object = hit.node->getInParent<ObjectReal>();
            blocks = object && object != candidateObject &&
                     (object->objectName() == "Door" || object->blocksView ||
                      (object->damageThreshold() >= 15 && !object->bulletsCanPass));
        } else if (tag == caster.tagAgentSprite) {
            const Ref<Agent> bystander = spriteAgent(hit);
            // The bystander's own view of the caster decides. A neutral or annoyed one blocks the
            // aim at somebody else although he could be a candidate himself, while hostile and
            // dead ones let the ray through.
            blocks = bystander && bystander->relationships->GetRelCode(caster.agent) != relStatus::Hostile &&
                     bystander != caster.agent && bystander != candidateAgent && !bystander->dead();
        }
        if (blocks) {
            nearest = std::min(nearest, distance(origin, hit.node->position().xy()));
        }
    }
    const Ref<Node> wanted = hitTargetOf(target, candidateAgent);
    for (int index = 0; index < hits.size(); ++index) {
        if (resolvedNode(hits[index]) == wanted && distance(origin, hits[index].node->position().xy()) < nearest) {
            return true;
        }
    }
    return false;
}

/// Where the caster means to aim: the pointer, the aim stick, or straight ahead.
Vec2 aimDirection(Movement& caster) {
    Agent& agent = *caster.agent;
    const Vec2 origin = caster.tr->position().xy();
    if (agent.isPlayer != 0) {
        // A keyboard player in trackpad mode or without an agentCamera fails this test and the
        // next one, and so aims straight ahead like an agent that is no player.
        if (agent.controllerType == "Keyboard" && !gc->sessionDataBig->trackpadMode && agent.agentCamera) {
            return (agent.agentCamera->actualCamera->screenToWorld(Input::mousePosition()) - origin).normalized();
        }
        if (agent.controllerType != "Keyboard" && agent.target && agent.target->AttackTowardTarget()) {
            return (agent.target->node()->position().xy() - origin).normalized();
        }
    }
    // The helper is moved 0.32 along its local x axis, read in world space to learn the facing,
    // and put back to zero so that the shift does not outlast the call.
    agent.agentHelperTr->setLocalPosition({0.32, 0, 0});
    const Vec2 ahead = (agent.agentHelperTr->position().xy() - origin).normalized();
    agent.agentHelperTr->setLocalPosition({});
    return ahead;
}

}  // namespace

// Collects the agents and objects that pass the filters, the reach, the cone and the sight ray, in
// that order so that the ray is cast last. The smallest angle to the aim then wins within each
// group, not the smallest distance. The result is empty when nothing qualifies.
Ref<PlayfieldObject> Movement::FindAimTarget(bool mustUseProjectile) {
    const Shared<InvItem> weapon = agent->agentInvDatabase ? agent->agentInvDatabase->equippedWeapon : nullptr;
    // Bare hands count as melee too: anything but a projectile weapon does, unless the caller
    // insists on a projectile.
    const bool melee = !(weapon && weapon->itemType == "WeaponProjectile") && !mustUseProjectile;
    SearchLimits limits{kRangedRadius, Consts::aimAssistCone};
    if (melee) {
        const bool lunge = agent->melee && agent->melee->specialLunge;
        limits = lunge ? SearchLimits{6, 90} : SearchLimits{4, Consts::aimAssistCone};
    }
    const Vec2 origin = tr->position().xy();
    const Vec2 aim = aimDirection(*this);
    List<Ref<PlayfieldObject>> candidates;

    for (const Ref<Agent>& other : gc->activeBrainAgentList) {
        if (other == agent || !other->brain->active || other->dead() || other->oma->hidden() || other->butlerBot ||
            other->mechEmpty || !attackableRelation(other->relationships->GetRelCode(agent)) || other->ghost ||
            other->hologram || other->invisible || other->disappeared()) {
            continue;
        }
        const Vec2 offset = other->tr->position().xy() - origin;
        const float away = offset.length();
        const float angle = angleBetween(offset, aim);
        if (away >= limits.agentRadius || !insideCone(angle, away, limits.cone)) {
            continue;
        }
        if (rayReaches(*this, other->node(), other, {})) {
            other->aimAtAngle = angle;
            other->aimAtDistance = away;
            candidates.add(other);
        }
    }
    if (!(weapon && weapon->doesNoDamage)) {
        for (const Ref<ObjectReal>& object : gc->objectRealList) {
            if (!(object->destroyForQuest || object->attractAutoAim) || !object->functional() || !isAgent ||
                (melee && object->dontAttractMelee)) {
                continue;
            }
            const Vec2 offset = object->tr->position().xy() - origin;
            const float away = offset.length();
            const float angle = angleBetween(offset, aim);
            // Objects keep their own radius even in melee, where agents must be within 4, or 6 for
            // a lunge; only the cone follows the weapon.
            if (away >= kObjectRadius || !insideCone(angle, away, limits.cone)) {
                continue;
            }
            if (rayReaches(*this, object->go, {}, object)) {
                object->aimAtAngle = angle;
                object->aimAtDistance = away;
                candidates.add(object);
            }
        }
    }

    Ref<PlayfieldObject> bestPriority;
    Ref<PlayfieldObject> bestOther;
    Ref<PlayfieldObject> bestObject;
    float priorityAngle = kNoBlocker;
    float otherAngle = kNoBlocker;
    float objectAngle = kNoBlocker;
    bool metPriority = false;
    for (const Ref<PlayfieldObject>& candidate : candidates) {
        if (const Ref<Agent> other = candidate->playfieldObjectAgent) {
            const bool priority = other->relationships->GetRelCode(agent) == relStatus::Hostile || other->killForQuest;
            if (priority) {
                metPriority = true;
                // The comparison is strict, so of two candidates at the same angle the earlier one
                // stays.
                if (other->aimAtAngle < priorityAngle) {
                    priorityAngle = other->aimAtAngle;
                    bestPriority = other;
                }
            } else if (!metPriority && other->aimAtAngle < otherAngle) {
                otherAngle = other->aimAtAngle;
                bestOther = other;
            }
            continue;
        }
        const Ref<ObjectReal> object = candidate->playfieldObjectReal;
        // Agents were added before objects, so metPriority is settled by now. Once a hostile agent
        // or a quest kill is among the candidates, an ordinary object no longer counts.
        const bool counts = !metPriority || object->destroyForQuest || object->objectAgent || object->aimAtObject;
        if (counts && object->aimAtAngle < objectAngle) {
            objectAngle = object->aimAtAngle;
            bestObject = object;
        }
    }
    // An object that still counts goes before every agent, whatever the angles: a quest object 20
    // degrees off beats a hostile agent 5 degrees off.
    if (bestObject) {
        return bestObject;
    }
    return bestPriority ? bestPriority : bestOther;
}

void Movement::AutoAim(Ref<Agent> myAgent, Ref<PlayfieldObject> target, Ref<Bullet> bullet) {
    Vec2 aimPoint = target->tr->position().xy();
    const auto zeroIfNaN = [](float value) { return std::isnan(value) ? 0.0F : value; };
    if (target->node()->tag == "Agent") {
        const Vec2 velocity = target->rb ? target->rb->velocity() : Vec2();
        const float speed = static_cast<float>(bullet->speed);
        const Vec2 offset = aimPoint - myAgent->tr->position().xy();
        // The bullet meets the target at the time t where |offset + velocity * t| = speed * t,
        // which gives a * t * t + b * t + c = 0. For an offset of (0, 4), a velocity of (3, 0) and
        // a speed of 5, a is -16, b is 0 and c is 16. The roots are -1 and 1, so the aim point
        // moves 3 sideways, exactly 5 away.
        const float a =
            zeroIfNaN(velocity.x * velocity.x) + zeroIfNaN(velocity.y * velocity.y) - zeroIfNaN(speed * speed);
        const float b = 2 * (velocity.x * offset.x + velocity.y * offset.y);
        const float c = zeroIfNaN(offset.x * offset.x) + zeroIfNaN(offset.y * offset.y);
        const float discriminant = zeroIfNaN(b * b) - 4 * a * c;
        // Written as a negated test so that a NaN leaves here as well as a negative value. Without
        // a meeting time the rotation stays as it was.
        if (!(discriminant >= 0)) {
            return;
        }
        const float root = zeroIfNaN(std::sqrt(discriminant));
        // When a is 0 these divisions give no usable number; the branch for that case comes first
        // below and does not read them.
        const float t1 = (root - b) / (2 * a);
        const float t2 = (-b - root) / (2 * a);
        float lead = 0;
        if (a == 0) {
            // A target as fast as the bullet: the equation is linear, and only an approaching target can be met.
            lead = b < 0 ? std::max(0.0F, -c / b) : 0;
        } else if (t1 > 0 && t2 > 0) {
            // Both times are in the future, so the earlier meeting is taken. If neither root is
            // positive, lead stays 0 and the target's present position is used.
            lead = std::min(t1, t2);
        } else if (t1 > 0) {
            lead = t1;
        } else if (t2 > 0) {
            lead = t2;
        }
        aimPoint += velocity * lead;
        const bool simulatedHere = gc->serverPlayer || myAgent->localPlayer;
        // A blocked view of the lead point cancels the turn only on the server or for the local
        // player. Elsewhere the rotation is still applied. Passing myAgent makes HasLOSPosition
        // ignore the view cone.
        if (!myAgent->movement->HasLOSPosition(Vec3(aimPoint), "Normal", myAgent, target) && simulatedHere) {
            return;
        }
    } else if (!myAgent->movement->HasLOSPosition(Vec3(aimPoint), "Normal", myAgent, target)) {
        return;
    }
    const Vec2 direction = (aimPoint - tr->position().xy()).normalized();
    // The 90 degrees are taken off so that the node's up axis points along the direction: (1, 0)
    // has an angle of 0 and gives a rotation of -90.
    tr->setRotation(std::atan2(direction.y, direction.x) * kRadiansToDegrees - 90);
}

}  // namespace gorvanth
