/*
 * Defines the three file methods of ReadChunks through NOT_BUILT instead of working bodies.
 */
#include "level/read_chunks.h"

namespace gorvanth {

void ReadChunks::SaveChunk(Ref<Chunk> myChunk, Shared<ChunkData> data) NOT_BUILT()

void ReadChunks::LoadChunk(bool secondTry, std::string myFileName) NOT_BUILT()

void ReadChunks::LoadAllChunks() NOT_BUILT()

}  // namespace gorvanth
