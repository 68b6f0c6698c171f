#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Turns chunk templates into records, and reads and writes chunk files.
class ReadChunks : public Component {
public:
    void GetInfo();
    void CopySpawnerData(Shared<SpawnerBasic> originalSpawner, Shared<SpawnerBasic> newSpawner);

    // Templates to records
    void ReadChunk(Ref<Chunk> myChunk);
    Shared<SpawnerBasic> ReadChild(Shared<ChunkData> data, Ref<Node> child);
    Shared<SpawnerBasic> ReadSpawnerInfo(Ref<Node> myTr);
    void SaveChunkInPrefab(Ref<Chunk> myChunk, Shared<ChunkData> data);
    void SaveAllChunksInPrefab();

    // Files
    void SaveChunk(Ref<Chunk> myChunk, Shared<ChunkData> data);
    /// The second try reads the backup.
    void LoadChunk(bool secondTry, std::string myFileName);
    void LoadAllChunks();

    const Template* chunkPrefab = nullptr;  ///< the blank chunk that a record is placed as
    Ref<RandomSelection> rnd;
    Ref<LoadLevel> loadLevel;
};

}  // namespace gorvanth
