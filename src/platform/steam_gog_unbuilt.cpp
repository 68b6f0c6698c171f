#include "platform/steam_gog.h"

namespace gorvanth {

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
