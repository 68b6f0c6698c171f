#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that copies things. For money it copies an item of the customer's, three times at most, or makes a clone
/// of the customer, who joins as a follower. Hacked, it clones someone at random, once and for free.
class CloneMachine : public ObjectReal {
public:
    static constexpr int kItemLimit = 3;
    static constexpr int kByteLimit = 255;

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
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void CloneSelf(Ref<Agent> causer);
    void CloneRandomPerson(Ref<Agent> causer);
    /// `personType` is "Self" or "Random".
    void ClonePerson(std::string personType, Ref<Agent> causer);
    /// The kind that the next random clone of this machine will be.
    std::string RandomPersonKind();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void CollectPart() override;
    bool CollectedPart() override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    int itemLimit = kItemLimit;  ///< huge under "NoLimits"
    int itemsClonedClient = 0;   ///< a client's own count, for its limit test

    // Replicated; the counters are one byte wide and stop at the top
    int itemsCloned() const;
    void setItemsCloned(int value);
    int peopleCloned() const;
    void setPeopleCloned(int value);
    bool hacked() const;  ///< the random clone has been made
    void setHacked(bool value);
    bool collectedPart() const;
    void setCollectedPart(bool value);
};

}  // namespace gorvanth
