#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A rock small enough to pick up and throw.
class BoulderSmall : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void onStart() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
};

}  // namespace gorvanth
