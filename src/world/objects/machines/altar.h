#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// An altar on which corpses are offered. It can be lifted and broken, but not used.
class Altar : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void Interact(Ref<Agent> agent) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    /// Takes a corpse that a player chose for it.
    void ChoseOffering(Ref<Agent> causerAgent, Ref<PlayfieldObject> offeredObject);
    int offeringsMade() const;  ///< corpses the altar has taken this floor
    void setOfferingsMade(int count);
};

}  // namespace gorvanth
