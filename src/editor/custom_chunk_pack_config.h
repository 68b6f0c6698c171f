#pragma once

#include "core/fwd.h"
#include "editor/custom_game_info_config.h"
#include "engine/engine.h"

namespace gorvanth {

/// A chunk pack that comes with the game.
class CustomChunkPackConfig : public Record {
public:
    std::string fileName;
    Shared<CustomGameInfoConfig> info;
    Shared<ChunkPackData> data;

    /// Empty when there is none of that name.
    static Shared<CustomChunkPackConfig> Try2GetConfig(std::string_view fileName);
};

}  // namespace gorvanth
