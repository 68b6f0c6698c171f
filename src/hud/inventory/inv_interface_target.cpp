// Target mode: an item or an order waits for the player to pick what it is aimed at. Valid targets carry this
// player's "Target" mark, a text under the cursor names the action, and playing alone the game may slow down.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/interactions/agent_interactions.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/target.h"
#include "input/target_image.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "text/name_db.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Runs target mode from start to finish for one player's inventory interface. Either ShowTarget
// records what is being aimed in MainGUI, raises the showingTarget flags and starts TargetRefresh,
// which has ShowTarget2 work out the marks at intervals. HideTarget undoes this: it lowers the
// flags, forgets the item or the order giver, stops the task and unmarks agents and objects.
// TargetAnywhere deals with orders aimed at the ground and ends the mode once such an order is
// taken. The mode's state is split between this interface, MainGUI and player->target, so both
// showingTarget flags have to change together.
constexpr float kSlowMotion = 0.2f;
/// How often the marks of valid targets are worked out again, in seconds of game time.
constexpr float kTargetRefreshPeriod = 0.5f;

/// The touch layer picks targets for the touch player alone; a pad player beside him aims his own cursor.
Ref<MobileControllerManager> touchControls(const Ref<MainGUI>& gui) {
    // Gives an empty reference on other versions or for another player's GUI, so callers test the
    // result before using it.
    return gc->phoneVersion && gui == gc->mainGUI ? MobileControllerManager::Instance()
                                                  : Ref<MobileControllerManager>();
}

// Sets the scale without saving the old one; HideTarget goes back to gc->selectedTimeScale
// instead.
void slowDownWhenAlone() {
    if (!gc->coopMode && !gc->fourPlayerMode && !gc->multiplayerMode && gc->sessionDataBig->slowMotionMenus) {
        gc->mainTimeScale = kSlowMotion;
    }
}

void setCanvas(Ref<Canvas> canvas, bool enabled) {
    if (canvas) {
        canvas->setEnabled(enabled);
    }
}

// Empty when there is no world GUI or nothing is being interacted with; both ShowTarget overloads
// then skip stopping an interaction.
Ref<PlayfieldObject> interactionObjectOf(const WorldSpaceGUI* world) {
    if (!world || !world->intObject) {
        return {};
    }
    return world->intObject->get<PlayfieldObject>();
}

/// Clears one thing's mark for this player, then marks it again when the test holds.
template <class Valid>
void remark(Ref<PlayfieldObject> thing, Ref<Agent> player, Valid&& valid) {
    ObjectSprite& sprite = *thing->objectSprite;
    // Player numbers start at 1 and this array at 0, so player 3 uses entry 2. The player passed
    // in must therefore have a number of at least 1.
    sprite.useWithItem2[player->isPlayer - 1] = false;
    if (valid(thing)) {
        sprite.SetHighlight("Target", player);
    }
}

void markIfValid(Ref<PlayfieldObject> thing, Ref<Agent> player, Ref<PlayfieldObject> targeting) {
    if (targeting->TargetObject(thing, "")) {
        thing->objectSprite->SetHighlight("Target", player);
    }
}

// Reads the object without a null check, so the caller has to test it first, as ShowTarget2 does
// earlier in the same condition.
bool lockedDoor(const Ref<ObjectReal>& object) {
    if (object->objectName() != "Door") {
        return false;
    }
    const Ref<Door> door = object.as<Door>();
    return door && door->locked();
}

/// Takes one thing's "Target" mark off for this player.
void unmark(Ref<PlayfieldObject> thing, int index, Ref<Agent> player) {
    ObjectSprite& sprite = *thing->objectSprite;
    // The highlight is reset just when it is not off already, while the useWithItem2 flag below is
    // cleared in either case.
    if (sprite.bigHighlight[index] != "BigHighlightOff") {
        // Raised for the length of the SetHighlight call and lowered straight after it.
        sprite.mustRefreshColor = true;
        sprite.SetHighlight("BigHighlightOff", player);
        sprite.mustRefreshColor = false;
    }
    sprite.useWithItem2[index] = false;
}

/// The other local players still choosing a target get their marks back after this one's were taken off.
void remarkOtherPlayers(Ref<Agent> player) {
    if (!gc->localCoop()) {
        return;
    }
    for (int number = 1; number <= 4; ++number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        // Calling ShowTarget2 directly restores the marks now, without waiting for that player's
        // next refresh.
        if (gui && gui->agent != player && gui->showingTarget && gui->invInterface) {
            gui->invInterface->ShowTarget2();
        }
    }
}

}  // namespace

// Starts aiming an item. A "Combine" item keeps the inventory in use and opens it if need be,
// while other types clear the screen's GUI first.
void InvInterface::ShowTarget(Shared<InvItem> item) {
    const Ref<Agent> player = mainGUI->agent;
    showingTarget = true;
    if (const Ref<MobileControllerManager> touch = touchControls(mainGUI)) {
        touch->StartToUseTarget(item->invItemName);
    }
    if (item->itemType == "Combine") {
        cursorTextString3->text = gc->nameDB->GetName("Combine", "Interface");
        if (!mainGUI->openedInventory) {
            // Raised around ShowInventory alone, so that opening the bag does not end the mode
            // being started here.
            mainGUI->dontHideTarget = true;
            mainGUI->ShowInventory({});
            mainGUI->dontHideTarget = false;
        }
    } else {
        gc->audioHandler->Play(player, "BeginCombine");
        mainGUI->HideEverything();
        worldSpaceGUI->HideEverything();
        cursorTextString3->text = gc->nameDB->GetName("Verb" + item->invItemName, "Interface");
    }
    HideThrownItem();
    setCanvas(cursorTextCanvas3, true);
    mainGUI->showingTarget = true;
    AimTargetAhead(*player);
    mainGUI->targetItem = item;
    player->target->targetType = "Item";
    if (const Ref<PlayfieldObject> object = interactionObjectOf(&*worldSpaceGUI)) {
        // An interaction that belongs to another agent is left running; the overload for orders
        // makes no such check.
        if (object->interactingAgent == player || !object->interactingAgent) {
            object->StopInteraction();
        }
    }
    // Must follow the assignments above: TargetRefresh leaves its loop at once if showingTarget is
    // false, and ShowTarget2 looks up targetItem to know what to test.
    targetingTask = start(TargetRefresh(), "TargetRefresh");
    slowDownWhenAlone();
}

// Starts aiming an order given through myObject. The type string serves as the name key of the
// cursor text, chooses the passes in ShowTarget2 and picks the row of kGroundOrders in
// TargetAnywhere.
void InvInterface::ShowTarget(Ref<PlayfieldObject> myObject, std::string myTargetType) {
    const Ref<Agent> player = mainGUI->agent;
    if (const Ref<MobileControllerManager> touch = touchControls(mainGUI)) {
        touch->StartToUseTarget(myTargetType);
    }
    showingTarget = true;
    setCanvas(cursorTextCanvas3, true);
    mainGUI->showingTarget = true;
    AimTargetAhead(*player);
    mainGUI->targetObject = myObject;
    player->target->targetType = myTargetType;
    cursorTextString3->text = gc->nameDB->GetName(myTargetType, "Interface");
    mainGUI->HideEverything();
    if (const Ref<PlayfieldObject> object = interactionObjectOf(&*worldSpaceGUI)) {
        object->StopInteraction();
    }
    worldSpaceGUI->HideEverything();
    targetingTask = start(TargetRefresh(), "TargetRefresh");
    slowDownWhenAlone();
}

// Works as a toggle: choosing a new item starts aiming it, and choosing the same one again
// cancels.
void InvInterface::ShowOrHideTarget(Shared<InvItem> item) {
    if (item != mainGUI->targetItem) {
        item->invInterface->ShowTarget(item);
        return;
    }
    // Clears mainGUI->targetItem, but the item parameter holds its own share, so reading its type
    // afterwards is still valid.
    HideTarget();
    if (item->itemType != "Combine") {
        gc->audioHandler->Play(mainGUI->agent, "BeginCombine");
    }
}

Routine InvInterface::TargetRefresh() {
    while (showingTarget) {
        ShowTarget2();
        co_await seconds(kTargetRefreshPeriod);
    }
}

// Does one pass of marking. An aimed item takes precedence over an order, and with neither set
// nothing happens.
void InvInterface::ShowTarget2() {
    const Ref<Agent> player = mainGUI->agent;
    if (const Shared<InvItem> item = mainGUI->targetItem) {
        if (item->agent != player) {
            // Dropped, used up or put away while it was being aimed: there is nothing left to aim with.
            HideTarget();
            // Going on would put marks back on things that HideTarget has just unmarked.
            return;
        }
        const auto valid = [&](Ref<PlayfieldObject> thing) { return item->TargetObject(thing, ""); };
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object && object->objectSprite) {
                remark(object, player, valid);
            }
        }
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent && agent->objectSprite) {
                remark(agent, player, valid);
            }
        }
        if (player->hasVeskVision) {
            player->brainUpdate->VeskVisionChecks();
        }
        return;
    }
    const Ref<PlayfieldObject> ordered = mainGUI->targetObject;
    if (!ordered) {
        return;
    }
    // Items are tested for every order type; objects and agents are tested just for the two types
    // below. A "GoHere" order thus gets no further than this loop.
    for (const Ref<Item> item : gc->itemList) {
        if (item && item->objectSprite) {
            markIfValid(item, player, ordered);
        }
    }
    const std::string& type = player->target->targetType;
    const auto valid = [&](Ref<PlayfieldObject> thing) { return ordered->TargetObject(thing, ""); };
    if (type == "LockpickDoor") {
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object && object->objectSprite && lockedDoor(object)) {
                remark(object, player, valid);
            }
        }
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object && object->objectSprite && object->objectName() == "Window") {
                remark(object, player, valid);
            }
        }
    } else if (type == "HackSomething") {
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object && object->objectSprite && object->hackable() && object->functional()) {
                remark(object, player, valid);
            }
        }
        for (const Ref<Agent> agent : gc->agentList) {
            // Two ways to qualify: being hackable and not a player, or having at least one slave
            // owner. Either way the agent must be alive and have a sprite.
            const bool hackableAgent = agent && !agent->dead() && agent->objectSprite &&
                                       ((agent->hackable() && !agent->isPlayer) || !agent->slaveOwners.empty());
            if (hackableAgent) {
                remark(agent, player, valid);
            }
        }
    }
}

// May be called when nothing is being aimed: the touch layer is told to stop, then the
// showingTarget test returns before any other state changes.
void InvInterface::HideTarget() {
    if (const Ref<MobileControllerManager> touch = touchControls(mainGUI)) {
        touch->StopUsingTarget();
    }
    if (!showingTarget) {
        return;
    }
    const Ref<Agent> player = mainGUI->agent;
    showingTarget = false;
    setCanvas(cursorTextCanvas3, false);
    setCanvas(cursorTextBackgroundCanvas2, false);
    mainGUI->showingTarget = false;
    mainGUI->targetItem = {};
    // The commander is reached through targetObject, so it has to be cleared before that reference
    // is dropped.
    if (mainGUI->targetObject) {
        mainGUI->targetObject->commander = {};
    }
    mainGUI->targetObject = {};
    cursorHighlight = false;
    cursorHighlightTargetAnywhere = false;
    targetingTask.stop();
    targetingTask = {};
    const int index = player->isPlayer - 1;
    for (const Ref<Agent> agent : gc->agentList) {
        if (!agent || agent->objectAgent || !agent->objectSprite) {
            continue;
        }
        // When guarded reports failure for one agent, its flag is still cleared by hand and the
        // loop carries on with the rest.
        if (!guarded("Error Untargeting Agent: ", agent, [&] { unmark(agent, index, player); })) {
            agent->objectSprite->useWithItem2[index] = false;
        }
    }
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (!object || !object->objectSprite) {
            continue;
        }
        if (!guarded("Error Untargeting ObjectReal: ", object, [&] { unmark(object, index, player); })) {
            object->objectSprite->useWithItem2[index] = false;
        }
    }
    // Has to come after both loops, or the marks it restores could be taken off again.
    remarkOtherPlayers(player);
    justPressedAttackOnInterface = true;
    // If speeding up is not allowed at this moment, the time scale stays as it is.
    if (mainGUI->CanSpeedUp()) {
        gc->mainTimeScale = gc->selectedTimeScale;
    }
}

namespace {

// Names which TileInfo check TargetAnywhere applies to the point under the cursor.
enum class PointTest { SafeToWalk, PossibleToWalk };

/// Orders that a follower carries out at a point on the ground.
struct GroundOrder {
    const char* targetType;
    PointTest test;
    /// Gives the order; false when nobody took it, which keeps target mode on.
    bool (*give)(Ref<Agent> follower, Ref<Agent> player, Vec3 point);
};

bool causeRuckus(Ref<Agent> follower, Ref<Agent> player, Vec3 point) {
    follower->agentInteractions->CauseRuckus(follower, player, point);
    gc->audioHandler->Play(follower, "AgentOK");
    return true;
}

bool goHere(Ref<Agent> follower, Ref<Agent> player, Vec3 point) {
    follower->agentInteractions->GoHere(follower, player, point);
    gc->audioHandler->Play(follower, "AgentOK");
    return true;
}

// Sends every agent employed or commanded by the player who can be told to stand guard and can
// understand him. With three followers of whom one fails a test, two go and the result is true; if
// none pass it is false and aiming continues. The follower argument just voices the reply.
bool allGoHere(Ref<Agent> follower, Ref<Agent> player, Vec3 point) {
    bool ordered = false;
    for (const Ref<Agent> agent : gc->agentList) {
        const bool follows = agent && (agent->employer == player || agent->commander == player);
        if (follows && agent->CanCommandStandGuard(agent, player) &&
            player->CanUnderstandEachOther(agent, true, false)) {
            agent->agentInteractions->GoHere(agent, player, point);
            ordered = true;
        }
    }
    gc->audioHandler->Play(follower, "AgentOK");
    return ordered;
}

// A target type without a row here is not a ground order, and TargetAnywhere leaves it to the
// targeting of things.
const GroundOrder kGroundOrders[] = {
    {"CauseRuckus", PointTest::SafeToWalk, causeRuckus},
    {"GoHere", PointTest::PossibleToWalk, goHere},
    {"AllGoHere", PointTest::PossibleToWalk, allGoHere},
    // The guard post is the point that the follower is sent to.
    {"StandGuard", PointTest::PossibleToWalk, goHere},
};

}  // namespace

// Judges the point on each call, pressed or not, so the highlight follows the cursor. For "GoHere"
// on a point that PossibleToWalk accepts, the highlight goes on; with the button pressed, goHere
// then gives the order, returns true and the mode ends.
void InvInterface::TargetAnywhere(Vec2 myPos, bool pressedButton) {
    // Stays true for items and for orders aimed at things; it is lowered further down once a
    // ground order is found.
    cursorHighlightTargetObjects = true;
    if (!mainGUI->targetObject) {
        return;
    }
    const Ref<Agent> player = mainGUI->agent;
    const std::string& type = player->target->targetType;
    const GroundOrder* order = nullptr;
    for (const GroundOrder& row : kGroundOrders) {
        if (type == row.targetType) {
            order = &row;
        }
    }
    if (!order) {
        return;
    }
    const Ref<Agent> follower = mainGUI->targetObject.as<Agent>();
    cursorHighlightTargetObjects = false;
    const bool fits = order->test == PointTest::SafeToWalk ? gc->tileInfo->SafeToWalk(follower, myPos)
                                                           : gc->tileInfo->PossibleToWalk(follower, myPos);
    cursorHighlight = fits;
    cursorHighlightTargetAnywhere = fits;
    if (!fits) {
        return;
    }
    if (player->targetImage) {
        player->targetImage->node()->setLocalScale({1, 1, 1});
    }
    // The order is given just on a press, since the left side is tested first. HideTarget comes
    // last because it clears the targetObject that the follower was taken from.
    if (pressedButton && order->give(follower, player, {myPos.x, myPos.y, 0})) {
        HideTarget();
    }
}

}  // namespace gorvanth
