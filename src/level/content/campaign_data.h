#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A run of hand-made levels with its packs, challenges and characters.
/// The names and the order of the fields are file format.
class CampaignData : public Record {
public:
    std::string campaignName;
    std::string campaignDescription;
    int numLevels = 0;
    List<std::string> levelNameList;  ///< by floor; "Random" is a generated level
    List<int> levelThemeList;
    List<Shared<LevelData>> levelList;
    List<Shared<ChunkPackData>> chunkPackToCampaignList;
    List<std::string> mutatorList;
    bool useOnlyChunkPacks = false;
    std::string character;
    std::string character2;
    std::string character3;
    std::string character4;
    Shared<SaveCharacterData> customCharacterData;
    Shared<SaveCharacterData> customCharacterData2;
    Shared<SaveCharacterData> customCharacterData3;
    Shared<SaveCharacterData> customCharacterData4;
    std::uint64_t publishedFileID = 0;  ///< 0 when not shared
    std::string publishedFileName;
    int versionNum = 0;  ///< raised by every save; peers must hold the same
};

}  // namespace gorvanth
