/*
 * Reports a destroyed object to the server by its id, unless that is 0.
 */
#include "net/network_identity.h"

#include "net/network_server.h"

namespace gorvanth {

void NetworkIdentity::onCreate() {
    created = true;
}

void NetworkIdentity::onDestroy() {
    if (netId != 0) {
        NetworkServer::noteDestroyed(netId);
    }
}

}  // namespace gorvanth
