// The custom-content panels of the title: the way in, the empty lists, choosing chunk packs, the choices made for an
// online game, and the pad over the rows of a list.
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "editor/level_editor_paths.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/content_files.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Walks the title's custom-content panels by calling the menu's own open, press, select and close
// methods, then reads back which panel is active, which control is selected and which packs are
// chosen. Rows come either from pack files saved before the chunk-pack menu opens or from bare
// rows added after it. The tests share the menu reached through the global controller, so a flag
// such as customContentFromMultiplayer has to be set before the step that depends on it. Layout,
// scroll and raycast checks run a frame or two first.
class CustomContentTest : public GameTest {
protected:
    static MenuGUI& menu() { return *gc->menuGUI; }

    // The name has to be that of the node carrying the Label itself, since the component is read
    // from the found node and not from its children.
    static std::string textOf(const Ref<Node>& parent, std::string_view name) {
        return componentOf<Label>(findBelow(parent, name))->text;
    }

    // Makes a new object at every call, so two packs with the same name and version are equal in
    // content but never the same instance. The toggling tests build on that.
    static Shared<ChunkPackData> pack(std::string name, int version) {
        const Shared<ChunkPackData> made = makeShared<ChunkPackData>();
        made->chunkPackName = std::move(name);
        made->versionNum = version;
        return made;
    }

    /// Saves a pack of that name in the level editor's folder of that kind, as the editor would.
    static void savePack(std::string_view folder, const std::string& name, int version) {
        const std::string path = *levelEditorFolderFilePath(folder, name);
        // The folder is everything before the last slash of the file's path, and it has to exist
        // before the file is written into it.
        ASSERT_TRUE(ensureContentFolder(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(writeContentFile(path, pack(name, version), "Couldn't save chunk pack data: "));
    }

    /// More of the player's own packs than the list shows at once: "Pack0", "Pack1" and on.
    static void saveManyPacks(int count) {
        for (int index = 0; index < count; ++index) {
            // A fatal assertion leaves only the function it stands in, so the loop checks for one
            // after each pack and stops there. Callers wrap this helper in the same way to stop
            // the test itself.
            ASSERT_NO_FATAL_FAILURE(savePack("/ChunkPacks/", fmt::format("Pack{}", index), 1));
        }
    }

    // Gives the names only. The packs themselves are in selectedChunkPacksReal, which is the list
    // to check when two versions share a name.
    static List<std::string> chosenNames() { return menu().selectedChunkPacks; }

    /// Rows as the desktop lists them, so that the pad has something to walk through.
    static void addRows(int count) {
        for (int index = 0; index < count; ++index) {
            // A row has to stand in two places: as a child of the list's content and, through its
            // helper, in chunkPackHelpers. These rows are given no pack, so they serve for walking
            // and not for choosing.
            const Ref<Node> row = instantiate("ChunkPackListing", {.parent = menu().chunkPackBrowserContent});
            row->name = fmt::format("ChunkPackListing{}", index);
            menu().chunkPackHelpers.add(row->get<MenuButtonHelper>());
        }
    }

    /// The button of this panel is what a finger on it meets first.
    static bool onTop(Ref<Node> panel, std::string_view button) {
        const Ref<Node> control = findBelow(panel, button);
        const List<UiHit> hits = UiEvents::raycast(control->get<RectNode>()->screenRect().center());
        // The first hit may be a child of the button, such as its caption, so descendants count
        // too. With no hit at all the answer is false before the first one is read.
        return !hits.empty() && (hits.first().node == control || hits.first().node->isChildOf(control));
    }

    // The editor has to be allowed before the custom-content button is pressed, or the press only
    // refuses. The permission is set after the title has started.
    void openOnTitle() {
        startOnTitle();
        gc->allowLevelEditor = true;
        menu().OpenGameStartMenu();
    }
};

TEST_F(CustomContentTest, WithoutTheLevelEditorTheButtonOnlyRefuses) {
    startOnTitle();
    gc->allowLevelEditor = false;
    menu().PressedCustomContentMenu();
    EXPECT_FALSE(menu().customContentMenu->activeSelf());
    EXPECT_TRUE(gc->audioHandler->IsPlaying(gc->playerAgent, "CantDo"));
}

// Follows the selection down into each panel and out again: closing a panel selects the button
// that led into it, so LoadCampaignButton, LoadChunkPackButton and CustomContentMenuButton come
// back in turn.
TEST_F(CustomContentTest, EmptyListsSayThereIsNothingAndSelectTheWayBack) {
    openOnTitle();
    menu().PressedCustomContentMenu();
    ASSERT_TRUE(menu().customContentMenu->activeSelf());
    EXPECT_EQ(selected(), "LoadCampaignButton");

    menu().PressedLoadCampaign();
    ASSERT_TRUE(menu().campaignMenu->activeSelf());
    EXPECT_EQ(textOf(menu().campaignBrowser, "CampaignBrowserMessage"), "No campaigns found.");
    EXPECT_EQ(selected(), "GoBackCampaignMenu");
    EXPECT_TRUE(textOf(menu().campaignMenu, "CampaignMenuInstructions").starts_with("Campaigns are read from "));
    menu().PressedCloseCampaignMenu();
    EXPECT_EQ(selected(), "LoadCampaignButton");

    menu().PressedLoadChunkPack();
    ASSERT_TRUE(menu().chunkPackMenu->activeSelf());
    EXPECT_EQ(textOf(menu().chunkPackBrowser, "ChunkPackBrowserMessage"), "No chunk packs found.");
    // Without rows the way back is selected. Once packs are listed, the same menu opens on
    // StartChunkPackGame instead.
    EXPECT_EQ(selected(), "GoBackChunkPackMenu");
    EXPECT_EQ(textOf(findBelow(menu().chunkPackMenuContent, "ChunkPackModeButton"), "Text2"), "Off");
    menu().PressedIncreaseChunkPackMode();
    EXPECT_TRUE(menu().chunkPackMode);
    EXPECT_EQ(textOf(findBelow(menu().chunkPackMenuContent, "ChunkPackModeButton"), "Text2"), "On");
    menu().PressedCloseChunkPackMenu();
    // Closing the menu also turns the mode off again, so it was on only while the panel stood
    // open.
    EXPECT_FALSE(menu().chunkPackMode);
    EXPECT_EQ(selected(), "LoadChunkPackButton");
    menu().PressedCloseCustomContentMenu();
    EXPECT_EQ(selected(), "CustomContentMenuButton");
}

TEST_F(CustomContentTest, TheFoldersOfEachListShowWholeInsideTheirPanel) {
    openOnTitle();
    menu().PressedCustomContentMenu();
    // Each tuple holds the method that opens a panel, the member that holds the panel and the name
    // of its instruction line, so both panels go through the same measurements.
    for (const auto& [open, panel, line] :
         {std::tuple{&MenuGUI::PressedLoadCampaign, &MenuGUI::campaignMenu, "CampaignMenuInstructions"},
          std::tuple{&MenuGUI::PressedLoadChunkPack, &MenuGUI::chunkPackMenu, "ChunkPackMenuInstructions"}}) {
        (menu().*open)();
        runFrames(1);
        const Ref<Node> label = findBelow(menu().*panel, line);
        const Rect box = label->get<RectNode>()->screenRect();
        // The box is in screen units and the label's text in its own, so the ratio converts one to
        // the other. A label 20 high drawn 40 high on screen gives 2, and text 18 high then takes
        // 36 of the 40.
        const float scale = box.height / label->get<RectNode>()->size().y;
        EXPECT_LE(label->get<Label>()->shownSize().y * scale, box.height) << line << " runs out of its box";
        const Rect frame = (menu().*panel)->get<RectNode>()->screenRect();
        // Only the vertical extent is compared: the box's lower edge may not lie below the
        // panel's, nor its upper edge above it.
        EXPECT_TRUE(box.y >= frame.y && box.max().y <= frame.max().y) << line << " stands outside its panel";
        (menu().*panel)->setActive(false);
    }
}

TEST_F(CustomContentTest, TheChunkPackButtonsStandInEvenStepsAboutTheMiddleOfTheirFoot) {
    openOnTitle();
    // Gives the height of a control's centre on the screen. Larger values are higher up, which is
    // why the start has to exceed the mode and the mode the way back.
    const auto middleOf = [](std::string_view name) {
        return findBelow(menu().chunkPackMenuContent, name)->get<RectNode>()->screenRect().center().y;
    };
    menu().OpenChunkPackMenu();
    runFrames(1);
    const float start = middleOf("StartChunkPackGame");
    const float mode = middleOf("ChunkPackModeButton");
    const float back = middleOf("GoBackChunkPackMenu");
    EXPECT_GT(start, mode);
    EXPECT_GT(mode, back);
    // Centres at 300, 250 and 200 would give two gaps of 50. A difference of up to one unit
    // between the gaps is let through.
    EXPECT_NEAR(start - mode, mode - back, 1) << "the start stands as far above the switch as the way back below it";
    // The switch reads as a settings row: its caption on the left, clear of its value on the right.
    const Ref<Node> row = findBelow(menu().chunkPackMenuContent, "ChunkPackModeButton");
    const Rect caption = row->find("Text")->get<RectNode>()->screenRect();
    const Rect value = row->find("Text2")->get<RectNode>()->screenRect();
    EXPECT_FALSE(caption.overlaps(value));
    EXPECT_LT(caption.x, value.x);
    menu().CloseChunkPackMenu();

    // Over the lobby there is no start, and the two left stand about the same middle.
    menu().customContentFromMultiplayer = true;
    // The flag has to be set before the menu opens, because opening is what hides the start and
    // moves the other two buttons.
    menu().OpenChunkPackMenu();
    runFrames(1);
    // The middle of the two remaining buttons is held against the middle of the outer two measured
    // before. Their local heights over the lobby are 25 and -25, which average to 0.
    EXPECT_NEAR((middleOf("ChunkPackModeButton") + middleOf("GoBackChunkPackMenu")) / 2, (start + back) / 2, 1);
}

TEST_F(CustomContentTest, ChoosingAPackAgainTakesItOutAndAThirdTimeBackIn) {
    openOnTitle();
    menu().OpenChunkPackMenu();
    // Switched on by hand, so that the reset made by the first choice can be seen.
    menu().chunkPackMode = true;
    const Shared<ChunkPackData> houses = pack("Houses", 3);
    menu().PressedLoadChunkPackReal(houses);
    EXPECT_FALSE(menu().chunkPackMode) << "every choice resets the only-packs switch";
    EXPECT_EQ(chosenNames(), List<std::string>({"Houses"}));
    // A fresh object with the same name and version takes the first one out, so a pack is
    // recognised by its content and not by its instance.
    menu().PressedLoadChunkPackReal(pack("Houses", 3));
    EXPECT_TRUE(chosenNames().empty());
    EXPECT_TRUE(menu().selectedChunkPacksReal->empty());
    menu().PressedLoadChunkPackReal(houses);
    EXPECT_EQ(chosenNames(), List<std::string>({"Houses"}));
    // The list holds "Houses" in version 3 here. Version 4 joins it instead of toggling it out,
    // which leaves two entries.
    menu().PressedLoadChunkPackReal(pack("Houses", 4));
    EXPECT_EQ(menu().selectedChunkPacksReal->size(), 2) << "another version is another choice";

    // The game-type panel holds the same list: backing out of it empties the choice.
    menu().PressedStartChunkPackGame();
    ASSERT_TRUE(menu().gameTypeSelect->activeSelf());
    runFrames(1);
    EXPECT_TRUE(onTop(menu().gameTypeSelect, "StartButtonGameType")) << "under the chunk packs' list that opened it";
    menu().PressedCloseGameTypeSelect();
    EXPECT_TRUE(menu().selectedChunkPacksReal->empty());
}

// The game-type panel and character select hold the chunk-pack menu's own choice: backing out of either empties it,
// and no row of the list still looks chosen for a pack that the next start would not take.
TEST_F(CustomContentTest, BackingOutOfTheStartLeavesNoPackLookingChosen) {
    openOnTitle();
    menu().OpenChunkPackMenu();
    // The first round backs out from the game type, the second goes on to character select and
    // returns through the game type. Both have to end with an empty choice, and the second starts
    // from what the first left.
    for (const bool throughCharacterSelect : {false, true}) {
        SCOPED_TRACE(throughCharacterSelect);
        menu().PressedLoadChunkPackReal(pack("Houses", 3));
        menu().PressedStartChunkPackGame();
        if (throughCharacterSelect) {
            menu().PressedGameTypeQuick();
            ASSERT_TRUE(menu().characterSelect->activeSelf());
            menu().PressedCloseCharSelect();
            EXPECT_TRUE(menu().gameTypeSelect->activeSelf()) << "the way back leads through the game type";
        }
        menu().PressedCloseGameTypeSelect();
        EXPECT_TRUE(menu().selectedChunkPacksReal->empty());
        EXPECT_TRUE(chosenNames().empty());
        // One press in and one press out have to cancel each other, which shows that the toggle
        // counts from an empty choice again.
        menu().PressedLoadChunkPackReal(pack("Houses", 3));
        menu().PressedLoadChunkPackReal(pack("Houses", 3));
        EXPECT_TRUE(chosenNames().empty()) << "a pack chosen twice again is not chosen";
    }
}

TEST_F(CustomContentTest, OverTheLobbyTheChoicesGoToTheOnlineGame) {
    openOnTitle();
    // The multiplayer menu has to be open before the custom-content button is pressed. The press
    // then notes where it came from in customContentFromMultiplayer.
    menu().OpenMultiplayerMenu();
    menu().PressedCustomContentMenu();
    ASSERT_TRUE(menu().customContentFromMultiplayer);
    runFrames(1);
    EXPECT_TRUE(onTop(menu().customContentMenu, "LoadCampaignButton")) << "under the multiplayer menu";
    menu().CloseCustomContentMenu();
    // Set by hand so that the chunk-pack menu opens as it does over the lobby, whatever the close
    // before it left in the flag.
    menu().customContentFromMultiplayer = true;
    menu().OpenChunkPackMenu();
    EXPECT_FALSE(findBelow(menu().chunkPackMenuContent, "StartChunkPackGame")->activeSelf());
    EXPECT_EQ(findBelow(menu().chunkPackMenuContent, "ChunkPackModeButton")->localPosition().y, 25);
    EXPECT_EQ(findBelow(menu().chunkPackMenuContent, "GoBackChunkPackMenu")->localPosition().y, -25);
    SessionDataBig& session = *gc->sessionDataBig;
    // A campaign is put in place first so that choosing a pack has something to clear. Campaign
    // and packs exclude each other in the session, and the second half checks the opposite
    // direction.
    session.multCampaignData = makeShared<CampaignData>();
    menu().PressedLoadChunkPackReal(pack("Towers", 1));
    EXPECT_FALSE(session.multCampaignData);
    ASSERT_EQ(session.multChunkPackData.size(), 1);
    EXPECT_EQ(session.multChunkPackData[0]->chunkPackName, "Towers");

    const Shared<CampaignData> campaign = makeShared<CampaignData>();
    // Unlike a pack, which can be followed by more packs, a campaign ends the choosing: the panel
    // closes and the lobby flag is dropped.
    menu().PressedLoadCampaignReal(campaign);
    EXPECT_EQ(session.multCampaignData, campaign);
    EXPECT_TRUE(session.multChunkPackData.empty());
    EXPECT_FALSE(menu().customContentMenu->activeSelf());
    EXPECT_FALSE(menu().customContentFromMultiplayer);
}

TEST_F(CustomContentTest, TheDesktopListsThePlayersOwnPacksAndAPadPressChoosesOne) {
    openOnTitle();
    // Both packs are saved before the menu opens, since opening it is what fills the list.
    ASSERT_NO_FATAL_FAILURE(savePack("/ChunkPacks/", "Towers", 2));
    ASSERT_NO_FATAL_FAILURE(savePack("/ChunkPacks/", "Yards", 5));
    menu().OpenChunkPackMenu();
    ASSERT_EQ(menu().chunkPackHelpers.size(), 2);
    EXPECT_EQ(selected(), "StartChunkPackGame");
    const Ref<Node> first = menu().chunkPackHelpers[0]->node();
    EXPECT_EQ(first->name, "ChunkPackListing0");
    EXPECT_EQ(textOf(first, "ChunkPackName"), "Towers");
    EXPECT_EQ(textOf(first, "VersionNum"), "2");
    EXPECT_EQ(textOf(menu().chunkPackHelpers[1]->node(), "ChunkPackName"), "Yards");
    EXPECT_EQ(textOf(menu().chunkPackBrowser, "ChunkPackBrowserMessage"), "");

    // Up from the start button enters the list from below, so it reaches the last row, "Yards",
    // and not the first.
    menu().SelectUp();
    EXPECT_EQ(selected(), "ChunkPackListing1");
    menu().SelectButton();
    EXPECT_EQ(chosenNames(), List<std::string>({"Yards"}));
    menu().SelectButton();
    EXPECT_TRUE(chosenNames().empty()) << "the same pack twice leaves it out";
    menu().SelectButton();
    EXPECT_EQ(chosenNames(), List<std::string>({"Yards"}));
}

TEST_F(CustomContentTest, TheWheelStepsAListByOneOfItsRowsBeyondThoseInView) {
    openOnTitle();
    constexpr int kPacks = 12;
    ASSERT_NO_FATAL_FAILURE(saveManyPacks(kPacks));
    menu().OpenChunkPackMenu();
    runFrames(2);
    ASSERT_TRUE(menu().curScrollBar);
    EXPECT_EQ(menu().matchesGo.size(), kPacks) << "the rows shown are the list's";
    // The bar's value runs from 1 at the top of the list to 0 at its bottom, so scrolling down
    // lowers it.
    ASSERT_EQ(menu().curScrollBar->value(), 1) << "the list opens at its top";
    // Away from the list, so that only the menu's own step moves it.
    engine::Input::post(engine::MouseMoveEvent{.position = {1, 1}});
    runFrames(2);
    engine::Input::post(engine::MouseWheelEvent{.notches = -1});
    runFrames(1);
    // Twelve rows with five in view leave seven beyond it, so one notch takes a seventh off the
    // bar: from 1 to about 0.857.
    EXPECT_NEAR(menu().curScrollBar->value(), 1 - 1.0F / (kPacks - 5), 1e-4) << "a notch down goes one row down";
}

// The pad keeps about five rows in view: each row it reaches puts the bar a row's share further down the list, and the
// ends of the list put the bar at its top or its bottom.
TEST_F(CustomContentTest, ThePadsStepsThroughALongListKeepTheReachedRowInView) {
    openOnTitle();
    constexpr int kPacks = 12;
    ASSERT_NO_FATAL_FAILURE(saveManyPacks(kPacks));
    menu().OpenChunkPackMenu();
    runFrames(2);
    ASSERT_EQ(menu().chunkPackHelpers.size(), kPacks);
    ASSERT_TRUE(menu().curScrollBar);
    const float rowsBeyondView = kPacks - 5;
    const auto bar = [] { return menu().curScrollBar->value(); };

    // The bar starts in the middle, so that arriving at the first row has to move it for the check
    // to pass.
    menu().curScrollBar->setValue(0.5F);
    menu().curSelected = componentOf<Selectable>(findBelow(menu().chunkPackMenuContent, "GoBackChunkPackMenu"));
    menu().SelectDown();
    EXPECT_EQ(selected(), "ChunkPackListing0");
    EXPECT_EQ(bar(), 1) << "the first row is at the top";
    for (int row = 1; row <= 4; ++row) {
        menu().SelectDown();
    }
    EXPECT_EQ(selected(), "ChunkPackListing4");
    // The share counted is the row's index less 1.5, over the seven rows beyond view. Row 4 gives
    // 1 - 2.5 / 7, about 0.643, and going back up to row 3 gives 1 - 1.5 / 7, about 0.786.
    EXPECT_NEAR(bar(), 1 - 2.5F / rowsBeyondView, 1e-5);
    menu().SelectUp();
    EXPECT_NEAR(bar(), 1 - 1.5F / rowsBeyondView, 1e-5);

    menu().curSelected = componentOf<Selectable>(findBelow(menu().chunkPackMenuContent, "StartChunkPackGame"));
    menu().SelectUp();
    EXPECT_EQ(selected(), fmt::format("ChunkPackListing{}", kPacks - 1));
    // For row 11 the same share would be 9.5 / 7 and put the bar below zero, but the last row sets
    // it to exactly 0.
    EXPECT_EQ(bar(), 0) << "the last row is at the bottom";
    // From an online game's menu the list leads down to the mode rather than to the start.
    menu().customContentFromMultiplayer = true;
    // The panel is not reopened after the flag changes, so the step reads the flag at the moment
    // of the press.
    menu().SelectDown();
    EXPECT_EQ(selected(), "ChunkPackModeButton");
}

TEST_F(CustomContentTest, ADownloadedPackShowsItsOwnNameAndCanBeChosen) {
    openOnTitle();
    ASSERT_NO_FATAL_FAILURE(savePack("/ChunkPackDownloads/", "Shared", 3));
    menu().OpenChunkPackMenu();
    // Nothing is saved in the player's own folder here, so the single row has to come from the
    // downloads.
    ASSERT_EQ(menu().chunkPackHelpers.size(), 1);
    const Ref<MenuButtonHelper> row = menu().chunkPackHelpers[0];
    EXPECT_EQ(textOf(row->node(), "ChunkPackName"), "Shared");
    EXPECT_EQ(textOf(row->node(), "VersionNum"), "3");
    EXPECT_TRUE(row->downloadsDir);
    // Presses the row's own button handler directly, without going through the pad's selection.
    row->PressedLoadChunkPack();
    EXPECT_EQ(chosenNames(), List<std::string>({"Shared"}));
}

// Traces the whole ring. Down runs from the way back through rows 0, 1 and 2 to the start. Up runs
// from the start through the rows in reverse to the way back, then to the mode and to the start
// again.
TEST_F(CustomContentTest, ThePadWalksThroughTheRowsOfTheChunkPackList) {
    openOnTitle();
    menu().OpenChunkPackMenu();
    addRows(3);
    menu().curSelected = componentOf<Selectable>(findBelow(menu().chunkPackMenuContent, "GoBackChunkPackMenu"));
    menu().SelectDown();
    EXPECT_EQ(selected(), "ChunkPackListing0");
    menu().SelectDown();
    EXPECT_EQ(selected(), "ChunkPackListing1");
    menu().SelectDown();
    // The first of these two steps reaches row 2, and the second leaves the list.
    menu().SelectDown();
    EXPECT_EQ(selected(), "StartChunkPackGame") << "down from the last row";
    menu().SelectUp();
    EXPECT_EQ(selected(), "ChunkPackListing2") << "up from the start goes to the last row";
    menu().SelectUp();
    menu().SelectUp();
    menu().SelectUp();
    EXPECT_EQ(selected(), "GoBackChunkPackMenu") << "up from the first row";
    menu().SelectUp();
    EXPECT_EQ(selected(), "ChunkPackModeButton");
    menu().SelectUp();
    EXPECT_EQ(selected(), "StartChunkPackGame");
}

}  // namespace
}  // namespace gorvanth
