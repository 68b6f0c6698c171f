/*
 * Drives the configuration store of a running game through its open, save, clear, load and delete
 * calls, and checks the outcome both in the game's lists and in the files below its data folder.
 * OpenLoadConfig comes first in each test, since it chooses the kind of configuration that the
 * later calls work on. Names are handed over through members set just before the call. Between
 * saving and loading, the tests clear the choice, so that what returns can only have come from a
 * file.
 */
#include "save/save_configs.h"

#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"
#include "support/game_test.h"
#include "support/kept_copies.h"

namespace gorvanth {
namespace {

class SaveConfigsTest : public GameTest {
protected:
    SaveConfigs& configs() { return *gc->saveConfigs; }
    Shared<Unlock> trait(std::string_view name) { return gc->unlocks->GetUnlock(name, "Trait"); }
    // Joins the two parts as they are, so the relative path has to start with its own slash.
    static std::string file(std::string_view relative) { return gc->MyDataPath() + std::string(relative); }

    /// Switches the first unlocked trait off, saves under that name, and returns the trait.
    Shared<Unlock> saveOneTraitOff(const std::string& name) {
        const List<Shared<Unlock>>& traits = gc->sessionDataBig->traitUnlocks;
        const int index = traits.findIndex([](const Shared<Unlock>& unlock) { return unlock->unlocked; });
        EXPECT_GE(index, 0);
        // Sets the flag on the entry that the game itself uses. The caller gets the same entry
        // back and can watch later clears and loads change it.
        traits[index]->notActive = true;
        // SaveConfig takes no argument and reads the name from here, so this has to come first.
        configs().nameChosen = name;
        configs().SaveConfig();
        return traits[index];
    }
};

TEST_F(SaveConfigsTest, ATraitChoiceIsSavedListedClearedAndBroughtBack) {
    startInArena();
    configs().OpenLoadConfig("TraitConfigs");
    const Shared<Unlock> off = saveOneTraitOff("Quiet");
    EXPECT_TRUE(fileExists(file("/CloudData/TraitConfigs/Quiet.dat")));
    // Asked straight after the save, before any game time has run; the next test shows that a new
    // save reaches the backup only later.
    EXPECT_FALSE(fileExists(file("/BackupData/BackupQuiet.dat")));

    configs().ClearElements();
    EXPECT_FALSE(off->notActive);
    configs().OpenLoadConfig("TraitConfigs");
    ASSERT_EQ(configs().dataList.size(), 1);
    EXPECT_EQ(configs().dataList[0]->configName, "Quiet");
    // Despite the member's name, the list holds the traits that are switched off.
    EXPECT_EQ(configs().dataList[0]->activeElements, (List<std::string>{off->unlockName}));
    configs().LoadConfig("Quiet", false);
    EXPECT_TRUE(off->notActive);

    configs().curDeleting = "Quiet";
    configs().DeleteConfigData();
    // Opened again so that the list is read anew from the folder after the deletion.
    configs().OpenLoadConfig("TraitConfigs");
    EXPECT_TRUE(configs().dataList.empty());
}

TEST_F(SaveConfigsTest, ASecondSaveKeepsTwoGenerationsOfBackups) {
    startInArena();
    configs().OpenLoadConfig("TraitConfigs");
    saveOneTraitOff("Twice");
    const std::string first = readFile(file("/CloudData/TraitConfigs/Twice.dat"));
    // Without the clear, both saves would hold the same trait and the two generations could not be
    // told apart.
    configs().ClearElements();
    configs().SaveConfig();
    const std::string second = readFile(file("/CloudData/TraitConfigs/Twice.dat"));
    EXPECT_NE(first, second);
    // The older save moves into the backup at once. The newer one follows after some game time,
    // when it takes the first place and pushes the older one into the second file; hence the check
    // on both sides of the wait.
    EXPECT_EQ(readFile(file("/BackupData/BackupTwice.dat")), first);
    runFor(1.5s);
    EXPECT_EQ(readFile(file("/BackupData/BackupTwice.dat")), second);
    EXPECT_EQ(readFile(file("/BackupData/BackupTwice2.dat")), first);
}

TEST_F(SaveConfigsTest, ADamagedConfigurationIsPutBackFromABackupOfItsOwnKindOnly) {
    startInArena();
    configs().OpenLoadConfig("TraitConfigs");
    const Shared<Unlock> off = saveOneTraitOff("Shared");
    configs().SaveConfig();
    runFor(1.5s);
    const std::string whole = readFile(file("/CloudData/TraitConfigs/Shared.dat"));
    writeFile(file("/CloudData/TraitConfigs/Shared.dat"), "damaged");
    // Clears the flag that the save had set, so that it can only be true again if the load got it
    // from the backup.
    configs().ClearElements();
    configs().LoadConfig("Shared", false);
    EXPECT_TRUE(off->notActive) << "the backup of the last save is read";
    EXPECT_TRUE(readFile(file("/CloudData/TraitConfigs/Shared.dat")) == whole) << "and takes the damaged file's place";
    EXPECT_EQ(keptCopy("Shared.dat"), "damaged");

    // A reward configuration of the same name shares the backups: its copy is no trait configuration to put back.
    auto rewards = makeShared<ConfigSaveData>();
    rewards->configName = "Shared";
    rewards->configType = "RewardConfigs";
    // Both generations are overwritten, so no trait configuration is left for the load to fall
    // back on.
    for (const char* backup : {"/BackupData/BackupShared.dat", "/BackupData/BackupShared2.dat"}) {
        writeFile(file(backup), writeRecordStream(rewards));
    }
    writeFile(file("/CloudData/TraitConfigs/Shared.dat"), "damaged again");
    configs().ClearElements();
    configs().LoadConfig("Shared", false);
    // Passes if the file is gone or holds something other than the reward configuration. The
    // existence check comes first, so a file that is not there is not read.
    EXPECT_FALSE(fileExists(file("/CloudData/TraitConfigs/Shared.dat")) &&
                 readFile(file("/CloudData/TraitConfigs/Shared.dat")) == writeRecordStream(rewards));
}

TEST_F(SaveConfigsTest, AChallengeConfigurationLeavesLockedChallengesOut) {
    startInArena();
    configs().OpenLoadConfig("MutatorConfigs");
    const List<Shared<Unlock>>& challenges = gc->sessionDataBig->challengeUnlocks;
    const Shared<Unlock> locked = challenges.find([](const Shared<Unlock>& unlock) { return !unlock->unlocked; });
    ASSERT_TRUE(locked);
    const Shared<Unlock> open = challenges.find([](const Shared<Unlock>& unlock) { return unlock->unlocked; });
    ASSERT_TRUE(open);
    // The locked challenge is passed first, so the result also shows that it is skipped without
    // ending the load of those after it.
    configs().LoadElements({locked->unlockName, open->unlockName});
    EXPECT_EQ(*gc->challenges, (List<std::string>{open->unlockName}));
    // The session data and the game have to agree on the list, so a load may not replace it in one
    // of the two alone.
    EXPECT_TRUE(gc->sessionDataBig->challenges == gc->challenges);
    configs().ClearElements();
    EXPECT_TRUE(gc->challenges->empty());
}

TEST_F(SaveConfigsTest, ADamagedFileIsSetAsideAndNamesStayInsideTheirFolder) {
    startInArena();
    configs().OpenLoadConfig("TraitConfigs");
    writeFile(file("/CloudData/TraitConfigs/Broken.dat"), "not a record");
    // The folder was opened before the file existed, so it has to be opened again to meet the
    // damaged file. The file is left out of the list, and the load then sets a copy of it aside.
    configs().OpenLoadConfig("TraitConfigs");
    EXPECT_TRUE(configs().dataList.empty());
    configs().LoadConfig("Broken", false);
    EXPECT_EQ(keptCopy("Broken.dat"), "not a record");

    // Names that would leave the folder, reach into a subfolder or name no file. From the trait
    // folder "../Escaped" would end up as /CloudData/Escaped.dat, which is the path checked below.
    // Each name goes through both saving and deleting, as both build a path from it.
    for (const std::string name : {"../Escaped", "a/b", "..", ""}) {
        configs().nameChosen = name;
        configs().SaveConfig();
        configs().curDeleting = name;
        configs().DeleteConfigData();
    }
    EXPECT_FALSE(fileExists(file("/CloudData/Escaped.dat")));
    EXPECT_FALSE(fileExists(file("/CloudData/TraitConfigs/a/b.dat")));
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
