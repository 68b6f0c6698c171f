// The facade's starts and stops of the session, each passed to the manager.
#include "net/network_manager_b.h"

#include "core/game_controller.h"
#include "net/network_manager_uwp.h"

namespace gorvanth {

bool NetworkManagerB::StartHost() {
    // The room may hold more players than the manager's template, and host mode fills a slot for each.
    gc->networkManagerUWP->FitSlotTables();
    return gc->networkManagerUWP->StartHost();
}

void NetworkManagerB::StopHost() {
    gc->networkManagerUWP->StopHost();
}

void NetworkManagerB::StartClient() {
    gc->networkManagerUWP->StartClient();
}

void NetworkManagerB::StopClient() {
    gc->networkManagerUWP->StopClient();
}

bool NetworkManagerB::IsClientConnected() const {
    return gc->networkManagerUWP && gc->networkManagerUWP->IsClientConnected();
}

void NetworkManagerB::StopHostingExtra() {
    gc->networkManagerUWP->StopHostingExtra();
}

void NetworkManagerB::StopClientingExtra() {
    gc->networkManagerUWP->StopClientingExtra();
}

void NetworkManagerB::DestroyNetworkManager(bool managerIsHost) {
    gc->networkManagerUWP->DestroyNetworkManager(managerIsHost);
}

int NetworkManagerB::FindNumPlayers() const {
    return gc->networkManagerUWP->FindNumPlayers();
}

void NetworkManagerB::StartNewLevel() {
    gc->networkManagerUWP->StartNewLevel();
}

void NetworkManagerB::AddPlayersNewLevel() {
    gc->networkManagerUWP->AddPlayersNewLevel();
}

void NetworkManagerB::WaitForClientsToExitLevel() {
    gc->networkManagerUWP->WaitForClientsToExitLevel();
}

void NetworkManagerB::DisconnectReal(int slot) {
    gc->networkManagerUWP->DisconnectReal(slot);
}

// Players leave one by one, as each connection ends; nothing sends them all away at once.
void NetworkManagerB::DisconnectEveryone() {}

}  // namespace gorvanth

namespace gorvanth {

void NetworkManagerB::CreateMatch(std::string matchName, std::string hostName, int matchSize,
                                  std::string matchPassword) {
    gc->networkManagerUWP->CreateMatch(std::move(matchName), std::move(hostName), matchSize, std::move(matchPassword));
}

void NetworkManagerB::CreateMatchSteam(std::string matchName, std::string hostName, int matchSize,
                                       std::string matchPassword) {
    gc->networkManagerUWP->CreateMatchSteam(std::move(matchName), std::move(hostName), matchSize,
                                            std::move(matchPassword));
}

void NetworkManagerB::ListMatches() {
    gc->networkManagerUWP->ListMatches();
}

void NetworkManagerB::JoinMatch(RelayRoom room, std::string xID) {
    gc->networkManagerUWP->JoinMatch(std::move(room), std::move(xID));
}

void NetworkManagerB::JoinMatchSteam(std::uint64_t lobby, std::string xID) {
    gc->networkManagerUWP->JoinMatchSteam(lobby, std::move(xID));
}

}  // namespace gorvanth
