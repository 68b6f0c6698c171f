#include "save/save_files.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "core/game_controller.h"
#include "engine/io/files.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"
#include "save/save_notices.h"

namespace gorvanth {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCorruptedFolder = "/Corrupted/";

/// Anything at all at the path: a file, a folder, a link or a device.
bool somethingAt(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// A file that this program may open for reading; a folder or a file without the right to read it is none.
bool openable(const std::string& path) {
    if (!fileExists(path)) {
        return false;
    }
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    close(descriptor);
    return true;
}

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

/// Nothing there, a file that reads as a record, or something else in the way, which is as good as damaged.
std::optional<bool> checkIfThere(const std::string& relative) {
    if (!somethingAt(savePath(relative))) {
        return std::nullopt;
    }
    return fileExists(savePath(relative)) && isReadable(relative);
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

/// The name part and the ending of a kept copy's name: "2_SavedGame" and ".dat".
std::pair<std::string, std::string> splitName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        return {name, ""};
    }
    return {name.substr(0, dot), name.substr(dot)};
}

/// The local time to the millisecond, in an order that sorts: 20270103-134502-017.
std::string stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return fmt::format("{}-{:03}", text, millis);
}

/// A kept copy's name is its file's name part, a dash, the time and the ending.
bool isCopyOf(const std::string& candidate, const std::string& name) {
    const auto [part, ending] = splitName(name);
    const std::string start = part + "-";
    return candidate.size() > start.size() + ending.size() && candidate.starts_with(start) &&
           candidate.ends_with(ending) && std::isdigit(static_cast<unsigned char>(candidate[start.size()]));
}

void keepOnlyTheNewest(const std::string& name) {
    List<std::string> copies = damagedCopiesOf(name);
    for (int i = 0; i + kDamagedCopiesKept < copies.size(); ++i) {
        removeFile(copies[i]);
    }
}

}  // namespace

std::string savePath(std::string_view relative) {
    return gc->MyDataPath() + std::string(relative);
}

void writeKeepingBackup(const std::string& relativeMain, const std::string& relativeBackup, std::string_view stream) {
    writeAfterCheck(relativeMain, relativeBackup, stream, checkIfThere(relativeMain));
}

std::string writeKeepingBackup(const std::string& relativeMain, const std::string& relativeBackup,
                               const Shared<Record>& record) {
    // The former file is checked before the new stream is made, so that the two never take memory at once.
    const std::optional<bool> formerReadable = checkIfThere(relativeMain);
    std::string stream = writeRecordStream(record);
    writeAfterCheck(relativeMain, relativeBackup, stream, formerReadable);
    return stream;
}

Routine DelayedBackup(std::string stream, std::string relativeBackup, std::string relativeBackup2, float delay,
                      std::mutex* lock) {
    co_await seconds(delay);
    std::optional<std::unique_lock<std::mutex>> held;
    if (lock) {
        held.emplace(*lock);
    }
    try {
        const std::optional<bool> formerReadable = checkIfThere(relativeBackup);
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

int putNewestWholeCopyInPlace(const List<SavedCopy>& copies, const std::string& slotPrefix,
                              const std::function<bool(const Shared<Record>&)>& usable) {
    if (copies.empty() || !somethingAt(savePath(copies[0].relative))) {
        return -1;
    }
    for (int index = 0; index < copies.size(); ++index) {
        const SavedCopy& copy = copies[index];
        const std::string path = savePath(copy.relative);
        if (!somethingAt(path)) {
            continue;
        }
        bool whole = false;
        if (openable(path)) {
            try {
                whole = usable(readRecordStream(readFile(path)));
            } catch (const std::exception& error) {
                logWarning("The saved file " + copy.relative + " cannot be read: " + error.what());
            }
        }
        if (whole) {
            if (index > 0) {
                copyFile(path, savePath(copies[0].relative));
                logWarning("The damaged " + copies[0].relative + " was put back from its backup " + copy.relative);
                tellSaveFault("SaveFaultRestored");
            }
            return index;
        }
        gc->unlocks->CopyToCorrupted(copy.relative, copy.corruptedName, slotPrefix);
    }
    return -1;
}

void keepDamagedCopy(const std::string& relative, const std::string& name) {
    const std::string path = savePath(relative);
    if (!somethingAt(path)) {
        return;
    }
    makeFolder(savePath(kCorruptedFolder));
    const auto [part, ending] = splitName(name);
    // Two faults in one millisecond are told apart by a count that keeps them in their order.
    const std::string base = savePath(kCorruptedFolder) + part + "-" + stamp();
    std::string target;
    for (int count = 0; target.empty() || somethingAt(target); ++count) {
        target = fmt::format("{}-{:02}{}", base, count, ending);
    }
    if (openable(path)) {
        std::string bytes = readFile(path);
        const List<std::string> kept = damagedCopiesOf(name);
        if (!kept.empty() && openable(kept.last()) && readFile(kept.last()) == bytes) {
            logInfo("The damaged " + relative + " is kept already as " + kept.last());
            return;
        }
        writeFile(target, bytes);
    } else {
        // A folder, or a file that may not be read, can still be moved, and the file's place is free again.
        movePath(path, target);
    }
    keepOnlyTheNewest(name);
    logNotice(LogLevel::Warning, "The unreadable " + relative + " was set aside as " + target);
}

List<std::string> damagedCopiesOf(const std::string& name) {
    List<std::string> copies;
    const std::string folder = savePath(kCorruptedFolder);
    for (const std::string& entry : listFiles(folder)) {
        if (isCopyOf(entry, name)) {
            copies.add(folder + entry);
        }
    }
    return copies;
}

}  // namespace gorvanth
