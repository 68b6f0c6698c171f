#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A pooled light that lasts as long as its fire, bullet, explosion or item.
class LightTemp : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Node> fancyLightGo;
    Ref<Light> myLight;
    Ref<Light> fancyLight;
    Ref<Light> fancyLightRenderer;
    Ref<Animator> animator;
    std::string lightType;
    bool wallsBlock = false;
    bool fakeActive = false;
    bool destroying = false;
    bool awoken = false;
    bool doTempAwake = false;

    void RealAwake();
    void FakeSetActive();
    void FakeSetInactive();

    /// Starts the light that `lightType` names.
    void SetupLight();
    void StartFireAnim();
    void LightFade();
    void RecycleMe();
};

}  // namespace gorvanth
