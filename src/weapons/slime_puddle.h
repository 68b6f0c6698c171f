#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The puddle of a burst slime barrel. It poisons whoever steps or lands in it.
class SlimePuddle : public ObjectReal {
public:
    void onCreate() override;
    void onStart() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    Routine WaitForLoadCompleteEarly();
};

}  // namespace gorvanth
