// Each local player's choice: the character highlighted when the screen opens, accepting and withdrawing it, a random
// character or random looks, leaving the screen without a choice, and the marks on the grid that go with them.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/characters/character_select.h"
#include "menus/characters/character_select_scroll_view.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "platform/platform_texts.h"
#include "platform/ro_zarudire.h"
#include "platform/toast_utils.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// A withdrawal within so many seconds of game time after the last one is refused.
constexpr float kWithdrawalGuard = 1;
/// After the last accept of a game without network, the phone's accept button rests this long in unscaled seconds.
constexpr float kPhoneAcceptRest = 5;
// Indexed by the zero-based playerNum, so playerNum 2 falls back to "Gangbanger". Both this table
// and kSelectSounds hold four entries, and a fifth player would read past their end.
constexpr std::string_view kDefaultCharacters[] = {"Hobo", "Soldier", "Gangbanger", "Thief"};
constexpr std::string_view kSelectSounds[] = {"SelectCharacter", "SelectCharacter2", "SelectCharacter3",
                                              "SelectCharacter4"};
/// The phone shows the platform's own words; the desktop ours.
constexpr std::string_view kTooOftenPhone = "请不要点击过于频繁！";

// Tells whether a zero-based player takes part in this game. With fourPlayerMode and threePlayer
// both set, 0, 1 and 2 follow their own cases and 3 is left out. A number outside 0 to 3 is never
// present.
bool presentPlayer(int playerNum) {
    switch (playerNum) {
        case 0:
            return true;
        case 1:
            return gc->localCoop();
        case 2:
            return gc->fourPlayerMode;
        case 3:
            return gc->fourPlayerMode && !gc->sessionDataBig->threePlayer;
        default:
            return false;
    }
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

/// The text of the accept button, with its key on the desktop.
std::string acceptLabel(std::string_view key) {
    return interfaceText(key) + (gc->phoneVersion ? "" : " <color=yellow>(E)</color>");
}

// A null slot gives a null Selectable, which putCursor ignores, so callers can chain the two
// without a check of their own.
Ref<Selectable> selectableOf(const Ref<InvSlot>& slot) {
    return slot ? slot->mySelectable : Ref<Selectable>();
}

// Does nothing when the player, its GUI or the target is missing, so an absent player or an
// unselected slot needs no special case at the call.
void putCursor(const Ref<Agent>& player, const Ref<Selectable>& target) {
    if (player && player->mainGUI && target) {
        player->mainGUI->FakeSelectNewSelection(target);
    }
}

}  // namespace

// Choosing a character ------------------------------------------------------------------------------------------

/// The character a player's present body stands for, so that a player who opens the screen during a run starts on it.
std::string CharacterSelect::initialCharacter(int playerNum) const {
    // The arrays of this class count players from 0, while gc->player counts from 1. The same
    // shift by one recurs wherever a player is fetched here.
    const Ref<Agent> player = gc->player(playerNum + 1);
    const std::string fallback(kDefaultCharacters[playerNum]);
    const std::string name = player ? player->agentName() : std::string();
    if (!player || name.empty() || name == "Playerr") {
        return fallback;
    }
    // A blank name is no character's: it would find an empty slot and leave the large preview empty.
    const auto customSlotOf = [&](std::string_view wanted) {
        if (wanted.empty()) {
            return fallback;
        }
        // The grid holds the types of slotAgentTypes first and the custom characters after them,
        // so the search starts at the size of that list. The wanted name is matched against the
        // grid slot that is the parent of the preview. A name found in no custom slot gives the
        // player's default.
        for (int slot = slotAgentTypes.size(); slot < AgentDisplayCount; ++slot) {
            const Ref<Node> preview = slotAgent[slot];
            const Ref<InvSlot> gridSlot =
                preview && preview->parent() ? preview->parent()->get<InvSlot>() : Ref<InvSlot>();
            if (gridSlot && gridSlot->characterSelectType == wanted) {
                return std::string(wanted);
            }
        }
        return fallback;
    };
    // The dereference relies on the check above having returned already for a missing player.
    const StatusEffects& effects = *player->statusEffects;
    // A custom character is looked up by its real name, since "Custom" is shared by them all. The
    // first player is excepted while possessing: the name then falls through to the possessing
    // case further down.
    if (name == "Custom" && (playerNum != 0 || !player->possessing)) {
        return customSlotOf(player->agentRealName);
    }
    // These variants are shown as the character they derive from: a player whose body is "Guard2"
    // starts on "Guard". A possessing player skips this, because the body is then not the player's
    // own character.
    for (const auto& [variant, base] : {std::pair{"Cop2", "Cop"}, {"Guard2", "Guard"}, {"UpperCruster", "Hobo"}}) {
        if (name == variant && !player->possessing) {
            return base;
        }
    }
    // A filled mech stands for its pilot, unless the agent's original name is "Custom". In that
    // case the next test looks for the custom character by its stored original name.
    if (name == "MechFilled" && player->objectMultAgent && player->objectMultAgent->originalName() != "Custom") {
        return "MechPilot";
    }
    if (player->mechFilled) {
        return customSlotOf(effects.customShapeShifterOriginalName);
    }
    // This has to come before the test against slotAgentTypes, which would otherwise turn a
    // changing player or a "WerewolfB" that has no slot of its own into a shapeshifter.
    if (player->transforming || name == "WerewolfB") {
        return "Werewolf";
    }
    // What remains is a possessing player or a body with no type in the grid, and both are taken
    // for a shapeshifter. A custom one is searched for by its original name, any other starts on
    // "ShapeShifter".
    if (player->possessing || !slotAgentTypes.contains(name)) {
        return effects.customShapeShifter ? customSlotOf(effects.customShapeShifterOriginalName) : "ShapeShifter";
    }
    return name;
}

// Sets up the large preview and the cursor for each player present. The try block is inside the
// loop, so a character that cannot be set up for one player does not keep the next from getting
// theirs.
void CharacterSelect::SelectInitialAgent() {
    for (int playerNum = 0; playerNum < kPlayers; ++playerNum) {
        if (!presentPlayer(playerNum)) {
            continue;
        }
        const Ref<Agent> player = gc->player(playerNum + 1);
        // The large previews share the slotAgent array with the grid and lie directly behind it:
        // playerNum 2 uses index AgentDisplayCount + 2. The entry is filled before SetupSlotAgent
        // is called for that player.
        slotAgent[AgentDisplayCount + playerNum] =
            bigSlot[playerNum] ? bigSlot[playerNum]->find("SlotAgent") : Ref<Node>();
        const std::string name = initialCharacter(playerNum);
        try {
            SetupSlotAgent(AgentDisplayCount, name, player);
            // The selected slot is read after the setup call has returned. If the setup throws,
            // the cursor stays where it was.
            putCursor(player, selectableOf(selectedInvSlot[playerNum]));
        } catch (const std::exception& error) {
            const std::string who = player ? player->node()->name : std::string("None");
            // A failure for the first player is logged as a warning, for the others as an error.
            // Either way the loop goes on.
            if (playerNum == 0) {
                logWarning("Failed SetupSlotAgent for {}, {}", name, who);
                logWarning(error.what());
            } else {
                logError("Failed SetupSlotAgent for {}, {}", name, who);
                logError(error.what());
            }
        }
    }
}

// Accepting and withdrawing ----------------------------------------------------------------------------------------

void CharacterSelect::AcceptChoice() {
    // One button serves both ways for the first player. The withdrawal goes through the
    // one-argument UnAcceptChoice, so it is subject to the time guard and a quick second press can
    // leave the choice accepted.
    if (choiceAccepted[0]) {
        UnAcceptChoice(0);
    } else {
        AcceptChoice(0);
    }
}

// Daily and DIY games send nothing from here. In the other modes the start of the game and the
// character shown are sent, and in multiplayer the joining of the room as well. Without a dummy
// agent the character's name is sent empty.
void CharacterSelect::reportAcceptToAnalytics() const {
    const ROZarudire::GameState mode = ROZarudire::GetCurrentGameMode();
    if (mode == ROZarudire::GameState::Daily || mode == ROZarudire::GameState::DIY) {
        return;
    }
    const std::string shown = gc->dummyAgent ? gc->dummyAgent->agentName() : std::string();
    ROZarudire::LogCustomEvent_GameStart("", "", mode);
    ROZarudire::LogCustomEvent_PlayerSelectCharacter(shown);
    if (gc->multiplayerMode) {
        ROZarudire::LogCustomEvent_RoomJoin(shown);
    }
}

// Returns true when the choice may not be taken. The test for a selected slot must stay ahead of
// the custom character test, which reads that slot's number without checking it again.
bool CharacterSelect::acceptRefused(int playerNum) {
    if (gc->mainGUI->justClosedCharacterCreation) {
        return true;
    }
    if (!selectedInvSlot[playerNum]) {
        logInfo("BadAccept - One");
        return true;
    }
    if (!unlocked[curSelectedNum[playerNum]]) {
        logInfo("BadAccept - Two");
        gc->audioHandler->PlayMust(agent, "CantDo");
        return true;
    }
    // Turns the grid position into an index among the custom characters. If there were 30 types,
    // slot 32 would give 2, the third custom record, and slot 5 would give -25, which marks a
    // built-in type and skips the block.
    const int custom = selectedInvSlot[playerNum]->slotNumber - slotAgentTypes.size();
    if (custom >= 0 && gc->multiplayerMode) {
        const Shared<SaveCharacterData>& record = gc->sessionDataBig->customCharacterSlotsDetails[custom];
        // Debug mode lifts the limit on points but not the challenge, which bars custom characters
        // of any cost. A slot without a record does not count as over the limit. Outside
        // multiplayer neither rule is applied here.
        const bool overLimit = record && record->exceededPoints && !gc->debugMode;
        if (overLimit || gc->challenges->contains("NoCustomCharacters")) {
            gc->audioHandler->PlayMust(agent, "CantDo");
            return true;
        }
    }
    return false;
}

// Takes the player's highlighted character as the final choice. After the refusal test it sets the
// flags, marks the grid and hands the looks to the level, and the last player needed starts the
// restart.
void CharacterSelect::AcceptChoice(int playerNum) {
    reportAcceptToAnalytics();
    if (acceptRefused(playerNum)) {
        return;
    }
    logInfo("Character Accepted: {}", playerNum);
    const Ref<Agent> player = gc->player(playerNum + 1);
    // An empty skin name does not overwrite the one remembered before.
    if (gc->playerAgent && !gc->playerAgent->agentSkinName().empty()) {
        CharacterSelectScrollView::PreSkinName = gc->playerAgent->agentSkinName();
    }
    // The flag is set before the phone's button is refreshed, and UnAcceptChoice keeps the same
    // order, so a refresh that reads the flag meets the new state.
    choiceAccepted[playerNum] = true;
    justAcceptedChoice[playerNum] = true;
    showAcceptFaceOnPhone(playerNum);
    // Only a first player on the keyboard gets the changed button text and the blocker.
    // UnAcceptChoice tests the same condition to undo both, so the two conditions have to stay
    // alike.
    if (playerNum == 0 && player && player->controllerType == "Keyboard") {
        setAcceptButtonText("UnAccept");
        blocker2->setActive(true);
    }
    handLooksToLevel(playerNum);
    const Ref<InvSlot> slot = selectedInvSlot[playerNum];
    gc->spawnerMain->SpawnUIAnim("EquipItem", slot->node()->position(), nullptr, gc->mainGUI);
    gc->audioHandler->PlayMust(agent, std::string(kSelectSounds[playerNum]));
    // The cursor leaves the grid for fakeSlot while the choice stands. UnAcceptChoice puts it back
    // on the selected slot.
    putCursor(player, selectableOf(fakeSlot));
    if (const Ref<Node> box = acceptBox[playerNum]) {
        box->setActive(true);
        box->setPosition(slot->node()->position());
    }
    const bool custom = gc->dummyAgent && gc->dummyAgent->agentName() == "Custom";
    // A room server's own player chooses out of sight; under its owner's name its choice would be read as the
    // owner's, beside the owner's own.
    if (gc->multiplayerMode && gc->playerAgent && gc->playerAgent->objectMult && !RoomServer::request) {
        gc->playerAgent->objectMult->SendChatAnnouncement(custom ? "SelectedCharacterCustom" : "SelectedCharacter",
                                                          curSelected[0], "");
    }
    // In a game with several local players each accept but the last only sets its own marks. The
    // restart begins with the accept that makes isChoiceAccepted true.
    if (isChoiceAccepted()) {
        startRestart();
        if (!gc->multiplayerMode) {
            // Measured on the real clock, so pausing or slowing the game does not stretch the
            // rest. An accept at 12 seconds locks until 17.
            _pressed_accept_time_locker = Time::realTime() + kPhoneAcceptRest;
        }
    }
}

// Copies the looks of the highlighted column into the level's arrays, which count players from 1.
// With the first player on column 7, nextHairType[1] receives hairType(0, 7).
void CharacterSelect::handLooksToLevel(int playerNum) {
    LoadLevel& level = *gc->loadLevel;
    const int col = curSelectedNum[playerNum];
    const int number = playerNum + 1;
    level.nextHairType[number] = hairType(playerNum, col);
    level.nextHairColor[number] = hairColor(playerNum, col);
    level.nextFacialHairType[number] = facialHairType(playerNum, col);
    level.nextFacialHairColor[number] = facialHairColor(playerNum, col);
    level.nextSkinColor[number] = skinColor(playerNum, col);
    level.nextHairColor32[number] = hairColor32(playerNum, col);
    level.nextFacialHairColor32[number] = facialHairColor32(playerNum, col);
    level.nextSkinColor32[number] = skinColor32(playerNum, col);
    // While the level is still loading, the looks just stored are applied at once.
    if (!gc->loadComplete) {
        level.SetNextLevelSkinHair();
    }
}

/// The phone's accept button shows the face that fits player 1's choice however it was taken or given up: by the
/// button, by the start options, or as the screen closed.
void CharacterSelect::showAcceptFaceOnPhone(int playerNum) {
    // The phone's button belongs to the first player, so calls for other players, or on the
    // desktop, pass without effect.
    if (gc->phoneVersion && playerNum == 0 && playerTr[0]) {
        RefreashMobileAcceptButton();
    }
}

// Without a button, or without a label inside it, the call does nothing.
void CharacterSelect::setAcceptButtonText(std::string_view key) {
    if (const Ref<Label> label = acceptButton ? acceptButton->getInChildren<Label>() : Ref<Label>()) {
        label->text = acceptLabel(key);
    }
}

// The withdrawal by press, with its guard against rapid tapping. After one at 10.0 seconds, a
// press at 10.4 gets only a notice, while one at 11.0 goes through. One timestamp serves all local
// players.
void CharacterSelect::UnAcceptChoice(int playerNum) {
    if (Time::time() < _last_press_accept_time + kWithdrawalGuard) {
        ToastUtils::showToast(gc->phoneVersion ? platformNotice("TooManyTaps", kTooOftenPhone)
                                               : interfaceText("TooManyTaps"));
        return;
    }
    _last_press_accept_time = Time::time();
    UnAcceptChoice(playerNum, true, true);
}

// Withdraws without the time guard, for callers that choose whether it is heard and announced.
// Nothing happens for a choice that was not accepted, so repeated calls send no second message,
// nor during the network's final check before the scene changes.
void CharacterSelect::UnAcceptChoice(int playerNum, bool doAnnounce, bool sendChatAnnouncement) {
    const Ref<ObjectMult> network = gc->playerAgent ? gc->playerAgent->objectMult : Ref<ObjectMult>();
    if ((network && network->doingFinalCheckBeforeSceneChange) || !choiceAccepted[playerNum]) {
        return;
    }
    logInfo("UNACCEPTED");
    choiceAccepted[playerNum] = false;
    showAcceptFaceOnPhone(playerNum);
    // During a level transition the sound and the network messages are dropped, but the flag, the
    // button and the grid marks are still reset.
    if (doAnnounce && !gc->levelTransitioning) {
        gc->audioHandler->PlayMust(agent, "HideInterface");
        if (sendChatAnnouncement && gc->multiplayerMode && network) {
            network->SendChatAnnouncement("DeselectedCharacter", "", "");
        }
        // The empty name goes out even when the chat line is suppressed, since it depends on
        // doAnnounce and not on sendChatAnnouncement.
        if (gc->multiplayerMode && network) {
            network->CharacterSelected("");
        }
    }
    const Ref<Agent> player = gc->player(playerNum + 1);
    if (playerNum == 0 && player && player->controllerType == "Keyboard") {
        setAcceptButtonText("Accept");
        blocker2->setActive(false);
    }
    if (player) {
        putCursor(player, selectableOf(selectedInvSlot[playerNum]));
        if (acceptBox[playerNum]) {
            acceptBox[playerNum]->setActive(false);
        }
    }
}

/// Two players' co-op is asked first: a demo run sets four-player mode over a co-op that stays set.
bool CharacterSelect::isChoiceAccepted() const {
    // With coopMode and fourPlayerMode both set, the first two accepts are enough. Asking for
    // four-player mode first would wait for a third and perhaps a fourth player.
    if (gc->coopMode) {
        return choiceAccepted[0] && choiceAccepted[1];
    }
    if (gc->fourPlayerMode) {
        const bool firstThree = choiceAccepted[0] && choiceAccepted[1] && choiceAccepted[2];
        return gc->sessionDataBig->threePlayer ? firstThree : firstThree && choiceAccepted[3];
    }
    return choiceAccepted[0];
}

// Random choices --------------------------------------------------------------------------------------------------

/// The random draws start from the time since the level was loaded, so that each press draws anew.
void CharacterSelect::reseedRandom() {
    // The seed is in milliseconds, so a press 12.5 seconds after loading seeds with 12500. Two
    // draws within the same millisecond would begin alike.
    rng::seed(static_cast<int>(Time::sinceSceneLoad() * 1000));
}

/// The pad's draw takes any unlocked slot but the player's own; the phone's may land on the same slot again, but not on
/// a darkened one.
List<int> CharacterSelect::drawableSlots(int playerNum, bool phoneRule) const {
    // With slots 0, 3 and 5 unlocked and the player on 3, the pad's rule gives 0 and 5. The
    // phone's rule gives all three, less any whose shade is visible. A slot without a shade image
    // counts as not darkened.
    List<int> slots;
    for (int slot = 0; slot < AgentDisplayCount; ++slot) {
        const Ref<Node> preview = slotAgent[slot];
        const Ref<Node> shade = preview ? preview->find("DisabledImage") : Ref<Node>();
        const bool current = selectedInvSlot[playerNum] && selectedInvSlot[playerNum]->slotNumber == slot;
        const bool shaded = shade && shade->activeInHierarchy();
        if (unlocked[slot] && (phoneRule ? !shaded : !current)) {
            slots.add(slot);
        }
    }
    return slots;
}

/// Draws slot numbers from the whole grid until one may be taken. With no such slot the player hears that nothing
/// can be done, instead of the draw going on for ever.
int CharacterSelect::drawSlot(int playerNum, bool phoneRule) {
    const List<int> allowed = drawableSlots(playerNum, phoneRule);
    // This test is what guarantees that the loop below can end. Callers must check for -1 before
    // using the result as an index.
    if (allowed.empty()) {
        gc->audioHandler->PlayMust(agent, "CantDo");
        return -1;
    }
    reseedRandom();
    while (true) {
        const int slot = rng::range(0, AgentDisplayCount);
        // Numbers outside the allowed list are thrown away and drawn again, so allowed slots are
        // not favoured by their position in the grid.
        if (allowed.contains(slot)) {
            return slot;
        }
    }
}

// Shows the given grid slot's character in the player's large preview and moves the cursor to it.
// The slot must have a preview whose parent carries an InvSlot, as neither is checked, and -1 must
// not be passed.
void CharacterSelect::highlightSlot(int playerNum, int slot) {
    const Ref<Agent> player = gc->player(playerNum + 1);
    gc->audioHandler->PlayMust(agent, "MenuMove");
    if (slotAgentAnimator[playerNum]) {
        slotAgentAnimator[playerNum]->play("SlotAgentUp");
    }
    const Ref<Node> preview = slotAgent[slot];
    const Ref<InvSlot> gridSlot = preview->parent()->get<InvSlot>();
    SetupSlotAgent(AgentDisplayCount, gridSlot->characterSelectType, player);
    putCursor(player, selectableOf(selectedInvSlot[playerNum]));
}

// Uses the pad's rule, which leaves out the current slot, so a successful draw lands on a
// different one. When nothing can be drawn the highlight stays as it is.
void CharacterSelect::RandomCharacter(int playerNum) {
    const int slot = drawSlot(playerNum, false);
    if (slot >= 0) {
        highlightSlot(playerNum, slot);
    }
}

void CharacterSelect::RandomLooks(int playerNum) {
    const int slot = curSelectedNum[playerNum];
    // Custom characters sit behind the built-in types and keep their saved looks, so a press on
    // one of them ends here without a sound.
    if (slot < 0 || slot >= slotAgentTypes.size()) {
        return;
    }
    reseedRandom();
    gc->audioHandler->PlayMust(agent, "MenuMove");
    setSlotAgent[playerNum] = false;
    setSlotAgent[slot] = false;
    resettingSlotAgent = true;
    const Ref<Agent> player = gc->player(playerNum + 1);
    // The grid slot is set up first and the large preview second, from the same slot's type. Both
    // calls must run while resettingSlotAgent is true.
    SetupSlotAgent(slot, slotAgentTypes[slot], player);
    SetupSlotAgent(AgentDisplayCount, slotAgent[slot]->parent()->get<InvSlot>()->characterSelectType, player);
    resettingSlotAgent = false;
}

// Leaving and the grid's marks ------------------------------------------------------------------------------------

void CharacterSelect::LeaveScreen(bool quitCasesToo) {
    // An open character creation rules out both ways of quitting below, so leaving then never ends
    // the game and goes straight to hiding the screen.
    const bool creating = gc->mainGUI->openedCharacterCreation;
    const bool mustChoose = gc->alphasMode || gc->sessionDataBig->mustSelectCharacter;
    // In the home base, where a character is required, leaving without one means returning to the
    // main menu. With quitCasesToo false the screen is merely hidden.
    if (quitCasesToo && gc->loadCompleteEarly && mustChoose && gc->levelType == "HomeBase" && !creating) {
        gc->loadLevel->QuitToMainMenu("CancelFromCharacterSelect");
        return;
    }
    // Covers the span in a network game after the early part of loading is done and before all of
    // it is. The player has no finished level to return to, so leaving quits to the main menu.
    if (quitCasesToo && gc->multiplayerMode && gc->loadCompleteEarly && !gc->loadComplete && !creating) {
        std::string reason = "CancelFromCharacterSelectMultJoin";
        // The LAN test comes first, so a LAN game reports the LAN reason even on its host. Only
        // outside LAN are host and joining player told apart.
        if (gc->sessionDataBig->multGameType == "LAN") {
            reason = "CancelFromCharacterSelectMultLAN";
        } else if (gc->serverPlayer) {
            reason = "CancelFromCharacterSelectMultHost";
        }
        gc->loadLevel->QuitToMainMenu(reason);
        return;
    }
    gc->mainGUI->HideCharacterSelect();
    // In a multiplayer home base, hiding the screen also involves the others. The host announces
    // that more time is needed and sends the call itself, while another player passes the request
    // on as a command.
    if (gc->multiplayerMode && gc->levelType == "HomeBase" && gc->playerAgent && gc->playerAgent->objectMult) {
        ObjectMult& network = *gc->playerAgent->objectMult;
        if (gc->serverPlayer) {
            network.SendChatAnnouncement("NeedsMoreTime", "", "");
            network.RpcForceHideCharacterSelect();
        } else {
            network.CmdForceHideCharacterSelect();
        }
    }
}

void CharacterSelect::OpenCreation(int playerNum, int slotNumber) {
    gc->mainGUI->ShowCharacterCreation({}, gc->player(playerNum + 1), slotNumber);
}

void CharacterSelect::RefreshSuperSpecials() {
    for (int slot = 0; slot < slotAgentTypes.size(); ++slot) {
        const std::string name = slotAgentTypes[slot];
        // Only these four types are set up again. The setSlotAgent flag is cleared before each
        // call, and the try block sits inside the loop so that one failure does not end it.
        if (!oneOf(name, {"Hobo", "Werewolf", "Guard", "Cop"})) {
            continue;
        }
        setSlotAgent[slot] = false;
        try {
            SetupSlotAgent(slot, name, gc->playerAgent);
        } catch (const std::exception&) {
            // The slot keeps the form it showed; the others are refreshed all the same.
        }
    }
}

void CharacterSelect::HideHighlightImages() {
    // Walks the whole array, so the large previews stored behind the grid are covered too.
    // Previews that are not visible are skipped.
    for (const Ref<Node>& preview : slotAgent) {
        if (preview && preview->activeInHierarchy()) {
            if (const Ref<Node> highlight = preview->find("HighlightImage")) {
                highlight->setActive(false);
            }
        }
    }
    ShowPlusImage();
}

// Marks the first free slot of the grid. All plus images are cleared first, then the first slot
// with an inactive preview gets one: with 0 to 31 active and 32 and 33 inactive, only 32 is
// marked. A full grid shows none.
void CharacterSelect::ShowPlusImage() {
    const auto plusOf = [this](int slot) {
        const Ref<Node> preview = slotAgent[slot];
        // The plus image hangs on the preview's parent, not on the preview, because a child of an
        // inactive node would stay hidden with it.
        return preview && preview->parent() ? preview->parent()->find("PlusImage") : Ref<Node>();
    };
    for (int slot = 0; slot < AgentDisplayCount; ++slot) {
        if (const Ref<Node> plus = plusOf(slot)) {
            plus->setActive(false);
        }
    }
    for (int slot = 0; slot < AgentDisplayCount; ++slot) {
        if (slotAgent[slot] && !slotAgent[slot]->activeInHierarchy()) {
            if (const Ref<Node> plus = plusOf(slot)) {
                plus->setActive(true);
            }
            return;
        }
    }
}

void CharacterSelect::MakeSelectablesInteractable(int playerNum, bool isInteractable) {
    // The order must match kLookRows, since the same row index picks the selectable here and the
    // names of its arrows there.
    const Ref<Selectable> rows[] = {selectableHairType[playerNum], selectableHairColor[playerNum],
                                    selectableFacialHairType[playerNum], selectableSkinColor[playerNum]};
    for (int row = 0; row < std::ssize(rows); ++row) {
        const Ref<Node> holder = rows[row] ? rows[row]->node()->parent() : Ref<Node>();
        for (const std::string_view arrow : {kLookRows[row].down, kLookRows[row].up}) {
            // The arrows are looked up beside the row's selectable, under their common parent. A
            // row, arrow or control that is missing is passed over and the rest are still
            // switched.
            const Ref<Node> button = holder ? holder->find(arrow) : Ref<Node>();
            if (const Ref<Selectable> control = button ? button->get<Selectable>() : Ref<Selectable>()) {
                control->interactable = isInteractable;
            }
        }
    }
}

}  // namespace gorvanth
