/*
 * Runs the character editor against real files under the save path and checks both what lands on
 * disk and what the editor, the session's slots and the notices show afterwards. Most tests open
 * the editor on a slot, set its fields directly, then save, load, delete or apply a share code.
 * Records are often rewritten or damaged on disk between two steps, to show how loading copes.
 * Backups settle a little after a save, so tests that read them let game time run first. State
 * that outlives a test, such as the clipboard handlers, the service address and the store flags,
 * is put back by the test that changed it.
 */
#include "menus/characters/character_files.h"

#include <chrono>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/base/base64.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/toast.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "menus/characters/save_character_replacement.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "platform/services_link.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"
#include "save/save_files.h"
#include "support/game_test.h"
#include "support/kept_copies.h"
#include "support/logged_errors.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class CharacterFilesTest : public GameTest {
protected:
    // Goes through gc, so it can be called once a game has been started.
    static CharacterCreation& editor() { return *gc->mainGUI->characterCreationScript; }

    /// Opens the editor on the first custom slot and names the new character.
    CharacterCreation& openAs(std::string name, Edition edition = Edition::Desktop) {
        // The name is assigned straight to the field, so it passes neither CheckInputName nor the
        // moderation check that PressedSave starts.
        CharacterCreation& e = openCharacterEditor("Keyboard", {.edition = edition});
        e.nameChosen = std::move(name);
        return e;
    }

    // Looks the text up in the running game's language, so expectations follow the table instead
    // of repeating its wording.
    static std::string text(std::string_view key) { return gc->nameDB->GetName(std::string(key), "Interface"); }

    static Shared<SaveCharacterData> onDisk(const std::string& relative) { return readCharacterFile(relative); }

    // With plain set, skips unlocks that remove or replace something; otherwise takes the first in
    // the list. The result is empty when nothing matches, so callers must check it.
    static Shared<Unlock> firstOf(const List<Shared<Unlock>>& unlocks, bool plain = true) {
        return unlocks.find([&](const Shared<Unlock>& u) { return !plain || (!u->removal && u->replacing.empty()); });
    }
};

TEST_F(CharacterFilesTest, AFirstSaveWritesOnlyTheFileAndASecondOnePushesTheBackupsDown) {
    CharacterCreation& e = openAs("Rex");
    e.endurance = 1;
    e.SaveCharacter();
    EXPECT_TRUE(fileExists(savePath("/CloudData/Characters/Rex/Rex.dat")));
    // The whole folder is listed, so a stray temporary or backup file beside the character would
    // fail the test too.
    EXPECT_EQ(listFiles(savePath("/CloudData/Characters/Rex")), List<std::string>{"Rex.dat"});
    EXPECT_FALSE(fileExists(savePath(characterBackup("Rex", false))));
    EXPECT_EQ(gc->sessionDataBig->customCharacterSlots[0], "Rex");
    // The same save also updates the slot's record in memory, without a load in between.
    EXPECT_EQ(gc->sessionDataBig->customCharacterSlotsDetails[0]->endurance, 1);

    e.endurance = 2;
    e.SaveCharacter();
    EXPECT_EQ(onDisk(characterFile("Rex"))->endurance, 2);
    // Right after the second save the first backup holds the former file, with endurance 1.
    EXPECT_EQ(onDisk(characterBackup("Rex", false))->endurance, 1);
    // The backups move on a moment later: by now BackupRex.dat holds the latest save, 2, and the
    // former one, 1, has gone down to BackupRex2.dat.
    runFor(1.2s);
    EXPECT_EQ(onDisk("/BackupData/BackupRex.dat")->endurance, 2);
    EXPECT_EQ(onDisk("/BackupData/BackupRex2.dat")->endurance, 1);
}

TEST_F(CharacterFilesTest, TheRecordHoldsWhatTheLooksAllowAndWhetherTheBudgetWasExceeded) {
    CharacterCreation& e = openAs("Rex");
    e.hairType = "Bald";
    e.facialHair = "Beard";
    e.startingHeadPiece = "Fedora";
    // The editor itself is asked what this head may wear, so the expectations below follow its
    // rules instead of repeating them.
    const bool beard = e.CanHaveFacialHair();
    const bool hat = e.CanHaveStartingHeadpiece();
    struct Case {
        int used, traits, items;
        bool exceeded;
    };
    // Exactly 20 points, 8 traits and 8 items are still within the budget. One more of any of
    // them, with the other two at zero, is enough to mark the record.
    for (const Case c : {Case{20, 8, 8, false}, Case{21, 0, 0, true}, Case{0, 9, 0, true}, Case{0, 0, 9, true}}) {
        e.usedPoints = c.used;
        e.traitCount = c.traits;
        e.itemCount = c.items;
        e.SaveCharacter();
        const Shared<SaveCharacterData> saved = onDisk(characterFile("Rex"));
        EXPECT_EQ(saved->exceededPoints, c.exceeded) << c.used << " " << c.traits << " " << c.items;
        // A look that is not allowed is written as its blank value, which is "None" for facial
        // hair but an empty string for the head piece.
        EXPECT_EQ(saved->facialHair, beard ? "Beard" : "None");
        EXPECT_EQ(saved->startingHeadPiece, hat ? "Fedora" : "");
    }
}

TEST_F(CharacterFilesTest, LoadingPutsTheSavedCharacterBackDroppingWhatNoLongerExists) {
    CharacterCreation& e = openAs("Rex");
    const List<Shared<Unlock>>& traits = gc->sessionDataBig->traitUnlocksCharacterCreation;
    const Shared<Unlock> trait = firstOf(traits);
    // The item may be any kind of unlock, while the trait above must be a plain one.
    const Shared<Unlock> item = firstOf(gc->sessionDataBig->itemUnlocksCharacterCreation, false);
    ASSERT_TRUE(trait && item);
    e.descriptionChosen = "Kept";
    e.speed = 3;
    // An empty eye type and an unknown body go into the file through the normal save. After
    // loading, the eyes fall back to "Eyes", while the body keeps its unknown name and its index
    // becomes 0.
    e.eyesType.clear();
    e.bodyType = "NoSuchBody";
    e.curPublishedFileID = 77;
    e.SaveCharacter();

    // The record is then edited on disk to plant names that match no unlock, and the same trait
    // and item twice.
    Shared<SaveCharacterData> stored = onDisk(characterFile("Rex"));
    stored->traits = {"NoSuchTrait", trait->unlockName, trait->unlockName};
    stored->items = {item->unlockName, "NoSuchItem", item->unlockName};
    stored->specialAbility = "NoSuchAbility";
    stored->eyesColorName.clear();
    writeFile(savePath(characterFile("Rex")), writeRecordStream(stored));

    // The editor is moved away from the saved values first, so the ones found after loading must
    // come from the file.
    e.nameChosen = "Other";
    e.speed = 0;
    e.descriptionChosen.clear();
    e.LoadCharacter("Rex", false);
    EXPECT_EQ(e.nameChosen, "Rex");
    EXPECT_EQ(e.descriptionChosen, "Kept");
    EXPECT_EQ(e.speed, 3);
    // Levels count from 0 and their labels from 1, so a speed of 3 reads "4".
    EXPECT_EQ(e.speedTextAmount->text, "4");
    EXPECT_EQ(e.bodyType, "NoSuchBody");
    EXPECT_EQ(e.IntbodyType, 0);
    EXPECT_EQ(e.eyesType, "Eyes");
    EXPECT_EQ(e.eyesColor, "White");
    EXPECT_EQ(e.curPublishedFileID, 77u);
    // The editor's invalid id is stored as 0, and a stored 0 has to come back as that same
    // constant.
    e.curPublishedFileID = CharacterCreation::kInvalidPublishedFileID;
    e.SaveCharacter();
    EXPECT_EQ(onDisk(characterFile("Rex"))->publishedFileID.m_PublishedFileId, 0u) << "the store's invalid id";
    e.LoadCharacter("Rex", false);
    EXPECT_EQ(e.curPublishedFileID, CharacterCreation::kInvalidPublishedFileID);
    // Of the three stored traits the unknown one is dropped and the repeated one merged, leaving
    // one. Of the three items the unknown one is dropped but the repeat is kept, leaving two.
    ASSERT_EQ(e.traitsChosen.size(), 1);
    EXPECT_EQ(e.traitsChosen[0]->unlockName, trait->unlockName);
    EXPECT_EQ(e.itemsChosen.size(), 2);
    EXPECT_EQ(e.abilityChosen, "");
    // Loading also refreshes the static description that the editor falls back on when moderation
    // cannot be reached.
    EXPECT_EQ(CharacterCreation::_last_safe_description, "Kept");
}

TEST_F(CharacterFilesTest, ADamagedFileIsSetAsideAndTheNewestWholeBackupLoadsInItsPlace) {
    CharacterCreation& e = openAs("Rex");
    e.strength = 1;
    e.SaveCharacter();
    writeFile(savePath(characterFile("Rex")), "not a character at all");
    // The value differs from the saved 1, so it shows that a load with nothing to restore leaves
    // the editor as it was, and without a notice.
    e.strength = 3;
    e.LoadCharacter("Rex", false);
    EXPECT_EQ(e.strength, 3) << "a character saved once has no second backup: the editor keeps what it held";
    EXPECT_NE(e.selectedSpace, "Notification");

    e.strength = 1;
    e.SaveCharacter();
    e.strength = 2;
    e.SaveCharacter();
    // Lets the backups settle: the first then holds strength 2 and the second strength 1, which
    // the next two loads tell apart.
    runFor(1.2s);
    writeFile(savePath(characterFile("Rex")), "not a character at all");
    e.strength = 0;
    e.LoadCharacter("Rex", false);
    EXPECT_EQ(e.strength, 2) << "the first backup holds the last save whole, and takes the damaged file's place";
    // The load also repairs the character's own file, so reading it from disk again gives 2, and
    // the damaged one is kept aside.
    EXPECT_EQ(readCharacterFile(characterFile("Rex"))->strength, 2);
    EXPECT_TRUE(keptAny("Rex.dat"));
    EXPECT_NE(e.selectedSpace, "Notification");

    writeFile(savePath(characterFile("Rex")), "not a character at all");
    writeFile(savePath(characterBackup("Rex", false)), "damaged");
    e.strength = 0;
    e.LoadCharacter("Rex", false);
    EXPECT_EQ(e.strength, 1) << "with the first backup damaged too, the save before is read";

    // All three files are damaged again, because a load may have put a good copy back in place of
    // a bad one.
    writeFile(savePath(characterFile("Rex")), "not a character at all");
    writeFile(savePath(characterBackup("Rex", false)), "damaged");
    writeFile(savePath(characterBackup("Rex", true)), "damaged too");
    e.strength = 0;
    e.cantPressButtons = false;
    // Collecting starts here, so errors logged by the earlier loads cannot satisfy the check.
    LoggedErrors logged;
    e.LoadCharacter("Rex", false);
    EXPECT_TRUE(logged.errors.contains("Failed to Load Character Data for Rex!"));
    EXPECT_EQ(e.strength, 0);
    EXPECT_EQ(keptCopy("Rex2.dat"), "damaged too") << "the bad second backup is set aside";
    EXPECT_EQ(e.selectedSpace, "Notification");
}

TEST_F(CharacterFilesTest, CharacterSelectsLightLoadFillsTheSlotAndRefusesNamesThatLeaveTheFolder) {
    CharacterCreation& e = openAs("Rex");
    e.accuracy = 3;
    e.SaveCharacter();
    SessionDataBig& session = *gc->sessionDataBig;
    // A blank record replaces the slot's details, so an accuracy of 3 can come from nowhere but
    // the file.
    session.customCharacterSlotsDetails[0] = makeShared<SaveCharacterData>();
    // The first of these names would lead out of the characters' folder and the second has no
    // file. Both slots must end up marked as attempted but not loaded, so the select screen knows
    // the try is over.
    session.customCharacterSlots[1] = "..";
    session.customCharacterSlots[2] = "Nobody";
    for (int slot : {0, 1, 2}) {
        e.LoadCharacterLight(slot, false);
    }
    const CharacterSelect& select = *gc->mainGUI->characterSelectScript;
    EXPECT_EQ(session.customCharacterSlotsDetails[0]->accuracy, 3);
    EXPECT_TRUE(select.characterLoaded[0]);
    for (int slot : {1, 2}) {
        EXPECT_TRUE(select.attemptedCharacterLoad[slot]);
        EXPECT_FALSE(select.characterLoaded[slot]) << slot;
    }
}

TEST_F(CharacterFilesTest, DeletingRemovesTheFolderButKeepsTheBackupsAndRefusesAPathName) {
    CharacterCreation& e = openAs("Rex");
    e.SaveCharacter();
    // The second save is what produces the first backup, which must outlive the deletion.
    e.SaveCharacter();
    // A flat file under the same name counts as part of the character and goes with the folder.
    writeFile(savePath("/CloudData/Characters/Rex.dat"), "old flat file");
    e.curDeleting = "Rex";
    e.DeleteCharacterData();
    EXPECT_FALSE(folderExists(savePath(characterFolder("Rex"))));
    EXPECT_FALSE(fileExists(savePath("/CloudData/Characters/Rex.dat")));
    EXPECT_TRUE(fileExists(savePath(characterBackup("Rex", false))));

    // Taken as a folder name, ".." would mean /CloudData itself, where this file lies. Its
    // survival shows that the deletion was refused.
    writeFile(savePath("/CloudData/GameUnlocks.dat"), "x");
    e.curDeleting = "..";
    e.DeleteCharacterData();
    EXPECT_TRUE(fileExists(savePath("/CloudData/GameUnlocks.dat")));
}

TEST_F(CharacterFilesTest, SavingFromThePromptClosesTheEditorAndClearingQueuesTheSlotsCharacter) {
    CharacterCreation& e = openAs("Rex");
    e.timeOnMenu = 1;
    e.OpenSavePrompt();
    runFrames(2);
    EXPECT_EQ(e.selectedSpace, "SavePrompt");
    // One call does the whole exit: it writes the file, closes the prompt and the editor, and
    // grants the extra unlock for making a character.
    e.DoSave();
    EXPECT_TRUE(fileExists(savePath(characterFile("Rex"))));
    EXPECT_FALSE(e.showingCharacterCreation);
    EXPECT_FALSE(e.savePrompt->activeSelf());
    EXPECT_TRUE(gc->unlocks->GetUnlock("CreateCustomCharacter", "Extra")->unlocked);
}

TEST_F(CharacterFilesTest, AWriteThatFailsUnderTheSavePromptLeavesTheEditorOnItsTabOnceTheNoticeIsRead) {
    CharacterCreation& e = openAs("Rex");
    // Moves off the first tab, so that returning to this one can be told from falling back to a
    // default.
    e.SelectMenuSelector(1);
    // A file where his folder should go: the folder cannot be made.
    makeFolder(savePath(charactersFolder()));
    writeFile(savePath(charactersFolder() + "Rex"), "");
    e.OpenSavePrompt();
    runFrames(2);
    // Answers through the menu's Yes button instead of calling DoSave, so the button's own route
    // is covered.
    gc->mainGUI->menuGUI->PressedYesButton();
    ASSERT_EQ(e.selectedSpace, "Notification");
    EXPECT_EQ(e.notification->find("Text")->get<Label>()->text, text("CantCreateCharacterFile"));
    EXPECT_FALSE(e.savePrompt->activeSelf());
    runFrames(2);
    gc->mainGUI->menuGUI->PressedOKButton();
    // The notice was raised from the save prompt, which is closed by now, so dismissing it must
    // lead to the tab beneath and not back to the prompt.
    EXPECT_EQ(e.selectedSpace, "Attributes");
    EXPECT_TRUE(e.showingCharacterCreation);
    runFrames(2);
    gc->mainGUI->HideCharacterCreation();
    EXPECT_EQ(e.selectedSpace, "CancelPrompt") << "back asks before leaving the unsaved character";
}

TEST_F(CharacterFilesTest, TheLoadListOffersOnlyCharactersWhoseFileNamesTheirOwnFolder) {
    CharacterCreation& e = openAs("Rex");
    e.SaveCharacter();
    // Writes a record whose own name may differ from that of the folder it is put in.
    const auto plant = [](const std::string& folder, const std::string& name, const std::string& hair) {
        const auto data = makeShared<SaveCharacterData>();
        data->characterName = name;
        data->hairType = hair;
        writeFile(savePath(characterFile(folder)), writeRecordStream(data));
    };
    // Evil and Bob hold names other than their folders'. Kid's name matches, yet a record with
    // hair "Boy" is left out as well.
    plant("Evil", "..", "");
    plant("Bob", "Alice", "");
    plant("Kid", "Kid", "Boy");
    makeFolder(savePath(characterFolder("Empty")));
    e.timeOnMenu = 1;
    e.PressedLoad();
    EXPECT_EQ(e.selectedSpace, "Load");
    // The count takes in all five folders, Rex's and the four made above, although a single row is
    // built.
    EXPECT_EQ(e.numButtonsLoad, 5.0f);
    ASSERT_EQ(e.buttonsDataLoad.size(), 1);
    EXPECT_EQ(e.buttonsDataLoad[0]->scrollingButtonType, "Rex");
    EXPECT_EQ(e.buttonsDataLoad[0]->menuType, "Load");
}

// The load list's summary of a character with every choice filled stands whole in its pane, clear of the list's
// delete and cancel buttons at the pane's foot.
TEST_F(CharacterFilesTest, TheLoadListsSummaryOfAFullCharacterStandsWholeInItsPane) {
    CharacterCreation& e = openAs("Rex");
    const auto full = makeShared<SaveCharacterData>();
    full->characterName = "Full";
    full->specialAbility = "Toss";
    full->bigQuest = "Alien";
    full->traits = {"Backstabber",
                    "HardToShoot",
                    "OperateQuickly",
                    "GoodTrader",
                    "MoreKnockingThroughWalls",
                    "DontTriggerFloorHazards",
                    "FollowersExtraHealth",
                    "ScareEnemiesEasier"};
    full->items = {"Banana",      "Beer",          "BaconCheeseburger", "Axe",
                   "PoliceBaton", "SoldierHelmet", "BearTrap",          "ResurrectionShampoo"};
    writeFile(savePath(characterFile("Full")), writeRecordStream(full));
    e.timeOnMenu = 1;
    e.PressedLoad();
    runFrames(2);
    // Rex was never saved here, so the planted character is the sole row and cell 0 below is his.
    ASSERT_EQ(e.buttonsDataLoad.size(), 1);
    e.ShowDetails(e.scrollerControllerLoad->myScroller->cellAt(0).as<ButtonHelper>());
    runFrames(1);
    const Label& summary = *e.detailsTextLoad;
    // The word is looked for before anything is measured, so a summary that lacks it cannot pass
    // merely by being short.
    ASSERT_NE(summary.text.find("Afterlife"), std::string::npos) << summary.text;
    const Rect text = summary.node()->get<RectNode>()->screenRect();
    const Rect pane = findBelow(e.loadMenu, "Details")->get<RectNode>()->screenRect();
    EXPECT_GE(text.y, pane.y);
    EXPECT_LE(text.max().y, pane.max().y);
    // The inked height is in the label's own units, while the rects are in pixels. If the label
    // were 200 units high and covered 300 pixels, the factor would be 1.5 and 190 inked units
    // would cover 285 pixels. The spare pixel below absorbs rounding.
    const float pixelsPerUnit = text.height / summary.node()->get<RectNode>()->rect().height;
    EXPECT_LE(summary.inkedHeight() * pixelsPerUnit, text.height + 1) << "the summary runs past its pane's foot";
    for (const char* button : {"DeleteCharacterButton", "Cancel"}) {
        const Rect shape = findBelow(e.loadMenu, std::string("LoadButtons/") + button)->get<RectNode>()->screenRect();
        EXPECT_FALSE(shape.overlaps(text)) << button << " stands over the summary";
    }
}

TEST_F(CharacterFilesTest, ACharactersFolderThatCannotBeMadeListsNoneAndStopsThePresets) {
    CharacterCreation& e = openAs("Rex");
    // A file stands where the characters' folder belongs.
    std::string blocked = savePath(charactersFolder());
    // The folder's path ends in a slash, which has to go before a file can be written under that
    // name.
    blocked.pop_back();
    // A folder left in place would keep the file from taking its name.
    if (folderExists(blocked)) {
        removeFolder(blocked);
    }
    writeFile(blocked, "");
    LoggedErrors logged;
    e.PressedLoad();
    EXPECT_EQ(e.selectedSpace, "Load");
    EXPECT_TRUE(e.buttonsDataLoad.empty());
    // With the folder unavailable the list still opens, with no rows and a count of zero.
    EXPECT_EQ(e.numButtonsLoad, 0.0f);

    SaveCharacterReplacement& presets = *Node::create("Presets")->add<SaveCharacterReplacement>();
    runFrames(1);
    presets._replacements = List<Replacement>{{.index = 3, .name = "Ace", .data = makeShared<SaveCharacterData>()}};
    // A marker with known content: if it still reads "x" afterwards, the unlock file was not
    // rewritten.
    writeFile(savePath("/CloudData/GameUnlocks.dat"), "x");
    presets.DoReplacement();
    // The slot takes the preset before its file is written, so it holds Ace even though the write
    // then fails.
    EXPECT_EQ(gc->sessionDataBig->customCharacterSlots[3], "Ace");
    EXPECT_TRUE(logged.errors.contains("Could not create directory"));
    EXPECT_EQ(readFile(savePath("/CloudData/GameUnlocks.dat")), "x") << "a failed preset writes no unlock file";
}

TEST_F(CharacterFilesTest, DeletingFromTheListKeepsTheBackupsAndStaysInDeleteMode) {
    CharacterCreation& e = openAs("Rex");
    e.SaveCharacter();
    e.SaveCharacter();
    e.PressedLoad();
    runFrames(2);
    // The delete button shows the mode: red while it is on, its own face again once it is off.
    const Ref<Image> face = e.deleteButton->get<Image>();
    // The button's normal look is recorded before the mode is first switched on, to be compared
    // after each way of leaving it.
    const FrameStyle ownFace = face->frame;
    const Color ownColor = face->color;
    e.ToggleDeleteMode();
    EXPECT_EQ(face->frame, FrameStyle::Solid);
    EXPECT_EQ(face->color, Color::bytes(197, 0, 94));
    e.ToggleDeleteMode();
    EXPECT_EQ(face->frame, ownFace);
    EXPECT_EQ(face->color, ownColor);
    e.ToggleDeleteMode();
    e.OpenDeletePrompt("Rex");
    EXPECT_EQ(e.selectedSpace, "DeletePrompt");
    runFrames(2);
    e.DoDelete();
    EXPECT_FALSE(folderExists(savePath(characterFolder("Rex"))));
    EXPECT_TRUE(fileExists(savePath(characterBackup("Rex", false))));
    // After a deletion the list is rebuilt without the character, but the mode stays on so that
    // another can be deleted. The name is also noted in removeCustomCharacters.
    EXPECT_TRUE(e.deleteMode);
    EXPECT_EQ(e.selectedSpace, "Load");
    EXPECT_TRUE(e.buttonsDataLoad.empty());
    EXPECT_TRUE(e.removeCustomCharacters.contains("Rex"));
    runFrames(2);
    // Closing the list ends delete mode by itself, and the button gets its own look back without
    // another toggle.
    e.CloseLoad();
    EXPECT_FALSE(e.deleteMode);
    EXPECT_EQ(face->frame, ownFace);
    EXPECT_FALSE(e.loadMenu->activeSelf());
}

TEST_F(CharacterFilesTest, OnThePhoneTheLoadListHoversTheRowInViewNearestTheOneLastTouched) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    gc->mainGUI->ShowCharacterCreation({}, player, CharacterSelect::agentCount);
    runFrames(2);
    CharacterCreation& e = editor();
    // Thirty rows, Hero00 to Hero29, are meant to overflow the view; the asserts further down
    // confirm that they do.
    for (int i = 0; i < 30; ++i) {
        const auto data = makeShared<SaveCharacterData>();
        data->characterName = fmt::format("Hero{:02}", i);
        writeFile(savePath(characterFile(data->characterName)), writeRecordStream(data));
    }
    // A row far down another list was touched last; the load list opens at its top.
    e.curSelectedButtonNum = 29;
    e.PressedLoad();
    ASSERT_EQ(e.buttonsDataLoad.size(), 30);
    const int lastInView = e.scrollerControllerLoad->myScroller->lastVisibleRow();
    ASSERT_GE(lastInView, 0);
    // If row 29 were in view, hovering it would be right and the next check would prove nothing.
    ASSERT_LT(lastInView, 29);
    // The remembered row 29 is out of view, so the hover moves to the nearest row in view, which
    // is the last one, and the details must describe that same row.
    EXPECT_EQ(e.curSelectedButtonNum, lastInView);
    EXPECT_NE(e.detailsTextLoad->text.find(e.buttonsDataLoad[lastInView]->buttonText), std::string::npos);
}

TEST_F(CharacterFilesTest, PresetCharactersTakeTheirSlotsAndFilesWithBackupsOnEachRewrite) {
    CharacterCreation& e = openAs("Rex");
    e.SaveCharacter();
    SaveCharacterReplacement& presets = *Node::create("Presets")->add<SaveCharacterReplacement>();
    // The new component gets a frame to start up before Instance and its methods are relied on.
    runFrames(1);
    ASSERT_EQ(SaveCharacterReplacement::Instance, Ref<SaveCharacterReplacement>(&presets));
    SessionDataBig& session = *gc->sessionDataBig;

    // The table is optional, and while it is unset the call must leave the slots untouched.
    presets.DoReplacement();
    EXPECT_EQ(session.customCharacterSlots[0], "Rex") << "without a table of presets nothing changes";

    presets._replacements = List<Replacement>();
    // Copies slot 0 into entry 1 of the table. The table starts empty and grows to two entries to
    // make room for that index.
    presets._catch_index = 0;
    presets._cache_index = 1;
    presets.DoCache();
    ASSERT_EQ(presets._replacements->size(), 2);
    EXPECT_EQ((*presets._replacements)[1].name, "Rex");
    // The entry shares the slot's record instead of copying it, so a later change to one shows in
    // the other.
    EXPECT_EQ((*presets._replacements)[1].data, session.customCharacterSlotsDetails[0]);

    const auto ace = makeShared<SaveCharacterData>();
    ace->characterName = "Ace";
    ace->speed = 2;
    (*presets._replacements)[0] = {.index = 3, .name = "Ace", .data = ace};
    (*presets._replacements)[1].index = 4;
    // Each entry's index names the slot it goes to, so Ace lands in slot 3 and Rex in slot 4,
    // whatever their places in the table.
    presets.DoReplacement();
    EXPECT_EQ(session.customCharacterSlots[3], "Ace");
    EXPECT_EQ(session.customCharacterSlots[4], "Rex");
    EXPECT_EQ(onDisk(characterFile("Ace"))->speed, 2);
    EXPECT_FALSE(fileExists(savePath(characterBackup("Ace", false)))) << "a first write keeps no backup";

    // The table holds this same record, so changing it here is enough for the next replacement to
    // write 3.
    ace->speed = 3;
    presets.DoReplacement();
    runFor(1.2s);
    EXPECT_EQ(onDisk(characterFile("Ace"))->speed, 3);
    // Once the backups have settled, the former file, with speed 2, is found in the second one.
    EXPECT_EQ(onDisk(characterBackup("Ace", true))->speed, 2) << "the editor pushed the former file down";

    // A name that would lead out of the folder, and one whose folder a file stands in the way of.
    writeFile(savePath(charactersFolder() + "Zed"), "");
    for (const std::string name : {"..", "Zed"}) {
        (*presets._replacements)[0].name = name;
        // The marker is rewritten for each name, and the error log below is new each time, so one
        // name's failure cannot stand in for the other's.
        writeFile(savePath("/CloudData/GameUnlocks.dat"), "x");
        LoggedErrors logged;
        presets.DoReplacement();
        EXPECT_TRUE(logged.errors.contains("Could not create directory")) << name;
        EXPECT_EQ(readFile(savePath("/CloudData/GameUnlocks.dat")), "x") << "a failed preset writes no unlock file";
    }
}

TEST_F(CharacterFilesTest, TheOlderListingShowsFlatFilesAndTakesEachRowsAnswer) {
    CharacterCreation& e = openAs("Rex");
    const auto old = makeShared<SaveCharacterData>();
    old->characterName = "Oldie";
    old->strength = 2;
    makeFolder(savePath(charactersFolder()));
    writeFile(savePath(oldFlatCharacterFile("Oldie")), writeRecordStream(old));
    // A file that cannot be read costs one logged error but still gets a row, one without a
    // record.
    writeFile(savePath(oldFlatCharacterFile("Broken")), "not a character");
    makeFolder(savePath(characterFolder("Folder")));
    e.timeOnMenu = 1;
    {
        LoggedErrors logged;
        e.OpenLoadOld();
        EXPECT_EQ(logged.errors.size(), 1) << "the broken file";
    }
    EXPECT_EQ(e.selectedSpace, "Load");
    EXPECT_EQ(e.numButtonsLoad, 2.0f) << "files only, not folders";
    ASSERT_EQ(e.buttonsDataLoad.size(), 2);
    // Rows are found by their text, so the test does not depend on the order in which files are
    // listed.
    const Shared<ButtonData> oldie = e.buttonsDataLoad.find([](const auto& row) { return row->buttonText == "Oldie"; });
    ASSERT_TRUE(oldie);
    EXPECT_EQ(oldie->saveCharacterData->strength, 2);
    const Shared<ButtonData> broken =
        e.buttonsDataLoad.find([](const auto& row) { return row->buttonText == "Broken"; });
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->saveCharacterData);

    // Hands a record to a row by its number, as a late answer would. No row has number 99, so that
    // answer changes nothing, and the count stands at 2 after both calls.
    e.OpenLoad2(broken->scrollingButtonNum, old);
    e.OpenLoad2(99, old);
    EXPECT_EQ(broken->saveCharacterData, old);
    EXPECT_EQ(e.openLoadCount, 2);

    // A build that only pretends to be a console has no save service of its own: its rows come from the files too.
    gc->consoleVersion = true;
    gc->fakeConsole = true;
    // Frames pass between the two openings of the list.
    runFrames(2);
    e.OpenLoadOld();
    // The flags are cleared before the asserts, since a failed ASSERT leaves the test at once and
    // would keep them set.
    gc->consoleVersion = false;
    gc->fakeConsole = false;
    const Shared<ButtonData> again = e.buttonsDataLoad.find([](const auto& row) { return row->buttonText == "Oldie"; });
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->saveCharacterData);
    EXPECT_EQ(again->saveCharacterData->strength, 2);
}

TEST_F(CharacterFilesTest, StoreBuildsKeepTheCharacterWithTheirSaveServiceRatherThanInAFile) {
    CharacterCreation& e = openAs("Rex");
    // The store flags are switched on one at a time, because the two differ: with the first no
    // file is written, with the second one is.
    gc->usingUWP = true;
    e.SaveCharacter();
    EXPECT_FALSE(fileExists(savePath(characterFile("Rex"))));
    EXPECT_EQ(gc->sessionDataBig->customCharacterSlots[0], "Rex") << "the slot holds it all the same";
    gc->usingUWP = false;
    gc->usingGDK = true;
    e.SaveCharacter();
    EXPECT_TRUE(fileExists(savePath(characterFile("Rex")))) << "this store keeps the file too";
    // Under the same flag that let the file be written, deleting leaves it on disk.
    e.curDeleting = "Rex";
    e.DeleteCharacterData();
    EXPECT_TRUE(fileExists(savePath(characterFile("Rex")))) << "its service deletes the character";
    gc->usingGDK = false;
}

TEST_F(CharacterFilesTest, TheNameChecksRefuseEmptyBuiltInAndOtherSlotsNames) {
    CharacterCreation& e = openAs("Rex");
    e.SaveCharacter();
    struct Case {
        std::string typed;
        int slot;
        std::string refusal;
    };
    // Blanks alone count as no name, "Soldier" belongs to a built-in character, and "Rex" is
    // refused from slot 1 because slot 0 holds it. The last case loses its "!" and "?" to become
    // "Rex", which is allowed in Rex's own slot.
    for (const Case& c : {Case{"   ", 0, "CharacterCreationNoName"}, Case{"Soldier", 0, "CharacterCreationNameTaken"},
                          Case{"Rex", 1, "CharacterCreationHasSlot"}, Case{"R!e?x", 0, ""}}) {
        e.slotNumber = c.slot;
        e.CheckInputName(c.typed);
        runFrames(2);
        const bool allowed = e.CheckCanSave();
        EXPECT_EQ(allowed, c.refusal.empty()) << c.typed;
        EXPECT_EQ(e.selectedSpace == "Notification", !c.refusal.empty()) << c.typed;
        if (!c.refusal.empty()) {
            EXPECT_EQ(e.notification->find("Text")->get<Label>()->text, text(c.refusal)) << c.typed;
            // The notice remembers the page that holds the name field, so closing it brings the
            // player back there.
            EXPECT_EQ(e.previousSelectedSpace, "BasicDetails") << c.typed;
            runFrames(2);
            // Each refusal's notice is closed before the next case, which would otherwise start
            // with the notice still open.
            e.CloseNotification();
        }
    }
    EXPECT_EQ(e.nameChosen, "Rex");
}

TEST_F(CharacterFilesTest, WithoutModerationTheNameBecomesTheEditionsDefaultAndTheDescriptionTheLastSafeOne) {
    // The phone names it as the platform does, in every language; the desktop in its own words, in its language.
    struct Case {
        Edition edition;
        bool chinese;
        std::string_view name;
    };
    for (const Case c : {Case{Edition::Desktop, false, "Default Character"}, Case{Edition::Desktop, true, "默认角色"},
                         Case{Edition::Phone, false, "默认角色"}, Case{Edition::Phone, true, "默认角色"}}) {
        const std::string which =
            std::string(c.edition == Edition::Phone ? "phone" : "desktop") + (c.chinese ? ", Chinese" : "");
        CharacterCreation& e = openCharacterEditor("Keyboard", {.edition = c.edition, .chinese = c.chinese});
        e.characterNameField->setText("Rex");
        e.descriptionField->setText("Typed");
        // This is a static shared by all editors, so it is set afresh for each case.
        CharacterCreation::_last_safe_description = "Safe";
        // Nothing listens there: the moderation service cannot be reached.
        ServicesLink::useAddress("http://127.0.0.1:1");
        e.PressedSave();
        // The check runs over several frames and the flag drops when it ends, whatever the
        // outcome.
        const bool checked = runUntil([&] { return !e.isPressedSave; });
        // The address is changed back before the assert, so a failure here cannot leave the
        // unreachable one in force.
        ServicesLink::useAddress("");
        ASSERT_TRUE(checked) << which;
        EXPECT_EQ(e.nameChosen, c.name) << which;
        EXPECT_EQ(e.characterNameField->text(), e.nameChosen) << which;
        EXPECT_EQ(e.descriptionChosen, "Safe") << which;
        // A failed check does not block saving: the prompt opens with the replacement texts
        // already in place.
        EXPECT_EQ(e.selectedSpace, "SavePrompt") << which;
    }
}

// The name's check takes a while; a player who leaves the editor meanwhile is asked nothing once it ends.
TEST_F(CharacterFilesTest, LeavingWhileTheNameIsCheckedGivesTheCheckUp) {
    CharacterCreation& e = openCharacterEditor("Gamepad");
    e.characterNameField->setText("Rex");
    e.PressedSave();
    // Leaves while the check begun by PressedSave is still pending.
    e.CloseFromCancelPrompt();
    // Long enough for the check to have ended, so a prompt it still wanted to open would show by
    // now.
    runFor(3s);
    EXPECT_EQ(e.selectedSpace, "");
    EXPECT_FALSE(e.savePrompt->activeSelf());
    // If the flag stayed set, the next Save press would be taken for one already in progress.
    EXPECT_FALSE(e.isPressedSave);
    // Opened again, the editor takes the next Save press at once, and that check asks as it should.
    gc->mainGUI->ShowCharacterCreation({}, gc->playerAgent, CharacterSelect::agentCount);
    runFrames(2);
    e.characterNameField->setText("Rex");
    e.PressedSave();
    EXPECT_TRUE(runUntil([&] { return e.selectedSpace == "SavePrompt"; }));
}

// Compared character for character with what GetShareCode produces, so it has to be in exactly the
// form the editor writes.
constexpr std::string_view kCopCode =
    "BwAAAAAAAAAAAAECAAM=-UmVjaGFyZ2VhYmxl-UmV2b2x2ZXIsU2hvdGd1bg==-Qml0ZQ==-U29sZGllcg==";

TEST_F(CharacterFilesTest, AShareCodeCarriesTheLooksAttributesAndChoicesBothWays) {
    CharacterCreation& e = openAs("Rex");
    // An untouched character gives the looks and attributes followed by four bare hyphens, one
    // before each of the empty traits, items, ability and big quest.
    EXPECT_EQ(e.shareCode(), "AAAAAAAAAAAAAAAAAAA=----");
    e.descriptionChosen = "Mine";
    // A line break at the end, as pasted text often has, must not spoil the code.
    e.SetShareCode(std::string(kCopCode) + "\r\n");
    EXPECT_EQ(e.bodyType, "Cop");
    EXPECT_EQ(e.IntbodyType, 7);
    const List<std::string> shown{e.enduranceTextAmount->text, e.speedTextAmount->text, e.strengthTextAmount->text,
                                  e.accuracyTextAmount->text};
    // The labels stand one above the levels, so these are endurance 1, speed 2, strength 0 and
    // accuracy 3.
    EXPECT_EQ(shown, (List<std::string>{"2", "3", "1", "4"}));
    ASSERT_EQ(e.traitsChosen.size(), 1);
    EXPECT_EQ(e.traitsChosen[0]->unlockName, "Rechargeable");
    ASSERT_EQ(e.itemsChosen.size(), 2);
    EXPECT_EQ(e.itemsChosen[1]->unlockName, "Shotgun");
    EXPECT_EQ(e.abilityChosen, "Bite");
    EXPECT_EQ(e.bigQuestChosen, "Soldier");
    EXPECT_EQ(e.nameChosen, "Rex");
    EXPECT_EQ(e.descriptionChosen, "Mine");
    e.GetShareCode();
    // The code comes back without the line break it was given, so the trip there and back is
    // exact.
    EXPECT_EQ(Input::clipboard(), kCopCode);
}

// A code has no room for a name or a description: a character made from one keeps its own, and the panel, where
// the code was applied, says so.
TEST_F(CharacterFilesTest, ACodeAppliedInThePanelLeavesTheNameAndSaysSo) {
    CharacterCreation& e = openAs("Rex");
    e.descriptionChosen = "Mine";
    e.SetShareCode(std::string(kCopCode));
    // Puts the code on the clipboard first. The editor is then emptied, so whatever appears after
    // applying must come through the panel.
    e.GetShareCode();
    e.nameChosen.clear();
    e.descriptionChosen.clear();
    e.SetShareCode("AAAAAAAAAAAAAAAAAAA=----");

    e.ShareCodePannel_OnClick();
    const Ref<Node> panel = e.ShareCodePannel;
    ASSERT_TRUE(panel->activeInHierarchy());
    const Label& line = *panel->find("ShareCodeText")->get<Label>();
    EXPECT_EQ(line.text, text("ShareCodeHint"));
    EXPECT_NE(line.text.find("name"), std::string::npos) << "the panel tells what a code leaves out";
    e.ShareCodeInputField->setText(Input::clipboard());
    // Presses the panel's own button, because the message about the kept name belongs to this
    // route.
    panel->find("ShareCodeAnswers/ApplyShareCodeButton")->get<Button>()->onClick();
    EXPECT_EQ(e.bodyType, "Cop");
    EXPECT_EQ(e.bigQuestChosen, "Soldier");
    EXPECT_EQ(e.nameChosen, "");
    EXPECT_EQ(e.descriptionChosen, "");
    // The line that held the hint now carries the message, and it must still be visible after the
    // code has been applied.
    EXPECT_EQ(line.text, text("ShareCodeKeptName"));
    EXPECT_TRUE(line.node()->activeInHierarchy());
}

TEST_F(CharacterFilesTest, LevelsPastTheSlidersFromACodeOrAFileStayAndAreCounted) {
    CharacterCreation& e = openAs("Rex");
    // The first part of a code is 14 bytes, and the one at index 10 is the endurance level.
    std::string bytes(14, '\0');
    bytes[10] = 11;
    e.SetShareCode(encodeBase64(bytes) + "----");
    EXPECT_EQ(e.endurance, 11);
    EXPECT_EQ(e.enduranceTextAmount->text, "12");
    // Eleven levels count as 22 points, past the 20 a record may use, so the save below is marked
    // as exceeding the budget.
    EXPECT_EQ(e.usedPoints, 22);
    e.SaveCharacter();
    const Shared<SaveCharacterData> stored = onDisk(characterFile("Rex"));
    EXPECT_TRUE(stored->exceededPoints);

    // The strength is raised in the file itself, so the load is tested with a level no code or
    // slider has set.
    stored->strength = 5;
    writeFile(savePath(characterFile("Rex")), writeRecordStream(stored));
    // Sets the levels back first, so the 11 and 5 seen after loading can come from the file alone.
    e.SetShareCode("AAAAAAAAAAAAAAAAAAA=----");
    e.LoadCharacter("Rex", false);
    EXPECT_EQ(e.endurance, 11);
    EXPECT_EQ(e.strength, 5);
    EXPECT_EQ(e.strengthTextAmount->text, "6");
}

TEST_F(CharacterFilesTest, AClipboardThatRefusesTheCodeSaysSoRatherThanCopied) {
    CharacterCreation& e = openAs("Rex");
    bool accepts = false;
    // The second handler's answer says whether the clipboard took the text. It captures accepts by
    // reference, so flipping the variable changes the answer for the next copy.
    Input::setSystemClipboard({}, [&](const std::string&) { return accepts; });
    e.GetShareCode();
    accepts = true;
    e.GetShareCode();
    // The handlers are removed before the asserts, because the writer refers to a local variable
    // that is gone once the test ends.
    Input::setSystemClipboard({}, {});
    const List<std::string> shown = engine::Toast::pending();
    const int refused = shown.indexOf("Couldn't copy the share code");
    // Checked before the order is compared: a notice that was never shown would have a negative
    // index, and any later one would pass as coming after it.
    ASSERT_GE(refused, 0);
    EXPECT_GT(shown.indexOf("Share code copied"), refused);
}

// The share code's notices are fixed in Chinese: a game in Chinese shows them as they stand, any other, on the phone
// as on the desktop, the interface table's texts of its language.
TEST_F(CharacterFilesTest, ShareCodeNoticesAreTheirChineseOnlyInAChineseGame) {
    const List<std::string> chineseTexts{"已复制分享码", "读取分享码成功", "读取失败,分享码错误"};
    const struct {
        Edition edition;
        bool chinese;
    } games[] = {{Edition::Phone, false}, {Edition::Desktop, false}, {Edition::Phone, true}};
    for (const auto& game : games) {
        SCOPED_TRACE(fmt::format("phone {} chinese {}", game.edition == Edition::Phone, game.chinese));
        CharacterCreation& e = *[&] {
            CharacterCreation& editor =
                openCharacterEditor("Keyboard", {.edition = game.edition, .chinese = game.chinese});
            editor.nameChosen = "Rex";
            return &editor;
        }();
        e.GetShareCode();
        e.SetShareCode(std::string(kCopCode));
        // Too short to be a code, so it brings up the third notice, the one for a failed read.
        e.SetShareCode("AAAA");
        // Read while this round's game is still running, since the lookup follows that game's
        // language.
        const List<std::string> tableTexts{text("ShareCodeCopied"), text("ShareCodeApplied"),
                                           text("ShareCodeUnreadable")};
        const List<std::string> shown = engine::Toast::pending();
        // Notices outlive a restart, so the Chinese run comes last and the others see none of its words.
        for (int i = 0; i < chineseTexts.size(); ++i) {
            EXPECT_TRUE(shown.contains(game.chinese ? chineseTexts[i] : tableTexts[i])) << i;
            if (!game.chinese) {
                EXPECT_FALSE(shown.contains(chineseTexts[i])) << chineseTexts[i];
            }
        }
        // Restarts the game by hand for the next edition. The last round ends with a game set up
        // as well, which the test framework's own TearDown then needs.
        TearDown();
        SetUp();
    }
}

TEST_F(CharacterFilesTest, AShareCodeThatCannotBeReadChangesNothing) {
    CharacterCreation& e = openAs("Rex");
    e.SetShareCode(std::string(kCopCode));
    // The code covers looks, levels and choices together, so comparing it later reveals a change
    // in any of them.
    const std::string before = e.shareCode();
    // The body comes first and is a good one; the head piece, further on, is past its list.
    std::string bytes(14, '\0');
    // The byte is an index into the list, so the list's size is the first value out of range: with
    // five head pieces 0 to 4 are valid and 5 is not.
    bytes[9] = static_cast<char>(e.startingHeadPieces.size());
    const std::string pastTheHeadPieces = encodeBase64(bytes);
    // The others are a code with one hyphen too few, one with a shorter first part, and one with a
    // character that base64 does not use.
    for (const std::string& code : {pastTheHeadPieces + "----", std::string("AAAAAAAAAAAAAAAAAAA=---"),
                                    std::string("AAAAAAAAAAAAAAAAAA==----"), std::string("AA!A----")}) {
        LoggedErrors logged;
        e.SetShareCode(code);
        EXPECT_EQ(e.shareCode(), before) << code;
        // The out-of-range code names a valid body, so a Cop here shows that everything is checked
        // before anything is applied.
        EXPECT_EQ(e.bodyType, "Cop") << code;
        ASSERT_EQ(logged.errors.size(), 1) << code;
        // The log may put a prefix before the message, so just its end is compared.
        EXPECT_TRUE(logged.errors[0].ends_with("读取失败,分享码错误")) << code;
    }
}

}  // namespace
}  // namespace gorvanth
