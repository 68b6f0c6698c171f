// The bomb dropped by a floor's air raid: its glowing target, its fall and its blast.
#include "world/objects/hazards/bomb_falling.h"

#include <cmath>

#include "core/game_controller.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/spawner_main.h"
#include "net/object_mult_generic.h"

namespace gorvanth {
namespace {

// Covered in kFallSeconds, so the bomb falls at 30 / 3 = 10 units a second.
constexpr float kDropHeight = 30;
// Leaves room for the flicker: 220 + 30 = 250 stays under the full alpha of 255.
constexpr float kMaxBrightness = 220;
// Full brightness is reached after 220 / 400 = 0.55 seconds.
constexpr float kBrightening = 400;  ///< per second
constexpr float kFlickerRate = 12;
constexpr float kFlickerDepth = 30;
constexpr float kGlowRadius = 0.9f;

// Only the picture starts up in the air. The light stays at the root, which marks where the bomb
// will land. onCreate looks both children up by these names.
void buildBombFalling(Ref<Node> root) {
    root->tag = "BombFalling";
    const Ref<Node> picture = root->addChild("BombFallingImage", {0, kDropHeight, 0});
    picture->add<SpriteRenderer>()->setSprite("Objects", "BombFalling");
    const Ref<Light> glow = root->addChild("BombFallingLight")->add<Light>();
    glow->radius = kGlowRadius;
    glow->color = {1, 1, 1, 0};
    root->add<ObjectMultGeneric>();
    root->add<BombFalling>();
}

const Template kBombFalling("BombFalling", buildBombFalling);

}  // namespace

void BombFalling::onCreate() {
    PlayfieldObject::onCreate();
    bombImageTr = node()->find("BombFallingImage");
    lightSprite = node()->find("BombFallingLight")->get<Light>();
}

void BombFalling::onStart() {
    setObjectName("BombFalling");
}

void BombFalling::DoEnable() {
    // An earlier fall leaves the picture on the ground and the glow lit, so both are put back
    // before the bomb is used again.
    bombImageTr->setLocalPosition({0, kDropHeight, 0});
    lightSprite->color = {1, 1, 1, 0};
    brightness = 0;
    timePassed = 0;
    gc->bombsFallingList.addOnce(this);
}

void BombFalling::onDisable() {
    gc->bombsFallingList.remove(this);
}

void BombFalling::onUpdate() {
    if (brightness < kMaxBrightness) {
        brightness = std::min(brightness + Time::deltaTime() * kBrightening, kMaxBrightness);
    }
    // At full brightness the sine swings the value between 190 and 250; the division turns that
    // into the light's 0 to 1 alpha.
    const float alpha = std::trunc(std::sin(timePassed * kFlickerRate) * kFlickerDepth + brightness);
    lightSprite->color = {1, 1, 1, alpha / 255};
    timePassed += Time::deltaTime();
}

Routine BombFalling::DropBomb() {
    const Vec3 from = bombImageTr->localPosition();
    const Vec3 to{from.x, 0, from.z};
    float elapsed = 0;
    while (elapsed < kFallSeconds) {
        const float t = elapsed / kFallSeconds;
        bombImageTr->setLocalPosition({lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.z, to.z, t)});
        // A paused game holds the bomb in the air.
        if (Time::timeScale() != 0) {
            elapsed += Time::deltaTime();
        }
        co_await nextFrame();
    }
    // The loop ends without drawing t = 1, so the landing position is set exactly here.
    bombImageTr->setLocalPosition(to);
    // Only the host makes the explosion, while the bomb still exists to be its source and give its
    // position. The bomb itself is removed on every machine.
    if (gc->serverPlayer) {
        gc->spawnerMain->SpawnExplosion(this, tr->position(), "Normal");
    }
    DestroyMe(true);
}

void BombFalling::EnterRange(Ref<Node> /*obj*/) {}

}  // namespace gorvanth
