/*
 * Runs a level's countdown: StartClock picks the starting time from the level feeling or the
 * time-limit challenges, onUpdate counts down and redraws, and RunOut brings the consequence at
 * 0:00. The server takes the frame time off timeLeft and publishes whole seconds through its
 * player's objectMultAgent; a client copies that number into timeLeft and must first find the
 * host's agent. ChangeClockTime turns timeLeft into text and compares it with prevMinutes and
 * prevSeconds to start the flash, whose coroutine also plays the ticks. While countingDown is
 * false, onUpdate does nothing.
 */
#include "hud/widgets/clock.h"

#include <fmt/format.h>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "level/level_feelings.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "quests/quest.h"
#include "quests/quests.h"

namespace gorvanth {

namespace {

/// What the one-byte published time can carry.
constexpr int kMostPublished = 255;
// Just under 21, so that rounding down shows 0:20 for nearly a full second; 21 itself would show
// 0:21 for one frame.
constexpr float kHarmInterval = 20.999F;
constexpr float kFindBombsTime = 179.999F;
/// From this second down the clock is red and large.
constexpr int kLastSeconds = 30;
constexpr Vec3 kNormalScale{0.5F, 0.5F, 1};
constexpr Vec3 kLastSecondsScale{0.75F, 0.75F, 1};
constexpr Color kLastSecondsColor = Color::red();
constexpr float kTopY = 464;
constexpr float kSpeedRunTimerRoom = -40;

const std::initializer_list<std::string_view> kTimeLimits = {"TimeLimit", "TimeLimit2", "TimeLimitQuestsGiveMoreTime"};

bool hasChallenge(std::string_view challenge) {
    return gc->challenges->contains(std::string(challenge));
}

// Looks at the challenges alone, not at the level type; StartClock and tickOf test for a Normal
// level themselves.
bool anyTimeLimit() {
    return std::ranges::any_of(kTimeLimits, hasChallenge);
}

/// The level's missions that nobody hands out.
int giverlessMissions() {
    int count = 0;
    for (const Shared<Quest>& quest : gc->quests->unchangingQuestList) {
        count += quest->hasQuestGiver ? 0 : 1;
    }
    return count;
}

// Rounds down, so 135 seconds give 2 here and 15 from secondsOf.
std::string minutesOf(float time) {
    return fmt::format("{}", floorToInt(time / 60));
}

std::string secondsOf(float time) {
    return fmt::format("{:02}", floorToInt(std::fmod(time, 60.0F)));
}

// The previous time is empty until the first redraw, and std::stoi throws on empty text, so empty
// counts as 0.
int numberOf(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

/// A room server's own player hides out of play, and its time never stops.
bool everyPlayerStopsTime() {
    // An empty player list also gives true, which holds a time-limit clock still.
    return !gc->playerAgentList.any(
        [](const Ref<Agent>& agent) { return !agent->stopTime && !RoomServer::IsServerPlayer(*agent); });
}

/// The sound of the second that just ended, if it has one.
std::string_view tickOf(int second) {
    const bool harm = gc->levelFeeling == "HarmAtIntervals";
    const bool bombs = gc->levelFeeling == "FindBombs";
    if (harm && second >= 2 && second <= 4) {
        return "Countdown";
    }
    // Must come before the range below, which also contains 2.
    if (bombs && second == 2) {
        return "CountdownEnd";
    }
    if (bombs && second >= 2 && second <= 21) {
        return "Countdown";
    }
    if (second == 1 && (bombs || anyTimeLimit())) {
        return "CountdownEnd";
    }
    if (anyTimeLimit() && gc->levelType == "Normal" && second >= 2 && second <= 21) {
        return "Countdown";
    }
    // Empty means no sound; clockFlash tests for it.
    return {};
}

}  // namespace

void Clock::onStart() {
    clockText = node()->childAt(0)->get<Label>();
    canvasGroup = get<CanvasGroup>();
    tr = node();
}

void Clock::StartClock() {
    if (gc->levelEditing) {
        node()->setActive(false);
    }
    // A client needs the host's agent before it can show a time; the search runs on while the rest
    // of the set-up goes ahead.
    if (!serverAgent && !gc->serverPlayer) {
        start(FindServerAgent(), "FindServerAgent");
    }
    const bool normalLevel = gc->levelType == "Normal";
    bool shown = true;
    bool capped = true;
    // A level feeling wins over the challenges. These two branches set the time but leave
    // countingDown as it is. The emptied text makes the first redraw start a flash.
    if (gc->levelFeeling == "HarmAtIntervals") {
        timeLeft = kHarmInterval;
        clockText->text.clear();
    } else if (gc->levelFeeling == "FindBombs") {
        timeLeft = kFindBombsTime;
        clockText->text.clear();
    } else if (hasChallenge("TimeLimit") && normalLevel) {
        // With two giverless missions this is 225 seconds, or 3:45; with three it is 270, which
        // the cap below cuts to 255.
        timeLeft = 135 + 45 * giverlessMissions();
        countingDown = true;
    } else if (hasChallenge("TimeLimit2") && normalLevel) {
        timeLeft = 45 + 45 * giverlessMissions();
        countingDown = true;
    } else if (hasChallenge("TimeLimitQuestsGiveMoreTime") && normalLevel) {
        timeLeft = 90;
        countingDown = true;
        capped = false;
    } else {
        shown = false;
    }
    // A level that ends without a clock hides it; the next one that has one shows it again.
    if (!gc->levelEditing) {
        node()->setActive(shown);
    }
    if (capped && timeLeft > kMostPublished) {
        timeLeft = kMostPublished;
    }
}

void Clock::StopClock() {
    // Done before the local clock stops. timeLeft and reachedZero keep their values.
    if (gc->multiplayerMode && gc->serverPlayer) {
        gc->playerAgent->objectMult->StopClock();
    }
    countingDown = false;
    node()->setActive(false);
}

void Clock::AddMoreTime(int numSeconds, bool showStatusText, Ref<Agent> myAgent) {
    // Time that has run out cannot be bought back.
    if (timeLeft <= 0) {
        return;
    }
    // No cap here: 250 plus 45 gives 295 on the host, while 255 is published.
    timeLeft += static_cast<float>(numSeconds);
    clockFlashing = false;
    clockText->color = Color::white();
    ChangeClockTime();
    if (showStatusText) {
        start(AddMoreTimeStatusText(numSeconds), "AddMoreTimeStatusText");
    }
}

void Clock::onUpdate() {
    if (!countingDown) {
        return;
    }
    if (!gc->serverPlayer) {
        // Until the host's agent is found the text stays empty, so the first real time starts a
        // flash.
        if (!serverAgent) {
            clockText->text.clear();
            return;
        }
        timeLeft = static_cast<float>(serverAgent->objectMultAgent->clockTime());
    }
    // Taken before the time is reduced, so the test for 0:00 below judges the same value that this
    // frame shows.
    const std::string minutes = minutesOf(timeLeft);
    const std::string seconds = secondsOf(timeLeft);
    ChangeClockTime();
    if (gc->serverPlayer) {
        // Time added during a level can pass what the published byte holds; clients then see the most it can.
        gc->playerAgent->objectMultAgent->setClockTime(clamp(floorToInt(timeLeft), 0, kMostPublished));
        // The two level feelings count on even when the players stop time; a time limit waits
        // while everyone in play does.
        const bool feeling = oneOf(gc->levelFeeling, {"HarmAtIntervals", "FindBombs"});
        if (!reachedZero && (feeling || !everyPlayerStopsTime())) {
            timeLeft -= Time::deltaTime();
        }
        // The time is rounded down, so this is met as soon as less than a second is left, for
        // example at 0.98.
        if (minutes == "0" && seconds == "00" && !reachedZero) {
            RunOut();
        }
    }
    // Place divides by the time scale, so it must not run while that is zero.
    if (Time::timeScale() > 0) {
        Place();
    }
}

void Clock::RunOut() {
    // The interval starts again and reachedZero stays false, so the harm repeats. Text and
    // published time are set at once, instead of leaving 0:00 up until the next frame.
    if (gc->levelFeeling == "HarmAtIntervals") {
        gc->levelFeelingsScript->HarmAtInterval();
        timeLeft = kHarmInterval;
        clockText->text = minutesOf(timeLeft) + ":20";
        gc->playerAgent->objectMultAgent->setClockTime(20);
    } else if (gc->levelFeeling == "FindBombs") {
        timeLeft = 0;
        // Ends the countdown in onUpdate and keeps RunOut from being called again.
        reachedZero = true;
        gc->levelFeelingsScript->FindBombsExplode();
    } else if (anyTimeLimit()) {
        timeLeft = 0;
        reachedZero = true;
        if (!gc->timer->reachedTimeLimit) {
            // The death by one's own hand is then put down to the clock.
            const Ref<Agent> first = gc->playerAgent;
            // Suicide comes first and the cause is written after it. In coop and four-player games
            // the others just receive the same cause; Suicide is not called on them here.
            first->Suicide();
            first->deathMethod = "OutOfTime";
            first->deathKiller = "Self";
            for (int index = 0; (gc->coopMode || gc->fourPlayerMode) && index < gc->playerAgentList.size(); ++index) {
                gc->playerAgentList[index]->deathMethod = "OutOfTime";
                gc->playerAgentList[index]->deathKiller = "Self";
            }
        }
    }
}

void Clock::Place() {
    const bool timerShown = hasChallenge("SpeedRun") || hasChallenge("SpeedRun2") || gc->sessionDataBig->timerOn;
    // Makes room for the speed-run timer by lowering the clock from 464 to 424, except while
    // someone has the quest sheet open.
    const float room = timerShown && !gc->playerControl->SomeoneOpenedQuestSheet() ? kSpeedRunTimerRoom : 0;
    const Vec3 here = tr->localPosition();
    if (!gc->coopMode && !gc->fourPlayerMode) {
        tr->setLocalPosition({0, kTopY + room, here.z});
        return;
    }
    Vec2 target{0, kTopY + room};
    // With the minimap closed, in four-player split screen or with three players the clock stays
    // in the middle; otherwise it moves aside or lower.
    const bool alone =
        !gc->mainGUI->openedMinimap || (gc->fourPlayerMode && gc->splitScreen) || gc->sessionDataBig->threePlayer;
    if (!alone) {
        target = gc->splitScreen ? Vec2(0, room == 0 ? 220.0F : 160.0F) : Vec2(228, kTopY + room);
    }
    // At 60 frames a second and normal speed this is 0.2, a fifth of the remaining way each frame.
    // Dividing by the time scale cancels slow motion.
    const float step = Time::deltaTime() * 0.2F * 60 / Time::timeScale();
    tr->setLocalPosition({lerp(here.x, target.x, step), lerp(here.y, target.y, step), here.z});
}

void Clock::ChangeClockTime() {
    const std::string minutes = minutesOf(timeLeft);
    const std::string seconds = secondsOf(timeLeft);
    const bool calm = numberOf(seconds) > kLastSeconds || numberOf(minutes) > 0;
    // The step from 0:31 to 0:30 is the first to flash, hence the plus one. The previous values
    // must be compared before they are overwritten below.
    if (prevMinutes == "0" && numberOf(prevSeconds) <= kLastSeconds + 1 && seconds != prevSeconds) {
        start(clockFlash(), "clockFlash");
    } else if (calm) {
        clockText->color = Color::white();
    }
    clockText->node()->setLocalScale(calm ? kNormalScale : kLastSecondsScale);
    prevMinutes = minutes;
    prevSeconds = seconds;
    const bool wasEmpty = clockText->text.empty();
    clockText->text = minutes + ":" + seconds;
    // Covers a clock whose text was just cleared, unless the change above has already begun a
    // flash.
    if (wasEmpty && !clockFlashing) {
        start(clockFlash(), "clockFlash");
    }
}

Routine Clock::clockFlash() {
    const int second = numberOf(prevSeconds);
    clockFlashing = true;
    clockText->color = Color::white();
    const std::string_view tick = tickOf(second);
    if (!tick.empty()) {
        gc->audioHandler->Play(gc->playerAgent, std::string(tick));
    }
    if (gc->levelFeeling == "FindBombs" && second == 2) {
        gc->audioHandler->Play(gc->playerAgent, "ExplodeGiant");
    }
    // White for two frames, then red. The seconds are read again after the wait, so a clock that
    // gained time and now shows 0:50 stays white.
    co_await nextFrame();
    co_await nextFrame();
    if (numberOf(prevSeconds) <= kLastSeconds + 1) {
        clockText->color = kLastSecondsColor;
    }
    clockFlashing = false;
}

Routine Clock::AddMoreTimeStatusText(int numSeconds) {
    co_await seconds(0.3F);
    // A room server's own player hides out of play: nobody would read a text over it.
    for (const Ref<Agent>& agent : RoomServer::PlayersInPlay()) {
        gc->spawnerMain->SpawnStatusText(agent, "SkillPointsUp", fmt::format("{}", numSeconds),
                                         {.extraText1 = "AddMoreTime"});
    }
}

Routine Clock::FindServerAgent() {
    startFindServerAgent = true;
    co_await until([] { return gc->loadComplete; });
    // The host's player is the one with colour 1. The search repeats until that agent is listed,
    // or ends at once on the server, which needs none.
    co_await until([this] {
        for (const Ref<Agent>& agent : gc->playerAgentList) {
            if (agent->objectMultAgent->playerColor() == 1) {
                serverAgent = agent;
            }
        }
        return gc->serverPlayer || serverAgent;
    });
    startFindServerAgent = false;
}

}  // namespace gorvanth
