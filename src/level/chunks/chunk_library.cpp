/*
 * Reads chunk texts from the assets, parses them over the shared legend and lays them out as
 * records. The city's chunks and the special ones are kept in function statics, so later callers
 * share the same records.
 */
#include "level/chunks/chunk_library.h"

#include <atomic>

#include "engine/io/files.h"
#include "level/chunks/chunk_plan.h"

namespace gorvanth {
namespace {

std::atomic<int> sourcesRead = 0;

/// Every file of assets/chunks is read here, and counted.
std::string readSource(const std::string& fileName) {
    ++sourcesRead;
    return readFile(assetPath("chunks/" + fileName));
}

List<Shared<ChunkData>> readLibrary() {
    List<Shared<ChunkData>> chunks;
    for (const std::string& line : split(readSource("library.txt"), '\n')) {
        const std::string name(trim(line));
        if (!name.empty() && !name.starts_with("//")) {
            // Guards one chunk at a time, so that a bad file does not cost the rest of the
            // library.
            guarded("Couldn't read chunk: ", name, [&] { chunks.add(readBuiltInChunk(name)); });
        }
    }
    return chunks;
}

}  // namespace

Shared<ChunkData> parseChunk(const std::string& name, std::string_view text) {
    // Read by the first call and kept for later ones. If reading throws, the static stays unset
    // and the next call tries again.
    static const ChunkPlan kDefaults = parseChunkPlan("legend.txt", readSource("legend.txt"));
    const std::string fileName = name + ".chunk";
    ChunkPlan plan = parseChunkPlan(fileName, text, kDefaults);
    if (plan.tiles.width() == 0) {
        fail(fileName + ":1: the chunk has no map");
    }
    plan.name = name;
    return layOutChunk(plan);
}

Shared<ChunkData> readBuiltInChunk(const std::string& name) {
    return parseChunk(name, readSource(name + ".chunk"));
}

const List<Shared<ChunkData>>& builtInChunks() {
    static const List<Shared<ChunkData>> kChunks = readLibrary();
    return kChunks;
}

int chunkFilesRead() {
    return sourcesRead;
}

const SpecialChunks& specialChunks() {
    // These reads are unguarded: an error in one of the three files reaches the caller.
    static const SpecialChunks kChunks{.homeBase = readBuiltInChunk("HomeBase"),
                                       .tutorial = readBuiltInChunk("Tutorial"),
                                       .hole = readBuiltInChunk("HoleChunk")};
    return kChunks;
}

}  // namespace gorvanth
