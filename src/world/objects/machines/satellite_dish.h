#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A satellite dish. A wrench or a hack knocks it out of alignment; a linked computer then broadcasts through it,
/// which from an adjusted dish calls down an alien, and a happy broadcast makes the agents around it friendly.
class SatelliteDish : public ObjectReal {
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
    bool playerHasUsableItem(const Shared<InvItem>& myItem) override;

    void UseWrenchToAdjustSatellite();
    void AdjustSatellite(Ref<Agent> causerAgent);
    void SatelliteBroadcast();
    void SatelliteBroadcastHappy();
    void MakeAgentHappy(Ref<Agent> myAgent);

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    bool adjustedSatellite() const;
    void setAdjustedSatellite(bool value);
    bool broadcasted() const;
    void setBroadcasted(bool value);
    bool broadcastedHappy() const;
    void setBroadcastedHappy(bool value);

    List<int> chunksAffected;  ///< reached by the happy broadcast, each once
};

}  // namespace gorvanth
