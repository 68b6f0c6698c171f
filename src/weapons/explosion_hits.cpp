// What a blast does to each thing it reaches, once: agents by the explosion's type, world objects, items, fires and
// walls; which peer applies it; and whether anything stands between the blast and its target.
#include "agents/agent.h"
#include "agents/body/agent_collider_box.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_hitbox.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "net/object_mult_playfield.h"
#include "progression/stats.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/weapon_rules.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/lockdown_wall.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace weapons;

namespace {

// Length of the ray cast towards a target. The ray runs this far however near the target is, so it
// also picks up things behind it, and the distance test at the end of HasLOSExplosion sorts those
// out.
constexpr float kSightRange = Consts::lineOfSightRange;
// Starting value for the nearest blocker. It lies far beyond the sight range, so a ray that meets
// no blocker leaves a target in reach visible.
constexpr float kNoBlocker = 1000000;
constexpr float kAgentKnockBack = 150;
constexpr float kItemKnockBack = 300;
// Stands in for the explosion's own damage while it strikes a world object with destroySteel set.
// Agents and items still take the explosion's own value.
constexpr int kSteelDamage = 200;
constexpr int kAngryHate = Consts::defaultHate;
constexpr float kWarpAway = 20;
constexpr int kWarpDraws = 10;
constexpr int kDizzyChance = 25;
constexpr float kKnockToDistance = 10;

// Matches the text anywhere in the node's name and is case sensitive, so a wall's name alone
// decides whether it counts as steel.
bool isSteel(Ref<Node> wall) {
    return wall->name.find("Steel") != std::string::npos;
}

}  // namespace

// Enter and stay can both report the same collider, and stay does so repeatedly. Both go through
// ExplosionHit, where objectList lets only the first report of each thing act, so neither callback
// needs its own check.
void Explosion::onTriggerEnter(Ref<Collider> other) {
    ExplosionHit(other->node(), false);
}

void Explosion::onTriggerStay(Ref<Collider> other) {
    ExplosionHit(other->node(), false);
}

// Shows a hit by flashing the sprite and changes nothing else. Walls, items and fires have no
// matching tag here, so for them the call does nothing. A world object flashes only if damage
// accumulates on it.
void Explosion::FakeHit(Ref<Node> hitObject) {
    if (hitObject->tag == "AgentSprite") {
        if (const Ref<ObjectSprite> sprite = hitObject->get<ObjectSprite>()) {
            sprite->Flash();
        }
    } else if (hitObject->tag == "ObjectRealSprite") {
        const Ref<ObjectReal> object = objectOfSprite(hitObject);
        if (object && object->damageAccumulates()) {
            object->objectSprite->Flash();
        }
    }
}

bool Explosion::HasLOSExplosion(Ref<Node> hitObject) {
    return HasLOSExplosion(hitObject->position().xy());
}

// Casts one ray from the blast towards the point, finds the nearest thing that blocks this type of
// blast, and reports whether the point is nearer than that. The answer depends on the current
// value of damage, so code that changes damage for a moment must put it right before the next
// target is tested.
bool Explosion::HasLOSExplosion(Vec2 myPosition) {
    if (explosionType == "EMP") {
        return true;
    }
    const Vec2 origin = explosionHelperTr->position();
    // A harmful blast and a harmless one look through different layers. The same damage value also
    // decides below which walls block.
    const LayerMask mask = damage >= 1 ? myLayerMask : myLayerMaskOther;
    const List<RayHit> hits = physics::raycastAll(origin, (myPosition - origin).normalized(), kSightRange, mask);
    const bool softDoorTypes = oneOf(explosionType, {"EMP", "PowerSap", "Stomp", "Big", "Huge", "Ridiculous"});
    float nearest = kNoBlocker;
    for (int index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        const float at = distance(origin, hit.node->position());
        if (hit.node->tag == "Wall") {
            // Steel blocks unless the blast destroys steel. With damage 0 every wall blocks, while
            // a harmful blast reaches through ordinary walls. A wall that blocks also hides
            // itself: at distance 3 it sets nearest to 3, and 3 < 3 is false.
            if ((isSteel(hit.node) && !destroySteel) || damage == 0) {
                nearest = std::min(nearest, at);
            }
        } else if (hit.node->tag == "ObjectReal") {
            const Ref<ObjectReal> object = hit.node->getInParent<ObjectReal>();
            if (!object) {
                continue;
            }
            const Ref<Window> window = object.as<Window>();
            const Ref<Door> door = object.as<Door>();
            // A window blocks until it has been hit once, and a lockdown wall blocks in all cases.
            // A hard door gives way to the soft door types and to blasts that destroy steel; doors
            // of other kinds never block.
            const bool blocks = (window && !window->hitWindowOnce()) ||
                                (door && door->doorType() == "Hard" && !softDoorTypes && !destroySteel) ||
                                object.as<LockdownWall>();
            if (blocks && at < nearest) {
                nearest = hit.distance;
            }
        }
    }
    // The comparison is strict. With a steel wall at 3, a target at 2 is seen and a target at 5 is
    // not.
    return distance(myPosition, origin) < nearest;
}

namespace {

/// One target of one blast.
struct BlastHit {
    // Held by reference, so the const methods below can still change the explosion: its damage,
    // its sound flags and its once-only markers. Those changes carry over to the next target of
    // the same blast.
    Explosion& explosion;
    // True for a hit handed to ExplosionHit as reported by a client. It is passed on to Damage,
    // and it holds back the knockback, power sap, stomp and mind control here.
    bool fromClient = false;

    Ref<Agent> owner() const { return explosion.agent; }
    bool server() const { return gc->serverPlayer; }
    // True only on the peer whose own player caused the blast. It is false for a blast without an
    // owner or with a computer-controlled one.
    bool ownerIsLocal() const { return owner() && owner()->isPlayer > 0 && owner()->localPlayer; }

    /// Objects, items, fires and walls.
    bool permitted() const { return !owner() || server() || ownerIsLocal() || explosion.mustHitOnServer; }

    // Runs only on the server, so one blast does not lead to the same check on several peers.
    // noOwnCheck turns it off for the whole explosion.
    void ownCheck(Ref<Node> affected) const {
        if (owner() && server() && !explosion.noOwnCheck) {
            gc->OwnCheck(owner(), affected, "Explosion", 0);
        }
    }

    // Records what the blast met without changing the wall. hitWall calls it before asking whether
    // this peer may act, so the flags are also set where the wall is only shown as hit.
    void wallSoundFlags(Ref<Node> wall) const {
        const bool breakable = !isSteel(wall) || explosion.destroySteel;
        if (!breakable) {
            explosion.initialHitSteel = true;
        } else if (explosion.HasLOSExplosion(wall)) {
            explosion.initialBreak = true;
            if (wall->name.find("Glass") != std::string::npos) {
                explosion.initialHitGlass = true;
            }
        }
    }

    /// The sound of another player's blast on a wall that it only seems to hit here: steel that held, glass, or a
    /// wall that would break.
    void shownWallSoundFlags(Ref<Node> wall) const {
        // Unlike wallSoundFlags, this marks glass without a line of sight test and does not set
        // initialBreak for it. The three cases exclude each other, so one wall sets at most one
        // flag.
        if (isSteel(wall) && !explosion.destroySteel) {
            explosion.initialHitSteel = true;
        } else if (wall->name.find("Glass") != std::string::npos) {
            explosion.initialHitGlass = true;
        } else if (explosion.HasLOSExplosion(wall)) {
            explosion.initialBreak = true;
        }
    }

    /// On the server, another player's blast is only shown until that player's peer reports its hits.
    bool showOnlyOnServer(Ref<Node> hitObject) const {
        const Ref<Agent> own = owner();
        // Holds only for the host of a multiplayer game when the owner is a player other than the
        // host's own. Blasts by computer-controlled agents, by the host, or without an owner go on
        // to the real hit.
        if (!(gc->multiplayerMode && server() && own && own->isPlayer > 0 && own != gc->playerAgent)) {
            return false;
        }
        // A hit that came from the client is the awaited report and must take effect. Explosions
        // marked to hit on the server or to spawn on clients are not left to the owner's peer
        // either.
        if (fromClient || explosion.mustHitOnServer || explosion.mustSpawnOnClients) {
            return false;
        }
        // The host's own agent is let through, because the host decides what happens to its own
        // player even when another player caused the blast.
        if (hitObject->tag == "AgentSprite") {
            const Ref<ObjectSprite> sprite = hitObject->get<ObjectSprite>();
            if (sprite && sprite->agent == gc->playerAgent) {
                return false;
            }
        }
        if (hitObject->tag == "Wall") {
            shownWallSoundFlags(hitObject);
        }
        explosion.FakeHit(hitObject);
        return true;
    }

    void doorOpened(Ref<Door> door) const {
        gc->audioHandler->Play(door, "Hack");
        door->Disarm();
        door->OpenDoor(owner());
    }

    // lastHitByAgent is set before MakeNonFunctional, so whatever that call sets off already finds
    // this blast's owner there. An EMP may have no owner, in which case both receive an empty
    // reference.
    void disable(Ref<ObjectReal> object) const {
        gc->audioHandler->Play(object, "Hack");
        gc->spawnerMain->SpawnParticleEffect("Hack", object->tr->position());
        object->lastHitByAgent = owner();
        object->MakeNonFunctional(owner());
    }

    void hitWorldObject(Ref<Node> hitObject) const {
        const Ref<ObjectReal> object = objectOfSprite(hitObject);
        if (!object) {
            return;
        }
        if (!permitted()) {
            explosion.FakeHit(hitObject);
            return;
        }
        const std::string& type = explosion.explosionType;
        // A power sap and a stomp reach objects behind walls. An EMP does too, because
        // HasLOSExplosion answers true for it straight away.
        if (!explosion.HasLOSExplosion(object->node()) && !oneOf(type, {"PowerSap", "Stomp"})) {
            return;
        }
        if (explosion.damage >= 1 && !object->notRealObject) {
            object->damagerExplosion = Ref<Explosion>(&explosion);
            const int own = explosion.damage;
            // Damage is given the explosion and not an amount, so the raised value has to sit in
            // the explosion during the call. With damage 30, this object is struck at 200 and the
            // field then returns to 30, so later targets are not struck at 200.
            if (explosion.destroySteel) {
                explosion.damage = kSteelDamage;
            }
            object->Damage(Ref<Explosion>(&explosion), fromClient);
            explosion.damage = own;
            explosion.SpawnNoiseIfNotSpawned();
            ownCheck(hitObject);
        }
        const Ref<Door> door = object.as<Door>();
        if (type == "EMP") {
            if (door && door->hasDetonator()) {
                doorOpened(door);
            } else if (object->electronic && object->functional()) {
                disable(object);
            }
        } else if (type == "PowerSap") {
            bool disarmed = false;
            if (door && door->hasDetonator()) {
                doorOpened(door);
                disarmed = true;
            } else if (object->electronic && object->functional()) {
                // Only the server switches the object off itself. A client asks for it through the
                // owner's objectMult, and without an owner it does nothing.
                if (server()) {
                    disable(object);
                } else if (owner()) {
                    owner()->objectMult->CmdMakeNonFunctional(object->objectNetID);
                }
            }
            // One blast recharges its owner from objects at most once, however many it reaches.
            // Opening a door with a detonator counts as much as an object that can charge a robot.
            if ((disarmed || object->canChargeRobot) && !explosion.hasRecharged && owner()) {
                explosion.hasRecharged = true;
                gc->spawnerMain->SpawnNoise(hitObject->position(), 1, {}, "", {.searchAgentSource = owner()});
                ownCheck(hitObject);
                owner()->statusEffects->RechargeRechargeable();
            }
        } else if (type == "FireBomb") {
            const bool burning = object->objectMultObject && object->objectMultObject->onFire();
            if (!burning && !object->fireProof()) {
                gc->spawnerMain->SpawnFire(Ref<Explosion>(&explosion), object->node());
            }
        } else if (type == "Water" && object->canStartFireInObject) {
            object->StopFireInObject(owner());
        }
        // The owner's peer has applied the hit locally and now reports it to the server. Objects
        // out of sight returned earlier and are not reported.
        if (!server() && ownerIsLocal()) {
            owner()->objectMult->CmdExplosionHitObject(object->objectNetID, explosion.explosionNetID);
        }
    }

    /// Ten units from the thing, on the side away from the blast.
    Vec3 knockAwayPoint(Ref<Node> thing, Ref<Node> helper) const {
        // Turns the thing until its local x axis points at the blast, places the helper at -10 on
        // that axis and reads its world position. The helper must be a child of the thing for this
        // to work. With the blast at (0,0) and the thing at (3,0), the angle is 180 degrees and
        // the point is (13,0). Rotation and helper are put back afterwards, so the thing does not
        // visibly turn.
        const float rotation = thing->rotation();
        const Vec2 toBlast = explosion.tr->position().xy() - thing->position().xy();
        thing->setRotation(std::atan2(toBlast.y, toBlast.x) * kRadToDeg);
        helper->setLocalPosition({-kKnockToDistance, 0, 0});
        const Vec3 point = helper->position();
        helper->setLocalPosition({});
        thing->setRotation(rotation);
        return point;
    }

    void hitItem(Ref<Node> hitObject) const {
        const Ref<ItemHitbox> itemHitbox = hitObject->get<ItemHitbox>();
        // The collider may carry an ItemHitbox that names its item; otherwise the item is looked
        // for among the node's parents.
        const Ref<Item> item = itemHitbox ? itemHitbox->item : hitObject->getInParent<Item>();
        if (!permitted()) {
            explosion.FakeHit(hitObject);
            return;
        }
        // An item that has just spilled is left alone, so a blast does not at once hit what was
        // only now thrown out.
        if (!item || !explosion.HasLOSExplosion(item->node()) || item->justSpilled()) {
            return;
        }
        const bool knocker = explosion.explosionType == "Knocker";
        if (explosion.damage <= 0 && !knocker) {
            return;
        }
        // An item whose containerExplosion is this very blast takes no damage from it, but is
        // still knocked away below.
        if (explosion.damage > 0 && item->containerExplosion != Ref<Explosion>(&explosion)) {
            item->Damage(Ref<Explosion>(&explosion), fromClient);
        }
        if (!fromClient) {
            item->movement->KnockBack(explosion.node(), kItemKnockBack, Ref<Explosion>(&explosion));
        }
        item->setJustSpilled(false);
        if (owner()) {
            // Only an item that started out as someone's property leads to an ownership check. The
            // owner of the blast becomes the thrower in either case.
            if (item->startingOwner != 0) {
                ownCheck(item->node());
            }
            item->thrower = owner();
        }
        if (!server() && ownerIsLocal()) {
            owner()->objectMultPlayfield->TempDisableNetworkTransform(item);
            const Vec3 point = knockAwayPoint(item->node(), item->itemHelperTr);
            const Vec2 velocity = item->rb ? item->rb->velocity() : Vec2{};
            // The report carries the target point, strength, position and velocity, so the server
            // has this peer's view of the knock as well as the hit itself. Velocity is zero for an
            // item without a rigid body.
            owner()->objectMult->CmdExplosionHitObject2(item->objectNetID, explosion.explosionNetID, point,
                                                        static_cast<int>(kItemKnockBack), item->tr->position(),
                                                        velocity);
        }
    }

    void hitFire(Ref<Node> hitObject) const {
        if (!permitted()) {
            explosion.FakeHit(hitObject);
            return;
        }
        const Ref<Fire> fire = hitObject->get<Fire>();
        // Water is the only type that puts out a fire, and it needs a clear line to it.
        if (fire && explosion.explosionType == "Water" && explosion.HasLOSExplosion(hitObject)) {
            fire->DestroyMe(true);
        }
    }

    void hitWall(Ref<Node> wall) const {
        const bool breakable = !isSteel(wall) || explosion.destroySteel;
        wallSoundFlags(wall);
        if (!permitted()) {
            explosion.FakeHit(wall);
            return;
        }
        // Stands before the damage test, so a fire bomb with damage 0 still sets a wooden wall
        // alight. Line of sight is not asked for here.
        if (explosion.explosionType == "FireBomb" && wall->name.find("Wood") != std::string::npos) {
            gc->spawnerMain->SpawnFire(Ref<Explosion>(&explosion), wall);
        }
        if (explosion.damage <= 0) {
            return;
        }
        if (!breakable) {
            explosion.initialHitSteel = true;
            return;
        }
        if (!explosion.HasLOSExplosion(wall)) {
            return;
        }
        if (wall->name.find("Glass") != std::string::npos) {
            explosion.initialHitGlass = true;
        }
        explosion.initialBreak = true;
        // Set before the tile is destroyed, so that it already names this blast's owner while the
        // destruction runs.
        Door::freerAgent = owner();
        const Ref<Agent> hitter = explosion.mustSpawnOnClients ? gc->playerAgent : owner();
        // The wall node is still used after this call, for its name, layer and position, so the
        // call must not leave it unusable at once.
        gc->tileInfo->DestroyWallTileAtPosition(wall->position().x, wall->position().y,
                                                {.checkPrisonWallDown = true, .lastHitByAgent = hitter});
        if (explosion.explosionType == "Normal") {
            gc->audioHandler->Play(Ref<Explosion>(&explosion), "WallDestroy");
            if (wall->name.find("Glass") != std::string::npos) {
                gc->audioHandler->Play(Ref<Explosion>(&explosion), "WallDestroyGlass");
            }
            // Marks the wall's sound as this blast's sound. Only the Normal type plays one here.
            explosion.playedSound = true;
        }
        wall->setLayer(1);
        // This noise belongs to the wall and is made for each wall broken, while
        // SpawnNoiseIfNotSpawned adds the blast's own noise.
        gc->spawnerMain->SpawnNoise(wall->position(), 1, {}, "", {.searchAgentSource = owner()});
        explosion.SpawnNoiseIfNotSpawned();
        if (wall->name.find("Border") == std::string::npos) {
            gc->stats->AddDestructionQuestPoints();
        }
        if (owner()) {
            ownCheck(wall);
            // A local owner's count is raised directly. Another player's count goes through an
            // RPC, and only when the blast came from an item.
            if (ownerIsLocal()) {
                gc->stats->AddToStat(owner(), "Destruction", 1);
            } else if (owner()->isPlayer > 0 && explosion.sourceObject && explosion.sourceObject.as<Item>()) {
                owner()->objectMult->RpcAddToStatInt("Destruction", 1);
            }
        }
    }

    // Agents

    bool showOnlyAgent(Ref<Agent> target) const {
        // Decides whether this peer only flashes the agent. Without multiplayer there is no other
        // peer, so the hit is always real.
        if (!gc->multiplayerMode) {
            return false;
        }
        const bool targetLocal = target->isPlayer > 0 && target->localPlayer;
        const bool remotePlayer = target->isPlayer > 0 && !target->localPlayer;
        // Another player's blast on a third player is for that third player's peer, even where it must hit.
        const bool remoteOwner = owner() && owner()->isPlayer > 0 && !ownerIsLocal();
        if (!server() && remoteOwner && remotePlayer && target != owner()) {
            return true;
        }
        if (explosion.mustHitOnServer) {
            return false;
        }
        // The server applies hits on computer-controlled agents and on its own player, and leaves
        // other players to their own peers.
        if (server()) {
            return remotePlayer;
        }
        if (!owner()) {
            return false;
        }
        // When a computer-controlled agent caused the blast, a client answers only for its own
        // player.
        if (owner()->isPlayer == 0) {
            return !targetLocal;
        }
        const bool ownerLocal = ownerIsLocal();
        // On a client, the local owner's blast is real for everyone except other players. Another
        // player's blast is real only for this client's own player.
        return (!ownerLocal && !targetLocal) || (ownerLocal && remotePlayer);
    }

    void knockBack(Ref<Agent> target) const {
        if (fromClient) {
            return;
        }
        // A rocket leaves the direction of its hit in hitByRocket. It is used once and then
        // cleared, so a later blast pushes the agent away from its own centre again.
        if (target->hitByRocket != Vec3{}) {
            target->movement->KnockBackRocket(target->hitByRocket, kAgentKnockBack, Ref<Explosion>(&explosion));
            target->hitByRocket = {};
        } else {
            target->movement->KnockBack(explosion.node(), kAgentKnockBack, Ref<Explosion>(&explosion));
        }
    }

    bool pvpBlocked(Ref<Agent> target) const {
        return owner() && owner()->isPlayer > 0 && target->isPlayer > 0 && !gc->pvp;
    }

    void requestDizzy(Ref<Agent> target) const {
        // Id 0 stands for no named causer, used when there is no owner or the owner is invisible.
        // The request travels through this peer's own player, whoever caused the blast.
        const std::uint32_t causer = owner() && !owner()->invisible ? owner()->objectNetID : 0;
        gc->playerAgent->objectMult->CmdAddStatusEffectNPC(target->objectNetID, "Dizzy", causer, true, false, -1);
    }

    /// An owner turns on the one who freed its slave when it saw it done; after a power sap, when it would mind it
    /// from wherever it stands.
    bool ownerTurnsOnFreer(Ref<Agent> slaveOwner, bool powerSap) const {
        if (powerSap) {
            return owner()->agentInteractions->SlaveFreeHostile(slaveOwner, owner(), true);
        }
        return slaveOwner->movement->HasLOSAgent(owner());
    }

    // Needs an owner, which both emp and powerSap check first. The slave's owners are turned
    // against it, and perhaps against the freer, before FreeSlave is called, while slaveOwners is
    // still as the caller found it.
    void freeSlave(Ref<Agent> slave, bool powerSap) const {
        // A computer-controlled slave becomes loyal to its freer, but one that is already aligned
        // keeps that relation. A player's relations are not set.
        if (slave->isPlayer == 0 && slave->relationships->GetRel(owner()) != "Aligned") {
            slave->relationships->SetRel(owner(), "Loyal");
        }
        for (const Ref<Agent> slaveOwner : slave->slaveOwners) {
            if (!slaveOwner) {
                continue;
            }
            if (ownerTurnsOnFreer(slaveOwner, powerSap)) {
                slaveOwner->relationships->SetRel(owner(), "Hateful");
                slaveOwner->relationships->SetRelHate(owner(), kAngryHate);
            }
            gc->spawnerMain->SpawnDanger(slaveOwner, "Targeted", "Huge", slave);
            slaveOwner->relationships->SetRel(slave, "Hateful");
            slaveOwner->relationships->SetRelHate(slave, kAngryHate);
            slave->relationships->SetRel(slaveOwner, "Neutral");
        }
        owner()->agentInteractions->FreeSlave(slave);
        if (const Shared<InvItem> helmet = slave->inventory->FindItem("SlaveHelmet")) {
            slave->inventory->DestroyItem(helmet);
        }
        gc->audioHandler->Play(slave, "Hack");
        gc->spawnerMain->SpawnParticleEffect("Hack", slave->tr->position());
    }

    void damageWith(Ref<Agent> target, int amount) const {
        // The amount is lent to the explosion for this one call. The field is then 0, so an amount
        // meant for a robot is not used on the next thing reached.
        explosion.damage = amount;
        target->Damage(Ref<Explosion>(&explosion), fromClient);
        explosion.damage = 0;
    }

    void emp(Ref<Agent> target) const {
        // The first match wins: a killer robot is paralyzed and takes 100, other electronic agents
        // take 30. Only an agent that is neither can be freed as a slave.
        if (target->killerRobot) {
            target->statusEffects->AddStatusEffect("Paralyzed", {.dontPrevent = true});
            damageWith(target, 100);
        } else if (target->copBot || target->electronic) {
            damageWith(target, 30);
        } else if (!target->slaveOwners.empty() && server() && owner()) {
            freeSlave(target, false);
        }
    }

    void powerSap(Ref<Agent> target) const {
        if (target->dead() || target == owner() || fromClient || !owner()) {
            return;
        }
        const bool bothPlayers = pvpBlocked(target);
        // A slave is freed and not shocked. The owner still recharges, unless both are players and
        // fighting between players is off.
        if (!target->slaveOwners.empty()) {
            if (server()) {
                freeSlave(target, true);
            } else if (owner()->isPlayer > 0) {
                owner()->objectMult->CmdFreeSlave(target->objectNetID);
            }
            if (!bothPlayers) {
                owner()->statusEffects->RechargeRechargeable();
            }
            return;
        }
        if (!owner()->DontHitAlignedCheck(target)) {
            return;
        }
        // Starts at 8, or 15 when standing in spilled water. For robots and electronic agents, 100
        // or 30 replaces that value; being under water means 200 whatever the agent is.
        int amount = 8;
        if (target->underWater()) {
            amount = 200;
        } else {
            const Shared<TileData> tile = gc->tileInfo->GetTileData(target->tr->position());
            if (tile && tile->spillWater) {
                amount = 15;
            }
            if (target->killerRobot || target->copBot || target->electronic) {
                amount = target->killerRobot ? 100 : 30;
                if (target->killerRobot) {
                    target->statusEffects->AddStatusEffect("Paralyzed");
                }
                if (!bothPlayers) {
                    owner()->statusEffects->RechargeRechargeable();
                }
            }
        }
        const bool stronger = owner()->statusEffects->hasTrait("MoreDamagePowerSap") ||
                              (owner()->oma->superSpecialAbility() && owner()->agentName() == "RobotPlayer");
        // Triples every amount except the one for being under water: 8 becomes 24, 15 becomes 45,
        // 30 becomes 90 and 100 becomes 300. None of these is 200, so 200 also serves as the mark
        // for under water in the tests here and below. A new amount must not come out at 200.
        if (stronger && amount != 200) {
            amount *= 3;
        }
        // With fighting between players off, a player takes no damage, yet the knockback and the
        // chance of dizziness below still apply.
        if (!bothPlayers) {
            explosion.damage = amount;
            target->Damage(Ref<Explosion>(&explosion), false);
        }
        if (amount != 200) {
            knockBack(target);
            if (!target->preventStatusEffects && gc->percentChance(kDizzyChance)) {
                if (server()) {
                    target->statusEffects->AddStatusEffect("Dizzy");
                } else {
                    requestDizzy(target);
                }
            }
        }
        // Back to 0 before the next target. A leftover 24 would make HasLOSExplosion treat the
        // blast as harmful and look through ordinary walls, and hitWall would break them.
        explosion.damage = 0;
    }

    void stomp(Ref<Agent> target) const {
        // A stomp works through the ground, so it misses agents who have jumped, are under water
        // or have fallen into a hole.
        if (target == owner() || fromClient || !owner() || !owner()->DontHitAlignedCheck(target) || target->jumped ||
            target->underWater() || target->fellInHole()) {
            return;
        }
        knockBack(target);
        const bool hurts = owner()->statusEffects->hasTrait("StompDamagesAgents") ||
                           (owner()->oma->superSpecialAbility() && owner()->agentName() == "Bouncer");
        if (hurts && !pvpBlocked(target)) {
            explosion.damage = 10;
            target->Damage(Ref<Explosion>(&explosion), false);
        }
        if (server() && !target->preventStatusEffects) {
            // The owner is named as the cause only if visible and seen by the target from any
            // side; otherwise the effect is added without a causer.
            const bool named = !owner()->invisible && target->movement->HasLOSAgent360(owner());
            target->statusEffects->AddStatusEffect("Dizzy", named ? owner() : Ref<Agent>(),
                                                   named ? owner() : Ref<Agent>());
        } else if (!server() && !target->preventStatusEffects) {
            requestDizzy(target);
        }
        // A leftover 10 would let the same stomp damage items and break walls that it reaches
        // next.
        explosion.damage = 0;
    }

    Ref<Door> prisonDoorOf(Ref<Agent> target) const {
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            const Ref<Door> door = object.as<Door>();
            // Both the prison number and the starting chunk must match, since the number alone
            // does not settle the door. The caller rules out prisoner 0 first. If nothing matches,
            // the result is empty and nobody is freed.
            if (door && door->prisonObject() == target->prisoner && door->startingChunk() == target->startingChunk()) {
                return door;
            }
        }
        return {};
    }

    void warp(Ref<Agent> target) const {
        if (target->dead()) {
            return;
        }
        const Ref<Agent> own = owner();
        if (own && target->isPlayer == 0 && !own->invisible) {
            const std::string relation = target->relationships->GetRel(own);
            // The harder the owner is to see, the shorter this range: a LOSRange of 12 with a
            // factor of 2 gives 6. The target turns hateful only if it saw the owner from within
            // it.
            const float sight = target->LOSRange / own->hardToSeeFromDistance;
            if (oneOf(relation, {"Neutral", "Friendly", "Annoyed"}) && target->movement->HasLOSAgent(own) &&
                distance(target->tr->position(), own->tr->position()) < sight) {
                target->relationships->SetRel(own, "Hateful");
                target->relationships->AddRelHate(own, kAngryHate);
            }
        }
        Vec2 location;
        // Takes the first place at least 20 units from the owner. After ten draws the last one is
        // used even if it is nearer, so the loop always ends. Without an owner the first draw is
        // taken.
        for (int draw = 0; draw < kWarpDraws; ++draw) {
            location = gc->tileInfo->FindRandLocation(target, false, true);
            if (!own || distance(location, own->tr->position()) >= kWarpAway) {
                break;
            }
        }
        // The zero position is read as no place found, and the target stays where it is. Any
        // change of relation above has already happened by then.
        if (location == Vec2{}) {
            return;
        }
        target->SetRunBackToPosition(true);
        // A prisoner leaves the cell by the warp, so it is released from its door without the door
        // being opened, and before it is moved.
        if (target->prisoner != 0) {
            if (const Ref<Door> door = prisonDoorOf(target)) {
                door->FreeAgentNoOpen(target, own);
            }
        }
        target->Teleport(Vec3{location, 0});
        if (target->isPlayer > 0 && target->localPlayer && target->agentCamera) {
            target->agentCamera->fastLerpTime = 1;
        }
        gc->audioHandler->Play(target, "SpawnOnClients");
    }

    void fireBomb(Ref<Agent> target) const {
        // A fire bomb's direct effect is only on bodies: the living are passed over here. The
        // server alone starts the fire, and not on a body already burnt, gone, due to come back or
        // guarded.
        if (!server() || !target->dead() || target->burnt || target->disappeared() || target->resurrect ||
            target->oma->bodyGuarded()) {
            return;
        }
        // In games with several players, a dead player's body is not set on fire.
        if (target->isPlayer > 0 && (gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode)) {
            return;
        }
        gc->spawnerMain->SpawnFire(target, target->node());
        target->statusEffects->ChangeHealth(0);
    }

    void hitAgent(Ref<Node> hitObject) const {
        const Ref<ObjectSprite> sprite = hitObject->get<ObjectSprite>();
        const Ref<Agent> target = sprite ? sprite->agent : Ref<Agent>();
        if (!target) {
            return;
        }
        const std::string& type = explosion.explosionType;
        const Ref<PlayfieldObject> real = explosion.realSource;
        if (gc->levelType == "Tutorial" && real && real->objectName() == "Television") {
            return;
        }
        if (showOnlyAgent(target)) {
            explosion.FakeHit(hitObject);
            return;
        }
        const bool blast = oneOf(type, {"Normal", "Big", "Huge", "Ridiculous"});
        const Ref<Agent> own = owner();
        // An agent under mind control acts for its controller, so the controller counts as the
        // causer too and can be spared by the trait below.
        const bool causer = own && (target == own || (own->oma->mindControlled() && own->mindControlAgent == target));
        if (blast && causer && target->statusEffects->hasTrait("ExplosionsDontDamageCauser")) {
            return;
        }
        if ((!explosion.HasLOSExplosion(hitObject) && type != "Stomp") || target->ghost || gc->cinematic) {
            return;
        }
        // Damage comes before the knockback. A blast of these types with damage 0 matches no later
        // branch either, so it neither hurts nor pushes.
        if (blast && explosion.damage > 0) {
            target->Damage(Ref<Explosion>(&explosion), fromClient);
            knockBack(target);
        } else if (type == "Knocker") {
            knockBack(target);
        } else if (type == "Dizzy") {
            if (!target->statusEffects->hasStatusEffect("ResistGas")) {
                // An unseen owner still caused it, but is not the one the target holds it against.
                const Ref<Agent> named = own && !own->invisible ? own : Ref<Agent>();
                target->statusEffects->AddStatusEffect("Dizzy", named, own);
            }
        } else if (type == "Warp") {
            warp(target);
        } else if (type == "Slime") {
            target->statusEffects->AddStatusEffect("Poisoned", own, own);
        } else if (type == "EMP") {
            emp(target);
        } else if (type == "PowerSap") {
            powerSap(target);
        } else if (type == "Stomp") {
            stomp(target);
        } else if (type == "MindControl") {
            if (target != own && !fromClient && own) {
                // Remembers the state before the attempt, so the success sound plays only when
                // this owner has newly taken control. It plays once per explosion, however many
                // agents are taken.
                const bool wasControlled = target->oma->mindControlled();
                target->relationships->MindControl(own);
                const bool taken = !wasControlled && target->oma->mindControlled() && target->mindControlAgent == own;
                if (taken && !explosion.playedMindControlSuccess) {
                    explosion.playedMindControlSuccess = true;
                    gc->audioHandler->Play(Ref<Explosion>(&explosion), "MindControlSuccess");
                }
            }
        } else if (type == "FireBomb") {
            fireBomb(target);
        }
        // Only hits on computer-controlled agents are reported. This is also reached when the
        // type's own handler stopped early, so a report does not prove that the agent was
        // affected.
        if (!server() && ownerIsLocal() && target->isPlayer == 0) {
            own->objectMultPlayfield->TempDisableNetworkTransform(target);
            Vec3 point;
            if (target->hitByRocket == Vec3{}) {
                point = knockAwayPoint(target->node(), target->agentHelperTr);
            } else {
                const Ref<Node> helper = explosion.explosionHelperTr;
                // The rocket's angle gives the direction, and the point lies ten units from the
                // blast's centre, not from the agent. An angle of 0 becomes 90 degrees, which is
                // straight up.
                point =
                    Vec3{helper->position().xy() + Vec2::fromAngle(target->hitByRocket.z + 90) * kKnockToDistance, 0};
            }
            const Vec2 velocity = target->rb ? target->rb->velocity() : Vec2{};
            own->objectMult->CmdExplosionHitObject2(target->objectNetID, explosion.explosionNetID, point,
                                                    static_cast<int>(kAgentKnockBack), target->tr->position(),
                                                    velocity);
        }
    }

    void run(Ref<Node> hitObject) const {
        if (hitObject->tag == "AgentSprite") {
            // An agent can be touched through several colliders. Each is traced back to the one
            // sprite node, so that objectList knows the agent by a single entry and hits it once.
            const Ref<AgentColliderBox> box = hitObject->get<AgentColliderBox>();
            if (box && box->objectSprite) {
                hitObject = box->objectSprite->node();
            } else if (const Ref<Node> boxes = hitObject->find("AgentHitboxColliders")) {
                const Ref<AgentColliderBox> inner = boxes->childAt(0)->get<AgentColliderBox>();
                if (inner && inner->objectSprite) {
                    hitObject = inner->objectSprite->node();
                }
            }
        }
        if (explosion.objectList.contains(hitObject) || explosion.canHit <= 0) {
            return;
        }
        // Added before any decision about peers, so a thing that is ignored or only shown as hit
        // is also used up for later trigger calls.
        explosion.objectList.add(hitObject);
        // On a client, such an explosion acts only on the client's own agent. Everything else is
        // left alone, without even a flash.
        if (!server() && explosion.mustSpawnOnClients) {
            const Ref<ObjectSprite> sprite = hitObject->get<ObjectSprite>();
            if (!(sprite && sprite->agent == gc->playerAgent)) {
                return;
            }
        }
        if (showOnlyOnServer(hitObject)) {
            return;
        }
        const std::string& tag = hitObject->tag;
        if (tag == "ObjectRealSprite") {
            hitWorldObject(hitObject);
        } else if (tag == "ItemImage") {
            hitItem(hitObject);
        } else if (tag == "AgentSprite") {
            hitAgent(hitObject);
        } else if (tag == "Fire") {
            hitFire(hitObject);
        } else if (tag == "Wall") {
            hitWall(hitObject);
        }
    }
};

}  // namespace

void Explosion::ExplosionHit(Ref<Node> hitObject, bool fromClient) {
    // An empty node is ignored. The BlastHit lives only for this call, so anything that must last
    // until the next target has to be kept in the explosion.
    if (hitObject) {
        BlastHit{*this, fromClient}.run(hitObject);
    }
}

}  // namespace gorvanth
