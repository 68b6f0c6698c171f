/*
 * Declares a street object that overrides the set-up, reset and damage hooks of ObjectReal and
 * keeps an integer hacked value behind two accessors.
 */
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A street vendor's cart.
class VendorCart : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    int hacked() const;
    void setHacked(int value);
};

}  // namespace gorvanth
