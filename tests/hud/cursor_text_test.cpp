// The text at the mouse pointer that names what it is over, and the plate behind it.
#include "effects/status_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

bool plateShows(const InvInterface& inv) {
    return inv.cursorTextBackgroundCanvas && inv.cursorTextBackgroundCanvas->enabled();
}

// A player who dies with the pointer on a thing has the cursor text emptied as the dragged item is put away. No empty
// plate may stay behind, even once the pointer has left the thing whose name is no longer shown.
TEST_F(GameTest, AnEmptiedCursorTextLeavesNoPlateBehindWhenThePointerMovesOff) {
    const Ref<Agent> player = startInArena("Cop");
    const Ref<InvInterface> inv = player->mainGUI->invInterface;
    const Ref<ObjectReal> computer = spawnObject("Computer", at(2));
    pointAt(computer->tr->position().xy());
    runFrames(10);
    ASSERT_EQ(inv->cursorTextString->text, "Computer");
    ASSERT_TRUE(plateShows(*inv));

    player->statusEffects->ChangeHealth(-1000);
    inv->HideDraggedItem();
    EXPECT_FALSE(plateShows(*inv) && inv->cursorTextString->text.empty());
    pointAt(at(-4, -4));
    runFor(1s);
    EXPECT_FALSE(plateShows(*inv));
}

// On the phone the mouse is the one finger: resting on a thing, where a window's pointer happens to stand, it names
// nothing; held down there, it does.
TEST_F(GameTest, OnThePhoneOnlyAFingerOnAThingNamesIt) {
    const Ref<Agent> player = startInArena("Cop", {.edition = Edition::Phone});
    const Ref<InvInterface> inv = player->mainGUI->invInterface;
    const Ref<ObjectReal> computer = spawnObject("Computer", at(2));
    pointAt(computer->tr->position().xy());
    runFrames(10);
    EXPECT_NE(inv->cursorTextString->text, "Computer");
    EXPECT_FALSE(plateShows(*inv));

    mouseButton(0, true);
    runFrames(10);
    EXPECT_EQ(inv->cursorTextString->text, "Computer");
    mouseButton(0, false);
}

}  // namespace
}  // namespace gorvanth
