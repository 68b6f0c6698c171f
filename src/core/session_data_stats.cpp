/*
 * Puts the stored seeds, name, health, stats and looks of a slot back on the level loader and the
 * slot's agent. RetrieveStats starts a routine that waits for the agent, and RetrieveStats3 then
 * branches on whether the player has a new character: a new one takes its name and a capped
 * health, while the same one also gets its stats, quests, categories and looks. Knowledge shared
 * by the run goes back to the game controller at the end, whichever agent came first.
 */
#include "core/debug_test_time.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_fields.h"
#include "level/load_level.h"
#include "menus/screens/end_stats.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "progression/stats.h"
#include "quests/quests.h"
#include "save/save_game.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

using namespace session;

// Offline, or while a saved game is loading, the agent keeps the name it has and just its body
// strings are rebuilt. Otherwise the slot must have its endStats, since the skin is read from
// there.
void takeNewCharacterName(const SessionData& data, int slot, Agent& agent) {
    if (gc->multiplayerMode && !gc->saveGame->loadingSavedGame) {
        agent.setAgentName(data.agentName[slot]);
        agent.agentRealName = gc->nameDB->GetName(agent.agentName(), "Agent");
        agent.setAgentSkinName(data.endStats[slot]->skinName);
    }
    agent.agentHitboxScript->SetupBodyStrings();
}

void restoreSkin(Agent& agent) {
    const std::string& id = agent.playerUniqueID();
    DebugTestTime::LogSkin("这里尝试拿到角色 重连 " + id);
    for (const auto [key, value] : gc->stats->tempSkinNameDic) {
        DebugTestTime::LogSkin(fmt::format("Key: {}, Value: {}", key, value));
    }
    DebugTestTime::LogSkin(fmt::format("正在尝试从字典中获取 playerUniqueID 为 {} 的 skinName 值", id));
    // Each peer asks through its own player's component, the one it may send commands on; the host's answer there
    // reaches every peer, so the other players' skins arrive by their own peers' questions.
    if (gc->multiplayerMode && agent.objectMult && agent.objectMult->hasAuthority()) {
        agent.objectMult->CmdNeedSkin();
    }
    // The table is keyed by steamID written out as text. If there is no entry, the agent's present
    // skin stays.
    if (const std::string* skin = gc->stats->tempSkinNameDic.find(std::to_string(agent.steamID))) {
        DebugTestTime::LogSkin(fmt::format("成功获取 skinName: {}，为 playerUniqueID: {}", *skin, id));
        agent.setAgentSkinName(*skin);
        agent.agentHitboxScript->SetupBodyStrings();
    } else {
        DebugTestTime::LogSkin(fmt::format("未找到 playerUniqueID 为 {} 的 skinName", id));
    }
}

void restoreName(const SessionData& data, int slot, Agent& agent) {
    restoreSkin(agent);
    agent.setAgentName(data.agentName[slot]);
    // Custom characters share this one agent name, so a look-up by it could not give back their
    // own display names.
    if (agent.agentName() != "Custom") {
        agent.agentRealName = gc->nameDB->GetName(agent.agentName(), "Agent");
    }
}

void restoreStats(const SessionData& data, int slot, Agent& agent) {
    agent.healthMax = data.healthMax[slot];
    if (gc->multiplayerMode) {
        agent.oma->setHealthMax(toInt(agent.healthMax));
    }
    restore(data, slot, agent, kStats);
    restore(data, slot, agent, kDeathRecord);
    agent.bigQuest = data.bigQuest[slot];
    logInfo("Set BigQuest from SessionData: {} - {} - {}", slot, describe(&agent), agent.bigQuest);
    agent.skinQuest = data.skinQuests[slot];
    logInfo("Set SkinQuest from SessionData: {} - {} - {}", slot, describe(&agent), agent.bigQuest);
    agent.setInitialCategories = data.setInitialCategories[slot];
    restore(data, slot, agent, kCategories);
}

void restoreLooks(const SessionData& data, int slot, Agent& agent) {
    restore(data, slot, *agent.agentHitboxScript, kColors);
    restore(data, slot, *agent.agentHitboxScript, kLooks);
    restore(data, slot, *agent.agentHitboxScript, kLookFlags);
    // The host alone passes the looks of a Custom character on through oma, with the colour names
    // turned into numbers first.
    if (gc->multiplayerMode && gc->serverPlayer && agent.agentName() == "Custom") {
        agent.oma->setBodyColor(ObjectMultAgent::convertColorToInt(data.bodyColorName[slot]));
        agent.oma->NetworkbodyType(data.bodyType[slot]);
        agent.oma->setLegsColor(ObjectMultAgent::convertColorToInt(data.legsColorName[slot]));
        agent.oma->setHairColor(ObjectMultAgent::convertColorToInt(data.hairColorName[slot]));
        agent.oma->setSkinColor(ObjectMultAgent::convertColorToInt(data.skinColorName[slot]));
    }
}

/// The run's knowledge is handed back once per scene. Followers are restored after the level's chests are filled, and
/// must not undo what that has added.
void restoreRunKnowledge(const SessionData& data) {
    // An empty syringeReferences stands for all three syringe fields: once it is filled, none of
    // them is touched. The quest list is tested by itself.
    if (gc->syringeReferences.empty()) {
        gc->syringesIdentified = data.syringesIdentified;
        gc->syringeReferences = data.syringeReferences;
        gc->syringeColorsAvailable = data.syringeColorsAvailable;
    }
    if (gc->quests->questItemsGiven.empty()) {
        gc->quests->questItemsGiven = data.questItemsGiven;
    }
}

}  // namespace

void SessionData::RetrieveSeeds() {
    gc->loadLevel->randomSeedLetter = randomSeedLetter;
    gc->loadLevel->randomSeedNum = randomSeedNum;
}

void SessionData::RetrieveStats(int playerNum, Ref<Agent> npcAgent) {
    start(RetrieveStats2(playerNum, npcAgent));
}

Routine SessionData::RetrieveStats2(int playerNum, Ref<Agent> npcAgent) {
    // Unlike the inventory's routine, this one tests before it waits, so an agent that is there
    // already costs no frame.
    while (!agentOfSlot(playerNum, npcAgent)) {
        co_await nextFrame();
    }
    RetrieveStats3(agentOfSlot(playerNum, npcAgent), playerNum, npcAgent);
}

void SessionData::RetrieveStats3(Ref<Agent> myAgent, int playerNum, Ref<Agent> npcAgent) {
    logInfo("RetrieveStats3: {} - {} - {}", describe(myAgent), playerNum, describe(npcAgent));
    Agent& agent = *myAgent;
    const bool newCharacter = isNewCharacterPlayer(agent);
    if (newCharacter) {
        takeNewCharacterName(*this, playerNum, agent);
    } else {
        restoreName(*this, playerNum, agent);
    }
    restore(*this, playerNum, agent, kNames);
    if (agent.agentName() == "Zombie") {
        agent.agentHitboxScript->SetupBodyStrings();
    }
    agent.health = health[playerNum];
    agent.skillPoints->levelsGained = levelsGained[agent.isPlayer];

    // A new character brings its health along but not its maximum: with 120 stored and a maximum
    // of 80 it starts at 80. The same character gets its stored maximum back, so its health is not
    // capped here.
    if (newCharacter) {
        agent.health = std::min(agent.health, agent.healthMax);
    } else {
        restoreStats(*this, playerNum, agent);
    }
    // A number outside 1 to 4 names no player, and the employer is left alone. The number was
    // taken from the player's colour online and from isPlayer offline.
    if (const int employer = employerNum[playerNum]; employer >= 1 && employer <= 4) {
        agent.SetEmployer(gc->player(employer));
    }
    if (!newCharacter) {
        restoreLooks(*this, playerNum, agent);
    }
    agent.customCharacterData = customCharacterData[playerNum];
    if (agent.customCharacterData) {
        agent.agentHitboxScript->SetupBodyStrings();
    }
    // Set after names, looks and custom data have been written, so the body is not marked as set
    // up while it still has the old ones.
    agent.agentHitboxScript->hasSetup = true;
    restoreRunKnowledge(*this);
}

}  // namespace gorvanth
