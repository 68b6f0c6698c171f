// The version record and the features that are new once per version code.
#include "menus/screens/version_manager.h"

#include "engine/io/preferences.h"
#include "support/game_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

// A feature's mark is a stored preference whose key holds the version code, as in
// feature_57_open_billboard, so the first check under a code answers true and writes 1, and a
// repeat answers false.
TEST_F(GameTest, AFeatureIsNewOncePerVersionCode) {
    startInArena("Soldier");
    VersionManager& manager = *VersionManager::Instance;
    manager.versionData = VersionData{.versionName = "1.0.0", .androidVersionCode = 57};
    EXPECT_EQ(manager.GetFullVersionString(), "1.0.0.57");
    EXPECT_TRUE(manager.CheckAndMarkFeature("open_billboard"));
    EXPECT_EQ(engine::prefs::getInt("feature_57_open_billboard"), 1);
    EXPECT_FALSE(manager.CheckAndMarkFeature("open_billboard"));
    // Code 58 gives another key, so the mark left under 57 no longer counts.
    manager.versionData->androidVersionCode = 58;
    EXPECT_TRUE(manager.CheckAndMarkFeature("open_billboard"));
    EXPECT_FALSE(manager.CheckAndMarkFeature("open_billboard"));
    // With no version record the code falls back to 1, which has a key of its own and is therefore
    // new again.
    manager.versionData.reset();
    EXPECT_EQ(manager.GetVersionCode(), 1);
    EXPECT_TRUE(manager.CheckAndMarkFeature("open_billboard"));
    EXPECT_EQ(engine::prefs::getInt("feature_1_open_billboard"), 1);
}

TEST_F(GameTest, TheStartTellsTheVersionAndBothBuildNumbersOnEveryEdition) {
    startInArena("Soldier");
    VersionManager& manager = *VersionManager::Instance;
    for (const bool phone : {false, true}) {
        gc->phoneVersion = phone;
        manager.versionData = VersionData{.versionName = "2.3.4", .androidVersionCode = 57, .iosBuildNumber = 12};
        // Made anew in each pass, so that lines logged for the desktop cannot satisfy the phone's
        // checks.
        LoggedLines log;
        manager.onStart();
        EXPECT_TRUE(log.has("当前版本: 2.3.4.57")) << phone;
        EXPECT_TRUE(log.has("Android VersionCode: 57")) << phone;
        EXPECT_TRUE(log.has("iOS Build Number: 12")) << phone;
    }
}

TEST(VersionTest, DottedVersionsCompareFromTheLeftAndTheLongerWinsATie) {
    using Version = VersionManager::Version;
    struct Row {
        const char* a;
        const char* b;
        bool atLeast;
    };
    // Parts compare as numbers: 1.10 beats 1.9 because 10 > 9, though text order says otherwise. A
    // missing part is less than a 0, so 1.2 is below 1.2.0. An x ranks equal to 0, hence true both
    // ways round.
    const Row rows[] = {
        {"1.2", "1.2", true},   {"1.10", "1.9", true},  {"1.2", "1.2.0", false}, {"1.2.0", "1.2", true},
        {"1.9", "1.10", false}, {"2", "1.99.99", true}, {"1.x", "1.0", true},    {"1.0", "1.x", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Version(row.a) >= Version(row.b), row.atLeast) << row.a << " >= " << row.b;
        // The mirrored operator must agree with the first on every row.
        EXPECT_EQ(Version(row.b) <= Version(row.a), row.atLeast) << row.b << " <= " << row.a;
    }
}

}  // namespace
}  // namespace gorvanth
