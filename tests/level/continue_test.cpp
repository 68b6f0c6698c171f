// A continue after the death of all in a split-screen game: the floor is built again from the saved run, and both
// players come back as they were when it was saved.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "app/start.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "hud/quests/quest_notification.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "support/game_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

List<std::string> traitsOf(const Agent& player) {
    List<std::string> names;
    for (const Shared<Trait>& trait : player.statusEffects->TraitList) {
        names.add(trait->traitName);
    }
    return names;
}

TEST_F(GameTest, InSplitScreenAContinueBuildsTheFloorAgainAndGivesBothPlayersBackAsSaved) {
    startGame({.character = "Hobo", .seed = "split", .players = 2, .mutators = {"Sandbox", "ContinuesMode"}});
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    for (const Ref<Agent> player : gc->playerAgentList) {
        place(player, gc->exitPoint->node()->position().xy());
        gc->exitPoint->TryToExit(player);
    }
    leaveStatsScreens();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 60s));
    ASSERT_EQ(gc->sessionDataBig->curLevel, 2);
    runFor(2s);
    List<List<std::string>> saved;
    for (const Ref<Agent> player : gc->playerAgentList) {
        saved.add(traitsOf(*player));
        // Gained after the floor was saved, so the continue takes it away again.
        player->statusEffects->AddStatusEffect("Fast");
    }

    LoggedErrors log;
    for (const Ref<Agent> player : gc->playerAgentList) {
        player->statusEffects->ChangeHealth(-1 - player->health);
    }
    runFor(5s);
    ASSERT_EQ(gc->questNotification->continues, 2) << "the death screen offers \"Continue x2\"";
    gc->loadLevel->ContinueGame();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 20s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 60s));
    runFor(2s);

    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    for (int i = 0; i < gc->playerAgentList.size(); ++i) {
        const Agent& player = *gc->playerAgentList[i];
        EXPECT_FALSE(player.dead()) << i;
        EXPECT_EQ(traitsOf(player), saved[i]) << i;
        EXPECT_FALSE(player.statusEffects->hasStatusEffect("Fast")) << i;
    }
    EXPECT_EQ(log.errors, List<std::string>()) << "every slot had something to give back";
}

}  // namespace
}  // namespace gorvanth
