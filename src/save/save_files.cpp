#include "save/save_files.h"

#include <optional>

#include "core/game_controller.h"
#include "engine/io/files.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"

namespace gorvanth {

namespace {

/// Whether the file would be read as a record. The check keeps none of the records, since it only learns this.
bool isReadable(const std::string& relative) {
    try {
        checkRecordStream(readFile(savePath(relative)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// A damaged file would take the place of a good one as it is pushed down the backups: it goes aside instead.
void setAside(const std::string& relative) {
    logWarning("Setting aside the unreadable " + relative + " before writing it again");
    gc->unlocks->CopyToCorrupted(relative, relative.substr(relative.rfind('/') + 1), "");
}

/// The step that follows a check of the former main file, if there was one to check.
void writeAfterCheck(const std::string& relativeMain, const std::string& relativeBackup, std::string_view stream,
                     std::optional<bool> formerReadable) {
    const std::string main = savePath(relativeMain);
    if (formerReadable == false) {
        setAside(relativeMain);
    } else if (formerReadable == true) {
        const std::string backup = savePath(relativeBackup);
        makeFolder(backup.substr(0, backup.rfind('/')));
        copyFile(main, backup);
    }
    writeFile(main, stream);
}

std::optional<bool> checkIfThere(const std::string& relative) {
    if (!fileExists(savePath(relative))) {
        return std::nullopt;
    }
    return isReadable(relative);
}

}  // namespace

std::string savePath(std::string_view relative) {
    return gc->MyDataPath() + std::string(relative);
}

void writeKeepingBackup(const std::string& relativeMain, const std::string& relativeBackup, std::string_view stream) {
    writeAfterCheck(relativeMain, relativeBackup, stream, checkIfThere(relativeMain));
}

void writeKeepingBackup(const std::string& relativeMain, const std::string& relativeBackup,
                        const Shared<Record>& record) {
    // The former file is checked before the new stream is made, so that the two never take memory at once.
    const std::optional<bool> formerReadable = checkIfThere(relativeMain);
    writeAfterCheck(relativeMain, relativeBackup, writeRecordStream(record), formerReadable);
}

Routine DelayedBackup(Shared<Record> record, std::string relativeBackup, std::string relativeBackup2, float delay,
                      std::mutex* lock) {
    co_await seconds(delay);
    std::optional<std::unique_lock<std::mutex>> held;
    if (lock) {
        held.emplace(*lock);
    }
    try {
        const std::optional<bool> formerReadable = checkIfThere(relativeBackup);
        const std::string stream = writeRecordStream(record);
        if (formerReadable == false) {
            setAside(relativeBackup);
        } else if (formerReadable == true) {
            movePath(savePath(relativeBackup), savePath(relativeBackup2));
        }
        writeFile(savePath(relativeBackup), stream);
    } catch (const std::exception& error) {
        logError(std::string("Couldn't write the backup: ") + error.what());
    }
}

Shared<Record> readRecordFile(const std::string& relativePath) {
    return readRecordStream(readFile(savePath(relativePath)));
}

}  // namespace gorvanth
