// The book-keeping of an agent's reach: what enters and leaves it, the end of an interaction whose target walks off,
// the reset of a pooled agent and the touch button that shows whether anything is in reach.
#include "agents/interactions/interaction_helper.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_targets.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "input/touch/ui_handle.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

/// A stay event recomputes the choice only once the refresh mark is older than this many frames.
constexpr int kStayQuietFrames = 8;
/// `ExitRangeAll` gives up after this many rounds, so an entry that cannot leave does not hold it forever.
constexpr int kExitAllRounds = 50;
constexpr float kNoDoorStuck = 9999;
constexpr float kNoChoice = 1000;
constexpr float kAgentColliderRadius = 0.24F;

bool bigAndUnshrunk(const Agent& agent) {
    return agent.bigCollider && !agent.shrunk;
}

/// The door or window of an object sprite, for the big agent's doorway book-keeping.
Ref<ObjectReal> doorOrWindowOf(const Ref<Node>& sprite) {
    if (!reach::isObjectSprite(sprite)) {
        return {};
    }
    const Ref<ObjectReal> object = reach::objectOf(sprite);
    return object && (object->isDoor || object->isWindow) ? object : Ref<ObjectReal>();
}

}  // namespace

/// The range sits on the agent's second child, whose parent is the agent.
void InteractionHelper::onCreate() {
    tr = node();
    go = node();
    boxCollider2D = get<BoxCollider>();
    agent = node()->parent()->get<Agent>();
    doorStuckDist = kNoDoorStuck;
}

void InteractionHelper::onTriggerEnter(Ref<Collider> other) {
    EnterDetails(other);
}

void InteractionHelper::onTriggerStay(Ref<Collider> other) {
    if (refreashFrame < Time::frameCount() - kStayQuietFrames) {
        EnterDetails(other);
    }
}

void InteractionHelper::onTriggerExit(Ref<Collider> other) {
    ExitRange(reach::spriteNodeOf(other->node()));
    if (!agent->disappeared() && node()->activeInHierarchy() && !agent->revertingAgent) {
        refreashFrame = Time::frameCount();
    }
}

void InteractionHelper::onLateUpdate() {
    const Ref<UIHandle> handle = UIHandle::Instance;
    // The touch controls are the touch player's: a pad player beside him does not light his interact button.
    if (!handle || !handle->BtnA || !agent->localPlayer || agent != gc->playerAgent) {
        return;
    }
    if (const Ref<Image> image = handle->BtnA->get<Image>()) {
        image->sprite = handle->BtnAImage[TriggerList.empty() ? 0 : 1];
    }
}

void InteractionHelper::EnterRange(Ref<Node> myObject) {
    if (!gc->loadComplete || !myObject) {
        return;
    }
    myObject = reach::spriteNodeOf(myObject);
    if (TriggerList.contains(myObject)) {
        return;
    }
    if (!reach::isObjectSprite(myObject) && !reach::isAgentSprite(myObject) && !reach::isItemImage(myObject)) {
        return;
    }
    if (reach::isAgentSprite(myObject)) {
        const Ref<Agent> other = reach::agentOf(myObject);
        if (!other || other == agent || other->inCombat) {
            return;
        }
    }
    TriggerList.add(myObject);
    if (!bigAndUnshrunk(*agent)) {
        return;
    }
    // The doorway book-keeping never stops the entry itself.
    try {
        if (const Ref<ObjectReal> doorway = doorOrWindowOf(myObject)) {
            doorStuckList.add(doorway);
            const float gap = distance(doorway->tr->position().xy(), tr->position().xy());
            if (gap < doorStuckDist) {
                doorStuck = doorway;
                doorStuckDist = gap;
            }
        }
    } catch (const std::exception&) {
    }
}

void InteractionHelper::ExitRange(Ref<Node> myObject) {
    if (!myObject) {
        TriggerList.remove(myObject);
        return;
    }
    const bool objectSprite = reach::isObjectSprite(myObject);
    if (!objectSprite && !reach::isAgentSprite(myObject) && !reach::isItemImage(myObject)) {
        return;
    }
    if (justStartedInteracting) {
        const Ref<ObjectReal> object = objectSprite ? reach::objectOf(myObject) : Ref<ObjectReal>();
        if (!object || !object->isDoor) {
            return;
        }
    }
    TriggerList.remove(myObject);
    forgetDoorway(myObject);
    // Taking the highlight away may meet a thing that is on its way out; it counts as done all the same.
    try {
        if (const Ref<ObjectSprite> look = myObject->get<ObjectSprite>()) {
            look->SetHighlight("Off", agent);
            if (highlightedObject == myObject ||
                (look->playFieldObject && look->playFieldObject->node() == highlightedObject)) {
                highlightedObject = {};
            }
        }
    } catch (const std::exception&) {
    }
    if (myObject == interactionObject && (gc->serverPlayer || !reach::isAgentSprite(myObject))) {
        ExitRangeStopInteract();
    }
    if (myObject == closestItem) {
        closestItem = {};
    } else if (myObject == closestObject) {
        closestObject = {};
    }
}

/// The doorway book-keeping of a big agent when a door or window leaves its reach.
void InteractionHelper::forgetDoorway(const Ref<Node>& sprite) {
    if (!bigAndUnshrunk(*agent)) {
        return;
    }
    try {
        const Ref<ObjectReal> doorway = doorOrWindowOf(sprite);
        if (!doorway) {
            return;
        }
        doorStuckList.remove(doorway);
        if (doorway != doorStuck) {
            return;
        }
        doorStuck = {};
        doorStuckDist = kNoDoorStuck;
        if (agent->agentSpriteTransform->localScale().x <= 1) {
            agent->agentCollider->setRadius(kAgentColliderRadius);
        }
        agent->doorStuck = 0;
        for (const Ref<ObjectReal>& other : doorStuckList) {
            if (!other) {
                continue;
            }
            const float gap = distance(other->tr->position().xy(), tr->position().xy());
            if (gap < doorStuckDist) {
                doorStuck = other;
                doorStuckDist = gap;
            }
        }
    } catch (const std::exception&) {
    }
}

void InteractionHelper::ExitRangeAll() {
    for (int round = 0; round < kExitAllRounds && !TriggerList.empty(); ++round) {
        ExitRange(TriggerList[0]);
    }
}

void InteractionHelper::ExitRangeStopInteract() {
    if (interactingFar || !interactionObject) {
        return;
    }
    Ref<PlayfieldObject> target;
    if (reach::isObjectSprite(interactionObject)) {
        const Ref<Node> parent = interactionObject->parent();
        target = parent ? parent->get<PlayfieldObject>() : Ref<PlayfieldObject>();
    } else if (reach::isAgentSprite(interactionObject)) {
        const Ref<ObjectSprite> look = interactionObject->get<ObjectSprite>();
        target = look ? look->playFieldObject : Ref<PlayfieldObject>();
    }
    if (!target) {
        return;
    }
    target->exitingRange = true;
    target->interactingAgent = agent;
    target->StopInteraction();
    target->exitingRange = false;
}

void InteractionHelper::RefreshMe() {
    refreashFrame = Time::frameCount();
}

void InteractionHelper::RefreshLocalPlayers() {
    for (int i = 0; i < gc->playerAgentList.size(); i++) {
        const Ref<Agent> player = gc->playerAgentList[i];
        const Ref<InteractionHelper> helper = player->interactionHelper;
        if (player->localPlayer && helper && helper->isActiveAndEnabled()) {
            helper->RefreshMe();
        }
    }
}

void InteractionHelper::RevertAllVars() {
    TriggerList.clear();
    justThrewItem = false;
    clientInteracting = false;
    interactionObject = {};
    previousInteractionObject = {};
    interactionAgent = {};
    interactionObjectReal = {};
    interactionItem = {};
    highlightedObject = {};
    closestObject = {};
    closestItem = {};
    doorStuck = {};
    interactingFar = false;
    interactingCounter = false;
    interactingLimbo = 0;
    highestDistanceObject = kNoChoice;
    highestDistanceItem = kNoChoice;
    doorStuckDist = kNoDoorStuck;
    doorStuckList.clear();
    refreashFrame = Time::frameCount();
}

}  // namespace gorvanth
