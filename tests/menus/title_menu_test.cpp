// The title and pause menu as a player meets it: what the title offers, the way into a run, the pause, the back key,
// the questions and quitting.
#include <optional>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "editor/custom_game_info_pad.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/widgets/health_bar.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "menus/characters/save_character_data.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/screens/logo_menu.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/button_joy_selector.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/non_clickable_gui.h"
#include "menus/widgets/yes_no_popup.h"
#include "save/archives_manage.h"
#include "save/record_stream.h"
#include "save/save_game.h"
#include "support/logged_errors.h"
#include "support/menu_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class TitleMenuTest : public MenuTest {
protected:
    static std::string caption(std::string_view button) { return part(button)->find("Text")->get<Label>()->text; }

    static float captionAlpha(std::string_view button) { return part(button)->find("Text")->get<Label>()->color.a; }

    /// A returning player's phone title at the moment its menu first shows, before anything else on it has run:
    /// the pools may still be coming in and the cloud archives are not yet up.
    void openPhoneTitleAsItComesUp() {
        prefs::setInt("QelvAgreementToggle", 1);
        prefs::setInt("HavaLoginCatch", 1);
        openTitle({.edition = Edition::Phone});
        ASSERT_TRUE(runFramesUntil([] { return gc && gc->didWaitForRealStart; }, wallClockLimit(30s)));
        gc->sessionDataBig->finishedTutorial = true;
        gc->menuGUI->firstStartup = false;
        ASSERT_TRUE(runUntil([] { return gc->menuGUI->onMenuReal && gc->menuGUI->node()->activeSelf(); }, 30s));
    }
};

TEST_F(TitleMenuTest, TheTitleOffersNoResumeWithoutASavedRunAndStartsOnNewRun) {
    startOnTitle();

    EXPECT_TRUE(menu().titleScreen);
    EXPECT_EQ(menu().offlineSaveValid, MenuGUI::kSaveMissing);
    EXPECT_FALSE(menu().canResumeSavedGame);
    EXPECT_FALSE(part("ResumeGame")->get<Button>()->interactable);
    EXPECT_FLOAT_EQ(captionAlpha("ResumeGame"), 0.5F);
    EXPECT_FLOAT_EQ(captionAlpha("StartNewGame"), 1);
    EXPECT_EQ(selected(), "StartNewGame");
    EXPECT_FALSE(part("PauseShade")->activeSelf()) << "the title, on black, needs no shade";
    const std::pair<const char*, const char*> captions[] = {
        {"ResumeGame", "Resume Saved Run"},
        {"StartNewGame", "New Run"},
        {"SettingsButton", "Settings"},
        {"ReadThisButton", "Credits"},
        {"Quit", "Quit"},
    };
    for (const auto& [button, text] : captions) {
        EXPECT_EQ(caption(button), text) << button;
    }
    EXPECT_TRUE(menu().creditsTitle2->node()->activeInHierarchy());
    EXPECT_TRUE(menu().brindleworkLogo->activeInHierarchy());
    // The title runs no game: its time goes on, and the players' buttons wait for the menu.
    EXPECT_FALSE(gc->sessionDataBig->startedGame);
    EXPECT_EQ(gc->mainTimeScale, 1);
}

TEST_F(TitleMenuTest, TheServerClocksFirstAskWaitsForTheGameInsteadOfFailing) {
    const LoggedErrors logged;
    startOnTitle({}, true);
    runFor(1s);
    for (const std::string& error : logged.errors) {
        EXPECT_FALSE(contains(error, "notice request")) << error;
    }
}

TEST_F(TitleMenuTest, NoToolbarFrameStandsEmptyOnTheTitle) {
    startOnTitle();
    const Ref<Node> frame = gc->mainGUI->toolbar->find("ToolbarBack");
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->activeInHierarchy());

    startGame({.floor = 1});
    EXPECT_TRUE(gc->mainGUI->toolbar->find("ToolbarBack")->activeInHierarchy());
    EXPECT_TRUE(gc->mainGUI->toolbar->find("ToolbarSlot (0)"));
}

// No floor has faded in behind the title yet, so the opening's black still holds the pointer; the title lies over it.
TEST_F(TitleMenuTest, TheTitlesRowsTakeThePointerOverTheBlackOfTheOpening) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        startOnTitle({.edition = edition});
        ASSERT_TRUE(gc->mainGUI->fader->get<CanvasGroup>()->blocksRaycasts);
        const Ref<Node> row = part("StartNewGame");
        const List<engine::UiHit> hits = engine::UiEvents::raycast(middleOf(row));
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(hits.first().node == row || hits.first().node->isChildOf(row)) << hits.first().node->name;
    }
}

// The first title of a run of the program covers its main buttons while its intro plays, from the moment the menu
// opens: a button that has taken the pointer is not covered again under it, and once the intro is over the first
// click on "New Run" and then on "Multiplayer" each opens its panel.
TEST_F(TitleMenuTest, TheIntroCoversTheMainButtonsFromTheMenusOpeningTillItEnds) {
    LogoMenu::FirstTimeLaunch = true;
    openTitle({});
    ASSERT_TRUE(runUntil([] { return gc && gc->didWaitForRealStart; }, 30s));
    gc->sessionDataBig->finishedTutorial = true;
    gc->menuGUI->firstStartup = false;
    ASSERT_TRUE(runUntil([] { return gc->menuGUI->onMenuReal; }, 30s));
    const Ref<Node> row = part("StartNewGame");
    const auto takesThePointer = [&] {
        const List<engine::UiHit> hits = engine::UiEvents::raycast(middleOf(row));
        return !hits.empty() && (hits.first().node == row || hits.first().node->isChildOf(row));
    };
    // The intro takes about two and a quarter seconds from the menu's opening.
    int takenSince = -1;
    for (int frame = 0; frame < 180; ++frame) {
        if (takesThePointer() && takenSince < 0) {
            takenSince = frame;
        }
        EXPECT_TRUE(takenSince < 0 || takesThePointer()) << "covered again in frame " << frame << " of the intro";
        runFrames(1);
    }
    ASSERT_TRUE(runUntil(titleIsShowing, 5s));
    EXPECT_TRUE(takesThePointer());
    const auto click = [&](std::string_view name) {
        engine::Input::post(engine::MouseMoveEvent{.position = middleOf(part(name))});
        engine::Input::post(engine::MouseButtonEvent{.button = 0, .down = true});
        engine::Input::post(engine::MouseButtonEvent{.button = 0, .down = false});
        runFor(0.5s);
    };
    click("StartNewGame");
    ASSERT_TRUE(menu().gameStartMenu->activeInHierarchy());
    click("MultiplayerMenuButton");
    EXPECT_TRUE(menu().multiplayerMenu->activeInHierarchy());
}

TEST_F(TitleMenuTest, OnlyTheRowUnderThePointerLooksLit) {
    startOnTitle();
    ASSERT_EQ(selected(), "StartNewGame");
    const auto lit = [](std::string_view button) { return part(button)->get<MenuButtonHelper>()->mouseEnteredSlot; };
    EXPECT_TRUE(lit("StartNewGame"));
    // Without a saved run the resume row is greyed out: it cannot be pressed, so it never lights.
    ASSERT_FALSE(part("ResumeGame")->get<Button>()->interactable);
    const std::pair<const char*, bool> rows[] = {{"SettingsButton", true}, {"ResumeGame", false}, {"Quit", true}};
    for (const auto& [button, lights] : rows) {
        const Rect row = part(button)->get<RectNode>()->screenRect();
        Input::post(MouseMoveEvent{{row.x + row.width / 2, row.y + row.height / 2}});
        runFrames(3);
        EXPECT_EQ(lit(button), lights) << button;
        for (const char* other : {"ResumeGame", "StartNewGame", "SettingsButton", "Quit"}) {
            if (other != std::string_view(button)) {
                EXPECT_FALSE(lit(other)) << other << " beside " << button;
            }
        }
    }
    EXPECT_EQ(selected(), "StartNewGame") << "the pointer lights a row without moving the selection";
}

// A question keeps its answer for Return where the player can see it: the pointer lights the button under it, and once
// it leaves the buttons the answer that Return presses shows lit again, whichever button it passed over.
TEST_F(TitleMenuTest, AQuestionsAnswerForReturnShowsLitOnceThePointerLeavesItsButtons) {
    startOnTitle();
    press("Quit");
    ASSERT_TRUE(menu().yesNoScreen->activeSelf());
    const Ref<Node> yes = part(menu().yesNoScreen, "YesButton");
    const Ref<Node> no = part(menu().yesNoScreen, "NoButton");
    const auto lit = [](const Ref<Node>& button) { return button->get<MenuButtonHelper>()->mouseEnteredSlot; };
    const Vec2 away = middleOf(no) + Vec2{0, 200};
    for (const bool answerIsYes : {false, true}) {
        if (answerIsYes) {
            tap(Key::LeftArrow);
        }
        const Ref<Node> answer = answerIsYes ? yes : no;
        const Ref<Node> other = answerIsYes ? no : yes;
        ASSERT_EQ(selected(), answerIsYes ? "YesButton" : "NoButton");
        for (const Ref<Node>& passed : {other, answer}) {
            Input::post(MouseMoveEvent{middleOf(passed)});
            runFrames(2);
            EXPECT_TRUE(lit(passed));
            EXPECT_EQ(lit(passed == yes ? no : yes), false) << "only the button under the pointer looks lit";
            Input::post(MouseMoveEvent{away});
            runFrames(2);
            EXPECT_TRUE(lit(answer)) << "Return's answer after the pointer passed " << passed->name;
            EXPECT_FALSE(lit(other));
        }
    }
    tap(Key::RightArrow);
    Input::post(MouseMoveEvent{middleOf(yes)});
    runFrames(2);
    Input::post(MouseMoveEvent{away});
    runFrames(2);
    tap(Key::Return);
    EXPECT_FALSE(menu().yesNoScreen->activeSelf()) << "Return answered No, which was lit";
    EXPECT_TRUE(menu().onMenuReal);
}

TEST_F(TitleMenuTest, TheLogoDropsInFromThreeTimesItsSizeInHalfASecondAndThenTheTitleMusicPlays) {
    // The first title of a run of the program, whatever other tests in this one did.
    LogoMenu::FirstTimeLaunch = true;
    openTitle({});
    ASSERT_TRUE(
        runUntil([] { return gc && gc->menuGUI->logoMenu && gc->menuGUI->logoMenu->node()->localScale().x == 3; }));
    const Ref<Node> logo = gc->menuGUI->logoMenu->node();
    int frames = 0;
    while (logo->localScale().x > 1 && frames < 120) {
        runFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 2) << "half a second at 60 frames a second";
    EXPECT_TRUE(gc->audioHandler->IsPlaying(gc->playerAgent, "TitleScreenLogo"));
    ASSERT_TRUE(runUntil(titleIsShowing));
    EXPECT_EQ(gc->musicPlayer->clip, gc->audioHandler->musicTrackRealList[23]);
}

// While the intro runs, a black cover hides the title's buttons in the middle of the screen, which is where the logo
// drops in and shakes: the logo stands over that cover, every letter of it, as on the first title after a run that was
// started straight away.
TEST_F(TitleMenuTest, TheLogoDropsInWholeOverTheCoverOfTheButtons) {
    LogoMenu::FirstTimeLaunch = true;
    startGame({.floor = 1});
    gc->loadLevel->QuitToMainMenu("");
    const auto scale = [] { return gc->menuGUI->logoMenu ? gc->menuGUI->logoMenu->node()->localScale().x : 0.0F; };
    ASSERT_TRUE(runUntil([&] { return scale() == 3; }, 30s));
    ASSERT_TRUE(runUntil([&] { return scale() == 1; }, 2s)) << "it shakes at its own size";
    const Ref<Node> cover = part("MainButtonsCover");
    ASSERT_TRUE(cover->activeInHierarchy());
    const Rect letters = part("GameLogo/LogoSprite")->get<RectNode>()->screenRect();
    const Rect covered = cover->get<RectNode>()->screenRect();
    ASSERT_TRUE(letters.overlaps(covered));
    const engine::Texture picture = engine::Renderer::capture();
    int light = 0;
    for (int x = toInt(std::max(letters.x, covered.x)); x < toInt(std::min(letters.max().x, covered.max().x)); ++x) {
        for (int y = toInt(std::max(letters.y, covered.y)); y < toInt(std::min(letters.max().y, covered.max().y));
             ++y) {
            light += picture.pixel(x, Screen::height() - 1 - y).g > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 500) << "the letters over the cover";
}

TEST_F(TitleMenuTest, EveryPanelOfTheMenuIsFoundUnderItsName) {
    startOnTitle();
    const std::pair<Ref<Node> MenuGUI::*, const char*> panels[] = {
        {&MenuGUI::startNewGame, "StartNewGame"},
        {&MenuGUI::settingsContent, "Content"},
        {&MenuGUI::settingsOprationContent, "Content"},
        {&MenuGUI::yesNoScreen, "YesNoScreen"},
        {&MenuGUI::screenBlocker, "ScreenBlocker"},
        {&MenuGUI::blackScreen, "BlackScreen"},
        {&MenuGUI::gameStartMenuContent, "Content"},
        {&MenuGUI::gameBrowserContent, "Content"},
        {&MenuGUI::campaignBrowserContent, "Content"},
        {&MenuGUI::chunkPackBrowserContent, "Content"},
        {&MenuGUI::nuggetSlot, "NuggetSlot"},
        {&MenuGUI::latestDevlogButton, "LatestDevlogButton"},
        {&MenuGUI::steamButton, "SteamButton"},
        {&MenuGUI::firstControllerSelectConsole, "FirstControllerSelectConsole"},
    };
    for (const auto& [field, name] : panels) {
        ASSERT_TRUE(menu().*field) << name;
        EXPECT_EQ((menu().*field)->name, name);
    }
    EXPECT_TRUE(menu().feedbackForm);
    EXPECT_TRUE(menu().mailingList);
    EXPECT_TRUE(menu().logoMenu);
    EXPECT_TRUE(menu().gameBrowserScroll);
    EXPECT_TRUE(menu().creditsTitle6);
    EXPECT_TRUE(findBelow(menu().gameStartMenuContent, "CustomContentMenuButton")->activeSelf());
}

TEST_F(TitleMenuTest, TheDesktopsGameStartRowsStandInTheirOrderWithinThePanelsList) {
    startOnTitle();
    menu().gameStartMenu->setActive(true);
    runFrames(2);
    const Rect list = componentOf<RectNode>(menu().gameStartMenuContent->parent())->screenRect();
    // Screen heights grow upwards.
    float above = list.max().y + 1;
    for (const char* name : {"QuickStartButton", "HomeBaseButton", "MultiplayerMenuButton", "DailyRunButton",
                             "CustomContentMenuButton", "GoBackButtonGameStartMenu"}) {
        const Rect row = componentOf<RectNode>(findBelow(menu().gameStartMenuContent, name))->screenRect();
        EXPECT_TRUE(list.contains(row.min()) && list.contains(row.max())) << name << " stands outside the list";
        EXPECT_LT(row.max().y, above) << name << " is not below the row before it";
        above = row.min().y + 1;
    }
}

TEST_F(TitleMenuTest, ASecondSetUpChangesNothing) {
    startOnTitle();
    const Vec3 quit = part("Quit")->localPosition();
    menu().newCharacter = "Cop";
    menu().RealAwake();
    EXPECT_EQ(menu().newCharacter, "Cop");
    EXPECT_EQ(part("Quit")->localPosition(), quit);
}

TEST_F(TitleMenuTest, TheChineseLayoutMovesTheMainButtonsAndShowsItsLogo) {
    startOnTitle({.chinese = true});
    EXPECT_FALSE(part("GiveFeedback")->activeSelf());
    EXPECT_FALSE(part("GameLogo/LogoSprite")->activeSelf());
    EXPECT_TRUE(part("GameLogo/LogoChinese")->activeSelf());
    EXPECT_EQ(part("MainButtons/Image")->get<RectNode>()->size(), Vec2(500, 355));
    // Every main button went down 35, and the quit button back up 70.
    EXPECT_FLOAT_EQ(part("Quit")->localPosition().y - part("SettingsButton")->localPosition().y,
                    -3 * kMainButtonStep + 70);
}

TEST_F(TitleMenuTest, TheCreditTitlesStandApartAndOnTheScreenInBothLayouts) {
    for (const bool chinese : {false, true}) {
        startOnTitle({.chinese = chinese});
        runFrames(2);
        const Ref<Label> titles[] = {menu().creditsTitle2, menu().creditsTitle3, menu().creditsTitle4,
                                     menu().creditsTitle5, menu().creditsTitle6};
        const Rect screen = menu().node()->get<RectNode>()->screenRect();
        for (int index = 0; index < 5; ++index) {
            const Rect title = titles[index]->node()->get<RectNode>()->screenRect();
            EXPECT_GE(title.y, screen.y) << index + 2 << (chinese ? " in the Chinese layout" : "");
            for (int other = index + 1; other < 5; ++other) {
                EXPECT_FALSE(title.overlaps(titles[other]->node()->get<RectNode>()->screenRect()))
                    << index + 2 << " and " << other + 2 << (chinese ? " in the Chinese layout" : "");
            }
        }
    }
}

TEST_F(TitleMenuTest, APadPlayersKeyHintsStandWholeOnTheScreenRightOfTheirButtons) {
    startOnTitle();
    ASSERT_TRUE(runUntil([] { return menu().logoMenu->finishedAnimation; }));
    runFor(3s);
    menu().player1Controller = "Gamepad";
    menu().SetInstructionText();
    runFrames(2);
    const Rect screen = menu().node()->get<RectNode>()->screenRect();
    const std::pair<Ref<Label>, Ref<engine::Image>> hints[] = {
        {menu().mainInstructionText1, menu().mainInstructionTextImage1},
        {menu().mainInstructionText2, menu().mainInstructionTextImage2}};
    for (const auto& [text, button] : hints) {
        ASSERT_TRUE(text->node()->activeInHierarchy() && button->node()->activeInHierarchy()) << text->text;
        const Rect line = text->node()->get<RectNode>()->screenRect();
        const Rect glyph = button->node()->get<RectNode>()->screenRect();
        EXPECT_GE(line.x, screen.x) << text->text;
        EXPECT_LE(line.max().x, screen.max().x) << text->text;
        EXPECT_GE(line.x, glyph.max().x) << text->text << ": the text starts right of its button";
        EXPECT_LT(line.x - glyph.max().x, glyph.width) << text->text << ": and just right of it";
    }
}

TEST_F(TitleMenuTest, NoPanelOfTheTitleCoversTheLettersOfTheLogo) {
    for (const bool chinese : {false, true}) {
        startOnTitle({.chinese = chinese});
        const auto atRest = [] {
            const Ref<Node> logo = menu().logoMenu->node();
            return logo->localScale().x == 1 && menu().logoMenu->tr->anchoredPosition().y > -150.5F;
        };
        ASSERT_TRUE(runUntil(atRest, 10s)) << "the logo comes to rest";
        const Ref<Label> logo = part(chinese ? "GameLogo/LogoChinese" : "GameLogo/LogoSprite")->get<Label>();
        const Rect box = logo->node()->get<RectNode>()->screenRect();
        const float scale = box.height / logo->node()->get<RectNode>()->size().y;
        // The lines stand in the middle of the logo's box; the screen counts up from its bottom.
        const float lettersBottom = box.center().y - logo->shownSize().y * scale / 2;
        const Rect screen = menu().node()->get<RectNode>()->screenRect();
        for (const char* name : {"FirstGraphicsSelect", "FirstControllerSelect", "GameStartMenu", "Settings",
                                 "CreditsMenu", "MultiplayerMenu", "CustomContentMenu"}) {
            const Rect panel = part(name)->get<RectNode>()->screenRect();
            const std::string where = std::string(name) + (chinese ? " in the Chinese layout" : "");
            EXPECT_LE(panel.max().y, lettersBottom) << where;
            EXPECT_GE(panel.y, screen.y) << where << " stays on the screen";
        }
    }
}

TEST_F(TitleMenuTest, EveryEditionsFrameHoldsItsMainButtons) {
    for (const StartOptions& options :
         {StartOptions{}, StartOptions{.chinese = true}, StartOptions{.edition = Edition::Phone},
          StartOptions{.edition = Edition::Phone, .chinese = true}}) {
        startOnTitle(options);
        runFrames(2);
        const Rect frame = part("MainButtons/Image")->get<RectNode>()->screenRect();
        float highest = frame.y;
        float lowest = frame.max().y;
        for (const char* name :
             {"ResumeGame", "StartNewGame", "SettingsButton", "ReadThisButton", "GiveFeedback", "Quit"}) {
            if (!part(name)->activeInHierarchy()) {
                continue;
            }
            const Rect button = part(name)->get<RectNode>()->screenRect();
            constexpr float kSlack = 0.5F;
            EXPECT_TRUE(button.x >= frame.x - kSlack && button.y >= frame.y - kSlack &&
                        button.max().x <= frame.max().x + kSlack && button.max().y <= frame.max().y + kSlack)
                << name << (options.chinese ? ", Chinese" : "") << (options.edition == Edition::Phone ? ", phone" : "");
            highest = std::max(highest, button.max().y);
            lowest = std::min(lowest, button.y);
        }
        // No empty row is left above or below the buttons that show.
        EXPECT_NEAR(frame.max().y - highest, lowest - frame.y, 2)
            << (options.chinese ? "Chinese" : "") << (options.edition == Edition::Phone ? " phone" : "");
    }
}

TEST_F(TitleMenuTest, EveryPanelsRowsStandClearBelowItsTitleInEveryEdition) {
    for (const StartOptions& options :
         {StartOptions{}, StartOptions{.chinese = true}, StartOptions{.edition = Edition::Phone},
          StartOptions{.edition = Edition::Phone, .chinese = true}}) {
        startOnTitle(options);
        runFrames(2);
        const std::string edition =
            std::string(options.chinese ? "Chinese " : "") + (options.edition == Edition::Phone ? "phone" : "desktop");
        for (const char* name :
             {"GameStartMenu", "MultiplayerMenu", "MultiplayerHost", "MultiplayerLAN", "Settings", "SettingsGraphics",
              "SettingsAudio", "SettingsGameplay", "SettingsLanguages", "CustomContentMenu"}) {
            const Ref<Node> panel = part(name);
            panel->setActive(true);
            runFrames(1);
            const Ref<Node> title = panel->find("TitleText");
            const Ref<Label> label = title->get<Label>();
            const Rect titleBox = title->get<RectNode>()->screenRect();
            const float scale = titleBox.height / title->get<RectNode>()->size().y;
            const float lettersBottom = titleBox.center().y - label->shownSize().y * scale / 2;
            const Rect frame = panel->get<RectNode>()->screenRect();
            const bool scrolls = panel->find("ScrollView/Content")->get<RectNode>()->height() >
                                 panel->find("ScrollView")->get<RectNode>()->height();
            // The list shows only what lies inside it, and stands scrolled to its top.
            const Rect list = panel->find("ScrollView")->get<RectNode>()->screenRect();
            constexpr float kSlack = 0.5F;
            std::optional<float> highest;
            for (const Ref<Node> row : panel->find("ScrollView/Content")->children()) {
                if (row->activeInHierarchy() && row->get<MenuButtonHelper>()) {
                    const Rect box = row->get<RectNode>()->screenRect();
                    highest = std::max(highest.value_or(box.max().y), box.max().y);
                    // A clear line of at least a few pixels under the title, no row cut off by the top of the list,
                    // and the whole row inside the panel and the list unless its list scrolls.
                    EXPECT_GE(lettersBottom - box.max().y, 10) << row->name << " of " << name << ", " << edition;
                    EXPECT_LE(box.max().y, list.max().y + kSlack) << row->name << " of " << name << ", " << edition;
                    if (!scrolls) {
                        EXPECT_GE(box.y, frame.y) << row->name << " of " << name << ", " << edition;
                        EXPECT_GE(box.y, list.y - kSlack) << row->name << " of " << name << ", " << edition;
                    }
                }
            }
            // Nor is the room of a row left empty between the title and the first row.
            const float step = kMenuRowStep * list.height / panel->find("ScrollView")->get<RectNode>()->height();
            ASSERT_TRUE(highest) << name << ", " << edition;
            EXPECT_LT(lettersBottom - *highest, step) << "an empty row under the title of " << name << ", " << edition;
            panel->setActive(false);
        }
    }
}

TEST_F(TitleMenuTest, HomeBaseForThreePlayersGoesBlackAndSeatsThreeOfFour) {
    startOnTitle();
    press("StartNewGame");
    ASSERT_TRUE(menu().gameStartMenu->activeSelf());
    EXPECT_EQ(selected(), "QuickStartButton");
    press("HomeBaseButton");
    ASSERT_TRUE(menu().characterSelect->activeSelf());
    EXPECT_EQ(selected(), "StartButton");
    press("StartButton3");
    // The black comes up at six times the frame time: within a sixth of a second.
    runFor(0.2s);
    EXPECT_EQ(menu().blackScreenCanvasGroup->alpha, 1);

    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->levelType, "HomeBase");
    EXPECT_FALSE(menu().titleScreen);
    EXPECT_TRUE(gc->fourPlayerMode);
    EXPECT_TRUE(gc->sessionDataBig->threePlayer);
    const Array<bool, 4>& seats = gc->sessionData->fourPlayerActive;
    EXPECT_TRUE(seats[0] && seats[1] && seats[2]);
    EXPECT_FALSE(seats[3]);
}

// The one-button notice writes its message above its OK, however many lines it takes, as the question writes its
// question above its answers.
TEST_F(TitleMenuTest, TheNoticesMessageStandsAboveItsButton) {
    startOnTitle();
    menu().OpenNotificationText("One line.\nA second line.\nAnd a third line, a long one that the notice must hold.");
    runFrames(2);
    ASSERT_TRUE(menu().notification->activeSelf());
    const Rect text = part(menu().notification, "Text")->get<RectNode>()->screenRect();
    const Rect button = part(menu().notification, "OKButton")->get<RectNode>()->screenRect();
    const Rect frame = part(menu().notification, "Frame")->get<RectNode>()->screenRect();
    EXPECT_GE(text.y, button.y + button.height) << "the message's place ends above the button";
    EXPECT_LT(std::abs((text.y + text.height / 2) - (frame.y + frame.height / 2)), frame.height / 6)
        << "and is not pushed down to it";
}

// A quick start of several from the title brings every seat's health panel up on the first floor: the title hides
// the other seats' HUD behind itself, and its menu closes before the run's player modes are taken up.
TEST_F(TitleMenuTest, AQuickStartOfSeveralShowsEverySeatsHealthPanelOnTheFirstFloor) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        resetEngine();
        for (int pad = 1; pad < players; ++pad) {
            engine::Input::post(engine::PadConnectedEvent{.padId = 20 + pad});
        }
        startOnTitle();
        press("StartNewGame");
        press("QuickStartButton");
        ASSERT_TRUE(menu().characterSelect->activeSelf());
        press(players == 2 ? "StartButton2" : "StartButton4");
        acceptCharacterSelect();
        ASSERT_TRUE(runUntil([] { return gc->sessionDataBig->curLevel == 1 && levelIsPlayable(); }, 60s));
        runFor(1s);
        for (int seat = 1; seat <= players; ++seat) {
            SCOPED_TRACE(seat);
            ASSERT_TRUE(gc->player(seat));
            EXPECT_TRUE(Canvas::seenOnScreen(gc->player(seat)->healthBar->node()));
        }
    }
}

// A campaign fixes each player's character by a custom character or by name, player by player, until one is left to
// choose: from then on everybody chooses, in the home base. A custom character counts for player 1 when anything of
// it is set, its name or only its looks.
TEST_F(TitleMenuTest, ACampaignFixesTheCharactersPlayerByPlayerUntilOneIsLeftToChoose) {
    struct Case {
        const char* what;
        int players;
        bool custom;
        const char* character;
        const char* character2;
        /// Player 2's name is looked at only where the campaign has a player 2.
        std::array<const char*, 2> names;
        bool fixed;
    };
    const Case cases[] = {
        {"a named character", 1, false, "Soldier", "", {"Soldier", nullptr}, true},
        {"a custom character without a name", 1, true, "Soldier", "", {"Custom", nullptr}, true},
        {"none named", 1, false, "PlayerChooses", "", {"", nullptr}, false},
        {"both named", 2, false, "Soldier", "Thief", {"Soldier", "Thief"}, true},
        {"the second left to choose", 2, false, "Soldier", "PlayerChooses", {"", ""}, false},
    };
    startOnTitle();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const Shared<CampaignData> campaign = makeShared<CampaignData>();
        campaign->character = row.character;
        campaign->character2 = row.character2;
        if (row.custom) {
            campaign->customCharacterData = makeShared<SaveCharacterData>();
            campaign->customCharacterData->bodyType = "Fat";
        }
        SessionDataBig& session = *gc->sessionDataBig;
        session.newCharacter = "Hobo";
        session.newCharacter2 = "Hobo";
        session.splitScreenMode = "Full";
        menu().OpenCharSelect("QuickStart", campaign);
        // The characters are settled in the first frame of the start, before the screen goes black.
        menu().PressedStartGame(row.players);
        EXPECT_EQ(session.newCharacter, row.names[0]);
        if (row.names[1]) {
            EXPECT_EQ(session.newCharacter2, row.names[1]);
        }
        EXPECT_EQ(gc->usingCustomCampaignCharacters, row.fixed);
        if (row.custom) {
            EXPECT_TRUE(session.customData1 == campaign->customCharacterData) << "player 1 plays the custom character";
        }
        // This start goes no further: the next row starts again from the title.
        menu().stopAllRoutines();
        menu().blackScreenCanvasGroup->alpha = 0;
        menu().blackScreenCanvasGroup->blocksRaycasts = false;
        session.startedGame = false;
        gc->customLevel = false;
        gc->customCampaign = false;
    }
}

// A campaign whose chunk packs cannot be taken in still starts: the start goes on with what it took.
TEST_F(TitleMenuTest, ACampaignWhosePacksCannotBeTakenInStillStarts) {
    startOnTitle();
    const Shared<CampaignData> campaign = makeShared<CampaignData>();
    campaign->character = "Soldier";
    const Shared<ChunkPackData> broken = makeShared<ChunkPackData>();
    broken->chunkPackName = "Broken";
    broken->chunkList.add(Shared<ChunkData>());
    campaign->chunkPackToCampaignList.add(broken);
    menu().OpenCharSelect("QuickStart", campaign);
    menu().PressedStartGame(1);

    ASSERT_TRUE(runUntil([] { return gc->sessionDataBig->startedFirstGame && !gc->offlineGameStarting; }, 10s));
    EXPECT_FALSE(menu().curCampaignData);
    EXPECT_EQ(gc->levelType, "Normal");
    EXPECT_GE(guardsTripped(), 1);
    resetGuards();
}

TEST_F(TitleMenuTest, ThePhoneStartsOnePlayerAtOnceForTheHomeBase) {
    startOnTitle({.edition = Edition::Phone});
    menu().PressedHomeBase();
    EXPECT_FALSE(menu().characterSelect->activeSelf());
    EXPECT_TRUE(gc->sessionDataBig->startedGame);
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->levelType, "HomeBase");
    EXPECT_FALSE(gc->coopMode || gc->fourPlayerMode);
}

// The phone's title menu is up before the object pools have all come in. A player who starts at once gets one
// player 1 and one build of the home base, whose every element is placed without a fault.
TEST_F(TitleMenuTest, AStartBeforeThePoolsAreInBuildsTheHomeBaseOnceWithOnePlayer) {
    ASSERT_NO_FATAL_FAILURE(openPhoneTitleAsItComesUp());
    ASSERT_FALSE(gc->realStartDone) << "the pools are still coming in";
    resetGuards();
    menu().PressedHomeBase();
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    runFor(1s);
    EXPECT_EQ(gc->playerAgentList.size(), 1);
    EXPECT_EQ(gc->levelType, "HomeBase");
    expectGuards(0);
}

TEST_F(TitleMenuTest, TheStartPanelsPlayerLinesStandInItsFrameInOrderAboveTheButtons) {
    startOnTitle();
    menu().OpenCharSelect("Quick");
    runFrames(2);
    const Rect buttons = part("StartButtons")->get<RectNode>()->screenRect();
    const char* lines[] = {"ControllerSelect1", "CharacterSelectText1", "ControllerSelect2", "CharacterSelectText2"};
    // Below the panel's title.
    float above = part("CharacterSelect")->find("TitleText")->get<RectNode>()->screenRect().y;
    for (const char* name : lines) {
        const Rect line = part(name)->get<RectNode>()->screenRect();
        // The screen counts up from its bottom: each line stands below the one before.
        EXPECT_LE(line.max().y, above) << name;
        EXPECT_GE(line.y, buttons.max().y) << name << " stays above the start buttons";
        above = line.y;
    }
}

TEST_F(TitleMenuTest, TheStartPanelNamesItsPlayersAndTheirCharactersAsTheGameCallsThem) {
    startOnTitle();
    menu().player2Controller = "Gamepad";
    menu().OpenCharSelect("Quick");
    runFrames(2);
    const auto text = [](std::string_view path) { return part("CharacterSelect")->find(path)->get<Label>()->text; };
    EXPECT_EQ(text("TitleText"), "- " + gc->nameDB->GetName("NumPlayersHeading", "Interface") + " -");
    EXPECT_EQ(text("Body/ControllerSelect1/Text"), gc->nameDB->GetName("Player1", "Interface"));
    EXPECT_EQ(text("Body/ControllerSelect2/Text"), gc->nameDB->GetName("Player2", "Interface"));
    EXPECT_EQ(text("Body/CharacterSelectText1"), gc->nameDB->GetName(menu().newCharacter, "Agent"));
    EXPECT_NE(text("Body/CharacterSelectText1"), menu().newCharacter) << "the key is not what the player reads";
    menu().PressedCharSelected2("Soldier");
    EXPECT_EQ(menu().newCharacter2, "Soldier");
    EXPECT_EQ(text("Body/CharacterSelectText2"), gc->nameDB->GetName("Soldier", "Agent"));
    menu().player2Controller = "None";
}

TEST_F(TitleMenuTest, ASplitScreenThatTheWindowCannotShowIsAskedAboutAndYesPlaysOnOneScreen) {
    startOnTitle();
    gc->sessionDataBig->splitScreenMode = "FullAndSplit";
    Screen::setResolution(1280, 800, false);
    runFrames(2);
    menu().OpenCharSelect("HomeBase");
    press("StartButton2");
    ASSERT_EQ(menu().yesNoType, "CantDoSplitScreen");
    EXPECT_FALSE(gc->sessionDataBig->startedGame) << "nothing may change before the answer";
    EXPECT_EQ(selected(), "NoButton");

    press("YesButton");
    EXPECT_TRUE(menu().okWithNoSplitScreen);
    EXPECT_EQ(gc->sessionDataBig->splitScreenMode, "Full");
    EXPECT_EQ(gc->sessionDataBig->splitScreenModeFourPlayer, "Full");
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_TRUE(gc->coopMode);
}

TEST_F(TitleMenuTest, EscapePausesASinglePlayerFloorAndAgainResumesAtTheEarlierScale) {
    startInArena();
    gc->mainTimeScale = 0.5F;
    tap(Key::Escape);
    ASSERT_TRUE(menu().onMenuReal);
    EXPECT_EQ(gc->mainTimeScale, 0);
    EXPECT_EQ(selected(), "ResumeGame");
    EXPECT_EQ(caption("StartNewGame"), "End Run");
    EXPECT_EQ(caption("SettingsButton"), "Main Menu");
    EXPECT_EQ(caption("ReadThisButton"), "Settings");
    EXPECT_FALSE(part("LogoBlocker")->activeSelf()) << "the pause plays no title intro";
    EXPECT_FALSE(menu().creditsTitle2->node()->activeInHierarchy()) << "the title's credits stay off the floor";
    EXPECT_FALSE(menu().brindleworkLogo->activeInHierarchy()) << "and so does the publisher's name under them";

    tap(Key::Escape);
    EXPECT_FALSE(menu().onMenuReal);
    EXPECT_EQ(gc->mainTimeScale, 0.5F);
}

/// Over a paused floor a shade dims the world, so that the title and the menu stand clear of what lies behind them.
TEST_F(TitleMenuTest, ThePauseDimsTheFloorBehindTheMenu) {
    startInArena();
    runFor(0.5s);
    // A patch of the floor right of the menu and below the floor's banner, where the HUD has nothing.
    const auto brightness = [] {
        const engine::Texture picture = engine::Renderer::capture();
        const int left = engine::Screen::width() * 4 / 5;
        const int top = engine::Screen::height() * 3 / 4;
        float sum = 0;
        for (int y = top; y < top + 20; ++y) {
            for (int x = left; x < left + 20; ++x) {
                const engine::Rgba pixel = picture.pixel(x, y);
                sum += static_cast<float>(pixel.r + pixel.g + pixel.b);
            }
        }
        return sum;
    };
    const float playing = brightness();
    ASSERT_GT(playing, 0) << "the floor shows there";
    // Every pause, not only the first.
    for (int pause = 1; pause <= 2; ++pause) {
        SCOPED_TRACE(pause);
        tap(Key::Escape);
        ASSERT_TRUE(menu().onMenuReal);
        runFor(0.2s);
        EXPECT_LT(brightness(), playing * 0.7F) << "the paused floor is dimmed";
        tap(Key::Escape);
        ASSERT_FALSE(menu().onMenuReal);
        runFor(0.2s);
        EXPECT_NEAR(brightness(), playing, playing * 0.05F) << "and lit again when play goes on";
    }
}

TEST_F(TitleMenuTest, AGuestOfALanGamePausesWithTheEndOfTheRunGreyed) {
    startInArena();
    // A guest of a LAN game, which has no room manager.
    gc->multiplayerMode = true;
    gc->serverPlayer = false;
    menu().OpenMainMenu();
    EXPECT_TRUE(menu().onMenu);
    EXPECT_FALSE(part("StartNewGame")->get<Button>()->interactable) << "only the host ends the run";
    gc->multiplayerMode = false;
    gc->serverPlayer = true;
}

TEST_F(TitleMenuTest, OpeningOverAStoppedGameResumesAtNormalSpeed) {
    startInArena();
    gc->mainTimeScale = 0;
    menu().OpenMainMenu();
    EXPECT_EQ(menu().previousTimeScale, 1);
    menu().CloseMainMenu();
    EXPECT_EQ(gc->mainTimeScale, 1);
    EXPECT_FALSE(menu().node()->activeSelf());
    EXPECT_FALSE(menu().onMenu || menu().onMenuReal);
}

TEST_F(TitleMenuTest, EachEscapeClosesOnlyTheTopPanelAndTheBareTitleStays) {
    startOnTitle();
    press("StartNewGame");
    menu().yesNoType = "QuitGameDemo";
    menu().OpenYesNoScreen();
    tap(Key::Escape);
    EXPECT_FALSE(menu().yesNoScreen->activeSelf());
    EXPECT_TRUE(menu().gameStartMenu->activeSelf());
    tap(Key::Escape);
    EXPECT_FALSE(menu().gameStartMenu->activeSelf());
    EXPECT_EQ(selected(), "StartNewGame");
    tap(Key::Escape);
    EXPECT_TRUE(menu().onMenuReal) << "the title itself does not close";
}

// A question, a notice or the start panel that closes hands the selection back to the row that led to it, which a
// player on the keyboard sees lit, as every step of the arrows lights the row it reaches.
TEST_F(TitleMenuTest, TheRowThatAClosingPanelHandsBackLooksLit) {
    startOnTitle();
    const auto lit = [](Ref<Selectable> row) { return row && row->node()->get<MenuButtonHelper>()->mouseEnteredSlot; };
    menu().selectNamed("Quit");
    menu().yesNoType = "QuitGameDemo";
    menu().OpenYesNoScreen();
    tap(Key::Escape);
    ASSERT_EQ(selected(), "Quit");
    EXPECT_TRUE(lit(menu().curSelected)) << "after the question";

    menu().notificationType = "Disconnected";
    menu().OpenNotification();
    menu().PressedOKButton();
    ASSERT_EQ(selected(), "Quit");
    EXPECT_TRUE(lit(menu().curSelected)) << "after the notice";

    press("StartNewGame");
    menu().setCurrentSelect(part("HomeBaseButton")->get<Selectable>());
    press("HomeBaseButton");
    ASSERT_TRUE(menu().characterSelect->activeSelf());
    tap(Key::Escape);
    ASSERT_EQ(selected(), "HomeBaseButton");
    EXPECT_TRUE(lit(menu().curSelected)) << "after character select";
}

// The hint line under a notice tells what its button does, as a pad's selection or a finger on it shows it: it closes
// the notice, and there are no settings to keep.
TEST_F(TitleMenuTest, TheHintOfANoticesButtonSaysItClosesTheNotice) {
    startOnTitle();
    menu().OpenGameStartMenu();
    menu().notificationType = "Disconnected";
    menu().OpenNotification();
    runFrames(3);
    ASSERT_EQ(selected(), "OKButton");
    ASSERT_TRUE(menu().instructionText);
    menu().MousedOverInstructionText("OKButton");
    EXPECT_EQ(menu().instructionText->text, "Closes this notice.");
}

TEST_F(TitleMenuTest, TheBackPressPassesOverAControlSetupThatTakesAKeyAndTheBareTitleIsSilent) {
    startOnTitle();
    const auto closeSounded = [] { return gc->audioHandler->JustStartedPlaying(gc->playerAgent, "CloseMenu"); };
    menu().settings->setActive(true);
    menu().controlSetup->setActive(true);
    menu().changingKey = true;
    menu().CloseCurrentMenu();
    EXPECT_TRUE(menu().controlSetup->activeSelf()) << "the key being taken keeps its page";
    EXPECT_FALSE(menu().settings->activeSelf());
    EXPECT_TRUE(closeSounded());
    menu().changingKey = false;
    menu().CloseCurrentMenu();
    EXPECT_FALSE(menu().controlSetup->activeSelf());
    runFrames(2);

    ASSERT_FALSE(menu().panelOpen());
    menu().CloseCurrentMenu();
    EXPECT_TRUE(menu().onMenuReal);
    EXPECT_FALSE(closeSounded()) << "nothing to close on the title, and no sound";
}

TEST_F(TitleMenuTest, OnThePhoneTheBackPressLeavesTheMapListsWhileTheirPadShows) {
    startOnTitle({.edition = Edition::Phone});
    menu().OpenCampaignMenu();
    ASSERT_TRUE(CustomGameInfoPad::Instance);
    CustomGameInfoPad::Instance->node()->setActive(true);
    menu().CloseCurrentMenu();
    EXPECT_TRUE(menu().campaignMenu->activeSelf());
    EXPECT_TRUE(gc->audioHandler->JustStartedPlaying(gc->playerAgent, "CloseMenu"));
    CustomGameInfoPad::Instance->node()->setActive(false);
    menu().CloseCurrentMenu();
    EXPECT_FALSE(menu().campaignMenu->activeSelf());
}

TEST_F(TitleMenuTest, ThePausesEndOfTheRunAsksOnAFloorClosesInTheHomeBaseAndMarksASkippedTutorialDone) {
    startGame();
    menu().OpenMainMenu();
    menu().PressedRestartGame();
    EXPECT_EQ(menu().yesNoType, "EndGame");
    EXPECT_TRUE(menu().yesNoScreen->activeSelf());
    menu().CloseYesNoScreen();
    menu().endedGame = true;
    menu().yesNoType.clear();
    menu().PressedRestartGame();
    EXPECT_FALSE(menu().yesNoScreen->activeSelf()) << "a run already ended asks nothing";
    EXPECT_TRUE(menu().onMenuReal);
    menu().endedGame = false;
    menu().CloseMainMenu();

    constexpr int kTutorialLevel = 101;
    const auto restartOn = [this](int level, const char* type) {
        gc->loadLevel->RestartGame(level);
        const bool built = runUntil([] { return !levelIsPlayable(); }, 30s) &&
                           runUntil([type] { return gc && gc->loadComplete && gc->levelType == type; }, 30s);
        runFor(1s);
        return built;
    };
    ASSERT_TRUE(restartOn(0, "HomeBase"));
    menu().OpenMainMenu();
    menu().PressedRestartGame();
    EXPECT_FALSE(menu().onMenuReal) << "the home base only closes the menu";
    EXPECT_FALSE(menu().yesNoScreen->activeSelf());

    ASSERT_TRUE(restartOn(kTutorialLevel, "Tutorial"));
    gc->sessionDataBig->finishedTutorial = false;
    menu().OpenMainMenu();
    menu().PressedRestartGame();
    EXPECT_TRUE(gc->sessionDataBig->finishedTutorial) << "marked before the question";
    EXPECT_EQ(menu().yesNoType, "SkipTutorialPrompt");
    EXPECT_TRUE(menu().yesNoScreen->activeSelf());
}

TEST_F(TitleMenuTest, ClosingAllStopsAtTheMenuItself) {
    startInArena();
    menu().OpenMainMenu();
    menu().gameStartMenu->setActive(true);
    menu().creditsMenu->setActive(true);
    menu().CloseAllMenus();
    EXPECT_FALSE(menu().gameStartMenu->activeSelf());
    EXPECT_FALSE(menu().creditsMenu->activeSelf());
    EXPECT_TRUE(menu().onMenuReal);
    EXPECT_FALSE(menu().closingAllMenus);
}

// The level loader closes every panel before the next floor; one that fails on its way out stops neither the others
// nor the load.
TEST_F(TitleMenuTest, ClosingAllGoesOnPastAPanelThatFailsToClose) {
    startInArena();
    menu().OpenMainMenu();
    menu().readThis->setActive(true);
    menu().feedbackInfo->setActive(true);
    // Without the sounds, the sound after each closing fails.
    const Ref<AudioHandler> sounds = std::exchange(gc->audioHandler, Ref<AudioHandler>());
    EXPECT_NO_THROW(menu().CloseAllMenus());
    gc->audioHandler = sounds;
    expectGuards(3);
    EXPECT_FALSE(menu().readThis->activeSelf());
    EXPECT_FALSE(menu().feedbackInfo->activeSelf());
    EXPECT_TRUE(menu().onMenuReal);
    EXPECT_FALSE(menu().closingAllMenus);
}

TEST_F(TitleMenuTest, SendFeedbackOpensTheFeedbackFormByPointerAsByPad) {
    startOnTitle();
    press("GiveFeedback");
    EXPECT_TRUE(menu().feedbackFormGo->activeInHierarchy()) << "the form to write in";
    EXPECT_FALSE(menu().feedbackInfo->activeInHierarchy());
    press("FeedbackInfoButton2");
    ASSERT_TRUE(menu().feedbackInfo->activeInHierarchy());
    EXPECT_FALSE(menu().feedbackInfo->find("Text")->get<Label>()->text.empty()) << "its help says something";
    // The help stands over the form: a click on its Done reaches it, and not the form's buttons below.
    Input::post(MouseMoveEvent{middleOf(part("DoneButtonFeedbackInfo"))});
    runFrames(2);
    Input::post(MouseButtonEvent{.button = 0, .down = true});
    runFrames(2);
    Input::post(MouseButtonEvent{.button = 0, .down = false});
    runFrames(2);
    EXPECT_FALSE(menu().feedbackInfo->activeInHierarchy());
    EXPECT_TRUE(menu().feedbackFormGo->activeInHierarchy());
}

TEST_F(TitleMenuTest, QuitAsksInTheWordsOfWhereThePlayerIs) {
    startOnTitle();
    press("Quit");
    EXPECT_EQ(menu().yesNoType, "QuitGameDemo");
    EXPECT_EQ(menu().yesNoScreen->find("Text")->get<Label>()->text, "Quit the game?");
    const auto lit = [](std::string_view button) { return part(button)->get<MenuButtonHelper>()->mouseEnteredSlot; };
    EXPECT_EQ(selected(), "NoButton");
    EXPECT_TRUE(lit("NoButton")) << "the default answer is lit before any key moves";
    EXPECT_FALSE(lit("YesButton"));
    press("NoButton");
    EXPECT_TRUE(menu().yesNoType.empty());
    EXPECT_EQ(selected(), "StartNewGame") << "the selection goes back to where it was";
    menu().notificationType = "SavedRunUnreadable";
    menu().OpenNotification();
    EXPECT_TRUE(lit("OKButton")) << "so is a notice's only answer";
    menu().CloseNotification();

    // The home base holds no run, so its question speaks of none.
    startGame({.floor = 0});
    menu().OpenMainMenu();
    press("Quit");
    EXPECT_EQ(menu().yesNoType, "QuitGameDemo");
    EXPECT_EQ(menu().yesNoScreen->find("Text")->get<Label>()->text, "Quit the game?");
    press("NoButton");
    startGame({.floor = 2});
    menu().OpenMainMenu();
    press("Quit");
    EXPECT_EQ(menu().yesNoType, "QuitGame");
    press("YesButton");
    runFrames(2);
    EXPECT_TRUE(quitRequested());
}

// The phone's own words are its Chinese game's; an English phone asks as the desktop does.
TEST_F(TitleMenuTest, TheQuestionsThePhoneAsksInItsOwnWordsReadFromTheTableOnTheDesktop) {
    struct Row {
        const char* type;
        const char* desktop;
        const char* phone;
    };
    const Row rows[] = {
        {"EndGame", "End this run? There's no coming back from it.", "确定要结束当前游戏吗？"},
        {"Try2JoinLastMatch", "You left a game unfinished. Go back to it?", "你有一场未完成的游戏是否继续"},
        {"Logout", "Log out? The game restarts to finish it.", "是否确认退出账号登录？\n（需要重启游戏）"},
    };
    for (const auto& [edition, chinese] :
         {std::pair{Edition::Desktop, false}, std::pair{Edition::Phone, false}, std::pair{Edition::Phone, true}}) {
        startOnTitle({.edition = edition, .chinese = chinese});
        for (const Row& row : rows) {
            menu().yesNoType = row.type;
            menu().OpenYesNoScreen();
            EXPECT_EQ(menu().yesNoScreen->find("Text")->get<Label>()->text, chinese ? row.phone : row.desktop)
                << row.type;
            menu().CloseYesNoScreen();
        }
    }
}

// A notice reads its key's text; a version or content mismatch adds the value it names, when it names one. A failed
// join keeps the button that was remembered before it.
TEST_F(TitleMenuTest, ANoticeReadsItsKeysTextWithTheValueItNames) {
    startOnTitle();
    const auto interface = [](std::string_view key) { return gc->nameDB->GetName(key, "Interface"); };
    struct Row {
        const char* type;
        const char* extra;
        std::string text;
    };
    const Row rows[] = {
        {"TakesEffectNextLevel", "", interface("FanTranslationsOnButton2")},
        {"DifferentVersions", "1.2", interface("DifferentVersions") + " (1.2)"},
        {"DifferentVersions", "", interface("DifferentVersions")},
        {"DifferentCustomContent", "Pack", interface("DifferentCustomContent") + " (Pack)"},
        {"ServerQuit", "1.2", interface("ServerQuit")},
    };
    for (const Row& row : rows) {
        menu().notificationType = row.type;
        menu().OpenNotification(row.extra);
        EXPECT_EQ(menu().notification->find("Text")->get<Label>()->text, row.text) << row.type << " " << row.extra;
        EXPECT_EQ(selected(), "OKButton");
        menu().CloseNotification();
        EXPECT_TRUE(menu().notificationType.empty());
    }

    const Ref<Selectable> remembered = part("SettingsButton")->get<Selectable>();
    menu().previousCurSelected = remembered;
    ASSERT_FALSE(menu().curSelected == remembered);
    menu().notificationType = "JoinMatchFailed";
    menu().OpenNotification();
    EXPECT_TRUE(menu().previousCurSelected == remembered) << "a failed join keeps what was remembered";
}

// Player 1 lying dead on an unfinished floor cannot end the run: the answer is a notice, and nothing else happens.
TEST_F(TitleMenuTest, EndingTheRunWhileDeadIsRefusedWithANotice) {
    const Ref<Agent> player = startGame({.floor = 1});
    player->setDead(true);
    menu().OpenMainMenu();
    menu().yesNoType = "EndGame";
    menu().OpenYesNoScreen();
    press("YesButton");
    EXPECT_FALSE(menu().yesNoScreen->activeSelf());
    ASSERT_TRUE(menu().notification->activeSelf());
    EXPECT_EQ(menu().notificationType, "CantEndGame");
    EXPECT_TRUE(menu().onMenu);
    EXPECT_FALSE(menu().endedGame);
}

// The popup's own captions are fixed in Chinese: a Chinese game shows them so, any other game the table's words.
TEST_F(TitleMenuTest, TheTwoAnswerPopupsOwnCaptionsAreTheirChineseOnlyInAChineseGame) {
    const struct {
        Edition edition;
        bool chinese;
        const char* yes;
        const char* no;
    } games[] = {
        {Edition::Desktop, false, "Yes", "No"},
        {Edition::Phone, false, "Yes", "No"},
        {Edition::Phone, true, "是", "否"},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game.yes);
        startOnTitle({.edition = game.edition, .chinese = game.chinese});
        const Ref<YesNoPopup> popup = YesNoPopup::GetInstance();
        ASSERT_TRUE(popup);
        popup->Show("Go on?", {});
        EXPECT_EQ(popup->yesButtonText->text, game.yes);
        EXPECT_EQ(popup->noButtonText->text, game.no);
        // Captions that the asker gives stand as they are in both.
        popup->Show("Go on?", {}, "Continue", "Cancel");
        EXPECT_EQ(popup->yesButtonText->text, "Continue");
        EXPECT_EQ(popup->noButtonText->text, "Cancel");
        popup->Close();
    }
}

TEST_F(TitleMenuTest, NoToLoggingOutGivesTheSelectionBackToTheLogOutButton) {
    startOnTitle();
    const Ref<Node> logOut = part("LogOutButton");
    logOut->setActive(true);
    menu().setCurrentSelect(logOut->get<Selectable>());
    press(logOut);
    ASSERT_TRUE(menu().yesNoScreen->activeSelf());
    ASSERT_EQ(menu().yesNoType, "Logout");
    EXPECT_EQ(selected(), "NoButton");
    press(part(menu().yesNoScreen, "NoButton"));
    EXPECT_FALSE(menu().yesNoScreen->activeSelf());
    EXPECT_EQ(selected(), "LogOutButton");
}

TEST_F(TitleMenuTest, ThePhoneHasNoQuitOfItsOwn) {
    startOnTitle({.edition = Edition::Phone});
    EXPECT_FALSE(part("Quit")->activeSelf()) << "the phone's layout has no quit button";
    menu().PressedQuitGame();
    EXPECT_TRUE(menu().yesNoType.empty());
    EXPECT_FALSE(menu().yesNoScreen->activeSelf());
    startInArena("Soldier", {.edition = Edition::Phone});
    menu().OpenMainMenu();
    EXPECT_FALSE(part("Quit")->activeSelf()) << "nor has its pause menu";
}

TEST_F(TitleMenuTest, MainMenuAsksThenLeadsToTheTitleWithTheRunToResume) {
    startGame({.floor = 1});
    // The way down to the second floor saves the run.
    goToNextFloor();
    ASSERT_EQ(gc->sessionDataBig->curLevel, 2);
    menu().OpenMainMenu();
    menu().yesNoType = "QuitToMainMenu";
    menu().OpenYesNoScreen();
    EXPECT_EQ(menu().yesNoScreen->find("Text")->get<Label>()->text,
              "Quit to the main menu? From the second floor on, your run resumes from the start of this floor.");
    EXPECT_EQ(selected(), "NoButton");
    press("YesButton");
    ASSERT_TRUE(runUntil(titleIsShowing, 30s));
    EXPECT_TRUE(menu().canResumeSavedGame);
    EXPECT_EQ(selected(), "ResumeGame");

    // The title that the quit led to takes the run up again on that floor.
    press("ResumeGame");
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s)) << gc->mainGUI->proTip->text();
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    EXPECT_FALSE(menu().titleScreen);
}

TEST_F(TitleMenuTest, ARunStartedOnALaterFloorIsPromisedAResumeOnlyOnceAFloorOfItWasSaved) {
    // Nothing saves the way to the floor that a run starts on, so its start cannot be taken up again.
    startGame({.floor = 2});
    for (const auto& [question, words] :
         {std::pair{"QuitToMainMenu", "Quit to the main menu? The start of this floor was not saved"},
          std::pair{"QuitGame", "Quit the game? The start of this floor was not saved"}}) {
        menu().OpenMainMenu();
        menu().yesNoType = question;
        menu().OpenYesNoScreen();
        EXPECT_TRUE(menu().yesNoScreen->find("Text")->get<Label>()->text.starts_with(words)) << question;
        press("NoButton");
        menu().CloseMainMenu();
    }

    // The way down from it saves the run, and the next floor's question promises what the title then offers.
    goToNextFloor();
    ASSERT_EQ(gc->sessionDataBig->curLevel, 3);
    menu().OpenMainMenu();
    menu().yesNoType = "QuitToMainMenu";
    menu().OpenYesNoScreen();
    EXPECT_EQ(menu().yesNoScreen->find("Text")->get<Label>()->text,
              "Quit to the main menu? From the second floor on, your run resumes from the start of this floor.");
    press("YesButton");
    ASSERT_TRUE(runUntil(titleIsShowing, 30s));
    EXPECT_TRUE(menu().canResumeSavedGame);
    press("ResumeGame");
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s)) << gc->mainGUI->proTip->text();
    EXPECT_EQ(gc->sessionDataBig->curLevel, 3);
}

TEST_F(TitleMenuTest, OnTheFirstFloorTheQuitLeavesNoRunToResume) {
    // Only the way down from a floor saves the run, so the question says that the first floor is not kept.
    startGame({.floor = 1});
    menu().OpenMainMenu();
    menu().yesNoType = "QuitToMainMenu";
    menu().OpenYesNoScreen();
    EXPECT_NE(menu().yesNoScreen->find("Text")->get<Label>()->text.find("From the second floor on"), std::string::npos);
    press("YesButton");
    ASSERT_TRUE(runUntil(titleIsShowing, 30s));
    EXPECT_FALSE(menu().canResumeSavedGame);
}

TEST_F(TitleMenuTest, WhileAQuestionWaitsTheMenuBehindItTakesNoClick) {
    startGame({.floor = 1});
    menu().OpenMainMenu();
    menu().yesNoType = "QuitToMainMenu";
    menu().OpenYesNoScreen();
    const Rect question = menu().yesNoScreen->get<RectNode>()->screenRect();
    // The pause menu's rows below the question still show, and the pointer goes to them as a player's would.
    for (const char* row : {"GiveFeedback", "Quit"}) {
        const Ref<RectNode> button = part(row)->get<RectNode>();
        const Vec2 middle = button->screenRect().center();
        ASSERT_FALSE(question.contains(middle)) << row << " lies under the question";
        Input::post(MouseMoveEvent{middle});
        runFrames(2);
        Input::post(MouseButtonEvent{0, true});
        runFrames(2);
        Input::post(MouseButtonEvent{0, false});
        runFrames(3);
        EXPECT_EQ(menu().yesNoType, "QuitToMainMenu") << row;
        EXPECT_TRUE(menu().yesNoScreen->activeSelf()) << row;
        EXPECT_FALSE(part("Feedback")->activeSelf()) << row;
    }
    press("NoButton");
    EXPECT_FALSE(menu().yesNoScreen->activeSelf());
}

TEST_F(TitleMenuTest, ResumingFromTheTitleBuildsTheSavedFloorAndCountsItsLoad) {
    startGame({.floor = 1});
    // The way down to the second floor saves the run; the player then closes the game and comes back.
    goToNextFloor();
    restartProgram();
    startOnTitle();
    ASSERT_TRUE(menu().canResumeSavedGame);
    EXPECT_EQ(selected(), "ResumeGame");

    press("ResumeGame");
    List<std::string> shown;
    for (int frame = 0; frame < 1800 && !levelIsPlayable(); ++frame) {
        runFrames(1);
        const std::string text = gc->mainGUI->proTip->text();
        if (!text.empty() && (shown.empty() || shown.last() != text)) {
            shown.add(text);
        }
    }
    ASSERT_TRUE(levelIsPlayable());
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.first().starts_with("Building " + gc->floorName)) << shown.first();
    List<std::string> counts;
    for (const std::string text : shown) {
        const std::size_t end = text.find("%<");
        const std::size_t start = text.rfind('>', end);
        if (end != std::string::npos && start != std::string::npos) {
            counts.add(text.substr(start + 1, end - start - 1));
        }
    }
    // The first two steps come in the frame of the press, so 25 % is drawn over at once.
    EXPECT_EQ(join(counts, " "), "37 50 62 75 87 100");
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    EXPECT_FALSE(menu().titleScreen);
}

TEST_F(TitleMenuTest, AnUnreadableSavedRunLeavesTheTitleAsItWasAndSaysSo) {
    startOnTitle();
    ASSERT_TRUE(runUntil([] { return gc->musicPlayer->isPlaying(); }, 10s)) << "the title's music";
    // The checks found a run, which then cannot be read: neither the file nor its backup holds one.
    menu().offlineSaveValid = MenuGUI::kSaveValid;
    menu().canResumeSavedGame = true;
    menu().RestoreGame();
    ASSERT_TRUE(runUntil([] { return !menu().yesNoScreen->activeSelf() && menu().notification->activeSelf(); }, 5s));
    runFrames(10);

    EXPECT_TRUE(menu().titleScreen);
    EXPECT_FALSE(gc->sessionDataBig->startedGame);
    EXPECT_FALSE(gc->sessionDataBig->restoringGame);
    EXPECT_FALSE(levelIsPlayable() && !menu().titleScreen);
    EXPECT_EQ(menu().blackScreenCanvasGroup->alpha, 0);
    EXPECT_FALSE(menu().blackScreenCanvasGroup->blocksRaycasts);
    EXPECT_EQ(menu().offlineSaveValid, MenuGUI::kSaveMissing);
    EXPECT_FALSE(part("ResumeGame")->get<Button>()->interactable);
    EXPECT_EQ(menu().notificationType, "SavedRunUnreadable");
    EXPECT_TRUE(gc->musicPlayer->isPlaying()) << "the fade to black took the music away";
    EXPECT_GT(gc->musicPlayer->volume, 0);
}

// Each time the phone's title comes up it opens the cloud archives over itself, once the title's intro is over; the
// desktop's title has none.
TEST_F(TitleMenuTest, ThePhonesTitleOpensTheCloudArchivesEachTimeItComesUp) {
    const auto archivesOpen = [] { return ArchivesManage::isOpen() && !gc->menuGUI->node()->activeSelf(); };
    startOnTitle({.edition = Edition::Phone});
    menu().PressedHomeBase();
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    gc->loadLevel->QuitToMainMenu();
    ASSERT_TRUE(runUntil([] { return gc && gc->menuGUI && gc->menuGUI->titleScreen && ArchivesManage::isOpen(); }, 30s))
        << "back on the title";
    EXPECT_TRUE(archivesOpen());
    EXPECT_TRUE(menu().logoMenu->finishedAnimation) << "after the intro";
    ArchivesManage::Instance()->CloseMe();
    ASSERT_TRUE(runUntil(titleIsShowing, 5s));
    EXPECT_TRUE(menu().node()->activeSelf());

    startOnTitle();
    runFor(2s);
    EXPECT_FALSE(ArchivesManage::isOpen());
    EXPECT_TRUE(menu().node()->activeSelf());
}

// A player who opens a panel of the phone's title before the cloud archives come up keeps it: they stay closed.
TEST_F(TitleMenuTest, ThePhonesCloudArchivesStayClosedOverAPanelThePlayerOpenedFirst) {
    ASSERT_NO_FATAL_FAILURE(openPhoneTitleAsItComesUp());
    ASSERT_FALSE(ArchivesManage::isOpen());
    press("SettingsButton");
    ASSERT_TRUE(menu().settings->activeSelf());
    runFor(5s);
    EXPECT_FALSE(ArchivesManage::isOpen());
    EXPECT_TRUE(menu().settings->activeSelf() && menu().node()->activeSelf());
}

// The cloud archives hide the title's menu as soon as the title is up. Closed, they give the title back as its intro
// and its fade from black would have left it: the logo and the credits whole on the screen, and no black over them.
TEST_F(TitleMenuTest, ThePhonesTitleStandsWholeOnceItsCloudArchivesClose) {
    for (const bool intro : {true, false}) {
        LogoMenu::FirstTimeLaunch = intro;
        startOnTitle({.edition = Edition::Phone});
        runFor(3s);
        EXPECT_EQ(menu().blackScreenCanvasGroup->alpha, 0) << "intro " << intro;
        const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        for (const Ref<RectNode> part : {menu().logoMenu->tr, menu().logoMenu->creditsTr}) {
            const Rect drawn = part->screenRect();
            EXPECT_TRUE(screen.contains(drawn.min()) && screen.contains(drawn.max() - Vec2{1, 1}))
                << part->node()->name << " of the intro " << intro << " at " << drawn.x << ", " << drawn.y;
        }
    }
}

// The phone's credits entry hides the title for the cloud archives, which bring it back as it was: it takes the back
// key again and keeps the touch controls of play off the screen, and a run downloaded meanwhile is still offered.
TEST_F(TitleMenuTest, ThePhonesTitleIsAMenuAgainOnceTheCloudArchivesClose) {
    startOnTitle({.edition = Edition::Phone});
    ASSERT_FALSE(menu().canResumeSavedGame);
    const Ref<ArchivesManage> archives = ArchivesManage::Instance();
    press("ReadThisButton");
    runFrames(2);
    ASSERT_TRUE(archives->node()->activeSelf());
    EXPECT_FALSE(menu().node()->activeSelf());
    menu().WakeUPButtonReturnGame();

    archives->CloseMe();
    runFrames(2);
    ASSERT_TRUE(menu().node()->activeSelf());
    EXPECT_TRUE(menu().onMenu);
    EXPECT_TRUE(menu().onMenuReal);
    EXPECT_TRUE(menu().canResumeSavedGame);
    EXPECT_TRUE(part("ResumeGame")->get<Button>()->interactable);
    press("StartNewGame");
    ASSERT_TRUE(menu().gameStartMenu->activeSelf());
    tap(Key::Escape);
    EXPECT_FALSE(menu().gameStartMenu->activeSelf()) << "the back key closes the panel";
    EXPECT_TRUE(menu().onMenuReal);
}

// The title keeps the nugget count of play off its corner, and on the phone it does so too once the cloud archives,
// which hid the menu, have given it back.
TEST_F(TitleMenuTest, TheTitleShowsNoNuggetCountAlsoOnceThePhonesCloudArchivesClose) {
    const auto nuggetsSeen = [] { return Canvas::seenOnScreen(gc->nuggetDisplay->node()->findDeep("NuggetSlot")); };
    startOnTitle();
    EXPECT_FALSE(nuggetsSeen()) << "the desktop's title";

    startOnTitle({.edition = Edition::Phone});
    EXPECT_FALSE(nuggetsSeen()) << "the phone's title";
    press("ReadThisButton");
    runFrames(2);
    ASSERT_TRUE(ArchivesManage::isOpen());
    ArchivesManage::Instance()->CloseMe();
    runFrames(2);
    ASSERT_TRUE(menu().node()->activeSelf());
    EXPECT_FALSE(nuggetsSeen()) << "the phone's title after its cloud archives";

    menu().PressedHomeBase();
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_TRUE(nuggetsSeen()) << "the home base counts its nuggets";
}

// While the cloud archives stand over the phone's title in the menu's place, none of play's touch controls shows
// beside them, neither on the title's own opening of the panel nor on its credits entry's.
TEST_F(TitleMenuTest, TheTouchControlsOfPlayStayOffThePhonesTitleWhileTheCloudArchivesStandOverIt) {
    startOnTitle({.edition = Edition::Phone});
    ASSERT_TRUE(MobileControllerManager::Instance());
    // The title's scene is built again on the way back to it, with its touch layer.
    const auto playControlsShown = [] {
        const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
        std::string shown;
        const auto check = [&](const Ref<Node>& node, const char* what) {
            if (node && node->activeInHierarchy()) {
                shown += std::string(" ") + what;
            }
        };
        check(touch->_ui_right_area, "right-hand controls");
        check(touch->_ui_cancle_button, "cancel");
        check(touch->_ui_left_area, "left-hand controls");
        for (const Ref<Node>& area : touch->_ui_menu_areas) {
            check(area, "menu button");
        }
        return shown;
    };
    runFor(1s);
    ASSERT_EQ(playControlsShown(), "") << "on the title";
    const auto openedOver = [&](const std::string& how) {
        ASSERT_TRUE(runUntil([] { return ArchivesManage::isOpen(); }, 10s)) << how;
        ASSERT_FALSE(menu().node()->activeSelf()) << how;
        runFor(1s);
        EXPECT_EQ(playControlsShown(), "") << how;
        ArchivesManage::Instance()->CloseMe();
        runFor(1s);
        EXPECT_EQ(playControlsShown(), "") << how << ", closed";
    };
    press("ReadThisButton");
    openedOver("the credits entry");
    gc->loadLevel->QuitToMainMenu();
    openedOver("back on the title");
}

TEST_F(TitleMenuTest, ARememberedRoomWithABadNameIsNotJoined) {
    startOnTitle();
    for (const char* name : {"Room^1^code^v1^pw", "Room^1^code^v1^pw^host", "Room^1^code^v1^pw^12x"}) {
        menu()._lastLobbyRoom = RelayRoom{.name = name};
        menu().yesNoType = "Try2JoinLastMatch";
        menu().OpenYesNoScreen();
        const LoggedErrors logged;
        press("YesButton");
        EXPECT_FALSE(menu().yesNoScreen->activeSelf()) << name;
        EXPECT_TRUE(menu().myRealPassword.empty()) << name;
        EXPECT_FALSE(menu().myCurrentMatch.has_value()) << name;
        EXPECT_TRUE(logged.errors.any([](const std::string& line) { return contains(line, "remembered room"); }))
            << name;
    }
}

TEST_F(TitleMenuTest, TheStreamingWorldsTitleOffersBothSavedRunsWhateverTheChecksFound) {
    startOnTitle();
    menu().CloseMainMenu();
    menu().onlineHostSaveValid = MenuGUI::kSaveMissing;
    gc->streamingWorld = true;
    menu().OpenMainMenu();
    EXPECT_TRUE(menu().canResumeSavedGame);
    EXPECT_TRUE(menu().canResumeSavedMultGame) << "the host panel offers the saved online run";

    menu().CloseMainMenu();
    gc->streamingWorld = false;
    menu().OpenMainMenu();
    EXPECT_FALSE(menu().canResumeSavedGame);
    EXPECT_FALSE(menu().canResumeSavedMultGame);
}

TEST_F(TitleMenuTest, AnUnknownQuitReasonOpensNothingAndIsCleared) {
    startOnTitle();
    menu().CloseMainMenu();
    gc->sessionDataBig->quitToMainMenuReason = "SomethingElse";
    menu().OpenMainMenu();
    EXPECT_TRUE(gc->sessionDataBig->quitToMainMenuReason.empty());
    EXPECT_FALSE(menu().notification->activeSelf());
    EXPECT_FALSE(menu().gameStartMenu->activeSelf());

    menu().CloseMainMenu();
    gc->sessionDataBig->quitToMainMenuReason = "NotEnoughChunkPack";
    menu().OpenMainMenu();
    EXPECT_TRUE(menu().gameStartMenu->activeSelf());
    EXPECT_EQ(menu().notificationType, "NotEnoughChunkPack");
}

// A guest that lost its host, however it was lost, or that the host refused, is back where it joined from and told
// why: a refused LAN join is not sent to the online room browser.
TEST_F(TitleMenuTest, AGuestThatLostItsHostIsBackAtTheLanPanelAndToldWhy) {
    startOnTitle();
    for (const char* reason : {"Disconnected", "NetErrotTimeOutG", "NetErrotTimeOutH", "WrongPassword"}) {
        menu().CloseMainMenu();
        gc->sessionDataBig->multGameType = "LAN";
        gc->sessionDataBig->quitToMainMenuReason = reason;
        menu().OpenMainMenu();
        EXPECT_TRUE(menu().multiplayerLAN->activeInHierarchy()) << reason;
        EXPECT_FALSE(menu().multiplayerJoin->activeInHierarchy()) << reason;
        EXPECT_TRUE(menu().notification->activeSelf()) << reason;
        EXPECT_EQ(menu().notificationType, reason);
        menu().CloseNotification();
        menu().CloseMultiplayerLAN();
    }
}

TEST_F(TitleMenuTest, ReloadingTheFirstFloorBuildsItAgain) {
    startGame({.floor = 1});
    menu().PressedReloadCurrentLevel();
    EXPECT_EQ(gc->sessionDataBig->curLevel, 0);
    EXPECT_TRUE(MenuGUI::DontCheckPre);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->sessionDataBig->curLevel, 1);
}

TEST_F(TitleMenuTest, TheCreditsScrollBetweenThePagesTitleAndItsBackButton) {
    startOnTitle();
    press("ReadThisButton");
    runFor(1s);
    const Ref<Node> page = menu().creditsMenu;
    ASSERT_TRUE(page && page->activeInHierarchy());
    const auto rectOf = [&](std::string_view name) { return findBelow(page, name)->get<RectNode>()->screenRect(); };
    const Rect view = rectOf("ScrollView");
    EXPECT_FALSE(view.overlaps(rectOf("TitleText"))) << "the first credits stand under the page's title";
    EXPECT_FALSE(view.overlaps(rectOf("DoneButtonCreditsMenu"))) << "the credits never run under the Back button";
    EXPECT_GT(view.height, rectOf("DoneButtonCreditsMenu").height * 4) << "the page still shows a good part of them";
}

TEST_F(TitleMenuTest, TheWheelScrollsTheCreditsPage) {
    for (const bool chinese : {false, true}) {
        startOnTitle({.chinese = chinese});
        press("ReadThisButton");
        runFor(1s);
        const Ref<Node> page = menu().creditsMenu;
        ASSERT_TRUE(page && page->activeInHierarchy());
        const Ref<Node> view = findBelow(page, "ScrollView");
        const Ref<RectNode> content = findBelow(view, "Content")->get<RectNode>();
        const float top = content->screenRect().max().y;
        engine::Input::post(engine::MouseMoveEvent{.position = view->get<RectNode>()->screenRect().center()});
        runFrames(3);
        for (int notch = 0; notch < 5; ++notch) {
            engine::Input::post(engine::MouseWheelEvent{.notches = -1});
            runFrames(2);
        }
        runFor(0.5s);
        EXPECT_GT(content->screenRect().max().y, top + 20) << chinese << ": the wheel moves the credits up";
    }
}

/// Every active text or button below `node` but outside the hover line, as it shows: a row of a list only where the
/// list's view lets it be seen. A text counts empty too, as the panel's opening may fill it.
void collectShownParts(Ref<Node> node, std::optional<Rect> view, List<std::pair<std::string, Rect>>& out) {
    if (!node->activeInHierarchy() || node->name == "InstructionText") {
        return;
    }
    if (const Ref<RectNode> rect = node->get<RectNode>()) {
        if (node->get<Label>() || node->get<Button>()) {
            Rect shown = rect->screenRect();
            if (view) {
                shown =
                    Rect::between(Vec2{std::max(shown.x, view->x), std::max(shown.y, view->y)},
                                  Vec2{std::min(shown.max().x, view->max().x), std::min(shown.max().y, view->max().y)});
            }
            if (shown.width > 0 && shown.height > 0) {
                out.add({node->name, shown});
            }
        }
        if (node->name == "ScrollView") {
            view = rect->screenRect();
        }
    }
    for (const Ref<Node>& child : node->children()) {
        collectShownParts(child, view, out);
    }
}

TEST_F(TitleMenuTest, TheTallPanelsHoverHelpStandsOnTheScreenClearOfThePanelsOwnParts) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        startOnTitle({.edition = edition});
        for (const char* name :
             {"GameStartMenu", "CustomContentMenu", "CampaignMenu", "ChunkPackMenu", "DailyRunScreen",
              "MultiplayerMenu", "MultiplayerHost", "MultiplayerJoin", "MultiplayerLAN", "SettingsGameplay"}) {
            const Ref<Node> panel = part(name);
            panel->setActive(true);
            runFrames(2);
            const Ref<Node> line = part(panel, "InstructionText");
            line->get<Label>()->text = "Says what the control under the pointer does";
            runFrames(1);
            const Rect hint = line->get<RectNode>()->screenRect();
            const Rect box = panel->get<RectNode>()->screenRect();
            EXPECT_TRUE(hint.y >= 0 && hint.max().y <= engine::Screen::height()) << name << ": on the screen";
            EXPECT_TRUE(hint.y >= box.y && hint.max().y <= box.max().y) << name << ": inside its panel";
            List<std::pair<std::string, Rect>> parts;
            collectShownParts(panel, std::nullopt, parts);
            for (const auto& [other, rect] : parts) {
                EXPECT_FALSE(hint.overlaps(rect)) << name << ": over " << other;
            }
            line->get<Label>()->text.clear();
            panel->setActive(false);
        }
    }
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

/// A campaign of the player's own in the title's list, the list open on the desktop as a window of 1280 by 720 shows
/// it.
class OwnCampaignTest : public TitleMenuTest {
protected:
    void SetUp() override {
        startOnTitle();
        Screen::setResolution(1280, 720, false);
        const Shared<LevelData> level = makeShared<LevelData>();
        level->levelName = "Yard";
        const Shared<CampaignData> campaign = makeShared<CampaignData>();
        campaign->campaignName = "Tour";
        campaign->levelNameList = {"Yard"};
        campaign->levelList = {level};
        engine::writeFile(gc->MyDataPath() + "/Campaigns/Tour/Tour.dat", writeRecordStream(campaign));
        menu().gameStartMenu->setActive(true);
        menu().OpenCustomContentMenu();
        runFrames(2);
        menu().PressedLoadCampaign();
        runFrames(3);
    }

    /// The character select that the pick opened stands over the list, which stays open beneath it for the way
    /// back: the pointer reaches its Start, which starts the run.
    void expectTheCharacterSelectToStartTheRun() {
        ASSERT_TRUE(menu().characterSelect->activeInHierarchy());
        EXPECT_TRUE(menu().campaignMenu->activeInHierarchy());
        click(part(menu().characterSelect, "StartButton"), 2);
        EXPECT_TRUE(gc->sessionDataBig->startedGame) << "the click fell on the campaign list over the select";
    }
};

TEST_F(OwnCampaignTest, ThePointerPicksItByTheListsStartAndStartsItsRun) {
    click(part(menu().campaignMenu, "StartCampaignGame"), 2);
    expectTheCharacterSelectToStartTheRun();
}

TEST_F(OwnCampaignTest, ThePointerPicksItByItsRowAndStartsItsRun) {
    click(part(menu().campaignMenu, "CampaignListing0"), 2);
    expectTheCharacterSelectToStartTheRun();
}

/// The chunk packs take the same way: a row picked, the list's Start, the game type, and the character select stands
/// over the list and the game-type panel that chose it.
TEST_F(OwnCampaignTest, APlayersOwnChunkPackIsPlayedByThePointerToo) {
    const Shared<ChunkPackData> pack = makeShared<ChunkPackData>();
    pack->chunkPackName = "Bits";
    engine::writeFile(gc->MyDataPath() + "/ChunkPacks/Bits/Bits.dat", writeRecordStream(pack));
    menu().CloseCampaignMenu();
    menu().PressedLoadChunkPack();
    runFrames(3);
    click(part(menu().chunkPackMenu, "ChunkPackListing0"), 2);
    click(part(menu().chunkPackMenu, "StartChunkPackGame"), 2);
    click(part(menu().gameTypeSelect, "StartButtonGameType"), 2);
    ASSERT_TRUE(menu().characterSelect->activeInHierarchy());
    EXPECT_TRUE(menu().chunkPackMenu->activeInHierarchy());
    click(part(menu().characterSelect, "StartButton"), 2);
    EXPECT_TRUE(gc->sessionDataBig->startedGame) << "the click fell on the chunk packs' list over the select";
}

}  // namespace
}  // namespace gorvanth
