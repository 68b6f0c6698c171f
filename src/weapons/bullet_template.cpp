// The bullet templates: one family for each look, each in four sizes (normal, "_B" for giants, "_S" for the shrunk and
// "_M" for big bullets); the beam has only its own. Every bullet faces along its local up axis.
#include "agents/movement.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "weapons/bullet.h"
#include "weapons/bullet_collider.h"
#include "weapons/bullet_hitbox.h"

namespace gorvanth {
namespace {

constexpr float kHitboxRadius = 0.08f;
constexpr float kWallProbeRadius = 0.04f;

struct Size {
    std::string_view suffix;
    float factor;
};

constexpr Size kSizes[] = {{"", 1}, {"_B", 3}, {"_S", 0.333333f}, {"_M", 2}};

constexpr std::string_view kFamilies[] = {
    "Bullet",
    "BulletNormal",
    "BulletShotgun",
    "BulletRevolver",
    "BulletRocket",
    "BulletTranquilizer",
    "BulletWaterPistol",
    "BulletTaser",
    "BulletShrink",
    "BulletFreezeRay",
    "BulletZombieSpit",
    "BulletMindControl",
    "BulletLaser",
    "BulletFire",
    "BulletWater",
    "BulletWater2",
    "BulletLeafBlower",
    "BulletFireExtinguisher",
    "BulletResearchGun",
};

/// Bullets that light their way carry a temporary light of their own.
bool carriesLight(std::string_view family) {
    return oneOf(family, {"BulletNormal", "BulletShotgun", "BulletRevolver", "BulletFire"});
}

void buildBullet(Ref<Node> root, std::string_view family, float factor) {
    root->setLayer(Layer::Projectile);
    addKinematicBody(root);
    root->add<Movement>();

    const Ref<Node> hitbox = root->addChild("BulletHitbox");
    hitbox->tag = "BulletHitbox";
    hitbox->setLayer(Layer::Projectile);
    addCircleTrigger(hitbox, kHitboxRadius * factor);
    hitbox->add<BulletHitbox>()->myLayerMask = Mask::Cover;

    const Ref<Node> picture = hitbox->addChild("BulletSprite");
    picture->setLocalScale({factor, factor, 1});
    const Ref<SpriteRenderer> sprite = picture->add<SpriteRenderer>();
    sprite->setCollection(Sprites::collection("Bullets"));
    if (Sprites::collection("Bullets")->find(family)) {
        sprite->setSprite(family);
    }
    sprite->setEnabled(false);

    const Ref<Node> probe = root->addChild("BulletCollider");
    probe->setLayer(Layer::Projectile);
    addCircleTrigger(probe, kWallProbeRadius * factor);
    probe->add<BulletCollider>();

    root->addChild("DirHelper");
    if (carriesLight(family)) {
        if (const Template* light = Template::find("LightTemp2")) {
            light->buildInto(root->addChild("LightTemp2"));
        }
    }
    // The beam and the sprays look along this for the first thing in their way, people included.
    root->add<Bullet>()->myLayerMask = Mask::BeamStops | Mask::AgentHitboxes;
}

/// Registers every family in every size once, before the first level asks for one.
struct BulletTemplates {
    BulletTemplates() {
        for (const std::string_view family : kFamilies) {
            for (const Size& size : kSizes) {
                Template::define(std::string(family) + std::string(size.suffix),
                                 [family, factor = size.factor](Ref<Node> root) { buildBullet(root, family, factor); });
            }
        }
        Template::define("BulletGhostBlaster", [](Ref<Node> root) { buildBullet(root, "BulletGhostBlaster", 1); });
    }
};

const BulletTemplates kBulletTemplates;

}  // namespace
}  // namespace gorvanth
