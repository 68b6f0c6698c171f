// Bringing a dead or knocked-out agent back to life, and a zombie's rising.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/state_indicator.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/debug_test_time.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/health_bar.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "progression/unlocks.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kResurrectionFloor = 25;
// Used for a bodyguarded agent without "Resurrection", and only as a starting value: the
// full-health flag or "ExtraLife" replaces it later in restoreHealth.
constexpr float kBodyguardRevivalHealth = 30;
constexpr float kBodyguardRevivalLowHealth = 15;
constexpr Vec3 kLivingLightPosition{0, 0, 1};

bool gameIsOver() {
    return gc->questNotification && gc->questNotification->gameIsOver;
}

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

/// The health that "Resurrection" gives back: a third of the maximum, at least 25, never more than the maximum.
float resurrectionHealth(float healthMax) {
    // Fractions are cut off, not rounded. A maximum of 100 gives 33, one of 60 gives 20 and is
    // lifted to 25, and one of 20.5 is below the floor and gives 20.
    const float maximum = static_cast<float>(static_cast<int>(healthMax));
    if (maximum < kResurrectionFloor) {
        return maximum;
    }
    const float third = static_cast<float>(static_cast<int>(healthMax / 3));
    return third >= kResurrectionFloor ? third : kResurrectionFloor;
}

// The state of a single revival, built and run within one call of Resurrect. It holds references
// to the effects and the agent, so it must not outlive that call; self is the handle for functions
// that take the agent as a Ref.
struct Revival {
    StatusEffects& effects;
    Agent& agent;
    Ref<Agent> self;
    bool wasKnockedOut;
    // Set by leavePossessedBody and read by outOfHole, restoreHealth, the removal of the revival
    // effect and afterDepossession, so that step has to come before them.
    bool depossession = false;

    void run() {
        // A refused revival leaves everything untouched, including the effect that would have paid
        // for it. The game-over test concerns players only.
        if (agent.finishedLevel || (agent.isPlayer >= 1 && gameIsOver())) {
            return;
        }
        logInfo("Resurrect {} - {}", describe(self), wasKnockedOut);
        clearDeath();
        leavePossessedBody();
        outOfHole();
        if (agent.underWater()) {
            if (agent.agentSpriteAnimator) {
                agent.agentSpriteAnimator->setEnabled(true);
                agent.agentSpriteAnimator->play("AgentSpriteFloat");
            }
            // An active mask is switched off and on again and ends active; an inactive one is left
            // alone.
            if (agent.depthMask && agent.depthMask->activeSelf()) {
                agent.depthMask->setActive(false);
                agent.depthMask->setActive(true);
            }
        }
        // This is the moment of turning. An agent that is already a "Zombie" gets the ordinary
        // revival sound and no text.
        if (agent.zombified && agent.agentName() != "Zombie") {
            gc->audioHandler->Play(self, "AgentReviveZombie");
            effects.CreateBuffText("Zombify", agent.objectNetID);
        } else {
            gc->audioHandler->Play(self, "AgentRevive");
        }
        agent.cantShowHealthBar = 1;
        // Has to run while the revival effects are still in the list, because they decide the
        // amount; they are removed further down.
        restoreHealth();
        agent.objectSprite->SetRenderer("Off");
        if (agent.pathfindingAI) {
            agent.pathfindingAI->DoMustChangeDirection();
        }
        gc->spawnerMain->SpawnStateIndicator(self, "NoAnim");
        if (agent.lightReal) {
            agent.lightReal->node()->setLocalPosition(kLivingLightPosition);
        }
        if (gc->serverPlayer && agent.hasDangerMajorMinor) {
            gc->spawnerMain->SpawnDanger(self, "MajorMinor", "Huge");
        }
        showBody();
        restartGoals();
        agent.cantShowHealthBar = 1;
        if (agent.agentHealthBar) {
            agent.agentHealthBar->ChangeHealth();
        }
        if (agent.isPlayer >= 1 && agent.interactionHelper) {
            agent.interactionHelper->node()->setActive(true);
        }
        agent.SetJustHitByAgent(gc->dummyAgent);
        if (agent.stateIndicator && agent.stateIndicator->curAnim == "Sleep") {
            gc->spawnerMain->SpawnStateIndicator(self, "NoAnim");
        }
        // KnockedOut still holds its old value here, because it is cleared only below. That order
        // keeps waking from a knock-out, like leaving a possessed body, from using up a revival
        // effect. At most one is spent, "Resurrection" before "ExtraLife".
        if (!depossession && !agent.KnockedOut()) {
            if (effects.hasStatusEffect("Resurrection")) {
                effects.RemoveStatusEffect("Resurrection");
            } else if (effects.hasStatusEffect("ExtraLife")) {
                effects.RemoveStatusEffect("ExtraLife");
            }
        }
        agent.setKnockedOut(false);
        agent.knockedOutLocal = false;
        if (depossession) {
            afterDepossession();
        }
        gc->tileInfo->DirtyWalls();
        if (wasKnockedOut) {
            // ChangeHealth takes a difference, so the count starts from zero: 35 saved before the
            // knock-out comes back as a gain of 35. This replaces whatever restoreHealth had set.
            agent.health = 0;
            effects.ChangeHealth(agent.healthBeforeKnockout);
        }
        // Only agents that are not players go through the full change; a zombified player keeps
        // its relationships, owner and body.
        if (agent.zombified && agent.isPlayer == 0) {
            riseAsZombie();
        }
        if (gc->multiplayerMode) {
            agent.objectMult->Resurrect();
        }
        // Comes last because the transformation and the change of employer above affect the speed,
        // the trait and the agent to follow.
        walkAgain();
    }

    void clearDeath() {
        agent.setDead(false);
        agent.deadFiveSeconds = false;
        agent.bodyVanished = false;
        agent.resurrect = false;
        agent.gibbed = false;
        agent.bulletsCanPass = false;
        agent.meleeCanPass = false;
        agent.objectSprite->flashingRepeatedly = false;
        agent.knockedOutTime = 0;
        agent.deadTime = 0;
        agent.gun->setEnabled(true);
        agent.melee->setEnabled(true);
        effects.playedPlayerDeath = false;
        // The agent may still be in the update list, for example after a knock-out, and must not
        // be entered twice.
        if (!gc->agentFixedUpdateList.contains(self)) {
            gc->agentFixedUpdateList.add(self);
        }
    }

    void leavePossessedBody() {
        // Waking from a knock-out does not end a possession.
        if (!agent.possessing || wasKnockedOut) {
            return;
        }
        depossession = true;
        // The server starts the depossession itself and then passes it on; a client only sends the
        // request.
        if (gc->serverPlayer) {
            effects.DepossessStart(agent.inventory->FindItem("Depossessor"), true);
            agent.objectMult->SpecialAbility("DepossessDead", {});
        } else {
            agent.objectMult->SpecialAbility("DepossessStartDead", {});
        }
    }

    void outOfHole() {
        if (!agent.FellInHole()) {
            return;
        }
        agent.SetOverHole(false);
        agent.setFellInHole(false);
        agent.fellInHoleLocal = false;
        agent.fellInHoleWhileDead = false;
        // The agent goes back to its stored land position. This happens before the particle effect
        // below, which reads the position and so appears where the agent now stands.
        agent.tr->setPosition(agent.mostRecentLandPos2);
        if (const Ref<AgentHitbox> hitbox = agent.agentHitboxScript) {
            hitbox->PlayWholeBodyAnim("Dead");
            if (hitbox->wholeBodyGo) {
                if (const Ref<Node> container = hitbox->wholeBodyGo->find("WholeBodyContainer")) {
                    container->setLocalScale({1, 1, 1});
                }
            }
        }
        if (depossession) {
            gc->spawnerMain->SpawnParticleEffect("Spawn", agent.tr->position(), 0);
        }
    }

    void refreshBar() {
        // A local player's health is shown by the bar in effects; everyone else has a bar on the
        // agent, which may be missing.
        if (agent.isPlayer > 0 && agent.localPlayer) {
            if (effects.healthBar) {
                effects.healthBar->StartChange();
            }
        } else if (agent.agentHealthBar) {
            agent.agentHealthBar->ChangeHealth();
        }
    }

    void restoreHealth() {
        const bool resurrection = effects.hasStatusEffect("Resurrection");
        if (agent.oma->bodyGuarded() && !resurrection) {
            agent.health = gc->challenges->contains("LowHealth") ? kBodyguardRevivalLowHealth : kBodyguardRevivalHealth;
            if (!agent.localPlayer && agent.agentHealthBar) {
                agent.agentHealthBar->ChangeHealth();
            }
        }
        // The flag outranks the amounts from the revival effects and works once. With a maximum of
        // 87.5 it gives 87, while "ExtraLife" further down gives the uncut 87.5.
        if (agent.fullHealthAfterResurrect) {
            agent.health = static_cast<float>(static_cast<int>(agent.healthMax));
            agent.fullHealthAfterResurrect = false;
            return;
        }
        // Leaving a possessed body grants no revival health; any cost is settled later in
        // afterDepossession.
        if (depossession) {
            return;
        }
        if (resurrection) {
            agent.health = resurrectionHealth(agent.healthMax);
        } else if (effects.hasStatusEffect("ExtraLife")) {
            agent.health = agent.healthMax;
        }
        refreshBar();
    }

    void showBody() {
        if (agent.rb) {
            agent.rb->setKinematic(false);
        }
        agent.EnableBody();
        setActive(agent.agentItemColliderTr, true);
        setActive(agent.agentSpriteContainer, true);
        // The shadow and the light appear only if the vision check passes, while the body above is
        // switched on regardless. Under water the shadow stays as it is.
        if (agent.VeskVisionCheck()) {
            if (agent.agentHitboxScript && agent.agentHitboxScript->shadow && !agent.underWater()) {
                agent.agentHitboxScript->shadow->node()->setActive(true);
            }
            if (agent.lightReal) {
                agent.lightReal->node()->setActive(true);
            }
        }
        if ((gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode) && agent.isPlayer >= 1) {
            setActive(agent.playerIdentifier, true);
        }
    }

    void restartGoals() {
        // The record of the last goal is wiped in all three forms, name, code and byte, before the
        // new goal is added. Goals already in the brain's list are not removed here.
        agent.mostRecentGoal = "";
        agent.mostRecentGoalCode = goalType::None;
        agent.setMostRecentGoalByte(0);
        const auto goal = makeShared<Goal>();
        goal->goalCode = goalType::InitialGoal;
        goal->goalName = "InitialGoal";
        goal->brain = agent.brain;
        agent.brain->Goals.add(goal);
    }

    void afterDepossession() {
        const bool shapeShifterQuest = (agent.bigQuest == "ShapeShifter" && agent.canHaveSuperSpecialAbility) ||
                                       (agent.localPlayer && gc->unlocks->isBigQuestCompleted("ShapeShifter"));
        if (gc->challenges->contains("SuperSpecialCharacters") && shapeShifterQuest) {
            agent.oma->setSuperSpecialAbility(true);
            if (!gc->serverPlayer) {
                agent.objectMult->CmdSetSuperSpecial(true);
            }
        }
        // Asked after the ability may have been granted above, so an agent that has just received
        // it is spared the health loss too.
        if (!agent.oma->superSpecialAbility() && !effects.hasTrait("NoDepossessHealthLoss")) {
            effects.start(effects.ChangeHealthAfterPossessing(), "ChangeHealthAfterPossessing");
        }
    }

    void riseAsZombie() {
        // Stays raised until the end of this method, so the calls in between, ChangeHealth among
        // them, run while the agent is marked as rising.
        effects.zombieResurrecting = true;
        if (agent.agentName() != "Zombie") {
            agent.relationships->ResetAllRelationships();
        }
        if (agent.agentOriginalName == "Gorilla") {
            agent.shirtless = true;
            agent.pantsless = true;
        }
        // A bodyguarded agent keeps its employer, and walkAgain then makes it follow that employer
        // again.
        if (!agent.oma->bodyGuarded()) {
            agent.SetEmployer({});
            agent.SetFollowing({});
        }
        // The old owner is saved before the field is zeroed; the starting chunk is handled the
        // same way further down.
        agent.initialOwnerID = agent.ownerID;
        agent.ownerID = 0;
        bool alignWithSpirit = false;
        if (const Ref<Agent> spirit = agent.zombieSpiritAgent) {
            // A spirit with room for followers takes the zombie into its party, provided it is
            // alive and no ghost. A full party leaves only an alignment, noted here and applied
            // after the transformation.
            if (spirit->CanHaveMoreFollowers(false)) {
                if (!spirit->dead() && !spirit->ghost) {
                    agent.relationships->start(agent.relationships->joinPartyDelay(spirit, "GetZombie"),
                                               "joinPartyDelay");
                }
            } else {
                alignWithSpirit = true;
            }
        }
        creditZombieMaker();
        if (agent.agentName() != "Zombie") {
            becomeZombieBody();
        }
        agent.objectSprite->agentColorDirty = true;
        agent.SetDefaultGoal("WanderFar");
        // healthMax is read after becomeZombieBody, so a maximum changed by the transformation is
        // the one that counts.
        effects.ChangeHealth(agent.healthMax);
        agent.initialStartingChunk = agent.startingChunk();
        if (agent.prisoner == 0) {
            agent.setStartingChunk(0);
        }
        agent.gang = 0;
        agent.gangLeader = false;
        agent.gangMembers.clear();
        agent.enforcer = false;
        agent.shapeShifter = false;
        agent.arsonist = false;
        agent.formerArsonist = true;
        agent.combat->canTakeDrugs = false;
        agent.combat->specialAttackTime = 0;
        if (alignWithSpirit) {
            agent.relationships->SetRel(agent.zombieSpiritAgent, "Aligned");
        }
        if (agent.agentHealthBar) {
            agent.agentHealthBar->ChangeHealth();
        }
        const Shared<InvItem> weapon = agent.inventory->equippedWeapon;
        // Only a projectile weapon is taken out of hand; any other equipped weapon stays.
        if (weapon && weapon->itemType == "WeaponProjectile") {
            agent.inventory->UnequipWeapon();
        }
        effects.zombieResurrecting = false;
        agent.objectSprite->SetRenderer("Off");
    }

    void creditZombieMaker() {
        const Ref<Agent> by = agent.zombifiedByAgent;
        Ref<Agent> maker;
        // The credit goes to the player who zombified the agent, or to the employer if another
        // agent did it. It counts only when that is this machine's player, playing a "Zombie", on
        // a level with a mayor.
        if (by && by->isPlayer >= 1) {
            maker = by;
        } else if (by) {
            maker = by->employer;
        }
        if (!maker || maker != gc->playerAgent || gc->playerAgent->agentName() != "Zombie" ||
            !gc->loadLevel->LevelContainsMayor()) {
            return;
        }
        DebugTestTime::Log("Zombie skin quest point");
        if (gc->multiplayerMode) {
            gc->playerAgent->objectMult->CmdHandleAddQuest("Zombie", 1, "缚僵艾艾", 0);
        } else {
            SkinQuests::Instance()->AddSkinQuestPoint("Zombie", 1, "缚僵艾艾", 0);
        }
    }

    void becomeZombieBody() {
        // Read before TransformAgent and added again afterwards, so the trait is carried over
        // whatever the transformation does to it.
        const bool diminutive = effects.hasTrait("Diminutive");
        agent.transforming = true;
        if (agent.agentHitboxScript) {
            // Clearing the flag before the transformation marks the hitbox as not set up;
            // SetupBodyStrings follows once the new body is in place.
            agent.agentHitboxScript->hasSetup = false;
        }
        gc->spawnerMain->TransformAgent(self, "Zombie");
        if (diminutive) {
            effects.AddTrait("Diminutive", {.isStarting = true});
        }
        if (agent.melee && agent.melee->arm2Sprite) {
            agent.melee->arm2Sprite->setEnabled(true);
        }
        if (agent.agentHitboxScript) {
            agent.agentHitboxScript->SetupBodyStrings();
        }
        agent.transforming = false;
    }

    void walkAgain() {
        agent.FindSpeed();
        agent.movement->SetPhysics(agent.onIce ? "Ice" : "Normal");
        if (agent.employer) {
            agent.SetFollowing(agent.employer);
        }
        if (agent.barrelMonkey) {
            effects.AddTrait("Enraged");
        }
        if (agent.oma->bodyGuarded()) {
            agent.BodyguardedSorryMutiny();
        }
        if (const Ref<AgentHitbox> hitbox = agent.agentHitboxScript) {
            hitbox->wholeBodyMode = 1;
            hitbox->MustRefresh();
            hitbox->UpdateAnim();
        }
        // More than one player can be local. Each of them with an active, enabled helper has it
        // refreshed, now that this agent's state has changed.
        for (int i = 0; i < gc->playerAgentList.size(); i++) {
            const Ref<Agent> player = gc->playerAgentList[i];
            const Ref<InteractionHelper> helper = player->interactionHelper;
            if (player->localPlayer && helper && helper->node()->activeInHierarchy() && helper->enabled()) {
                helper->RefreshMe();
            }
        }
    }
};

}  // namespace

// With wasKnockedOut the agent gets back its health from before the knock-out and a possession is
// left alone; without it the revival effects decide the health.
void StatusEffects::Resurrect(bool wasKnockedOut) {
    Revival{*this, *agent, agent, wasKnockedOut}.run();
}

}  // namespace gorvanth
