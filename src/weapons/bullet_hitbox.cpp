// What a bullet's hitbox touches: whether the hit counts and on which peer, and what it does to world objects, items,
// fires, melee weapons and other bullets. The effect on agents is in bullet_hit_agents.cpp.
#include "weapons/bullet_hitbox.h"

#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/body/agent_collider_box.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_hitbox.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "platform/quornel_qelv_sdk.h"
#include "progression/skill_points.h"
#include "progression/unlocks.h"
#include "weapons/bullet.h"
#include "weapons/bullet_collider.h"
#include "weapons/fire.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "weapons/weapon_rules.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace weapons;

namespace {

constexpr float kSightRange = Consts::lineOfSightRange;
constexpr int kSightHits = 20;
// Stands for no wall met: it is farther than any target in sight, so the comparison in
// `HasLOSBullet` then succeeds.
constexpr float kNoWall = 1000000;
constexpr Vec3 kSightOrigin{0, -0.16f, 0};
constexpr Vec3 kHelperRest{0, -0.32f, 0};

bool waterKind(bulletStatus kind) {
    using enum bulletStatus;
    return oneOf(kind, {Water, Water2, FireExtinguisher});
}

// Freeze rays put fires out too, but they are not a water kind, so they still flash and stop like
// other shots.
bool extinguishes(bulletStatus kind) {
    using enum bulletStatus;
    return oneOf(kind, {FreezeRay, Water, Water2, FireExtinguisher});
}

bool fireKind(bulletStatus kind) {
    return kind == bulletStatus::Fire || kind == bulletStatus::Fireball;
}

bool hardKind(bulletStatus kind) {
    using enum bulletStatus;
    return oneOf(kind, {Normal, Shotgun, Revolver, Laser});
}

bool hasTrait(Ref<Agent> agent, std::string_view trait) {
    return agent && agent->statusEffects->hasTrait(trait);
}

}  // namespace

void BulletHitbox::onCreate() {
    myBullet = node()->parent()->get<Bullet>();
}

void BulletHitbox::onTriggerEnter(Ref<Collider> other) {
    Bullet& bullet = *myBullet;
    const Ref<Node> otherNode = other->node();
    const std::string& tag = otherNode->tag;
    const Ref<Agent> shooter = bullet.agent;

    if (QuornelQELVSDK::IsPeaceMode && !gc->multiplayerMode && shooter && shooter == gc->playerAgent &&
        bullet.damage > 0 && tag == "AgentSprite" && other != bullet.cameFromCollider) {
        // In peace mode outside network games, the local player's damaging bullet flies through
        // agents whom `peaceModeAllows` refuses. `spared` stays false when no target can be found,
        // and the hit then goes on as usual.
        bool spared = false;
        guarded("Peace mode bullet check: ", [&] {
            const Ref<AgentColliderBox> box = otherNode->get<AgentColliderBox>();
            const Ref<Agent> target = box && box->objectSprite ? box->objectSprite->agent : Ref<Agent>();
            spared = target && target != gc->playerAgent && !peaceModeAllows(shooter, target);
        });
        if (spared) {
            return;
        }
    }
    if (bullet.destroying) {
        return;
    }
    Ref<Node> hitObject;
    if (tag == "Wall" && bullet.bulletType != bulletStatus::LeafBlower) {
        CollideWithWall(other);
        return;
    }
    if (tag == "AgentSprite" && other != bullet.cameFromCollider) {
        // An agent is touched through its collider box, so the hit is moved to the node that holds
        // the sprite, which later steps look up. `cameFromCollider` is skipped to keep the bullet
        // from hitting where it came from.
        const Ref<AgentColliderBox> box = otherNode->get<AgentColliderBox>();
        hitObject = box && box->objectSprite ? box->objectSprite->node() : otherNode;
    } else if (oneOf(tag, {"ObjectRealSprite", "ItemImage", "Fire", "MeleeHitbox"}) &&
               other != bullet.cameFromCollider) {
        hitObject = otherNode;
    } else if (gc->loadComplete && tag == "BulletHitbox") {
        // A puff of a stream takes up another bullet only as fire meeting water. Its other
        // meetings with a non-stream bullet are seen from that bullet's trigger, which is why
        // `hitBullet` tests both directions.
        if (bullet.streamBullet) {
            const Ref<BulletHitbox> otherBox = otherNode->get<BulletHitbox>();
            if (bullet.bulletType == bulletStatus::Fire && otherBox && waterKind(otherBox->myBullet->bulletType)) {
                hitObject = otherNode;
            }
        } else {
            hitObject = otherNode;
        }
    }
    if (hitObject) {
        HitObject(hitObject, false);
    }
}

void BulletHitbox::onTriggerStay(Ref<Collider> other) {
    if (myBullet->destroying) {
        return;
    }
    if (myBullet->bulletType == bulletStatus::LeafBlower && other->node()->tag == "Wall") {
        return;
    }
    // Walls are tested again while the bullet overlaps them, since a front that stood above it on
    // entry may no longer do so once it has climbed. Tags that no wall rule covers are turned away
    // in `Meets`.
    CollideWithWall(other);
}

// Casts a ray from the bullet toward the target and compares distances. The nearest wall is
// measured to its node's position, not to where the ray struck it: with the target at 3 and that
// wall at 4.5 the view is clear, and with the wall at 3 or less it is blocked.
bool BulletHitbox::HasLOSBullet(Ref<PlayfieldObject> playfieldObject) {
    const Ref<Node> helper = myBullet->dirHelper;
    helper->setLocalPosition(kSightOrigin);
    const Vec2 origin = helper->position();
    const Vec2 target = playfieldObject->tr->position();
    const List<RayHit> hits =
        physics::raycastAll(origin, (target - origin).normalized(), kSightRange, myLayerMask, kSightHits);
    float nearest = kNoWall;
    for (int index = 0; index < hits.size(); ++index) {
        if (hits[index].node->tag == "Wall") {
            nearest = std::min(nearest, distance(origin, hits[index].node->position()));
        }
    }
    // The helper was moved only to get the ray's start in world space. It is put back because
    // `relayAgentHit` works with the same node.
    helper->setLocalPosition(kHelperRest);
    return distance(origin, target) < nearest;
}

bool BulletHitbox::ObjectListContains(Ref<Node> hitObject) {
    if (hitObject->tag == "MeleeHitbox") {
        if (const Ref<MeleeHitbox> owner = MeleeHitbox::OwnerOf(hitObject)) {
            hitObject = owner->node();
        }
    }
    return objectList.contains(hitObject);
}

bool BulletHitbox::CanCauseFire() {
    using enum bulletStatus;
    // Needs both the trait and a kind that can burn; water, wind, extinguisher and research shots
    // do not carry fire.
    return hasTrait(myBullet->agent, "BulletsCauseFire") &&
           !oneOf(myBullet->bulletType, {Water, Water2, LeafBlower, FireExtinguisher, ResearchGun});
}

void BulletHitbox::DestroyBullet(Ref<Node> hitObject) {
    // A hit that this peer only shows ends through `FakeHit`; a real one destroys the bullet.
    if (myBullet->doingFakeHit) {
        FakeHit(hitObject);
    } else {
        myBullet->DestroyMe(true);
    }
}

void BulletHitbox::FakeHit(Ref<Node> hitObject) {
    Bullet& bullet = *myBullet;
    if (bullet.fakeDestroyed) {
        return;
    }
    bullet.FakeDestroyMe();
    // Lets the end be shown once: this flag turns away later calls, as well as later walls and
    // hits.
    bullet.fakeDestroyed = true;
    if (hitObject->tag == "AgentSprite" && !waterKind(bullet.bulletType)) {
        if (const Ref<ObjectSprite> sprite = hitObject->get<ObjectSprite>()) {
            sprite->Flash();
        }
    } else if (hitObject->tag == "ObjectRealSprite") {
        const Ref<ObjectReal> object = objectOfSprite(hitObject);
        // The flash is left out for water, and for fire on an object that is fireproof or has
        // `fireDoesntDamage`.
        const bool spared = waterKind(bullet.bulletType) || (fireKind(bullet.bulletType) && object &&
                                                             (object->fireProof() || object->fireDoesntDamage));
        if (object && object->damageAccumulates() && !spared) {
            object->objectSprite->Flash();
        }
    }
}

void BulletHitbox::PutOutFire(Ref<Fire> myFire, bool bulletLocalPlayer) {
    if (!myFire) {
        return;
    }
    Bullet& bullet = *myBullet;
    // Someone else's water on a client puts the fire's copy out for show; the host ends the fire itself.
    if (!gc->serverPlayer && !bulletLocalPlayer) {
        bullet.doingFakeHit = true;
    }
    const Ref<Agent> shooter = bullet.agent;
    // Counted once per fire, since `puttingOutFire` is set below, and only for this peer's own
    // player.
    if (!myFire->puttingOutFire && !myFire->destroying() && shooter && shooter->isPlayer > 0 && shooter->localPlayer) {
        int& extinguished = gc->sessionData->firesExtinguished[shooter->isPlayer];
        ++extinguished;
        // Equality grants the unlock once, on the fire that reaches the amount, and not on each
        // one after it.
        if (extinguished == Unlocks::fireUnlockAmount) {
            gc->unlocks->DoUnlock("Firefighter", "Agent");
        }
        // No points are given for a fire the shooter set, an item's fire, or one that cannot
        // spread.
        if (myFire->agent != shooter && !myFire->itemFire && myFire->canSpread &&
            shooter->statusEffects->hasTrait("FireExtinguishXP")) {
            shooter->skillPoints->AddPoints("FireExtinguishPoints");
        }
    }
    // Read before `DestroyMe`, so that it tells whether the fire was ending before this hit. If it
    // was, the server is not told again.
    const bool alreadyEnding = myFire->destroyingOnClient;
    myFire->puttingOutFire = true;
    myFire->DestroyMe(true);
    if (!gc->serverPlayer && bulletLocalPlayer && !alreadyEnding) {
        // A local player reports under their own agent; for an agent that this peer's player
        // controls, the player's agent sends the report and names the shooter.
        if (shooter && shooter->localPlayer) {
            shooter->objectMult->CmdBulletHitFire(myFire->objectNetID, bullet.bulletNetID);
        } else if (shooter) {
            gc->playerAgent->objectMult->CmdBulletHitFireNPC(shooter->objectNetID, myFire->objectNetID,
                                                             bullet.bulletNetID);
        }
    }
}

void BulletHitbox::CollideWithWall(Ref<Collider> other) {
    Bullet& bullet = *myBullet;
    if (bullet.fakeDestroyed) {
        return;
    }
    const Ref<Node> wall = other->node();
    using enum bulletStatus;
    if (!BulletCollider::Meets(bullet, *wall, {Fire, Revolver, Laser})) {
        return;
    }
    const bulletStatus kind = bullet.bulletType;
    if (wall->tag == "ObjectRealSprite") {
        const Ref<ObjectReal> object = objectOfSprite(wall);
        if (!object || !BulletCollider::StopsLeafBlower(*object)) {
            return;
        }
    }
    bullet.BulletHitEffect(wall);
    const Shared<TileData> tile = gc->tileInfo->GetTileData(wall->position());
    const bool wooden = tile && tile->wallMaterial == wallMaterialType::Wood;
    if ((CanCauseFire() || kind == Fire) && wooden) {
        const bool othersBullet = !(bullet.agent && bullet.agent->isPlayer > 0 && bullet.agent->localPlayer);
        // A client skips the fire only for its own player's bullet.
        if (gc->serverPlayer || othersBullet) {
            gc->spawnerMain->SpawnFire(myBullet, wall);
        }
    }
    if (extinguishes(kind) && wooden) {
        // The namespace is spelled out because `using enum` above makes `Fire` the bullet kind in
        // this scope.
        for (const Ref<gorvanth::Fire> fire : gc->firesList) {
            if (fire && fire->burningObjectWallGo == wall) {
                PutOutFire(fire, true);
            }
        }
    }
    bullet.DestroyMe(true);
}

// Hits

namespace {

/// One hit of one bullet, with the two values that every hit derives first.
struct BulletHit {
    BulletHitbox& hitbox;
    Bullet& bullet;
    Ref<Agent> shooter;
    bool fromClient = false;
    bool localPlayer = false;
    int playerNum = 0;

    bulletStatus kind() const { return bullet.bulletType; }
    bool passThrough() const { return hasTrait(shooter, "BulletsPassThroughObjects"); }

    // An agent mind-controlled by someone other than this peer's player gets `playerNum` -1, so
    // that later tests for 0 do not take it for a plain non-player. An agent controlled by this
    // client's player keeps its own number, 0, but has `localPlayer` set. With no shooter both
    // keep their defaults, 0 and false.
    void derive() {
        localPlayer =
            shooter &&
            ((shooter->isPlayer > 0 && shooter->localPlayer) ||
             (!gc->serverPlayer && shooter->mindControlAgent && shooter->mindControlAgent == gc->playerAgent));
        if (shooter) {
            playerNum = shooter->isPlayer;
            if (shooter->mindControlAgent && shooter->mindControlAgent != gc->playerAgent) {
                playerNum = -1;
            }
        }
    }

    /// Ignition by the bullet's own fire, or by a shooter whose bullets carry it.
    void ignite(Ref<ObjectReal> object) const {
        const bool carriesFire = (shooter && hitbox.CanCauseFire()) || fireKind(kind());
        const bool alreadyBurning = object->objectMultObject && object->objectMultObject->onFire();
        if (carriesFire && !object->fireProof() && !alreadyBurning) {
            gc->spawnerMain->SpawnFire(Ref<Bullet>(&bullet), object->node());
        }
    }

    void damageObject(Ref<ObjectReal> object, Ref<Node> hitObject) const {
        if (bullet.doingFakeHit) {
            return;
        }
        // `Damage` runs first, because the shake, freeze and `burnt` steps below read the state it
        // leaves in `destroying` and `justDamaged`.
        object->Damage(Ref<Bullet>(&bullet), fromClient);
        if (bullet.gun && !object->noDamageNoise && bullet.gun->invItemName != "TranquilizerGun") {
            const Ref<Noise> noise = gc->spawnerMain->SpawnNoise(object->FindDamageNoisePos(object->tr->position()),
                                                                 static_cast<float>(object->noiseHitVol), {}, "",
                                                                 {.searchAgentSource = shooter, .dontAttract = true});
            markBulletNoise(noise);
        }
        if (shooter) {
            if (kind() == bulletStatus::Shotgun) {
                // Several pellets can strike the same object in one tick. The first records itself
                // in `tickEndBullet` and the rest change nothing, and no ownership check is made
                // here for them.
                if (!object->shotgunHitsThisTick) {
                    object->shotgunHitsThisTick = true;
                    object->tickEndBullet = Ref<Bullet>(&bullet);
                }
            } else {
                // Fire counts as 0 strikes unless the object is fireproof, where it counts as 1
                // like any other shot.
                const int strikes = kind() == bulletStatus::Fire ? (object->fireProof() ? 1 : 0) : 1;
                gc->OwnCheck(shooter, hitObject, "Normal", strikes);
            }
        }
        // `playerNum` is tested as well, because an agent mind-controlled by a client's player has
        // `localPlayer` set with number 0, and gets no shake.
        if ((object->destroying || object->justDamaged) && shooter && localPlayer && playerNum != 0) {
            gc->ScreenShake(0.2f, 80, bullet.tr->position(), {});
            if (object->destroying && !object->noDestroyEffects) {
                gc->FreezeFrames(1);
            }
        }
        if (object->destroying && fireKind(kind()) && !object->fireProof()) {
            object->burnt = true;
        }
    }

    static void markBulletNoise(Ref<Noise> noise) {
        if (noise) {
            noise->bulletMadeNoise = true;
        }
    }

    void hitObject(Ref<Node> hitObject) {
        const Ref<ObjectReal> object = objectOfSprite(hitObject);
        if (!object) {
            return;
        }
        // A client only shows the hits of bullets that are not its own.
        if (!gc->serverPlayer && !localPlayer) {
            bullet.doingFakeHit = true;
        }
        // Doors and windows count as reachable without the sight test. The last test below keeps
        // an object from stopping a shot that it fired itself.
        const bool reachable = hitbox.HasLOSBullet(object) || object->isDoor || object->isWindow;
        if (!reachable || !object->spr || !object->spr->enabled() || object == bullet.objectReal) {
            return;
        }
        const int value = static_cast<int>(kind());
        bool firstWindowHit = false;
        if (const Ref<Window> window = object.as<Window>(); window && !window->hitWindowOnce()) {
            // Darts, rays and sprays break on a window they meet first, and leave it unmarked; the steps below
            // still put out a fire in it and report the hit.
            if (value >= 7 && value <= 18 && kind() != bulletStatus::Water) {
                bullet.BulletHitEffect(hitObject);
                if (!passThrough()) {
                    hitbox.DestroyBullet(hitObject);
                }
            } else if (!bullet.doingFakeHit) {
                // Set for real hits only, so a hit that is merely shown does not use up the
                // window's first one.
                window->setHitWindowOnce(true);
                firstWindowHit = true;
            }
        }
        using enum bulletStatus;
        // Objects on the floor and those flagged `notRealObject` are never damaged here. Where
        // bullets can pass, only fire and a window's first marked hit still count.
        const bool damageable =
            !object->notRealObject && !object->OnFloor && (!object->bulletsCanPass || firstWindowHit || kind() == Fire);
        if (damageable) {
            // The empty branch keeps fire from damaging the object or playing its effect, while
            // the steps below still let it ignite the object or stop.
            if (kind() == Fire && object->fireDoesntDamage) {
            } else if (oneOf(kind(), {Fire, Fireball, Rocket, None, Normal, Shotgun, Revolver, MindControl, Laser})) {
                damageObject(object, hitObject);
                bullet.BulletHitEffect(hitObject);
            } else {
                bullet.BulletHitEffect(hitObject);
                // Kinds that do no damage still tell the object of the hit, with amount 0, on the
                // server alone.
                if (gc->serverPlayer) {
                    object->DamagedObject({}, 0);
                }
            }
        }
        if (!object->bulletsCanPass) {
            if (!bullet.doingFakeHit) {
                ignite(object);
            }
            // Sparks are left out when `playedBulletHitEffect` is set or the bullet has already
            // ended for show.
            if (hardKind(kind()) && !bullet.fakeDestroyed && !bullet.playedBulletHitEffect) {
                gc->spawnerMain->SpawnParticleEffect(kind() == Laser ? "BulletHitLaser" : "BulletHit",
                                                     bullet.tr->position(), bullet.tr->rotation());
            }
            // Without the trait a shot stops here. With it, only rockets, mind control shots and
            // objects with `damageAccumulates` still bring it to an end. Water stops only at doors
            // and windows: a `Water` puff without the trait flies past any other object but ends
            // at a `Door`.
            bool stops = passThrough() ? (oneOf(kind(), {Rocket, MindControl}) || object->damageAccumulates()) : true;
            if (waterKind(kind())) {
                stops = stops && oneOf(object->objectName(), {"Door", "Window"});
            }
            if (stops) {
                hitbox.DestroyBullet(hitObject);
            }
        } else if (kind() == Fire && !bullet.doingFakeHit) {
            // Fire flies on through an object that bullets can pass, but still lights it.
            ignite(object);
        }
        if (extinguishes(kind())) {
            if (object->canStartFireInObject) {
                object->StopFireInObject(shooter);
            } else if (object->fire) {
                hitbox.PutOutFire(object->fire, localPlayer);
            }
        }
        // `shooter` is not null here, because `localPlayer` is only true with a shooter.
        if (localPlayer && !gc->serverPlayer) {
            if (shooter->localPlayer) {
                shooter->objectMult->CmdBulletHitObjectReal(object->objectNetID, bullet.bulletNetID);
            } else {
                gc->playerAgent->objectMult->CmdBulletHitObjectRealNPC(shooter->objectNetID, object->objectNetID,
                                                                       bullet.bulletNetID);
            }
        }
    }

    void hitItem(Ref<Node> hitObject) {
        const Ref<ItemHitbox> itemHitbox = hitObject->get<ItemHitbox>();
        const Ref<Item> item = itemHitbox ? itemHitbox->item : hitObject->getInParent<Item>();
        if (!item) {
            return;
        }
        using enum bulletStatus;
        // Fire passes over items that cannot catch fire, while the leaf blower acts on any item.
        const bool burns = oneOf(kind(), {Fire, Fireball, ResearchGun}) && item->invItem && item->invItem->canCatchFire;
        if (!burns && kind() != LeafBlower) {
            return;
        }
        if (!gc->serverPlayer && !localPlayer) {
            bullet.doingFakeHit = true;
        }
        if (!bullet.doingFakeHit) {
            if (fireKind(kind())) {
                if (item->startingOwner != 0 && shooter) {
                    gc->OwnCheck(shooter, item->node(), "Normal", 1);
                }
                if (!item->burnt) {
                    gc->spawnerMain->SpawnFire(Ref<Bullet>(&bullet), item->node(), item->tr->position(), true);
                }
            } else if (kind() == LeafBlower) {
                if (item->startingOwner != 0 && shooter) {
                    gc->OwnCheck(shooter, item->node(), "Normal", 1);
                }
                item->thrower = shooter;
                item->start(item->HitCauserCoroutine(shooter), "HitCauserCoroutine");
                // The blast needs a clear line to push the item, but the shooter is recorded as
                // its thrower in any case.
                if (hitbox.HasLOSBullet(item)) {
                    item->movement->KnockBackBullet(bullet.node(), 200, false, Ref<Bullet>(&bullet));
                }
            }
        }
        if (localPlayer && !gc->serverPlayer) {
            if (shooter->localPlayer) {
                shooter->objectMult->CmdBulletHitItem(item->objectNetID, bullet.bulletNetID);
            } else {
                gc->playerAgent->objectMult->CmdBulletHitItemNPC(shooter->objectNetID, item->objectNetID,
                                                                 bullet.bulletNetID);
            }
        }
    }

    void hitFire(Ref<Node> hitObject) const {
        if (extinguishes(kind())) {
            hitbox.PutOutFire(hitObject->get<Fire>(), localPlayer);
        }
    }

    void hitMelee(Ref<Node> hitObject) const {
        const Ref<MeleeHitbox> melee = MeleeHitbox::OwnerOf(hitObject);
        if (melee && hasTrait(melee->myMelee->agent, "MeleeDestroysBullets")) {
            bullet.BulletHitEffect(hitObject);
            hitbox.DestroyBullet(hitObject);
        }
    }

    // Goes through the victim's own hitbox, so a bullet whose hit is only shown there also ends
    // for show.
    static void destroyOther(Bullet& victim, Ref<Node> at) {
        victim.BulletHitEffect(at);
        victim.bulletHitboxScript->DestroyBullet(at);
    }

    static void slow(Bullet& victim) {
        // Halved in whole numbers, so 13 becomes 6. `alteredSpeed` keeps later puffs from slowing
        // it again.
        victim.speed /= 2;
        victim.alteredSpeed = true;
    }

    void hitBullet(Ref<Node> hitObject) const {
        const Ref<BulletHitbox> otherBox = hitObject->get<BulletHitbox>();
        if (!otherBox) {
            return;
        }
        Bullet& other = *otherBox->myBullet;
        const Ref<Node> mine = hitbox.node();
        // Bullets of one shooter do not act on each other, except that `Water` and
        // `FireExtinguisher` still end fire.
        const bool differ = bullet.agent != other.agent;
        const auto strongWater = [](Ref<Agent> agent) {
            return hasTrait(agent, "StrongerWaterCannon") || (agent && agent->oma && agent->oma->superSpecialAbility());
        };
        using enum bulletStatus;
        if (bullet.streamBullet) {
            if (kind() == Water2 && differ && (strongWater(bullet.agent) || fireKind(other.bulletType))) {
                destroyOther(other, mine);
            } else if (kind() == LeafBlower && !other.alteredSpeed && differ && !other.streamBullet) {
                slow(other);
            }
        } else if (hasTrait(bullet.agent, "BulletsDestroyOtherBullets") && differ && !other.streamBullet) {
            destroyOther(other, mine);
            // Both bullets end, save that a rocket survives a bullet whose shooter lacks the
            // trait.
            if (!(kind() == Rocket && !hasTrait(other.agent, "BulletsDestroyOtherBullets"))) {
                destroyOther(bullet, hitObject);
            }
        }
        // The same rule with the roles turned round: here the other bullet is the cannon's water
        // and this one ends. It is needed because a puff's own trigger may not take up the
        // meeting.
        if (other.bulletType == Water2 && differ && (strongWater(other.agent) || fireKind(kind()))) {
            destroyOther(bullet, hitObject);
        }
        if (oneOf(kind(), {FireExtinguisher, Water}) && fireKind(other.bulletType)) {
            destroyOther(other, mine);
        }
        if (oneOf(other.bulletType, {FireExtinguisher, Water}) && fireKind(kind())) {
            destroyOther(bullet, hitObject);
        }
        if (other.bulletType == LeafBlower && !bullet.alteredSpeed && differ && !bullet.streamBullet) {
            slow(bullet);
        }
    }

    /// On the server, a remote player's bullet is only shown, except where that player is hit or hits itself.
    bool serverViewOfRemoteBullet(Ref<Node> hitObject) {
        if (!(gc->multiplayerMode && gc->serverPlayer && !localPlayer && playerNum != 0 && !fromClient)) {
            return false;
        }
        const std::string& tag = hitObject->tag;
        if (!oneOf(tag, {"ObjectRealSprite", "AgentSprite", "ItemImage", "BulletHitbox"})) {
            // Other tags, fires and melee swings among them, end the hit here.
            return true;
        }
        if (tag == "AgentSprite") {
            const Ref<Agent> target = agentOfSprite(hitObject);
            // The hit stays real only for the server's own player and for a shooter hitting
            // itself; on other agents it is just shown.
            bullet.doingFakeHit = !(target && ((target->isPlayer > 0 && target->localPlayer) || target == shooter));
        } else if (tag == "BulletHitbox") {
            bullet.doingFakeHit = waterKind(kind());
        } else {
            bullet.doingFakeHit = true;
        }
        return false;
    }

    void run(Ref<Node> hitObject) {
        // Reset for each hit, since an earlier object may have set it.
        bullet.doingFakeHit = false;
        derive();
        // A hit reported by a client is applied before the checks below, because the server's own
        // copy may have ended for show or met this agent already. `hitAgent` does not apply it
        // again, as `applies` needs `fromClient` to be false.
        if (fromClient && hitObject->tag == "AgentSprite") {
            if (const Ref<Agent> target = agentOfSprite(hitObject)) {
                hitbox.HitAftermath(target, playerNum, localPlayer, true);
            }
        }
        if (bullet.fakeDestroyed || serverViewOfRemoteBullet(hitObject)) {
            return;
        }
        if (hitbox.ObjectListContains(hitObject)) {
            return;
        }
        // Entered before the hit is judged, so an agent or object that the checks turn away, for
        // example for lack of sight, is not tried again while it stays in the list.
        hitbox.objectList.add(hitObject);
        if (kind() == bulletStatus::GhostBlaster) {
            return;
        }
        const std::string& tag = hitObject->tag;
        if (tag == "ObjectRealSprite") {
            // The leaf blower's blast meets objects in `CollideWithWall` instead, and research
            // shots pass them by.
            if (!oneOf(kind(), {bulletStatus::LeafBlower, bulletStatus::ResearchGun})) {
                this->hitObject(hitObject);
            }
        } else if (tag == "AgentSprite") {
            hitAgent(hitObject);
        } else if (tag == "ItemImage") {
            hitItem(hitObject);
        } else if (tag == "Fire") {
            hitFire(hitObject);
        } else if (tag == "MeleeHitbox") {
            hitMelee(hitObject);
        } else if (tag == "BulletHitbox") {
            hitBullet(hitObject);
        }
    }

    /// The rows of who applies a hit on an agent in a network game; the others only show it.
    bool fakeOnAgent(Ref<Agent> target) const {
        // Outside network games, and for a shooter hit by its own bullet, the hit is always real.
        if (!gc->multiplayerMode || target == shooter) {
            return false;
        }
        const bool remotePlayer = target->isPlayer > 0 && !target->localPlayer;
        const bool localTarget = target->isPlayer > 0 && target->localPlayer;
        const bool controlledHere =
            shooter && shooter->mindControlAgent && shooter->mindControlAgent == gc->playerAgent;
        // On the server, a hit on a remote player by the server's own player or a non-player is
        // only shown; that player's machine applies it.
        if (gc->serverPlayer) {
            return (localPlayer || playerNum == 0) && remotePlayer;
        }
        // On a client, shots of non-players are real only against this peer's own player, or when
        // that player controls the shooter. The next test holds other players' shots to the same
        // rule.
        if (playerNum == 0 && !controlledHere && !localTarget) {
            return true;
        }
        if (!localPlayer && playerNum != 0 && !controlledHere && !localTarget) {
            return true;
        }
        // The client's own shots are real against non-players, but only shown against other
        // players.
        return localPlayer && !controlledHere && target->isPlayer > 0 && !localTarget;
    }

    bool deflects(Ref<Agent> target) const {
        const Shared<InvItem> weapon = target->inventory->equippedWeapon;
        if (!target->statusEffects->hasTrait("MeleeHoldDeflectsBullets") || !weapon ||
            weapon == target->inventory->fist || weapon->weaponCode != weaponType::WeaponMelee) {
            return false;
        }
        // The weapon wears by 5 before the sight test, so the wear is paid even when the bullet
        // then gets through.
        target->inventory->DepleteMelee(5);
        if (!target->movement->HasLOSPositionNormal(bullet.tr->position())) {
            return false;
        }
        gc->spawnerMain->SpawnParticleEffect(kind() == bulletStatus::Laser ? "BulletHitLaser" : "BulletHit",
                                             target->tr->position(), bullet.tr->rotation());
        gc->audioHandler->Play(target, weapon->hitSoundType == "Cut" ? "MeleeHitMeleeBlade" : "MeleeHitMelee");
        return true;
    }

    std::string_view agentSound(Ref<Agent> target) const {
        using enum bulletStatus;
        switch (kind()) {
            case Water:
                return "WaterHit";
            case Fire:
                return "FireHitShort";
            case Fireball:
                return "FireballHitAgent";
            case Normal:
            case Shotgun:
            case Revolver:
            case Laser:
            case Shrink:
            case ZombieSpit:
                return "BulletHitAgent";
            case Tranquilizer:
            case Dart:
                return "TranquilizerHitAgent";
            case Taser:
                return "TaserHitAgent";
            case FreezeRay:
                // A target that prevents status effects does not freeze, so it sounds like a plain
                // hit.
                return target->preventStatusEffects ? "BulletHitAgent" : "Freeze";
            case WaterPistol:
                return "WaterPistolHitAgent";
            default:
                // An empty name means no sound, which the caller tests before playing.
                return "";
        }
    }

    void relayAgentHit(Ref<Agent> target) const {
        using enum bulletStatus;
        if (kind() != ResearchGun) {
            shooter->objectMultPlayfield->TempDisableNetworkTransform(target);
        }
        // The helper is placed 10 units along the bullet's local y to turn its heading into a
        // world point for the knock-back, then set back.
        bullet.dirHelper->setLocalPosition({0, 10, 0});
        const Vec2 knockTo = bullet.dirHelper->position();
        bullet.dirHelper->setLocalPosition({});
        const bool knockKind = oneOf(kind(), {Normal, Shotgun, Fire, Fireball, Revolver, Laser});
        // Strength is 30, or 30 times the last damage if the shot killed: 12 damage gives 360, and
        // `CauseBiggerKnockback` makes it 720. It is 0 for shotgun pellets, kinds without
        // knock-back, fire on the dead, and targets with `KnockbackLess2`.
        int strength = 0;
        if (!(target->dead() && kind() == Fire) && knockKind && !target->statusEffects->hasTrait("KnockbackLess2") &&
            kind() != Shotgun) {
            strength = target->justDied ? 30 * std::abs(target->lastDamageVal) : 30;
        }
        if (hasTrait(shooter, "CauseBiggerKnockback")) {
            strength *= 2;
        }
        const Vec2 position = target->tr->position();
        const Vec2 velocity = target->rb ? target->rb->velocity() : Vec2{};
        if (shooter->isPlayer > 0 && shooter->localPlayer) {
            shooter->objectMult->CmdBulletHitAgent(target->objectNetID, bullet.bulletNetID, knockTo, strength, position,
                                                   velocity);
        } else {
            gc->playerAgent->objectMult->CmdBulletHitAgentNPC(
                shooter->objectNetID, target->objectNetID, bullet.bulletNetID, knockTo, strength, position, velocity);
        }
    }

    void hitAgent(Ref<Node> hitObject) {
        const Ref<Agent> target = agentOfSprite(hitObject);
        // A target behind a wall is left alone and the bullet flies on.
        if (!target || !hitbox.HasLOSBullet(target)) {
            return;
        }
        using enum bulletStatus;
        if (target->bulletsCanPass &&
            !oneOf(kind(), {Fire, Water, Water2, LeafBlower, FireExtinguisher, ResearchGun})) {
            return;
        }
        if (target->ghost || target->fellInHole()) {
            return;
        }
        // `DontHitAlignedCheck` decides whether the shooter's bullet may hit this target; research
        // shots are exempt. A refused bullet flies on without ending.
        if (shooter && (target == shooter || (kind() != ResearchGun &&
                                              !shooter->DontHitAlignedCheck(target, kind(), bullet.statusEffect)))) {
            return;
        }
        if (fakeOnAgent(target)) {
            bullet.doingFakeHit = true;
        }
        if (oneOf(kind(), {Rocket, MindControl}) && !bullet.doingFakeHit) {
            target->hitByRocket = Vec3{0, 0, bullet.tr->rotation()};
            if (gc->serverPlayer) {
                const bool serversPlayer = target->isPlayer > 0 && target->localPlayer;
                // On the server the shot must explode when it hits the server's own player, or
                // when a remote player's shot hits any player.
                if (serversPlayer || (playerNum != 0 && !localPlayer && target->isPlayer > 0)) {
                    bullet.mustExplode = true;
                }
            } else if (!localPlayer && target->isPlayer > 0 && target->localPlayer) {
                bullet.mustExplode = true;
                // Marks that the shot came from elsewhere, though it explodes on the machine of
                // the player it hit.
                bullet.explosionFromNonLocalPlayer = true;
            }
        }
        const bool applies = !bullet.doingFakeHit && !fromClient;
        bool deflected = false;
        // The dead are handled apart: the flow may still act on the body, but it cannot be
        // deflected and makes no sound.
        const bool deadFlow = oneOf(kind(), {Fire, Fireball, Water, Water2, FireExtinguisher}) && target->dead();
        if (deadFlow) {
            if (applies) {
                hitbox.HitAftermath(target, playerNum, localPlayer, false);
            }
        } else if (oneOf(kind(), {Normal, Shotgun, Fire, Fireball, Water, Revolver, Laser})) {
            // `deflects` has effects of its own, wear, sparks and sound, so it is asked only when
            // the hit is real, and only once.
            deflected = applies && deflects(target);
            if (applies && !deflected) {
                hitbox.HitAftermath(target, playerNum, localPlayer, false);
            }
        } else if (!oneOf(kind(), {None, GhostBlaster, Rocket, MindControl}) && applies) {
            hitbox.HitAftermath(target, playerNum, localPlayer, false);
        }
        const std::string_view sound = agentSound(target);
        if (!deadFlow && !deflected && !sound.empty() && !bullet.fakeDestroyed) {
            gc->audioHandler->Play(target, std::string(sound));
        }
        // Blood waits while `tickEndDamage` is pending, and machines and the inhuman show yellow.
        if (hardKind(kind()) && target->tickEndDamage == 0 && !bullet.fakeDestroyed && !deflected) {
            const bool yellow = target->inhuman || target->mechFilled || target->mechEmpty;
            gc->spawnerMain->SpawnParticleEffect(yellow ? "BloodHitYellow" : "BloodHit", target->tr->position(),
                                                 bullet.tr->rotation());
        }
        // Cannon water stops at the living but flies over the dead. With the pass-through trait
        // every kind flies on except rockets and mind control shots.
        bool flies =
            kind() == Fire || kind() == ResearchGun || (oneOf(kind(), {Water2, FireExtinguisher}) && target->dead());
        if (!flies && passThrough()) {
            flies = !oneOf(kind(), {Rocket, MindControl});
        }
        if (!flies) {
            hitbox.DestroyBullet(hitObject);
        }
        // Only a real hit that got through is reported to the server; a shown or deflected one is
        // not.
        if (localPlayer && !gc->serverPlayer && !bullet.doingFakeHit && !deflected) {
            relayAgentHit(target);
        }
    }
};

}  // namespace

void BulletHitbox::HitObject(Ref<Node> hitObject, bool fromClient) {
    if (!hitObject) {
        return;
    }
    // `localPlayer` and `playerNum` keep their defaults until `run` calls `derive`.
    BulletHit{*this, *myBullet, myBullet->agent, fromClient}.run(hitObject);
}

}  // namespace gorvanth
