#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The ordinary generator. A wrench starts a 10-second countdown, 15 damage in all a 3-second warning, and 30 blows it
/// up at once; each ends in a big explosion.
class Generator : public ObjectReal {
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
    Routine AboutToExplode();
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
    Ref<PlayfieldObject> countdownCauser;
    bool noOwnCheckCountdown = false;
};

}  // namespace gorvanth
