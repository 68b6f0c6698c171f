#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The cash machine. Up close it keeps items in a storage that outlives the run, pays back loans and the police, takes
/// money toward a home and receives the courier's packages; hacked from afar it spits out money once.
class ATMMachine : public ObjectReal {
public:
    /// Storage slots that every cash machine shares, from floor to floor and run to run.
    static constexpr int kKeptSlots = 5;

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    // Use
    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;

    // Deals
    void PayBackDebt();
    void PayBackDebt2();
    void PayCops();
    void DidPayCops(Ref<Agent> causerAgent);
    void PutMoneyTowardHome();
    void PutMoneyTowardHome2();
    void SpitOutMoney(Ref<Agent> causerAgent);
    /// Copies the storage's kept slots into the run's save records and writes the unlock file.
    void RecordStorage();
    Routine FillWhenPossible();

    // The courier's deliveries
    /// The next recipient of the player's package, or none.
    Ref<Agent> FindDeliveryAgent(Ref<Agent> player, bool doTalk, bool brokenPackage);
    void DeliverPackage(Ref<Agent> causerAgent, bool knowResult, bool resultSuccess, int effectTime);
    void EndDelivery(bool reallyEnded);

    // Breaking
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void CollectPart() override;
    bool CollectedPart() override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    bool didSpitOutMoney() const;
    void setDidSpitOutMoney(bool value);
    bool readyForDelivery() const;  ///< a courier's package may be handed in here
    void setReadyForDelivery(bool value);
    bool collectedPart() const;
    void setCollectedPart(bool value);

    bool destroyingItem = false;  ///< a click in the storage view destroys the item
};

}  // namespace gorvanth
