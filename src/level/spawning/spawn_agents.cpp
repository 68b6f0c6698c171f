// Making agents, and turning one kind into another.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/body/agent_hitbox.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "hud/widgets/health_bar.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "menus/characters/save_character_data.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "net/network_transform.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace spawning;

namespace {

constexpr float kFacingSouth = 270;
constexpr float kHologramSeconds = 30;
constexpr float kDirtyWallsSeconds = 1.5f;
constexpr int kNeutralOnTheWire = 4;

bool mustAskHost() {
    // True only for a client in a real level. In the home base, and while the pool of agents is
    // being filled, a client makes its agents itself.
    return !gc->serverPlayer && gc->levelType != "HomeBase" && !gc->loadLevel->spawningAgentPool;
}

Ref<Agent> agentInSlot(int playerColor) {
    // Colours count from 1 and the list from 0, so colour 2 reads entry 1. Colour 0, which means
    // no player, gives an empty reference, as does a colour beyond the list.
    if (playerColor < 1 || !gc->networkManagerB || playerColor > gc->networkManagerB->agentListSolid.size()) {
        return {};
    }
    return gc->networkManagerB->agentListSolid[playerColor - 1];
}

// Tries three sources in turn: the pool for agents without a player colour, then the agent already
// standing in the player's slot, and last a new one from a template. The first two hand back
// agents that may have been used before, so callers must reset whatever an earlier life could have
// left behind.
Ref<Agent> obtainAgent(const std::string& agentType, Vec3 position, int playerColor) {
    if (playerColor == 0 && gc->agentPools) {
        return gc->poolsScene->SpawnAgent(agentType, position)->get<Agent>();
    }
    if (const Ref<Agent> agent = agentInSlot(playerColor)) {
        // Placed before it is activated, so that what runs on activation already finds it in its
        // new position.
        agent->node()->setPosition(position);
        // On the host, the copy of a client's player would otherwise ease from here back to the last place that its
        // client sent, which was on the floor before, until the client's first place on this one comes.
        if (agent->networkTransform) {
            agent->networkTransform->Reset();
        }
        agent->node()->setActive(true);
        agent->RecycleAwake();
        agent->RecycleStart();
        return agent;
    }
    const Ref<SpawnerMain> spawner = gc->spawnerMain;
    // The kind is tested before the colour, so an "ObjectAgent" gets its own template even with a
    // player colour.
    const Template* prefab = agentType == "ObjectAgent"
                                 ? spawner->objectAgentPrefab
                                 : (playerColor != 0 ? spawner->agentPlayerPrefab : spawner->agentPrefab);
    return take(prefab, {.position = position, .rotation = kFacingSouth})->get<Agent>();
}

void giveIdentity(Ref<Agent> agent, const std::string& agentType, const SpawnAgentOptions& options) {
    nameAfterKind(agent, agentType);
    agent->setAgentName(agentType);
    agent->canHaveSuperSpecialAbility = options.superSpecial;
    // Only a "Custom" agent inherits the character's data. If the original holds none itself, the
    // data kept by its status effects is used; if that is missing too, the agent keeps what it
    // has.
    if (const Ref<Agent> original = options.cameFromAgent; original && agentType == "Custom") {
        if (original->customCharacterData) {
            agent->customCharacterData = original->customCharacterData;
        } else if (original->statusEffects->agentInMechCustomCharacterData) {
            agent->customCharacterData = original->statusEffects->agentInMechCustomCharacterData;
        }
    }
    agent->setObjectName(agentType);
    // Colour 0 means no player and leaves the agent's colour untouched.
    if (options.playerColor != 0) {
        agent->setPlayerColor(options.playerColor);
    }
    agent->mult_NotPlayer = false;
    startOutsideChunks(agent);
    agent->npcFromPreviousLevel = options.fromPreviousLevel;
    agent->SetTraversable("Normal");
    agent->warZoneAgent = oneOf(options.spawnType, {"WarZoneHero", "WarZoneOpponent"});
}

// Agents are reused, so links to the quests of an earlier life have to be cut. The references and
// the two flags are cleared together, so that they cannot disagree.
void forgetQuests(Ref<Agent> agent) {
    agent->rescueForQuest = {};
    agent->curQuest = {};
    agent->questGiverQuest = {};
    agent->questEnderQuest = {};
    agent->killForQuest = {};
    agent->hasQuestGiverQuest = false;
    agent->hasQuestEnderQuest = false;
}

void setUpByKind(Ref<Agent> agent, const std::string& agentType, const SpawnAgentOptions& options) {
    if (agentType != "ObjectAgent") {
        agent->objectSprite->agentColorDirty = true;
        // Agents carried over from an earlier level, and those spawned as players, do not get
        // their stats here.
        if (options.fromPreviousLevel == 0 && !options.multPlayer) {
            agent->SetupAgentStats("");
        }
    } else if (!options.assignedFire && options.assignedObjectReal) {
        agent->assignedObjectReal = options.assignedObjectReal;
        agent->ownerID = options.assignedObjectReal->owner();
    }
    if (agentType == "Hologram") {
        agent->hologramTime = kHologramSeconds;
        agent->EnableHitboxes(false);
    }
}

void announceToClients(Ref<Agent> agent, bool objectAgent, int playerColor) {
    const Ref<ObjectMult> hub = agent->objectMult;
    // Entry 0 belongs to player 2, so the loop below reads entry player - 2. With three entries,
    // kMaxPlayers must not exceed 4.
    const Array<bool, 3> relationIsSet{hub->didSetRelPlayer2, hub->didSetRelPlayer3, hub->didSetRelPlayer4};
    for (int player = 2; player <= kMaxPlayers; ++player) {
        if (!relationIsSet[player - 2]) {
            // Fills in only the relations that nobody has set, and does so ahead of the network
            // spawn below.
            hub->SetRelPlayer(player, kNeutralOnTheWire);
        }
    }
    // These are just the object agents that obtainAgent took from the pool; they are not spawned
    // on the network here. Other agents from the pool still are.
    const bool pooledObjectAgent = objectAgent && gc->agentPools && playerColor == 0;
    if (gc->serverPlayer && gc->levelType != "HomeBase" && !pooledObjectAgent) {
        NetworkServer::Spawn(agent->node());
    }
}

bool isRemotePlayer(Ref<Agent> agent) {
    return agent->playerColor() != 0 && !agent->localPlayer;
}

Wait untilReadyToEnterLevel(Ref<Agent> agent) {
    // Also ends when the agent is gone, since otherwise the wait would go on forever. Callers must
    // therefore test the agent again afterwards.
    return until([agent] { return !agent || agent->readyToEnterLevel; });
}

void meetEveryone(Ref<Agent> agent, Ref<Relationships> relationships) {
    relationships->SetupRelationshipList();
    relationships->SetupRelationshipList2();
    // Has a name so that it lives until the end of the function and covers the call below; an
    // unnamed temporary would be destroyed at once.
    const StartingRelationsMemo memo;
    relationships->setUpStartingRelationsBothWays(gc->agentList);
}

/// The old kind's traits go. A trait that backs an active status effect (armour worn, a drink) belongs to that effect
/// and goes only with it: another peer may well hear of the effect before it hears of the player's choice of character,
/// and a copy stripped of that trait would not get it back when the effect is given again.
void removeAllTraits(Ref<StatusEffects> effects) {
    // Removing one trait may take others with it.
    for (int index = effects->TraitList.size() - 1; index >= 0; --index) {
        // The bound is tested first because the list can shrink by more than one. If removing
        // entry 4 of five takes two others along, two remain: 3 and 2 are skipped, and the loop
        // goes on with 1 and 0.
        if (index < effects->TraitList.size() && !effects->hasStatusEffect(effects->TraitList[index]->traitName)) {
            effects->RemoveTrait(effects->TraitList[index]->traitName);
        }
    }
}

// The player must be from 1 to kMaxPlayers, as there is no check here; TransformAgent calls it
// only when isPlayer is above 0. The result may be empty.
Shared<SaveCharacterData> customCharacterOf(int player) {
    const Ref<SessionDataBig> session = gc->sessionDataBig;
    const Array<Shared<SaveCharacterData>, kMaxPlayers> slots{session->customData1, session->customData2,
                                                              session->customData3, session->customData4};
    return slots[player - 1];
}

void redrawPortrait(Ref<Agent> player) {
    const Ref<HealthBar> bar = player->healthBar;
    // Both the bar and the GUI around it must be switched on, or the routine is not started.
    if (bar && bar->node()->activeSelf() && gc->nonClickableGUI && gc->nonClickableGUI->node()->activeSelf()) {
        bar->start(bar->SetupFaceAfterTick());
    }
}

/// Hoods and animal heads are drawn as hair, but bring their own colours.
void untintHeadgearHair(Ref<Agent> player) {
    const Ref<AgentHitbox> body = player->agentHitboxScript;
    // The colour is held both by the body and, as a number, by the oma, so the two are changed
    // together.
    if (gc->rnd->staticListHolds("NotHairStyles", body->hairType)) {
        body->hairColor = AgentHitbox::white;
        body->hairColorName = "White";
        player->oma->setHairColor(ObjectMultAgent::convertColorToInt("White"));
    }
}

}  // namespace

// The short form for players. Because it sets multPlayer, the full version below skips the stats,
// the start of the brain and the announcement to clients.
Ref<Agent> SpawnerMain::SpawnAgent(Vec3 agentPos, std::string agentType, int playerColor, bool superSpecial) {
    return SpawnAgent(agentPos, {}, std::move(agentType),
                      {.multPlayer = true, .playerColor = playerColor, .superSpecial = superSpecial});
}

// Makes or reuses an agent and sets it up in a fixed order: identity, relations, stats, brain,
// network, and last the actions that depend on the spawn type. On a client that has to ask the
// host, nothing is made and the result is empty, so callers must be ready for that.
Ref<Agent> SpawnerMain::SpawnAgent(Vec3 agentPos, Ref<PlayfieldObject> agentSource, std::string agentType,
                                   SpawnAgentOptions options) {
    const Ref<Agent> cameFromAgent = options.cameFromAgent;
    if (mustAskHost()) {
        // The id 0 stands for no original. Position, kind and spawn type travel along; other
        // options, such as the colour or superSpecial, are not sent.
        gc->playerAgent->objectMult->CmdSpawnAgent(agentPos, cameFromAgent ? cameFromAgent->objectNetID : 0, agentType,
                                                   options.spawnType);
        return {};
    }
    const bool objectAgent = agentType == "ObjectAgent";
    const Ref<Agent> agent = obtainAgent(agentType, agentPos.xy(), options.playerColor);
    giveIdentity(agent, agentType, options);
    forgetQuests(agent);
    if (!options.multPlayer && !objectAgent) {
        agent->node()->find("InteractionHelper")->setActive(false);
    }
    agent->start(agent->JustSpawned());
    // Sets the lists up at once for the rest of this function. meetEveryone does it again later,
    // when the starting relations are worked out.
    agent->relationships->SetupRelationshipList();
    agent->relationships->SetupRelationshipList2();
    setUpByKind(agent, agentType, options);
    if (!objectAgent) {
        start(SetRelsLate(agent, agent->relationships));
    }
    // A reused agent whose brain has already been started does not get a second routine.
    if (!options.multPlayer && !agent->brainUpdate->startedBrain) {
        agent->brainUpdate->start(agent->brainUpdate->StartBrain(gc->loadLevel->totalAISpeedOffset), "StartBrain");
    }
    // An agent released from possession goes on swimming if the one it came from did.
    if (options.spawnType == "DepossessedAgent" && cameFromAgent && cameFromAgent->oma->defaultSwimming()) {
        agent->oma->setDefaultSwimming(true);
        agent->SetDefaultGoal("Swim");
    }
    agent->SetBrainActive(true);
    // The body draws its facing in the frame's update, before the after-frame pass first works it out: one that comes
    // during play faces the way it stands from its first frame. Those of the build are faced as the level fades in.
    if (gc->loadComplete && !agent->dead()) {
        agent->SetImageAngle();
    }
    gc->tileInfo->DirtyWalls(kDirtyWallsSeconds);
    if (gc->multiplayerMode && !options.multPlayer) {
        announceToClients(agent, objectAgent, options.playerColor);
    }
    if (!options.spawnType.empty()) {
        ActionsAfterAgentSpawn(agent, agentSource, cameFromAgent, options.spawnType);
    }
    if (hostingOnline()) {
        refreshNetworkVisibility();
    }
    // Reads the flag and clears it in one step, so it is already false when RecycleStart runs.
    if (std::exchange(agent->recyclingAgent, false)) {
        agent->RecycleStart();
    }
    return agent;
}

// Turns an existing agent into another kind in place. The order counts: the old traits go before
// the new stats come, and name, skin and custom data are set before SetupAgentStats runs. The
// portrait and the hair follow only after the features have been set up.
void SpawnerMain::TransformAgent(Ref<Agent> myAgent, std::string agentType, TransformOptions options) {
    const std::string& transformation = options.transformationType;
    // Put together before the name changes, so that error messages describe the agent as it was.
    const std::string subject = fmt::format("{} - {} - {}", describe(myAgent), agentType, transformation);
    // In these two cases the agent keeps the traits that it has.
    if (!oneOf(transformation, {"Possessing", "Transforming"})) {
        guarded("TransformAgent Error in RemoveTrait: ", subject, [&] { removeAllTraits(myAgent->statusEffects); });
    }
    myAgent->start(myAgent->JustSpawned());
    myAgent->setAgentName(agentType);
    if (options.skin) {
        myAgent->setAgentSkinName(options.agentSkinName);
    }
    const bool localPlayer = myAgent->isPlayer > 0 && myAgent->localPlayer;
    // Possession leaves the custom data alone; other changes take it from the player's slot, even
    // if that slot is empty.
    if (localPlayer && transformation != "Possessing") {
        guarded("TransformAgent SessionData Error: ", subject,
                [&] { myAgent->customCharacterData = customCharacterOf(myAgent->isPlayer); });
    }
    myAgent->SetupAgentStats(transformation);
    myAgent->agentHitboxScript->prevDir = "";
    myAgent->agentHitboxScript->SetupFeatures();
    if (localPlayer) {
        guarded("TransformAgent HealthBar Error: ", subject, [&] { redrawPortrait(myAgent); });
    }
    // A custom character keeps its own hair colour, headgear or not.
    if (localPlayer && myAgent->agentName() != "Custom") {
        guarded("TransformAgent HairColor Error: ", subject, [&] { untintHeadgearHair(myAgent); });
    }
    if (gc->serverPlayer) {
        start(SetRelsLate2(transformation, myAgent));
    }
}

// Waits a frame, so that SpawnAgent has finished with the agent before its relations are worked
// out. settingRelsLate stays true until they are there, which tells other code that they are still
// to come.
Routine SpawnerMain::SetRelsLate(Ref<Agent> agent, Ref<Relationships> rel) {
    agent->settingRelsLate = true;
    co_await nextFrame();
    // Only the host waits for a remote player to be ready; for other agents the single frame is
    // enough.
    if (agent && gc->serverPlayer && isRemotePlayer(agent)) {
        co_await untilReadyToEnterLevel(agent);
    }
    // The agent may have gone during either wait, so it is tested before it is touched again.
    if (!agent) {
        co_return;
    }
    meetEveryone(agent, rel);
    agent->settingRelsLate = false;
}

// The type is taken by value for a reason: the caller's string belongs to its options, which are
// gone once TransformAgent returns, while this routine may still be waiting.
Routine SpawnerMain::SetRelsLate2(std::string transformationType, Ref<Agent> myAgent) {
    myAgent->settingRelsLate = true;
    // A player on this machine is handled without any wait.
    if (isRemotePlayer(myAgent)) {
        co_await nextFrame();
        co_await untilReadyToEnterLevel(myAgent);
    }
    if (!myAgent) {
        co_return;
    }
    // Other types, such as "Possessing", keep the relations as they are and only have the walls
    // marked and the flag cleared.
    if (oneOf(transformationType, {"Transforming", ""})) {
        meetEveryone(myAgent, myAgent->relationships);
        start(myAgent->SpawnDangerMajorMinorLateMoreChecks());
    }
    gc->tileInfo->DirtyWalls();
    myAgent->settingRelsLate = false;
}

// Marks the colours one frame later, and does nothing if the agent has gone by then.
Routine SpawnerMain::SetAgentColorDirtyLate(Ref<Agent> myAgent) {
    co_await nextFrame();
    if (myAgent) {
        myAgent->objectSprite->agentColorDirty = true;
    }
}

}  // namespace gorvanth
