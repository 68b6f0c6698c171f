// The big quest's panel on the quest sheet: which lines it writes for the run, the area and the floor.
#include <span>

#include <gtest/gtest.h>

#include "core/session_data.h"
#include "engine/base/strings.h"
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

// Shared fixture: a test sets the player and session state, has the sheet's own panel rebuild
// itself, and compares the rich text left in the label, colour tags included. Both blocks of tests
// below use it.
class BigQuestPanelTest : public GameTest {
protected:
    // Expected texts go through the same name database as the game, so the tests compare keys and
    // layout without fixing the wording of a language.
    static std::string T(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }

    /// The panel as the player who opened the sheet sees it.
    static QuestSlotBig& panelFor(const Ref<Agent>& player, int count, int total) {
        // This is the sheet's one panel, and a reference to it is handed back, so a later call
        // rewrites the text an earlier caller was looking at. Tests that need the old text copy it
        // first.
        QuestSheet& sheet = *gc->mainGUI->questSheetScript;
        // The opener and both numbers have to be in place before GetQuestInfo, because the text is
        // built during that call. Changing them afterwards shows nothing until the next refresh.
        sheet.openedByPlayer = player;
        player->objectMult->NetworkbigQuestObjectCount(count);
        player->oma->setBigQuestObjectCountTotal(total);
        QuestSlotBig& panel = *sheet.questSlotBig;
        panel.GetQuestInfo();
        return panel;
    }

    /// A character's floor line for a count out of a total, with the targets the rule reads.
    struct FloorRow {
        // Decides which rule the panel follows. It is set on the player directly, so one started
        // character can go through the rows of many others.
        std::string bigQuest;
        int count;
        int total;
        std::string target1;
        std::string target2;
        // The expected tail of the description, with its colour tags. Run and area lines come
        // before it and are not compared here.
        std::string floorLine;
    };

    // Both targets are written for each row, even when empty, so a target from the row before
    // cannot leak into the next one.
    static void expectFloorLines(const Ref<Agent>& player, std::span<const FloorRow> rows) {
        for (const FloorRow& row : rows) {
            player->bigQuest = row.bigQuest;
            player->objectMult->NetworkbigQuestTarget1(row.target1);
            player->objectMult->NetworkbigQuestTarget2(row.target2);
            const std::string text = panelFor(player, row.count, row.total).questDescription->text;
            // The tail match also checks colour: a plain expected line fails if the panel wraps
            // it, since the text would then end in "</color>".
            EXPECT_TRUE(text.ends_with(row.floorLine)) << row.bigQuest << ": " << text;
        }
    }
};

TEST_F(BigQuestPanelTest, TheFloorLineFollowsTheCharactersRow) {
    const Ref<Agent> player = startInArena("Thief");
    gc->levelTheme = 0;
    const std::string floor = T("CurFloor") + ": ";
    const FloorRow rows[] = {
        {"Thief", 1, 3, "x", "", floor + "1/3 " + T("Robbed")},
        {"Thief", 3, 3, "x", "", "<color=#00ff00>" + floor + "3/3 " + T("Robbed") + "</color>"},
        {"Thief", 0, 0, "x", "", "<color=#00ff00>" + T("FloorClear2") + "</color>"},
        {"Guard", 1, 99, "x", "", floor + "1/?? " + T("Neutralized")},
        {"Guard", 0, 88, "x", "", "<color=red>" + floor + T("OutOfOptions") + "</color>"},
        {"Hobo", 50, 0, "x", "", "<color=#00ff00>" + T("CurFloor") + ": $50/$50</color>"},
        {"Comedian", 1, 3, "x", "", floor + "1 / 3 " + T("Entertained")},
        {"Doctor", 2, 0, "x", "", "<color=red>" + floor + "2/2 " + T("UsedKilling") + "</color>"},
        {"Hacker", 0, 255, "x", "", "<color=red>" + floor + T("NoComputersLeft") + "</color>"},
    };
    expectFloorLines(player, rows);
}

TEST_F(BigQuestPanelTest, TheRunAndAreaLinesTellTheStatusesAndTheEndlessModeLeavesTheRunOut) {
    const Ref<Agent> player = startInArena("Thief");
    gc->levelTheme = 1;
    // Players count from 1 and the session arrays from 0, so player 1 uses slot 0. A player number
    // of 0 would index before the start.
    const int slot = player->isPlayer - 1;
    gc->sessionData->bigQuestStatusGame[slot] = "QuestWaitForNextGame";
    gc->sessionData->bigQuestStatusTheme[slot] = "QuestInProgress";
    QuestSlotBig& panel = panelFor(player, 0, 3);
    EXPECT_EQ(panel.canvasGroup->alpha, 1);
    EXPECT_EQ(panel.optionalText->text, T("BigQuest") + " (" + T("Optional") + ")");
    // In a red status line the line break sits inside the colour tag, so the closing tag opens the
    // next line. The match is exact, so moving the break breaks it.
    const std::string runLine = "<color=red>" + T("CurrentRun") + ": " + T("QuestWaitForNextGame") + "\n</color>";
    const std::string areaLine = T("Floor2Name") + ": " + T("QuestInProgress") + "\n";
    // Searching for the two lines joined together proves their order and that nothing stands
    // between them.
    EXPECT_NE(panel.questDescription->text.find(runLine + areaLine), std::string::npos) << panel.questDescription->text;

    // The challenge is added after the first check on the same panel, so the run line's absence
    // after the refresh comes from this change alone.
    gc->challenges->add("Endless");
    panel.GetQuestInfo();
    EXPECT_EQ(panel.questDescription->text.find(T("CurrentRun")), std::string::npos);
    EXPECT_NE(panel.questDescription->text.find(areaLine), std::string::npos);

    player->bigQuest.clear();
    // A copy, because the refresh below works on the same label. Without a big quest the panel is
    // hidden by its alpha and the old text stays in place.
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
    // Floors 11 and 10 differ in the area status but share the run status, which is checked for
    // both inside the loop.
    const Row rows[] = {{11, "QuestWaitForNextArea"}, {10, "QuestInProgress"}};
    for (const Row& row : rows) {
        const Ref<Agent> player = startGame({.character = "Soldier", .seed = "big-elevator", .floor = row.floor});
        const int slot = player->isPlayer - 1;
        EXPECT_EQ(gc->sessionData->bigQuestStatusTheme[slot], row.areaStatus) << "floor " << row.floor;
        EXPECT_EQ(gc->sessionData->bigQuestStatusGame[slot], "QuestStartFromBeginning") << "floor " << row.floor;
        const std::string text = panelFor(player, 0, 2).questDescription->text;
        // Checked apart from the next line, which takes its expected text from the same lookup as
        // the panel and so would match whatever that lookup returned.
        EXPECT_EQ(text.find("E_"), std::string::npos) << "floor " << row.floor << ": " << text;
        EXPECT_NE(text.find(T(row.areaStatus)), std::string::npos) << "floor " << row.floor << ": " << text;
    }
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

std::string yellow(const std::string& text) {
    return "<color=yellow>" + text + "</color>";
}

std::string green(const std::string& text) {
    return "<color=#00ff00>" + text + "</color>";
}

// Closes the tag right after the text. Red status lines keep their line break inside the tag, so
// those are spelled out by hand in the tests.
std::string red(const std::string& text) {
    return "<color=red>" + text + "</color>";
}

TEST_F(BigQuestPanelTest, EveryCharacterHasAFloorLineOfItsOwn) {
    const Ref<Agent> player = startInArena("Thief");
    gc->levelTheme = 0;
    const std::string floor = T("CurFloor") + ": ";
    // Targets are named from several tables (Object, Agent, Item, StatusEffect), while T reads
    // Interface alone.
    const auto name = [](std::string_view key, std::string_view table) { return gc->nameDB->GetName(key, table); };
    // Characters differ in where the goal comes from: Cop shows 9/10 and Courier 4/4 with a total
    // of 0, while Bartender's 2/5 uses the total. Out of options has two causes here: a total of
    // 255 for Cannibal despite a target, or an empty first target for Scientist and Wrestler.
    // Firefighter is green already at 1/3. A target name is yellow while the task is open, but
    // Slavemaster's finished line leaves it plain inside the green.
    const FloorRow rows[] = {
        {"Alien", 1, 3, "", "", floor + "1/3 " + T("PartsCollected")},
        {"Assassin", 0, 1, "x", "", floor + "0/1 " + T("Neutralized")},
        {"Athlete", 1, 3, "Generator", "",
         floor +
             replaceAll(replaceAll(T("DestroyProgress"), "[item]", yellow(name("Generator", "Object"))), "[p]", "1/3")},
        {"Bartender", 2, 5, "", "", floor + "2/5 " + T("DrinksServed")},
        {"Bouncer", 1, 0, "", "", red(floor + "1 " + T("BouncerScroe"))},
        {"Businessman", 2, 0, "", "", red(floor + "2/2 " + T("Withdrawals"))},
        {"Cannibal", 0, 1, "Slave", "",
         floor + replaceAll(T("CannibalQuest"), "[target]", yellow(name("Slave", "Agent")))},
        {"Cannibal", 0, 255, "Slave", "", red(floor + T("OutOfOptions"))},
        {"Cop", 9, 0, "", "", floor + "9/10 " + T("CopPoints")},
        {"Courier", 4, 0, "", "", green(floor + "4/4 " + T("Delivered"))},
        {"Demolitionist", 3, 75, "", "", floor + "3/75 " + T("Destroyed")},
        {"Firefighter", 1, 0, "", "", green(floor + "1/3 " + T("ObjectsBurnt"))},
        {"Gangbanger", 1, 2, "x", "", floor + "1/2 " + T("Neutralized")},
        {"GangbangerB", 2, 2, "x", "", green(floor + "2/2 " + T("Neutralized"))},
        {"Gorilla", 0, 1, "x", "", floor + "0/1 " + T("Freed")},
        {"Hacker", 0, 100, "", "", floor + T("ToInstallMalware")},
        {"Hacker", 1, 1, "", "", green(floor + T("InstalledMalware"))},
        {"Mafia", 1, 3, "", "", floor + "1/3 " + T("ShakenDown")},
        {"MechPilot", 2, 5, "x", "", floor + "2/5 " + T("Neutralized")},
        {"RobotPlayer", 0, 2, "x", "", floor + "0/2 " + T("Deactivated")},
        {"Scientist", 0, 1, "Cop", "Poisoned",
         floor + replaceAll(replaceAll(T("ResearchBigQuest"), "[target]", yellow(name("Cop", "Agent"))), "[effect]",
                            yellow(name("Poisoned", "StatusEffect")))},
        {"Scientist", 0, 1, "", "", red(floor + T("OutOfOptions"))},
        {"ShapeShifter", 0, 1, "Cop", "Thief",
         floor + replaceAll(replaceAll(T("ShapeShifterQuest"), "[agent]", yellow(name("Cop", "Agent"))), "[target]",
                            yellow(name("Thief", "Agent")))},
        {"Shopkeeper", 0, 1, "Banana", "", floor + T("Sell") + " " + yellow(name("Banana", "Item"))},
        {"Slavemaster", 0, 1, "Thief", "",
         floor + replaceAll(T("SlavemasterQuest"), "[target]", yellow(name("Thief", "Agent")))},
        {"Slavemaster", 1, 1, "Thief", "",
         green(floor + replaceAll(T("SlavemasterQuest2"), "[target]", name("Thief", "Agent")))},
        {"Soldier", 1, 2, "x", "", floor + "1/2 " + T("Destroyed")},
        {"Vampire", 0, 1, "x", "", floor + T("KillWerewolf")},
        {"Vampire", 1, 1, "x", "", green(floor + T("KilledWerewolf"))},
        {"Werewolf", 1, 5, "", "", floor + T("QuestAccepted")},
        {"Wrestler", 0, 1, "Cop", "", floor + replaceAll(T("ToDefeat"), "[agent]", yellow(name("Cop", "Agent")))},
        {"Wrestler", 0, 1, "", "", red(floor + T("OutOfOptions"))},
        {"Zombie", 1, 2, "", "", floor + "1 / 2 " + T("Zombified")},
    };
    expectFloorLines(player, rows);
}

TEST_F(BigQuestPanelTest, TheCounterAndDollarRowsSumTheRunAndTheAreaAgainstTheirOwnNumbers) {
    const Ref<Agent> player = startInArena("Cop");
    gc->levelTheme = 0;
    const int slot = player->isPlayer - 1;
    // The saved counts exclude the current floor, and the panel adds it: with 5 on this floor the
    // run shows 40 + 5 = 45 of 150 and the area 10 + 5 = 15 of 30.
    gc->sessionData->bigQuestCountGame[slot] = 40;
    gc->sessionData->bigQuestCountTheme[slot] = 10;
    gc->sessionData->bigQuestStatusGame[slot] = "QuestInProgress";
    gc->sessionData->bigQuestStatusTheme[slot] = "QuestInProgress";
    const std::string run = T("CurrentRun") + ": ";
    const std::string area = T("Floor1Name") + ": ";
    std::string text = panelFor(player, 5, 0).questDescription->text;
    EXPECT_NE(text.find(run + "45/150 " + T("CopPoints") + "\n" + area + "15/30 " + T("CopPoints") + "\n"),
              std::string::npos)
        << text;

    // The same saved counts now read as money against Hobo's own goals, $45/$750 and $15/$150.
    player->bigQuest = "Hobo";
    text = panelFor(player, 5, 0).questDescription->text;
    EXPECT_NE(text.find(T("CurrentRun") + ": $45/$750\n" + T("Floor1Name") + ": $15/$150\n"), std::string::npos)
        << text;

    player->bigQuest = "Doctor";
    gc->sessionData->bigQuestCountGame[slot] = 2;
    gc->sessionData->bigQuestCountTheme[slot] = 2;
    // A waiting area shows its status in red in place of a count, while the run still sums 2 + 1 =
    // 3 of 30 and is green.
    gc->sessionData->bigQuestStatusTheme[slot] = "QuestWaitForNextArea";
    text = panelFor(player, 1, 0).questDescription->text;
    // A limit kept so far holds for the run, while an area joined late waits for the next.
    EXPECT_NE(text.find(green(T("CurrentRun") + ": 3/30 " + T("UsedKilling")) + "\n" + "<color=red>" + area +
                        T("QuestWaitForNextArea") + "\n</color>"),
              std::string::npos)
        << text;
}

// The last floor's area has no name: its lines stand without a label and without a separator before them.
TEST_F(BigQuestPanelTest, OnTheLastFloorTheAreaLinesHaveNoDanglingSeparator) {
    const Ref<Agent> player = startInArena("Hobo");
    gc->levelTheme = 5;
    const int slot = player->isPlayer - 1;
    gc->sessionData->bigQuestCountGame[slot] = 0;
    gc->sessionData->bigQuestCountTheme[slot] = 0;
    gc->sessionData->bigQuestStatusGame[slot] = "QuestInProgress";
    gc->sessionData->bigQuestStatusTheme[slot] = "QuestInProgress";
    struct Row {
        std::string bigQuest;
        std::string areaStatus;
        std::string lines;
    };
    // Hobo and Cop print counts in both lines, Thief prints statuses. Doctor's expected text
    // starts with a line break to show that the red area line follows the run line directly, with
    // no label.
    const Row rows[] = {
        {"Hobo", "QuestInProgress", T("CurrentRun") + ": $0/$750\n$0/$150\n"},
        {"Cop", "QuestInProgress", T("CurrentRun") + ": 0/150 " + T("CopPoints") + "\n0/30 " + T("CopPoints") + "\n"},
        {"Thief", "QuestInProgress",
         T("CurrentRun") + ": " + T("QuestInProgress") + "\n" + T("QuestInProgress") + "\n"},
        {"Doctor", "QuestWaitForNextArea", "\n<color=red>" + T("QuestWaitForNextArea") + "\n</color>"},
    };
    for (const Row& row : rows) {
        player->bigQuest = row.bigQuest;
        gc->sessionData->bigQuestStatusTheme[slot] = row.areaStatus;
        const std::string text = panelFor(player, 0, 1).questDescription->text;
        EXPECT_NE(text.find(row.lines), std::string::npos) << row.bigQuest << ": " << text;
        // An empty area name followed by the usual separator would leave a line starting with ":
        // ", which this search would find.
        EXPECT_EQ(text.find("\n: "), std::string::npos) << row.bigQuest << ": " << text;
    }
    gc->chineseVersion = true;
    // The loop ended on Doctor with a waiting area, so both values are set back to reach the money
    // line again.
    player->bigQuest = "Hobo";
    gc->sessionData->bigQuestStatusTheme[slot] = "QuestInProgress";
    const std::string text = panelFor(player, 0, 1).questDescription->text;
    // With this flag on, the amounts lose their dollar sign. The leading line break matters:
    // "$0/$150" from the first row would not match it.
    EXPECT_NE(text.find("\n0/150"), std::string::npos) << text;
    // Put back by hand. The check above is an EXPECT, which lets the test go on after a failure,
    // so this line still runs.
    gc->chineseVersion = false;
}

}  // namespace
}  // namespace gorvanth
