// The builds with a platform save service: a reader asks the service and waits, and the service's answer goes on to
// the second step of the reader that asked, by the purpose it was asked with.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/save_character_data.h"
#include "menus/menu_gui.h"
#include "platform/gdk_functions.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/save_configs.h"
#include "save/save_game.h"
#include "save/save_game_data.h"
#include "save/save_load.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class SaveLoadPlatformTest : public GameTest {
protected:
    static SaveLoad& saveLoad() { return *gc->saveLoad; }
    static SessionDataBig& session() { return *gc->sessionDataBig; }
    static MenuGUI& menu() { return *gc->menuGUI; }

    static void answer(Shared<Record> record, std::string file, std::string purpose, int extraNum = 0,
                       std::string extraString = {}) {
        saveLoad().ConsoleDataLoadCompleted(std::move(record), std::move(file), std::move(purpose), false, extraNum,
                                            std::move(extraString));
    }

    /// A run with every member that a run must have before it is used.
    static Shared<SaveGameData> wholeRun(int continues = 1) {
        const auto run = makeShared<SaveGameData>();
        run->filled.emplace();
        run->agentName.emplace();
        run->agentOriginalName.emplace();
        run->health.emplace();
        run->healthMax.emplace();
        run->statusEffectList.emplace();
        run->traitList.emplace();
        run->invItemList.emplace();
        run->continues = continues;
        return run;
    }

    /// The desktop console accounts keep their records in their service; the flag is the game's, so it goes back.
    struct ConsoleAccounts {
        ConsoleAccounts() { gc->usingGDK = true; }
        ~ConsoleAccounts() { gc->usingGDK = false; }
    };
};

TEST_F(SaveLoadPlatformTest, EachAnswerGoesOnToTheStepThatAskedForItsPurpose) {
    startOnTitle();
    const Shared<SettingsSaveData> settings = SettingsSaveData::CreateDefault(*gc);
    settings->musicVolume = 13;
    answer(settings, "GameSettings", "LoadSettings");
    EXPECT_EQ(session().musicVolume, 13);

    const Shared<TechSettingsSaveData> tech = TechSettingsSaveData::CreateDefault(*gc);
    tech->setupFirstTime = true;
    tech->fullScreen = false;
    answer(tech, "TechSettings", "LoadTechSettings");
    EXPECT_FALSE(session().fullScreen);

    // The file's name tells which of the three runs is meant.
    menu().offlineSaveValid = menu().onlineHostSaveValid = menu().onlineClientSaveValid = 0;
    answer(wholeRun(), "SavedGameHost", "IsValid");
    const Shared<SaveGameData> joined = wholeRun();
    answer(joined, "SavedGameClient", "IsValid");
    const Shared<SaveGameData> over = wholeRun();
    over->invalidate = true;
    answer(over, "SavedGame", "IsValid");
    EXPECT_EQ(menu().onlineHostSaveValid, 2);
    EXPECT_EQ(menu().onlineClientSaveValid, 2);
    EXPECT_EQ(menu().offlineSaveValid, 1);
    EXPECT_EQ(gc->saveGame->myClientData, joined);

    const List<Shared<Unlock>>& traits = session().traitUnlocks;
    const int unlocked = traits.findIndex([](const Shared<Unlock>& unlock) { return unlock->unlocked; });
    ASSERT_GE(unlocked, 0);
    traits[unlocked]->notActive = false;
    const auto config = makeShared<ConfigSaveData>();
    config->activeElements = {traits[unlocked]->unlockName};
    answer(config, "Mine", "TraitConfigs");
    EXPECT_TRUE(traits[unlocked]->notActive);
    EXPECT_EQ(gc->saveConfigs->configType, "TraitConfigs");

    CharacterCreation& creation = *gc->mainGUI->characterCreationScript;
    creation.loadedCharacter = false;
    answer(makeShared<SaveCharacterData>(), "Ch_Ann", "LoadCharacter", 0, "Ann");
    EXPECT_TRUE(creation.loadedCharacter);

    // A purpose that no reader asks with changes nothing; purposes compare whole.
    settings->musicVolume = 44;
    answer(settings, "GameSettings", "Loadsettings");
    answer(settings, "GameSettings", "LoadSettings2");
    EXPECT_EQ(session().musicVolume, 13);
}

TEST_F(SaveLoadPlatformTest, AFailedAnswerFallsBackAsAMissingFileWould) {
    startOnTitle();
    session().musicVolume = 13;
    saveLoad().ConsoleDataLoadFailed("GameSettings", "LoadSettings", false, 0, "");
    EXPECT_EQ(session().musicVolume, 60) << "a new settings file with the defaults was made and read";

    menu().offlineSaveValid = 2;
    saveLoad().ConsoleDataLoadFailed("SavedGame", "IsValid", false, 0, "");
    EXPECT_EQ(menu().offlineSaveValid, 1);

    gc->saveGame->continuesAfterDepletion = 5;
    saveLoad().ConsoleDataLoadFailed("SavedGame", "DepleteContinue", false, 0, "");
    EXPECT_TRUE(gc->saveGame->depletedContinue);
    EXPECT_EQ(gc->saveGame->continuesAfterDepletion, 0);
}

TEST_F(SaveLoadPlatformTest, OnTheConsoleAccountsTheReadersAskTheServiceAndTheWritersHandItTheirRecords) {
    startOnTitle();
    const std::string settingsFile = gc->MyDataPath() + "/CloudData/GameSettings.dat";
    removeFile(settingsFile);
    GDKFunctions& service = *gc->gdkFunctions;
    const ConsoleAccounts accounts;

    saveLoad().loadedSettings = false;
    session().musicVolume = 13;
    saveLoad().LoadSettings(false);
    menu().offlineSaveValid = 7;
    gc->saveGame->IsValid(false, false);
    session().loadedUnlockData = false;
    gc->unlocks->LoadUnlockData(false);
    EXPECT_FALSE(saveLoad().loadedSettings) << "nothing is read until the service answers";
    EXPECT_EQ(session().musicVolume, 13);
    EXPECT_EQ(menu().offlineSaveValid, 7);
    EXPECT_FALSE(session().loadedUnlockData);

    // The run goes to the service instead of a file.
    const std::string runFile = gc->MyDataPath() + "/CloudData/SavedGame.dat";
    removeFile(runFile);
    service.savingData = false;
    gc->saveGame->Save();
    EXPECT_TRUE(service.savingData);
    EXPECT_FALSE(fileExists(runFile));

    // Not found: the defaults go to the service, which is asked again, and only that answer counts as loaded.
    service.savingData = false;
    saveLoad().ConsoleDataLoadFailed("GameSettings", "LoadSettings", false, 0, "");
    EXPECT_TRUE(service.savingData);
    EXPECT_FALSE(saveLoad().loadedSettings);
    EXPECT_FALSE(fileExists(settingsFile));

    // A continue used up is written back to the service under the run's name.
    service.savingData = false;
    answer(wholeRun(3), "SavedGame", "DepleteContinue");
    EXPECT_TRUE(gc->saveGame->depletedContinue);
    EXPECT_EQ(gc->saveGame->continuesAfterDepletion, 2);
    EXPECT_TRUE(service.savingData);
}

}  // namespace
}  // namespace gorvanth
