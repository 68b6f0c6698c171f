#include "net/network_manager_uwp.h"

namespace gorvanth {

void NetworkManagerUWP::RealAwake() NOT_BUILT()

void NetworkManagerUWP::StartNewLevel() NOT_BUILT()

void NetworkManagerUWP::ServerChangeScene(std::string sceneName) NOT_BUILT()

void NetworkManagerUWP::DestroyNetworkManager(bool managerIsHost) NOT_BUILT()

}  // namespace gorvanth
