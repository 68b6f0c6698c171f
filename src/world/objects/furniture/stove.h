#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A kitchen stove, on which food can be cooked or gas set loose.
class Stove : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void DestroyMe3() override;
};

}  // namespace gorvanth
