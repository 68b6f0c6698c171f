// The end of a run around its scene: starting either ending, the preparation that clears the floor for it, the dark
// end's lines, the end music, the record of how the mayor lost office, and the hand-over to the credits.
#include "menus/screens/ending.h"

#include "agents/agent.h"
#include "agents/body/state_indicator.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/item.h"
#include "level/exit_point.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"
#include "tutorial/scene_script.h"
#include "weapons/bullet.h"
#include "weapons/fire.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

/// A moment for the last line to leave the screen before the credits.
constexpr float kBeforeCredits = 0.5F;
/// The jingle that closes the speech sounds this long before the end music may go on.
constexpr float kAfterJingle = 1.5F;

/// How the mayor lost office, in the order of the synchronised numbers.
const char* const kTurnovers[] = {"",          "StoleHat",          "Dead",        "Arrested",        "KnockedOut",
                                  "Zombified", "DeadWithResurrect", "WonElection", "ThreatenedMayor", "AskedForHat",
                                  "BoughtHat", "Enslaved"};

// The inverse of TurnoverName: "Arrested" gives 3. The search starts at 1 because entry 0 is the
// empty name, so an empty name and one that is not in the table both give 0.
int turnoverNumber(std::string_view name) {
    for (int number = 1; number < static_cast<int>(std::size(kTurnovers)); ++number) {
        if (name == kTurnovers[number]) {
            return number;
        }
    }
    return 0;
}

/// The local players, one to four.
List<Ref<Agent>> localPlayers() {
    // A new list on each call, so callers can loop over it whatever happens to playerAgentList
    // meanwhile. Players of other machines and empty entries are left out.
    List<Ref<Agent>> players;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->localPlayer) {
            players.add(player);
        }
    }
    return players;
}

// Player 1 is used unchecked and must exist. The second player counts only in local co-op, the
// third and fourth only in four-player mode, and each of those may be absent.
void stopLevelClocks() {
    gc->playerAgent->stopTime = true;
    if (gc->localCoop() && gc->playerAgent2) {
        gc->playerAgent2->stopTime = true;
    }
    if (gc->fourPlayerMode) {
        for (const Ref<Agent> player : {gc->playerAgent3, gc->playerAgent4}) {
            if (player) {
                player->stopTime = true;
            }
        }
    }
}

// A local player without a HUD is passed over whole, world-space display included. The target and
// the dragged item are hidden by calls of their own besides HideEverything.
void hideHUDs() {
    for (const Ref<Agent> player : localPlayers()) {
        if (!player->mainGUI) {
            continue;
        }
        player->mainGUI->HideEverything();
        player->mainGUI->invInterface->HideTarget();
        player->mainGUI->invInterface->HideDraggedItem();
        player->worldSpaceGUI->HideEverything();
    }
}

/// Ends what a local player is doing with the thing, as the scene takes the controls away.
void endLocalInteraction(PlayfieldObject& thing) {
    // Keeps its own reference to the user, so that the user can still be reached after
    // StopInteraction. What a remote player is doing is left alone.
    const Ref<Agent> user = thing.interactingAgent;
    if (!user || !user->localPlayer) {
        return;
    }
    thing.StopInteraction();
    if (user->mainGUI) {
        // Drops a press that was just made, so that it does not count as a new interaction once
        // the scene runs.
        user->mainGUI->invInterface->justPressedInteract = false;
    }
}

// Covers objects only; calmAgents does the same for agents that a player is interacting with.
void endObjectInteractions() {
    for (int i = 0; i < gc->objectRealList.size(); ++i) {
        if (const Ref<ObjectReal> object = gc->objectRealList[i]) {
            endLocalInteraction(*object);
        }
    }
}

/// The cut scene's mode, seen from player 1, with the HUD and the armour and ability displays out of the way.
void enterCinematic(Ref<Agent> winner) {
    Cinematics& cinematics = *gc->cinematics;
    // The scene is seen from player 1 even when another player won; the callers point the camera
    // at the winner themselves.
    cinematics.cinematicPlayer = gc->playerAgent;
    cinematics.canSkip = false;
    cinematics.StartCinematic();
    cinematics.currentCinematic = "Ending";
    cinematics.HideInterface();
    for (const Ref<Agent> player : localPlayers()) {
        if (const Ref<BuffDisplay> buffs = player->inventory->buffDisplay) {
            buffs->RemoveSpecialAbility();
            buffs->RemoveArmor("Armor");
            buffs->RemoveArmor("ArmorHead");
        }
    }
    (void)winner;
}

// Marks the saved run of the current mode, network or local, as no longer valid. Console versions
// skip this.
void invalidateRun() {
    if (!gc->consoleVersion) {
        gc->saveGame->Invalidate(gc->multiplayerMode);
    }
}

// Only the host of a network game does this: each slot's choice for the next run becomes its
// current character. The loop stops at the shorter list, so slots without a counterpart keep what
// they have.
void takeChosenCharacters() {
    if (!gc->multiplayerMode || !gc->serverPlayer || !gc->networkManagerB) {
        return;
    }
    NetworkManagerB& network = *gc->networkManagerB;
    for (int i = 0; i < network.nextCharacter.size() && i < network.currentCharacter.size(); ++i) {
        network.currentCharacter[i] = network.nextCharacter[i];
    }
}

/// What both endings do before their scenes: the clocks, the HUD, the sounds and the saved run.
void stopPlay(bool& badEnding, bool bad) {
    stopLevelClocks();
    hideHUDs();
    for (int i = 0; i < gc->objectRealList.size(); ++i) {
        if (const Ref<ObjectReal> object = gc->objectRealList[i]) {
            gc->audioHandler->StopSoundsOnDeath(object);
        }
    }
    // The flag is only ever raised here, not cleared: the ordinary ending passes false and leaves
    // it as it was.
    if (bad) {
        badEnding = true;
    }
    invalidateRun();
    takeChosenCharacters();
}

/// Cameras, lasers and fire spitters stop, and hydrants run dry.
void disarmFloor() {
    for (int i = 0; i < gc->objectRealList.size(); ++i) {
        const Ref<ObjectReal> object = gc->objectRealList[i];
        if (!object || object->destroyed()) {
            continue;
        }
        const std::string& name = object->objectName();
        // The working check applies to the three machines only. A hydrant is switched off whatever
        // its state, as long as it has not been destroyed.
        const bool machine = oneOf(name, {"SecurityCam", "LaserEmitter", "FireSpewer"}) && object->functional();
        if (machine || name == "FireHydrant") {
            object->MakeNonFunctional({});
        }
    }
    // Takes the first fire until none is left, rather than walking by index, since putting a fire
    // out may itself change the list. The removal at the end of each pass is what ends the loop,
    // also for an empty entry or after an exception.
    while (!gc->firesList.empty()) {
        const Ref<Fire> fire = gc->firesList[0];
        try {
            if (fire) {
                fire->DestroyMe(false);
            }
        } catch (const std::exception&) {
            // A fire that fails to go out is forgotten all the same.
        }
        gc->firesList.remove(fire);
    }
    // Items stay on the floor but fall quiet: no indicator, sound, flashing or danger mark. The
    // last two are kept on both the item and its sprite, so both have to be cleared.
    for (int i = 0; i < gc->itemList.size(); ++i) {
        const Ref<Item> item = gc->itemList[i];
        if (!item) {
            continue;
        }
        if (item->stateIndicator) {
            item->stateIndicator->StateIndicatorOff();
        }
        if (item->audioSource) {
            item->audioSource->stop();
        }
        item->setFlashingRepeatedly(false);
        item->setDangerous(false);
        if (item->objectSprite) {
            item->objectSprite->flashingRepeatedly = false;
            item->objectSprite->dangerous = false;
        }
    }
}

// Frees every agent on the floor, not just the players, from whatever would keep it from acting in
// the scene: a local player's interaction, mind control, dizziness and freezing. Other status
// effects stay on those who are not local players.
void calmAgents() {
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        if (!agent) {
            continue;
        }
        endLocalInteraction(*agent);
        agent->oma->setMindControlled(false);
        for (const char* effect : {"Dizzy", "Frozen"}) {
            if (agent->statusEffects->hasStatusEffect(effect)) {
                agent->statusEffects->RemoveStatusEffect(effect);
            }
        }
    }
}

// Empties the list in the same way as disarmFloor does with the fires: the removal in each pass
// keeps a bullet that throws from holding the loop forever.
void destroyBullets() {
    while (!gc->bulletList.empty()) {
        const Ref<Bullet> bullet = gc->bulletList[0];
        try {
            if (bullet) {
                bullet->DestroyMe(false);
            }
        } catch (const std::exception&) {
            // As with the fires.
        }
        gc->bulletList.remove(bullet);
    }
}

bool musicOn() {
    return gc->sessionDataBig->musicOn;
}

// Does nothing without a music player or when the track is not in the dictionary, so whatever was
// playing goes on. It does not look at the music setting or the loop flag; those are the caller's
// to handle.
void playTrack(const char* track) {
    const Map<std::string, const AudioClip*>& tracks = gc->sessionDataBig->musicTrackDic;
    if (!gc->musicPlayer || !tracks.contains(track)) {
        return;
    }
    gc->musicPlayer->clip = tracks[track];
    gc->musicPlayer->play();
}

// Accepts an empty agent, so that the log lines can be written even when there is no winner.
std::string logName(const Ref<Agent>& agent) {
    return agent ? std::to_string(agent->agentID) + " - " + agent->agentName() : "none - ";
}

}  // namespace

// Any number outside the table, such as -1 or 12, gives the empty name, the same as 0, which
// stands for no turnover recorded.
std::string Ending::TurnoverName(int number) {
    return number >= 0 && number < static_cast<int>(std::size(kTurnovers)) ? kTurnovers[number] : "";
}

void Ending::onStart() {
    start(WaitForPlayerAgent(), "WaitForPlayerAgent");
}

// Until the real player replaces the one named "TempPlayerAgent", the agent field is not set.
Routine Ending::WaitForPlayerAgent() {
    co_await until([] { return gc->playerAgent && gc->playerAgent->node()->name != "TempPlayerAgent"; });
    agent = gc->playerAgent;
}

// The ordinary ending. Two routines run side by side: one clears the floor and enters the scene's
// mode, the other plays the scene. Both handles are kept so that CheckForWinnerAgentNull can stop
// them.
void Ending::StartCinematics(Ref<Agent> myWinnerAgent) {
    logInfo("StartCinematics {}", logName(myWinnerAgent));
    stopPlay(badEnding, false);
    endingRoutine = start(EndingCinematicStart(myWinnerAgent), "EndingCinematicStart");
    endingRoutine2 = start(EndingCinematic(myWinnerAgent), "EndingCinematic");
}

// The dark ending, which differs in raising badEnding and in playing EndingCinematic2. The
// preparation is the same.
void Ending::StartCinematics2(Ref<Agent> myWinnerAgent) {
    stopPlay(badEnding, true);
    endingRoutine = start(EndingCinematicStart(myWinnerAgent), "EndingCinematicStart");
    endingRoutine2 = start(EndingCinematic2(myWinnerAgent), "EndingCinematic2");
}

// The client's share of an ending: it stops player 1's clock, ends interactions, hides the HUD and
// enters the scene's mode. It starts neither routine and leaves the saved run and the characters
// alone. The winner must exist, as the camera is focused on its node.
void Ending::StartCinematicsClient(Ref<Agent> myWinnerAgent) {
    logInfo("StartCinematicsClient {}", logName(myWinnerAgent));
    gc->playerAgent->stopTime = true;
    endObjectInteractions();
    hideHUDs();
    enterCinematic(myWinnerAgent);
    gc->cinematics->cameraFocus = myWinnerAgent->node();
    logInfo("StartCinematicsClient2 {}", logName(myWinnerAgent));
}

Routine Ending::EndingCinematicStart(Ref<Agent> myWinnerAgent) {
    logInfo("EndingCinematicStart {}", logName(myWinnerAgent));
    co_await until([] { return gc->loadComplete; });
    if (musicOn()) {
        playTrack("SpeechMain");
    }
    // Has to be set before the watch below starts: in a network game the watch takes an empty
    // winnerAgent for a winner who is gone and stops this very routine.
    winnerAgent = myWinnerAgent;
    start(CheckForWinnerAgentNull(), "CheckForWinnerAgentNull");
    // State 1 is a running scene, 2 a scene that has handed over to the credits, 3 finished
    // credits. The credits roll off the screen to their end only when the state is above 0.
    endingState = 1;
    readyForDancing = false;
    // Both music flags start down, so that the end music can start once in this ending and nobody
    // waits for a jingle from an earlier one.
    endingMusic = false;
    startedEndingMusic = false;
    crowdAgents.clear();
    crowdAgentsListening.clear();
    setDancingRoutine = {};
    for (const Ref<Agent> player : localPlayers()) {
        player->statusEffects->RemoveAllStatusEffects(false);
        player->statusEffects->ExitBox(false);
    }
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> mayor = gc->agentList[i];
        if (mayor && mayor->isMayor) {
            // Only the first mayor in the list counts. A living mayor with an owner is recorded as
            // "Enslaved", which replaces any earlier entry, even "StoleHat"; a dead one leaves the
            // record as it stands.
            if (mayor->slaveOwners.size() > 0 && !mayor->dead()) {
                SetMayorTurnover("Enslaved");
            }
            break;
        }
    }
    if (gc->serverPlayer) {
        if (gc->multiplayerMode) {
            for (const Ref<Agent> player : gc->playerAgentList) {
                if (player != myWinnerAgent) {
                    player->oma->netAgent = myWinnerAgent;
                }
            }
        }
        disarmFloor();
    }
    calmAgents();
    endObjectInteractions();
    destroyBullets();
    gc->cameraScript->playerAgent = myWinnerAgent;
    enterCinematic(myWinnerAgent);
    logInfo("EndingCinematicStart 2 {}", logName(myWinnerAgent));
}

// In a network game, watches for the winner vanishing in the middle of the scene and then leads
// straight to the credits. The watch ends by itself once the state reaches 2.
Routine Ending::CheckForWinnerAgentNull() {
    if (!gc->multiplayerMode) {
        co_return;
    }
    while (endingState < 2) {
        if (!winnerAgent) {
            // Both routines must stop first: they would go on using the lost winner, and the scene
            // would open the credits a second time.
            for (const RoutineHandle scene : {endingRoutine, endingRoutine2}) {
                if (scene) {
                    stopRoutine(scene);
                }
            }
            gc->mainGUI->HideDialogueBox();
            gc->cameraScript->playerAgent = gc->playerAgent;
            // If the scene has already begun the end music, that routine is still running and is
            // not started twice.
            if (musicOn() && !startedEndingMusic) {
                start(MusicEnd(), "MusicEnd");
            }
            if (musicOn() && endingMusic) {
                co_await until([this] { return !endingMusic; });
            } else {
                co_await seconds(kBeforeCredits);
            }
            // Releases the last wait in MusicEnd, which then plays the credits track.
            readyForDancing = true;
            gc->mainGUI->ShowCreditsList();
            co_return;
        }
        co_await nextFrame();
    }
}

// Lets the speech track run out, plays the jingle and then, once readyForDancing is set, the
// credits track. endingMusic is up from the start until the jingle's pause is over, and the scenes
// wait on it. With 4 seconds of the track left, it falls after about 5.5.
Routine Ending::MusicEnd() {
    endingMusic = true;
    startedEndingMusic = true;
    if (gc->musicPlayer) {
        // A looping track would never stop playing, and the wait below would not end.
        gc->musicPlayer->loop = false;
        co_await until([] { return !gc->musicPlayer->isPlaying(); });
        gc->musicPlayer->stop();
    }
    gc->audioHandler->PlayMust(winnerAgent, "SpeechEnding");
    if (gc->musicPlayer) {
        gc->musicPlayer->loop = false;
    }
    co_await seconds(kAfterJingle);
    // Lowered before the next wait, so that the scene can move on to the credits while this
    // routine stays behind for their track.
    endingMusic = false;
    co_await until([this] { return readyForDancing; });
    playTrack("Credits");
}

// Shows one line of dialogue and returns when the box has finished it. Without a box the line is
// skipped at once, and a box that disappears midway counts as finished, so the scene cannot hang
// on it.
Routine Ending::ShowLine(std::string key) {
    const Ref<gorvanth::DialogueBox> box = gc->mainGUI->dialogueBoxScript;
    if (!box) {
        co_return;
    }
    // Cleared before the text starts; otherwise the value left by the previous line would end the
    // wait immediately.
    box->finished = false;
    dialogueBoxRoutine = box->start(box->ShowText(tutorialAgent, gc->nameDB->GetName(key, "Dialogue")), "ShowText");
    co_await until([box] { return !box || box->finished; });
}

Routine Ending::EndingCinematic2(Ref<Agent> myWinnerAgent) {
    gc->cinematics->cameraFocus = myWinnerAgent->node();
    co_await until([] { return gc->loadComplete; });
    // EndingCinematicStart waits for the same load; the extra frame gives it time to prepare the
    // floor before the scene begins.
    co_await nextFrame();
    if (gc->exitPoint) {
        gc->exitPoint->DoExitUnlocks();
    }
    if (const Ref<Node> cover = gc->mainGUI->fader2) {
        if (const Ref<Image> black = cover->get<Image>()) {
            black->color = Color(0, 0, 0, 1);
        }
        if (const Ref<CanvasGroup> group = cover->get<CanvasGroup>()) {
            group->alpha = 1;
        }
        // Its clips would fade it out again; the covered state holds it.
        if (const Ref<Animator> clips = cover->get<Animator>()) {
            clips->play("FadedOut");
        }
        // The lines and then the credits are read on the black: it hides the floor and the HUD, not the panels
        // that show them. The next floor puts it back over everything.
        if (const Ref<Canvas> canvas = cover->get<Canvas>()) {
            canvas->sortingOrder = hud_order::kHud;
        }
    }
    winnerAgent = myWinnerAgent;
    if (gc->multiplayerMode && gc->serverPlayer) {
        myWinnerAgent->objectMult->RpcStartEndingCinematic2();
    }
    co_await nextFrame();
    for (int i = 0; i < gc->agentList.size(); ++i) {
        if (const Ref<Agent> each = gc->agentList[i]) {
            each->movement->PathStop();
        }
    }
    SetDialogueBox("Large");
    gc->mainGUI->ShowDialogueBox();
    co_await ShowLine("HatGoneEndingDialog1");
    co_await ShowLine("HatGoneEndingDialog2");
    co_await ShowLine("HatGoneEndingDialog3");
    // Granted only after the third line, so a scene that is stopped earlier does not unlock it.
    gc->unlocks->DoUnlock("BadEnding", "Extra");
    co_await ShowLine("HatGoneEndingDialog4");
    // Started without waiting for it, so the speech track runs out while the last line is still
    // being read.
    if (musicOn()) {
        start(MusicEnd(), "MusicEnd");
    }
    co_await ShowLine("HatGoneEndingDialog5");
    gc->mainGUI->HideDialogueBox();
    // If the jingle was over before the last line was, endingMusic is already down and only the
    // short pause remains.
    if (musicOn() && endingMusic) {
        co_await until([this] { return !endingMusic; });
    } else {
        co_await seconds(kBeforeCredits);
    }
    gc->mainGUI->ShowCreditsList();
    // Ends the watch for a lost winner: one who leaves from now on must not open the credits
    // again.
    endingState = 2;
}

// Records how the mayor lost office, the same for all players. The host decides; a client only
// passes on "BoughtHat" and drops everything else.
void Ending::SetMayorTurnover(std::string myTurnover) {
    logInfo("TURNOVER: {}", myTurnover);
    if (!gc->serverPlayer) {
        if (myTurnover == "BoughtHat") {
            gc->playerAgent->objectMult->CmdSetMayorTurnover(myTurnover);
        }
        return;
    }
    if (gc->playerAgentList.empty()) {
        return;
    }
    // The first player's entry can stand for everyone's, since the loop at the end writes one
    // number to all of them.
    const std::string current = TurnoverName(gc->playerAgentList[0]->oma->mayorTurnover());
    std::string result = myTurnover;
    // A body lost afterwards does not hide the real cause: with "StoleHat" recorded, "Dead" keeps
    // number 1, while with "Arrested" recorded it is replaced and 2 is written.
    const bool lostOnlyBody = oneOf(myTurnover, {"Dead", "KnockedOut"}) &&
                              oneOf(current, {"StoleHat", "WonElection", "ThreatenedMayor", "BoughtHat", "Zombified",
                                              "AskedForHat", "PlayedEvidence"});
    // Being zombified gives way to the same causes except itself, so it does replace "Dead" and
    // writes 5; a later "Dead" then leaves that 5 in place.
    const bool zombifiedLater =
        myTurnover == "Zombified" &&
        oneOf(current, {"StoleHat", "WonElection", "ThreatenedMayor", "BoughtHat", "AskedForHat", "PlayedEvidence"});
    if (lostOnlyBody || zombifiedLater) {
        result = current;
    }
    const int number = turnoverNumber(result);
    for (const Ref<Agent> player : gc->playerAgentList) {
        player->oma->setMayorTurnover(number);
    }
}

void Ending::SetDialogueBox(std::string boxType) {
    chooseDialogueBox(boxType);
}

// Ends the level for everyone. In a local game each player's HUD gives the agent to finish for:
// three or four in four-player mode, two in co-op, otherwise one. In a network game the host tells
// all machines, and a client only sets its state.
void Ending::CreditsFinished() {
    endingState = 3;
    if (!gc->multiplayerMode) {
        const int players = gc->fourPlayerMode ? (gc->sessionDataBig->threePlayer ? 3 : 4) : (gc->coopMode ? 2 : 1);
        for (int number = 1; number <= players; ++number) {
            const Ref<Agent> player = gc->mainGUIOf(number)->agent;
            if (player) {
                gc->exitPoint->FinishLevel(player);
            }
        }
    } else if (gc->serverPlayer) {
        gc->playerAgent->objectMult->RpcFinishLevelAll();
    }
}

}  // namespace gorvanth
