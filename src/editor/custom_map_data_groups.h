#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

enum class CustomGameType { CampaignData, ChunkPackData };

/// The list of the custom maps that come with the game, and the player's choice among them.
class CustomMapDataGroups : public Record {
public:
    /// One campaign or chunk-pack file of the list.
    struct DataUnit {
        std::string fileName;
        CustomGameType dataType = CustomGameType::CampaignData;

        /// Reads one campaign or chunk-pack file and takes its kind from the record; false when there is none.
        bool LoadFile(const std::string& filePath, Shared<Record>& record);
    };

    static inline std::string SelectedKeyCampaign;
    static inline std::string SelectedKeyChunkPack;
    /// The choice started a game and is not stored yet.
    static inline bool _keyIsDirtyCampaign = false;
    static inline bool _keyIsDirtyChunkPack = false;

    List<DataUnit> dataUnits;
    List<std::string> campaignNames;  ///< in menu order
    List<std::string> chunkPackNames;

    /// Empty when there is no such list.
    static Shared<CustomMapDataGroups> Try2GetConfig();
    static void SetCustomKeyDirty(CustomGameType gameType);
    static void SaveCustomKeyCampaign();
    static void SaveCustomKeyChunkPack();
    static std::string LoadCustomKeyCampaign();
    static std::string LoadCustomKeyChunkPack();
};

}  // namespace gorvanth
