// The short-lived lights of fires, lamps, items, explosions, bullets and muzzle flashes: their two templates, their
// clips, their set-up by kind, their fade and their return to the pool.
#include "camera/light_temp.h"

#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/scene/object_pool.h"

namespace gorvanth {
namespace {

constexpr std::string_view kGlow = "LightFancy";
constexpr float kFadeStep = 0.05f;  ///< of alpha, at each physics step
constexpr float kPowerSapIntensity = 2;
/// The obstacle factor of the shared material on which walls stop a light.
constexpr float kWallObstacleMul = 500;

void setRadius(Node& node, float radius) {
    node.get<Light>()->radius = radius;
}

void setIntensity(Node& node, float intensity) {
    node.get<Light>()->intensity = intensity;
}

// The glow's size and brightness over each kind's state. The first state holds nothing, so that a light taken from
// the pool starts still.
const engine::ClipSet kLightTempClips{
    engine::Clip("Idle"),
    engine::Clip("FireStart", 0.4f)
        .on(std::string(kGlow))
        .drive(setRadius, {0.4f, 1.6f, 2.2f})
        .eventAtEnd("FireStarted"),
    engine::Clip("Fire", 0.9f)
        .loop()
        .smooth()
        .on(std::string(kGlow))
        .drive(setRadius, {2.2f, 2.0f, 2.4f, 2.1f, 2.3f, 2.2f})
        .drive(setIntensity, {1.0f, 0.85f, 1.1f, 0.9f, 1.05f, 1.0f}),
    engine::Clip("Lamp").on(std::string(kGlow)).drive(setRadius, 3.0f),
    engine::Clip("Explosion", 0.7f)
        .on(std::string(kGlow))
        .drive(setRadius, {{0, 2.5f}, {0.1f, 5.0f}, {0.7f, 0}})
        .drive(setIntensity, {{0, 2.0f}, {0.7f, 0}}),
    engine::Clip("GunFlash", 0.12f).on(std::string(kGlow)).drive(setRadius, {1.6f, 0}),
    engine::Clip("PowerSap", 0.8f).loop().smooth().on(std::string(kGlow)).drive(setRadius, {1.5f, 2.5f, 1.5f}),
    engine::Clip("Bullet").on(std::string(kGlow)).drive(setRadius, 0.8f),
    engine::Clip("ShotgunBullet").on(std::string(kGlow)).drive(setRadius, 0.5f),
    engine::Clip("FlamethrowerLight", 0.3f).loop().on(std::string(kGlow)).drive(setRadius, {1.2f, 1.6f, 1.2f}),
    engine::Clip("GhostBlasterLight", 0.4f).loop().on(std::string(kGlow)).drive(setRadius, {1.0f, 1.4f, 1.0f}),
};

struct LightKind {
    std::string_view type;
    std::string_view state;
    bool wallsBlock = false;
};

/// What each kind plays and whether walls stop it. A kind that is not listed plays nothing.
constexpr LightKind kLightKinds[] = {
    {"Item", ""},
    {"Fire", "FireStart"},
    {"Lamp", "Lamp", true},
    {"Explosion", "Explosion", true},
    {"GunFlash", "GunFlash", true},
    {"PowerSap", "PowerSap", true},
    {"BulletNormal", "Bullet"},
    {"BulletRocket", "Bullet"},
    {"BulletFreezeRay", "Bullet"},
    {"BulletLaser", "Bullet"},
    {"BulletShrink", "Bullet"},
    {"BulletShotgun", "ShotgunBullet"},
    {"BulletTranquilizer", "ShotgunBullet"},
    {"BulletTaser", "ShotgunBullet"},
    {"BulletDart", "ShotgunBullet"},
    {"BulletWaterPistol", "ShotgunBullet"},
    {"BulletFire", "FlamethrowerLight"},
    {"BulletGhostBlaster", "GhostBlasterLight"},
};

/// The first pool's lights glow softly on items, through walls; the second's are the bright ones, which walls stop
/// unless their kind says otherwise. Until the level has loaded every glow lets light through.
void buildLightTemp(Ref<Node> root, Color color, float radius, float obstacleMul) {
    root->setLayer(Layer::Default);
    root->add<Light>()->setEnabled(false);
    const Ref<Node> glow = root->addChild(std::string(kGlow));
    const Ref<Light> light = glow->add<Light>();
    light->color = color;
    light->radius = radius;
    root->add<engine::Animator>()->setClips(kLightTempClips);
    const Ref<LightTemp> temp = root->add<LightTemp>();
    temp->light60Points = std::make_shared<LightMaterial>(LightMaterial{.obstacleMul = obstacleMul});
    temp->light60PointsDupe = std::make_shared<LightMaterial>();
    temp->fancyLightMaterial = temp->light60Points;
}

const Template kLightTemp("LightTemp",
                          [](Ref<Node> root) { buildLightTemp(root, Color::bytes(255, 250, 230, 110), 0.9f, 0); });
const Template kLightTemp2("LightTemp2", [](Ref<Node> root) {
    buildLightTemp(root, Color::bytes(255, 196, 128, 180), 2.0f, kWallObstacleMul);
});

}  // namespace

void LightTemp::onCreate() {
    RealAwake();
}

void LightTemp::RealAwake() {
    if (awoken) {
        return;
    }
    awoken = true;
    go = node();
    tr = node();
    playerAgent = gc->playerAgent;
    playerAgent2 = gc->playerAgent2;
    playerAgent3 = gc->playerAgent3;
    playerAgent4 = gc->playerAgent4;
    myLight = get<Light>();
    animator = get<engine::Animator>();
    if (const Ref<Node> glow = node()->find(kGlow)) {
        fancyLightGo = glow;
        fancyLight = glow->get<Light>();
        fancyLightRenderer = fancyLight;
        if (fancyLight) {
            glowColor_ = fancyLight->color;
        }
        if (fancyLightRenderer) {
            fancyLightRenderer->setEnabled(false);
        }
    }
    if (animator) {
        animator->setEnabled(false);
    }
}

void LightTemp::onEnable() {
    enableStep();
}

void LightTemp::onDisable() {
    disableStep();
}

void LightTemp::enableStep() {
    if (doTempAwake) {
        return;
    }
    destroying = false;
    if (fancyLightRenderer) {
        fancyLightRenderer->setEnabled(true);
    }
}

void LightTemp::disableStep() {
    if (fancyLightRenderer) {
        fancyLightRenderer->setEnabled(false);
    }
}

void LightTemp::FakeSetActive() {
    fakeActive = true;
    enableStep();
}

void LightTemp::FakeSetInactive() {
    fakeActive = false;
    destroying = true;
    if (animator) {
        animator->setEnabled(false);
    }
    disableStep();
}

void LightTemp::SetupLight() {
    wallsBlock = false;
    if (animator) {
        animator->setEnabled(true);
    }
    if (fancyLightGo) {
        fancyLightGo->setLocalPosition({0, 0, 0});
        // A light that faded out before it went back to the pool shines again.
        fancyLight->color = glowColor_;
    }
    const auto kind = std::ranges::find(kLightKinds, lightType, &LightKind::type);
    if (kind != std::end(kLightKinds)) {
        if (!kind->state.empty() && animator) {
            animator->play(kind->state, 0);
        }
        wallsBlock = kind->wallsBlock && fancyLight;
    }
    if (lightType == "PowerSap") {
        myLight->intensity = kPowerSapIntensity;
        if (const Ref<Light> first = fancyLightGo ? fancyLightGo->get<Light>() : Ref<Light>()) {
            first->intensity = kPowerSapIntensity;
        }
    }
    tr->setLocalScale({1, 1, 1});
    guarded("Error starting a light's walls: ", node(), [&] {
        if (fancyLight) {
            start(SwapMaterialAtStart(), "SwapMaterialAtStart");
            start(SwitchWallBlocking(wallsBlock), "SwitchWallBlocking");
        }
    });
}

void LightTemp::wear(std::shared_ptr<LightMaterial> material) {
    fancyLightMaterial = std::move(material);
    fancyLight->castsShadows = fancyLightMaterial && fancyLightMaterial->obstacleMul > 0;
}

/// The glow starts on the second material, which lets light through walls; at the end of the first frame after the
/// level has loaded it wears its template's own again.
Routine LightTemp::SwapMaterialAtStart() {
    wear(light60PointsDupe);
    co_await until([] { return gc->loadComplete; });
    co_await endOfFrame();
    wear(light60Points);
}

Routine LightTemp::SwitchWallBlocking(bool block) {
    co_await nextFrame();
    SetupMaterials();
    wear(block ? wallCollisionMaterial : noWallCollisionMaterial);
}

/// Copies of the glow's present material, so that changing them changes no template.
void LightTemp::SetupMaterials() {
    if (setMaterials) {
        return;
    }
    wallCollisionMaterial = std::make_shared<LightMaterial>(fancyLightMaterial ? *fancyLightMaterial : LightMaterial{});
    wallCollisionMaterial->obstacleMul = kWallObstacleMul;
    noWallCollisionMaterial = std::make_shared<LightMaterial>(*wallCollisionMaterial);
    noWallCollisionMaterial->obstacleMul = 0;
    setMaterials = true;
}

void LightTemp::onAnimationEvent(std::string_view event) {
    if (event == "FireStarted") {
        StartFireAnim();
    }
}

void LightTemp::StartFireAnim() {
    if (animator) {
        animator->play("Fire");
    }
}

void LightTemp::LightFade() {
    tr->setParent(gc->lightsNest);
    if (animator) {
        animator->setEnabled(false);
    }
    if (node()->activeInHierarchy()) {
        start(Fade(), "Fade");
    } else if (!destroying) {
        RecycleMe();
    }
}

Routine LightTemp::Fade() {
    while (fancyLight && fancyLight->color.a > 0) {
        fancyLight->color.a = std::max(fancyLight->color.a - kFadeStep, 0.0f);
        co_await fixedStep();
    }
    if (!destroying) {
        RecycleMe();
    }
}

void LightTemp::RecycleMe() {
    if (destroying) {
        return;
    }
    const bool ok = guarded("Error recycling a light: ", node(), [&] {
        FakeSetInactive();
        engine::pool::giveBack(node());
    });
    (void)ok;
}

void LightTemp::TempAwake() {
    if (gc->loadComplete) {
        return;
    }
    doTempAwake = true;
    node()->setActive(true);
    gc->start(TempAwake2());
}

Routine LightTemp::TempAwake2() {
    co_await nextFrame();
    node()->setActive(false);
    doTempAwake = false;
}

}  // namespace gorvanth
