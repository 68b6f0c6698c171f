#pragma once

#include <cstdint>

#include "net/object_mult_playfield.h"

namespace gorvanth {

/// The network component of an item on the floor or in flight, and of wreckage.
class ObjectMultItem : public ObjectMultPlayfield {
public:
    ObjectMultItem();

    SYNCED_FIELD(0, Vec3, multPos)
    SYNCED_FIELD(1, std::string, itemName)
    SYNCED_FIELD(2, bool, cantPickUp)
    SYNCED_FIELD(3, int, itemCount)
    SYNCED_FIELD(4, std::string, firstContents)
    SYNCED_FIELD(5, bool, justSpilled)
    SYNCED_FIELD(6, bool, dangerous)
    SYNCED_FIELD(7, bool, flashingRepeatedly)
    SYNCED_FIELD(8, bool, shaking)
    SYNCED_FIELD(9, bool, airborne)
    SYNCED_FIELD(10, std::uint32_t, ownerID)
    SYNCED_FIELD(11, std::string, spriteName)
    SYNCED_FIELD(12, bool, clientActionsAfterDrop)

    void onCreate() override;
    void RpcFallInHole();
    void OnRpcFallInHole();
};

}  // namespace gorvanth
