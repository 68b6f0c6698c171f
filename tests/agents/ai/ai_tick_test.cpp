// The AI tick in a running floor: every agent is served about every 0.1 s, and a floor left alone stays quiet.
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "level/load_level.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using AITickTest = GameTest;

// The twelve workers stand in two rows of six. Moving their nodes makes curPosition stale, and a
// worker counts as served once the two agree again.
TEST_F(AITickTest, EveryAgentIsServedAboutTenTimesASecond) {
    startInArena();
    List<Ref<Agent>> crowd;
    for (int index = 0; index < 12; ++index) {
        crowd.add(spawnAgent("Worker", at(static_cast<float>(index % 6 - 3), static_cast<float>(index / 6 * 3 - 2))));
        crowd[index]->SetDefaultGoal("DoNothing");  // an idle agent stays where it is put
    }
    runFor(300ms);
    for (const Ref<Agent> agent : crowd) {
        // Only the node moves: the agent learns where it is on its next tick.
        agent->node()->setPositionXY(agent->tr->position().xy() + Vec2{0.32F, 0});
    }
    const auto served = [&] {
        int count = 0;
        for (const Ref<Agent> agent : crowd) {
            count += agent->curPosition == agent->tr->position().xy() ? 1 : 0;
        }
        return count;
    };
    runFrames(1);
    // Twelve workers over six groups make two a group, so 4 leaves room for two groups within the
    // frame.
    EXPECT_LE(served(), 4) << "one group of six a step";
    // With the frame before it, this is a little more than one round of about 0.1 s, so each group
    // has had its turn.
    runFor(120ms);
    EXPECT_EQ(served(), crowd.size());
}

// Seven workers for six groups make the last one wrap round: if the first lands in group 2, the
// others take 3, 4, 5, 0, 1 and 2 again.
TEST_F(AITickTest, AgentsAreDealtToTheSixGroupsInTurn) {
    startInArena();
    List<Ref<Agent>> joined;
    for (int index = 0; index < 7; ++index) {
        joined.add(spawnAgent("Worker", at(static_cast<float>(index - 3), 3)));
    }
    runFor(300ms);
    const int first = joined[0]->myAIOffsetGroup;
    for (int index = 0; index < joined.size(); ++index) {
        EXPECT_EQ(joined[index]->myAIOffsetGroup, (first + index) % 6);
        EXPECT_TRUE(gc->loadLevel->AIOffsetGroups[joined[index]->myAIOffsetGroup].contains(joined[index]));
    }
    EXPECT_LT(gc->loadLevel->curAIOffsetGroup, 6);
}

// Half a second is about five ticks, enough for arbitration to have replaced InitialGoal if it ran
// for players.
TEST_F(AITickTest, APlayersBrainIsOnAndItNeverArbitrates) {
    const Ref<Agent> player = startInArena();
    runFor(500ms);
    EXPECT_TRUE(player->brain->active);
    ASSERT_EQ(player->brain->Goals.size(), 1);
    EXPECT_EQ(player->brain->Goals[0]->goalName, "InitialGoal");
}

TEST_F(AITickTest, AFarAgentIsSwitchedOffUnlessItInvestigates) {
    // The arena is one static chunk, where everybody stays awake; a generated floor is not.
    const Ref<Agent> player = startGame();
    gc->testMe = true;
    // Forty units is well beyond the 16 within which a player counts as near.
    const Vec2 away = player->curPosition + Vec2{0, 40};
    const Ref<Agent> far = spawnAgent("Worker", away);
    const Ref<Agent> investigator = spawnAgent("Worker", away + Vec2{1, 0});
    // Apart from standing one unit further on, the investigator differs from the other worker in
    // this code alone.
    investigator->defaultGoalCode = goalType::Investigate;
    runFor(1s);
    EXPECT_FALSE(far->brain->active);
    EXPECT_FALSE(far->brainUpdate->collidersEnabled);
    EXPECT_TRUE(investigator->brain->active);
}

TEST_F(AITickTest, AFarAgentAskedToStayAwakeThinksForOneTickOnly) {
    const Ref<Agent> player = startGame();
    gc->testMe = true;
    const Ref<Agent> far = spawnAgent("Worker", player->curPosition + Vec2{0, 40});
    far->SetDefaultGoal("DoNothing");  // a goal that walks would keep it awake while it paths
    runFor(500ms);
    ASSERT_FALSE(far->brain->active);
    // The flag is used up by a tick: by the end it must be false again and the brain off.
    far->brainUpdate->activeNextUpdate = true;
    int awakeFrames = 0;
    for (int frame = 0; frame < 30; ++frame) {
        runFrames(1);
        awakeFrames += far->brain->active ? 1 : 0;
    }
    EXPECT_FALSE(far->brainUpdate->activeNextUpdate);
    EXPECT_GT(awakeFrames, 0);
    EXPECT_LE(awakeFrames, 7) << "awake from one of its ticks to the next, about six steps";
    EXPECT_FALSE(far->brain->active);
}

TEST_F(AITickTest, AnAgentNearAPlayerButOutsideItsFastBoxThinksFullyOnlyNowAndThen) {
    const Ref<Agent> player = startGame();
    gc->testMe = true;  // only the distance of 16 makes a player near
    const Vec2 here = player->tr->position().xy();
    const Ref<Agent> beside = spawnAgent("Worker", here + Vec2{2, 0});
    // Fourteen units is within the near distance of 16 but outside the fast box, while two units
    // is inside it.
    const Ref<Agent> aside = spawnAgent("Worker", here + Vec2{14, 0});
    for (const Ref<Agent> agent : {beside, aside}) {
        agent->SetDefaultGoal("DoNothing");
    }
    runFor(500ms);
    int besideWait = 0;
    int asideWait = 0;
    for (int frame = 0; frame < 90; ++frame) {
        runFrames(1);
        // The largest wait is kept, because a single reading could catch the counter low in its
        // cycle.
        besideWait = std::max(besideWait, beside->brainUpdate->slowAIWait);
        asideWait = std::max(asideWait, aside->brainUpdate->slowAIWait);
    }
    EXPECT_EQ(besideWait, 0);
    // The longest wait depends on agentActive: 4 when it is set, 10 when it is not.
    EXPECT_EQ(asideWait, aside->agentActive ? 4 : 10);
    EXPECT_TRUE(aside->brain->active);
}

TEST_F(AITickTest, AGeneratedFloorLeftAloneTripsNoGuard) {
    startGame();
    runFor(30s);
}

}  // namespace
}  // namespace gorvanth
