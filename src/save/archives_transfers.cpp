// What the archive panel's confirmations start: the unlock data up to or down from archive 300, archive 200 down
// into the saved run, and the last-play copy up to or down from one of the player's user slots.
#include <memory>
#include <mutex>
#include <optional>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "hud/main_gui.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"
#include "menus/widgets/button_joy_selection_box.h"
#include "menus/widgets/yes_no_window.h"
#include "platform/qelv_ios.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/toast_utils.h"
#include "progression/unlock.h"
#include "progression/unlock_save_data.h"
#include "progression/unlocks.h"
#include "save/archives_manage.h"
#include "save/qelv_archives_mono.h"
#include "save/record_stream.h"
#include "save/save_files.h"
#include "save/save_game_data.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

constexpr int kPreviewLength = 160;

// What one read brings back, shared between the waiting routine and the callbacks through a
// shared_ptr, so a late answer still has somewhere to write. It starts as a failure: a callback
// that is never called leaves success false, and callers look at content and title only after
// checking that flag.
struct Downloaded {
    bool success = false;
    std::string content;
    std::string title;
};

/// Reads one archive by the channel's way, and leaves the result's flag down on any failure.
Routine ReadOneArchive(int id, std::shared_ptr<Downloaded> result, std::string source) {
    // This channel hands over title and data in one call, keyed by the id. The others take two
    // steps: fetch an index text first, then look the id up in it.
    if (QuornelQELVSDK::isqelv()) {
        co_await QuornelQELVSDK::ReadArchive_QELV(id,
                                                  [result](std::string, std::string title, std::string data) {
                                                      *result = {.success = true, .content = data, .title = title};
                                                  },
                                                  {});
        co_return;
    }
    // The index comes into a slot of its own: the answer may come after the panel that asked has gone, and ended this
    // routine with it.
    const auto index = std::make_shared<std::optional<std::string>>();
    const auto onRead = [index](std::string text) { *index = std::move(text); };
    const bool ios = QuornelQELVSDK::isqelv_ios();
    if (ios) {
        co_await QuornelQELVSDK::ReadArchive_IOS(id, onRead, {});
    } else {
        co_await QuornelQELVSDK::ReadArchive(id, onRead, {});
    }
    // An optional tells "no answer" from "an empty answer": if onRead was never called there is no
    // index to search and the result stays failed, while an empty text still goes on to the
    // lookup.
    if (!*index) {
        co_return;
    }
    // Unlike the direct read above, the lookup reports its own success flag, so this callback may
    // also store a failure.
    const auto found = [result](bool success, std::string content, std::string title) {
        *result = {.success = success, .content = content, .title = title};
    };
    if (ios) {
        co_await QuornelQELVSDK::FindArchiveByRoleIdCoroutine_IOS(**index, std::to_string(id), found);
    } else {
        co_await QuornelQELVSDK::FindArchiveByRoleIdCoroutine(**index, std::to_string(id), found);
        // An empty source switches this log line off; the user slots' download passes one. The
        // size is logged as 0 on failure, whatever content came back.
        if (!source.empty()) {
            logWarning(fmt::format("[FindArchive - {}] succeed:{}, dataLength={}, dataPreview={}, title:{}", source,
                                   result->success, result->success ? result->content.size() : 0,
                                   QuornelQELVSDK::GetSafeLogPreview(result->content, kPreviewLength), result->title));
        }
    }
}

// Turns an archive's text into raw bytes for readRecordStream. Content that decodes to nothing
// counts as a failure too, so no empty stream reaches the reader. Both callers call it inside
// their try block, where the failure becomes a toast and the files on the device stay as they
// were.
std::string decoded(const std::string& content, const char* source) {
    std::string bytes;
    if (!QuornelQELVSDK::TryDecodeBase64ArchiveContent(content, source, bytes) || bytes.empty()) {
        fail("云端存档内容无法解析");
    }
    return bytes;
}

// Second half of the unlock upload. The bytes and the count come from the same snapshot in
// PrepareUnlocks, so the title sent with the archive, which is the bare count such as "42",
// matches its content.
Routine SendUnlocks(std::string bytes, int count) {
    co_await nextFrame();
    bool sent = false;
    co_await QuornelQELVSDK::SaveArchive(QelvArchivesMono::kUnlockArchive, std::to_string(count), encodeBase64(bytes),
                                         [&sent](std::string) { sent = true; });
    // Looked up after the wait and not before, because this routine runs on QELV_IOS and not on
    // the panel. The upload and its toast therefore do not depend on a panel being there; only the
    // display updates do.
    const Ref<ArchivesManage> panel = ArchivesManage::instance;
    if (sent) {
        ToastUtils::showToast(fixedText("ArchivesUnlocksUploaded"));
        if (panel) {
            panel->HideYesOrNo();
            panel->panelUnlockCloud->setIsLocked(false);
            panel->panelUnlockCloud->textTitle->text = fixedText("ArchivesUnlocksCloud", {std::to_string(count)});
        }
    } else {
        ToastUtils::showToast(fixedText("ArchivesUploadFailedRetry"));
    }
    // Runs after success and failure alike: the mask raised by AcceptUploadUnlock has to come down
    // either way, or the panel would stay covered.
    if (panel) {
        panel->SetLoadingMask(false);
        if (panel->selectionBox1) {
            panel->selectionBox1->node()->setActive(true);
        }
    }
}

Routine PrepareUnlocks() {
    // Waits out the spacing between cloud calls before the snapshot is taken, so unlocks gained
    // during the wait are still included.
    co_await QelvArchivesMono::Instance()->WaitForTimeAllow(QelvArchivesMono::kSpacing);
    try {
        const Shared<UnlockSaveData> data = gc->unlocks->CreateSaveData();
        const int count = QelvArchivesMono::UnlockedCount(*data);
        // The record is serialised while the arguments are evaluated, before SendUnlocks starts. A
        // failure in writing it therefore lands in the catch below and nothing is sent.
        QELV_IOS::Instance()->start(SendUnlocks(writeRecordStream(data), count), "SendUnlocks");
    } catch (const std::exception& error) {
        logError(error.what());
        ToastUtils::showToast(fixedText("ArchivesCloudUploadFailed"));
        if (const Ref<ArchivesManage> panel = ArchivesManage::instance) {
            panel->SetLoadingMask(false);
        }
    }
}

/// The device's unlocks go into the cloud's record: the larger purse, and every entry unlocked here.
void mergeTheDevice(UnlockSaveData& cloud) {
    // Merging only ever adds to the cloud's record. With 300 nuggets in the cloud and 500 here the
    // record gets 500; with 500 in the cloud and 300 here it keeps 500. The two are never summed,
    // so repeated downloads do not inflate the purse.
    const SessionDataBig& session = *gc->sessionDataBig;
    if (cloud.nuggets < session.nuggets) {
        cloud.nuggets = session.nuggets;
    }
    // Walks the cloud's own entries, so the list keeps its length and order. An entry already
    // unlocked there keeps the cloud's progress, and one locked on both sides is left untouched.
    for (const Shared<Unlock>& entry : cloud.unlocks) {
        if (!entry || entry->unlocked) {
            continue;
        }
        for (const Shared<Unlock>& mine : session.unlocks) {
            // Name and type must both match, since the name alone is not taken as unique. Progress
            // is copied together with the flag, so the entry does not end up unlocked with the
            // cloud's older counters.
            if (mine->unlocked && mine->unlockName == entry->unlockName && mine->unlockType == entry->unlockType) {
                entry->unlocked = true;
                entry->progressCount = mine->progressCount;
                entry->progressList = mine->progressList;
                break;
            }
        }
    }
}

// Both paths carry the current save slot's prefix, so the backup belongs to the same slot as the
// file it stands in for.
void writeUnlockFile(const Shared<UnlockSaveData>& record) {
    const std::string prefix = gc->sessionDataBig->GetSaveSlotText();
    writeKeepingBackup("/CloudData/" + prefix + "GameUnlocks.dat", "/BackupData/" + prefix + "BackupGameUnlocks.dat",
                       record);
}

}  // namespace

// Throws before any file is touched if the record is of another type, so callers must call it
// inside a try block. Both download routines do, and turn the failure into a toast.
void ArchivesManage::InstallDownloadedRun(Shared<Record> record, const std::string& title) {
    const std::string slot = std::to_string(gc->sessionDataBig->saveSlot);
    const std::string prefix = gc->sessionDataBig->GetSaveSlotText();
    const std::string copy = "/GamePlayLast." + slot + ".dat";
    // Only a saved run may take the saved run's place: anything else would leave nothing to continue.
    if (!record.as<SaveGameData>()) {
        fail("the archive holds no saved run");
    }
    // The former copy becomes the saved run's first backup; the new one goes through a file of its own.
    writeKeepingBackup(copy, "/BackupData/" + prefix + "BackupSavedGame.dat", record);
    // Copied from the file just written instead of serialising again, so the saved run and the
    // last-play copy hold the same bytes. It must follow the write above, or the former run would
    // be copied.
    copyFile(savePath(copy), savePath("/CloudData/" + prefix + "SavedGame.dat"));
    // The title lies beside the copy under the same slot number: slot 2 gives GamePlayLast.2.dat
    // and GamePlayLast.2.tit.
    writeFile(savePath("/GamePlayLast." + slot + ".tit"), writeTextStream(title));
    if (gc->menuGUI && gc->menuGUI->titleScreen) {
        gc->menuGUI->WakeUPButtonReturnGame();
    }
}

void ArchivesManage::AcceptUploadUnlock() {
    logInfo("确认上传 - 解锁");
    SetLoadingMask(true);
    // Started on QELV_IOS, so the upload is not bound to this panel's life; the downloads below
    // are started on the panel itself.
    QELV_IOS::Instance()->start(PrepareUnlocks(), "PrepareUnlocks");
}

void ArchivesManage::AcceptDownloadUnlock() {
    logInfo("确认下载 - 解锁");
    SetLoadingMask(true);
    start(DownloadUnlock(QelvArchivesMono::Instance()->GetArchivesId("GameUnlocks")), "DownloadUnlock");
}

Routine ArchivesManage::DownloadUnlock(int id) {
    const auto read = std::make_shared<Downloaded>();
    co_await ReadOneArchive(id, read, "DownloadUnlock");
    if (!read->success) {
        ToastUtils::showToast(fixedText("ArchivesNetworkError"));
    } else {
        // Held while the record is merged, written and loaded, so that no other holder of this
        // lock sees the steps half done. Keep co_await out of this block: a mutex must be released
        // by the thread that locked it, and a routine should not sleep holding it.
        const std::lock_guard<std::mutex> held(Unlocks::_thread_locker);
        try {
            const Shared<UnlockSaveData> record =
                readRecordStream(decoded(read->content, "DownloadUnlock")).as<UnlockSaveData>();
            if (!record) {
                fail("the archive holds no unlock file");
            }
            // The merge comes before the write, the count and the load, so the file, the shown
            // number and the unlocks in memory all come from the same merged record.
            mergeTheDevice(*record);
            writeUnlockFile(record);
            const int count = QelvArchivesMono::UnlockedCount(*record);
            QelvArchivesMono::Instance()->setCloudUnlocks(count);
            ShowUnlockCounts(count);
            gc->unlocks->LoadUnlockData2(false, true, record);
            gc->unlocks->UseTemptempUnlocks();
            const Ref<CharacterSelect> select =
                gc->mainGUI ? gc->mainGUI->characterSelectScript : Ref<CharacterSelect>();
            // Refreshes the character page only if it has been set up before; otherwise there is
            // nothing on it to renew yet.
            if (select && select->didSetupCharacters2) {
                select->SetupCharacters2();
            }
            ToastUtils::showToast(fixedText("ArchivesUnlocksDownloaded"));
            HideYesOrNo();
        } catch (const std::exception& error) {
            logError(std::string("下载解锁数据后，解析失败！") + error.what());
            ToastUtils::showToast(fixedText("ArchivesSaveUnreadable"));
        }
        logWarning("[FindArchive - DownloadUnlock] 解析结束");
    }
    // Reached from the failed read, the caught error and the success alike, and after the lock's
    // block has ended.
    SetLoadingMask(false);
    if (selectionBox1) {
        selectionBox1->node()->setActive(true);
    }
}

void ArchivesManage::AcceptDownloadGameplay() {
    logInfo("确认下载 - 游戏");
    SetLoadingMask(true);
    start(DownloadGameplay(QelvArchivesMono::Instance()->GetArchivesId("SavedGame")), "DownloadGameplay");
}

Routine ArchivesManage::DownloadGameplay(int id) {
    co_await nextFrame();
    const auto read = std::make_shared<Downloaded>();
    co_await ReadOneArchive(id, read, "DownloadGameListen");
    if (!read->success) {
        ToastUtils::showToast(fixedText("ArchivesNetworkError"));
    } else {
        try {
            const std::string bytes = decoded(read->content, "DownloadGameListen");
            logInfo(fmt::format("[PanelArchives] s64Array 长度: {0}", bytes.size()));
            // Reading the stream comes first, so damaged bytes throw before InstallDownloadedRun
            // writes anything.
            InstallDownloadedRun(readRecordStream(bytes), read->title);
            ToastUtils::showToast(fixedText("ArchivesGameDownloaded"));
            HideYesOrNo();
        } catch (const std::exception& error) {
            logError(std::string("[FindArchive - DownloadGameListen] 下载游戏存档解析/写入失败: ") + error.what());
            ToastUtils::showToast(fixedText("ArchivesDownloadFailed"));
        }
        logWarning("[FindArchive - DownloadGameListen] 解析结束");
    }
    SetLoadingMask(false);
    if (selectionBox1) {
        selectionBox1->node()->setActive(true);
    }
}

// A user slot

void PanelArchives::AcceptUploadGameplay() {
    logInfo("确认上传 - 游戏 - " + std::to_string(id));
    std::string localTitle;
    bool available = false;
    QelvArchivesMono::Instance()->CheckLocalGamePlay(localTitle, available);
    logInfo("确认上传 - 游戏 - Title=" + localTitle);
    // Both early returns come before the loading mask is raised, so neither has to lower it again.
    if (!available) {
        return;
    }
    std::string bytes;
    try {
        const std::string copy = savePath("/GamePlayLast." + std::to_string(gc->sessionDataBig->saveSlot) + ".dat");
        // Reading the copy into a record and writing it out again proves that it can be parsed: a
        // damaged file throws here and never replaces what the slot holds in the cloud.
        bytes = writeRecordStream(readRecordStream(readFile(copy)));
        logInfo("上传游戏bytes长度+" + std::to_string(bytes.size()));
    } catch (const std::exception& error) {
        logError(std::string("上传本地存档失败！") + error.what());
        return;
    }
    if (const Ref<ArchivesManage> panel = ArchivesManage::instance) {
        panel->SetLoadingMask(true);
    }
    // Base64 turns every 3 bytes into 4 characters, so a run of 3000 bytes is sent as 4000.
    start(UploadGameplay(id, localTitle, encodeBase64(bytes)), "UploadGameplay");
}

Routine PanelArchives::UploadGameplay(int slotId, std::string localTitle, std::string content) {
    co_await nextFrame();
    // Kept before the upload, because success overwrites the label. The toast below compares this
    // old text with the empty slot's wording to choose between "uploaded" and "overwritten".
    const std::string oldTitle = textTitle->text;
    logInfo("老存档标题为" + oldTitle);
    const Ref<ArchivesManage> panel = ArchivesManage::instance;
    if (title.empty() && panel) {
        title = panel->panelGameLocal->textTitle->text;
    }
    // The answer may come after the slot has been rebuilt and this routine ended with it.
    const auto sent = std::make_shared<bool>(false);
    co_await QuornelQELVSDK::SaveArchive(slotId, title, content, [sent](std::string) { *sent = true; });
    if (*sent) {
        textTitle->text = ArchivesManage::DisplayGameTitle(localTitle);
        if (panel) {
            panel->HideYesOrNo();
        }
        ToastUtils::showToast(
            fixedText(oldTitle == fixedText("ArchivesEmptySlot") ? "ArchivesSlotUploaded" : "ArchivesSlotOverwritten"));
        if (panel) {
            panel->CheckSelectionBox();
        }
    } else {
        ToastUtils::showToast(fixedText("ArchivesUploadFailedRetryNow"));
    }
    if (panel) {
        panel->SetLoadingMask(false);
    }
}

void PanelArchives::AcceptDownloadGameplay() {
    if (const Ref<ArchivesManage> panel = ArchivesManage::instance) {
        panel->SetLoadingMask(true);
    }
    start(DownloadGameplay(id), "DownloadGameplay");
}

Routine PanelArchives::DownloadGameplay(int slotId) {
    co_await nextFrame();
    const auto read = std::make_shared<Downloaded>();
    co_await ReadOneArchive(slotId, read, "");
    const Ref<ArchivesManage> panel = ArchivesManage::instance;
    if (!read->success) {
        ToastUtils::showToast(fixedText("ArchivesDownloadFailedRetry"));
    } else {
        try {
            // A user slot holds plain Base64 and nothing else.
            const std::optional<std::string> bytes = decodeBase64Exactly(read->content);
            if (!bytes) {
                fail("the slot's content is no Base64");
            }
            // The saved run is replaced only here, after the decoding has succeeded; a throw from
            // either reading step leaves the device's files alone.
            ArchivesManage::InstallDownloadedRun(readRecordStream(*bytes), read->title);
            if (panel) {
                panel->TryRefreashShowUp();
            }
            ToastUtils::showToast(fixedText("ArchivesGameDownloaded"));
        } catch (const std::exception& error) {
            logError(error.what());
            logError("下载游戏存档失败");
            ToastUtils::showToast(fixedText("ArchivesSaveError"));
        }
    }
    // Stands outside the try block, so the mask comes down after a failed read or a caught error
    // as well. The panel may be gone by now, hence the check.
    if (panel) {
        panel->SetLoadingMask(false);
    }
}

}  // namespace gorvanth
