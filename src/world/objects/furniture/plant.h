#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A potted plant, broken by the lightest hit.
class Plant : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
};

}  // namespace gorvanth
