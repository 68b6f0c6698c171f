#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A barbecue. Lit with a lighter or by fire, it turns raw food into hot food, five pieces in all, and then burns out
/// for good. Broken while it burns, it leaves a fire.
class Barbecue : public ObjectReal {
public:
    static constexpr int kFreshGrills = 5;
    static constexpr float kGrillTime = 2;  ///< seconds

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void StartFireInObject() override;
    void StopFireInObject(Ref<Agent> myAgent) override;
    void StopFireParticles() override;
    void CreateFireParticles();
    void GrilledFud();
    void GrilledFudAfter(int count);

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void DestroyMe3() override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    bool burntOut() const;
    void setBurntOut(bool value);
    int fudGrilled() const;  ///< pieces it may still grill
    void setFudGrilled(int value);
    bool lit() const;  ///< its fire burns
    void setLit(bool value);
};

}  // namespace gorvanth
