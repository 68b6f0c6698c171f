/*
 * Sets how often the channel syncs when the component is created, and looks up the playfield
 * object, agent, object and item beside it once, so later users need no search.
 */
#include "net/object_mult_reliable_fragmented.h"

#include "agents/agent.h"
#include "items/item.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

constexpr float kSyncInterval = 0.1f;

}  // namespace

void ObjectMultReliableFragmented::onCreate() {
    syncInterval = kSyncInterval;
    playfieldObject = get<PlayfieldObject>();
    agent = get<Agent>();
    objectReal = get<ObjectReal>();
    item = get<Item>();
}

}  // namespace gorvanth
