#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/hazards/track_vehicle_base.h"

namespace gorvanth {

/// A train that runs along its track row at 15 units a second, leaves the map at one edge and comes back at the other.
/// It kills or throws aside whatever stands on the track, and holds people back from stepping in front of it.
class Train : public TrackVehicle {
public:
    Train();

    void onStart() override;
    void SetVars() override;

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void DestroyMe3() override;
    Routine SetLightingLater();
    Routine WaitToChangeSprite();

    Ref<LightReal> light1;
    Ref<LightReal> light2;
    Ref<LightReal> light3;
    Ref<PlayfieldObject> savedDamagerObject;
};

}  // namespace gorvanth
