// Every lighting level builds and plays a floor of the city without an error in the log.
#include <gtest/gtest.h>

#include "app/version.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "save/record_stream.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

class LightingLevelTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(LightingLevelTest, AFloorOfTheCityBuildsAndPlaysWithoutAnError) {
    const std::string level = GetParam();
    // The lighting level belongs to the device, which has run this build before.
    const Shared<TechSettingsSaveData> device = makeShared<TechSettingsSaveData>();
    device->setupFirstTime = true;
    device->lightingType = level;
    device->currentVersion = std::string(versionNumber());
    writeFile(dataFolder() + "/TechSettings.dat", writeRecordStream(device));
    LoggedErrors logged;
    startGame({.seed = "lamps"});
    ASSERT_EQ(gc->lightingType, level);
    runFor(3s);
    for (const std::string& error : logged.errors) {
        // The one error line that every start logs by design.
        if (error != "PERMANENT STARTER") {
            ADD_FAILURE() << error;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LightingLevelTest, testing::Values("Full", "Med", "None"));

}  // namespace
}  // namespace gorvanth
