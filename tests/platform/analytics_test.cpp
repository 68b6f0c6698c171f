/*
 * Checks the play events that ROZarudire reports and the small values they are built from, such as
 * time, mode, player number and platform id. On the phone edition an event passes through the
 * platform services into a log file, which the events helper polls while frames run. User id,
 * platform info and the clock's state are static and outlive a test, so they have to be put back
 * afterwards.
 */
#include <regex>

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "platform/qelv_config.h"
#include "platform/qn/qn_records.h"
#include "platform/qn/qn_sdk.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/ro_zarudire.h"
#include "platform/services_link.h"
#include "progression/game_event_manager.h"
#include "support/game_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

class AnalyticsTest : public GameTest {
protected:
    void SetUp() override { startInArena("Soldier", {.edition = Edition::Phone}); }
    void TearDown() override {
        GameEventManager::IsTimeSyncValid = false;
        QelvConfig::setUserId("");
        QuornelQELVSDK::PlatformInfo = {};
    }

    /// The events that reached the sink, one JSON text each.
    static List<std::string> events(int expected) {
        // The log grows over a test, so a later call returns the earlier events too: after a start
        // and a finish, entry 1 is the finish. The count is a lower limit, and the file is read
        // anew each time the condition is tried.
        const std::string file = ServicesLink::embeddedFolder() + "/analytics.log";
        List<std::string> lines;
        EXPECT_TRUE(runFramesUntil([&] {
            lines = writtenLines(file);
            return lines.size() >= expected;
        }));
        return lines;
    }
};

TEST_F(AnalyticsTest, AGameStartedAMinuteAgoFinishesWithItsWholeSeconds) {
    QelvConfig::setUserId("u7");
    ROZarudire::LogCustomEvent_GameStart("", "", ROZarudire::GameState::Daily);
    const List<std::string> started = events(1);
    // The pattern also fixes the order of the members. The mode passed in is Daily, yet "battle"
    // is sent, both as the mode and at the head of the match id.
    EXPECT_TRUE(
        std::regex_match(started[0], std::regex(R"(\{"eventName":"game_start","match_id":"battle_[-0-9 :]+_u7",)"
                                                R"("mode_type":"battle","start_time":"[-0-9 :]+","uid":"u7"\})")))
        << started[0] << "\nno campaign or chunk names, and the mode given is not the one sent";

    const std::int64_t now = ROZarudire::GetCurrentTimeUnixTimeMilliseconds();
    // Stored after the start event, so the finish counts from this value. The milliseconds are
    // cut, not rounded: 61999 gives 61.
    prefs::setString(ROZarudire::kStartLevelTime, std::to_string(now - 61999));
    ROZarudire::LogCustomEvent_GameFinish("Soldier");
    EXPECT_NE(events(2)[1].find(R"("clear_time":"61")"), std::string::npos) << events(2)[1];
}

// Built on GameTest directly, so it neither asks for the phone edition nor inherits the cleanup
// above; the test resets the user id itself.
class DesktopAnalyticsTest : public GameTest {};

TEST_F(DesktopAnalyticsTest, TheDesktopHasNoPlatformToReportPlayEventsTo) {
    startInArena();
    QelvConfig::setUserId("u7");
    EXPECT_FALSE(QNSDKApi::isSupport("Qelvanar_logCustomEvent"));
    ROZarudire::LogCustomEvent_GameStart("", "", ROZarudire::GameState::Battle);
    ROZarudire::LogCustomEvent_GameFinish("Soldier");
    // There is no event to wait for, so a fixed number of frames gives a stray one time to reach
    // the log.
    runFrames(30);
    EXPECT_TRUE(writtenLines(ServicesLink::embeddedFolder() + "/analytics.log").empty());
    QelvConfig::setUserId("");
}

TEST_F(AnalyticsTest, AStartTimeThatIsNoNumberCountsAsNone) {
    prefs::setString(ROZarudire::kStartLevelTime, "yesterday");
    ROZarudire::LogCustomEvent_GameFinish("Soldier");
    // The unreadable start time does not hold the event back: it is sent with -1, as text.
    EXPECT_NE(events(1)[0].find(R"("clear_time":"-1")"), std::string::npos) << events(1)[0];
}

TEST_F(AnalyticsTest, UnknownUsersAndPlatformsAreNamedSo) {
    QelvConfig::setUserId("");
    ROZarudire::LogCustomEvent_ClickFriend();
    const std::string clicked = events(1)[0];
    EXPECT_NE(clicked.find(R"("player_uid":"unknown_user","uid":"unknown_platform")"), std::string::npos) << clicked;
    // The match id ends in the bare user id, which is empty here; the "unknown_user" of the event
    // is not used for it.
    EXPECT_TRUE(ROZarudire::GetCurrentMatchID(ROZarudire::GameState::DIY).ends_with("_"));

    QuornelQELVSDK::PlatformInfo = makeShared<PlatformInfo>(R"({"qnpid":"1314"})");
    EXPECT_EQ(ROZarudire::GetCurrentPID(), "1314");
    // A number without a mode of its own gives an empty text.
    EXPECT_EQ(ROZarudire::ConvertGameModeToString(static_cast<ROZarudire::GameState>(4)), "");
}

TEST_F(AnalyticsTest, TimesAreChinaTimeFromTheServersClockWhileItIsKnown) {
    GameEventManager::IsTimeSyncValid = true;
    GameEventManager::CurrentEstimatedServerTime = 0;
    EXPECT_EQ(ROZarudire::GetCurrentTime(), "1970-01-01 08:00:00");
    // Eight hours are 8 * 3600 * 1000 = 28800000 ms. The millisecond value carries the same shift
    // as the text, so a span is right only if both its ends come from this function.
    EXPECT_EQ(ROZarudire::GetCurrentTimeUnixTimeMilliseconds(), 28800000);
}

TEST_F(AnalyticsTest, ThePlayerNumberLeavesOneEntryOfTheListOutAndIsAtLeastOne) {
    // One entry would leave 0 and is raised to 1, two leave 1, and five leave 4.
    const std::pair<int, std::string> cases[] = {{1, "1"}, {2, "1"}, {5, "4"}};
    for (const auto& [entries, number] : cases) {
        gc->playerAgentList.clear();
        for (int i = 0; i < entries; ++i) {
            // The same agent is added again and again, since only the length of the list counts.
            gc->playerAgentList.add(gc->playerAgent);
        }
        EXPECT_EQ(ROZarudire::GetCurrentPlayerNumber(), number) << entries;
    }
}

TEST_F(AnalyticsTest, TheModeFollowsMultiplayerThenCustomContentThenTheDailyRun) {
    EXPECT_EQ(ROZarudire::GetCurrentGameMode(), ROZarudire::GameState::Battle);
    // Each step leaves the earlier switches on, so each new answer shows that its mode outranks
    // those before it.
    gc->sessionDataBig->dailyRun = true;
    EXPECT_EQ(ROZarudire::GetCurrentGameMode(), ROZarudire::GameState::Daily);
    gc->customLevel = true;
    EXPECT_EQ(ROZarudire::GetCurrentGameMode(), ROZarudire::GameState::DIY);
    gc->multiplayerMode = true;
    EXPECT_EQ(ROZarudire::GetCurrentGameMode(), ROZarudire::GameState::Multiplay);
    // Asking for the mode also stores it in the static gameState.
    EXPECT_EQ(ROZarudire::gameState, ROZarudire::GameState::Multiplay);
    gc->multiplayerMode = false;
    gc->customLevel = false;
    gc->sessionDataBig->dailyRun = false;
}

}  // namespace
}  // namespace gorvanth
