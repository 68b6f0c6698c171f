// Character select, character creation and the list menus, as panels of a player's GUI: what opens and closes around
// them, on which players' GUIs their flags stand, and the start-of-game choice of a character.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/chatlog.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/touch/mobile_concroller_scaler.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/characters/character_select_scroll_view.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"
#include "menus/screens/fader.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/object_mult.h"
#include "platform/gdk_functions.h"
#include "platform/uwp_functions.h"
#include "progression/unlocks.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

// Value put into gc->mainTimeScale while the free items list or a slowed trait menu is open; the
// rest of the time that field holds gc->selectedTimeScale.
constexpr float kSlowMotion = 0.2F;
/// The preview agent that a pad selection in character select rebuilds.
constexpr int kPreviewSlot = 48;
// Anchored positions of the scrolling menu on a phone. The two differ only in y, by 26, depending
// on whether the chat log is showing when the menu opens.
constexpr Vec2 kPhoneMenuWithChat{-200, 92};
constexpr Vec2 kPhoneMenu{-200, 66};

// Gives an empty reference both when nothing is selected and when the selected widget carries no
// InvSlot, so callers can test the result alone.
Ref<InvSlot> slotOf(const Ref<Selectable>& selectable) {
    return selectable ? selectable->get<InvSlot>() : Ref<InvSlot>();
}

/// Player 1's GUI, then the others that the play mode has.
List<Ref<MainGUI>> everyGUI() {
    // A player number without a GUI is skipped, so the list can be shorter than localPlayerSlots()
    // and an index in it must not be read as a player number.
    List<Ref<MainGUI>> guis;
    for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
        if (const Ref<MainGUI> gui = gc->mainGUIOf(number)) {
            guis.add(gui);
        }
    }
    return guis;
}

bool homeBase() {
    return gc->levelType == "HomeBase";
}

// One match is enough. The hide methods ask this so that a closing sound does not play over the
// opening or buying sound that has just started.
bool recentlyPlayed(std::initializer_list<std::string_view> sounds) {
    for (const std::string_view sound : sounds) {
        if (gc->audioHandler->soundsPlayingRecently.contains(std::string(sound))) {
            return true;
        }
    }
    return false;
}

/// Ends the interaction with the object that opened a panel, and forgets it first: ending the interaction closes
/// the panel again, which must then find nobody left to stop.
void stopInteractionOf(Ref<PlayfieldObject>& opener) {
    // The opener is the panel's own field, passed by reference, so the object has to be copied
    // before the field is cleared or there would be nothing left to call.
    const Ref<PlayfieldObject> object = opener;
    opener = {};
    if (object) {
        try {
            object->StopInteraction();
        } catch (const std::exception&) {
            // Whatever became of the object, the panel closes.
        }
    }
}

// Does nothing while the level is still loading or once it is finished, so a panel that closes at
// such a moment leaves the state of the gameplay buttons as it was.
void unblockGameplayButtons() {
    if (!gc->finishedLevel && gc->loadCompleteEarly) {
        gc->playerControl->SetCantPressGameplayButtons("All", 0, 0);
    }
}

// Switching off clears both the canvas and its raycasts. Switching on by the rule enables raycasts
// only for a keyboard player or on a phone: with a pad the canvas shows, but raycasts keeps
// whatever value it had. A missing panel or canvas is ignored.
void switchCanvas(const Ref<Node>& panel, bool on, bool byRule = true) {
    const Ref<Canvas> canvas = panel ? panel->get<Canvas>() : Ref<Canvas>();
    if (!canvas) {
        return;
    }
    canvas->setEnabled(on);
    const bool pointer = (gc->playerAgent && gc->playerAgent->controllerType == "Keyboard") || gc->phoneVersion;
    if (!on || !byRule || pointer) {
        canvas->raycasts = on;
    }
}

void switchScroll(const Ref<ScrollView>& view, bool on) {
    if (view) {
        view->setEnabled(on);
    }
}

void setActive(const Ref<Node>& node, bool on) {
    if (node) {
        node->setActive(on);
    }
}

/// The overlays of the HUD that character select covers: every local player's, but the fourth of three.
void switchNonClickableGUIs(bool on) {
    const int players = gc->localPlayerSlots();
    for (int number = 1; number <= players; ++number) {
        // In a three-player game the slot count can still include number 4, whose overlay has to
        // stay as it is.
        if (number == 4 && gc->sessionDataBig->threePlayer) {
            continue;
        }
        if (const Ref<NonClickableGUI> hud = gc->nonClickableGUIOf(number)) {
            hud->node()->setActive(on);
        }
    }
}

}  // namespace

void MainGUI::RefreshCharacterPreview() {
    const Ref<InvSlot> slot = slotOf(curSelected);
    // The preview is rebuilt only while character select is the top screen, the selection is a
    // slot and this player has not accepted yet. These early exits leave nextpad untouched.
    if (!curSelected || openedCharacterCreation || !openedCharacterSelect || !slot || ChoiceAccepted()) {
        return;
    }
    // nextpad is down only while the preview is rebuilt and its animation started, and goes up
    // again whether or not there is an animator.
    nextpad = false;
    characterSelectScript->SetupSlotAgent(kPreviewSlot, slot->characterSelectType, agent);
    // Players count from 1 and the animators from 0. The clamp keeps the index in range: isPlayer
    // 3 gives index 2, and isPlayer 0 is raised to 1 and gives index 0.
    const int index = std::clamp(agent->isPlayer, 1, kMaxPlayers) - 1;
    if (const Ref<Animator> animator = characterSelectScript->slotAgentAnimator[index]) {
        animator->play("SlotAgentUp");
    }
    nextpad = true;
}

// Makes the same rebuild as RefreshCharacterPreview under the same conditions, but never touches
// nextpad. A change to the conditions or the index in one most likely belongs in the other too.
void MainGUI::ReSelect() {
    const Ref<InvSlot> slot = slotOf(curSelected);
    if (!curSelected || openedCharacterCreation || !openedCharacterSelect || !slot || ChoiceAccepted()) {
        return;
    }
    characterSelectScript->SetupSlotAgent(kPreviewSlot, slot->characterSelectType, agent);
    const int index = std::clamp(agent->isPlayer, 1, kMaxPlayers) - 1;
    if (const Ref<Animator> animator = characterSelectScript->slotAgentAnimator[index]) {
        animator->play("SlotAgentUp");
    }
}

/// A local run taken up on one of its floors, such as a co-op run continued from its save, already has its characters:
/// a choice would start a new run and give the saved one up, so the players play on, and one hidden for the choice
/// comes back as it was.
void MainGUI::ShowCharacterSelect() {
    // Without a quest notification the game counts as not over. Once it is over, loaded session
    // data no longer keeps the choice from opening.
    const bool over = questNotification && questNotification->gameIsOver;
    if (!gc->multiplayerMode && !homeBase() && !over && gc->sessionData->gotData) {
        // Undoes both halves of what InitialCharacterSelect did to the agent, the invisibility and
        // the Disappear effect.
        if (agent && agent->disappeared()) {
            agent->SetInvisible(false);
            agent->statusEffects->Reappear();
        }
        return;
    }
    if (!openedCharacterSelect) {
        start(ShowCharacterSelect1(), "ShowCharacterSelect1");
    }
}

Routine MainGUI::ShowCharacterSelect1() {
    // The panels show the character slots, so nothing is hidden or opened until the slots are set
    // up.
    co_await until([this] { return characterSelectScript->didSetupCharacters2; });
    PlayShowSound();
    HideEverything();
    // Each local player may have a personal list open. Those are closed here, with their
    // interactions, before the shared screen covers them.
    HideLocalCoopStuff();
    if (!gc->serverPlayer) {
        characterSelectScript->UnAcceptChoice(0, false, false);
    }
    start(ShowCharacterSelect2(), "ShowCharacterSelect2");
    switchNonClickableGUIs(false);
    if (homeBase() && gc->nuggetDisplay) {
        gc->nuggetDisplay->node()->setActive(false);
    }
    invInterface->HideTarget();
    invInterface->PutDraggedItemBack();
    RemoveQuestNotificationEndGame();
    agent->worldSpaceGUI->HideEverything();
    OpenCharacterSelectPanels();
    start(ShowCharacterSelectBox());
    const Ref<Node> black = characterSelect->find("BlackBackground");
    // The black background stays only for the initial choice, or at a run's start when a choice is
    // compulsory. With mustSelectCharacter set, curLevel 0 keeps it, while curLevel 3 outside the
    // home base makes runStart false and switches it off.
    const bool runStart = gc->sessionDataBig->curLevel == 0 || homeBase();
    const bool mustChoose = gc->alphasMode || gc->sessionDataBig->mustSelectCharacter;
    if (black && black->activeSelf() && !doingInitialCharacterSelect && (!runStart || !mustChoose)) {
        black->setActive(false);
    }
    start(ShowInterfaceAnim("CharacterSelect"));
}

// Raises the flags and sets the layout for the number of players. CloseCharacterSelectPanels is
// the counterpart: it lowers the same flags and puts the scale of UIAnimNest back.
void MainGUI::OpenCharacterSelectPanels() {
    CharacterSelect& select = *characterSelectScript;
    switchCanvas(characterSelect, true);
    if (select.canvas) {
        select.canvas->setEnabled(true);
    }
    gc->mainGUI->openedCharacterSelect = true;
    gc->mainGUI->characterSelect->setActive(true);
    onShowCharacterSelect();
    if (const Ref<Node> nest = node()->find("UIAnimNest")) {
        nest->setLocalScale({1, 1, 1});
    }
    // One screen serves all local players, so the flag has to stand on each of their GUIs: guards
    // such as the one in RefreshCharacterPreview read it on the player's own GUI.
    for (const Ref<MainGUI> gui : everyGUI()) {
        gui->openedCharacterSelect = true;
    }
    curSelectedChild = 0;
    for (int number = 2; number <= kMaxPlayers; ++number) {
        if (const Ref<MainGUI> gui = gc->mainGUIOf(number)) {
            gui->curSelectedChild = 0;
        }
    }
    const bool pointer = gc->playerAgent->controllerType == "Keyboard";
    // A pad player gets no accept button. On a phone the button stays but loses its tag, and with
    // a keyboard it is left alone.
    if (!pointer && !gc->phoneVersion) {
        setActive(select.acceptButton, false);
    } else if (gc->phoneVersion && select.acceptButton) {
        select.acceptButton->tag = "Untagged";
    }
    // playerTr counts from 0, so index 1 is the second player. With fourPlayerMode and threePlayer
    // both set, index 2 is shown and index 3 hidden.
    const bool second = gc->localCoop();
    const bool third = gc->fourPlayerMode;
    const bool fourth = gc->fourPlayerMode && !gc->sessionDataBig->threePlayer;
    setActive(select.playerTr[1], second);
    setActive(select.playerTr[2], third);
    setActive(select.playerTr[3], fourth);
    for (const Ref<Node>& box : select.acceptBox) {
        setActive(box, false);
    }
    if ((pointer || gc->phoneVersion) && select.characterSelectSelectables1) {
        select.characterSelectSelectables1->getOrAdd<CanvasGroup>()->blocksRaycasts = true;
    }
}

// Holds justOpened up until the next frame, so code that reads it can tell the frame of opening
// from later ones.
Routine MainGUI::ShowCharacterSelect2() {
    characterSelectScript->justOpened = true;
    co_await nextFrame();
    characterSelectScript->justOpened = false;
}

Routine MainGUI::ShowCharacterSelectBox() {
    co_await nextFrame();
    // The skin name has to be saved before SelectInitialAgent changes the selection;
    // HideCharacterSelect() writes it back in a multiplayer home base. The field is static, so
    // there is one saved name, not one per GUI.
    CharacterSelectScrollView::PreSkinName = gc->playerAgent->agentSkinName();
    characterSelectScript->SelectInitialAgent();
    if (const Ref<InvSlot> slot = slotOf(curSelected)) {
        characterSelectScript->CheckCreation(slot);
    } else if (const Ref<Node> preview = characterSelectScript->slotAgent[0]) {
        // With no slot selected, the selection falls back to the widget that holds the first
        // player's preview. A preview without a parent passes on an empty selection.
        const Ref<Node> holder = preview->parent();
        FakeSelectNewSelection(holder ? holder->get<Selectable>() : Ref<Selectable>());
    }
}

// The plain way to close: it announces the closing and, in a multiplayer home base, gives the
// player the skin name saved at opening. Callers of the other overload get no skin restored.
void MainGUI::HideCharacterSelect() {
    HideCharacterSelect(true);
    if (gc->multiplayerMode && homeBase() && gc->playerAgent) {
        gc->playerAgent->setAgentSkinName(CharacterSelectScrollView::PreSkinName);
    }
}

// Works in two stages. It first closes the panels, unless a compulsory choice has to keep them up;
// then, while the level is still loading, it decides whether the start-of-game choice must run. It
// can therefore start InitialCharacterSelect even when no panel was open.
void MainGUI::HideCharacterSelect(bool doAnnounce) {
    const bool menuShows = gc->menuGUI && gc->menuGUI->onMenu;
    // Sound and HUD come back only if the screen was really open and the menu is not showing;
    // otherwise overlays would appear over the menu.
    if (doAnnounce && openedCharacterSelect && !menuShows) {
        if (!homeBase()) {
            PlayHideSound(true);
            switchNonClickableGUIs(true);
        } else if (gc->nuggetDisplay) {
            gc->nuggetDisplay->node()->setActive(true);
        }
    }
    const bool mustChooseHere = homeBase() && (gc->alphasMode || gc->sessionDataBig->mustSelectCharacter);
    const bool first = this == &*gc->mainGUI;
    // Before loadCompleteEarly the panels close in any case. After it, they stay while the home
    // base demands a choice or the initial choice is still running. Only the first GUI closes
    // them, since it owns the shared screen's state.
    if (first && (!gc->loadCompleteEarly || (!mustChooseHere && !doingInitialCharacterSelect))) {
        CloseCharacterSelectPanels(doAnnounce);
    }
    if (homeBase()) {
        gc->sessionDataBig->elevatorLevel = -1;
    }
    const bool over = questNotification && questNotification->gameIsOver;
    // From here on only the first GUI goes further, and only during loading, with no initial
    // choice under way and no finished game.
    if (doingInitialCharacterSelect || gc->loadCompleteEarly || !first || over) {
        return;
    }
    // When no choice is compulsory, a lone local player is never asked, and in co-op or
    // multiplayer a character already in newCharacter settles it. Local co-op with an empty
    // newCharacter goes on to the choice.
    if (!homeBase() || !(gc->alphasMode || gc->sessionDataBig->mustSelectCharacter)) {
        if (!gc->localCoop() && !gc->multiplayerMode) {
            return;
        }
        if (!gc->sessionDataBig->newCharacter.empty()) {
            return;
        }
    }
    if (gc->multiplayerMode && gc->sessionDataBig->newCharacter.empty()) {
        // Colour 0 means none was loaded and reads entry 1, while colour 3 reads entry 3. A name
        // found there becomes the new character and no choice is started.
        const int colour = gc->loadedPlayerColor == 0 ? 1 : gc->loadedPlayerColor;
        const std::string stored = gc->sessionData->agentName[colour];
        if (!stored.empty()) {
            gc->sessionDataBig->newCharacter = stored;
            return;
        }
    }
    start(InitialCharacterSelect(), "InitialCharacterSelect");
}

void MainGUI::CloseCharacterSelectPanels(bool doAnnounce) {
    ReturnQuestNotificationEndGame();
    openedCharacterSelect = false;
    onHideCharacterSelect();
    if (const Ref<Node> nest = node()->find("UIAnimNest")) {
        // Opening set this node to scale 1. Closing returns it to 1.5 times the interface scale,
        // so a uiScale of 0.8 gives 1.2.
        const float scale = 1.5F * MobileConcrollerScaler::uiScale;
        nest->setLocalScale({scale, scale, scale});
    }
    CharacterSelect& select = *characterSelectScript;
    // Choices are withdrawn only for the places in play: index 0 always, 1 in local co-op, 2 in
    // fourPlayerMode, and 3 there unless only three play.
    select.UnAcceptChoice(0, doAnnounce, false);
    if (gc->localCoop()) {
        select.UnAcceptChoice(1, doAnnounce);
    }
    if (gc->fourPlayerMode) {
        select.UnAcceptChoice(2, doAnnounce);
        if (!gc->sessionDataBig->threePlayer) {
            select.UnAcceptChoice(3, doAnnounce);
        }
    }
    for (const Ref<MainGUI> gui : everyGUI()) {
        gui->openedCharacterSelect = false;
        // The pointer leaves the slot it rests on with the screen, and so the character's name under it goes too:
        // no fade follows a choice on a floor that is already running.
        for (const Ref<InvSlot> slot : gui->AllSlots) {
            if (slot && slot->overSlot && slot->slotType == "CharacterSelect") {
                slot->ExitSlot();
            }
        }
    }
    // A second close while justClosedCharacterSelect still stands lowers the flags again, but
    // starts neither a second animation nor a second sound.
    if (!justClosedCharacterSelect) {
        justClosedCharacterSelect = true;
        start(HideInterfaceAnim("CharacterSelect"));
        gc->audioHandler->Play(agent, "HideInterface");
    }
}

// Hides the agent, waits for data, level and menu in that order, and then either opens character
// select or, in a multiplayer home base, hands out a character. Each wait spans frames, so the
// state is tested again after it.
Routine MainGUI::InitialCharacterSelect() {
    logInfo("InitialCharacterSelect");
    agent->SetInvisible(true);
    agent->statusEffects->Disappear({.noDead = true});
    const bool over = questNotification && questNotification->gameIsOver;
    // While this flag is up, HideCharacterSelect keeps the panels open after loading and does not
    // start this routine again.
    if (gc->multiplayerMode && !homeBase() && !over) {
        doingInitialCharacterSelect = true;
    }
    // Read before the wait for client data, so the branch below follows the state at the start
    // even if the field changes meanwhile.
    const bool restoring = gc->clientRestoringCharacter;
    if (!gc->serverPlayer) {
        co_await until([] { return gc->loadedClientData; });
    }
    if (restoring) {
        // A restored character makes the choice needless, so the routine ends with the flag
        // lowered. A failed restore falls through to the ordinary choice. The failure mark is
        // cleared either way, so it cannot affect the next attempt.
        if (!gc->clientRestoringCharacterFail) {
            doingInitialCharacterSelect = false;
            gc->clientRestoringCharacterFail = false;
            co_return;
        }
        gc->clientRestoringCharacterFail = false;
    } else {
        gc->clientRestoringCharacterFail = false;
    }
    co_await until([] { return gc->loadCompleteEarly; });
    // In a multiplayer level a lowered flag means that the choice was settled during the waits, or
    // that the game was over from the start, so no screen opens.
    if (gc->multiplayerMode && !doingInitialCharacterSelect && !homeBase()) {
        co_return;
    }
    // The choice must not open beneath a menu that is still active.
    co_await until([] { return !gc->mainGUI->menuGUI || !gc->mainGUI->menuGUI->node()->activeSelf(); });
    const Ref<MainGUI> first = gc->mainGUI;
    if (gc->multiplayerMode && !homeBase() && first->faderReal) {
        first->faderReal->FadeIn();
    }
    if (first->proTip) {
        first->proTip->ClearProTip();
    }
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->ShowChatCommand("Welcome");
    }
    if (!gc->multiplayerMode || !homeBase()) {
        ShowCharacterSelect();
        co_return;
    }
    GiveHomeBaseCharacter();
}

// Replaces the choice in a multiplayer home base: the character depends only on whether the "Hobo"
// big quest is completed. The name is stored first, because the transformation and the message to
// the other players both use it.
void MainGUI::GiveHomeBaseCharacter() {
    agent->statusEffects->Reappear();
    const bool upper = gc->unlocks->isBigQuestCompleted("Hobo");
    gc->sessionDataBig->newCharacter = upper ? "UpperCruster" : "Hobo";
    gc->spawnerMain->TransformAgent(agent, gc->sessionDataBig->newCharacter);
    if (const Ref<AgentHitbox> hitbox = agent->agentHitboxScript) {
        // The mark is taken down before the setup is started again, so the hitbox no longer counts
        // as set up for the previous character, and the remembered direction goes with it.
        hitbox->hasSetup = false;
        hitbox->StartSetup2();
        hitbox->prevDir.clear();
    }
    const Ref<MainGUI> first = gc->mainGUI;
    setActive(first->curtains, true);
    setActive(first->fader, true);
    if (const Ref<Animator> animator = first->fader ? first->fader->get<Animator>() : Ref<Animator>()) {
        animator->play("FadedOut");
    }
    if (!gc->serverPlayer) {
        gc->loadLevel->SetupMore5();
    }
    agent->objectMult->CharacterSelected(gc->sessionDataBig->newCharacter);
    doingInitialCharacterSelect = false;
    if (!gc->serverPlayer) {
        gc->playerAgent->objectMult->CmdCheckIfOnHomeBaseCharacterSelect();
    }
}

Routine MainGUI::SetupCharacters() {
    // SetupCharacters2 needs both the random data and the loaded slots, so it runs only after the
    // two waits, however long either takes.
    co_await until([] { return gc->randomSelection->loadedRandomness; });
    co_await until([this] { return characterSelectScript->allSlotsLoaded; });
    characterSelectScript->SetupCharacters2();
}

void MainGUI::ShowCharacterCreation(Ref<PlayfieldObject> otherObject, Ref<Agent> myAgent, int slotNumber) {
    // Each local player's selection is remembered before the creation screen takes the selection
    // over, while curSelected still points into character select.
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->localPlayer && player->mainGUI) {
            player->mainGUI->previousCurSelectedCharSelect = player->mainGUI->curSelected;
        }
    }
    openedCharacterCreation = true;
    // Only raycasts and scroll views are switched on here. The canvas stays as it is until
    // ShowCharacterCreation2 has waited for any stored data.
    SwitchCreationScreen(true, false);
    CharacterCreation& creation = *characterCreationScript;
    creation.agent = myAgent;
    creation.otherObject = otherObject;
    // Custom slots are numbered after the built-in characters. If agentCount were 40, slot 42
    // would become creation slot 2.
    creation.slotNumber = slotNumber - CharacterSelect::agentCount;
    RemoveQuestNotificationEndGame();
    for (const Ref<MainGUI> gui : everyGUI()) {
        gui->openedCharacterCreation = true;
    }
    curSelectedChild = 0;
    creation.OpenCharacterCreation();
    start(ShowCharacterCreation2());
}

void MainGUI::SwitchCreationScreen(bool on, bool canvasToo) {
    CharacterCreation& creation = *characterCreationScript;
    if (const Ref<Canvas> canvas = characterCreation ? characterCreation->get<Canvas>() : Ref<Canvas>()) {
        if (canvasToo) {
            canvas->setEnabled(on);
        }
        canvas->raycasts = on;
    }
    for (const Ref<ScrollView>& view : {creation.scrollViewLoad, creation.scrollViewTraits, creation.scrollViewItems,
                                        creation.scrollViewAbilities, creation.scrollViewBigQuests}) {
        switchScroll(view, on);
    }
}

Routine MainGUI::ShowCharacterCreation2() {
    const Ref<MainGUI> first = gc->mainGUI;
    const Ref<Node> black = menuGUI ? menuGUI->blackScreen : Ref<Node>();
    // The black screen catches clicks and interface control is off while a console load is
    // pending. Both must be released after the wait, or the player could not use the screen.
    if (const Ref<CanvasGroup> group = black ? black->get<CanvasGroup>() : Ref<CanvasGroup>()) {
        group->blocksRaycasts = true;
    }
    first->noInterfaceControl = true;
    // Only the console and store platforms wait for loadedCharacter; fakeConsole skips the wait
    // even there. The others have the flag set further down, so later readers find it raised on
    // every platform.
    if ((gc->consoleVersion || gc->usingUWP || gc->usingGDK) && !gc->fakeConsole) {
        co_await until([this] { return characterCreationScript->loadedCharacter; });
    }
    if (const Ref<CanvasGroup> group = black ? black->get<CanvasGroup>() : Ref<CanvasGroup>()) {
        group->blocksRaycasts = false;
    }
    first->noInterfaceControl = false;
    gc->audioHandler->PlayMust(agent, "ShowInterface");
    characterCreationScript->loadedCharacter = true;
    SwitchCreationScreen(true, true);
    characterCreationScript->start(characterCreationScript->ScrollingMenuCoroutine(), "ScrollingMenuCoroutine");
    HideExtraInfoAndMinimap();
    gc->SetCursorVisible(true);
}

// Steps back one layer per call: an open prompt first, then the workshop pages, then the question
// whether to cancel. The screen itself closes only when none of these is left. GUIs other than the
// first ignore the call.
void MainGUI::HideCharacterCreation() {
    if (this != &*gc->mainGUI) {
        return;
    }
    CharacterCreation& creation = *characterCreationScript;
    const std::string& space = creation.selectedSpace;
    using Close = void (CharacterCreation::*)();
    // Pairs each value of selectedSpace with the method that closes it. A new prompt needs a row
    // here, or going back would skip past it to the tests below.
    const std::pair<std::string_view, Close> prompts[] = {
        {"Load", &CharacterCreation::CloseLoad},
        {"CancelPrompt", &CharacterCreation::CloseCancelPrompt},
        {"SavePrompt", &CharacterCreation::CloseSavePrompt},
        {"WorkshopSubmitPrompt", &CharacterCreation::CloseWorkshopSubmitPrompt},
        {"ClearCharacterPrompt", &CharacterCreation::CloseClearCharacterPrompt},
        {"DeletePrompt", &CharacterCreation::CloseDeletePrompt},
        {"Notification", &CharacterCreation::CloseNotification},
    };
    for (const auto& [name, close] : prompts) {
        if (space == name) {
            (creation.*close)();
            return;
        }
    }
    if (creation.showingCharacterCreation && !creation.submittedWorkshopContent) {
        // While a submission is running the call is swallowed, so nothing closes under it.
        // Otherwise, with no workshop page active the cancel prompt opens; with the page alone the
        // page closes; with its prompt on top only the prompt closes.
        if (creation.submittingWorkshopContent) {
            return;
        }
        if (!creation.workshopSubmission || !creation.workshopSubmission->activeSelf()) {
            creation.OpenCancelPrompt();
        } else if (!creation.workshopSubmitPrompt || !creation.workshopSubmitPrompt->activeSelf()) {
            creation.CloseWorkshopSubmission();
        } else {
            creation.CloseWorkshopSubmitPrompt();
        }
        return;
    }
    CloseCharacterCreation();
}

void MainGUI::CloseCharacterCreation() {
    CharacterCreation& creation = *characterCreationScript;
    if (openedCharacterCreation && !recentlyPlayed({"ShowInterface", "OpenMenu"})) {
        gc->audioHandler->PlayMust(agent, "HideInterface");
    }
    // Must come before the flags are lowered for good: StopInteraction may call back into the
    // closing code, which then finds otherObject already empty and does not stop it twice.
    stopInteractionOf(creation.otherObject);
    creation.otherObject = {};
    for (const Ref<MainGUI> gui : everyGUI()) {
        gui->openedCharacterCreation = false;
    }
    openedCharacterCreation = false;
    if (!justClosedCharacterCreation) {
        justClosedCharacterCreation = true;
        SwitchCreationScreen(false, true);
        // Character select is still open beneath the creation screen here, so in multiplayer the
        // chat is shown again without taking input.
        if (gc->multiplayerMode && openedCharacterSelect && gc->chatLog) {
            gc->chatLog->OpenedChatNoInput();
        }
        start(ReturnFromTimescaleZero());
        unblockGameplayButtons();
    }
    if (gc->playerAgent && gc->loadComplete && gc->playerAgent->controllerType != "Keyboard") {
        gc->SetCursorVisible(false);
    }
}

// Opens the shared list, whose flag stands on every local GUI, unlike that of the personal list.
// The menu's fields have to be filled before OpenScrollingMenu, which takes no arguments.
void MainGUI::ShowScrollingMenu(std::string type, Ref<PlayfieldObject> otherObject, Ref<Agent> myAgent) {
    logInfo("Show Scrolling Menu " + type);
    PlayShowSound();
    HideEverything();
    HideLocalCoopStuff();
    ScrollingMenu& menu = *scrollingMenuScript;
    switchCanvas(scrollingMenu, true);
    switchScroll(menu.scrollView, true);
    switchScroll(menu.scrollViewDetails, true);
    menu.otherObject = otherObject;
    menu.menuType = type;
    menu.agent = myAgent;
    openedScrollingMenu = true;
    for (const Ref<MainGUI> gui : everyGUI()) {
        gui->openedScrollingMenu = true;
    }
    curSelectedChild = 0;
    if (gc->phoneVersion) {
        const bool chatShown = gc->chatLog && gc->chatLog->node()->activeInHierarchy();
        if (const Ref<RectNode> rect = scrollingMenu->get<RectNode>()) {
            rect->setAnchoredPosition(chatShown ? kPhoneMenuWithChat : kPhoneMenu);
        }
        // A chat log that is showing is given almost no time left, so it goes away soon after the
        // menu has been placed.
        if (chatShown) {
            gc->chatLog->timeUntilHide = 0.01F;
        }
    }
    const bool configs = oneOf(type, {"RewardConfigs", "TraitConfigs", "MutatorConfigs"});
    // Configuration lists need their files read from the platform's storage first, so on these
    // platforms the opening is finished by ShowScrollingMenuAsync.
    if ((gc->usingUWP || gc->usingGDK) && configs) {
        start(ShowScrollingMenuAsync(type, myAgent));
        return;
    }
    OpenScrollingMenuNow(type);
}

namespace {

/// Reads the stored configuration files of a console store, one load per file, and waits for all of them.
template <class Storage, class Load>
Routine loadConfigs(Ref<Storage> storage, Load load) {
    storage->fileNames.clear();
    // Raised before the request, so that the wait below cannot pass on a value left over from
    // before it.
    storage->gettingContainerInfo = true;
    storage->GetContainerInfo();
    co_await until([storage] { return !storage->gettingContainerInfo; });
    storage->fileNamesMultiple.clear();
    storage->fileObjectsMultiple.clear();
    storage->loadingMultipleData = 0;
    for (const std::string file : storage->fileNames) {
        if (file.find("RC_") != std::string::npos) {
            // Counted up before the load starts, so a load that finishes at once cannot take the
            // count below zero. With three files of which two contain "RC_", two loads are
            // started; with none, the count stays 0 and the wait passes immediately.
            storage->loadingMultipleData++;
            load(file);
        }
    }
    co_await until([storage] { return storage->loadingMultipleData == 0; });
}

void blockBlackScreen(bool block) {
    const Ref<Node> black = gc->menuGUI ? gc->menuGUI->blackScreen : Ref<Node>();
    if (const Ref<CanvasGroup> group = black ? black->get<CanvasGroup>() : Ref<CanvasGroup>()) {
        group->blocksRaycasts = block;
    }
}

}  // namespace

Routine MainGUI::ShowScrollingMenuAsync(std::string type, Ref<Agent> myAgent) {
    const Ref<MainGUI> first = gc->mainGUI;
    // Interface control and clicks are held back until the files are in and the list is open. All
    // three locks are released together at the end of the routine.
    first->noInterfaceControlExternal = true;
    first->noInterfaceControl = true;
    blockBlackScreen(true);
    if (gc->usingUWP) {
        const Ref<UWPFunctions> storage = gc->uwpFunctions;
        co_await loadConfigs(storage, [storage](const std::string& file) { storage->LoadMultipleData(file, file); });
    } else {
        const Ref<GDKFunctions> storage = gc->gdkFunctions;
        co_await loadConfigs(storage, [storage, type](const std::string& file) {
            // The GDK load also takes a type name, made from the menu type: "TraitConfigs" becomes
            // "TraitConfigsLight".
            storage->LoadMultipleData(file, type + "Light", file);
        });
    }
    OpenScrollingMenuNow(type);
    if (myAgent && myAgent->mainGUI) {
        myAgent->mainGUI->invInterface->justPressedInteract = false;
    }
    first->noInterfaceControlExternal = false;
    first->noInterfaceControl = false;
    blockBlackScreen(false);
}

// Common end of the direct and the waiting way to open the list, so both get the same animation
// and coroutine. Free items slow the game only outside multiplayer, where one player's menu must
// not slow the others.
void MainGUI::OpenScrollingMenuNow(std::string_view type) {
    ScrollingMenu& menu = *scrollingMenuScript;
    menu.OpenScrollingMenu();
    start(ShowInterfaceAnim("ScrollingMenu"));
    menu.start(menu.ScrollingMenuCoroutine(), "ScrollingMenuCoroutine");
    HideExtraInfoAndMinimap();
    if (type == "FreeItems" && !gc->multiplayerMode) {
        gc->mainTimeScale = kSlowMotion;
    }
}

void MainGUI::HideScrollingMenu() {
    ScrollingMenu& menu = *scrollingMenuScript;
    if (openedScrollingMenu && !recentlyPlayed({"ShowInterface", "BuyItem", "AddTrait"})) {
        gc->audioHandler->Play(agent, "HideInterface");
    }
    // Matched on the menu type alone, so in multiplayer, where opening the list did not slow the
    // game, it merely sets the selected scale again.
    if (menu.menuType == "FreeItems") {
        gc->mainTimeScale = gc->selectedTimeScale;
    }
    stopInteractionOf(menu.otherObject);
    for (const Ref<MainGUI> gui : everyGUI()) {
        gui->openedScrollingMenu = false;
    }
    openedScrollingMenu = false;
    if (!justClosedScrollingMenu) {
        justClosedScrollingMenu = true;
        menu.CloseScrollingMenu();
        start(HideInterfaceAnim("ScrollingMenu"));
        start(ReturnFromTimescaleZero());
        unblockGameplayButtons();
    }
}

// Opens a list on this player's GUI alone: the flag, the agent and the menu script are the
// player's own, so other local players can carry on or have lists of their own.
void MainGUI::ShowScrollingMenuPersonal(std::string type, Ref<PlayfieldObject> otherObject) {
    PlayShowSound();
    // Trait menus hide only the buttons on objects in the world; the other types close everything
    // else first.
    const bool traitMenu = oneOf(type, {"UpgradeTrait", "RemoveTrait", "ChangeTraitRandom"});
    if (traitMenu) {
        agent->worldSpaceGUI->HideObjectButtons();
    } else {
        HideEverything();
    }
    ScrollingMenu& menu = *scrollingMenuPersonalScript;
    switchCanvas(scrollingMenuPersonal, true);
    switchScroll(menu.scrollView, true);
    switchScroll(menu.scrollViewDetails, true);
    menu.otherObject = otherObject;
    menu.menuType = type;
    menu.agent = agent;
    openedScrollingMenuPersonal = true;
    curSelectedChild = 0;
    menu.OpenScrollingMenu();
    start(ShowInterfaceAnim("ScrollingMenuPersonal"));
    if (gc->localCoop()) {
        HideToolbarAndOtherInfo();
    }
    menu.start(menu.ScrollingMenuCoroutine(), "ScrollingMenuCoroutine");
    if (homeBase() && agent == gc->playerAgent && gc->nuggetDisplay) {
        if (const Ref<Canvas> canvas = gc->nuggetDisplay->node()->get<Canvas>()) {
            canvas->sortingOrder = 2;
        }
    }
    if (traitMenu) {
        // A trait menu slows time only for a single local player with slowMotionMenus set; that
        // gives 0.2 and raises openedScrollingMenuPersonalSlow. Co-op or multiplayer keeps the
        // selected scale and leaves the mark down.
        const bool fullSpeed = gc->localCoop() || gc->multiplayerMode || !gc->sessionDataBig->slowMotionMenus;
        gc->mainTimeScale = fullSpeed ? gc->selectedTimeScale : kSlowMotion;
        openedScrollingMenuPersonalSlow = !fullSpeed;
    }
}

void MainGUI::HideScrollingMenuPersonal() {
    ScrollingMenu& menu = *scrollingMenuPersonalScript;
    if (openedScrollingMenuPersonal && !recentlyPlayed({"ShowInterface", "BuyItem", "AddTrait"})) {
        gc->audioHandler->Play(agent, "HideInterface");
    }
    stopInteractionOf(menu.otherObject);
    if (agent->interactionHelper && agent->interactionHelper->interactionObjectReal) {
        // The interaction helper may hold an object besides the menu's opener. A local copy is
        // passed because stopInteractionOf empties its argument, and the helper's own field is not
        // to be cleared from here.
        Ref<PlayfieldObject> machine = agent->interactionHelper->interactionObjectReal;
        stopInteractionOf(machine);
    }
    if (gc->coopMode) {
        ShowToolbarAndOtherInfo();
    }
    openedScrollingMenuPersonal = false;
    if (!justClosedScrollingMenuPersonal) {
        justClosedScrollingMenuPersonal = true;
        menu.CloseScrollingMenu();
        start(HideInterfaceAnim("ScrollingMenuPersonal"));
        start(ReturnFromTimescaleZero());
        unblockGameplayButtons();
    }
    if (homeBase() && agent == gc->playerAgent && gc->nuggetDisplay) {
        if (const Ref<Canvas> canvas = gc->nuggetDisplay->node()->get<Canvas>()) {
            // Takes back the sorting order of 2 that opening the list gave the nugget display in
            // the home base.
            canvas->sortingOrder = 0;
        }
    }
    if (gc->fourPlayerMode && !gameIsOver() && !homeBase()) {
        ShowToolbarAndOtherInfo();
    }
    openedScrollingMenuPersonalSlow = false;
}

// Goes through HideScrollingMenuPersonal rather than just lowering a flag, so each local player's
// interaction is ended and their buttons are released as well.
void MainGUI::HideLocalCoopStuff() {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player || !player->localPlayer || !player->mainGUI) {
            continue;
        }
        player->mainGUI->HideScrollingMenuPersonal();
        player->worldSpaceGUI->HideEverything();
    }
}

// Works through alpha instead of deactivating the nodes, so the notification and the stats screens
// stay active while they cannot be seen. ReturnQuestNotificationEndGame brings them back.
void MainGUI::RemoveQuestNotificationEndGame() {
    if (questNotification && questNotification->canvasGroup) {
        questNotification->canvasGroup->alpha = 0;
    }
    for (const Ref<MainGUI> gui : everyGUI()) {
        if (gui->statsScreen) {
            gui->statsScreen->getOrAdd<CanvasGroup>()->alpha = 0;
        }
    }
}

void MainGUI::ReturnQuestNotificationEndGame() {
    if (!questNotification) {
        return;
    }
    if (questNotification->canvasGroup) {
        questNotification->canvasGroup->alpha = 1;
    }
    // The stats screens come back only once the death animation is complete; before that only the
    // notification's own alpha is restored.
    if (questNotification->deathAnimationComplete) {
        for (const Ref<MainGUI> gui : everyGUI()) {
            if (gui->statsScreen) {
                gui->statsScreen->getOrAdd<CanvasGroup>()->alpha = 1;
            }
        }
    }
}

}  // namespace gorvanth
