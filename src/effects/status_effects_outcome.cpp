// The last step of every change of health: a knock-out or a death at zero, the finishing of a downed body, and the
// choice of how a dead body bursts.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/health_change.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "hud/quests/quest_marker.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "tutorial/tutorial.h"
#include "weapons/bullet.h"
#include "weapons/melee.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// A ghost player above this health counts as already dead. At -40 or below the zero-health branch
// can run for it again.
constexpr float kGhostStillStanding = -40;
// A knocked-out body dies for good at this health or lower.
constexpr float kKnockedOutDies = -10;
// Health, or a single change, at or below this bursts a dead body. In the tutorial a blow of -10
// is enough.
constexpr float kGibBlow = -20;
constexpr float kTutorialGibBlow = -10;
// Speed of the push for each point of health lost: a change of -8 gives 240.
constexpr float kBulletPushPerDamage = 30;
constexpr Vec3 kDeadLightPosition{0, -0.2F, 0};

bool isPlayer(const Agent& agent) {
    return agent.isPlayer >= 1;
}

// These deaths leave a frozen agent in its ice, where other damage would break it free.
bool statusEffectDeath(std::string_view method) {
    return oneOf(method, {"Poison", "Nicotine", "Acid", "Cyanide"});
}

// Working state for one change of health. It holds references to the caller's objects, so it must
// not outlive the call; settleHealth builds it, runs it and drops it in one statement. The flags
// are settled early in run and then read by the later steps.
struct OutcomeStep {
    StatusEffects& effects;
    Agent& agent;
    Ref<Agent> self;
    const HealthChange& change;
    // False on a machine that holds another person's player in multiplayer. There the outcome is
    // not decided, and only the animation change and the final clearing take place.
    bool decides = true;
    // True when an agent that is not a player goes down on a machine that is not the server.
    bool killedOnClient = false;
    bool freshZeroRan = false;
    // Set by finishBody and read by normalGib, where it makes a finished body burst in the
    // tutorial whatever the size of the blow.
    bool finishedBody = false;

    bool bodyGuarded() const { return agent.oma->bodyGuarded(); }

    // Picks one of two paths, a first fall to zero or the finishing of a downed body, then lets
    // bodies decide about bursting. The two never both run in one call.
    void run() {
        decides = !(gc->multiplayerMode && isPlayer(agent) && !agent.localPlayer);
        killedOnClient = !gc->serverPlayer && !isPlayer(agent);
        // Faked death does not count as dead. A ghost player at -10 does, while one at -45 does
        // not.
        const bool alreadyDead =
            (agent.dead() && !agent.fakeDead) || (agent.ghost && isPlayer(agent) && agent.health > kGhostStillStanding);
        // Someone knocked out while asleep still plays the sleeping animation; this changes it to
        // the dead one.
        if (agent.sleepKnockedOut && agent.agentHitboxScript && agent.agentHitboxScript->wholeBodyAnimType == "Sleep") {
            agent.agentHitboxScript->PlayWholeBodyAnim("Dead");
        }
        if (decides && !alreadyDead && agent.health <= 0 && !agent.mechEmpty && agent.agentName() != "MechEmpty") {
            freshZeroRan = true;
            // A pilot who leaves the mech is not dead, so the burst step is skipped along with the
            // clearing at the end.
            if (!freshZero()) {
                return;
            }
        } else if (decides && ((agent.KnockedOut() && agent.health <= kKnockedOutDies) ||
                               (agent.FellInHole() && agent.health <= 0) || agent.burnt)) {
            // Reached by a knocked-out body at -10 or less, by one in a hole at zero or less, and
            // by a burnt one at any health.
            finishBody();
        }
        if (decides) {
            bodies();
        }
        // These describe the latest hit only. They are cleared after bodies, because normalGib
        // still reads bloodyMessed and justHitByAgent2.
        agent.bloodyMessed = false;
        agent.slippedOnBananaPeel = false;
        agent.justHitByAgent2 = {};
    }

    /// False when a mech pilot leaves its mech instead of dying, which ends the call.
    bool freshZero() {
        // A suicide skips the way out and dies together with the mech.
        if (agent.mechFilled && !agent.suiciding && !agent.suicided) {
            leaveMech();
            return false;
        }
        const bool rubber =
            change.extraVar == 2 || (change.damager && change.damager->isBullet && change.damager.as<Bullet>() &&
                                     change.damager.as<Bullet>()->rubber);
        // The knock-out has to be set before the steps below, since they ask KnockedOut() to
        // choose sounds, resurrection and the kind of death.
        if (rubber) {
            agent.setKnockedOut(true);
            agent.knockedOutLocal = true;
        }
        // A bodyguarded agent never rises as a zombie, so both marks are removed before
        // decideZombie reads them.
        if (bodyGuarded()) {
            agent.zombified = false;
            agent.zombieWhenDead = false;
            if (!effects.hasStatusEffect("Resurrection") && !agent.fellInHoleWhileDead) {
                gc->quests->AddBigQuestPoints(agent.employer, self, "BodyguardKill");
            }
        }
        // The order matters. Effects lost by being downed go first, then resurrection is decided
        // from what remains, and the zombie choice comes last because it gives way to a
        // resurrection already granted.
        loseResurrectionWhenDowned();
        decideResurrection();
        decideZombie();
        werewolfTurnsBack();
        agent.movement->StopChargingForward();
        if (isPlayer(agent)) {
            effects.RechargeSpecialAbilityImmediate();
        }
        downedSounds(rubber);
        if (gc->levelType == "Tutorial") {
            gc->tutorial->KillAgent(self);
        }
        pushOfKillingBullet();
        // Leaves hiding and uses up a worn box. It comes before RemoveInvisibleLimited, which acts
        // only on an invisible agent; that still works, because unhiding keeps the agent invisible
        // while the limited effect is on.
        effects.ExitBox(true);
        effects.RemoveInvisibleLimited();
        nameCustomKiller();
        // Read before SetupDeath and handed to creditKill, so the credit does not depend on what
        // the death does to the mind control.
        const Ref<Agent> controller = agent.oma->mindControlled() ? agent.mindControlAgent : Ref<Agent>();
        const bool coopGame = gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
        // A player in a shared game waits to return as a ghost or for an arcade continue, unless
        // only knocked out. One who will resurrect, or who plays alone, goes through dieAlone
        // instead.
        if (coopGame && isPlayer(agent) && !agent.resurrect) {
            effects.SetupDeath(change.damager, killedOnClient, false);
            if (!agent.KnockedOut()) {
                if (gc->arcadeMode) {
                    effects.start(effects.WaitForArcadeContinue(), "WaitForArcadeContinue");
                } else {
                    effects.start(effects.WaitForGhostRespawn(), "WaitForGhostRespawn");
                }
            }
            return true;
        }
        dieAlone(controller);
        return true;
    }

    // The server changes the pilot back and announces it. A client can only ask, and
    // clientMechTransforming keeps further hits from asking again while the flag is set.
    void leaveMech() {
        if (agent.oma->fellInHole() || effects.clientMechTransforming) {
            return;
        }
        if (gc->serverPlayer) {
            effects.MechTransformBackStart(true);
            agent.objectMult->SpecialAbility("MechTransformBackDead", {});
        } else {
            agent.objectMult->SpecialAbility("MechTransformBackStartDead", {});
            effects.clientMechTransforming = true;
        }
    }

    // A downed agent that is not a player loses Resurrection, so decideResurrection will not find
    // it. In a hole the effect goes without showing text.
    void loseResurrectionWhenDowned() {
        const bool downed = agent.KnockedOut() || agent.arrested() || agent.FellInHole();
        if (!isPlayer(agent) && downed && !bodyGuarded() && effects.hasStatusEffect("Resurrection")) {
            effects.RemoveStatusEffect("Resurrection", {.showText = !agent.FellInHole()});
        }
        // While possessing, a timed Resurrection is removed and an endless one kept.
        // decideResurrection brings a possessing agent back without needing the effect.
        if (agent.possessing) {
            for (int i = 0; i < effects.StatusEffectList.size(); i++) {
                const Shared<StatusEffect> effect = effects.StatusEffectList[i];
                if (effect->statusEffectName == "Resurrection") {
                    if (!effect->infiniteTime) {
                        effects.RemoveStatusEffect("Resurrection");
                    }
                    // Stops at the first match, so the loop does not continue over a list that the
                    // removal may have changed.
                    break;
                }
            }
        }
    }

    // Only ever turns resurrect on. It is withheld after the game has ended, after a suicide, and
    // on a client for agents that are not players.
    void decideResurrection() {
        const bool backAgain =
            effects.hasStatusEffect("Resurrection") || effects.hasStatusEffect("ExtraLife") || agent.possessing;
        if (backAgain && !gc->menuGUI->endedGame && !killedOnClient && !agent.suicided) {
            agent.resurrect = true;
        }
    }

    bool risesAsZombie() const {
        return !agent.zombified && agent.zombieWhenDead && !isPlayer(agent) && !agent.inhuman &&
               agent.agentName() != "Alien" && !agent.FellInHole();
    }

    // Setting resurrect along with zombified also keeps the body whole, since normalGib leaves
    // alone anyone who will come back.
    void becomeZombie() {
        const Ref<Agent> hitter = agent.justHitByAgent2;
        if (hitter && hitter->zombified) {
            agent.zombifiedByAgent = hitter;
        }
        agent.zombified = true;
        agent.resurrect = true;
        bool playerIsZombie = false;
        // One player agent named Zombie is enough to keep the marker.
        for (int i = 0; i < gc->playerAgentList.size(); i++) {
            playerIsZombie = playerIsZombie || gc->playerAgentList[i]->agentName() == "Zombie";
        }
        if (agent.nonQuestObjectMarker && !playerIsZombie) {
            destroy(agent.nonQuestObjectMarker->node());
        }
    }

    // An agent that already has a resurrection is not turned. One that was a zombie before and has
    // an employer gets that employer recorded as the source.
    void decideZombie() {
        if (!agent.resurrect && risesAsZombie()) {
            becomeZombie();
        } else if (agent.resurrect && agent.zombified && agent.employer) {
            agent.zombifiedByAgent = agent.employer;
        }
    }

    // Applies to players only, and not to a mech. The server removes the effect itself and
    // announces it, while a client sends the start request instead.
    void werewolfTurnsBack() {
        if (!agent.transforming || killedOnClient || !isPlayer(agent) || agent.mechFilled ||
            effects.hasSpecialAbility("MechTransform") || agent.wasTransforming) {
            return;
        }
        logInfo("Remove Werewolf (Dead)");
        if (gc->serverPlayer) {
            effects.RemoveStatusEffect("WerewolfEffect");
            agent.objectMult->SpecialAbility("WerewolfTransformBackDead", {});
        } else {
            agent.objectMult->SpecialAbility("WerewolfTransformBackStartDead", {});
        }
    }

    // Does more than play sounds: for a knock-out it also shows the stars, resets health and
    // remembers that the agent was asleep.
    void downedSounds(bool rubber) {
        const Ref<AudioHandler> audio = gc->audioHandler;
        if (agent.KnockedOut()) {
            if (!audio->soundsPlaying.contains("ChloroformAgent") && !agent.arrested()) {
                audio->Play(self, rubber ? "AgentDie" : "AgentKnockOut");
            }
            if (!killedOnClient && !agent.arrested() && !agent.FellInHole() && !agent.disappeared()) {
                gc->spawnerMain->SpawnStateIndicator(self, "DizzyStars");
            }
            // Drops the overshoot. A hit down to -25 leaves 0, so the body is not already past the
            // -10 at which finishBody takes over.
            agent.health = 0;
            if (agent.sleeping()) {
                agent.sleepKnockedOut = true;
            }
            return;
        }
        if (agent.agentName() == "Robot") {
            audio->Play(self, "RobotDeath");
        } else if (!(agent.FellInHole() && !bodyGuarded())) {
            // A fall into a hole makes no death cry unless the agent is bodyguarded.
            audio->Play(self, "AgentDie");
        }
        if (isPlayer(agent)) {
            audio->Play(self, "PlayerDeath");
            effects.playedPlayerDeath = true;
        }
    }

    void pushOfKillingBullet() {
        // Only a lethal bullet handled on this side pushes the body; damage reported by a client
        // or left by an effect's end does not.
        const Ref<PlayfieldObject> damager = change.damager;
        if (change.cameFromClient != 0 || !damager || damager->go->tag != "Bullet" || damager->nonLethal ||
            agent.tickEndDamage != 0) {
            return;
        }
        // The old motion is stopped first, so the push alone sets speed and direction. The change
        // is negative for damage, hence the absolute value: -12 gives 360.
        agent.rb->setVelocity({});
        agent.rb->setAngularVelocity(0);
        agent.movement->KnockBackBullet(damager->go, std::abs(change.working) * kBulletPushPerDamage, false, damager);
    }

    /// A made-up character is named by its own name: the hitter when that is one, else the indirect killer.
    void nameCustomKiller() {
        const Ref<Agent> hitter = agent.justHitByAgent2;
        const Ref<Agent> indirect = agent.killedByAgentIndirect;
        if (hitter && hitter->agentName() == "Custom") {
            agent.deathKiller = hitter->agentRealName;
        } else if (indirect && indirect->agentName() == "Custom") {
            agent.deathKiller = indirect->agentRealName;
        }
    }

    /// Others see the body as dead, and its busy state shows nothing.
    void markDead() {
        gc->spawnerMain->SpawnStateIndicator(self, "NoAnim");
        agent.relationships->SetAllRel2("Dead");
    }

    /// The agent gives up its job and the one it follows; a bodyguarded agent keeps both.
    void dropDuties() {
        if (bodyGuarded()) {
            return;
        }
        // The job names and their codes describe the same thing and are cleared together.
        agent.job = "";
        agent.jobBig = "";
        agent.jobCode = jobType::None;
        agent.jobBigCode = jobType::None;
        agent.SetFollowing({});
        // One who will come back keeps its employer, which decideZombie may have recorded as the
        // zombie's source.
        if (!agent.resurrect) {
            agent.SetEmployerNullLate();
        }
    }

    // The death of an agent that is not a player, or of a player alone or about to resurrect.
    // After SetupDeath it stops movement and thinking, gives up the duties and credits the kill.
    void dieAlone(const Ref<Agent>& controller) {
        if (!gc->serverPlayer) {
            agent.killedOnClient = true;
        }
        effects.SetupDeath(change.damager, killedOnClient, false);
        agent.pathing = 0;
        agent.movement->PathStop();
        agent.SetBrainActive(false);
        agent.brainUpdate->slowAIWait = 0;
        // Only the server ends the goals. The first is held by a shared pointer, so it can shut
        // down its subgoals and itself before the list is emptied.
        if (gc->serverPlayer && agent.brain->Goals.size() > 0) {
            const Shared<Goal> first = agent.brain->Goals[0];
            agent.brain->RemoveAllSubgoals(first);
            first->Terminate();
            agent.brain->Goals.clear();
        }
        agent.inCombat = false;
        agent.inFleeCombat = false;
        if (isPlayer(agent) && agent.interactionHelper) {
            agent.interactionHelper->node()->setActive(false);
        }
        // A knocked-out body is not yet dead to others; finishBody marks it when it dies.
        if (!agent.KnockedOut()) {
            markDead();
        }
        dropDuties();
        agent.SetTraversable("");
        if (agent.lightReal) {
            agent.lightReal->node()->setLocalPosition(kDeadLightPosition);
        }
        creditKill(effects, change, controller, killedOnClient);
        // The protected agent must not go on counting a dead protector.
        if (agent.protectingAgent) {
            agent.protectingAgent->hasProtector = false;
        }
    }

    // Turns a downed body into a dead one. The knock-out is cleared first, because the later steps
    // treat a knocked-out body as still alive.
    void finishBody() {
        finishedBody = true;
        logInfo("Death Type 2: {}", describe(self));
        if (!gc->serverPlayer && agent.localPlayer && isPlayer(agent)) {
            agent.objectMult->CmdDieAfterKnockout();
        }
        // Must come before the knock-out is cleared just below, or the tutorial would never count
        // this kill.
        if (agent.KnockedOut() && gc->levelType == "Tutorial") {
            gc->tutorial->tutorialPeopleKilled++;
        }
        agent.setKnockedOut(false);
        agent.knockedOutLocal = false;
        agent.sleepKnockedOut = false;
        if (bodyGuarded()) {
            agent.zombified = false;
            agent.zombieWhenDead = false;
        }
        // A body that already counts as dead has had its repercussions, so they are not repeated.
        if (!agent.dead()) {
            effects.RealKillRepercussions(killedOnClient);
        }
        markDead();
        dropDuties();
        if (agent.isMayor) {
            gc->ending->SetMayorTurnover("Dead");
        }
        agent.SetTraversable("");
        if (agent.agentHitboxScript && agent.agentHitboxScript->eyesWBGO) {
            agent.agentHitboxScript->eyesWBGO->setActive(true);
        }
        if (!isPlayer(agent)) {
            agent.Say("");
            // Burnt bodies do not become zombies. They can still come back if resurrect was set
            // earlier, except out of a hole.
            if (risesAsZombie() && !agent.burnt) {
                becomeZombie();
                effects.start(effects.ResurrectSequence(), "ResurrectSequence");
            } else if (agent.resurrect && !agent.FellInHole()) {
                effects.start(effects.ResurrectSequence(), "ResurrectSequence");
            }
        } else {
            finishPlayer();
        }
        if (agent.agentHitboxScript) {
            agent.agentHitboxScript->wholeBodyMode = 0;
            agent.agentHitboxScript->SetWBSprites();
        }
    }

    // A possessing player always returns. SetupDeath runs either way, but a player who resurrects
    // needs neither a ghost nor a continue.
    void finishPlayer() {
        if (agent.possessing) {
            agent.resurrect = true;
        }
        effects.SetupDeath(change.damager, killedOnClient, false);
        if (agent.resurrect) {
            return;
        }
        // There is no body to wait beside in a hole, so the ghost appears at once instead of after
        // the wait.
        const auto ghostOrWait = [&] {
            if (agent.FellInHole()) {
                effects.RespawnAsGhost(false, false);
            } else {
                effects.start(effects.WaitForGhostRespawn(), "WaitForGhostRespawn");
            }
        };
        const auto arcadeContinue = [&] {
            logInfo("SETUPDEATH 2 {}", describe(self));
            effects.start(effects.WaitForArcadeContinue(), "WaitForArcadeContinue");
        };
        // Co-op and multiplayer are tested first and take the ghost route. Four players use a
        // continue in arcade mode and a ghost otherwise; a player alone gets a continue in arcade
        // mode and nothing more here.
        if (gc->coopMode || gc->multiplayerMode) {
            ghostOrWait();
        } else if (gc->fourPlayerMode) {
            if (gc->arcadeMode) {
                arcadeContinue();
            } else {
                ghostOrWait();
            }
        } else if (gc->arcadeMode) {
            arcadeContinue();
        }
    }

    // Thaws whoever should be free of the ice, then chooses one way to burst: ghost, ice or
    // normal. The frozen flag is cleared last for the dead, since the choice depends on it.
    void bodies() {
        if (agent.frozen && !agent.dead() && change.working <= 0 && !statusEffectDeath(agent.deathMethod)) {
            effects.RemoveStatusEffect("Frozen");
        }
        // Thawed before the choice below, so someone who will come back does not shatter.
        if (agent.frozen && agent.resurrect) {
            effects.RemoveStatusEffect("Frozen");
            agent.frozen = false;
            agent.objectSprite->agentColorDirty = true;
        }
        if (agent.dead() && agent.ghost) {
            if (gc->multiplayerMode) {
                agent.objectMult->Gib(2);
            }
            effects.GhostGib();
        } else if (agent.frozen && agent.dead() && !agent.KnockedOut() && !agent.FellInHole() && !agent.disappeared() &&
                   !agent.resurrect && !agent.inhuman && !bodyGuarded()) {
            // The ice breaks on the server, for the local player, or for a kill made on this
            // client. Elsewhere nothing happens here, and the body does not fall through to a
            // normal burst.
            if (gc->serverPlayer || agent.localPlayer || killedOnClient) {
                if (gc->multiplayerMode) {
                    agent.objectMult->Gib(1);
                }
                effects.IceGib();
            }
        } else {
            normalGib();
        }
        if (agent.frozen && agent.dead()) {
            agent.frozen = false;
            agent.objectSprite->agentColorDirty = true;
        }
    }

    void normalGib() {
        const bool tutorial = gc->levelType == "Tutorial";
        // Any one of these is enough. Health of -20 counts, and so does a healthNum of -25 with
        // only -5 applied, but not when the applied change is above zero.
        const bool heavy = agent.health <= kGibBlow || change.working <= kGibBlow ||
                           (change.healthNum <= kGibBlow && change.working <= 0) || (finishedBody && tutorial) ||
                           (change.working <= kTutorialGibBlow && tutorial) || agent.bloodyMessed;
        // A heavy blow is not enough alone: the body must be truly dead, present, human, unguarded
        // and not coming back.
        if (!heavy || !agent.dead() || agent.KnockedOut() || agent.resurrect || agent.FellInHole() || agent.inhuman ||
            agent.disappeared() || change.backstabReported || bodyGuarded()) {
            return;
        }
        const Ref<Agent> hitter = agent.justHitByAgent2;
        // A backstab or a kill in sleep leaves the body whole unless the hitter has BloodyMess.
        // Health goes back to 0, because a leftover -25 would pass the heavy test on the next
        // change.
        if (hitter && hitter->melee &&
            (hitter->melee->successfullyBackstabbed || hitter->melee->successfullySleepKilled) &&
            !hitter->statusEffects->hasTrait("BloodyMess")) {
            agent.health = 0;
            return;
        }
        const bool gibsHere =
            gc->serverPlayer || ((agent.localPlayer || killedOnClient) && !effects.hasTrait("Resurrection"));
        if (!gibsHere) {
            return;
        }
        // Clearing the way for the network message is all that dontDoBloodExplosion controls here;
        // the local burst runs regardless.
        if (gc->multiplayerMode && !effects.dontDoBloodExplosion) {
            agent.objectMult->Gib(0);
        }
        effects.NormalGib();
    }
};

}  // namespace

// The effects must already have an agent, since it is dereferenced here without a test.
void settleHealth(StatusEffects& effects, const HealthChange& change) {
    OutcomeStep{effects, *effects.agent, effects.agent, change}.run();
}

}  // namespace gorvanth
