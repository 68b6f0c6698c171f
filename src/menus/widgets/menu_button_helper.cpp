/*
 * Drives a menu button: its caption, its look, its presses and its place among the rows of the
 * room browser. Captions wait for the name database and are then chosen by a chain of rules on the
 * node's name, in which the first match wins. Pointer events set or clear a hover mark, and the
 * late update paints the image from that mark and from the menu's shared current selection.
 * Pointer down and up measure the drag, which tells a press on a match row from a scroll. The
 * row's match fields then decide how it is joined and sorted.
 */
#include "menus/widgets/menu_button_helper.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/net/ping.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "input/player_control.h"
#include "menus/characters/character_creation.h"
#include "menus/menu_gui.h"
#include "platform/console_functions.h"
#include "platform/steam_gog.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

namespace {

/// A press that travelled further than this up or down the list was a scroll.
constexpr float kScrollNotPress = 40;

constexpr Color kRedHighlighted = Color::bytes(197, 0, 94, 255);
constexpr Color kRedIdle = Color::bytes(135, 0, 64, 255);
constexpr Color kChosenPackIdle = Color::bytes(60, 56, 204, 170);
// The last byte is 0, so an idle button's image is not seen until it is lit.
constexpr Color kIdle = Color::bytes(1, 0, 30, 0);

/// The pulsing selection's brightness, as a byte.
int pulse() {
    // The result becomes the last byte of the highlight colours; without a menu it is 0.
    return toInt(gc->menuGUI ? gc->menuGUI->selectionBoxBrightness : 0);
}

Color chosenPackHighlighted() {
    return Color::bytes(80, 76, 224, pulse());
}

Color mainHighlighted() {
    return Color::bytes(255, 255, 255, pulse());
}

Color blueHighlighted() {
    return Color::bytes(60, 56, 204, pulse());
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

/// What a button reads in the exhibition build, where it has another job; empty where it keeps its caption.
std::optional<std::string> demoCaption(MenuButtonHelper& helper, const std::string& name) {
    if (contains(name, "Done")) {
        return interfaceText("Done");
    }
    if (name == "StartNewGame") {
        return std::string("Resume Game");
    }
    if (name == "SettingsButton") {
        return std::string("Player Leave Game");
    }
    if (name == "ReadThisButton") {
        return std::string("Restart Game");
    }
    if (oneOf(name, {"GiveFeedback", "Quit"})) {
        // Asking for the caption also hides these two, whose text then stays as it was.
        helper.node()->setActive(false);
    }
    return std::nullopt;
}

struct Caption {
    std::string_view name;
    std::string_view text;
};

// clang-format off
/// The languages read their own names.
constexpr Caption kLanguageNames[] = {
    {"EnglishButton", "English"}, {"ChineseButton", "中文"}, {"GermanButton", "Deutsch"},
    {"SpanishButton", "Español"}, {"BrazilianButton", "Português (Brasil)"}, {"RussianButton", "русский"},
    {"FrenchButton", "français"}, {"KoreanButton", "한국어"},
};

/// The phone's own captions, by the key of their interface row.
constexpr Caption kPhoneCaptions[] = {
    {"MultiplayerLANButton", "PhoneCaptionMultiplayerLANButton"}, {"ControlMode", "PhoneCaptionControlMode"},
    {"MobileCameraSize", "PhoneCaptionMobileCameraSize"}, {"OperationButton", "PhoneCaptionOperationButton"},
    {"ControlPanel", "PhoneCaptionControlPanel"}, {"LogOutButton", "PhoneCaptionLogOutButton"},
    {"DeleteAccountButton", "PhoneCaptionDeleteAccountButton"}, {"MoveInertia", "PhoneCaptionMoveInertia"},
    {"FrameUpdate", "PhoneCaptionFrameUpdate"}, {"FriendButton", "PhoneCaptionFriendButton"},
};

/// Buttons whose caption is the text of another key.
constexpr Caption kOtherKeys[] = {
    {"LevelHostButton", "GameLevel"}, {"LevelLANButton", "GameLevel"}, {"StartDailyRunButton", "StartNewGame"},
    {"ResumeHostMatchButton", "ResumeGame"}, {"ResumeLANHostButton", "ResumeGame"},
    {"FacialHair", "FacialHairType"}, {"StartingHeadPiece", "Accessory"},
    {"TwitchOAuthPageButton", "TwitchOAuthWebsiteButtonButton"}, {"FanTranslationsInstructions", "FanTranslationsWebsiteButton"},
};
// clang-format on

std::optional<std::string_view> lookUp(std::span<const Caption> table, std::string_view name) {
    // The rows are tried in order. The returned view points into a constant table, so it stays
    // valid after the call.
    for (const Caption& row : table) {
        if (row.name == name) {
            return row.text;
        }
    }
    return std::nullopt;
}

bool perPadSetting(const std::string& name) {
    // Matches the camera speed and vibration names for pads 1 to 4, such as CameraSpeedG1Button
    // and VibrationG4Button.
    for (int pad = 1; pad <= 4; ++pad) {
        if (oneOf(name, {fmt::format("CameraSpeedG{}Button", pad), fmt::format("VibrationG{}Button", pad)})) {
            return true;
        }
    }
    return false;
}

/// "Soon" after the caption while the editor is not in the game.
std::string withSoon(std::string caption) {
    return gc->allowLevelEditor ? caption : caption + " (" + interfaceText("Soon") + ")";
}

/// The mark of a new entry: Chinese sets it close.
std::string newMark() {
    return gameInChinese() ? "(新)" : " (" + interfaceText("New") + ")";
}

/// The caption by the rules in order; empty when the caption is left as it is.
std::optional<std::string> caption(MenuButtonHelper& helper) {
    const GameController& game = *gc;
    const std::string name = helper.node()->name;
    const bool title = game.menuGUI && game.menuGUI->titleScreen;
    const bool keyboardPlayer = game.playerAgent && game.playerAgent->controllerType == "Keyboard";
    // The exhibition build has its own short list, and none of the rules below are reached in it.
    if (game.demoMode) {
        return demoCaption(helper, name);
    }
    // The answers of the scene's two-answer popups are worded by the popups themselves.
    if (oneOf(name, {"PopupYesButton", "PopupNoButton", "ConfirmButton", "IgnoreTodayButton"})) {
        return std::nullopt;
    }
    if (contains(name, "StartCampaignGame")) {
        return interfaceText("StartChunkPackGame");
    }
    for (const char* part : {"Done", "GoBack", "ResetDefaults"}) {
        // A part of the name is enough, so a button named SettingsGoBack would read the text of
        // GoBack. These rules stand before the exact names and win over them.
        if (contains(name, part)) {
            return interfaceText(part);
        }
    }
    // With another kind of controller, or before there is an agent, the button drops through to
    // the last rule and reads the text of its own name.
    if (name == "ControlBindingsButton" && game.playerAgent) {
        if (keyboardPlayer) {
            return interfaceText("ControlSetup2Button");
        }
        if (game.playerAgent->controllerType == "Gamepad") {
            return interfaceText("ControlSetup3Button");
        }
    }
    if (name == "ResumeGame" && title) {
        return interfaceText("ResumeSavedGame");
    }
    // The same button skips the tutorial, skips the ending or ends the game. The tutorial is asked
    // about first, and on the title screen without either case the last rule gives the button's
    // own text.
    if (name == "StartNewGame") {
        if (game.levelType == "Tutorial") {
            return interfaceText("SkipTutorial");
        }
        if (game.cinematic && game.cinematics && game.cinematics->currentCinematic == "Ending") {
            return interfaceText("SkipEnding");
        }
        if (!title) {
            return interfaceText("EndGameButton");
        }
    }
    if (name == "SettingsButton" && !title) {
        return interfaceText("QuitToMainMenuButton");
    }
    // During a game the settings button reads as the way back to the main menu, so this one
    // carries the settings caption instead.
    if (name == "ReadThisButton") {
        return interfaceText(title ? "GameCredits" : "SettingsButton");
    }
    if (name == "GiveFeedback" && game.xboxVersion) {
        const std::string user = game.consoleFunctions ? game.consoleFunctions->GetUserName() : std::string();
        if (!user.empty()) {
            return user;
        }
        // An empty string is still a caption and blanks the label, whereas no value would leave
        // the old text in place.
        return title ? interfaceText("ChangeUser") : std::string();
    }
    if (name == "MultCustomContentMenuButton") {
        if (!game.allowLevelEditor) {
            return withSoon(helper.myText ? helper.myText->text : std::string());
        }
        const SessionDataBig& session = *game.sessionDataBig;
        // Either a campaign or at least one chunk pack counts as content that can be removed.
        const bool holds = session.multCampaignData || !session.multChunkPackData.empty();
        return interfaceText(holds ? "RemoveCustomContent" : "MultCustomContentMenuButton");
    }
    if (const auto key = lookUp(kOtherKeys, name)) {
        return interfaceText(*key);
    }
    if (name == "DailyRunLeaderboardsButton") {
        return interfaceText("Leaderboards") + " (" + interfaceText("ComingSoon") + ")";
    }
    if (perPadSetting(name)) {
        const bool lettered = game.ps4Version || game.switchVersion;
        // Each G in the name becomes a B to reach the other row of texts: CameraSpeedG1Button is
        // looked up as CameraSpeedB1Button.
        return interfaceText(lettered ? replaceAll(name, "G", "B") : name);
    }
    if (name == "CustomContentMenuButton") {
        // The mark for a new entry goes on first, so the note that it is coming soon stands after
        // it.
        return withSoon(interfaceText(name) + newMark());
    }
    if (const auto native = lookUp(kLanguageNames, name)) {
        return std::string(*native);
    }
    // Off the phone a name in this table is passed over and ends at the last rule.
    if (const auto phone = lookUp(kPhoneCaptions, name); phone && game.phoneVersion) {
        return fixedText(*phone);
    }
    if (name == "ReadThisButton_IOS") {
        // The caption rule also decides whether the button is there: hidden on the title screen,
        // shown elsewhere.
        helper.node()->setActive(!title);
        return title ? std::nullopt : std::optional<std::string>(fixedText("PhoneCaptionReadThisButton_IOS"));
    }
    if (name == "ReloadButton") {
        // The button is hidden on the title screen and in the home base, but still receives its
        // caption.
        if (title || game.levelType == "HomeBase") {
            helper.node()->setActive(false);
        }
        return fixedText("MenuCaptionReloadButton");
    }
    // The last rule: the node's name is itself the key, so renaming a node in the scene changes
    // the text it looks up.
    return interfaceText(name);
}

}  // namespace

// Life cycle

void MenuButtonHelper::onCreate() {
    selectable = node()->get<Selectable>();
    button = node()->get<Button>();
    image = node()->get<Image>();
    myText = componentOf<Label>(node()->find("Text"));
    myRect = node()->get<RectNode>();
    myTextRect = componentOf<RectNode>(node()->find("Text"));
    const Ref<Node> parent = node()->parent();
    // Buttons directly under these two parents are left alone by the late update unless the
    // character creation screen is open, and a click does not select them.
    isCharacterCreation = parent && oneOf(parent->name, {"CharacterCreation", "LoadSelection"});
    if (gc) {
        gc->menuButtonHelpersList.add(Ref<MenuButtonHelper>(this));
    }
    mouseEnteredSlot = false;
}

void MenuButtonHelper::onStart() {
    if (!mainGUI && gc) {
        mainGUI = gc->mainGUI;
    }
    agent = gc ? gc->playerAgent : Ref<Agent>();
    // The player's agent may come later than the menu, so a routine fetches it when it is not
    // there yet.
    if (!agent) {
        start(GetAgentInitial(), "GetAgentInitial");
    }
    SetupText();
}

void MenuButtonHelper::onEnable() {
    agent = gc ? gc->playerAgent : Ref<Agent>();
    // A caption that another part of the menus has written over since is theirs to keep.
    if (gc && gc->nameDB && myText && !captionWording.empty() && captionWording != gc->nameDB->wording() &&
        myText->text == captionShown) {
        SetupText();
    }
    // This is tested each time the button is enabled, so switching it on again during the tutorial
    // hides it again.
    if (gc && gc->levelType == "Tutorial" && oneOf(node()->name, {"ControlMode", "ControlPanel"})) {
        node()->setActive(false);
    }
}

Routine MenuButtonHelper::GetAgentInitial() {
    // The agent named TempPlayerAgent is passed over; the button waits for the one that follows
    // it.
    co_await until([] { return gc->playerAgent && gc->playerAgent->node()->name != "TempPlayerAgent"; });
    agent = gc->playerAgent;
}

// Captions

void MenuButtonHelper::SetupText() {
    // With the database ready the caption is set at once; otherwise a routine waits for it.
    // Without a game controller nothing is done.
    if (gc && gc->nameDB && gc->nameDB->setupNameDB) {
        SetupText3();
    } else if (gc) {
        // On the controller, so that a button hidden meanwhile still gets its caption.
        gc->start(SetupText2());
    }
}

Routine MenuButtonHelper::SetupText2() {
    const Ref<MenuButtonHelper> self(this);
    co_await until([] { return gc->nameDB && gc->nameDB->setupNameDB; });
    // The routine belongs to the controller and can outlast the button, so the reference is tested
    // again after the wait.
    if (self) {
        self->SetupText3();
    }
}

void MenuButtonHelper::SetupText3() {
    if (!gc) {
        return;
    }
    // The rules run even when there is no label to write to, because some of them hide or show the
    // button.
    const std::optional<std::string> text = caption(*this);
    if (text && myText) {
        myText->text = *text;
        // The text and the wording are kept together for the test made when the button is next
        // enabled.
        captionShown = *text;
        captionWording = gc->nameDB ? gc->nameDB->wording() : std::string();
    }
}

void MenuButtonHelper::ChangeLanguage() {
    SetupText();
}

// Hover and selection

void MenuButtonHelper::onPointerEnter(const PointerEvent& /*event*/) {
    // A greyed-out button cannot be pressed, so it neither lights nor sounds under the pointer.
    if (button && !button->interactable) {
        return;
    }
    MenuGUI& menu = *gc->menuGUI;
    // This must be read before the selection changes below, or the button that loses the look
    // would no longer be known.
    const Ref<MenuButtonHelper> previous = componentOf<MenuButtonHelper>(nodeOf(menu.curSelected));
    if (gc->phoneVersion) {
        if (previous) {
            previous->mouseEnteredSlot = false;
        }
        // On the phone the selection follows the pointer; elsewhere it moves on a click.
        menu.curSelected = selectable;
    } else if (previous && previous != Ref<MenuButtonHelper>(this)) {
        // The selection keeps its place, but only the row under the pointer looks lit.
        previous->mouseEnteredSlot = false;
    }
    AudioHandler& audio = *gc->audioHandler;
    // A menu that opens or closes under a resting pointer also causes an entry, and its own sound
    // is not to be covered by this one.
    if (!audio.JustStartedPlaying(gc->playerAgent, "OpenMenu") &&
        !audio.JustStartedPlaying(gc->playerAgent, "CloseMenu")) {
        audio.PlayMust(gc->playerAgent, "MenuMove");
    }
    EnteredSlot();
}

void MenuButtonHelper::onPointerExit(const PointerEvent& /*event*/) {
    if (gc->phoneVersion) {
        return;
    }
    // In a notice or a question the answer that Return presses shows lit once the pointer has left the buttons: the
    // one the pointer leaves keeps its look if it is that answer, and otherwise hands the look back to it.
    const MenuGUI* menu = gc->menuGUI.get();
    Ref<Node> popup;
    if (menu) {
        for (const Ref<Node>& panel : {menu->notification, menu->yesNoScreen}) {
            if (panel && node()->isChildOf(panel)) {
                popup = panel;
            }
        }
    }
    // This button is the selected answer itself, so its hover mark stays set.
    if (popup && selectable && menu->curSelected == selectable) {
        return;
    }
    mouseEnteredSlot = false;
    if (!popup) {
        return;
    }
    const Ref<MenuButtonHelper> answer = componentOf<MenuButtonHelper>(nodeOf(menu->curSelected));
    // The look goes back to the selected answer if it lies in the same popup, is visible and can
    // be pressed.
    if (answer && answer->selectable && answer->node()->isChildOf(popup) && answer->node()->activeInHierarchy() &&
        answer->selectable->isInteractable()) {
        answer->EnteredSlot();
    }
}

void MenuButtonHelper::ExitSlot() {
    mouseEnteredSlot = false;
}

void clearHoverMark(Ref<Selectable> selection) {
    // A selection without this component has no mark to clear.
    if (const Ref<MenuButtonHelper> helper = componentOf<MenuButtonHelper>(nodeOf(selection))) {
        helper->mouseEnteredSlot = false;
    }
}

void clearHoverMarksBelow(Ref<Node> node) {
    if (!node) {
        return;
    }
    // Reaches every depth and takes in hidden buttons too, so that none shows lit when its panel
    // opens again.
    for (const Ref<MenuButtonHelper> helper : node->getAllInChildren<MenuButtonHelper>(Inactive::Include)) {
        helper->mouseEnteredSlot = false;
    }
}

void clearHoverMarksOfChildren(Ref<Node> node) {
    if (!node) {
        return;
    }
    // Reaches the direct children alone; buttons deeper down keep their marks.
    for (const Ref<Node>& child : node->children()) {
        if (const Ref<MenuButtonHelper> helper = child->get<MenuButtonHelper>()) {
            helper->mouseEnteredSlot = false;
        }
    }
}

namespace {

bool chosenChunkPack(const MenuButtonHelper& helper) {
    const Ref<Label> name = componentOf<Label>(findBelow(helper.node(), "ChunkPackName"));
    // A pack is recognised by the name its label shows, so that text must match the entry in the
    // menu's list exactly.
    return helper.isChunkPack && name && gc->menuGUI && gc->menuGUI->selectedChunkPacks.contains(name->text);
}

/// Red, a chosen chunk pack or blue; white is for the main buttons, which only `EnteredSlot` paints.
Color highlighted(const MenuButtonHelper& helper) {
    if (helper.isRed) {
        return kRedHighlighted;
    }
    if (helper.isChunkPack) {
        return chosenChunkPack(helper) ? chosenPackHighlighted() : blueHighlighted();
    }
    return blueHighlighted();
}

Color idle(const MenuButtonHelper& helper) {
    // Red comes first, so a red button does not take the colour of a chosen pack.
    if (helper.isRed) {
        return kRedIdle;
    }
    return chosenChunkPack(helper) ? kChosenPackIdle : kIdle;
}

}  // namespace

void MenuButtonHelper::EnteredSlot() {
    if (image) {
        // Red buttons and chunk packs keep their own highlight even when they are main buttons as
        // well; white is left for the remaining main buttons.
        image->color =
            isRed || isChunkPack ? highlighted(*this) : (isMainButton ? mainHighlighted() : blueHighlighted());
    }
    mouseEnteredSlot = true;
}

void MenuButtonHelper::onLateUpdate() {
    const Ref<MainGUI> gui = mainGUI ? mainGUI : gc->mainGUI;
    bool padLook = false;
    if (gui && gui->openedCharacterCreation) {
        const Ref<CharacterCreation> creation = gui->characterCreationScript;
        // While character creation is open, its own agent decides whether the pad look applies, as
        // it may hold a pad when the player's agent does not.
        padLook = creation && creation->agent && creation->agent->controllerType == "Gamepad";
    } else if (isCharacterCreation) {
        return;
    }
    // The frame that picks up the agent does nothing more; painting and presses begin with the
    // next one.
    if (!agent) {
        agent = gc->playerAgent;
        return;
    }
    // The selection is tested for being set before it is compared, so a button without a
    // selectable does not match an empty selection.
    const bool padSelected = gc->menuGUI && gc->menuGUI->curSelected && gc->menuGUI->curSelected == selectable &&
                             (agent->controllerType == "Gamepad" || padLook);
    if (padSelected) {
        if (image) {
            image->color = highlighted(*this);
        }
        // This sets the hover mark and lets a main button turn white over the colour just painted.
        // A keyboard player who gets here through the pad look of character creation gets the
        // colour without the mark.
        if (agent->controllerType != "Keyboard") {
            EnteredSlot();
        }
        const bool sheetOpen =
            gui && gui->questSheetScript && gui->questSheetScript->canvas && gui->questSheetScript->canvas->enabled();
        // The confirm press is ignored while the quest sheet is open over the menu.
        if (gc->playerControl->pressButtonDown("Interact", agent) && !sheetOpen) {
            PushButton();
        }
    } else if (image) {
        // The colour is worked out anew from the hover mark on every frame, so clearing the mark
        // is enough to put a button out.
        image->color = mouseEnteredSlot ? highlighted(*this) : idle(*this);
    }
}

// Presses

void MenuButtonHelper::onPointerDown(const PointerEvent& event) {
    // The last drag is forgotten at the start of a new press, so that it cannot turn this press
    // into a scroll.
    dragingDistance = {};
    dragingDistanceLocal = {};
    (void)event;
    // On the desktop a click selects the control too, so that the arrow keys go on from there: Left and Right then
    // step the clicked row's value either way.
    MenuGUI* menu = gc ? gc->menuGUI.get() : nullptr;
    const bool keyboard = gc && gc->playerAgent && gc->playerAgent->controllerType == "Keyboard";
    // The click selects for a keyboard player on the desktop, and not in character creation, on a
    // greyed-out control or on one already selected.
    if (menu == nullptr || gc->phoneVersion || !keyboard || isCharacterCreation || !selectable ||
        !selectable->isInteractable() || menu->curSelected == selectable) {
        return;
    }
    // The old selection loses its mark while it is still known, then becomes the previous one. In
    // another order the mark would be cleared on the wrong button.
    clearHoverMark(menu->curSelected);
    menu->prevSelected = menu->curSelected;
    menu->curSelected = selectable;
}

void MenuButtonHelper::onPointerUp(const PointerEvent& event) {
    dragingDistance = event.position - event.pressPosition;
    const Vec3 scale = node()->worldScale();
    // The drag is turned into the button's own units, so the scroll limit means the same at any
    // screen scale. A scale of zero gives no drag instead of a division by zero.
    dragingDistanceLocal = {scale.x != 0 ? dragingDistance.x / scale.x : 0,
                            scale.y != 0 ? dragingDistance.y / scale.y : 0};
}

void MenuButtonHelper::PressedJoinMatch() {
    // Only movement up or down counts, in either direction. A drag of 60 under a scale of 1.5 is
    // 40 and still a press; anything longer is a scroll.
    if (std::abs(dragingDistanceLocal.y) > kScrollNotPress) {
        return;
    }
    MenuGUI& menu = *gc->menuGUI;
    const std::string version = componentOf<Label>(findBelow(node(), "VersionNum"))
                                    ? componentOf<Label>(findBelow(node(), "VersionNum"))->text
                                    : std::string();
    // The console comes first, then Steam lobbies unless the old matchmaking is in use, then a
    // listed match. A row with no match of its own does nothing in the last case.
    if (gc->consoleVersion) {
        menu.PressedJoinMatchConsole(myMatchConsoleID, myMatchPassword, version);
    } else if (gc->sessionDataBig->usingSteam && !gc->usingOldMatchmaking) {
        const std::string lobbyVersion =
            gc->usingGalaxy ? gc->steamGog->GetLobbyData(myMatchSteam, "version") : version;
        menu.PressedJoinMatchSteam(myMatchSteam, myMatchPassword, lobbyVersion, myCustomContent);
    } else if (myMatch) {
        menu.PressedJoinMatchUnet(*myMatch, myMatchPassword, version, myCustomContent, myLobbyID, myHostID, false);
    }
}

void MenuButtonHelper::PressedLoadCampaign() {
    const Ref<Label> name = componentOf<Label>(findBelow(node(), "CampaignName"));
    MenuGUI& menu = *gc->menuGUI;
    // The file is found by the text the row shows, so a change to that label changes which
    // campaign is loaded.
    menu.PressedLoadCampaignReal(menu.LoadFileCampaign(name ? name->text : std::string(), downloadsDir));
}

void MenuButtonHelper::PressedLoadChunkPack() {
    const Ref<Label> name = componentOf<Label>(findBelow(node(), "ChunkPackName"));
    MenuGUI& menu = *gc->menuGUI;
    menu.PressedLoadChunkPackReal(menu.LoadFileChunkPack(name ? name->text : std::string(), downloadsDir));
}

void MenuButtonHelper::PushButton() {
    // The confirm press acts here on one button name alone; for other names the call does nothing.
    if (node()->name == "ItemButton1" && mainGUI && mainGUI->invInterface) {
        mainGUI->invInterface->PressedItemButton(1);
    }
}

void MenuButtonHelper::TriggerInstructions() {
    if (agent && agent->mainGUI && agent->mainGUI->menuGUI) {
        agent->mainGUI->menuGUI->MousedOverInstructionText(node()->name);
    }
}

// Ordering rows of the room browser

int MenuButtonHelper::CompareTo(const MenuButtonHelper& other) const {
    // The menu's filter names the column to sort by. A negative result puts this row before the
    // other, and 0 leaves the two equal.
    const std::string& filter = gc->menuGUI->multFilter;
    const auto data = [&](const MenuButtonHelper& row, std::string_view key) {
        return gc->consoleVersion ? gc->consoleFunctions->GetLobbyData(row.myMatchConsoleID, key)
                                  : gc->steamGog->GetLobbyData(row.myMatchSteam, key);
    };
    const auto compareBy = [&](std::string_view key) {
        // The values are compared as text, and the result is brought to -1, 0 or 1.
        const int order = data(*this, key).compare(data(other, key));
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    };
    const std::pair<std::string_view, std::string_view> keys[] = {
        {"PasswordProtected", "password"}, {"NumPlayers", "curPlayers"}, {"GameName", "name"},
        {"HostName", "hostName"},          {"LevelName", "levelName"},   {"Mutators", "mutator1"},
    };
    for (const auto& [name, key] : keys) {
        if (filter == name) {
            return compareBy(key);
        }
    }
    if (filter == "Friends") {
        // Off the console this filter does not order the rows.
        if (!gc->consoleVersion) {
            return 0;
        }
        const ConsoleFunctions& console = *gc->consoleFunctions;
        return console.LobbyHasFriends(myMatchConsoleID) <= console.LobbyHasFriends(other.myMatchConsoleID) ? 1 : 0;
    }
    if (filter == "VersionNum") {
        // In this case the column orders by ping, lowest first; otherwise by the version text.
        if (gc->usingGalaxy && !gc->usingUWP && !gc->usingGDK && !gc->usingOldMatchmaking) {
            const int mine = gc->steamGog->GetLobbyPing(myMatchSteam);
            const int theirs = gc->steamGog->GetLobbyPing(other.myMatchSteam);
            return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
        }
        return compareBy("version");
    }
    // A filter that matches no column treats all rows as equal.
    return 0;
}

void MenuButtonHelper::FindMatchPing() {
    // A row without an address starts no ping.
    if (!myMatchIpAddress.empty()) {
        findMatchPingRoutine = start(FindMatchPing2(), "FindMatchPing2");
    }
}

Routine MenuButtonHelper::FindMatchPing2() {
    // A row's own port goes first; the address may carry one too, and the player's client port is the last resort.
    const int settingsPort = parseInt(gc->sessionDataBig->multClientPort).value_or(0);
    const std::string address = myMatchPort.empty() ? myMatchIpAddress : myMatchIpAddress + ":" + myMatchPort;
    Ping ping(address, settingsPort);
    // The wait gives way once a frame, so the menu keeps running meanwhile.
    while (!ping.isDone()) {
        co_await nextFrame();
    }
}

}  // namespace gorvanth
