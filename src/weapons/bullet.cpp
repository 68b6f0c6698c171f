// A bullet's life: set-up by kind, flight, the per-frame culling and stream timers, its spark and sound on a hit,
// fire on spilled oil, and its two ends, the real one and the one that is only shown.
#include "weapons/bullet.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "camera/light_temp.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/bullet_collider.h"
#include "weapons/bullet_hitbox.h"
#include "weapons/explosion.h"
#include "weapons/weapon_rules.h"
#include "world/objects/hazards/fire_hydrant.h"
#include "world/objects/hazards/fire_spewer.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace weapons;

namespace {

// Measured from the shooter and from each camera in use; a bullet must be farther than this from
// all of them before it is culled.
constexpr float kCullDistance = Consts::bulletDisappearDistance;
constexpr float kSprayStopNear = 1.28f;
constexpr float kSprayStopDelay = 0.125f;
constexpr float kFakeEndSeconds = 3;
constexpr float kScaledDown = 0.66f;
constexpr Vec3 kSprayProbe{0, 0.64f, 0};
constexpr Vec3 kWaterTail{0, -0.4f, 0};
constexpr float kExplosionSetBack = 0.32f;

// What SetupBullet copies onto a bullet of one kind. The sprite is a pointer to member because the
// ids are looked up per bullet in RealAwake, so the table can name the field but not its value.
struct KindRow {
    bulletStatus kind;
    int damage;
    int speed;
    // Null leaves the sprite as it is.
    int Bullet::* sprite;  ///< the id to show; none keeps the template's own
    bool spriteOn;
};

// A kind with no row here gets no set-up at all: damage and speed stay at the 0 that DoEnable gave
// them. Two rows are only starting values, as SetupBullet changes the damage of Fire from an
// object and of Laser.
const KindRow kKinds[] = {
    {bulletStatus::Normal, 5, 17, nullptr, true},
    {bulletStatus::Shotgun, 5, 17, nullptr, true},
    {bulletStatus::Fire, 4, 10, nullptr, false},
    {bulletStatus::Fireball, 10, 10, &Bullet::clearBulletSpriteID, false},
    {bulletStatus::GhostBlaster, 3, 0, &Bullet::clearBulletSpriteID, false},
    {bulletStatus::Rocket, 0, 10, &Bullet::rocketSpriteID, true},
    {bulletStatus::Tranquilizer, 0, 17, &Bullet::tranquilizerSpriteID, true},
    {bulletStatus::Taser, 0, 17, &Bullet::taserBulletID, true},
    {bulletStatus::Dart, 0, 17, &Bullet::tranquilizerSpriteID, true},
    {bulletStatus::Shrink, 0, 10, &Bullet::shrinkerID, true},
    {bulletStatus::FreezeRay, 0, 10, &Bullet::freezeRayID, true},
    {bulletStatus::Water, 3, 10, nullptr, false},
    {bulletStatus::Water2, 3, 10, nullptr, false},
    {bulletStatus::WaterPistol, 0, 17, &Bullet::tranquilizerSpriteID, true},
    {bulletStatus::LeafBlower, 0, 17, nullptr, false},
    {bulletStatus::ZombieSpit, 10, 17, &Bullet::zombieSpitID, true},
    {bulletStatus::FireExtinguisher, 0, 10, nullptr, false},
    {bulletStatus::ResearchGun, 0, 17, nullptr, false},
    {bulletStatus::Revolver, 16, 25, nullptr, true},
    {bulletStatus::MindControl, 0, 17, &Bullet::mindControlID, true},
    {bulletStatus::Laser, 4, 20, &Bullet::laserID, true},
};

// Null means the kind has no row, and the caller must check for it.
const KindRow* kindRow(bulletStatus kind) {
    for (const KindRow& row : kKinds) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

// The kinds that live by the clock: streamTimes has an entry for each of these, so a kind added
// here needs one there too.
bool isStream(bulletStatus kind) {
    using enum bulletStatus;
    return oneOf(kind, {Fire, Water, Water2, LeafBlower, FireExtinguisher, ResearchGun});
}

// Fireball stops at the stopping point like the streams, but has no stream times and so is not
// ended by age.
bool isSpray(bulletStatus kind) {
    return isStream(kind) || kind == bulletStatus::Fireball;
}

bool isFireKind(bulletStatus kind) {
    return kind == bulletStatus::Fire || kind == bulletStatus::Fireball;
}

// Seconds since launch: at stop the particles are let go, at end the bullet itself is destroyed.
// Stop comes first so that the particles are already off the bullet when it goes.
struct StreamTimes {
    float stop;
    float end;
};

std::optional<StreamTimes> streamTimes(bulletStatus kind) {
    using enum bulletStatus;
    if (oneOf(kind, {Fire, Water, LeafBlower, FireExtinguisher})) {
        return StreamTimes{0.35f, 0.4f};
    }
    if (kind == Water2) {
        return StreamTimes{0.55f, 0.6f};
    }
    if (kind == ResearchGun) {
        return StreamTimes{0.15f, 0.2f};
    }
    return std::nullopt;
}

// Turns a point in the helper's parent frame into a world position by actually moving the helper.
// The helper stays where it was put, so nobody may count on its earlier place after this call.
Vec3 pointInFrame(Ref<Node> helper, Vec3 local) {
    helper->setLocalPosition(local);
    return helper->position();
}

}  // namespace

// Creation and enabling

void Bullet::onCreate() {
    RealAwake();
}

// The awoken flag lets this be called ahead of onCreate, or twice, without repeating the set-up.
void Bullet::RealAwake() {
    if (awoken) {
        return;
    }
    PlayfieldObject::onCreate();
    awoken = true;
    movement = get<Movement>();
    dirHelper = node()->find("DirHelper");
    setObjectName("Bullet");
    playfieldObjectBullet = Ref<Bullet>(this);
    playfieldObjectType = "Bullet";
    isBullet = true;
    tileInfo = gc->tileInfo;

    // The hitbox must be the first child and the sprite the hitbox's first child; reordering the
    // children in the template would pick up the wrong nodes. The separate BulletCollider is
    // optional, so later code checks its collider for null.
    const Ref<Node> hitboxNode = node()->childAt(0);
    bulletHitboxScript = hitboxNode->get<BulletHitbox>();
    bulletHitboxColliderReal = hitboxNode->get<CircleCollider>();
    bulletSpriteTr = hitboxNode->childAt(0);
    bulletSprite = bulletSpriteTr->get<SpriteRenderer>();
    if (const Ref<Node> colliderNode = node()->find("BulletCollider")) {
        bulletCollider = colliderNode->get<BulletCollider>();
        bulletColliderReal = colliderNode->get<CircleCollider>();
    }
    if (gc->scaledDown) {
        node()->setLocalScale({kScaledDown, kScaledDown, 1});
    }
    // A pooled bullet must not hit anything while it waits, so its colliders stay off until
    // FakeSetActive turns them on.
    if (gc->activePooling) {
        bulletHitboxColliderReal->setEnabled(false);
        if (bulletColliderReal) {
            bulletColliderReal->setEnabled(false);
        }
    }
    if (const Ref<Node> light = node()->find("LightTemp2")) {
        // Only bullets whose node name contains "Fire" lose their light here, and only once
        // loading is complete and the lighting is not "Full". The light is still remembered in
        // lightTemp.
        if (gc->lightingType != "Full" && gc->loadComplete && node()->name.find("Fire") != std::string::npos) {
            light->setActive(false);
        }
        lightTemp = light->get<LightTemp>();
    }
    TempAwake();
    // Names are resolved to ids once per bullet, so SetupBullet can switch sprites without a
    // lookup by name.
    clearBulletSpriteID = bulletSprite->spriteIdOf("Clear");
    tranquilizerSpriteID = bulletSprite->spriteIdOf("TranquilizerDart");
    rocketSpriteID = bulletSprite->spriteIdOf("Rocket");
    taserBulletID = bulletSprite->spriteIdOf("TaserBullet");
    shrinkerID = bulletSprite->spriteIdOf("ShrinkerBullet");
    freezeRayID = bulletSprite->spriteIdOf("FreezeRayBullet");
    laserID = bulletSprite->spriteIdOf("LaserBullet");
    zombieSpitID = bulletSprite->spriteIdOf("ZombieSpitBullet");
    mindControlID = bulletSprite->spriteIdOf("MindControlBullet");
}

// While the level loads, the node is switched on for one frame and then off again. The flag goes
// up before the node is activated, so that a DoEnable during that frame returns at once and the
// bullet is neither registered nor reset.
void Bullet::TempAwake() {
    if (gc->loadComplete) {
        return;
    }
    doTempAwake = true;
    node()->setActive(true);
    start(TempAwake2(), "TempAwake2");
}

Routine Bullet::TempAwake2() {
    co_await nextFrame();
    // Switched off before the flag is cleared, so the flag covers the whole time the node is on.
    node()->setActive(false);
    doTempAwake = false;
}

namespace {

// The id is the count before it is raised: with bulletCount at 7 this bullet gets 7 and the next
// one 8. A pooled bullet passes here on every reuse and gets a fresh id each time.
void registerBullet(Bullet& bullet) {
    bullet.bulletID = gc->bulletCount;
    ++gc->bulletCount;
    gc->bulletDic.set(bullet.bulletID, Ref<Bullet>(&bullet));
    gc->bulletList.add(Ref<Bullet>(&bullet));
}

void enableColliders(Bullet& bullet, bool on) {
    guarded("Bullet colliders", [&] {
        bullet.bulletHitboxColliderReal->setEnabled(on);
        if (bullet.bulletColliderReal) {
            bullet.bulletColliderReal->setEnabled(on);
        }
    });
}

}  // namespace

// Brings a new or reused bullet back to a blank state. Owner, kind and weapon are wiped too, so
// whoever fires it must set them after this and then call SetupBullet.
void Bullet::DoEnable() {
    if (doTempAwake) {
        return;
    }
    // With pooling on, FakeSetActive has already done both steps; doing them here as well would
    // register the bullet twice.
    if (!gc->activePooling) {
        enableColliders(*this, true);
        registerBullet(*this);
    }
    bulletHitboxScript->objectList.clear();
    agent = {};
    explosionOwner = {};
    objectReal = {};
    item = {};
    cameFromCollider = {};
    bulletNetID = -1;
    damage = 0;
    speed = 0;
    timeSinceLaunch = 0;
    timeToDamage = 100;
    timeToSendAimPoint = 100;
    cameFromWeapon.clear();
    gun = {};
    myParticleScale = 1;
    doingFakeHit = false;
    fakeDestroyed = false;
    playedBulletHitEffect = false;
    mustExplode = false;
    explosionFromNonLocalPlayer = false;
    silenced = false;
    rubber = false;
    // Must be cleared on reuse, because DestroyMe returns at once while it is set and the bullet
    // could then never end.
    destroying = false;
    needsOnTriggerStay = false;
    moreAccuracy = 0;
    didSetParticleStoppingPoint = false;
    alteredSpeed = false;
    exploding = false;
    fireParticlesStopped = false;
    statusEffect.clear();
    particleStoppingPoint = {};
    bulletFireStopped = false;
    // With no kind the bullet stands still, since travelForward skips None.
    bulletType = bulletStatus::None;
    veskVisionSeen = false;
    veskVisionInvisible = false;
}

// The pooled way in. Registration comes before DoEnable, which leaves the new bulletID alone.
void Bullet::FakeSetActive() {
    PlayfieldObject::FakeSetActive();
    enableColliders(*this, true);
    registerBullet(*this);
    DoEnable();
}

void Bullet::FakeSetInactive() {
    PlayfieldObject::FakeSetInactive();
}

// Set-up by kind

namespace {

/// A world object that sprays keeps where its spray stops, so that its ray is cast once.
void stoppingPointFromObject(Bullet& bullet) {
    // SetupBullet calls this only for Fire or Water with an objectReal set, so the object is not
    // null here and anything but Fire is Water.
    const Ref<ObjectReal> object = bullet.objectReal;
    const bool fire = bullet.bulletType == bulletStatus::Fire;
    // The zero vector stands for "not found yet" throughout this function.
    if (object->particleStoppingPoint != Vec3{}) {
        bullet.particleStoppingPoint = object->particleStoppingPoint;
        return;
    }
    if (bullet.didSetParticleStoppingPoint) {
        return;
    }
    const std::string_view syncedName = fire ? "FireSpewer" : "FireHydrant";
    const std::string error =
        fire ? "FireSpewer ParticleStoppingPoint Error" : "FireHydrant ParticleStoppingPoint Error";
    // At most one of these two is set, according to the kind, so the branches below can test them
    // in either order.
    const Ref<FireSpewer> spewer = fire ? object->get<FireSpewer>() : Ref<FireSpewer>();
    const Ref<FireHydrant> hydrant = fire ? Ref<FireHydrant>() : object->get<FireHydrant>();
    // The server finds the point, keeps it on the object for later bullets, and in multiplayer
    // hands it to the spewer or hydrant to be synced. The object's own point must be stored first,
    // because the synced value is read from it.
    if (gc->serverPlayer) {
        object->particleStoppingPoint = Vec3{bullet.FindParticleStoppingPoint(), 0};
        if (spewer) {
            spewer->StartSetupDanger();
        }
        if (gc->multiplayerMode && object->objectName() == syncedName) {
            guarded(error, [&] {
                if (spewer) {
                    spewer->setParticleStoppingPointFireSpewer(object->particleStoppingPoint);
                } else if (hydrant) {
                    hydrant->setParticleStoppingPointFireHydrant(object->particleStoppingPoint);
                }
            });
        }
        bullet.particleStoppingPoint = object->particleStoppingPoint;
        if (hydrant) {
            hydrant->StartSetupDanger();
        }
        bullet.didSetParticleStoppingPoint = true;
        return;
    }
    if (object->objectName() != syncedName) {
        return;
    }
    guarded(error, [&] {
        // Other peers prefer the server's point. If it is still zero they find one for this bullet
        // only and do not store it on the object, so the next bullet looks for the synced value
        // again.
        const Vec3 synced = spewer    ? spewer->particleStoppingPointFireSpewer()
                            : hydrant ? hydrant->particleStoppingPointFireHydrant()
                                      : Vec3{};
        if (synced != Vec3{}) {
            object->particleStoppingPoint = synced;
            bullet.particleStoppingPoint = synced;
        } else {
            bullet.particleStoppingPoint = Vec3{bullet.FindParticleStoppingPoint(), 0};
            if (spewer) {
                spewer->StartSetupDanger();
            } else if (hydrant) {
                hydrant->StartSetupDanger();
            }
        }
        bullet.didSetParticleStoppingPoint = true;
    });
}

}  // namespace

// Needs bulletType, agent and objectReal to be set already: the kind picks the row, and the other
// two change the damage and where a spray stops.
void Bullet::SetupBullet() {
    const KindRow* row = kindRow(bulletType);
    if (!row) {
        return;
    }
    if (row->sprite) {
        bulletSprite->setSpriteId(this->*(row->sprite));
    }
    // This only ever turns the sprite on. It is needed on reuse because DestroyMe turns the sprite
    // off when pooling; a row with false leaves it as it was.
    if (row->spriteOn) {
        bulletSprite->setEnabled(true);
    }
    damage = row->damage;
    speed = row->speed;
    // Fire from a world object does 2 damage where an agent's does 4.
    if (bulletType == bulletStatus::Fire && objectReal) {
        damage = 2;
    }

    using enum bulletStatus;
    // These two look for their own stopping point even when an object fired them; only Fire and
    // Water share the point kept on the object.
    if (bulletType == Water2 || bulletType == FireExtinguisher) {
        particleStoppingPoint = Vec3{FindParticleStoppingPoint(), 0};
    } else if ((bulletType == Fire || bulletType == Water) && !objectReal) {
        particleStoppingPoint = Vec3{FindParticleStoppingPoint(), 0};
    } else if (bulletType == Fire || bulletType == Water) {
        stoppingPointFromObject(*this);
    } else if (bulletType == Laser) {
        // Either the trait or the super special ability raises the damage from 4 to 6; having both
        // adds nothing more. A laser with no agent does 4.
        const bool stronger = agent && (agent->statusEffects->hasTrait("LaserMorePowerful") ||
                                        (agent->oma && agent->oma->superSpecialAbility()));
        damage = stronger ? 6 : 4;
    }
}

// Flight

void Bullet::onFixedUpdate() {
    // With pooling the node may exist without being in play, so fakeActive decides whether it
    // moves.
    if (fakeActive || !gc->activePooling) {
        travelForward();
    }
}

namespace {

// Stops new particles and moves the node to the shared nest, so those already in the air can fade
// after the bullet is gone. The scale is set after the move because it is local and now counts
// against the new parent. Does nothing if there are no particles.
void detachParticles(Bullet& bullet) {
    if (!bullet.particles) {
        return;
    }
    if (const Ref<ParticleSystem> system = bullet.particles->get<ParticleSystem>()) {
        system->stop();
    }
    bullet.particles->setParent(gc->particleEffectsNest);
    const float scale = bullet.myParticleScale;
    bullet.particles->setLocalScale({scale, scale, scale});
}

}  // namespace

// GhostBlaster is driven by BeamStep instead, and kinds numbered above 21 do not travel.
void Bullet::travelForward() {
    const int kind = static_cast<int>(bulletType);
    if (bulletType == bulletStatus::GhostBlaster || bulletType == bulletStatus::None || kind > 21) {
        return;
    }
    movement->MoveForwardAtSpeed(speed);
    // fireParticlesStopped is a latch: without it every physics step near the stopping point would
    // start another StopBulletInTime.
    if (!isSpray(bulletType) || fireParticlesStopped) {
        return;
    }
    dirHelper->setLocalPosition(kSprayProbe);
    // With the stopping point at (10, 5) and the bullet at (10, 4), the distance 1 is under 1.28,
    // so the particles are let go and the bullet ends 0.125 seconds later. It goes on moving
    // during that delay.
    if (distance(tr->position(), particleStoppingPoint) < kSprayStopNear) {
        detachParticles(*this);
        fireParticlesStopped = true;
        start(StopBulletInTime(kSprayStopDelay), "StopBulletInTime");
    }
}

// The bullet may have ended by other means during the wait; the destroying check in DestroyMe then
// makes this call do nothing.
Routine Bullet::StopBulletInTime(float stopInTime) {
    co_await seconds(stopInTime);
    DestroyMe(true);
}

namespace {

/// A shooter's bullet that no camera can see any more.
bool outOfPlay(const Bullet& bullet) {
    // Bullets fired by objects have no agent and are not culled by distance.
    if (!bullet.agent) {
        return false;
    }
    const Vec2 position = bullet.tr->position();
    // Being near the shooter is enough to keep the bullet, whatever the cameras show.
    if (distance(position, bullet.agent->curPosition) <= kCullDistance) {
        return false;
    }
    // A missing camera counts as far away, so it cannot keep a bullet alive.
    const auto farFrom = [&](Ref<CameraScript> camera) {
        return !camera || distance(position, camera->containerTr->position()) > kCullDistance;
    };
    // While the players share one view, the split cameras stay where the last split left them.
    if (!gc->splitScreen) {
        return farFrom(gc->cameraScript);
    }
    if (gc->coopMode) {
        return farFrom(gc->cameraScriptS1) && farFrom(gc->cameraScriptS2);
    }
    if (gc->fourPlayerMode) {
        return farFrom(gc->cameraScriptS1) && farFrom(gc->cameraScriptS2) && farFrom(gc->cameraScriptS3) &&
               farFrom(gc->cameraScriptS4);
    }
    // Split screen in neither of the two modes above: the bullet is kept.
    return false;
}

}  // namespace

void Bullet::LateUpdateBullet() {
    // While time stands still neither the age nor the culling moves on.
    if (Time::timeScale() == 0) {
        return;
    }
    if (outOfPlay(*this)) {
        if (gc->activePooling) {
            bulletSprite->setSprite("Clear");
        }
        // Goes straight to the base class, past Bullet::DestroyMe, so a culled rocket makes no
        // explosion and culled water leaves no liquid.
        PlayfieldObject::DestroyMe(true);
        return;
    }
    const Vec3 position = tr->position();
    // Depth follows height: z is -2 at y 1.28 and grows by 0.001 per unit, so y 11.28 gives -1.99.
    // It is set every frame because the bullet's y changes as it flies.
    bulletSpriteTr->setPosition({position.x, position.y, (position.y - 1.28f) * 100 / 100000 - 2});
    timeSinceLaunch += Time::deltaTime();

    if (const std::optional<StreamTimes> times = streamTimes(bulletType)) {
        // Only one of the two steps runs per frame. If a long frame takes a Water bullet from 0.3
        // to 0.5 seconds, it lets go of its particles now and is destroyed on the next frame.
        if (timeSinceLaunch >= times->stop && !bulletFireStopped) {
            bulletFireStopped = true;
            detachParticles(*this);
        } else if (timeSinceLaunch >= times->end) {
            DestroyMe(true);
        }
        return;
    }
    if (bulletType == bulletStatus::GhostBlaster) {
        BeamStep();
    }
}

// Hits

namespace {

// The effect and sound for a kind that sparks the same way on whatever it hits.
struct SparkRow {
    bulletStatus kind;
    std::string_view spark;
    // "Silenced" is a marker and not a sound name: BulletHitEffect turns it into
    // SilencedBulletHitObject or BulletHitWall.
    std::string_view sound;  ///< "Silenced" picks by the silencer
};

// A kind that is neither here nor in isHard, such as Rocket or Water, makes no spark and no sound
// on a hit.
constexpr SparkRow kSparks[] = {
    {bulletStatus::Tranquilizer, "BulletHitTranquilizer", "SilencedBulletHitObject"},
    {bulletStatus::WaterPistol, "BulletHitTranquilizer", "SilencedBulletHitObject"},
    {bulletStatus::Taser, "BulletHitTaser", "Silenced"},
    {bulletStatus::Dart, "BulletHitTranquilizer", "Silenced"},
    {bulletStatus::Shrink, "BulletHitShrinkRay", "Silenced"},
    {bulletStatus::FreezeRay, "BulletHitFreezeRay", "Silenced"},
    {bulletStatus::ZombieSpit, "BulletHitZombieSpit", "BulletHitWall"},
    {bulletStatus::MindControl, "BulletHitMindControl", "BulletHitWall"},
};

// For these kinds the spark and sound depend on what was struck, so they are worked out in
// BulletHitEffect and have no row above.
bool isHard(bulletStatus kind) {
    using enum bulletStatus;
    return oneOf(kind, {Normal, Shotgun, Revolver, Laser});
}

}  // namespace

void Bullet::BulletHitEffect(Ref<Node> hitObject) {
    if (fakeDestroyed || !hitObject ||
        !oneOf(hitObject->tag, {"ObjectRealSprite", "Wall", "MeleeHitbox", "BulletHitbox"})) {
        return;
    }
    const Vec3 position = tr->position();
    Ref<Node> spark;
    const auto sparkOf = [&](std::string_view name) {
        spark = gc->spawnerMain->SpawnParticleEffect(std::string(name), position, tr->rotation());
    };
    if (isHard(bulletType)) {
        const std::string_view name = bulletType == bulletStatus::Laser ? "BulletHitLaser" : "BulletHit";
        if (hitObject->tag == "ObjectRealSprite") {
            const Ref<ObjectReal> object = objectOfSprite(hitObject);
            if (!object) {
                return;
            }
            // An object that took no damage gives a sound but no spark, unless it is being
            // destroyed or the hit is only a shown one.
            if (object->destroying || object->justDamaged || doingFakeHit) {
                sparkOf(name);
                playedBulletHitEffect = true;
            }
            // The order matters: a silencer overrides every object sound. Next comes an object
            // that shrugs the hit off, say 5 damage against a threshold of 10 with no
            // accumulation. Damage equal to the threshold falls through to the damage sound, which
            // noDamageSound suppresses.
            if (silenced) {
                gc->audioHandler->Play(object, "SilencedBulletHitObject");
            } else if (object->damagedAmount < object->damageThreshold() && !object->damageAccumulates()) {
                gc->audioHandler->Play(object,
                                       object->noMetallicSound ? "BulletHitWall" : "BulletHitIndestructibleObject");
            } else if (!object->noDamageSound) {
                gc->audioHandler->Play(object, object->specialDamageSound.empty() ? std::string("BulletHitObject")
                                                                                  : object->specialDamageSound);
            }
        } else {
            sparkOf(name);
            playedBulletHitEffect = true;
            gc->audioHandler->Play(Ref<Bullet>(this), silenced ? "SilencedBulletHitObject" : "BulletHitWall");
        }
    } else {
        for (const SparkRow& row : kSparks) {
            if (row.kind == bulletType) {
                sparkOf(row.spark);
                const std::string sound = row.sound == "Silenced"
                                              ? std::string(silenced ? "SilencedBulletHitObject" : "BulletHitWall")
                                              : std::string(row.sound);
                gc->audioHandler->Play(Ref<Bullet>(this), sound);
            }
        }
    }
    if (spark && agent) {
        float scale = 1;
        const bool big = agent->statusEffects->hasTrait("BigBullets");
        // The first case that fits decides, and scales are not multiplied: a shooter drawn at 1.5
        // with BigBullets gets a spark of 1.5, not 3. For an objectAgent the sprite's scale is
        // ignored and only the trait counts.
        if (agent->objectAgent) {
            scale = big ? 2 : 1;
        } else if (agent->sprTr && agent->sprTr->localScale().x != 1) {
            scale = agent->sprTr->localScale().x;
        } else if (big) {
            scale = 2;
        }
        if (scale != 1) {
            spark->setLocalScale({scale, scale, scale});
        }
    }
}

// Fire on spilled oil

void Bullet::FloorChecks() {
    // The handle is kept so that DestroyMe can stop the loop, which has no end of its own for fire
    // kinds.
    floorCheckRoutine = start(FloorChecks2(), "FloorChecks2");
}

Routine Bullet::FloorChecks2() {
    // The kind is read once, at the start, so bulletType must be set before FloorChecks is called.
    if (!isFireKind(bulletType)) {
        co_return;
    }
    while (true) {
        const Shared<TileData> tile = tileInfo->GetTileData(tr->position());
        if (tile && tile->spillOil && !tile->groundFire) {
            // Marked before the fire is spawned, so neither this bullet on the next frame nor
            // another one lights the same tile again.
            tile->groundFire = true;
            // Tiles are 0.64 units apart: tile (10, 5) puts the fire at (6.4, 3.2).
            const Vec3 centre{static_cast<float>(tile->posX) * 0.64f, static_cast<float>(tile->posY) * 0.64f, 0};
            gc->spawnerMain->SpawnFire(Ref<Bullet>(this), centre, {.oilFire = true});
        }
        co_await nextFrame();
    }
}

// Ends

namespace {

/// Whether this peer makes the explosion of a rocket or a mind-control shot.
bool explodesHere(const Bullet& bullet) {
    // mustExplode overrides all the ownership rules below.
    if (bullet.mustExplode) {
        return true;
    }
    if (const Ref<Agent> shooter = bullet.agent) {
        // A player's shot explodes on that player's own peer. The server adds the shots of agents
        // that are not players, and leaves a remote player's shot to that player. This keeps one
        // shot from exploding on several peers.
        const bool localPlayer = shooter->isPlayer > 0 && shooter->localPlayer;
        if (gc->serverPlayer) {
            return shooter->isPlayer == 0 || localPlayer;
        }
        return localPlayer;
    }
    if (bullet.item) {
        return gc->serverPlayer;
    }
    return true;
}

}  // namespace

// The real end. Everything that needs the bullet's position, owner or particles is done before the
// base class is called last.
void Bullet::DestroyMe(bool /*reset*/) {
    if (destroying) {
        return;
    }
    destroying = true;
    // A pooled bullet's node is kept for reuse, so it has to be hidden and made unable to hit
    // here.
    if (gc->activePooling) {
        bulletSprite->setEnabled(false);
        enableColliders(*this, false);
    }
    using enum bulletStatus;
    if (bulletType == Water || bulletType == Water2) {
        // The liquid is placed 0.4 units back along the bullet's own y axis, not at its tip.
        gc->tileInfo->ExpandLiquid(pointInFrame(dirHelper, kWaterTail), "Water", 0);
    }
    const bool explodingKind = bulletType == Rocket || bulletType == MindControl;
    if (explodingKind && !exploding && explodesHere(*this)) {
        exploding = true;
        const std::string type = bulletType == Rocket ? "Normal" : "MindControl";
        const Ref<Explosion> explosion = gc->spawnerMain->SpawnExplosion(
            Ref<Bullet>(this), tr->position(), type, {.hitMultPlayer = mustExplode, .explosionOwner = explosionOwner});
        if (explosion) {
            // The blast is turned to the bullet's heading, then its helper is moved back 0.32
            // along its own up: from (5, 5) facing straight up it goes to (5, 4.68).
            explosion->tr->setRotation(tr->rotation());
            const Ref<Node> helper = explosion->explosionHelperTr;
            helper->setPositionXY(helper->position().xy() - helper->up() * kExplosionSetBack);
            if (explosionFromNonLocalPlayer) {
                gc->playerAgent->objectMult->SpawnExplosion(explosion);
            }
        }
    }
    // Skipped if the stream timer has already let the particles go.
    if (particles && !fakeDestroyed && isStream(bulletType) && !bulletFireStopped) {
        bulletFireStopped = true;
        detachParticles(*this);
    }
    if (floorCheckRoutine) {
        stopRoutine(floorCheckRoutine);
        floorCheckRoutine = {};
    }
    PlayfieldObject::DestroyMe(true);
}

// The end that is only shown: sprite, light and particles go now, while the object itself stays
// for three more seconds. It does not set destroying, and makes no explosion or liquid.
void Bullet::FakeDestroyMe() {
    if (particles && particleEffectGetsDeattached && !bulletFireStopped) {
        bulletFireStopped = true;
        detachParticles(*this);
        if (lightTemp && lightTemp->fancyLightRenderer) {
            lightTemp->fancyLightRenderer->setEnabled(false);
        }
    }
    if (lightTemp && lightTemp->fancyLightRenderer) {
        lightTemp->fancyLightRenderer->setEnabled(false);
    }
    bulletSprite->setEnabled(false);
    guarded("Bullet light", [&] {
        // Lights attached as clones belong to the pool, so they are handed back and not left to go
        // with the bullet.
        for (const char* name : {"LightTemp(Clone)", "LightTemp2(Clone)"}) {
            if (const Ref<Node> light = node()->find(name)) {
                pool::giveBack(light);
            }
        }
    });
    guarded("Bullet particles", [&] {
        if (particles) {
            if (const Ref<ParticleSystem> system = particles->get<ParticleSystem>()) {
                system->stop();
            }
        }
        if (const Ref<ParticleSystem> child = node()->getInChildren<ParticleSystem>()) {
            child->stop();
        }
    });
    // A routine needs an active node to run on; on an inactive one no delayed end is scheduled.
    if (node()->activeInHierarchy()) {
        start(FakeDestroyMe2(), "FakeDestroyMe2");
    }
}

Routine Bullet::FakeDestroyMe2() {
    co_await seconds(kFakeEndSeconds);
    // Calls the base class directly, so the side effects in Bullet::DestroyMe do not happen late,
    // after the hit was already shown.
    PlayfieldObject::DestroyMe(true);
}

}  // namespace gorvanth
