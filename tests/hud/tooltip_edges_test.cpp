// The item tooltip that follows the keyboard player's pointer stands whole on the screen wherever the pointer is.
#include "agents/agent.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "items/inv_item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// A ware of the shop, its tooltip shown, and the pointer near each edge and corner of the screen.
TEST_F(GameTest, TheTooltipOfAWareStaysOnTheScreenNearEveryEdge) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> seller = spawnAgent("Shopkeeper", player->node()->position().xy() + Vec2(0.9F, 0));
    runFor(0.5s);
    openWares(player, seller);
    ASSERT_TRUE(player->worldSpaceGUI->openedNPCChest);
    InvInterface& screen = *player->mainGUI->invInterface;
    const Ref<InvSlot> ware = screen.Slots.find([](const Ref<InvSlot>& slot) {
        return slot->slotType == "NPCChest" && slot->item && !slot->item->invItemName.empty() &&
               slot->node()->activeInHierarchy();
    });
    ASSERT_TRUE(ware);
    const Vec2 size = engine::Screen::size();
    const struct {
        float x, y;
    } places[] = {{0.5F, 0.5F},   {0.84F, 0.3F}, {0.84F, 0.7F}, {0.99F, 0.5F},
                  {0.01F, 0.99F}, {0.5F, 0.01F}, {0.8F, 0.98F}};
    for (const auto& place : places) {
        SCOPED_TRACE(fmt::format("pointer at {} {}", place.x, place.y));
        engine::Input::post(engine::MouseMoveEvent{.position = {place.x * size.x, place.y * size.y}});
        runFrames(2);
        screen.ShowTooltip({}, ware);
        runFrames(3);
        ASSERT_TRUE(screen.tooltipCanvas->enabled());
        const Rect shown = screen.tooltipRect->screenRect();
        EXPECT_GE(shown.x, -1);
        EXPECT_LE(shown.max().x, size.x + 1);
        EXPECT_GE(shown.y, -1);
        EXPECT_LE(shown.max().y, size.y + 1);
    }
}

}  // namespace
}  // namespace gorvanth
