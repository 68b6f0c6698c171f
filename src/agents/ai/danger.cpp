// Danger zones: who walks in and out of them, their timers, and their removal, at once or after the path graph
// around them has been restored.
#include "agents/ai/danger.h"

#include "agents/agent.h"
#include "agents/ai/danger_detector.h"
#include "agents/ai/danger_rel.h"
#include "agents/body/agent_collider_box.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object_pool.h"
#include "world/objects/object_sprite.h"
#include "world/objects/playfield_object.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// A source moving faster than this registers no objects; a speed of exactly 10 still does.
constexpr float kSlowSourceSpeed = 10;
constexpr float kSawBladeRunTime = 1.2F;
// Seconds that DestroyLateWait pauses before it clears the path penalty.
constexpr float kLateRemovalDelay = 0.1F;
constexpr float kDefaultRadius = 0.76F;

/// The agent whose contact box this collider is.
Ref<Agent> agentOfSprite(Ref<Collider> collider) {
    // An empty result means the collider has no contact box or no sprite behind it, so callers
    // test it before use.
    const Ref<AgentColliderBox> box = collider->get<AgentColliderBox>();
    if (!box || !box->objectSprite) {
        return {};
    }
    return box->objectSprite->agent;
}

void addOnce(List<Ref<Node>>& list, Ref<Node> node) {
    if (!list.contains(node)) {
        list.add(node);
    }
}

}  // namespace

// The awoken flag makes a repeated call harmless. With pooling on, the collider stays off until
// DoEnable, so a zone waiting in the pool triggers nothing.
void Danger::onCreate() {
    if (awoken) {
        return;
    }
    awoken = true;
    tr = node();
    go = node();
    dangerCollider = get<Collider>();
    graphUpdateScene = get<PathArea>();
    if (gc->activePooling && dangerCollider) {
        dangerCollider->setEnabled(false);
    }
}

// Resets a zone for its next use. Type, size, source and lists are wiped here, so whoever
// configures the zone must do so after this call. Position, half extents and the box and circle
// flags keep their old values.
void Danger::DoEnable() {
    if (doTempAwake) {
        return;
    }
    // Without pooling the zone enters dangerList here, and the check keeps it from being listed
    // twice.
    if (!gc->activePooling && !gc->dangerList.contains(this)) {
        gc->dangerList.add(this);
    }
    if (dangerCollider) {
        dangerCollider->setEnabled(true);
    }
    dangerType.clear();
    dangerTypeCode = dangerStatus::None;
    dangerSize.clear();
    dangerSizeCode = dangerSizeType::None;
    noFlee = false;
    avoidInCombat = true;
    dangerHate = 0;
    prison = 0;
    startingChunk = 0;
    // A negative timer is never counted down by UpdateDanger, so the zone has no time limit until
    // one is set.
    timer = -1;
    playfieldObject = {};
    agent = {};
    item = {};
    objectReal = {};
    objectList = {};
    dangerTargets = {};
    colliderList = {};
    // Both flags must be cleared, or DestroyLate would return early on a reused zone.
    destroying = false;
    destroyingLate = false;
    dangerRadius = 0;
}

// Who is inside

void Danger::onTriggerEnter(Ref<Collider> other) {
    // In multiplayer only the server records who enters.
    if (gc->multiplayerMode && !gc->serverPlayer) {
        return;
    }
    const Ref<Node> otherNode = other->node();
    if (otherNode->tag == "AgentSprite") {
        AgentEntered(other);
    } else if (otherNode->tag == "ObjectReal") {
        ObjectEntered(otherNode);
    }
}

// Does nothing for an agent that already lists this zone. Otherwise agent and zone are linked both
// ways, and a fresh unseen DangerRel lets AssessDanger decide later whether the agent has noticed
// it.
void Danger::AgentEntered(Ref<Collider> sprite) {
    const Ref<Agent> inside = agentOfSprite(sprite);
    if (!inside || inside->dangers.contains(this)) {
        return;
    }
    inside->dangers.add(this);
    colliderList.add(sprite->node());
    const Shared<DangerRel> rel = makeShared<DangerRel>();
    rel->myDanger = this;
    inside->dangerRels.add(rel);
    if (oneOf(dangerType, {"Major", "Hole"})) {
        if (!inside->dangersAvoid.contains(this)) {
            inside->dangersAvoid.add(this);
        }
        addOnce(objectList, sprite->node());
    }
    // A fire spewer's run is switched off again in onTriggerExit. A saw blade's run gets a
    // duration instead, and leaving the zone does not end it.
    if (dangerType == "FireSpewer") {
        inside->SetTempRun(true, 0);
    } else if (dangerType == "SawBlade") {
        inside->SetTempRun(true, kSawBladeRunTime);
    }
}

// Objects count only while the zone has a source with a rigid body that is slow enough: at speed
// 12 the contact is ignored, at 8 it is recorded.
void Danger::ObjectEntered(Ref<Node> object) {
    if (!playfieldObject || !playfieldObject->rb || playfieldObject->rb->speed() > kSlowSourceSpeed ||
        objectList.contains(object)) {
        return;
    }
    objectList.add(object);
    colliderList.add(object);
    // Runs once per object during a use of the zone, because objectList keeps objects that have
    // left and the check above then turns them away.
    if (agent && dangerType == "Major") {
        gc->OwnCheck(agent, object, "Normal", 0);
    }
}

void Danger::onTriggerExit(Ref<Collider> other) {
    const Ref<Node> otherNode = other->node();
    if (otherNode->tag == "AgentSprite") {
        if (const Ref<Agent> inside = agentOfSprite(other)) {
            inside->dangers.remove(this);
            inside->dangersAvoid.remove(this);
            if (dangerType == "FireSpewer") {
                inside->SetTempDontMove(false);
                inside->SetTempRun(false, 0);
            } else if (dangerType == "SawBlade") {
                inside->SetTempDontMove(false);
            }
        }
        colliderList.remove(otherNode);
    } else if (otherNode->tag == "ObjectReal") {
        colliderList.remove(otherNode);
    }
}

// Lifetime

void Danger::UpdateDanger() {
    // With 0.05 left and ticks of 0.02, the timer goes 0.03, 0.01, -0.01 and the third tick
    // removes the zone. A timer of 0 or below never starts, so expiry fires once.
    if (timer > 0) {
        timer -= Time::deltaTime();
        if (timer <= 0) {
            DestroyMe(false);
        }
    }
}

// Clears the references to this zone from the game lists, the agents and its source before the
// node goes back to the pool, where a leftover reference would point at a reused zone.
void Danger::DestroyMe(bool noRecycle) {
    gc->dangerList.remove(this);
    gc->dangerListNoCollider.remove(this);
    const Ref<Danger> self = this;
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> other = gc->agentList[index];
        if (!other) {
            continue;
        }
        other->dangers.remove(self);
        other->dangersAvoid.remove(self);
        // Walks backwards because removeAt shifts the later entries down, and a forward walk would
        // skip one.
        for (int relIndex = other->dangerRels.size() - 1; relIndex >= 0; --relIndex) {
            if (other->dangerRels[relIndex]->myDanger == self) {
                other->dangerRels.removeAt(relIndex);
            }
        }
    }
    // Agents still inside get no exit handling from here, so their movement hold is lifted
    // directly.
    for (const Ref<Node> inside : colliderList) {
        if (!inside) {
            continue;
        }
        if (const Ref<AgentColliderBox> box = inside->get<AgentColliderBox>();
            box && box->objectSprite && box->objectSprite->agent) {
            box->objectSprite->agent->SetTempDontMove(false);
        }
    }
    // If the source has since been given another danger, that link is left alone.
    if (playfieldObject && playfieldObject->danger == self) {
        playfieldObject->danger = {};
        playfieldObject->hasDanger = false;
    }
    if (gc->activePooling && dangerCollider) {
        dangerCollider->setEnabled(false);
    }
    // With noRecycle the node stays with the caller, except during a level transition, when it is
    // given back regardless.
    if (!noRecycle || gc->levelTransitioning) {
        pool::giveBack(node());
    }
}

// Moves the zone under dangersNest first, so the activity test below sees it under its new parent.
// The destroyingLate flag allows only one waiting routine at a time.
void Danger::DestroyLate() {
    if (gc->dangersNest) {
        node()->setParent(gc->dangersNest);
    }
    if (!node()->activeInHierarchy() || destroyingLate) {
        return;
    }
    destroyingLate = true;
    start(DestroyLateWait());
}

// The penalty has to be cleared and the tiles refreshed while the zone still has its path area and
// position, so DestroyMe comes last. A zone lacking a collider or path area skips straight to
// removal.
Routine Danger::DestroyLateWait() {
    co_await seconds(kLateRemovalDelay);
    if (dangerCollider && graphUpdateScene) {
        graphUpdateScene->penaltyDelta = 0;
        graphUpdateScene->apply();
        gc->tileInfo->RefreshPenalties(node()->position().xy());
    }
    DestroyMe(false);
}

// The detector belongs to the agent on its parent node; without a parent, the link stays empty.
void DangerDetector::onStart() {
    if (const Ref<Node> parent = node()->parent()) {
        agent = parent->get<Agent>();
    }
}

// The templates: plain, round and box-shaped zones

namespace {

Ref<Node> zoneRoot(Ref<Node> root) {
    root->tag = "Danger";
    root->setLayer(Layer::Danger);
    return root;
}

// Collider and path area are added before Danger, whose onCreate looks both up on the same node.
void buildDanger(Ref<Node> root) {
    addCircleTrigger(zoneRoot(root), kDefaultRadius);
    root->add<PathArea>()->blocking = PathBlocking::Never;
    root->add<Danger>();
}

void buildDangerCircle(Ref<Node> root) {
    addCircleTrigger(zoneRoot(root), kDefaultRadius);
    root->add<PathArea>()->blocking = PathBlocking::Never;
    root->add<Danger>();
}

void buildDangerBox(Ref<Node> root) {
    addBoxTrigger(zoneRoot(root), {1, 1});
    root->add<PathArea>()->blocking = PathBlocking::Never;
    root->add<Danger>();
}

// The first two names build the same round zone; only the box template differs in shape.
const Template kDanger("Danger", buildDanger);
const Template kDangerCircle("DangerCircleCollider", buildDangerCircle);
const Template kDangerBox("DangerBoxCollider", buildDangerBox);

}  // namespace

}  // namespace gorvanth
