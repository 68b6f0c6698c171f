// The box that shows which slot a pad player has selected.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/theme.h"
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

}  // namespace
}  // namespace gorvanth
