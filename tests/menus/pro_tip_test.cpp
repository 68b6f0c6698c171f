// The loading panel: its headline, the count in load steps and the tips it draws.
#include "menus/screens/pro_tip.h"

#include <cctype>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/loading_mask.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, TheCountShowsWholePercentagesAndAPastFullCountQuitsUnlessARebuildIsAwaited) {
    startInArena();
    ProTip& panel = *gc->proTip;
    SessionDataBig& session = *gc->sessionDataBig;
    session.generatingFloorText = "Floor";
    session.proTipText = " ";
    panel.loadTotal = 0;
    List<std::string> shown;
    for (int step = 0; step < 8; ++step) {
        panel.IncreaseLoadAmount();
        shown.add(panel.text());
    }
    EXPECT_EQ(panel.loadTotal, 8);
    const List<std::string> expected = {"Floor <size=120%>12%</size> ", "Floor <size=120%>25%</size> ",
                                        "Floor <size=120%>37%</size> ", "Floor <size=120%>50%</size> ",
                                        "Floor <size=120%>62%</size> ", "Floor <size=120%>75%</size> ",
                                        "Floor <size=120%>87%</size> ", "Floor <size=120%>100%</size> "};
    EXPECT_EQ(shown, expected);

    gc->loadLevel->waitingForCompletedRebuildChangedObjectsOverTime = true;
    panel.IncreaseLoadAmount();
    EXPECT_NE(panel.text().find("\n"), std::string::npos) << panel.text();
    EXPECT_FALSE(gc->loadLevel->quittingToMainMenu);

    gc->loadLevel->waitingForCompletedRebuildChangedObjectsOverTime = false;
    panel.IncreaseLoadAmount();
    EXPECT_TRUE(gc->loadLevel->quittingToMainMenu);
}

TEST_F(GameTest, WithNoFloorScreenUpASinglePlayerCountChangesNothing) {
    startInArena();
    ProTip& panel = *gc->proTip;
    gc->sessionDataBig->proTipText.clear();
    panel.setText("Kept");
    const float before = panel.loadAmount;
    panel.IncreaseLoadAmount();
    EXPECT_EQ(panel.loadAmount, before);
    EXPECT_EQ(panel.text(), "Kept");
}

TEST_F(GameTest, TheTipListsHoldEveryExistingKeyAndConsolesSkipTheirs) {
    startInArena();
    SessionDataBig& session = *gc->sessionDataBig;
    const auto countExisting = [](std::string_view prefix) {
        int count = 0;
        for (int number = 1; number <= 999; ++number) {
            const std::string text = gc->nameDB->GetName(fmt::format("{}{}", prefix, number), "Dialogue");
            count += text.find("E_") == std::string::npos ? 1 : 0;
        }
        return count;
    };
    for (const bool console : {false, true}) {
        gc->consoleVersion = console;
        session.finishedEarlyProTips = true;
        session.proTips.clear();
        session.earlyProTips.clear();
        const Ref<ProTip> panel = gc->proTip;
        panel->SetupProtips();
        // The panel keeps the list it chose when the scene began, and fills it with the regular tips once the
        // beginners' are done.
        const List<std::string>& tips = session.earlyProTips.empty() ? session.proTips : session.earlyProTips;
        ASSERT_FALSE(tips.empty());
        EXPECT_EQ(tips.contains("Protip_4"), !console);
        EXPECT_EQ(tips.contains("Protip_31"), !console);
        EXPECT_EQ(tips.size() + (console ? 2 : 0), countExisting("Protip_"));

        // Until the beginners' tips are done they come first, and consoles skip one of them.
        session.finishedEarlyProTips = false;
        session.proTips.clear();
        session.earlyProTips.clear();
        panel->SetupProtips();
        const List<std::string>& early = session.earlyProTips.empty() ? session.proTips : session.earlyProTips;
        EXPECT_TRUE(early.contains("Protip_Early_1"));
        EXPECT_EQ(early.contains("Protip_Early_4"), !console);
        EXPECT_EQ(early.size() + (console ? 1 : 0), countExisting("Protip_Early_"));
    }
}

TEST_F(GameTest, AFloorsLoadingScreenNamesTheFloorDrawsOneTipAndIsClearedWhenTheFloorOpens) {
    startGame();
    SessionDataBig& session = *gc->sessionDataBig;
    goToNextFloor();
    EXPECT_FALSE(gc->proTip->protipOnScreen);
    EXPECT_TRUE(session.proTipText.empty());
    EXPECT_TRUE(session.generatingFloorText.empty());

    session.nextLevelType = "Normal";
    session.startedGame = true;
    gc->proTip->SetupProtips();
    const int tipsBefore = session.earlyProTips.size() + session.proTips.size();
    gc->proTip->SetActualText();
    EXPECT_EQ(session.earlyProTips.size() + session.proTips.size(), tipsBefore - 1);
    EXPECT_TRUE(gc->proTip->protipOnScreen);
    EXPECT_EQ(session.proTipText, " ");
    EXPECT_EQ(session.generatingFloorText, gc->nameDB->GetName("GeneratingFloor", "Interface") + " " + gc->floorName);
    EXPECT_EQ(gc->proTip->text(), session.generatingFloorText + " " + ProTip::PercentText(0) + " ");
    EXPECT_NE(gc->proTip->protipText->text.find(gc->nameDB->GetName("Protip", "Interface") + ": "), std::string::npos);
}

// A floor's name ends in its number: the percentage behind it must not run into it.
TEST_F(GameTest, TheFloorsNumberAndThePercentageStayApartInBothLanguages) {
    startGame();
    ProTip& panel = *gc->proTip;
    SessionDataBig& session = *gc->sessionDataBig;
    const std::string generating = gc->nameDB->GetName("GeneratingFloor", "Interface");
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        gc->chineseVersion = chinese;
        session.nextLevelType = "Normal";
        session.startedGame = true;
        panel.SetActualText();
        if (!chinese) {
            ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(gc->floorName.back()))) << gc->floorName;
        }
        const std::string headline =
            chinese ? generating + "《" + gc->floorName + "》" : generating + " " + gc->floorName + " ";
        EXPECT_EQ(panel.text(), headline + ProTip::PercentText(0) + " ");
        panel.loadTotal = 8;
        panel.loadAmount = 1;
        panel.IncreaseLoadAmount();
        EXPECT_EQ(panel.text(), headline + ProTip::PercentText(25) + " ");
    }
}

// The last floor's name has no number, and a campaign's floors are named by their makers: whatever the headline
// ends in, the count behind it stays apart from it, and a headline that ends apart gets no second blank.
TEST_F(GameTest, ThePercentageStaysApartFromAHeadlineOfAnyEnding) {
    startInArena();
    ProTip& panel = *gc->proTip;
    SessionDataBig& session = *gc->sessionDataBig;
    session.proTipText = " ";
    const struct {
        std::string headline;
        std::string shown;
    } cases[] = {
        {"Building Mayor's Hill", "Building Mayor's Hill <size=120%>25%</size> "},
        {"Building Slums 1", "Building Slums 1 <size=120%>25%</size> "},
        {"Building ", "Building <size=120%>25%</size> "},
        {"正在建造《市长山》", "正在建造《市长山》<size=120%>25%</size> "},
    };
    for (const auto& [headline, shown] : cases) {
        session.generatingFloorText = headline;
        panel.loadTotal = 8;
        panel.loadAmount = 1;
        panel.IncreaseLoadAmount();
        EXPECT_EQ(panel.text(), shown);
    }
}

TEST_F(GameTest, ANewScenesPanelTakesUpTheStoredHeadlineAtTheFirstStepOrHidesWithoutOne) {
    startInArena();
    ProTip& panel = *gc->proTip;
    SessionDataBig& session = *gc->sessionDataBig;
    session.startedGame = true;
    session.generatingFloorText = "Floor";
    session.proTipText = " ";
    panel.start(panel.SetProTipLevelStart());
    EXPECT_TRUE(panel.enabled());
    EXPECT_TRUE(panel.protipOnScreen);
    EXPECT_EQ(panel.loadAmount, 2);
    EXPECT_EQ(panel.text(), "Floor " + ProTip::PercentText(25) + " ");

    // Without a stored headline there is no loading screen to continue.
    session.generatingFloorText.clear();
    session.proTipText.clear();
    panel.start(panel.SetProTipLevelStart());
    EXPECT_FALSE(panel.enabled());
}

TEST_F(GameTest, TheLoadingPanelHidesItselfWhenItsTimerRunsOut) {
    startInArena();
    ProTip& panel = *gc->proTip;
    gc->sessionDataBig->nextLevelType = "Tutorial";
    panel.SetActualText();
    ASSERT_TRUE(panel.enabled());
    panel.textTimer = 0.2F;
    runFor(0.1s);
    EXPECT_TRUE(panel.enabled());
    runFor(0.2s);
    EXPECT_FALSE(panel.enabled());
}

TEST_F(GameTest, TheLoadingCoverFadesInAndTheSpinnerTurnsClockwise) {
    startInArena();
    const Ref<Node> cover = Node::create("Cover");
    cover->setActive(false);
    const Ref<LoadingMask> mask = cover->add<LoadingMask>();
    mask->canvasGroup = cover->add<CanvasGroup>();
    cover->setActive(true);
    EXPECT_EQ(mask->canvasGroup->alpha, 0);
    runFor(0.1s);
    EXPECT_GT(mask->canvasGroup->alpha, 0.2F);
    EXPECT_LT(mask->canvasGroup->alpha, 0.8F);
    runFor(0.3s);
    EXPECT_EQ(mask->canvasGroup->alpha, 1);

    const Ref<LoadingSpinner> spinner = Node::create("Spinner")->add<LoadingSpinner>();
    runFor(0.5s);
    // Half a second at 180 degrees a second, clockwise: a quarter turn back from 0, kept as 270.
    EXPECT_NEAR(spinner->node()->localRotation(), 270, 6);
    spinner->Hide();
    EXPECT_FALSE(spinner->isActive);
    spinner->Show();
    EXPECT_TRUE(spinner->isActive);
}

// On the phone the touch controls would stand over the loading screen: they step aside while it is up and come back
// with the next floor.
TEST_F(GameTest, ThePhonesTouchControlsStepAsideWhileTheLoadingScreenIsUp) {
    startGame({.character = "Soldier", .edition = Edition::Phone});
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    ASSERT_TRUE(touch && touch->rightArea());
    runFor(1s);
    ASSERT_TRUE(touch->rightArea()->activeSelf());
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return gc->proTip->enabled(); }, 20s));
    runFrames(3);
    EXPECT_TRUE(touch->IsLoading());
    EXPECT_FALSE(touch->rightArea()->activeSelf()) << "the loading screen shows whole";
    ASSERT_TRUE(runUntil([] { return levelIsPlayable(); }, 60s));
    runFor(1s);
    EXPECT_FALSE(touch->ProTipOn());
    EXPECT_TRUE(touch->rightArea()->activeSelf()) << "and the controls are back on the next floor";
}

// Between two floors the curtains close over the level and stay shut while the next one is built. The loading
// screen stands over them, so that the floor's name, the count and the tip are seen, on every edition.
TEST_F(GameTest, TheLoadingScreenIsSeenOverTheCurtainsThatCloseOverAFloor) {
    for (const auto& [edition, chinese] : {std::pair{Edition::Desktop, false}, std::pair{Edition::Phone, true}}) {
        SCOPED_TRACE(chinese ? "the Chinese phone" : "the desktop");
        startGame({.edition = edition, .chinese = chinese});
        runFor(1s);
        gc->loadLevel->NextLevel();
        const ProTip& panel = *gc->proTip;
        ASSERT_TRUE(runUntil([&] { return panel.enabled() && contains(panel.text(), "%"); }, 20s));
        ASSERT_TRUE(gc->mainGUI->curtains->get<Canvas>()->enabled()) << "the curtains are shut over the floor";
        const engine::Texture picture = engine::Renderer::capture();
        // The texts are light; the curtains are a dark red and the fader black.
        for (const Ref<Label>& text : {panel.myText, panel.protipText}) {
            ASSERT_FALSE(text->text.empty());
            const Rect area = text->node()->get<RectNode>()->screenRect();
            int light = 0;
            for (int x = toInt(area.x); x < toInt(area.max().x); x += 2) {
                for (int y = toInt(area.y); y < toInt(area.max().y); y += 2) {
                    light += picture.pixel(x, engine::Screen::height() - 1 - y).g > 120 ? 1 : 0;
                }
            }
            EXPECT_GT(light, 50) << text->text;
        }
        ASSERT_TRUE(runUntil(levelIsPlayable, 60s));
    }
}

// A game joined or hosted from the menus waits on a black screen for its first floor: the loading screen stands over
// it with its headline from the first frame, where the black stood alone till the floor came, and its menu hint in
// the corner.
class MenusStartTest : public GameTest {
protected:
    void expectTheLoadingScreenSeenAsTheMenusBegin(void (MenuGUI::*begin)(), std::string_view headlineKey);
};

void MenusStartTest::expectTheLoadingScreenSeenAsTheMenusBegin(void (MenuGUI::*begin)(), std::string_view headlineKey) {
    const ProTip& panel = *gc->mainGUI->proTip;
    ASSERT_FALSE(panel.enabled()) << "the title shows no loading screen";
    ((*gc->menuGUI).*begin)();
    runFrames(3);
    ASSERT_TRUE(panel.enabled());
    const std::string key = gc->nameDB->GetName(headlineKey, "Interface");
    EXPECT_TRUE(contains(panel.text(), key.substr(0, key.find("……")))) << panel.text();
    const engine::Texture picture = engine::Renderer::capture();
    const Rect area = panel.myText->node()->get<RectNode>()->screenRect();
    int light = 0;
    for (int x = toInt(area.x); x < toInt(area.max().x); x += 2) {
        for (int y = toInt(area.y); y < toInt(area.max().y); y += 2) {
            light += picture.pixel(x, engine::Screen::height() - 1 - y).g > 120 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 50) << "the headline is seen: " << panel.text();
    // The menu hint of a game online stands in the lower right corner, clear of the headline.
    ASSERT_TRUE(panel.protipEscText->node()->activeInHierarchy());
    const Rect hint = panel.protipEscText->node()->get<RectNode>()->screenRect();
    EXPECT_GT(hint.center().x, static_cast<float>(engine::Screen::width()) * 0.75F);
    EXPECT_LT(hint.center().y, static_cast<float>(engine::Screen::height()) * 0.25F);
    EXPECT_FALSE(hint.overlaps(area));
}

TEST_F(MenusStartTest, AJoinFromTheMenusShowsTheLoadingScreenWhileItWaitsForTheHostsFloor) {
    startOnTitle();
    expectTheLoadingScreenSeenAsTheMenusBegin(&MenuGUI::BeginJoinMatch2, "WaitingForHost");
}

TEST_F(MenusStartTest, AGameHostedFromTheMenusShowsTheLoadingScreenWhileItStarts) {
    startOnTitle();
    expectTheLoadingScreenSeenAsTheMenusBegin(&MenuGUI::BeginHostMatch2, "StartingGame");
}

}  // namespace
}  // namespace gorvanth
