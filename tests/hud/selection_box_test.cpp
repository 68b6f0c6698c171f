// The box that shows which slot a pad player has selected.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/theme.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, APadPlayersSelectionBoxPulsesInThatPlayersOwnColour) {
    startInArena("Soldier", {.players = 2});
    const Ref<MainGUI> gui = gc->mainGUIOf(2);
    gui->SetInterfaceActive("Inventory", true);
    gui->openedInventory = true;
    runFrames(2);
    InvInterface& screen = *gui->invInterface;
    const Ref<InvSlot> slot = screen.Slots[0];
    ASSERT_TRUE(slot->mySelectable);
    gui->curSelected = slot->mySelectable;
    runFor(0.3s);
    ASSERT_TRUE(screen.selectionBoxMainAnimator);
    EXPECT_TRUE(screen.selectionBoxMainAnimator->isInState("SelectionBoxP2"));
    const Color shown = screen.selectionBoxMain->get<Image>()->color;
    EXPECT_NE(shown.withAlpha(1), engine::theme::kAccent) << "player 1's colour";
}

// Another seat's box stands in player 1's screen; it must still be drawn over the grid of the seat it marks.
TEST_F(GameTest, AnotherSeatsSelectionBoxIsDrawnOverItsOwnGrid) {
    List<float> frameToSlot;
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        startInArena("Soldier", {.players = players});
        runFor(4s);
        const Ref<MainGUI> gui = gc->mainGUIOf(2);
        gui->ShowInventory({});
        runFor(1s);
        InvInterface& screen = *gui->invInterface;
        const Ref<InvSlot> slot = screen.Slots[7];
        gui->curSelected = slot->mySelectable;
        runFor(0.3s);
        ASSERT_TRUE(screen.selectionBoxMainCanvas && screen.selectionBoxMainCanvas->enabled());
        // The middle of the box's lower edge lies over the slot's frame, inside the grid.
        const Rect box = screen.selectionBoxMain->get<engine::RectNode>()->screenRect();
        const int x = toInt(box.x + box.width / 2);
        const int y = engine::Screen::height() - 1 - toInt(box.y + 1);
        const auto shown = engine::Renderer::capture().pixel(x, y);
        screen.selectionBoxMainCanvas->setEnabled(false);
        const auto hidden = engine::Renderer::capture().pixel(x, y);
        EXPECT_NE(shown, hidden) << "the box adds nothing to the picture where it stands";
        // It frames its slot alike whether four or two share the screen, though four have smaller grids.
        const float slotWidth = slot->node()->get<engine::RectNode>()->screenRect().width;
        frameToSlot.add(box.width / slotWidth);
    }
    EXPECT_NEAR(frameToSlot[0], frameToSlot[1], 0.01F);
}

}  // namespace
}  // namespace gorvanth
