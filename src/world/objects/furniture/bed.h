/*
 * Declares a piece of furniture that refers to one agent as its sleeper, with overrides for
 * creation, reuse, updates, damage and destruction.
 */
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A bed, which an agent may sleep in.
class Bed : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void ObjectUpdate() override;
    void TossObjectPickUp() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void onStart() override;
    void Interact(Ref<Agent> agent) override;
    void Sleep();
    void SetSleeperAgent(Ref<Agent> myAgent);

    Ref<Agent> sleeperAgent;
    // Separate from the reference: assigning or clearing sleeperAgent does not change it.
    bool hasSleeperAgent = false;
};

}  // namespace gorvanth
