#pragma once

#include <cstdint>

#include "net/object_mult_playfield.h"

namespace gorvanth {

/// The network component of an item on the floor or in flight, and of wreckage.
class ObjectMultItem : public ObjectMultPlayfield {
public:
    ObjectMultItem();

    SYNCED_FIELD(0, Vec3, multPos, setMultPos)
    SYNCED_FIELD(1, std::string, itemName, setItemName)
    SYNCED_FIELD(2, bool, cantPickUp, setCantPickUp)
    SYNCED_FIELD(3, int, itemCount, setItemCount)
    SYNCED_FIELD(4, std::string, firstContents, setFirstContents)
    SYNCED_FIELD(5, bool, justSpilled, setJustSpilled)
    SYNCED_FIELD(6, bool, dangerous, setDangerous)
    SYNCED_FIELD(7, bool, flashingRepeatedly, setFlashingRepeatedly)
    SYNCED_FIELD(8, bool, shaking, setShaking)
    SYNCED_FIELD(9, bool, airborne, setAirborne)
    SYNCED_FIELD(10, std::uint32_t, ownerID, setOwnerID)
    SYNCED_FIELD(11, std::string, spriteName, setSpriteName)
    SYNCED_FIELD(12, bool, clientActionsAfterDrop, setClientActionsAfterDrop)

    void onCreate() override;
    void RpcFallInHole();
    void OnRpcFallInHole();
};

}  // namespace gorvanth
