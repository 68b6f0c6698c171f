#include "net/network_client.h"

namespace gorvanth {

void NetworkClient::RegisterSpawnHandler(std::string assetId, SpawnHandler spawn, UnspawnHandler unspawn) NOT_BUILT()

}  // namespace gorvanth
