/*
 * Defines Spawn, UnSpawn and Destroy through NOT_BUILT() alone; a second definition linked in
 * would clash.
 */
#include "net/network_server.h"

namespace gorvanth {

void NetworkServer::Spawn(Ref<Node> object) NOT_BUILT()

void NetworkServer::UnSpawn(Ref<Node> object) NOT_BUILT()

void NetworkServer::Destroy(Ref<Node> object) NOT_BUILT()

}  // namespace gorvanth
