#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A fire on the floor that never goes out.
class Campfire : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void SetVars();

    /// Replicated; nothing sets it but the reset.
    int state() const;
    void setState(int value);

    Ref<Fire> myFire;
};

}  // namespace gorvanth
