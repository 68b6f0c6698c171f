// The pointer over a world object: its mouse box binds to it, lights it up and names it at the cursor.
#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "support/game_test.h"
#include "world/objects/object_mouse_box.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, PointingAtAMachineLightsItUpAndNamesItUntilThePointerLeaves) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> machine = spawnObject("AmmoDispenser", at(3, 2));
    const Ref<ObjectSprite> sprite = machine->objectSprite;
    ASSERT_TRUE(sprite->hasObjectMouseBox);
    const Ref<Node> box = sprite->objectMouseBox->node();
    EXPECT_EQ(box->position().xy(), machine->tr->position().xy());
    EXPECT_FLOAT_EQ(box->position().z, -9.5f);

    pointAt(machine->tr->position().xy());
    runFrames(3);
    EXPECT_EQ(sprite->curHighlight[0], "Normal");
    const Ref<Label> cursorText = player->mainGUI->invInterface->cursorTextString;
    EXPECT_FALSE(machine->objectRealRealName.empty());
    EXPECT_TRUE(contains(cursorText->text, machine->objectRealRealName)) << cursorText->text;

    pointAt(at(-6, -6));
    runFrames(3);
    EXPECT_EQ(sprite->curHighlight[0], "Off");
}

}  // namespace
}  // namespace gorvanth
