/*
 * Plays the jump, trip and walking clips on a bare node and checks where its parts are and which
 * events have fired at chosen times. The fixture builds the named child nodes, gives the animator
 * one clip set and logs its events in order. Time has to be run forward between checks, since
 * poses, events and states change only as frames pass.
 */
#include "agents/body/body_clips.h"

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

struct EventLog : Component {
    void onAnimationEvent(std::string_view event) override { events.add(std::string(event)); }

    List<std::string> events;
};

class BodyClipsTest : public EngineTest {
protected:
    Ref<Animator> animate(const ClipSet& clips, std::initializer_list<const char*> children) {
        // The children are added before the clips are set, so the named parts exist by the time a
        // clip plays.
        for (const char* child : children) {
            node->addChild(child);
        }
        const Ref<Animator> animator = node->add<Animator>();
        animator->setClips(clips);
        return animator;
    }

    // Declared before the log, which is added to it.
    Ref<Node> node = Node::create("Part");
    Ref<EventLog> log = node->add<EventLog>();
};

TEST_F(BodyClipsTest, AJumpComesBackToTheGroundBeforeItReportsTheLanding) {
    animate(BodyClips::motion(), {"Shadow"})->play("AgentSpriteJump");
    runFor(0.2s);
    EXPECT_GT(node->localPosition().y, 0.3F);
    EXPECT_TRUE(log->events.empty());

    // Now 0.45 s in: the node is down and both landing events have fired, in this order.
    runFor(0.25s);
    EXPECT_FLOAT_EQ(node->localPosition().y, 0);
    EXPECT_EQ(join(log->events, " "), "Landed LandedInWater");
}

TEST_F(BodyClipsTest, ATripHitsTheGroundEarlyAndEndsUpright) {
    animate(BodyClips::wholeBody(), {"WholeBodyContainer"})->play("BodyFly");
    runFor(1s);
    EXPECT_EQ(join(log->events, " "), "FallOnGround");
    EXPECT_FLOAT_EQ(node->childAt(0)->localRotation(), 90);

    // At 1.55 s in total the clip has ended; the log still holds the first event, so the fall is
    // reported once.
    runFor(0.55s);
    EXPECT_EQ(join(log->events, " "), "FallOnGround GetUpFromGround StopWholeBodyAnim");
    EXPECT_FLOAT_EQ(node->childAt(0)->localRotation(), 0);
}

TEST_F(BodyClipsTest, TheLegsReadEachFacingFromTheirCutOffFraction) {
    const Ref<Animator> legs = animate(BodyClips::legs(), {"Leg1", "Leg2"});
    legs->setBool("Walking", true);
    // Eight facings lie on sevenths from 0 to 1, cut off and not rounded: 1/7 is 0.142857, given
    // as 0.14285. A threshold at the exact fraction would miss it and pick the facing before.
    const std::pair<float, const char*> rows[] = {
        {0, "WalkE"}, {0.14285F, "WalkSE"}, {0.57142F, "WalkW"}, {0.85714F, "WalkN"}, {1, "WalkNE"}};
    for (const auto& [direction, state] : rows) {
        legs->setFloat("Dir", direction);
        runFrames(1);
        EXPECT_EQ(legs->state(), state);
    }
}

}  // namespace
}  // namespace gorvanth
