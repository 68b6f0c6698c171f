/*
 * Checks how settings reach disk and come back, using real files under the game's data path. The
 * tests start a game with startInArena, then change the session or overwrite a record file by
 * hand, call a load or save method, and compare the session, the stored files or the fields of gc.
 * Two records are involved: TechSettings.dat at the top of the data path and GameSettings.dat in
 * its CloudData folder. A save reaches the disk only as frames run, so a test that reads a file
 * after saving runs two frames first.
 */
#include "save/save_load.h"

#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "input/player_control.h"
#include "save/record_stream.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"
#include "support/kept_copies.h"

namespace gorvanth {
namespace {

class SaveLoadTest : public GameTest {
protected:
    SaveLoad& saveLoad() { return *gc->saveLoad; }
    SessionDataBig& session() { return *gc->sessionDataBig; }
    // The two parts are joined as they stand, so callers pass a relative path that begins with a
    // slash.
    static std::string file(std::string_view relative) { return gc->MyDataPath() + std::string(relative); }

    // Changes the version alone: the stored record is read, edited and written back, so its other
    // fields stay as the game left them. The file must already exist, so the game has to be
    // started first. A failed ASSERT here leaves this helper but not the test that called it.
    void writeTechVersion(std::optional<std::string> version) {
        auto data = readRecordStream(readFile(file("/TechSettings.dat"))).as<TechSettingsSaveData>();
        ASSERT_TRUE(data);
        data->currentVersion = std::move(version);
        writeFile(file("/TechSettings.dat"), writeRecordStream(data));
    }
};

TEST_F(SaveLoadTest, AFirstStartWritesBothFilesWithTheDefaults) {
    startInArena();
    EXPECT_TRUE(fileExists(file("/TechSettings.dat")));
    EXPECT_TRUE(fileExists(file("/CloudData/GameSettings.dat")));
    EXPECT_EQ(session().musicVolume, 60);
    EXPECT_EQ(session().SFXVolume, 70);
    EXPECT_EQ(session().autoAim, "On");
    EXPECT_EQ(session().joystickAssignments, (List<int>{0, 0, 1, 2, 3}));
    EXPECT_EQ(session().saveSlot, 1);
}

TEST_F(SaveLoadTest, SettingsAreWrittenOncePerFrameAndReadBackWithTheirSecretsMasked) {
    startInArena();
    session().musicVolume = 25;
    session().cameraSpeedG2 = 0.5f;
    session().autoAim = "Full";
    session().multPassword = "hunter2";
    session().proTips = {"Door"};
    for (int i = 0; i < 5; ++i) {
        saveLoad().SaveSettings();
    }
    // Five calls leave one pending write, marked by this flag until the frames below have run.
    EXPECT_TRUE(saveLoad().savingSettings);
    session().SFXVolume = 33;  // still in this frame, so the write holds it
    runFrames(2);
    EXPECT_FALSE(saveLoad().savingSettings);
    const std::string stored = readFile(file("/CloudData/GameSettings.dat"));
    EXPECT_EQ(stored.find("hunter2"), std::string::npos);

    // Emptied in memory, so the values checked after the load can only have come from the file.
    session().musicVolume = 0;
    session().SFXVolume = 0;
    session().multPassword.clear();
    session().proTips.clear();
    saveLoad().LoadSettings(false);
    EXPECT_EQ(session().musicVolume, 25);
    EXPECT_EQ(session().SFXVolume, 33);
    EXPECT_EQ(session().cameraSpeedG2, 0.5f);
    // "Full" was saved, yet "On" comes back: this option is not restored as it was stored.
    EXPECT_EQ(session().autoAim, "On");
    // The stored text did not contain the password, so loading has to undo the masking.
    EXPECT_EQ(session().multPassword, "hunter2");
    EXPECT_EQ(session().proTips, (List<std::string>{"Door"}));
}

TEST_F(SaveLoadTest, APlainPasswordOfAnOlderFileIsStillRead) {
    startInArena();
    // Writing the record directly skips the masking that SaveSettings applies, which puts the bare
    // password in the file.
    auto data = SettingsSaveData::CreateDefault(*gc);
    data->multPassword = "plain";
    writeFile(file("/CloudData/GameSettings.dat"), writeRecordStream(data));
    saveLoad().LoadSettings(false);
    EXPECT_EQ(session().multPassword, "plain");
}

TEST_F(SaveLoadTest, ATruncatedSettingsFileIsSetAsideAndTheDefaultsComeBack) {
    startInArena();
    session().musicVolume = 12;
    saveLoad().SaveSettings();
    runFrames(2);
    const std::string whole = readFile(file("/CloudData/GameSettings.dat"));
    writeFile(file("/CloudData/GameSettings.dat"), whole.substr(0, whole.size() / 2));
    saveLoad().LoadSettings(false);
    // The damaged bytes are kept exactly as found, before a fresh file takes their place.
    EXPECT_EQ(keptCopy("GameSettings.dat"), whole.substr(0, whole.size() / 2));
    // 60 is the default; the 12 saved above is lost with the damaged file.
    EXPECT_EQ(session().musicVolume, 60);
    EXPECT_TRUE(readRecordStream(readFile(file("/CloudData/GameSettings.dat"))).as<SettingsSaveData>());
}

TEST_F(SaveLoadTest, TechnicalSettingsOfAnotherBuildAreRewrittenAndMayResetTheControls) {
    startInArena();
    const struct {
        std::optional<std::string> version;
        bool resetsControls;
    } cases[] = {{"Alpha 25", true}, {"", false}, {"Alpha 99", false}};
    for (const auto& row : cases) {
        writeTechVersion(row.version);
        // Cleared in each pass, because the first row sets it and the later rows expect it to stay
        // false.
        gc->playerControl->resetControls = false;
        saveLoad().LoadTechSettings(false);
        EXPECT_EQ(gc->playerControl->resetControls, row.resetsControls) << row.version.value_or("none");
        runFrames(2);
        const auto rewritten = readRecordStream(readFile(file("/TechSettings.dat"))).as<TechSettingsSaveData>();
        EXPECT_EQ(rewritten->currentVersion, gc->version);
    }
}

TEST_F(SaveLoadTest, StoredVolumesAndScreenOptionsAreAppliedAtStart) {
    // The hook must be set before startInArena. Its volumes, 25 and 40, differ from the defaults
    // of 60 and 70, so a start that ignored the stored record would show.
    startSettings = [](SettingsSaveData& settings) {
        settings.musicVolume = 25;
        settings.SFXVolume = 40;
        settings.screenShakeDisabled = true;
        settings.autoSortInventory = false;
    };
    startInArena();
    EXPECT_EQ(gc->musicVolume, 25);
    EXPECT_EQ(gc->SFXVolume, 40);
    EXPECT_TRUE(gc->screenShakeDisabled);
    EXPECT_FALSE(gc->autoSortInventory);
}

TEST_F(SaveLoadTest, ASlotOfNoughtLoadsAsSlotOne) {
    startInArena();
    auto data = TechSettingsSaveData::CreateDefault(*gc);
    data->saveSlot = 0;
    // A second field that must come through unchanged while the slot is raised from 0 to 1.
    data->setupFirstTime = true;
    writeFile(file("/TechSettings.dat"), writeRecordStream(data));
    saveLoad().LoadTechSettings(false);
    EXPECT_EQ(session().saveSlot, 1);
    EXPECT_TRUE(session().setupFirstTime);
}

TEST_F(SaveLoadTest, AConsoleTakesTheDefaultsForAnUnreadableFileAndWritesNoNewOne) {
    startInArena();
    gc->consoleVersion = true;
    // Values other than the defaults, so that falling back to 60 and "Med" is visible.
    session().musicVolume = 12;
    session().lightingType = "None";
    for (const char* relative : {"/CloudData/GameSettings.dat", "/TechSettings.dat"}) {
        writeFile(file(relative), "not a record");
    }
    saveLoad().LoadSettings2(false, true, {});
    saveLoad().LoadTechSettings2(false, true, {});
    gc->consoleVersion = false;
    EXPECT_EQ(session().musicVolume, 60);
    EXPECT_EQ(session().lightingType, "Med");
    for (const char* relative : {"/CloudData/GameSettings.dat", "/TechSettings.dat"}) {
        // On a console the unreadable bytes stay in place and no copy is set aside, unlike the
        // truncated file above, which is kept as a copy and replaced.
        EXPECT_EQ(readFile(file(relative)), "not a record") << relative;
    }
    EXPECT_FALSE(keptAny("GameSettings.dat"));
}

TEST_F(SaveLoadTest, TheStoreBuildsDefaultsDrawTheCursorAndListOnlyRoomsOfTheirVersion) {
    startInArena();
    EXPECT_FALSE(TechSettingsSaveData::CreateDefault(*gc)->softwareCursor);
    EXPECT_EQ(SettingsSaveData::CreateDefault(*gc)->multFilter, "None");
    gc->usingUWP = true;
    EXPECT_TRUE(TechSettingsSaveData::CreateDefault(*gc)->softwareCursor);
    EXPECT_EQ(SettingsSaveData::CreateDefault(*gc)->multFilter, "VersionNum");
    // The path without a file must give the session the same default that CreateDefault gives
    // while usingUWP is set.
    saveLoad().LoadTechSettingsNoFile();
    EXPECT_TRUE(session().softwareCursor);
    gc->usingUWP = false;
}

}  // namespace
}  // namespace gorvanth
