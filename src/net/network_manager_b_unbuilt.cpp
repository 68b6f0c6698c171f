#include "net/network_manager_b.h"

namespace gorvanth {

void NetworkManagerB::CreateMatch(std::string matchName, std::string hostName, int matchSize,
    std::string matchPassword) NOT_BUILT()

void NetworkManagerB::ListMatches() NOT_BUILT()

void NetworkManagerB::StopHostingExtra() NOT_BUILT()

void NetworkManagerB::StopClientingExtra() NOT_BUILT()

void NetworkManagerB::DestroyNetworkManager(bool managerIsHost) NOT_BUILT()

int NetworkManagerB::FindNumPlayers() const NOT_BUILT(0)

void NetworkManagerB::StartNewLevel() NOT_BUILT()

void NetworkManagerB::AddPlayersNewLevel() NOT_BUILT()

void NetworkManagerB::WaitForClientsToExitLevel() NOT_BUILT()

void NetworkManagerB::DisconnectReal(int slot) NOT_BUILT()

void NetworkManagerB::DisconnectEveryone() NOT_BUILT()

}  // namespace gorvanth
