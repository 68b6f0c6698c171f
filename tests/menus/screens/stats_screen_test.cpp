// The statistics panel at a floor's end: what it shows, what the floor earns, and how play goes on from it.
#include "menus/screens/stats_screen.h"

#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/skill_bar.h"
#include "level/elevator.h"
#include "level/load_level.h"
#include "progression/stats.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

void finishMissions(Ref<Agent> player) {
    for (const Shared<Quest> quest : List(gc->quests->mainQuestList)) {
        gc->quests->CompleteQuest(player, quest);
    }
}

/// How often the player's skill bar has announced the award so far: each award is one caption in its queue.
int captions(Ref<Agent> player, std::string_view award) {
    const std::string name = gc->nameDB->GetName(award, "Interface");
    int count = 0;
    for (const std::string& caption : player->skillBar->DynamicTextQueue) {
        count += caption.starts_with(name + "<size=") ? 1 : 0;
    }
    return count;
}

TEST_F(GameTest, AFloorFinishedUnhurtInUnderTwoMinutesAwardsNoDamageTakenAndTimeBonusOnceEach) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    finishMissions(player);
    runFor(3s);
    ASSERT_EQ(gc->stats->damageTaken[1], 0);
    ASSERT_LT(gc->stats->timeTaken[1], 120);
    gc->elevatorUp->Interact(player);
    gc->elevatorUp->PressedButton("ElevatorGoUp");
    // Each mission banner stops the game for a moment, and the panel comes a second of game time after the exit.
    ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedStatsScreen; }, 30s));

    const StatsScreen& screen = *gc->mainGUI->statsScreenScript;
    // Captions join the queue at its end and leave it at its front, one at a time.
    int noDamage = 0;
    int quick = 0;
    int shownNoDamage = 0;
    int shownQuick = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const int nowNoDamage = captions(player, "NoDamageTaken");
        const int nowQuick = captions(player, "TimeBonus");
        noDamage += std::max(0, nowNoDamage - shownNoDamage);
        quick += std::max(0, nowQuick - shownQuick);
        shownNoDamage = nowNoDamage;
        shownQuick = nowQuick;
        runFrames(1);
    }
    EXPECT_EQ(noDamage, 1);
    EXPECT_EQ(quick, 1);
    EXPECT_TRUE(screen.gavePoints);
    EXPECT_EQ(screen.damageTaken2->text, "0");
    EXPECT_NE(screen.instructionText->text.find(" E "), std::string::npos) << "a keyboard player goes on with E";
}

}  // namespace
}  // namespace gorvanth
