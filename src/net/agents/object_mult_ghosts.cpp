// Coming back and moving about as the network hub passes it on: ghosts, returns from them, resurrection, waking from
// a knock-out, teleports and their effects, and the freeing of a slave. A player's return is decided on the peer that
// plays it, a non-player's on the server.
#include "agents/agent.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/state_indicator.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "hud/quests/quest_notification.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/agents/agent_call_rules.h"
#include "net/combat/world_lookups.h"
#include "net/network_connection.h"
#include "net/network_transform.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "progression/skin_quests.h"
#include "text/name_db.h"
#include "weapons/explosion.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using agentcalls::clientAgent;
using agentcalls::serverAgent;

// The two layers are a pair: becomeRemoteGhost moves the agent's node to the first and
// leaveGhostLook moves it back to the second.
constexpr int kGhostLayer = 17;
constexpr int kAgentLayer = 20;
// Both the making of a ghost and a resurrection put the light here, relative to its parent, so
// neither depends on where it was left before.
constexpr Vec3 kLivingLightPosition{0, 0, 1};
constexpr int kFreedSlaveHate = 5;
/// How far beyond a blast's reach, in units, a slave may stand on the host when a client says the blast hit it: what a
/// running person covers while the report crosses a slow link.
constexpr float kLagReach = 2;

// Traits are added in this order. riseAsZombie picks "EveryoneHatesZombie" out by its text, so a
// new spelling here has to be made there too.
const char* const kZombieTraits[] = {"Zombify",    "FleshFeast",       "EveryoneHatesZombie", "DontHitOwnKind",
                                     "ZombieArmy", "CantSpeakEnglish", "CantUseGuns",         "ResistBulletsTrait"};

// The fields are, in order, the agent, whether this peer plays it, whether this peer is the
// server, and its isPlayer number. The branches below turn on these, so a log line shows which way
// a call went.
std::string trace(const Ref<Agent>& agent) {
    return fmt::format("{} - {} - {} - {}", describe(agent), agent->localPlayer, gc->serverPlayer, agent->isPlayer);
}

std::string text(Vec3 position) {
    return fmt::format("({}, {}, {})", position.x, position.y, position.z);
}

/// A client frees a slave only with a power sap of its own player, whose announcement reaches the host before the
/// hit: the host's copy of that blast is still going off, and the slave stands within its reach.
bool freedBySap(const Ref<Agent>& freer, const Ref<Agent>& slave) {
    // Only the distance on the floor plan counts; height is left out on both sides.
    const Vec2 slavePlace = slave->tr->position().xy();
    // One and the same blast has to meet every condition. With a collider radius of 3 the limit is
    // 3 + 2 = 5 units, so a slave 4.9 units away passes and one 5.1 units away does not. The list
    // may hold empty entries, hence the first test.
    return gc->explosionList.any([&](const Ref<Explosion>& blast) {
        return blast && blast->agent == freer && blast->explosionType == "PowerSap" && blast->circleCollider2D &&
               distance(blast->node()->position().xy(), slavePlace) <= blast->circleCollider2D->radius() + kLagReach;
    });
}

// Without a quest notification the game counts as still running.
bool gameIsOver() {
    return gc->questNotification && gc->questNotification->gameIsOver;
}

/// Where a return or a resurrection was decided already: the agent's own client, and the server for non-players.
bool decidedHere(const Agent& agent) {
    // On a host this holds for its own player and for non-players, but not for a client's player.
    // On a client it holds for the agent it plays itself. The calls for ghosts and resurrections
    // replay their changes only where it is false, or the deciding peer would do them twice.
    return agent.localPlayer || (gc->serverPlayer && agent.isPlayer == 0);
}

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

void setShadowShown(Agent& agent, bool shown) {
    if (agent.agentHitboxScript && agent.agentHitboxScript->shadow) {
        agent.agentHitboxScript->shadow->node()->setActive(shown);
    }
}

/// The dead agent stands again as a ghost, as the peer that plays it has made it already.
/// A player's ghost carries nothing: its own peer spilled what it had as it died and emptied its bags, and the items
/// reached everyone as things on the floor. Every other peer's copy empties its bags too. The server's copy of a
/// client's player has given up each item as that client's spill came in, unless the player died without spilling
/// (one that comes into a floor where everyone is down dies as it arrives), and then holds what the ghost does not.
void forgetSpilledBelongings(Agent& agent) {
    // A non-player keeps its inventory, since the spill described above concerns players alone.
    if (agent.isPlayer != 0 && agent.inventory) {
        agent.inventory->ClearInventory(false);
    }
}

void becomeRemoteGhost(Agent& agent) {
    // First all traces of death, knock-out and holes go, so that the ghost's own state below is
    // laid over a clean slate.
    agent.setDead(false);
    agent.bodyVanished = false;
    agent.setKnockedOut(false);
    agent.knockedOutLocal = false;
    agent.gibbed = false;
    agent.fellInHoleWhileDead = false;
    agent.burnt = false;
    agent.SetOverHole(false);
    agent.setFellInHole(false);
    // Shots and blows go through a ghost. leaveGhostLook and clearDeath both set the pair back to
    // false; whoever adds another way out of the ghost state has to do the same.
    agent.bulletsCanPass = true;
    agent.meleeCanPass = true;
    agent.gun->setEnabled(true);
    agent.melee->setEnabled(true);
    const Ref<AgentHitbox> hitbox = agent.agentHitboxScript;
    if (hitbox) {
        hitbox->dontHitItems = true;
    }

    agent.ghost = true;
    agent.objectSprite->flashingRepeatedly = false;
    // Everything is removed before "Ghost" is added; the other way round the new effect would be
    // swept away with the old ones.
    agent.statusEffects->RemoveAllStatusEffects(false);
    agent.statusEffects->AddStatusEffect("Ghost", {.showText = false});
    agent.objectSprite->agentColorDirty = true;
    // A ghost has no health and yet its dead flag is false, so neither value alone tells it from
    // the living or the dead. The ghost flag does.
    agent.health = 0;
    agent.interactingAgent = {};
    if (hitbox) {
        hitbox->ExitWater(false);
    }

    agent.objectSprite->SetRenderer("Off");
    if (agent.lightReal) {
        agent.lightReal->node()->setLocalPosition(kLivingLightPosition);
    }

    agent.go->setLayer(kGhostLayer);
    // The item collider goes off along with the change of layer, and leaveGhostLook undoes the two
    // together.
    setActive(agent.agentItemColliderTr, false);
    if (agent.rb) {
        agent.rb->setKinematic(false);
    }
    agent.EnableBody();
    setActive(agent.agentSpriteContainer, true);

    // The identifier tells several players apart, so it is shown only in the modes that have more
    // than one, and never for a non-player.
    if ((gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode) && agent.isPlayer != 0) {
        setActive(agent.playerIdentifier, true);
    }
    setShadowShown(agent, true);
    if (agent.lightReal) {
        agent.lightReal->node()->setActive(true);
    }

    if (hitbox) {
        hitbox->UpdateAnim();
    }
    // The fist is put in hand before OnRpcRespawnAsGhost empties a player's bags, so the copy does
    // not go on holding an item that is about to be cleared.
    agent.inventory->equippedWeapon = agent.inventory->fist;
}

/// The ghost look leaves an agent whose return its own peer runs.
void leaveGhostLook(Agent& agent) {
    // This reverses the outward signs only. Health is not touched here: the peer that plays the
    // agent sets it through StatusEffects::ReturnFromGhost.
    agent.bulletsCanPass = false;
    agent.meleeCanPass = false;
    agent.ghost = false;
    agent.statusEffects->RemoveStatusEffect("Ghost", {.showText = false});
    agent.objectSprite->agentColorDirty = true;
    gc->audioHandler->Play(&agent, "AgentRevive");
    agent.objectSprite->SetRenderer("Off");
    agent.go->setLayer(kAgentLayer);
    setActive(agent.agentItemColliderTr, true);
    // Dangers are spawned by the server alone. A host gets here for a client's player, because its
    // copy is one that replays the return.
    if (gc->serverPlayer && agent.hasDangerMajorMinor) {
        gc->spawnerMain->SpawnDanger(&agent, "MajorMinor", "Huge");
    }
}

/// Steps of a resurrection as a peer that did not decide it replays it.
struct RemoteRevival {
    // Both members name the same agent: the plain reference is for its fields, and the Ref for
    // calls that take one. The Ref also keeps the agent alive while the steps run.
    Agent& agent;
    Ref<Agent> self;
    int agentHealth;
    bool isZombie;

    // The order matters: death and the hole are cleared first, then the agent gets its zombie
    // nature, then its body is shown, and walls and interactions are refreshed last, once the
    // agent is in its final state.
    void run() {
        clearDeath();
        outOfHole();
        // Either sign is enough. If this copy has zombified false but the sender reported isZombie
        // true, it still rises as a zombie; with both false it gets only the ordinary sound.
        if (agent.zombified || isZombie) {
            riseAsZombie();
        } else {
            gc->audioHandler->Play(self, "AgentRevive");
        }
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
        underWater();
        // The dummy agent takes the place of whoever struck last, so the revived agent does not
        // start out tied to its former opponent.
        agent.SetJustHitByAgent(gc->dummyAgent);
        if (agent.stateIndicator && agent.stateIndicator->curAnim == "Sleep") {
            gc->spawnerMain->SpawnStateIndicator(self, "NoAnim");
        }
        // clearDeath resets only the knock-out timer; the two flags are dropped here, after the
        // steps above.
        agent.setKnockedOut(false);
        agent.knockedOutLocal = false;
        gc->tileInfo->DirtyWalls();
        InteractionHelper::RefreshLocalPlayers();
    }

    void clearDeath() {
        agent.diedOnClient = false;
        agent.setDead(false);
        // A reported 30 becomes 30.0 on this copy. Zero or less is not taken over, and the copy
        // keeps the health it has.
        if (agentHealth > 0) {
            agent.health = static_cast<float>(agentHealth);
        }
        agent.bodyVanished = false;
        agent.resurrect = false;
        agent.gibbed = false;
        // Only clients switch the network transform back on; the server's copy is left as it is.
        if (!gc->serverPlayer && agent.networkTransform) {
            agent.networkTransform->setEnabled(true);
        }
        agent.knockedOutTime = 0;
        agent.deadTime = 0;
        agent.gun->setEnabled(true);
        agent.melee->setEnabled(true);
        agent.bulletsCanPass = false;
        agent.meleeCanPass = false;
        agent.objectSprite->flashingRepeatedly = false;
        // The test keeps the agent from standing in the update list twice when it never left it.
        if (!gc->agentFixedUpdateList.contains(self)) {
            gc->agentFixedUpdateList.add(self);
        }
    }

    void outOfHole() {
        // An agent that did not fall keeps its animation and scale; the repairs below are only for
        // a body that a hole took.
        if (!agent.fellInHole()) {
            return;
        }
        agent.SetOverHole(false);
        agent.setFellInHole(false);
        agent.fellInHoleWhileDead = false;
        if (const Ref<AgentHitbox> hitbox = agent.agentHitboxScript) {
            hitbox->PlayWholeBodyAnim("Dead");
            if (hitbox->wholeBodyGo) {
                if (const Ref<Node> container = hitbox->wholeBodyGo->find("WholeBodyContainer")) {
                    // The full scale is set explicitly, so the body does not stay at whatever size
                    // the fall gave it. The hitbox, the whole-body node and its container may each
                    // be absent, and then this is passed over.
                    container->setLocalScale({1, 1, 1});
                }
            }
        }
    }

    void riseAsZombie() {
        // The sound and the new colour apply on every peer that replays the rising, a host
        // included; all that follows the server check below is for clients only.
        gc->audioHandler->Play(self, "AgentReviveZombie");
        agent.objectSprite->agentColorDirty = true;
        // The server gives its zombies their traits by its own rules.
        if (gc->serverPlayer) {
            return;
        }
        const Ref<StatusEffects> effects = agent.statusEffects;
        // A custom character that has the Zombify trait keeps its own name. Anyone else takes the
        // zombie name, even a custom character without that trait, which is why the test runs
        // before the traits are added.
        if (!(agent.agentName() == "Custom" && effects->hasTrait("Zombify"))) {
            agent.agentRealName = gc->nameDB->GetName("Zombie", "Agent");
        }
        for (const char* trait : kZombieTraits) {
            // Under this challenge the one trait is left out and the other seven are still added.
            if (std::string_view(trait) == "EveryoneHatesZombie" && gc->challenges->contains("ZombiesWelcome")) {
                continue;
            }
            effects->AddTrait(trait);
        }
        // These values replace the old ones and are not added to them: a modToughness of 1 becomes
        // 3, not 4.
        agent.modMeleeSkill = 0;
        agent.modGunSkill = 0;
        agent.modToughness = 3;
        agent.modVigilant = 0;
        agent.cantChallengeToFight = true;
        agent.zombified = true;
        logInfo("僵尸化");
        creditZombieKiller();
    }

    /// Where a rising is replayed, the own player earns its point for a zombie that it killed itself.
    void creditZombieKiller() {
        const Ref<Agent> own = gc->playerAgent;
        // The point needs all of these: an own player on this peer, who made the kill, whose
        // agentName is "Zombie", on a level that passes the mayor test. If one fails, the rising
        // goes on without a point.
        if (!own || agent.killedByAgent != own || own->agentName() != "Zombie" ||
            !gc->loadLevel->LevelContainsMayor()) {
            return;
        }
        // In multiplayer the point goes as a command through the own player's hub, not through
        // that of the risen agent; otherwise it is entered directly.
        if (gc->multiplayerMode) {
            own->objectMult->CmdHandleAddQuest("Zombie", 1, "缚僵艾艾", 0);
        } else {
            SkinQuests::Instance()->AddSkinQuestPoint("Zombie", 1, "缚僵艾艾", 0);
        }
    }

    void showBody() {
        agent.EnableBody();
        setActive(agent.agentSpriteContainer, true);
        // The body comes back in any case, but the shadow and the light only if this check passes.
        // Water holds back the shadow alone, so an agent under water may still have its light.
        if (agent.VeskVisionCheck()) {
            if (!agent.underWater()) {
                setShadowShown(agent, true);
            }
            if (agent.lightReal) {
                agent.lightReal->node()->setActive(true);
            }
        }
    }

    void underWater() {
        if (!agent.underWater()) {
            return;
        }
        if (agent.agentSpriteAnimator) {
            // The animator is enabled before the floating animation is asked for, since a disabled
            // one would not play it.
            agent.agentSpriteAnimator->setEnabled(true);
            agent.agentSpriteAnimator->play("AgentSpriteFloat", 0);
        }
        if (agent.depthMask && agent.depthMask->activeSelf()) {
            // The mask ends as active as it was; switching it off and on makes the engine enable
            // it afresh. One that was inactive stays so.
            agent.depthMask->setActive(false);
            agent.depthMask->setActive(true);
        }
    }
};

}  // namespace

// Wrappers

void ObjectMult::RespawnAsGhost() {
    // The trace is written before the checks, so it appears in single player too. A server speaks
    // for its own player and the non-players, a client for its own player; for another peer's
    // player nothing is sent, because that peer reports it.
    logInfo("RespawnAsGhost: {}", trace(agent));
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        if (agent->isPlayer == 0 || agent == gc->playerAgent) {
            RpcRespawnAsGhost();
        }
    } else if (agent == gc->playerAgent) {
        CmdRespawnAsGhost();
    }
}

void ObjectMult::ReturnFromGhost(int myHealth) {
    logInfo("ReturnFromGhost: {}", trace(agent));
    if (!gc->multiplayerMode) {
        return;
    }
    // Unlike RespawnAsGhost, the server may announce this for any agent, a client's player
    // included.
    if (gc->serverPlayer) {
        RpcReturnFromGhost(myHealth);
    } else if (agent == gc->playerAgent) {
        CmdReturnFromGhost(myHealth);
    } else if (gc->playerAgent) {
        // A client that brings back somebody else has to use its own player's hub, so the ghost
        // travels as an id. This is how one player can return another.
        gc->playerAgent->objectMult->CmdReturnFromGhost2(agent->objectNetID, myHealth);
    }
}

void ObjectMult::Resurrect() {
    // Health and the zombie flag go out as the agent holds them now, so the caller has to settle
    // both before this call.
    const int health = toInt(agent->health);
    logInfo("Resurrect: {} - {} - {}", trace(agent), health, agent->zombified);
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        if (agent->isPlayer == 0 || agent == gc->playerAgent) {
            // wasKnockedOut always goes out as false from here, and OnRpcResurrect does not read
            // it.
            RpcResurrect(false, health, agent->zombified);
        }
    } else if (agent == gc->playerAgent) {
        CmdResurrect(false, health, agent->zombified);
    }
}

void ObjectMult::ResurrectFromKnockout(Ref<Agent> myAgent) {
    logInfo("ResurrectFromKnockout: {} - {}", trace(agent), describe(myAgent));
    if (!gc->multiplayerMode) {
        return;
    }
    // 0 stands for no agent.
    const std::uint32_t id = myAgent ? myAgent->objectNetID : 0;
    if (gc->serverPlayer) {
        // There is no test for the own player as in Resurrect, because the sleeper is named by the
        // id and need not be the agent of this hub.
        RpcResurrectFromKnockout(id);
    } else {
        logInfo("CmdResurrectFromKnockout");
        CmdResurrectFromKnockout(id);
    }
}

void ObjectMult::Teleport(Vec3 pos, Vec3 oldPos, bool bringOthers, bool enteringBuilding) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        // This request exists for a client's own player. The server moves an agent with
        // Agent::Teleport itself, as OnCmdTeleport does, so here it only logs the call.
        logError("SERVER CmdTeleport DID NOTHING!!!!!");
    } else if (agent == gc->playerAgent) {
        logInfo("CmdTeleport");
        CmdTeleport(pos, oldPos, bringOthers, enteringBuilding);
    }
}

void ObjectMult::TeleportEffects(Vec3 pos) {
    if (!gc->multiplayerMode) {
        return;
    }
    // The server tells the clients directly, while a client asks the server first. The same split
    // holds for the return effects below.
    if (gc->serverPlayer) {
        logInfo("RpcTeleportEffects {}", text(pos));
        RpcTeleportEffects(pos);
    } else if (agent == gc->playerAgent) {
        logInfo("CmdTeleportEffects {}", text(pos));
        CmdTeleportEffects(pos);
    }
}

void ObjectMult::TeleportReturnEffects(Vec3 pos) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        logInfo("RpcTeleportReturnEffects {}", text(pos));
        RpcTeleportReturnEffects(pos);
    } else if (agent == gc->playerAgent) {
        logInfo("CmdTeleportReturnEffects {}", text(pos));
        CmdTeleportReturnEffects(pos);
    }
}

// Ghosts

void ObjectMult::OnCmdRespawnAsGhost() {
    logInfo("CmdRespawnAsGhost: {}", trace(agent));
    // On a host the broadcast also reaches the host's own copy. That copy belongs to a client's
    // player, so decidedHere is false there and it turns into a ghost as well.
    RpcRespawnAsGhost();
}

void ObjectMult::OnRpcRespawnAsGhost() {
    logInfo("RpcRespawnAsGhost: {}", trace(agent));
    if (!decidedHere(*agent)) {
        // The look comes first, since it still uses the inventory to put the fist in hand; then a
        // player's bags are emptied.
        becomeRemoteGhost(*agent);
        forgetSpilledBelongings(*agent);
    }
}

void ObjectMult::OnCmdReturnFromGhost(int myHealth) {
    logInfo("CmdReturnFromGhost: {}", trace(agent));
    RpcReturnFromGhost(myHealth);
}

void ObjectMult::OnCmdReturnFromGhost2(std::uint32_t myAgentID, int myHealth) {
    logInfo("CmdReturnFromGhost2: {}", trace(agent));
    const Ref<Agent> ghost = serverAgent(*this, myAgentID);
    // Only a player's ghost comes back this way, and with some health but no more than it can hold.
    if (!ghost || ghost->isPlayer == 0 || !(ghost->ghost || ghost->oma->ghost())) {
        return;
    }
    // std::clamp needs an upper bound no lower than the lower one, so the bound is at least 1 even
    // if healthMax is 0. With a healthMax of 80, a request for 500 gives 80 and a request for 0
    // gives 1.
    const int most = std::max(1, toInt(ghost->healthMax));
    ghost->objectMult->RpcReturnFromGhost(std::clamp(myHealth, 1, most));
}

void ObjectMult::OnRpcReturnFromGhost(int myHealth) {
    logInfo("RpcReturnFromGhost: {}", trace(agent));
    // This is the opposite of decidedHere, written out: a copy whose return another peer decided.
    if (!agent->localPlayer && (!gc->serverPlayer || agent->isPlayer != 0)) {
        leaveGhostLook(*agent);
    }
    if (agent->localPlayer) {
        // Only the peer that plays the agent makes use of myHealth; the other copies just lose the
        // ghost look.
        agent->statusEffects->ReturnFromGhost(myHealth);
    }
}

// Resurrection

void ObjectMult::OnCmdResurrect(bool wasKnockedOut, int agentHealth, bool isZombie) {
    logInfo("CmdResurrect: {} - {} - {} - {}", trace(agent), wasKnockedOut, agentHealth, isZombie);
    RpcResurrect(wasKnockedOut, agentHealth, isZombie);
}

void ObjectMult::OnRpcResurrect(bool wasKnockedOut, int agentHealth, bool isZombie) {
    (void)wasKnockedOut;
    // Besides the deciding peer, two cases are left alone: an agent that has finished the level,
    // and a player once the game is over. A non-player may still rise after that.
    if (decidedHere(*agent) || agent->finishedLevel || (agent->isPlayer != 0 && gameIsOver())) {
        return;
    }
    RemoteRevival{*agent, agent, agentHealth, isZombie}.run();
}

void ObjectMult::OnCmdResurrectFromKnockout(std::uint32_t myAgentID) {
    logInfo("CmdResurrectFromKnockout: {}", trace(agent));
    if (const Ref<Agent> sleeper = serverAgent(*this, myAgentID)) {
        logInfo("CmdResurrectFromKnockout {}", describe(sleeper));
        // The server wakes its copy at once, whether the sleeper is a player or not.
        sleeper->statusEffects->Resurrect(true);
    }
}

void ObjectMult::OnRpcResurrectFromKnockout(std::uint32_t myAgentID) {
    logInfo("RpcResurrectFromKnockout: {}", trace(agent));
    if (gc->serverPlayer) {
        return;
    }
    const Ref<Agent> sleeper = clientAgent(*this, myAgentID);
    // Of all the clients, only the one that plays the sleeper wakes it; the others ignore this
    // call.
    if (sleeper && sleeper->localPlayer) {
        sleeper->statusEffects->Resurrect(true);
        logInfo("RpcResurrectFromKnockout - {}", describe(sleeper));
    }
}

// Teleports

void ObjectMult::OnCmdTeleport(Vec3 pos, Vec3 oldPos, bool bringOthers, bool enteringBuilding) {
    logInfo("CmdTeleport {}", enteringBuilding);
    // Every teleport of the game lands on the floor; the followers that it brings go where it lands.
    if (!onTheFloor(pos.xy())) {
        logWarning("CmdTeleport from {} is dropped: ({}, {}) lies outside the floor.", agent->debugName(), pos.x,
                   pos.y);
        return;
    }
    // The flag and the old position are handed over through fields, not arguments, so both are set
    // before the teleport. The flag is lowered afterwards, or the next teleport would count as
    // entering a building too.
    agent->enteringBuilding = enteringBuilding;
    tempTeleportOldPos = oldPos;
    agent->Teleport(pos, bringOthers, false);
    agent->enteringBuilding = false;
}

void ObjectMult::OnCmdTeleportEffects(Vec3 pos) {
    agent->TeleportEffects(pos);
}

void ObjectMult::OnRpcTeleportEffects(Vec3 pos) {
    // The peer that made the effects has shown them already and would otherwise show them twice.
    // The return effects below follow the same rule.
    if (!agentcalls::madeHere(*this)) {
        agent->TeleportEffects(pos);
    }
}

void ObjectMult::OnCmdTeleportReturnEffects(Vec3 pos) {
    logInfo("RpcTeleportReturnEffects {}", text(pos));
    agent->TeleportReturnEffects(pos);
}

void ObjectMult::OnRpcTeleportReturnEffects(Vec3 pos) {
    if (!agentcalls::madeHere(*this)) {
        agent->TeleportReturnEffects(pos);
    }
}

void ObjectMult::OnRpcTeleportToLocation(Vec3 pos) {
    // Only the client that plays the agent moves it; the server and the other clients do nothing.
    if (gc->serverPlayer || !agent->localPlayer) {
        return;
    }
    logInfo("RpcTeleportToLocation {}", text(pos));
    gc->audioHandler->Play(agent, "Spawn");
    // The particles appear where the agent leaves and, by the last call, where it lands. One call
    // therefore stands before the teleport and one after it, both reading the current position.
    gc->spawnerMain->SpawnParticleEffect("Spawn", agent->tr->position());
    // The height in pos is ignored: with pos (4, 7, 0) and an agent at height 1, it lands at (4,
    // 7, 1).
    agent->Teleport({pos.x, pos.y, agent->tr->position().z}, false, true);
    if (agent->rb) {
        // The speed from before the jump is dropped, or the body would slide on from the landing
        // place.
        agent->rb->setVelocity({});
    }
    gc->spawnerMain->SpawnParticleEffect("Spawn", agent->tr->position());
}

// Slaves

void ObjectMult::OnCmdFreeSlave(std::uint32_t myAgentID) {
    const Ref<Agent> slave = serverAgent(*this, myAgentID);
    if (!slave) {
        return;
    }
    // Only an agent that someone holds as a slave can be freed.
    if (!slave->slaveOwners.any([](const Ref<Agent>& owner) { return bool(owner); })) {
        logWarning("CmdFreeSlave from {} names {}, which is no one's slave, and is dropped.", agent->debugName(),
                   describe(slave));
        return;
    }
    const Shared<NetworkConnection> sender = currentSender();
    // The blast is asked for only when the call came from a remote client. A call without a
    // sender, or from the host's own connection, goes on without that test.
    if (sender && !sender->isLocal() && !freedBySap(agent, slave)) {
        logWarning("CmdFreeSlave from {} names {}, which no power sap of its player reaches, and is dropped.",
                   agent->debugName(), describe(slave));
        return;
    }
    logInfo("CmdFreeSlave {}", describe(slave));
    // A player's feelings are not changed for it. A slave that is already "Aligned" is left so,
    // because "Friendly" would be a step down.
    if (slave->isPlayer == 0 && slave->relationships->GetRel(agent) != "Aligned") {
        slave->relationships->SetRel(agent, "Friendly");
    }
    // The owners are dealt with before FreeSlave, while the slave's list of them is still there to
    // read.
    for (const Ref<Agent> owner : slave->slaveOwners) {
        if (!owner) {
            continue;
        }
        // An owner turns on the freer only if it can see the freer, but it turns on the slave in
        // any case. With two owners, one of them behind a wall, both hate the slave and only the
        // other hates the freer.
        if (owner->movement->HasLOSAgent(agent)) {
            owner->relationships->SetRel(agent, "Hateful");
            owner->relationships->SetRelHate(agent, kFreedSlaveHate);
        }
        gc->spawnerMain->SpawnDanger(owner, "Targeted", "Huge", slave);
        owner->relationships->SetRel(slave, "Hateful");
        owner->relationships->SetRelHate(slave, kFreedSlaveHate);
        // The slave does not return the hatred: towards each former owner it becomes neutral.
        slave->relationships->SetRel(owner, "Neutral");
    }
    agent->agentInteractions->FreeSlave(slave);
    // A slave without a helmet is freed just the same.
    if (const Shared<InvItem> helmet = slave->inventory->FindItem("SlaveHelmet")) {
        slave->inventory->DestroyItem(helmet);
    }
    gc->audioHandler->Play(slave, "Hack");
    gc->spawnerMain->SpawnParticleEffect("Hack", slave->tr->position());
}

}  // namespace gorvanth
