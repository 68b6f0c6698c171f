#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The desktop stores: the account, achievements, lobbies and the workshop.
class SteamGog : public Component {
public:
    bool Initialized() const;
    bool LoggedOn() const;
    std::uint64_t GetID() const;
    std::string GetPersonaName() const;
    std::string GetCurrentGameLanguage() const;
    std::string GetLobbyData(std::uint64_t id, std::string_view key) const;
    /// The ping to the lobby's host in milliseconds, as the store measured it.
    int GetLobbyPing(std::uint64_t id) const;
    /// The answer comes later, through the controller's OnGetLobbyInfo.
    void RequestLobbyData(std::uint64_t lobbyID);
    void SetAchievement(std::string achievementName);
    void ClearAchievement(std::string achievementName);
    void StoreStats();
    void RequestUserStatsAndAchievements();
    void CloudSave(std::string absoluteInputPath);
    void CopyWorkshopItems();
    /// From then on the store reports accepted invitations and lobby data to the controller.
    void RegisterLobbyCallbacks();
};

}  // namespace gorvanth
