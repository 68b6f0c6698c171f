// A joining client rebuilds the floor's missions from the server's records: the record itself, its chunk, its items
// and slot, and its giver, ender and targets as soon as those exist here. The markers wait until all are known.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "net/network_connection.h"
#include "net/object_mult.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

namespace {

constexpr float kLookAgain = 0.1f;  ///< seconds between two looks for a mission's agent or object
// This size bounds two different indexes: a mission's number, which picks its entry in the hub's
// flag arrays, and its slot on the sheet. Both run from 0 to kMissionSlots - 1, and a mission's
// number need not equal its slot.
constexpr int kMissionSlots = QuestSheet::numQuestSlots;
// This slot treats an unaccepted mission differently: placeInSheet leaves the slot's own mission
// unset while the status is "NotAccepted", whereas in the other slots such a mission becomes
// accepted at once.
constexpr int kGiverSlot = 3;

/// What a record brings beyond what goes into the mission at once.
struct MissionRecord {
    // OnTargetRetrieveQuests fills this struct by position, so the order of the fields is part of
    // the code's meaning: two neighbours of the same type could be swapped without any compile
    // error. An ID of 0 means that the mission has no such person or target.
    std::uint32_t questGiverID = 0;
    std::uint32_t questEnderID = 0;
    std::uint32_t questTarget1ID = 0;
    std::uint32_t questTarget2ID = 0;
    std::uint32_t questTarget3ID = 0;
    // An empty name means that the mission has no such item; giveItems then leaves the item and
    // its sprite untouched.
    std::string startingItemName;
    std::string rewardItemName;
    std::string targetItemName;
    int questSlotNum = 0;
    int startingItemCount = 0;
    int rewardItemCount = 0;
    int triggerPoint = 0;
    int extraVar = 0;
};

// The name goes in before SetupDetails, which is not passed one and can only find it on the item.
// Callers set a count afterwards, so the record's count is the one that stands.
Shared<InvItem> makeItem(const std::string& name) {
    const Shared<InvItem> item = makeShared<InvItem>();
    item->invItemName = name;
    item->SetupDetails(false);
    return item;
}

// Gives null for a name that the dictionary lacks, so a mission can have an item without a sprite.
const Sprite* itemSprite(const std::string& name) {
    return gc->gameResources->itemDic.getOr(name, nullptr);
}

/// The mission sheet of the hub's player; none for a player without an interface on this peer.
Ref<QuestSheet> sheetOf(const ObjectMult& self) {
    const Ref<MainGUI> gui = gc->mainGUIOf(self.agent->isPlayer);
    return gui ? gui->questSheetScript : Ref<QuestSheet>();
}

// The number is the mission's questNum and not its slot. A flag means that the part is settled,
// which includes a part that the mission does not have.
bool allKnown(const ObjectMult& self, int number) {
    return self.retrievedQuestGiver[number] && self.retrievedQuestEnder[number] && self.retrievedQuestTarget1[number] &&
           self.retrievedQuestTarget2[number] && self.retrievedQuestTarget3[number];
}

std::string_view trueFalse(bool value) {
    return value ? "True" : "False";
}

/// Counts the mission once all of it is known here; the last routine to fill in a part is the one that sees it.
void countIfComplete(ObjectMult& self, const Shared<Quest>& mission) {
    // Each caller sets its flag and calls this without a wait in between, so just one call per
    // mission sees the last flag go up. A wait between the two would let two routines both find
    // everything known and count the mission twice.
    const int number = mission->questNum;
    if (!allKnown(self, number)) {
        return;
    }
    logInfo("Retrieved All? {} - {} - {}", trueFalse(self.retrievedQuestGiver[number]),
            trueFalse(self.retrievedQuestEnder[number]), trueFalse(self.retrievedQuestTarget1[number]));
    gc->quests->SetupQuestSheetSprites(mission);
    ++self.questsRetrieved;
    // questsRetrieved counts completed missions, while questsRetrievedStarting counts records
    // taken in. With three missions, the third to be completed raises gotAllQuests, whichever
    // number it has.
    if (self.questsRetrieved == self.totalQuests) {
        self.gotAllQuests = true;
        logInfo("Got All Quests");
    }
}

// The purpose must be one of the five texts listed in GotAllQuestsWait. With another text no flag
// is set, and the mission would never count as complete.
void link(ObjectMult& self, Ref<Node> found, std::string_view purpose, const Shared<Quest>& mission) {
    const int number = mission->questNum;
    const Ref<PlayfieldObject> object = found->get<PlayfieldObject>();
    if (purpose == "QuestGiver" || purpose == "QuestEnder") {
        const Ref<Agent> agent = object.as<Agent>();
        const bool giver = purpose == "QuestGiver";
        (giver ? mission->questGiver : mission->questEnder) = agent;
        // Giver and ender are linked both ways, so the agent can find its mission too. If the node
        // found is no agent, the links are left out, but the flag below is still set and the
        // mission can be completed.
        if (agent) {
            (giver ? mission->hasQuestGiver : mission->hasQuestEnder) = true;
            (giver ? agent->questGiverQuest : agent->questEnderQuest) = mission;
            (giver ? agent->hasQuestGiverQuest : agent->hasQuestEnderQuest) = true;
        }
        (giver ? self.retrievedQuestGiver : self.retrievedQuestEnder)[number] = true;
    } else if (purpose == "QuestTarget1") {
        mission->questTarget1 = object;
        self.retrievedQuestTarget1[number] = true;
    } else if (purpose == "QuestTarget2") {
        mission->questTarget2 = object;
        self.retrievedQuestTarget2[number] = true;
    } else if (purpose == "QuestTarget3") {
        mission->questTarget3 = object;
        self.retrievedQuestTarget3[number] = true;
    }
}

// One such routine runs for each nonzero ID of a mission. The parameters are taken by value
// because a coroutine keeps its own copies across waits, while a reference into the caller could
// dangle by then.
Routine RetrieveQuestsWaitForObject(Ref<ObjectMult> self, std::uint32_t objectID, std::string purpose,
                                    Shared<Quest> mission) {
    // Every look is followed by a wait, even a successful one, so an object found on the third
    // look is linked about 0.3 seconds after the start. This first wait also lets GotAllQuestsWait
    // finish its items and slot before any part is linked.
    Ref<Node> found = self->FindClientLocalObject(objectID);
    co_await seconds(kLookAgain);
    while (!found) {
        found = self->FindClientLocalObject(objectID);
        co_await seconds(kLookAgain);
    }
    link(*self, found, purpose, mission);
    countIfComplete(*self, mission);
    // This routine's own part is linked by now, but the others may still be missing, and the
    // markers need all of them as well as a loaded floor.
    while (!gc->loadComplete || !allKnown(*self, mission->questNum)) {
        co_await nextFrame();
    }
    // Up to five routines get here for the same mission, so the mission's own flag is asked first.
    if (!mission->setupQuestMarkers) {
        gc->quests->SetupQuestMarkers(mission);
    }
    const Ref<QuestSheet> sheet = sheetOf(*self);
    if (sheet && mission->questNum == kGiverSlot && mission->questStatus != "NotAccepted") {
        sheet->questSlot[kGiverSlot]->myQuest = mission;
    }
}

void giveItems(Quest& mission, const MissionRecord& record) {
    if (!record.startingItemName.empty()) {
        mission.startingItem1 = makeItem(record.startingItemName);
        mission.startingItem1->invItemCount = record.startingItemCount;
        mission.startingItem1Sprite = itemSprite(record.startingItemName);
    }
    if (!record.rewardItemName.empty()) {
        mission.reward1 = makeItem(record.rewardItemName);
        mission.reward1->invItemCount = record.rewardItemCount;
        mission.reward1Sprite = itemSprite(record.rewardItemName);
    }
    // The record brings no count for the target item, so it keeps whatever SetupDetails gave it.
    if (!record.targetItemName.empty()) {
        mission.targetItem = makeItem(record.targetItemName);
        mission.targetItemSprite = itemSprite(record.targetItemName);
    }
}

// The slot number must be within the sheet, because it is used as an index unchecked;
// OnTargetRetrieveQuests drops records that break this. Without a sheet, neither the status nor
// the slot changes.
void placeInSheet(ObjectMult& self, const Shared<Quest>& mission, int slotNum) {
    const Ref<QuestSheet> sheet = sheetOf(self);
    if (!sheet) {
        return;
    }
    // An unaccepted mission in slot 1 is placed and then becomes accepted below; in slot 3 it is
    // not placed and stays unaccepted. An accepted one is placed in either.
    if (slotNum != kGiverSlot || mission->questStatus != "NotAccepted") {
        sheet->questSlot[slotNum]->myQuest = mission;
    }
    if (slotNum != kGiverSlot && mission->questStatus == "NotAccepted") {
        mission->questStatus = "Accepted";
        mission->questStatusCode = questStatusType::Accepted;
    }
    // The mission learns its slot even where the slot was not given the mission above.
    mission->questSlot = sheet->questSlot[slotNum];
}

Routine GotAllQuestsWait(Ref<ObjectMult> self, MissionRecord record, Shared<Quest> mission) {
    // The chunk is looked up by its ID below, which can only succeed once the floor's chunks are
    // there.
    while (!gc->loadLevel->allChunksFilled) {
        co_await nextFrame();
    }
    for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
        if (chunk && chunk->chunkID == mission->chosenChunkID) {
            mission->chosenChunk = chunk;
        }
    }
    const int number = mission->questNum;
    struct Part {
        std::uint32_t id;
        const char* purpose;
        // This refers to the hub's own array, so setting an entry through a part changes the hub's
        // flags directly.
        Array<bool, kMissionSlots>& known;
    };
    // A plain reference is enough from here on, since this routine does not wait again.
    ObjectMult& hub = *self;
    const Part parts[] = {{record.questGiverID, "QuestGiver", hub.retrievedQuestGiver},
                          {record.questEnderID, "QuestEnder", hub.retrievedQuestEnder},
                          {record.questTarget1ID, "QuestTarget1", hub.retrievedQuestTarget1},
                          {record.questTarget2ID, "QuestTarget2", hub.retrievedQuestTarget2},
                          {record.questTarget3ID, "QuestTarget3", hub.retrievedQuestTarget3}};
    // Parts that the mission lacks are settled before any search starts. A mission with only a
    // giver then has four flags set here, and the search for the giver sets the fifth.
    for (const Part& part : parts) {
        if (part.id == 0) {
            part.known[number] = true;
        }
    }
    for (const Part& part : parts) {
        if (part.id != 0) {
            self->start(RetrieveQuestsWaitForObject(self, part.id, part.purpose, mission),
                        "RetrieveQuestsWaitForObject");
        }
    }
    // With nothing to wait for, no routine would count it and the client's markers would wait for ever.
    countIfComplete(hub, mission);
    if (mission->questType == "FindBombs") {
        mission->discovered = true;
    }
    giveItems(*mission, record);
    placeInSheet(hub, mission, record.questSlotNum);
    mission->triggerPoint = record.triggerPoint;
    mission->extraVar = record.extraVar;
}

}  // namespace

// Raises the flag without any counting. countIfComplete runs only for missions that came as
// records, so without a record it could not do this.
void ObjectMult::OnTargetGotAllQuests(Shared<NetworkConnection> connection) {
    if (!gc->serverPlayer) {
        gotAllQuests = true;
    }
}

void ObjectMult::OnTargetRetrieveQuests(Shared<NetworkConnection> connection, int totalNumQuests, std::string questType,
                                        std::uint32_t questGiverID, std::uint32_t questEnderID,
                                        std::uint32_t questTarget1ID, std::uint32_t questTarget2ID,
                                        std::uint32_t questTarget3ID, std::string questTargetName1,
                                        std::string questTargetName2, std::string questTargetName3,
                                        std::string startingItemName, std::string rewardItemName,
                                        std::string targetItemName, int questSlotNum, int startingItemCount,
                                        int rewardItemCount, int chunkTarget, int chosenChunkID, int triggerPoint,
                                        int extraVar) {
    if (gc->serverPlayer) {
        return;
    }
    // The floor is asked for again when the acceptance of this player comes twice (a late answer to its identity,
    // then the answer to the identity sent again); the missions then come again too, and are here already.
    if (totalQuests > 0 && questsRetrievedStarting >= totalQuests) {
        logInfo("Mission record dropped: the floor's {} missions are here already", totalQuests);
        return;
    }
    // The per-mission flags hold four missions, and the sheet four slots.
    if (questsRetrievedStarting >= kMissionSlots || questSlotNum < 0 || questSlotNum >= kMissionSlots) {
        logError("Mission record dropped: number {}, slot {}", questsRetrievedStarting, questSlotNum);
        return;
    }
    // The total is still 0 only before the first record has set it, so this test must come before
    // the assignment below. Clearing the flags at a later record would wipe out parts that earlier
    // missions have already found.
    if (totalQuests == 0) {
        retrievedQuestGiver = {};
        retrievedQuestEnder = {};
        retrievedQuestTarget1 = {};
        retrievedQuestTarget2 = {};
        retrievedQuestTarget3 = {};
    }
    totalQuests = totalNumQuests;
    const Shared<Quest> mission = makeShared<Quest>();
    // Numbers follow the order of arrival, from 0. The number is taken here and not in the
    // routine, so that the next record gets another one even while this mission still waits for
    // its chunk.
    mission->questNum = questsRetrievedStarting++;
    // Both lists hold the same mission, and they hold it before its chunk, items and people are
    // known. What the routines fill in later therefore shows through either list.
    gc->quests->mainQuestList.add(mission);
    gc->quests->unchangingQuestList.add(mission);
    mission->questType = std::move(questType);
    mission->questTargetName1 = std::move(questTargetName1);
    mission->questTargetName2 = std::move(questTargetName2);
    mission->questTargetName3 = std::move(questTargetName3);
    mission->chunkTarget = chunkTarget;
    mission->chosenChunkID = chosenChunkID;
    start(GotAllQuestsWait(this,
                           {questGiverID, questEnderID, questTarget1ID, questTarget2ID, questTarget3ID,
                            std::move(startingItemName), std::move(rewardItemName), std::move(targetItemName),
                            questSlotNum, startingItemCount, rewardItemCount, triggerPoint, extraVar},
                           mission),
          "GotAllQuestsWait");
}

}  // namespace gorvanth
