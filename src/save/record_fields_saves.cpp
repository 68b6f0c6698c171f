// The field lists of the saved run, the settings and the named configurations.
#include "save/record_fields.h"
#include "save/save_configs.h"

namespace gorvanth {

void enterSaveRecords(RecordRegistry& registry) {
    RecordFields<ConfigSaveData>("ConfigSaveData")
        .add("configName", &ConfigSaveData::configName)
        .add("configType", &ConfigSaveData::configType)
        .add("activeElements", &ConfigSaveData::activeElements)
        .enter(registry);
}

}  // namespace gorvanth
