// The chat log: lines come in, the oldest go, the big view hides after a while, and the log can be cleared.
#include "hud/widgets/chatlog.h"

#include "agents/agent.h"
#include "app/start.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/health_bar.h"
#include "hud/widgets/minimap.h"
#include "hud/widgets/skill_bar.h"
#include "hud/world_space_gui.h"
#include "input/touch/disable_input_by_notice.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_joystick_controller.h"
#include "input/touch/touch_controls.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class ChatlogTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startInArena("Soldier");
    }

    Chatlog& log() const { return *gc->chatLog; }
};

TEST_F(ChatlogTest, ALineIsAppendedAndShownAsTheNewestLine) {
    ASSERT_TRUE(log().chatlogText);
    log().AddChatlogText_MulCheck("Hello there", true);
    EXPECT_EQ(log().chatlogText->text, "\nHello there");
    log().AddChatlogText_MulCheck("<color=yellow>Bob</color>: hi", true);
    EXPECT_EQ(log().chatlogText->text, "\nHello there\n<color=yellow>Bob</color>: hi");
    // Outside the lobby a line comes in without opening the big view.
    EXPECT_FALSE(log().IsBigView());
}

// During play a line that comes in shows alone in a strip at the top of the log's place, so that the others read who
// reached the elevator or is ready; it gives way to the opened log and to the player's panels, and goes after 12 s.
TEST_F(ChatlogTest, DuringPlayALineThatComesInShowsAloneForAWhileAndGivesWayToTheOpenedLogAndThePanels) {
    const std::string line = "<color=#ff00ff>Bob </color><color=yellow>reached the elevator.</color>";
    log().AddChatlogText_MulCheck("Ann chose \"Drifter\"", true);
    log().AddChatlogText_MulCheck(line, true);
    runFrames(2);
    ASSERT_TRUE(log().chatlogTextOnce);
    EXPECT_EQ(log().chatlogTextOnce->text, line);
    EXPECT_FALSE(log().IsBigView());
    ASSERT_TRUE(log().newestLineGo->activeInHierarchy());
    const Rect strip = log().newestLineGo->get<RectNode>()->screenRect();
    EXPECT_GE(strip.x, 0);
    EXPECT_LE(strip.max().x, static_cast<float>(Screen::width()));
    EXPECT_TRUE(log().node()->get<RectNode>()->screenRect().contains(strip.center())) << "it stands in the log's place";

    gc->mainGUI->ShowQuestSheet({});
    runFrames(2);
    EXPECT_FALSE(log().newestLineGo->activeInHierarchy()) << "under the missions sheet";
    gc->mainGUI->HideQuestSheet();
    runFrames(2);
    EXPECT_TRUE(log().newestLineGo->activeInHierarchy());
    log().OpenedChatNoInput();
    runFrames(2);
    EXPECT_FALSE(log().newestLineGo->activeInHierarchy()) << "the opened log shows it among the others";

    log().AddChatlogText_MulCheck("Cy is ready for the next floor.", true);
    runFor(13s);
    EXPECT_FALSE(log().IsBigView());
    EXPECT_FALSE(log().newestLineGo->activeInHierarchy()) << "gone after its time";
    log().AddChatlogText_MulCheck("kept", true);
    log().ResetChatlog();
    runFrames(2);
    EXPECT_FALSE(log().newestLineGo->activeInHierarchy());
}

// A notice too long for one row, such as a lost connection's, wraps, and the strip grows to show every row of it.
TEST_F(ChatlogTest, ANewestLineTooLongForOneRowShowsWholeInAStripThatGrowsToHoldIt) {
    log().AddChatlogText_MulCheck("Ann reached the elevator.", true);
    runFrames(2);
    ASSERT_TRUE(log().newestLineGo->activeInHierarchy());
    const float oneRow = log().newestLineGo->get<RectNode>()->screenRect().height;
    const Ref<Node> content = log().newestLineGo->find("ChatlogNewestContent");
    ASSERT_TRUE(content);
    log().AddChatlogText_MulCheck("<color=red>" + gc->nameDB->GetName("RelayLostGuest", "Interface") + "</color>",
                                  true);
    runFrames(2);
    const Label& text = *log().chatlogTextOnce;
    const Vec2 shown = content->get<RectNode>()->size();
    ASSERT_GT(text.lineCount(), 1) << "the notice wraps";
    EXPECT_GE(shown.y, text.preferredHeight(shown.x)) << "every row is inside the strip";
    const Rect strip = log().newestLineGo->get<RectNode>()->screenRect();
    const Rect place = log().node()->get<RectNode>()->screenRect();
    EXPECT_TRUE(place.contains(strip.min() + Vec2(1, 1)) && place.contains(strip.max() - Vec2(1, 1)))
        << "it stays in the log's place";
    log().AddChatlogText_MulCheck("Bob is ready for the next floor.", true);
    runFrames(2);
    EXPECT_FLOAT_EQ(log().newestLineGo->get<RectNode>()->screenRect().height, oneRow) << "a short line is one row";
}

// At a floor's end the statistics panel stands in the middle of the screen, and what the others do then ("Bob is ready
// for the next floor", "Ann reached level 2") comes in as the newest line: the strip stands beside the panel and
// covers none of it, a long line wrapping in it. It has its whole width again once the panel is gone.
TEST_F(ChatlogTest, TheNewestLineStandsClearOfTheStatisticsPanel) {
    const auto rectOf = [](const Ref<Node>& node) { return node->get<RectNode>()->screenRect(); };
    log().AddChatlogText_MulCheck("Ann reached the elevator.", true);
    runFrames(2);
    const Rect alone = rectOf(log().newestLineGo);
    MainGUI& gui = *gc->mainGUI;
    gui.ShowStatsScreen();
    runFor(1s);
    ASSERT_TRUE(gui.openedStatsScreen);
    const Rect panel = rectOf(gui.statsScreen->find("Image"));
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    for (const std::string& line : {std::string("<color=#00ffff>Ann</color> reached level 2"),
                                    "<color=red>" + gc->nameDB->GetName("RelayLostGuest", "Interface") + "</color>"}) {
        SCOPED_TRACE(line);
        log().AddChatlogText_MulCheck(line, true);
        runFrames(2);
        ASSERT_TRUE(log().newestLineGo->activeInHierarchy());
        const Rect strip = rectOf(log().newestLineGo);
        EXPECT_FALSE(strip.overlaps(panel));
        EXPECT_TRUE(screen.contains(strip.min()) && screen.contains(strip.max())) << "it stays on the screen";
        const Ref<Node> content = log().newestLineGo->find("ChatlogNewestContent");
        EXPECT_GE(content->get<RectNode>()->size().y,
                  log().chatlogTextOnce->preferredHeight(content->get<RectNode>()->size().x))
            << "every row is inside the strip";
        EXPECT_TRUE(strip.contains(rectOf(content).center()));
    }
    gui.HideStatsScreen();
    log().AddChatlogText_MulCheck("Bob is ready for the next floor.", true);
    runFrames(2);
    EXPECT_EQ(rectOf(log().newestLineGo), alone);
}

// The lines carried from the lobby keep the log open into the floor's first seconds: the missions sheet opened then
// is read whole, and the log is back when it closes, unless the player types into it.
TEST_F(ChatlogTest, TheOpenedLogGivesWayToTheMissionsSheetUnlessThePlayerTypes) {
    log().AddChatlogText_MulCheck("Ann joined the game.", true);
    log().OpenedChatNoInput();
    runFrames(2);
    ASSERT_TRUE(log().canvas);
    EXPECT_TRUE(log().canvas->enabled());
    gc->mainGUI->ShowQuestSheet({});
    runFrames(2);
    EXPECT_FALSE(log().canvas->enabled()) << "the sheet is read whole";
    EXPECT_TRUE(log().IsBigView()) << "its time runs on";
    log().SelectInput();
    runFrames(2);
    EXPECT_TRUE(log().canvas->enabled()) << "typed into, it shows";
    engine::UiEvents::select({});
    runFrames(2);
    gc->mainGUI->HideQuestSheet();
    runFrames(2);
    EXPECT_TRUE(log().canvas->enabled());
    EXPECT_TRUE(log().IsBigView());
}

TEST_F(ChatlogTest, TheOldestLineGoesOnceThereAreMoreThanFifty) {
    for (int i = 1; i <= 60; ++i) {
        log().AddChatlogText_MulCheck("line " + std::to_string(i), true);
    }
    EXPECT_LE(log().numLines, 51);
    const std::string& text = log().chatlogText->text;
    EXPECT_EQ(text.find("line 1\n"), std::string::npos);
    EXPECT_NE(text.find("line 60"), std::string::npos);
}

TEST_F(ChatlogTest, TheOpenedViewHidesAfterItsTimeAndClearingEmptiesIt) {
    log().OpenedChatNoInput();
    EXPECT_TRUE(log().IsBigView());
    EXPECT_FLOAT_EQ(log().timeUntilHide, 12);
    runFor(6s);
    EXPECT_TRUE(log().IsBigView());
    runFor(6.5s);
    EXPECT_FALSE(log().IsBigView());
    log().AddChatlogText_MulCheck("kept", true);
    log().ResetChatlog();
    EXPECT_EQ(log().chatlogText->text, "");
    EXPECT_EQ(log().numLines, 0);
    EXPECT_FALSE(log().IsBigView());
}

TEST_F(ChatlogTest, ABlankLineIsNotSentAndTheInputIsEmptied) {
    log().inputField->setText("   ");
    log().AfterInputChat();
    EXPECT_EQ(log().inputField->text(), "");
}

// A server notice that forbids chat hides and locks the log's entry the next time it opens, and one that allows it
// shows and frees it.
TEST_F(ChatlogTest, TheEntryIsLockedWhileTheServerNoticeForbidsChat) {
    const bool before = DisableInputByNotice::ShouldDisableByNotice;
    for (const bool forbidden : {true, false, true}) {
        DisableInputByNotice::ShouldDisableByNotice = forbidden;
        log().setIsBigView(false);
        ASSERT_FALSE(log().inputFieldGo->activeSelf());
        log().SelectInput();
        ASSERT_TRUE(log().inputFieldGo->activeSelf());
        EXPECT_EQ(log().inputField->isInteractable(), !forbidden) << "forbidden " << forbidden;
        const Ref<CanvasGroup> group = log().inputFieldGo->get<CanvasGroup>();
        ASSERT_TRUE(group);
        EXPECT_EQ(group->alpha, forbidden ? 0.0F : 1.0F) << "hidden while forbidden";
    }
    DisableInputByNotice::ShouldDisableByNotice = before;
}

TEST_F(ChatlogTest, OnAConsoleTheLogStandsAtItsHeightAndItsScrollBarShowsNoHandle) {
    const struct {
        bool ps4;
        float y;
    } rows[] = {{true, 30}, {false, -40}};
    gc->consoleVersion = true;
    for (const auto& row : rows) {
        gc->ps4Version = row.ps4;
        log().onStart();
        EXPECT_FLOAT_EQ(log().node()->localPosition().y, row.y) << "PlayStation 4: " << row.ps4;
        EXPECT_FALSE(log().scrollBarGo->find("Sliding Area")->activeSelf());
    }
    gc->consoleVersion = false;
    gc->ps4Version = false;
}

// A floor whose log has opened on a network game's first line, as a player who joins sees it.
class OpenedChatlogTest : public GameTest {
protected:
    /// Starts a floor in the edition, opens the log on its first line and gives where the log shows on the screen.
    Rect openOnAFloor(Edition edition) {
        startGame({.character = "Soldier", .floor = 1, .edition = edition});
        runFor(0.5s);
        gc->chatLog->AddChatlogText_MulCheck("Player joined the game.", true);
        gc->chatLog->OpenedChatNoInput();
        runFrames(2);
        return gc->chatLog->node()->get<RectNode>()->screenRect();
    }
};

// On the phone the opened log would hide the move stick in the lower left corner: it stands at the top, clear of every
// stick and touch button, of the friends button's place and of the panels at the top left.
TEST_F(OpenedChatlogTest, OnThePhoneTheOpenedLogCoversNoTouchControlNorThePanels) {
    const Rect shown = openOnAFloor(Edition::Phone);
    ASSERT_TRUE(gc->chatLog->IsBigView());
    int controls = 0;
    for (const Ref<TouchButton> button : findAllOfType<TouchButton>()) {
        ++controls;
        EXPECT_FALSE(button->node()->get<RectNode>()->screenRect().overlaps(shown)) << button->node()->name;
    }
    for (const Ref<MobileJoystickController> stick : findAllOfType<MobileJoystickController>()) {
        ++controls;
        EXPECT_FALSE(stick->node()->get<RectNode>()->screenRect().overlaps(shown)) << stick->node()->name;
    }
    EXPECT_GT(controls, 0);
    for (const Ref<RectNode> place : MobileControllerManager::Instance()->friendUIRect) {
        EXPECT_FALSE(place->screenRect().overlaps(shown)) << place->node()->name;
    }
    const Agent& player = *gc->playerAgent;
    for (Ref<Node> bar : {player.healthBar->node(), player.skillBar->node()}) {
        while (bar && bar->name != "HealthBarArea" && bar->name != "SkillBarArea") {
            bar = bar->parent();
        }
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->get<RectNode>()->screenRect().overlaps(shown)) << bar->name;
    }
}

// On a computer a network game's first lines open the log while the list of the controls stands beside the start:
// the log covers neither that list nor the panels, the toolbar or the small map.
TEST_F(OpenedChatlogTest, OnAComputerTheOpenedLogCoversNeitherTheListOfTheControlsNorThePanels) {
    const Rect shown = openOnAFloor(Edition::Desktop);
    ASSERT_TRUE(gc->chatLog->IsBigView());
    EXPECT_GE(shown.x, 0);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.max().x, static_cast<float>(Screen::width())) << "the log shows whole";
    EXPECT_LE(shown.max().y, static_cast<float>(Screen::height()));
    const Ref<Node> controls = gc->worldSpaceGUI->startingInfo;
    ASSERT_TRUE(controls->activeInHierarchy());
    EXPECT_FALSE(controls->find("Back")->get<RectNode>()->screenRect(gc->cameraScript->actualCamera).overlaps(shown));
    const Ref<Node> hud = findInScene("NonClickableGUI");
    for (const Ref<Node> part :
         {hud->find("HealthBarArea"), hud->find("SkillBarArea"), gc->mainGUI->toolbar->find("ToolbarBack"),
          gc->minimap->node()->find("MinimapImage")}) {
        EXPECT_FALSE(part->get<RectNode>()->screenRect().overlaps(shown)) << part->name;
    }
}

// On the phone the log stands over the middle of the screen, too narrow beside the statistics panel to share the row:
// the newest line then stands clear of the panel above or below it, covering neither its caption nor its figures, and
// comes back to its place once the panel is gone.
TEST_F(OpenedChatlogTest, OnThePhoneTheNewestLineStandsClearOfTheStatisticsPanel) {
    startGame({.character = "Soldier", .floor = 1, .edition = Edition::Phone});
    runFor(0.5s);
    Chatlog& log = *gc->chatLog;
    const auto rectOf = [](const Ref<Node>& node) { return node->get<RectNode>()->screenRect(); };
    log.AddChatlogText_MulCheck("Ann reached the elevator.", true);
    runFrames(2);
    ASSERT_TRUE(log.newestLineGo->activeInHierarchy());
    const Rect alone = rectOf(log.newestLineGo);
    MainGUI& gui = *gc->mainGUI;
    gui.ShowStatsScreen();
    runFor(1s);
    ASSERT_TRUE(gui.openedStatsScreen);
    const Rect panel = rectOf(gui.statsScreen->find("Image"));
    ASSERT_TRUE(alone.overlaps(panel)) << "in its own place the strip would cover the panel";
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (const std::string& line : {std::string("<color=#00ffff>Ann</color> reached level 2"),
                                    "<color=red>" + gc->nameDB->GetName("RelayLostGuest", "Interface") + "</color>"}) {
        SCOPED_TRACE(line);
        log.AddChatlogText_MulCheck(line, true);
        runFrames(2);
        ASSERT_TRUE(log.newestLineGo->activeInHierarchy());
        const Rect strip = rectOf(log.newestLineGo);
        EXPECT_FALSE(strip.overlaps(panel)) << "it covers neither the panel's caption nor its figures";
        EXPECT_TRUE(screen.contains(strip.min()) && screen.contains(strip.max())) << "it stays on the screen";
        const Ref<Node> content = log.newestLineGo->find("ChatlogNewestContent");
        EXPECT_GE(content->get<RectNode>()->size().y,
                  log.chatlogTextOnce->preferredHeight(content->get<RectNode>()->size().x))
            << "every row is inside the strip";
        EXPECT_TRUE(strip.contains(rectOf(content).center()));
    }
    gui.HideStatsScreen();
    log.AddChatlogText_MulCheck("Bob is ready for the next floor.", true);
    runFrames(2);
    EXPECT_EQ(rectOf(log.newestLineGo), alone);
}

// After a death the final tally stands over the middle of the screen, and the players of a network game talk over it.
// On a computer the opened log stands beside the tally, narrower, keeping its right edge; on the phone, whose log
// stands over the middle, there is no room beside it, so the log stands aside while the newest line shows what comes
// in, clear of the tally, until the player types. Once the tally is gone the log has its whole width again.
TEST_F(OpenedChatlogTest, TheOpenedLogCoversNoneOfTheFinalTally) {
    const auto rectOf = [](const Ref<Node>& node) { return node->get<RectNode>()->screenRect(); };
    const auto seen = [](const Ref<Node>& node) {
        const Ref<CanvasGroup> group = node->get<CanvasGroup>();
        return node->activeInHierarchy() && (!group || group->alpha > 0);
    };
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        const bool phone = edition == Edition::Phone;
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const Rect whole = openOnAFloor(edition);
        Chatlog& log = *gc->chatLog;
        const Rect wholeView = rectOf(log.scrollView);
        gc->playerAgent->Suicide();
        ASSERT_TRUE(runUntil([] { return gc->questNotification->deathAnimationComplete; }, 30s));
        ASSERT_TRUE(gc->mainGUI->openedStatsScreen);
        const Rect tally = rectOf(gc->mainGUI->statsScreen->find("Image"));
        log.AddChatlogText_MulCheck("<color=#ff00ff>Bob</color>: so close", true);
        log.OpenedChatNoInput();
        runFrames(2);
        ASSERT_TRUE(log.IsBigView());
        if (phone) {
            EXPECT_FALSE(seen(log.scrollView)) << "the log stands aside";
            EXPECT_FALSE(seen(log.inputFieldGo));
            ASSERT_TRUE(log.newestLineGo->activeInHierarchy()) << "the newest line shows what comes in";
            EXPECT_FALSE(rectOf(log.newestLineGo).overlaps(tally));
            log.SelectInput();
            runFrames(2);
            EXPECT_TRUE(seen(log.scrollView)) << "typed into, it shows";
            engine::UiEvents::select({});
            log.inputField->unfocus();
            runFrames(2);
            EXPECT_FALSE(seen(log.scrollView));
        } else {
            const Rect view = rectOf(log.scrollView);
            EXPECT_TRUE(seen(log.scrollView));
            EXPECT_FALSE(view.overlaps(tally));
            EXPECT_FALSE(rectOf(log.inputFieldGo).overlaps(tally));
            EXPECT_FLOAT_EQ(view.max().x, wholeView.max().x) << "it keeps its right edge";
            EXPECT_GT(view.width, wholeView.width / 2) << "it is wide enough to read in";
        }
        gc->mainGUI->HideStatsScreen();
        runFrames(2);
        EXPECT_TRUE(seen(log.scrollView));
        EXPECT_EQ(rectOf(log.scrollView), wholeView);
        EXPECT_EQ(gc->chatLog->node()->get<RectNode>()->screenRect(), whole);
    }
}

}  // namespace
}  // namespace gorvanth
