#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The design of one chunk. The names and the order of the fields are file format.
class ChunkData : public Record {
public:
    std::string chunkName;
    int shape = 0;            ///< 5 spans two cells, 6 spans four, every other code one
    std::string description;  ///< its kind, such as "Hideout"
    std::string functionType;
    List<Shared<SpawnerBasic>> spawnerList;
    List<Shared<SaveCharacterData>> customCharacterList;
    bool userCreated = false;
};

}  // namespace gorvanth
