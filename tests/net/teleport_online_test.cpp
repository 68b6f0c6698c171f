// A guest in this process whose player teleports onto the host's, who is the game in a process of its own.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/host_process_fixture.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class TeleportOnline : public HostProcessTest {};

/// The guest's player is sent to where the host's stands, as a tap on the host's marker or a shared objective would
/// send it: it lands beside her on its own screen and on hers, not inside her.
TEST_F(TeleportOnline, AGuestSentOntoTheHostsPlayerLandsBesideHerOnBothScreens) {
    const Ref<Agent> host = gc->playerAgentList.find([](Ref<Agent> player) { return player->playerColor() == 1; });
    ASSERT_TRUE(host);
    runFor(2s);
    const Vec2 where = host->tr->position().xy();
    me->Teleport(Vec3(where), false, false);
    ASSERT_TRUE(runFramesUntil([&] { return !me->teleporting; }, wallClockLimit(10s)));
    runFor(1s);
    EXPECT_GE(distance(me->tr->position().xy(), host->tr->position().xy()), 0.48F);
    EXPECT_LT(distance(me->tr->position().xy(), where), 1.0F) << "right beside her";

    const Json report = hostReport();
    const Json ann = agentOn(report, host->objectNetID);
    const Json ana = agentOn(report, me->objectNetID);
    ASSERT_FALSE(ann.is_null());
    ASSERT_FALSE(ana.is_null());
    const Vec2 annThere(ann["position"][0].get<float>(), ann["position"][1].get<float>());
    const Vec2 anaThere(ana["position"][0].get<float>(), ana["position"][1].get<float>());
    EXPECT_GE(distance(annThere, anaThere), 0.48F) << "on the host's screen too";
    EXPECT_EQ(report["errors"], 0);
}

}  // namespace
}  // namespace gorvanth
