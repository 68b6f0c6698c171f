/*
 * Defines three lobby operations through NOT_BUILT, with 0 given for the ping.
 */
#include "platform/steam_gog.h"

namespace gorvanth {

void SteamGog::RegisterLobbyCallbacks() NOT_BUILT()

int SteamGog::GetLobbyPing(std::uint64_t id) const NOT_BUILT(0)

void SteamGog::AddRequestLobbyListDistanceFilter(std::string distance) NOT_BUILT()

}  // namespace gorvanth
