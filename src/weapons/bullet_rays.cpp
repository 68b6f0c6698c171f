// Where sprays and the held beam stop: the aim that they follow, the ray that finds the first obstacle, the beam's
// frame and the damage it does to what it stops at.
#include "agents/agent.h"
#include "agents/body/agent_collider_box.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "input/target.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/bullet.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/weapon_rules.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace weapons;

namespace {

// Doubles as the "nothing found" distance: a search that ends with this value has met no obstacle.
// kBeamHalfLength has to stay half of it (13.44 / 2 = 6.72), or an unobstructed beam is drawn to
// the wrong length.
constexpr float kRayLength = 13.44f;
constexpr int kRayHits = 20;
// Offset along the bullet's local up axis. Once the bullet is turned, the helper's world position
// gives the direction it faces.
constexpr Vec3 kAhead{0, 0.32f, 0};
constexpr float kRemoteAimRate = 15;
constexpr float kBeamDamageEvery = 0.05f;
constexpr float kAimPointEvery = 0.1f;
constexpr float kBeamHoldSeconds = 0.1f;
constexpr float kBeamPush = 15;
constexpr float kBeamHalfLength = 6.72f;
constexpr float kEmissionPerUnit = 150;
constexpr float kBeamNozzle = 0.32f;
constexpr int kBeamHate = Consts::defaultHate;

// Facing differs from BeamPoint only for a remote player, where it also turns the bullet smoothly.
// SprayPoint differs from BeamPoint for object agents and for agents that a client does not
// control.
enum class Use { Facing, BeamPoint, SprayPoint };

/// The object's facing as the bullet's z rotation, or none for an unknown facing.
std::optional<float> facingAngle(std::string_view direction) {
    // Degrees run counterclockwise from up, so W is 90 and E is 270.
    static constexpr std::pair<std::string_view, float> kAngles[] = {{"N", 0},   {"NE", 315}, {"E", 270}, {"SE", 225},
                                                                     {"S", 180}, {"SW", 135}, {"W", 90},  {"NW", 45}};
    for (const auto& [name, angle] : kAngles) {
        if (name == direction) {
            return angle;
        }
    }
    return std::nullopt;
}

// An ExtraSprite node sits one level deeper than other object colliders, so its object is on the
// grandparent, and both levels must exist. For other nodes a missing parent gives an empty
// reference.
Ref<ObjectReal> objectOfCollider(Ref<Node> node) {
    if (node->name.find("ExtraSprite") != std::string::npos) {
        return node->parent()->parent()->get<ObjectReal>();
    }
    return node->parent() ? node->parent()->get<ObjectReal>() : Ref<ObjectReal>();
}

/// The aim of a spray or beam: the table of who the shooter is on this peer.
struct Aim {
    // Resolving an aim may turn this bullet and move its dirHelper even though the methods are
    // const. Callers that need the old rotation must save it first.
    Bullet& bullet;
    Agent& shooter;

    Vec2 pointAhead(float angle) const {
        // The rotation is set before the helper is read, because the returned point depends on it.
        // The point is measured from the bullet, so the bullet should already be at the shooter.
        bullet.tr->setRotation(angle);
        bullet.dirHelper->setLocalPosition(kAhead);
        return bullet.dirHelper->position();
    }

    Vec2 objectFacingPoint() const {
        const Ref<ObjectReal> object = shooter.assignedObjectReal;
        if (!object) {
            return pointAhead(shooter.tr->rotation() - 90);
        }
        // An unknown facing leaves the bullet's current rotation in use.
        if (const std::optional<float> angle = facingAngle(object->direction())) {
            bullet.tr->setRotation(*angle);
        }
        bullet.dirHelper->setLocalPosition(kAhead);
        const Vec2 ahead = bullet.dirHelper->position();
        // Taking the offset from the bullet and adding it to the shooter's position makes the
        // result independent of where the bullet is. The rotation then goes back to 0.
        const Vec2 direction = ahead - bullet.tr->position().xy();
        bullet.tr->setRotation(0);
        return shooter.tr->position().xy() + direction;
    }

    /// Turns the bullet (for the facing) and tells where the aim points.
    Vec2 resolve(Use use) const {
        // The cases run from most to least direct knowledge of the aim: own input first, then the
        // aim point held by the gun for a remote player, then whatever an agent is fighting.
        const bool owner = isLocalPlayer(shooter) || shooter.objectAgent;
        if (owner) {
            if (shooter.controllerType == "Keyboard") {
                if (gc->sessionDataBig->trackpadMode) {
                    return pointAhead(shooter.tr->rotation() - 90);
                }
                bullet.movement->RotateToMouseTr(shooter.agentCamera);
                return mouseWorldPoint(shooter);
            }
            if (use == Use::SprayPoint && shooter.objectAgent) {
                return objectFacingPoint();
            }
            if (shooter.target && shooter.target->AttackTowardTarget()) {
                bullet.tr->setRotation(shooter.target->tr->rotation());
                return shooter.target->tr->position();
            }
            // The 90 degrees convert an angle measured from the x axis into the bullet's, which is
            // measured from up: 0 becomes -90, the same as E at 270.
            return pointAhead(shooter.gun->FindWeaponAngleGamepad() - 90);
        }
        if (shooter.isPlayer > 0 && shooter.outOfControl) {
            return towardObject(shooter.opponent);
        }
        if (shooter.isPlayer > 0) {
            const Vec2 aim = shooter.gun->holdAttackAimPoint;
            if (use == Use::Facing) {
                const float from = bullet.tr->rotation();
                const Vec2 toAim = aim - shooter.tr->position().xy();
                const float to = std::atan2(toAim.y, toAim.x) * kRadToDeg - 90;
                // The turn covers deltaTime * 15 of the gap, so a 0.02 s frame closes 30% of it
                // and a frame of 1/15 s or longer closes it all. Starting from the bullet's
                // present rotation carries the turn over from frame to frame.
                bullet.tr->setRotation(lerpAngle(from, to, clamp01(Time::deltaTime() * kRemoteAimRate)));
            }
            return aim;
        }
        if (shooter.oma && shooter.oma->mindControlled()) {
            return pointAhead(shooter.tr->rotation() - 90);
        }
        // The server aims such an agent at its opponent. Elsewhere a spray follows the gun's held
        // aim point and a beam follows the melee attack object.
        if (gc->serverPlayer) {
            return towardObject(shooter.opponent);
        }
        if (use == Use::SprayPoint) {
            return shooter.gun->holdAttackAimPoint;
        }
        return towardObject(shooter.melee->attackObject);
    }

    Vec2 towardObject(Ref<PlayfieldObject> target) const {
        // Without a target the aim falls back to the shooter's own facing, so a direction is still
        // available.
        if (!target) {
            return pointAhead(shooter.tr->rotation() - 90);
        }
        bullet.movement->RotateToObjectOffsetTr(target->tr);
        return target->tr->position();
    }
};

struct Candidate {
    // Starts at the full ray length, so point has meaning only once best has dropped below it.
    float best = kRayLength;
    Vec2 point;
};

// Changes found only when it returns true, so callers replace the stopping object exactly when the
// stopping point changes. A node at the same distance as the current best is refused, which keeps
// the earlier one.
bool closer(Candidate& found, Vec2 origin, const RayHit& hit) {
    if (distance(origin, hit.node->position()) >= found.best) {
        return false;
    }
    found.best = hit.distance;
    found.point = hit.node->position();
    return true;
}

}  // namespace

// Returns the beam's stopping point, or a zero vector when nothing is met, and leaves the object
// and distance in stoppingPointObject and stoppingPointDistance for BeamStep. It may turn the
// bullet while resolving the aim.
Vec2 Bullet::FindStoppingPoint() {
    stoppingPointObject = {};
    if (!agent) {
        stoppingPointDistance = kRayLength;
        return {};
    }
    const Vec2 origin = agent->tr->position();
    const Vec2 aim = Aim{*this, *agent}.resolve(Use::BeamPoint);
    // Only the direction of the aim counts: a point 0.32 ahead and a distant mouse position in
    // line with it both give a ray of 13.44.
    const List<engine::RayHit> hits =
        physics::raycastAll(origin, (aim - origin).normalized(), kRayLength, myLayerMask, kRayHits);
    Candidate found;
    const bool localShooter = agent->isPlayer > 0 && agent->localPlayer;
    for (int index = 0; index < hits.size(); ++index) {
        const engine::RayHit& hit = hits[index];
        // The server does not deal damage for a remote player's beam. A client starts from true
        // and is narrowed by the object and agent cases below.
        bool mayDamage = gc->serverPlayer ? (localShooter || agent->isPlayer == 0) : true;
        const std::string& tag = hit.node->tag;
        if (tag == "Wall") {
            if (closer(found, origin, hit)) {
                // A wall that takes over as the stopping point must drop the object found earlier,
                // or the beam would damage something behind the wall.
                stoppingPointObject = {};
            }
        } else if (tag == "ObjectRealSprite") {
            const Ref<ObjectReal> object = objectOfCollider(hit.node);
            if (!gc->serverPlayer) {
                mayDamage = mayDamage && localShooter;
            }
            const Ref<Window> window = object.as<Window>();
            // A window that lets bullets pass still stops the beam until its hitWindowOnce flag is
            // set.
            const bool candidate = object && (!object->bulletsCanPass || (window && !window->hitWindowOnce()));
            if (candidate && closer(found, origin, hit)) {
                stoppingPointObject = object;
            }
        } else if (tag == "AgentSprite" && hit.collider != cameFromCollider) {
            const Ref<AgentColliderBox> box = hit.node->get<AgentColliderBox>();
            const Ref<Agent> hitAgent = box && box->objectSprite ? box->objectSprite->agent : Ref<Agent>();
            if (!hitAgent) {
                continue;
            }
            // These rules leave a hit on a player to that player's own peer. When client A's beam
            // hits client B, the server refuses because A is remote to it, A refuses because B is
            // another player, and B accepts because its own player is hit.
            if (gc->multiplayerMode) {
                // Another peer's player counts as that peer's even while rage has taken it over.
                const bool hitOtherPlayer = isRemotePlayerAgent(*hitAgent);
                const bool hitThisPlayer = hitAgent == gc->playerAgent;
                if (gc->serverPlayer && (localShooter || agent->isPlayer == 0) && hitOtherPlayer) {
                    mayDamage = false;
                } else if (!gc->serverPlayer && (agent->isPlayer == 0 || isRemotePlayerAgent(*agent)) &&
                           !hitThisPlayer) {
                    mayDamage = false;
                } else if (!gc->serverPlayer && localShooter && hitOtherPlayer) {
                    mayDamage = false;
                }
            }
            // A ghost stops the beam even when bullets can pass it. The shooter is excluded
            // because the ray starts at its position.
            const bool candidate = (!hitAgent->bulletsCanPass || hitAgent->ghost) && hitAgent != agent &&
                                   hitAgent->DontHitAlignedCheck(agent);
            if (candidate && closer(found, origin, hit)) {
                stoppingPointObject = hitAgent;
                found.point = hitAgent->objectSprite->node()->position();
            }
        } else {
            continue;
        }
        if (!mayDamage) {
            // Only the object is cleared. Point and distance remain, so the beam is still drawn up
            // to the obstacle while BeamStep has nothing to damage.
            stoppingPointObject = {};
        }
    }
    stoppingPointDistance = found.best;
    return found.best < kRayLength ? found.point : Vec2{};
}

// Finds where a spray fired by an agent or by an object stops, with {-1, -1} for no obstacle.
// Unlike the beam search it considers only walls and objects, so agents do not shorten a spray.
Vec2 Bullet::FindParticleStoppingPoint() {
    stoppingPointObject = {};
    Vec2 origin;
    Vec2 direction;
    if (agent) {
        origin = agent->tr->position();
        direction = Aim{*this, *agent}.resolve(Use::SprayPoint) - origin;
    } else if (objectReal) {
        if (const std::optional<float> angle = facingAngle(objectReal->direction())) {
            tr->setRotation(*angle);
        }
        dirHelper->setLocalPosition(kAhead);
        // The same facing offset as for object agents: E turns the bullet to 270 and gives a
        // direction along +x. The rotation is reset afterwards.
        direction = dirHelper->position().xy() - tr->position().xy();
        tr->setRotation(0);
        origin = objectReal->tr->position();
    } else {
        stoppingPointDistance = kRayLength;
        return {-1, -1};
    }
    const List<engine::RayHit> hits =
        physics::raycastAll(origin, direction.normalized(), kRayLength, myLayerMask, kRayHits);
    using enum bulletStatus;
    const bool waterKind = oneOf(bulletType, {Water, Water2, FireExtinguisher});
    // Kinds not listed here stop at a pass-through window once and go through it after it is
    // marked. The listed kinds are stopped by it each time.
    const bool passesHitWindows = !oneOf(bulletType, {Water, Water2, LeafBlower, FireExtinguisher, ResearchGun});
    Candidate found;
    Ref<Window> windowToMark;
    for (int index = 0; index < hits.size(); ++index) {
        const engine::RayHit& hit = hits[index];
        if (hit.node->tag == "Wall") {
            if (closer(found, origin, hit)) {
                stoppingPointObject = {};
            }
        } else if (hit.node->tag == "ObjectRealSprite") {
            const Ref<ObjectReal> object = objectOfCollider(hit.node);
            if (!object) {
                continue;
            }
            const Ref<Window> window = object.as<Window>();
            bool candidate = false;
            if (object->bulletsCanPass) {
                if (window && !(passesHitWindows && window->hitWindowOnce())) {
                    candidate = true;
                    if (passesHitWindows) {
                        windowToMark = window;
                    }
                }
            } else {
                // Water kinds go through solid objects, and an object that sprays does not block
                // its own spray.
                candidate = object != objectReal && !waterKind;
            }
            if (candidate && closer(found, origin, hit)) {
                stoppingPointObject = object;
            }
        }
    }
    // A window is marked only if it is still the stopping object after all hits are compared. With
    // a nearer wall in front it stays unmarked.
    if (windowToMark && stoppingPointObject == Ref<PlayfieldObject>(windowToMark)) {
        windowToMark->setHitWindowOnce(true);
        RayHit(windowToMark);
    }
    stoppingPointDistance = found.best;
    return found.best < kRayLength ? found.point : Vec2{-1, -1};
}

// Applies one beam hit to an agent; other targets are ignored. Agents weak to beams take damage,
// others take it only on a spillWater tile, and both are pushed back.
void Bullet::RayHit(Ref<PlayfieldObject> target) {
    if (!target || target->playfieldObjectType != "Agent") {
        return;
    }
    const Ref<Agent> victim = target.as<Agent>();
    if (victim->oma->hidden()) {
        victim->statusEffects->BecomeNotHidden();
    }
    const bool weakToBeams = victim->ghost || victim->specialAbility == "WerewolfTransform" ||
                             oneOf(victim->agentName(), {"WerewolfB", "Vampire"}) || victim->zombified ||
                             victim->underWater();
    if (weakToBeams) {
        if (agent && agent->ghost) {
            victim->Damage(Ref<Bullet>(this));
        } else {
            // Damage reads the amount from the bullet, and the same bullet hits again on later
            // steps. Without restoring the value, a damage of 5 would go out as 10, then 20, then
            // 40.
            const int own = damage;
            damage *= 2;
            victim->Damage(Ref<Bullet>(this));
            damage = own;
        }
    } else if (const Shared<TileData> tile = gc->tileInfo->GetTileData(victim->tr->position());
               tile && tile->spillWater) {
        damage = 1;
        victim->Damage(Ref<Bullet>(this));
    }
    victim->movement->KnockBackBullet(node(), kBeamPush, false, Ref<Bullet>(this));
    // A bullet without a shooter has nobody to blame, so hate and the last-hit records are
    // skipped.
    if (agent) {
        victim->relationships->AddRelHate(agent, kBeamHate);
        victim->SetJustHitByAgent(agent);
        victim->justHitByAgent2 = agent;
        victim->lastHitByAgent = agent;
    }
}

// Runs one step of the held beam: aim, find the stop, stretch the beam to it, deal timed damage,
// share the aim, then check for the end. The returns inside leave only the lambda, and control
// then reaches the test of ok.
void Bullet::BeamStep() {
    const bool ok = guarded("Ghost Gibber Error", Ref<Bullet>(this), [&] {
        if (!agent) {
            DestroyMe(true);
            return;
        }
        // The previous step left the bullet half a beam ahead, so it goes back to the shooter
        // before aim points are measured from it.
        tr->setPositionXY(agent->tr->position());
        agent->gun->visibleTime = kGunVisibleSeconds;
        const Aim aim{*this, *agent};
        aim.resolve(Use::Facing);
        const float facing = tr->rotation();
        const Vec2 stop = FindStoppingPoint();
        // FindStoppingPoint may have turned the bullet straight to the aim. Restoring the facing
        // keeps the smoothed turn and sets the direction of the move below.
        tr->setRotation(facing);
        ParticleSettings* beam = nullptr;
        if (particles) {
            if (const Ref<ParticleSystem> system = particles->get<ParticleSystem>()) {
                beam = &system->settings;
            }
        }
        const Vec3 scale = tr->localScale();
        if (stop != Vec2{}) {
            // The bullet is centred halfway along the beam. For a stop at 6 it moves 3 and gets a
            // y scale of 3, with an emission rate of 900 and a shape length of 5.68.
            const float half = stoppingPointDistance / 2;
            movement->MoveForwardTransform(half);
            tr->setLocalScale({scale.x, half, scale.z});
            if (beam) {
                beam->rate = kEmissionPerUnit * stoppingPointDistance;
                beam->shapeLength = stoppingPointDistance - kBeamNozzle;
            }
        } else {
            movement->MoveForwardTransform(kBeamHalfLength);
            tr->setLocalScale({scale.x, kBeamHalfLength, scale.z});
            if (beam) {
                beam->rate = kEmissionPerUnit * kRayLength;
                beam->shapeLength = kRayLength - kBeamNozzle;
            }
        }
        if (particles) {
            particles->setPositionXY(agent->tr->position());
            // The emitter starts 0.32 ahead of the shooter, which is why the shape length is
            // shorter by the same amount: 0.32 + 5.68 ends at 6.
            particles->setPositionXY(particles->position().xy() + particles->up() * kBeamNozzle);
        }
        timeToDamage += Time::deltaTime();
        if (timeToDamage >= kBeamDamageEvery) {
            // Dropping the remainder means at most one hit per step, however long the frame. With
            // 0.02 s steps the hit comes on the third, at 0.06, and the extra 0.01 is lost.
            timeToDamage = 0;
            if (stoppingPointObject) {
                RayHit(stoppingPointObject);
            }
        }
        const bool localShooter = agent->isPlayer > 0 && agent->localPlayer;
        if (gc->multiplayerMode && localShooter) {
            timeToSendAimPoint += Time::deltaTime();
            if (timeToSendAimPoint >= kAimPointEvery) {
                agent->objectMult->SendHoldAttackAimPoint(Aim{*this, *agent}.resolve(Use::BeamPoint));
                // Resolving the aim again may have turned the bullet, so the facing is put back
                // once more.
                tr->setRotation(facing);
                timeToSendAimPoint = 0;
            }
        }
        // One peer decides when the beam times out: the server for agents that are not players,
        // the local peer for its own player. Elsewhere the beam runs on until the gun's
        // stopHoldAttack is set.
        const bool owner = (agent->isPlayer == 0 && gc->serverPlayer) || localShooter;
        if (timeSinceLaunch >= kBeamHoldSeconds && owner) {
            bulletFireStopped = true;
            agent->objectMult->StopHoldAttack();
            DestroyMe(true);
            return;
        }
        if (agent->gun->stopHoldAttack) {
            gc->audioHandler->Fade(agent, "GhostGibberFire");
            gc->audioHandler->Fade(agent, "GhostGibberLoop");
            // The request is used up here; left set, it would end the gun's next beam on its first
            // step.
            agent->gun->stopHoldAttack = false;
            timeSinceLaunch = 0;
            timeToSendAimPoint = 0;
            bulletFireStopped = true;
            DestroyMe(true);
        }
    });
    if (!ok) {
        DestroyMe(true);
    }
}

}  // namespace gorvanth
