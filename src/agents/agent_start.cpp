// An agent's start: the first-frame chain that sets it up for the level, the waits of a client for the host's data,
// the reuse of a pooled agent, the switching of its brain and the clean-up of a networked agent that went away.
#include "agents/agent.h"
#include "agents/agent_security_beams.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal_details.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/whole_body.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/coroutine_runner_singleton.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "items/inv_database.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_chunk.h"
#include "net/network_identity.h"
#include "net/network_transform.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "save/save_game.h"
#include "text/name_db.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kRotationReportStart = 0.01F;
constexpr float kRotationReportInterval = 0.1F;

// isPlayer alone is not enough in a network game: another peer's player also has it above zero,
// and localPlayer tells the two apart.
bool isLocalPlayer(const Agent& agent) {
    return agent.isPlayer > 0 && agent.localPlayer;
}

/// Runs one step of the start; a failure is logged with the step's message and the start goes on.
template <class Step>
void startStep(std::string_view message, Step&& step) {
    // Catches std::exception and what derives from it. The step's remaining lines are skipped,
    // what it did before the throw stays done, and the log gets the given message without the
    // exception's own text.
    try {
        step();
    } catch (const std::exception&) {
        logError(message);
    }
}

void showSpawnEffects(Agent& agent) {
    agent.SpawnParticleEffect("Spawn", agent.tr->position());
    gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "Spawn");
}

// Builds the agent's own lists first, then a relationship in both directions with the agents
// already in gc->agentList. With A and B listed, a starting C gets C-A, A-C, C-B and B-C, so
// agents that started earlier learn of the newcomer too.
void clientRelationships(Agent& agent) {
    const std::string who = agent.debugName();
    startStep("Agent Initialization Error 2a " + who, [&] { agent.relationships->SetupRelationshipList(); });
    startStep("Agent Initialization Error 2b " + who, [&] { agent.relationships->SetupRelationshipList2(); });
    try {
        for (const Ref<Agent>& other : gc->agentList) {
            // The list can hold the starting agent itself, which needs no relationship to itself.
            if (other == Ref<Agent>(&agent)) {
                continue;
            }
            const std::string pair = who + " - " + other->debugName();
            startStep("Agent Initialization Error 2d " + pair,
                      [&] { agent.relationships->SetupRelationshipOriginal(other); });
            startStep("Agent Initialization Error 2e " + pair,
                      [&] { other->relationships->SetupRelationshipOriginal(Ref<Agent>(&agent)); });
        }
    } catch (const std::exception&) {
        // Reached by a throw outside the two inner steps, such as from building the pair's name.
        // The agents left in the list are then skipped.
        logError("Agent Initialization Error 2c " + who);
    }
}

/// What a client learns from the host's copy of the agent as it starts.
void clientStart(Agent& agent) {
    const Ref<ObjectMultAgent> oma = agent.oma;
    // The contains check keeps a player that is already listed from being added twice.
    if (agent.playerColor() != 0 && !gc->playerAgentList.contains(Ref<Agent>(&agent))) {
        gc->playerAgentList.add(Ref<Agent>(&agent));
    }
    // A player's body can arrive with isPlayer still 0. Its unique ID marks it as a player, and
    // isPlayer is then derived from the colour: colour 1 gives 3. The marker and the local-player
    // tests further on depend on this value.
    if (agent.playerUniqueID().find("Playerr") != std::string::npos && agent.isPlayer == 0) {
        agent.isPlayer = agent.playerColor() + 2;
        agent.node()->name = agent.playerUniqueID();
    }
    if (agent.node()->name != "DummyAgent") {
        clientRelationships(agent);
    }
    if (oma->notReadyToEnterLevel()) {
        startStep("Agent Initialization Error 3", [&] {
            agent.invisible = true;
            if (!agent.objectAgent && agent.objectSprite) {
                agent.objectSprite->agentColorDirty = true;
            }
            agent.statusEffects->Disappear({.noDead = true});
        });
    }
    // A body that is dead on arrival lets bullets through. An agent that is teleporting or has
    // fallen in a hole is left out, even if dead() holds for it.
    if (agent.dead() && !agent.teleporting && !agent.fellInHole()) {
        agent.bulletsCanPass = true;
    }
    if (oma->hidden() && agent.agentHitboxScript && agent.agentHitboxScript->shadow) {
        agent.agentHitboxScript->shadow->setEnabled(false);
    }
    if (oma->effectsOnSpawn() && agent.playerColor() == 0) {
        showSpawnEffects(agent);
    }
    // Passes on the four values as this start has just seen them, since the host's data can change
    // right after. The routine compares them with fresh ones two frames later and handles what
    // turned true in between.
    agent.start(agent.SpawnSyncvarsFailSafe(oma->hostPlayer(), oma->notReadyToEnterLevel(), oma->hidden(),
                                            oma->effectsOnSpawn()),
                "SpawnSyncvarsFailSafe");
    if (agent.dead()) {
        agent.gun->HideGun();
        agent.melee->HideMelee();
    }
}

void multiplayerStart(Agent& agent) {
    agent.objectNetID = agent.networkIdentity ? agent.networkIdentity->netId : 0;
    // On a client the transform is switched on and then reset; the host leaves it as it is.
    if (!gc->serverPlayer && agent.networkTransform) {
        agent.networkTransform->setEnabled(true);
        agent.networkTransform->Reset();
    }
    if (agent.oma->hostPlayer()) {
        gc->hostPlayer = &agent;
    }
    if (gc->serverPlayer && isLocalPlayer(agent)) {
        startStep("Agent Initialization Error 1", [&] {
            agent.objectMult->start(agent.objectMult->WaitForEveryoneToFinishLevel(), "WaitForEveryoneToFinishLevel");
            agent.objectMult->WaitForEveryoneToDie();
        });
    }
    if (!gc->serverPlayer) {
        clientStart(agent);
    }
}

void disappearedBodies(Agent& agent) {
    if (agent.disappeared() && agent.dead()) {
        startStep("Agent Initialization Error 4",
                  [&] { agent.statusEffects->start(agent.statusEffects->DisappearOnClient(), "DisappearOnClient"); });
        const Ref<StreamingWorld> world = gc->streamingWorldController;
        // The gibs appear where the current chunk has not been spawned before, or where there is
        // no current chunk. Without a streaming world there are none.
        if (gc->streamingWorld && world && (!world->curWorldChunk || !world->curWorldChunk->spawnedOnce)) {
            gc->spawnerMain->SpawnWreckagePileGibs(agent.tr->position(), false);
        }
    }
}

void networkSetUp(Agent& agent) {
    if (agent.isPlayer == 0) {
        startStep("Agent Initialization Error 5", [&] {
            agent.objectNetID = agent.networkIdentity ? agent.networkIdentity->netId : 0;
            if (agent.networkIdentity && agent.networkIdentity->hasAuthority) {
                logInfo("Set LocalPlayerAuthority False: {} - {}", agent.debugName(), agent.playerColor());
            }
        });
    }
    startStep("Agent Initialization Error 6", [&] {
        // Goes over the whole list, not just the starting agent. The host switches off the
        // colliders of other peers' players; a client switches off those of everyone but its own
        // local player.
        for (const Ref<Agent>& other : gc->agentList) {
            const bool notSimulated =
                gc->serverPlayer ? other->isPlayer != 0 && !other->localPlayer : !isLocalPlayer(*other);
            if (notSimulated && other->agentCollider) {
                other->agentCollider->setEnabled(false);
            }
        }
    });
    const std::string& name = agent.node()->name;
    // One of these names, or none, means that the node has not been given a name of its own yet.
    if (name == "Agent(Clone)" || name == "AgentPlayer(Clone)" || name.empty()) {
        startStep("Agent Initialization Error 7", [&] {
            agent.oma->SetIdentity();
            // The number passed is the length of the player list plus 2: with one player listed it
            // is 3.
            gc->AddMultPlayerDetails(agent.node(), gc->playerAgentList.size() + 2);
        });
    }
}

/// The marker over a player that says which player it is.
void playerMarker(Agent& agent) {
    const Ref<Node> marker = agent.playerIdentifier;
    if (!marker) {
        return;
    }
    const Ref<SpriteRenderer> sprite = marker->get<SpriteRenderer>();
    if (agent.isPlayer >= 1) {
        if (gc->localCoop()) {
            // Player 5 shares the fourth sprite, as min(5, 4) is 4. From 6 on the marker keeps the
            // sprite it has.
            if (agent.isPlayer <= 5 && sprite) {
                sprite->setSprite("Agents", "PlayerIdentifier" + std::to_string(std::min(agent.isPlayer, 4)));
            }
        } else if (gc->multiplayerMode) {
            agent.start(agent.WaitToSetPlayerIdentifier(), "WaitToSetPlayerIdentifier");
        } else if (gc->sessionDataBig->showPlayerIdentifier) {
            if (sprite) {
                sprite->setSprite("Agents", "PlayerIdentifier1");
            }
        } else if (agent.identifierRel == relStatus::Neutral) {
            // A neutral player needs no marker when the session does not ask for one. With another
            // identifierRel the marker stays as it is.
            marker->setActive(false);
        }
    } else if (agent.identifierRel == relStatus::Neutral) {
        marker->setActive(false);
    }
}

// A pooled agent comes through StartReal3 again, so ties left from its previous use are dropped
// here. The caller skips this for fake-streamed agents, which keep theirs.
void clearMissionLinks(Agent& agent) {
    agent.danger = {};
    agent.hasQuestGiverQuest = false;
    agent.hasQuestEnderQuest = false;
    agent.interest = nullptr;
    agent.patrolPointInterest = nullptr;
    agent.curQuest = nullptr;
    agent.questGiverQuest = nullptr;
    agent.questEnderQuest = nullptr;
    agent.killForQuest = nullptr;
    agent.rescueForQuest = nullptr;
}

/// Holograms and object agents take no hits of their own.
void makeIntangible(Agent& agent) {
    // The caller chooses by the agent's name, this test by its flag, and the two can differ. With
    // objectAgent set, the body and its colliders are left alone and just the two pass-through
    // flags at the end are set.
    if (!agent.objectAgent) {
        agent.rigidBody2D->setKinematic(true);
        agent.EnableHitboxes(false);
        if (agent.agentItemCollider) {
            agent.agentItemCollider->setEnabled(false);
        }
        if (agent.agentName() == "ObjectAgent" && agent.melee && agent.melee->meleeHitbox) {
            if (const Ref<BoxCollider> box = agent.melee->meleeHitbox->get<BoxCollider>()) {
                box->setEnabled(false);
            }
        }
    }
    agent.bulletsCanPass = true;
    agent.meleeCanPass = true;
}

void healthBarOver(Agent& agent) {
    const Ref<Node> bar = pool::take(*gc->spawnerMain->agentHealthBarPrefab, {.position = agent.tr->position()});
    const Ref<AgentHealthBar> healthBar = bar->get<AgentHealthBar>();
    if (!healthBar) {
        return;
    }
    bar->setParent(gc->agentHealthBarNest);
    // The bar gets its owner before SetupStuff runs, so the set-up can already read it.
    healthBar->playfieldObject = Ref<PlayfieldObject>(&agent);
    healthBar->agent = Ref<Agent>(&agent);
    healthBar->SetupStuff();
    agent.agentHealthBar = healthBar;
}

// A peer reports on what it controls. A local player sends its rotation, and on a client its
// walking too; the host also sends the rotation of agents that are not its local player. On a
// client, an agent other than the local player reports nothing.
void reportToOthers(Agent& agent) {
    const Ref<ObjectMult> mult = agent.objectMult;
    const bool networkPlayer = isLocalPlayer(agent);
    if (networkPlayer) {
        // The lambda copies the reference to mult, since the local variable is gone by the time
        // the repeats run.
        mult->callRepeating("ProvideRotationToServer", kRotationReportStart, kRotationReportInterval,
                            [mult] { mult->ProvideRotationToServer(); });
        if (!gc->serverPlayer) {
            mult->callRepeating("ProvideWalkingToServer", kRotationReportStart, kRotationReportInterval,
                                [mult] { mult->ProvideWalkingToServer(); });
        }
        const Vec3 at = agent.tr->position();
        logInfo("UNIQUEID: {} - {} - {} - ({}, {})", agent.playerUniqueID(), agent.playerUniqueIDLocal,
                agent.playerColor(), at.x, at.y);
        if (RoomServer::request) {
            // A room server's own player stays out of play under its owner's name: it joins nobody, and a line
            // of its arrival would read as the owner's, twice on every floor or after the owner has gone.
            agent.sentJoinedGame = true;
        } else if (agent.sentJoinedGame) {
            // sentJoinedGame separates the first arrival from later ones: the first start
            // announces JoinedGame and sets the flag, and a later start that finds it set
            // announces JoinedLevel.
            mult->SendChatAnnouncement("JoinedLevel", agent.playerUniqueIDLocal, "", 0);
        } else {
            mult->SendChatAnnouncement("JoinedGame", agent.playerUniqueIDLocal, "", 0);
            agent.sentJoinedGame = true;
        }
    } else if (gc->serverPlayer) {
        mult->callRepeating("ProvideRotationToServer", kRotationReportStart, kRotationReportInterval,
                            [mult] { mult->ProvideRotationToServer(); });
    }
}

// On a client this covers any agent, on the host just the players of other peers; the host's
// remaining agents get no brain start here. An agent whose brain has already started is left
// alone, so no second StartBrain routine runs.
void startRemoteBrain(Agent& agent) {
    if (agent.brainUpdate->startedBrain) {
        return;
    }
    if (!gc->serverPlayer || (agent.isPlayer != 0 && !agent.localPlayer)) {
        agent.SetBrainActive(true);
        if (!agent.brainUpdate->startedBrain) {
            agent.brainUpdate->start(agent.brainUpdate->StartBrain(gc->loadLevel->totalAISpeedOffset), "StartBrain");
        }
    }
}

// Prepares the bar and the name of an ordinary networked agent. Players, dummies, backup agents
// and agents in the middle of a change of body are left as they are.
void remoteHealthBar(Agent& agent) {
    if (agent.isPlayer != 0 || !agent.agentHealthBar || agent.transforming || agent.possessing || agent.wasPossessing ||
        agent.localPlayer || agent.playerColor() != 0 || agent.isDummy ||
        agent.node()->name.find("Backup") != std::string::npos) {
        return;
    }
    agent.cantShowHealthBar = 1;
    // A client's own health value may differ from the shared one, so it is replaced before
    // ChangeHealth updates the bar. The host keeps its own value.
    if (!gc->serverPlayer) {
        agent.health = static_cast<float>(agent.currentHealth());
    }
    agent.agentHealthBar->ChangeHealth();
    // A CopBot with objectNetID 42 is named "CopBot (42)", so agents of the same kind can be told
    // apart by name.
    agent.node()->name = fmt::format("{} ({})", agent.agentName(), agent.objectNetID);
}

void stateIcon(Agent& agent) {
    // Being knocked out comes before sleeping. A knocked-out agent that is arrested or has
    // disappeared gets no stars, but can still get the sleep icon.
    if (agent.KnockedOut() && !agent.arrested() && !agent.disappeared()) {
        gc->spawnerMain->SpawnStateIndicator(Ref<PlayfieldObject>(&agent), "DizzyStars");
    } else if (agent.sleeping()) {
        gc->spawnerMain->SpawnStateIndicator(Ref<PlayfieldObject>(&agent), "Sleep");
    }
}

void securityBeams(Agent& agent) {
    const Ref<Node> beams = agent.node()->find("AgentSecurityBeams");
    if (agent.agentName() == "CopBot") {
        agent.agentSecurityBeams->setEnabled(true);
        if (beams) {
            beams->setActive(true);
        }
        agent.agentSecurityBeams->SetupParticleStuff();
    } else if (!agent.objectAgent) {
        // Switched off explicitly, because a reused body may still have its beams on from before.
        agent.agentSecurityBeams->setEnabled(false);
        if (beams) {
            beams->setActive(false);
        }
    }
    if (!agent.objectAgent && agent.objectSprite) {
        agent.objectSprite->agentColorDirty = true;
    }
}

}  // namespace

void Agent::onStart() {
    // With this flag set, the call merely clears it and returns; the next call does the real
    // start.
    if (initializingForPool) {
        initializingForPool = false;
        return;
    }
    testingNewWallDestroy = true;
    testingNewClientLerps = false;
    if (!objectAgent && !dead() && wholeBody) {
        wholeBody->node()->setActive(false);
    }
    StartReal();
}

void Agent::RecycleStart() {
    start(RecycleStart2(), "RecycleStart2");
}

// Runs the agent's own start a frame later and then restarts its parts, brain first. On a client
// onStart can return while StartReal2 still waits for the name, so the parts must not count on
// StartReal3 having finished.
Routine Agent::RecycleStart2() {
    co_await nextFrame();
    onStart();
    brain->RecycleStart();
    brainUpdate->RecycleStart();
    pathfindingAI->RecycleStart();
    // For an object agent the brain, the brain update and the pathfinding are restarted, and
    // nothing further.
    if (objectAgent) {
        co_return;
    }
    if (objectSprite) {
        objectSprite->RecycleStart();
    }
    combat->RecycleStart();
    inventory->RecycleStartAgent();
    statusEffects->RecycleStart();
    co_await nextFrame();
    // Comes a frame after the inventory's restart. The database gets its owner before it is
    // filled.
    if (hasSpecialInvDatabase && specialInvDatabase) {
        specialInvDatabase->agent = this;
        specialInvDatabase->FillSpecialInv();
    }
}

// The host starts at once. A client does so for its own player and for a named agent that is
// neither dead nor disappeared; the others go through StartReal2.
void Agent::StartReal() {
    dirtyObject = true;
    if (gc->serverPlayer) {
        StartReal3();
        return;
    }
    if (!agentName().empty() && !dead() && !disappeared()) {
        StartReal3();
    } else if (isLocalPlayer(*this)) {
        StartReal3();
    } else {
        gc->start(StartReal2(), "StartReal2");
    }
}

// Runs on the controller, which outlives the agent: it ends once the agent is destroyed.
Routine Agent::StartReal2() {
    const Ref<Agent> self = this;
    // Hides the agent while its name is missing; StartReal3 can show it again. For a dead agent
    // whose name is already known the loop below does not wait at all, and the start follows
    // directly.
    agentSpriteContainer->setActive(false);
    while (agentName().empty() && !isLocalPlayer(*this)) {
        co_await nextFrame();
        // The agent can be destroyed during the wait, so self is tested before the loop's
        // condition reads a member again.
        if (!self) {
            co_return;
        }
    }
    // Another call can have finished the start while this one waited. Running StartReal3 again
    // would take a second health bar from the pool and set up the repeating reports anew.
    if (didStartReal) {
        if (gc->multiplayerMode && !gc->serverPlayer) {
            logInfo("<color=yellow>{0} did start real = false, so no StartReal3 called....</color>", debugName());
        }
        co_return;
    }
    StartReal3();
}

void Agent::StartReal3() {
    // The cabinet's panels can take a seat out of play before its agent's first frame, as they do on the attract
    // level; that body stays hidden until its player picks a character.
    if (agentSpriteContainer && !agentSpriteContainer->activeSelf() && !disappearedArcade) {
        agentSpriteContainer->setActive(true);
    }
    if (!disappeared() && agentHitboxGo) {
        agentHitboxGo->setActive(true);
    }
    originalLocation = tr->position();
    curPosition = tr->position().xy();
    // The two floats are curPosition's copies, which the sight boxes read. A spawned agent is in the active-brain
    // list at once but waits at least a tenth of a second for its first brain tick, so they are filled here too:
    // otherwise it would look out from the floor's corner until then.
    curPosX = curPosition.x;
    curPosY = curPosition.y;
    // Stays true through the set-up below and is cleared at the end, just before didStartReal is
    // set.
    currentlySettingUpStats = true;

    // Comes first because clientStart can still change isPlayer and the node's name, which later
    // steps read.
    if (gc->multiplayerMode) {
        multiplayerStart(*this);
        disappearedBodies(*this);
        networkSetUp(*this);
    }
    // Done once for the session, by the first agent with a nonzero agentID. The flag is set after
    // the load, so a load that throws leaves it false and the next such agent tries again.
    if (!gc->sessionDataBig->loadedDialogue && agentID != 0) {
        startStep("Agent Initialization Error 8", [&] {
            LoadDialogue();
            gc->sessionDataBig->loadedDialogue = true;
        });
    }
    startStep("Agent Initialization Error 9", [&] { description = gc->nameDB->GetName(agentName(), "Description"); });
    if (!objectAgent) {
        startStep("Agent Initialization Error 10", [&] { playerMarker(*this); });
        startStep("Agent Initialization Error 11",
                  [&] { start(GetJustHitByAgentWhenPossible(), "GetJustHitByAgentWhenPossible"); });
    }
    if (isPlayer != 0) {
        start(SetBigQuestStatus(), "SetBigQuestStatus");
    }
    if (!fakeStreaming && !cameFromFakeStreaming) {
        clearMissionLinks(*this);
    }
    if (oneOf(agentName(), {"ObjectAgent", "Hologram"})) {
        makeIntangible(*this);
    }
    if (!setupStats && !objectAgent) {
        SetupAgentStats("");
    }
    // An object agent gets its bar too, though the bar never shows for it: it goes back to the pool with the agent.
    if (isLocalPlayer(*this)) {
        MakePlayerPanels();
    } else {
        healthBarOver(*this);
    }
    if (gc->multiplayerMode) {
        reportToOthers(*this);
    }
    gc->spawnerMain->SetLighting(this);
    // Comes after healthBarOver, whose bar remoteHealthBar needs, and after networkSetUp, which
    // tests the node name that remoteHealthBar replaces.
    if (gc->multiplayerMode) {
        startRemoteBrain(*this);
        remoteHealthBar(*this);
    }
    stateIcon(*this);
    securityBeams(*this);
    if (!gc->serverPlayer) {
        start(DoVisualStuffWhenLoaded(), "DoVisualStuffWhenLoaded");
        if (!objectAgent && playerColor() == 0 && interactionHelper) {
            interactionHelper->node()->setActive(false);
        }
    }
    currentlySettingUpStats = false;
    // Set last, as StartReal2 reads it after its wait to tell whether the start has been done.
    didStartReal = true;
}

// Takes a second look at the host's data. The parameters are the values seen at the start; a
// change from false to true is handled here and a value that was already true is skipped. With
// myHidden false and hidden() now true, the shadow goes off here, while spawn effects shown at the
// start do not play twice.
Routine Agent::SpawnSyncvarsFailSafe(bool myHostPlayer, bool myNotReadyToEnterLevel, bool myHidden,
                                     bool myEffectsOnSpawn) {
    co_await nextFrame();
    co_await nextFrame();
    if (!myHostPlayer && oma->hostPlayer()) {
        gc->hostPlayer = this;
    }
    if (!myNotReadyToEnterLevel && oma->notReadyToEnterLevel()) {
        startStep("Agent Initialization Error 3", [&] {
            SetInvisible(true);
            statusEffects->Disappear({.noDead = true});
        });
    }
    if (!myHidden && oma->hidden() && agentHitboxScript && agentHitboxScript->shadow) {
        agentHitboxScript->shadow->setEnabled(false);
    }
    if (!myEffectsOnSpawn && oma->effectsOnSpawn() && playerColor() == 0) {
        showSpawnEffects(*this);
    }
}

Routine Agent::DoVisualStuffWhenLoaded() {
    // The agent can start before the level has finished loading, so the look at its tile and its
    // state waits for loadComplete.
    co_await until([] { return gc->loadComplete; });
    if (curTileData && curTileData->water && agentHitboxScript) {
        agentHitboxScript->EnterWater(true);
    }
    if (sleeping() || oma->sittingDir() != 0 || dancing() || dead()) {
        if (sleeping()) {
            gc->spawnerMain->SpawnStateIndicator(this, "Sleep");
        }
        if (agentHitboxScript) {
            agentHitboxScript->wholeBodyMode = 0;
        }
    }
    if (agentHitboxScript) {
        agentHitboxScript->MustRefresh();
    }
}

// The dummy agent may not exist yet when an agent starts. SetJustHitByAgent stores the dummy but
// leaves hasJustHitByAgent false, so the reference is filled while the flag still says that nobody
// hit the agent.
Routine Agent::GetJustHitByAgentWhenPossible() {
    co_await until([] { return static_cast<bool>(gc->dummyAgent); });
    SetJustHitByAgent(gc->dummyAgent);
}

// Keeps brain->active in step with the controller's lists. Asking for the state the brain already
// has changes nothing, so repeated calls do not add the agent to the active-brain lists twice.
void Agent::SetBrainActive(bool isActive) {
    if (isActive) {
        if (brain->active || !node()) {
            return;
        }
        brain->active = true;
        gc->activeBrainAgentListIDs.add(agentID);
        gc->activeBrainAgentList.add(this);
        // An agent can keep its place in this list while its brain is off, as the other branch
        // allows for the dead, hence the check before adding.
        if (!gc->agentFixedUpdateList.contains(Ref<Agent>(this))) {
            gc->agentFixedUpdateList.add(this);
        }
        gc->lastSawAgentList.add(this);
        return;
    }
    if (!brain->active) {
        return;
    }
    brain->active = false;
    gc->activeBrainAgentListIDs.remove(agentID);
    gc->activeBrainAgentList.remove(Ref<Agent>(this));
    // A dead agent without deadFiveSeconds keeps its place in the fixed-update list, unless
    // warZoneAgent is set. A living one is taken out.
    if (!(dead() && !deadFiveSeconds && !warZoneAgent)) {
        gc->agentFixedUpdateList.remove(Ref<Agent>(this));
    }
    // A frozen agent stays in this list, and so does a dead one that is neither teleporting nor in
    // a hole.
    if (!frozen && (!dead() || teleporting || fellInHole())) {
        gc->lastSawAgentList.remove(Ref<Agent>(this));
    }
    // Clears the sight results, which would otherwise keep their last values while the brain is
    // off.
    for (const Shared<Relationship>& relationship : relationships->RelList) {
        relationship->hasLOS = false;
        relationship->hasLOS360 = false;
    }
}

void Agent::onDisable() {
    if (gc && gc->multiplayerMode) {
        // Started on the singleton and not on the agent, so the wait does not depend on an agent
        // that has just been disabled.
        CoroutineRunnerSingleton::Instance()->start(DelayTrash(), "DelayTrash");
    }
}

Routine Agent::DelayTrash() {
    const Ref<Agent> self(this);
    co_await realSeconds(0.5F);
    // self is tested first, since the agent may have been destroyed during the half second. An
    // agent that is enabled again by now is back in use and is kept.
    if (!self || isActiveAndEnabled()) {
        co_return;
    }
    const std::string& name = node()->name;
    // An agent still in either list is kept, as are the dummy and agents whose name contains
    // BackupAgent. The name test is a search, so a name with a suffix counts too.
    if (!gc->agentList.contains(self) && !gc->playerAgentList.contains(self) && name != "DummyAgent" &&
        name.find("BackupAgent") == std::string::npos) {
        destroy(node(), rng::range(0.5F, 1.0F));
    }
}

Routine Agent::TestStatusEffect() {
    co_await seconds(0.1F);
}

/// A trace of where another peer's player stands, frame by frame, for chasing lag; nothing starts it in play.
Routine Agent::Testt() {
    while (true) {
        if (isPlayer != 0 && !localPlayer) {
            const Vec3 at = tr->position();
            logInfo("ARR: {} - ({}, {})", debugName(), at.x, at.y);
        }
        co_await nextFrame();
    }
}

Routine Agent::StartRealWait() {
    logError(fmt::format("STARTREALWAIT {} - {} - {}", debugName(), UID, playerColor()));
    gc->saveGame->LoadClient3();
    // Ends once the client's data is loaded, or at once if no character is being restored.
    while (gc->clientRestoringCharacter && !gc->loadedClientData) {
        co_await nextFrame();
    }
    logError(fmt::format("STARTREALFINISHED {} - {} - {}", debugName(), UID, playerColor()));
    StartReal();
}

}  // namespace gorvanth
