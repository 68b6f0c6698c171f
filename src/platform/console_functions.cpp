// The console facade of this build: no console service runs beneath it.
#include "platform/console_functions.h"

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/characters/character_creation.h"
#include "menus/menu_gui.h"
#include "menus/screens/start_screen.h"
#include "save/save_load.h"

namespace gorvanth {

// The facade has to outlast scene loads, as its callbacks serve both the start screen and a
// running game.
void ConsoleFunctions::onCreate() {
    node()->keepAcrossScenes();
}

void ConsoleFunctions::RealAwake() {}

// Does not lead to InitializeConsoleCompleted by itself; the start screen hears of it only when
// that is called.
void ConsoleFunctions::InitializeConsole() {}

// Looks the start screen up by its object's name at each call, and does nothing in a scene without
// one.
void ConsoleFunctions::InitializeConsoleCompleted() {
    if (const Ref<StartScreen> screen = componentOf<StartScreen>(findInScene("StartScreen"))) {
        screen->SetConsoleInitialized();
    }
}

// False tells the caller that no keyboard was opened, so no text will come from one.
bool ConsoleFunctions::AccessVirtualKeyboard(std::string /*interfaceName*/, std::uint32_t /*maxCharacterCount*/,
                                             std::string /*currentText*/) {
    return false;
}

// Reports to the menu with false and an empty text, so no typed text is handed over; without a
// menu nothing happens.
void ConsoleFunctions::DismissVirtualKeyboard() {
    if (gc->menuGUI) {
        gc->menuGUI->DismissVirtualKeyboard(false, "");
    }
}

void ConsoleFunctions::SaveData(Shared<Record> /*saveData*/, std::string /*saveFileName*/) {}

// Neither LoadDataCompleted nor LoadDataFailed follows from this call, so a caller must not wait
// for an answer.
void ConsoleFunctions::LoadData(std::string /*myBlobName*/, std::string /*myPurposeName*/, bool /*secondTry*/,
                                int /*extraNum*/, std::string /*extraString*/) {}

// Hands a loaded record on to the save system. The purpose, secondTry and the extra values have
// the same form as in LoadData, which lets an answer be matched to its request. The record and
// strings are this call's own copies, so they are moved on.
void ConsoleFunctions::LoadDataCompleted(Shared<Record> o, std::string loadedFileName, std::string purposeName,
                                         bool secondTry, int extraNum, std::string extraString) {
    gc->saveLoad->ConsoleDataLoadCompleted(std::move(o), std::move(loadedFileName), std::move(purposeName), secondTry,
                                           extraNum, std::move(extraString));
}

// Takes the same details as the completed case but no record, since there is none to pass on.
void ConsoleFunctions::LoadDataFailed(std::string loadedFileName, std::string purposeName, bool secondTry, int extraNum,
                                      std::string extraString) {
    gc->saveLoad->ConsoleDataLoadFailed(std::move(loadedFileName), std::move(purposeName), secondTry, extraNum,
                                        std::move(extraString));
}

void ConsoleFunctions::LoadAllCharacters() {}

// The creation screen may not exist when the list arrives; the list is then dropped.
void ConsoleFunctions::LoadAllCharactersCompleted(List<Shared<Record>> objectList) {
    if (gc->mainGUI && gc->mainGUI->characterCreationScript) {
        gc->mainGUI->characterCreationScript->ConsoleCharacterDirectoryLoadCompleted(std::move(objectList));
    }
}

void ConsoleFunctions::DeleteData(std::string /*deleteFileName*/) {}

void ConsoleFunctions::ChangeUser() {}

void ConsoleFunctions::ChangeUserCompleted() {
    gc->menuGUI->ChangedUser();
}

void ConsoleFunctions::ChangeUserMidGame() {
    gc->menuGUI->ChangeUserMidGame("");
}

// Empty for want of a console account, so callers must cope with a user who has no name.
std::string ConsoleFunctions::GetUserName() const {
    return {};
}

// A fixed lower-case name, whatever language the system is set to.
std::string ConsoleFunctions::GetLanguage() const {
    return "english";
}

void ConsoleFunctions::GamepadDisconnected() {
    gc->menuGUI->ControllerDisconnected();
}

// Achievements and statistics are dropped without a report, so callers need no test of their own
// for a console.
void ConsoleFunctions::SetAchievement(std::string /*achievementName*/) {}

void ConsoleFunctions::RemoveAchievement(std::string /*achievementName*/) {}

void ConsoleFunctions::SetPlayerStat(std::string /*statName*/, int /*statNum*/) {}

// The answer agrees with the match and lobby operations below, which start nothing.
bool ConsoleFunctions::CanPlayOnline() const {
    return false;
}

void ConsoleFunctions::InitializeMultiplayer() {}

void ConsoleFunctions::StartHost(std::string /*matchName*/, int /*matchSize*/, std::string /*matchPassword*/) {}

// The outcome is ignored, a success as well as a failure; MatchJoined does the same.
void ConsoleFunctions::MatchCreated(bool /*success*/, std::string /*extendedInfo*/, std::string /*myMatchInfo*/) {}

void ConsoleFunctions::StartClient(std::string /*myPublicIP*/, std::string /*myInternalIP*/, std::string /*myGuid*/,
                                   std::string /*myMatchID*/, std::string /*externalIPv6*/, std::string /*localIPv6*/,
                                   std::string /*myPassword*/) {}

void ConsoleFunctions::MatchJoined(bool /*success*/, std::string /*extendedInfo*/, std::string /*myMatchInfo*/) {}

void ConsoleFunctions::CreateLobby(int /*savedMatchSize*/) {}

void ConsoleFunctions::LobbyCreated() {}

void ConsoleFunctions::SetLobbyData(std::string /*myKey*/, std::string /*myVal*/) {}

void ConsoleFunctions::LeaveLobby() {}

void ConsoleFunctions::UnregisterLobby() {}

void ConsoleFunctions::RequestLobbyList(std::string /*regionSetting*/) {}

void ConsoleFunctions::GotLobbyList() {}

void ConsoleFunctions::CheckIfInvitedToMatch() {}

// Gives an empty text for any lobby and key, so a caller cannot tell an unknown lobby from an
// unset value.
std::string ConsoleFunctions::GetLobbyData(int /*lobbyID*/, std::string_view /*key*/) const {
    return {};
}

bool ConsoleFunctions::LobbyHasFriends(int /*lobbyID*/) const {
    return false;
}

// Joins nothing itself: it leaves for the main menu and passes the invitation on as the reason.
void ConsoleFunctions::AcceptedMatchInvite() {
    gc->loadLevel->QuitToMainMenu("InvitedToMatch");
}

// The line goes out at error level although nothing has failed, and so marks in the log that a
// console's own component was created. The two components below follow the same pattern.
void PS4Functions::onCreate() {
    logError("PS4FUNCTIONS AWAKE");
    node()->keepAcrossScenes();
}

void XboxFunctions::onCreate() {
    logError("XBOXFUNCTIONS AWAKE");
    node()->keepAcrossScenes();
}

void SwitchFunctions::onCreate() {
    logError("SWITCHFUNCTIONS AWAKE");
    node()->keepAcrossScenes();
}

}  // namespace gorvanth
