// The chunks that come with the game, read from assets/chunks, as records and as scene objects.
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/content/chunk_data.h"

namespace gorvanth {

/// Reads one chunk's text over the shared legend. A mistake throws an Error that names the file and the line.
Shared<ChunkData> parseChunk(const std::string& name, std::string_view text);
/// Reads assets/chunks/<name>.chunk.
Shared<ChunkData> readBuiltInChunk(const std::string& name);
/// The city's chunks, in the order of library.txt. They are read once; a bad file is reported and left out.
const List<Shared<ChunkData>>& builtInChunks();

/// The chunks that stand outside the city: the home base, the tutorial and the pits.
struct SpecialChunks {
    Shared<ChunkData> homeBase;
    Shared<ChunkData> tutorial;
    Shared<ChunkData> hole;
};
/// Read once, on first need: both holders of chunks that the start makes share them.
const SpecialChunks& specialChunks();
/// How many files of assets/chunks this process has read so far: the legend, the library's list and the chunks.
int chunkFilesRead();

/// Makes the node a chunk with one spawner child for each element. A child's local position is in units of 64 to a
/// tile and its local scale is its size in tiles, so the node wants a scale of 0.01.
void buildChunkObject(Ref<Node> root, const ChunkData& design);
/// Adds an inactive child that stands for the design among the templates; see Chunk::Instantiate.
Ref<Node> addChunkTemplate(Ref<Node> holder, const ChunkData& design);

/// Gives a holder of chunks its templates for the home base, the tutorial and the pits.
void addSpecialChunkTemplates(Ref<Node> node, auto& holder) {
    const SpecialChunks& chunks = specialChunks();
    holder.homeBase = addChunkTemplate(node, *chunks.homeBase);
    holder.tutorialLevel = addChunkTemplate(node, *chunks.tutorial);
    holder.holeChunk = addChunkTemplate(node, *chunks.hole);
}

}  // namespace gorvanth
