// The camera's two short effects: a shake that jitters the view for a while, and a bump that kicks it once.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "input/target.h"

namespace gorvanth {

namespace {

constexpr float kHalved = 0.7F;
constexpr float kOffsetUnit = 0.01F;

bool shakeDisabled() {
    return gc->screenShakeDisabled;
}

/// Where the player aims, as an angle from +x: toward the pointer, along the target's up axis (a quarter turn on from
/// its rotation, as the stick sets it), or along the agent's facing, which is its rotation.
float aimAngle(CameraScript& camera, Agent& agent) {
    constexpr float kUpAxis = 90;
    if (agent.controllerType == "Keyboard") {
        const Vec2 pointer = camera.originalCamera->screenToWorld(Input::mousePosition());
        return (pointer - camera.bumpHelper->position().xy()).angle();
    }
    if (agent.target && agent.target->AttackTowardTarget()) {
        return agent.target->tr->rotation() + kUpAxis;
    }
    return agent.tr->rotation();
}

}  // namespace

void CameraScript::StartScreenShake(float time, float offset) {
    if (static_cast<double>(time) > 0.3 || static_cast<double>(shakeTime) < 0.2) {
        start(ScreenShake(time, offset), "ScreenShake");
    }
}

Routine CameraScript::ScreenShake(float time, float offset) {
    if (shakeDisabled() || !gc->loadComplete) {
        co_return;
    }
    shakeTime = gc->screenShakeHalved ? time * kHalved : time;
    const float strength = gc->screenShakeHalved ? offset * kHalved : offset;
    const int mine = ++shakeNum;
    while (shakeTime > 0 && shakeNum == mine) {
        if (Time::timeScale() != 0) {
            shakeHelper->setLocalPosition({});
            shakeHelper->setLocalRotation(static_cast<float>(rng::range(0, 360)));
            const Vec2 direction = shakeHelper->up();
            tr->setLocalPosition(Vec3(direction * strength * shakeTime * kOffsetUnit, 0));
            tr->setPosition({tr->position().xy(), cameraZPos});
            shakeTime -= Time::deltaTime() * decreaseFactor / Time::timeScale();
        }
        co_await nextFrame();
    }
}

void CameraScript::StartScreenBump(float bumpTimeTotal, int bumpOffset, Ref<Agent> myAgent) {
    if (shakeDisabled()) {
        return;
    }
    const bool halved = gc->screenShakeHalved;
    bumping = true;
    bumpAgent = myAgent;
    bumpAmount = halved ? toInt(static_cast<float>(bumpOffset) * kHalved) : bumpOffset;
    bumpTime = (halved ? bumpTimeTotal * kHalved : bumpTimeTotal) / 60;
}

/// Part of the per-frame update, after the container has followed its goal.
void CameraScript::UpdateScreenBump() {
    if (!bumping) {
        return;
    }
    bumping = false;
    if (bumpTime <= 0 || !bumpAgent || !bumpHelper) {
        tr->setLocalPosition({});
        return;
    }
    bumpHelper->setPositionXY(containerTr->position().xy());
    const float angle = aimAngle(*this, *bumpAgent);
    bumpHelper->setPositionXY(bumpHelper->position().xy() -
                              Vec2::fromAngle(angle) * static_cast<float>(bumpAmount) * kOffsetUnit);
    bumpTime -= Time::deltaTime();
    containerTr->setPosition({bumpHelper->position().xy(), cameraZPos});
}

}  // namespace gorvanth
