// The damage of one frame's shotgun pellets, applied after the frame as one hit.
#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_playfield.h"
#include "weapons/bullet.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

constexpr int kMediumBlood = 10;
constexpr int kHeavyBlood = 15;
/// A total at least this big shakes the screen even when nobody is a player.
constexpr int kShakingTotal = 10;

// Totals below 10 use the plain effect, 10 to 14 the medium and 15 upwards the large one. An
// inhuman target hit for 12 gives "BloodHitYellowMed".
std::string bloodEffect(const Agent& target, int total) {
    const bool yellow = target.inhuman || target.mechFilled || target.mechEmpty;
    const std::string base = yellow ? "BloodHitYellow" : "BloodHit";
    if (total >= kHeavyBlood) {
        return base + "Large";
    }
    return total >= kMediumBlood ? base + "Med" : base;
}

bool isPlayer(Ref<Agent> agent) {
    return agent && agent->isPlayer > 0;
}

bool isLocalPlayer(Ref<Agent> agent) {
    return agent && agent->localPlayer;
}

/// A client tells the server about a blast that its own player, or someone it controls, fired.
void reportToServer(PlayfieldObject& target, Agent& victim) {
    const Ref<Bullet> bullet = target.tickEndBullet;
    const Ref<Agent> shooter = bullet ? bullet->agent : Ref<Agent>();
    // Nothing is sent without a shooter or a direction helper, on the server itself, or when the
    // victim is this machine's own player.
    if (!shooter || gc->serverPlayer || !bullet->dirHelper || victim.localPlayer) {
        return;
    }
    const bool ours = shooter->localPlayer || shooter->mindControlAgent == gc->playerAgent;
    if (!ours) {
        return;
    }
    shooter->objectMultPlayfield->TempDisableNetworkTransform(&target);
    const Ref<Node> direction = bullet->dirHelper;
    // Moves the helper 10 units along its own y axis to read a world point in the bullet's
    // direction, then puts it back at its origin.
    direction->setLocalPosition({0, 10, 0});
    const Vec2 knockTo = direction->position().xy();
    direction->setLocalPosition({});
    int strength = 0;
    if (!victim.statusEffects->hasTrait("KnockbackLess2")) {
        // Matches the factors in TickEndAftermath: 6 damage gives 60, or 120 if the victim just
        // died. With the trait it stays 0.
        strength = target.tickEndDamage * (victim.justDied ? 20 : 10);
    }
    const Vec2 at = victim.tr->position().xy();
    // The local player reports through its own component. For a controlled agent the local
    // player's component is used instead, with the shooter's network id added.
    if (shooter->localPlayer) {
        shooter->objectMult->CmdBulletHitAgentTickEnd(target.objectNetID, bullet->bulletNetID, target.tickEndDamage,
                                                      knockTo, strength, at);
    } else {
        gc->playerAgent->objectMult->CmdBulletHitAgentTickEndNPC(
            shooter->objectNetID, target.objectNetID, bullet->bulletNetID, target.tickEndDamage, knockTo, strength, at);
    }
}

void settleAgent(PlayfieldObject& target) {
    Agent& victim = *target.playfieldObjectAgent;
    // Health changes before the report and the aftermath, since both read justDied and would
    // otherwise choose the knockback from the state before the blast.
    victim.statusEffects->ChangeHealth(static_cast<float>(-target.tickEndDamage), target.tickEndObject);
    reportToServer(target, victim);
    const Ref<Bullet> bullet = target.tickEndBullet;
    // Must come before TickEndAftermath, which starts the routine that clears tickEndShakes;
    // afterwards the blast would suppress its own blood.
    if (target.tickEndShakes && bullet) {
        gc->spawnerMain->SpawnParticleEffect(bloodEffect(victim, target.tickEndDamage), victim.tr->position(),
                                             bullet->tr->rotation());
    }
    target.TickEndAftermath(&victim, target.tickEndDamage, bullet ? bullet->agent : Ref<Agent>(), bullet,
                            target.tickEndRotation);
    // Back to 0, so TickEndDamage does not apply the same blast again next frame.
    target.tickEndDamage = 0;
    target.tickEndObject = {};
}

/// One strike for the owner, and one early break on a client, per blast rather than per pellet.
void settleObject(PlayfieldObject& target) {
    ObjectReal& object = *target.playfieldObjectReal;
    const Ref<Agent> shooter = target.tickEndBullet ? target.tickEndBullet->agent : Ref<Agent>();
    gc->OwnCheck(shooter, object.node(), "Normal", 1);
    target.shotgunHitsThisTick = false;
    if (object.damageImmediateOnClient) {
        object.DamagedObject(target.tickEndObject, toInt(object.damageTotal()));
    }
    // This tick's damage counts only for things that accumulate it. With 6 in total, 5 this tick
    // and a threshold of 10, such a thing reaches 11 and breaks, while another stays at 6.
    const float total =
        object.damageTotal() + (object.damageAccumulates() ? static_cast<float>(target.damageThisTick) : 0);
    if (total >= static_cast<float>(object.damageThreshold()) && !object.dontDestroyImmediateOnClient) {
        // The shake is centred on the shooter, or on the object when no shooter is known.
        const Vec2 at = shooter ? shooter->tr->position().xy() : object.tr->position().xy();
        gc->ScreenShake(0.2F, 80, at, shooter);
        gc->FreezeFrames(1);
        object.DestroyMe(true);
    }
}

}  // namespace

// An agent is settled by its summed damage, an object by its shotgun flag. The tick's damage is
// cleared last because settleObject still reads it.
void PlayfieldObject::TickEndDamage() {
    if (playfieldObjectType == "Agent" && tickEndDamage > 0) {
        settleAgent(*this);
    } else if (playfieldObjectReal && shotgunHitsThisTick) {
        settleObject(*this);
    }
    damageThisTick = 0;
}

void PlayfieldObject::TickEndAftermath(Ref<Agent> myAgent, int myDamage, Ref<Agent> bulletAgent, Ref<Bullet> myBullet,
                                       float myTickEndRotation) {
    float strength = 0;
    if (myAgent->justDied) {
        // When no player is involved, a death brings no shake, freeze or knockback from here, but
        // the pause in blood and shakes still starts.
        if (!isPlayer(myAgent) && !isPlayer(bulletAgent)) {
            start(StopTickEndShakes(), "StopTickEndShakes");
            return;
        }
        if (isLocalPlayer(myAgent) || isLocalPlayer(bulletAgent)) {
            gc->ScreenShake(0.25F, 160, myAgent->tr->position().xy(), bulletAgent);
            gc->FreezeFrames(2);
        }
        // The body is stopped first, so the knockback starts from rest instead of adding to
        // earlier motion.
        myAgent->rigidBody2D->setVelocity({});
        myAgent->rigidBody2D->setAngularVelocity(0);
        // A killing blast pushes twice as hard as one that is survived: 8 damage gives 160 here
        // and 80 below.
        strength = static_cast<float>(myDamage) * 20;
    } else {
        const Ref<Agent> credited = isPlayer(bulletAgent) ? bulletAgent : (isPlayer(myAgent) ? myAgent : Ref<Agent>());
        // A local player who is hit feels even a small blast; for other victims the total must
        // reach 10. Neither shakes during the pause set by StopTickEndShakes.
        if (tickEndShakes && (myDamage >= kShakingTotal || isLocalPlayer(myAgent))) {
            gc->ScreenShake(0.2F, 80, myAgent->tr->position().xy(), credited);
            gc->FreezeFrames(1);
        }
        strength = static_cast<float>(myDamage) * 10;
    }
    // The trait cancels only the push; shakes and freezes have already happened.
    if (!myAgent->statusEffects->hasTrait("KnockbackLess2")) {
        myAgent->movement->KnockBackBullet(myTickEndRotation, strength, false, myBullet);
    }
    start(StopTickEndShakes(), "StopTickEndShakes");
}

/// No blood and no small shakes for the next three frames.
Routine PlayfieldObject::StopTickEndShakes() {
    // Hits that land during the pause still do their damage and knockback. Only the blood and the
    // shake for survivors test this flag.
    tickEndShakes = false;
    for (int frame = 0; frame < 3; ++frame) {
        co_await nextFrame();
    }
    tickEndShakes = true;
}

}  // namespace gorvanth
