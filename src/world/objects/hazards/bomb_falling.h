#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// A bomb that drops out of the sky onto a glowing spot, and blows up there three seconds later.
class BombFalling : public PlayfieldObject {
public:
    static constexpr float kFallSeconds = 3;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    /// Arms a bomb that the spawner has just taken.
    void DoEnable();
    Routine DropBomb();
    void EnterRange(Ref<Node> obj);

    Ref<Node> bombImageTr;
    Ref<Light> lightSprite;
    float brightness = 0;  ///< 0 to kMaxBrightness, the glow on the spot
    float timePassed = 0;  ///< seconds since arming; makes the glow flicker
};

}  // namespace gorvanth
