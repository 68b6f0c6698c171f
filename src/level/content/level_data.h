#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One hand-made level. The names and the order of the fields are file format.
class LevelData : public Record {
public:
    std::string levelName;
    std::string levelTitle;
    List<Shared<ChunkData>> chunkList;  ///< those that are not built in
    List<Shared<LevelEditorTileChunk>> chunkTiles;
    List<std::string> levelFeatures;
    List<std::string> levelMutators;
    std::string levelDisaster;
    std::string levelMusic;
    int levelDifficulty = 0;  ///< 0 keeps the floor's own
    bool randomizeLevelContent = false;
    bool randomizeQuests = false;
    bool allowTeleport = false;  ///< despite its name, true forbids teleporting
    int levelTheme = 0;
};

}  // namespace gorvanth
