// The mission manager's frame on the host, the status words and numbers, and a mission taken from its stored copy.
#include "quests/quests.h"

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "hud/main_gui.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quest_light.h"
#include "quests/quest_rules.h"
#include "save/save_game.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// Only this many missions of a level reach the clients through the host player's network words.
constexpr int kNetworkedQuests = 4;

// Copies as many entries as both sides have. With four places and two stored values, the last two
// places keep what they held.
template <class ArrayType, class T>
void copyInto(ArrayType& to, const List<T>& from) {
    for (int i = 0; i < to.size() && i < from.size(); ++i) {
        to[i] = from[i];
    }
}

// Without a stored item the mission keeps the one it already has, so a missing entry does not
// erase it.
Shared<InvItem> itemFromLight(const Shared<InvItemLight>& light, const Shared<InvItem>& kept) {
    return light ? gc->saveGame->GetItem(light) : kept;
}

/// Both sides become loyal to each other, for every player to whom the agent is not already aligned.
void makeLoyalToPlayers(const Ref<Agent>& agent) {
    for (const Ref<Agent> player : gc->playerAgentList) {
        // Only the agent's side is tested, but both sides are set, so an aligned agent leaves the
        // player's side untouched as well.
        if (agent->relationships->GetRel(player) != "Aligned") {
            agent->relationships->SetRel(player, "Loyal");
            player->relationships->SetRel(agent, "Loyal");
        }
    }
}

}  // namespace

Quests::Quests() = default;

Quests::~Quests() = default;

void Quests::onCreate() {
    questTriesTotal = 4;
    totalQuests = 4;
}

void Quests::onStart() {
    gr = gc->gameResources;
}

// Fetches the helpers that share the script object. The quest sheet is taken only if the main GUI
// exists.
void Quests::RealStart() {
    realStarted = true;
    gr = gc->gameResources;
    rnd = gc->scriptObject->get<RandomSelection>();
    tileInfo = gc->scriptObject->get<TileInfo>();
    loadLevel = gc->scriptObject->get<LoadLevel>();
    if (gc->mainGUI) {
        questSheet = gc->mainGUI->questSheetScript;
    }
    // The phone's HUD lists the missions in lines of its own.
    const Ref<Node> hud = gc->nonClickableGUI ? gc->nonClickableGUI->node() : Ref<Node>();
    // The search for an existing "QuestText" keeps a repeated start from adding a second one. It
    // goes under "SafeArea" where the HUD has one, else directly under the HUD.
    if (gc->phoneVersion && hud && !hud->findDeep("QuestText")) {
        const Ref<Node> safeArea = hud->find("SafeArea");
        instantiate("QuestText", {.parent = safeArea ? safeArea : hud})->name = "QuestText";
    }
}

void Quests::onUpdate() {
    // Missions advance only on the server, and not while a level is changing, being edited or
    // restarting.
    if (!gc || !gc->serverPlayer || gc->levelTransitioning || gc->levelEditing ||
        (gc->loadLevel && gc->loadLevel->restartingGame)) {
        return;
    }
    if (gc->loadComplete) {
        QuestUpdate();
    }
    // The big quest does not wait for loadComplete as the missions do; it needs only a current
    // level of 1 or more.
    if (gc->sessionDataBig->curLevel >= 1) {
        BigQuestUpdate();
    }
    // Runs after both updates, so a status changed in this frame is also sent in this frame.
    if (gc->multiplayerMode) {
        copyStatusesToNetwork();
    }
}

void Quests::copyStatusesToNetwork() {
    for (int i = 0; i < unchangingQuestList.size(); ++i) {
        const Shared<Quest> quest = unchangingQuestList[i];
        // Only a change is sent. The comparison uses the code while the number sent below comes
        // from the text, so whoever changes a status must set both.
        if (quest->questStatusCode == quest->previousQuestStatusCode) {
            continue;
        }
        quest->previousQuestStatusCode = quest->questStatusCode;
        quest->previousQuestStatus = quest->questStatus;
        // Missions from the fifth on have their change recorded but get no network word.
        if (i >= kNetworkedQuests || !gc->playerAgent || !gc->playerAgent->oma) {
            continue;
        }
        const int number = ObjectMultAgent::convertQuestStatusToInt(quest->questStatus);
        ObjectMultAgent& words = *gc->playerAgent->oma;
        switch (i) {
            case 0:
                words.setQuestStatus1(number);
                break;
            case 1:
                words.setQuestStatus2(number);
                break;
            case 2:
                words.setQuestStatus3(number);
                break;
            // The index is below kNetworkedQuests here, so this case can only be 3, the fourth
            // mission.
            default:
                words.setQuestStatus4(number);
                break;
        }
    }
}

// The table is built once, on the first call. A word it does not hold, including an empty one,
// reads as NotAccepted.
questStatusType Quests::GetQuestStatusCode(std::string_view questStatus) const {
    static const Map<std::string, questStatusType> kCodes = [] {
        Map<std::string, questStatusType> codes;
        codes.add("NotAccepted", questStatusType::NotAccepted);
        codes.add("Accepted", questStatusType::Accepted);
        codes.add("Done", questStatusType::Done);
        codes.add("Failed", questStatusType::Failed);
        codes.add("Completed", questStatusType::Completed);
        return codes;
    }();
    return kCodes.getOr(questStatus, questStatusType::NotAccepted);
}

bool Quests::ItemRemovedFromGame(std::string_view /*itemName*/) const {
    return false;
}

// Writes into the mission passed in and returns that same one, so other holders of it see the
// change. Both arguments must be set, as they are used without a test.
Shared<Quest> Quests::ConvertToQuest(Shared<QuestLight> myQuestLight, Shared<Quest> quest) {
    const QuestLight& light = *myQuestLight;
    quest->questType = light.questType;
    quest->questFlavor = light.questFlavor;
    quest->questText = light.questText;
    quest->hasQuestGiver = light.hasQuestGiver;
    quest->hasQuestEnder = light.hasQuestEnder;
    quest->questTargetName1 = light.questTargetName1;
    quest->questTargetName2 = light.questTargetName2;
    quest->questTargetName3 = light.questTargetName3;
    quest->chunkQuestGiver = light.chunkQuestGiver;
    quest->chunkQuestEnder = light.chunkQuestEnder;
    quest->chunkTarget = light.chunkTarget;
    quest->totalTargets = light.totalTargets;
    quest->targetIDName = light.targetIDName;
    quest->tookRetrieveTarget = light.tookRetrieveTarget;
    quest->questStatus = light.questStatus;
    quest->questStatusCode = light.questStatusCode;
    quest->wasAccepted = light.wasAccepted;
    quest->failureReason = light.failureReason;
    quest->questSlotNum = light.questSlotNum;
    quest->chosenChunkID = light.chosenChunkID;
    quest->ownerID = light.ownerID;
    quest->discovered = light.discovered;
    quest->setTeleportOnce = light.setTeleportOnce;
    quest->boughtItem = light.boughtItem;
    quest->questNum = light.questNum;
    quest->extraVar = light.extraVar;
    // These go through copyInto because the stored lists can be shorter or longer than the
    // mission's arrays.
    copyInto(quest->playerTally, light.playerTally);
    copyInto(quest->itemsDestroyed, light.itemsDestroyed);
    copyInto(quest->killedOnQuest, light.killedOnQuest);
    copyInto(quest->angeredOnQuest, light.angeredOnQuest);
    // Emptied first, so that converting into a mission already in use does not leave old owners or
    // add the same ones twice.
    quest->ownerIDs.clear();
    for (const int owner : light.ownerIDs) {
        quest->ownerIDs.add(owner);
    }
    // Items are rebuilt from their stored form by the save game; where none was stored, the
    // mission's present item stays.
    quest->targetItem = itemFromLight(light.targetItem, quest->targetItem);
    quest->reward1 = itemFromLight(light.reward1, quest->reward1);
    quest->reward2 = itemFromLight(light.reward2, quest->reward2);
    quest->startingItem1 = itemFromLight(light.startingItem1, quest->startingItem1);
    quest->startingItem2 = itemFromLight(light.startingItem2, quest->startingItem2);
    return quest;
}

// Takes a mission on for an agent: it is marked as accepted and linked to the player, and then its
// target is made ready according to the type.
void Quests::AddQuestLight(Ref<Agent> myAgent, Shared<Quest> myQuest) {
    myAgent->myQuests.add(myQuest);
    myQuest->questStatusCode = questStatusType::Accepted;
    myQuest->wasAccepted = true;
    myQuest->player = myAgent;
    // Has to agree with the code set above, since copyStatusesToNetwork detects the change by the
    // code but sends the text.
    myQuest->questStatus = "Accepted";
    if (myQuest->hasQuestGiver) {
        for (const Ref<Agent> player : gc->playerAgentList) {
            player->SetTeleportQuest(myQuest);
        }
    }
    // Used only by the mission types below, which need the target to be an agent.
    const Ref<Agent> target = quest_rules::agentOf(myQuest->questTarget1);
    if (myQuest->questType == "Escort") {
        // An escorted agent becomes loyal to the players and also joins the party and follows the
        // one who took the mission. A rescued or freed one only becomes loyal.
        makeLoyalToPlayers(target);
        target->relationships->JoinParty(myQuest->player);
        // The job is kept both as a value and as a word, so the two are set together.
        target->jobCode = jobType::Follow;
        target->job = "Follow";
        target->SetEmployer(myQuest->player);
        target->SetFollowing(myQuest->player);
        target->SetTraversable("");
        target->prisonEscape = 0;
    } else if (myQuest->questType == "Rescue" || myQuest->questType == "FreeSlave") {
        makeLoyalToPlayers(target);
    }
}

}  // namespace gorvanth
