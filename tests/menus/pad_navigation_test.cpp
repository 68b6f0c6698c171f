// The pad on the title and pause menus: each panel's ring going down and up, the sideways changes, the presses, and
// the driver that decides when a pad's steps and presses count.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Puts the menu's selection on a control, moves or presses it as a pad would, and checks where it
// lands or what has changed. Some tests call SelectUp(), SelectDown() and the like directly, which
// tries the step rules alone. Others go through GamepadNavigation(), which adds what depends on
// the player and the frame: whether a pad is in use, hidden controls, the blockSelect latch and
// the help text. Both ways work on the same curSelected of the menu, and the driver also reads the
// stick directions kept in playerControl. A test of the driver's steps starts the title first,
// then calls padPlayer(), then selects.
class PadNavigationTest : public GameTest {
protected:
    // Goes through gc at each call and keeps no reference, so a test that starts the title several
    // times works on the menu of the latest start.
    static MenuGUI& menu() { return *gc->menuGUI; }

    // Writes curSelected directly, so no step rule runs and no sound or scroll comes from getting
    // there. The search starts at the given panel because a name can occur in more than one:
    // MultiplayerLANButton stands both in the online menu and in the phone's server notice.
    static void select(const Ref<Node>& panel, std::string_view name) {
        const Ref<Selectable> control = componentOf<Selectable>(findBelow(panel, name));
        if (!control) {
            fail(fmt::format("no {} to select", name));
        }
        // Set only after the lookup, and from a Selectable: a node that has the name but no such
        // component counts as not found.
        menu().curSelected = control;
    }

    /// Goes once round a ring from its first control, down and then up, and lists where each step landed.
    static void expectRing(const Ref<Node>& panel, const std::vector<std::string>& ring, const std::string& label) {
        // Signed, so that the index arithmetic with the int step below stays in one type. A ring
        // must have at least one entry, as ring[0] is read and count is a divisor.
        const int count = static_cast<int>(ring.size());
        select(panel, ring[0]);
        // Down within one column leads to the row below, but for the one wrap from the bottom back to the top.
        std::string climbs;
        int climbCount = 0;
        // The modulo brings the last step home: with five entries, steps 1 to 4 land on ring[1] to
        // ring[4] and step 5 on ring[0]. That also leaves the selection at the start, which the
        // way up relies on, as it does not select again.
        for (int step = 1; step <= count; ++step) {
            // The node is taken before the step because SelectDown() replaces curSelected; either
            // side may be empty, and then the pair is left out of the position check.
            const Ref<Node> before = menu().curSelected ? menu().curSelected->node() : Ref<Node>();
            menu().SelectDown();
            EXPECT_EQ(selected(), ring[step % count]) << label << ": down, step " << step;
            const Ref<Node> after = menu().curSelected ? menu().curSelected->node() : Ref<Node>();
            // Positions are compared only while both controls show. A ring may name controls that
            // are hidden in the state under test, and where those lie says nothing about what a
            // player sees.
            if (before && after && before->activeInHierarchy() && after->activeInHierarchy()) {
                const Rect from = before->get<RectNode>()->screenRect();
                const Rect to = after->get<RectNode>()->screenRect();
                // Screen y grows upwards, so a larger y after a step down means that the selection
                // climbed. Centres less than 5 apart sideways count as one column; a step into
                // another column may well go up and is not counted.
                if (std::abs(from.center().x - to.center().x) < 5 && to.center().y > from.center().y) {
                    climbs += " " + before->name + " to " + after->name;
                    ++climbCount;
                }
            }
        }
        // At most one and not exactly one: a ring whose last and first controls stand in different
        // columns, or are not both visible, wraps without a counted climb. The names gathered on
        // the way show which steps climbed when there are more.
        EXPECT_LE(climbCount, 1) << label << ": down climbs from" << climbs;
        // The same ring backwards: with five entries, step 1 up from ring[0] gives (5 - 1) % 5,
        // the last entry, and step 5 gives 0, the first again.
        for (int step = 1; step <= count; ++step) {
            menu().SelectUp();
            EXPECT_EQ(selected(), ring[(count - step) % count]) << label << ": up, step " << step;
        }
    }

    // Must come after the start of the game, which is where playerAgent is to be had. Tests that
    // call SelectUp() or SelectDown() themselves do without it, as the check for a pad lies in the
    // driver.
    static void padPlayer() { gc->playerAgent->controllerType = "Gamepad"; }

    /// One frame of the driver with player 1's stick stepping that way.
    static void padStep(std::string direction) {
        // The direction is put in by hand, read by one call of the driver and set back to "None",
        // so that one padStep() is one step and a later frame does not find the stick still
        // pushed. "S" steps down and "N" up.
        gc->playerControl->analogNEWSDir[0] = std::move(direction);
        menu().GamepadNavigation();
        gc->playerControl->analogNEWSDir[0] = "None";
    }
};

// One panel's expected ring with the way to reach it. The opener is a plain function pointer, so
// its lambda can capture nothing and is handed the menu instead.
struct RingCase {
    const char* label;
    Edition edition;
    void (*open)(MenuGUI&);
    // A pointer to the member and not the node itself, since the table is built before any title
    // has been started. It is null for the title, whose controls lie below the menu's own node.
    Ref<Node> MenuGUI::* panel;
    // In the order that down visits them; the first entry is where the walk starts, and the last
    // must lead back to it.
    std::vector<std::string> ring;
};

TEST_F(PadNavigationTest, EveryPanelsRingGoesRoundBothWays) {
    const RingCase cases[] = {
        {.label = "title",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& /*menu*/) {},
         .panel = nullptr,
         .ring = {"StartNewGame", "SettingsButton", "ReadThisButton", "GiveFeedback", "Quit"}},
        {.label = "game start",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenGameStartMenu(); },
         .panel = &MenuGUI::gameStartMenuContent,
         .ring = {"QuickStartButton", "HomeBaseButton", "MultiplayerMenuButton", "DailyRunButton",
                  "CustomContentMenuButton", "GoBackButtonGameStartMenu"}},
        {.label = "settings",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenSettings(); },
         .panel = &MenuGUI::settingsContent,
         .ring = {"GameplayButton", "ControlSetupButton", "GraphicsButton", "AudioButton", "TwitchButton",
                  "LanguagesButton", "DoneButtonSettings"}},
        {.label = "gameplay",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenSettingsGameplay(); },
         .panel = &MenuGUI::settingsGameplayContent,
         .ring = {"ScreenShakeButton",
                  "FreezeFrameButton",
                  "BloodButton",
                  "ProfanityFilterButton",
                  "AlienFXButton",
                  "FontSelectionButton",
                  "CoopCameraButton",
                  "FourPlayerCameraButton",
                  "DamageNumbersButton",
                  "ObjectGlowButton",
                  "ShowPlayerIdentifierButton",
                  "ShowNPCIdentifierButton",
                  "TimerOnButton",
                  "MinimapButton",
                  "AutoAimButton",
                  "AutoSortInventoryButton",
                  "AutoEquipWeaponsButton",
                  "PvpButton",
                  "EndLevelTimerButton",
                  "SlowMotionMenus1PButton",
                  "SlowMotionCinematic1PButton",
                  "ChangeSaveSlotButton",
                  "DeleteSaveDataButton",
                  "ResetDefaultsButtonGameplay",
                  "DoneButtonGameplay"}},
        {.label = "phone gameplay",
         .edition = Edition::Phone,
         .open = [](MenuGUI& menu) { menu.OpenSettingsGameplay(); },
         .panel = &MenuGUI::settingsGameplayContent,
         .ring = {"ScreenShakeButton", "DamageNumbersButton", "ObjectGlowButton", "ShowPlayerIdentifierButton",
                  "ShowNPCIdentifierButton", "TimerOnButton", "MinimapButton", "AutoAimButton",
                  "AutoEquipWeaponsButton", "PvpButton", "EndLevelTimerButton", "SlowMotionCinematic1PButton",
                  "ChangeSaveSlotButton", "DeleteSaveDataButton", "ResetDefaultsButtonGameplay", "peace",
                  "FrameUpdate"}},
        {.label = "graphics",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenSettingsGraphics(); },
         .panel = &MenuGUI::settingsGraphicsContent,
         .ring = {"ResolutionButton", "FullScreenButton", "MonitorNumButton", "LightingButton", "VSyncButton",
                  "SoftwareCursorButton", "ResetDefaultsButtonGraphics", "DoneButtonGraphics"}},
        {.label = "audio",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenSettingsAudio(); },
         .panel = &MenuGUI::settingsAudioContent,
         .ring = {"MusicVolumeButton", "SFXVolumeButton", "SoundWhenUnfocusedButton", "ResetDefaultsButtonAudio",
                  "DoneButtonAudio"}},
        {.label = "languages",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenSettingsLanguages(); },
         .panel = &MenuGUI::settingsLanguagesContent,
         .ring = {"EnglishButton", "ChineseButton", "GermanButton", "SpanishButton", "BrazilianButton", "RussianButton",
                  "FrenchButton", "KoreanButton", "FanTranslationsOnButton", "DoneButtonLanguages"}},
        {.label = "stream votes",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.settingsTwitch->setActive(true); },
         .panel = &MenuGUI::settingsTwitchContent,
         .ring = {"TwitchOnButton", "TwitchNameButton", "TwitchChannelButton", "TwitchOAuthButton",
                  "TwitchVoteDurationButton", "TwitchTraitsButton", "TwitchLevelFeelingsButton", "TwitchRewardsButton",
                  "ResetDefaultsButtonTwitch", "DoneButtonTwitch"}},
        {.label = "control set-up",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenControlSetup(); },
         .panel = &MenuGUI::controlSetupContent,
         .ring = {"ControllerTypeButton", "ControlSetup2Button", "ControlSetup3Button", "TrackpadModeButton",
                  "ButtonImagesG1Button", "CameraSpeedKeyboardButton", "CameraSpeedG1Button", "VibrationG1Button",
                  "CameraSpeedG2Button", "VibrationG2Button", "CameraSpeedG3Button", "VibrationG3Button",
                  "CameraSpeedG4Button", "VibrationG4Button", "ResetDefaultsButtonControlSetup",
                  "DoneButtonControlSetup"}},
        {.label = "game type",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenGameTypeSelect("QuickStartCustomChunks"); },
         .panel = &MenuGUI::gameTypeSelect,
         .ring = {"StartButtonGameType", "StartButtonGameType2", "StartBackButtonGameType"}},
        {.label = "character select",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.characterSelect->setActive(true); },
         .panel = &MenuGUI::characterSelect,
         .ring = {"StartButton", "StartButton2", "StartButton3", "StartButton4", "StartBackButton"}},
        {.label = "multiplayer",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenMultiplayerMenu(); },
         .panel = &MenuGUI::multiplayerMenuContent,
         .ring = {"MultiplayerHostButton", "MultiplayerJoinButton", "MultiplayerLANButton",
                  "MultCustomContentMenuButton", "GoBackButtonMultiplayerMenu"}},
        {.label = "host",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenMultiplayerHost(); },
         .panel = &MenuGUI::multiplayerHostContent,
         .ring = {"HostNameButton", "HostPlayerNameButton", "HostPasswordButton", "PlayerLimitButton",
                  "LevelHostButton", "StartHostMatchButton", "GoBackButtonMultiplayerHost"}},
        {.label = "LAN",
         .edition = Edition::Desktop,
         .open = [](MenuGUI& menu) { menu.OpenMultiplayerLAN(); },
         .panel = &MenuGUI::multiplayerLANContent,
         .ring = {"LANPlayerNameButton", "LANHostPortButton", "LevelLANButton", "StartLANHostButton",
                  "LANClientAddressButton", "LANClientPortButton", "StartLANClientButton",
                  "GoBackButtonMultiplayerLAN"}},
    };
    // Each case starts its own title, so the edition is the case's and no panel is left open from
    // the one before.
    for (const RingCase& ring : cases) {
        SCOPED_TRACE(ring.label);
        startOnTitle({.edition = ring.edition});
        ring.open(menu());
        // The member is read only here, after the panel has been opened, and from the menu that
        // this case started.
        expectRing(ring.panel ? menu().*ring.panel : menu().node(), ring.ring, ring.label);
    }
}

// Five entries where the desktop's ring above has seven: TwitchButton and LanguagesButton are left
// out, so down from AudioButton has to reach DoneButtonSettings in one step. The steps go through
// the driver, hence padPlayer().
TEST_F(PadNavigationTest, TheChineseDesktopsSettingsRingGoesRoundTheEntriesItShows) {
    startOnTitle({.chinese = true});
    padPlayer();
    menu().OpenSettings();
    const std::vector<std::string> ring = {"GameplayButton", "ControlSetupButton", "GraphicsButton", "AudioButton",
                                           "DoneButtonSettings"};
    select(menu().settingsContent, ring[0]);
    for (std::size_t step = 1; step <= ring.size(); ++step) {
        padStep("S");
        EXPECT_EQ(selected(), ring[step % ring.size()]) << "down, step " << step;
    }
    // The step stops at the ring's size, so the unsigned difference cannot fall below zero: step 1
    // gives entry 4, step 5 entry 0.
    for (std::size_t step = 1; step <= ring.size(); ++step) {
        padStep("N");
        EXPECT_EQ(selected(), ring[(ring.size() - step) % ring.size()]) << "up, step " << step;
    }
}

TEST_F(PadNavigationTest, TheLanguagesRingPutsTheBarAtTheTopAndTheBottomWhereItWraps) {
    startOnTitle();
    menu().OpenSettingsLanguages();
    // The bar that the pad scrolls, whichever the panel hands it.
    menu().curScrollBar = menu().settingsLanguagesContent->addChild("Bar")->add<ScrollBar>();
    // Starts halfway, so that neither the 1 nor the 0 expected below can be there already: each
    // has to be written by the step that wraps.
    menu().curScrollBar->setValue(0.5F);
    select(menu().settingsLanguagesContent, "DoneButtonLanguages");
    // Down from the last control wraps to the first and sets the bar to 1, its top; the step back
    // up wraps the other way and sets 0, its bottom.
    menu().SelectDown();
    EXPECT_EQ(selected(), "EnglishButton");
    EXPECT_EQ(menu().curScrollBar->value(), 1);
    menu().SelectUp();
    EXPECT_EQ(selected(), "DoneButtonLanguages");
    EXPECT_EQ(menu().curScrollBar->value(), 0);
}

TEST_F(PadNavigationTest, DownFromResumeOffersTheRestartOnlyOnAFloorThatThisPeerRuns) {
    startInArena();
    menu().OpenMainMenu();
    select(menu().node(), "ResumeGame");
    menu().SelectDown();
    EXPECT_EQ(selected(), "StartNewGame");
    // Only the level's type changes while the menu stays open, so the rule has to look at it when
    // the step is taken and not when the menu opens. StartNewGame is then passed over both ways:
    // down from ResumeGame and up from SettingsButton.
    gc->levelType = "HomeBase";
    select(menu().node(), "ResumeGame");
    menu().SelectDown();
    EXPECT_EQ(selected(), "SettingsButton");
    menu().SelectUp();
    EXPECT_EQ(selected(), "ResumeGame");
}

// The step rules go by the control's name, and this name is in none of them. The selection must
// then stay where it is and not become empty, up as well as sideways, and the sound of a move
// still plays.
TEST_F(PadNavigationTest, AControlWithoutARuleStaysButStillSounds) {
    startOnTitle();
    const Ref<Node> stray = menu().node()->addChild("NoSuchControl");
    menu().curSelected = stray->add<Selectable>();
    menu().SelectUp();
    EXPECT_EQ(selected(), "NoSuchControl");
    EXPECT_TRUE(gc->audioHandler->IsPlaying(gc->playerAgent, "MenuMove"));
    menu().SelectRight();
    EXPECT_EQ(selected(), "NoSuchControl");
}

// Follows the title's ring: the first step goes to the next control, the second finds
// ReadThisButton hidden and goes one further.
TEST_F(PadNavigationTest, APadStepsOnceAFrameOfItsStepAndSkipsAHiddenControl) {
    startOnTitle();
    padPlayer();
    select(menu().node(), "StartNewGame");
    padStep("S");
    EXPECT_EQ(selected(), "SettingsButton");
    menu().node()->find("ReadThisButton")->setActive(false);
    padStep("S");
    EXPECT_EQ(selected(), "GiveFeedback") << "a hidden control is stepped over once";
    // A direct step, to rest on Quit while it still shows. Hiding it only afterwards is what
    // leaves the selection on a hidden control.
    menu().SelectDown();
    EXPECT_EQ(selected(), "Quit");
    // Resting on a hidden control, player 1 cannot move at all.
    menu().node()->find("Quit")->setActive(false);
    padStep("N");
    EXPECT_EQ(selected(), "Quit");
}

TEST_F(PadNavigationTest, AStickHeldAsTheMenuOpensCountsOnlyOnceLetGo) {
    startOnTitle();
    padPlayer();
    select(menu().node(), "StartNewGame");
    // Set by hand, as no real stick is held here. It comes after the title has started, so that
    // the start cannot change it before the first step.
    menu().blockSelect = true;
    // The frame on which the stick is found at rest lifts the latch but moves nothing.
    padStep("S");
    EXPECT_EQ(selected(), "StartNewGame");
    EXPECT_FALSE(menu().blockSelect);
    // The same call as before, now with the latch lifted: of two equal steps only the second
    // moves.
    padStep("S");
    EXPECT_EQ(selected(), "SettingsButton");
}

TEST_F(PadNavigationTest, OnTheTitleOnlyPlayerOnePressesButEveryPlayerMoves) {
    startOnTitle();
    padPlayer();
    select(menu().node(), "StartNewGame");
    // Index 1 is player 2. It is written out here, with its own reset, because padStep() drives
    // index 0; the selection that moves is the one that player 1 also uses.
    gc->playerControl->analogNEWSDir[1] = "S";
    menu().GamepadNavigation();
    gc->playerControl->analogNEWSDir[1] = "None";
    EXPECT_EQ(selected(), "SettingsButton");
}

TEST_F(PadNavigationTest, OnTheTitleASecondPadsStickStepsTheSelectionThroughTheInputLayer) {
    // The title hands the one pad that is plugged in to player 2, player 1 being on the keys then; player 1 is made a
    // pad player afterwards, as the menu steps only for a pad.
    constexpr int kPad = 7;
    // Posted before the title starts, so that the pad is already there when the title hands out
    // the pads.
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    startOnTitle();
    padPlayer();
    select(menu().node(), "StartNewGame");
    // Only posts the event; the stick's new position reaches the menu in the frames run after it.
    const auto stick = [](float y) {
        engine::Input::post(
            engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::LeftStickY, .value = y});
    };
    // Pushed down for four frames and then let go for four. The selection must move once for the
    // push and not once for each frame, or it would end further along than SettingsButton.
    stick(-1);
    runFrames(4);
    stick(0);
    runFrames(4);
    EXPECT_EQ(selected(), "SettingsButton") << "one push, one step";
    // The selection rests on SettingsButton, so a press that counted would open the settings. A
    // goes down and up again with frames between, which makes it a whole press.
    engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::A, .value = 1});
    runFrames(2);
    engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::A, .value = 0});
    runFrames(2);
    EXPECT_FALSE(menu().settings->activeSelf()) << "the title takes only player 1's presses";
}

// Left must lower the volume and right must take back exactly as much, whatever the size of a
// step. The volume at the start has to be above its lowest, or left would have nowhere to go.
TEST_F(PadNavigationTest, SidewaysChangesTheSettingUnderTheSelection) {
    startOnTitle();
    menu().OpenSettingsAudio();
    const int volume = gc->sessionDataBig->musicVolume;
    select(menu().settingsAudioContent, "MusicVolumeButton");
    menu().SelectLeft();
    EXPECT_LT(gc->sessionDataBig->musicVolume, volume);
    menu().SelectRight();
    EXPECT_EQ(gc->sessionDataBig->musicVolume, volume);

    menu().OpenSettingsGraphics();
    const bool full = gc->sessionDataBig->fullScreen;
    // A setting with two states has no lower or higher, so each sideways step flips it, and left
    // followed by right ends where it began.
    select(menu().settingsGraphicsContent, "FullScreenButton");
    menu().SelectLeft();
    EXPECT_NE(gc->sessionDataBig->fullScreen, full) << "left toggles too";
    menu().SelectRight();
    EXPECT_EQ(gc->sessionDataBig->fullScreen, full);
}

TEST_F(PadNavigationTest, ThePadsBindingsAreTwoColumnsWithTheirEndsLeadingOut) {
    startOnTitle();
    menu().OpenControlSetup();
    const Ref<Node> page = findBelow(menu().node(), "GamepadControls");
    // Stops the test here, since the selections below search in this page.
    ASSERT_TRUE(page);
    // KeyStats is the last row of the first column: right goes across to KeyMenuJ, left comes
    // back, and up goes to KeyQuests.
    select(page, "KeyStats");
    menu().SelectRight();
    EXPECT_EQ(selected(), "KeyMenuJ");
    menu().SelectRight();
    EXPECT_EQ(selected(), "KeyMenuJ") << "right on the second column does nothing";
    menu().SelectLeft();
    EXPECT_EQ(selected(), "KeyStats");
    menu().SelectUp();
    EXPECT_EQ(selected(), "KeyQuests");
    // Two steps: the first returns from KeyQuests to KeyStats, the second leaves the column at its
    // end for the panel's done button.
    menu().SelectDown();
    menu().SelectDown();
    EXPECT_EQ(selected(), "DoneButtonControlSetup");
    // The other end: up from the top of the column leaves the bindings as well, for
    // ResetControlsButton.
    select(page, "KeySelectUp");
    menu().SelectUp();
    EXPECT_EQ(selected(), "ResetControlsButton");
}

// Unlike the rings, the answers do not wrap: left on YesButton and right on NoButton stay put, so
// holding a direction cannot swing from one answer to the other.
TEST_F(PadNavigationTest, SidewaysOnAQuestionMovesBetweenItsAnswers) {
    startOnTitle();
    menu().yesNoType = "QuitGameDemo";
    menu().OpenYesNoScreen();
    select(menu().yesNoScreen, "YesButton");
    menu().SelectLeft();
    EXPECT_EQ(selected(), "YesButton");
    menu().SelectRight();
    EXPECT_EQ(selected(), "NoButton");
    menu().SelectRight();
    EXPECT_EQ(selected(), "NoButton");
    menu().SelectLeft();
    EXPECT_EQ(selected(), "YesButton");
}

TEST_F(PadNavigationTest, TheTouchButtonSizeStepsByAOneTwentiethBothWays) {
    startOnTitle({.edition = Edition::Phone});
    menu().OpenSettingsGameplay();
    const Ref<Slider> bar = componentOf<Slider>(findBelow(menu().settingsGameplayContent, "UI Scale Bar"));
    ASSERT_TRUE(bar);
    // Starts between two twentieths on purpose. Right goes to 0.55 and not to 0.57, so the step
    // lands on a multiple of 0.05 and does not simply add it; the two steps left then give 0.50
    // and 0.45.
    bar->setValue(0.52F);
    select(menu().settingsGameplayContent, "MobileButtonsSize");
    menu().SelectRight();
    EXPECT_FLOAT_EQ(bar->value(), 0.55F);
    menu().SelectLeft();
    menu().SelectLeft();
    EXPECT_FLOAT_EQ(bar->value(), 0.45F);
    // At the full size a step to the right changes nothing.
    bar->setValue(1);
    menu().SelectRight();
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

// No frame is run between a press and its check, so each panel must open or close within
// SelectButton() itself. The selection is set anew before each press, which keeps the test apart
// from where a panel puts it on opening.
TEST_F(PadNavigationTest, APressCallsTheSelectedControlsOperation) {
    startOnTitle();
    select(menu().node(), "StartNewGame");
    menu().SelectButton();
    ASSERT_TRUE(menu().gameStartMenu->activeSelf());
    select(menu().gameStartMenuContent, "GoBackButtonGameStartMenu");
    menu().SelectButton();
    EXPECT_FALSE(menu().gameStartMenu->activeSelf());
    menu().OpenSettings();
    select(menu().settingsContent, "AudioButton");
    menu().SelectButton();
    EXPECT_TRUE(menu().settingsAudio->activeSelf());
    select(menu().settingsAudioContent, "DoneButtonAudio");
    menu().SelectButton();
    EXPECT_FALSE(menu().settingsAudio->activeSelf());
}

TEST_F(PadNavigationTest, AQuickStartByPadGoesWhereAClickGoes) {
    // The desktop's quick start chooses the character first; the phone's goes to the home base and chooses there.
    startOnTitle();
    menu().OpenGameStartMenu();
    select(menu().gameStartMenuContent, "QuickStartButton");
    menu().SelectButton();
    EXPECT_TRUE(menu().characterSelect->activeSelf());
    EXPECT_EQ(menu().charSelectType, "QuickStart");
    // A static flag, kept outside the menu. The desktop's quick start must leave it down, as the
    // route through the home base is the phone's.
    EXPECT_FALSE(MobileControllerManager::PressedQuickStart);
}

TEST_F(PadNavigationTest, OnTheCreditsAPadScrollsThemAndItsPressGoesBack) {
    startOnTitle();
    padPlayer();
    select(menu().node(), "ReadThisButton");
    menu().SelectButton();
    // The credits are given time to come up and take the selection before either is looked at.
    runFor(0.5s);
    ASSERT_TRUE(menu().creditsMenu->activeSelf());
    EXPECT_EQ(selected(), "DoneButtonCreditsMenu");
    // Held as a Ref of its own, so that the checks after each step read the same bar.
    const Ref<ScrollBar> bar = menu().curScrollBar;
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->value(), 1) << "the credits open at their top";
    padStep("S");
    // The bar stands at 1 at the top and falls on the way down, so the distance scrolled is 1 less
    // its value.
    const float step = 1 - bar->value();
    EXPECT_GT(step, 0) << "down scrolls towards their end";
    EXPECT_LT(step, 0.5F) << "by a line or so, not by half of them";
    EXPECT_EQ(selected(), "DoneButtonCreditsMenu");
    padStep("N");
    EXPECT_FLOAT_EQ(bar->value(), 1);
    // Besides closing the credits, the press must put the selection back on the button that opened
    // them, so that the pad goes on from there.
    menu().SelectButton();
    EXPECT_FALSE(menu().creditsMenu->activeSelf());
    EXPECT_EQ(selected(), "ReadThisButton");
}

TEST_F(PadNavigationTest, OnThePhoneUpAndDownFromTheLanButtonGoToTheServerNoticesClose) {
    startOnTitle({.edition = Edition::Phone});
    menu().OpenGameStartMenu();
    menu().OpenMultiplayerMenu();
    const Ref<Node> notice = MobileControllerManager::Instance()->fakeServerNotice->node();
    ASSERT_TRUE(notice->activeInHierarchy()) << "the online menu puts the server's notice up";
    // Down is tried first, then up. The selection is put back on the LAN button each time, since
    // the step before has left it on Close.
    for (const bool up : {false, true}) {
        select(menu().multiplayerMenuContent, "MultiplayerLANButton");
        up ? menu().SelectUp() : menu().SelectDown();
        EXPECT_EQ(selected(), "Close") << up;
        EXPECT_TRUE(menu().curSelected->node()->parent() == notice) << up << ": the notice's own button";
    }
    // Sideways from Close goes to the notice's way online beside it, or to the menu's while the notice shows none.
    const Ref<Node> noticesWayOnline = notice->find("MultiplayerLANButton");
    // Both buttons bear the same name, so the name alone cannot tell which was reached; the parent
    // does. It is the notice while its own button shows, and the menu's content once that one is
    // hidden.
    for (const bool offered : {true, false}) {
        noticesWayOnline->setActive(offered);
        select(notice, "Close");
        menu().SelectRight();
        EXPECT_EQ(selected(), "MultiplayerLANButton") << offered;
        EXPECT_TRUE(menu().curSelected->node()->parent() == (offered ? notice : menu().multiplayerMenuContent))
            << offered;
    }
}

TEST_F(PadNavigationTest, TheHelpTextFollowsTheSelectionOnlyForAPad) {
    startOnTitle();
    select(menu().node(), "SettingsButton");
    // Emptied first, so that anything found in it later was put there by the driver. The first
    // call comes before padPlayer() and must leave it empty; the second makes it equal to
    // curSelected.
    menu().prevSelected = {};
    menu().GamepadNavigation();
    EXPECT_FALSE(menu().prevSelected) << "without a pad the driver stops before the help text";
    padPlayer();
    menu().GamepadNavigation();
    EXPECT_EQ(menu().prevSelected, menu().curSelected);
}

}  // namespace
}  // namespace gorvanth
