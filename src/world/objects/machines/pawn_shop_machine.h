#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that buys the player's items until its cash runs out; a hack raises what it pays.
class PawnShopMachine : public ObjectReal {
public:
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
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;

    void SellItems();
    void IncreasePawnShopMachinePrices(Ref<Agent> causerAgent);

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void CollectPart() override;
    bool CollectedPart() override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    int hacked() const;  ///< 1 once the prices are raised
    void setHacked(int value);
    float moneyEarned() const;  ///< paid out so far
    void setMoneyEarned(float value);
    bool collectedPart() const;
    void setCollectedPart(bool value);

    int moneyLimit = 0;           ///< what it can pay out in all
    float moneyEarnedClient = 0;  ///< this peer's own count, for a client's limit test
};

}  // namespace gorvanth
