/*
 * Drives the level editor as a user would, by opening lists, picking rows, pressing buttons and
 * answering the yes/no question, then checks the editor's own state, the files it wrote, or both.
 * Helpers such as saveTown, enterLevelMode, enterCampaignMode and writeChunk put the editor and
 * its data folder into a known state first. Lists need frames to run between opening and picking,
 * so runFrames stands between those calls. Saving, loading and starting anew take effect through
 * PressedYesButton. Files that the editor would not write itself are built in code and stored
 * under root() before the list is opened.
 */
#include "core/scene_lookup.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_rows.h"
#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/slider.h"
#include "level/chunk_load_basic.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "level/content/spawner_basic.h"
#include "level_editor_content_test.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "save/record_stream.h"
#include "support/logged_errors.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// The file is read back on its own first and loaded through the editor second, so a failure shows
// whether the saving or the loading lost the chunk.
TEST_F(LevelEditorContainers, AChunkFromItsFileGoesIntoALevelThatSavesAndLoadsAgain) {
    saveTown();
    const Shared<LevelData> town = readFile<LevelData>("/Levels/Town.dat");
    ASSERT_TRUE(town);
    EXPECT_EQ(town->chunkTiles.size(), 100);
    ASSERT_EQ(town->chunkList.size(), 1);
    EXPECT_EQ(town->chunkList[0]->chunkName, "Hut");
    // The cell is looked up by its stored position, because the order of cells in the file is not
    // part of what is checked.
    const Shared<LevelEditorTileChunk> stored =
        town->chunkTiles.find([](const Shared<LevelEditorTileChunk>& c) { return c->posX == 2 && c->posY == 2; });
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->tileName, "Hut");
    EXPECT_TRUE(stored->chunkMainTile);
    EXPECT_EQ(town->levelMusic, "None");

    // A new level, then "Town" again from the level list, asked for first.
    editor->PressedNewButton();
    editor->PressedYesButton();
    runFrames(2);
    // The new level must have lost the hut here. Otherwise the same check after the load would
    // pass even if nothing had been loaded.
    EXPECT_NE(cell(editor->chunkTiles, 2, 2)->tileName(), "Hut");
    editor->PressedLoad();
    runFrames(2);
    EXPECT_EQ(editor->scrollingMenuType, "LoadLevels");
    pick("Town");
    // Picking a level only raises the question; the open level is replaced after the Yes that
    // follows.
    ASSERT_TRUE(editor->yesNoSelection->activeSelf());
    editor->PressedYesButton();
    runFrames(2);
    EXPECT_EQ(textOf(editor->chunkNameField), "Town");
    EXPECT_EQ(cell(editor->chunkTiles, 2, 2)->tileName(), "Hut");
    EXPECT_TRUE(editor->chunkDataLevelList.any([](const Shared<ChunkData>& c) { return c->chunkName == "Hut"; }));
    EXPECT_FALSE(editor->loadMenu->activeSelf());
}

// Draws three placeholders, remembers the name of every floor tile, then saves, clears and loads
// the level and compares tile by tile. One placeholder is turned, so a rotation lost in the file
// would move its rugs.
TEST_F(LevelEditorContainers, PlaceholdersOnTheirSideOrTwoByTwoLoadAsTheyWereDrawn) {
    enterLevelMode();
    editor->EnterDrawMode();
    struct Placing {
        std::string name;
        int shape;
        std::string rotation;
        Vec2i cell;
    };
    // The shape goes with the name: 5 for the one-by-two placeholders and 6 for the two-by-two
    // one. It is set by hand here because no row is picked from a list, which would otherwise set
    // it.
    for (const Placing& placing : {Placing{"Randomized12", 5, "1", {2, 4}}, Placing{"Empty22", 6, "0", {5, 5}},
                                   Placing{"Empty12", 5, "0", {7, 1}}}) {
        editor->tileNameChunk->setText(placing.name);
        editor->rotationChunk->setText(placing.rotation);
        editor->chunkShapelevelMode = placing.shape;
        editor->LeftClickAction(cell(editor->chunkTiles, placing.cell.x, placing.cell.y));
    }
    // Copies the names in tile order, so that a later snapshot can be compared with this one by
    // index even after the tiles themselves have been replaced.
    const auto floors = [&] {
        List<std::string> names;
        for (const LevelEditor::Tile& floor : editor->floorTiles) {
            names.add(floor->tileName());
        }
        return names;
    };
    const List<std::string> drawn = floors();
    EXPECT_EQ(cell(editor->floorTiles, 48, 70)->tileName(), "PurpleRug");
    // A bare tile is checked along with the rugs, so that floors spread too widely fail as well as
    // missing ones.
    EXPECT_EQ(cell(editor->floorTiles, 40, 80)->tileName(), "");
    EXPECT_EQ(cell(editor->floorTiles, 95, 90)->tileName(), "GreenRug");

    type(editor->chunkNameField, "Rugs");
    editor->curRandomizeLevelContent = true;
    editor->PressedSave();
    editor->PressedYesButton();
    editor->PressedNewButton();
    editor->PressedYesButton();
    runFrames(2);
    editor->CreateTiles();
    // Loads by name directly, without the list and its question, so the result can be read at
    // once.
    editor->LoadLevelData("Rugs", false);
    EXPECT_EQ(cell(editor->chunkTiles, 2, 4)->rotation(), 1);
    const List<std::string> loaded = floors();
    // Has to stop the test on a mismatch, since the loop below uses the indices of one list to
    // read the other.
    ASSERT_EQ(loaded.size(), drawn.size());
    // Differences are counted and reported once; checking each tile by itself would flood the
    // output when a whole chunk lands wrongly.
    int differing = 0;
    for (int index = 0; index < drawn.size(); ++index) {
        differing += drawn[index] != loaded[index] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(cell(editor->floorTiles, 48, 70)->tileName(), "PurpleRug");
    EXPECT_EQ(cell(editor->floorTiles, 40, 80)->tileName(), "");
    EXPECT_EQ(cell(editor->floorTiles, 95, 90)->tileName(), "GreenRug");
}

// Cell 4, 1 holds the start in a new level. With it cleared, saving ends in a notification; with
// random content switched on, the same level gets as far as the yes/no question.
TEST_F(LevelEditorContainers, ALevelWithoutItsStartCannotBeSavedUnlessItsContentIsRandom) {
    enterLevelMode();
    editor->ClearTileLevelMode(cell(editor->chunkTiles, 4, 1));
    type(editor->chunkNameField, "Empty");
    editor->PressedSave();
    EXPECT_TRUE(editor->notification->activeSelf());
    // The message is put together from two looked-up names with a space between them, so the test
    // follows the name table and not a fixed wording.
    EXPECT_EQ(editor->notificationText->text,
              gc->nameDB->GetName("NeedElevator", "Interface") + " " + gc->nameDB->GetName("LevelStart", "Interface"));
    editor->CloseNotification();
    editor->curRandomizeLevelContent = true;
    editor->PressedSave();
    EXPECT_TRUE(editor->yesNoSelection->activeSelf());
}

// Fills floor 0 with a random level and floor 1 with Town, saves twice, then opens the campaign
// again. It covers the difference between the editor's 100 floor slots and the shorter list in the
// file.
TEST_F(LevelEditorContainers, ACampaignKeepsItsFloorsAndOneRandomLevelAndCountsItsSaves) {
    saveTown();
    enterCampaignMode();
    editor->PressedLoadCampaignStack();
    runFrames(2);
    EXPECT_EQ(editor->buttonsDataLoad.size(), 100);
    for (const auto& [floor, level] : {std::pair{0, "Random"}, std::pair{1, "Town"}}) {
        editor->PressedLoadCampaignStack();
        runFrames(2);
        // The floor number and the kind of list are set directly, in place of a click on the
        // floor's row. Both must be set before OpenLoadLevel, and the later pick applies to this
        // floor.
        editor->curStackNum = floor;
        editor->scrollingMenuType = "LoadLevelListCampaign";
        editor->OpenLoadLevel();
        runFrames(2);
        // The pair holds a plain character pointer, so comparing it directly with a literal would
        // compare addresses; the string_view makes it compare the text. The row is added by hand
        // and the list refreshed so that pick has a row to press.
        if (std::string_view(level) == "Random") {
            editor->buttonsDataLoad.add(newLoadRow("Random"));
            editor->scrollerControllerLoad->RefreshMenuData(false);
        }
        pick(level);
        EXPECT_EQ(editor->scrollingMenuType, "LoadCampaignStack");
    }
    // Two floors are filled but only Town is held as a level: a random floor is just a name until
    // the campaign is saved.
    EXPECT_EQ(editor->curLevelList.size(), 1);
    type(editor->chunkNameField, "Tour");
    const int version = editor->curVersionNum;
    // Saving twice shows that the version rises by one each time, from v to v + 1 to v + 2, and
    // that the placeholder level for the random floor is not added a second time.
    for (int save = 1; save <= 2; ++save) {
        editor->PressedSave();
        editor->PressedYesButton();
        const Shared<CampaignData> tour = readFile<CampaignData>("/Campaigns/Tour/Tour.dat");
        ASSERT_TRUE(tour);
        // Only the two filled floors reach the file; the unused slots, named "None" in the editor,
        // are left out.
        EXPECT_EQ(tour->levelNameList, (List<std::string>{"Random", "Town"}));
        EXPECT_EQ(tour->numLevels, 0);
        EXPECT_EQ(tour->versionNum, version + save);
        EXPECT_EQ(tour->levelList.count([](const Shared<LevelData>& l) { return l->levelName == "Random"; }), 1);
        EXPECT_TRUE(tour->levelList.any([](const Shared<LevelData>& l) { return l->levelName == "Town"; }));
    }

    enterCampaignMode();
    // Entering the mode again empties every slot, so the names checked after the load can only
    // have come from the file.
    EXPECT_EQ(editor->curLevelNameList.count([](const std::string& n) { return n == "None"; }), 100);
    editor->PressedLoad();
    runFrames(2);
    pick("Tour");
    editor->PressedYesButton();
    // Loading fills the two stored names up to 100 again: index 1 is Town from the file, and index
    // 2 is the first "None" behind it.
    ASSERT_EQ(editor->curLevelNameList.size(), 100);
    EXPECT_EQ(editor->curLevelNameList[1], "Town");
    EXPECT_EQ(editor->curLevelNameList[2], "None");
    // Opening a campaign takes over its stored version without raising it, so it is still the
    // number from the second save.
    EXPECT_EQ(editor->curVersionNum, version + 2);
}

// Both floors share one entry in curLevelList. Clearing floor 0 leaves it, because floor 1 still
// names Town; clearing floor 1 then takes it out.
TEST_F(LevelEditorContainers, ReplacingACampaignFloorDropsItsLevelOnlyWhenNoOtherFloorUsesIt) {
    saveTown();
    enterCampaignMode();
    for (const int floor : {0, 1}) {
        editor->curStackNum = floor;
        editor->scrollingMenuType = "LoadLevelListCampaign";
        editor->OpenLoadLevel();
        runFrames(2);
        pick("Town");
    }
    EXPECT_EQ(editor->curLevelList.size(), 1);
    for (const int floor : {0, 1}) {
        editor->curStackNum = floor;
        editor->scrollingMenuType = "LoadLevelListCampaign";
        editor->OpenLoadLevel();
        runFrames(2);
        EXPECT_TRUE(marked("Town"));
        pick("None");
        // The floor is printed on failure, because the expected count depends on it: 1 after the
        // first pass and 0 after the second.
        EXPECT_EQ(editor->curLevelList.size(), floor == 0 ? 1 : 0) << floor;
    }
}

// Town is picked first so that the floor has something to lose. The two picks after it must each
// be refused, leaving both the floor's name and the held level untouched.
TEST_F(LevelEditorContainers, AnUnreadableOrRenamedLevelPickedForAFloorLeavesTheFloorWithTheLevelItHad) {
    saveTown();
    engine::writeFile(root() + "/Levels/Bad.dat", "not a level");
    // A copy renamed by hand still holds the level named Town, which no floor named Moved would find.
    engine::writeFile(root() + "/Levels/Moved.dat", engine::readFile(root() + "/Levels/Town.dat"));
    enterCampaignMode();
    for (const char* level : {"Town", "Bad", "Moved"}) {
        editor->curStackNum = 0;
        editor->scrollingMenuType = "LoadLevelListCampaign";
        editor->OpenLoadLevel();
        runFrames(2);
        pick(level);
    }
    // A refused pick still leads back to the list of floors, just as an accepted one does.
    EXPECT_EQ(editor->scrollingMenuType, "LoadCampaignStack");
    EXPECT_EQ(editor->curLevelNameList[0], "Town");
    ASSERT_EQ(editor->curLevelList.size(), 1);
    EXPECT_EQ(editor->curLevelList[0]->levelName, "Town");
}

// The extra button takes in all chunk files at once, and picking a marked row afterwards takes
// that chunk out again. Two builds follow, one by a direct call and one through the save button.
TEST_F(LevelEditorContainers, APackTakesEveryChunkFileAndRaisesItsVersionOnEveryBuild) {
    for (const char* name : {"Alpha", "Beta"}) {
        writeChunk(name);
    }
    editor->PressedChunkPacksButton();
    editor->PressedYesButton();
    runFrames(2);
    editor->PressedLoadChunkPackChunks();
    runFrames(2);
    EXPECT_EQ(editor->loadMenuExtraButton->activeSelf(), true);
    editor->PressedExtraLoad();
    ASSERT_EQ(editor->curChunkPackList.size(), 2);
    EXPECT_TRUE(marked("Alpha") && marked("Beta"));
    pick("Beta");
    EXPECT_FALSE(marked("Beta"));
    EXPECT_EQ(editor->curChunkPackList.size(), 1);

    const int version = editor->curVersionNum;
    // The direct call counts as a build too, which is why the file saved below carries version + 2
    // and not version + 1.
    EXPECT_EQ(editor->SaveChunkPack(false)->versionNum, version + 1);
    type(editor->chunkNameField, "Set");
    editor->PressedSave();
    editor->PressedYesButton();
    const Shared<ChunkPackData> pack = readFile<ChunkPackData>("/ChunkPacks/Set/Set.dat");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->versionNum, version + 2);
    ASSERT_EQ(pack->chunkList.size(), 1);
    EXPECT_EQ(pack->chunkList[0]->chunkName, "Alpha");
}

TEST_F(LevelEditorContainers, AMarkedPackIsOneTheCampaignHolds) {
    writePackFolder("Set", "Set");
    // Renamed by hand: its folder reads, but no folder holds a pack of the name inside it.
    writePackFolder("Moved", "Elsewhere");
    enterCampaignMode();
    // A fatal assertion inside a helper only leaves that helper. This wrapper ends the test as
    // well, so the steps below don't run on a campaign without its pack.
    ASSERT_NO_FATAL_FAILURE(expectOnlyTheReadablePackJoins("Set", "Moved"));

    // The pack is marked by now, so this second pick removes it from the campaign.
    pick("Set");
    EXPECT_FALSE(marked("Set"));
    EXPECT_TRUE(editor->curChunkPackToCampaignList.empty());
}

// saveTown leaves Town open in the editor, and that is the state that has to survive the failed
// load.
TEST_F(LevelEditorContainers, AnUnreadableLevelLeavesTheEditorAsItWas) {
    saveTown();
    engine::writeFile(root() + "/Levels/Bad.dat", "not a level");
    // Must exist before the load so that it catches the error logged there.
    LoggedErrors errors;
    editor->PressedLoad();
    runFrames(2);
    pick("Bad");
    editor->PressedYesButton();
    runFrames(1);
    EXPECT_EQ(cell(editor->chunkTiles, 2, 2)->tileName(), "Hut");
    EXPECT_EQ(textOf(editor->chunkNameField), "Town");
    EXPECT_TRUE(errors.errors.contains("Couldn't load level data: Bad"));
}

TEST_F(LevelEditorContainers, StoredCellsOffTheGridAreDroppedAndTheRestLand) {
    enterLevelMode();
    // The level is built in code so that its cells can carry positions that no cell of the
    // ten-by-ten grid has.
    const Shared<LevelData> level = makeShared<LevelData>();
    level->levelName = "Odd";
    level->randomizeLevelContent = true;
    // Only the first position is a real cell. The second lies past the last column, since 12 is
    // above 9, and the third falls between two columns at 1.5.
    for (const auto& [x, y] : {std::pair{3.0F, 3.0F}, std::pair{12.0F, 1.0F}, std::pair{1.5F, 0.0F}}) {
        const Shared<LevelEditorTileChunk> stored = makeShared<LevelEditorTileChunk>();
        stored->posX = x;
        stored->posY = y;
        stored->tileName = "Empty11";
        stored->tileFilled = true;
        stored->chunkMainTile = true;
        stored->chunkID = 1;
        level->chunkTiles.add(stored);
    }
    engine::writeFile(root() + "/Levels/Odd.dat", writeRecordStream(level));
    LoggedErrors errors;
    editor->LoadLevelData("Odd", false);
    EXPECT_EQ(editor->chunkTiles.size(), 100);
    EXPECT_EQ(cell(editor->chunkTiles, 3, 3)->tileName(), "Empty11");
    // This is where a new level has its start. Finding it unfilled shows that loading replaces the
    // whole grid and does not lay the stored cells over the old ones.
    EXPECT_FALSE(cell(editor->chunkTiles, 4, 1)->tileFilled);
    // One error for each dropped cell: the one at 12, 1 and the one at 1.5, 0.
    EXPECT_EQ(errors.errors.count([](const std::string& e) { return contains(e, "off the grid"); }), 2);
    // The one chunk that landed has ID 1, and the counter stands at it; the dropped cells do not
    // push it further.
    EXPECT_EQ(editor->chunkIDCount, 1);
}

TEST_F(LevelEditorContainers, TheChunkListNamesItsFolderAndShowsItsScrollBarPastSixteenRows) {
    newChunk("0");
    for (int count = 1; count <= 16; ++count) {
        writeChunk("Room" + std::to_string(count));
    }
    // Lies in the same folder as the rooms but must not get a row, so 17 files give 16 rows here.
    engine::writeFile(root() + "/Chunks/BackupRoom1.dat", "old");
    editor->PressedLoad();
    runFrames(2);
    EXPECT_EQ(editor->scrollingMenuType, "LoadFile");
    EXPECT_EQ(editor->buttonsDataLoad.size(), 16);
    // Sixteen rows fit without scrolling. The seventeenth, written below, is the first that needs
    // the bar, so both sides of the limit are checked.
    EXPECT_FALSE(editor->scrollBarLoad->node()->activeSelf());
    EXPECT_EQ(editor->loadInstructions->text,
              gc->nameDB->GetName("Help_LoadFile", "Interface") + "\n" + root() + "/Chunks/");
    EXPECT_FALSE(editor->loadMenuExtraButton->activeSelf());
    // The list has to be closed and opened again for the new file to get its row.
    editor->DeactivateLoadMenu();
    writeChunk("Room17");
    editor->PressedLoad();
    runFrames(2);
    EXPECT_EQ(editor->buttonsDataLoad.size(), 17);
    EXPECT_TRUE(editor->scrollBarLoad->node()->activeSelf());
}

// A player's data folder sits deep in the home folder: the line that names it stays inside the list's footing, where
// its third line ran out under the window's edge.
TEST_F(LevelEditorContainers, TheLoadListsFolderLineFitsUnderTheListHoweverLongThePath) {
    newChunk("0");
    editor->PressedLoad();
    runFrames(2);
    Label& line = *editor->loadInstructions;
    // The path is written out here so that its length does not depend on the folder in which the
    // test happens to run.
    line.text = gc->nameDB->GetName("Help_LoadFileDownloads", "Interface") +
                "\n/home/somebody-with-a-long-name/.local/share/gorvanth/NTMxMzQwODc5NDkxNDc5/CampaignDownloads/";
    // The new text needs a frame before its shown size is measured; the half unit allowed below
    // takes up rounding.
    runFrames(1);
    EXPECT_LE(line.shownSize().y, line.node()->get<RectNode>()->height() + 0.5F);
}

// The window over the canvas says what it is for: "Load" over saved files, "Choose" over the walls, the objects and
// the other values that a list sets.
TEST_F(LevelEditorContainers, TheListsWindowIsTitledLoadOverFilesAndChooseOverValues) {
    newChunk("0");
    writeChunk("Room1");
    // Looks the label up and reads it on each call, so the same lambda serves for every list
    // opened in turn.
    const auto title = [&] { return editor->loadMenu->find("Title")->get<Label>()->text; };
    editor->PressedLoad();
    runFrames(2);
    ASSERT_EQ(editor->scrollingMenuType, "LoadFile");
    EXPECT_EQ(title(), "Load");
    editor->DeactivateLoadMenu();
    editor->PressedLoadWalls();
    runFrames(2);
    ASSERT_TRUE(editor->loadMenu->activeSelf());
    EXPECT_EQ(title(), "Choose");
    editor->DeactivateLoadMenu();
    editor->PressedLoadItems();
    runFrames(2);
    EXPECT_EQ(title(), "Choose");
}

TEST_F(LevelEditorContainers, EachListRemembersWhereItWasScrolled) {
    EXPECT_EQ(editor->loadScrollbarPosAll.size(), 100);
    // GetScrollBarNum turns the kind of list into an index into loadScrollbarPosAll. A kind it
    // does not know gives -1, which is no valid index, so callers must check for it before using
    // the result.
    for (const auto& [menuType, slot] : {std::pair{"LoadCampaigns", 0}, std::pair{"LoadMusic", 17},
                                         std::pair{"LoadItem", 51}, std::pair{"LoadNothing", -1}}) {
        editor->scrollingMenuType = menuType;
        EXPECT_EQ(editor->GetScrollBarNum(), slot) << menuType;
    }
    newChunk("0");
    // Thirty rows are well past the sixteen that fit, so there is something to scroll.
    for (int count = 1; count <= 30; ++count) {
        writeChunk("Room" + std::to_string(count));
    }
    editor->PressedLoad();
    runFrames(2);
    editor->scrollBarLoad->setValue(0.25F);
    editor->PressedCancelLoad();
    // Cancelling is what stores the position. Slot 2 belongs to the chunk file list, and opening
    // that list again sets the bar from it.
    EXPECT_FLOAT_EQ(editor->loadScrollbarPosAll[2], 0.25F);
    editor->PressedLoad();
    runFrames(3);
    EXPECT_FLOAT_EQ(editor->scrollBarLoad->value(), 0.25F);
}

TEST_F(LevelEditorContainers, BuiltInChunksForALevelCellComeAfterTheSixPlaceholdersAndTheSeparator) {
    enterLevelMode();
    editor->PressedLoadChunksPrefab();
    runFrames(2);
    // Indices 0 to 5 are the placeholders and 6 is the separator, so more than seven rows means
    // that at least one built-in chunk follows.
    ASSERT_GT(editor->buttonsDataLoad.size(), 7);
    List<std::string> fixed;
    for (int index = 0; index < 6; ++index) {
        fixed.add(editor->buttonsDataLoad[index]->scrollingButtonType);
    }
    // Only membership is checked, so the six may change places among themselves but must all stay
    // above the separator.
    for (const char* key : {"Empty11", "Empty12", "Empty22", "Randomized11", "Randomized12", "Randomized22"}) {
        EXPECT_TRUE(fixed.contains(key)) << key;
    }
    EXPECT_EQ(editor->buttonsDataLoad[6]->scrollingButtonType, kSeparatorKey);
    pick("Empty12");
    EXPECT_EQ(editor->chunkShapelevelMode, 5);
    // A placeholder sets just the shape; no chunk data is held for it.
    EXPECT_FALSE(editor->loadedChunkData);

    // While a chunk is being edited, the list of built-in pieces must not offer the level's
    // placeholders.
    newChunk("0");
    editor->PressedLoadPrefab();
    runFrames(2);
    EXPECT_FALSE(editor->buttonsDataLoad.any(
        [](const Shared<ButtonData>& row) { return row->scrollingButtonType == "Empty11"; }));
}

TEST_F(LevelEditorContainers, ASelectedBuiltInChunkIsNamedByItsKindShapeAndPlace) {
    enterLevelMode();
    // The readable name sits in a label beside the input field, under the same parent, while the
    // field itself keeps the stored name.
    const auto label = [&] {
        return componentOf<Label>(editor->tileNameChunkSelect->node()->parent()->findDeep("NameText"))->text;
    };
    editor->EnterSelectMode();
    editor->SelectTile(cell(editor->chunkTiles, 4, 1), true);
    EXPECT_EQ(label(), gc->nameDB->GetName("LevelStart", "Interface"));

    // The second single chunk of its kind among the built-in ones.
    const List<Shared<ChunkData>>& library = gc->chunkLoadBasic->chunkListBasic;
    Shared<ChunkData> second;
    // Finds the first single chunk that has an earlier one with the same description. With single
    // chunks of kinds A, B, A it stops at index 2. Exactly one match can come before it, since a
    // third of a kind would have been preceded by the second, and so its number must be 2.
    for (int index = 0; index < library.size() && !second; ++index) {
        for (int earlier = 0; earlier < index; ++earlier) {
            if (library[index]->shape == 0 && library[earlier]->shape == 0 &&
                library[earlier]->description == library[index]->description) {
                second = library[index];
                break;
            }
        }
    }
    ASSERT_TRUE(second);
    editor->PressedLoadChunksPrefab();
    runFrames(2);
    pick(second->chunkName);
    editor->EnterDrawMode();
    editor->LeftClickAction(cell(editor->chunkTiles, 2, 2));
    editor->EnterSelectMode();
    editor->SelectTile(cell(editor->chunkTiles, 2, 2), true);
    EXPECT_EQ(textOf(editor->tileNameChunkSelect), second->chunkName);
    // Built from the kind's name, the shape 0 written as 1x1, and the place among chunks of that
    // kind and shape, here 2.
    EXPECT_EQ(label(), gc->nameDB->GetName(second->description, "Object") + "_1x1_2");
}

// Puts a null into each of three lists: the campaign's levels, the chunks of Town and the
// campaign's packs. Opening must get past them, and saving must write none of them back.
TEST_F(LevelEditorContainers, ACampaignFileWithEmptyEntriesOpensAndSavesWithoutThem) {
    const Shared<LevelData> town = makeShared<LevelData>();
    town->levelName = "Town";
    town->chunkList.add(Shared<ChunkData>());
    const Shared<CampaignData> campaign = makeShared<CampaignData>();
    campaign->campaignName = "Holey";
    campaign->levelNameList = {"Random", "Town"};
    campaign->levelList = {Shared<LevelData>(), town};
    campaign->chunkPackToCampaignList.add(Shared<ChunkPackData>());
    engine::writeFile(root() + "/Campaigns/Holey/Holey.dat", writeRecordStream(campaign));
    enterCampaignMode();
    editor->PressedLoad();
    runFrames(2);
    pick("Holey");
    editor->PressedYesButton();
    runFrames(2);
    editor->PressedSave();
    editor->PressedYesButton();
    const Shared<CampaignData> saved = readFile<CampaignData>("/Campaigns/Holey/Holey.dat");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->levelList.size(), 2) << "Town and the one placeholder of the random floor";
    // The null test comes first so that an empty entry fails the check without being dereferenced.
    // Town's only chunk was null, so its list has to come back empty.
    EXPECT_FALSE(
        saved->levelList.any([](const Shared<LevelData>& level) { return !level || !level->chunkList.empty(); }));
    EXPECT_TRUE(saved->chunkPackToCampaignList.empty());
}

TEST_F(LevelEditorContainers, ANewCampaignHoldsNoCustomCharacterOfTheOneOpenBefore) {
    saveTown();
    const Shared<SaveCharacterData> rook = makeShared<SaveCharacterData>();
    rook->characterName = "Rook";
    const Shared<CampaignData> guild = makeShared<CampaignData>();
    guild->campaignName = "Guild";
    guild->levelNameList = {"Random"};
    guild->character = guild->character2 = "Rook";
    // Both players share one character record, so each of the two slots has something that could
    // be carried over.
    guild->customCharacterData = guild->customCharacterData2 = rook;
    engine::writeFile(root() + "/Campaigns/Guild/Guild.dat", writeRecordStream(guild));
    enterCampaignMode();
    editor->PressedLoad();
    runFrames(2);
    pick("Guild");
    editor->PressedYesButton();
    // Makes sure that Rook really was loaded; without this, the checks at the end would pass even
    // if the new campaign cleared nothing.
    ASSERT_TRUE(editor->curCustomCharacterData);
    editor->PressedNewButton();
    editor->PressedYesButton();
    runFrames(2);
    editor->curStackNum = 0;
    editor->scrollingMenuType = "LoadLevelListCampaign";
    editor->OpenLoadLevel();
    runFrames(2);
    pick("Town");
    type(editor->chunkNameField, "Fresh");
    editor->PressedSave();
    editor->PressedYesButton();
    const Shared<CampaignData> fresh = readFile<CampaignData>("/Campaigns/Fresh/Fresh.dat");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->character, "");
    EXPECT_FALSE(fresh->customCharacterData) << "its players would start as Rook";
    EXPECT_FALSE(fresh->customCharacterData2);
}

}  // namespace
// A chunk whose name is longer than its place beside the field, even on a second line, is cut at the edge of that
// place, inside the panel, as a field cuts its own text.
TEST_F(LevelEditorContainers, AChosenChunksLongNameIsCutAtTheEdgeOfItsPlace) {
    // One word, which no second line can break: it shrinks to the smallest type and is still too long for its place.
    const std::string longName = "TheNorthernWaterworksAuthorityAnnexAndPumpHouse";
    writeChunk(longName);
    enterLevelMode();
    editor->PressedLoadChunksFile();
    runFrames(2);
    pick(longName);
    runFrames(1);
    const Ref<Label> name = componentOf<Label>(editor->tileNameChunk->node()->parent()->findDeep("NameText"));
    ASSERT_TRUE(name);
    ASSERT_FALSE(name->text.empty());
    const Rect place = name->node()->get<RectNode>()->screenRect();
    // Label sizes are in the canvas's own units and the place is in screen units. The ratio of the
    // two widths converts between them: a rect 200 wide that covers 100 on screen gives 0.5.
    const float scale = place.width / name->node()->get<RectNode>()->rect().width;
    ASSERT_GT(name->shownSize().x * scale, place.width) << "the name is long enough to need cutting: " << name->text;

    const Rect panel = findBelow(editor->node(), "LevelEditorInterfaces")->get<RectNode>()->screenRect();
    bool drawn = false;
    // Goes through what the canvases actually draw, because the cut is a property of the drawn
    // graphic and does not show in the label's own size.
    for (const engine::Canvas* canvas : engine::sortedCanvases(false)) {
        for (const engine::ShownGraphic& shown : engine::shownGraphics(*canvas, nullptr)) {
            if (shown.graphic != name.get()) {
                continue;
            }
            drawn = true;
            const Rect clip = shown.surroundings.clip;
            EXPECT_LE(clip.x + clip.width, place.x + place.width + 0.5F);
            EXPECT_LE(clip.x + clip.width, panel.x + panel.width + 0.5F);
            EXPECT_GE(clip.x, panel.x - 0.5F);
        }
    }
    // Without this, a name that was never drawn would pass, since the checks inside the loop would
    // not have run.
    EXPECT_TRUE(drawn);
}

}  // namespace gorvanth
