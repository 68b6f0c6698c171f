// Once every local player has accepted: a second's pause in which a withdrawal cancels the start, a wait for the host's
// choice on a client, and then every player's choice goes into the session and the run starts, or the peers hear of it.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/chatlog.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "save/save_game.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr float kPauseBeforeRestart = 1;
/// The log line of each player's choice, before the character's name or "Custom".
constexpr std::string_view kChoseCharacter[] = {"Player 1 Chose Character: ", "Player 2 Chose Character: ",
                                                "Player 3 Chose Character: ", "Player 4 Chose Character: "};

// The host's agent is recognised by player colour 1 and counts as having chosen once its name is
// not empty. Until such an agent is in the list, the answer is no.
bool hostHasChosen() {
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player && player->playerColor() == 1) {
            return !player->agentName().empty();
        }
    }
    return false;
}

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

// The node is activated and its animator and canvas are enabled separately, since either component
// can be disabled on an active node. A node may lack one or both.
void enableAnimatorAndCanvas(const Ref<Node>& node) {
    if (!node) {
        return;
    }
    node->setActive(true);
    if (const Ref<Animator> animator = node->get<Animator>()) {
        animator->setEnabled(true);
    }
    if (const Ref<Canvas> canvas = node->get<Canvas>()) {
        canvas->setEnabled(true);
    }
}

}  // namespace

/// Each accept that completes the set would start a pause of its own, and a client that withdrew and accepted again
/// while waiting for its host would hand its choice over twice; so one pause runs at a time, the newest.
void CharacterSelect::startRestart() {
    restartRoutine_.stop();
    restartRoutine_ = start(PauseBeforeRestart(), "PauseBeforeRestart");
}

// Runs in three stages: the pause, the wait for the host, and a last check of the acceptances.
// Only the last check decides whether the choices are handed over; the earlier ones merely end the
// pause sooner.
Routine CharacterSelect::PauseBeforeRestart() {
    pauseCountdown = kPauseBeforeRestart;
    bool stillAccepted = isChoiceAccepted();
    co_await nextFrame();
    // This routine sets and tests pauseCountdown but does not lower it itself. A withdrawal ends
    // the loop before the time is up.
    while (stillAccepted && pauseCountdown > 0) {
        stillAccepted = isChoiceAccepted();
        co_await nextFrame();
    }
    bool didFirstTime = false;
    // The server starts with true and skips the wait altogether; only a client enters the loop.
    bool serverAgentChoseCharacter = gc->serverPlayer;
    while (!serverAgentChoseCharacter) {
        serverAgentChoseCharacter = hostHasChosen();
        if (serverAgentChoseCharacter) {
            break;
        }
        // The message and its sound come once per wait, not once per frame, and not at all in the
        // home base.
        if (!didFirstTime && gc->levelType != "HomeBase") {
            didFirstTime = true;
            gc->audioHandler->PlayMust(agent, "ChatCommand");
            if (gc->chatLog) {
                gc->chatLog->AddChatlogText_MulCheck(gc->nameDB->GetName("MultMsg_WaitingForHostToSelect", "Interface"),
                                                     true);
            }
        }
        co_await nextFrame();
    }
    // Read again because the wait for the host can last any length of time, and a player may have
    // withdrawn meanwhile.
    stillAccepted = isChoiceAccepted();
    if (stillAccepted) {
        handOverChoices();
    }
}

// The order is fixed by what the later steps read: the names must be in the session before
// openLevelForFirstChoice and startRun use them, and the flag for the initial selection may be
// cleared only after startRun.
void CharacterSelect::handOverChoices() {
    MainGUI& first = *gc->mainGUI;
    if (!first.questNotification || !first.questNotification->gameIsOver) {
        agent->statusEffects->Reappear();
    }
    if (agent->playerColor() == 1 && agent->objectMultAgent) {
        agent->objectMultAgent->setNotReadyToEnterLevel(false);
    }
    for (int playerNum = 0; playerNum < gc->localPlayerSlots(); ++playerNum) {
        // With threePlayer set, the fourth slot is passed over: of four slots, 0, 1 and 2 are
        // stored.
        if (playerNum < 3 || !gc->sessionDataBig->threePlayer) {
            storeChoice(playerNum);
        }
    }
    SessionDataBig& session = *gc->sessionDataBig;
    // The looks are copied as whole tables, names and resolved colours together, so the session
    // keeps every player's looks for every character and not just for the chosen one. With
    // unlockedNewCharacters set, the session's tables stay as they are.
    if (!unlockedNewCharacters) {
        session.CShairType = hairType;
        session.CShairColor = hairColor;
        session.CSfacialHairColor = facialHairColor;
        session.CSfacialHairType = facialHairType;
        session.CSskinColor = skinColor;
        session.CShairColor32 = hairColor32;
        session.CSfacialHairColor32 = facialHairColor32;
        session.CSskinColor32 = skinColor32;
        // The session's list sets the bound, so armorBehindHair, cantShowHair and CScantShowHair
        // must be at least as long as CSarmorBehindHair.
        for (int slot = 0; slot < session.CSarmorBehindHair.size(); ++slot) {
            session.CSarmorBehindHair[slot] = armorBehindHair[slot];
            session.CScantShowHair[slot] = cantShowHair[slot];
        }
    }
    if (first.doingInitialCharacterSelect) {
        openLevelForFirstChoice(first);
    }
    session.mustSelectCharacter = false;
    startRun();
    // startRun tests this same flag to decide whether the host starts waiting for the others, so
    // it must still be set during that call.
    if (first.doingInitialCharacterSelect) {
        first.justClosedCharacterSelectMultiplayer = true;
        first.doingInitialCharacterSelect = false;
        first.HideCharacterSelect(false);
    }
}

void CharacterSelect::storeChoice(int playerNum) {
    SessionDataBig& session = *gc->sessionDataBig;
    // Custom slots follow the built-in ones. With 20 built-in characters, slot 22 is custom record
    // 2, while slot 5 gives -15; any negative number means a built-in character, as does a missing
    // slot.
    const int custom = selectedInvSlot[playerNum] ? selectedInvSlot[playerNum]->slotNumber - slotAgentTypes.size() : -1;
    const Shared<SaveCharacterData> record =
        custom >= 0 ? session.customCharacterSlotsDetails[custom] : Shared<SaveCharacterData>();
    const std::string name = custom >= 0 ? std::string("Custom") : curSelected[playerNum];
    logInfo(std::string(kChoseCharacter[playerNum]) + name);
    switch (playerNum) {
        case 0:
            // The record is handed over even when it is null, so that a built-in choice replaces a
            // custom one made earlier. The other players' cases do the same.
            session.setCustomData1(record);
            session.newCharacter = name;
            // Only the first player's skin goes into the session, and it is empty when there is no
            // dummyAgent.
            session.newCharacterSkin = dummyAgent ? dummyAgent->agentSkinName() : std::string();
            if (custom < 0 && gc->mainGUI->invInterface->selectionBoxMainCanvas) {
                gc->mainGUI->invInterface->selectionBoxMainCanvas->setEnabled(false);
            }
            break;
        case 1:
            session.customData2 = record;
            session.newCharacter2 = name;
            break;
        case 2:
            session.customData3 = record;
            session.newCharacter3 = name;
            break;
        default:
            session.customData4 = record;
            session.newCharacter4 = name;
            break;
    }
}

/// A player who joined a game without a character has been waiting unseen: the body becomes the chosen character and
/// the level opens for it.
void CharacterSelect::openLevelForFirstChoice(MainGUI& first) {
    setActive(gc->nonClickableGUI ? gc->nonClickableGUI->node() : Ref<Node>(), true);
    // Reads newCharacter, so storeChoice must have run for the first player.
    gc->spawnerMain->TransformAgent(gc->playerAgent, gc->sessionDataBig->newCharacter, {.skin = false});
    AgentHitbox& body = *agent->agentHitboxScript;
    // Cleared before StartSetup2 is called, so that the body is not taken as already set up while
    // it still has its former shape.
    body.hasSetup = false;
    body.StartSetup2();
    body.prevDir = "";
    // On these levels a client is moved to a spot found from the host's position, keeping its own
    // z. The server's own agent stays where it is.
    if (!gc->serverPlayer && oneOf(gc->levelFeeling, {"Ooze", "HarmAtIntervals"})) {
        for (const Ref<Agent>& player : gc->playerAgentList) {
            if (player && player->playerColor() == 1) {
                const Vec2 spot = agent->FindTeleportLocation(player->node()->position(), "");
                agent->node()->setPosition({spot.x, spot.y, agent->node()->position().z});
            }
        }
    }
    enableAnimatorAndCanvas(first.curtains);
    enableAnimatorAndCanvas(first.fader);
    setActive(node()->find("BlackBackground"), false);
    // Comes after the fader's animator has been enabled above, so that the state is played on a
    // running animator.
    if (const Ref<Animator> fader = first.fader ? first.fader->get<Animator>() : Ref<Animator>()) {
        fader->play("FadedOut", 0);
    }
    gc->loadLevel->SetupMore5();
    // Only a client stores and saves at this point, after the transformation, so that the session
    // holds the new character.
    if (!gc->serverPlayer) {
        gc->sessionData->Store(agent->playerColor(), {}, false);
        gc->saveGame->Save();
    }
}

// An elevatorLevel of -1 means that no level was picked, and the run starts at level 1; any other
// value is used as it is, so 4 starts level 4.
void CharacterSelect::startRun() {
    const MainGUI& first = *gc->mainGUI;
    const int elevatorLevel = gc->sessionDataBig->elevatorLevel;
    if (gc->multiplayerMode) {
        agent->objectMult->CharacterSelected(gc->sessionDataBig->newCharacter);
        // In multiplayer the choice is always announced, but only the host goes on to start the
        // level, once everyone has selected. A host still in its initial selection does not start
        // that wait.
        if (gc->serverPlayer && !first.doingInitialCharacterSelect) {
            gc->loadLevel->start(
                gc->loadLevel->WaitForEveryoneToSelectCharacter(elevatorLevel == -1 ? 1 : elevatorLevel),
                "WaitForEveryoneToSelectCharacter");
        }
        return;
    }
    if (elevatorLevel == -1) {
        gc->loadLevel->RestartGame(1);
    } else {
        // Set before the restart, and only when a level was picked.
        gc->sessionDataBig->comingFromElevator = true;
        gc->loadLevel->RestartGame(elevatorLevel);
    }
}

}  // namespace gorvanth
