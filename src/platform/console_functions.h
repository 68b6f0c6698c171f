#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The services of a games console: saves, users, achievements and lobbies. This build has no console beneath it,
/// so the operations answer neutral values or only pass the completions on to the game.
class ConsoleFunctions : public Component {
public:
    bool consoleInitialized = false;

    void onCreate() override;
    void RealAwake();
    void InitializeConsole();
    void InitializeConsoleCompleted();
    bool AccessVirtualKeyboard(std::string interfaceName, std::uint32_t maxCharacterCount, std::string currentText);
    void DismissVirtualKeyboard();

    // Saves
    void SaveData(Shared<Record> saveData, std::string saveFileName);
    void LoadData(std::string myBlobName, std::string myPurposeName, bool secondTry, int extraNum = 0,
                  std::string extraString = {});
    void LoadDataCompleted(Shared<Record> o, std::string loadedFileName, std::string purposeName, bool secondTry,
                           int extraNum, std::string extraString);
    void LoadDataFailed(std::string loadedFileName, std::string purposeName, bool secondTry, int extraNum,
                        std::string extraString);
    void LoadAllCharacters();
    void LoadAllCharactersCompleted(List<Shared<Record>> objectList);
    void DeleteData(std::string deleteFileName);

    // Users
    /// Asks the console to let another user sign in.
    void ChangeUser();
    void ChangeUserCompleted();
    void ChangeUserMidGame();
    std::string GetUserName() const;
    std::string GetLanguage() const;
    void GamepadDisconnected();

    // Achievements and statistics
    void SetAchievement(std::string achievementName);
    void RemoveAchievement(std::string achievementName);
    void SetPlayerStat(std::string statName, int statNum);

    // Online play
    bool CanPlayOnline() const;
    void InitializeMultiplayer();
    void StartHost(std::string matchName, int matchSize, std::string matchPassword);
    void MatchCreated(bool success, std::string extendedInfo, std::string myMatchInfo);
    void StartClient(std::string myPublicIP, std::string myInternalIP, std::string myGuid, std::string myMatchID,
                     std::string externalIPv6, std::string localIPv6, std::string myPassword);
    void MatchJoined(bool success, std::string extendedInfo, std::string myMatchInfo);
    void CreateLobby(int savedMatchSize);
    void LobbyCreated();
    void SetLobbyData(std::string myKey, std::string myVal);
    void LeaveLobby();
    void UnregisterLobby();
    void RequestLobbyList(std::string regionSetting);
    void GotLobbyList();
    void CheckIfInvitedToMatch();
    std::string GetLobbyData(int lobbyID, std::string_view key) const;
    bool LobbyHasFriends(int lobbyID) const;
    void AcceptedMatchInvite();
};

/// Marks the object of one console's services; nothing more.
class PS4Functions : public Component {
public:
    void onCreate() override;
};

class XboxFunctions : public Component {
public:
    void onCreate() override;
};

class SwitchFunctions : public Component {
public:
    void onCreate() override;
};

class XboxSaveLoad : public Component {};

}  // namespace gorvanth
