// Skins, device ids and skin-quest points between peers. The server keeps every player's skin by platform user id
// and hands the whole list to a player that asks at a level start; points earned on one peer reach the peer of the
// player who plays that character, where its skin quests are kept.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "net/object_mult.h"
#include "progression/skin_quests.h"
#include "progression/stats.h"

namespace gorvanth {

namespace {

/// A first value for that player number, which later ones never replace.
void fillOnce(Array<std::string, kPlayerNumbers>& entries, int playerNumber, const std::string& value) {
    if (playerNumber >= 0 && playerNumber < entries.size() && entries[playerNumber].empty()) {
        entries[playerNumber] = value;
    }
}

bool ownPlayerPlays(std::string_view agentName) {
    return gc->playerAgent && gc->playerAgent->agentName() == agentName;
}

/// Points are earned, never taken: every event counts a number of things or a sum, so a count below zero, which
/// would wind back the progress kept on another player's machine, goes no further.
bool pointsEarned(const ObjectMult& hub, int points) {
    if (points >= 0) {
        return true;
    }
    logWarning("CmdHandleAddQuest from {} is dropped: the points {} are below zero.", hub.agent->debugName(), points);
    return false;
}

}  // namespace

void ObjectMult::OnCmdSkin(std::string name, std::string UniqueId) {
    NetworkagentSkinName(name);
    // The skin is filed under the sending player's own user id, whatever id the call names.
    const std::string ownId = std::to_string(agent->steamID);
    if (!UniqueId.empty()) {
        if (UniqueId != ownId) {
            logWarning("CmdSkin for the user id {} from the player {} is filed under its own id.", UniqueId, ownId);
        }
        gc->sessionData->skinNameDic.set(ownId, name);
    }
    fillOnce(gc->stats->skinName, agent->isPlayer, name);
}

void ObjectMult::OnCmdNeedSkin() {
    if (!gc->serverPlayer) {
        return;
    }
    const Map<std::string, std::string>& skins = gc->sessionData->skinNameDic;
    RpcNeedSkin(skins.keys(), skins.values());
}

void ObjectMult::OnRpcNeedSkin(List<std::string> keys, List<std::string> values) {
    Map<std::string, std::string> received;
    for (int index = 0; index < keys.size(); ++index) {
        // The two lists come from one dictionary; a shorter list of values leaves the rest out.
        if (index < values.size()) {
            received.set(keys[index], values[index]);
        }
    }
    Map<std::string, std::string> merged = gc->stats->tempSkinNameDic;
    const List<std::string> receivedKeys = received.keys();
    for (const std::string& key : receivedKeys.items()) {
        merged.set(key, received[key]);
    }
    gc->stats->tempSkinNameDic = std::move(merged);
    const std::string ownId = std::to_string(agent->steamID);
    if (const std::string* skin = gc->stats->tempSkinNameDic.find(ownId)) {
        agent->setAgentSkinName(*skin);
        agent->agentHitboxScript->SetupBodyStrings();
    }
}

void ObjectMult::OnCmdDeviceID(std::string ID) {
    NetworkagentDivceID(ID);
    fillOnce(gc->stats->deviceId, agent->isPlayer, ID);
}

void ObjectMult::OnCmdHandleAddQuest(std::string questAgentName, int questPoint, std::string questDescription,
                                     int extraParam) {
    logInfo("CmdHandleAddQuest 被调用，任务代理名称: {}，任务点数: {}，任务描述: {}，额外参数: {}", questAgentName,
            questPoint, questDescription, extraParam);
    if (!pointsEarned(*this, questPoint)) {
        return;
    }
    RpcBroadcastAddQuest(std::move(questAgentName), questPoint, std::move(questDescription), extraParam);
}

void ObjectMult::OnCmdHandleAddQuest(std::string questType, int level, int points, std::string description) {
    if (!pointsEarned(*this, points)) {
        return;
    }
    RpcAddSkinQuestPoint(std::move(questType), level, points, std::move(description));
}

void ObjectMult::OnRpcBroadcastAddQuest(std::string agentName, int questPoint, std::string questDescription,
                                        int extraParam) {
    logInfo("RpcBroadcastAddQuest 在客户端被调用，代理名称: {}，任务点数: {}，任务描述: {}，额外参数: {}", agentName,
            questPoint, questDescription, extraParam);
    if (!ownPlayerPlays(agentName)) {
        logInfo("代理名称不匹配或 dummyAgent 为空，跳过添加任务点。");
        return;
    }
    logInfo("代理名称匹配。为代理 {} 添加任务点数: {}，任务描述: {}，额外参数: {}", agentName, questPoint,
            questDescription, extraParam);
    SkinQuests::Instance()->AddSkinQuestPoint(agentName, questPoint, questDescription, extraParam);
}

void ObjectMult::OnRpcAddSkinQuestPoint(std::string questType, int level, int points, std::string description) {
    if (ownPlayerPlays(questType)) {
        SkinQuests::Instance()->AddSkinQuestPoint(questType, level, points, description, 0);
    }
}

}  // namespace gorvanth
