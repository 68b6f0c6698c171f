// The cop robot's view beams in the running game.
#include "agents/agent.h"
#include "agents/agent_security_beams.h"
#include "core/game_controller.h"
#include "hud/widgets/talk_text.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AWanderingCopBotSweepsFourBeamsThatGoOutWhenItStopsWandering) {
    startInArena("Soldier");
    const Ref<Agent> robot = spawnAgent("CopBot", at(0, -6));
    const Ref<AgentSecurityBeams> beams = robot->agentSecurityBeams;
    ASSERT_TRUE(beams->enabled());
    EXPECT_TRUE(robot->oma->beamsEnabled());
    EXPECT_EQ(ObjectMultAgent::convertIntToSecurityType(robot->oma->securityType()), "Normal");

    robot->mostRecentGoalCode = goalType::Wander;
    runFor(0.5s);
    EXPECT_EQ(beams->particles.size(), 4);
    // Nothing stands in the beams' way here, so each reaches its full 5.4.
    for (const Ref<Node>& beam : beams->beam) {
        EXPECT_FLOAT_EQ(beam->localScale().y, 2.7F);
    }

    robot->mostRecentGoalCode = goalType::Battle;
    runFor(0.1s);
    EXPECT_EQ(beams->particles.size(), 4) << "the beams linger for 0.2 s";
    runFor(0.2s);
    EXPECT_TRUE(beams->particles.empty());
    EXPECT_FALSE(beams->particlesOn);
}

// The robot's lines about what it found are said as important ones, which a passing remark does not cover.
TEST_F(GameTest, ACopBotsLineOnADroppedDrugStandsOverItsLaterRemarks) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> robot = spawnAgent("CopBot", at(0, -2));
    player->copBotAccosting = robot->agentID;
    robot->doingMugging = player->agentID;
    robot->agentSecurityBeams->DroppedItemReaction(player);
    ASSERT_TRUE(robot->talkText);
    EXPECT_TRUE(robot->talkText->importantText);
    const std::string said = robot->talkText->TextString();
    robot->Say("Beep");
    EXPECT_EQ(robot->talkText->TextString(), said);
    EXPECT_EQ(player->copBotAccosting, -1);
}

}  // namespace
}  // namespace gorvanth
