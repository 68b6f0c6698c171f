#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The box under a player's reticle: finds what lies there, highlights the nearest and hands it to the target.
class TargetBox : public Component {
public:
    static constexpr Vec2 kSize{0.64f, 0.64f};

    Ref<Node> tr;
    Ref<TargetImage> targetImage;
    Ref<ObjectSprite> curObjectSprite;       ///< highlighted as being under the target
    List<Ref<PlayfieldObject>> overObjects;  ///< found in the box this frame

    void onStart() override;
    void onUpdate() override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    void CollectSprites(Ref<Collider> other);
    /// Chooses the thing under the target.
    void TriggerSprite();
    /// Lets go of the highlighted sprite, which stays recorded.
    void SwitchSprite();

private:
    /// The colliders in the box in the last frame, which tells which of them have left.
    List<Ref<Collider>> inside_;
};

}  // namespace gorvanth
