#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A standing fan whose blades cut and throw back whoever touches them.
class Fan : public ObjectReal {
public:
    void onCreate() override;
    void onStart() override;
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
};

}  // namespace gorvanth
