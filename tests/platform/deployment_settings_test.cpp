/*
 * Tests the settings that are looked up by key in a JSON file: where the file lies, who may read
 * it and what a key gives when the file does not name it. The file's mode is checked after a get,
 * once the settings have been in use. The tests choose the file with useFile and drop what was
 * read with forget, so each of these comes before the get it is meant to affect.
 */
#include "platform/deployment_settings.h"

#include <regex>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/io/files.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

class DeploymentSettingsTest : public EngineTest {
protected:
    // Keeps the permission bits and drops the file type. The struct starts zeroed, so a file that
    // is not there gives 0 and cannot pass for 0600.
    static unsigned mode(const std::string& path) {
        struct stat status{};
        stat(path.c_str(), &status);
        return status.st_mode & 0777;
    }
};

TEST_F(DeploymentSettingsTest, ANewFileIsItsOwnersOnlyWithFreshKeysThatLast) {
    const std::string appKey = DeploymentSettings::get("wordFilter.appKey");
    const std::string path = DeploymentSettings::file();
    EXPECT_EQ(path, dataFolder() + "/Deployment.json");
    EXPECT_EQ(mode(path), 0600U);
    EXPECT_TRUE(std::regex_match(appKey, std::regex("[A-Za-z0-9]{32}")));
    EXPECT_TRUE(std::regex_match(DeploymentSettings::get("audit.secret"), std::regex("[A-Za-z0-9]{32}")));
    // Six digits without a leading zero, 100000 to 999999; the forum id below has five.
    EXPECT_TRUE(std::regex_match(DeploymentSettings::get("wordFilter.appId"), std::regex("[1-9][0-9]{5}")));
    EXPECT_TRUE(std::regex_match(DeploymentSettings::get("audit.forumId"), std::regex("[1-9][0-9]{4}")));
    EXPECT_NE(appKey, DeploymentSettings::get("audit.secret"));
    EXPECT_EQ(DeploymentSettings::get("wordFilter.url"), "");
    EXPECT_EQ(DeploymentSettings::get("sdk.demoGameId").size(), 16U);

    // After forget the same key must come back, which a key drawn anew could not do, so it was
    // kept in the file.
    DeploymentSettings::forget();
    EXPECT_EQ(DeploymentSettings::get("wordFilter.appKey"), appKey);
}

TEST_F(DeploymentSettingsTest, AFileThatOthersCouldReadIsClosedAndAMissingKeyTakesItsDefault) {
    const std::string path = dataFolder() + "/elsewhere.json";
    writeFile(path, R"({"wordFilter.appKey": "given"})");
    // Set explicitly, as the mode of a newly written file depends on the process's umask.
    chmod(path.c_str(), 0644);
    DeploymentSettings::useFile(path);
    EXPECT_EQ(DeploymentSettings::get("wordFilter.appKey"), "given");
    EXPECT_EQ(DeploymentSettings::get("sdk.deviceName"), "GORVANTH-DEV-PC");
    EXPECT_EQ(DeploymentSettings::get("audit.secret"), "");
    EXPECT_EQ(mode(path), 0600U);
    DeploymentSettings::useFile("");
}

}  // namespace
}  // namespace gorvanth
