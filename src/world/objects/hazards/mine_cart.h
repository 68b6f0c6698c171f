#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/hazards/track_vehicle_base.h"

namespace gorvanth {

/// The train's small and slow cousin on the early floors: one cart on each track row.
class MineCart : public TrackVehicle {
public:
    MineCart();

    void onStart() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
};

}  // namespace gorvanth
