// A continue of a LAN game after the death of all, with the host in this process and a guest that is the game in a
// process of its own: each peer takes its own player back from its saved run, and both see both players alike.
#include <chrono>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "app/start.h"
#include "core/session_data_big.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/lan_host_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

class ContinueOnlineTest : public GameTest {
protected:
    static Json namesOf(const Agent& player) {
        Json traits = Json::array();
        for (const Shared<Trait>& trait : player.statusEffects->TraitList) {
            traits.push_back(trait->traitName);
        }
        Json effects = Json::array();
        for (const Shared<StatusEffect>& effect : player.statusEffects->StatusEffectList) {
            effects.push_back(effect->statusEffectName);
        }
        return {{"traits", traits}, {"effects", effects}};
    }
};

TEST_F(ContinueOnlineTest, AfterAContinueBothPeersSeeBothPlayersAsTheSavedRunHasThem) {
    const Ref<Agent> host =
        startGame({.character = "Hobo", .seed = "cont", .mutators = {"Sandbox", "ContinuesMode"}, .hostLan = 0});
    ASSERT_TRUE(host);
    GameProcesses games;
    const std::string done = games.folder("guest") + "/done";
    const Ref<Agent> guest = startGuestToExit(games, host, done);
    ASSERT_TRUE(guest);
    ASSERT_TRUE(runFramesUntil([&] { return guest->finishedLevel; }, wallClockLimit(20s)));
    place(host, gc->exitPoint->node()->position().xy());
    gc->exitPoint->TryToExit(host);
    leaveStatsScreens();
    ASSERT_TRUE(
        runFramesUntil([] { return levelIsPlayable() && gc->sessionDataBig->curLevel == 2; }, wallClockLimit(60s)));
    ASSERT_TRUE(
        runFramesUntil([&] { return timesIn(games.log("guest"), "LoadLevel.Fade") >= 2; }, wallClockLimit(60s)));
    runFor(2s);

    // Gained after the floor was saved, so the continue takes it away again.
    host->statusEffects->AddStatusEffect("Fast");
    runFor(1s);
    for (const Ref<Agent> player : gc->playerAgentList) {
        player->statusEffects->ChangeHealth(-1 - player->health);
    }
    runFor(3s);
    gc->loadLevel->ContinueGame();
    ASSERT_TRUE(runFramesUntil([&] { return timesIn(games.log("guest"), "LoadLevel.Fade") >= 3; }, wallClockLimit(90s)))
        << games.log("guest");
    ASSERT_TRUE(levelIsPlayable());
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2) << "the continue builds the floor again";
    runFor(3s);
    writeFile(done, "done\n");
    ASSERT_TRUE(games.wait("guest", 60s));
    const Json report = games.report("guest");
    const std::string log = games.log("guest");

    EXPECT_FALSE(host->statusEffects->hasStatusEffect("Fast")) << "the saved run has no such effect";
    for (const Ref<Agent> player : gc->playerAgentList) {
        const Json seen = guestReportPlayer(report, player->playerColor());
        ASSERT_FALSE(seen.is_null()) << player->playerColor();
        EXPECT_FALSE(seen["dead"].get<bool>());
        EXPECT_EQ(seen["traits"], namesOf(*player)["traits"]) << "player " << player->playerColor();
        EXPECT_EQ(seen["effects"], namesOf(*player)["effects"]) << "player " << player->playerColor();
        EXPECT_FALSE(namesOf(*player)["traits"].empty());
    }
    // The guest's own player comes back from the guest's saved run. The host's player was last stored on the guest
    // at the end of floor 1 and restored at the start of floor 2; nothing of it is left there to take back, which
    // the guest says, while the host's own state reaches it.
    EXPECT_FALSE(contains(log, "Couldn't retrieve status effects for player 2")) << log;
    EXPECT_FALSE(contains(log, "Couldn't retrieve inventory for player 2")) << log;
    EXPECT_EQ(timesIn(log, "RetrieveStatusEffects3: Playerr - 2"), 2) << log;
}

}  // namespace
}  // namespace gorvanth
