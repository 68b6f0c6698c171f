#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A button that calls the police and can lock a district down.
class AlarmButton : public ObjectReal {
public:
    void ToggleSwitch(Ref<Agent> causerAgent, Ref<Agent> criminal);
    void NPCUseObject(Ref<Agent> interactingNPC, Ref<PlayfieldObject> extraObject) override;
    void DoLockdown(bool closePanicRoomDoors);
    void EndLockdown();

    bool switchOn() const;
    void setSwitchOn(bool value);
    bool hacked() const;
    void setHacked(bool value);

    bool noLockdown = false;
    static inline float lockdownTimer = 0;
};

}  // namespace gorvanth
