/*
 * Starts phone arenas and checks where the touch controls stand and how large they are. One test
 * changes the screen's reported safe area and compares the middles of the LBase and RBase rects
 * before and after a few frames. The other follows the stored MobileUISize through the scaler, its
 * size bar and a second start. The reported area and uiScale are static and outlive a floor, so
 * the area is reset in TearDown and the second test finishes by setting the scale to 1.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "input/touch/mobile_concroller_scaler.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/ui_handle.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class TouchScreenFitTest : public GameTest {
protected:
    void TearDown() override { Screen::reportedSafeArea.reset(); }
    static Vec2 middleOf(Ref<RectNode> rect) { return rect->screenRect().center(); }
};

TEST_F(TouchScreenFitTest, ANotchOnTheLeftAndAtTheBottomMovesTheControlsButTheRightEdgeStays) {
    startInArena("Soldier", {.edition = Edition::Phone});
    runFrames(2);
    const Vec2 stick = middleOf(UIHandle::Instance->LBase);
    const Vec2 aim = middleOf(UIHandle::Instance->RBase);
    // The area starts 60 from the left and 40 from the bottom. Its width is 120 less than the
    // screen's, so 60 is cut off on the right as well, yet the aim control must keep its x.
    Screen::reportedSafeArea = Rect{60, 40, Screen::size().x - 120, Screen::size().y - 40};
    runFrames(3);
    const Vec2 movedStick = middleOf(UIHandle::Instance->LBase);
    const Vec2 movedAim = middleOf(UIHandle::Instance->RBase);
    EXPECT_NEAR(movedStick.x - stick.x, 60, 1);
    EXPECT_NEAR(movedStick.y - stick.y, 40, 1);
    EXPECT_NEAR(movedAim.x, aim.x, 1) << "the right edge stays at the screen's";
    EXPECT_NEAR(movedAim.y - aim.y, 40, 1);
    const Ref<RectNode> root = MobileControllerManager::Instance()->node()->get<RectNode>();
    // Anchors are fractions of the screen, so the bottom inset is divided by the height: on a
    // screen 800 high, 40 / 800 = 0.05.
    EXPECT_NEAR(root->anchorMin().y, 40 / Screen::size().y, 1e-5);
}

TEST_F(TouchScreenFitTest, TheStoredSizeScalesTheControlsAndTheBarStoresItWhenItCloses) {
    startInArena("Soldier", {.edition = Edition::Phone});
    waitForFadeIn();  // the size bar stands in the touch layer, under the opening's black until then
    const Ref<MobileConcrollerScaler> scaler = MobileControllerManager::Instance()->_concroller_scaler;
    EXPECT_FLOAT_EQ(MobileConcrollerScaler::uiScale, 1) << "no stored size is the largest";
    // The stored size runs from 0 to 1 and the scale is 0.3 + 0.7 * size, so 0 gives 0.3 and 1
    // gives 1.
    engine::prefs::setFloat("MobileUISize", 0);
    scaler->InitSize(true);
    EXPECT_FLOAT_EQ(MobileConcrollerScaler::uiScale, 0.3F);
    EXPECT_FLOAT_EQ(UIHandle::Instance->LBase->node()->localScale().x, 0.3F);
    scaler->node()->setActive(true);
    runFrames(1);
    // A finger in the middle of the bar brings its handle there.
    const Vec2 middle = middleOf(scaler->node()->get<RectNode>());
    // The middle of the bar is a size of 0.5, and 0.3 + 0.7 * 0.5 = 0.65. The label shows that
    // scale as a percentage, while the preference later receives the 0.5.
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Began, .position = middle});
    runFrames(1);
    engine::Input::post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Ended, .position = middle});
    runFrames(1);
    EXPECT_NEAR(MobileConcrollerScaler::uiScale, 0.65F, 0.01F);
    EXPECT_EQ(scaler->displayText->text, "65");
    EXPECT_NEAR(UIHandle::Instance->LBase->node()->localScale().x, 0.65F, 0.01F);
    const Ref<Node> preview = MobileControllerManager::Instance()->node()->findDeep("SizePreview");
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->activeSelf()) << "the preview shows the chosen size";
    EXPECT_NEAR(preview->localScale().x, 0.3F + 0.7F * 0.5F, 0.02F);
    // The two waits stand on either side of the closing time: after 1.5 s the bar is open, after
    // 2.5 s it is shut. The preference is read only then, because closing is what stores it.
    runFor(1.5s);
    EXPECT_TRUE(scaler->node()->activeSelf());
    runFor(1s);
    EXPECT_FALSE(scaler->node()->activeSelf()) << "it closes two seconds after the last change";
    EXPECT_NEAR(engine::prefs::getFloat("MobileUISize", -1), 0.5F, 0.02F);
    EXPECT_TRUE(preview->activeSelf()) << "the preview is still fading";
    runFor(4s);
    EXPECT_FALSE(preview->activeSelf()) << "the preview has faded out";

    // The preference still holds about 0.5 from the bar, so the new floor must come up at 0.65
    // without another call to the scaler.
    startInArena("Soldier", {.edition = Edition::Phone});
    EXPECT_NEAR(MobileConcrollerScaler::uiScale, 0.65F, 0.01F) << "the next start takes the stored size";
    EXPECT_NEAR(UIHandle::Instance->LBase->node()->localScale().x, 0.65F, 0.01F);
    MobileControllerManager::Instance()->_concroller_scaler->setCurrentScale(1);
}

}  // namespace
}  // namespace gorvanth
