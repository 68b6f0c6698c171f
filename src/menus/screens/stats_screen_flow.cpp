// Leaving the statistics panel: continue, the trait choice or the level feeling that may come first, the wait for the
// other players, and the panel's reset and scrolling.
#include <algorithm>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "level/level_feelings.h"
#include "level/load_level.h"
#include "menus/screens/ending.h"
#include "menus/screens/stats_screen.h"
#include "net/object_mult.h"
#include "progression/skill_points.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// Continue counts only after the panel has stood this long, so that a held button does not skip it.
constexpr float kContinueDelay = 0.5F;
constexpr float kLevelFeelingsDelay = 0.5F;

bool promptShown(const Ref<Label>& prompt) {
    return prompt && prompt->node()->activeSelf();
}

bool noEndingNorCampaignEnd() {
    return gc->ending->endingState == 0 && !gc->finishedCustomCampaign;
}

bool levelledUp(const Ref<Agent>& player) {
    return player && player->skillPoints->levelsGained >= 1 && noEndingNorCampaignEnd();
}

/// The next floor's feeling is put to a vote first.
bool levelFeelingVoteDue() {
    const SessionDataBig& big = *gc->sessionDataBig;
    LevelFeelings& feelings = *gc->levelFeelingsScript;
    return feelings.DoesNextLevelHaveFeeling(false) && (big.twitchOn || gc->twitchMode) &&
           (big.twitchLevelFeelings || gc->twitchMode) && !gc->challenges->contains("NoLevelFeelings") &&
           !feelings.CanceledAllLevelFeelings() && gc->serverPlayer && !feelings.GetLevelFeeling().empty() &&
           noEndingNorCampaignEnd();
}

void waitForEveryone() {
    gc->loadLevel->start(gc->loadLevel->WaitForEveryoneToFinishLevel(), "WaitForEveryoneToFinishLevel");
}

/// The local players whose panels go on together, by how many share the screen.
int playersTogether() {
    if (gc->coopMode) {
        return 2;
    }
    if (gc->fourPlayerMode) {
        return gc->sessionDataBig->threePlayer ? 3 : 4;
    }
    return 1;
}

}  // namespace

void StatsScreen::Continue() {
    if (timeToNextStep < kContinueDelay || !gc->finishedLevel ||
        (!promptShown(instructionText) && !promptShown(instructionTextPro))) {
        return;
    }
    if (instructionText) {
        instructionText->node()->setActive(false);
    }
    if (instructionTextPro) {
        if (gc->multiplayerMode) {
            instructionTextPro->text = gc->nameDB->GetName("WaitAllPlayers", "Interface");
        } else {
            instructionTextPro->node()->setActive(false);
        }
    }
    if (gc->localCoop()) {
        for (int number = 1; number <= playersTogether(); ++number) {
            const Ref<StatsScreen> other = gc->mainGUIOf(number)->statsScreenScript;
            if (other && promptShown(other->instructionText)) {
                return;
            }
        }
    }
    dontChangeStats = true;
    NextStep();
}

void StatsScreen::NextStep() {
    if (gc->localCoop()) {
        const Ref<StatsScreen> first = gc->mainGUI->statsScreenScript;
        gc->start(first->ExitFourPlayer(), "ExitFourPlayer");
        for (int number = 1; number <= playersTogether(); ++number) {
            const Ref<MainGUI> gui = gc->mainGUIOf(number);
            gui->HideStatsScreen();
            if (levelledUp(gui->agent)) {
                gui->ShowScrollingMenuPersonal("Traits", {});
            }
        }
        return;
    }
    const Ref<MainGUI> gui = agent->mainGUI;
    if (levelledUp(agent)) {
        gui->HideStatsScreen();
        gui->ShowScrollingMenu("Traits", {}, agent);
        return;
    }
    if (levelFeelingVoteDue()) {
        gui->HideStatsScreen();
        gui->ShowScrollingMenu("LevelFeelings", {}, agent);
        return;
    }
    if (!gc->multiplayerMode) {
        waitForEveryone();
        return;
    }
    agent->objectMult->SendChatAnnouncement("ReadyForNextLevel", "", "");
    if (!gc->serverPlayer) {
        agent->objectMult->CmdFinishLevelRealMult();
        return;
    }
    if (!agent->finishedLevelRealMult) {
        waitForEveryone();
        agent->finishedLevelRealMult = true;
    }
}

Routine StatsScreen::ExitFourPlayer() {
    while (true) {
        totalLevelsGained = 0;
        onScrollingMenu = false;
        for (const Ref<Agent> player : gc->playerAgentList) {
            totalLevelsGained += player->skillPoints->levelsGained;
            if (player->mainGUI && player->mainGUI->openedScrollingMenuPersonal) {
                onScrollingMenu = true;
            }
        }
        if (totalLevelsGained < 1 && !onScrollingMenu) {
            break;
        }
        co_await nextFrame();
    }
    if (levelFeelingVoteDue()) {
        co_await seconds(kLevelFeelingsDelay);
        gc->mainGUI->HideStatsScreen();
        gc->mainGUI->ShowScrollingMenu("LevelFeelings", {}, gc->playerAgent);
    } else {
        waitForEveryone();
    }
}

void StatsScreen::RevertValues() {
    timeToNextStep = 0;
    dontGiveBonuses = false;
    dontChangeStats = false;
    gavePoints = false;
    gaveHighScore = false;
    wasShowingStats = false;
    previousKilled = 0;
    previousKnockedOut = 0;
    previousInnocentsKilled = 0;
    previousAngered = 0;
    previousDamageTaken = 0;
    previousTimeTaken = 0;
    previousDestruction = 0;
    previousStoleItems = 0;
    previousTotalDeaths = 0;
    currentLevelElectionScore = 0;
    firstTimeNormal = true;
    firstTimeDeath = true;
    for (const Ref<Label> prompt : {instructionText, instructionTextPro}) {
        if (prompt) {
            prompt->node()->setActive(true);
        }
    }
}

// Only the touch player's own panel at the floor's end takes the finger: at the run's end the death controls, which
// wait before they take touches, do the continuing.
void StatsScreen::onPointerDown(const engine::PointerEvent& /*event*/) {
    if (gc->phoneVersion && gc->finishedLevel && agent && agent == gc->playerAgent) {
        submitPress_.press();
    }
}

void StatsScreen::onPointerUp(const engine::PointerEvent& /*event*/) {
    submitPress_.release();
}

void StatsScreen::onDisable() {
    submitPress_.release();
}

void StatsScreen::onWheel(const engine::PointerEvent& event) {
    OnScroll(event);
}

void StatsScreen::OnScroll(const engine::PointerEvent& event) {
    DoScroll(event.wheel);
}

void StatsScreen::DoScroll(float scrollDelta) {
    if (!ContentRef || !TransRef || !scrollRect) {
        return;
    }
    MaxScroll = ContentRef->height() - TransRef->height();
    if (scrollDelta < 0 && myScrollbar && myScrollbar->value() <= 0) {
        return;
    }
    // The content's place counted from where it rests, `MinScroll`; it goes down as far as it is taller than the view.
    const float y = std::clamp(MinScroll + scrollRect->offset().y - ScrollSpeed * scrollDelta, MinScroll,
                               MinScroll + std::max(0.0F, MaxScroll));
    scrollRect->setOffset({scrollRect->offset().x, y - MinScroll});
}

}  // namespace gorvanth
