// Every push that a body takes: knock-backs with their bouncy phase and stun lock, bumps, lunges, throws and spills.
#include <algorithm>

#include "agents/agent.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/combat.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/item.h"
#include "net/call_records.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "weapons/melee.h"

namespace gorvanth {
namespace {

constexpr float kMaxStrength = 360;
// Strength 100 becomes an impulse of 5. The push cap of 15 is thus reached at strength 300, before
// kMaxStrength, and the lunge cap of 30 only at 600, which KnockForward can get because it does
// not limit its strength first.
constexpr float kImpulsePerStrength = 5 * 0.01F;
constexpr float kPushCap = 15;
constexpr float kLungeCap = 30;
constexpr float kSpillStep = 0.16F;

/// The impulse of a strength, capped.
float cappedPush(float strength, float cap) {
    return clamp(strength * kImpulsePerStrength, 0.0F, cap);
}

/// Remembers a node's rotation and puts it back when the push is done.
class HeldRotation {
public:
    explicit HeldRotation(Ref<Node> node) : node_(node), rotation_(node->rotation()) {}
    // A copy would put the rotation back a second time, possibly after somebody else has turned
    // the node, so copying is ruled out.
    HeldRotation(const HeldRotation&) = delete;
    HeldRotation& operator=(const HeldRotation&) = delete;
    ~HeldRotation() { node_->setRotation(rotation_); }

private:
    Ref<Node> node_;
    float rotation_;
};

/// The steps that every knock-back but the bump and the lunge opens with. False when the thing must not move.
bool beginKnockBack(Movement& m, Ref<PlayfieldObject> knockerObject) {
    if (m.isAgent) {
        if (m.agent->disappeared()) {
            return false;
        }
        // Stored before any impulse, so it is the place where the push began.
        m.agent->knockBackFrom = m.tr->position();
    }
    m.SetRecentlyKnockedBack(knockerObject);
    m.playfieldObject->knockedByObject = knockerObject;
    return true;
}

/// A dead agent that a client controls is left to that client.
bool leftToClient(const Movement& m, bool skipForLerpTests) {
    if (!m.isAgent || skipForLerpTests || !gc->multiplayerMode || !gc->serverPlayer) {
        return false;
    }
    return m.agent->dead() && m.agent->objectMultPlayfield && m.agent->objectMultPlayfield->clientHasControl;
}

// Keeps a single recovery timer per body. Without the stop, the timer of an earlier push would end
// the bouncy phase of the newer one too soon.
void restartKnockBackAfter(Movement& m, float strength) {
    if (m.knockBackAfterCoroutine) {
        m.knockBackAfterCoroutine.stop();
    }
    m.knockBackAfterCoroutine = m.start(m.KnockBackAfter(strength), "KnockBackAfter");
}

// Turning toward the other node is only a way to get the direction: the impulse goes against the
// angle that the body then has, and the held rotation comes back when the function ends.
void pushAwayFrom(Movement& m, Ref<Node> other, float strength) {
    const HeldRotation held(m.tr);
    m.RotateToObject(other);
    m.rb->addImpulse(-Vec2::fromAngle(m.rb->rotation()) * cappedPush(strength, kPushCap));
}

}  // namespace

// Turns a raw strength into the one that this body feels, in a fixed order: traits, limit,
// challenge, limit again, and last the cases that must not move at all. Strength 200 with
// KnockbackMore is 300; BigKnockbackForAll would make that 450, and the second limit brings it to
// 360. Anything but an agent only gets the limit.
float Movement::FindKnockBackStrength(float strength) {
    if (!isAgent) {
        return clamp(strength, 0.0F, kMaxStrength);
    }
    // Traits stop counting once an agent is dead, except during the death itself, while justDied
    // is still set.
    const bool longDead = agent->dead() && !agent->justDied;
    if (!longDead) {
        const Ref<StatusEffects> effects = agent->statusEffects;
        // Only one trait applies, and the first in this order wins: KnockbackMore hides both of
        // the others.
        if (effects->hasTrait("KnockbackMore")) {
            strength *= 1.5F;
        } else if (effects->hasTrait("KnockbackLess")) {
            strength /= 1.5F;
        } else if (effects->hasTrait("KnockbackLess2")) {
            strength *= 0.5F;
        }
    }
    strength = clamp(strength, 0.0F, kMaxStrength);
    if (gc->hasChallenge("BigKnockbackForAll")) {
        strength = clamp(strength * 1.5F, 0.0F, kMaxStrength);
    }
    if (agent->disappeared() || agent->mechEmpty) {
        strength = 0;
    }
    // A guarded corpse stays where it is, but the push of the killing blow and a body that fell
    // into a hole are exempt.
    if (agent->oma->bodyGuarded() && agent->dead() && !agent->fellInHole() && !agent->justDied) {
        strength = 0;
    }
    return strength;
}

// Marks the body in networked games only. A client marks every push. The server marks those
// without a knocker, those from a player who is not local, and those from bullets and explosions.
void Movement::SetRecentlyKnockedBack(Ref<PlayfieldObject> knockerObject) {
    if (!gc->multiplayerMode) {
        return;
    }
    bool mark = !gc->serverPlayer || !knockerObject;
    if (!mark) {
        const std::string& kind = knockerObject->playfieldObjectType;
        if (kind == "Agent") {
            const Ref<Agent> knocker = knockerObject->playfieldObjectAgent;
            mark = knocker && knocker->isPlayer != 0 && !knocker->localPlayer;
        } else {
            mark = kind == "Bullet" || kind == "Explosion";
        }
    }
    if (mark) {
        playfieldObject->recentlyKnockedBack = 2;
    }
}

// The usual order of a knock-back: normal physics first, then the impulse, then the collider, and
// last the bouncy phase, which replaces the normal physics. A strength of 0 gives no impulse but
// still runs the bouncy phase and the stun lock of an agent.
void Movement::KnockBack(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject) {
    if (!beginKnockBack(*this, knockerObject)) {
        return;
    }
    strength = FindKnockBackStrength(strength);
    SetPhysics("Normal");
    pushAwayFrom(*this, other, strength);
    TurnOnCollisionMult(false);
    BouncyPhysics(strength);
}

// Leaves out FindKnockBackStrength, so traits, the challenge and the zero cases do not alter the
// push. The cap of 15 on the impulse still holds.
void Movement::KnockBackSameForEveryone(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject) {
    if (!beginKnockBack(*this, knockerObject)) {
        return;
    }
    SetPhysics("Normal");
    pushAwayFrom(*this, other, strength);
    TurnOnCollisionMult(false);
    BouncyPhysics(strength);
}

// Applies the impulse without touching the physics mode, so neither a bouncy phase nor a stun lock
// follows.
void Movement::KnockBackCharge(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject) {
    if (!beginKnockBack(*this, knockerObject)) {
        return;
    }
    pushAwayFrom(*this, other, FindKnockBackStrength(strength));
    TurnOnCollisionMult(false);
}

void Movement::KnockBackRocket(Vec3 rot, float strength, Ref<PlayfieldObject> knockerObject) {
    if (!beginKnockBack(*this, knockerObject)) {
        return;
    }
    strength = FindKnockBackStrength(strength);
    SetPhysics("Normal");
    {
        const HeldRotation held(tr);
        tr->setRotation(rot.z - 90);
        // Pushing against the right axis of a node turned by rot.z - 90 sends the body along the
        // up axis of rot.z: for rot.z = 0 the right axis is (0, -1) and the push goes to (0, 1).
        rb->addImpulse(-tr->right() * cappedPush(strength, kPushCap));
    }
    TurnOnCollisionMult(false);
    BouncyPhysics(strength);
}

void Movement::KnockBackItem(Ref<Node> other, float strength, Ref<PlayfieldObject> knockerObject) {
    if (!beginKnockBack(*this, knockerObject)) {
        return;
    }
    strength = FindKnockBackStrength(strength);
    SetPhysics("Normal");
    const Vec2 itemWasAt = other->get<Movement>()->prevPosition;
    // The direction is taken from where the item was before, and it is neither normalized nor
    // capped, so distance scales the push. At 0.5 apart, strength 100 gives an impulse of 50. The
    // other node must carry a Movement.
    rb->addImpulse((tr->position().xy() - itemWasAt) * strength);
    BouncyPhysics(strength);
}

// Skips the common opening steps, so a bump neither sets knockBackFrom nor marks the body as
// recently knocked back. It starts no bouncy phase either.
void Movement::KnockBackBump(Ref<PlayfieldObject> other, float strength, Ref<PlayfieldObject> knockerObject) {
    if (isAgent && agent->disappeared()) {
        return;
    }
    knockBackBumpedRecently = true;
    playfieldObject->knockedByObject = knockerObject;
    strength = FindKnockBackStrength(strength);
    // Declared outside the block because KnockBackBumpWait2 takes the same impulse to repeat it.
    // It has no cap of its own, so the strength limit of 360 allows up to 18 here.
    Vec2 force;
    {
        const HeldRotation held(tr);
        RotateToObject(other);
        force = -Vec2::fromAngle(rb->rotation()) * (strength * kImpulsePerStrength);
        rb->addImpulse(force);
    }
    start(KnockBackBumpWait(), "KnockBackBumpWait");
    if (knockBackBumpCoroutine) {
        knockBackBumpCoroutine.stop();
    }
    knockBackBumpCoroutine = start(KnockBackBumpWait2(force), "KnockBackBumpWait2");
    continueBumping = false;
}

void Movement::KnockBackBullet(float rotation, float strength, bool offset, Ref<PlayfieldObject> knockerObject) {
    const bool lerpTests = isAgent && agent->testingNewClientLerps;
    // The check for the client comes first so that a body left to its client is not even marked as
    // knocked.
    if (leftToClient(*this, lerpTests) || !beginKnockBack(*this, knockerObject)) {
        return;
    }
    if (lerpTests) {
        const Vec3 at = tr->position();
        logError(fmt::format("{} - {}, {}, {} - {} - {} - {} - ({}, {}, {}) - {} - {}", rotation, 0, 0, rotation,
                             strength, offset, knockerObject ? knockerObject->debugName() : "None", at.x, at.y, at.z,
                             agent->dead(),
                             agent->objectMultPlayfield && agent->objectMultPlayfield->clientHasControl));
    }
    strength = FindKnockBackStrength(strength);
    SetPhysics("Normal");
    // BouncyPhysics returns at once for a node not tagged as an agent, so the timer that restores
    // the physics of such a thing has to be started here.
    if (!isAgent) {
        restartKnockBackAfter(*this, strength);
    }
    {
        const HeldRotation held(tr);
        tr->setRotation(rotation);
        // Without offset the push follows the up axis of the given rotation, with it the right
        // axis: rotation 0 gives (0, 1) or (1, 0).
        const float angle = offset ? rotation - 90 : rotation;
        const Vec2 push = Vec2::fromAngle(angle + 90) * cappedPush(strength, kPushCap);
        if (lerpTests) {
            logError(fmt::format("{} - {} - ({}, {}) - ({}, {}) - {}", strength, angle, push.x, push.y,
                                 rb->velocity().x, rb->velocity().y, Time::sinceSceneLoad()));
        }
        rb->addImpulse(push);
    }
    TurnOnCollisionMult(false);
    BouncyPhysics(strength);
    // The server passes on the push of a mind-controlled agent that is not its local player. The
    // strength sent is the adjusted one, and the knocker must exist because its net id goes along.
    if (isAgent && gc->multiplayerMode && gc->serverPlayer && agent->oma->mindControlled() && !agent->localPlayer &&
        knockerObject) {
        agent->objectMult->RpcKnockBack(Quaternion::aroundZ(rotation), strength, offset, knockerObject->objectNetID,
                                        rb->velocity());
    }
}

void Movement::KnockBackBullet(Ref<Node> other, float strength, bool offset, Ref<PlayfieldObject> knockerObject) {
    KnockBackBullet(other->rotation(), strength, offset, knockerObject);
}

// Replaces the velocity instead of adding an impulse. The strength therefore does not scale the
// movement; for an agent it only sets how long the bouncy phase lasts.
void Movement::KnockbackSpecificVelocity(Vec2 myVelocity, float strength, Ref<PlayfieldObject> knockerObject) {
    if (leftToClient(*this, false) || !beginKnockBack(*this, knockerObject)) {
        return;
    }
    strength = FindKnockBackStrength(strength);
    SetPhysics("Normal");
    if (!isAgent) {
        restartKnockBackAfter(*this, strength);
    }
    rb->setVelocity(myVelocity);
    TurnOnCollisionMult(false);
    BouncyPhysics(strength);
}

void Movement::KnockBackSpecificAngleFromPoint(float rotation, float strength, float specificAngle,
                                               Ref<PlayfieldObject> knockerObject) {
    if (!beginKnockBack(*this, knockerObject)) {
        return;
    }
    strength = FindKnockBackStrength(strength);
    SetPhysics("Normal");
    {
        const HeldRotation held(tr);
        tr->setRotation(rotation);
        // The extra angle is counted from the up axis of the rotation: rotation 0 with a
        // specificAngle of 90 gives 180 degrees, a push to (-1, 0).
        rb->addImpulse(Vec2::fromAngle(rotation + specificAngle + 90) * cappedPush(strength, kPushCap));
    }
    TurnOnCollisionMult(false);
    BouncyPhysics(strength);
}

void Movement::KnockBackSpecificAngleFromPoint(Ref<Node> other, float strength, float specificAngle,
                                               Ref<PlayfieldObject> knockerObject) {
    KnockBackSpecificAngleFromPoint(other->rotation(), strength, specificAngle, knockerObject);
}

void Movement::KnockForward(float rotation, float strength, bool offset) {
    if (agent->disappeared()) {
        return;
    }
    agent->knockBackFrom = tr->position();
    // An agent that is controlling somebody at this moment is not moved. Having the ability alone
    // is not enough, hence the search for an agent under its control.
    if (agent->hasMindControl) {
        for (const Ref<Agent>& other : gc->agentList) {
            if (other->oma->mindControlled() && other->mindControlAgent == agent) {
                return;
            }
        }
    }
    {
        const HeldRotation held(tr);
        tr->setRotation(rotation);
        const float angle = offset ? rotation - 90 : rotation;
        float cap = kPushCap;
        // A lunge gets its own physics mode, which LungeAfter ends, and twice the usual cap.
        if (agent->melee && agent->melee->specialLunge) {
            SetPhysics("Lunge");
            start(LungeAfter(), "LungeAfter");
            cap = kLungeCap;
        }
        rb->addImpulse(Vec2::fromAngle(angle + 90) * cappedPush(strength, cap));
    }
    TurnOnCollisionMult(true);
}

void Movement::Throw(float strength) {
    // Uses its own scale: five times the strength, kept between 5 and 50. Strength 0.5 still gives
    // 5, strength 4 gives 20, and everything from 10 up gives 50.
    rb->addImpulse(tr->up() * clamp(strength * 5, 5.0F, 50.0F));
}

// Sends the body off along its up axis after turning it, and puts the old rotation back at the
// end. A towardObject takes precedence over an awayObject; with neither, the direction is the
// random angle.
void Movement::Spill(float strength, Ref<Node> towardObject, Ref<Node> awayObject) {
    const float startRotation = tr->rotation();
    int angle = 0;
    do {
        angle = rng::range(0, 360);
    } while (recentlySpilledAngles.contains(angle));
    recentlySpilledAngles.add(angle);
    // The list keeps the last five angles. That spreads out things spilled one after another, and
    // the drawing loop can still end because few values are barred.
    if (recentlySpilledAngles.size() == 6) {
        recentlySpilledAngles.removeAt(0);
    }

    if (towardObject) {
        RotateToObjectOffset(towardObject);
        MoveForwardTransform(kSpillStep);
    } else if (awayObject) {
        if (awayObject->name.find("Melee") != std::string::npos) {
            tr->setRotation(awayObject->get<Melee>()->meleeContainerTr->rotation() - 90);
        } else if (awayObject->name.find("Bullet") != std::string::npos || awayObject->tag == "Item") {
            tr->setRotation(awayObject->rotation());
        } else {
            tr->setRotation(static_cast<float>(angle));
        }
        const float facing = tr->rotation();
        // Scatters over the half circle around the source's facing. The strength passed in is
        // dropped for one between 50 and 120, an impulse between 2.5 and 6.
        tr->setRotation(rng::range(facing - 90, facing + 90));
        MoveForwardTransform(kSpillStep);
        strength = static_cast<float>(rng::range(50, 120));
    } else {
        tr->setRotation(static_cast<float>(angle));
    }
    rb->addImpulse(tr->up() * (strength * kImpulsePerStrength));
    tr->setRotation(startRotation);
}

void Movement::BouncyPhysics(float strength) {
    if (node()->tag != "Agent") {
        return;
    }
    agent->bouncy = true;
    const Ref<StatusEffects> effects = agent->statusEffects;
    // With skates, Slow or water the collider keeps the material it has. KnockBackAfter makes the
    // same test before it sets the normal material, so the two conditions must stay alike.
    if (!effects->hasTrait("RollerSkates") && !effects->hasTrait("RollerSkates2") &&
        !effects->hasStatusEffect("Slow") && !agent->underWater()) {
        myCircleCollider->setMaterial(*bouncyPhysics);
    }
    // The collider is switched off and on again after the material change, but for a disappeared
    // agent it stays off.
    myCircleCollider->setEnabled(false);
    if (!agent->disappeared()) {
        myCircleCollider->setEnabled(true);
    }
    SetPhysics("Bouncy");
    restartKnockBackAfter(*this, strength);
    // A hit during a running stun lock does not start another, so quick hits cannot prolong it.
    if (agent->stunLocked == 0) {
        stunLockCoroutine = start(StunLockAfter(), "StunLockAfter");
    }
}

// Ends the phase that a push began. Anything but an agent waits one frame and returns to ice or
// normal physics; an agent waits by strength and then gets its path, material, physics and
// collider restored.
Routine Movement::KnockBackAfter(float strength) {
    if (!isAgent) {
        co_await nextFrame();
        const Ref<Item> item = playfieldObject->playfieldObjectItem;
        SetPhysics(item && item->onIce ? "Ice" : "Normal");
        knockBackAfterCoroutine = nullptr;
        co_return;
    }
    // Strength 90 gives 0.3 seconds. Up to 60 the wait is 0.2, and from 150 on it is 0.5.
    co_await seconds(clamp(strength / 300, 0.2F, 0.5F));
    agent->bouncy = false;
    agent->pathfindingAI->rePath = true;
    if (!agent->arenaFighting) {
        rb->setContinuous(false);
    }
    const Ref<StatusEffects> effects = agent->statusEffects;
    if (!effects->hasTrait("RollerSkates") && !effects->hasTrait("RollerSkates2") &&
        !effects->hasStatusEffect("Slow") && !agent->underWater()) {
        myCircleCollider->setMaterial(*normalPhysics);
    }
    SetPhysics(agent->onIce ? "Ice" : "Normal");
    knockBackAfterCoroutine = nullptr;

    const bool remoteOnServer = gc->serverPlayer && agent->isPlayer != 0 && !agent->localPlayer;
    const bool remoteOnClient = !gc->serverPlayer && !agent->localPlayer;
    // An agent run by another peer ends with its collider off, after a further 0.3 seconds. One
    // run here gets it back unless it has disappeared.
    if (gc->multiplayerMode && (remoteOnServer || remoteOnClient)) {
        co_await seconds(0.3F);
        myCircleCollider->setEnabled(false);
    } else {
        myCircleCollider->setEnabled(false);
        if (!agent->disappeared()) {
            myCircleCollider->setEnabled(true);
        }
    }
}

// Passes through two stages of 0.2 seconds each. Both values differ from 0, which is what keeps
// BouncyPhysics from starting the routine again.
Routine Movement::StunLockAfter() {
    agent->stunLocked = 1;
    co_await seconds(0.2F);
    agent->stunLocked = 2;
    co_await seconds(0.2F);
    agent->stunLocked = 0;
}

// Concerns only agents that are no players in a networked game. The server leaves the collider on,
// while a client lends it for a limited time. A forward knock needs a clientBattle as well.
void Movement::TurnOnCollisionMult(bool knockingForward) {
    if (!gc->multiplayerMode || !isAgent || agent->isPlayer != 0) {
        return;
    }
    if (knockingForward && !agent->combat->clientBattle) {
        return;
    }
    agent->agentCollider->setEnabled(true);
    if (gc->serverPlayer) {
        return;
    }
    if (!agent->turnOnCollisionMult2Running) {
        start(TurnOnCollisionMult2(), "TurnOnCollisionMult2");
    } else {
        agent->turnOnCollisionMult2RunAgain = true;
    }
}

Routine Movement::TurnOnCollisionMult2() {
    agent->turnOnCollisionMult2Running = true;
    do {
        // The request is cleared before the wait, so one that arrives meanwhile buys another full
        // second. A push at 0.7 seconds keeps the collider on until 2 seconds, not 1.7.
        agent->turnOnCollisionMult2RunAgain = false;
        co_await seconds(1);
    } while (agent->turnOnCollisionMult2RunAgain);
    agent->turnOnCollisionMult2Running = false;
    if (!agent->combat->clientBattle) {
        agent->agentCollider->setEnabled(false);
    }
}

void Movement::ContinueBumping() {
    continueBumping = true;
}

Routine Movement::KnockBackBumpWait() {
    co_await seconds(0.2F);
    knockBackBumpedRecently = false;
}

// Repeats the bump's impulse on each physics step. It stops when KnockBackBumpWait clears
// knockBackBumpedRecently after 0.2 seconds, or when continueBumping is not set.
Routine Movement::KnockBackBumpWait2(Vec2 myForce) {
    while (knockBackBumpedRecently && continueBumping) {
        rb->addImpulse(myForce);
        co_await fixedStep();
    }
}

Routine Movement::LungeAfter() {
    co_await seconds(0.1F);
    SetPhysics(agent->onIce ? "Ice" : "Normal");
}

}  // namespace gorvanth
