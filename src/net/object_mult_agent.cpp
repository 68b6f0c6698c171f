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
    return agent->localPlayer || (bit == kDeadBit && agent->diedOnClient);
}

bool ObjectMultAgent::readClientOwned(int bit) const {
    if (!clientOwns(bit)) {
        cacheFlag(bit, readFlag(boolsPack, bit));
    }
    return ((cachedFlags_ >> bit) & 1u) != 0;
}

void ObjectMultAgent::writeClientOwned(int bit, bool value) {
    if (!clientOwns(bit)) {
        writeFlag(boolsPack, bit, value);
    }
    cacheFlag(bit, value);
}

void ObjectMultAgent::cacheFlag(int bit, bool value) const {
    const std::uint32_t mask = std::uint32_t{1} << bit;
    cachedFlags_ = value ? cachedFlags_ | mask : cachedFlags_ & ~mask;
}

void ObjectMultAgent::setCachedDead(bool value) {
    cacheFlag(kDeadBit, value);
}

void ObjectMultAgent::clearCachedFlags() {
    cachedFlags_ = 0;
}

}  // namespace gorvanth
