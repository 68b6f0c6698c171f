#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The services of a games console.
class ConsoleFunctions : public Component {
public:
    bool consoleInitialized = false;

    void RealAwake();
    void CheckIfInvitedToMatch();
    std::string GetLanguage() const;
    std::string GetUserName() const;
    bool CanPlayOnline() const;
    void SetAchievement(std::string achievementName);
    void RemoveAchievement(std::string achievementName);
    void SetPlayerStat(std::string statName, int statNum);
    void DeleteData(std::string deleteFileName);
    /// Asks the console to let another user sign in.
    void ChangeUser();
    std::string GetLobbyData(int lobbyID, std::string_view key) const;
    bool LobbyHasFriends(int lobbyID) const;
};

}  // namespace gorvanth
