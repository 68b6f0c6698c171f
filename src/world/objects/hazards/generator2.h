#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The overclocked generator. It stands more, answers only with a countdown (7 s after damage, 10 s after a wrench) and
/// ends in a huge explosion.
class Generator2 : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;

    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    bool playerHasUsableItem(Shared<InvItem> myItem) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void FinishedOperating() override;

    void UseWrenchToDetonate();
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void Countdown();
    void AboutToExplode(Ref<PlayfieldObject> damagerObject);
    void AnimationSequence();
    Routine StartLate();

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void DestroyMe3() override;

    // Idle frames
    int animateSpriteID = 0;
    int animateSpriteID2 = 0;
    float animationCountdown = 0;  ///< seconds
    int animationFrame = 0;

    // Blame for the explosion
    Ref<PlayfieldObject> savedDamagerObject;
};

}  // namespace gorvanth
