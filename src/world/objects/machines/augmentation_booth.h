#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A booth that changes a paying customer's traits: it upgrades one, takes a bad one away, or swaps one for another
/// of the same worth. The booth offers the three; the player's own list window does the choosing.
class AugmentationBooth : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void EnteredButton(std::string buttonText) override;

    /// Fills the user's list window with what the key offers, and opens it unless there is nothing.
    void OpenTraitMenu(const std::string& menuType);

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void CollectPart() override;
    bool CollectedPart() override;

    bool collectedPart() const;  ///< replicated
    void setCollectedPart(bool value);
};

}  // namespace gorvanth
