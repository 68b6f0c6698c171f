/*
 * Settles whether a client-owned flag comes from the shared word boolsPack or from this peer's
 * cached bool; reads and writes both ask clientOwns, so they agree on the source.
 */
#include "net/object_mult_agent.h"

#include "agents/agent.h"
#include "core/game_controller.h"

namespace gorvanth {

ObjectMultAgent::ObjectMultAgent() = default;

ObjectMultAgent::~ObjectMultAgent() = default;

void ObjectMultAgent::onCreate() {
    ObjectMult::onCreate();
    netAgent = get<Agent>();
    doRefresh = true;
}

bool ObjectMultAgent::clientOwns(int bit) const {
    if (gc->serverPlayer || !agent) {
        return false;
    }
    // For agents other than the local player, only bit 12 can be owned, so an incoming word cannot
    // overwrite a death cached here.
    return agent->localPlayer || (bit == kDeadBit && agent->diedOnClient);
}

bool ObjectMultAgent::readClientOwned(int bit, bool& cached) const {
    if (!clientOwns(bit)) {
        // Ownership that begins later starts from the value last read here.
        cached = readFlag(boolsPack, bit);
    }
    return cached;
}

void ObjectMultAgent::writeClientOwned(int bit, bool value, bool& cached) {
    if (!clientOwns(bit)) {
        NetworkboolsPack(withFlag(boolsPack.value, bit, value));
    }
    cached = value;
}

void ObjectMultAgent::clearCachedFlags() {
    // Unowned flags refill from boolsPack at their next read; owned ones stay false until set.
    for (bool* cached : {&_frozen, &_shrunk, &_disappeared, &_underWater, &_knockedOut, &_dead, &_isOperating,
                         &_tripped, &_fellInHole, &_hidden}) {
        *cached = false;
    }
}

}  // namespace gorvanth
