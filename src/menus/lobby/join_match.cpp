// Joining a relay room from the menus: the room is remembered, the player's name and the room's custom content are
// checked, the password prompt asks where the room has one, the join goes out under the connecting popup, and a
// refused join is retried or shown. A room's name carries only a mark for its password; the lobby checks an entry,
// and the room's server checks the password that the player's identity brings.
#include <nlohmann/json.hpp>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/preferences.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/web/http.h"
#include "menus/lobby/lobby_panels.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "net/lobby_client.h"
#include "net/network_manager_b.h"
#include "platform/console_functions.h"
#include "platform/platform_texts.h"
#include "platform/qelv_config.h"
#include "platform/steam_gog.h"
#include "social/biz_message.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// What field 4 of a room's name holds for a room with a password.
constexpr std::string_view kPasswordMark = "x";
/// The longest name that the name checks let through, in characters.
constexpr int kLongestPlayerName = 20;
/// Retries of a refused join before the player is told.
constexpr int kJoinRetries = 3;
/// Pack names and versions of a custom-content text are read up to this part.
constexpr int kLastContentPart = 999;

void play(std::string clip) {
    gc->audioHandler->PlayMust(gc->playerAgent, std::move(clip));
}

void refuse(MenuGUI& menu, std::string type, std::string extra = "") {
    play("CantDo");
    menu.notificationType = std::move(type);
    menu.OpenNotification(std::move(extra));
}

int characterCount(std::string_view text) {
    int count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

/// The join panel's phone name field.
/// The join panel's name row: the phone's own, or on the desktop, which builds no such row, its "Your Name" row.
Ref<InputField> joinNameField(const MenuGUI& menu) {
    Ref<Node> node = menu.multiplayerJoin;
    for (const std::string_view step :
         {"ScrollView", "Content", "MobileSwitch", "HostPlayerNameButton", "HostPlayerNameField"}) {
        node = findBelow(node, step);
    }
    if (const Ref<InputField> phone = componentOf<InputField>(node); phone || gc->phoneVersion) {
        return phone;
    }
    return componentOf<InputField>(
        findBelow(findBelow(menu.multiplayerJoinContent, "ClientPlayerNameButton"), "ClientPlayerNameField"));
}

Ref<InputField> passwordField(const MenuGUI& menu) {
    return componentOf<InputField>(findBelow(menu.passwordEntry, "PasswordEntryField"));
}

/// The campaigns or chunk packs that this device has, by name, the download mark taken off.
bool have(const List<std::string>& files, const std::string& name) {
    return files.any([&](const std::string& file) { return replaceAll(file, "_xxD", "") == name; });
}

std::string part(const List<std::string>& parts, int index) {
    return index < parts.size() ? parts[index] : std::string();
}

/// The room's custom content that this device lacks, as "name vVERSION"; empty when it has all of it.
std::string missingContent(MenuGUI& menu, const std::string& customContent) {
    const List<std::string> parts = split(customContent, gc->usingOldMatchmaking ? '#' : '^');
    if (part(parts, 1).empty()) {
        return "";
    }
    if (parts[0] == "Cmp") {
        return have(menu.GetFullCampaignFileList(), parts[1]) ? "" : parts[1] + " v" + part(parts, 2);
    }
    if (parts[0] != "Cpk") {
        return "";
    }
    gc->sessionDataBig->useOnlyChunkPackChunks = parts[1] == "Y";
    const List<std::string> packs = menu.GetFullChunkPackFileList();
    for (int at = 2; at + 1 < std::min(parts.size(), kLastContentPart + 1); at += 2) {
        if (parts[at].empty()) {
            break;
        }
        if (!have(packs, parts[at])) {
            return parts[at] + " v" + parts[at + 1];
        }
    }
    return "";
}

/// The lobby checks the entry against the room's password; without an answer the room's server checks it. An entry
/// whose prompt was put away before the answer came, or that a newer press has replaced, joins nothing, and the
/// room's next press asks for it again.
Routine checkEntry(Ref<MenuGUI> menu, std::string roomId, std::string entry, int check) {
    const nlohmann::json body = {{"password", entry}};
    const Shared<HttpExchange> exchange =
        Http::send(lobby::request("POST", "/lobby/api/rooms/" + Http::escape(roomId) + "/password", body.dump()));
    co_await Http::finished(exchange);
    if (!menu) {
        co_return;
    }
    if (menu->passwordCheckAwaited != check) {
        if (menu->myRealPassword == entry) {
            menu->myRealPassword.clear();
        }
        co_return;
    }
    menu->passwordCheckAwaited = 0;
    const nlohmann::json answer = nlohmann::json::parse(exchange->response.body, nullptr, false);
    const bool refused = exchange->response.succeeded() && answer.is_object() && !answer.value("match", true);
    if (refused) {
        // An entry the lobby has refused is no password given: the room's next press asks for it again, instead of
        // joining with it and being turned away by the room's server.
        menu->myRealPassword.clear();
        play("CantDo");
        menu->ClosePasswordEntry();
        menu->notificationType = "PasswordIncorrect";
        menu->OpenNotification();
        co_return;
    }
    if (!exchange->response.succeeded()) {
        logWarning("The lobby did not check the room's password; the room's server will");
    }
    menu->PressedJoinMatch2("");
}

void tellFriendFlow(bool join) {
    if (const std::function<void(bool)> told = BizMessageManager::OnClickButtonTrigger) {
        told(join);
    }
}

/// A friend's room: its password came with the invitation, so the entry is checked here.
void submitForFriend(MenuGUI& menu) {
    if (menu.myRealPassword == BizMessageManager::TargetPassword) {
        tellFriendFlow(true);
        return;
    }
    play("CantDo");
    BizMessageManager::NoPasswordFromJoinMessage = false;
    menu.ClosePasswordEntry();
    tellFriendFlow(false);
    YesNoPopupOneBtn::ShowPopup(platformNotice("FriendPasswordWrong", "抱歉，密码错误"));
}

/// Consoles, the store builds and the desktop's console builds join under the name their account gives the player;
/// the desktop's console builds show it in the browser's name row too.
void takePlatformName(const MenuGUI& menu, std::string& name) {
    if (gc->consoleVersion) {
        if (gc->consoleFunctions) {
            name = gc->consoleFunctions->GetUserName();
        }
        return;
    }
    const bool xbox = gc->usingUWP || gc->usingUWPFake || gc->usingGDK;
    if (!gc->sessionDataBig->usingSteam && !xbox) {
        return;
    }
    if (gc->steamGog) {
        name = gc->steamGog->GetPersonaName();
    }
    if (xbox) {
        name = QelvConfig::userNick();
        if (const Ref<InputField> field = componentOf<InputField>(
                findBelow(findBelow(menu.multiplayerJoinContent, "ClientPlayerNameButton"), "ClientPlayerNameField"))) {
            field->setText(name);
        }
    }
}

/// A retry repeats the join that was sent: the store's own, or the relay's, which the console builds on the relay send
/// too. A console with a lobby service of its own answers for itself.
void repeatJoin(const MenuGUI& menu) {
    if (gc->consoleVersion) {
        return;
    }
    if (gc->sessionDataBig->usingSteam && !gc->usingOldMatchmaking) {
        gc->networkManagerB->JoinMatchSteam(menu.myCurrentMatchSteam, menu.myRealPassword);
    } else if (menu.myCurrentMatch) {
        gc->networkManagerB->JoinMatch(*menu.myCurrentMatch, menu.myRealPassword);
    }
}

}  // namespace

void MenuGUI::PressedJoinMatchUnet(RelayRoom room, std::string password, std::string version, std::string customContent,
                                   std::string lobbyID, std::uint64_t hostID, bool quickJoin) {
    // A row pressed right after the phone's name row was typed in waits for that name's check, which the press
    // itself started; the row shows a blank until it answers. Joins that come from elsewhere than the browser go on.
    const Ref<MenuGUI> self(this);
    const auto again = [self, room, password, version, customContent, lobbyID, hostID, quickJoin] {
        if (self) {
            self->PressedJoinMatchUnet(room, password, version, customContent, lobbyID, hostID, quickJoin);
        }
    };
    if (multiplayerJoin && multiplayerJoin->activeInHierarchy() &&
        lobby::waitForNameChecks(*this, again, multiplayerJoin)) {
        return;
    }
    if (gc->usingGDK) {
        gc->start(PressedJoinMatchUnet2(std::move(room), std::move(password), std::move(version),
                                        std::move(customContent), std::move(lobbyID), hostID));
        return;
    }
    PressedJoinMatchUnet3(std::move(room), std::move(password), std::move(version), std::move(customContent),
                          std::move(lobbyID));
}

void MenuGUI::PressedJoinMatchUnet3(RelayRoom room, std::string /*password*/, std::string /*version*/,
                                    std::string customContent, std::string lobbyID) {
    const List<std::string> fields = split(room.name, '^');
    prefs::setString("lastJoinedLobbyID", lobbyID);
    prefs::setString("lastJoinedLobbyName", fields[0]);
    prefs::save();
    logInfo("Joining room {} of lobby {}", fields[0], lobbyID);
    myCurrentMatch = room;
    myCurrentLobbyID = lobbyID;
    // Whatever the caller passed, the room's own name says whether it has a password.
    const std::string roomPassword = fields.size() >= 6 ? fields[4] : "";
    previousCurSelected = curSelected;
    PressedJoinMatch(roomPassword, "", std::move(customContent));
}

void MenuGUI::PressedJoinMatch(std::string password, std::string /*version*/, std::string customContent) {
    std::string name;
    if (const Ref<InputField> field = joinNameField(*this)) {
        name = field->text();
    } else {
        logWarning("There is no name field in the join panel; the platform's nickname is used");
    }
    if (isWhiteSpaceOnly(name)) {
        name = QelvConfig::userNick();
    }
    myCurrentPassword = password;

    if (!gc->sessionDataBig->usingSteam && !gc->consoleVersion && !gc->usingOldMatchmaking) {
        const int length = characterCount(name);
        if (length > kLongestPlayerName) {
            refuse(*this, "PlayerNameTooLong");
            return;
        }
        if (length == 0) {
            refuse(*this, "PlayerNameBlank");
            return;
        }
        if (name.find_first_of("^|:#") != std::string::npos) {
            refuse(*this, "NamesCantContainChar");
            return;
        }
    }
    if (!customContent.empty()) {
        if (const std::string missing = missingContent(*this, customContent); !missing.empty()) {
            // The content's name comes from the room's name in the lobby: its markup shows as the letters typed.
            refuse(*this, "DifferentCustomContent", QelvConfig::SafeName(missing));
            return;
        }
    }
    play("OpenMenu");
    takePlatformName(*this, name);

    SessionDataBig& session = *gc->sessionDataBig;
    session.multPlayerName = name;
    session.multGameType = "Internet";
    lobby::keepPlayerName(name);
    if (!password.empty()) {
        session.passwordProtection = true;
        // The name holds only a mark: a password given beforehand stands, and the room's server checks it.
        const bool given = password == kPasswordMark ? !myRealPassword.empty() && myRealPassword != kPasswordMark
                                                     : password == myRealPassword;
        if (!given) {
            OpenPasswordEntry();
            return;
        }
        session.quitToMainMenuReason.clear();
    } else {
        session.passwordProtection = false;
    }
    PressedJoinMatch2("");
}

void MenuGUI::PressedJoinMatch2(std::string /*unused*/) {
    play("OpenMenu");
    ClosePasswordEntry();
    currentConnectingType = "Client";
    OpenConnecting();
    ShowConnectingStep("ConnectingJoiningRoom");
    NetworkManagerB& network = *gc->networkManagerB;
    if (network.usingNATTraversal) {
        checkForInternetConnectCoroutine = gc->start(CheckForInternetConnect(), "CheckForInternetConnect");
    }
    if (gc->consoleVersion) {
        return;
    }
    if (gc->sessionDataBig->usingSteam && !gc->usingOldMatchmaking) {
        network.JoinMatchSteam(myCurrentMatchSteam, myRealPassword);
        return;
    }
    std::uint64_t lobby = 0;
    for (const char digit : myCurrentLobbyID) {
        if (digit < '0' || digit > '9') {
            lobby = 0;
            break;
        }
        lobby = lobby * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    network.myLobby = lobby;
    if (!myCurrentMatch) {
        JoinMatchFailed("no room");
        return;
    }
    network.JoinMatch(*myCurrentMatch, myRealPassword);
}

void MenuGUI::OpenPasswordEntry() {
    passwordCheckAwaited = 0;
    previousCurSelected = curSelected;
    if (!passwordEntry) {
        logWarning("There is no password prompt to show");
        return;
    }
    passwordEntry->setActive(true);
    passwordEntryOpenedFrame = Time::frameCount();
    // A finger or a mouse leaves the prompt by the close in its corner, as the keys and the pad do by their back.
    if (const Ref<Node> close = findBelow(passwordEntry, "ClosePasswordEntryButton")) {
        close->setActive(true);
    }
    lobby::showAloneOverPlay(*this, passwordEntry);
    clearHoverMark(curSelected);
    if (const Ref<Label> text = componentOf<Label>(passwordEntry->find("Text"))) {
        text->text = gc->nameDB->GetName("EnterPassword", "Interface");
    }
    setCurrentSelect(componentOf<Selectable>(findBelow(passwordEntry, "SubmitPasswordButton")));
    if (const Ref<InputField> field = passwordField(*this)) {
        field->contentType = ContentType::Integer;
        field->focus();
    }
    virtualKeyboardType = "EnterPassword";
    AccessVirtualKeyboard();
}

void MenuGUI::PressedSubmitPasswordButtonA() {
    if (passwordCheckAwaited != 0) {
        // The lobby is checking the entry already; a second press adds nothing.
        return;
    }
    const Ref<InputField> field = passwordField(*this);
    if (lanPasswordWanted && multiplayerLAN && multiplayerLAN->activeInHierarchy()) {
        SubmitLanPassword(field ? field->text() : std::string());
        return;
    }
    myRealPassword = field ? field->text() : std::string();
    gc->sessionDataBig->quitToMainMenuReason.clear();
    if (BizMessageManager::NoPasswordFromJoinMessage) {
        submitForFriend(*this);
        BizMessageManager::NoPasswordFromJoinMessage = false;
        return;
    }
    if (myCurrentPassword == kPasswordMark) {
        // A store lobby carries only the mark too, and no lobby of ours can check the entry: the room's server does.
        const bool storeLobby = gc->sessionDataBig->usingSteam && !gc->usingOldMatchmaking;
        if (storeLobby || !myCurrentMatch) {
            PressedJoinMatch2("");
        } else {
            passwordCheckAwaited = ++passwordChecksSent;
            gc->start(checkEntry(Ref<MenuGUI>(this), myCurrentMatch->uuid, myRealPassword, passwordCheckAwaited));
        }
        return;
    }
    if (myRealPassword == myCurrentPassword) {
        PressedJoinMatch2("");
        return;
    }
    play("CantDo");
    ClosePasswordEntry();
    notificationType = "PasswordIncorrect";
    OpenNotification();
}

void MenuGUI::ClosePasswordEntry() {
    passwordCheckAwaited = 0;
    if (passwordEntry) {
        passwordEntry->setActive(false);
        clearHoverMarksBelow(passwordEntry);
    }
    lobby::showTitleAgain(*this);
    setCurrentSelect(previousCurSelected);
    gc->sessionDataBig->quitToMainMenuReason.clear();
    if (BizMessageManager::NoPasswordFromJoinMessage) {
        BizMessageManager::NoPasswordFromJoinMessage = false;
        tellFriendFlow(false);
    }
}

void MenuGUI::JoinMatchFailed(std::string failReason) {
    logInfo("JoinMatchFailed {}", failReason);
    const bool retries =
        gc->sessionDataBig->usingSteam || gc->usingUWP || gc->usingGDK || gc->usingOldMatchmaking || gc->consoleVersion;
    // A retry goes out with the password of the attempt it repeats; the player's entry is forgotten only once the
    // join is given up.
    if (tryAnotherRegion < kJoinRetries && retries) {
        ++tryAnotherRegion;
        static constexpr Array<std::string_view, kJoinRetries> kRegions = {{"us", "eu", "ap"}};
        logInfo("Trying the matchmaker of region {}", kRegions[tryAnotherRegion - 1]);
        repeatJoin(*this);
        return;
    }
    if (const Ref<InputField> field =
            componentOf<InputField>(findBelow(findBelow(node(), "PasswordEntry"), "PasswordEntryField"))) {
        field->setText("");
    }
    myRealPassword.clear();
    gc->sessionDataBig->multPassword.clear();
    play("CantDo");
    CloseConnecting();
    if (checkForInternetConnectCoroutine) {
        checkForInternetConnectCoroutine.stop();
    }
    notificationType = contains(failReason, "serverId=Invalid")        ? "ServerIdInvalid"
                       : contains(failReason, "match is already full") ? "ServerFull"
                                                                       : "JoinMatchFailed";
    OpenNotification();
    tryAnotherRegion = 0;
}

void MenuGUI::SetClientPlayerName(std::string clientName) {
    QelvConfig::setUserNick(clientName);
    if (const Ref<InputField> field = joinNameField(*this)) {
        field->setText(std::move(clientName));
    } else {
        logWarning("There is no name field in the join panel to show the player's name");
    }
}

void MenuGUI::TextChangedPasswordEntry() {
    if (const Ref<InputField> field = passwordField(*this); field && gc->linuxVersion) {
        field->setText(gc->linuxFixString(field->text()), Notify::No);
    }
}

void MenuGUI::TextChangedClientName() {
    const Ref<InputField> field =
        componentOf<InputField>(findBelow(findBelow(node(), "ClientPlayerNameButton"), "ClientPlayerNameField"));
    if (field && gc->linuxVersion) {
        field->setText(gc->linuxFixString(field->text()), Notify::No);
    }
}

void MenuGUI::DisconnectMirror() {
    logInfo("DisconnectMirror");
}

}  // namespace gorvanth
