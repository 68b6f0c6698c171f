#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A slot machine: a stake of 5, 20 or 50 wins twice itself back by chance. All the slot machines of a floor share one
/// budget of plays, and break together when it is used up.
class SlotMachine : public ObjectReal {
public:
    static constexpr int kBaseChance = 48;     ///< percent
    static constexpr int kHackAdvantage = 15;  ///< points
    static constexpr int kMaxChance = 72;      ///< before luck

    // Shared by the floor's machines, counted on the host
    static inline int numPlays = 0;
    static inline int numPlaysPossible = 0;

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

    void Gamble(int stake);
    void IncreaseSlotMachineOdds(Ref<Agent> causer);
    void IncreaseNumPlays();
    void MakeAllMachinesNonFunctional();
    Routine DrawPlayBudget();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    int advantage() const;  ///< odds bonus in points: 0, or 15 after the hack
    void setAdvantage(int value);
};

}  // namespace gorvanth
