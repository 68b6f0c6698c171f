// The stored copy of a mission: it comes back whole from the stream of the saved tiles, and fills a live mission.
#include "quests/quest_light.h"

#include <gtest/gtest.h>

#include "items/inv_item.h"
#include "items/inv_item_light.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "save/record_stream.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// One sample mission with texts, numbers, flags, lists and a nested item serves both tests: the
// first writes it to a record stream and reads it back, the second copies it into a live mission
// through ConvertToQuest. Its reward2 is left unset, so both tests can also check how an absent
// item is treated. Every call builds a new object, which lets the second test change its copy
// freely.
Shared<QuestLight> storedRescue() {
    const Shared<QuestLight> light = makeShared<QuestLight>();
    light->questType = "Rescue";
    light->questText = "RescueText";
    light->questGiverPosX = 1.5F;
    light->hasQuestEnder = true;
    light->questStatus = "Failed";
    light->questStatusCode = questStatusType::Failed;
    light->failureReason = "FailKilledPrisoner";
    // This list and killedOnQuest hold opposite values, so mixing up the two would show; the
    // stream test checks this one, the live mission test the other.
    light->questTargetDead = {false, true};
    light->ownerIDs = {255, 3};
    light->killedOnQuest = {true, false};
    light->reward1 = makeShared<InvItemLight>();
    light->reward1->invItemName = "Banana";
    light->reward1->invItemCount = 2;
    light->extraVar = 7;
    return light;
}

TEST(QuestLightTest, AStoredMissionComesBackWholeFromItsStream) {
    const Shared<QuestLight> read = readRecordStream(writeRecordStream(storedRescue())).as<QuestLight>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->questType, "Rescue");
    EXPECT_EQ(read->questText, "RescueText");
    EXPECT_FLOAT_EQ(read->questGiverPosX, 1.5F);
    EXPECT_TRUE(read->hasQuestEnder);
    EXPECT_EQ(read->questStatus, "Failed");
    EXPECT_EQ(read->questStatusCode, questStatusType::Failed);
    EXPECT_EQ(read->questTargetDead, (List<bool>{false, true}));
    EXPECT_EQ(read->ownerIDs, (List<int>{255, 3}));
    ASSERT_TRUE(read->reward1);
    EXPECT_EQ(read->reward1->invItemName, "Banana");
    EXPECT_EQ(read->reward1->invItemCount, 2);
    EXPECT_FALSE(read->reward2) << "an absent item stays absent";
    EXPECT_EQ(read->extraVar, 7);
}

TEST_F(GameTest, AStoredMissionFillsALiveOneAndLeavesWhatItLacks) {
    startInArena();
    const Shared<QuestLight> light = storedRescue();
    // With this cleared the stored copy carries no item at all.
    light->reward1 = nullptr;
    const Shared<Quest> quest = makeShared<Quest>();
    // This owner has to disappear: appending would give 9, 255 and 3.
    quest->ownerIDs = {9};
    quest->reward2 = InvItem::Create("Banana", 1);
    const Shared<Quest> filled = gc->quests->ConvertToQuest(light, quest);
    // Both names refer to one mission, so the checks below can read either.
    EXPECT_EQ(filled, quest);
    EXPECT_EQ(quest->questType, "Rescue");
    EXPECT_EQ(quest->questStatus, "Failed");
    EXPECT_EQ(quest->questStatusCode, questStatusType::Failed);
    EXPECT_EQ(quest->failureReason, "FailKilledPrisoner");
    EXPECT_EQ(quest->ownerIDs, (List<int>{255, 3})) << "emptied and refilled";
    EXPECT_TRUE(quest->killedOnQuest[0]);
    ASSERT_TRUE(quest->reward2) << "a reward that the stored copy lacks is kept";
    EXPECT_EQ(quest->reward2->invItemName, "Banana");
    EXPECT_EQ(quest->extraVar, 7);
}

}  // namespace
}  // namespace gorvanth
