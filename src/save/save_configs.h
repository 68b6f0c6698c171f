#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One named choice of active rewards, traits or challenges.
/// The names and the order of the fields are file format.
struct ConfigSaveData : Record {
    std::string configName;
    std::string configType;  // the list menu that was open at the save
    List<std::string> activeElements;
};

/// Saves and loads the player's named configurations, one kind at a time.
class SaveConfigs : public Component {
public:
    std::string configType;  // "RewardConfigs", "TraitConfigs" or "MutatorConfigs"
    List<Shared<ConfigSaveData>> dataList;
    std::string nameChosen;   // for the next SaveConfig
    std::string curDeleting;  // for the next DeleteConfigData

    void OpenLoadConfig(std::string myConfigType);
    void SaveConfig();
    void SaveElements(Shared<ConfigSaveData> data, int configSlot);
    void LoadConfig(std::string configName, bool secondTry);
    /// The rest of a load, with the configuration of that kind that a platform's save service delivered, or none.
    void LoadConfig2(std::string myConfigType, Shared<Record> delivered);
    void LoadElements(List<std::string> activeElements);
    void ClearElements();
    void DeleteConfigData();
};

}  // namespace gorvanth
