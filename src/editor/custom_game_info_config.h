#pragma once

#include "core/fwd.h"
#include "editor/custom_map_data_groups.h"
#include "engine/engine.h"

namespace gorvanth {

/// What the information pad tells of a custom map that comes with the game.
class CustomGameInfoConfig : public Record {
public:
    std::string fileName;
    CustomGameType gameType = CustomGameType::CampaignData;
    std::string title;
    std::string author;
    std::string description;
    List<const Sprite*> previewTextures;

    /// Empty when there is none of that name.
    static Shared<CustomGameInfoConfig> Try2GetConfig(std::string_view fileName);
};

}  // namespace gorvanth
