// Where the always-shown parts of the interface stand on the screen: along its edges, never over the player.
#include "camera/camera_script.h"
#include "effects/buff_display.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/inventory/money_slot.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

Rect onScreen(Ref<Node> node) {
    return node->get<RectNode>()->screenRect();
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

using HudLayoutTest = GameTest;

TEST_F(HudLayoutTest, TheToolbarSlotsLieInsideTheToolbarFrame) {
    startInArena("Soldier");
    const Ref<Node> frame = gc->mainGUI->toolbar->find("ToolbarBack");
    ASSERT_TRUE(frame);
    const Rect back = onScreen(frame);
    int slots = 0;
    for (const Ref<InvSlot> slot : gc->mainGUI->invInterface->Slots) {
        if (slot->slotType == "Toolbar") {
            ++slots;
            EXPECT_TRUE(inside(onScreen(slot->node()), back)) << slot->node()->name;
        }
    }
    EXPECT_EQ(slots, 5);
}

TEST_F(HudLayoutTest, TheMoneyCounterStandsInTheBottomRightAwayFromThePlayer) {
    const Ref<Agent> player = startInArena("Soldier");
    const Rect money = onScreen(player->inventory->buffDisplay->moneySlot->node());
    const Rect screen = gc->cameraScript->actualCamera->pixelRect();
    // The screen's y grows upward: the bottom quarter, right of the middle.
    EXPECT_LT(money.y + money.height / 2, screen.height / 4);
    EXPECT_GT(money.x, screen.width / 2);
}

}  // namespace
}  // namespace gorvanth
