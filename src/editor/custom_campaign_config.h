#pragma once

#include "core/fwd.h"
#include "editor/custom_game_info_config.h"
#include "engine/engine.h"

namespace gorvanth {

/// A custom campaign that comes with the game.
class CustomCampaignConfig : public Record {
public:
    std::string fileName;
    Shared<CustomGameInfoConfig> info;
    Shared<CampaignData> data;

    /// Empty when there is none of that name.
    static Shared<CustomCampaignConfig> Try2GetConfig(std::string_view fileName);
};

}  // namespace gorvanth
