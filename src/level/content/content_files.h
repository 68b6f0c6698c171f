// Reading and writing the files of hand-made content: chunks, levels, chunk packs and campaigns, one record a file.
// Every reader and writer of those files goes through here.
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Larger content files count as unreadable: no editor makes one, and reading it would only cost memory.
inline constexpr long long kLargestContentFile = 64LL * 1024 * 1024;

/// The record of a content file, with no empty entry left in its lists; throws on a missing, oversized or damaged
/// file.
Shared<Record> readContentRecord(const std::string& path);

/// The record of that class, or empty after logging `failure` followed by `name` when the file cannot be read or holds
/// a record of another class.
template <class T>
Shared<T> loadContentFile(const std::string& path, std::string_view failure, std::string_view name) {
    try {
        Shared<T> record = readContentRecord(path).as<T>();
        if (!record) {
            logError(std::string(failure) + std::string(name));
        }
        return record;
    } catch (const std::exception& error) {
        logError(std::string(failure) + std::string(name));
        logInfo(error.what());
        return {};
    }
}

/// Writes the whole file through a temporary one, so that a failure leaves the old file as it was. A record larger
/// than a content file may be is a failure too, and nothing is written. On a failure logs `failure` followed by the
/// path, and answers false.
bool writeContentFile(const std::string& path, const Shared<Record>& record, std::string_view failure);

/// Makes a folder when it is missing; false, after logging "Could not create directory", when it cannot be made.
bool ensureContentFolder(const std::string& path);

/// The file of a record kept in a folder of its own name below `folder` (which ends in "/"): `folder` + name + "/" +
/// name + ".dat". Packs, campaigns and characters are kept so.
std::string contentFileInOwnFolder(std::string_view folder, std::string_view name);

/// True for a name that the scans below pass over: a backup copy's, or a temporary file's of the writer.
bool passedOverByContentScans(std::string_view name);

/// The files of a folder that are no backup copies, and no temporary files of the writer, in name order.
List<std::string> contentFilesIn(const std::string& folder);
/// The sub-folders of a folder that are no backups and that hold a file of their own name, in name order.
List<std::string> contentFoldersIn(const std::string& folder);

}  // namespace gorvanth
