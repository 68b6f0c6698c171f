#include "platform/steam_gog.h"

namespace gorvanth {

bool SteamGog::Initialized() const NOT_BUILT(false)

bool SteamGog::LoggedOn() const NOT_BUILT(false)

std::uint64_t SteamGog::GetID() const NOT_BUILT({})

std::string SteamGog::GetPersonaName() const NOT_BUILT({})

std::string SteamGog::GetCurrentGameLanguage() const NOT_BUILT({})

std::string SteamGog::GetLobbyData(std::uint64_t id, std::string_view key) const NOT_BUILT({})

void SteamGog::RequestLobbyData(std::uint64_t lobbyID) NOT_BUILT()

void SteamGog::SetAchievement(std::string achievementName) NOT_BUILT()

void SteamGog::ClearAchievement(std::string achievementName) NOT_BUILT()

void SteamGog::StoreStats() NOT_BUILT()

void SteamGog::RequestUserStatsAndAchievements() NOT_BUILT()

void SteamGog::CloudSave(std::string absoluteInputPath) NOT_BUILT()

void SteamGog::CopyWorkshopItems() NOT_BUILT()

void SteamGog::RegisterLobbyCallbacks() NOT_BUILT()

int SteamGog::GetLobbyPing(std::uint64_t id) const NOT_BUILT(0)

}  // namespace gorvanth
