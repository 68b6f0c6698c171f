#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A sign that tells whoever reads it something about the place.
class Sign : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void Interact(Ref<Agent> agent) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    /// 0 for the start chunk's sign, 1 for the exit's, 2 for an office building's.
    int signLocation() const;
    void setSignLocation(int value);
    /// What the author of a user-made chunk wrote on it, for the clients.
    const std::string& signTextOnline() const;
    void setSignTextOnline(std::string value);

    bool isUserCreated = false;
};

}  // namespace gorvanth
