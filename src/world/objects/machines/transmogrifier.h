#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that asks for an item to transform. Whatever goes in, it is gone, and the machine seems to be broken.
class Transmogrifier : public ObjectReal {
public:
    void onCreate() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
};

}  // namespace gorvanth
