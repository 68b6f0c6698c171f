// Using a door: the hand interaction, its buttons, opening and closing, knocking, the actions that clients ask the
// host for, and the clients' replays of what the host did.
#include "agents/agent.h"
#include "agents/body/agent_collider_box.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"
#include "tutorial/tutorial.h"
#include "weapons/fire.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/door_helper.h"
#include "world/objects/furniture/door_steps.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using door_steps::isHost;
using door_steps::kCooldown;
using door_steps::setPathTag;
using door_steps::showName;
using machines::hubOf;

constexpr float kToolTime = 2;
constexpr float kInsideReach = 0.5f;
constexpr float kDoorwayReach = 0.32f;
constexpr float kLookAhead = 1.28f;
constexpr float kDoorNoise = 0.2f;
constexpr float kKnockNoise = 2;
constexpr float kOwnCheckDelay = 0.1f;
constexpr float kAnimationPause = 0.02f;

// These two kinds offer no buttons, can't be closed by hand and make the agent say that it can't
// open them.
bool automaticOrPanic(const Door& door) {
    return oneOf(door.doorType(), {"DoorAutomatic", "DoorPanicRoom"});
}

bool mindControlledByLocalPlayer(Ref<Agent> agent) {
    return agent && agent->mindControlAgent && agent->mindControlAgent->localPlayer;
}

int countOf(Ref<Agent> agent, std::string_view item) {
    const Shared<InvItem> found = agent->inventory->FindItem(item);
    return found ? found->invItemCount : 0;
}

/// The keys that the agent carries for this door, one entry for each.
List<Shared<InvItem>> matchingKeys(const Door& door, Ref<Agent> agent) {
    // A key fits by chunk or by sector. Sector 0 on the door means no sector: with chunk 12 and
    // sector 0, a key listing chunk 12 fits, but one listing only sector 0 does not.
    // addNearButtons makes one button for each entry.
    List<Shared<InvItem>> keys;
    for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
        if (!oneOf(item->invItemName, {"Key", "KeyCard"})) {
            continue;
        }
        if (item->chunks.contains(door.startingChunk()) ||
            (door.startingSector() != 0 && item->sectors.contains(door.startingSector()))) {
            keys.add(item);
        }
    }
    return keys;
}

void refreshLocalHelpers() {
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player->localPlayer && player->interactionHelper &&
            player->interactionHelper->node()->activeInHierarchy()) {
            player->interactionHelper->RefreshMe();
        }
    }
}

// A door opened by nobody stays silent until loading is complete, so doors opened during set-up
// aren't heard. The local player, or an agent under that player's mind control, gets the near
// sound; other agents get the AI one.
void playOpenSound(Door& door, Ref<Agent> agent) {
    if (!agent) {
        if (gc->loadCompleteReally) {
            gc->audioHandler->Play(&door, "DoorOpen");
        }
    } else if (agent->localPlayer || mindControlledByLocalPlayer(agent)) {
        gc->audioHandler->Play(&door, "DoorOpen");
    } else {
        gc->audioHandler->Play(&door, "DoorOpenAI");
    }
}

// CloseDoor passes false for silentWithoutAgent and CloseDoorClient passes true, so a replay that
// names no agent makes no sound.
void playCloseSound(Door& door, Ref<Agent> agent, bool silentWithoutAgent) {
    if (!agent) {
        if (!silentWithoutAgent) {
            gc->audioHandler->Play(&door, "DoorClose");
        }
    } else {
        const bool near = agent->localPlayer || mindControlledByLocalPlayer(agent);
        gc->audioHandler->Play(&door, near ? "DoorClose" : "DoorCloseAI");
    }
}

void showLightObstacle(Door& door, bool shown) {
    guarded("", [&] {
        if (door.lightObstacle && door.hasLightObstacle) {
            door.lightObstacle->setActive(shown);
        }
    });
}

// Switches collider, mesh and shadows at once for the client replays, without the pause and
// cooldown of the animations.
void showBody(Door& door, bool shown) {
    if (door.objectCollider) {
        door.objectCollider->setEnabled(shown);
    }
    if (door.objectMeshRenderer) {
        door.objectMeshRenderer->setEnabled(shown);
    }
    door_steps::showShadows(door, shown);
}

// The picture vanishes first, but the collider stays on until the pause is over, and only then can
// bullets and melee pass. The cooldown also starts after the pause, so doorCooldown isn't raised
// yet during the first 0.02 seconds.
Routine OpenAnimation(Ref<Door> door) {
    if (door->objectMeshRenderer) {
        door->objectMeshRenderer->setEnabled(false);
    }
    co_await seconds(kAnimationPause);
    door_steps::showShadows(*door, false);
    if (door->objectCollider) {
        door->objectCollider->setEnabled(false);
    }
    if (door->objectSprite && door->objectSprite->sprH) {
        door->objectSprite->sprH->color = ObjectSprite::clearColor;
    }
    door->bulletsCanPass = true;
    door->meleeCanPass = true;
    door->lowInteractionPriority = true;
    door->doorCooldown = kCooldown;
}

// Mirrors OpenAnimation: the mesh returns at once, while the collider and the block on bullets and
// melee follow after the pause.
Routine CloseAnimation(Ref<Door> door) {
    if (door->objectMeshRenderer) {
        door->objectMeshRenderer->setEnabled(true);
    }
    co_await seconds(kAnimationPause);
    door_steps::showShadows(*door, true);
    if (door->objectCollider) {
        door->objectCollider->setEnabled(true);
    }
    door->bulletsCanPass = false;
    door->meleeCanPass = false;
    door->lowInteractionPriority = false;
    door->doorCooldown = kCooldown;
}

// Keeps openingOwnCheck raised for the whole wait. A null agent, or one that has gone by then,
// skips the ownership check, but the flag is still lowered and the walls are still marked dirty.
Routine SecondOwnCheck(Ref<Door> door, Ref<Agent> agent) {
    door->openingOwnCheck = true;
    co_await seconds(kOwnCheckDelay);
    if (agent) {
        gc->OwnCheck(agent, door->node(), "Door", 0);
    }
    door->openingOwnCheck = false;
    gc->tileInfo->DirtyWalls();
}

void homeBaseScenes(Door& door) {
    if (gc->levelType != "HomeBase") {
        return;
    }
    // Two doors of the home base are told apart by extraVar. Door 31 plays the leader's intro
    // once, right after the tutorial; door 30 has the leader with the same extraVar speak and
    // records the visit.
    if (door.extraVar == 31) {
        if (gc->justFinishedTutorial && !gc->cinematics->playedResistanceLeaderIntro) {
            gc->cinematics->ResistanceLeaderIntro();
        }
    } else if (door.extraVar == 30) {
        for (const Ref<Agent>& agent : gc->agentList) {
            if (agent->agentName() == "ResistanceLeader" && agent->extraVar == 30) {
                agent->Say(gc->nameDB->GetName("Tut_BathroomLine_1", "Dialogue"));
                gc->audioHandler->Play(agent, "AgentAnnoyed");
            }
        }
        gc->cinematics->wentInBathroom = true;
    }
}

// The caller must have made sure that interactingAgent is set. usedTutorialKey limits this to one
// key for each door, and it applies only in the three tutorial parts named here.
void useUpTutorialKey(Door& door) {
    const Ref<Agent> player = door.interactingAgent;
    if (player->inventory->HasItem("Key") && !door.usedTutorialKey &&
        oneOf(gc->tutorial->tutorialPart, {"UseKeyOnDoor", "LoseHealth", "TranquilizeTarget"})) {
        door.DestroyKeyItem("Key");
        gc->tutorial->UseKeyOnDoor();
        door.usedTutorialKey = true;
    }
}

/// Tells the other side of a game what this peer did to the door.
void sendOpenOrClose(Door& door, Ref<Agent> agent, bool opening) {
    if (!gc->multiplayerMode) {
        return;
    }
    // The host adds "Client" so that the others replay the result, while a client sends the plain
    // verb as a request. A mind-controlled agent is passed by its network ID: opening for one
    // sends "OpenDoorMindControl", and ObjectAction reads the agent from extraObject.
    const std::string verb = opening ? "OpenDoor" : "CloseDoor";
    if (gc->serverPlayer) {
        hubOf(agent)->ObjectAction(door.objectNetID, verb + "Client");
    } else if (!agent) {
        hubOf({})->ObjectAction(door.objectNetID, verb);
    } else if (agent->mindControlAgent) {
        hubOf({})->ObjectAction(door.objectNetID, verb + "MindControl", {.extraObjectID = agent->objectNetID});
    } else {
        hubOf(agent)->ObjectAction(door.objectNetID, verb);
    }
}

/// A client may act on its own at once for its player, or for an agent it controls, and tells the host as well.
bool clientActsAtOnce(const Door& door, Ref<Agent> agent) {
    // The second case looks at the door's interacting agent and not at the one passed in, so it
    // holds only while the local player is using this door.
    return door.immediateInteractions &&
           ((agent && agent->mindControlAgent) || (door.interactingAgent && door.interactingAgent->localPlayer));
}

void toggle(Door& door, Ref<Agent> agent) {
    // During the cooldown, or with someone in the doorway of an open door, nothing moves, but the
    // interaction still ends.
    if (!door.open()) {
        if (door.doorCooldown <= 0) {
            door.OpenDoor(agent);
        }
    } else if (door.doorCooldown <= 0 && !door.DoorBlocked(false)) {
        door.CloseDoor(agent);
    }
    door.StopInteraction();
}

/// The agent whose body a collider tagged "AgentSprite" belongs to: the boxes sit deep in the body, not on the agent.
Ref<Agent> agentOfContactBox(Ref<Collider> hit) {
    const Ref<AgentColliderBox> box = hit->get<AgentColliderBox>();
    return box && box->objectSprite ? box->objectSprite->agent : Ref<Agent>();
}

bool ordinaryLevel() {
    return gc->levelShape == 0 && !oneOf(gc->levelType, {"Tutorial", "HomeBase"});
}

// The three lists run in parallel, so each button must add one entry to every list. Buttons here
// cost nothing.
void addButton(Door& door, std::string key, std::string extra = "") {
    door.buttons.add(std::move(key));
    door.buttonsExtra.add(std::move(extra));
    door.buttonPrices.add(0);
}

// The order of the tests is the order of the buttons, and two cases return early: a placed
// detonator leaves only the disarm button, and a no-entry door gets no key or tool buttons.
void addNearButtons(Door& door, Ref<Agent> agent) {
    const bool noEntry = door.doorType() == "DoorNoEntry";
    // A second detonator can't go on a door that has one, nor can one be placed while hoisting.
    const bool carriesDetonator =
        agent->inventory->HasItem("DoorDetonator") && !door.hasDetonator() && !agent->isHoisting;
    const auto offerDetonator = [&] {
        if (carriesDetonator) {
            addButton(door, "PlaceDetonator", fmt::format(" ({})", countOf(agent, "DoorDetonator")));
        }
    };
    if (door.placedDetonatorInitial() == 1 && !agent->isHoisting && !automaticOrPanic(door)) {
        addButton(door, "AttemptDisarmDoorDetonator", fmt::format(" ({}%)", door.FindDisarmPercentage(false)));
        return;
    }
    if (noEntry) {
        addButton(door, "Open");
    }
    if (door.prisonObject() == 0 && ordinaryLevel() && door.extraVar != 7) {
        addButton(door, "Knock");
    }
    if (noEntry) {
        offerDetonator();
        return;
    }
    // Each fitting key gets its own button, so two keys show "UseKey" twice.
    const List<Shared<InvItem>> keys = matchingKeys(door, agent);
    for (int i = 0; i < keys.size(); ++i) {
        addButton(door, "UseKey");
    }
    // Real keys come first, then the skeleton key, and the tools appear only when neither is
    // carried. An agent with three lockpicks and one crowbar sees " (3)" and " (1) -30" behind the
    // button names.
    if (keys.empty() && agent->inventory->HasItem("SkeletonKey")) {
        addButton(door, "UseSkeletonKey");
    } else if (keys.empty() && !agent->isHoisting) {
        if (agent->inventory->HasItem("Lockpick")) {
            addButton(door, "UseLockpick", fmt::format(" ({})", countOf(agent, "Lockpick")));
        }
        if (agent->inventory->HasItem("Crowbar")) {
            addButton(door, "UseCrowbar", fmt::format(" ({}) -30", countOf(agent, "Crowbar")));
        }
    }
    offerDetonator();
}

}  // namespace

namespace door_steps {

Routine DelayedOwnCheck(Ref<Door> door, Ref<Agent> agent) {
    co_await SecondOwnCheck(door, agent);
}

void showShadows(Door& door, bool shown) {
    for (const Ref<SpriteRenderer>& shadow : {door.objectShadow, door.objectShadowCustom}) {
        if (shadow) {
            shadow->setEnabled(shown);
        }
    }
}

void UseUpChunkKey(Door& door) {
    // This works only after Unlock has run, because the door must have been locked and be unlocked
    // now. OpenDoor therefore calls it after its own unlocking step.
    if (door.wasLocked() && !door.locked() && (door.prisonDoor > 0 || door.startingChunkRealDescription() == "Hotel")) {
        door.DestroyKeyItem("Key");
    }
}

}  // namespace door_steps

// The hand interaction

void Door::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    // InteractImmediate leaves this flag behind, and the next Interact is swallowed here.
    // Otherwise one use could open the door and close it again.
    if (justInteractedImmediate) {
        StopInteraction();
        justInteractedImmediate = false;
        return;
    }
    // An open door is closed or left alone; it shows no buttons.
    if (open()) {
        if (doorCooldown <= 0 && !DoorBlocked(false) && !automaticOrPanic(*this)) {
            CloseDoor(agent);
        }
        StopInteraction();
        return;
    }
    const Vec3 sensor = doorHelper ? doorHelper->node()->position() : node()->position();
    const Vec3 at = agent->node()->position();
    // Measures only along the axis that leads through the door: x for a sideways door, y for the
    // others. With the sensor at y = 10, an agent at y = 10.3 counts as inside and one at y = 10.6
    // does not.
    const bool inside = (sideways() ? std::abs(at.x - sensor.x) : std::abs(at.y - sensor.y)) < kInsideReach;
    if (locked() && placedDetonatorInitial() == 0 && !automaticOrPanic(*this)) {
        // In an ordinary level an agent close to the sensor can open a locked door without a key.
        // Anyone else gets the buttons.
        if (inside && ordinaryLevel()) {
            toggle(*this, agent);
        } else {
            ShowObjectButtons();
        }
    } else if (doorType() == "DoorNoEntry") {
        // A no-entry door works without asking from the inside, in a prison, in the tutorial or
        // home base, and when it isn't an outside door. In the remaining cases the agent must
        // choose a button.
        if ((inside && gc->levelShape == 0) || prisonObject() > 0 || oneOf(gc->levelType, {"Tutorial", "HomeBase"}) ||
            !outsideDoor) {
            toggle(*this, agent);
        } else {
            ShowObjectButtons();
        }
    } else if (doorType() == "DoorAutomatic" ||
               (doorType() == "DoorPanicRoom" && !(agent->curTileData && agent->curTileData->panicRoom))) {
        // A panic room door refuses only agents who aren't on a panic room tile; from within, the
        // later branches apply.
        StopInteraction();
    } else if (placedDetonatorInitial() == 1) {
        ShowObjectButtons();
    } else {
        if (doorCooldown <= 0) {
            OpenDoor(agent);
        }
        StopInteraction();
    }
    // Tested after the branches above, so it catches a door that is still shut. A locked door with
    // buttons on offer draws no comment from the agent.
    if (!open() && ((locked() && buttons.empty()) || automaticOrPanic(*this))) {
        agent->SayDialogue("CantOpenDoor");
    }
    if (gc->levelType == "Tutorial") {
        gc->tutorial->InteractedDoor();
    }
}

void Door::InteractImmediate(Ref<Agent> agent) {
    interactingImmediate = true;
    Interact(agent);
    interactingImmediate = false;
    // Set after the call, not before it, or Interact would swallow this very interaction.
    justInteractedImmediate = true;
}

void Door::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!destroyed() && !tempNoOperating) {
        HackObject(agent);
    }
}

void Door::DetermineButtons() {
    ObjectReal::DetermineButtons();
    const Ref<Agent> agent = interactingAgent;
    if (!agent || automaticOrPanic(*this)) {
        return;
    }
    // From a distance, only a placed detonator gives this door anything to offer beyond what the
    // base class adds.
    if (agent->interactionHelper->interactingFar) {
        if (placedDetonatorInitial() == 1) {
            addButton(*this, "AttemptDisarmDoorDetonator", fmt::format(" ({}%)", FindDisarmPercentage(false)));
            addButton(*this, "HackExplode");
        }
        return;
    }
    addNearButtons(*this, agent);
}

void Door::PressedButton(std::string buttonText) {
    ObjectReal::PressedButton(buttonText);
    const Ref<Agent> agent = interactingAgent;
    if (!agent) {
        return;
    }
    if (buttonText == "HackExplode") {
        return;
    }
    if (buttonText == "AttemptDisarmDoorDetonator") {
        // Disarming from afar takes effect at once, while by hand it first takes kToolTime, which
        // is two seconds.
        if (agent->interactionHelper->interactingFar) {
            AttemptDisarm();
        } else {
            start(Operating(agent, nullptr, kToolTime, true, "DisarmingDetonator"), "Operating");
        }
    } else if (buttonText == "Open") {
        OpenDoor(agent);
        StopInteraction();
    } else if (buttonText == "Knock") {
        KnockOnDoor(agent);
        StopInteraction();
    } else if (buttonText == "PlaceDetonator") {
        start(Operating(agent, agent->inventory->FindItem("DoorDetonator"), kToolTime, true, "PlacingDetonator"),
              "Operating");
    } else if (oneOf(buttonText, {"UseKey", "UseSkeletonKey"})) {
        // Unlocking has to come before opening: OpenDoor uses up a chunk key only if the door is
        // no longer locked.
        Unlock();
        OpenDoor(agent);
        StopInteraction();
    } else if (buttonText == "UseLockpick") {
        start(Operating(agent, agent->inventory->FindItem("Lockpick"), kToolTime, true, "Unlocking"), "Operating");
    } else if (buttonText == "UseCrowbar") {
        start(Operating(agent, agent->inventory->FindItem("Crowbar"), kToolTime, true, "Unlocking"), "Operating");
    } else if (buttonText == "Unlock") {
        ShowUseOn("Unlock");
    } else {
        StopInteraction();
    }
}

void Door::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                        Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // When this flag is raised the action needs nothing more here. It is lowered at once so that
    // the next action gets through.
    if (noMoreObjectActions) {
        noMoreObjectActions = false;
        return;
    }
    // Mind-control actions carry the controlled agent here, since the causer is not the one who
    // uses the door. It is null if the extra object isn't an agent.
    const Ref<Agent> other = extraObject.as<Agent>();
    if (myAction == "OpenDoor") {
        OpenDoor(causerAgent);
    } else if (myAction == "OpenDoorMindControl") {
        OpenDoor(other);
    } else if (myAction == "CloseDoor") {
        CloseDoor(causerAgent);
    } else if (myAction == "CloseDoorMindControl") {
        CloseDoor(other);
    } else if (myAction == "OpenDoorClient") {
        OpenDoorClient(causerAgent);
    } else if (myAction == "CloseDoorClient") {
        CloseDoorClient(causerAgent);
    } else if (myAction == "KnockOnDoor") {
        KnockOnDoor(causerAgent);
    } else if (myAction == "Lock") {
        Lock();
    } else if (myAction == "Unlock") {
        Unlock();
    } else if (myAction == "UnlockFromHost") {
        // Changes only the shown name; the "Unlock" action is the one that runs Unlock.
        showName(*this, doorType() == "Hard" ? "DoorHard" : "");
    } else if (myAction == "AllowImmediateInteractions") {
        immediateInteractions = true;
    } else if (myAction == "PlaceDetonator") {
        PlaceDetonator();
    } else if (myAction == "PlaceDetonatorCountdown") {
        PlaceDetonatorCountdown(causerAgent);
    } else if (myAction == "Disarm") {
        Disarm();
    } else if (myAction == "MindControlInteract" && other) {
        MindControlInteract({}, other);
    }
}

// Opening and closing

void Door::OpenDoor(Ref<Agent> myAgent, bool remote) {
    // A client that may not act at once sends a request and leaves the door as it is. One that may
    // act runs the whole method, and sendOpenOrClose tells the host near the end.
    if (!isHost()) {
        if (!clientActsAtOnce(*this, myAgent)) {
            hubOf(myAgent)->ObjectAction(objectNetID, "OpenDoor");
            StopInteraction();
            return;
        }
    }
    // Comes before the test for an open door, because a detonator goes off instead of letting the
    // door open. The agent is recorded for the blast only if its owner differs from the door's.
    if (hasDetonator()) {
        if (myAgent && myAgent->ownerID != owner()) {
            doorDetonatorAgent = myAgent;
        }
        DoorDetonatorExplode();
        refreshLocalHelpers();
        return;
    }
    if (open() || destroyed()) {
        refreshLocalHelpers();
        return;
    }
    setOpen(true);
    // A door opened by a player, or by no agent at all, counts as cleared for entry.
    if (!myAgent || myAgent->isPlayer > 0) {
        noEntryCleared = true;
    }
    RemoveObjectAgent();
    playOpenSound(*this, myAgent);
    setPathTag(*this, door_steps::kOpenTag, true);
    const Vec2 p = node()->position().xy();
    gc->tileInfo->DirtyWalls();
    gc->tileInfo->ToggleDoorAtPosition(p.x, p.y, false, true);
    start(OpenAnimation(this), "OpenAnimation");
    if (gc->serverPlayer) {
        gc->spawnerMain->SpawnNoise(node()->position(), kDoorNoise, myAgent, "");
    }
    // A remote opening skips this immediate ownership check.
    if (myAgent && !remote) {
        gc->OwnCheck(myAgent, node(), "Door", 0);
    }
    if (prisonObject() > 0 || doorType() == "DoorNoEntry") {
        // Chosen now, because StopInteraction below ends the interaction. With nobody interacting,
        // only a mind-controlled agent is taken; otherwise the delayed routine gets null.
        const Ref<Agent> checked =
            interactingAgent ? interactingAgent : (myAgent && myAgent->mindControlAgent ? myAgent : Ref<Agent>());
        start(SecondOwnCheck(this, checked), "SecondOwnCheck");
    }
    // Replaces the open tag set above, so an outside door that was locked, or is no-entry, keeps
    // its outside tag even while open.
    if ((wasLocked() || doorType() == "DoorNoEntry") && outsideDoor) {
        setPathTag(*this, door_steps::kOutsideTag, false);
    }
    if (prisonObject() > 0) {
        // The freer has to be stored before FreeFromPrison, which credits through it. If the wall
        // is already down, an earlier freer stays in place.
        if (!prisonWallDown) {
            freerAgent = myAgent;
        }
        FreeFromPrison("Door");
        // Unlocking here lets UseUpChunkKey below see a door that was locked and no longer is. A
        // door with extraVar 10 stays locked.
        if (locked() && extraVar != 10) {
            Unlock();
        }
    }
    if (gc->levelType == "Tutorial" && interactingAgent && interactingAgent->localPlayer && wasLocked()) {
        useUpTutorialKey(*this);
    } else {
        door_steps::UseUpChunkKey(*this);
    }
    showLightObstacle(*this, false);
    // An open door no longer counts as a wall side of its tile; CloseDoor puts the value back.
    gc->tileInfo->GetTileData(p)->wallSide = wallSideType::None;
    StopInteraction();
    if (fire) {
        fire->timeLeft = 0;
        fire->DestroyMe(false);
    }
    // Releases every agent that was held up by this door, or they would go on counting as blocked
    // by it.
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->blockedByDoor == this) {
            agent->blockedByDoor = nullptr;
            agent->isBlockedByDoor = false;
        }
    }
    sendOpenOrClose(*this, myAgent, true);
    homeBaseScenes(*this);
    refreshLocalHelpers();
}

void Door::CloseDoor(Ref<Agent> myAgent, bool remote) {
    if (!isHost() && !clientActsAtOnce(*this, myAgent)) {
        hubOf(myAgent)->ObjectAction(objectNetID, "CloseDoor");
        StopInteraction();
        return;
    }
    // Closing a door that is shut or destroyed does nothing, so repeated requests do no harm.
    if (!open() || destroyed()) {
        return;
    }
    setOpen(false);
    playCloseSound(*this, myAgent, false);
    if (locked()) {
        setPathTag(*this, prisonDoor > 0 ? door_steps::kPrisonTag : door_steps::kLockedTag, false);
    }
    gc->tileInfo->DirtyWalls();
    start(CloseAnimation(this), "CloseAnimation");
    // Only a player closing an inner door makes a noise, whereas on the host OpenDoor makes one
    // for any opening.
    if (myAgent && myAgent->isPlayer > 0 && gc->serverPlayer && !outsideDoor) {
        gc->spawnerMain->SpawnNoise(node()->position(), kDoorNoise, myAgent, "");
    }
    if (locked()) {
        // Anyone standing on a tile of this prison becomes a prisoner when the locked door shuts,
        // a rescuer included. With the wall down nobody is marked in this loop.
        if (prisonObject() > 0 && !prisonWallDown) {
            for (const Ref<Agent>& agent : gc->agentList) {
                const Shared<TileData> tile = agent->curTileData;
                if (tile && tile->chunkID == startingChunk() && tile->prison == prisonObject()) {
                    agent->prisoner = prisonObject();
                }
            }
        }
        if (prisonDoor >= 1) {
            // The tag is in place before PlaceInPrison marks the agents, objects and items. A
            // locked door outside a prison just gets the locked tag.
            setPathTag(*this, door_steps::kPrisonTag, false);
            PlaceInPrison();
        } else {
            setPathTag(*this, door_steps::kLockedTag, false);
        }
    } else if ((wasLocked() || doorType() == "DoorNoEntry") && outsideDoor) {
        setPathTag(*this, door_steps::kOutsideTag, false);
    }
    const Vec2 p = node()->position().xy();
    gc->tileInfo->ToggleDoorAtPosition(p.x, p.y, false, false);
    showLightObstacle(*this, true);
    gc->tileInfo->GetTileData(p)->wallSide = wallSideType::Door;
    sendOpenOrClose(*this, myAgent, false);
    refreshLocalHelpers();
}

void Door::OpenDoorClient(Ref<Agent> myAgent) {
    if (!destroyed()) {
        showBody(*this, false);
        showLightObstacle(*this, false);
        // The picture is refreshed in any case, but the sound and the tile change only if this
        // client still has the door as closed. A client that acted at once has already done both
        // in OpenDoor, so they aren't repeated.
        if (!open()) {
            playOpenSound(*this, myAgent);
            const Vec2 p = node()->position().xy();
            gc->tileInfo->ToggleDoorAtPosition(p.x, p.y, false, true);
        }
    }
    StopInteraction();
    refreshLocalHelpers();
}

void Door::CloseDoorClient(Ref<Agent> myAgent) {
    if (!destroyed()) {
        showBody(*this, true);
        showLightObstacle(*this, true);
        // Works like the test in OpenDoorClient: a door that this client closed itself gives no
        // second sound or tile change.
        if (open()) {
            playCloseSound(*this, myAgent, true);
            const Vec2 p = node()->position().xy();
            gc->tileInfo->ToggleDoorAtPosition(p.x, p.y, false, false);
        }
    }
    StopInteraction();
    refreshLocalHelpers();
}

// Knocking, the doorway and the way ahead

void Door::KnockOnDoor(Ref<Agent> myAgent) {
    // A client passes the knock on, and the host makes the sound and the noise that others can
    // react to.
    if (!gc->serverPlayer) {
        hubOf(interactingAgent)->ObjectAction(objectNetID, "KnockOnDoor");
        return;
    }
    // An agent held up by a door knocks without the sound, but the noise below is still spawned.
    if (myAgent && !myAgent->isBlockedByDoor) {
        gc->audioHandler->Play(this, "DoorKnock");
    } else if (!myAgent) {
        gc->audioHandler->Play(this, "DoorKnock");
    }
    // In these places the knock can be heard, but it draws nobody's attention.
    if (oneOf(startingChunkRealDescription(), {"MusicHall", "DanceClub", "Bar"})) {
        return;
    }
    const Vec3 at = doorHelper ? doorHelper->node()->position() : node()->position();
    gc->spawnerMain->SpawnNoise(at, kKnockNoise, doorHelper, "DoorHelper", {.searchAgentSource = interactingAgent});
}

bool Door::DoorBlocked(bool npcClosing) {
    for (const Ref<Collider>& hit : physics::overlapCircle(node()->position().xy(), kDoorwayReach)) {
        if (hit->node()->tag != "AgentSprite") {
            continue;
        }
        const Ref<Agent> agent = agentOfContactBox(hit);
        // The agent using the door doesn't block it, or it could not close a door it stands next
        // to.
        if (!agent || agent == interactingAgent) {
            continue;
        }
        // The first other agent found decides the answer. For npcClosing a living agent is no
        // obstacle and a dead one is; otherwise either of them blocks the door.
        return npcClosing ? agent->dead() : true;
    }
    return false;
}

// Puts the agent's helper node 1.28 ahead and asks whether the door lies strictly between the two,
// comparing only the axis that leads through the door. With the agent at y = 5 and the helper at
// 6.28, a door at 5.9 is in front and one at 6.5 is not. The helper node stays where it was put.
bool Door::DoorIsInFrontOfAgent(Ref<Agent> myAgent) {
    const Ref<Node> helper = myAgent->agentHelperTr;
    helper->setLocalPosition({kLookAhead, 0, 0});
    const Vec2 ahead = helper->position().xy();
    const Vec2 agent = myAgent->node()->position().xy();
    const Vec2 door = node()->position().xy();
    const auto between = [](float value, float a, float b) { return value > std::min(a, b) && value < std::max(a, b); };
    return sideways() ? between(door.x, ahead.x, agent.x) : between(door.y, ahead.y, agent.y);
}

// Returns true once the agent has been sent to open or close the door. A request to the host, a
// knock or no action at all returns false.
bool Door::MindControlInteract(Ref<Agent> controller, Ref<Agent> controlledAgent) {
    const Ref<Agent> agent = controlledAgent;
    const auto face = [&] {
        // Only the host turns the agent towards the door.
        if (gc->serverPlayer) {
            agent->movement->RotateToObject(Ref<PlayfieldObject>(this));
        }
    };
    if (open()) {
        face();
        CloseDoor(agent);
        return true;
    }
    if (!locked()) {
        face();
        OpenDoor(agent);
        return true;
    }
    // A client doesn't judge keys or ownership for a locked door; the host runs this method again
    // for the same agent.
    if (!gc->serverPlayer) {
        hubOf({})->ObjectAction(objectNetID, "MindControlInteract", {.extraObjectID = agent->objectNetID});
        return false;
    }
    // An agent from the door's own chunk with the same owner may unlock it without a key.
    const bool belongs = agent->startingChunk() == startingChunk() && agent->ownerID == owner();
    if (!matchingKeys(*this, agent).empty() || belongs) {
        face();
        Unlock();
        OpenDoor(agent);
        return true;
    }
    // An agent without access knocks only from outdoors; indoors it does nothing.
    if (!gc->tileInfo->IsIndoors(agent->node()->position().xy())) {
        face();
        KnockOnDoor(agent);
    }
    return false;
}

}  // namespace gorvanth
