// Deaths, knock-outs, gibs, vanishing and falls into holes as the network hub passes them on. A non-player's death is
// decided on the server and a player's on the peer that plays it; a client that killed an agent itself marks it
// `killedOnClient`, so that the server's word of that death does not set it up a second time there.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "input/target_image.h"
#include "level/spawner_main.h"
#include "net/agents/agent_call_rules.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"

namespace gorvanth {
namespace {

using agentcalls::madeHere;
using agentcalls::serverAgent;

constexpr Vec3 kDeadLightPosition{0, -0.2F, 0};

// `hideShadowAndLight` fades these by name without asking which weapon the agent holds, so a
// looping sound that is missing here is not faded by a fall.
constexpr const char* kLoopingWeaponSounds[] = {
    "FlamethrowerFire", "FlamethrowerLoop", "GhostGibberFire",      "GhostGibberLoop",
    "LeafBlowerFire",   "LeafBlowerLoop",   "FireExtinguisherFire", "FireExtinguisherLoop",
    "WaterCannonFire",  "WaterCannonLoop",  "ResearchGunFire",      "ResearchGunLoop",
};

/// "Agent - localPlayer - serverPlayer - isPlayer", the head of the trace lines.
std::string trace(const Ref<Agent>& agent) {
    return fmt::format("{} - {} - {} - {}", describe(agent), agent->localPlayer, gc->serverPlayer, agent->isPlayer);
}

/// The client's own player, or an agent that it mind-controls, dealt the blow.
bool killedByThisClient(const Agent& agent, bool knockedOut) {
    const Ref<Agent> hitter = agent.justHitByAgent2;
    const Ref<Agent> own = gc->playerAgent;
    // `own` is tested before the comparisons: without it, a missing player would equal the empty
    // `mindControlAgent` of a hitter that controls nobody, and the kill would count as this
    // client's.
    return hitter && agent.isPlayer == 0 && !knockedOut && own && (hitter == own || hitter->mindControlAgent == own);
}

// 0 is the normal gib, 1 the ice gib and 2 the ghost gib. Any other number that a call brings
// matches no branch and leaves the body whole.
void gib(StatusEffects& effects, int gibType) {
    if (gibType == 2) {
        effects.GhostGib();
    } else if (gibType == 1) {
        effects.IceGib();
    } else if (gibType == 0) {
        effects.NormalGib();
    }
}

/// Steps of the death as a peer that did not decide it sets it up.
struct RemoteDeath {
    Agent& agent;
    // The same agent as `agent`, kept as a `Ref` for the calls that take one and for the
    // comparison in `dropChallenges`.
    Ref<Agent> self;
    bool knockedOut;
    bool arrested;
    bool resurrect;
    bool noSFX;

    // Also runs on the server, for the death of a player on another device; that is why some steps
    // below ask for `serverPlayer`.
    void run() {
        soundsAndMarks();
        // Only ever raised here: a false argument leaves an earlier true standing.
        if (resurrect) {
            agent.resurrect = true;
        }
        if (agent.lightReal) {
            agent.lightReal->node()->setLocalPosition(kDeadLightPosition);
        }
        agent.Say("");
        agent.setDead(true);
        agent.justDied = true;
        agent.justDied2 = true;
        const Ref<StatusEffects> effects = agent.statusEffects;
        effects->start(effects->JustDiedChange(), "JustDiedChange");
        effects->start(effects->EndJustHitByAgent(), "EndJustHitByAgent");
        gc->audioHandler->StopSoundsOnDeath(self);
        agent.bulletsCanPass = true;
        stopWeaponsAndColliders();
        effects->FreeSlavesOnDeath();
        if (gc->serverPlayer && agent.danger) {
            agent.danger->DestroyLate();
        }
        // An agent that is to come back skips the checks, so that this call sets off no explosion
        // of its body.
        if (!resurrect) {
            effects->ExplodeAfterDeathChecks();
        }
        if (gc->serverPlayer) {
            dropChallenges();
        }
    }

    void soundsAndMarks() {
        const Ref<AudioHandler> audio = gc->audioHandler;
        // A chloroform sound that is playing, or an arrest, takes the place of the knock-out
        // sound, while only an arrest holds back the stars. The return keeps both death sounds off
        // an agent that is merely knocked out.
        if (knockedOut) {
            if (!audio->soundsPlaying.contains("ChloroformAgent") && !arrested) {
                audio->Play(self, "AgentKnockOut");
            }
            if (!arrested) {
                gc->spawnerMain->SpawnStateIndicator(self, "DizzyStars");
            }
            return;
        }
        if (!noSFX) {
            audio->Play(self, "AgentDie");
        }
        // `noSFX` silences only the common death sound above; a player's own death sound plays
        // regardless.
        if (agent.isPlayer != 0) {
            audio->Play(self, "PlayerDeath");
        }
    }

    // An agent need not have all of these parts, so each is tested by itself, and a missing one
    // does not stop the rest from being switched off.
    void stopWeaponsAndColliders() {
        if (const Ref<Gun> gun = agent.gun) {
            if (gun->gunContainer2Tr) {
                gun->gunContainer2Tr->setLocalPosition({});
            }
            gun->HideGun();
        }
        if (agent.targetImageThrow) {
            agent.targetImageThrow->node()->setActive(false);
        }
        if (agent.melee && agent.melee->meleeHitbox) {
            agent.melee->meleeHitbox->SetDisabled();
        }
        if (agent.agentItemColliderTr) {
            agent.agentItemColliderTr->setActive(false);
        }
        agent.UnTrip();
        agent.UnJump();
    }

    // The number, the id and the reference describe one challenge and are cleared together.
    // Following, hate and the relationship are reset as well, so that nothing of the fight with
    // the dead agent lives on in the other one.
    void dropChallenges() {
        for (int i = 0; i < gc->agentList.size(); i++) {
            const Ref<Agent> other = gc->agentList[i];
            if (other->challengedToFightAgent != self) {
                continue;
            }
            other->challengedToFight = 0;
            other->challengedToFightAgentID = 0;
            other->challengedToFightAgent = {};
            other->SetFollowing({});
            other->relationships->SetRelHate(self, 0);
            other->relationships->SetRel(self, "Neutral");
        }
    }
};

// Shared by the server's and the clients' side of a fall. The light goes out altogether, whereas a
// plain death in `RemoteDeath` only moves it.
void hideShadowAndLight(Agent& agent) {
    for (const char* sound : kLoopingWeaponSounds) {
        gc->audioHandler->Fade(&agent, sound);
    }
    if (agent.agentHitboxScript && agent.agentHitboxScript->shadow) {
        agent.agentHitboxScript->shadow->node()->setActive(false);
    }
    if (agent.lightReal) {
        agent.lightReal->node()->setActive(false);
    }
}

}  // namespace

// Wrappers

void ObjectMult::SetupDeath(bool knockedOut, bool arrested, bool resurrect, bool noSFX) {
    if (!gc->multiplayerMode) {
        return;
    }
    // The server speaks for non-players and for its own player. The death of another device's
    // player is not announced from here, because that device sends `CmdSetupDeath` for it.
    if (gc->serverPlayer) {
        if (agent->isPlayer == 0 || agent == gc->playerAgent) {
            RpcSetupDeath(knockedOut, arrested, resurrect, noSFX);
        }
    } else if (agent == gc->playerAgent) {
        // The command has no `noSFX`; `OnCmdSetupDeath` fills in false, so a wish for quiet stays
        // on this device.
        CmdSetupDeath(knockedOut, arrested, resurrect);
    } else if (killedByThisClient(*agent, knockedOut)) {
        // Sent through the hub of this client's own player, with the victim named by its id,
        // because a non-player's hub carries no commands of this client.
        gc->playerAgent->objectMult->CmdSetupDeathNPC(agent->objectNetID, knockedOut, arrested, resurrect);
    }
}

// Announces the gib without making it. `OnRpcGib` passes over the server and the player's own
// device through `madeHere`, so the caller there has to tear the body apart itself.
void ObjectMult::Gib(int gibType) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcGib(gibType);
    } else if (hasAuthority()) {
        // Only the hubs of this client's own players carry its commands: a person that it killed, or another
        // player's ghost, it tears apart here alone, and the host decides that body's gibs by its own health.
        CmdGib(gibType);
    }
}

void ObjectMult::Disappear() {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcDisappear();
    } else {
        CmdDisappear();
    }
}

// On the server this does the same as `Disappear`. The end of the level matters only in the
// client's command, whose receiver marks the agent as finished before it vanishes.
void ObjectMult::DisappearEndOfLevel() {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcDisappear();
    } else {
        CmdDisappearEndOfLevel();
    }
}

void ObjectMult::FellInHole() {
    // Logged before the mode is tested, so falls in a single-player game leave a trace too.
    logInfo("FellInHole: {}", trace(agent));
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcFellInHole();
    } else {
        CmdFellInHole();
    }
}

// Deaths

void ObjectMult::OnCmdSetupDeath(bool knockedOut, bool arrested, bool resurrect) {
    logInfo("CmdSetupDeath: {} - {} - {} - {}", trace(agent), knockedOut, arrested, resurrect);
    // A host sets the death up when this reaches its own client.
    RpcSetupDeath(knockedOut, arrested, resurrect, false);
}

void ObjectMult::OnCmdSetupDeathNPC(std::uint32_t myAgentID, bool knockedOut, bool arrested, bool resurrect) {
    const Ref<Agent> dying = serverAgent(*this, myAgentID);
    if (!dying) {
        return;
    }
    logInfo("CmdSetupDeathNPC: {} - {} - {} - {} - {} - {}", trace(dying), knockedOut, arrested, resurrect,
            dying->dead(), dying->health);
    // The server does not take over the client's death but takes away all the health that is left:
    // at 35 health the change is -35. An agent that is already dead, or has no health left, is
    // passed over, so reports from two clients do not hurt it twice.
    if (!dying->dead() && dying->health > 0) {
        logError("CmdSetupDeathNPC Real");
        dying->statusEffects->ChangeHealth(-dying->health);
    }
}

void ObjectMult::OnRpcSetupDeath(bool knockedOut, bool arrested, bool resurrect, bool noSFX) {
    // For a player's death, its own device skips the setup, while the server and the other clients
    // run it. For a non-player's, the server skips it and the clients run it, except one that
    // holds `killedOnClient` for its own kill.
    const bool decidedHere = agent->localPlayer || (gc->serverPlayer && agent->isPlayer == 0);
    if (!decidedHere && !agent->killedOnClient) {
        RemoteDeath{*agent, agent, knockedOut, arrested, resurrect, noSFX}.run();
    }
    // The mark covers a single death call. Left standing, it would make this client skip the setup
    // when the same agent dies again, for instance after a resurrection.
    agent->killedOnClient = false;
    InteractionHelper::RefreshLocalPlayers();
}

void ObjectMult::OnCmdDieAfterKnockout() {
    logInfo("CmdDieAfterKnockout: {} - {}", trace(agent), agent->KnockedOut());
    // Takes back the knock-out before the agent counts as dead: all three marks are cleared, and
    // the `NoAnim` indicator is asked for where a knock-out asked for `DizzyStars`.
    agent->setKnockedOut(false);
    agent->knockedOutLocal = false;
    agent->sleepKnockedOut = false;
    gc->spawnerMain->SpawnStateIndicator(agent, "NoAnim");
    if (const Ref<AgentHitbox> hitbox = agent->agentHitboxScript) {
        if (hitbox->eyesWBGO) {
            hitbox->eyesWBGO->setActive(true);
        }
        hitbox->wholeBodyMode = 0;
        // Comes last, so that the sprites are set with the eyes switched on and the whole-body
        // mode back at 0.
        hitbox->SetWBSprites();
    }
}

// Gibs

void ObjectMult::OnCmdGib(int gibType) {
    // The server makes the change itself before it passes it on, because `OnRpcGib` returns early
    // there. The client that sent the command is skipped as well, the agent being its local
    // player, so each peer gibs the body once. The vanishing commands below follow the same
    // pattern.
    gib(*agent->statusEffects, gibType);
    RpcGib(gibType);
}

void ObjectMult::OnRpcGib(int gibType) {
    if (!madeHere(*this)) {
        gib(*agent->statusEffects, gibType);
    }
}

// Vanishing

void ObjectMult::OnCmdDisappear() {
    agent->statusEffects->Disappear();
    RpcDisappear();
}

void ObjectMult::OnCmdDisappearEndOfLevel() {
    // The marks are set before `Disappear`, which therefore meets an agent that has already
    // finished the level. They are set on the server alone: `RpcDisappear` carries no word of
    // them, and the other clients see an ordinary vanishing.
    agent->finishedLevel = true;
    agent->finishedLevelImmediate = true;
    agent->fakeDead = true;
    agent->statusEffects->Disappear();
    RpcDisappear();
}

void ObjectMult::OnCmdDisappearNoDead() {
    agent->statusEffects->Disappear({.noDead = true});
    // Has a call of its own because `RpcDisappear` takes no argument: through that one, the
    // clients would let the agent vanish without the `noDead` option.
    RpcDisappearNoDead();
}

void ObjectMult::OnRpcDisappear() {
    if (!madeHere(*this)) {
        agent->statusEffects->Disappear();
    }
}

void ObjectMult::OnRpcDisappearNoDead() {
    if (!madeHere(*this)) {
        agent->statusEffects->Disappear({.noDead = true});
    }
}

void ObjectMult::OnRpcDisappearWarZoneSpecial() {
    if (!madeHere(*this)) {
        agent->statusEffects->Disappear({.noDead = true, .warZoneSpecialDisappear = true});
    }
}

void ObjectMult::OnCmdMechDisappear() {
    MechDisappear();
}

// Holes

void ObjectMult::OnCmdFellInHole() {
    logInfo("CmdFellInHole: {}", trace(agent));
    // Done here for the server's copy of the agent, since `OnRpcFellInHole` returns on a server
    // before it hides anything.
    hideShadowAndLight(*agent);
}

void ObjectMult::OnRpcFellInHole() {
    logInfo("RpcFellInHole: {}", trace(agent));
    if (gc->serverPlayer) {
        return;
    }
    hideShadowAndLight(*agent);
    // The device's own player needs only the hiding above; the mark and the colliders that follow
    // concern bodies whose fall another peer reports.
    if (agent->localPlayer) {
        return;
    }
    agent->setFellInHole(true);
    const Ref<AgentHitbox> hitbox = agent->agentHitboxScript;
    if (hitbox) {
        hitbox->wholeBodyMode = 0;
    }
    // Only non-players lose their colliders and hitboxes here. A player keeps them and gets just
    // the mark and the whole-body mode.
    if (agent->isPlayer == 0) {
        if (agent->agentCollider) {
            agent->agentCollider->setEnabled(false);
        }
        if (!gc->consoleVersion) {
            agent->EnableMouseboxes(false);
        }
        agent->EnableHitboxes(false);
        if (agent->agentItemColliderTr) {
            agent->agentItemColliderTr->setActive(false);
        }
    }
    // Asked for once, after the mode and the hitboxes have changed, so that the refresh works from
    // the final state.
    if (hitbox) {
        hitbox->MustRefresh();
    }
}

void ObjectMult::OnRpcFellInHoleReturnNPC() {
    if (!gc->serverPlayer) {
        agent->FellInHoleReturnNPC();
    }
}

}  // namespace gorvanth
