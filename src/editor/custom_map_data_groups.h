#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

enum class CustomGameType { CampaignData, ChunkPackData };

/// The list of the custom maps that come with the game, and the player's choice among them.
class CustomMapDataGroups : public Record {
public:
    static inline std::string SelectedKeyCampaign;
    static inline std::string SelectedKeyChunkPack;

    List<std::string> campaignNames;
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
