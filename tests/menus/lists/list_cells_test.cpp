/*
 * Opens a crate's row of action buttons beside the player and checks that the visible ones have
 * one common width, taken from the longest label with a fixed margin and a lower limit. The labels
 * are measured first and the widths compared in a second pass, because the expected width is known
 * only after the last label.
 */
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/world_space_gui.h"
#include "level/spawner_main.h"
#include "menus/lists/button_helper.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

class ListCellsTest : public GameTest {};

TEST_F(ListCellsTest, AnObjectsButtonsShareTheWidthOfTheirWidestLabel) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> crate = gc->spawnerMain->spawnObjectReal(at(0, 2), {}, "Crate", {});
    place(player, at(0, 1.3f));
    runFrames(3);
    give(player, "Crowbar", 45);
    crate->Interact(player);
    runFor(0.5s);
    const WorldSpaceGUI& bubble = *player->worldSpaceGUI;
    float widest = 0;
    int shown = 0;
    for (const Ref<ButtonHelper> button : bubble.ObjectButtonRealList) {
        if (button->node()->activeSelf()) {
            widest = std::max(widest, button->myText->preferredWidth());
            shown++;
        }
    }
    // With a single button a shared width would prove nothing.
    ASSERT_GE(shown, 2);
    for (const Ref<ButtonHelper> button : bubble.ObjectButtonRealList) {
        if (button->node()->activeSelf()) {
            // A widest label of 200 gives 250 for each button; one of 150 would give 200, so the
            // minimum of 233 holds. The margin wins from 183 upwards.
            EXPECT_FLOAT_EQ(button->node()->get<RectNode>()->width(), std::max(233.0f, widest + 50))
                << button->ButtonText();
        }
    }
}

}  // namespace
}  // namespace gorvanth
