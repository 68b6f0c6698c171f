#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/scene/layer_mask.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

/// A touch layer over the playfield while the player picks a target for an item or an order: a finger or the
/// on-screen arrows move the aim target, which then snaps onto the nearest thing and follows it for a moment.
class TargetSelectLayer : public Component, public engine::PressHandler, public engine::DragHandler {
public:
    Ref<Agent> playerAgent;
    Ref<Node> cursorTextHolder;  ///< follows the target on screen
    Vec3 cursorTextOffset;
    float followRadius = 1;  ///< world units within which the target snaps
    engine::LayerMask targetLayers;
    bool needFollowTarget = false;
    // Pad axes that the layer once read; kept for the scene's settings.
    std::string joyAxisX = "Joy1 Axis 1";
    std::string joyAxisY = "Joy1 Axis 2";
    float valueScaleX = 1;
    float valueScaleY = -1;
    float stickVelocity = 1;  ///< world units a second at full deflection of the arrows
    bool stickMoving = false;
    bool isLocking = false;  ///< touches are ignored for a moment after the layer shows
    float lockingTimer = 0;
    Ref<Node> followingTransform;

    bool NeedFollowTarget() const { return needFollowTarget; }
    void setNeedFollowTarget(bool value) { needFollowTarget = value; }

    void SetUpAgent();
    void TargetFollow1S(Ref<Node> tr);
    void FindNearest(Vec2 center);
    void MoveTargetByCamera(Vec2 pos);
    void MoveTarget(Vec3 pos);

    void onEnable() override;
    void onUpdate() override;
    void onLateUpdate() override;
    bool dragsAtOnce() const override { return true; }
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace gorvanth
