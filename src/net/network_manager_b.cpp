// The facade's starts and stops of the session, each passed to the manager.
#include "net/network_manager_b.h"

#include "core/game_controller.h"
#include "net/network_manager_uwp.h"

namespace gorvanth {

void NetworkManagerB::StartHost() {
    gc->networkManagerUWP->StartHost();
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

}  // namespace gorvanth
