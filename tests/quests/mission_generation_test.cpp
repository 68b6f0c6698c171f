// Missions as generated floors get them: how many, of which kinds, and against whom.
#include <gtest/gtest.h>

#include "core/session_data.h"
#include "core/session_data_big.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/quests/quest_marker_text.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// The kinds that generation can choose.
const List<std::string> kGeneratedKinds = {"Kill",       "KillAll",    "KillAndRetrieve",    "Rescue", "PrisonBreak",
                                           "FreeSlave",  "Retrieve",   "DestroyAndRetrieve", "UseAll", "Destroy",
                                           "DestroyAll", "MayorQuest", "FindBombs"};

// Two seeds over 15 floors make thirty games, each started directly on its floor. What a floor
// gets varies, so the checks are bounds: at least one mission and no more than questTriesTotal,
// since a try can come to nothing. Only the first floor has a fixed number, two, and no givers.
TEST_F(GameTest, EveryFloorOfARunGetsMissionsOfGeneratedKindsWithLiveMarkedTargets) {
    for (const char* seed : {"mission-a", "mission-b"}) {
        for (int floor = 1; floor <= 15; ++floor) {
            SCOPED_TRACE(testing::Message() << seed << " floor " << floor);
            startGame({.character = "Soldier", .seed = seed, .floor = floor});
            const Quests& quests = *gc->quests;
            EXPECT_GE(quests.unchangingQuestList.size(), 1);
            if (floor == 1) {
                EXPECT_EQ(quests.unchangingQuestList.size(), 2) << "the first floor tries twice";
                EXPECT_FALSE(quests.unchangingQuestList.any([](Shared<Quest> q) { return q->hasQuestGiver; }));
            }
            EXPECT_LE(quests.unchangingQuestList.size(), quests.questTriesTotal);
            for (const Shared<Quest> quest : quests.unchangingQuestList) {
                SCOPED_TRACE(quest->questType);
                EXPECT_TRUE(kGeneratedKinds.contains(quest->questType));
                ASSERT_TRUE(quest->questTarget1);
                // A target is either a person or an object, and being in one of the two lists
                // shows that the floor still has it.
                EXPECT_TRUE(gc->agentList.contains(quest->questTarget1.as<Agent>()) ||
                            gc->objectRealList.contains(quest->questTarget1.as<ObjectReal>()));
                // A mission with a giver has to be taken on first, so its status and marker are
                // left unchecked here. One without a giver starts Accepted and must already have
                // its marker and both small ones.
                if (!quest->hasQuestGiver) {
                    EXPECT_EQ(quest->questStatus, "Accepted");
                    const Ref<QuestMarker> marker = quest->questTarget1->questObjectMarker;
                    ASSERT_TRUE(marker);
                    EXPECT_TRUE(marker->target());
                    EXPECT_TRUE(marker->questMarkerSmall && marker->questMarkerSmall2);
                }
                EXPECT_TRUE(quest->reward1);
            }
        }
    }
}

TEST_F(GameTest, TheMayorsFloorHasTheOneMissionOfTheMayorsHat) {
    startGame({.character = "Soldier", .seed = "mission-a", .floor = 16});
    const Quests& quests = *gc->quests;
    ASSERT_EQ(quests.unchangingQuestList.size(), 1);
    const Shared<Quest> quest = quests.unchangingQuestList[0];
    EXPECT_EQ(quest->questType, "MayorQuest");
    ASSERT_TRUE(quest->questTarget1);
    EXPECT_EQ(quest->questTarget1->objectName(), "Mayor");
    EXPECT_EQ(quest->targetItem->invItemName, "MayorHat");
    EXPECT_TRUE(quest->discovered);

    // With the hat in hand, the podium is where the mission ends.
    give(gc->playerAgent, "MayorHat");
    runFor(0.3s);
    // Holding the hat is enough to reach step 2; the mayor is neither killed nor robbed here. From
    // this step on, the marker is expected on the podium.
    EXPECT_EQ(quest->triggerPoint, 2);
    const Ref<ObjectReal> podium =
        gc->objectRealList.find([](Ref<ObjectReal> object) { return object->objectName() == "Podium"; });
    ASSERT_TRUE(podium);
    EXPECT_TRUE(podium->questObjectMarker);
    EXPECT_EQ(podium->questObjectMarker->questMarkerText->currentText(), "PodiumQuestMarker");
}

TEST_F(GameTest, AFloorWithHiddenBombsHasTheOneMissionOfFindingThem) {
    startGame({.character = "Soldier", .seed = "mission-a", .floor = 2});
    // The feeling is set in the session while floor 2 is still up, because the next floor takes it
    // from there as it is made. The quests are fetched only after the change of floor, so they are
    // the new floor's.
    gc->sessionData->nextLevelFeeling = "FindBombs";
    goToNextFloor();
    const Quests& quests = *gc->quests;
    ASSERT_EQ(gc->levelFeeling, "FindBombs");
    ASSERT_EQ(quests.unchangingQuestList.size(), 1);
    const Shared<Quest> quest = quests.unchangingQuestList[0];
    EXPECT_EQ(quest->questType, "FindBombs");
    // The one mission covers three hiding places at once, and each must exist before its contents
    // are looked at.
    for (const Ref<PlayfieldObject> place : {quest->questTarget1, quest->questTarget2, quest->questTarget3}) {
        ASSERT_TRUE(place);
        EXPECT_TRUE(place->objectInvDatabase->HasItem("BigBomb"));
    }
}

}  // namespace
}  // namespace gorvanth
