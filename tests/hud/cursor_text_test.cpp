// The text at the mouse pointer that names what it is over, and the plate behind it.
#include "effects/status_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

bool plateShows(const InvInterface& inv) {
    return inv.cursorTextBackgroundCanvas && inv.cursorTextBackgroundCanvas->enabled();
}

bool nameShows(const InvInterface& inv) {
    return inv.cursorTextCanvas && inv.cursorTextCanvas->enabled();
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

// A player is named by a title on the first line and the character on the second. With the level-up list open over
// them, a pointer resting on the player names nobody: the window in front hides the world's names beneath it.
TEST_F(GameTest, AWindowOverThePlayerHidesTheirNameAtThePointer) {
    const Ref<Agent> player = startInArena("Soldier");
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    const Ref<InvInterface> inv = player->mainGUI->invInterface;
    const auto wiggleOnPlayer = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            pointAt(player->tr->position().xy() + Vec2(0, frame % 2 == 0 ? 0.05F : 0.1F));
            runFrames(1);
        }
    };
    wiggleOnPlayer(10);
    ASSERT_TRUE(nameShows(*inv));
    ASSERT_TRUE(contains(inv->cursorTextString2->text, player->agentRealName));

    player->mainGUI->ShowScrollingMenu("Traits", {}, player);
    wiggleOnPlayer(60);
    ASSERT_TRUE(player->mainGUI->openedScrollingMenu);
    ASSERT_TRUE(engine::UiEvents::isPointerOverUi(engine::kMousePointer));
    EXPECT_TRUE(player->mainGUI->overInterface);
    EXPECT_FALSE(nameShows(*inv));
    EXPECT_FALSE(plateShows(*inv));
}

// The final tally of a dead player opens where the pointer rests on the body. The panel in front hides the name of
// the player beneath it, though the pointer has not moved since it opened.
TEST_F(GameTest, TheFinalTallyOverTheDeadPlayerHidesTheirNameAtAStillPointer) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    const Ref<InvInterface> inv = player->mainGUI->invInterface;
    for (int frame = 0; frame < 10; ++frame) {
        pointAt(player->tr->position().xy() + Vec2(0, frame % 2 == 0 ? 0.05F : 0.1F));
        runFrames(1);
    }
    ASSERT_TRUE(nameShows(*inv));

    player->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([&] { return player->mainGUI->openedStatsScreen; }, 10s));
    runFor(1s);
    EXPECT_TRUE(engine::UiEvents::isPointerOverUi(engine::kMousePointer));
    EXPECT_TRUE(player->mainGUI->showingInterface);
    EXPECT_TRUE(player->mainGUI->overInterface);
    EXPECT_FALSE(nameShows(*inv));
    EXPECT_FALSE(plateShows(*inv));
}

// A thing's name gives way to the final tally in front of it as a player's does, in either language.
TEST_F(GameTest, TheFinalTallyHidesTheNameOfAThingUnderAStillPointer) {
    for (const bool chinese : {false, true}) {
        const Ref<Agent> player = startGame({.character = "Soldier", .chinese = chinese});
        const Ref<InvInterface> inv = player->mainGUI->invInterface;
        const Ref<ObjectReal> shelf = spawnObject("Shelf", player->tr->position().xy() + Vec2(0.64F * 3, 0));
        for (int frame = 0; frame < 10; ++frame) {
            pointAt(shelf->tr->position().xy() + Vec2(0, frame % 2 == 0 ? 0.05F : 0.1F));
            runFrames(1);
        }
        ASSERT_TRUE(nameShows(*inv)) << chinese;
        player->statusEffects->ChangeHealth(-1000);
        ASSERT_TRUE(runUntil([&] { return player->mainGUI->openedStatsScreen; }, 10s));
        for (int frame = 0; frame < 60; ++frame) {
            pointAt(shelf->tr->position().xy() + Vec2(0, frame % 2 == 0 ? 0.05F : 0.1F));
            runFrames(1);
        }
        ASSERT_TRUE(engine::UiEvents::isPointerOverUi(engine::kMousePointer)) << chinese;
        EXPECT_TRUE(player->mainGUI->overInterface) << chinese;
        EXPECT_FALSE(nameShows(*inv)) << chinese << " " << inv->cursorTextString->text;
    }
}

}  // namespace
}  // namespace gorvanth
