#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The sensor in a doorway, which lets agents close the door behind them.
class DoorHelper2 : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void ObjectLateUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    Ref<Door> door;
    Ref<Agent> tryToCloseDoorAgent;
    bool hasTryToCloseDoorAgent = false;
    List<Ref<Agent>> agentsOnDoorHelper;
};

}  // namespace gorvanth
