// The unlock file: what a player keeps between runs. Saving builds the record over a few frames and writes it on
// the background thread; loading restores the session from it and hands the stored entries to the catalogue.
#include <mutex>

#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "level/content/content_files.h"
#include "level/load_level.h"
#include "menus/characters/character_files.h"
#include "menus/characters/save_character_data.h"
#include "platform/quornel_qelv_sdk.h"
#include "progression/high_score.h"
#include "progression/skin_quests.h"
#include "progression/unlock.h"
#include "progression/unlock_save_data.h"
#include "progression/unlocks.h"
#include "save/qelv_archives_mono.h"
#include "save/record_stream.h"
#include "save/save_files.h"
#include "save/save_load.h"
#include "save/save_notices.h"

namespace gorvanth {
namespace {

// Applied when a file is loaded, see the end of restoreSession.
constexpr int kMostNuggets = Consts::nuggetLimit;
// Files with eight character slots are widened to sixteen by restoreSlots.
constexpr int kOldSlotCount = 8;
constexpr int kSlotCount = 16;
constexpr int kUnlockArchive = 300;

// The path starts with a slash and is relative to the data root, so callers put root() before it,
// while the copying helpers take it as it is. The prefix is the save slot's text and keeps the
// slots' files apart.
std::string mainPath(const std::string& prefix) {
    return "/CloudData/" + prefix + "GameUnlocks.dat";
}

std::string backupPath(const std::string& prefix) {
    return "/BackupData/" + prefix + "BackupGameUnlocks.dat";
}

/// An older backup, which this game's saves do not write but an earlier build's may have.
std::string backupPath2(const std::string& prefix) {
    return "/BackupData/" + prefix + "BackupGameUnlocks2.dat";
}

/// The second try reads the backup that each save really writes: the former main file.
std::string loadPath(bool secondTry, const std::string& prefix) {
    return secondTry ? backupPath(prefix) : mainPath(prefix);
}

std::string root() {
    return gc->MyDataPath();
}

template <class T>
List<List<T>> copyLists(const Array<List<T>, 30>& from) {
    // Turns the session's fixed array of 30 loadouts into the growable list that the record
    // stores.
    List<List<T>> copy;
    for (int i = 0; i < from.size(); ++i) {
        copy.add(from[i]);
    }
    return copy;
}

void copyLoadouts(UnlockSaveData& data, std::string_view failure) {
    // A failure costs the save its loadouts but not the rest. The copy is assigned only once
    // complete, so the record then keeps an empty list and no partial one.
    try {
        data.loadoutList = copyLists(gc->sessionDataBig->loadoutList);
    } catch (const std::exception& error) {
        logError(std::string(failure) + ": " + error.what());
    }
}

// Apart from fillPurseAndItems so that SaveUnlockDataT can put a frame between the two. The record
// shares the entries with the session, so an entry changed before the stream is written is saved
// in its changed state.
void fillSlotsAndTable(UnlockSaveData& data) {
    const SessionDataBig& session = *gc->sessionDataBig;
    data.unlocks = session.unlocks;
    data.highScores = session.highScores;
    data.customCharacterSlots = session.customCharacterSlots;
    data.customCharacterSlotsDetails = session.customCharacterSlotsDetails;
}

void fillPurseAndItems(UnlockSaveData& data) {
    const SessionDataBig& session = *gc->sessionDataBig;
    data.storedItem = session.storedItem;
    data.storedItem2 = session.storedItem2;
    data.storedItem3 = session.storedItem3;
    data.storedItem4 = session.storedItem4;
    data.storedItem5 = session.storedItem5;
    data.totalDeaths = session.totalDeaths;
    data.totalWins = session.totalWins;
    data.totalGamesPlayed = session.totalGamesPlayed;
    data.nuggets = session.nuggets;
    data.skinQuests = session.skinQuests;
    data.lastDailyRun = session.lastDailyRun;
    data.finishedTutorial = session.finishedTutorial;
    data.viewedReadThis = session.viewedReadThis;
    // ApplyUnlockSaveData compares this with the running version to decide whether stored entries
    // are dropped or abilities reset.
    data.currentVersion = gc->version;
}

// Fills the record in one go, for callers that cannot wait over frames. The text passed in only
// labels the log line if the loadouts fail.
Shared<UnlockSaveData> buildRecord(std::string_view loadoutFailure) {
    const auto data = makeShared<UnlockSaveData>();
    fillSlotsAndTable(*data);
    fillPurseAndItems(*data);
    copyLoadouts(*data, loadoutFailure);
    return data;
}

// ThreadSave compares this number with the cloud's to judge which side has more progress.
int unlockedCount(const UnlockSaveData& data) {
    int count = 0;
    for (const Shared<Unlock>& entry : data.unlocks) {
        count += entry->unlocked ? 1 : 0;
    }
    return count;
}

/// Why the last write of the background thread failed, for the main thread to tell; held under the writer's lock.
std::string failedUnlockWrite;

void tellOfFailedUnlockWrite() {
    std::string failure;
    {
        // The lock covers only the taking of the text, so telling the player does not hold up a
        // write. The exchange empties it, so one failure is told once.
        const std::lock_guard lock(Unlocks::_thread_locker);
        failure = std::exchange(failedUnlockWrite, {});
    }
    if (!failure.empty()) {
        tellSaveFault("SaveFaultNotSaved", faultReason(failure));
    }
}

/// The safe write: the former main file becomes the backup, and the new one never stands half written.
void writeSafely(const std::string& prefix, std::string_view stream) {
    writeKeepingBackup(mainPath(prefix), backupPath(prefix), stream);
}

/// A character's own file that no longer holds what the unlock file holds, changed or damaged on the disk, is kept
/// aside before the unlock file's copy is written over it.
void keepDifferingCharacterFile(const std::string& name, std::string_view stream) {
    const std::string relative = characterFile(name);
    const std::string path = root() + relative;
    // Nothing on the disk means nothing to keep. A folder standing where the file should be gets
    // past this test and the comparison below, and so counts as differing.
    if (!fileExists(path) && !folderExists(path)) {
        return;
    }
    try {
        if (fileExists(path) && readFile(path) == stream) {
            return;
        }
    } catch (const std::exception&) {
        // A file that cannot be read differs as much as any.
    }
    logWarning("The character file " + relative + " differs from the unlock file's copy and is kept aside");
    gc->unlocks->CopyToCorrupted(relative, name + ".dat", "");
}

/// Writes the custom characters that the file holds to their own files, one folder each.
void writeOutCharacters(const UnlockSaveData& data, const std::string& prefix) {
    const std::string folder = root() + charactersFolder();
    // The try surrounds the loop, so the first failure ends the writing of characters, but the
    // loading of the unlock file goes on.
    try {
        for (const Shared<SaveCharacterData>& character : data.customCharacterSlotsDetails) {
            // The name becomes a folder and a file name, so blank names, such as those of free
            // slots, and names that are no single path component are passed over.
            if (!character || character->characterName.empty() || !isPathComponent(character->characterName)) {
                continue;
            }
            const std::string& name = character->characterName;
            makeFolder(folder + name);
            // The same stream is compared with the file and then written, so an unchanged
            // character leaves no copy aside. The keeping has to come before the write, which
            // replaces the old content.
            const std::string stream = writeRecordStream(character);
            keepDifferingCharacterFile(name, stream);
            writeFile(contentFileInOwnFolder(folder, name), stream);
            logInfo("创建自定义角色" + name);
        }
    } catch (const std::exception& error) {
        logError(std::string("创建自定义角色失败") + error.what());
    }
}

void restoreSlots(SessionDataBig& session, const UnlockSaveData& data) {
    session.highScores = data.highScores;
    session.customCharacterSlots = data.customCharacterSlots;
    session.customCharacterSlotsDetails = data.customCharacterSlotsDetails;
    // An empty list gets 16 free slots, one of 8 gets 8 more, and one of 16 gets none. A list of
    // another length is left as it is.
    const int freeSlots = session.customCharacterSlots.empty()                   ? kSlotCount
                          : session.customCharacterSlots.size() == kOldSlotCount ? kSlotCount - kOldSlotCount
                                                                                 : 0;
    for (int i = 0; i < freeSlots; ++i) {
        // Both lists grow together, since a slot's name and its details are found by the same
        // index.
        session.customCharacterSlots.add("");
        session.customCharacterSlotsDetails.add(makeShared<SaveCharacterData>());
    }
}

void restoreSession(SessionDataBig& session, const UnlockSaveData& data) {
    restoreSlots(session, data);
    session.storedItem = data.storedItem;
    session.storedItem2 = data.storedItem2;
    session.storedItem3 = data.storedItem3;
    session.storedItem4 = data.storedItem4;
    session.storedItem5 = data.storedItem5;
    session.totalDeaths = data.totalDeaths;
    session.totalWins = data.totalWins;
    session.totalGamesPlayed = data.totalGamesPlayed;
    session.nuggets = data.nuggets;
    try {
        // A file without skin quests leaves the session's own list in place. LoadSkinQuestData
        // follows the assignment so that it works on the restored list, and a failure in it does
        // not stop the rest of the loading.
        if (!data.skinQuests.empty()) {
            session.skinQuests = data.skinQuests;
        }
        SkinQuests::Instance()->LoadSkinQuestData();
    } catch (const std::exception& error) {
        logError(std::string("LoadSkinQuestData: ") + error.what());
    }
    session.lastDailyRun = data.lastDailyRun;
    session.viewedReadThis = data.viewedReadThis;
    // The show version counts the tutorial as finished whatever the file says.
    session.finishedTutorial = data.finishedTutorial || gc->specialShowVersion;
    try {
        // Bounded by both sizes: a shorter stored list leaves the later loadouts untouched, and
        // surplus stored ones are ignored.
        for (int i = 0; i < data.loadoutList.size() && i < session.loadoutList.size(); ++i) {
            session.loadoutList[i] = data.loadoutList[i];
        }
    } catch (const std::exception& error) {
        logError(std::string("LoadoutList Load Error: ") + error.what());
    }
    // A purse above the limit is cut to it, and the next save then writes the cut value.
    if (session.nuggets > kMostNuggets) {
        session.nuggets = kMostNuggets;
    }
}

}  // namespace

// Has to run before ApplyUnlockSaveData, which finds nothing to clear or reset while the lists are
// empty.
void Unlocks::SetBuildsToBeCleared() {
    buildsToBeCleared.clear();
    // Versions are compared as whole strings, so "Alpha 14" does not cover "Alpha 14.9" or "Alpha
    // 14.91", and each needs a name of its own.
    for (const char* build :
         {"Alpha 1", "Alpha 2", "Alpha 3", "Alpha 4", "Alpha 5", "Alpha 6", "Alpha 7", "Alpha 8", "Alpha 9", "Alpha 10",
          "Alpha 11", "Alpha 12", "Alpha 13", "Alpha 14", "Alpha 14.9", "Alpha 14.91"}) {
        buildsToBeCleared.add(build);
    }
    // Gives "Alpha 15b1" through "Alpha 15b15".
    for (int beta = 1; beta <= 15; ++beta) {
        buildsToBeCleared.add("Alpha 15b" + std::to_string(beta));
    }
    for (const char* build : {"Free 16", "Free 19", "Free 28", "Free 31", "Free 36", "Free 55"}) {
        buildsToBeCleared.add(build);
    }
    // Files of these versions keep their entries; only abilities go back to the catalogue's state,
    // through `doResetCertainAbilities`.
    resetCertainAbilities.clear();
    for (const char* build :
         {"Alpha 29", "Alpha 29b", "Alpha 29c", "Alpha 29d", "Alpha 29e", "Alpha 29f", "Alpha 29f1", "Alpha 29f2",
          "Alpha 29f3", "Alpha 29f4", "Alpha 29g", "Alpha 29g1", "Alpha 29g2", "Alpha 29g3", "Alpha 29g4"}) {
        resetCertainAbilities.add(build);
    }
}

void Unlocks::SaveUnlockData(bool consoleCheck) {
    // Callers that pass true ask for a save only where the game is not a console version.
    if (consoleCheck && gc->consoleVersion) {
        return;
    }
    if (savingUnlockData) {
        // Written once the running save is done, so that no change waits for a later request.
        saveAgainAfterSaving = true;
        return;
    }
    // Raised before the routine starts, so a second request in the same frame is already seen as
    // coming during a save.
    savingUnlockData = true;
    start(SaveUnlockDataT(), "SaveUnlockDataT");
}

// Builds the record within the call and writes nothing; SaveUnlockDataT does the same work spread
// over frames.
Shared<UnlockSaveData> Unlocks::CreateSaveData() {
    return buildRecord("LoadoutList Save Error");
}

Routine Unlocks::SaveUnlockDataT() {
    co_await endOfFrame();
    // A real console has no such folder to make; the fake console does. A failure is only logged
    // here, and the write itself will report its own.
    if (!gc->consoleVersion || gc->fakeConsole) {
        try {
            makeFolder(root() + "/CloudData/");
        } catch (const std::exception& error) {
            logError(std::string("Could not create directory: ") + error.what());
        }
    }
    // The frames between the steps spread the cost of a save, so that no single frame carries it
    // whole.
    co_await nextFrame();
    const auto data = makeShared<UnlockSaveData>();
    fillSlotsAndTable(*data);
    co_await nextFrame();
    fillPurseAndItems(*data);
    co_await nextFrame();
    copyLoadouts(*data, "LoadoutList Save Error");
    co_await nextFrame();
    try {
        QuornelQELVSDK::ClearCacheSave();
        if (const Ref<QelvArchivesMono> cloud = QelvArchivesMono::Instance()) {
            // Handed the two static fields before the background job starts, as ThreadSave decides
            // by them whether to upload.
            cloud->CheckUnlocAble(_qelv_able_2_upload, _qelv_cloud_unlocks);
        }
        // The stream is made here, so that the thread writes the table as it stands now.
        std::string stream = writeRecordStream(data);
        // The count and the slot's prefix are taken here too, so the job works on its own values
        // and does not ask the session, which may have changed by then.
        const int count = unlockedCount(*data);
        const std::string prefix = gc->sessionDataBig->GetSaveSlotText();
        // The component may be destroyed while the thread writes, so the completion tests this
        // reference before it lowers the flag.
        const Ref<Unlocks> self(this);
        runInBackground([stream = std::move(stream), count, prefix] { ThreadSave(stream, count, prefix); },
                        [self](const std::string&) {
                            tellOfFailedUnlockWrite();
                            if (self) {
                                self->savingUnlockData = false;
                            }
                        });
    } catch (const std::exception& error) {
        logError(error.what());
        logError("Couldn't save unlock data!");
        // The completion will not run if the job was not started, so the flag is lowered here.
        // Left up, it would keep the wait below going and turn later save requests into mere
        // notes.
        savingUnlockData = false;
    }
    co_await until([this] { return !savingUnlockData; });
    // By now the flag has changed its meaning: ThreadSave leaves it up only if it put something
    // into the upload cache.
    if (_qelv_able_2_upload) {
        co_await QuornelQELVSDK::FlushCacheSave();
    }
    // The request is taken back before the new save starts, otherwise saving would repeat without
    // end. However many requests came during this save, they make one more: three calls to
    // SaveUnlockData lead to a single second write.
    if (std::exchange(saveAgainAfterSaving, false)) {
        SaveUnlockData(false);
    }
}

void Unlocks::ThreadSave(std::string stream, int unlockedEntries, std::string prefix) {
    // Held to the end of the method, so a load cannot read the file half way through, and it
    // guards `failedUnlockWrite` as well.
    const std::lock_guard lock(_thread_locker);
    try {
        writeSafely(prefix, stream);
    } catch (const std::exception& error) {
        logError(std::string("Couldn't save unlock data! ") + error.what());
        // An exception does not leave the thread; its text waits here until the completion tells
        // the player. The upload below is still tried after a failed write.
        failedUnlockWrite = error.what();
    }
    if (!_qelv_able_2_upload) {
        return;
    }
    // Lowered first and raised again only after CacheSave has returned, so an exception or an
    // equal count leaves nothing to flush.
    _qelv_able_2_upload = false;
    try {
        // Uploads only when this file has more unlocked entries than the cloud: 41 against 40 is
        // cached, 40 against 40 is not. The starting value, the largest int, exceeds or equals
        // every count, so nothing is uploaded until the cloud's number is known.
        if (_qelv_cloud_unlocks < unlockedEntries) {
            // The stream is bytes, and Base64 turns it into plain text for the cache.
            QuornelQELVSDK::CacheSave(kUnlockArchive, std::to_string(unlockedEntries), encodeBase64(stream));
            _qelv_able_2_upload = true;
        }
    } catch (const std::exception& error) {
        logError(error.what());
    }
}

void Unlocks::LoadUnlockData(bool secondTry) {
    const std::string prefix = gc->sessionDataBig->GetSaveSlotText();
    // Platform saves have no files to check or repair here, so the loader gets the slot's name and
    // the try and this method ends.
    if (SaveLoad::UsesPlatformSaves()) {
        SaveLoad::LoadFromPlatform(prefix + "GameUnlocks", "LoadUnlockData", secondTry);
        return;
    }
    if (!secondTry) {
        // A damaged file goes aside and its whole backup takes its place before anything of it is read.
        const bool there = fileExists(root() + mainPath(prefix)) || folderExists(root() + mainPath(prefix));
        // Keeps a background write from moving the files during the check. The lock ends with this
        // block and must do so: LoadUnlockData2 takes the same mutex, which is not recursive, and
        // would wait on itself.
        const std::lock_guard lock(_thread_locker);
        const List<SavedCopy> copies = {{mainPath(prefix), "GameUnlocks.dat"},
                                        {backupPath(prefix), "BackupGameUnlocks.dat"},
                                        {backupPath2(prefix), "BackupGameUnlocks2.dat"}};
        // A copy counts as whole only if it reads as an UnlockSaveData. A negative result without
        // a main file is an ordinary first launch, so the loss is told only if something stood
        // there before; that is why `there` is worked out first.
        if (putNewestWholeCopyInPlace(
                copies, prefix, [](const Shared<Record>& record) { return bool(record.as<UnlockSaveData>()); }) < 0 &&
            there) {
            // Nothing of the player's progress could be read: the table starts anew, and the damaged files are kept.
            tellSaveFault("SaveFaultUnlocksLost");
        }
    }
    // The empty record makes LoadUnlockData2 read the file itself.
    LoadUnlockData2(secondTry, fileExists(root() + loadPath(secondTry, prefix)), {});
}

void Unlocks::LoadUnlockData2(bool secondTry, bool foundFile, Shared<UnlockSaveData> mySaveObject) {
    const std::string prefix = gc->sessionDataBig->GetSaveSlotText();
    const std::string path = loadPath(secondTry, prefix);
    // Set before the outcome is known, so it tells that loading was attempted, even when the
    // defaults end up in use.
    gc->sessionDataBig->loadedUnlockData = true;
    // A missing main file leads to the backup, and a missing backup to a fresh file. Each step
    // passes through LoadUnlockData, so platform saves take the same two tries.
    if (!foundFile) {
        if (!secondTry) {
            logInfo("Failed to Load GameUnlocks (File Not Found), Trying Backup");
            LoadUnlockData(true);
        } else {
            LoadFreshUnlockFile();
        }
        return;
    }
    try {
        // A caller that has already read the record hands it in, and the disk is then not touched.
        Shared<UnlockSaveData> data = mySaveObject;
        if (!data) {
            logInfo("Load Unlock File With Thread Locker!");
            // Covers the reading alone and is released before ApplyUnlockSaveData, which may ask
            // for a save.
            const std::lock_guard lock(_thread_locker);
            data = readRecordStream(readFile(root() + path)).as<UnlockSaveData>();
        }
        // Turned into an exception so that a file with some other record takes the same way as an
        // unreadable one: a copy aside, then the backup.
        if (!data) {
            fail("the unlock file holds no unlock record");
        }
        // Inside the try, so a record that reads well but fails while being applied also leads to
        // the backup.
        ApplyUnlockSaveData(*data);
    } catch (const std::exception& error) {
        if (!secondTry) {
            logError(std::string("Failed to Load GameUnlocks, Trying Backup: ") + error.what());
            CopyToCorrupted(path, "GameUnlocks.dat", prefix);
            LoadUnlockData(true);
        } else {
            logError(std::string("Couldn't load unlock data! ") + error.what());
            CopyToCorrupted(path, "BackupGameUnlocks.dat", prefix);
            // The last resort is the catalogue, built in memory; no file is written over the
            // unreadable ones at this point.
            LoadInitialUnlocks();
        }
    }
}

void Unlocks::ApplyUnlockSaveData(const UnlockSaveData& data) {
    const std::string prefix = gc->sessionDataBig->GetSaveSlotText();
    // Has to be in place before LoadInitialUnlocks, because AddUnlock looks here for the stored
    // entry of each row.
    tempUnlocks = data.unlocks;
    writeOutCharacters(data, prefix);
    // A record without a version compares as different from every version, so it enters the next
    // test as well.
    const bool otherVersion = data.currentVersion != gc->version;
    // Drops the stored entries alone, so unlocks start from the catalogue. For a listed version
    // the purse, totals and loadouts are still restored below.
    if (otherVersion && (!data.currentVersion || buildsToBeCleared.contains(*data.currentVersion))) {
        tempUnlocks.clear();
    }
    if (otherVersion && data.currentVersion && resetCertainAbilities.contains(*data.currentVersion)) {
        doResetCertainAbilities = true;
    }
    // A record that predates versions restores nothing of the session; only its custom characters
    // were written out above.
    if (data.currentVersion) {
        restoreSession(*gc->sessionDataBig, data);
    }
    LoadInitialUnlocks();
    // Stores the running version in the file, so the next load does not clear or reset again. A
    // file from "Alpha 29g", for example, has its abilities reset once and is then saved under
    // `gc->version`.
    if (otherVersion) {
        SaveUnlockData(false);
    }
}

void Unlocks::LoadFreshUnlockFile() {
    try {
        // Comes first so that the record written below holds the full catalogue and not an empty
        // table.
        LoadInitialUnlocks();
        // A file that cannot be read back is not written again and again: the catalogue stands.
        if (std::exchange(wroteFreshFile, true)) {
            return;
        }
        const Shared<UnlockSaveData> data = buildRecord("LoadoutList Save Error 2");
        const std::string prefix = gc->sessionDataBig->GetSaveSlotText();
        makeFolder(root() + "/CloudData");
        writeFile(root() + mainPath(prefix), writeRecordStream(data));
        if (const Ref<QelvArchivesMono> cloud = QelvArchivesMono::Instance()) {
            cloud->Upload(gc->sessionDataBig->saveSlot, data, "GameUnlocks");
        }
        // Reading the new file back brings its contents through the ordinary path. The catalogue
        // is already built by then, so LoadInitialUnlocks leaves the table as it is.
        LoadUnlockData(false);
    } catch (const std::exception& error) {
        logError(std::string("Couldn't load unlock data! ") + error.what());
        tellSaveFault("SaveFaultNotSaved", faultReason(error.what()));
        // Does nothing if the table was built before the failure; it matters only when the
        // exception came earlier.
        LoadInitialUnlocks();
    }
}

void Unlocks::CopyToCorrupted(std::string myFileName, std::string myFileNameOnly, std::string saveSlot) {
    try {
        // Every fault keeps a copy of its own, named by its time, so that a second one never takes the first's place.
        keepDamagedCopy(myFileName, saveSlot + myFileNameOnly);
    } catch (const std::exception&) {
        // Failing to keep a copy is logged and goes no further, so the caller can still turn to
        // the backup or the catalogue.
        logError("Failed to copy to Corrupted folder: " + myFileName + " - " + myFileNameOnly + " - " + saveSlot);
    }
}

void Unlocks::DeleteUnlockData() {
    const std::string prefix = gc->sessionDataBig->GetSaveSlotText();
    // The paths carry the current slot's prefix, so other slots keep their files.
    for (const char* name : {"GameUnlocks.dat", "SavedGame.dat", "SavedGameHost.dat", "SavedGameClient.dat"}) {
        removeFile(root() + "/CloudData/" + prefix + name);
    }
    // The backups have to go as well: LoadUnlockData would otherwise put one in the main file's
    // place and bring the deleted progress back.
    for (const char* name : {"BackupGameUnlocks.dat", "BackupGameUnlocks2.dat", "BackupSavedGame.dat",
                             "BackupSavedGame2.dat", "BackupSavedGameHost.dat", "BackupSavedGameHost2.dat",
                             "BackupSavedGameClient.dat", "BackupSavedGameClient2.dat"}) {
        removeFile(root() + "/BackupData/" + prefix + name);
    }
    PostDeleteData();
}

// Ends the session that still holds the deleted progress in memory, since a later save from it
// would write that progress out again.
void Unlocks::PostDeleteData() {
    ResetStaticVars();
    gc->sessionDataBig->loaded = false;
    // The static reference is emptied before the node is destroyed, so it is not left pointing at
    // the old session.
    SessionDataBig::sessionDataBig = {};
    destroy(gc->sessionDataBig->node());
    destroy(gc->sessionData->node());
    gc->loadLevel->QuitToMainMenu("DeleteUnlockData");
}

}  // namespace gorvanth
