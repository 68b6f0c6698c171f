/*
 * Declares a container that can be stocked for one character. AddSuppliesLate starts
 * AddSuppliesLate2, which waits until the inventory reports createdInventory and then calls
 * AddSupplies.
 */
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A nailed-up container, sometimes stocked with a character's supplies.
class Crate : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void FinishedOperating() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void UnlockCrate();
    // Returns early unless this is the server, supplyCrate() is "Scientist" and an inventory
    // exists. Eight of its twelve choices are a syringe.
    void AddSupplies();
    void AddSuppliesLate();
    Routine AddSuppliesLate2();

    const std::string& supplyCrate() const;
    void setSupplyCrate(std::string value);
    bool locked() const;
    void setLocked(bool value);

    // May be null: the crate is then stocked without passing on a goal.
    Ref<Agent> scientistForBigQuest;
};

}  // namespace gorvanth
