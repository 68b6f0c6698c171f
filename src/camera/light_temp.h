#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A pooled light that lasts as long as its fire, bullet, explosion or item. The glow that is drawn is the light on
/// its child "LightFancy"; the kind chooses its animation and whether walls stop it.
class LightTemp : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Agent> playerAgent;
    Ref<Agent> playerAgent2;
    Ref<Agent> playerAgent3;
    Ref<Agent> playerAgent4;
    Ref<Light> myLight;
    Ref<Node> fancyLightGo;
    Ref<Light> fancyLight;
    Ref<Light> fancyLightRenderer;  ///< what is switched on and off; the same light as `fancyLight`
    Ref<Animator> animator;
    std::string lightType;
    bool wallsBlock = false;
    bool fakeActive = false;
    bool destroying = false;  ///< handed back, or on its way, and not to be recycled again
    bool awoken = false;
    bool doTempAwake = false;
    /// Both wall settings exist; they are made once for every light.
    static inline bool setMaterials = false;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onAnimationEvent(std::string_view event) override;

    void RealAwake();
    void FakeSetActive();
    void FakeSetInactive();
    /// Starts the light that `lightType` names.
    void SetupLight();
    void StartFireAnim();
    void LightFade();
    void RecycleMe();
    void SetupMaterials();
    void TempAwake();

private:
    Routine SwapMaterialAtStart();
    Routine SwitchWallBlocking(bool block);
    Routine Fade();
    Routine TempAwake2();
    void enableStep();
    void disableStep();

    Color glowColor_;  ///< the template's
};

}  // namespace gorvanth
