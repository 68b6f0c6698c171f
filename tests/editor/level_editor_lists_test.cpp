/*
 * Exercises the editor's load window and the actions that copy content between a container and its
 * parts: chunks in levels and packs, levels, packs and characters in campaigns. A refresh inside a
 * container pulls newer files into it, a refresh "in" other containers pushes the open content
 * into their files, and an extraction writes the parts out as files of their own. These actions
 * are started by a button and confirmed with Yes, and they end in a notice that names the files
 * touched. Lists and extractions need frames to finish, so frames are run before their rows or
 * results are looked at. Containers are often written directly to disk first, to make the copies
 * differ in a known way.
 */
#include <algorithm>
#include <cctype>

#include "core/game_resources.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/level_data.h"
#include "level_editor_content_test.h"
#include "menus/characters/save_character_data.h"
#include "platform/steam_gog.h"
#include "support/logged_errors.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using LevelEditorLists = LevelEditorContainers;

// Looks the text up by key in the game's own name table, so expected notices follow the language
// in use instead of repeating its wording.
std::string interface(std::string_view key) {
    return gc->nameDB->GetName(std::string(key), "Interface");
}

// A row's key is not what ends up in the field: "PanicRoom" is stored as "10" and "West" as "W",
// while the direction "None" stays a word. Each row of the table names the list, the pick, the
// field it should fill and the expected text.
TEST_F(LevelEditorLists, CodedPicksStoreTheirNumbers) {
    newChunk("0");
    editor->PressedObjectsButton();
    struct Row {
        const char* menuType;
        const char* key;
        Ref<InputField> LevelEditor::* field;
        const char* stored;
    };
    const Row rows[] = {
        {"LoadExtraVarsDoor", "LockedSteel", &LevelEditor::extraVarObject, "7"},
        {"LoadExtraVarsDoor", "LockedNormal", &LevelEditor::extraVarObject, "8"},
        {"LoadExtraVarsDoor", "PanicRoom", &LevelEditor::extraVarObject, "10"},
        {"LoadExtraVarsFlameGrate", "Constant", &LevelEditor::extraVarObject, "1"},
        {"LoadExtraVarsLaserEmitter", "Alarm", &LevelEditor::extraVarObject, "3"},
        {"LoadExtraVarsElevator", "LevelEnd", &LevelEditor::extraVarObject, "1"},
        {"LoadProtectsProperty", "No", &LevelEditor::protectsPropertyAgent, "0"},
        {"LoadProtectsProperty", "Annoyed", &LevelEditor::protectsPropertyAgent, "2"},
        {"LoadDirection", "West", &LevelEditor::directionObject, "W"},
        {"LoadDirection", "None", &LevelEditor::directionObject, "None"},
    };
    for (const Row& row : rows) {
        // The lists are built by direct calls here, not by their load buttons, so the state that
        // tells a pick where to write is set by hand and has to be in place before the pick.
        editor->currentInterface = "Objects";
        editor->scrollingMenuType = row.menuType;
        // Wrapped in a string_view because == on two C strings would compare addresses rather than
        // letters.
        if (std::string_view(row.menuType) == "LoadExtraVarsDoor") {
            editor->CreateExtraVarsDoorList();
        } else if (std::string_view(row.menuType) == "LoadExtraVarsFlameGrate") {
            editor->CreateExtraVarsFlameGrateList();
        } else if (std::string_view(row.menuType) == "LoadExtraVarsLaserEmitter") {
            editor->CreateExtraVarsLaserEmitterList();
        } else if (std::string_view(row.menuType) == "LoadExtraVarsElevator") {
            editor->CreateExtraVarsElevatorList();
        } else if (std::string_view(row.menuType) == "LoadProtectsProperty") {
            editor->CreateProtectsPropertyList();
        } else {
            editor->CreateDirectionList();
        }
        runFrames(2);
        pick(row.key);
        // The raw pointer is taken because ->* does not go through a smart pointer's own ->
        // operator.
        EXPECT_EQ(textOf(editor.get()->*row.field), row.stored) << row.menuType << " " << row.key;
        EXPECT_FALSE(editor->loadMenu->activeSelf());
    }
}

// Goes both ways for each setting: a stored value must mark its row when the list opens, and a
// picked row must change the stored value.
TEST_F(LevelEditorLists, LevelSettingsAreMarkedAndPickedAsTheyAreStored) {
    enterLevelMode();
    editor->curLevelDifficulty = 7;
    editor->PressedLoadDifficulty();
    runFrames(2);
    EXPECT_TRUE(marked("Difficulty7"));
    EXPECT_FALSE(marked("Automatic"));
    EXPECT_EQ(editor->buttonsDataLoad[7]->buttonText, interface("Difficulty") + " 7");
    // The automatic choice is kept as difficulty 0, beside 7 for "Difficulty7".
    pick("Automatic");
    EXPECT_EQ(editor->curLevelDifficulty, 0);

    // Allowing teleports stores false: the stored flag forbids them.
    editor->PressedAllowTeleport();
    runFrames(2);
    EXPECT_TRUE(marked("YesButton"));
    pick("NoButton");
    EXPECT_TRUE(editor->curAllowTeleport);
    editor->PressedAllowTeleport();
    runFrames(2);
    pick("YesButton");
    EXPECT_FALSE(editor->curAllowTeleport);

    // Set before the list opens, as the row count expected below belongs to theme 2.
    editor->curLevelTheme = 2;
    editor->PressedLoadLevelFeatures();
    runFrames(2);
    EXPECT_EQ(editor->buttonsDataLoad.size(), 32 + 1 + 7);
    // Picking a feature toggles it and leaves the window open, so the same row can be picked again
    // straight away and loses its mark.
    pick("Tree");
    EXPECT_TRUE(editor->curLevelFeatures.contains("Tree"));
    pick("Tree");
    EXPECT_FALSE(editor->curLevelFeatures.contains("Tree"));
    EXPECT_FALSE(marked("Tree"));
    // The extra button fills in a whole set of 15 features at once. The rows already on show must
    // take their marks too, without the list being opened again.
    editor->PressedExtraLoad();
    EXPECT_EQ(editor->curLevelFeatures.size(), 15);
    EXPECT_TRUE(marked("BearTrap") && marked("Gangbanger") && !marked("Cop"));
}

TEST_F(LevelEditorLists, TheObjectListPutsItsGroupsAboveTheSeparatorAndASeparatorPickDoesNothing) {
    newChunk("0");
    editor->PressedLoadObjects();
    runFrames(2);
    // The sum follows the layout: four group rows at 0 to 3, the separator at 4, and 76 objects
    // from 5 on, 81 rows in all.
    ASSERT_EQ(editor->buttonsDataLoad.size(), 4 + 1 + 76);
    EXPECT_EQ(editor->buttonsDataLoad[4]->scrollingButtonType, "------------------------");
    for (int index = 0; index < 4; ++index) {
        EXPECT_TRUE(oneOf(editor->buttonsDataLoad[index]->scrollingButtonType,
                          {"ChestGood", "ImportantObject", "ImportantObjectNoChests", "VendingMachine"}));
    }
    // The separator is an ordinary row to the pointer, so a click on it does reach the editor; it
    // must neither fill a field nor close the window.
    pick("------------------------");
    EXPECT_TRUE(editor->loadMenu->activeSelf());
    pick("Door");
    EXPECT_EQ(textOf(editor->tileNameObject), "Door");
    // Picking a door also sets the extra variable to a starting "0", so that a value belonging to
    // another object does not stay in the field.
    EXPECT_EQ(textOf(editor->extraVarObject), "0");
    EXPECT_FALSE(editor->loadMenu->activeSelf());

    editor->PressedLoadItems();
    runFrames(2);
    // The list has one row more than the unlocked items, and money must be among the rows.
    EXPECT_EQ(editor->buttonsDataLoad.size(), gc->sessionDataBig->freeItemUnlocks.size() + 1);
    EXPECT_GE(rowIndex("Money"), 0);
}

TEST_F(LevelEditorLists, TheCharacterListsPutTheCustomCharactersBelowTheSeparatorAndPickTheirRecords) {
    // Names that sort before the separator's hyphens stay below it with the other custom characters.
    const std::string folder = root() + "/CloudData/Characters/";
    for (const char* name : {"Zed", "_Ash", " Bo"}) {
        const Shared<SaveCharacterData> character = makeShared<SaveCharacterData>();
        character->characterName = name;
        character->bodyType = "Cop";
        // The files are written before campaign mode is entered, so that the characters are there
        // when the editor gathers them.
        engine::writeFile(folder + name + "/" + name + ".dat", writeRecordStream(character));
    }
    // Copies the keys out of the rows as they are now. It has to be called again after each list
    // is opened, because the next list changes the rows.
    const auto keys = [&] {
        List<std::string> found;
        for (const Shared<ButtonData>& row : editor->buttonsDataLoad) {
            found.add(row->scrollingButtonType);
        }
        return found;
    };
    enterCampaignMode();
    editor->curCampaignCharacter2 = "Cop";
    editor->PressedLoadCharactersCampaign2();
    runFrames(2);
    List<std::string> rows = keys();
    // Rows 0 to 32 are the free choice and 32 characters in sorted order, 33 is the separator, and
    // 34 to 36 are the three custom characters.
    ASSERT_EQ(rows.size(), 1 + 32 + 1 + 3);
    EXPECT_TRUE(rows.indexOf("PlayerChooses") < 33);
    EXPECT_EQ(rows[33], "------------------------");
    for (const char* name : {"Zed", "_Ash", " Bo"}) {
        EXPECT_GT(rows.indexOf(std::string(name)), 33) << name;
    }
    EXPECT_TRUE(marked("Cop"));
    pick("_Ash");
    EXPECT_EQ(editor->curCampaignCharacter2, "_Ash");
    // A custom pick stores the whole record as well as the name, since the name alone does not
    // describe a character the player made.
    ASSERT_TRUE(editor->curCustomCharacterData2);
    EXPECT_EQ(editor->curCustomCharacterData2->characterName, "_Ash");

    // The test-play list offers no free choice; the agent list keeps the custom characters in the order read.
    editor->PressedLoadCharactersTesting();
    runFrames(2);
    rows = keys();
    EXPECT_EQ(rows.indexOf("PlayerChooses"), -1);
    // Without the free choice there are 32 rows above the separator, so it moves up from 33 to 32.
    EXPECT_EQ(rows[32], "------------------------");
    newChunk("0");
    editor->PressedAgentsButton();
    editor->PressedLoadAgents();
    runFrames(2);
    rows = keys();
    // Here two separators divide three parts: 23 rows, 46 rows and the custom characters. The
    // second stands at 23 + 1 + 46 = 70, so the custom characters begin at 71.
    ASSERT_EQ(rows.size(), 23 + 1 + 46 + 1 + 3);
    EXPECT_EQ(rows[23], "------------------------");
    EXPECT_EQ(rows[70], "------------------------");
    ASSERT_EQ(editor->customCharacterList.size(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(rows[71 + index], editor->customCharacterList[index]->characterName);
    }
}

// One load window serves all these lists, so the details of one row must not linger when the next
// is hovered. The test moves through rows with a picture, with a colour, with neither, and with a
// chunk's map.
TEST_F(LevelEditorLists, HoveringARowDescribesIt) {
    newChunk("0");
    editor->PressedLoadAgents();
    runFrames(2);
    const Ref<RecyclingList> view = editor->scrollerControllerLoad->myScroller;
    const auto hover = [&](std::string_view key) {
        const int index = rowIndex(key);
        // The list makes cells only for the rows in view, so the row is scrolled to and given
        // frames before its cell is asked for.
        view->scrollToRow(index);
        runFrames(2);
        editor->ShowDetails(view->cellAt(index).as<ButtonHelper>());
    };
    // The lines wrap clear of the picture or colour in the corner, however long they run.
    const auto keepsClearOfTheCorner = [&](const Ref<Image>& corner, std::string_view key) {
        const Rect cornerBox = componentOf<RectNode>(corner->node())->screenRect();
        for (const Ref<Label>& text : {editor->detailsTextTitleLoad, editor->detailsTextDescriptionLoad}) {
            const Rect textBox = componentOf<RectNode>(text->node())->screenRect();
            EXPECT_FALSE(cornerBox.overlaps(textBox)) << key << ": " << text->node()->name;
        }
    };
    editor->PressedLoadItems();
    runFrames(2);
    hover("AmmoStealer");
    ASSERT_TRUE(editor->detailsTextImageLoad->enabled());
    // The text must really wrap for the check below to mean anything: a single short line would
    // miss the corner by itself.
    ASSERT_GT(editor->detailsTextDescriptionLoad->lineCount(), 1);
    keepsClearOfTheCorner(editor->detailsTextImageLoad, "AmmoStealer");

    editor->PressedLoadAgents();
    runFrames(2);
    hover("Cop");
    EXPECT_EQ(editor->detailsTextTitleLoad->text, gc->nameDB->GetName("Cop", "Agent"));
    EXPECT_EQ(editor->detailsTextImageLoad->sprite, gc->gameResources->bodyDic["CopS"]);
    EXPECT_TRUE(editor->detailsTextImageLoad->enabled());
    // Hovering the separator straight after "Cop" shows that the title and picture are cleared
    // rather than left standing.
    hover("------------------------");
    EXPECT_TRUE(editor->detailsTextTitleLoad->text.empty());
    EXPECT_FALSE(editor->detailsTextImageLoad->enabled());

    editor->PressedLoadLights();
    runFrames(2);
    hover("RedLight");
    EXPECT_TRUE(editor->detailsTextImageColor->enabled());
    EXPECT_FALSE(editor->detailsTextImageLoad->enabled());
    keepsClearOfTheCorner(editor->detailsTextImageColor, "RedLight");

    writeChunk("Shed");
    editor->PressedLoad();
    runFrames(2);
    hover("Shed");
    EXPECT_TRUE(editor->chunkPreviewImage->activeSelf());
    // A chunk written with the default shape is described as 1x1 on a line of its own.
    EXPECT_NE(editor->detailsTextDescriptionLoad->text.find("\n1x1"), std::string::npos);
    const Rect map = componentOf<RectNode>(editor->chunkPreviewImage)->screenRect();
    const Rect details = componentOf<RectNode>(findBelow(editor->loadMenu, "Details"))->screenRect();
    EXPECT_FALSE(map.overlaps(details)) << "the chunk's map stands clear of the text above it";
}

// When the push starts, the town's file holds Hut with one wall and the canvas holds it with two.
// The steel wall has not been saved by the test, so two spawners in the town's copy mean that the
// push took the chunk being edited.
TEST_F(LevelEditorLists, AnEditedChunkIsPushedIntoTheLevelsThatHoldItAndExtractedBackOut) {
    saveTownThenEditHut();
    editor->PressedRefreshChunksInLevels();
    editor->PressedYesButton();
    EXPECT_EQ(editor->notificationText->text, interface("RefreshedChunksInLevels") + "\nTown.dat");
    const Shared<LevelData> town = readFile<LevelData>("/Levels/Town.dat");
    ASSERT_EQ(town->chunkList.size(), 1);
    EXPECT_EQ(town->chunkList[0]->spawnerList.size(), 2);
    editor->CloseNotification();

    // Extracting "Hut" from "Town" asks before overwriting its file; no keeps the file as it was.
    enterLevelMode();
    editor->LoadLevelData("Town", false);
    // Kept as raw bytes, so that even a rewrite with slightly different content would show after
    // the refusal.
    const std::string before = engine::readFile(root() + "/Chunks/Hut.dat");
    editor->PressedExtractChunks();
    editor->PressedYesButton();
    runFrames(2);
    ASSERT_TRUE(editor->yesNoSelection->activeSelf());
    EXPECT_EQ(editor->yesNoText->text, interface("OverwriteFile") + "\nHut.dat");
    // Refusing the one file leaves nothing extracted, and the notice must say so instead of naming
    // Hut.
    editor->PressedNoButton();
    runFrames(3);
    EXPECT_EQ(editor->notificationText->text, interface("ExtractedNoChunks"));
    EXPECT_EQ(engine::readFile(root() + "/Chunks/Hut.dat"), before);

    // With the file gone there is nothing to overwrite, so the second extraction runs to its
    // notice without another question.
    engine::removeFile(root() + "/Chunks/Hut.dat");
    editor->CloseNotification();
    editor->PressedExtractChunks();
    editor->PressedYesButton();
    runFrames(3);
    EXPECT_EQ(editor->notificationText->text, interface("ExtractedChunks") + "\nHut.dat");
    EXPECT_TRUE(engine::fileExists(root() + "/Chunks/Hut.dat"));
}

TEST_F(LevelEditorLists, ALevelPullsItsChunkFromItsFileRedrawsItAndOffersToSave) {
    saveTownThenEditHut();
    // Unlike a push, a pull reads the chunk's file, so the steel wall has to be saved before the
    // level is opened.
    editor->PressedSave();
    editor->PressedYesButton();

    enterLevelMode();
    editor->LoadLevelData("Town", false);
    // Hut lies on the level's cell (2, 2), sixteen tiles a cell.
    EXPECT_FALSE(cell(editor->wallTiles, 40, 40)->tileFilled) << "the level holds the older copy";
    editor->PressedRefreshChunks();
    editor->PressedYesButton();
    // The steel wall at (8, 8) of the chunk lands on 2 * 16 + 8 = 40, and the wooden wall at (3,
    // 3) on 2 * 16 + 3 = 35. Checking both shows that the redraw added the new wall without losing
    // the old one.
    EXPECT_TRUE(cell(editor->wallTiles, 40, 40)->tileFilled);
    EXPECT_TRUE(cell(editor->wallTiles, 35, 35)->tileFilled);
    const Shared<ChunkData> hut =
        editor->chunkDataLevelList.find([](const Shared<ChunkData>& chunk) { return chunk->chunkName == "Hut"; });
    ASSERT_TRUE(hut);
    EXPECT_EQ(hut->spawnerList.size(), 2);
    EXPECT_EQ(editor->notificationText->text, interface("RefreshedChunks") + "\nHut.dat");
    // The pull changes the open level but not its file, so closing the notice leads on to the
    // question whether to save.
    editor->PressedNotificationOK();
    EXPECT_TRUE(editor->yesNoSelection->activeSelf());
    EXPECT_EQ(editor->yesNoType, "Save");
}

// Fills the second character slot and leaves the first empty. The extraction has to make the
// folder "Ace" as well as the file in it, and the pull has to match the slot to that file by the
// character's name.
TEST_F(LevelEditorLists, ACampaignsCharacterIsExtractedIntoANewFolderAndPulledBackFromIt) {
    enterCampaignMode();
    const Shared<SaveCharacterData> ace = makeShared<SaveCharacterData>();
    ace->characterName = "Ace";
    ace->bodyType = "Soldier";
    editor->curCustomCharacterData2 = ace;
    editor->PressedExtractCustomCharacters();
    editor->PressedYesButton();
    runFrames(3);
    EXPECT_EQ(editor->notificationText->text, interface("ExtractedCustomCharacters") + "\nAce.dat");
    const Shared<SaveCharacterData> written = readFile<SaveCharacterData>("/CloudData/Characters/Ace/Ace.dat");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->bodyType, "Soldier");

    // Changes the file alone, so a slot that reads "Hacker" afterwards must have been filled from
    // disk.
    written->bodyType = "Hacker";
    engine::writeFile(root() + "/CloudData/Characters/Ace/Ace.dat", writeRecordStream(written));
    editor->CloseNotification();
    editor->PressedRefreshCustomCharacters();
    editor->PressedYesButton();
    // Read through the slot and not through the record made above, since a pull may put another
    // record in its place.
    EXPECT_EQ(editor->curCustomCharacterData2->bodyType, "Hacker");
    EXPECT_FALSE(editor->curCustomCharacterData) << "an empty slot takes no character";
    EXPECT_EQ(editor->notificationText->text, interface("RefreshedCustomCharacters") + "\nAce.dat");
}

// Calls the three pushes directly, past their buttons and questions. Each needs its own folder,
// and when that cannot be made it must log the failure and stop before its closing notice.
TEST_F(LevelEditorLists, APushIntoAFolderThatCannotBeMadeEndsWithoutReportingItDone) {
    saveHut();
    const struct {
        const char* folder;
        void (LevelEditor::*push)();
    } rows[] = {
        {"/Levels", &LevelEditor::RefreshChunksInLevels},
        {"/Campaigns", &LevelEditor::RefreshChunksInCampaigns},
        {"/ChunkPacks", &LevelEditor::RefreshChunksInChunkPacks},
    };
    for (const auto& row : rows) {
        // A file where the folder should be keeps the folder from being made.
        engine::writeFile(root() + row.folder, "in the way");
        // A notice left open from an earlier step would make the check below fail for the wrong
        // reason.
        editor->CloseNotification();
        LoggedErrors errors;
        (editor.get()->*row.push)();
        EXPECT_FALSE(editor->notification->activeSelf()) << row.folder;
        EXPECT_TRUE(errors.errors.contains("Could not create directory")) << row.folder;
        // Takes the blocking file away again, so that each row has one blocked folder and the
        // others stay as they were.
        engine::removeFile(root() + row.folder);
    }
}

// One pack can be written and the other cannot, because a plain file stands where its folder
// should be. The failure of one must not stop the other, and the notice names just the one that
// succeeded.
TEST_F(LevelEditorLists, ACampaignsPacksExtractIntoFoldersOfTheirOwnAndOneThatCannotSaysNoneWasExtracted) {
    enterCampaignMode();
    for (const char* name : {"Set", "Blocked"}) {
        const Shared<ChunkPackData> pack = makeShared<ChunkPackData>();
        pack->chunkPackName = name;
        editor->curChunkPackToCampaignList.add(pack);
    }
    engine::makeFolder(root() + "/ChunkPacks/");
    engine::writeFile(root() + "/ChunkPacks/Blocked", "in the way of its folder");
    editor->PressedExtractChunkPacks();
    editor->PressedYesButton();
    runFrames(3);
    EXPECT_EQ(editor->notificationText->text, interface("ExtractedChunkPacks") + "\nSet.dat");
    const Shared<ChunkPackData> set = readFile<ChunkPackData>("/ChunkPacks/Set/Set.dat");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->chunkPackName, "Set");

    editor->CloseNotification();
    // Removes "Set", the first entry, and leaves the blocked pack as the campaign's sole one, so
    // this extraction has nothing to show for itself.
    editor->curChunkPackToCampaignList.removeAt(0);
    editor->PressedExtractChunkPacks();
    editor->PressedYesButton();
    runFrames(3);
    EXPECT_EQ(editor->notificationText->text, interface("ExtractedNoChunkPacks"));
}

// This notice differs from the one for an extraction that was refused or failed: here the level
// has no chunk of the player's to offer at all.
TEST_F(LevelEditorLists, ALevelOfBuiltInChunksHasNothingToExtract) {
    enterLevelMode();
    editor->PressedExtractChunks();
    editor->PressedYesButton();
    runFrames(3);
    EXPECT_EQ(editor->notificationText->text, interface("NoChunksToExtract"));
}

// Three files hold the same pack at the same version at the start: the pack's own, the campaign's
// copy and a backup campaign's copy. After the push, version n has become n + 1 in the campaign
// and is still n in the other two.
TEST_F(LevelEditorLists, PushingAPackIntoCampaignsRaisesItsVersionThereOnly) {
    pickOneChunkIntoPack();
    type(editor->chunkNameField, "Set");
    editor->PressedSave();
    editor->PressedYesButton();
    const int saved = readFile<ChunkPackData>("/ChunkPacks/Set/Set.dat")->versionNum;

    const Shared<CampaignData> campaign = makeShared<CampaignData>();
    campaign->campaignName = "Tour";
    campaign->levelNameList = {"Random"};
    // Read from disk again, so the campaign holds a copy of its own and not the editor's open
    // pack.
    campaign->chunkPackToCampaignList.add(readFile<ChunkPackData>("/ChunkPacks/Set/Set.dat"));
    engine::writeFile(root() + "/Campaigns/Tour/Tour.dat", writeRecordStream(campaign));
    // A campaign in a folder that begins with "Backup" must be passed over, both in the notice and
    // in the version it holds.
    engine::makeFolder(root() + "/Campaigns/BackupTour");
    engine::writeFile(root() + "/Campaigns/BackupTour/BackupTour.dat", writeRecordStream(campaign));

    editor->PressedRefreshChunkPacksInCampaigns();
    editor->PressedYesButton();
    EXPECT_EQ(editor->notificationText->text, interface("RefreshedChunkPacksInCampaigns") + "\nTour.dat");
    EXPECT_EQ(readFile<CampaignData>("/Campaigns/Tour/Tour.dat")->chunkPackToCampaignList[0]->versionNum, saved + 1);
    EXPECT_EQ(readFile<ChunkPackData>("/ChunkPacks/Set/Set.dat")->versionNum, saved);
    EXPECT_EQ(readFile<CampaignData>("/Campaigns/BackupTour/BackupTour.dat")->chunkPackToCampaignList[0]->versionNum,
              saved);
}

// Three versions of Town's title tell the copies apart: an empty one in the level's file,
// "Harbour" typed on the canvas, and "Quay" set in the open campaign. Which title turns up where
// shows the direction in which each action copied.
TEST_F(LevelEditorLists, AnEditedLevelIsPushedIntoTheCampaignsThatHoldItPulledBackAndExtractedButNotItsRandomFloor) {
    saveTown();
    const Shared<CampaignData> tour = makeShared<CampaignData>();
    tour->campaignName = "Tour";
    // The campaign plays Town on two floors but holds its record once, so names and records do not
    // match up one to one. A push that counted floors would report the campaign twice.
    tour->levelNameList = {"Town", "Random", "Town"};
    tour->levelList.add(readFile<LevelData>("/Levels/Town.dat"));
    const Shared<LevelData> random = makeShared<LevelData>();
    random->levelName = "Random";
    tour->levelList.add(random);
    engine::makeFolder(root() + "/Campaigns/Tour");
    engine::writeFile(root() + "/Campaigns/Tour/Tour.dat", writeRecordStream(tour));

    // Pushed: the campaign's copy of the level takes the title given since, and the campaign is named once.
    type(editor->levelTitleField, "Harbour");
    editor->PressedRefreshLevelsInCampaigns();
    editor->PressedYesButton();
    EXPECT_EQ(editor->notificationText->text, interface("RefreshedLevelsInCampaigns") + "\nTour.dat");
    const Shared<CampaignData> pushed = readFile<CampaignData>("/Campaigns/Tour/Tour.dat");
    ASSERT_EQ(pushed->levelList.size(), 2);
    EXPECT_EQ(pushed->levelList[0]->levelTitle, "Harbour");
    EXPECT_EQ(readFile<LevelData>("/Levels/Town.dat")->levelTitle, "") << "the level's own file is left as it was";
    editor->CloseNotification();

    // Pulled: the open campaign takes the level's file as it is now.
    enterCampaignMode();
    editor->LoadCampaignData("Tour");
    editor->PressedRefreshLevels();
    editor->PressedYesButton();
    EXPECT_EQ(editor->notificationText->text, interface("RefreshedLevels") + "\nTown.dat");
    // The pull goes by the level's file, whose title is empty, and so replaces the "Harbour"
    // pushed before.
    EXPECT_EQ(editor->curLevelList[0]->levelTitle, "");
    editor->CloseNotification();

    // Extracted: the random floor has no file of its own, and the level's file is asked about before it is written.
    editor->curLevelList[0]->levelTitle = "Quay";
    editor->PressedExtractLevels();
    editor->PressedYesButton();
    runFrames(2);
    ASSERT_TRUE(editor->yesNoSelection->activeSelf());
    EXPECT_EQ(editor->yesNoText->text, interface("OverwriteFile") + "\nTown.dat");
    // Yes allows the overwrite, unlike in the chunk cases. A single question is enough, because
    // the random floor is skipped before any file is considered.
    editor->PressedYesButton();
    runFrames(3);
    EXPECT_EQ(editor->notificationText->text, interface("ExtractedLevels") + "\nTown.dat");
    EXPECT_EQ(readFile<LevelData>("/Levels/Town.dat")->levelTitle, "Quay");
    EXPECT_FALSE(engine::fileExists(root() + "/Levels/Random.dat"));
}

// The pack took its copy of Alpha when the chunk was picked, so changing the file afterwards makes
// the two differ. "Bar" marks the file's version and "Shop" the pack's.
TEST_F(LevelEditorLists, APackPullsItsChunksFromTheirFilesAndAsksBeforeExtractingOverThem) {
    packOfOneChunk();
    const Shared<ChunkData> alpha = readFile<ChunkData>("/Chunks/Alpha.dat");
    alpha->description = "Bar";
    engine::writeFile(root() + "/Chunks/Alpha.dat", writeRecordStream(alpha));
    editor->PressedRefreshChunksPack();
    editor->PressedYesButton();
    EXPECT_EQ(editor->notificationText->text, interface("RefreshedChunks") + "\nAlpha.dat");
    ASSERT_EQ(editor->curChunkPackList.size(), 1);
    EXPECT_EQ(editor->curChunkPackList[0]->description, "Bar");
    editor->PressedNotificationOK();
    EXPECT_EQ(editor->yesNoType, "Save") << "the pack is offered to be saved with its new copy";
    // Declines the save, which closes the question before the extraction raises its own.
    editor->PressedNoButton();

    editor->curChunkPackList[0]->description = "Shop";
    editor->PressedExtractChunksPack();
    editor->PressedYesButton();
    runFrames(2);
    ASSERT_TRUE(editor->yesNoSelection->activeSelf());
    EXPECT_EQ(editor->yesNoText->text, interface("OverwriteFile") + "\nAlpha.dat");
    editor->PressedNoButton();
    runFrames(3);
    EXPECT_EQ(editor->notificationText->text, interface("ExtractedNoChunks"));
    // The refused file still says "Bar", so the pack's "Shop" was not written.
    EXPECT_EQ(readFile<ChunkData>("/Chunks/Alpha.dat")->description, "Bar");
}

// Goes through the conditions in the order they are met: the store must be in use before the
// window opens, and a name must be given before anything is submitted.
TEST_F(LevelEditorLists, SharingNeedsTheStoreAndAName) {
    gc->sessionDataBig->usingSteam = false;
    editor->OpenWorkshopSubmission();
    EXPECT_EQ(editor->notificationText->text, interface("NotLoggedIntoSteam"));
    EXPECT_FALSE(editor->workshopSubmission->activeSelf());
    // A notice comes from any part of the editor, not only its file menu: it is titled by the editor, as a question is.
    const auto titleOf = [](const char* window) {
        return componentOf<Label>(findBelow(findBelow(gc->levelEditor->node(), window), "Title"))->text;
    };
    EXPECT_EQ(titleOf("NotificationLevelEditor"), interface("LevelEditorButton"));
    EXPECT_EQ(titleOf("NotificationLevelEditor"), titleOf("YesNoLevelEditor"));
    editor->CloseNotification();

    // Sharing applies to the content that is open, so a pack is set up before the window is tried
    // again.
    packOfOneChunk();
    gc->sessionDataBig->usingSteam = true;
    editor->OpenWorkshopSubmission();
    ASSERT_TRUE(editor->workshopSubmission->activeSelf());
    const Ref<Toggle> asNew = componentOf<Toggle>(findBelow(editor->workshopSubmission, "WorkshopPublishAsNew"));
    ASSERT_TRUE(asNew);
    // A pack not shared before can only be published as new, so the toggle is on and cannot be
    // changed.
    EXPECT_TRUE(asNew->isOn());
    EXPECT_FALSE(asNew->interactable);
    // Where the preview picture goes reads across the panel, under the toggle and above the buttons.
    runFrames(2);
    const Ref<Node> hint = findBelow(editor->workshopSubmission, "WorkshopContentImage");
    const Ref<Label> hintText = componentOf<Label>(findBelow(hint, "Text"));
    const Rect hintBox = componentOf<RectNode>(hintText->node())->screenRect();
    // The text must lie on its own panel. Without this, a box placed somewhere else entirely would
    // pass the checks against the neighbours.
    EXPECT_TRUE(hintBox.overlaps(componentOf<RectNode>(hint)->screenRect()));
    EXPECT_LE(hintText->lineCount(), 2) << "the caption and the folder each on a line of their own";
    for (const char* neighbour : {"WorkshopPublishAsNew", "Buttons"}) {
        const Rect box = componentOf<RectNode>(findBelow(editor->workshopSubmission, neighbour))->screenRect();
        EXPECT_FALSE(hintBox.overlaps(box)) << neighbour;
    }
    EXPECT_GE(hintBox.width,
              componentOf<RectNode>(findBelow(editor->workshopSubmission, "Buttons"))->screenRect().width);
    editor->SubmitWorkshopContent();
    EXPECT_EQ(editor->notificationText->text, interface("NeedWorkshopContentName"));
    // The missing name is caught before the submission is marked as running.
    EXPECT_FALSE(editor->submittingWorkshopContent);
}

// Covers the picture chosen from the folder, and then the waiting overlay around an upload that
// fails.
TEST_F(LevelEditorLists, TheUploadFillsTheItemFromThePacksFolder) {
    writeChunk("Alpha");
    editor->PressedChunkPacksButton();
    editor->PressedYesButton();
    runFrames(2);
    type(editor->chunkNameField, "Set");
    engine::makeFolder(root() + "/ChunkPacks/Set");
    engine::writeFile(root() + "/ChunkPacks/Set/b.PNG", "picture");
    engine::writeFile(root() + "/ChunkPacks/Set/c.jpg", "picture");
    // The capital ending of b.PNG shows that letter case does not matter. With two pictures there
    // one name is returned, and with none the result is empty.
    EXPECT_EQ(workshopPreviewIn(root() + "/ChunkPacks/Set/"), "b.PNG");
    engine::removeFile(root() + "/ChunkPacks/Set/b.PNG");
    engine::removeFile(root() + "/ChunkPacks/Set/c.jpg");
    EXPECT_EQ(workshopPreviewIn(root() + "/ChunkPacks/Set/"), "");

    // The flag and the coroutine are started by hand, which skips the window and its checks and
    // leaves just the wait to be tested.
    editor->submittingWorkshopContent = true;
    editor->start(editor->SubmitWorkshopContentWait());
    runFrames(1);
    EXPECT_TRUE(editor->workshopSubmissionOverlay->activeSelf());
    // Reporting a failure must end the wait: within two frames the overlay is gone, and the notice
    // gives the reason.
    editor->WorkshopFail("GenericWorkshopFail");
    runFrames(2);
    EXPECT_EQ(editor->notificationText->text, interface("GenericWorkshopFail"));
    EXPECT_FALSE(editor->workshopSubmissionOverlay->activeSelf());
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// Compared byte by byte, "Banana" would come before "apple", since a capital B is 66 and a small a
// is 97. The expected order ignores case, and it keeps the separator's hyphens in front of the
// letters.
TEST(ButtonDataOrder, RowsSortAsTheirReadersExpectWithTheSeparatorFirst) {
    List<Shared<ButtonData>> rows;
    for (const char* label : {"Banana", "apple", "------------------------", "Éclair", "cherry"}) {
        const Shared<ButtonData> row = makeShared<ButtonData>();
        row->buttonText = label;
        rows.add(row);
    }
    // CompareTo gives a negative number when its own row comes first, so testing for less than
    // zero makes it the strict ordering that a sort requires.
    rows.sort([](const Shared<ButtonData>& a, const Shared<ButtonData>& b) { return a->CompareTo(*b) < 0; });
    List<std::string> order;
    for (const Shared<ButtonData>& row : rows) {
        order.add(row->buttonText);
    }
    EXPECT_EQ(order, (List<std::string>{"------------------------", "apple", "Banana", "cherry", "Éclair"}));
}

TEST_F(LevelEditorLists, AnUnreadableChunkForALevelCellChoosesNone) {
    saveHut();
    enterLevelMode();
    editor->PressedLoadChunksFile();
    runFrames(2);
    // The file is damaged after the list has been built, so the row is still there to pick and the
    // failure comes when the chunk itself is read.
    engine::writeFile(root() + "/Chunks/Hut.dat", "damaged");
    LoggedErrors errors;
    pick("Hut");
    EXPECT_FALSE(editor->loadedChunkData);
    EXPECT_EQ(textOf(editor->tileNameChunk), "");
    EXPECT_TRUE(errors.errors.contains("Couldn't load chunks data: Hut"));
}

// A valid chunk is picked first on purpose. The failed pick must then clear the chunk, its field
// and its label together; otherwise a click would place Hut under the name Shed.
TEST_F(LevelEditorLists, AChunkWhoseFileGoesByAnotherNameChoosesNoneForALevelCell) {
    writeChunk("Hut");
    writeChunk("Shed");
    // Renamed by hand: the list shows the chunk by the name it holds, under which there is no file.
    engine::movePath(root() + "/Chunks/Shed.dat", root() + "/Chunks/Moved.dat");
    enterLevelMode();
    editor->PressedLoadChunksFile();
    runFrames(2);
    pick("Hut");
    ASSERT_TRUE(editor->loadedChunkData);
    editor->PressedLoadChunksFile();
    runFrames(2);
    pick("Shed");
    EXPECT_FALSE(editor->loadedChunkData) << "the chunk chosen before stays behind under the picked name";
    EXPECT_EQ(textOf(editor->tileNameChunk), "");
    const Ref<Label> label = componentOf<Label>(findBelow(editor->tileNameChunk->node()->parent(), "NameText"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "");
}

/// The player's files under a folder whose name holds an underscore.
class LevelEditorUnderscoredRoot : public LevelEditorContainers {
protected:
    // The data folder has to be changed before the base set-up runs, because that starts the game
    // on whatever folder is set by then.
    void SetUp() override {
        const std::string folder = engine::dataFolder() + "/editor_files";
        engine::makeFolder(folder + "/");
        engine::setDataFolder(folder);
        LevelEditorContainers::SetUp();
    }
};

TEST_F(LevelEditorUnderscoredRoot, AChunkForALevelCellIsAlsoTakenFromTheRootSpeltWithBlanks) {
    saveHut();
    enterLevelMode();
    editor->PressedLoadChunksFile();
    runFrames(2);
    std::string spaced = root();
    // Replaces each underscore in the whole path, not just the one in "editor_files". If the outer
    // path holds one too, as in /a_b/editor_files, the result leads to a different tree, and the
    // test is skipped.
    std::ranges::replace(spaced, '_', ' ');
    if (spaced != replaceAll(root(), "editor_files", "editor files")) {
        GTEST_SKIP() << "the folder of the test's files holds an underscore of its own";
    }
    engine::makeFolder(spaced + "/Chunks/");
    // Moved once the list is on show, so the row exists while the file can be found only under the
    // spelling with blanks.
    engine::movePath(root() + "/Chunks/Hut.dat", spaced + "/Chunks/Hut.dat");
    pick("Hut");
    ASSERT_TRUE(editor->loadedChunkData);
    EXPECT_EQ(editor->loadedChunkData->chunkName, "Hut");
    // The spaced folder lies beside the test's data folder and not inside it, so it is removed
    // here.
    engine::removeFolder(spaced);
}

// A level is listed by its file name, so the row reads "Village" although the record inside still
// says "Town". Picking it and confirming must leave the canvas and the name field as they were.
TEST_F(LevelEditorLists, ALevelFileRenamedByHandLoadsNothingAndKeepsTheCanvas) {
    saveTown();
    engine::movePath(root() + "/Levels/Town.dat", root() + "/Levels/Village.dat");
    editor->PressedLoad();
    runFrames(2);
    pick("Village");
    editor->PressedYesButton();
    runFrames(1);
    EXPECT_EQ(cell(editor->chunkTiles, 2, 2)->tileName(), "Hut");
    EXPECT_EQ(textOf(editor->chunkNameField), "Town");
}

// The full file name is "Town.dat v2.dat", and just the last ".dat" is its ending. Cutting at the
// first one would give "Town", a level that also exists here, and would open the wrong file.
TEST_F(LevelEditorLists, ALevelWhoseNameHoldsTheFileEndingIsListedAndOpenedByItsWholeName) {
    saveTown();
    type(editor->chunkNameField, "Town.dat v2");
    editor->PressedSave();
    editor->PressedYesButton();
    ASSERT_TRUE(engine::fileExists(root() + "/Levels/Town.dat v2.dat"));
    // Another name is typed in, so the check at the end cannot be met by text left over from the
    // save.
    type(editor->chunkNameField, "Elsewhere");
    editor->PressedLoad();
    runFrames(2);
    ASSERT_EQ(editor->buttonsDataLoad.size(), 2);
    EXPECT_GE(rowIndex("Town"), 0);
    pick("Town.dat v2");
    editor->PressedYesButton();
    runFrames(1);
    EXPECT_EQ(textOf(editor->chunkNameField), "Town.dat v2");
    EXPECT_EQ(cell(editor->chunkTiles, 2, 2)->tileName(), "Hut");
}

// Starts from the plain game test because the language is chosen when the game starts, together
// with the editor.
class LevelEditorChinese : public GameTest {
protected:
    void SetUp() override {
        startGame({.chinese = true, .editor = true});
        runFrames(2);
    }
};

TEST_F(LevelEditorChinese, TheWindowsOfValuesAndOfFilesAreTitledInChinese) {
    const Ref<LevelEditor> editor = gc->levelEditor;
    editor->PressedChunksButton();
    editor->PressedYesButton();
    editor->PressedInitialSelectionOKButton("0");
    runFrames(2);
    // Fetches the title afresh at each call, as the same window is given a new one whenever it
    // opens.
    const auto title = [&] { return editor->loadMenu->find("Title")->get<Label>()->text; };
    for (void (LevelEditor::*open)() : {&LevelEditor::PressedLoadWalls, &LevelEditor::PressedLoad}) {
        ((*editor).*open)();
        runFrames(1);
        // Needed beside the next check, since none_of holds for an empty text as well.
        EXPECT_FALSE(title().empty());
        // Chinese letters are stored as bytes above 127, outside the Latin letters looked for
        // here. The cast matters because isalpha is undefined for a negative char.
        EXPECT_TRUE(std::ranges::none_of(title(), [](char letter) {
            return std::isalpha(static_cast<unsigned char>(letter));
        })) << title();
        // Closes the window, so that the second title comes from an opening of its own.
        editor->PressedCancelLoad();
        runFrames(1);
    }
}

}  // namespace
}  // namespace gorvanth
