// The interact key of a local player, the server's judgement of a client's request, the start of an interaction, and
// the doorway that holds a big agent back.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/interactions/interaction_targets.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/item.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// Things farther than this leave the reach, and so does the target of an interaction.
constexpr float kReach = 2.0F;
/// The key starts an interaction with an object or agent no farther than this.
constexpr float kStartReach = 1.5F;
/// Along either axis, how far a talk across a counter and a far interaction may stray from their targets.
constexpr float kCounterHold = 1.6F;
constexpr float kFarHold = 30;
/// A mind-controlled agent this near a door uses it when its controller presses the key.
constexpr float kMindControlDoorReach = 0.48F;
// Width and height that ClientInteract gives boxCollider2D once a request for an object or agent
// is granted.
constexpr float kClientGrantedReach = 1.7F;
/// A client that has waited this long for the server's answer stops counting.
constexpr float kLimboLimit = 5;
// Must stay above zero, because an interactingLimbo of 0 means that no answer is awaited.
constexpr float kLimboStart = 0.1F;

// The doorway of a big agent
constexpr float kDoorSideOffset = 0.64F;
// How close the agent may come from the north to a door facing N or S; the other three approaches
// use kHoldOtherSides.
constexpr float kHoldNorth = 0.4F;
constexpr float kHoldOtherSides = 0.32F;
// Beyond this distance the agent loses its side mark, though the helper remembers the door until
// kDoorwayForget.
constexpr float kDoorwayHoldDistance = 0.44F;
constexpr float kDoorwayForget = 1.56F;
// Stands for "no door" and must exceed kDoorwayForget, so that onFixedUpdate also drops a door it
// has just released.
constexpr float kNoDoorStuck = 9999;

bool meleeSwinging(const Agent& agent) {
    return agent.melee && agent.melee->attackAnimPlaying;
}

/// What keeps the key from being read this frame.
bool keyBlocked(const InteractionHelper& helper, const Agent& agent) {
    const MainGUI& gui = *agent.mainGUI;
    const InvInterface& inventory = *gui.invInterface;
    // A set interactionObject blocks the key, so a second interaction cannot start over a running
    // or requested one. An empty TriggerList blocks it too, except while mind-controlling, since
    // the doors of controlled agents are looked up in objectRealList instead. With a controller,
    // an open inventory blocks the key unless it is transparent.
    return gc->mainGUI->openedCharacterSelect || gui.openedScrollingMenu || gui.openedScrollingMenuPersonal ||
           gui.openedCharacterCreation || gui.openedQuestSheet ||
           (agent.controllerType != "Keyboard" && gui.openedInventory && !inventory.transparentInventory) ||
           inventory.justClosedInterface || inventory.justPressedInteract || inventory.justClosedMainMenu ||
           inventory.thrownItem || gui.showingTarget || helper.justThrewItem || gc->menuGUI->onMenu ||
           helper.interactionObject || agent.wasInteractingFar || gui.interfaceAnimsPlaying > 0 ||
           meleeSwinging(agent) || (helper.TriggerList.empty() && !agent.mindControlling) || agent.dead();
}

/// Lets each agent that this player mind-controls use the first door beside it. Answers whether the last one did.
bool useDoorsOfControlledAgents(Agent& controller) {
    bool doorUsed = false;
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> controlled = gc->agentList[i];
        if (!controlled || controlled->mindControlAgent != Ref<Agent>(&controller) || meleeSwinging(*controlled) ||
            controlled->prisoner != 0) {
            continue;
        }
        for (int j = 0; j < gc->objectRealList.size(); j++) {
            const Ref<Door> door = gc->objectRealList[j].as<Door>();
            if (!door) {
                continue;
            }
            const bool near =
                distance(door->tr->position().xy(), controlled->tr->position().xy()) < kMindControlDoorReach;
            // Overlapping colliders count only for a closed door, and catch an agent pressed
            // against it whose centre is still 0.48 or more away.
            const bool touching = !door->open() && door->objectCollider && controlled->agentCollider &&
                                  door->objectCollider->overlaps(controlled->agentCollider);
            if (near || touching) {
                // The search ends at the first door in list order, not the nearest, even if that
                // door answers false.
                doorUsed = door->MindControlInteract(Ref<Agent>(&controller), controlled);
                break;
            }
        }
    }
    return doorUsed;
}

void sendRequest(Agent& agent, const PlayfieldObject& target) {
    if (target.simpleObject) {
        agent.objectMult->CmdInteractSimpleObject(target.tr->position().xy());
    } else {
        agent.objectMult->CmdInteract(target.objectNetID);
    }
}

}  // namespace

// Stale state goes first: an interaction out of reach is ended and TriggerList is pruned before
// keyBlocked reads both. The key comes next, and the hold on counter and far interactions last.
void InteractionHelper::UpdateInteractionHelper() {
    Agent& self = *agent;
    const Vec2 here = self.tr->position().xy();
    if (interactionObject && distance(interactionObject->position().xy(), here) > kReach) {
        ExitRangeStopInteract();
    }
    pruneFarEntries();
    // Counts up from kLimboStart, so a wait that begins at 0.1 passes the limit of 5 after about
    // 4.9 seconds and falls back to 0, which means not waiting.
    if (interactingLimbo > 0) {
        interactingLimbo += Time::deltaTime();
        if (interactingLimbo > kLimboLimit) {
            interactingLimbo = 0;
        }
    }

    // Kept from before the press, because pressInteract can set interactionObject and so change
    // the answer. The transparent inventory below relies on this value to know whether the key was
    // already read this frame.
    const bool blocked = keyBlocked(*this, self);
    bool pressed = false;
    bool startedSomething = false;
    if (!blocked) {
        pressed = gc->playerControl->keyCheck(buttonType::Interact, agent);
        if (pressed) {
            const PressOutcome outcome = pressInteract();
            if (outcome == PressOutcome::AwaitingServer) {
                return;
            }
            startedSomething = outcome == PressOutcome::Started;
        }
    }
    InvInterface& inventory = *self.mainGUI->invInterface;
    if (self.controllerType != "Keyboard" && self.mainGUI->openedInventory && inventory.transparentInventory) {
        // Reads the key here only if the block above skipped it, so it is checked at most once a
        // frame.
        const bool pressNow = blocked ? gc->playerControl->keyCheck(buttonType::Interact, agent) : pressed;
        // A press that started nothing is spent on making the transparent inventory solid.
        // justPressedInteract then blocks the key for as long as it stays set.
        if (pressNow && !startedSomething) {
            inventory.transparentInventory = false;
            inventory.justPressedInteract = true;
        }
    }
    holdInteractionInReach();
    justThrewItem = false;
}

void InteractionHelper::pruneFarEntries() {
    const Vec2 here = agent->tr->position().xy();
    for (int i = 0; i < TriggerList.size(); i++) {
        const Ref<Node> entry = TriggerList[i];
        if (!entry) {
            TriggerList.removeAt(i);
            // Steps back so that the entry that slid into the freed slot is tested too.
            i--;
        } else if (distance(entry->position().xy(), here) > kReach) {
            // Far entries are only collected here and removed after the loop, so the index stays
            // valid.
            triggerListRemovals.add(entry);
        }
    }
    for (const Ref<Node>& gone : triggerListRemovals) {
        TriggerList.remove(gone);
    }
    // Emptied so that an entry that comes back into reach is not removed again on the next call.
    triggerListRemovals.clear();
}

/// A talk across a counter and a far interaction end once the player strays from their targets.
void InteractionHelper::holdInteractionInReach() {
    if (!interactionObject) {
        return;
    }
    // The gap is tested per axis, which makes the limit a square. Across a counter a gap of (1.3,
    // 1.3) holds although it is 1.84 long, while (1.7, 0) ends the talk.
    const Vec2 gap = interactionObject->position().xy() - agent->tr->position().xy();
    // The counter limit wins if both flags are set; -1 marks an interaction that has no limit of
    // this kind.
    const float limit = interactingCounter ? kCounterHold : (interactingFar ? kFarHold : -1);
    if (limit < 0 || (std::abs(gap.x) <= limit && std::abs(gap.y) <= limit)) {
        return;
    }
    const Ref<Node> parent = interactionObject->parent();
    Ref<PlayfieldObject> target =
        reach::isAgentSprite(interactionObject) ? reach::thingOf(interactionObject) : Ref<PlayfieldObject>();
    if (!target && parent) {
        target = parent->get<PlayfieldObject>();
    }
    if (target) {
        target->StopInteraction();
    }
}

// Tries the doors of controlled agents first, then the closest item, then the closest object or
// agent. An item takes the whole press: if it can't be picked up, the press ends there and does
// not pass on to closestObject.
InteractionHelper::PressOutcome InteractionHelper::pressInteract() {
    Agent& self = *agent;
    const bool doorUsed = self.mindControlling && useDoorsOfControlledAgents(self);
    if (closestItem && !doorUsed && !self.mindControlling && !TriggerList.empty()) {
        if (!pickUpClosestItem()) {
            return PressOutcome::Nothing;
        }
        refreashFrame = Time::frameCount();
        return PressOutcome::Started;
    }
    // While mind-controlling, the player can still choose an agent, but not an object.
    const bool agentChosen = closestObject && reach::isAgentSprite(closestObject);
    const bool objectChosen = closestObject && reach::isObjectSprite(closestObject) && !self.mindControlling;
    if (doorUsed || TriggerList.empty() || !(agentChosen || objectChosen)) {
        return PressOutcome::Nothing;
    }
    return startWithClosest(agentChosen);
}

/// Answers false for an item that someone else is busy with.
bool InteractionHelper::pickUpClosestItem() {
    const Ref<Item> item = reach::itemOf(closestItem);
    if (!item || item->interactingAgent || item->someoneInteracting()) {
        return false;
    }
    // A server player takes the item directly. A client checks its own inventory first and asks
    // the server only if there is room.
    if (gc->serverPlayer) {
        item->Interact(agent);
    } else if (agent->inventory->hasEmptySlotForItem(item->invItem)) {
        agent->objectMult->CmdInteract(item->objectNetID);
    } else {
        // A full inventory still counts as a started press, so the same press does not also turn a
        // transparent inventory solid.
        agent->inventory->PlayerFullResponse(agent);
    }
    return true;
}

InteractionHelper::PressOutcome InteractionHelper::startWithClosest(bool agentChosen) {
    Agent& self = *agent;
    const Ref<Node> sprite = closestObject;
    const Ref<PlayfieldObject> target = reach::thingOf(sprite);
    if (!target || !target->interactable()) {
        return PressOutcome::Nothing;
    }
    // Stays empty when an agent was chosen, so the object tests below have to allow for null.
    const Ref<ObjectReal> object = agentChosen ? Ref<ObjectReal>() : reach::objectOf(sprite);
    bool checked = false;
    if (agentChosen) {
        checked = CanInteractWithAgent(reach::agentOf(sprite));
    } else if (object) {
        // An object with a commander answers to that commander alone; one without answers to
        // anyone, as long as nobody is using it.
        checked = !object->someoneInteracting() && !object->interactingAgent && !object->tempNoInteractions &&
                  (!object->commander || object->commander == agent);
    }
    bool nearEnough = distance(target->tr->position().xy(), self.tr->position().xy()) <= kStartReach && checked;
    // While hoisting, this answer replaces the one from distance and availability: a Door passes,
    // and anything else, agents included, is refused.
    if (self.isHoisting) {
        nearEnough = object && object->objectName() == "Door";
    }
    if (self.statusEffects->hasTrait("CantInteract") &&
        !(object && oneOf(object->objectName(), {"Elevator", "Podium"}))) {
        self.SayDialogue("CantInteract");
        return PressOutcome::Nothing;
    }
    // A counter or bars also needs an agent close behind it who may be talked to. That check runs
    // last, once the target is known to be near enough.
    if (!nearEnough || (reach::isCounterOrBars(object) && !canInteractCounter(sprite))) {
        return PressOutcome::Nothing;
    }
    // Must be set before AfterInteract, which works out from this sprite whether an object, item
    // or agent is being used.
    interactionObject = sprite;
    previousInteractionObject = sprite;
    if (self.gun && self.gun->visibleGun) {
        self.gun->HideGun();
    }
    // There are three ways to start. With authority here, the target interacts at once; an
    // immediate target acts locally and the server is told as well; anything else waits for the
    // server's answer.
    if (gc->serverPlayer || gc->clientControlling) {
        target->Interact(agent);
        AfterInteract(target->node());
    } else if (target->immediateInteractions) {
        target->InteractImmediate(agent);
        sendRequest(self, *target);
        AfterInteract(target->node());
    } else {
        // interactionObject stays set during the wait, which keeps further presses out.
        // AfterInteract is not called on this path.
        interactingLimbo = kLimboStart;
        sendRequest(self, *target);
        return PressOutcome::AwaitingServer;
    }
    return PressOutcome::Started;
}

// Judges a request on behalf of this helper's agent. Objects and agents are answered with
// InteractSuccess or InteractFail and then marked as taken, so that the busy test at the top turns
// down the next request.
void InteractionHelper::ClientInteract(Ref<PlayfieldObject> target) {
    ObjectMult& mult = *agent->objectMult;
    if (target->interactingAgent || target->someoneInteracting() || !target->node()->activeInHierarchy()) {
        mult.InteractFail(target);
        return;
    }
    if (target->playfieldObjectType == "Item") {
        // An item already being picked up is passed over without a reply, so a repeated request
        // can't pick it up twice.
        if (!target->playfieldObjectItem->pickingUp) {
            target->Interact(agent);
        }
        return;
    }
    if (target->playfieldObjectType == "ObjectReal") {
        ObjectReal& object = *target->playfieldObjectReal;
        if (object.destroyed() || object.destroying) {
            mult.InteractFail(target);
            return;
        }
        // The agent behind a counter is taken together with it, so nobody can talk to that agent
        // directly in the meantime. The agent is tested before anything is marked, so a refusal
        // leaves both free.
        if (const Ref<Agent> behind = object.counterAgent) {
            if (behind->someoneInteracting() || !canInteractCounter(object.objectSprite->node())) {
                mult.InteractFail(target);
                return;
            }
            behind->interactingAgent = agent;
            behind->setSomeoneInteracting(true);
        }
        mult.InteractSuccess(target);
        target->interactingAgent = agent;
        target->setSomeoneInteracting(true);
        gc->playerAgent->SetCheckUseWithItemsAgain(target->playfieldObjectReal);
    } else if (target->playfieldObjectType == "Agent") {
        const Agent& other = *target->playfieldObjectAgent;
        // A dead agent is normally refused, but one who is bodyGuarded stays open to a client with
        // the Bodyguard trait, matching the exception in the talk rules.
        const bool guardedClient = other.oma->bodyGuarded() && agent->statusEffects->hasTrait("Bodyguard");
        if ((other.dead() && !guardedClient) || other.gettingArrestedByAgent || other.objectMult->gettingBitByAgent) {
            mult.InteractFail(target);
            return;
        }
        mult.InteractSuccess(target);
        target->interactingAgent = agent;
        target->setSomeoneInteracting(true);
    } else {
        return;
    }
    // Reached only after a granted object or agent; items and refusals have returned by now.
    boxCollider2D->setSize({kClientGrantedReach, kClientGrantedReach});
}

void InteractionHelper::AfterInteract(Ref<Node> other) {
    // Fills one of the three typed references, and only while all are empty, so a repeated call
    // keeps the first answer.
    if (interactionObject && !interactionAgent && !interactionObjectReal && !interactionItem) {
        if (reach::isObjectSprite(interactionObject)) {
            interactionObjectReal = reach::objectOf(interactionObject);
        } else if (reach::isItemImage(interactionObject)) {
            interactionItem = reach::itemOf(interactionObject);
        } else if (reach::isAgentSprite(interactionObject)) {
            interactionAgent = reach::agentOf(interactionObject);
        }
    }
    // The name display belongs to a local player's interface.
    const Ref<WorldSpaceGUI> gui = agent->localPlayer ? agent->worldSpaceGUI : Ref<WorldSpaceGUI>();
    const bool nameShown = gui && gui->objectNameDisplayText;
    if (interactionObjectReal) {
        if (nameShown) {
            gui->ShowObjectNameDisplay();
            interactionObjectReal->SetObjectNameDisplay(agent);
        }
        interactionObjectReal->objectSprite->SetHighlight("Off", agent);
        highlightedObject = {};
    } else if (interactionAgent) {
        if (nameShown) {
            gui->ShowObjectNameDisplay();
            gui->objectNameDisplayText->text = interactionAgent->agentRealName;
        }
        interactionAgent->objectSprite->SetHighlight("Off", agent);
        highlightedObject = {};
        // The node passed in can be a counter although the interaction is with an agent, in which
        // case the counter's highlight must go off as well.
        if (other) {
            if (const Ref<ObjectReal> counter = other->get<ObjectReal>(); reach::isCounterOrBars(counter)) {
                counter->objectSprite->SetHighlight("Off", agent);
            }
        }
    }
    start(JustInteracted(), "JustInteracted");
}

// Holds the flag up until the routine resumes on the next frame, so that other code can recognise
// a fresh interaction.
Routine InteractionHelper::JustInteracted() {
    justStartedInteracting = true;
    co_await nextFrame();
    justStartedInteracting = false;
}

// Two members share a name: the helper's doorStuck is the door itself, while self.doorStuck is a
// number for the side the agent is on, 0 for none and 1 to 4 for north, south, east and west.
void InteractionHelper::onFixedUpdate() {
    Agent& self = *agent;
    if (!self.bigCollider || self.shrunk) {
        self.doorStuck = 0;
        return;
    }
    if (!doorStuck || self.agentSpriteTransform->localScale().x > 1) {
        self.doorStuck = 0;
        doorStuckDist = kNoDoorStuck;
    } else {
        doorStuckDist = distance(tr->position().xy(), doorStuck->tr->position().xy());
        if (doorwayHolds()) {
            holdInDoorway();
            if (doorStuckDist <= kDoorwayHoldDistance && self.doorStuck == 0 && meleeSwinging(self)) {
                self.tr->setPositionXY(self.previousPosition);
            }
            if (doorStuckDist > kDoorwayHoldDistance) {
                self.doorStuck = 0;
            }
        } else {
            self.doorStuck = 0;
        }
    }
    // Also true right after a release above, since 9999 exceeds 1.56. Between 0.44 and 1.56 the
    // door is kept but the agent carries no side mark.
    if (doorStuckDist > kDoorwayForget) {
        self.doorStuck = 0;
        doorStuck = {};
        doorStuckDist = kNoDoorStuck;
    }
    // Taken after any hold, so the next step is measured from the corrected position and not from
    // the one that was refused.
    previousFixedPos = self.tr->position().xy();
}

/// A door, or a broken window, holds only where wall stands on both its sides.
bool InteractionHelper::doorwayHolds() const {
    // An unbroken window can't be walked through, so there is no doorway to hold.
    if (doorStuck->isWindow && !doorStuck->destroyed()) {
        return false;
    }
    const Vec2 door = doorStuck->tr->position().xy();
    const bool northSouth = oneOf(doorStuck->direction(), {"N", "S"});
    // The sides lie across the facing: a door at (10, 5) facing N looks for wall at (10.64, 5) and
    // (9.36, 5), one facing E at (10, 5.64) and (10, 4.36).
    const Vec2 side = northSouth ? Vec2(kDoorSideOffset, 0) : Vec2(0, kDoorSideOffset);
    return gc->tileInfo->IsOverlapping(door + side, "Wall") && gc->tileInfo->IsOverlapping(door - side, "Wall");
}

/// Marks the side of the door that the agent is on, and takes back a step that would squeeze it through the frame.
void InteractionHelper::holdInDoorway() {
    Agent& self = *agent;
    const Vec2 door = doorStuck->tr->position().xy();
    Vec2 pos = self.tr->position().xy();
    const std::string& facing = doorStuck->direction();
    if (oneOf(facing, {"N", "S"})) {
        if (pos.y > door.y) {
            self.doorStuck = 1;
            // Only a step towards the door is undone, and only along this axis. With the door at y
            // 5, a step from 5.42 to 5.35 leaves a gap of 0.35, under 0.4, so y returns to 5.42;
            // moving away or sideways stays free.
            if (pos.y < previousFixedPos.y && pos.y - door.y < kHoldNorth) {
                pos.y = previousFixedPos.y;
            }
        } else {
            self.doorStuck = 2;
            if (pos.y > previousFixedPos.y && door.y - pos.y < kHoldOtherSides) {
                pos.y = previousFixedPos.y;
            }
        }
    } else if (oneOf(facing, {"E", "W"})) {
        // The same rule along x, with 0.32 on both sides. An agent exactly level with the door
        // counts as west, as it counts as south in the branch above.
        if (pos.x > door.x) {
            self.doorStuck = 3;
            if (pos.x < previousFixedPos.x && pos.x - door.x < kHoldOtherSides) {
                pos.x = previousFixedPos.x;
            }
        } else {
            self.doorStuck = 4;
            if (pos.x > previousFixedPos.x && door.x - pos.x < kHoldOtherSides) {
                pos.x = previousFixedPos.x;
            }
        }
    }
    if (pos != self.tr->position().xy()) {
        self.tr->setPositionXY(pos);
    }
}

}  // namespace gorvanth
