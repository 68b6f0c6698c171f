#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A toilet. A shrunken agent can flush itself away and come out of another toilet, preferably in another chunk; anyone
/// can purge most of its status effects. A broken toilet bursts with water, and a thrown one poisons whom it hits.
class Toilet : public ObjectReal {
public:
    static constexpr float kExitDistance = 0.32f;
    static constexpr int kMostPurgePasses = 100;

    void onCreate() override;
    void RecycleAwake() override;

    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;

    void FlushYourself();
    void PurgeStatusEffects();
    bool hasPurgeStatusEffects();
    static bool isStatusEffectPurgeable(std::string_view statusEffectName);

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
};

}  // namespace gorvanth
