// Making bullets, each with its trail, spray or beam.
#include <array>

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

// Offsets in the bullet's own space, so they turn with it. Sprays, fireballs and beams start at
// this end of the y axis, trails at the opposite one.
constexpr Vec3 kNozzle{0, 0.16f, 0};
constexpr Vec3 kTail{0, -0.32f, 0};
// Multiplies the shooter's size factor, so a big shooter's leaf blower gets 3 * 3 = 9.
constexpr float kLeafBlowerSpread = 3;

// Chooses where findParticles looks and which start function runs. Fireball has its own search but
// shares startSpray with the sprays.
enum class Particles { Trail, Spray, Fireball, Beam };

/// A family's templates by size: plain, then `_S`, `_M` and `_B`.
using Family = std::array<const Template * SpawnerMain::*, 4>;

// Holds pointers to members, not templates, so the template is read from the spawner at the moment
// of the shot. The order must be that of SizeVariant, whose value is the index. This family is
// also the default for a BulletKind.
constexpr Family kPlainFamily{&SpawnerMain::bulletPrefab, &SpawnerMain::bulletPrefab_S, &SpawnerMain::bulletPrefab_M,
                              &SpawnerMain::bulletPrefab_B};
constexpr Family kNormalFamily{&SpawnerMain::bulletNormalPrefab, &SpawnerMain::bulletNormalPrefab_S,
                               &SpawnerMain::bulletNormalPrefab_M, &SpawnerMain::bulletNormalPrefab_B};
constexpr Family kShotgunFamily{&SpawnerMain::bulletShotgunPrefab, &SpawnerMain::bulletShotgunPrefab_S,
                                &SpawnerMain::bulletShotgunPrefab_M, &SpawnerMain::bulletShotgunPrefab_B};
constexpr Family kRevolverFamily{&SpawnerMain::bulletRevolverPrefab, &SpawnerMain::bulletRevolverPrefab_S,
                                 &SpawnerMain::bulletRevolverPrefab_M, &SpawnerMain::bulletRevolverPrefab_B};
constexpr Family kRocketFamily{&SpawnerMain::bulletRocketPrefab, &SpawnerMain::bulletRocketPrefab_S,
                               &SpawnerMain::bulletRocketPrefab_M, &SpawnerMain::bulletRocketPrefab_B};
// Used by two kinds, Tranquilizer and Dart, so a change of template affects both.
constexpr Family kTranquilizerFamily{&SpawnerMain::bulletTranquilizerPrefab, &SpawnerMain::bulletTranquilizerPrefab_S,
                                     &SpawnerMain::bulletTranquilizerPrefab_M,
                                     &SpawnerMain::bulletTranquilizerPrefab_B};
constexpr Family kWaterPistolFamily{&SpawnerMain::bulletWaterPistolPrefab, &SpawnerMain::bulletWaterPistolPrefab_S,
                                    &SpawnerMain::bulletWaterPistolPrefab_M, &SpawnerMain::bulletWaterPistolPrefab_B};
constexpr Family kTaserFamily{&SpawnerMain::bulletTaserPrefab, &SpawnerMain::bulletTaserPrefab_S,
                              &SpawnerMain::bulletTaserPrefab_M, &SpawnerMain::bulletTaserPrefab_B};
constexpr Family kShrinkFamily{&SpawnerMain::bulletShrinkPrefab, &SpawnerMain::bulletShrinkPrefab_S,
                               &SpawnerMain::bulletShrinkPrefab_M, &SpawnerMain::bulletShrinkPrefab_B};
constexpr Family kFreezeRayFamily{&SpawnerMain::bulletFreezeRayPrefab, &SpawnerMain::bulletFreezeRayPrefab_S,
                                  &SpawnerMain::bulletFreezeRayPrefab_M, &SpawnerMain::bulletFreezeRayPrefab_B};
constexpr Family kZombieSpitFamily{&SpawnerMain::bulletZombieSpitPrefab, &SpawnerMain::bulletZombieSpitPrefab_S,
                                   &SpawnerMain::bulletZombieSpitPrefab_M, &SpawnerMain::bulletZombieSpitPrefab_B};
constexpr Family kMindControlFamily{&SpawnerMain::bulletMindControlPrefab, &SpawnerMain::bulletMindControlPrefab_S,
                                    &SpawnerMain::bulletMindControlPrefab_M, &SpawnerMain::bulletMindControlPrefab_B};
constexpr Family kLaserFamily{&SpawnerMain::bulletLaserPrefab, &SpawnerMain::bulletLaserPrefab_S,
                              &SpawnerMain::bulletLaserPrefab_M, &SpawnerMain::bulletLaserPrefab_B};
constexpr Family kFireFamily{&SpawnerMain::bulletFirePrefab, &SpawnerMain::bulletFirePrefab_S,
                             &SpawnerMain::bulletFirePrefab_M, &SpawnerMain::bulletFirePrefab_B};
constexpr Family kWaterFamily{&SpawnerMain::bulletWaterPrefab, &SpawnerMain::bulletWaterPrefab_S,
                              &SpawnerMain::bulletWaterPrefab_M, &SpawnerMain::bulletWaterPrefab_B};
constexpr Family kWater2Family{&SpawnerMain::bulletWater2Prefab, &SpawnerMain::bulletWater2Prefab_S,
                               &SpawnerMain::bulletWater2Prefab_M, &SpawnerMain::bulletWater2Prefab_B};
constexpr Family kLeafBlowerFamily{&SpawnerMain::bulletLeafBlowerPrefab, &SpawnerMain::bulletLeafBlowerPrefab_S,
                                   &SpawnerMain::bulletLeafBlowerPrefab_M, &SpawnerMain::bulletLeafBlowerPrefab_B};
constexpr Family kFireExtinguisherFamily{
    &SpawnerMain::bulletFireExtinguisherPrefab, &SpawnerMain::bulletFireExtinguisherPrefab_S,
    &SpawnerMain::bulletFireExtinguisherPrefab_M, &SpawnerMain::bulletFireExtinguisherPrefab_B};
constexpr Family kResearchGunFamily{&SpawnerMain::bulletResearchGunPrefab, &SpawnerMain::bulletResearchGunPrefab_S,
                                    &SpawnerMain::bulletResearchGunPrefab_M, &SpawnerMain::bulletResearchGunPrefab_B};
// One template fills all four places, so the shooter's size makes no difference to which is taken.
constexpr Family kGhostBlasterFamily{&SpawnerMain::bulletGhostBlasterPrefab, &SpawnerMain::bulletGhostBlasterPrefab,
                                     &SpawnerMain::bulletGhostBlasterPrefab, &SpawnerMain::bulletGhostBlasterPrefab};

// The defaults describe a plain bullet with the ordinary trail, so a table row names only what
// differs from that. Rows are filled in by position, which makes the order of these fields part of
// the table.
struct BulletKind {
    bulletStatus type = bulletStatus::None;
    Family family = kPlainFamily;
    /// The pooled effect, and with "P_" before it the template's own child, that shows the trail or spray.
    std::string_view effect = "BulletTrail";
    // Written out in full because the prefix rule has exceptions: the ghost blaster's child is
    // "P_BulletTrail", and a fireball names no child at all.
    std::string_view child = "P_BulletTrail";
    Particles particles = Particles::Trail;
};

// clang-format off
constexpr BulletKind kBulletKinds[] = {
    {bulletStatus::Normal, kNormalFamily},
    {bulletStatus::Shotgun, kShotgunFamily},
    {bulletStatus::Revolver, kRevolverFamily},
    {bulletStatus::Rocket, kRocketFamily},
    {bulletStatus::Tranquilizer, kTranquilizerFamily, "BulletTrailTranquilizer", "P_BulletTrailTranquilizer"},
    {bulletStatus::Dart, kTranquilizerFamily, "BulletTrailTranquilizer", "P_BulletTrailTranquilizer"},
    {bulletStatus::WaterPistol, kWaterPistolFamily, "BulletTrailTranquilizer", "P_BulletTrailTranquilizer"},
    {bulletStatus::Taser, kTaserFamily, "BulletTrailTaser", "P_BulletTrailTaser"},
    {bulletStatus::Shrink, kShrinkFamily, "BulletTrailShrinkRay", "P_BulletTrailShrinkRay"},
    {bulletStatus::FreezeRay, kFreezeRayFamily, "BulletTrailFreezeRay", "P_BulletTrailFreezeRay"},
    {bulletStatus::ZombieSpit, kZombieSpitFamily, "BulletTrailZombieSpit", "P_BulletTrailZombieSpit"},
    {bulletStatus::MindControl, kMindControlFamily, "BulletTrailMindControl", "P_BulletTrailMindControl"},
    {bulletStatus::Laser, kLaserFamily, "BulletTrailLaser", "P_BulletTrailLaser"},
    {bulletStatus::Fire, kFireFamily, "Flamethrower", "P_Flamethrower", Particles::Spray},
    {bulletStatus::Water, kWaterFamily, "WaterSpray", "P_WaterSpray", Particles::Spray},
    {bulletStatus::Water2, kWater2Family, "WaterSpray", "P_WaterSpray", Particles::Spray},
    {bulletStatus::LeafBlower, kLeafBlowerFamily, "LeafBlower", "P_LeafBlower", Particles::Spray},
    {bulletStatus::FireExtinguisher, kFireExtinguisherFamily, "FireExtinguisher", "P_FireExtinguisher",
     Particles::Spray},
    {bulletStatus::ResearchGun, kResearchGunFamily, "ResearchGun", "P_ResearchGun", Particles::Spray},
    {bulletStatus::Fireball, kPlainFamily, "Flamethrower", "", Particles::Fireball},
    {bulletStatus::GhostBlaster, kGhostBlasterFamily, "BulletTrailGhostBlaster", "P_BulletTrail", Particles::Beam},
};
// clang-format on

/// Fireballs, and any value that names no kind, fly as plain bullets.
BulletKind kindOf(bulletStatus type) {
    // The fallback's own type is None, but SpawnBullet stores the type it was asked for on the
    // bullet. Later tests on bulletType therefore see the requested value, not the fallback's.
    const auto* kind = std::ranges::find(kBulletKinds, type, &BulletKind::type);
    return kind != std::end(kBulletKinds) ? *kind : BulletKind{};
}

// The values serve as indexes into a Family, so a new one needs a place in every family and the
// same order there.
enum class SizeVariant { Plain, Small, Medium, Big };

// The factor scales the particles and the variant picks the template. Both come out of one
// decision so that they agree.
struct BulletSize {
    float factor = 1;
    SizeVariant variant = SizeVariant::Plain;
};

BulletSize sizeFor(Ref<Agent> shooter) {
    // Bullets from items and objects arrive here with no shooter and so get factor 1 and the plain
    // template.
    if (!shooter || !shooter->sprTr) {
        return {};
    }
    const float scale = shooter->sprTr->localScale().x;
    // Comes before the trait test, so a large shooter with "BigBullets" gets 3, not 2.
    if (scale > 1) {
        return {3, SizeVariant::Big};
    }
    // The scaled-down look shrinks everybody, and leaves their bullets alone.
    const float innerScale = shooter->agentSpriteTransform->localScale().x;
    // Example: an outer scale of 0.5 with an inner one of 1 gives the small bullet. With an inner
    // one of 0.66 the shooter counts as normal and falls through to the trait test. The window,
    // not an exact comparison, allows for rounding.
    if (scale < 1 && !(innerScale > 0.65f && innerScale < 0.67f)) {
        return {0.333333f, SizeVariant::Small};
    }
    return shooter->statusEffects->hasTrait("BigBullets") ? BulletSize{2, SizeVariant::Medium} : BulletSize{};
}

// Tells the bullet who fired it, which collider it came from and under what weapon name. An empty
// source matches no branch and leaves these fields as they are.
void recordSource(Ref<Bullet> bullet, Ref<PlayfieldObject> source) {
    if (const Ref<Agent> agent = source.as<Agent>()) {
        // Needs bulletType to be set already. These three kinds are credited to the special
        // ability, the rest to the weapon in hand; an empty slot gives an empty name.
        const bool ability =
            oneOf(bullet->bulletType, {bulletStatus::Water2, bulletStatus::ZombieSpit, bulletStatus::Laser});
        const Shared<InvItem> weapon =
            ability ? agent->inventory->equippedSpecialAbility : agent->inventory->equippedWeapon;
        bullet->agent = agent;
        bullet->cameFromCollider = agent->agentColliderNormal;
        bullet->cameFromWeapon = weapon ? weapon->invItemName : "";
    } else if (const Ref<Item> item = source.as<Item>()) {
        // This branch does not set the bullet's agent. The item's owner is recorded only as the
        // owner of an explosion.
        bullet->item = item;
        bullet->explosionOwner = item->owner;
        bullet->cameFromCollider = item->itemHitboxCollider;
        bullet->cameFromWeapon = item->objectName();
    } else if (const Ref<ObjectReal> object = source.as<ObjectReal>()) {
        bullet->objectReal = object;
        bullet->cameFromCollider = object->objectHitbox;
        bullet->cameFromWeapon = object->objectName();
        // An object with an agent of its own passes it on, so matchShootersVisibility can treat
        // such a bullet like one fired by that agent.
        if (object->hasObjectAgent) {
            bullet->agent = object->objectAgent;
        }
    }
}

/// The particles of the bullet's previous flight, unless their pool has had them back since.
Ref<Node> keptParticles(Ref<Bullet> bullet) {
    const Ref<Node> particles = bullet->particles;
    // Particles that are still a child of the bullet cannot have gone elsewhere and need no
    // further test. An empty reference is returned as it is.
    if (!particles || particles->parent() == bullet->node()) {
        return particles;
    }
    const Ref<ParticleEffect> effect = particles->get<ParticleEffect>();
    // Loose particles may since have been pooled or lent to another bullet, so they must be
    // active, have an effect, and still name this bullet's node, as attachParticles wrote it. If
    // one of these fails, taking them could steal another's effect.
    const bool stillOurs = particles->activeSelf() && effect && effect->attachedToObjectTr == bullet->node();
    return stillOurs ? particles : nullptr;
}

Ref<Node> newParticles(Ref<Bullet> bullet, std::string_view effect) {
    // One that was left on the bullet would start again beside the new one.
    if (const Ref<Node> leftOver = bullet->particles; leftOver && leftOver->parent() == bullet->node()) {
        // The bullet's field still points at the returned node until addParticles overwrites it
        // with the result of this call.
        pool::giveBack(leftOver);
    }
    const Ref<Node> root = bullet->node();
    return gc->spawnerMain->SpawnParticleEffect(std::string(effect), root->position(), root->rotation());
}

/// The template's own child comes first. A trail then prefers the kept particles to its other child; the rest try
/// the kept particles next. Last comes a new effect.
Ref<Node> findParticles(Ref<Bullet> bullet, const BulletKind& kind) {
    const Ref<Node> root = bullet->node();
    // Example: a laser tries "P_BulletTrail", then the kept particles, then "P_BulletTrailLaser",
    // then a new "BulletTrailLaser". For a plain bullet the third step repeats the first, so it
    // goes on to a new effect.
    switch (kind.particles) {
        case Particles::Trail:
            if (const Ref<Node> child = root->find("P_BulletTrail")) {
                return child;
            }
            if (const Ref<Node> kept = keptParticles(bullet)) {
                return kept;
            }
            if (const Ref<Node> child = root->find(kind.child)) {
                return child;
            }
            break;
        case Particles::Spray:
            if (const Ref<Node> child = root->find(kind.child)) {
                return child;
            }
            if (const Ref<Node> kept = keptParticles(bullet)) {
                return kept;
            }
            break;
        // Kept particles are not tried for a beam: either the template has the child or a new
        // effect is made.
        case Particles::Beam:
            if (const Ref<Node> child = root->find(kind.child)) {
                return child;
            }
            break;
        // A fireball goes straight to a new effect, and newParticles first hands back one still
        // hanging on the bullet.
        case Particles::Fireball:
            break;
    }
    return newParticles(bullet, kind.effect);
}

void scaleParticles(Ref<Bullet> bullet, float factor) {
    bullet->particles->setLocalScale({factor, factor, factor});
}

/// An attached effect comes back to its bullet once it has faded, instead of going to its pool.
void attachParticles(Ref<Bullet> bullet) {
    // The component is added where missing, since a template's own child need not carry one. The
    // node stored below is what keptParticles later compares to tell whether the effect is still
    // this bullet's.
    const Ref<ParticleEffect> effect = bullet->particles->getOrAdd<ParticleEffect>();
    effect->attachedToObject = bullet;
    effect->hasAttachedToObject = true;
    effect->attachedToObjectTr = bullet->node();
    bullet->particles->get<ParticleSystem>()->play();
}

/// False when the bullet carries no light.
bool switchLight(Ref<Bullet> bullet, bool on) {
    // Both links are tested, so callers may use this on any bullet without knowing whether its
    // template has a light.
    if (!bullet->lightTemp || !bullet->lightTemp->fancyLightRenderer) {
        return false;
    }
    bullet->lightTemp->fancyLightRenderer->setEnabled(on);
    return true;
}

void startTrail(Ref<Bullet> bullet, float size) {
    scaleParticles(bullet, size);
    // A laser's trail is neither tied to the bullet as an effect nor started from here; it is only
    // parented and scaled.
    if (bullet->bulletType != bulletStatus::Laser) {
        attachParticles(bullet);
    }
    const bool lit = switchLight(bullet, true);
    // The light is switched on for every trail, but only these three kinds let their trail detach,
    // and only for them is a missing light reported.
    if (oneOf(bullet->bulletType, {bulletStatus::Normal, bulletStatus::Shotgun, bulletStatus::Revolver})) {
        bullet->particleEffectGetsDeattached = true;
        if (!lit) {
            logError("Bullet has no LightTemp: {}", describe(bullet));
        }
    }
}

void startSpray(Ref<Bullet> bullet, float size, bool firedByAgent) {
    const bool leafBlower = bullet->bulletType == bulletStatus::LeafBlower;
    // The factor belongs to an agent's size, so sprays from items and objects keep the scale they
    // have. For a small agent's leaf blower, 3 * 0.333333 comes to almost exactly 1.
    if (firedByAgent) {
        bullet->myParticleScale = leafBlower ? kLeafBlowerSpread * size : size;
        scaleParticles(bullet, bullet->myParticleScale);
    }
    if (!leafBlower) {
        bullet->FloorChecks();
    }
    // A fireball has been scaled and had its floor checks by now, but its effect is neither
    // attached nor marked to detach. Moving this test up would lose those steps.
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
    // The shooter's size is ignored, and bullet and particles are both put back to 1, so a scale
    // left from an earlier flight cannot stretch the beam.
    scaleParticles(bullet, 1);
    bullet->node()->setLocalScale({1, 1, 1});
    bullet->myParticleScale = 1;
    // Bound by reference so that the zeros reach the particle system itself; a copy would leave
    // the beam with its old rate and length.
    ParticleSettings& beam = bullet->particles->get<ParticleSystem>()->settings;
    beam.rate = 0;
    beam.shapeLength = 0;
}

// Fetches the particles, fixes them to the bullet, then starts them in the way their kind needs.
// The field is assigned first because all the start functions work through bullet->particles.
void addParticles(Ref<Bullet> bullet, const BulletKind& kind, float size, bool firedByAgent) {
    bullet->particles = findParticles(bullet, kind);
    bullet->particles->setParent(bullet->node(), Keep::Local);
    // Position and rotation are reset every time, since kept or newly made particles can come with
    // a placement of their own.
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

// Sprite, lights and particles change together, so none gives away a hidden bullet. The lights are
// optional, but the particles are used untested, so this must come after addParticles.
void setVisible(Ref<Bullet> bullet, bool visible) {
    bullet->spr->setEnabled(visible);
    switchLight(bullet, visible);
    if (bullet->lightReal) {
        bullet->lightReal->node()->setActive(visible);
    }
    bullet->particles->setActive(visible);
}

void matchShootersVisibility(Ref<Bullet> bullet) {
    // Without the challenge nothing needs hiding, and only a bullet whose sprite is still off is
    // switched back on. With it, visibility is set both ways on each shot, and a bullet without an
    // agent is left alone.
    if (!gc->hasChallenge("VeskVision")) {
        if (!bullet->spr->enabled()) {
            setVisible(bullet, true);
        }
    } else if (bullet->agent) {
        setVisible(bullet, !bullet->agent->veskVisionInvisible);
    }
}

}  // namespace

// The steps depend on each other: the type is needed to record the source and start the particles,
// the recorded agent decides visibility, and visibility needs the sprite and particles in place.
Ref<Bullet> SpawnerMain::SpawnBullet(Vec3 bulletPos, bulletStatus bulletType, Ref<PlayfieldObject> myPlayfieldObject,
                                     int bulletNetID) {
    const BulletKind kind = kindOf(bulletType);
    const Ref<Agent> shooter = myPlayfieldObject.as<Agent>();
    const BulletSize size = sizeFor(shooter);
    // The variant's value is the place in the family, for example Big is 3 and picks the `_B`
    // template. The pointer found there is then read from this spawner.
    const Template* prefab = this->*kind.family.at(static_cast<std::size_t>(size.variant));

    const Ref<Bullet> bullet = take<Bullet>(prefab, bulletPos, bulletTransform);
    // True only for the Spray kinds. A fireball shares startSpray but does not count as a stream.
    bullet->streamBullet = kind.particles == Particles::Spray;
    bullet->DoEnable();
    bullet->bulletType = bulletType;
    bullet->bulletNetID = bulletNetID;
    bullet->spr = bullet->bulletSprite;
    recordSource(bullet, myPlayfieldObject);
    bullet->SetupBullet();
    // Only a source that is an Agent counts as the shooter here. An object that lends its agent to
    // the bullet still has its sprays left unscaled.
    addParticles(bullet, kind, size.factor, static_cast<bool>(shooter));
    matchShootersVisibility(bullet);
    return bullet;
}

}  // namespace gorvanth
