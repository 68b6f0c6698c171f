#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Keeps the library of built-in chunk records across scenes. Its node also carries the element placers.
class ChunkLoadBasic : public Component {
public:
    void RealAwake();

    // For chunk authors
    void SaveAllChunks();
    void FindDiscrepancies();

    // The library
    List<Shared<ChunkData>> chunkListBasic;
    List<Shared<ChunkData>> chunkListBasic2;
    List<Shared<ChunkData>> chunkListBasicTemp;  ///< handed over by the editor for a test
    Ref<Node> homeBase;
    Ref<Node> tutorialLevel;
    Ref<Node> holeChunk;

    static inline Ref<ChunkLoadBasic> chunkLoadBasic;
};

}  // namespace gorvanth
