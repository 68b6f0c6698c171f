/*
 * Tests a clock that estimates the server's time from occasional answers and decides from it which
 * events are running. A replaced notice request feeds scripted timestamps to the manager and
 * records when each request was made, so the tests can check both the estimate and the spacing of
 * retries and resyncs. The manager is a singleton with static state, so a test that wants a fresh
 * one must destroy the previous one first.
 */
#include "progression/game_event_manager.h"

#include <string>
#include <vector>

#include "net/network_checker.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

/// A notice service that answers each request at once with the next of its timestamps ("" for an error).
class ServerClockTest : public EngineTest {
protected:
    ServerClockTest() {
        // The hook is static and the lambda captures this fixture. The handler is called before
        // any suspension in the body, so no waiting for an answer is mixed into the measured gaps.
        GameEventManager::noticeRequest = [this](std::function<void(const JsonNotice&)> handler) -> Routine {
            requestTimes.push_back(Time::realTime());
            // Once the list is used up, every further request counts as an error. A test must
            // supply one answer for each request that it expects to succeed.
            const std::string answer = next < answers.size() ? answers[next++] : "";
            handler(JsonNotice{.hasError = answer.empty(), .timestamp = answer});
            co_return;
        };
    }
    ~ServerClockTest() override {
        // The hook points into this fixture and would dangle after it; the network flag is static
        // too and would reach the next test.
        GameEventManager::noticeRequest = {};
        NetworkChecker::IsWeakNetwork = false;
    }

    // Runs the one frame in which the manager starts and makes its first request, so answers must
    // be filled in before this call.
    Ref<GameEventManager> makeManager() {
        const Ref<Node> holder = Node::create("GameEventManager");
        const Ref<GameEventManager> manager = holder->add<GameEventManager>();
        runFrames(1);
        return manager;
    }

    std::vector<std::string> answers;
    std::size_t next = 0;
    std::vector<float> requestTimes;
};

TEST_F(ServerClockTest, AnAnswerSetsTheEstimateWhichThenFollowsRealTimeAlsoWhilePaused) {
    answers = {"1700000000000"};
    makeManager();
    EXPECT_TRUE(GameEventManager::Instance()->IsTimeValid());
    EXPECT_EQ(GameEventManager::GetServerTimestamp(), 1700000000000);

    Time::setTimeScale(0);
    runFor(3s);
    Time::setTimeScale(1);
    const std::int64_t grown = GameEventManager::GetServerTimestamp() - 1700000000000;
    // About 3000 ms are due, though game time stood still. The range allows for an estimate up to
    // a second behind.
    EXPECT_GE(grown, 2000);
    EXPECT_LE(grown, 3100);

    NetworkChecker::IsWeakNetwork = true;
    // A weak network hides the estimate behind -1 and 0 but does not discard it: the sync flag
    // stays true.
    EXPECT_EQ(GameEventManager::GetServerTimestamp(), -1);
    EXPECT_EQ(GameEventManager::GetServerTime(), 0);
    EXPECT_TRUE(GameEventManager::IsTimeSyncValid);
}

TEST_F(ServerClockTest, FailedAnswersAreRetriedAfterFourEightAndSixteenSecondsThenTheClockStaysInvalidUntilForced) {
    // Four kinds of unusable answer: an error, no number, a negative number, and digits followed
    // by a letter. Each must count as a failure and not be read in part, as 12 for the last.
    answers = {"", "oops", "-5", "12x"};
    const Ref<GameEventManager> manager = makeManager();
    EXPECT_EQ(GameEventManager::GetServerTimestamp(), -1);
    // The first request and its three retries take 4 + 8 + 16 = 28 s, so 40 s also show that no
    // fifth one follows.
    runFor(40s);
    ASSERT_EQ(requestTimes.size(), 4U);
    const float gaps[] = {4, 8, 16};
    for (int retry = 0; retry < 3; ++retry) {
        EXPECT_NEAR(requestTimes[retry + 1] - requestTimes[retry], gaps[retry], 0.1F) << retry;
    }
    EXPECT_FALSE(GameEventManager::IsTimeSyncValid);

    // Neither the hourly loop nor the tracker asks again on its own.
    runFor(30s);
    EXPECT_EQ(requestTimes.size(), 4U);

    // Four answers are used up, so this one lands at index 4, just where the forced request reads
    // next.
    answers.push_back("5000");
    manager->ForceSync();
    runFrames(1);
    EXPECT_EQ(requestTimes.size(), 5U);
    EXPECT_EQ(GameEventManager::GetServerTimestamp(), 5000);
}

TEST_F(ServerClockTest, TheClockAsksAgainAtTheNextFullHourOrAfterFiveMinutesOfDrift) {
    // 10:59:59.900 UTC on some day: the hour turns in 0.1 s, which the loop rounds up.
    answers = {"1699959599900", "1699959600300", "1699963200000"};
    makeManager();
    runFor(0.2s);
    // The hour turned at 0.1 s, yet nothing has been asked at 0.2 s; the request is due near 0.25
    // s.
    EXPECT_EQ(requestTimes.size(), 1U);
    runFor(0.1s);
    ASSERT_EQ(requestTimes.size(), 2U);
    EXPECT_NEAR(requestTimes[1] - requestTimes[0], 0.25F, 0.02F);
    // This answer lies 300 ms past the full hour, so the next hour is 3599.7 s away. A request
    // about 300 s from now can only come from the drift rule.
    EXPECT_EQ(GameEventManager::CurrentEstimatedServerTime, 1699959600300);

    // Long before the next hour, five minutes of drift ask again.
    runFor(299s);
    EXPECT_EQ(requestTimes.size(), 2U);
    runFor(2s);
    ASSERT_EQ(requestTimes.size(), 3U);
    EXPECT_EQ(GameEventManager::GetServerTimestamp(), 1699963200000);
}

TEST_F(ServerClockTest, RetryDelaysDoubleUpToTheirCapAndASecondManagerGoesAway) {
    // No answer: the first retry waits.
    const Ref<GameEventManager> manager = makeManager();
    EXPECT_FLOAT_EQ(manager->CalculateExponentialDelay(), 4);
    // The cap applies after the doubling formula: the first delay of 4 s is cut to 3.
    manager->maxRetryDelay = 3;
    EXPECT_FLOAT_EQ(manager->CalculateExponentialDelay(), 3);

    const Ref<Node> second = Node::create("Another");
    second->add<GameEventManager>();
    runFrames(2);
    // The newcomer destroys its own node, which empties this reference, and the first manager
    // stays the instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(GameEventManager::Instance(), manager);
}

// The courier's skin events follow the server's calendar, never the device's, and run in whole months.
TEST_F(ServerClockTest, SkinEventsRunInTheirMonthsOfTheServersTimeAndNotWithoutIt) {
    struct Row {
        const char* utc;
        std::string timestamp;
        bool summer;
        bool fall;
    };
    // The rows sit on both sides of each change, one millisecond apart at the start of June and of
    // September. Summer covers June to August, fall September to November; the start of December
    // belongs to neither.
    const Row rows[] = {
        {"2026-05-31 23:59:59.999", "1780271999999", false, false}, {"2026-06-01 00:00", "1780272000000", true, false},
        {"2026-08-31 23:59:59.999", "1788220799999", true, false},  {"2026-09-01 00:00", "1788220800000", false, true},
        {"2026-11-30 12:00", "1796040000000", false, true},         {"2026-12-01 00:00", "1796083200000", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.utc);
        answers = {row.timestamp};
        next = 0;
        const Ref<GameEventManager> manager = makeManager();
        EXPECT_EQ(manager->IsEventActive("summerskin"), row.summer);
        EXPECT_EQ(manager->IsEventActive("fallskin"), row.fall);
        EXPECT_FALSE(manager->IsEventActive("winterskin"));
        EXPECT_FALSE(manager->IsEventActive(""));
        // Without this the next row's manager would be the second one and remove itself, leaving
        // the old time in force.
        destroy(manager->node());
        runFrames(1);
    }

    // In summer, but with no answer yet and then on a weak network.
    answers = {""};
    next = 0;
    const Ref<GameEventManager> manager = makeManager();
    EXPECT_FALSE(manager->IsEventActive("summerskin"));
    answers = {"1780272000000"};
    next = 0;
    // The answers were replaced and the index set back, so this request gets the first instant of
    // June 2026.
    manager->ForceSync();
    runFor(5s);
    ASSERT_TRUE(manager->IsEventActive("summerskin"));
    NetworkChecker::IsWeakNetwork = true;
    EXPECT_FALSE(manager->IsEventActive("summerskin"));
}

}  // namespace
}  // namespace gorvanth
