#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A stalk of corn in a field, trampled by anything.
class CornStalk : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
};

}  // namespace gorvanth
