#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A humming, blinking box that powers its chunk and the eight around it. Shutting it down, by hand, by hacking or by
/// breaking it, puts out their lights and stops every electronic thing in them for the rest of the floor.
class PowerBox : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;

    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void ShutDown();
    Routine StartLate();
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    List<int> chunksAffected;
    int animateSpriteID = 0;
    int animateSpriteID2 = 0;
    float animationCountdown = 0;  ///< seconds
    int animationFrame = 0;
};

}  // namespace gorvanth
