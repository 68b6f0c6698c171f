/*
 * Moves content records between disk and memory, with the same size limit in both directions, and
 * strips empty list entries after reading. Reading reports trouble by throwing, whereas writing a
 * file and making a folder log it and answer false, so callers of those have to look at the
 * result. The scans list what a folder holds and pass over backups by name.
 */
#include "level/content/content_files.h"

#include <filesystem>

#include "engine/io/files.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "menus/characters/save_character_data.h"
#include "save/record_stream.h"

namespace gorvanth {
namespace {

// A stream may leave an entry of a list empty. It holds nothing to place or play, so it is left out, and no reader
// of these records ever meets one.

template <class T>
void dropEmpty(List<Shared<T>>& list) {
    list.removeIf([](const Shared<T>& entry) { return !entry; });
}

void dropEmptyEntries(ChunkData& chunk) {
    dropEmpty(chunk.spawnerList);
    dropEmpty(chunk.customCharacterList);
}

// Empty entries go first, since the loop dereferences each one that is left. The overloads for
// levels and campaigns keep the same order.
void dropEmptyEntries(List<Shared<ChunkData>>& chunks) {
    dropEmpty(chunks);
    for (const Shared<ChunkData>& chunk : chunks) {
        dropEmptyEntries(*chunk);
    }
}

void dropEmptyEntries(LevelData& level) {
    dropEmptyEntries(level.chunkList);
    dropEmpty(level.chunkTiles);
}

void dropEmptyEntries(CampaignData& campaign) {
    dropEmpty(campaign.levelList);
    for (const Shared<LevelData>& level : campaign.levelList) {
        dropEmptyEntries(*level);
    }
    dropEmpty(campaign.chunkPackToCampaignList);
    for (const Shared<ChunkPackData>& pack : campaign.chunkPackToCampaignList) {
        dropEmptyEntries(pack->chunkList);
    }
}

// Picks the overload by the record's actual class. A record of some other class passes through
// unchanged, and loadContentFile turns it down when the class is not the one asked for.
void dropEmptyEntries(const Shared<Record>& record) {
    if (const Shared<ChunkData> chunk = record.as<ChunkData>()) {
        dropEmptyEntries(*chunk);
    } else if (const Shared<LevelData> level = record.as<LevelData>()) {
        dropEmptyEntries(*level);
    } else if (const Shared<ChunkPackData> pack = record.as<ChunkPackData>()) {
        dropEmptyEntries(pack->chunkList);
    } else if (const Shared<CampaignData> campaign = record.as<CampaignData>()) {
        dropEmptyEntries(*campaign);
    }
}

}  // namespace

Shared<Record> readContentRecord(const std::string& path) {
    std::error_code failed;
    // With an error_code the call does not throw for a missing file, so the caller gets an Error
    // that names the path.
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed) {
        throw engine::Error("cannot read " + path);
    }
    // Checked before the file is read, so an oversized one is not loaded into memory. Exactly
    // 67,108,864 bytes still pass; one more is refused.
    if (size > static_cast<std::uintmax_t>(kLargestContentFile)) {
        throw engine::Error("too large to be a content file: " + path);
    }
    Shared<Record> record = readRecordStream(engine::readFile(path));
    dropEmptyEntries(record);
    return record;
}

bool writeContentFile(const std::string& path, const Shared<Record>& record, std::string_view failure) {
    try {
        const std::string bytes = writeRecordStream(record);
        // A file that the reader would refuse is not written at all: the older file, if any, stays as it was.
        if (bytes.size() > static_cast<std::size_t>(kLargestContentFile)) {
            // Caught a few lines below, so a record that is too large is logged and answered like
            // a failed write.
            throw engine::Error(fmt::format("{} bytes are more than a content file may hold", bytes.size()));
        }
        // By now the whole stream exists in memory: a record that cannot be turned into bytes has
        // failed before the file is touched.
        engine::writeFile(path, bytes);
    } catch (const std::exception& error) {
        logError(std::string(failure) + path);
        logInfo(error.what());
        return false;
    }
    return true;
}

bool ensureContentFolder(const std::string& path) {
    try {
        // An exception is no verdict yet. The test below decides, so a folder that is there after
        // all counts as success.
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

// Folder "Packs/" and name "Town" give "Packs/Town/Town.dat". The slash after the folder is not
// added here; without it the result would begin "PacksTown/".
std::string contentFileInOwnFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path.append(name).append("/").append(name).append(".dat");
    return path;
}

// Matches anywhere in the name, so content whose own name contains "Backup" is not listed either.
bool passedOverByContentScans(std::string_view name) {
    return contains(name, "Backup") || contains(name, kTemporaryMark);
}

List<std::string> contentFilesIn(const std::string& folder) {
    List<std::string> files;
    for (const std::string& file : engine::listFiles(folder)) {
        if (!passedOverByContentScans(file)) {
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
