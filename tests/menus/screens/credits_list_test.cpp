// The credits: the text that their rows make, and its roll at the end of a run.
#include "menus/screens/credits_list.h"

#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/ending.h"
#include "menus/screens/logo_menu.h"
#include "progression/skin_quests.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"

namespace gorvanth {
namespace {

using Kind = CreditsRow::Kind;

// Follows the credits from the rows that make their text to the roll that moves it, on the title's
// page and in a running game. The roll tests share a pattern: show the list, give the roll time to
// start, then compare the text's anchored height before and after a timed stretch. What happens at
// the end of the roll depends on the ending's state, which the tests set by hand. Those that do so
// also clear SkinQuests::isEntered first, so that a value left from before cannot count as a
// result.
class CreditsListTest : public GameTest {
protected:
    // Looked up through gc at every call and not kept, because several tests start a game again
    // inside a loop and need the panel of the current one.
    static CreditsList& credits() { return *gc->mainGUI->creditsListScript; }
    static float textY() { return credits().textTr->anchoredPosition().y; }
    // Posts a single change of the key, which then counts as held until the opposite call. A test
    // that presses it has to release it before it measures the plain speed.
    static void holdInteract(bool down) { engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = down}); }
    /// Starts on the title in that edition and opens its credits page.
    void openTitlesCreditsPage(bool chinese) {
        startOnTitle({.chinese = chinese});
        gc->menuGUI->OpenCreditsMenu();
        runFrames(5);
    }
    /// Puts the text just short of the point where its last line leaves the screen.
    static void nearTheEnd() {
        // The label's height is in its own units, so the node's scale turns it into the height
        // that is shown. A shown height of 1000 puts the text at 1534, 6 units short of the 1540
        // at which the last line is gone. At the plain speed of 60 units a second that leaves a
        // tenth of a second.
        const float shown = credits().textTr->height() * credits().textTr->node()->localScale().x;
        credits().textTr->setAnchoredPosition({372, 540 + shown - 6});
    }
};

// The same rows are turned into text twice, with and without the console cut, and then the game's
// own list is put through the real conditions for that cut.
TEST_F(CreditsListTest, EveryKindOfRowHasItsOwnFormAndConsolesInOtherLanguagesStopBeforeTheThanks) {
    startOnTitle();
    const List<CreditsRow> rows = {
        {.kind = Kind::Title, .text = "GAME"},
        {.kind = Kind::Role, .text = "GameDevelopment", .names = {"Ann", "Bo"}},
        {.kind = Kind::Firm, .text = "Firm"},
        {.kind = Kind::NameHeading, .text = "Cy"},
        {.kind = Kind::Role, .text = "EnvironmentalArt"},
        {.kind = Kind::ConsoleCut},
        {.kind = Kind::Thanks},
        {.kind = Kind::ThankYou, .text = "Thanks & more"},
    };
    const std::string role = gc->nameDB->GetName("GameDevelopment", "Interface");
    const std::string art = gc->nameDB->GetName("EnvironmentalArt", "Interface");
    const std::string thanks = gc->nameDB->GetName("SpecialThanks", "Interface");
    // The opening title has no blank line before it, a role has one and a firm has two. A role
    // without names ends at its colour tag, and a NameHeading prints its text twice, as the yellow
    // heading and as the name below.
    const std::string head = "<color=#00ffff>- GAME -</color>\n\n<color=yellow>" + role + "</color>\nAnn\nBo" +
                             "\n\n\n<color=#00ff00>- Firm -</color>\n\n<color=yellow>Cy</color>\nCy" +
                             "\n\n<color=yellow>" + art + "</color>";
    EXPECT_EQ(CreditsList::CreditsText(rows, false),
              head + "\n\n\n<color=#00ff00>- " + thanks + " -</color>\n\nThanks & more");
    // With the flag set, everything from the ConsoleCut row on is dropped. Without it that row
    // adds nothing, not even a line break, as the expectation above shows.
    EXPECT_EQ(CreditsList::CreditsText(rows, true), head);

    const std::string game = credits().GetCreditsList();
    EXPECT_TRUE(game.starts_with("<color=#00ffff>- GORVANTH -</color>\n\n<color=yellow>")) << game;
    EXPECT_NE(game.find(thanks), std::string::npos);
    EXPECT_EQ(game.find("E_"), std::string::npos) << "every role key has its text";
    // Two conditions must meet for the cut: on a console English still gives the whole text, and
    // the thanks go only once the language is German as well.
    gc->consoleVersion = true;
    gc->sessionDataBig->gameLanguage = "english";
    EXPECT_EQ(credits().GetCreditsList(), game);
    gc->sessionDataBig->gameLanguage = "german";
    EXPECT_EQ(credits().GetCreditsList().find(thanks), std::string::npos);
    // The flag goes back before the credits page is opened, because that page is compared with the
    // uncut text taken while the flag was still off.
    gc->consoleVersion = false;

    // The title's credits page shows the same text.
    gc->menuGUI->OpenCreditsMenu();
    runFrames(3);
    const Ref<Label> page = componentOf<Label>(findBelow(gc->menuGUI->creditsMenu, "CreditsText"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text, game);
}

TEST_F(CreditsListTest, TheChineseTitlePageShowsItsOwnCreditsFromTheTopOfTheView) {
    openTitlesCreditsPage(true);
    const Ref<Node> chinese = findBelow(gc->menuGUI->creditsMenu, "CreditsText CH");
    ASSERT_TRUE(chinese);
    EXPECT_TRUE(chinese->activeInHierarchy());
    EXPECT_FALSE(findBelow(gc->menuGUI->creditsMenu, "CreditsText")->activeInHierarchy());
    const std::string shown = componentOf<Label>(chinese)->text;
    EXPECT_TRUE(shown.starts_with("<color=#00ffff>- GORVANTH -</color>"));
    for (const std::string_view firm : {CreditsList::Publisher(), CreditsList::PortingFirm()}) {
        EXPECT_NE(shown.find("- " + std::string(firm) + " -"), std::string::npos) << "credited as in every edition";
    }
    const Rect view = findBelow(gc->menuGUI->creditsMenu, "ScrollView")->get<RectNode>()->screenRect();
    const Rect text = chinese->get<RectNode>()->screenRect();
    // Screen rects have y growing upwards, so max().y is the top edge of both.
    EXPECT_NEAR(text.max().y, view.max().y, 2) << "the first line stands at the top of the view";
    EXPECT_LE(text.width, view.width) << "and the lines fit across it";
    const Rect content = gc->menuGUI->creditsMenuContent->get<RectNode>()->screenRect();
    EXPECT_GE(content.height, text.height) << "the view scrolls down to the last line";
}

// The credits beside the title name the team that made the game as the credits page names it under the same role.
TEST_F(CreditsListTest, TheTitlesSideCreditsNameTheTeamAsItsCreditsPageDoesInBothEditions) {
    // Each pass starts on the title afresh in its edition, and only the label of that edition is
    // expected to be active.
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        openTitlesCreditsPage(chinese);
        const Ref<Label> page =
            componentOf<Label>(findBelow(gc->menuGUI->creditsMenu, chinese ? "CreditsText CH" : "CreditsText"));
        ASSERT_TRUE(page && page->node()->activeInHierarchy());
        for (const Ref<Label> side :
             {gc->menuGUI->creditsTitle2, gc->menuGUI->creditsTitle3, gc->menuGUI->creditsTitle4}) {
            constexpr std::string_view kRoleColour = "<color=yellow>";
            const std::string& text = side->text;
            const std::size_t roleEnd = text.find("</color>");
            ASSERT_TRUE(text.starts_with(kRoleColour) && roleEnd != std::string::npos) << text;
            // A side credit "<color=yellow>Art</color>\nAnn" has its closing tag at 17. The role
            // is the 3 characters from 14 on, "Art", and the name is what follows the last line
            // break, "Ann".
            const std::string role = text.substr(kRoleColour.size(), roleEnd - kRoleColour.size());
            const std::string name = text.substr(text.find_last_of('\n') + 1);
            // The line break at the end belongs to the search: without it a name that is only the
            // beginning of a longer one on the page would pass.
            EXPECT_NE(page->text.find(std::string(kRoleColour) + role + "</color>\n" + name + "\n"), std::string::npos)
                << role << " is credited to \"" << name << "\" beside the title";
        }
    }
}

TEST_F(CreditsListTest, TheTitlesCreditsPageScrollsUnderTheWheelInBothEditions) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        openTitlesCreditsPage(chinese);
        const Ref<RectNode> view = findBelow(gc->menuGUI->creditsMenu, "ScrollView")->get<RectNode>();
        const Ref<RectNode> content = gc->menuGUI->creditsMenuContent->get<RectNode>();
        const float top = content->screenRect().max().y;
        // The pointer rests over the middle of the page, on plain text.
        engine::Input::post(engine::MouseMoveEvent{view->localToScreen(view->rect().center())});
        runFrames(1);
        for (int notch = 0; notch < 3; ++notch) {
            // Each notch gets its own frame, so the three arrive one after another as from a real
            // wheel.
            engine::Input::post(engine::MouseWheelEvent{-1});
            runFrames(1);
        }
        runFrames(3);
        const float down = content->screenRect().max().y;
        // Content that scrolls down moves up on the screen, so its top edge rises. Three notches
        // together have to make more than 100 pixels.
        EXPECT_GT(down, top + 100) << "turning the wheel towards oneself brings the later lines up";
        engine::Input::post(engine::MouseWheelEvent{1});
        runFrames(4);
        EXPECT_LT(content->screenRect().max().y, down) << "and turning it back takes them down again";
    }
}

TEST_F(CreditsListTest, TheCreditsNameEveryRoleInItsOrderWithItsPeopleAndTheFirmsBetween) {
    startOnTitle();
    const std::string text = credits().GetCreditsList();
    // The blank line and the colour tags are part of what is searched for. This checks the spacing
    // before each role, and the same word inside another line does not match.
    const auto role = [](std::string_view key) {
        return "\n\n<color=yellow>" + gc->nameDB->GetName(key, "Interface") + "</color>";
    };
    // Each heading in turn, and how many lines of names follow it.
    const struct {
        std::string heading;
        int names;
    } rows[] = {
        {role("GameDevelopment"), 1},
        {role("MusicAndSoundDesign"), 1},
        {role("EnvironmentalArt"), 1},
        {"\n\n\n<color=#00ff00>- Brindlework -</color>", 0},
        {role("CEO"), 1},
        {role("COO"), 1},
        {role("CTO"), 1},
        {role("CreativeDirector"), 1},
        {role("PublicRelationsDirector"), 1},
        {role("DirectorOfMarketing"), 1},
        {"\n\n<color=yellow>Wren Tallis</color>", 1},
        {role("HRAccountingDirector"), 1},
        {role("ExecutiveProducer"), 1},
        {role("SeniorProducer"), 1},
        {role("AssociateProducer"), 1},
        {role("AudioProducer"), 1},
        {role("VideoProducer"), 1},
        {role("PortingProducer"), 1},
        {role("PortingDevelopers"), 3},
        {role("CommunityManagers"), 3},
        {role("QualityAssurance"), 4},
        {"\n\n\n<color=#00ff00>- " + std::string(CreditsList::PortingFirm()) + " -</color>", 0},
        {role("ConsoleDevelopment"), 8},
        {"\n\n\n<color=#00ff00>- " + gc->nameDB->GetName("SpecialThanks", "Interface") + " -</color>", 0},
    };
    // The search for each heading starts behind the previous one, which is what checks the order:
    // a heading that stands too early in the text is not found and ends the test.
    std::size_t at = 0;
    for (const auto& row : rows) {
        const std::size_t found = text.find(row.heading, at);
        ASSERT_NE(found, std::string::npos) << row.heading << " after " << text.substr(0, at);
        at = found + row.heading.size();
        // The names reach from the end of the heading to the next blank line, each led by its own
        // line break. "\nAnn\nBo" has two breaks and so two names; a firm's heading is followed by
        // a blank line at once, which leaves an empty string and a count of 0.
        const std::string names = text.substr(at, text.find("\n\n", at) - at);
        EXPECT_EQ(std::ranges::count(names, '\n'), row.names) << row.heading << ": " << names;
        EXPECT_EQ(names.find("E_"), std::string::npos);
    }
    // The position now stands behind the heading of the thanks. Each of the lines after it brings
    // two breaks, its own and that of the empty line before it, which makes 14.
    EXPECT_EQ(std::ranges::count(std::string_view(text).substr(at), '\n'), 7 * 2) << "seven lines of thanks";
}

TEST_F(CreditsListTest, TheTitleNamesThePublisherUnderItsPublishingCredit) {
    startOnTitle();
    // Positions are read only after the logo's animation has finished and three more seconds have
    // passed, so that nothing is measured on its way to its place.
    ASSERT_TRUE(runUntil([] { return gc->menuGUI->logoMenu->finishedAnimation; }, 10s));
    runFor(3s);
    const Ref<Node> logo = findBelow(gc->menuGUI->node(), "brindleworkLogo");
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->activeInHierarchy());
    EXPECT_EQ(componentOf<Label>(logo->find("LogoText"))->text, CreditsList::Publisher());
    const Rect publishing = gc->menuGUI->creditsTitle6->node()->get<RectNode>()->screenRect();
    const Rect name = logo->get<RectNode>()->screenRect();
    EXPECT_NEAR(name.x, publishing.x, 1) << "in the credits' column";
    // A smaller y is lower on the screen. With a title 40 high and centred at 300, the name's
    // centre has to lie between 260 and 300.
    EXPECT_LT(name.center().y, publishing.center().y) << "under the title";
    EXPECT_LT(publishing.center().y - name.center().y, publishing.height) << "right under it";
    EXPECT_NE(gc->menuGUI->creditsTitle5->text.find(CreditsList::PortingFirm()), std::string::npos);
}

TEST_F(CreditsListTest, TheTextRisesInRealTimeSixTimesFasterWhileInteractIsHeldAndOutsideTheEndingNeverStops) {
    startGame({.character = "Soldier"});
    // With game time at a standstill, any movement measured below can come only from real time.
    gc->SetTimeScaleZero();
    gc->mainGUI->ShowCreditsList();
    runFrames(3);
    ASSERT_TRUE(credits().rollingCredits);
    EXPECT_TRUE(credits().myText->text.starts_with("<color=#00ffff>- GORVANTH -</color>"));
    EXPECT_EQ(credits().instructionText1->text, "E - Scroll faster") << "a keyboard player's prompt names the key";
    float before = textY();
    runFor(1s);
    EXPECT_NEAR(textY() - before, 60, 2) << "a stopped game does not stop the credits";

    // The key gets two frames to take effect before the starting height is read; otherwise the
    // first part of the measured second would still run at the plain speed.
    holdInteract(true);
    runFrames(2);
    before = textY();
    runFor(1s);
    holdInteract(false);
    // Six times 60 is 360. The tolerance is wider than for the plain roll because a frame more or
    // less now moves the text six times as far.
    EXPECT_NEAR(textY() - before, 360, 7);

    // Only the flag is set and no menu is opened, so this tests the roll's own look at the flag.
    // It is cleared again before the next part.
    gc->menuGUI->onMenu = true;
    holdInteract(true);
    runFrames(2);
    before = textY();
    runFor(1s);
    holdInteract(false);
    gc->menuGUI->onMenu = false;
    EXPECT_NEAR(textY() - before, 60, 2) << "no speed-up with the menu open";

    // With no ending running, the text scrolls on past its end and nothing restarts.
    ASSERT_EQ(gc->ending->endingState, 0);
    // The last 6 units take a tenth of a second, so nearly the whole three seconds lie beyond the
    // point where an ending would stop the roll.
    nearTheEnd();
    runFor(3s);
    EXPECT_TRUE(credits().rollingCredits);
    EXPECT_NE(gc->menuGUI->yesNoType, "SkipEndingPrompt");
    EXPECT_FALSE(gc->loadLevel->restartingGame);
    expectGuards(0);
}

// A keyboard with no key for interact leaves the prompt's words as they stood, but the prompt still takes a key's
// place and shows no pad's picture.
TEST_F(CreditsListTest, WithoutAKeyForInteractTheKeyboardPromptKeepsItsWordsButTakesAKeysPlace) {
    startGame({.character = "Soldier"});
    ASSERT_EQ(gc->playerAgent->controllerType, "Keyboard");
    engine::ControllerMap& keys = *engine::InputMapper::player(0).map(engine::ControllerType::Keyboard, "Keyboard");
    // A copy of the bindings is kept and put back straight after RealStart, ahead of the checks,
    // so the keyboard is whole again whatever they report.
    const std::vector<engine::Binding> bound = keys.bindings;
    std::erase_if(keys.bindings, [](const engine::Binding& binding) { return binding.action == "InteractK"; });
    // Sets up a state in which each result shows: words that have to survive, an x of 0 that has
    // to become -40, and a picture that has to be switched off.
    credits().instructionText1->text = "Words of the panel";
    credits().instructionText1->node()->setLocalPosition({0, 0, 0});
    credits().instructionTextImage1->node()->setActive(true);
    credits().RealStart();
    keys.bindings = bound;
    EXPECT_EQ(credits().instructionText1->text, "Words of the panel");
    EXPECT_EQ(credits().instructionText1->node()->localPosition().x, -40);
    EXPECT_FALSE(credits().instructionTextImage1->node()->activeSelf());
}

/// A touch screen has no pad to picture: the phone's prompt names the touch controls' interact button, in either
/// language, and a finger held on that button speeds the roll up.
TEST_F(CreditsListTest, OnThePhoneThePromptNamesTheTouchInteractButtonThatAFingerHoldsToScrollFaster) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        startGame({.character = "Soldier", .edition = Edition::Phone, .chinese = chinese});
        gc->mainGUI->ShowCreditsList();
        runFrames(3);
        ASSERT_TRUE(credits().rollingCredits);
        EXPECT_EQ(credits().instructionText1->text, chinese ? "互动 - 加快滚动" : "Interact - Scroll faster");
        EXPECT_FALSE(credits().instructionTextImage1->node()->activeInHierarchy()) << "no pad's button is pictured";

        const Ref<RectNode> text = chinese ? credits().textTrC1 : credits().textTr;
        // The touch controls come back over the credits a moment after they open.
        runFor(1s);
        // The button's position is asked for only now, when the touch controls are back on the
        // screen.
        const Vec2 button = touchControl("ButtonInteract");
        engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Began, .position = button});
        runFrames(3);
        const float before = text->anchoredPosition().y;
        runFor(1s);
        engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Ended, .position = button});
        runFrames(2);
        // A lower bound is enough to tell the speeds apart: the plain roll makes 60 units in this
        // second and the held one about 360, while the Chinese phone's goes faster still.
        EXPECT_GT(text->anchoredPosition().y - before, 300) << "the held button speeds the roll up";
    }
}

/// The Chinese phone's own roll eases towards ten times its speed while a finger holds the touch interact button, on
/// top of the six-fold speed of a held interact, and slows down again once it lifts; the English phone has only the
/// latter.
TEST_F(CreditsListTest, OnTheChinesePhoneAFingerOnInteractAlsoEasesTheRollTowardsTenTimesItsSpeed) {
    for (const bool chinese : {true, false}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        startGame({.character = "Soldier", .edition = Edition::Phone, .chinese = chinese});
        const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
        const Vec2 button = touchControl("ButtonInteract");
        const auto finger = [&](engine::TouchPhase phase) {
            engine::Input::post(engine::TouchEvent{.finger = 1, .phase = phase, .position = button});
            runFrames(2);
        };
        // This first press happens before any credits are shown. It is lifted again below, so the
        // roll later starts without a finger on the button.
        finger(engine::TouchPhase::Began);
        EXPECT_FALSE(touch->creditsFast) << "in play, interact is only interact";
        finger(engine::TouchPhase::Ended);

        gc->mainGUI->ShowCreditsList();
        // The touch controls come back over the credits a moment after they open.
        runFor(1s);
        ASSERT_TRUE(credits().rollingCredits);
        const Ref<RectNode> text = chinese ? credits().textTrC1 : credits().textTr;
        finger(engine::TouchPhase::Began);
        EXPECT_TRUE(touch->creditsFast);
        // The Chinese speed is eased and not switched, so it gets three seconds to come close to
        // its full value before it is measured.
        runFor(3s);
        float before = text->anchoredPosition().y;
        runFor(0.5s);
        // The factors multiply: 60 by 6 by 10 is 3600 a second, so half a second makes 1800 on the
        // Chinese phone against 180 on the English one. The Chinese tolerance is wider because the
        // easing only draws near its target.
        EXPECT_NEAR(text->anchoredPosition().y - before, (chinese ? 3600 : 360) * 0.5, chinese ? 120 : 5);
        finger(engine::TouchPhase::Ended);
        EXPECT_FALSE(touch->creditsFast);
        // The easing needs time on the way down too; measured at once, the Chinese roll would
        // still be well above its 30 units in half a second.
        runFor(1s);
        before = text->anchoredPosition().y;
        runFor(0.5s);
        EXPECT_NEAR(text->anchoredPosition().y - before, 30, 2) << "back to its own speed once the finger lifts";
    }
}

TEST_F(CreditsListTest, AtTheEndingTheRunGoesBackToTheHomeBaseASecondAfterTheLastLineHasGone) {
    startGame({.character = "Soldier", .floor = 2});
    // Cleared first, so that finding it true after the return shows that the return has set it.
    SkinQuests::isEntered = false;
    // This state makes the end of the roll lead home. In state 0, as in the test of the roll's
    // speed, the text just scrolls on.
    gc->ending->endingState = 2;
    gc->mainGUI->ShowCreditsList();
    runFrames(3);
    nearTheEnd();
    // Half a second covers the tenth that the last 6 units need but ends well within the second of
    // waiting. The roll has therefore stopped while the restart has not yet begun.
    runFor(0.5s);
    EXPECT_FALSE(credits().rollingCredits) << "the last line has left the screen";
    EXPECT_FALSE(gc->loadLevel->restartingGame) << "the return waits a second";
    const bool home = runUntil([] { return gc->sessionDataBig->curLevel == kHomeBaseFloor && levelIsPlayable(); }, 20s);
    EXPECT_TRUE(home) << "floor " << gc->sessionDataBig->curLevel;
    EXPECT_TRUE(SkinQuests::isEntered);
    SkinQuests::isEntered = false;
}

TEST_F(CreditsListTest, AtTheEndingTheCreditsRollBesideTheSceneThatTheCameraShowsNotOverIt) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        const Ref<Agent> player = startGame({.character = "Soldier", .floor = 2, .edition = edition});
        // The ending's camera: on the winner, drawn aside while the credits show.
        Cinematics& cinematics = *gc->cinematics;
        cinematics.cinematicPlayer = player;
        cinematics.StartCinematic();
        cinematics.cameraFocus = player->node();
        gc->mainGUI->ShowCreditsList();
        runFor(3s);
        ASSERT_TRUE(credits().rollingCredits);
        const Rect column = credits().backgroundImage->rectNode()->screenRect();
        const Vec2 winner = gc->cameraScript->actualCamera->worldToScreen(player->tr->position().xy());
        const float width = static_cast<float>(engine::Screen::width());
        // The winner has to be on the screen at all: one far outside it would also count as beside
        // the column in the last check.
        EXPECT_GT(winner.x, 0);
        EXPECT_LT(winner.x, width);
        // Either side of the column will do. For a column from 600 to 1000, a winner at 300 or
        // 1200 passes and one at 800 fails.
        EXPECT_TRUE(winner.x < column.x || winner.x > column.x + column.width)
            << "the winner at x " << winner.x << " stands behind the credits' column from " << column.x << " to "
            << column.x + column.width << " of " << width;
        cinematics.EndCinematic();
    }
}

TEST_F(CreditsListTest, TheCreditsFadeInFromNothingAndTheNamesPassBehindTheirPromptUnseen) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        startGame({.character = "Soldier", .edition = edition});
        // The ending shows the credits in the middle of a frame, which is drawn at its end.
        gc->mainGUI->ShowCreditsList();
        // Read with no frame run since the call, because the frame in progress is still drawn with
        // this value. Waiting first would miss a flash of the whole text.
        EXPECT_LT(credits().creditsCanvasGroup->alpha, 0.05F) << "nothing of the text shows before its roll starts";
        runFor(2s);
        ASSERT_TRUE(credits().rollingCredits);
        const Ref<Image> picture = credits().instructionTextImage1;
        EXPECT_FALSE(picture->node()->activeInHierarchy() && picture->sprite == nullptr)
            << "a prompt with no button's picture shows no blank square";

        // Lines of names stand behind the prompt one after another: the prompt looks the same as with none there.
        const Rect prompt = credits().instructionText->get<RectNode>()->screenRect();
        const auto promptPixels = [&] {
            const Texture shot = engine::Renderer::capture();
            std::vector<Rgba> pixels;
            // The prompt's rect is measured from the bottom of the screen and the picture's rows
            // from its top. In a picture 720 high, a prompt at y 20 with height 40 starts at row
            // 660. The loop keeps to the rows that the picture has.
            const int top = shot.height() - static_cast<int>(prompt.y + prompt.height);
            for (int y = std::max(top, 0); y < std::min(top + static_cast<int>(prompt.height), shot.height()); ++y) {
                for (int x = static_cast<int>(prompt.x); x < static_cast<int>(prompt.x + prompt.width); ++x) {
                    pixels.push_back(shot.pixel(x, y));
                }
            }
            return pixels;
        };
        credits().myText->node()->setActive(false);
        // The reference is taken with the names hidden. Both kinds of shot read the same rect in
        // the same order, so equal indices mean the same pixel.
        const std::vector<Rgba> alone = promptPixels();
        credits().myText->node()->setActive(true);
        int largest = 0;
        const float y = textY();
        for (int step = 0; step < 12; ++step) {
            // The text is moved by hand in steps of 10 units, 110 in all, so that lines and the
            // gaps between them both come to stand behind the prompt. The largest difference over
            // all the steps is what counts.
            credits().textTr->setAnchoredPosition({372, y + 10.0F * step});
            const std::vector<Rgba> behind = promptPixels();
            for (std::size_t index = 0; index < alone.size(); ++index) {
                largest = std::max(
                    {largest, std::abs(alone[index].r - behind[index].r), std::abs(alone[index].g - behind[index].g)});
            }
        }
        EXPECT_LE(largest, 24) << "the names show through the prompt";
    }
}

TEST_F(CreditsListTest, TwoPlayersWhoEndTheCreditsByThePauseMenuLeaveThemBehindAtTheHomeBase) {
    // Player 2's HUD holds a credits panel too, never shown.
    const Ref<Agent> player = startGame({.character = "Soldier", .floor = 2, .players = 2});
    SkinQuests::isEntered = false;
    Cinematics& cinematics = *gc->cinematics;
    cinematics.cinematicPlayer = player;
    cinematics.StartCinematic();
    cinematics.cameraFocus = player->node();
    // The ending is put together by hand from the running cinematic, its name and the ending's
    // state, without playing a whole run up to it.
    cinematics.currentCinematic = "Ending";
    gc->ending->endingState = 2;
    gc->mainGUI->ShowCreditsList();
    runFor(2s);
    ASSERT_TRUE(credits().rollingCredits);

    holdInteract(false);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = true});
    // A frame runs between press and release, so the game sees the key go down before it comes up.
    runFrames(1);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = false});
    runFrames(2);
    ASSERT_TRUE(gc->menuGUI->onMenu) << "the pause menu opens over the credits";
    gc->menuGUI->PressedRestartGame();
    // During the ending the restart button asks first, and the yes below answers exactly this
    // question. Another prompt here would make the rest of the test meaningless.
    ASSERT_EQ(gc->menuGUI->yesNoType, "SkipEndingPrompt");
    gc->menuGUI->PressedYesButton();
    const bool home = runUntil([] { return gc->sessionDataBig->curLevel == kHomeBaseFloor && levelIsPlayable(); }, 30s);
    ASSERT_TRUE(home) << "floor " << gc->sessionDataBig->curLevel;
    // The two seconds at the home base give a roll that was left running time to show itself. The
    // panel's state, the HUD's flag and the canvas are then checked separately, since each could
    // be left on without the others.
    runFor(2s);
    EXPECT_FALSE(credits().rollingCredits) << "the credits of the run that was left roll on at the home base";
    EXPECT_FALSE(gc->mainGUI->openedCreditsList);
    EXPECT_FALSE(credits().creditsCanvas->enabled());
    SkinQuests::isEntered = false;
}

TEST_F(CreditsListTest, ARollCutShortByALevelChangeSendsNoConfirmation) {
    startGame({.character = "Soldier", .floor = 2});
    SkinQuests::isEntered = false;
    // The ending's state is set so that a roll which ran to its end would lead home. The checks
    // below therefore show that the interruption prevents it.
    gc->ending->endingState = 2;
    gc->mainGUI->ShowCreditsList();
    runFrames(3);
    // Raised in the middle of the roll, far from its end, so only the level change can be what
    // stops it.
    gc->levelTransitioning = true;
    runFor(2s);
    EXPECT_FALSE(credits().rollingCredits);
    EXPECT_FALSE(gc->loadLevel->restartingGame);
    EXPECT_NE(gc->menuGUI->yesNoType, "SkipEndingPrompt");
    gc->levelTransitioning = false;
    gc->ending->endingState = 0;
}

}  // namespace
}  // namespace gorvanth
