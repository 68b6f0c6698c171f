// The settings hub and its audio panel as a player meets them: from the title and from the pause menu, the volume
// steps and their bounds, and what the settings file keeps of them.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/options_menu_test.h"
#include "menus/options/settings_panel.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Plays the settings hub and the audio panel through taps, button presses and direct menu calls,
// then checks the result in the places where a setting lives: the menu's own field, the session,
// the game controller and the row's label. Every test starts from the title or from play, since
// the helpers look nodes up through the menu that is running then. Two tests also walk the panels
// of each edition and measure their rectangles, with forEachPanel opening and closing them one at
// a time. The write to disk is checked through the save flags first and the file itself some
// frames later.
class SettingsAudioTest : public OptionsMenuTest {
protected:
    // The path is built from gc on each call, so it also holds after a test has started the game
    // anew.
    static std::string settingsFile() { return gc->MyDataPath() + "/CloudData/GameSettings.dat"; }

    // A failed ASSERT here returns from this helper only, and the calling test runs on with its
    // own checks.
    void openAudioFromTitle() {
        startOnTitle();
        press("SettingsButton");
        ASSERT_TRUE(menu().settings->activeSelf());
        press("AudioButton");
        ASSERT_TRUE(menu().settingsAudio->activeSelf());
    }

    /// Whether the outer rect holds the inner one, to a pixel.
    static bool holds(const Rect& outer, const Rect& inner) {
        // The y of a rect is its bottom and max().y its top. One pixel of slack on each side
        // absorbs rounding: with an outer x of 10, an inner x of 9.2 passes and one of 8.5 fails.
        return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.max().x <= outer.max().x + 1 &&
               inner.max().y <= outer.max().y + 1;
    }

    /// The room in a panel between the bottom of its lowest shown row and its own bottom, in layout units.
    static float roomBelowRows(Ref<Node> panel) {
        // Needs a panel that has been laid out, because the result is divided by its height on
        // screen.
        const Ref<RectNode> frame = panel->get<RectNode>();
        const Rect shown = frame->screenRect();
        // The search starts at the panel's top, so a panel without a shown row reports its whole
        // height as room.
        float lowest = shown.max().y;
        for (const Ref<Node> row : part(panel, "ScrollView/Content")->children()) {
            // Only shown children that can be selected count as rows; a caption or a hidden row
            // lower down must not shorten the measured room.
            if (row->activeInHierarchy() && row->get<Selectable>()) {
                lowest = std::min(lowest, row->get<RectNode>()->screenRect().y);
            }
        }
        // Turns pixels into layout units: a panel 600 units high that covers 300 pixels, with its
        // lowest row 20 pixels above its bottom, gives 20 * 600 / 300 = 40.
        return (lowest - shown.y) * frame->height() / shown.height;
    }

    /// Every edition, each with the words that name it in a failure.
    static List<std::pair<StartOptions, std::string>> editions() {
        // A field that an entry does not name keeps its default in StartOptions, so the first
        // entry is the plain start.
        return {{StartOptions{}, "desktop"},
                {StartOptions{.chinese = true}, "Chinese desktop"},
                {StartOptions{.edition = Edition::Phone}, "phone"},
                {StartOptions{.edition = Edition::Phone, .chinese = true}, "Chinese phone"}};
    }

    /// Opens each panel that the open hub offers, in the hub's order, hands it to `look` and closes it again, which
    /// leaves the hub open. The control set-up is left out unless `withControls`.
    void forEachPanel(bool withControls, const std::function<void(const std::string&, Ref<Node>)>& look) {
        // The panels are held as pointers to members and resolved through menu() at each turn, so
        // the table itself keeps no node alive.
        for (const auto& [opener, panel] : {std::pair{"GameplayButton", &MenuGUI::settingsGameplay},
                                            std::pair{"AudioButton", &MenuGUI::settingsAudio},
                                            std::pair{"GraphicsButton", &MenuGUI::settingsGraphics},
                                            std::pair{"ControlSetupButton", &MenuGUI::controlSetup},
                                            std::pair{"LanguagesButton", &MenuGUI::settingsLanguages},
                                            std::pair{"TwitchButton", &MenuGUI::settingsTwitch},
                                            std::pair{"OperationButton", &MenuGUI::settingsOpration}}) {
            // An edition may lack a button or hide it. Such a panel is skipped without a failure,
            // so a test that passes does not prove that every opener was there.
            const Ref<Node> button = findBelow(menu().settingsContent, opener);
            if ((!withControls && panel == &MenuGUI::controlSetup) || !button || !button->activeInHierarchy()) {
                continue;
            }
            press(button);
            // The panel gets two frames before it is handed over, as the callbacks measure its
            // rectangles on screen.
            runFrames(2);
            const Ref<Node> shown = menu().*panel;
            look(opener, shown);
            // The back key leaves the phone's operation panel alone.
            shown == menu().settingsOpration ? menu().CloseSettingsOperation() : menu().CloseCurrentMenu();
            // Stops the walk if the panel is still open, as the next opener is pressed on the hub.
            // The return leaves only this helper, so a caller's loop over the editions goes on.
            ASSERT_FALSE(shown->activeSelf()) << opener;
            ASSERT_TRUE(menu().settings->activeSelf()) << opener;
        }
    }
};

TEST_F(SettingsAudioTest, TheTitleOpensTheHubAndTheAudioPanelOnItsFirstRow) {
    openAudioFromTitle();
    EXPECT_TRUE(menu().settings->activeSelf()) << "the hub stays behind the panel";
    EXPECT_EQ(selected(), "MusicVolumeButton");
    EXPECT_EQ(menu().curNumChoices, 4);
    EXPECT_EQ(valueOf("MusicVolumeButton"), "60");
    EXPECT_EQ(valueOf("SFXVolumeButton"), "70");
    EXPECT_EQ(valueOf("SoundWhenUnfocusedButton"), "Off");

    // Each Escape closes one layer and puts the selection back on the button that opened it, first
    // in the hub and then on the title.
    tap(Key::Escape);
    EXPECT_FALSE(menu().settingsAudio->activeSelf());
    EXPECT_TRUE(menu().settings->activeSelf());
    EXPECT_EQ(selected(), "AudioButton");
    tap(Key::Escape);
    EXPECT_FALSE(menu().settings->activeSelf());
    EXPECT_EQ(selected(), "SettingsButton");
}

TEST_F(SettingsAudioTest, VolumesStepByFiveWithinTheirBoundsAndReachTheSound) {
    openAudioFromTitle();
    struct Case {
        int from;
        bool right;
        int to;
    };
    // The step is held back at the bound itself, but its result is not clamped: 100 stays 100,
    // while 98 goes to 103 and 3 goes to -2.
    const Case cases[] = {{100, true, 100}, {60, false, 55}, {0, false, 0}, {98, true, 103}, {3, false, -2}};
    for (const Case& row : cases) {
        // The field is set directly, so no case depends on the one before it. One step must then
        // carry the number to the session, to the game controller and to the label.
        menu().musicVol = row.from;
        row.right ? menu().PressedIncreaseMusicVolume() : menu().PressedDecreaseMusicVolume();
        EXPECT_EQ(menu().musicVol, row.to) << row.from;
        EXPECT_EQ(gc->sessionDataBig->musicVolume, row.to);
        EXPECT_EQ(gc->musicVolume, static_cast<float>(row.to));
        EXPECT_EQ(valueOf("MusicVolumeButton"), std::to_string(row.to));
    }
    menu().SFXVol = 70;
    menu().PressedDecreaseSFXVolume();
    EXPECT_EQ(gc->sessionDataBig->SFXVolume, 65);
    EXPECT_EQ(valueOf("SFXVolumeButton"), "65");

    // The step leads from 60 to 55, and the player's volume is the square of that share: 0.55 *
    // 0.55 = 0.3025.
    menu().musicVol = 60;
    menu().PressedDecreaseMusicVolume();
    EXPECT_FLOAT_EQ(gc->musicPlayer->volume, 0.55F * 0.55F);
}

TEST_F(SettingsAudioTest, ClosingWritesTheSettingsOnceAndANewStartReadsThem) {
    openAudioFromTitle();
    menu().PressedDecreaseMusicVolume();
    menu().PressedIncreaseSoundWhenUnfocused();
    EXPECT_EQ(valueOf("SoundWhenUnfocusedButton"), "On");
    EXPECT_TRUE(gc->soundWhenUnfocused);
    press("DoneButtonAudio");
    // The flags are read straight after the press, before the frames that follow; the file is
    // looked for only once those have run.
    EXPECT_TRUE(gc->saveLoad->savingSettings);
    EXPECT_TRUE(gc->saveLoad->savingTechSettings);
    runFrames(2);
    ASSERT_TRUE(fileExists(settingsFile()));
    // A second write would bring the file back.
    removeFile(settingsFile());
    // Five frames pass, more than the two that were enough for the first write, so a repeated
    // write would have had time to show.
    runFrames(5);
    EXPECT_FALSE(fileExists(settingsFile()));

    // The file was removed above, so the panel is opened and closed once more to write it again.
    // The session still holds 55 and On, and the new start has to read them from that file.
    press("AudioButton");
    press("DoneButtonAudio");
    runFrames(2);
    startOnTitle();
    EXPECT_EQ(gc->sessionDataBig->musicVolume, 55);
    EXPECT_TRUE(gc->sessionDataBig->soundWhenUnfocused);
    press("SettingsButton");
    press("AudioButton");
    EXPECT_EQ(valueOf("MusicVolumeButton"), "55");
}

TEST_F(SettingsAudioTest, ResetPutsBackTheDefaultsWithoutWriting) {
    openAudioFromTitle();
    // Moves all three settings off their defaults first, so that the reset has something to undo:
    // music goes to 25, effects to 75 and the sound when unfocused to On.
    menu().musicVol = 20;
    menu().PressedIncreaseMusicVolume();
    menu().PressedIncreaseSFXVolume();
    menu().PressedIncreaseSoundWhenUnfocused();
    press("ResetDefaultsButtonAudio");
    EXPECT_EQ(gc->sessionDataBig->musicVolume, 60);
    EXPECT_EQ(gc->sessionDataBig->SFXVolume, 70);
    EXPECT_FALSE(gc->sessionDataBig->soundWhenUnfocused);
    EXPECT_EQ(valueOf("MusicVolumeButton"), "60");
    EXPECT_EQ(valueOf("SoundWhenUnfocusedButton"), "Off");
    // The reset changes the values while the panel is still open; a write is asked for only when
    // the panel closes.
    EXPECT_FALSE(gc->saveLoad->savingSettings);
}

TEST_F(SettingsAudioTest, ThePauseMenuReachesTheHubThroughItsSettingsButtonAndAsksToQuitOnItsMainMenuButton) {
    startInArena();
    menu().OpenMainMenu();
    // On the pause menu the node called SettingsButton asks to quit, and ReadThisButton opens the
    // hub. Tests that work on both menus have to pick the name by the menu.
    press("SettingsButton");
    EXPECT_EQ(menu().yesNoType, "QuitToMainMenu");
    press("NoButton");
    press("ReadThisButton");
    ASSERT_TRUE(menu().settings->activeSelf());
    EXPECT_EQ(selected(), "GameplayButton");
    press("AudioButton");
    menu().PressedIncreaseMusicVolume();
    EXPECT_EQ(gc->sessionDataBig->musicVolume, 65);
    menu().CloseSettingsAudio();
    press("DoneButtonSettings");
    EXPECT_FALSE(menu().settings->activeSelf());
    EXPECT_EQ(selected(), "ReadThisButton");
}

TEST_F(SettingsAudioTest, ThePauseMenusQuitSpeaksOfAFloorOnlyOnAFloor) {
    // Leaves the pause menu closed again, so it can be called once on each floor. The text is
    // returned as a copy that outlives the closed screen. The check inside is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    const auto question = [&] {
        menu().OpenMainMenu();
        press("SettingsButton");
        EXPECT_EQ(menu().yesNoType, "QuitToMainMenu");
        const std::string text = componentOf<Label>(findBelow(menu().yesNoScreen, "Text"))->text;
        press("NoButton");
        menu().CloseMainMenu();
        return text;
    };
    startGame({.floor = 0});
    ASSERT_EQ(gc->levelType, "HomeBase");
    const std::string atHome = question();
    EXPECT_EQ(atHome, gc->nameDB->GetName("QuitToMainMenuHomeBase", "Interface"));
    // Equality with the name table shows only that the right key was used; this line looks at the
    // wording itself.
    EXPECT_FALSE(contains(atHome, "floor") || atHome.starts_with("E_")) << atHome;
    goToNextFloor();
    EXPECT_EQ(question(), gc->nameDB->GetName("QuitToMainMenu", "Interface"));
}

TEST_F(SettingsAudioTest, InTheDemoTheTitleSettingsButtonStartsTwoPadPlayersAndThePauseMenuAsksWhoLeaves) {
    startOnTitle();
    // The demo is switched on after the title has started, so only the button's reaction is under
    // test and not a start in demo mode.
    gc->demoMode = true;
    session().player1Controller = "Keyboard";
    menu().PressedSettings();
    EXPECT_NE(menu().yesNoType, "PlayerLeave");
    EXPECT_FALSE(menu().settings->activeSelf()) << "the demo has no hub";
    EXPECT_EQ(session().player1Controller, "Gamepad");
    EXPECT_EQ(session().player2Controller, "Gamepad");

    // The arena is started with the demo off, and it is switched on again just for the pause menu.
    gc->demoMode = false;
    startInArena();
    gc->demoMode = true;
    menu().OpenMainMenu();
    menu().PressedSettings();
    EXPECT_EQ(menu().yesNoType, "PlayerLeave");
    // No ASSERT stands between the switch and this line, so the demo is turned off again even when
    // a check above fails.
    gc->demoMode = false;
}

TEST_F(SettingsAudioTest, EachPanelOpensWithItsTopRowWholeInsideItsListInEveryEdition) {
    for (const auto& [options, edition] : editions()) {
        startOnTitle(options);
        press("SettingsButton");
        forEachPanel(true, [&](const std::string& opener, Ref<Node> shown) {
            const Rect list = part(shown, "ScrollView")->get<RectNode>()->screenRect();
            // Without a shown row this stays at -1, which passes the first check below but falls
            // short in the second, provided the list's top lies more than a row step above the
            // screen's bottom.
            float top = -1;
            for (const Ref<Node> row : part(shown, "ScrollView/Content")->children()) {
                if (row->activeInHierarchy() && row->get<Selectable>()) {
                    top = std::max(top, row->get<RectNode>()->screenRect().max().y);
                }
            }
            // The two checks pin the top row from both sides: it may not stick out above the list,
            // nor begin more than one row step below the list's top.
            EXPECT_LE(top, list.max().y + 1) << opener << ", " << edition;
            EXPECT_GE(top, list.max().y - kMenuRowStep) << opener << ", " << edition << ": no empty row above";
        });
    }
}

TEST_F(SettingsAudioTest, EverySettingsPanelIsAsShortAsItsRowsAllowAndHidesWhatStandsBehindIt) {
    for (const auto& [options, edition] : editions()) {
        startOnTitle(options);
        press("SettingsButton");
        runFrames(2);
        const Ref<RectNode> hub = menu().settings->get<RectNode>();
        const Rect buttons = part(menu().node(), "MainButtons/PanelEdges")->get<RectNode>()->screenRect();
        EXPECT_TRUE(holds(hub->screenRect(), buttons)) << edition << ": the title's buttons wait behind the hub";
        // The hub ends under its hint line, unless it must reach down to hide the buttons.
        const bool hubDownToButtons = std::abs(hub->screenRect().y - buttons.y) <= 1;
        // The loop's variable named options does not hide the namespace of that name, because a
        // name before :: is looked up among namespaces and types only.
        EXPECT_TRUE(roomBelowRows(menu().settings) <= options::kSettingsList.bottom + 1 || hubDownToButtons)
            << edition << ": the hub has " << roomBelowRows(menu().settings) << " empty below its rows";
        forEachPanel(false, [&](const std::string& opener, Ref<Node> shown) {
            const Ref<RectNode> frame = shown->get<RectNode>();
            EXPECT_TRUE(holds(frame->screenRect(), hub->screenRect()))
                << opener << ", " << edition << ": the hub stays open behind the panel, out of sight";
            // A panel at full height counts as one that scrolls and is excused from the checks on
            // empty room and on the hidden scrollbar.
            const bool scrolls = frame->height() >= kMenuPanelSize.y - 1;
            const bool asTallAsHub = std::abs(frame->height() - hub->height()) <= 1;
            EXPECT_TRUE(scrolls || asTallAsHub || roomBelowRows(shown) <= options::kSettingsList.bottom + 1)
                << opener << ", " << edition << ": " << roomBelowRows(shown) << " empty below the rows";
            if (!scrolls) {
                EXPECT_FALSE(part(shown, "Scrollbar")->activeSelf()) << opener << ", " << edition;
            }
        });
        // Without this check an audio panel grown to full height would count as scrolling above
        // and pass unnoticed.
        EXPECT_LT(menu().settingsAudio->get<RectNode>()->height(), kMenuPanelSize.y)
            << edition << ": the audio panel's few rows need no tall panel";
    }
}

TEST_F(SettingsAudioTest, EscapeWalksBackThroughTheSettingsToThePauseMenuAndThenToPlay) {
    startInArena();
    // The last argument is the hub row that must be selected once the panel has closed, here the
    // same row that opened it.
    escapeBackToPlayFrom("AudioButton", menu().settingsAudio, "AudioButton");
}

TEST_F(SettingsAudioTest, OnTheTitleEscapeClosesAQuestionThenTheHubAndThenNothing) {
    startOnTitle();
    press("SettingsButton");
    // The question is put up directly over the open hub, which gives Escape two layers to close
    // before it reaches the bare title.
    menu().yesNoType = "ResetControlsWarning";
    menu().OpenYesNoScreen();
    tap(Key::Escape);
    EXPECT_FALSE(menu().yesNoScreen->activeSelf());
    EXPECT_TRUE(menu().settings->activeSelf());
    tap(Key::Escape);
    EXPECT_FALSE(menu().settings->activeSelf());
    EXPECT_EQ(selected(), "SettingsButton");
    tap(Key::Escape);
    EXPECT_TRUE(menu().onMenuReal) << "the title stays";
}

}  // namespace
}  // namespace gorvanth
