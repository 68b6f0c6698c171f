/*
 * Defines SaveConfigs methods with the NOT_BUILT macro as their whole body, so each signature here
 * must stay in step with the class declaration.
 */
#include "save/save_configs.h"

namespace gorvanth {

void SaveConfigs::OpenLoadConfig(std::string myConfigType) NOT_BUILT()

void SaveConfigs::SaveConfig() NOT_BUILT()

void SaveConfigs::SaveElements(Shared<ConfigSaveData> data, int configSlot) NOT_BUILT()

void SaveConfigs::LoadConfig(std::string configName, bool secondTry) NOT_BUILT()

void SaveConfigs::LoadElements(List<std::string> activeElements) NOT_BUILT()

void SaveConfigs::ClearElements() NOT_BUILT()

void SaveConfigs::DeleteConfigData() NOT_BUILT()

}  // namespace gorvanth
