/*
 * Declares a stool that keeps a reference to the agent sitting on it and overrides the base's
 * reuse, update, toss, damage and destroy steps.
 */
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A bar stool, which an agent may sit on.
class BarStool : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void ObjectUpdate() override;
    void TossObjectPickUp() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    // Would hide the base's other DestroyMe overloads, were it not for the using line above.
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void SetSitterAgent(Ref<Agent> myAgent);

    Ref<Agent> sitterAgent;
    bool hasSitterAgent = false;
};

}  // namespace gorvanth
