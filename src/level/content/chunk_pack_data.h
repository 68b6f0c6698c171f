#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A named set of chunks that a game can add to the library. The names and the order of the fields are file format.
class ChunkPackData : public Record {
public:
    std::string chunkPackName;
    std::string chunkPackDescription;
    List<Shared<ChunkData>> chunkList;
    std::uint64_t publishedFileID = 0;  ///< 0 when not shared
    std::string publishedFileName;
    int versionNum = 0;  ///< raised by every save; peers must hold the same
};

}  // namespace gorvanth
