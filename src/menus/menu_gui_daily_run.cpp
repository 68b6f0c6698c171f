// The daily run: one run a day that is the same for every player, its character and mutators drawn from the
// universal date; the panel that shows it with a countdown to the next day; and the random mutators that replace
// themselves on every floor.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/io/calendar.h"
#include "engine/io/preferences.h"
#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "net/fake_server_notice.h"
#include "platform/toast_utils.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// A player may start this many daily runs on one local day.
constexpr int kDailyStartsPerDay = 2;
/// The weights of one, two and three mutators: a uniform pick among these.
constexpr int kDailyMutatorCounts[] = {1, 1, 1, 2, 2, 3};
// A uniform pick gives one mutator in three of five cases and two in the other two.
constexpr int kRandomMutatorCounts[] = {1, 1, 1, 2, 2};
/// Draws of a random mutator before the last one drawn is taken as it is.
constexpr int kRandomMutatorDraws = 100;

// The phone's own texts in a Chinese game; every other game shows texts of the name table instead.
constexpr std::string_view kNoNoticePhone = "请校准系统时间或者检查网络\r\n每日活动信息获取失败";
constexpr std::string_view kNoMoreStartsPhone = "今日挑战次数已用完，请明日再来！";
// A notice with this word in its message is refused by noticeServes even if it reports no error.
constexpr std::string_view kCalibrateMark = "校准";

/// The mutators that "RandomMutators" chooses from.
constexpr std::string_view kRandomMutatorPool[] = {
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
    "NoCowards",
};
/// Mutators with a time limit, which the floors with a bomb or a harm on a timer do without.
constexpr std::string_view kTimedMutators[] = {"TimeLimit", "TimeLimitQuestsGiveMoreTime"};
constexpr std::string_view kTimedFeelings[] = {"FindBombs", "HarmAtIntervals"};
/// The mutators that a floor's random choice leaves standing.
constexpr std::string_view kLastingMutators[] = {
    "RandomMutators",
    "NoSlums",
    "NoIndustrial",
    "NoPark",
    "NoDowntown",
    "NoUptown",
    "Endless",
    "Sandbox",
    "RandomLevelThemes",
    "NewCharacterEveryLevel",
    "LevelFeelingsEveryLevel",
    "NoLevelFeelings",
    "ContinuesMode",
    "QuickGame",
};

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(std::string(key), "Interface");
}

std::string separator() {
    return labelColon();
}

// The text is both the seed of the day's draw and the mark by which the clock notices a new day.
// Its fixed width with leading zeros, as in "-04-07" for the seventh of April, is part of the
// seed, so another format would change every day's run.
std::string dateText(const engine::CalendarTime& time) {
    return fmt::format("{:04}-{:02}-{:02}", time.year, time.month, time.day);
}

std::string todayUniversal() {
    return dateText(engine::universalTime());
}

Ref<Label> labelIn(const Ref<Node>& parent, std::string_view name) {
    return componentOf<Label>(findBelow(parent, name));
}

void showToast(std::string_view phoneText, const std::string& desktopText) {
    // The phone's text needs both the phone and a Chinese game; a phone in another language gets
    // the text of the name table.
    ToastUtils::showToast(gc->phoneVersion && gameInChinese() ? std::string(phoneText) : desktopText);
}

// Refuses a mutator that is already chosen and one whose own cancellations name a chosen one. The
// cancellations of those chosen earlier are not looked at.
bool compatible(const Unlock& candidate, std::initializer_list<const std::string*> chosen) {
    for (const std::string* name : chosen) {
        if (candidate.unlockName == *name || candidate.cancellations.contains(*name)) {
            return false;
        }
    }
    return true;
}

/// The next daily mutator: drawn until one goes with those already chosen. A pool without any such entry would draw
/// for ever; then there is none.
std::string drawCompatible(const List<Shared<Unlock>>& pool, std::initializer_list<const std::string*> chosen) {
    bool exists = false;
    for (const Shared<Unlock>& entry : pool) {
        exists = exists || compatible(*entry, chosen);
    }
    if (!exists) {
        return {};
    }
    // Entries that don't fit are drawn again and not filtered out beforehand, so each refusal uses
    // up a number of the generator. Another way of choosing would give other mutators for the same
    // date.
    while (true) {
        const Shared<Unlock> candidate = pool[engine::rng::range(0, pool.size())];
        if (compatible(*candidate, chosen)) {
            return candidate->unlockName;
        }
    }
}

}  // namespace

int MenuGUI::dailyRunSeedHash(std::string_view date) {
    // The classic string hash over the text's pairs of characters, so that every device derives the same seed.
    std::uint32_t first = 5381;
    // Both halves start at 5381. For a text beginning with "20", 5381 * 33 is 177573; the code of
    // "2", 50, turns it into 177559 in the first half, and that of "0", 48, into 177557 in the
    // second.
    std::uint32_t second = 5381;
    for (std::size_t index = 0; index < date.size(); index += 2) {
        first = (first * 33) ^ static_cast<unsigned char>(date[index]);
        // A text of odd length has no partner for its last character, which then counts in the
        // first half only. The date's ten characters make five full pairs.
        if (index + 1 < date.size()) {
            second = (second * 33) ^ static_cast<unsigned char>(date[index + 1]);
        }
    }
    // The sums and products wrap around in unsigned arithmetic, which is defined, whereas signed
    // overflow would not be. The seed can come out negative.
    return static_cast<int>(first + second * 1566083941U);
}

void MenuGUI::PressedDailyRunScreen() {
    // Runs as a routine because the panel may open only after the server's notice has been waited
    // for.
    start(IE_PressedDailyRunScreen(), "IE_PressedDailyRunScreen");
}

void MenuGUI::PressedStartDailyRun() {
    start(IE_PressedStartDailyRun(), "IE_PressedStartDailyRun");
}

namespace {

/// Fetches the server's notice, which vouches for the date. False, after the toast, when none came that serves.
bool noticeServes() {
    // This only reads the last notice, so the caller must have awaited TryToGetNotice just before.
    // A missing notice, one with an error and one with the calibration mark are all refused.
    const std::optional<JsonNotice>& notice = FakeServerNotice::lastNotice;
    if (notice && !notice->hasError && notice->msg.find(kCalibrateMark) == std::string::npos) {
        return true;
    }
    showToast(kNoNoticePhone, interfaceText("DailyRunNoNotice"));
    return false;
}

}  // namespace

Routine MenuGUI::IE_PressedDailyRunScreen() {
    co_await FakeServerNotice::TryToGetNotice();
    if (!noticeServes()) {
        co_return;
    }
    gc->audioHandler->PlayMust(gc->playerAgent, "OpenMenu");
    OpenDailyRunScreen();
}

void MenuGUI::OpenDailyRunScreen() {
    if (!dailyRunScreen) {
        return;
    }
    dailyRunScreen->setActive(true);
    clearHoverMark(curSelected);
    setCurrentSelect(componentOf<Selectable>(findBelow(dailyRunScreenContent, "StartDailyRunButton")));
    instructionText = labelIn(dailyRunScreen, "InstructionText");
    if (instructionText) {
        instructionText->text.clear();
    }

    // The seed is the date's text itself, and DailyRunClock goes on running as long as it isn't
    // empty.
    dailyRunDate = todayUniversal();
    dailyRunSeed = dailyRunDate;
    // From here to the last mutator the order of draws is fixed: character, number of mutators,
    // then the mutators. Any other use of the generator in between would shift the results that
    // follow.
    engine::rng::seed(dailyRunSeedHash(dailyRunDate));
    const Ref<CharacterSelect> select = componentOf<CharacterSelect>(findInScene("CharacterSelectMenu"));
    // The last character of the list is never the day's.
    if (select && !select->slotAgentTypes.empty()) {
        // The upper bound is not included, so a list of ten characters gives the indexes 0 to 8.
        dailyRunCharacter = select->slotAgentTypes[engine::rng::range(0, select->slotAgentTypes.size() - 1)];
    }
    List<Shared<Unlock>> pool;
    // The draws are indexes into this pool, so its order and length shape the day's mutators just
    // as the seed does.
    for (const Shared<Unlock>& unlock : gc->sessionDataBig->challengeUnlocks) {
        if (!unlock->unavailable) {
            pool.add(unlock);
        }
    }
    dailyRunMutatorCount = kDailyMutatorCounts[engine::rng::range(0, std::ssize(kDailyMutatorCounts))];
    // The fields still hold the last opening's mutators, and not every count fills all three
    // again.
    dailyRunMutator.clear();
    dailyRunMutator2.clear();
    dailyRunMutator3.clear();
    if (!pool.empty()) {
        dailyRunMutator = pool[engine::rng::range(0, pool.size())]->unlockName;
    }
    // Each further mutator needs the one before it. If nothing goes with the first, the second
    // stays empty and the third isn't tried, even if the count says three.
    if (dailyRunMutatorCount >= 2 && !dailyRunMutator.empty()) {
        dailyRunMutator2 = drawCompatible(pool, {&dailyRunMutator});
    }
    if (dailyRunMutatorCount == 3 && !dailyRunMutator2.empty()) {
        dailyRunMutator3 = drawCompatible(pool, {&dailyRunMutator, &dailyRunMutator2});
    }
    // The panel can be opened again without having been closed, and two clocks would then write to
    // the same label.
    if (dailyRunClockCoroutine) {
        dailyRunClockCoroutine.stop();
    }
    dailyRunClockCoroutine = start(DailyRunClock(), "DailyRunClock");

    const std::string gap = separator();
    if (const Ref<Label> info = labelIn(dailyRunScreenContent, "DailyRunInfoText")) {
        info->text = interfaceText("Date") + gap + "<color=yellow>" + dailyRunDate + "</color>\n" +
                     interfaceText("Class") + gap + "<color=yellow>" + gc->nameDB->GetName(dailyRunCharacter, "Agent") +
                     "</color>";
    }
    if (const Ref<Label> details = labelIn(dailyRunScreenContent, "DailyRunMutatorDetailsText")) {
        std::string text;
        for (const std::string* mutator : {&dailyRunMutator, &dailyRunMutator2, &dailyRunMutator3}) {
            if (mutator->empty()) {
                continue;
            }
            if (!text.empty()) {
                text += "\n\n";
            }
            // The name table holds the description under the name with "D_" before it: "NoGuns"
            // for the title and "D_NoGuns" for the text.
            text += "<color=yellow>" + gc->nameDB->GetName(*mutator, "Unlock") + "</color>" + gap +
                    gc->nameDB->GetName("D_" + *mutator, "Unlock");
        }
        details->text = text;
    }
}

Routine MenuGUI::DailyRunClock() {
    // The colour tag opened here is closed behind the time in the loop, so the two strings must be
    // changed together.
    const std::string label =
        interfaceText("NextDailyRun") + (gc->chineseVersion ? "：<color=yellow>" : ": <color=yellow>");
    const Ref<Label> clock = labelIn(dailyRunScreenContent, "DailyRunClockText");
    bool firstFrame = true;
    while (firstFrame || !dailyRunSeed.empty()) {
        firstFrame = false;
        const engine::CalendarTime now = engine::universalTime();
        if (clock) {
            // Counts down to midnight of the universal day: at 21:15:30 it shows 02:44:29, and in
            // the last second 00:00:00.
            clock->text =
                fmt::format("{}{:02}:{:02}:{:02}</color>", label, 23 - now.hour, 59 - now.minute, 59 - now.second);
        }
        if (dailyRunDate != dateText(now)) {
            // This routine ends here; the panel's reopening starts the next one.
            dailyRunClockCoroutine = {};
            // The handle has to be empty by now, because closing the panel stops the clock that
            // the handle names, and that would be this very routine while it is still running.
            RestartDailyRun();
            co_return;
        }
        co_await nextFrame();
    }
}

void MenuGUI::RestartDailyRun() {
    logInfo("RestartDailyRun");
    // Opening the panel draws everything afresh, so this pair replaces the old day's date,
    // character and mutators with the new day's.
    CloseDailyRunScreen();
    OpenDailyRunScreen();
}

void MenuGUI::CloseDailyRunScreen() {
    if (dailyRunScreen) {
        dailyRunScreen->setActive(false);
    }
    if (dailyRunScreenContent) {
        for (const Ref<Node>& child : dailyRunScreenContent->children()) {
            clearHoverMark(componentOf<Selectable>(child));
        }
    }
    if (gameStartMenuContent) {
        setCurrentSelect(componentOf<Selectable>(findBelow(gameStartMenuContent, "DailyRunButton")));
    }
    // The handle is tested first because the clock may have emptied it itself on the way to a
    // restart.
    if (dailyRunClockCoroutine) {
        dailyRunClockCoroutine.stop();
    }
    dailyRunClockCoroutine = {};
}

Routine MenuGUI::IE_PressedStartDailyRun() {
    // The notice is fetched again, since the panel may have stood open for a long time after the
    // first check.
    co_await FakeServerNotice::TryToGetNotice();
    if (!noticeServes()) {
        co_return;
    }
    // The count of starts follows the player's own calendar, the run itself the universal one.
    const engine::CalendarTime today = engine::localTime();
    // The year fills the digits from the fifth up, the month the next two and the day the last
    // two, so the ninth of March ends in 0309. Each local day has its own counter, which starts at
    // 0.
    const std::string dayKey = std::to_string(today.year * 10000 + today.month * 100 + today.day);
    // The count includes the start being asked for: the second gives 2 and passes, the third gives
    // 3 and is refused. The new value is stored further down, so refused presses don't count.
    const int starts = prefs::getInt(dayKey, 0) + 1;
    if (starts > kDailyStartsPerDay) {
        showToast(kNoMoreStartsPhone, interfaceText("DailyRunNoMoreStarts"));
        logInfo(gc->phoneVersion && gameInChinese() ? std::string(kNoMoreStartsPhone)
                                                    : interfaceText("DailyRunNoMoreStarts"));
        co_return;
    }
    const std::string started = gc->phoneVersion && gameInChinese()
                                    ? fmt::format("开始今日第{}次挑战", starts)
                                    : fmt::format(fmt::runtime(interfaceText("DailyRunStartNumber")), starts);
    ToastUtils::showToast(started);
    logInfo(started);
    prefs::setInt(dayKey, starts);

    SessionDataBig& session = *gc->sessionDataBig;
    session.dailyRun = true;
    session.dailyRunSeed = dailyRunSeed;
    session.dailyRunDate = dailyRunDate;
    // The character is stored twice, once as the one to play next and once as the one the daily
    // run began with.
    session.newCharacter = dailyRunCharacter;
    session.dailyRunInitialCharacter = dailyRunCharacter;
    prefs::save();
    // The mutators go into the original list as well, because FindRandomMutators keeps on every
    // floor whatever that list contains.
    for (const std::string* mutator : {&dailyRunMutator, &dailyRunMutator2, &dailyRunMutator3}) {
        if (!mutator->empty()) {
            gc->challenges->add(*mutator);
            gc->originalChallenges->add(*mutator);
        }
    }
    *session.challenges = *gc->challenges;
    *session.originalChallenges = *gc->originalChallenges;
    gc->SetDailyRunText();
    PressedStartGame(1);
}

void MenuGUI::PressedDailyRunLeaderboards() {
    // There is no panel behind this button; it only answers with the sound of a refusal.
    gc->audioHandler->PlayMust(gc->playerAgent, "CantDo");
}

void MenuGUI::FindRandomMutators() {
    List<Shared<Unlock>> pool;
    const auto addToPool = [&](std::string_view name) {
        // Names without an unlock of the "Challenge" type drop out quietly, so the pool can be
        // shorter than the table.
        if (const Shared<Unlock> unlock = gc->unlocks->GetUnlock(name, "Challenge")) {
            pool.add(unlock);
        }
    };
    for (std::string_view name : kRandomMutatorPool) {
        addToPool(name);
    }
    const std::string& nextFeeling = gc->sessionData ? gc->sessionData->nextLevelFeeling : std::string();
    // Both the present floor's feeling and the next one's count, so a timed floor on either side
    // keeps the time limits out of the pool.
    const bool timedFloor = std::ranges::find(kTimedFeelings, gc->levelFeeling) != std::end(kTimedFeelings) ||
                            std::ranges::find(kTimedFeelings, nextFeeling) != std::end(kTimedFeelings);
    if (!timedFloor) {
        for (std::string_view name : kTimedMutators) {
            addToPool(name);
        }
    }
    if (pool.empty()) {
        return;
    }
    const int count = kRandomMutatorCounts[engine::rng::range(0, std::ssize(kRandomMutatorCounts))];
    const List<std::string>& active = *gc->challenges;
    Shared<Unlock> first;
    // Looks for a mutator that isn't active yet. The limit on the draws ends the search even when
    // the whole pool is active already.
    for (int draw = 0; draw < kRandomMutatorDraws; ++draw) {
        first = pool[engine::rng::range(0, pool.size())];
        if (!active.contains(first->unlockName)) {
            break;
        }
    }
    Shared<Unlock> second;
    if (count == 2) {
        for (int draw = 0; draw < kRandomMutatorDraws; ++draw) {
            second = pool[engine::rng::range(0, pool.size())];
            // The second must differ from the first, must not cancel it and must not be active
            // yet.
            const bool fits = second->unlockName != first->unlockName &&
                              !second->cancellations.contains(first->unlockName) &&
                              !active.contains(second->unlockName);
            if (fits) {
                break;
            }
        }
    }
    // A client draws as the server does, so that the generator stays in step, and changes nothing.
    if (!gc->serverPlayer) {
        return;
    }
    const List<std::string>& original = *gc->originalChallenges;
    // The survivors are gathered in a list of their own, because active refers to the very list
    // that is replaced below.
    List<std::string> kept;
    for (const std::string& name : active) {
        // A mutator stays if it is in the table, has "NoD_" anywhere in its name or was there from
        // the start. One that an earlier floor drew, such as "NoGuns", meets none of these and
        // makes room for the new choice.
        const bool lasting = std::ranges::find(kLastingMutators, name) != std::end(kLastingMutators) ||
                             name.find("NoD_") != std::string::npos || original.contains(name);
        if (lasting) {
            kept.add(name);
        }
    }
    kept.add(first->unlockName);
    // The second is empty when the count was one.
    if (second) {
        kept.add(second->unlockName);
    }
    *gc->challenges = kept;
    *gc->sessionDataBig->challenges = *gc->challenges;
    *gc->sessionDataBig->originalChallenges = *gc->originalChallenges;
    // The text is refreshed last, after the game's and the session's lists hold the new mutators.
    gc->SetDailyRunText();
}

}  // namespace gorvanth
