#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Keeps the chunk templates across scenes. Each is an inactive child, which Chunk::Instantiate copies into a level.
class ChunkLoad : public Component {
public:
    void RealAwake();

    List<Ref<Node>> chunkList;
    Ref<Node> homeBase;
    Ref<Node> tutorialLevel;
    Ref<Node> holeChunk;

    static inline Ref<ChunkLoad> chunkLoad;
};

}  // namespace gorvanth
