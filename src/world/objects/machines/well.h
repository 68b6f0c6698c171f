#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A wishing well: a coin of 1 for a plain wish, 30 for a lucky one, once per agent. Broken, it leaves a hole, and a
/// player who broke it is unlucky. A floor keeps one well at most.
class Well : public ObjectReal {
public:
    static constexpr int kWishPrice = 1;
    static constexpr int kLuckyWishPrice = 30;

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void DestroyMe3() override;

    List<Ref<Agent>> tossedAgents;  ///< on this peer
    Ref<Hole> hole;
};

}  // namespace gorvanth
