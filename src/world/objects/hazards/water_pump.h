#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The pump beside a lake, or among the pools of its chunk, through which the water is dosed.
class WaterPump : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void SetVars();

    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;
    bool playerHasUsableItem(const Shared<InvItem>& myItem) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void FinishedOperating() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    /// The pump's own part of a dose: its working animation.
    void SpreadPoisonStart(Shared<InvItem> item, bool doClean);
    Routine RemoveIfNearPoisonLake();
    Routine FindPools();

    Ref<Water> lake;
    List<Ref<Water>> lakeList;
};

}  // namespace gorvanth
