#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The sensor one tile in front of a door.
class DoorHelper : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onTriggerExit(Ref<Collider> other) override;

    Ref<Door> door;
};

}  // namespace gorvanth
