#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A row of bars in a wall, which agents and bullets cannot pass but can see through.
class Bars : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    /// Lays it out north-south or east-west once its neighbours stand.
    Routine StartLate();
    void Interact(Ref<Agent> agent) override;
    Routine RemoveShadowNearHole();
    Routine WaitForCounterAgentSpawn();

    /// Who stands behind the bars; 0 for nobody.
    std::uint32_t counterAgentID() const;
    void setCounterAgentID(std::uint32_t value);
};

}  // namespace gorvanth
