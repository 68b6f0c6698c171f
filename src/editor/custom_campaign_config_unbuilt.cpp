/*
 * Defines the campaign lookup through NOT_BUILT, with {} as its argument.
 */
#include "editor/custom_campaign_config.h"

namespace gorvanth {

Shared<CustomCampaignConfig> CustomCampaignConfig::Try2GetConfig(std::string_view fileName) NOT_BUILT({})

}  // namespace gorvanth
