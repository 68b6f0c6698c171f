#include "level/content/content_files.h"

#include <filesystem>

#include "engine/io/files.h"
#include "save/record_stream.h"

namespace gorvanth {

Shared<Record> readContentRecord(const std::string& path) {
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed) {
        throw engine::Error("cannot read " + path);
    }
    if (size > static_cast<std::uintmax_t>(kLargestContentFile)) {
        throw engine::Error("too large to be a content file: " + path);
    }
    return readRecordStream(engine::readFile(path));
}

bool writeContentFile(const std::string& path, const Shared<Record>& record, std::string_view failure) {
    try {
        engine::writeFile(path, writeRecordStream(record));
    } catch (const std::exception& error) {
        logError(std::string(failure) + path);
        logInfo(error.what());
        return false;
    }
    return true;
}

bool ensureContentFolder(const std::string& path) {
    try {
        engine::makeFolder(path);
    } catch (const std::exception& error) {
        logInfo(error.what());
    }
    if (!engine::folderExists(path)) {
        logError("Could not create directory");
        return false;
    }
    return true;
}

namespace {

/// The writer's own temporary files are named after the file with this between.
constexpr std::string_view kTemporaryMark = ".tmp-";

}  // namespace

std::string contentFileInOwnFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path.append(name).append("/").append(name).append(".dat");
    return path;
}

List<std::string> contentFilesIn(const std::string& folder) {
    List<std::string> files;
    for (const std::string& file : engine::listFiles(folder)) {
        if (!contains(file, "Backup") && !contains(file, kTemporaryMark)) {
            files.add(file);
        }
    }
    return files;
}

List<std::string> contentFoldersIn(const std::string& folder) {
    List<std::string> folders;
    for (const std::string& name : engine::listFolders(folder)) {
        if (!contains(name, "Backup") && engine::fileExists(contentFileInOwnFolder(folder, name))) {
            folders.add(name);
        }
    }
    return folders;
}

}  // namespace gorvanth
