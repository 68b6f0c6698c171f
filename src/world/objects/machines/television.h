#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A television against a wall, its screen flickering. Only a hacker reaches it, from afar: turned up it sends out
/// noises for a few seconds that draw people to it, or it blows up.
class Television : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;

    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void IncreaseVolume();
    Routine HighVolume();
    void BlowUpTelevision(Ref<Agent> causerAgent);
    Routine SetAnimationFrames();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    bool isHighVolume() const;  ///< turned up, while the noises go out
    void setIsHighVolume(bool value);

    bool doAnimate = false;
    int animateSpriteID = 0;
    int animateSpriteID2 = 0;
    float animationCountdown = 0;  ///< seconds
    int animationFrame = 0;
};

}  // namespace gorvanth
