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

void SteamGog::CreateItem() NOT_BUILT()

void SteamGog::StartItemUpdate() NOT_BUILT()

void SteamGog::SubmitItemUpdate() NOT_BUILT()

void SteamGog::SetItemTitle(std::string myTitle) NOT_BUILT()

void SteamGog::SetItemDescription(std::string myDescription) NOT_BUILT()

void SteamGog::SetItemContent(std::string myFolder) NOT_BUILT()

void SteamGog::SetItemPreview(std::string myPreviewFile) NOT_BUILT()

void SteamGog::SetItemTags(std::string myTag) NOT_BUILT()

void SteamGog::OpenWorkshopItemPage() NOT_BUILT()

}  // namespace gorvanth
