/*
 * Plays clips on a small tree and checks the poses and events that come out. The fixture puts an
 * Animator and a Listener on the root, and the clips move the child Arm, whose pose and the
 * letters heard are compared after a number of frames. Time passes either through runFrames and
 * runFor, which run the engine, or through advance, which moves the animator alone by one long
 * step. A frame is a sixtieth of a second.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Collects event names in the order they arrive. The name is added before react runs, so an event
// counts even when its handler destroys the node.
struct Listener : Component {
    std::string heard;
    std::function<void(std::string_view)> react;

    void onAnimationEvent(std::string_view event) override {
        heard += event;
        if (react) {
            react(event);
        }
    }
};

// Swing lists its event at 0.6 before the one at 0.2, yet they must be heard by time, as "abc".
// Lunge names a child that does not exist, which must do no harm, and passes on to the looping
// Spin.
const ClipSet kClips{
    Clip("Idle"),
    Clip("Swing", 1)
        .on("Arm")
        .x({0, 10})
        .rotation({{0, 0}, {0.5, -90}})
        .event(0.6, "b")
        .event(0.2, "a")
        .eventAtEnd("c"),
    Clip("Lunge", 1).on("Arm").x(5).scale({1, 3, 1}).on("Missing").y(1).then("Spin"),
    Clip("Spin", 0.5).loop().event(0, "<").eventAtEnd(">"),
};

class AnimationTest : public EngineTest {
protected:
    // Member initialisers run in order of declaration before this body, so root exists when arm
    // and animator are made, and animator when the clips are set.
    AnimationTest() { animator->setClips(kClips); }

    Ref<Node> root = Node::create("Root");
    Ref<Node> arm = root->addChild("Arm", {1, 2});
    Ref<Animator> animator = root->add<Animator>();
    Ref<Listener> listener = root->add<Listener>();
};

TEST_F(AnimationTest, AClipMovesChildrenHoldsItsEndAndPutsBackWhatTheNextDoesNotDrive) {
    // Fifteen frames at double speed make half a second of clip time: x is halfway from 0 to 10,
    // and a turn of -90 reads back as 270.
    animator->speed = 2;
    animator->play("Swing");
    runFrames(15);
    EXPECT_NEAR(arm->localPosition().x, 5, 1e-3);
    EXPECT_NEAR(arm->localRotation(), 270, 1e-2);
    runFor(1s);
    // Swing drives only x, so y keeps the child's own 2 while x holds its last key.
    EXPECT_EQ(arm->localPosition(), Vec3(10, 2));
    EXPECT_EQ(listener->heard, "abc");

    // The start is a share of the clip, and 0.5 meets the middle scale key, 3. Lunge does not
    // drive rotation, which goes back to 0 within the call, before any frame runs.
    animator->play("Lunge", 0.5);
    EXPECT_EQ(arm->localRotation(), 0);
    EXPECT_EQ(arm->localScale(), Vec3(3, 3, 1));
    // A scale set while the animator is off becomes the one to put back: Idle restores 7, not the
    // first 1.
    animator->setEnabled(false);
    arm->setLocalScale({7, 7, 1});
    animator->setEnabled(true);
    animator->play("Idle");
    EXPECT_EQ(arm->localPosition(), Vec3(1, 2));
    EXPECT_EQ(arm->localScale(), Vec3(7, 7, 1));
}

TEST_F(AnimationTest, ALongFrameSkipsNoEventAndPosesTheSceneForEach) {
    std::vector<float> reach;
    // Records where the arm stands as each event is heard. Events at 0.2, 0.6 and 1 must see x at
    // 2, 6 and 10, even though one step passes them all.
    listener->react = [&](std::string_view) { reach.push_back(std::round(arm->localPosition().x)); };
    animator->play("Swing");
    animator->advance(50);
    EXPECT_EQ(reach, std::vector<float>({2, 6, 10}));

    animator->play("Lunge");
    // Lunge takes one second, which leaves 1.25 for Spin at half a second a turn. That is two
    // whole turns and a half, so "<" is heard three times and ">" twice.
    animator->advance(2.25);
    EXPECT_EQ(listener->heard, "abc<><><");
    EXPECT_TRUE(animator->isInState("Spin"));
    EXPECT_NEAR(animator->normalizedTime(), 0.5, 1e-4);
}

// Asking for the running state again without a start time lets it go on, so twenty frames reach
// the first "a". The start at 0 gives a second "a", and the start at 0.5 passes over it to "b" and
// "c". An unknown state changes nothing.
TEST_F(AnimationTest, OnlyAStartTimeRestartsTheCurrentState) {
    for (int frame = 0; frame < 20; ++frame) {
        animator->play("Swing");
        runFrames(1);
    }
    animator->play("Swing", 0);
    runFrames(20);
    animator->play("Swing", 0.5);
    animator->play("NoSuchState", 0);
    runFor(1s);
    EXPECT_EQ(listener->heard, "aabc");
}

TEST_F(AnimationTest, AHandlerMayRestartFreezeOrDestroy) {
    // Each restart comes at 0.2, which is twelve frames in, so 36 frames give three events and
    // never reach "b".
    listener->react = [&](std::string_view) { animator->play("Swing", 0); };
    animator->play("Swing");
    runFrames(36);
    EXPECT_EQ(listener->heard, "aaa");

    // Switching off inside a handler must stop the rest of that step too: of five seconds only the
    // part up to 0.2 is played, and the arm stays at 2.
    listener->react = [&](std::string_view) { animator->setEnabled(false); };
    animator->advance(5);
    runFor(1s);
    EXPECT_EQ(listener->heard, "aaaa");
    EXPECT_NEAR(arm->localPosition().x, 2, 1e-3);

    // The animator goes on from 0.2, so the next event is "b" at 0.6. Its handler destroys the
    // animator's own node in the middle of the step, and "c" must not follow.
    listener->react = [&](std::string_view) { destroyNow(root); };
    animator->setEnabled(true);
    runFor(2s);
    EXPECT_EQ(listener->heard, "aaaab");
}

TEST_F(AnimationTest, APauseStopsAllButUnscaledTimeAndPoolingResets) {
    // With a time scale of zero a clip stands still until unscaledTime is set; then thirty frames
    // reach 0.5, past "a" but not "b".
    Time::setTimeScale(0);
    animator->play("Swing");
    runFor(1s);
    EXPECT_EQ(listener->heard, "");
    animator->unscaledTime = true;
    runFrames(30);
    EXPECT_EQ(listener->heard, "a");

    // Switching the node off and on, as pooling does, returns to the first clip and puts the arm
    // back.
    root->setActive(false);
    root->setActive(true);
    EXPECT_EQ(animator->state(), "Idle");
    EXPECT_EQ(arm->localPosition(), Vec3(1, 2));
}

TEST_F(AnimationTest, ParametersChooseTheState) {
    // The function given beside the clips names the state to play from the parameters. A change of
    // parameters shows after the next frame, with no call of play.
    animator->setClips({{Clip("Stand"), Clip("Walk1", 1).loop(), Clip("Walk2", 1).loop()}, [](const Animator& legs) {
                            return legs.getBool("Walking") ? fmt::format("Walk{}", legs.getInt("Dir")) : "Stand";
                        }});
    animator->setBool("Walking", true);
    animator->setInt("Dir", 2);
    runFrames(1);
    EXPECT_EQ(animator->state(), "Walk2");
    animator->setBool("Walking", false);
    runFrames(1);
    EXPECT_EQ(animator->state(), "Stand");
}

TEST_F(AnimationTest, ClipsDriveSpritesAndTheInterface) {
    const auto renderer = arm->add<SpriteRenderer>();
    renderer->setSprite("Test", "Rest");
    const auto panel = root->addChild("Panel");
    const auto rect = panel->add<RectNode>();
    const auto image = panel->add<Image>();
    const auto group = panel->add<CanvasGroup>();
    float driven = 0;
    Clip show("Show", 1);
    // At half time the middle one of three sprites is shown, the colour is halfway and so gray,
    // and the key at 0.4 has already hidden the renderer.
    show.on("Arm").sprite({"A", "B", "C"}).color({Color::black(), Color::white()}).visible({{0, 1}, {0.4, 0}});
    show.on("Panel").sprite({{0, "Test/A"}, {0.5, "D"}}).color(Color::red()).alpha({0, 1}).y({0, 40}).active({1, 0});
    // The ease applies to the track added after it: half time becomes a quarter, so the driven
    // value is 2 of 8. Alpha and y, added before, stay even at 0.5 and 20.
    show.ease(Ease::In).drive([&](Node&, float value) { driven = value; }, {0, 8});
    animator->setClips({Clip("Idle"), show});

    animator->play("Show");
    animator->advance(0.5);
    EXPECT_EQ(renderer->spriteName(), "B");
    EXPECT_EQ(renderer->color, Color::gray());
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(image->sprite->name, "D");
    EXPECT_EQ(image->color, Color::red());
    EXPECT_EQ(group->alpha, 0.5);
    EXPECT_EQ(rect->anchoredPosition(), Vec2(0, 20));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(driven, 2);

    // Idle drives nothing, so the sprite, the renderer and the panel return to their own state
    // within the call.
    animator->play("Idle");
    EXPECT_EQ(renderer->spriteName(), "Rest");
    EXPECT_TRUE(renderer->enabled() && panel->activeSelf());
}

}  // namespace
}  // namespace gorvanth
