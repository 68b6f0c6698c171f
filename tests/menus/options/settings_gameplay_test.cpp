// The gameplay panel: its cycles and toggles, the changes that wait for its close (font, save slot), its reset, and
// the phone's rows that live in preferences.
#include <set>

#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/options_menu_test.h"
#include "menus/widgets/menu_scrolling_helper.h"
#include "platform/quornel_qelv_sdk.h"
#include "progression/unlocks.h"
#include "save/save_load.h"
#include "save/settings_save_data.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Adds two helpers to the shared options-menu fixture. Starting the game is left to each test,
// because some of them must store settings or preferences, or pick an edition, before the start
// reads them.
class SettingsGameplayTest : public OptionsMenuTest {
protected:
    // Expects a popup that has a child named "Text" with a Label on it. Nothing is checked on the
    // way, so call it after the popup is known to be open.
    static std::string popupText(Ref<Node> popup) { return popup->find("Text")->get<Label>()->text; }

    // Walks to the panel through the hub, as a player would. The hub's row is named
    // "SettingsButton" on the title and "ReadThisButton" in the menu during play, so one of those
    // two menus must already be open. A failed ASSERT here returns only from this helper: the
    // failure is recorded, but the calling test goes on.
    void openGameplay() {
        press(menu().titleScreen ? "SettingsButton" : "ReadThisButton");
        press("GameplayButton");
        ASSERT_TRUE(menu().settingsGameplay->activeSelf());
    }
};

TEST_F(SettingsGameplayTest, EveryRowsHintStaysOnTheOneLineThatThePanelHasForIt) {
    startOnTitle();
    press("SettingsButton");
    // Pointers to members let one loop serve all six panels: each node is read from the live menu
    // only when its turn comes, and the hub row says which button leads to it.
    const struct {
        const char* hubRow;
        Ref<Node> MenuGUI::* panel;
        Ref<Node> MenuGUI::* content;
    } panels[] = {
        {"GameplayButton", &MenuGUI::settingsGameplay, &MenuGUI::settingsGameplayContent},
        {"GraphicsButton", &MenuGUI::settingsGraphics, &MenuGUI::settingsGraphicsContent},
        {"AudioButton", &MenuGUI::settingsAudio, &MenuGUI::settingsAudioContent},
        {"ControlSetupButton", &MenuGUI::controlSetup, &MenuGUI::controlSetupContent},
        {"TwitchButton", &MenuGUI::settingsTwitch, &MenuGUI::settingsTwitchContent},
        {"LanguagesButton", &MenuGUI::settingsLanguages, &MenuGUI::settingsLanguagesContent},
    };
    // Counts the hints that were really measured. Without the check at the end, a list with no
    // rows or rows without hints would let the test pass having compared nothing.
    int hints = 0;
    for (const auto& entry : panels) {
        press(entry.hubRow);
        const Ref<Node> panel = menu().*entry.panel;
        ASSERT_TRUE(panel->activeSelf()) << entry.hubRow;
        const Ref<Label> line = part(panel, "InstructionText")->get<Label>();
        for (const Ref<Selectable>& row : (menu().*entry.content)->getAllInChildren<Selectable>()) {
            // The hover handler is called by row name, with no pointer involved, so rows scrolled
            // out of view are measured too. A row that leaves the line empty has no hint and is
            // skipped.
            menu().MousedOverInstructionText(row->node()->name);
            if (line->text.empty()) {
                continue;
            }
            ++hints;
            // Two separate limits: the text may not wrap to a second line, and its drawn height
            // must fit the box made for it, which a single line in too large a font would break.
            EXPECT_EQ(line->lineCount(), 1) << row->node()->name << ": " << line->text;
            EXPECT_LE(line->shownSize().y, line->node()->get<RectNode>()->height()) << row->node()->name;
        }
        // Closing the panel leads back to the hub, where the next turn's row is pressed. If the
        // panel stayed open, the later presses would say nothing useful, hence the ASSERT.
        menu().CloseCurrentMenu();
        ASSERT_FALSE(panel->activeSelf()) << entry.hubRow;
    }
    EXPECT_GT(hints, 30) << "the rows told what they do";
}

TEST_F(SettingsGameplayTest, TheRowUnderThePointerTellsWhatItDoesInALineInsideThePanel) {
    startOnTitle();
    openGameplay();
    runFrames(2);
    const Ref<Node> row = part(menu().settingsGameplay, "ScreenShakeButton");
    // The events go straight to the row's node, so the test does not depend on where the mouse
    // stands. The expected text is looked up under the row's name plus "_Instr", which lets the
    // wording change without touching the test.
    engine::UiEvents::sendEnter(row);
    const Ref<Node> line = part(menu().settingsGameplay, "InstructionText");
    EXPECT_EQ(line->get<Label>()->text, gc->nameDB->GetName("ScreenShakeButton_Instr", "Interface"));
    const Rect shown = line->get<RectNode>()->screenRect();
    const Rect panel = menu().settingsGameplay->get<RectNode>()->screenRect();
    const Rect list = part(menu().settingsGameplay, "ScrollView")->get<RectNode>()->screenRect();
    // Screen y grows upward, so max().y is a top edge and y a foot. With a list whose foot is at
    // 200, the line's top may reach 200 at most, while its own foot may not go below the panel's.
    EXPECT_TRUE(shown.y >= panel.y && shown.max().y <= list.y) << "under the list, inside the panel";
    EXPECT_GE(shown.y, 0) << "on the screen";
    engine::UiEvents::sendExit(row);
    EXPECT_TRUE(line->get<Label>()->text.empty()) << "a keyboard player's line empties as the pointer leaves";
}

TEST_F(SettingsGameplayTest, TheWheelAndTheBarScrollTheListDownToItsLastRowWhole) {
    startOnTitle();
    press("SettingsButton");
    EXPECT_FALSE(part(menu().settings, "Scrollbar")->activeSelf()) << "the hub's rows all fit";
    press("GameplayButton");
    ASSERT_TRUE(menu().curScrollBar);
    EXPECT_TRUE(menu().curScrollBar->node()->activeInHierarchy());
    // The bar runs from 1 at the top of the list to 0 at its bottom, so a freshly opened panel
    // stands at 1.
    EXPECT_EQ(menu().curScrollBar->value(), 1);
    const Rect list = part(menu().settingsGameplay, "ScrollView")->get<RectNode>()->screenRect();
    // The pointer is put over the middle of the list before any notch is sent, so the wheel turns
    // above the list it should scroll.
    engine::Input::post(engine::MouseMoveEvent{.position = list.center()});
    runFrames(3);
    // Each notch is given two frames to take effect, sixty in all. The bar is then compared with
    // exactly 0, so notches turned after the end is reached must not carry it past the end.
    for (int notch = 0; notch < 30; ++notch) {
        engine::Input::post(engine::MouseWheelEvent{.notches = -1});
        runFrames(2);
    }
    EXPECT_EQ(menu().curScrollBar->value(), 0) << "the wheel reaches the bottom";
    const Rect done = part(menu().settingsGameplay, "DoneButtonGameplay")->get<RectNode>()->screenRect();
    EXPECT_TRUE(done.y >= list.y && done.max().y <= list.max().y) << "the last row shows whole";
    const Rect title = part(menu().settingsGameplay, "TitleText")->get<RectNode>()->screenRect();
    EXPECT_LE(list.max().y, title.y) << "rows scrolled up go out of sight under the title";
    // Moves the bar itself, to show that the link works in this direction too: the list has to
    // follow the bar. The top edges of the first row and the list may differ by up to 5.
    menu().curScrollBar->setValue(1);
    runFrames(2);
    EXPECT_NEAR(part(menu().settingsGameplay, "ScreenShakeButton")->get<RectNode>()->screenRect().max().y, list.max().y,
                5)
        << "the bar brings the first row back to the top";
}

// Every panel of the hub: each row has its caption, and the wheel brings the lowest row into the list whole, so the
// mouse reaches every row.
TEST_F(SettingsGameplayTest, EachPanelsRowsHaveTheirCaptionsAndTheWheelReachesTheLowest) {
    struct Panel {
        const char* hubRow;
        Ref<Node> MenuGUI::* panel;
        Ref<Node> MenuGUI::* content;
    };
    const Panel panels[] = {
        {"GameplayButton", &MenuGUI::settingsGameplay, &MenuGUI::settingsGameplayContent},
        {"ControlSetupButton", &MenuGUI::controlSetup, &MenuGUI::controlSetupContent},
        {"GraphicsButton", &MenuGUI::settingsGraphics, &MenuGUI::settingsGraphicsContent},
        {"AudioButton", &MenuGUI::settingsAudio, &MenuGUI::settingsAudioContent},
        {"TwitchButton", &MenuGUI::settingsTwitch, &MenuGUI::settingsTwitchContent},
        {"LanguagesButton", &MenuGUI::settingsLanguages, &MenuGUI::settingsLanguagesContent},
    };
    startOnTitle();
    for (const Panel& shown : panels) {
        // The hub is opened anew for each panel, because the end of the loop goes back to the main
        // menu and not to the hub.
        press("SettingsButton");
        press(shown.hubRow);
        const Ref<Node> panel = menu().*shown.panel;
        ASSERT_TRUE(panel && panel->activeInHierarchy()) << shown.hubRow;
        const Rect list = part(panel, "ScrollView")->get<RectNode>()->screenRect();
        engine::Input::post(engine::MouseMoveEvent{.position = list.center()});
        runFrames(3);
        // Every panel gets the same forty notches, whether its list is long or short. The lowest
        // row is looked for only afterwards, since the positions on the screen change with the
        // scrolling.
        for (int notch = 0; notch < 40; ++notch) {
            engine::Input::post(engine::MouseWheelEvent{.notches = -1});
            runFrames(2);
        }
        // The screen's y grows upward: the lowest row is the one whose foot is least.
        Ref<Node> lowest;
        float foot = 0;
        // Picks the row by its measured place, not by its name or its order in the tree. The test
        // for an empty `lowest` lets the first row in: with feet at 140 and 95 neither is below
        // the starting 0, so without it no row would be chosen. With it, 140 is taken first and
        // then 95 replaces it.
        for (const Ref<Selectable> row : (menu().*shown.content)->getAllInChildren<Selectable>()) {
            const Rect box = row->node()->get<RectNode>()->screenRect();
            if (!lowest || box.y < foot) {
                lowest = row->node();
                foot = box.y;
            }
        }
        ASSERT_TRUE(lowest) << shown.hubRow;
        // A label whose text begins with "E_" counts as a missing caption. Labels are gathered
        // from the whole content, so the text of values is checked along with the row names.
        for (const Ref<Label> text : (menu().*shown.content)->getAllInChildren<Label>()) {
            EXPECT_FALSE(text->text.starts_with("E_"))
                << shown.hubRow << ": " << text->node()->name << " " << text->text;
        }
        const Rect box = lowest->get<RectNode>()->screenRect();
        // One unit of slack is allowed at either edge. Both edges are tested, so a row that is cut
        // off at the top fails just as one that stays below the list does.
        EXPECT_TRUE(box.y >= list.y - 1 && box.max().y <= list.max().y + 1)
            << shown.hubRow << ": " << lowest->name << " stays below the list, at " << box.y << " under " << list.y;
        menu().OpenMainMenu();
        runFrames(2);
    }
}

TEST_F(SettingsGameplayTest, TheArrowKeysScrollEachRowTheyStepToIntoView) {
    startOnTitle();
    press("SettingsButton");
    press("GameplayButton");
    const Rect list = part(menu().settingsGameplay, "ScrollView")->get<RectNode>()->screenRect();
    // The list's box is measured once, but the selected row is read again at each call, so the
    // check follows the selection as it moves.
    const auto inView = [&] {
        const Rect row = menu().curSelected->node()->get<RectNode>()->screenRect();
        return row.y >= list.y - 1 && row.max().y <= list.max().y + 1;
    };
    // The bound of thirty steps ends the loop if the selection gets stuck or circles without
    // meeting the last row; the ASSERT after it then reports that. The view is checked after each
    // tap, so the scroll must be done by the time the tap returns.
    for (int step = 0; step < 30 && selected() != "DoneButtonGameplay"; ++step) {
        tap(Key::DownArrow);
        EXPECT_TRUE(inView()) << selected();
    }
    ASSERT_EQ(selected(), "DoneButtonGameplay");
    for (int step = 0; step < 30 && selected() != "ScreenShakeButton"; ++step) {
        tap(Key::UpArrow);
        EXPECT_TRUE(inView()) << selected();
    }
    EXPECT_EQ(selected(), "ScreenShakeButton");
}

// A pad's step onto a row below the view (as the phone's menu takes it, which never scrolls going down) is followed
// for a moment: the list eases down until the row stands near the middle of the view.
TEST_F(SettingsGameplayTest, APadsRowBelowTheViewIsBroughtTowardItsMiddle) {
    startOnTitle();
    press("SettingsButton");
    press("GameplayButton");
    const Ref<Node> view = part(menu().settingsGameplay, "ScrollView");
    const Ref<Node> row = part(menu().settingsGameplay, "DoneButtonGameplay");
    const Rect list = view->get<RectNode>()->screenRect();
    ASSERT_LT(row->get<RectNode>()->screenRect().max().y, list.y) << "the last row starts out of view";
    const auto fromMiddle = [&] { return std::abs(row->position().y - view->position().y); };
    // The selection is set directly instead of by a key, because an arrow key would scroll the row
    // into view itself and leave nothing for the helper to do.
    menu().curSelected = row->get<Selectable>();
    runFrames(10);
    EXPECT_EQ(menu().curScrollBar->value(), 1) << "nothing follows before a pad moves";
    const float before = fromMiddle();
    // Opens the short time in which the list follows the selected row. Before this call ten frames
    // pass with the row selected and the bar still at 1, which shows that selecting alone does not
    // scroll.
    MenuScrollingHelper::RefreashRollingAbleTime();
    runFor(0.7s);
    EXPECT_LT(menu().curScrollBar->value(), 1);
    // Asks for clear progress, not for an exact stop: a row that began 400 from the middle must
    // now be less than 200 from it.
    EXPECT_LT(fromMiddle(), before / 2) << "the row came toward the middle";
    // The value is noted after 0.7 seconds and must be exactly the same half a second later.
    // Following for longer than that, or easing on without end, would break this.
    const float value = menu().curScrollBar->value();
    runFor(0.5s);
    EXPECT_EQ(menu().curScrollBar->value(), value) << "and the list rests once the moment has passed";
}

TEST_F(SettingsGameplayTest, ScreenShakeCyclesBothWaysAndEveryRowShowsItsValue) {
    startOnTitle();
    openGameplay();
    EXPECT_EQ(selected(), "ScreenShakeButton") << "the desktop has no frame-rate row";
    EXPECT_EQ(menu().curNumChoices, 25);
    const std::pair<const char*, const char*> shown[] = {
        {"ScreenShakeButton", "High"}, {"BloodButton", "On"},       {"FontSelectionButton", "Standard"},
        {"CoopCameraButton", ""},      {"FreezeFrameButton", "On"}, {"MinimapButton", "On"},
        {"AutoAimButton", "On"},       {"TimerOnButton", "Off"},    {"ChangeSaveSlotButton", "1"},
    };
    for (const auto& [row, text] : shown) {
        if (*text != '\0') {
            EXPECT_EQ(valueOf(row), text) << row;
        }
    }
    // The row starts at "High", so three presses pass through "Off" and "Low" and come back to
    // where they began. The single step back that follows therefore goes from "High" to "Low".
    std::vector<std::string> cycle;
    for (int step = 0; step < 3; ++step) {
        press("ScreenShakeButton");
        cycle.push_back(valueOf("ScreenShakeButton"));
    }
    EXPECT_EQ(cycle, (std::vector<std::string>{"Off", "Low", "High"}));
    // At "High" this proves only that the controller's flag and the session's agree. The check
    // after the step back to "Low" proves that both are really set.
    EXPECT_TRUE(gc->screenShakeHalved == session().screenShakeHalved);
    menu().PressedDecreaseScreenShake();
    EXPECT_EQ(valueOf("ScreenShakeButton"), "Low");
    EXPECT_TRUE(gc->screenShakeHalved && session().screenShakeHalved);

    press("FreezeFrameButton");
    // The stored flag has the opposite sense of the row: disabled is true while the row reads
    // "Off".
    EXPECT_TRUE(gc->freezeFramesDisabled && session().freezeFramesDisabled);
    EXPECT_EQ(valueOf("FreezeFrameButton"), "Off");
}

TEST_F(SettingsGameplayTest, AStrangeStoredValueKeepsItsTextUntilAPressMapsIt) {
    // Has to be set before startOnTitle, so that the game starts with these values already in its
    // settings.
    startSettings = [](SettingsSaveData& settings) {
        settings.autoAim = "Sometimes";
        settings.fontSelection = "ComicFont";
    };
    startOnTitle();
    // Gives the menu's own font name the same strange value, so the two agree when the panel opens
    // and replaces the session's.
    menu().fontSelection = session().fontSelection;
    openGameplay();
    EXPECT_EQ(session().fontSelection, "NormalFont") << "an unknown font is replaced";
    const std::string before = valueOf("AutoAimButton");
    // Unlike the font, an unknown auto-aim value survives the opening of the panel. The first
    // press does not step on from it but turns it into "On".
    EXPECT_EQ(session().autoAim, "Sometimes");
    EXPECT_NE(before, "Off");
    press("AutoAimButton");
    EXPECT_EQ(session().autoAim, "On");
    EXPECT_EQ(valueOf("AutoAimButton"), "On");
}

TEST_F(SettingsGameplayTest, SaveSlotsWrapAndANewSlotIsAskedAboutThenLoaded) {
    startOnTitle();
    openGameplay();
    // saveSlotSetting is the choice still pending in the menu, while session().saveSlot is the
    // slot in use. Starting from 5 shows the wrap in both directions: a press goes from 5 to 1,
    // and a step back from 1 to 5.
    menu().saveSlotSetting = 5;
    press("ChangeSaveSlotButton");
    EXPECT_EQ(menu().saveSlotSetting, 1);
    menu().PressedDecreaseSaveSlot();
    EXPECT_EQ(menu().saveSlotSetting, 5);
    menu().saveSlotSetting = 1;
    press("ChangeSaveSlotButton");
    EXPECT_EQ(valueOf("ChangeSaveSlotButton"), "2");
    // Leaving the panel with slot 2 chosen while slot 1 is in use raises the question. The slot in
    // use is checked only once "Yes" has brought the title back, and the prefix for its files,
    // "2_", must change with it.
    press("DoneButtonGameplay");
    ASSERT_TRUE(menu().yesNoScreen->activeSelf());
    EXPECT_EQ(popupText(menu().yesNoScreen), "Changing the save slot returns you to the title screen. Go ahead?");
    press("YesButton");
    ASSERT_TRUE(runUntil(titleIsShowing, 30s));
    EXPECT_EQ(session().saveSlot, 2);
    EXPECT_EQ(session().GetSaveSlotText(), "2_");
}

TEST_F(SettingsGameplayTest, TheFontChangeOnTheTitleReloadsItWithTheHubOpen) {
    startOnTitle();
    openGameplay();
    press("FontSelectionButton");
    // The press changes the session's font at once, but the text on screen waits for the reload.
    // The menu's own fontSelection is compared after that, to show that the reloaded menu took up
    // the new font.
    EXPECT_EQ(session().fontSelection, "AlternateFont");
    EXPECT_EQ(valueOf("FontSelectionButton"), "Plain");
    press("DoneButtonGameplay");
    ASSERT_TRUE(runUntil([] { return titleIsShowing() && menu().settings->activeSelf(); }, 30s));
    EXPECT_EQ(menu().fontSelection, "AlternateFont");
}

TEST_F(SettingsGameplayTest, DuringARunTheFontAndTheSlotAreRefused) {
    startInArena();
    // Marks the run as started by hand before the menu is opened. From here on both rows should
    // answer with a notification and leave their values alone.
    session().startedGame = true;
    menu().OpenMainMenu();
    openGameplay();
    press("FontSelectionButton");
    EXPECT_EQ(session().fontSelection, "NormalFont");
    ASSERT_TRUE(menu().notification->activeSelf());
    EXPECT_EQ(popupText(menu().notification), "The font can only be changed from the title screen.");
    // The first notification has to be dismissed before the next row is pressed. The refusal of
    // the slot is then recognised by its type instead of its text.
    press("OKButton");
    press("ChangeSaveSlotButton");
    EXPECT_EQ(menu().notificationType, "SaveSlotCantChange");
    EXPECT_EQ(menu().saveSlotSetting, 1);
}

TEST_F(SettingsGameplayTest, ClosingAllMenusPutsBackAPendingSlotAndFontWithoutAsking) {
    startOnTitle();
    openGameplay();
    press("ChangeSaveSlotButton");
    press("FontSelectionButton");
    // Sets by hand the state in which the menus are all being closed, then closes just this panel.
    // The flag is cleared again afterwards so that it does not affect the frames that follow.
    menu().closingAllMenus = true;
    menu().CloseSettingsGameplay();
    menu().closingAllMenus = false;
    EXPECT_EQ(menu().saveSlotSetting, 1);
    EXPECT_FALSE(menu().yesNoScreen->activeSelf());
    // Gives a reload that was wrongly started a few frames to show itself; the title must still be
    // there.
    runFrames(5);
    EXPECT_TRUE(titleIsShowing());
}

TEST_F(SettingsGameplayTest, ResetRestoresTheDefaultsButKeepsTheSlot) {
    startOnTitle();
    openGameplay();
    // One press moves each row a step, for example the shake from "High" to "Off" and the slot
    // from 1 to 2. A reset that did nothing would thus be noticed.
    for (const char* row : {"ScreenShakeButton", "BloodButton", "MinimapButton", "TimerOnButton", "PvpButton",
                            "ShowNPCIdentifierButton", "ChangeSaveSlotButton"}) {
        press(row);
    }
    session().splitScreenMode = "Split";
    press("ResetDefaultsButtonGameplay");
    EXPECT_FALSE(session().screenShakeDisabled || session().screenShakeHalved);
    EXPECT_TRUE(session().bloodEnabled);
    EXPECT_EQ(session().minimapSetting, "AlwaysOn");
    EXPECT_FALSE(session().timerOn);
    EXPECT_TRUE(session().pvp);
    // This flag is negative: false means that the markers over people are shown.
    EXPECT_FALSE(session().noShowNPCIdentifier);
    EXPECT_EQ(session().splitScreenMode, "FullAndSplit");
    EXPECT_EQ(menu().saveSlotSetting, 2) << "the reset leaves the slot alone";
    EXPECT_EQ(valueOf("ScreenShakeButton"), "High");
}

// In play the rows act at once on the floor: the glow of usable things, the minimap, the markers over people and
// the level clock.
TEST_F(SettingsGameplayTest, InPlayTheRowsChangeTheFloorAtOnce) {
    const Ref<Agent> player = startGame();
    runFor(1s);
    // The lists of objects and agents are searched below, so the level has to be fully loaded
    // first.
    ASSERT_TRUE(gc->loadComplete);
    const Ref<ObjectReal> object =
        gc->objectRealList.find([](const Ref<ObjectReal>& o) { return o && o->objectSprite && !o->destroyed(); });
    ASSERT_TRUE(object);
    const Ref<Item> item = gc->spawnerMain->SpawnItem(player->node()->position(), "Banana");
    ASSERT_TRUE(item && item->objectSprite);
    // The glow is set up by hand and at different indexes, 1 and 2 on the object and 0 on the
    // item, so turning it off has to clear every view and not just the first.
    object->objectSprite->useWithItem[1] = true;
    object->objectSprite->curShader[2] = "UseWithItemB";
    item->objectSprite->curShader[0] = "Normal";
    tap(Key::Escape);
    openGameplay();

    press("ObjectGlowButton");
    EXPECT_EQ(valueOf("ObjectGlowButton"), "Off");
    EXPECT_FALSE(object->objectSprite->useWithItem[1]);
    EXPECT_EQ(object->objectSprite->curShader[2], "Off");
    EXPECT_EQ(item->objectSprite->curShader[0], "Off");
    EXPECT_TRUE(player->checkUseWithItemsAgain);
    press("ObjectGlowButton");
    EXPECT_EQ(valueOf("ObjectGlowButton"), "On");
    // Turning the glow back on has to mark the item for all four views, though only one player is
    // in the game.
    for (int view = 0; view < 4; ++view) {
        EXPECT_TRUE(item->objectSprite->useWithItemB[view]) << "view " << view;
    }

    press("MinimapButton");
    EXPECT_FALSE(gc->mainGUI->openedMinimap);
    EXPECT_FALSE(gc->minimap->node()->activeSelf());
    press("MinimapButton");
    EXPECT_TRUE(gc->mainGUI->openedMinimap);
    EXPECT_TRUE(gc->minimap->node()->activeSelf());

    // Looks for a person who is not a player, does not stand for an object and has a marker to
    // hide. The marker is then switched on by hand, so that hiding it is a visible change.
    const Ref<Agent> npc = gc->agentList.find(
        [](const Ref<Agent>& a) { return a && a->isPlayer == 0 && !a->objectAgent && a->playerIdentifier; });
    ASSERT_TRUE(npc);
    npc->playerIdentifier->setActive(true);
    press("ShowNPCIdentifierButton");
    EXPECT_EQ(valueOf("ShowNPCIdentifierButton"), "Off");
    EXPECT_FALSE(npc->playerIdentifier->activeSelf());
    EXPECT_EQ(npc->identifierRel, relStatus::Neutral);

    press("ShowPlayerIdentifierButton");
    EXPECT_TRUE(player->playerIdentifier->activeSelf()) << "one player alone sees its own marker when it asks";
    press("ShowPlayerIdentifierButton");
    EXPECT_FALSE(player->playerIdentifier->activeSelf());

    // The clock is put in the "on" state directly, with a time on its label, so that one press has
    // both a setting to turn off and a text to clear.
    session().timerOn = true;
    gc->timer->myText->text = "1:23";
    press("TimerOnButton");
    EXPECT_FALSE(session().timerOn);
    EXPECT_EQ(gc->timer->myText->text, "");
}

TEST_F(SettingsGameplayTest, ThePhoneRowsLiveInPreferencesAndActAtOnce) {
    // Both preferences are arranged before the start. With no stored frame rate the row shows 30,
    // and the stored 2 for "peace" has to become 1 at the first press.
    prefs::remove("FrameUpdate");
    prefs::setInt("peace", 2);
    startOnTitle({.edition = Edition::Phone});
    openGameplay();
    EXPECT_EQ(selected(), "FrameUpdate");
    EXPECT_EQ(valueOf("FrameUpdate", "Text2 (1)"), "30");
    press("FrameUpdate");
    // A stored 0 means 60 frames. The fallback given here is 1, so a press that wrote nothing
    // would fail the check instead of passing by chance.
    EXPECT_EQ(prefs::getInt("FrameUpdate", 1), 0);
    EXPECT_EQ(valueOf("FrameUpdate", "Text2 (1)"), "60");
    EXPECT_EQ(Screen::targetFrameRate, 60);
    press("peace");
    EXPECT_EQ(prefs::getInt("peace", 0), 1);
    EXPECT_EQ(valueOf("peace", "Text2 (1)"), "On");
    EXPECT_TRUE(QuornelQELVSDK::IsPeaceMode);
    press("peace");
    EXPECT_FALSE(QuornelQELVSDK::IsPeaceMode);
    press("DoneButtonGameplay");
    runFrames(2);

    prefs::remove("MoveInertia");
    press("OperationButton");
    ASSERT_TRUE(menu().settingsOpration->activeSelf());
    EXPECT_EQ(selected(), "MoveInertia");
    EXPECT_EQ(menu().settingsOpration->find("TitleText")->get<Label>()->text, "- Control Settings -")
        << "titled after the row that opens it";
    EXPECT_EQ(menu().curNumChoices, 25) << "the operation panel keeps the row count it finds";
    EXPECT_FALSE(menu().btnSettingBtn->activeSelf()) << "the layout editor is for play";
    // Anchored y falls from row to row, so the row below is one kMenuRowStep less: if the last row
    // stood at -300 and the step were 40, the way back would belong at -340.
    const auto rowY = [](const char* row) {
        return findBelow(menu().settingsOprationContent, row)->get<RectNode>()->anchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(rowY("DoneButtonOperation"), rowY("DraggableLeftStick") - kMenuRowStep)
        << "the way back stands right under the last row shown";
    EXPECT_EQ(valueOf("MoveInertia"), "On");
    press("MoveInertia");
    // The stored number has the opposite sense of the row: 1 means that inertia is off, so the row
    // reads "Off" and the flag IsMoveInertiaOff is true.
    EXPECT_EQ(prefs::getInt("MoveInertia", 0), 1);
    EXPECT_TRUE(QuornelQELVSDK::IsMoveInertiaOff);
    EXPECT_EQ(valueOf("MoveInertia"), "Off");
    menu().CloseSettingsOperation();
    EXPECT_EQ(selected(), "GameplayButton");
    EXPECT_FALSE(gc->saveLoad->savingSettings) << "its rows are preferences, written at once";
}

// The phone's pad ring passes by some rows of the panel, but a finger reaches every row shown: those rows stay, each
// in a place of its own, and a tap sets one. The Chinese edition has no blood row at all.
TEST_F(SettingsGameplayTest, ThePhoneShowsTheRowsItsPadRingPassesByAndATapSetsThem) {
    constexpr const char* kPassedBy[] = {"FreezeFrameButton",       "BloodButton",
                                         "ProfanityFilterButton",   "FontSelectionButton",
                                         "AutoSortInventoryButton", "SlowMotionMenus1PButton"};
    startOnTitle({.edition = Edition::Phone});
    openGameplay();
    // Collects the height of each visible row. Inserting a height that is already there reports
    // false, which reveals two rows lying on top of each other. Hidden rows are left out, as they
    // take no visible place.
    std::set<float> places;
    for (const Ref<Node> row : menu().settingsGameplayContent->children()) {
        if (row->activeSelf()) {
            EXPECT_TRUE(places.insert(row->get<RectNode>()->anchoredPosition().y).second) << row->name;
        }
    }
    for (const char* row : kPassedBy) {
        EXPECT_TRUE(part(menu().settingsGameplayContent, row)->activeSelf()) << row << " is there to be tapped";
    }
    const Ref<Node> blood = part(menu().settingsGameplayContent, "BloodButton");
    // The tap goes to a point on the screen and not to the row itself, so the row must really be
    // in view or the tap would land on something else.
    ASSERT_TRUE(Canvas::seenOnScreen(blood));
    const bool bloodBefore = session().bloodEnabled;
    tap(middleOf(blood));
    EXPECT_NE(session().bloodEnabled, bloodBefore) << "a tap on the row sets it";

    startOnTitle({.edition = Edition::Phone, .chinese = true});
    openGameplay();
    EXPECT_FALSE(part(menu().settingsGameplayContent, "BloodButton")->activeSelf());
    EXPECT_TRUE(part(menu().settingsGameplayContent, "FreezeFrameButton")->activeSelf());
}

TEST_F(SettingsGameplayTest, ThePhoneOperationPanelsWayBackStandsUnderTheLastRowShownOnAFloorAndInTheTutorial) {
    constexpr int kTutorialLevel = 101;
    const auto rowY = [](const char* row) {
        return findBelow(menu().settingsOprationContent, row)->get<RectNode>()->anchoredPosition().y;
    };
    // Goes through the gameplay panel and out by its "Done" row to arrive in the hub, where the
    // operation row is. The menu is read anew at each call, so this still works after the level
    // has been replaced.
    const auto openOperation = [this] {
        menu().OpenMainMenu();
        openGameplay();
        press("DoneButtonGameplay");
        press("OperationButton");
        ASSERT_TRUE(menu().settingsOpration->activeSelf());
    };
    startInArena("Soldier", {.edition = Edition::Phone});
    openOperation();
    EXPECT_TRUE(menu().btnSettingBtn->activeSelf()) << "the layout editor is for play";
    EXPECT_FLOAT_EQ(rowY("DoneButtonOperation"), rowY("ControlPanel") - kMenuRowStep);
    menu().CloseSettingsOperation();
    menu().CloseMainMenu();

    gc->loadLevel->RestartGame(kTutorialLevel);
    // The controller is tested before it is used, because it may be gone for a while during the
    // restart. Waiting for the level type as well keeps the old, already loaded arena from
    // satisfying the wait.
    ASSERT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
    openOperation();
    EXPECT_FALSE(menu().btnSettingBtn->activeSelf()) << "the tutorial takes the layout editor's row away";
    EXPECT_FLOAT_EQ(rowY("DoneButtonOperation"), rowY("DraggableLeftStick") - kMenuRowStep)
        << "no empty row above the way back";
}

TEST_F(SettingsGameplayTest, OnThePhoneBackClosesTheOperationPanelBeforeTheHubBehindIt) {
    startInArena("Soldier", {.edition = Edition::Phone});
    // The last name is the hub row that gets the selection when the operation panel closes.
    escapeBackToPlayFrom("OperationButton", menu().settingsOpration, "GameplayButton");
}

TEST_F(SettingsGameplayTest, ThePhoneShowsPeaceAndTheButtonSizeAsStoredAndTheBarStoresItsSize) {
    prefs::setInt("peace", 1);
    prefs::setFloat("MobileUISize", 0.6F);
    startOnTitle({.edition = Edition::Phone});
    openGameplay();
    EXPECT_EQ(valueOf("peace", "Text2 (1)"), "On") << "before any press";
    const Ref<Slider> bar = part("UI Scale Bar")->get<Slider>();
    EXPECT_FLOAT_EQ(bar->value(), 0.6F);
    // Moving the bar has to store the size at once, without closing the panel.
    bar->setValue(0.85F);
    EXPECT_FLOAT_EQ(prefs::getFloat("MobileUISize", 0), 0.85F);
    ASSERT_TRUE(MobileControllerManager::Instance()->DraggableLeftStick()) << "a first start makes the stick draggable";
    press("ResetDefaultsButtonGameplay");
    // The fallback is 0, so the check passes only if the reset really stored 1 and did not just
    // remove the entry.
    EXPECT_FLOAT_EQ(prefs::getFloat("MobileUISize", 0), 1);
    EXPECT_FALSE(MobileControllerManager::Instance()->DraggableLeftStick()) << "the reset makes it fixed";
}

TEST_F(SettingsGameplayTest, ThePhonesCameraBarShowsTheStoredDistanceAndTakesTheViewFarther) {
    startOnTitle({.edition = Edition::Phone});
    openGameplay();
    runFrames(2);  // the captions are written a frame after the panel opens
    const Ref<ScrollBar> bar = part("Camera Size Bar")->get<ScrollBar>();
    const Ref<Label> percent = part("CameraPercent")->get<Label>();
    EXPECT_FLOAT_EQ(bar->value(), 0) << "nothing stored: the nearest view";
    EXPECT_EQ(percent->text, "100");
    EXPECT_EQ(valueOf("MobileCameraSize", "Text"), gc->nameDB->GetName("PhoneCaptionMobileCameraSize", "Interface"));
    // Half of the bar's way means a distance of 1.5, shown as 150, where its start means 100. The
    // preference, the camera and the caption must all follow this one change.
    bar->setValue(0.5F);
    EXPECT_FLOAT_EQ(prefs::getFloat("CameraSize", 0), 1.5F);
    EXPECT_FLOAT_EQ(gc->cameraScript->zoomLevelMul, 1.5F);
    EXPECT_EQ(percent->text, "150");
    const auto rowY = [](const char* row) { return part(row)->get<RectNode>()->anchoredPosition().y; };
    EXPECT_GT(rowY("MobileButtonsSize"), rowY("MobileCameraSize")) << "the camera's row stands below the size's";
}

TEST_F(SettingsGameplayTest, DeletingTheSaveDataRemovesTheSlotsFilesAndKeepsTheSettings) {
    startOnTitle();
    const std::string root = gc->MyDataPath() + "/CloudData/";
    // Writes both files first, so that there is something to delete and something to keep. The
    // wait allows for files that appear only some time after the calls.
    gc->unlocks->SaveUnlockData();
    gc->saveLoad->SaveSettings();
    ASSERT_TRUE(
        runUntil([&] { return fileExists(root + "GameUnlocks.dat") && fileExists(root + "GameSettings.dat"); }, 5s));
    openGameplay();

    press("DeleteSaveDataButton");
    EXPECT_EQ(menu().yesNoType, "DeleteSaveDataWarning2");
    // Refusing must change nothing: the file is still there, and the selection is back on the row
    // that asked.
    press("NoButton");
    EXPECT_FALSE(menu().yesNoScreen->activeSelf());
    EXPECT_EQ(selected(), "DeleteSaveDataButton");
    EXPECT_TRUE(fileExists(root + "GameUnlocks.dat"));

    press("DeleteSaveDataButton");
    press("YesButton");
    // Checked with no wait, so the unlock file must be gone by the time the press on "Yes"
    // returns. The quit is looked for only two frames later.
    EXPECT_FALSE(fileExists(root + "GameUnlocks.dat"));
    EXPECT_TRUE(fileExists(root + "GameSettings.dat")) << "the settings stay";
    EXPECT_EQ(gc->sessionDataBig->quitToMainMenuReason, "DeleteUnlockData");
    EXPECT_EQ(prefs::getInt("HavaLoginCatch"), -1) << "then the account signs out";
    runFrames(2);
    EXPECT_TRUE(quitRequested()) << "and the game ends once the platform has let go";
}

}  // namespace
}  // namespace gorvanth
