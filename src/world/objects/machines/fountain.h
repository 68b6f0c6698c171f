#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A fountain that takes a coin of 1 from each agent and keeps it in its basin. Broken, it bursts with water and spills
/// its coins.
class Fountain : public ObjectReal {
public:
    static constexpr int kWishPrice = 1;

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;

    /// Raises its light to the height of the basin, once the light exists.
    Routine SetLightExtras();

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    List<Ref<Agent>> tossedAgents;  ///< on this peer
};

}  // namespace gorvanth
