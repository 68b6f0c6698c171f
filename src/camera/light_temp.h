#pragma once

#include <memory>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What a light's glow wears. Walls stop the glow when the obstacle factor is above 0.
struct LightMaterial {
    float obstacleMul = 0;
};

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
    // What the glow wears: its template's own material, a second one for the time the level is still loading, and
    // the two that every light shares, on which walls stop it or do not.
    std::shared_ptr<LightMaterial> fancyLightMaterial;
    std::shared_ptr<LightMaterial> light60Points;
    std::shared_ptr<LightMaterial> light60PointsDupe;
    static inline std::shared_ptr<LightMaterial> wallCollisionMaterial;
    static inline std::shared_ptr<LightMaterial> noWallCollisionMaterial;
    /// Both shared materials exist; they are made once, from the first light that switches.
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
    void wear(std::shared_ptr<LightMaterial> material);

    Color glowColor_;  ///< the template's
};

}  // namespace gorvanth
