#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A trash can in the street, searched by hand.
class TrashCan : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void onStart() override;
    void Interact(Ref<Agent> agent) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
};

}  // namespace gorvanth
