// Writing a mission's status, crediting one of several players, starting the deferred completion or failure, and
// forgetting things that left the level.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "hud/quests/quest_notification.h"
#include "net/room_server.h"
#include "quests/quest.h"
#include "quests/quest_rules.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using quest_rules::severalPlayers;

void Quests::SetQuestProgress(Shared<Quest> myQuest, std::string questStatus, std::string extraDetails) {
    if (gc->questNotification && gc->questNotification->gameIsOver) {
        return;
    }
    Quest& quest = *myQuest;
    if (questStatus == "Failed") {
        // The tick fails a lost mission again every frame until it leaves the list, and one failed without a
        // reason never leaves; the player hears and the log tells it once.
        const bool news = quest.questStatusCode != questStatusType::Failed;
        quest.questStatusCode = questStatusType::Failed;
        quest.failureReason = extraDetails;
        quest.questStatus = "Failed";
        if (news && quest.player) {
            gc->audioHandler->Play(quest.player, "QuestFail");
        }
        if (news) {
            logInfo("QUESTFAIL: {} - {}", quest.questType, extraDetails);
        }
        return;
    }
    if (questStatus == "Accepted") {
        if (quest.wasAccepted) {
            quest.questStatusCode = questStatusType::Accepted;
            quest.questStatus = "Accepted";
        }
        return;
    }
    if (quest.questStatus == "NotAccepted") {
        return;
    }
    quest.questStatus = questStatus;
    quest.questStatusCode = GetQuestStatusCode(questStatus);
    if (questStatus == "Completed" && quest.hasQuestGiver && !quest.setTeleportOnce) {
        quest.setTeleportOnce = true;
        for (const Ref<Agent> player : gc->playerAgentList) {
            player->SetTeleportQuest(myQuest);
        }
    }
}

void Quests::doPlayerTally(Shared<Quest> myQuest) {
    if (!severalPlayers()) {
        return;
    }
    Quest& quest = *myQuest;
    int best = 0;
    for (int slot = 0; slot < quest.playerTally.size(); ++slot) {
        if (quest.playerTally[slot] <= best) {
            continue;
        }
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player->isPlayer == slot + 1) {
                quest.player = player;
            }
        }
        best = quest.playerTally[slot];
    }
    if (best > 0) {
        return;
    }
    // A room server's own player hides out of play: a mission that nobody earned goes to one of those who play, who
    // take its reward, never to it.
    const List<Ref<Agent>> players = RoomServer::PlayersInPlay();
    quest.player = RoomServer::IsServerPlayer(*gc->playerAgent) ? players.first() : gc->playerAgent;
    List<Ref<Agent>> living;
    for (const Ref<Agent> player : players) {
        if ((!player->dead() || player->fakeDead) && !player->ghost) {
            living.add(player);
        }
    }
    if (!living.empty()) {
        quest.player = living[rng::range(0, living.size())];
    }
}

void Quests::StartCompletedRoutine(Shared<Quest> myQuest) {
    start(QuestUpdateBig(myQuest, "Completed"));
}

void Quests::StartFailedRoutine(Shared<Quest> myQuest) {
    logInfo("Quest failed: {} ({})", myQuest->questText, myQuest->questType);
    start(QuestUpdateBig(myQuest, "Failed"));
}

void Quests::RemoveObjectFromQuestLists(Ref<ObjectReal> myObject) {
    for (const Shared<Quest> quest : mainQuestList) {
        if (quest->questObjectList.remove(myObject)) {
            return;
        }
    }
}

void Quests::RemoveAgentFromQuestLists(Ref<Agent> myAgent) {
    for (const Shared<Quest> quest : mainQuestList) {
        if (quest->questAgentList.remove(myAgent)) {
            return;
        }
    }
}

}  // namespace gorvanth
