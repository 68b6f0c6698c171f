#include "save/save_load.h"

namespace gorvanth {

void SaveLoad::SetBuildsToBeCleared() NOT_BUILT()

void SaveLoad::SaveSettings() NOT_BUILT()

void SaveLoad::SaveTechSettings(bool firstTime) NOT_BUILT()

void SaveLoad::LoadSettings(bool secondTry) NOT_BUILT()

void SaveLoad::LoadTechSettings(bool secondTry) NOT_BUILT()

void SaveLoad::CreateSettingsFile() NOT_BUILT()

void SaveLoad::CreateTechSettingsFile() NOT_BUILT()

void SaveLoad::LoadSettingsNoFile() NOT_BUILT()

void SaveLoad::LoadNormalSettingsNoFile() NOT_BUILT()

void SaveLoad::LoadTechSettingsNoFile() NOT_BUILT()

void SaveLoad::ConsoleDataLoadCompleted(Shared<Record> o, std::string loadedFileName, std::string purposeName,
    bool secondTry, int extraNum, std::string extraString) NOT_BUILT()

void SaveLoad::ConsoleDataLoadFailed(std::string loadedFileName, std::string purposeName, bool secondTry, int extraNum,
    std::string extraString) NOT_BUILT()

std::string SaveLoad::FindIPAddress() NOT_BUILT({})

}  // namespace gorvanth
