/*
 * Builds unlock data in memory and writes it as a record stream where the game will look for it.
 */
#include "support/unlock_files.h"

#include <filesystem>

#include "app/version.h"
#include "engine/io/files.h"
#include "progression/unlock.h"
#include "progression/unlock_save_data.h"
#include "save/record_stream.h"

namespace gorvanth {

// For "Soldier" the single entry is named "Soldier_BQ". The folder is created first, and one that
// already exists is no error.
void writeBigQuestDone(const std::string& dataFolder, const std::string& character) {
    const Shared<UnlockSaveData> data = makeShared<UnlockSaveData>();
    data->currentVersion = std::string(versionNumber());
    data->unlocks.add(makeShared<Unlock>(character + "_BQ", "BigQuest", true));
    std::filesystem::create_directories(dataFolder + "/CloudData");
    writeFile(dataFolder + "/CloudData/GameUnlocks.dat", writeRecordStream(data));
}

}  // namespace gorvanth
