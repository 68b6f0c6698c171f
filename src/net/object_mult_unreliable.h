#pragma once

#include "net/network_component.h"

namespace gorvanth {

/// Streams an agent's position over the unreliable channel.
class ObjectMultUnreliable : public NetworkComponent {
public:
    SYNCED_FIELD(0, Vec2, multPos, setMultPos)
    SYNCED_FIELD(1, Vec2, lastPosition, setLastPosition)
};

}  // namespace gorvanth
