#include "input/interface_target.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::TouchEvent;
using engine::TouchPhase;

class InterfaceTargetTest : public GameTest {};

TEST_F(InterfaceTargetTest, OnThePhoneAFingerMovesTheMapCursorOnlyInsideTheMap) {
    startInArena("Soldier", {.edition = Edition::Phone});
    gc->mainGUI->ShowQuestSheet({});
    runFrames(3);
    const Ref<InterfaceTarget> cursor = gc->mainGUI->invInterface->interfaceTarget;
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(cursor->node()->activeSelf());
    const Ref<RectNode> parent = cursor->node()->parent()->get<RectNode>();
    for (const auto& [x, moves] : {std::pair{399.0F, true}, std::pair{400.0F, false}}) {
        cursor->node()->setLocalPosition({});
        const Vec2 screen = parent->localToScreen({x, 0});
        Input::post(TouchEvent{.finger = 6, .phase = TouchPhase::Began, .position = screen});
        runFrames(2);
        EXPECT_NEAR(cursor->node()->localPosition().x, moves ? x : 0, 1) << x;
        Input::post(TouchEvent{.finger = 6, .phase = TouchPhase::Ended, .position = screen});
        runFrames(2);
    }
    gc->mainGUI->HideQuestSheet();
    runFrames(2);
}

}  // namespace
}  // namespace gorvanth
