// An agent's interaction with a thing: the buttons it is offered, the panels the thing opens for it, and the end.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/interactions/playfield_object_interactions.h"
#include "agents/movement.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_sheet.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "level/spawner_main.h"
#include "menus/screens/big_image.h"
#include "net/object_mult.h"
#include "text/name_db.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

// Sides of the square in which an agent reaches things, in world units.
constexpr float kReachWhileInteracting = 1.3F;
// On a client, an agent being talked to can move before the host's word arrives, so the square is
// wider: 0.85 units to each side of its centre, against 0.65 for other interactions.
constexpr float kClientReachForAgents = 1.7F;
// Restored by releaseAgent when the interaction ends, whichever of the two larger sizes was in
// use.
constexpr float kReachAtRest = 0.98F;
/// A stop asked for within this many seconds of the operating bar's start is ignored.
constexpr float kOperatingGrace = 0.8F;

// Sets the full width and height of the helper's box, not the distance from its centre.
void setReach(Ref<Agent> agent, float side) {
    agent->interactionHelper->boxCollider2D->setSize({side, side});
}

bool onSkates(Ref<Agent> agent) {
    return agent->statusEffects->hasTrait("RollerSkates") || agent->statusEffects->hasTrait("RollerSkates2");
}

void stopBody(Ref<Agent> agent) {
    agent->rigidBody2D->setVelocity({});
}

/// A local player's world-space GUI, or nothing for anyone else.
Ref<WorldSpaceGUI> localGUI(Ref<Agent> agent) {
    return agent && agent->localPlayer ? agent->worldSpaceGUI : Ref<WorldSpaceGUI>();
}

void noteUsableItems(const PlayfieldObject& thing) {
    // A guest hears of the floor's things before the host has made its player: there is nobody to check them for yet.
    if (thing.playfieldObjectReal && gc->playerAgent) {
        gc->playerAgent->SetCheckUseWithItemsAgain(thing.playfieldObjectReal);
    }
}

/// The big image and the mission sheet close when they belong to the thing whose interaction ends.
void closeSharedPanels(const PlayfieldObject& thing) {
    // Players are numbered from 1. Every local player's screen is checked, not just that of the
    // interacting agent, and a panel that belongs to another thing stays open.
    for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        if (gui->bigImageScript->otherObject == &thing) {
            // The owner is cleared before the panel is hidden, so that whatever hiding sets off no
            // longer finds this thing as the panel's owner.
            gui->bigImageScript->otherObject = {};
            gui->HideBigImage();
        }
        if (thing.playfieldObjectAgent && gui->questSheetScript->otherAgent == thing.playfieldObjectAgent) {
            gui->questSheetScript->otherAgent = {};
            gui->HideQuestSheet();
        }
    }
}

/// Turns the agent toward the thing that it has stopped using.
void faceThing(Ref<Agent> agent, const PlayfieldObject& thing) {
    Melee& melee = *agent->melee;
    // The melee container is turned first, and the body then takes over its angle, so the two
    // agree. The eight-way direction comes from that same angle.
    melee.meleeContainerMovement->RotateToObjectTr(thing.tr);
    const float angle = melee.meleeContainerTr->rotation();
    agent->node()->setRotation(angle);
    agent->playerDir = Movement::FindAngle8Dir(angle);
}

// Undoes on the agent's side what Interact and InteractFar set up. The agent is kept in a local
// reference, because the thing's own link to it is cleared in the last line.
void releaseAgent(PlayfieldObject& thing, bool dontSend) {
    const Ref<Agent> agent = thing.interactingAgent;
    InteractionHelper& helper = *agent->interactionHelper;
    agent->personalObjectButtonsType.clear();
    if (helper.isActiveAndEnabled()) {
        helper.RefreshMe();
    }
    // A client reports the end to the host, unless the caller asks for silence. Simple objects are
    // named by their position and all others by their network id.
    if (!gc->serverPlayer && gc->levelType != "HomeBase" && !dontSend) {
        if (thing.simpleObject) {
            agent->objectMult->CmdStopInteractSimpleObject(thing.tr->position().xy());
        } else {
            agent->objectMult->CmdStopInteract(thing.objectNetID);
        }
    }
    if (agent->localPlayer) {
        // Player numbers start at 1 and the array at 0, so player 1 uses entry 0. The local player
        // test comes first because isPlayer is 0 for agents that are not players, which would give
        // index -1.
        gc->playerControl->pressedInteractTime[agent->isPlayer - 1] = 0;
    }
    helper.interactionObject = {};
    helper.interactionAgent = {};
    helper.interactionObjectReal = {};
    helper.interactionItem = {};
    helper.clientInteracting = false;
    agent->interactingUsingItem = {};
    if (agent->localPlayer) {
        agent->worldSpaceGUI->HideObjectNameDisplay();
        if (gc->levelType != "HomeBase") {
            if (agent->mainGUI->openedScrollingMenu) {
                agent->mainGUI->HideScrollingMenu();
            } else if (agent->mainGUI->openedScrollingMenuPersonal) {
                agent->mainGUI->HideScrollingMenuPersonal();
            }
        }
    }
    setReach(agent, kReachAtRest);
    // After an interaction from afar the agent is not turned; the fact is noted on the agent
    // instead. A counter note that is already set stays set, even if this interaction was not at a
    // counter.
    if (helper.interactingFar) {
        agent->wasInteractingFar = true;
        agent->wasInteractingCounter = agent->wasInteractingCounter || helper.interactingCounter;
    } else if (!thing.justInteractedImmediate) {
        faceThing(agent, thing);
    }
    // These two are reset only after the branch above has read them.
    helper.interactingFar = false;
    helper.interactingCounter = false;
    thing.interactingAgent = {};
}

}  // namespace

// Ties the agent and the thing together, works out the buttons and widens the agent's reach, so
// that small movements do not end the interaction. The agent is stored first, so that the steps
// after it can rely on interactingAgent.
void PlayfieldObject::Interact(Ref<Agent> agent) {
    interactingAgent = agent;
    hasInteracted = true;
    setSomeoneInteracting(true);
    DetermineButtons();
    noteUsableItems(*this);
    const bool clientTalking = gc->multiplayerMode && !gc->serverPlayer && playfieldObjectType == "Agent";
    setReach(agent, clientTalking ? kClientReachForAgents : kReachWhileInteracting);
    agent->interactionHelper->interactingLimbo = 0;
    if (!gc->serverPlayer && gc->clientControlling) {
        agent->interactionHelper->clientInteracting = true;
    }
    // Skates would carry the player on and out of reach, so the player is stopped, except when the
    // thing is an item.
    if (agent->localPlayer && !playfieldObjectItem && onSkates(agent)) {
        stopBody(agent);
    }
    // The same holds for the other side: an agent that slides on ice or skates is stopped as well,
    // and the host alone does this.
    if (playfieldObjectAgent && gc->serverPlayer &&
        (playfieldObjectAgent->movement->curPhysicsType == "Ice" || onSkates(playfieldObjectAgent))) {
        stopBody(playfieldObjectAgent);
    }
}

// Starts an interaction without the agent standing next to the thing. The reach is therefore left
// as it is, and interactingFar tells releaseAgent not to turn the agent at the end. A client also
// asks the host to start the interaction there.
void PlayfieldObject::InteractFar(Ref<Agent> agent) {
    interactingAgent = agent;
    if (!gc->serverPlayer) {
        agent->interactionHelper->clientInteracting = true;
        logInfo("CmdInteractFar");
        agent->objectMult->CmdInteractFar(objectNetID);
    }
    setSomeoneInteracting(true);
    agent->interactionHelper->interactingFar = true;
    DetermineButtons();
    noteUsableItems(*this);
    agent->interactionHelper->interactionObject = objectSprite->go;
    agent->worldSpaceGUI->ShowObjectNameDisplay();
    if (playfieldObjectReal) {
        agent->worldSpaceGUI->objectNameDisplayText->text = playfieldObjectReal->objectRealRealName;
    } else if (playfieldObjectAgent) {
        agent->worldSpaceGUI->objectNameDisplayText->text = playfieldObjectAgent->agentRealName;
    }
    agent->interactionHelper->interactingLimbo = 0;
}

void PlayfieldObject::DetermineButtons() {
    // The three lists are cleared together because they describe the same set of buttons; a
    // leftover entry would show up at the next thing offered.
    buttons.clear();
    buttonsExtra.clear();
    buttonPrices.clear();
}

void PlayfieldObject::PressedButton(std::string buttonText) {
    // A button without a price is handled as one that costs 0.
    PressedButton(std::move(buttonText), 0);
}

/// The press is used up here, so that the inventory screen does not act on it as well. The phone's touch player
/// presses a button of the bubble with a finger on it, which is no press of the interact button: only a press of that
/// button is used up, or the next one would be lost, since only its release clears the mark.
void PlayfieldObject::PressedButton(std::string, int) {
    const Ref<Agent> agent = interactingAgent;
    if (!agent || !agent->localPlayer) {
        return;
    }
    PlayerControl& control = *gc->playerControl;
    const bool touchPlayer = gc->phoneVersion && agent == gc->playerAgent;
    const bool interactHeld =
        touchPlayer && control.mappedPlayer[0] && control.mappedPlayer[0]->buttonHeld(control.interactStr[0]);
    // A controller's press counts without a further test. The keyboard counts when the interact
    // key is down, and the touch player when the mapped interact button is held.
    if ((agent->controllerType != "Keyboard" && !touchPlayer) || interactHeld ||
        control.keyCheck(buttonType::Interact, agent)) {
        agent->mainGUI->invInterface->justPressedInteract = true;
    }
}

// Needs an interacting agent, as do the other methods here that open something: the reference is
// used without a test.
void PlayfieldObject::ShowObjectButtons() {
    interactingAgent->worldSpaceGUI->ShowObjectButtons(go, buttons, buttonsExtra, buttonPrices);
}

void PlayfieldObject::RefreshButtons() {
    interactingAgent->worldSpaceGUI->RefreshObjectButtons(this);
}

void PlayfieldObject::HideObjectButtons() {
    if (const Ref<WorldSpaceGUI> gui = localGUI(interactingAgent); gui && gui->openedObjectButtons) {
        gui->HideObjectButtons();
    }
}

void PlayfieldObject::ShowChest() {
    interactingAgent->worldSpaceGUI->ShowChest(go, objectInvDatabase, interactingAgent);
}

// Must run while interactingAgent is still set, which is why StopInteraction calls it before
// releasing the agent.
void PlayfieldObject::HideChest() {
    if (!interactingAgent) {
        return;
    }
    if (const Ref<WorldSpaceGUI> gui = localGUI(interactingAgent); gui && gui->openedChest) {
        // Walking out of range closes the whole inventory screen; otherwise only the chest panel
        // goes.
        if (exitingRange) {
            interactingAgent->mainGUI->HideInventory();
        } else {
            gui->HideChest(interactingAgent);
        }
    }
    // This also applies to agents that are not local. The chest must have been used at least once,
    // so one that was empty from the start is not marked merely because something else ended.
    if (objectInvDatabase && chestReal && hasInteracted && objectInvDatabase->isEmpty()) {
        MakeChestNonInteractable();
    }
}

void PlayfieldObject::LoadItemsFromChest() {}

void PlayfieldObject::MakeChestNonInteractable() {
    ObjectReal& object = *playfieldObjectReal;
    object.setNoLight(true);
    setNoHighlighting(true);
    const std::string kind = gc->nameDB->GetName(objectName(), "Object");
    const std::string empty = gc->nameDB->GetName("Empty", "Object");
    // The same two words are kept in two layouts. "Chest" and "Empty" give "Chest Empty" on one
    // line, and the other form with a line break between them.
    object.objectRealRealName = kind + " " + empty;
    object.objectRealRealName2 = kind + "\n" + empty;
    if (lightReal) {
        lightReal->node()->setActive(false);
        gc->spawnerMain->SetLighting(this);
    }
    // The marker stays on a big mission object that still has to be broken for the athlete's
    // mission, since emptying it does not finish that task.
    if (nonQuestObjectMarker && !(isBigQuestObject && object.breakForAthleteQuest)) {
        if (gc->streamingWorld) {
            nonQuestObjectMarker->DestroyStreaming(false);
        } else {
            destroy(nonQuestObjectMarker->node());
        }
    }
    // The host passes the change on, so that the chest looks empty to the clients too.
    if (gc->multiplayerMode && gc->serverPlayer) {
        gc->playerAgent->objectMult->RpcMakeChestNonInteractable(objectNetID);
    }
}

void PlayfieldObject::ShowNPCChest() {
    ShowNPCChest(specialInvDatabase, true);
}

void PlayfieldObject::ShowNPCChest(Ref<InvDatabase> myDatabase, bool isSpecialDatabase) {
    interactingAgent->worldSpaceGUI->ShowNPCChest(go, myDatabase, interactingAgent, isSpecialDatabase);
    // The buttons go once the chest is open, so that the two are not shown together.
    HideObjectButtons();
}

void PlayfieldObject::HideNPCChest() {
    if (const Ref<WorldSpaceGUI> gui = localGUI(interactingAgent); gui && gui->openedNPCChest) {
        if (exitingRange) {
            interactingAgent->mainGUI->HideInventory();
        } else {
            gui->HideNPCChest(interactingAgent);
        }
    }
}

void PlayfieldObject::ShowUseOn(std::string useOnType) {
    interactingAgent->mainGUI->ShowUseOnInventory(go, interactingAgent, std::move(useOnType));
    HideObjectButtons();
}

void PlayfieldObject::HideUseOn() {
    if (const Ref<WorldSpaceGUI> gui = localGUI(interactingAgent); gui && gui->openedUseOn) {
        interactingAgent->mainGUI->HideInventory();
    }
}

void PlayfieldObject::ShowBigImage(std::string textName, std::string imageName, std::string special) {
    interactingAgent->mainGUI->ShowBigImage(std::move(textName), std::move(imageName), std::move(special), this);
    // The world-space GUI is also told which thing is in use, as the image itself belongs to the
    // main GUI.
    interactingAgent->worldSpaceGUI->intObject = go;
}

void PlayfieldObject::HideBigImage() {
    if (interactingAgent && interactingAgent->localPlayer && interactingAgent->mainGUI->openedBigImage) {
        interactingAgent->mainGUI->HideBigImage();
    }
}

void PlayfieldObject::ShowScrollingMenu(std::string type) {
    interactingAgent->mainGUI->ShowScrollingMenu(std::move(type), this, interactingAgent);
    // The agent is tested again because opening the menu may already have ended the interaction
    // and cleared it.
    if (interactingAgent) {
        interactingAgent->worldSpaceGUI->HideObjectButtons();
    }
}

void PlayfieldObject::HideScrollingMenu() {
    if (interactingAgent && interactingAgent->localPlayer && interactingAgent->mainGUI->openedScrollingMenu) {
        interactingAgent->mainGUI->HideScrollingMenu();
    }
}

bool PlayfieldObject::TargetObject(Ref<PlayfieldObject> otherObject, std::string combineType) {
    return playfieldObjectInteractions->TargetObject(this, interactingAgent, otherObject, std::move(combineType));
}

// Closes everything the thing may have opened, then lets the agent go. The order matters: the hide
// methods find their screens through interactingAgent, which releaseAgent clears.
void PlayfieldObject::StopInteraction(bool dontSend) {
    const Ref<Agent> agent = interactingAgent;
    // With a grace of 0.8 seconds, a stop 0.5 seconds into operating is ignored and one at 0.9
    // seconds goes through. A stop that follows the end of operating is let through at any time.
    if (agent && agent->isOperating() && agent->localPlayer && !justStoppedOperating &&
        timeOperating <= kOperatingGrace) {
        return;
    }
    HideChest();
    HideNPCChest();
    HideUseOn();
    HideObjectButtons();
    closeSharedPanels(*this);
    setSomeoneInteracting(false);
    hackingToolUsed = false;
    hiredHackerHacking = false;
    // The field is read again instead of the copy from above, since closing the panels may have
    // ended the link already.
    if (interactingAgent) {
        releaseAgent(*this, dontSend);
    }
    noteUsableItems(*this);
    objectSprite->RefreshRenderer();
}

}  // namespace gorvanth
