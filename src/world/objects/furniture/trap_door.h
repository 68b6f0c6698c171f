#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A hatch in the floor that a floor switch opens.
class TrapDoor : public ObjectReal {
public:
    void OpenTrapDoor(bool doOnClients, bool justTriggered, bool canSendCmd);
    void CloseTrapDoor();

    bool opened = false;
    Ref<SwitchFloor> switchFloor;
};

}  // namespace gorvanth
