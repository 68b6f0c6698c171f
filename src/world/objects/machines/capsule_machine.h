#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that sells a random item for a fixed price, three times; a hack lowers its price.
class CapsuleMachine : public ObjectReal {
public:
    static constexpr int kCapsules = 3;

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void SpawnCapsuleItem(int price);
    /// The item of the next capsule, drawn the same way on every peer and replay of the floor.
    std::string DrawCapsuleItem(Ref<Agent> buyer);
    void LowerCapsuleMachinePrice(Ref<Agent> causerAgent);
    void IncreaseNumPurchases();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void CollectPart() override;
    bool CollectedPart() override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    bool hacked() const;  ///< the price has been lowered
    void setHacked(bool value);
    int numPurchases() const;  ///< capsules sold; kept within one byte
    void setNumPurchases(int value);
    bool collectedPart() const;
    void setCollectedPart(bool value);
};

}  // namespace gorvanth
