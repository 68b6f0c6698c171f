#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A gravestone, which may hold a little loot and a restless ghost.
class Gravestone : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
};

}  // namespace gorvanth
