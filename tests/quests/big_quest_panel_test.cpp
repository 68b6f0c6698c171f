// The big quest's panel on the quest sheet: which lines it writes for the run, the area and the floor.
#include <gtest/gtest.h>

#include "core/session_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "net/object_mult_agent.h"
#include "quests/quest_slot_big.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class BigQuestPanelTest : public GameTest {
protected:
    static std::string T(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }

    /// The panel as the player who opened the sheet sees it.
    static QuestSlotBig& panelFor(const Ref<Agent>& player, int count, int total) {
        QuestSheet& sheet = *gc->mainGUI->questSheetScript;
        sheet.openedByPlayer = player;
        player->objectMult->setBigQuestObjectCount(count);
        player->oma->setBigQuestObjectCountTotal(total);
        QuestSlotBig& panel = *sheet.questSlotBig;
        panel.GetQuestInfo();
        return panel;
    }
};

TEST_F(BigQuestPanelTest, TheFloorLineFollowsTheCharactersRow) {
    const Ref<Agent> player = startInArena("Thief");
    gc->levelTheme = 0;
    const std::string floor = T("CurFloor") + ": ";
    struct Row {
        std::string bigQuest;
        int count;
        int total;
        std::string target;
        std::string floorLine;
    };
    const Row rows[] = {
        {"Thief", 1, 3, "x", floor + "1/3 " + T("Robbed")},
        {"Thief", 3, 3, "x", "<color=#00ff00>" + floor + "3/3 " + T("Robbed") + "</color>"},
        {"Thief", 0, 0, "x", "<color=#00ff00>" + T("FloorClear2") + "</color>"},
        {"Guard", 1, 99, "x", floor + "1/?? " + T("Neutralized")},
        {"Guard", 0, 88, "x", "<color=red>" + floor + T("OutOfOptions") + "</color>"},
        {"Hobo", 50, 0, "x", "<color=#00ff00>" + T("CurFloor") + ": $50/$50</color>"},
        {"Comedian", 1, 3, "x", floor + "1 / 3 " + T("Entertained")},
        {"Doctor", 2, 0, "x", "<color=red>" + floor + "2/2 " + T("UsedKilling") + "</color>"},
        {"Hacker", 0, 255, "x", "<color=red>" + floor + T("NoComputersLeft") + "</color>"},
    };
    for (const Row& row : rows) {
        player->bigQuest = row.bigQuest;
        player->objectMult->setBigQuestTarget1(row.target);
        const std::string text = panelFor(player, row.count, row.total).questDescription->text;
        EXPECT_TRUE(text.ends_with(row.floorLine)) << row.bigQuest << ": " << text;
    }
}

TEST_F(BigQuestPanelTest, TheRunAndAreaLinesTellTheStatusesAndTheEndlessModeLeavesTheRunOut) {
    const Ref<Agent> player = startInArena("Thief");
    gc->levelTheme = 1;
    const int slot = player->isPlayer - 1;
    gc->sessionData->bigQuestStatusGame[slot] = "QuestWaitForNextGame";
    gc->sessionData->bigQuestStatusTheme[slot] = "QuestInProgress";
    QuestSlotBig& panel = panelFor(player, 0, 3);
    EXPECT_EQ(panel.canvasGroup->alpha, 1);
    EXPECT_EQ(panel.optionalText->text, T("BigQuest") + " (" + T("Optional") + ")");
    const std::string runLine = "<color=red>" + T("CurrentRun") + ": " + T("QuestWaitForNextGame") + "\n</color>";
    const std::string areaLine = T("Floor2Name") + ": " + T("QuestInProgress") + "\n";
    EXPECT_NE(panel.questDescription->text.find(runLine + areaLine), std::string::npos) << panel.questDescription->text;

    gc->challenges->add("Endless");
    panel.GetQuestInfo();
    EXPECT_EQ(panel.questDescription->text.find(T("CurrentRun")), std::string::npos);
    EXPECT_NE(panel.questDescription->text.find(areaLine), std::string::npos);

    player->bigQuest.clear();
    const std::string before = panel.questDescription->text;
    panel.GetQuestInfo();
    EXPECT_EQ(panel.canvasGroup->alpha, 0) << "no big quest, no panel";
    EXPECT_EQ(panel.questDescription->text, before);
}

// A run taken up by the elevator on a later floor of an area waits for the next area, as it waits for the next run.
TEST_F(BigQuestPanelTest, ARunStartedByTheElevatorMidAreaWaitsForTheNextAreaAndSaysSo) {
    struct Row {
        int floor;
        std::string areaStatus;
    };
    const Row rows[] = {{11, "QuestWaitForNextArea"}, {10, "QuestInProgress"}};
    for (const Row& row : rows) {
        const Ref<Agent> player = startGame({.character = "Soldier", .seed = "big-elevator", .floor = row.floor});
        const int slot = player->isPlayer - 1;
        EXPECT_EQ(gc->sessionData->bigQuestStatusTheme[slot], row.areaStatus) << "floor " << row.floor;
        EXPECT_EQ(gc->sessionData->bigQuestStatusGame[slot], "QuestStartFromBeginning") << "floor " << row.floor;
        const std::string text = panelFor(player, 0, 2).questDescription->text;
        EXPECT_EQ(text.find("E_"), std::string::npos) << "floor " << row.floor << ": " << text;
        EXPECT_NE(text.find(T(row.areaStatus)), std::string::npos) << "floor " << row.floor << ": " << text;
    }
}

}  // namespace
}  // namespace gorvanth
