// The base of the two generators: the wrench that starts their countdown, their buttons, their idle frames and the
// blame for their explosion. Each kind keeps its own numbers, its warning and its explosion.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

class GeneratorBase : public ObjectReal {
public:
    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    bool playerHasUsableItem(const Shared<InvItem>& myItem) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void FinishedOperating() override;

    /// The host starts the countdown and takes the wrench's cost; a client asks the host.
    virtual void UseWrenchToDetonate() = 0;
    void Countdown();
    void AnimationSequence();
    Routine StartLate();

    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    // Idle frames
    int animateSpriteID = 0;
    int animateSpriteID2 = 0;
    float animationCountdown = 0;  ///< seconds
    int animationFrame = 0;

    // Blame for the explosion
    Ref<PlayfieldObject> savedDamagerObject;
};

}  // namespace gorvanth
