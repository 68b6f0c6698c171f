// The pointer over a world object: its mouse box binds to it, lights it up and names it at the cursor.
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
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

// An open menu's title is the name of its object. Pointing at another thing while it stays open names nothing at the
// cursor, so no second name is drawn over the title; once the menu has closed, that thing is named again.
class OpenMenuTest : public GameTest {
protected:
    struct Named {
        bool before = false;
        bool whileOpen = false;
        bool afterClosing = false;
        bool operator==(const Named&) const = default;
        friend void PrintTo(const Named& named, std::ostream* out) {
            *out << "before " << named.before << ", while open " << named.whileOpen << ", after closing "
                 << named.afterClosing;
        }
    };

    /// Opens and closes `menuKind`'s menu, and tells whether pointing at `otherKind` named it at the cursor before,
    /// while the menu was open and after it had closed.
    Named namedAroundMenu(const std::string& menuKind, const std::string& otherKind) {
        const Ref<Agent> player = startInArena("Soldier");
        const Ref<ObjectReal> menu = spawnObject(menuKind, at(1, 1));
        const Ref<ObjectReal> other = spawnObject(otherKind, at(3, 2));
        place(player, at(0, 0.3f));
        runFrames(3);
        const Ref<InvInterface> panel = player->mainGUI->invInterface;
        const auto namedAtCursor = [&] {
            keepPointingAt(other->tr->position().xy(), 3);
            const bool named = contains(panel->cursorTextString->text, other->objectRealRealName) &&
                               Canvas::seenOnScreen(panel->cursorTextCanvas->node());
            keepPointingAt(at(-6, -6), 3);
            return named;
        };
        Named named{.before = namedAtCursor()};
        if (menu->objectInvDatabase) {
            menu->objectInvDatabase->AddItem("Banana", 3);  // an empty chest opens no window
        }
        openInteraction(player, menu);
        const WorldSpaceGUI& gui = *player->worldSpaceGUI;
        EXPECT_TRUE(gui.openedObjectButtons || gui.openedChest);
        EXPECT_EQ(gui.objectNameDisplayText->text, menu->objectRealRealName);
        named.whileOpen = namedAtCursor();
        menu->StopInteraction();
        runFor(1s);
        EXPECT_FALSE(gui.openedObjectButtons || gui.openedChest);
        named.afterClosing = namedAtCursor();
        return named;
    }
};

TEST_F(OpenMenuTest, TheCamerasButtonsKeepAChestsNameOffTheCursorUntilTheyClose) {
    EXPECT_EQ(namedAroundMenu("SecurityCam", "ChestBasic"), (Named{true, false, true}));
}

TEST_F(OpenMenuTest, AChestsWindowKeepsAMachinesNameOffTheCursorUntilItCloses) {
    EXPECT_EQ(namedAroundMenu("ChestBasic", "AmmoDispenser"), (Named{true, false, true}));
}

// The keys that end a run leave the pointer resting where it was, over a machine; the tally of the run then opens
// under it, and the machine behind the panel is not named across it.
TEST_F(GameTest, TheTallyThatOpensUnderAPointerRestingOverAMachineHidesTheMachinesName) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> machine = spawnObject("AmmoDispenser", at(1, 1));
    runFrames(3);
    const Ref<InvInterface> panel = player->mainGUI->invInterface;
    const auto named = [&] {
        return contains(panel->cursorTextString->text, machine->objectRealRealName) &&
               Canvas::seenOnScreen(panel->cursorTextCanvas->node());
    };
    pointAt(machine->tr->position().xy());
    runFrames(3);
    ASSERT_TRUE(named());
    engine::UiEvents::setMouseAside();
    player->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([&] { return player->mainGUI->openedStatsScreen; }, 10s));
    runFor(1s);
    EXPECT_FALSE(named()) << "the name stood over the tally";
}

}  // namespace
}  // namespace gorvanth
