// Coming back: the arcade continue, ghosts of co-operative games and their revival, resurrection, waking from a
// knock-out and rising as a zombie.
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
#include "camera/camera_script.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/health_bar.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "progression/unlocks.h"
#include "tutorial/arcade_gui.h"
#include "weapons/fire.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Brings dead players of shared games back as ghosts, turns ghosts back into living agents, and
// times the arcade game end and the resurrection. RespawnAsGhost starts the retry loop
// RespawnAsGhost2, whose work on the agent is done by becomeGhost; ReturnFromGhost undoes that
// state and hands the new health to ChangeHealth. The handle respawnAsGhostCoroutine allows one
// loop at a time, and gc->ghostPlayer marks the ghost slot of a co-op game. Both must be cleared
// on the way out, or later respawns are refused.
constexpr int kGhostLayer = 17;
constexpr int kLivingLayer = 20;
// Tries are one second apart, so a multiplayer peer keeps trying for about thirty seconds.
constexpr int kGhostTries = 30;
constexpr float kGhostWait = 2;
constexpr float kArcadeWait = 2;
constexpr float kArcadeSuicideWait = 0.5F;
constexpr float kResurrectWait = 2;
constexpr float kQuickResurrectWait = 0.2F;
constexpr float kPlayerIndicatorTime = 3;
constexpr Vec3 kLivingLightPosition{0, 0, 1};

bool gameIsOver() {
    return gc->questNotification && gc->questNotification->gameIsOver;
}

bool isPlayer(const Agent& agent) {
    return agent.isPlayer >= 1;
}

bool sharedGame() {
    return gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
}

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

/// Colliders, hitboxes and mouse boxes back on, and the body shown again.
void showBody(Agent& agent) {
    if (agent.rb) {
        agent.rb->setKinematic(false);
    }
    agent.EnableBody();
    setActive(agent.agentSpriteContainer, true);
}

void setShadowShown(Agent& agent, bool shown) {
    if (agent.agentHitboxScript && agent.agentHitboxScript->shadow) {
        agent.agentHitboxScript->shadow->node()->setActive(shown);
    }
}

// With moveToBody the light is put back at its fixed local offset before it is switched, so a
// light that was moved elsewhere does not come on in the wrong place.
void setLight(Agent& agent, bool active, bool moveToBody) {
    if (!agent.lightReal) {
        return;
    }
    if (moveToBody) {
        agent.lightReal->node()->setLocalPosition(kLivingLightPosition);
    }
    agent.lightReal->node()->setActive(active);
}

/// A werewolf that comes back as a ghost or is revived turns back into its own shape.
void werewolfBack(StatusEffects& effects) {
    Agent& agent = *effects.agent;
    if (agent.agentName() != "WerewolfB") {
        return;
    }
    // A client only sends the request. The server transforms non-players and its own local player
    // and then tells the others; for a remote player it does nothing here.
    if (!gc->serverPlayer) {
        agent.objectMult->SpecialAbility("WerewolfTransformBackStart", {});
    } else if (!isPlayer(agent) || agent.localPlayer) {
        effects.WerewolfTransformBackStart(false);
        agent.objectMult->SpecialAbility("WerewolfTransformBack", {});
    }
}

// Gets rid of whatever the agent was carrying overhead, since a ghost starts with empty hands.
// Without a hoisted object nothing is touched, not even the equipped weapon.
void dropHoistedObject(Agent& agent) {
    const Ref<ObjectReal> hoisted = agent.hoistingObject;
    if (!hoisted) {
        return;
    }
    // The object is moved to the agent first, so that its removal takes place where the agent
    // stands.
    hoisted->tr->setPosition(agent.tr->position());
    hoisted->destroyingDisappear = true;
    if (gc->serverPlayer) {
        hoisted->DestroyMe(true);
    } else {
        // A client does not destroy the object itself; it names it to the server by its network
        // id.
        agent.objectMult->CmdDestroyHoistingObject(hoisted->objectNetID, true);
    }
    // The mute brackets the switch to the fist and must be lifted again, or later pickups would
    // stay silent.
    agent.inventory->DontPlayPickupSounds(true);
    agent.inventory->EquipWeapon(agent.inventory->fist, false);
    agent.inventory->DontPlayPickupSounds(false);
    agent.hoistingObject = {};
    agent.isHoisting = false;
    if (agent.agentHitboxScript && agent.agentHitboxScript->heldItem2TR) {
        setActive(agent.agentHitboxScript->heldItem2TR->find("LampLight"), false);
    }
}

/// The dead player stands again as a ghost that shots pass through.
void becomeGhost(StatusEffects& effects) {
    Agent& agent = *effects.agent;
    if (gc->multiplayerMode) {
        agent.objectMult->RespawnAsGhost();
    }
    // Each way of being dead or down has its own flag, some of them with a local twin. They are
    // cleared together, because one left behind would make other code treat the ghost as a corpse.
    agent.setDead(false);
    agent.fakeDead = false;
    agent.deadFiveSeconds = false;
    agent.bodyVanished = false;
    agent.setKnockedOut(false);
    agent.knockedOutLocal = false;
    agent.gibbed = false;
    agent.setFellInHole(false);
    agent.fellInHoleLocal = false;
    agent.fellInHoleWhileDead = false;
    agent.burnt = false;
    agent.objectSprite->flashingRepeatedly = false;
    agent.bulletsCanPass = true;
    agent.meleeCanPass = true;
    if (agent.agentHitboxScript) {
        agent.agentHitboxScript->dontHitItems = true;
    }
    agent.ghost = true;
    agent.gun->setEnabled(true);
    agent.melee->setEnabled(true);
    agent.SetOverHole(false);
    // The sweep comes before the Ghost effect is added, so that it cannot take the new effect away
    // with the old ones.
    effects.RemoveAllStatusEffects(false);
    effects.AddStatusEffect("Ghost", {.showText = false});
    agent.objectSprite->agentColorDirty = true;
    // A ghost stands at zero health although it is not dead. ReturnFromGhost builds the real
    // health up from this value.
    agent.health = 0;
    agent.interactingAgent = {};
    if (agent.agentHitboxScript) {
        agent.agentHitboxScript->ExitWater(false);
    }
    if (!(gc->challenges->contains("VeskVision") && agent.veskVisionInvisible)) {
        setShadowShown(agent, true);
    }
    agent.FindSpeed();
    agent.movement->SetPhysics(agent.onIce ? "Ice" : "Normal");
    agent.objectSprite->SetRenderer("Off");
    if (gc->coopMode) {
        // The co-op camera goes over to the other player: when player 2 dies it follows
        // gc->playerAgent, otherwise gc->playerAgent2.
        gc->cameraScript->playerAgent = agent.isPlayer == 2 ? gc->playerAgent : gc->playerAgent2;
        gc->ghostPlayer = effects.agent;
    } else if (gc->fourPlayerMode && agent.mainGUI && agent.mainGUI->arcadeGUIScript) {
        if (const Ref<Agent> follow = agent.mainGUI->arcadeGUIScript->CanGiveCamera()) {
            gc->cameraScript->playerAgent = follow;
        }
    }
    if (gc->multiplayerMode && agent.agentCamera) {
        agent.agentCamera->fastLerpTime = 1;
    }
    if (agent.fire) {
        agent.fire->DestroyMe(true);
    }
    setLight(agent, true, true);
    agent.go->setLayer(kGhostLayer);
    setActive(agent.agentItemColliderTr, false);
    showBody(agent);
    setShadowShown(agent, true);
    if (sharedGame()) {
        setActive(agent.playerIdentifier, true);
    }
    // Four players on one screen skip the teleport, so the ghost rises where it fell with the
    // spawn effect and its player marker. In the other modes it is taken to another player.
    if (!gc->fourPlayerMode || gc->splitScreen) {
        agent.TeleportToOtherPlayer();
    } else {
        gc->audioHandler->Play(effects.agent, "Spawn");
        gc->spawnerMain->SpawnParticleEffect("Spawn", agent.tr->position(), 0);
        agent.start(agent.DisplayPlayerIndicator(kPlayerIndicatorTime), "DisplayPlayerIndicator");
    }
    if (agent.agentHitboxScript) {
        agent.agentHitboxScript->UpdateAnim();
    }
    dropHoistedObject(agent);
    werewolfBack(effects);
    agent.RemoveTypicalCantPressGameplayButtons();
}

// The one-frame gap lets the stopped loop end before a new one begins. Both flags are set, so on
// the server the respawn no longer depends on other players being alive or on a free slot.
Routine respawnNextFrame(Ref<StatusEffects> effects) {
    co_await nextFrame();
    effects->RespawnAsGhost(true, true);
}

}  // namespace

// Ends the arcade game after two seconds, or after half a second when the player took their own
// life. The agent's GUI and its arcade script must still exist when the wait is over.
Routine StatusEffects::WaitForArcadeContinue() {
    co_await seconds(agent->suicided ? kArcadeSuicideWait : kArcadeWait);
    agent->mainGUI->arcadeGUIScript->EndGame();
}

Routine StatusEffects::WaitForGhostRespawn() {
    logInfo("WaitForGhostRespawn");
    co_await seconds(kGhostWait);
    RespawnAsGhost();
}

// A call made while a loop is running is dropped, its arguments included. The handle is kept for
// at least a second after a successful respawn, so repeated calls cannot turn the agent into a
// ghost twice.
void StatusEffects::RespawnAsGhost(bool mustRespawn, bool startingLevel) {
    if (!respawnAsGhostCoroutine) {
        respawnAsGhostCoroutine = start(RespawnAsGhost2(mustRespawn, startingLevel), "RespawnAsGhost2");
    }
}

void StatusEffects::StopRespawnAsGhost() {
    if (respawnAsGhostCoroutine) {
        logInfo("StopRespawnAsGhost {}", describe(agent));
        stopRoutine(respawnAsGhostCoroutine);
        // Clearing the handle by hand is needed because a stopped routine never reaches its own
        // last line, and RespawnAsGhost would refuse from then on.
        respawnAsGhostCoroutine = {};
    }
}

void StatusEffects::RestartRespawnAsGhost() {
    logInfo("RestartRespawnAsGhost {}", describe(agent));
    StopRespawnAsGhost();
    start(respawnNextFrame(Ref<StatusEffects>(this)), "RestartRespawnAsGhost");
}

// Each pass judges the situation afresh, since other players may die, revive or leave between
// tries. Outside multiplayer there is one pass; in multiplayer it repeats until the respawn works,
// the tries run out, the agent is gone or the level is finished.
Routine StatusEffects::RespawnAsGhost2(bool mustRespawn, bool startingLevel) {
    const Ref<Agent> me = agent;
    bool didRespawn = false;
    for (int tries = 0;; tries++) {
        Agent& agent = *me;
        // An agent that is already a ghost gives up its state and its slot first, otherwise it
        // would block itself in the co-op test below.
        if (isPlayer(agent) && agent.ghost) {
            agent.ghost = false;
            agent.objectSprite->agentColorDirty = true;
            gc->ghostPlayer = {};
        }
        bool otherAlive = false;
        bool otherNotGhost = false;
        for (int i = 0; i < gc->playerAgentList.size(); i++) {
            const Ref<Agent> other = gc->playerAgentList[i];
            if (other == me) {
                continue;
            }
            // Dead players who can still get up count as up: those faking, knocked out or due to
            // resurrect. A ghost counts too, because becomeGhost clears its dead flag, which is
            // why otherNotGhost is tracked separately.
            const bool up = !other->dead() || other->fakeDead || other->KnockedOut() || other->resurrect;
            otherAlive = otherAlive || (up && !other->finishedLevelImmediate && !gc->menuGUI->endedGame);
            otherNotGhost = otherNotGhost || !other->ghost;
        }
        // Co-op has room for a single ghost. The larger modes need at least one other player who
        // is not a ghost, so with two players and the other already a ghost there is no slot.
        bool slotFree =
            gc->coopMode ? !gc->ghostPlayer : ((gc->fourPlayerMode || gc->multiplayerMode) && otherNotGhost);
        bool wanted = (mustRespawn || otherAlive) && !agent.suicided;
        // At the start of a level the server overrides both tests, even for a player who died by
        // suicide.
        if (startingLevel && gc->serverPlayer) {
            wanted = true;
            slotFree = true;
        }
        // While a player is not ready to enter the level, only the peer that owns that player may
        // go on.
        if (agent.oma->notReadyToEnterLevel() && isPlayer(agent)) {
            wanted = wanted && agent.localPlayer;
        }
        // A forced respawn of a local player passes without a slot, but nothing gets past the end
        // of the game.
        if (((wanted && slotFree) || (mustRespawn && agent.localPlayer)) && !gameIsOver()) {
            becomeGhost(*this);
            didRespawn = true;
        }
        co_await seconds(1);
        // The agent may have been destroyed during the wait, so it is tested here before the next
        // pass uses it.
        if (!gc->multiplayerMode || didRespawn || tries + 1 >= kGhostTries || !me || gc->finishedLevel) {
            break;
        }
    }
    respawnAsGhostCoroutine = {};
}

void StatusEffects::ReturnFromGhost(int myHealth) {
    logInfo("ReturnFromGhost: {} - {} - {} - {}", describe(agent), agent->localPlayer, gc->serverPlayer, myHealth);
    // Runs on the peer that owns the player, or on the server for a non-player; elsewhere the call
    // does nothing.
    if (!(agent->localPlayer || (gc->serverPlayer && agent->isPlayer == 0))) {
        return;
    }
    agent->bulletsCanPass = false;
    agent->meleeCanPass = false;
    // The ghost flag has to fall before ChangeHealth below, which refuses a ghost that has just
    // gained a level.
    agent->ghost = false;
    agent->objectSprite->agentColorDirty = true;
    gc->audioHandler->Play(agent, "AgentRevive");
    agent->objectSprite->SetRenderer("Off");
    gc->ghostPlayer = {};
    agent->go->setLayer(kLivingLayer);
    setActive(agent->agentItemColliderTr, true);
    RemoveStatusEffect("Ghost", {.showText = false});
    if (agent->agentCamera) {
        agent->agentCamera->RevertTarget(agent);
    }
    if (gc->serverPlayer && agent->hasDangerMajorMinor) {
        gc->spawnerMain->SpawnDanger(agent, "MajorMinor", "Huge");
    }
    // Starting from zero makes the change equal the wanted health: with 40 passed in, the agent
    // ends at 0 + 40 = 40, capped at its maximum unless it is supercharged.
    agent->health = 0;
    ChangeHealth(static_cast<float>(myHealth));
    start(ReturnFromGhost2(), "ReturnFromGhost2");
    agent->RemoveTypicalCantPressGameplayButtons();
    werewolfBack(*this);
}

// Keeps justRevived up for one frame, so code running in that frame can tell a fresh revival from
// ordinary play.
Routine StatusEffects::ReturnFromGhost2() {
    justRevived = true;
    co_await nextFrame();
    justRevived = false;
}

Routine StatusEffects::ResurrectSequence() {
    const Ref<Agent> me = agent;
    co_await nextFrame();
    co_await seconds(me->quickResurrect ? kQuickResurrectWait : kResurrectWait);
    if (gameIsOver()) {
        me->resurrect = false;
        co_return;
    }
    // A hole swallows non-players: one that would rise as a zombie, or one still marked to
    // resurrect, just loses the mark. Players are resurrected even from a hole.
    if (me->isPlayer == 0 && me->zombieWhenDead && me->FellInHole()) {
        me->resurrect = false;
    } else if (isPlayer(*me) || !me->resurrect || !me->FellInHole()) {
        Resurrect(false);
    } else {
        me->resurrect = false;
    }
}

}  // namespace gorvanth
