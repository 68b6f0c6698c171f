// Picking a target by touch: the layer that moves the aim target with a finger or the arrows and snaps it onto the
// nearest thing, and the touch manager's opening, closing and automatic aim of a selection.
#include "input/touch/target_select_layer.h"

#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_node.h"
#include "input/target.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_input_widgets.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

namespace physics = engine::physics;
using engine::LayerMask;

/// Touches this soon after the layer shows are ignored, in seconds.
constexpr float kLockTime = 0.2F;
constexpr float kArrowsDeadZone = 0.1F;
constexpr float kFollowTime = 1;

Ref<Camera> mainCamera() {
    return gc->cameraScript ? gc->cameraScript->actualCamera : Camera::main();
}

Routine followFor(Ref<TargetSelectLayer> layer, float time) {
    if (!layer->playerAgent) {
        co_return;
    }
    const float begin = Time::time();
    while (layer && layer->needFollowTarget && layer->followingTransform && Time::time() - begin < time) {
        layer->MoveTarget(layer->followingTransform->position());
        co_await nextFrame();
    }
}

/// The nearest collider with the tag whose owner passes the test; the first of equals stays.
template <class Test>
Ref<Node> nearestTagged(Vec2 center, float radius, LayerMask mask, std::string_view tag, Test test) {
    Ref<Node> chosen;
    float nearest = kInfinity;
    for (const Ref<Collider>& collider : physics::overlapCircle(center, radius, mask)) {
        const Ref<Node> box = collider->node();
        if (box->tag != tag || !box->parent() || !test(box->parent())) {
            continue;
        }
        const float distance = (box->position().xy() - center).length();
        if (distance < nearest) {
            nearest = distance;
            chosen = box;
        }
    }
    return chosen;
}

}  // namespace

void TargetSelectLayer::SetUpAgent() {
    playerAgent = gc->playerAgent;
    if (playerAgent) {
        playerAgent->Say(gc->nameDB->GetName("TouchMovelTarget", "Interface"));
    }
}

void TargetSelectLayer::onEnable() {
    stickMoving = false;
    isLocking = true;
    lockingTimer = 0;
}

void TargetSelectLayer::onUpdate() {
    if (isLocking) {
        lockingTimer += Time::fixedDeltaTime();
        if (lockingTimer > kLockTime) {
            isLocking = false;
        }
        return;
    }
    const Vec2 arrows = MobileArrowsInputSystem::ArrowsValue();
    if (arrows.length() > kArrowsDeadZone) {
        stickMoving = true;
        followingTransform = {};
        if (playerAgent && playerAgent->target) {
            const Ref<Node> target = playerAgent->target->node();
            MoveTarget(target->position() + Vec3(arrows, 0) * stickVelocity * Time::unscaledDeltaTime());
        }
    } else if (stickMoving) {
        stickMoving = false;
        if (needFollowTarget && playerAgent && playerAgent->target) {
            FindNearest(playerAgent->target->node()->position().xy());
        }
    }
}

void TargetSelectLayer::onLateUpdate() {
    if (!playerAgent || !cursorTextHolder || !playerAgent->target) {
        return;
    }
    const Ref<Camera> camera = mainCamera();
    const Ref<RectNode> holder = cursorTextHolder->get<RectNode>();
    if (!camera || !holder) {
        return;
    }
    const Vec2 screen = camera->worldToScreen(playerAgent->target->node()->position().xy());
    cursorTextHolder->setPosition(holder->screenToWorld(screen));
    cursorTextHolder->setLocalPosition(cursorTextHolder->localPosition() + cursorTextOffset);
}

void TargetSelectLayer::onPointerDown(const engine::PointerEvent& event) {
    if (isLocking) {
        return;
    }
    followingTransform = {};
    MoveTargetByCamera(event.position);
}

void TargetSelectLayer::onDrag(const engine::PointerEvent& event) {
    onPointerDown(event);
}

/// The snap looks round the place where the finger last put the target. The view leads toward the target while one
/// is chosen, and the touch itself moves the target, so by the time a finger lifts the world under it has moved on:
/// the same screen point taken through the moved view would snap onto the thing beside the one that was touched.
void TargetSelectLayer::onPointerUp(const engine::PointerEvent& /*event*/) {
    if (isLocking || !needFollowTarget || !playerAgent || !playerAgent->target) {
        return;
    }
    FindNearest(playerAgent->target->node()->position().xy());
}

void TargetSelectLayer::MoveTargetByCamera(Vec2 pos) {
    if (const Ref<Camera> camera = mainCamera()) {
        MoveTarget(Vec3(camera->screenToWorld(pos), 0));
    }
}

void TargetSelectLayer::MoveTarget(Vec3 pos) {
    if (playerAgent && playerAgent->target) {
        playerAgent->target->node()->setPosition(pos);
    }
}

void TargetSelectLayer::FindNearest(Vec2 center) {
    Ref<Node> chosen;
    float nearest = kInfinity;
    for (const Ref<Collider>& collider : physics::overlapCircle(center, followRadius, targetLayers)) {
        const float distance = (collider->node()->position().xy() - center).length();
        if (distance < nearest) {
            nearest = distance;
            chosen = collider->node();
        }
    }
    if (chosen) {
        TargetFollow1S(chosen);
    }
}

void TargetSelectLayer::TargetFollow1S(Ref<Node> tr) {
    followingTransform = tr;
    if (tr && isActiveAndEnabled()) {
        (void)start(followFor(Ref<TargetSelectLayer>(this), kFollowTime), "TargetFollow1S");
    }
}

// The touch manager's part

void MobileControllerManager::StartToUseTarget(std::string targetType) {
    _is_using_target = true;
    if (!_ui_target_select_layer) {
        return;
    }
    _ui_target_select_layer->SetUpAgent();
    _ui_target_select_layer->node()->setActive(true);
    _ui_target_select_layer->needFollowTarget = targetType != "StandGuard" && targetType != "CauseRuckus";
    if (targetType == "Laptop" || targetType == "HackingTool") {
        AutoAimHacking();
    }
}

/// Agents first, then world objects; with nothing hackable in reach the target stays on the player.
void MobileControllerManager::AutoAimHacking() {
    const Ref<Agent> player = gc->playerAgent;
    const Vec2 from = player->node()->position().xy();
    Ref<Node> choice;
    if (const Ref<Node> agentBox =
            nearestTagged(from, _aiming_distance, _layers_enemy, "AgentItemCollider", [](Ref<Node> owner) {
                const Ref<Agent> agent = owner->get<Agent>();
                return agent && agent->hackable();
            })) {
        choice = agentBox->parent();
    } else if (const Ref<Node> sprite =
                   nearestTagged(from, _aiming_distance, _layers_trash, "ObjectRealSprite", [](Ref<Node> owner) {
                       const Ref<ObjectReal> object = owner->get<ObjectReal>();
                       return object && object->hackable();
                   })) {
        choice = sprite->parent();
    } else {
        choice = player->node();
    }
    TargetFollow1S(choice);
}

void MobileControllerManager::StopUsingTarget() {
    _is_using_target = false;
    if (_ui_target_select_layer) {
        _ui_target_select_layer->node()->setActive(false);
    }
}

void MobileControllerManager::TargetFollow1S(Ref<Node> followed) {
    if (_ui_target_select_layer) {
        _ui_target_select_layer->TargetFollow1S(followed);
    }
}

}  // namespace gorvanth
