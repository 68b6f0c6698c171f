/*
 * Shows the floor's time and the run's time on screen, ends a speed run at its limit and slides
 * the label clear of the minimap in local co-op. Updater calls UpdateTimer once per frame, and the
 * limit and the slide run only from there. A client goes through HoldServerClock while its floor
 * loads and TakeServerClock when it opens, which replaces its own clocks with the server's.
 */
#include "core/timer.h"

#include <algorithm>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/widgets/clock.h"
#include "input/player_control.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/end_stats.h"
#include "progression/stats.h"

namespace gorvanth {

namespace {

constexpr int kSpeedRunLimit = 4 * 60;
constexpr int kSecondsPerHour = 60 * 60;

// Where the timer stands in a game of several players
constexpr Vec2 kTopCenter{0, 266};
constexpr Vec2 kBetweenViews{0, 0};
constexpr Vec2 kBesideMinimap{275, 266};
// Share of the remaining distance covered per second: at normal speed a frame of 0.02 s moves the
// label 0.24 of the way, so it slows as it arrives.
constexpr float kSlideRate = 12;

bool levelIsBeingPlayed() {
    return gc->levelType == "Normal" && gc->loadCompleteReally && !gc->menuGUI->titleScreen &&
           !gc->levelTransitioning && !gc->finishedLevel && !gc->loadLevel->restartingGame &&
           !gc->loadLevel->switchingLevel && !gc->levelEditing;
}

void blameTheClock(Ref<Agent> agent) {
    agent->deathMethod = "OutOfTime";
    agent->deathKiller = "Self";
}

}  // namespace

void Timer::onStart() {
    tr = node();
    myText = get<Label>();
}

// 3725.25 gives 3725 whole seconds and 25 hundredths, so "01:02:05:25". The hours wrap at 24:
// 90000 seconds is 25 hours and shows as 01.
std::string Timer::FormatTime(float time) {
    const int whole = toInt(time);
    const int hundredths = toInt((time - static_cast<float>(whole)) * 100);
    return fmt::format("{:02}:{:02}:{:02}:{:02}", whole / kSecondsPerHour % 24, whole / 60 % 60, whole % 60,
                       hundredths);
}

void Timer::UpdateTimer() {
    // This return also skips the time limit, so a speed run is only held to it while one of the
    // two timer flags is set.
    if (!(gc->sessionDataBig->timerOn || myTimerOn) || !levelIsBeingPlayed()) {
        return;
    }
    if (gc->mainGUI->openedCharacterSelect) {
        myText->text.clear();
    } else {
        // The floor's total plus the total of the floors before it. TakeServerClock fills the same
        // two fields, so a client's sum matches.
        const float runTime = gc->stats->timeTakenTotal + gc->sessionData->timeTakenTotal;
        const char* separator = gc->playerControl->SomeoneOpenedQuestSheet() ? " | " : "\n";
        myText->text = fmt::format("{}{}({})", FormatTime(timeTakenLevel), separator, FormatTime(runTime));
    }
    EnforceTimeLimit();
    // FollowMinimap divides by the time scale, so it must not run while that is zero.
    if (gc->localCoop() && Time::timeScale() > 0) {
        FollowMinimap();
    }
}

void Timer::HoldServerClock(float runTimeBefore, float floorTime) {
    serverClock = ServerClock{.runTimeBefore = runTimeBefore, .floorTime = floorTime, .toldAt = Time::realTime()};
}

void Timer::TakeServerClock() {
    if (!serverClock) {
        return;
    }
    // The server's floor went on while this one loaded.
    const float floorTime = serverClock->floorTime + std::max(0.0F, Time::realTime() - serverClock->toldAt);
    const float runTimeBefore = serverClock->runTimeBefore;
    // Emptied once read, so a later call finds nothing and leaves the clocks alone. Told 30 s at
    // real time 100 and opened at 108, the floor starts at 38 s.
    serverClock.reset();
    gc->sessionData->timeTakenTotal = runTimeBefore;
    gc->stats->timeTakenTotal = floorTime;
    timeTakenLevel = floorTime;
    for (const Ref<Agent> player : gc->playerAgentList) {
        // An empty entry or a remote player yields 0, which the next test skips together with
        // numbers beyond the array.
        const int n = player && player->localPlayer ? player->isPlayer : 0;
        if (n <= 0 || n >= gc->stats->timeTaken.size()) {
            continue;
        }
        // The larger value wins, so a time already recorded is never lowered.
        gc->stats->timeTaken[n] = std::max(gc->stats->timeTaken[n], floorTime);
        if (const Shared<EndStats> run = gc->sessionData->endStats[n]) {
            run->timeTaken = std::max(run->timeTaken, runTimeBefore);
        }
    }
}

void Timer::EnforceTimeLimit() {
    const bool timeIsUp = toInt(timeTakenLevel) % kSecondsPerHour == kSpeedRunLimit;
    if (!speedRunDeath || !timeIsUp || reachedTimeLimit || !gc->serverPlayer) {
        return;
    }
    // Set before anything else, because the time test stays true for the rest of that second and
    // would act again on the next frame.
    reachedTimeLimit = true;
    if (gc->clock->reachedZero) {
        return;
    }
    gc->playerAgent->Suicide();
    // Comes after Suicide, so that these values replace any cause of death recorded by that call.
    blameTheClock(gc->playerAgent);
    if (gc->localCoop()) {
        for (const Ref<Agent> player : gc->playerAgentList) {
            blameTheClock(player);
        }
    }
}

void Timer::FollowMinimap() {
    Vec2 target = gc->splitScreen ? kBetweenViews : kBesideMinimap;
    if (!gc->mainGUI->openedMinimap || (gc->fourPlayerMode && gc->splitScreen) || gc->sessionDataBig->threePlayer) {
        target = kTopCenter;
    }
    const Vec3 position = tr->localPosition();
    tr->setLocalPosition(lerp(position, Vec3(target, position.z), Time::deltaTime() * kSlideRate / Time::timeScale()));
}

}  // namespace gorvanth
