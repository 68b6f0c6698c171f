#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that sells each player the items of that player's chosen loadout, from a stock kept for each slot.
class LoadoutMachine : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void OpenChestInventory();
    Routine FillWhenPossible();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void CollectPart() override;
    bool CollectedPart() override;

    bool collectedPart() const;
    void setCollectedPart(bool value);

    // One stock per player slot
    Ref<InvDatabase> inventory1;
    Ref<InvDatabase> inventory2;
    Ref<InvDatabase> inventory3;
    Ref<InvDatabase> inventory4;
};

}  // namespace gorvanth
