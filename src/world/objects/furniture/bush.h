#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A bush to hide in, which shakes while someone lurks there.
class Bush : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void Interact(Ref<Agent> agent) override;
    void ObjectUpdate() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void TurnOnShake();
    void TurnOffShake();
    Routine ShakeCheck();

    // Shaking, which gives away whoever hides in it
    bool canShake = false;
    bool shakeOn = false;
    float shakeTime = 0;  ///< seconds into the present burst or pause
    float waitTime = 0;   ///< seconds that it lasts
    Ref<Node> realSpriteTr;
};

}  // namespace gorvanth
