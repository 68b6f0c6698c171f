/*
 * Checks the on-screen notices, the blocking cover and a few small platform components by stepping
 * simulated time and reading the live nodes back. The notice tests work on one shared host object,
 * whose node position, alpha and active flag tell which phase of the animation has been reached.
 * Each check depends on the time run since the last show, so the durations within a test add up
 * and cannot be changed singly.
 */
#include "engine/ui/widgets/toast.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "platform/platform_components.h"
#include "platform/qelv_ios.h"
#include "platform/toast_utils.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

class ToastTest : public EngineTest {
protected:
    static QELV_IOS& host() { return *QELV_IOS::Instance(); }
    static Vec2 toastAt() { return host().toast.root->get<RectNode>()->anchoredPosition(); }
    static float opacity() { return host().toast.goup->alpha; }
};

TEST_F(ToastTest, TheShortNoticeShowsInTheEnginesToastAndNotTwiceAtOnce) {
    ToastUtils::showToast("存档成功");
    // The same text, sent while the first is still pending, is dropped, so the list holds one
    // entry and not two.
    utils::ToastUtils::showToast("存档成功");
    EXPECT_EQ(engine::Toast::pending(), List<std::string>{"存档成功"});
}

TEST_F(ToastTest, ASecondToastCutsTheFirstOffAndShowsItsFullTimeBeforeSlidingDownAndFading) {
    EXPECT_EQ(QELV_IOS::Instance(), QELV_IOS::Instance());
    EXPECT_FALSE(host().toast.root->activeSelf()) << "closed as it is made";
    host().ShowToast("first");
    runFor(1s);
    EXPECT_EQ(host().toast.message->text, "first");
    host().ShowToast("second");
    runFrames(1);
    EXPECT_EQ(host().toast.message->text, "second");
    EXPECT_EQ(toastAt(), QELV_IOS::kShownAt);
    EXPECT_FLOAT_EQ(opacity(), 1);

    // Times count from the second show: fully shown at 1.4 s, sliding at 2.0 s, gone at 2.6 s. By
    // the first toast's clock 2.4 s have passed here, so a leftover first animation would already
    // have moved the node.
    runFor(1.4s);
    EXPECT_EQ(toastAt(), QELV_IOS::kShownAt) << "still fully shown";
    runFor(0.6s);
    EXPECT_LT(toastAt().y, QELV_IOS::kShownAt.y);
    EXPECT_GT(toastAt().y, QELV_IOS::kGoneAt.y);
    EXPECT_GT(opacity(), 0);
    EXPECT_LT(opacity(), 1);
    runFor(0.6s);
    EXPECT_EQ(toastAt(), QELV_IOS::kGoneAt);
    EXPECT_FALSE(host().toast.root->activeSelf());
    EXPECT_FALSE(host().toastIE);
}

TEST_F(ToastTest, TheBlockShowsWithItsToastAndHidesAlone) {
    host().ShowBlock("wait");
    EXPECT_TRUE(host().Block->activeSelf());
    host().HideBlock();
    EXPECT_FALSE(host().Block->activeSelf());
    EXPECT_TRUE(host().toast.root->activeSelf());
}

TEST_F(ToastTest, APanelHidesAfterThreeSecondsOfGameTimeCountedAfreshEachTimeItShows) {
    const Ref<Node> panel = Node::create("Panel");
    panel->add<ToastHide>();
    runFor(2s);
    // Four seconds will have passed in all by the next check, more than the limit of three, but
    // only two since this restart.
    panel->setActive(false);
    panel->setActive(true);
    runFor(2s);
    EXPECT_TRUE(panel->activeSelf()) << "the count started again";
    runFor(1.2s);
    EXPECT_FALSE(panel->activeSelf());

    panel->setActive(true);
    Time::setTimeScale(0);
    runFor(4s);
    EXPECT_TRUE(panel->activeSelf()) << "a paused game never hides it";
    Time::setTimeScale(1);
}

TEST_F(ToastTest, TheSmallComponentsDoAsLittleAsTheySay) {
    EXPECT_FALSE(IOSOpenURLSDKWrapper::OpenUrl("https://example.org"));
    const Ref<Node> button = Node::create("LogOut");
    button->add<QELVLogOut>();
    runFrames(1);
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
}  // namespace gorvanth
