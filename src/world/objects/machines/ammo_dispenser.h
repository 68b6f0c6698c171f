#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A dispenser against a wall that tops up a gun's ammunition for money, paying only for the missing bullets, and sells
/// oil as health to those whom oil heals. A hack lowers its prices by a quarter. Facing south, its display blinks.
class AmmoDispenser : public ObjectReal {
public:
    static constexpr int kMaxPrice = 9999;

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;

    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void ReduceAmmoPrices(Ref<Agent> causer);
    /// The dispenser's price of a base value, as the interacting agent pays it.
    int AmmoPrice(int value);
    /// What the interacting agent's missing health costs in oil.
    int OilPrice();
    void GiveMechOil();
    Routine StartAnimation();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void CollectPart() override;
    bool CollectedPart() override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    int hacked() const;  ///< 1 once the prices are lowered
    void setHacked(int value);
    bool collectedPart() const;
    void setCollectedPart(bool value);

    // The blinking display
    bool doAnimate = false;
    int animateSpriteID = 0;
    int animateSpriteID2 = 0;
    float animationCountdown = 0;  ///< seconds
    int animationFrame = 0;        ///< 1 while the second sprite shows
};

}  // namespace gorvanth
