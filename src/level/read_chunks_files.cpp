// Chunk files in the player's data folder: a write that keeps the previous file as a backup, and a read that falls
// back on that backup and sets a damaged file aside.
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "level/chunk.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level/read_chunks.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"

namespace gorvanth {
namespace {

constexpr std::string_view kChunkFolder = "/Chunks/";
// One scratch name serves the saves of every chunk, so it holds just the write in progress.
constexpr std::string_view kTempName = "Temp";
constexpr std::string_view kBackupPrefix = "Backup";
constexpr std::string_view kEnding = ".dat";

std::string chunkFolder() {
    return gc->MyDataPath() + std::string(kChunkFolder);
}

// The name "Cellar" gives the data path followed by "/Chunks/Cellar.dat"; the ending is added
// here, so callers pass names without it.
std::string chunkFile(std::string_view name) {
    return chunkFolder() + std::string(name) + std::string(kEnding);
}

/// A chunk's name becomes a file name, so it may not lead out of the chunk folder.
bool isChunkFileName(const std::string& name) {
    if (isPathComponent(name + std::string(kEnding))) {
        return true;
    }
    logError("A chunk's name must be one file name: \"" + name + "\"");
    return false;
}

// False on UWP, where SaveChunk writes straight to the file and keeps no backup, and on a console,
// unless fakeConsole is set.
bool retriesWithBackup() {
    return !gc->usingUWP && !(gc->consoleVersion && !gc->fakeConsole);
}

void setAside(const std::string& name) {
    const std::string fileName = name + std::string(kEnding);
    gc->unlocks->CopyToCorrupted(std::string(kChunkFolder) + fileName, fileName, "");
}

}  // namespace

void ReadChunks::SaveChunk(Ref<Chunk> myChunk, Shared<ChunkData> data) {
    const std::string root = gc->MyDataPath();
    logError(fmt::format("HERE1 {}/Chunks/ - {}", root, gc->serverPlayer ? "True" : "False"));
    if (!folderExists(chunkFolder())) {
        makeFolder(chunkFolder());
    }
    if (!folderExists(chunkFolder())) {
        logError("Could not create directory");
        return;
    }
    // The record takes these values from the live chunk before the platform test, so it is brought
    // up to date even where no file gets written.
    data->chunkName = myChunk->node()->name;
    data->shape = myChunk->shape;
    data->description = myChunk->description;
    data->functionType = myChunk->functionType;
    if (gc->switchVersion || gc->xboxVersion || !isChunkFileName(data->chunkName)) {
        return;
    }
    const std::string destination = chunkFile(data->chunkName);
    const std::string stream = writeRecordStream(data);
    if (gc->usingUWP) {
        writeFile(destination, stream);
        return;
    }
    const std::string temp = chunkFile(kTempName);
    writeFile(temp, {});
    // A first save has nothing to back up, so an empty file is made for the move below to find.
    if (!fileExists(destination)) {
        writeFile(destination, {});
    }
    writeFile(temp, stream);
    // The new content is complete in the temp file before the old file gives up its name. Swapped,
    // these two moves would leave the new content under the backup name.
    movePath(destination, chunkFile(std::string(kBackupPrefix) + data->chunkName));
    movePath(temp, destination);
}

void ReadChunks::LoadChunk(bool secondTry, std::string myFileName) {
    if (gc->switchVersion || !isChunkFileName(myFileName)) {
        return;
    }
    const std::string name = secondTry ? std::string(kBackupPrefix) + myFileName : myFileName;
    if (!fileExists(chunkFile(name))) {
        return;
    }
    try {
        const Shared<ChunkData> data = readRecordStream(readFile(chunkFile(name))).as<ChunkData>();
        // A stream that yields no ChunkData is handled like an unreadable one, through the catch
        // below.
        if (!data) {
            fail("the file holds no chunk");
        }
        logError(data->chunkName);
        gc->chunkLoadBasic->chunkListBasic.add(data);
        return;
    } catch (const std::exception& error) {
        logInfo(std::string("Chunk file ") + name + ": " + error.what());
    }
    if (!secondTry && retriesWithBackup()) {
        logError("Failed to Load Chunk, Trying Backup");
        setAside(name);
        // The plain name is passed on, and the second call adds the prefix: "Cellar" is retried as
        // "BackupCellar". That call has secondTry set, so it can't start a third.
        LoadChunk(true, std::move(myFileName));
        return;
    }
    logError("Failed to Load Chunk!");
    setAside(name);
}

void ReadChunks::LoadAllChunks() {
    if (!folderExists(chunkFolder())) {
        makeFolder(chunkFolder());
    }
    for (const std::string& file : listFiles(chunkFolder())) {
        logInfo(file);
        // Cuts at the last dot, since LoadChunk puts the ending back: "my.room.dat" becomes
        // "my.room". A file "notes.txt" leads to "notes.dat" and is passed over if that doesn't
        // exist.
        const std::size_t dot = file.rfind('.');
        LoadChunk(false, dot == std::string::npos ? file : file.substr(0, dot));
    }
}

}  // namespace gorvanth
