#include "net/matchmaking.h"

#include "net/network_match.h"

namespace gorvanth {

void Matchmaking::onCreate() {
    currentCreatedMatchInfo.reset();
    usingNATTraversal = true;
}

void Matchmaking::onStart() {
    if (!usingNATTraversal) {
        networkMatch = node()->getOrAdd<NetworkMatch>();
    }
}

// The controller is reached through its one global; there is nothing to take again.
void Matchmaking::StartNewLevel() {}

}  // namespace gorvanth
