#include "level/read_chunks.h"

namespace gorvanth {

void ReadChunks::GetInfo() NOT_BUILT()

void ReadChunks::CopySpawnerData(Shared<SpawnerBasic> originalSpawner, Shared<SpawnerBasic> newSpawner) NOT_BUILT()

void ReadChunks::ReadChunk(Ref<Chunk> myChunk) NOT_BUILT()

Shared<SpawnerBasic> ReadChunks::ReadChild(Shared<ChunkData> data, Ref<Node> child) NOT_BUILT({})

Shared<SpawnerBasic> ReadChunks::ReadSpawnerInfo(Ref<Node> myTr) NOT_BUILT({})

void ReadChunks::SaveChunkInPrefab(Ref<Chunk> myChunk, Shared<ChunkData> data) NOT_BUILT()

void ReadChunks::SaveAllChunksInPrefab() NOT_BUILT()

void ReadChunks::SaveChunk(Ref<Chunk> myChunk, Shared<ChunkData> data) NOT_BUILT()

void ReadChunks::LoadChunk(bool secondTry, std::string myFileName) NOT_BUILT()

void ReadChunks::LoadAllChunks() NOT_BUILT()

}  // namespace gorvanth
