// The multiplayer menu and the host panel: opening and closing them, the custom content line, the player limit and
// start level rows, the names that the host's fields take and what moderation makes of them, and the rejoin offer.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "menus/lobby/ignore_today_popup.h"
#include "menus/lobby/lobby_panels.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "net/fake_server_notice.h"
#include "net/multi_play_manager.h"
#include "platform/console_functions.h"
#include "platform/gdk_functions.h"
#include "platform/platform_texts.h"
#include "platform/qelv_config.h"
#include "platform/steam_gog.h"
#include "platform/text_checker7152.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"

namespace gorvanth {

using namespace lobby;

namespace {

constexpr int kFewestPlayers = 2;
constexpr int kMostPlayers = 8;
constexpr int kDefaultPlayers = 4;

/// The start levels of a hosted game, in the order that the level rows step through them.
constexpr std::string_view kFloors[] = {"Floor2", "Floor3", "Floor4", "Floor5"};

// A missing unlock table or a floor without an entry in it counts as locked.
bool floorUnlocked(std::string_view floor) {
    const Shared<Unlock> unlock = gc->unlocks ? gc->unlocks->GetUnlock(floor, "Floor") : Shared<Unlock>();
    return unlock && unlock->unlocked;
}

/// The floor after this one when it is unlocked, else the home base.
std::string nextFloorOrHome(int index) {
    // The bounds test comes first, so that Floor5 (index 3, where 4 < 4 fails) never reads past
    // the end of the array and goes on to the home base.
    if (index + 1 < static_cast<int>(std::size(kFloors)) && floorUnlocked(kFloors[index + 1])) {
        return std::string(kFloors[index + 1]);
    }
    return "HomeBase";
}

// Searches from Floor5 downwards. With Floor2 and Floor3 unlocked it gives Floor3; with no floor
// unlocked it gives NewGame, so a step back from the home base still lands on a level that can be
// chosen.
std::string highestUnlockedFloor() {
    for (int index = static_cast<int>(std::size(kFloors)) - 1; index >= 0; --index) {
        if (floorUnlocked(kFloors[index])) {
            return std::string(kFloors[index]);
        }
    }
    return "NewGame";
}

/// The next or previous start level of the host and LAN panels' rows.
std::string steppedLevel(const std::string& current, bool increase, bool resumeAllowed) {
    // A custom campaign has no floors to choose from: both directions switch between a new game
    // and the saved one, and without a saved one NewGame stays where it is.
    if (gc->sessionDataBig->multCampaignData) {
        if (current == "NewGame") {
            return resumeAllowed ? "ResumeSavedGame" : "NewGame";
        }
        return current == "ResumeSavedGame" ? "NewGame" : current;
    }
    // The steps form a ring. With Floor2 and Floor3 unlocked and no resume allowed, increasing
    // runs NewGame, Floor2, Floor3, HomeBase, NewGame, and decreasing runs the same way back.
    // Where a resume is allowed, ResumeSavedGame stands between HomeBase and NewGame.
    if (current == "NewGame") {
        if (increase) {
            return floorUnlocked("Floor2") ? "Floor2" : "HomeBase";
        }
        return resumeAllowed ? "ResumeSavedGame" : "HomeBase";
    }
    for (int index = 0; index < static_cast<int>(std::size(kFloors)); ++index) {
        if (current == kFloors[index]) {
            if (increase) {
                return nextFloorOrHome(index);
            }
            return index == 0 ? "NewGame" : std::string(kFloors[index - 1]);
        }
    }
    if (current == "HomeBase") {
        if (increase) {
            return resumeAllowed ? "ResumeSavedGame" : "NewGame";
        }
        return highestUnlockedFloor();
    }
    if (current == "ResumeSavedGame") {
        return increase ? "NewGame" : "HomeBase";
    }
    // A setting that is not part of the ring stays unchanged.
    return current;
}

/// The name that the platform gives the signed-in player, for builds that sign in through a store or a console.
/// Empty, with the refusal shown, when nobody is signed in.
std::optional<std::string> platformPlayerName(MenuGUI& menu) {
    // Shows why there is no name and returns the empty result, so that each refusal below is a
    // single return.
    const auto refuse = [&menu](const char* notification) {
        playSound("CantDo");
        menu.notificationType = notification;
        menu.OpenNotification();
        return std::optional<std::string>();
    };
    // The order of the checks matters where a build sets several flags: a console answers first,
    // then UWP or GDK, then Steam.
    if (gc->consoleVersion) {
        if (gc->consoleFunctions && gc->consoleFunctions->CanPlayOnline()) {
            return gc->consoleFunctions->GetUserName();
        }
        return refuse(gc->xboxVersion  ? "NotLoggedIntoXbox"
                      : gc->ps4Version ? "NotLoggedIntoPS4"
                                       : "NotLoggedIntoSwitch");
    }
    if (gc->usingUWP || gc->usingGDK) {
        const Ref<XboxServicesWrapper> account = gc->gdkFunctions ? gc->gdkFunctions->xboxSdk : nullptr;
        // An account wrapper with an empty gamer tag counts as nobody being signed in.
        if (account && !account->gamerTag.empty()) {
            return account->gamerTag;
        }
        return refuse("NotLoggedIntoUWP");
    }
    if (gc->sessionDataBig->usingSteam) {
        if (gc->steamGog && gc->steamGog->LoggedOn()) {
            return gc->steamGog->GetPersonaName();
        }
        // GOG builds come through this same branch and the same `steamGog` object; the flag only
        // picks which notice is shown.
        return refuse(gc->usingGog ? "NotLoggedIntoGog" : "NotLoggedIntoSteam");
    }
    // A build without a platform sign-in also gives an empty result, but with no notice.
    // `fillPlatformPlayerName` rules such builds out before it asks.
    return std::nullopt;
}

/// Step 11 of the host panel's opening: a store or console build names the host after its signed-in player.
void fillPlatformPlayerName(MenuGUI& menu) {
    const Ref<InputField> field = fieldNamed(menu, "HostPlayerNameField");
    // A name that is already in the field wins: the platform is not asked, no notice can come up,
    // and the field is not locked below.
    if (!field || !field->text().empty()) {
        return;
    }
    const bool signsIn = gc->consoleVersion || gc->usingUWP || gc->usingGDK || gc->sessionDataBig->usingSteam;
    if (!signsIn) {
        return;
    }
    if (const std::optional<std::string> name = platformPlayerName(menu)) {
        field->setText(*name);
    }
    // On these builds the name belongs to the account, so the player cannot type over it. Phones
    // are excepted, and a build with only the UWP or GDK flag keeps its field open too.
    if ((gc->consoleVersion || gc->sessionDataBig->usingSteam) && !gc->phoneVersion) {
        field->interactable = false;
    }
}

/// Sends a typed name to moderation; the field shows a blank until the answer comes.
/// Sends `text` to the moderation check; the menu's `answer` gets what it keeps, unless the menu has gone by then.
void checkWords(const MenuGUI& menu, std::string text, std::string fallback, void (MenuGUI::*answer)(std::string)) {
    // The answer arrives later and changes the menu, so a counted handle that can be tested is
    // made from the caller's const reference.
    const Ref<MenuGUI> self(const_cast<MenuGUI*>(&menu));
    // Counted before the request goes out: if the answer came within the call itself, counting
    // afterwards would leave a check running that has already ended.
    ++self->nameChecksRunning;
    TextChecker7152::Instance()->DoCheck2(
        std::move(text),
        [self, answer](std::string checked) {
            if (self) {
                // A start that gave up waiting has set the count to zero, and a late answer must
                // not take it to -1: the waiting code compares with zero, so a negative count
                // would look like a check that never ends.
                self->nameChecksRunning = std::max(0, self->nameChecksRunning - 1);
                ((*self).*answer)(std::move(checked));
            }
        },
        std::move(fallback));
}

/// The longest a start waits for a name's check, in seconds of real time; the check's own request gives up before.
constexpr float kLongestNameCheck = 10;

/// A player who has left the panel by then has given the start up.
Routine startAfterNameChecks(Ref<MenuGUI> menu, std::function<void()> then, Ref<Node> panel) {
    const float deadline = Time::realTime() + kLongestNameCheck;
    // The wait has three ends: the menu is gone, every check has answered, or the deadline has
    // passed. The code after it has to tell them apart.
    co_await until([menu, deadline] { return !menu || menu->nameChecksRunning == 0 || Time::realTime() >= deadline; });
    if (!menu) {
        co_return;
    }
    if (menu->nameChecksRunning > 0) {
        logWarning("A name's check gave no answer; the start goes on with what the field shows");
        // With the count left above zero, the action run below would meet `waitForNameChecks`
        // again and start another wait instead of the game.
        menu->nameChecksRunning = 0;
    }
    // Cleared before `then` runs, because `then` is usually the same press again: with the flag
    // still set, `waitForNameChecks` would tell it to wait and the start would be lost. It is
    // cleared before the panel test too, so that a start given up does not block the next one.
    menu->startWaitsForNameChecks = false;
    // A panel that is gone counts as left, just as a hidden one does.
    if (!panel || !panel->activeInHierarchy()) {
        logInfo("The start waited for a name's check, and the player left its panel meanwhile");
        co_return;
    }
    then();
}

// Blanks the field first and asks afterwards, so that even an immediate answer is written over the
// blank and not the other way round. `text` is a copy of its own and survives the blanking.
void moderate(const MenuGUI& menu, std::string_view field, std::string text, std::string fallback,
              void (MenuGUI::*answer)(std::string)) {
    setFieldText(menu, field, " ");
    checkWords(menu, std::move(text), std::move(fallback), answer);
}

void closeKeyboardOnPhone() {
    if (gc->phoneVersion) {
        MobileControllerManager::SystemSetSelectedNull();
    }
}

/// A nick typed into one of the panels' own fields: a blank one shows `blankNick` again; anything else is cleared
/// from the field while the check runs.
void moderateNickField(const MenuGUI& menu, const Ref<InputField>& inputField, const std::string& blankNick,
                       void (MenuGUI::*answer)(std::string)) {
    closeKeyboardOnPhone();
    if (!inputField) {
        return;
    }
    // Read before the field is blanked, and cleaned before the test, so that a name of which
    // `SafeName` leaves only white space counts as blank and is never sent to the check.
    std::string typed = QelvConfig::SafeName(inputField->text());
    if (blank(typed)) {
        inputField->setText(blankNick);
        return;
    }
    inputField->setText(" ");
    // The nick accepted last is the fallback handed to the check.
    checkWords(menu, std::move(typed), QelvConfig::lastUsedNick(), answer);
}

}  // namespace

namespace lobby {

// Wraps the method in a closure that tests the menu, since the call may come seconds later, when
// the menu may be gone.
bool waitForNameChecks(MenuGUI& menu, void (MenuGUI::*then)(), Ref<Node> panel) {
    const Ref<MenuGUI> self(&menu);
    return waitForNameChecks(
        menu,
        [self, then] {
            if (self) {
                ((*self).*then)();
            }
        },
        std::move(panel));
}

bool waitForNameChecks(MenuGUI& menu, std::function<void()> then, Ref<Node> panel) {
    // Returning false tells the caller to go on at once. The flag is tested as well as the count,
    // because between the last answer and the routine's next turn the count is already zero while
    // the first press is still due; a second press in that gap would otherwise start the game
    // twice.
    if (menu.nameChecksRunning == 0 && !menu.startWaitsForNameChecks) {
        return false;
    }
    // A further press during the wait is swallowed: its `then` and `panel` are dropped, and the
    // first press alone is carried out.
    if (!menu.startWaitsForNameChecks) {
        menu.startWaitsForNameChecks = true;
        menu.start(startAfterNameChecks(Ref<MenuGUI>(&menu), std::move(then), std::move(panel)),
                   "StartAfterNameChecks");
    }
    return true;
}

}  // namespace lobby

// The multiplayer menu

void MenuGUI::PressedMultiplayerMenu() {
    playSound("OpenMenu");
    OpenMultiplayerMenu();
}

// On a phone the first control is empty, so the panel opens without selecting anything.
void MenuGUI::OpenMultiplayerMenu() {
    // The menu opens beneath the notice, which does not wait; the notice shows after it, so that it takes the
    // selection from the menu's first one.
    openPanel(*this, multiplayerMenu, multiplayerMenuContent, gc->phoneVersion ? "" : "MultiplayerHostButton");
    if (IgnoreTodayPopup::IsLowMemoryDevice()) {
        IgnoreTodayPopup::ShowPopup(platformNotice("LowMemoryNotice",
                                                   "游戏关卡含有大量AI和场景素材，需要较高的运行内存,\n"
                                                   "在多人模式下有更高要求，内存不足可能导致游玩闪退\n"
                                                   "推荐使用RAM≥8G 设备体验多人模式"),
                                    "OpenMultiplayerMenu", {});
    }
    SetMultCustomContentText();
}

void MenuGUI::CloseMultiplayerMenu() {
    closePanel(*this, multiplayerMenu, multiplayerMenuContent, gameStartMenuContent, "MultiplayerMenuButton");
    gc->multiplayerMode = false;
    // The line is a child of the menu and not of the panel, so hiding the panel does not take it
    // away; its text has to be emptied.
    if (const Ref<Label> line = componentOf<Label>(named(*this, "MultCustomContentText"))) {
        line->text.clear();
    }
}

void MenuGUI::PressedCloseMultiplayerMenu() {
    playSound("OpenMenu");
    CloseMultiplayerMenu();
}

// Shows what custom content the session holds and turns the button's caption into the one for
// removing it. Called from both the multiplayer menu and the host panel as they open; consoles and
// phones do not show the line.
void MenuGUI::SetMultCustomContentText() {
    if (gc->consoleVersion || gc->phoneVersion) {
        return;
    }
    guarded("The multiplayer menu's custom content line: ", [this] {
        const SessionDataBig& session = *gc->sessionDataBig;
        const Ref<Label> line = componentOf<Label>(named(*this, "MultCustomContentText"));
        const Ref<MenuButtonHelper> button =
            componentOf<MenuButtonHelper>(findBelow(multiplayerMenuContent, "MultCustomContentMenuButton"));
        std::string text;
        std::string caption = interfaceText("MultCustomContentMenuButton");
        // A campaign takes precedence over chunk packs. With two packs A and B and no campaign,
        // the line reads the heading with a colon, then A and B each on a line of its own; with
        // neither, it is emptied and the button keeps its ordinary caption.
        if (session.multCampaignData) {
            text = interfaceText("MultCustomCampaign") + ":\n" + session.multCampaignData->campaignName;
            caption = interfaceText("RemoveCustomContent");
        } else if (!session.multChunkPackData.empty()) {
            text = interfaceText("MultChunkPack") + ":";
            for (const Shared<ChunkPackData>& pack : session.multChunkPackData) {
                text += "\n" + pack->chunkPackName;
            }
            caption = interfaceText("RemoveCustomContent");
        }
        if (line) {
            line->text = std::move(text);
        }
        if (button && button->myText) {
            button->myText->text = std::move(caption);
        }
    });
}

// The host panel

void MenuGUI::PressedMultiplayerHost() {
    playSound("OpenMenu");
    OpenMultiplayerHost();
}

// Fills the host panel afresh on each opening: names from the session and the stored settings, an
// empty password, the player limit from the session and the level back at a new game. The panel
// opens without a first control, and the name row is selected further down, once the fields are
// filled.
void MenuGUI::OpenMultiplayerHost() {
    SessionDataBig& session = *gc->sessionDataBig;
    SetPvpText();
    if (session.externalIP.empty() || session.externalIP == "UNASSIGNED_SYSTEM_ADDRESS") {
        start(FindExternalIP());
    }
    openPanel(*this, multiplayerHost, multiplayerHostContent, "");
    setFieldText(*this, "HostNameField", session.multGameTitle);
    setPlaceholder(*this, "HostNameField", QelvConfig::userNick());
    // The last accepted name wins over the stored player name, which a store build would not have shown anyway.
    setFieldText(*this, "HostPlayerNameField", QelvConfig::lastUsedNick());
    setPlaceholder(*this, "HostPlayerNameField", QelvConfig::userNick());
    if (const Ref<InputField> password = fieldNamed(*this, "HostPasswordField")) {
        // The layout leaves this field's content type unset, unlike the password prompt's, so it
        // is made numeric here. The password of an earlier hosting is not kept.
        password->contentType = ContentType::Integer;
        password->setText("");
    }
    setPlaceholder(*this, "HostPasswordField", interfaceText("HostPasswordPlaceholder"));
    // A phone always offers the last room name, even over the session's title; other builds do so
    // only when the session has none.
    if (gc->phoneVersion || fieldText(*this, "HostNameField").empty()) {
        setFieldText(*this, "HostNameField", QelvConfig::lastUsedRoom());
    }
    // Zero means that no limit has been chosen yet, which gives 4. Any other value is brought into
    // the range from 2 to 8, so a stored 12 becomes 8.
    playerLimitSetting = session.multPlayerLimit == 0 ? kDefaultPlayers : session.multPlayerLimit;
    SetPlayerLimitText();
    clearHoverMark(curSelected);
    setCurrentSelect(componentOf<Selectable>(findBelow(multiplayerHostContent, "HostNameButton")));
    canResumeSavedMultGame = false;
    playerLimitSetting = clamp(playerLimitSetting, kFewestPlayers, kMostPlayers);
    // The corrected limit goes back to the session here; the row's own presses change only
    // `playerLimitSetting` and its text.
    session.multPlayerLimit = playerLimitSetting;
    levelSettingHost = "NewGame";
    SetLevelTextHost();
    SetMultCustomContentText();
    // Has to follow the filling of the name field, since it acts only where that field is still
    // empty.
    fillPlatformPlayerName(*this);
}

void MenuGUI::CloseMultiplayerHost() {
    closePanel(*this, multiplayerHost, multiplayerHostContent, multiplayerMenuContent, "MultiplayerHostButton");
}

void MenuGUI::PressedCloseMultiplayerHost() {
    playSound("OpenMenu");
    FakeServerNotice::SetIgnoreNoticeOnce();
    CloseMultiplayerHost();
}

Routine MenuGUI::FindExternalIP() {
    co_await nextFrame();
}

void MenuGUI::PressedIncreasePlayerLimit() {
    playSound("MenuMove");
    // Wraps at the top: 7 goes to 8, and 8 goes to 2.
    playerLimitSetting = playerLimitSetting + 1 > kMostPlayers ? kFewestPlayers : playerLimitSetting + 1;
    SetPlayerLimitText();
}

void MenuGUI::PressedDecreasePlayerLimit() {
    playSound("MenuMove");
    // Wraps at the bottom: 3 goes to 2, and 2 goes to 8.
    playerLimitSetting = playerLimitSetting - 1 < kFewestPlayers ? kMostPlayers : playerLimitSetting - 1;
    SetPlayerLimitText();
}

void MenuGUI::SetPlayerLimitText() {
    playerLimitSetting = clamp(playerLimitSetting, kFewestPlayers, kMostPlayers);
    // The search goes through the row first, because the level row of the same panel names its
    // value `Text2` as well.
    if (const Ref<Label> value =
            componentOf<Label>(findBelow(findBelow(multiplayerHostContent, "PlayerLimitButton"), "Text2"))) {
        value->text = std::to_string(playerLimitSetting);
    }
}

// The start level rows

void MenuGUI::PressedIncreaseLevelHost() {
    // Cleared before the step, so that the host's row never offers the saved game: an increase
    // from HomeBase leads straight to NewGame. The decrease does the same, while the LAN rows pass
    // the flag on as it stands.
    canResumeSavedMultGame = false;
    playSound("MenuMove");
    levelSettingHost = steppedLevel(levelSettingHost, true, canResumeSavedMultGame);
    SetLevelTextHost();
}

void MenuGUI::PressedDecreaseLevelHost() {
    canResumeSavedMultGame = false;
    playSound("MenuMove");
    levelSettingHost = steppedLevel(levelSettingHost, false, canResumeSavedMultGame);
    SetLevelTextHost();
}

void MenuGUI::PressedIncreaseLevelLAN() {
    playSound("MenuMove");
    levelSettingLAN = steppedLevel(levelSettingLAN, true, canResumeSavedMultGame);
    SetLevelTextLAN();
}

void MenuGUI::PressedDecreaseLevelLAN() {
    playSound("MenuMove");
    levelSettingLAN = steppedLevel(levelSettingLAN, false, canResumeSavedMultGame);
    SetLevelTextLAN();
}

void MenuGUI::SetLevelTextHost() {
    SetLevelTextGeneral("LevelHostButton", levelSettingHost);
}

void MenuGUI::SetLevelTextLAN() {
    SetLevelTextGeneral("LevelLANButton", levelSettingLAN);
}

// `myText` is the name of the row and `mySetting` the level to show in it; a row without a value
// text is passed over.
void MenuGUI::SetLevelTextGeneral(std::string myText, std::string mySetting) {
    const Ref<Label> value = componentOf<Label>(findBelow(named(*this, myText), "Text2"));
    if (!value) {
        return;
    }
    constexpr std::string_view kLevels[] = {"NewGame", "Floor2", "Floor3", "Floor4", "Floor5"};
    for (int index = 0; index < static_cast<int>(std::size(kLevels)); ++index) {
        if (mySetting != kLevels[index]) {
            continue;
        }
        // The position in the list gives the number: Floor3 is index 2 and shows as "3-1", or as
        // the text under `Floor3Name` in the Chinese version. NewGame is index 0 and shows as
        // "1-1", or as a bare "1" with a custom campaign.
        if (gc->chineseVersion) {
            value->text = interfaceText(fmt::format("Floor{}Name", index + 1));
        } else if (index == 0 && gc->sessionDataBig->multCampaignData) {
            value->text = "1";
        } else {
            value->text = fmt::format("{}-1", index + 1);
        }
        return;
    }
    // Reached by settings that are no floor, such as HomeBase and ResumeSavedGame, whose own names
    // are the text keys.
    value->text = interfaceText(mySetting);
}

// The names of the host's fields

void MenuGUI::AfterInputNick() {
    closeKeyboardOnPhone();
    const std::string typed = fieldText(*this, "HostPlayerNameField");
    if (blank(typed)) {
        // Clearing the name also resets the stored nick to the user's own, so the field and the
        // next opening of the panel agree.
        QelvConfig::setLastUsedNick(QelvConfig::userNick());
        setFieldText(*this, "HostPlayerNameField", QelvConfig::lastUsedNick());
        return;
    }
    moderate(*this, "HostPlayerNameField", typed, QelvConfig::lastUsedNick(), &MenuGUI::CheckWordsAfterInputNick);
}

// For a name field handed in directly. Unlike the host panel's own handler, a blank entry only
// shows the user's nick again and stores nothing; the answer takes the same path as the host
// field's.
void MenuGUI::AfterInputNick2(Ref<InputField> inputField) {
    moderateNickField(*this, inputField, QelvConfig::userNick(), &MenuGUI::CheckWordsAfterInputNick);
}

// A blank entry brings back the last accepted nick here, not the user's own.
void MenuGUI::AfterInputNickLan(Ref<InputField> inputField) {
    moderateNickField(*this, inputField, QelvConfig::lastUsedNick(), &MenuGUI::CheckWordsAfterInputNickLan);
}

void MenuGUI::AfterInputHostName() {
    closeKeyboardOnPhone();
    const std::string typed = fieldText(*this, "HostNameField");
    if (blank(typed)) {
        // A blank room name is not stored; the last accepted one comes back.
        setFieldText(*this, "HostNameField", QelvConfig::lastUsedRoom());
        return;
    }
    moderate(*this, "HostNameField", typed, QelvConfig::lastUsedRoom(), &MenuGUI::CheckWordsAfterInputHost);
}

void MenuGUI::CheckWordsAfterInputNick(std::string nick) {
    // The phone's room browser has a name row of its own by that name, whose checks answer here too.
    const Ref<InputField> joinRow = componentOf<InputField>(findBelow(
        findBelow(findBelow(multiplayerJoinContent, "MobileSwitch"), "HostPlayerNameButton"), "HostPlayerNameField"));
    const auto show = [this, &joinRow](const std::string& shown) {
        setFieldText(*this, "HostPlayerNameField", shown);
        if (joinRow) {
            joinRow->setText(shown);
        }
    };
    // Moderation may leave nothing of the name. The user's own nick is then shown in place of the
    // blank that stood there during the check, and the stored nick stays as it was.
    if (blank(nick)) {
        show(QelvConfig::userNick());
        return;
    }
    QelvConfig::setLastUsedNick(QelvConfig::SafeName(nick));
    // Shows the stored nick and not the raw answer, so that the player sees the name as `SafeName`
    // left it.
    show(QelvConfig::lastUsedNick());
}

void MenuGUI::CheckWordsAfterInputNickLan(std::string nick) {
    if (blank(nick)) {
        setFieldText(*this, "LANPlayerNameField", QelvConfig::userNick());
        return;
    }
    QelvConfig::setLastUsedNick(QelvConfig::SafeName(nick));
    setFieldText(*this, "LANPlayerNameField", QelvConfig::lastUsedNick());
}

void MenuGUI::CheckWordsAfterInputHost(std::string host) {
    if (blank(host)) {
        // Also replaces the blank that `moderate` put into the field, which would otherwise stay
        // there.
        setFieldText(*this, "HostNameField", QelvConfig::lastUsedRoom());
        return;
    }
    guarded("The game name's answer: ", [this, &host] {
        QelvConfig::setLastUsedRoom(QelvConfig::SafeName(host));
        setFieldText(*this, "HostNameField", QelvConfig::lastUsedRoom());
    });
}

// The rest of the multiplayer menu

void MenuGUI::PressedMultiplayerJoin() {
    playSound("OpenMenu");
    OpenMultiplayerJoin();
}

void MenuGUI::PressedMultiplayerSettings() {}

void MenuGUI::OpenMultiplayerSettings() {
    openPanel(*this, multiplayerSettings, multiplayerSettingsContent, "GameplayButton");
}

void MenuGUI::CloseMultiplayerSettings() {
    closePanel(*this, multiplayerSettings, multiplayerSettingsContent, multiplayerMenuContent,
               "MultiplayerSettingsButton");
}

void MenuGUI::PressedCloseMultiplayerSettings() {
    playSound("OpenMenu");
    CloseMultiplayerSettings();
}

void MenuGUI::OpenMultBetaNotification() {
    // Remembered before the panel opens, because opening it selects the notice's own button.
    previousCurSelected = curSelected;
    openPanel(*this, multBetaNotification, multBetaNotification, "NoThanksButton");
}

void MenuGUI::CloseMultBetaNotification() {
    // The empty `from` keeps `closePanel` from choosing a control, and the next line restores the
    // remembered one. The notice has no separate content, so it is passed as both panel and
    // content.
    closePanel(*this, multBetaNotification, multBetaNotification, {}, "");
    setCurrentSelect(previousCurSelected);
}

void MenuGUI::PressedPlayerLeave() {
    playSound("OpenMenu");
    yesNoType = "PlayerLeave";
    OpenYesNoScreen();
}

// Asks the room manager about the last game and offers a rejoin when it reports a room. The answer
// may come after the menu has been destroyed or left, so both are tested before anything is stored
// or shown.
void MenuGUI::Try2JoinLastMatch() {
    const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance();
    if (!rooms) {
        logWarning("There is no room manager to look for the last game in");
        return;
    }
    const Ref<MenuGUI> self(this);
    rooms->Try2JoinLastMatch([self](RelayRoom room) {
        if (!self) {
            return;
        }
        // The offer belongs to the multiplayer menu; a player who has left it by now is not asked.
        if (!self->multiplayerMenu || !self->multiplayerMenu->activeInHierarchy()) {
            logInfo("The last game is still open, but the player has left the multiplayer menu");
            return;
        }
        // The room is kept on the menu because the callback's copy ends with the call, while the
        // player's answer to the question comes later.
        self->_lastLobbyRoom = std::move(room);
        logWarning("The last game is still open; offering to rejoin it");
        self->yesNoType = "Try2JoinLastMatch";
        self->OpenYesNoScreen();
    });
}

}  // namespace gorvanth
