// The daily run: the same run for everyone on one universal date, its panel and countdown, the limit of starts per
// local day, the refusal without the server's notice, and the random mutators of each floor.
#include <chrono>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/calendar.h"
#include "engine/io/preferences.h"
#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/toast.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"
#include "net/fake_server_notice.h"
#include "platform/services_link.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

// Pins the game's calendar to chosen universal moments, noon unless an hour is given, and checks
// what the daily-run panel draws, shows and hands to the session. The run follows the universal
// date, while starts are counted in the preferences under the local date. Opening the panel
// directly needs no notice, but the pressed routines wait for the notice service, whose answer the
// tests set or leave unreachable. The last tests leave the panel aside and call FindRandomMutators
// on the challenge lists with a seeded generator.
std::chrono::sys_seconds utcMoment(int year, unsigned month, unsigned day, int hour = 12, int minute = 0,
                                   int second = 0) {
    namespace time = std::chrono;
    return time::sys_days(time::year_month_day(time::year(year), time::month(month), time::day(day))) +
           time::hours(hour) + time::minutes(minute) + time::seconds(second);
}

class DailyRunTest : public GameTest {
protected:
    void TearDown() override {
        // The pinned calendar, the prepared notice and the service address are not members of the
        // fixture and would carry over into the next test, so they are put back before the base
        // class tears down.
        engine::setCalendarNow(std::nullopt);
        FakeServerNotice::lastNotice.reset();
        ServicesLink::useAddress("");
        GameTest::TearDown();
    }

    static MenuGUI& menu() { return *gc->menuGUI; }

    static std::string text(std::string_view label) {
        return componentOf<Label>(findBelow(menu().dailyRunScreenContent, label))->text;
    }

    /// The day's run as the panel draws it.
    struct DrawnRun {
        std::string character;
        std::string mutators[3];
        // How many mutators the day asks for, not how many were found. With a pool of one it can
        // be 2 or more while the later slots stay empty.
        int count = 0;
        // The defaulted comparison goes through the array element by element, so two runs are
        // equal only if the mutators also come in the same order.
        bool operator==(const DrawnRun&) const = default;
    };

    // Copies the values out of the menu, so a run taken before the panel closes can be compared
    // with what a later opening draws.
    static DrawnRun drawn() {
        const MenuGUI& m = menu();
        return {
            m.dailyRunCharacter, {m.dailyRunMutator, m.dailyRunMutator2, m.dailyRunMutator3}, m.dailyRunMutatorCount};
    }

    // An "ok" message lets a start go through. The refusal test sets a different message and gets
    // no run.
    static void noticeServes() { FakeServerNotice::lastNotice = JsonNotice{.msg = "ok"}; }

    /// Until the opening or the start has ended, which first asks the notice service and waits for its answer in
    /// real time. Other requests of the game may still be on their way, and a toast lasts only so many frames.
    void waitForTheNotice(const RoutineHandle& routine) {
        // The limit is in real time because the answer comes from outside the frame loop. A
        // routine that has not ended within 20 seconds fails the wait.
        ASSERT_TRUE(runFramesUntil([routine] { return !routine.running(); }, wallClockLimit(20s)));
        runFrames(1);
    }

    // Packs the local date into one number used as a preference key: 1 June 2025 gives 2025 *
    // 10000 + 6 * 100 + 1, which is "20250601". Being local, it can name another day than the
    // run's universal date.
    static std::string todayKey() {
        const engine::CalendarTime today = engine::localTime();
        return std::to_string(today.year * 10000 + today.month * 100 + today.day);
    }
};

TEST(DailyRunSeed, TheDateTextHashesAsEveryDeviceHashesIt) {
    // The expected number is written out because the hash must not change: a device with a
    // different hash would draw a different run for the same date.
    EXPECT_EQ(MenuGUI::dailyRunSeedHash("2025-06-01"), 2066045386);
    EXPECT_NE(MenuGUI::dailyRunSeedHash("2025-06-02"), MenuGUI::dailyRunSeedHash("2025-06-01"));
}

TEST_F(DailyRunTest, TheDaysRunIsTheSameAtEveryOpeningAndTheCountdownRunsToUniversalMidnight) {
    startOnTitle();
    engine::setCalendarNow(utcMoment(2025, 6, 1, 13, 20, 5));
    menu().OpenGameStartMenu();
    menu().OpenDailyRunScreen();
    EXPECT_EQ(selected(), "StartDailyRunButton");
    EXPECT_EQ(menu().dailyRunDate, "2025-06-01");
    EXPECT_TRUE(text("DailyRunInfoText").starts_with("Date: <color=yellow>2025-06-01</color>\n"))
        << text("DailyRunInfoText");
    const List<std::string>& characters =
        componentOf<CharacterSelect>(findInScene("CharacterSelectMenu"))->slotAgentTypes;
    ASSERT_GT(characters.size(), 1);
    EXPECT_TRUE(characters.contains(menu().dailyRunCharacter));
    // Sharpens the check before it: the character must be one of the slots, but not the one in the
    // last slot.
    EXPECT_NE(menu().dailyRunCharacter, characters[characters.size() - 1]) << "the last character is never drawn";
    const DrawnRun first = drawn();
    ASSERT_GE(first.count, 1);
    ASSERT_LE(first.count, 3);
    // One block per mutator, separated by an empty line.
    const std::string details = text("DailyRunMutatorDetailsText");
    // Counting starts at one because blocks outnumber the separators by one: two empty lines make
    // three blocks. The search resumes two characters on, past the separator just found.
    int blocks = 1;
    for (std::size_t at = details.find("\n\n"); at != std::string::npos; at = details.find("\n\n", at + 2)) {
        ++blocks;
    }
    EXPECT_EQ(blocks, first.count);
    runFrames(1);
    // From 13:20:05 to midnight there are 10:39:55 left, and the clock shows one second less. It
    // counts to 23:59:59, the last second of the universal day.
    EXPECT_EQ(text("DailyRunClockText"), "Next run in: <color=yellow>10:39:54</color>");

    menu().CloseDailyRunScreen();
    EXPECT_EQ(selected(), "DailyRunButton");
    // Puts the shared generator into another state between the two openings. A run that depended
    // on that state could come out differently the second time.
    engine::rng::seed(12345);
    menu().OpenDailyRunScreen();
    EXPECT_EQ(drawn(), first) << "the run comes from the date alone";
}

TEST_F(DailyRunTest, AtUniversalMidnightTheOpenPanelDrawsTheNextDaysRun) {
    startOnTitle();
    engine::setCalendarNow(utcMoment(2025, 6, 1, 23, 59, 59));
    menu().OpenDailyRunScreen();
    runFrames(1);
    EXPECT_EQ(text("DailyRunClockText"), "Next run in: <color=yellow>00:00:00</color>");
    engine::setCalendarNow(utcMoment(2025, 6, 2, 0, 0, 1));
    // The panel is neither closed nor reopened. Running frames is enough for it to see the new
    // date and redraw.
    runFrames(2);
    EXPECT_EQ(menu().dailyRunDate, "2025-06-02");
    EXPECT_TRUE(menu().dailyRunScreen->activeSelf());
    EXPECT_EQ(text("DailyRunClockText"), "Next run in: <color=yellow>23:59:58</color>");
}

TEST_F(DailyRunTest, APoolWithoutACompatibleSecondMutatorStopsAtTheFirst) {
    startOnTitle();
    List<Shared<Unlock>>& unlocks = gc->sessionDataBig->challengeUnlocks;
    List<Shared<Unlock>> only;
    // Keeps just the first unlock that is available, so the pool has one mutator to give and
    // nothing to pair it with.
    for (const Shared<Unlock>& unlock : unlocks) {
        if (!unlock->unavailable && only.empty()) {
            only.add(unlock);
        }
    }
    ASSERT_FALSE(only.empty());
    unlocks = only;
    bool drewMore = false;
    for (unsigned day = 1; day <= 12; ++day) {
        engine::setCalendarNow(utcMoment(2025, 6, day));
        menu().OpenDailyRunScreen();
        // Remembers whether any day asked for a second mutator. Without such a day the empty slots
        // would prove nothing about a pool that has run out.
        drewMore = drewMore || menu().dailyRunMutatorCount >= 2;
        EXPECT_EQ(menu().dailyRunMutator, only[0]->unlockName);
        EXPECT_TRUE(menu().dailyRunMutator2.empty());
        EXPECT_TRUE(menu().dailyRunMutator3.empty());
        menu().CloseDailyRunScreen();
    }
    EXPECT_TRUE(drewMore) << "some day of these asks for more than one mutator";
}

TEST_F(DailyRunTest, WithoutTheServersNoticeNeitherThePanelNorTheRunStarts) {
    startOnTitle();
    // Nothing listens there: the notice service cannot be reached.
    ServicesLink::useAddress("http://127.0.0.1:1");
    // Goes through the routine behind the button, which asks for the notice first.
    // OpenDailyRunScreen, used by the other tests, opens the panel without asking.
    waitForTheNotice(menu().start(menu().IE_PressedDailyRunScreen()));
    EXPECT_FALSE(menu().dailyRunScreen->activeSelf());
    ASSERT_FALSE(engine::Toast::pending().empty());
    EXPECT_EQ(engine::Toast::pending().last(),
              "The day's run could not be fetched. Check the system clock or the network.");

    // This time an answer does come, but it asks for the clock to be set right instead of saying
    // "ok", and the start is refused.
    FakeServerNotice::lastNotice = JsonNotice{.msg = "请校准时间"};
    waitForTheNotice(menu().start(menu().IE_PressedStartDailyRun()));
    EXPECT_FALSE(gc->sessionDataBig->dailyRun);
    // A refused start must not use up one of the day's attempts, so the count stays at its default
    // of 0.
    EXPECT_EQ(prefs::getInt(todayKey(), 0), 0);
}

TEST_F(DailyRunTest, TheThirdStartOfALocalDayIsRefused) {
    for (const auto& [chinese, refusal] : {std::pair{false, "You have played today's runs. Come back tomorrow!"},
                                           std::pair{true, "今日挑战次数已用完，请明日再来！"}}) {
        startOnTitle({.edition = Edition::Phone, .chinese = chinese});
        // With the notice answering "ok", the refusal that follows can only come from the count of
        // starts.
        noticeServes();
        menu().OpenDailyRunScreen();
        // Stands for two starts already made today. The third is turned away, and the count stays
        // at 2 instead of rising to 3.
        prefs::setInt(todayKey(), 2);
        waitForTheNotice(menu().start(menu().IE_PressedStartDailyRun()));
        EXPECT_EQ(engine::Toast::pending().last(), refusal);
        EXPECT_EQ(prefs::getInt(todayKey(), 0), 2);
        EXPECT_FALSE(gc->sessionDataBig->dailyRun);
    }
}

TEST_F(DailyRunTest, AStartHandsTheDaysRunToTheSessionAndCountsIt) {
    startOnTitle();
    noticeServes();
    engine::setCalendarNow(utcMoment(2025, 6, 1));
    menu().OpenDailyRunScreen();
    // Taken before the start, so the session is compared with what the panel showed to the player.
    const DrawnRun run = drawn();
    waitForTheNotice(menu().start(menu().IE_PressedStartDailyRun()));
    EXPECT_EQ(engine::Toast::pending().last(), "Today's run, attempt 1");
    EXPECT_EQ(prefs::getInt(todayKey(), 0), 1);
    const SessionDataBig& session = *gc->sessionDataBig;
    EXPECT_TRUE(session.dailyRun);
    EXPECT_EQ(session.dailyRunDate, "2025-06-01");
    EXPECT_EQ(session.dailyRunSeed, "2025-06-01");
    EXPECT_EQ(session.newCharacter, run.character);
    EXPECT_EQ(session.dailyRunInitialCharacter, run.character);
    for (const std::string& mutator : run.mutators) {
        // A day may ask for fewer than three mutators, and the slots it leaves empty have nothing
        // to look for in the lists.
        if (!mutator.empty()) {
            EXPECT_TRUE(session.challenges->contains(mutator)) << mutator;
            EXPECT_TRUE(session.originalChallenges->contains(mutator)) << mutator;
        }
    }
    EXPECT_TRUE(session.startedGame);
}

TEST_F(DailyRunTest, RandomMutatorsReplaceTheFloorsMutatorsOnTheServerOnly) {
    startOnTitle();
    // Puts the lists and the generator back to the same state before each half, so that the
    // client's and the server's passes can be compared.
    const auto prepare = [] {
        *gc->challenges = {"RandomMutators", "NoSlums", "NoD_Thing", "NoGuns", "Kept"};
        *gc->originalChallenges = {"Kept"};
        engine::rng::seed(77);
    };
    prepare();
    gc->serverPlayer = false;
    gc->menuGUI->FindRandomMutators();
    EXPECT_EQ(*gc->challenges, List<std::string>({"RandomMutators", "NoSlums", "NoD_Thing", "NoGuns", "Kept"}));
    // The next number from the generator tells how far the call moved it. The server's half has to
    // arrive at the same number from the same seed.
    const int clientNext = engine::rng::range(0, 1000000);

    prepare();
    gc->serverPlayer = true;
    gc->menuGUI->FindRandomMutators();
    // The client leaves its list alone but still uses up the same draws, so both sides continue
    // from the same place in the generator.
    EXPECT_EQ(engine::rng::range(0, 1000000), clientNext) << "a client draws as the server does";
    const List<std::string>& now = *gc->challenges;
    // Four entries stay: "RandomMutators", "NoSlums", "NoD_Thing" and "Kept". One or two drawn
    // ones follow, which makes five or six.
    ASSERT_GE(now.size(), 5);
    ASSERT_LE(now.size(), 6);
    EXPECT_EQ(now[0], "RandomMutators");
    EXPECT_EQ(now[1], "NoSlums");
    EXPECT_EQ(now[2], "NoD_Thing");
    // "NoGuns" stood before "Kept" and is gone, as it is not among the original challenges.
    // "NoSlums" and "NoD_Thing" are not among them either, yet they stay.
    EXPECT_EQ(now[3], "Kept");
    EXPECT_EQ(*gc->sessionDataBig->challenges, now);
}

/// "RandomMutators" with every mutator that it may draw but the time limits already on.
const List<std::string> kEveryUntimedMutatorOn = {"RandomMutators",
                                                  "NoGuns",
                                                  "NoMelee",
                                                  "RocketLaunchers",
                                                  "InfiniteAmmo",
                                                  "InfiniteAmmoNormalWeapons",
                                                  "InfiniteMeleeDurability",
                                                  "HalfHealth",
                                                  "FullHealth",
                                                  "EveryoneHatesYou",
                                                  "SpeedUp",
                                                  "ZombieMutator",
                                                  "VeskVision",
                                                  "ExplodingBodies",
                                                  "NoCops",
                                                  "MixedUpLevels",
                                                  "SupercopsReplaceCops",
                                                  "ManyWerewolf",
                                                  "HighCost",
                                                  "AssassinsEveryLevel",
                                                  "DoctorsMoreImportant",
                                                  "BigKnockbackForAll",
                                                  "NoCowards"};

// With every untimed mutator already on, the draws can only find a new one among the time limits; a floor with a bomb
// or a harm on a timer has none of them, and takes the last draw although it repeats an active mutator.
TEST_F(DailyRunTest, RandomMutatorsLeaveTheTimeLimitsToFloorsWithoutATimerOfTheirOwn) {
    startOnTitle();
    gc->serverPlayer = true;
    const auto drawnWith = [](const std::string& feeling) {
        *gc->challenges = kEveryUntimedMutatorOn;
        // With no original challenges, the mutators switched on above do not survive the call, so
        // what remains besides "RandomMutators" is what was drawn.
        gc->originalChallenges->clear();
        gc->levelFeeling = feeling;
        // The same seed for every feeling, so a difference between the results comes from the
        // feeling alone.
        engine::rng::seed(5);
        gc->menuGUI->FindRandomMutators();
        std::vector<std::string> drawn;
        for (const std::string& name : *gc->challenges) {
            if (name != "RandomMutators") {
                drawn.push_back(name);
            }
        }
        return drawn;
    };
    const auto timed = [](const std::vector<std::string>& names) {
        return std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("TimeLimit"); });
    };
    for (const char* feeling : {"FindBombs", "HarmAtIntervals"}) {
        const std::vector<std::string> drawn = drawnWith(feeling);
        // Even with nothing new to find, a mutator is still drawn, so the list may not be empty.
        // This also keeps the count of zero time limits from passing on an empty list.
        ASSERT_FALSE(drawn.empty()) << feeling;
        EXPECT_EQ(timed(drawn), 0) << feeling;
    }
    const std::vector<std::string> drawn = drawnWith("");
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(drawn[0].starts_with("TimeLimit")) << "an ordinary floor finds a new one: " << drawn[0];
    gc->levelFeeling.clear();
}

TEST_F(DailyRunTest, RandomMutatorsWithoutAnyChallengeToDrawChangeNothing) {
    startOnTitle();
    gc->sessionDataBig->unlocks.clear();
    *gc->challenges = {"RandomMutators", "NoGuns"};
    // Runs as the server, because a client leaves the list unchanged in any case and would prove
    // nothing about the empty pool.
    gc->serverPlayer = true;
    gc->menuGUI->FindRandomMutators();
    // Even "NoGuns" stays, which a successful draw removes when it is not an original challenge:
    // with nothing to draw, the old mutators are not cleared either.
    EXPECT_EQ(*gc->challenges, List<std::string>({"RandomMutators", "NoGuns"}));
}

}  // namespace
}  // namespace gorvanth
