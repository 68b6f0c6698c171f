/*
 * Turns a record that was just saved into a short title and one or two routines that finish the
 * work over later frames. Upload chooses the archive and title, DelaySaveGamePlay replaces the
 * local copy, and DelaySaveData sends the content once WaitForTimeAllow lets it through. Cloud
 * routines share one clock, _last_saving_time, and unlock uploads also depend on _cloud_unlocks,
 * which DelayLoadCloudUnlocks fills from the platform's archive list. That count has to be learned
 * before an unlock file can go up. In the other direction, CheckLocalGamePlay reports on the local
 * copy and RestorePlayData puts it back.
 */
#include "save/qelv_archives_mono.h"

#include <ctime>
#include <memory>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "engine/ui/text/utf8.h"
#include "menus/characters/save_character_data.h"
#include "platform/quornel_qelv_sdk.h"
#include "progression/unlock.h"
#include "progression/unlock_save_data.h"
#include "save/archives_manage.h"
#include "save/cloud_archive_manager.h"
#include "save/record_stream.h"
#include "save/save_files.h"
#include "save/save_game.h"
#include "save/save_game_data.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

bool phoneEdition() {
    return gc && gc->phoneVersion;
}

constexpr float kUnlockUploadGap = 10;
constexpr float kUnlockWriterGap = 30;
constexpr int kCustomNameLength = 4;
/// Seconds from the first day of the calendar's year 1 to the first day of 1970.
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

float now() {
    return Time::realTime();
}

std::string hex(std::uint64_t value) {
    return fmt::format("{:x}", value);
}

// The step through 32 bits keeps a negative number at eight digits: -1 gives "ffffffff", not
// sixteen f's.
std::string hex(int value) {
    return hex(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)));
}

/// Whole seconds since the start of year 1, in local time.
std::uint64_t localSecondsNow() {
    const std::time_t utc = std::time(nullptr);
    // The zone's offset is added to the UTC seconds, so the result follows the local wall clock.
    // At UTC+8 that is 28,800 seconds more than at UTC.
    std::tm local{};
    localtime_r(&utc, &local);
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(utc) + local.tm_gmtoff + kSecondsBefore1970);
}

struct PlayCopy {
    std::string record;
    std::string title;
    std::string temporary;
    std::string former;
};

// The record and title carry the slot, as in "/GamePlayLast.2.dat" for slot 2. The temporary and
// former files do not, so there is one of each for all slots.
PlayCopy playCopy(int saveSlot) {
    const std::string slot = std::to_string(saveSlot);
    return {
        .record = savePath("/GamePlayLast." + slot + ".dat"),
        .title = savePath("/GamePlayLast." + slot + ".tit"),
        .temporary = savePath("/GamePlayTemp.dat"),
        .former = savePath("/GamePlayBack.dat"),
    };
}

void refreshThePanel() {
    if (const Ref<ArchivesManage> panel = ArchivesManage::instance) {
        panel->TryRefreashShowUp();
    }
}

}  // namespace

Ref<QelvArchivesMono> QelvArchivesMono::Instance() {
    if (!_instance) {
        const Ref<Node> holder = Node::create("QelvArchivesMono");
        holder->keepAcrossScenes();
        _instance = holder->add<QelvArchivesMono>();
    }
    return _instance;
}

// The slot plays no part in the id: runs from all slots go to the same archive.
int QelvArchivesMono::GetArchivesId(int, std::string_view saveName) const {
    return GetArchivesId(saveName);
}

// The name is searched, not compared, so slot prefixes and file extensions around the key word do
// no harm. A name with neither word gives -1, which makes Upload return at once.
int QelvArchivesMono::GetArchivesId(std::string_view saveName) const {
    if (saveName.find("SavedGame") != std::string_view::npos) {
        return kRunArchive;
    }
    if (saveName.find("GameUnlocks") != std::string_view::npos) {
        return kUnlockArchive;
    }
    return -1;
}

int QelvArchivesMono::UnlockedCount(const UnlockSaveData& unlocks) {
    int count = 0;
    for (const Shared<Unlock>& unlock : unlocks.unlocks) {
        if (unlock && unlock->unlocked) {
            ++count;
        }
    }
    return count;
}

// Builds four fields joined by ";". A stock character on row 10 at level 3 gives "0;a;3;" and then
// the time, with the row, level and time in hexadecimal. A custom character gives "1;" and up to
// four letters of its name, so "Aurelia" becomes "Aure"; without character data that field stays
// empty.
std::string QelvArchivesMono::RunTitle(const SaveGameData& run) {
    const std::string agent = run.agentName ? (*run.agentName)[1] : std::string();
    std::string kind = "0";
    std::string character;
    if (agent == "Custom") {
        kind = "1";
        const Shared<SaveCharacterData> custom = run.customCharacterData ? (*run.customCharacterData)[1] : nullptr;
        // Letters, not bytes: a name in Chinese must not be cut inside a character.
        const std::u32string name = engine::decodeUtf8(custom ? custom->characterName : std::string());
        character = engine::encodeUtf8(std::u32string_view(name).substr(0, kCustomNameLength));
    } else {
        character = hex(gc->nameDB->GetRowIndexAgent(agent));
    }
    return kind + ";" + character + ";" + hex(run.curLevel) + ";" + hex(localSecondsNow());
}

void QelvArchivesMono::Upload(int saveSlot, Shared<Record> dataObject, std::string saveName) {
    const int id = GetArchivesId(saveName);
    // Only the phone edition has a platform, and with it cloud archives.
    if (id < 0 || !dataObject || !phoneEdition()) {
        return;
    }
    std::string title;
    if (saveName.find("SavedGame") != std::string::npos) {
        const Shared<SaveGameData> run = dataObject.as<SaveGameData>();
        if (!run) {
            return;
        }
        title = RunTitle(*run);
        // The local copy starts with no delay and does not wait for the cloud clock, so it is made
        // even while cloud operations are being held back.
        start(DelaySaveGamePlay(dataObject, saveSlot, title, 0), "DelaySaveGamePlay");
    } else {
        const Shared<UnlockSaveData> unlocks = dataObject.as<UnlockSaveData>();
        // An unlock upload that comes too early is dropped, not queued: after an operation at 100
        // seconds, the next is accepted from 110. The clock starts at -10, so the first one is not
        // held back.
        if (!unlocks || now() < _last_saving_time + kUnlockUploadGap) {
            return;
        }
        const int count = UnlockedCount(*unlocks);
        // A cloud copy with more unlocks is never replaced from here: with 57 in the cloud, 56 is
        // dropped while 57 and 58 go up. Until the count is learned it is the largest int, so
        // unlock uploads are held back.
        if (_cloud_unlocks > count) {
            return;
        }
        title = std::to_string(count);
    }
    logInfo("申请云存：" + title);
    start(DelaySaveData(dataObject, id, title, 1), "DelaySaveData");
}

// Answering yes also stamps the clock, so a caller that is told yes uses up the turn whether or
// not it then sends. As the clock starts at -10, the first yes comes only after 20 seconds.
void QelvArchivesMono::CheckUnlocAble(bool& able, int& cloudUnlocks) {
    able = phoneEdition() && now() > _last_saving_time + kUnlockWriterGap;
    cloudUnlocks = _cloud_unlocks;
    if (able) {
        _last_saving_time = now();
    }
}

// There is no suspension between the last test and the stamp. When several routines wait together,
// the first to resume takes the turn and the others find a fresh stamp and wait again.
Routine QelvArchivesMono::WaitForTimeAllow(float lenght) {
    while (now() < _last_saving_time + lenght) {
        co_await nextFrame();
    }
    _last_saving_time = now();
}

Routine QelvArchivesMono::DelaySaveData(Shared<Record> dataObject, int archivesId, std::string title, float delay) {
    co_await nextFrame();
    if (delay > 0) {
        const float from = now();
        while (now() < from + delay) {
            co_await nextFrame();
        }
    }
    co_await nextFrame();
    co_await WaitForTimeAllow(kSpacing);
    // The record stream is bytes, while the archive service takes its content as text, hence
    // base64.
    const std::string content = encodeBase64(writeRecordStream(dataObject));
    bool saved = false;
    // The callback writes to a local by reference; it lives in this routine's frame, which is kept
    // while the call is awaited. The panel is refreshed only after a reported success.
    co_await QuornelQELVSDK::SaveArchive(archivesId, title, content, [&saved](std::string) { saved = true; });
    if (saved) {
        refreshThePanel();
    }
}

Routine QelvArchivesMono::DelaySaveGamePlay(Shared<Record> dataObject, int saveSlot, std::string title, float delay) {
    if (delay > 0) {
        const float from = now();
        while (now() < from + delay) {
            co_await nextFrame();
        }
    }
    co_await nextFrame();
    const PlayCopy files = playCopy(saveSlot);
    co_await nextFrame();
    try {
        // The new record goes to the temporary file first, so a failed write ends the routine with
        // the previous copy untouched.
        writeFile(files.temporary, writeRecordStream(dataObject));
    } catch (const std::exception& error) {
        logError(std::string("Couldn't write the last-play copy: ") + error.what());
        co_return;
    }
    co_await nextFrame();
    try {
        // No empty stand-in is made for a copy that is not there yet: a stop between making it and the rename would
        // leave an empty copy, which the home base would then put over the saved run.
        if (fileExists(files.record)) {
            copyFile(files.record, files.former);
        }
        // The rename comes after the old record has been copied to the former file, so the
        // previous run is still on disk if this step fails.
        movePath(files.temporary, files.record);
    } catch (const std::exception& error) {
        logError(std::string("Couldn't replace the last-play copy: ") + error.what());
        co_return;
    }
    co_await nextFrame();
    try {
        // The title is written last, once its record is in place. A failure here is only logged,
        // and the new record stays.
        writeFile(files.title, writeTextStream(title));
    } catch (const std::exception& error) {
        logError(std::string("Couldn't write the last-play title: ") + error.what());
    }
}

RoutineHandle QelvArchivesMono::TryLoadCloudUnlocks() {
    if (!phoneEdition()) {
        return {};
    }
    return start(DelayLoadCloudUnlocks(), "DelayLoadCloudUnlocks");
}

Routine QelvArchivesMono::DelayLoadCloudUnlocks() {
    co_await nextFrame();
    co_await WaitForTimeAllow(kSpacing);
    // The flag is shared between this routine and the callback, so it exists for as long as either
    // of them holds it.
    const auto listed = std::make_shared<bool>(false);
    const QuornelQELVSDK::OnText succeeded = [listed](std::string) { *listed = true; };
    if (QuornelQELVSDK::isqelv()) {
        co_await QuornelQELVSDK::SyncArchiveList_QELV(succeeded, {});
    } else if (QuornelQELVSDK::isqelv_ios()) {
        co_await QuornelQELVSDK::SyncArchiveList_IOS(succeeded, {});
    } else {
        co_await QuornelQELVSDK::SyncArchiveList(succeeded, {});
    }
    // A list that could not be read says nothing of the cloud copy: taking it for none would let the next upload
    // replace a larger one. The count stays unknown, and the next build of the unlock table asks again.
    if (!*listed) {
        _cloud_unlocks = kNotLearned;
        co_return;
    }
    for (const CloudArchiveData archive : CloudArchiveManager::ArchiveDataList) {
        if (archive.GetArchivesId() == kUnlockArchive) {
            const std::string name = archive.name.value_or("");
            if (oneOf(name, {"", "0", "None"})) {
                _cloud_unlocks = 0;
            }
            setCloudUnlocksTitle(name);
            co_return;
        }
    }
    // The list was read and holds no unlock archive, so there is nothing to protect: 0 lets an
    // upload with any count through.
    _cloud_unlocks = 0;
}

void QelvArchivesMono::setCloudUnlocksTitle(std::string_view title) {
    try {
        std::size_t used = 0;
        const std::string text(title);
        const int count = std::stoi(text, &used);
        // The whole title must be a number: "57" gives 57, but "57a" stops after two of its three
        // characters and gives 0. Text with no number, or one too large for an int, makes stoi
        // throw and also ends as 0.
        _cloud_unlocks = used == text.size() ? count : 0;
    } catch (const std::exception&) {
        _cloud_unlocks = 0;
    }
}

void QelvArchivesMono::RestorePlayData() {
    const PlayCopy files = playCopy(gc->sessionDataBig->saveSlot);
    // An empty copy holds no run, and would only wipe out the saved one.
    if (!fileExists(files.record) || readFile(files.record).empty()) {
        return;
    }
    try {
        const std::string prefix = gc->sessionDataBig->GetSaveSlotText();
        const std::string run = "/CloudData/" + prefix + "SavedGame.dat";
        const std::string copy = readFile(files.record);
        // An identical saved run is left alone; writing it again would push a second copy of the
        // same run into the backup and lose the older one.
        if (fileExists(savePath(run)) && readFile(savePath(run)) == copy) {
            return;
        }
        // The saved run that the copy replaces, newer or not, is kept as its backup, or aside when it is damaged.
        const std::lock_guard<std::mutex> held(SaveGame::_thread_locker);
        writeKeepingBackup(run, "/BackupData/" + prefix + "BackupSavedGame.dat", copy);
    } catch (const std::exception& error) {
        logError(std::string("Couldn't restore the last-play copy: ") + error.what());
    }
}

// A copy counts as available only when both record and title exist and the title can be read. A
// title stream that yields no text still counts, with an empty title; otherwise the caller gets
// the fixed "no local save" text.
void QelvArchivesMono::CheckLocalGamePlay(std::string& title, bool& avaliable) {
    avaliable = false;
    title = "None";
    logInfo("当前本地存档的名字为" + title);
    const PlayCopy files = playCopy(gc->sessionDataBig->saveSlot);
    if (fileExists(files.record) && fileExists(files.title)) {
        try {
            const std::optional<std::string> stored = readTextStream(readFile(files.title));
            title = stored.value_or("");
            avaliable = true;
            logInfo("当前本地存档的名字为" + title);
        } catch (const std::exception&) {
            avaliable = false;
            logInfo("当前本地存档的名字为2" + title);
        }
    }
    if (!avaliable) {
        title = fixedText("ArchivesNoLocalSave");
    }
}

}  // namespace gorvanth
