// Making bullets, each with its trail, spray or beam.
#include "agents/agent.h"
#include "camera/light_real.h"
#include "camera/light_temp.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "weapons/bullet.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using namespace spawning;

namespace {

constexpr Vec3 kNozzle{0, 0.16f, 0};
constexpr Vec3 kTail{0, -0.32f, 0};
constexpr float kLeafBlowerSpread = 3;

enum class Particles { Trail, Spray, Fireball, Beam };

struct BulletKind {
    bulletStatus type = bulletStatus::None;
    std::string_view family = "Bullet";
    std::string_view effect = "BulletTrail";
    Particles particles = Particles::Trail;
};

constexpr BulletKind kBulletKinds[] = {
    {bulletStatus::Normal, "BulletNormal"},
    {bulletStatus::Shotgun, "BulletShotgun"},
    {bulletStatus::Revolver, "BulletRevolver"},
    {bulletStatus::Rocket, "BulletRocket"},
    {bulletStatus::Tranquilizer, "BulletTranquilizer", "BulletTrailTranquilizer"},
    {bulletStatus::Dart, "BulletTranquilizer", "BulletTrailTranquilizer"},
    {bulletStatus::WaterPistol, "BulletWaterPistol", "BulletTrailTranquilizer"},
    {bulletStatus::Taser, "BulletTaser", "BulletTrailTaser"},
    {bulletStatus::Shrink, "BulletShrink", "BulletTrailShrinkRay"},
    {bulletStatus::FreezeRay, "BulletFreezeRay", "BulletTrailFreezeRay"},
    {bulletStatus::ZombieSpit, "BulletZombieSpit", "BulletTrailZombieSpit"},
    {bulletStatus::MindControl, "BulletMindControl", "BulletTrailMindControl"},
    {bulletStatus::Laser, "BulletLaser", "BulletTrailLaser"},
    {bulletStatus::Fire, "BulletFire", "Flamethrower", Particles::Spray},
    {bulletStatus::Water, "BulletWater", "WaterSpray", Particles::Spray},
    {bulletStatus::Water2, "BulletWater2", "WaterSpray", Particles::Spray},
    {bulletStatus::LeafBlower, "BulletLeafBlower", "LeafBlower", Particles::Spray},
    {bulletStatus::FireExtinguisher, "BulletFireExtinguisher", "FireExtinguisher", Particles::Spray},
    {bulletStatus::ResearchGun, "BulletResearchGun", "ResearchGun", Particles::Spray},
    {bulletStatus::Fireball, "Bullet", "Flamethrower", Particles::Fireball},
    {bulletStatus::GhostBlaster, "BulletGhostBlaster", "BulletTrailGhostBlaster", Particles::Beam},
};

BulletKind kindOf(bulletStatus type) {
    const auto* kind = std::ranges::find(kBulletKinds, type, &BulletKind::type);
    return kind != std::end(kBulletKinds) ? *kind : BulletKind{};
}

struct BulletSize {
    float factor = 1;
    std::string_view suffix;
};

BulletSize sizeFor(Ref<Agent> shooter) {
    if (!shooter || !shooter->sprTr) {
        return {};
    }
    const float scale = shooter->sprTr->localScale().x;
    if (scale > 1) {
        return {3, "_B"};
    }
    // The scaled-down look shrinks everybody, and leaves their bullets alone.
    const float innerScale = shooter->agentSpriteTransform->localScale().x;
    if (scale < 1 && !(innerScale > 0.65f && innerScale < 0.67f)) {
        return {0.333333f, "_S"};
    }
    return shooter->statusEffects->hasTrait("BigBullets") ? BulletSize{2, "_M"} : BulletSize{};
}

void recordSource(Ref<Bullet> bullet, Ref<PlayfieldObject> source) {
    if (const Ref<Agent> agent = source.as<Agent>()) {
        const bool ability =
            oneOf(bullet->bulletType, {bulletStatus::Water2, bulletStatus::ZombieSpit, bulletStatus::Laser});
        const Shared<InvItem> weapon =
            ability ? agent->inventory->equippedSpecialAbility : agent->inventory->equippedWeapon;
        bullet->agent = agent;
        bullet->cameFromCollider = agent->agentColliderNormal;
        bullet->cameFromWeapon = weapon ? weapon->invItemName : "";
    } else if (const Ref<Item> item = source.as<Item>()) {
        bullet->item = item;
        bullet->explosionOwner = item->owner;
        bullet->cameFromCollider = item->itemHitboxCollider;
        bullet->cameFromWeapon = item->objectName();
    } else if (const Ref<ObjectReal> object = source.as<ObjectReal>()) {
        bullet->objectReal = object;
        bullet->cameFromCollider = object->objectHitbox;
        bullet->cameFromWeapon = object->objectName();
        if (object->hasObjectAgent) {
            bullet->agent = object->objectAgent;
        }
    }
}

/// The particles of the bullet's previous flight, unless their pool has had them back since.
Ref<Node> keptParticles(Ref<Bullet> bullet) {
    const Ref<Node> particles = bullet->particles;
    if (!particles || particles->parent() == bullet->node()) {
        return particles;
    }
    const Ref<ParticleEffect> effect = particles->get<ParticleEffect>();
    const bool stillOurs = particles->activeSelf() && effect && effect->attachedToObjectTr == bullet->node();
    return stillOurs ? particles : nullptr;
}

Ref<Node> newParticles(Ref<Bullet> bullet, std::string_view effect) {
    // One that was left on the bullet would start again beside the new one.
    if (const Ref<Node> leftOver = bullet->particles; leftOver && leftOver->parent() == bullet->node()) {
        pool::giveBack(leftOver);
    }
    const Ref<Node> root = bullet->node();
    return gc->spawnerMain->SpawnParticleEffect(std::string(effect), root->position(), root->rotation());
}

/// A child of the template comes first, then the kept particles, then a new effect.
Ref<Node> findParticles(Ref<Bullet> bullet, const BulletKind& kind) {
    const Ref<Node> root = bullet->node();
    const bool trailOrBeam = oneOf(kind.particles, {Particles::Trail, Particles::Beam});
    Ref<Node> found = trailOrBeam ? root->find("P_BulletTrail") : nullptr;
    if (!found && oneOf(kind.particles, {Particles::Trail, Particles::Spray})) {
        found = root->find(fmt::format("P_{}", kind.effect));
        if (!found) {
            found = keptParticles(bullet);
        }
    }
    return found ? found : newParticles(bullet, kind.effect);
}

void scaleParticles(Ref<Bullet> bullet, float factor) {
    bullet->particles->setLocalScale({factor, factor, factor});
}

/// An attached effect comes back to its bullet once it has faded, instead of going to its pool.
void attachParticles(Ref<Bullet> bullet) {
    const Ref<ParticleEffect> effect = bullet->particles->getOrAdd<ParticleEffect>();
    effect->attachedToObject = bullet;
    effect->hasAttachedToObject = true;
    effect->attachedToObjectTr = bullet->node();
    bullet->particles->get<ParticleSystem>()->play();
}

/// False when the bullet carries no light.
bool switchLight(Ref<Bullet> bullet, bool on) {
    if (!bullet->lightTemp || !bullet->lightTemp->fancyLightRenderer) {
        return false;
    }
    bullet->lightTemp->fancyLightRenderer->setEnabled(on);
    return true;
}

void startTrail(Ref<Bullet> bullet, float size) {
    scaleParticles(bullet, size);
    if (bullet->bulletType != bulletStatus::Laser) {
        attachParticles(bullet);
    }
    const bool lit = switchLight(bullet, true);
    if (oneOf(bullet->bulletType, {bulletStatus::Normal, bulletStatus::Shotgun, bulletStatus::Revolver})) {
        bullet->particleEffectGetsDeattached = true;
        if (!lit) {
            logError("Bullet has no LightTemp: {}", describe(bullet));
        }
    }
}

void startSpray(Ref<Bullet> bullet, float size, bool firedByAgent) {
    const bool leafBlower = bullet->bulletType == bulletStatus::LeafBlower;
    if (firedByAgent) {
        bullet->myParticleScale = leafBlower ? kLeafBlowerSpread * size : size;
        scaleParticles(bullet, bullet->myParticleScale);
    }
    if (!leafBlower) {
        bullet->FloorChecks();
    }
    if (bullet->bulletType == bulletStatus::Fireball) {
        return;
    }
    attachParticles(bullet);
    bullet->particleEffectGetsDeattached = true;
    if (bullet->bulletType == bulletStatus::Fire) {
        switchLight(bullet, true);
    }
}

/// The beam has no length until the bullet has measured where it stops.
void startBeam(Ref<Bullet> bullet) {
    scaleParticles(bullet, 1);
    bullet->node()->setLocalScale({1, 1, 1});
    bullet->myParticleScale = 1;
    ParticleSettings& beam = bullet->particles->get<ParticleSystem>()->settings;
    beam.rate = 0;
    beam.shapeLength = 0;
}

void addParticles(Ref<Bullet> bullet, const BulletKind& kind, float size, bool firedByAgent) {
    bullet->particles = findParticles(bullet, kind);
    bullet->particles->setParent(bullet->node(), Keep::Local);
    bullet->particles->setLocalPosition(kind.particles == Particles::Trail ? kTail : kNozzle);
    bullet->particles->setLocalRotation(0);
    if (kind.particles == Particles::Trail) {
        startTrail(bullet, size);
    } else if (kind.particles == Particles::Beam) {
        startBeam(bullet);
    } else {
        startSpray(bullet, size, firedByAgent);
    }
}

void setVisible(Ref<Bullet> bullet, bool visible) {
    bullet->spr->setEnabled(visible);
    switchLight(bullet, visible);
    if (bullet->lightReal) {
        bullet->lightReal->node()->setActive(visible);
    }
    bullet->particles->setActive(visible);
}

void matchShootersVisibility(Ref<Bullet> bullet) {
    if (!gc->hasChallenge("VeskVision")) {
        if (!bullet->spr->enabled()) {
            setVisible(bullet, true);
        }
    } else if (bullet->agent) {
        setVisible(bullet, !bullet->agent->veskVisionInvisible);
    }
}

}  // namespace

Ref<Bullet> SpawnerMain::SpawnBullet(Vec3 bulletPos, bulletStatus bulletType, Ref<PlayfieldObject> myPlayfieldObject,
                                     int bulletNetID) {
    const BulletKind kind = kindOf(bulletType);
    const Ref<Agent> shooter = myPlayfieldObject.as<Agent>();
    const BulletSize size = sizeFor(shooter);
    const std::string templateName =
        fmt::format("{}{}", kind.family, kind.particles == Particles::Beam ? "" : size.suffix);

    const Ref<Bullet> bullet = takePooled<Bullet>(templateName, bulletPos, bulletTransform);
    bullet->streamBullet = kind.particles == Particles::Spray;
    bullet->DoEnable();
    bullet->bulletType = bulletType;
    bullet->bulletNetID = bulletNetID;
    bullet->spr = bullet->bulletSprite;
    recordSource(bullet, myPlayfieldObject);
    bullet->SetupBullet();
    addParticles(bullet, kind, size.factor, static_cast<bool>(shooter));
    matchShootersVisibility(bullet);
    return bullet;
}

}  // namespace gorvanth
