// Saved files under the faults that a player's disk may bring: damaged files, things in their place, a full disk.
#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <unistd.h>

#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "engine/ui/widgets/toast.h"
#include "menus/characters/save_character_data.h"
#include "menus/menu_gui.h"
#include "progression/unlocks.h"
#include "save/save_files.h"
#include "save/save_game.h"
#include "save/save_load.h"
#include "support/game_test.h"
#include "support/kept_copies.h"

namespace gorvanth {
namespace {

/// A file of each kind that the game keeps for a player, with its first backup and the name of its damaged copy.
struct SavedKind {
    // Appended as it stands to gc->MyDataPath(), so each path begins with a slash. The tech
    // settings are the one main file here that lies outside /CloudData.
    const char* main;
    const char* backup;
    // The bare file name, without a folder, as keptAny and damagedCopiesOf take it.
    const char* copyName;
};

constexpr SavedKind kKinds[] = {
    {"/CloudData/SavedGame.dat", "/BackupData/BackupSavedGame.dat", "SavedGame.dat"},
    {"/CloudData/GameSettings.dat", "/BackupData/BackupGameSettings.dat", "GameSettings.dat"},
    {"/TechSettings.dat", "/BackupData/BackupTechSettings.dat", "TechSettings.dat"},
    {"/CloudData/GameUnlocks.dat", "/BackupData/BackupGameUnlocks.dat", "GameUnlocks.dat"},
};

// One way to spoil a file. The test runs apply on a main file that has just been saved, then picks
// its check of the kept copy by leavesFileCopy.
struct Damage {
    const char* name;
    void (*apply)(const std::string& path);
    /// A folder is moved aside whole; a file leaves a copy of its bytes.
    bool leavesFileCopy;
};

// Truncation keeps the front half, rounded down: a file of 101 bytes keeps its first 50. Both
// reads end before writeFile begins, so the size is that of the whole file.
const Damage kDamages[] = {
    {"truncated", [](const std::string& path) { writeFile(path, readFile(path).substr(0, readFile(path).size() / 2)); },
     true},
    {"bytes flipped",
     [](const std::string& path) {
         std::string bytes = readFile(path);
         // Changes bytes 0, 3, 6 and so on. XOR with a value other than zero alters each byte it
         // touches, and the length stays the same, so a look at the size alone can't find this
         // damage.
         for (std::size_t i = 0; i < bytes.size(); i += 3) {
             bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
         }
         writeFile(path, bytes);
     },
     true},
    {"empty", [](const std::string& path) { writeFile(path, ""); }, true},
    {"a folder in its place",
     [](const std::string& path) {
         // A folder can't be made while a file holds its name, so the file goes first. The inner
         // folder means that the one in the file's place is not empty.
         removeFile(path);
         makeFolder(path + "/inside");
     },
     false},
};

// A purse set before saving. Finding it again after a restart shows that the progress came from a
// saved copy and not from a new start.
constexpr int kNuggets = 1234;

class SaveFaultsTest : public GameTest {
protected:
    /// Every kind of file written at least twice, so that each has a whole first backup.
    void playAndSaveEverything() {
        // The run isn't saved in the loop below: its file is written by the start of the game and
        // by leaving the floor.
        startGame({.character = "Soldier"});
        goToNextFloor();
        // Must be set before the first round, so that the unlock file and its backup both hold
        // this purse.
        gc->sessionDataBig->nuggets = kNuggets;
        for (int round = 0; round < 2; ++round) {
            gc->saveLoad->SaveSettings();
            gc->saveLoad->SaveTechSettings();
            gc->unlocks->SaveUnlockData();
            // The unlock file is finished after the call returns, so the flag is awaited before
            // the next round. A failed ASSERT here leaves only this helper, and the calling test
            // goes on.
            ASSERT_TRUE(runUntil([] { return !gc->unlocks->savingUnlockData; }, 10s));
            runFor(2s);  // the delayed backups
        }
    }

    // Stands for a new start of the program on files already there. The folder has to be set
    // before startOnTitle, because the start reads the saved files. Callers take paths and bytes
    // into strings beforehand, as those outlive the reset.
    void startAgain(const std::string& folder) {
        resetEngine();
        setDataFolder(folder);
        setBackgroundInStep(true);
        startOnTitle();
    }

    // Finds the words anywhere within a pending toast, so a test can name just the part of the
    // message that matters.
    static bool told(std::string_view words) {
        for (const std::string& text : engine::Toast::pending()) {
            if (text.find(words) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// All four main files are damaged at once, so one start has to mend each of them from its own
// backup.
TEST_F(SaveFaultsTest, EachDamagedFileGoesAsideAndTheNewestWholeCopyTakesItsPlaceForGood) {
    const std::string base = dataFolder();
    for (int row = 0; row < std::ssize(kDamages); ++row) {
        const Damage& damage = kDamages[row];
        SCOPED_TRACE(damage.name);
        // A folder for each row, such as base/row0, keeps the copies put aside in one row out of
        // the counts of the next.
        const std::string folder = base + "/row" + std::to_string(row);
        resetEngine();
        setDataFolder(folder);
        setBackgroundInStep(true);
        playAndSaveEverything();
        const std::string root = gc->MyDataPath();
        Map<std::string, std::string> newestWhole;
        for (const SavedKind& kind : kKinds) {
            // Read before the restart, since the start may write these files itself. The key is
            // the main path, under which the loop below looks the bytes up.
            newestWhole.set(kind.main, readFile(root + kind.backup));
            damage.apply(root + kind.main);
        }

        startAgain(folder);
        EXPECT_EQ(gc->menuGUI->offlineSaveValid, MenuGUI::kSaveValid) << "the run is offered from its backup";
        EXPECT_TRUE(told("A damaged saved file was put aside")) << "the player is told";
        for (const SavedKind& kind : kKinds) {
            SCOPED_TRACE(kind.main);
            ASSERT_TRUE(fileExists(root + kind.main));
            // The unlock file is written again as the start goes on, so its purse tells which copy was taken.
            const std::string now = readFile(root + kind.main);
            // The comparison is made inside a bool, so a failure prints the two sizes instead of
            // the files' raw bytes.
            EXPECT_TRUE(std::string_view(kind.main).ends_with("GameUnlocks.dat")
                            ? gc->sessionDataBig->nuggets == kNuggets
                            : now == newestWhole[kind.main])
                << "the newest whole copy took its place: " << now.size() << " bytes, not "
                << newestWhole[kind.main].size();
            if (damage.leavesFileCopy) {
                EXPECT_TRUE(keptAny(kind.copyName)) << "the damaged file is kept";
            } else {
                EXPECT_FALSE(listFolders(root + "/Corrupted").empty()) << "the folder in its place is kept";
            }
        }

        // The run that the damaged file held is still there at the next starts, and so is the kept copy.
        for (int start = 2; start <= 3; ++start) {
            // The first start mended the files; these two read what it left. A repair that lived
            // in memory alone would fail here.
            startAgain(folder);
            EXPECT_EQ(gc->menuGUI->offlineSaveValid, MenuGUI::kSaveValid) << "start " << start;
        }
        // Three starts must leave one copy, not one for each start. For the folder row both sides
        // are 0, as its kept folder was checked above.
        EXPECT_EQ(damage.leavesFileCopy ? damagedCopiesOf("SavedGame.dat").size() : 0, damage.leavesFileCopy ? 1 : 0);
    }
}

TEST_F(SaveFaultsTest, WithEveryCopyOfTheProgressDamagedThePlayerIsToldAndTheCopiesAreKept) {
    playAndSaveEverything();
    const std::string folder = dataFolder();
    const std::string root = gc->MyDataPath();
    for (const char* copy : {"/CloudData/GameUnlocks.dat", "/BackupData/BackupGameUnlocks.dat"}) {
        // Each file gets its own path as its content, so the two kept copies can be told apart
        // below.
        writeFile(root + copy, std::string("damaged ") + copy);
    }
    startAgain(folder);
    EXPECT_TRUE(told("Your progress file was damaged and no whole backup of it was found"))
        << "the player is told on screen";
    EXPECT_NE(gc->sessionDataBig->nuggets, kNuggets) << "the progress starts anew";
    EXPECT_EQ(keptCopy("GameUnlocks.dat"), "damaged /CloudData/GameUnlocks.dat");
    EXPECT_EQ(keptCopy("BackupGameUnlocks.dat"), "damaged /BackupData/BackupGameUnlocks.dat");

    // The next start finds the new progress whole, and tells nothing more.
    gc->unlocks->SaveUnlockData();
    // Waits until the new progress is written, or the restart could meet the damaged state again.
    ASSERT_TRUE(runUntil([] { return !gc->unlocks->savingUnlockData; }, 10s));
    startAgain(folder);
    EXPECT_FALSE(told("Your progress file"));
    EXPECT_EQ(damagedCopiesOf("GameUnlocks.dat").size(), 1) << "the copies are kept, each once";
}

TEST_F(SaveFaultsTest, EveryFaultKeepsACopyOfItsOwnUpToTheBound) {
    startInArena();
    const std::string root = gc->MyDataPath();
    // Goes three past the bound, so faults 0, 1 and 2 must be dropped. With a bound of 5, say,
    // faults 0 to 7 are made and 3 to 7 remain.
    for (int fault = 0; fault < kDamagedCopiesKept + 3; ++fault) {
        writeFile(root + "/CloudData/GameSettings.dat", "damaged " + std::to_string(fault));
        gc->unlocks->CopyToCorrupted("/CloudData/GameSettings.dat", "GameSettings.dat", "");
        // The same bytes again are no new fault.
        gc->unlocks->CopyToCorrupted("/CloudData/GameSettings.dat", "GameSettings.dat", "");
    }
    const List<std::string> kept = damagedCopiesOf("GameSettings.dat");
    // An ASSERT, because first() and last() below need a list that isn't empty. The list runs from
    // the oldest copy to the newest.
    ASSERT_EQ(kept.size(), kDamagedCopiesKept);
    EXPECT_EQ(readFile(kept.first()), "damaged 3") << "the oldest go first";
    EXPECT_EQ(readFile(kept.last()), "damaged " + std::to_string(kDamagedCopiesKept + 2));
    EXPECT_TRUE(fileExists(root + "/CloudData/GameSettings.dat")) << "a readable file is copied, not moved";
}

TEST_F(SaveFaultsTest, TheBackupOfTheRunIsTheSaveItBacksUp) {
    startGame({.character = "Soldier"});
    // The next floor is built from the random lists while the backup waits its delay.
    goToNextFloor();
    runFor(2s);
    const std::string root = gc->MyDataPath();
    EXPECT_EQ(readFile(root + "/BackupData/BackupSavedGame.dat"), readFile(root + "/CloudData/SavedGame.dat"));
}

TEST_F(SaveFaultsTest, ASaveThatCannotBeWrittenIsToldKeepsTheSaveBeforeAndIsWrittenAtTheNextSave) {
    startInArena();
    const std::string main = gc->MyDataPath() + "/CloudData/SavedGame.dat";
    // The two saves differ in this number, 3 and then 2, so their bytes show which of them the
    // file holds.
    gc->sessionData->continues = 3;
    gc->saveGame->Save();
    const std::string before = readFile(main);

    // The file-size limit makes every write of more than a few bytes fail, as a disk that is full does.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard limit stays as it was, so the soft one can be
    // raised again afterwards.
    const rlimit full{.rlim_cur = 16, .rlim_max = limit.rlim_max};
    // By default this signal ends the process. Once it is ignored, the write fails with an error
    // instead, whose text is the one expected in the toast.
    const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    gc->sessionData->continues = 2;
    gc->saveGame->Save();
    // The limit holds for the whole process, so it is lifted before anything else runs that might
    // write a file.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, formerHandler);
    runFrames(2);
    EXPECT_TRUE(told("The game couldn't be saved (File too large)")) << "the player is told why";
    EXPECT_EQ(readFile(main), before) << "the save before stays whole";

    gc->saveGame->Save();
    EXPECT_NE(readFile(main), before) << "the next save is written once there is room";
}

TEST_F(SaveFaultsTest, AFileThatMayNotBeReadIsMovedAsideAndItsBackupTakesItsPlace) {
    startInArena();
    gc->saveLoad->SaveSettings();
    runFor(2s);
    gc->saveLoad->SaveSettings();
    runFor(2s);
    const std::string root = gc->MyDataPath();
    const std::string main = root + "/CloudData/GameSettings.dat";
    const std::string backup = readFile(root + "/BackupData/BackupGameSettings.dat");
    // The test runs with every right to every file: the load runs as a user who may not read the settings.
    for (const std::string& folder : {dataFolder(), root, root + "/CloudData", root + "/BackupData"}) {
        // Moving a file takes write and search rights on the folders, not on the file itself, so
        // the folders are opened to the other user.
        std::filesystem::permissions(folder, std::filesystem::perms::all);
    }
    makeFolder(root + "/Corrupted");
    std::filesystem::permissions(root + "/Corrupted", std::filesystem::perms::all);
    // Comes after the saves above and the reading of the backup, so that just the load meets the
    // locked file.
    std::filesystem::permissions(main, std::filesystem::perms::none);
    std::filesystem::permissions(root + "/BackupData/BackupGameSettings.dat", std::filesystem::perms::all);
    constexpr uid_t kNobody = 65534;
    // Changes the effective user only; the real user stays root, which lets the call after the
    // load switch back. Nothing between the two may leave the test early, or later tests would run
    // without their rights.
    ASSERT_EQ(seteuid(kNobody), 0);
    gc->saveLoad->LoadSettings(false);
    ASSERT_EQ(seteuid(0), 0);
    EXPECT_TRUE(readFile(main) == backup) << "the backup took its place";
    ASSERT_EQ(listFiles(root + "/Corrupted").size(), 1);
    // The missing permissions mark the original file: moving keeps them, and its bytes could not
    // have been read to make a copy.
    EXPECT_EQ(std::filesystem::status(root + "/Corrupted/" + listFiles(root + "/Corrupted")[0]).permissions(),
              std::filesystem::perms::none)
        << "the file that could not be read was moved, not overwritten";
}

TEST_F(SaveFaultsTest, ACharacterFileThatDiffersFromTheUnlockFileIsKeptAsideBeforeItIsWrittenAgain) {
    startOnTitle();
    const std::string folder = dataFolder();
    const auto bo = makeShared<SaveCharacterData>();
    bo->characterName = "Bo";
    bo->bodyType = "Cop";
    // The name and the details must share one slot index, here 0.
    gc->sessionDataBig->customCharacterSlots[0] = "Bo";
    gc->sessionDataBig->customCharacterSlotsDetails[0] = bo;
    gc->unlocks->SaveUnlockData();
    ASSERT_TRUE(runUntil([] { return !gc->unlocks->savingUnlockData; }, 10s));
    const std::string file = gc->MyDataPath() + "/CloudData/Characters/Bo/Bo.dat";

    startAgain(folder);
    ASSERT_TRUE(fileExists(file));
    // Taken after the first restart, this is the text that the character file must have again at
    // the end.
    const std::string written = readFile(file);
    startAgain(folder);
    EXPECT_FALSE(keptAny("Bo.dat")) << "a file that holds what the unlock file holds is left alone";

    // The unlock file still holds Bo as before, so the next start finds the two in disagreement.
    writeFile(file, "changed on the disk");
    startAgain(folder);
    EXPECT_EQ(keptCopy("Bo.dat"), "changed on the disk");
    EXPECT_TRUE(readFile(file) == written) << "the unlock file's copy is written in its place";
}

}  // namespace
}  // namespace gorvanth
