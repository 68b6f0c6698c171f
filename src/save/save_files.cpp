#include "save/save_files.h"

#include <optional>

#include "core/game_controller.h"
#include "engine/io/files.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"

namespace gorvanth {

namespace {

/// A damaged file would take the place of a good one as it is pushed down the backups: it goes aside instead.
bool setAsideIfDamaged(const std::string& relative) {
    try {
        if (readRecordStream(readFile(savePath(relative)))) {
            return false;
        }
    } catch (const std::exception&) {
    }
    logWarning("Setting aside the unreadable " + relative + " before writing it again");
    gc->unlocks->CopyToCorrupted(relative, relative.substr(relative.rfind('/') + 1), "");
    return true;
}

}  // namespace

std::string savePath(std::string_view relative) {
    return gc->MyDataPath() + std::string(relative);
}

void writeKeepingBackup(const std::string& relativeMain, const std::string& relativeBackup, std::string_view stream) {
    const std::string main = savePath(relativeMain);
    if (fileExists(main) && !setAsideIfDamaged(relativeMain)) {
        const std::string backup = savePath(relativeBackup);
        makeFolder(backup.substr(0, backup.rfind('/')));
        copyFile(main, backup);
    }
    writeFile(main, stream);
}

Routine DelayedBackup(Shared<Record> record, std::string relativeBackup, std::string relativeBackup2, float delay,
                      std::mutex* lock) {
    co_await seconds(delay);
    std::optional<std::unique_lock<std::mutex>> held;
    if (lock) {
        held.emplace(*lock);
    }
    try {
        const std::string stream = writeRecordStream(record);
        const std::string backup = savePath(relativeBackup);
        if (fileExists(backup) && !setAsideIfDamaged(relativeBackup)) {
            movePath(backup, savePath(relativeBackup2));
        }
        writeFile(backup, stream);
    } catch (const std::exception& error) {
        logError(std::string("Couldn't write the backup: ") + error.what());
    }
}

Shared<Record> readRecordFile(const std::string& relativePath) {
    return readRecordStream(readFile(savePath(relativePath)));
}

}  // namespace gorvanth
