/*
 * Defines the spawn handler registration and round-trip time through the NOT_BUILT macro.
 */
#include "net/network_client.h"

namespace gorvanth {

void NetworkClient::RegisterSpawnHandler(std::string assetId, SpawnHandler spawn, UnspawnHandler unspawn) NOT_BUILT()

float NetworkClient::GetRoundTripTime() NOT_BUILT(0)

}  // namespace gorvanth
