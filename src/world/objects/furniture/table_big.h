#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A long table, too heavy to lift.
class TableBig : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
};

}  // namespace gorvanth
