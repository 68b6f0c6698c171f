// The console, Windows store and desktop console account facades of this build.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/save_character_data.h"
#include "platform/console_functions.h"
#include "platform/gdk_functions.h"
#include "platform/uwp_functions.h"
#include "save/record_stream.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Slot 0 by itself could not tell the two rules apart, because a save made in slot 0 goes to
// playerSlot_1 as well. Slot 2 separates them: LoadGame moves to playerSlot_2 while the settings,
// characters and configs of the table stay in playerSlot_1.
TEST_F(GameTest, TheDesktopConsoleAccountsKeepDeviceFilesInTheFirstContainerAndOthersInTheSaveSlots) {
    startOnTitle();
    GDKFunctions& gdk = *gc->gdkFunctions;
    const std::pair<std::string_view, std::string_view> device[] = {
        {"TechSettings", "playerSlot_1"},   {"LoadTechSettings", "playerSlot_1"}, {"Ch_Ann.dat", "playerSlot_1"},
        {"LoadCharacter", "playerSlot_1"},  {"RewardConfigs", "playerSlot_1"},    {"RC_Mine", "playerSlot_1"},
        {"MutatorConfigs", "playerSlot_1"}, {"TraitConfigs", "playerSlot_1"},
    };
    for (const int slot : {0, 2}) {
        gc->sessionDataBig->saveSlot = slot;
        for (const auto& [file, container] : device) {
            EXPECT_EQ(gdk.GetSaveSlot(file), container) << file << " in slot " << slot;
        }
        EXPECT_EQ(gdk.GetSaveSlot("LoadGame"), slot == 0 ? "playerSlot_1" : "playerSlot_2");
    }
    gc->sessionDataBig->saveSlot = 0;
}

TEST_F(GameTest, ALoadAnswerThatComesTwiceInAMultiFileLoadCountsOnceAndThePlatformIdsFollowTheirTable) {
    startOnTitle();
    GDKFunctions& gdk = *gc->gdkFunctions;
    // usingGDK is on just while RealAwake runs, and didEstablish is cleared before it, so both are
    // in place when the set-up reads the state. The rest of the test calls the facade with the
    // flag off.
    gc->usingGDK = true;
    gdk.didEstablish = false;
    gdk.RealAwake();
    gc->usingGDK = false;
    ASSERT_EQ(gdk.achievementList.size(), 50);
    // The first id, the last one and the neighbours 44 and 45 are sampled, so an entry slipped in
    // or dropped between them shows as a shifted number. Ids are strings, not integers.
    EXPECT_EQ(gdk.GetAchievementId("CompleteTutorial"), "1");
    EXPECT_EQ(gdk.GetAchievementId("GiveCyanideCocktail"), "44");
    EXPECT_EQ(gdk.GetAchievementId("CompleteLevel6"), "45");
    EXPECT_EQ(gdk.GetAchievementId("CompleteAnyBigQuest"), "50");
    EXPECT_EQ(gdk.GetUserID(), 0U);

    const std::string bytes = writeRecordStream(makeShared<SaveCharacterData>());
    // Two files are still awaited, and the file name and purpose are what the answer gets matched
    // with, since OnGameSaveLoaded is given no more than the bytes here.
    gdk.loadingMultipleData = 2;
    gdk.curLoadFileName = "Ch_Ann";
    gdk.curPurposeName = "LoadCharacter";
    CharacterCreation& creation = *gc->mainGUI->characterCreationScript;
    creation.loadedCharacter = false;
    gdk.OnGameSaveLoaded({}, bytes);
    EXPECT_TRUE(creation.loadedCharacter) << "the answer goes on to the character load";
    // Cleared again because the first answer left it true, which would hide whether the second one
    // got through.
    creation.loadedCharacter = false;
    gdk.OnGameSaveLoaded({}, bytes);
    EXPECT_FALSE(creation.loadedCharacter) << "the second answer for the same file goes nowhere";
    // 2 less the one answer that counted. Counting the repeat too would give 0, as if both files
    // had come.
    EXPECT_EQ(gdk.loadingMultipleData, 1);
    EXPECT_EQ(gdk.fileNamesMultiple, List<std::string>{"Ch_Ann"});
    EXPECT_EQ(gdk.fileObjectsMultiple.size(), 1);

    UWPFunctions& uwp = *gc->uwpFunctions;
    uwp.FillAchievementList();
    EXPECT_EQ(uwp.achievementList.size(), 50);
    EXPECT_EQ(uwp.GetAchievementId("Floor_Floor3"), "9");
    EXPECT_TRUE(uwp.ConvertBytesToObject(bytes).as<SaveCharacterData>());

    EXPECT_FALSE(gc->consoleFunctions) << "only console builds make the console facade";
}

}  // namespace
}  // namespace gorvanth
