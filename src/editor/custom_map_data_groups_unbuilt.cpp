#include "editor/custom_map_data_groups.h"

namespace gorvanth {

Shared<CustomMapDataGroups> CustomMapDataGroups::Try2GetConfig() NOT_BUILT({})

void CustomMapDataGroups::SetCustomKeyDirty(CustomGameType gameType) NOT_BUILT()

void CustomMapDataGroups::SaveCustomKeyCampaign() NOT_BUILT()

void CustomMapDataGroups::SaveCustomKeyChunkPack() NOT_BUILT()

std::string CustomMapDataGroups::LoadCustomKeyCampaign() NOT_BUILT({})

std::string CustomMapDataGroups::LoadCustomKeyChunkPack() NOT_BUILT({})

}  // namespace gorvanth
