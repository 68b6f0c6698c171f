// Where the always-shown parts of the interface stand on the screen: along its edges, never over the player.
#include "agents/body/agent_health_bar.h"
#include "agents/body/state_indicator.h"
#include "camera/camera_script.h"
#include "effects/status_effect_display.h"
#include "effects/status_effect_display_piece.h"
#include "effects/status_effects.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/player_indicator.h"
#include "level/spawner_main.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Measures HUD parts as screen rectangles and checks how they stand to each other, to the screen
// and to the size of a tile. The tests start a floor, bring up what they need, run frames where
// the layout has to follow, and then compare rectangles from the helpers here. Screen y grows
// upward, so a rectangle's y is its foot and a larger y stands higher. Marks that live in the
// world are measured through the camera instead of these helpers.
Rect onScreen(Ref<Node> node) {
    return node->get<RectNode>()->screenRect();
}

// Touching edges count as inside: a slot whose right edge is exactly the frame's passes, and one a
// fraction beyond it fails.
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
    // Slots holds more than the toolbar, and a loop that matched none of them would pass
    // unnoticed, so the matches are counted.
    int slots = 0;
    for (const Ref<InvSlot> slot : gc->mainGUI->invInterface->Slots) {
        if (slot->slotType == "Toolbar") {
            ++slots;
            EXPECT_TRUE(inside(onScreen(slot->node()), back)) << slot->node()->name;
        }
    }
    EXPECT_EQ(slots, 5);
}

/// Where a label's text stands on the screen: from its top left corner, as wide and as tall as its lines.
Rect textOnScreen(Ref<Label> label) {
    const Rect box = onScreen(label->node());
    // Preferred sizes are in the label's own units. A label 100 units wide that covers 200 pixels
    // gives 2, and that factor serves the height as well, which holds while the label is scaled
    // alike both ways. The label must have a width, as it is the divisor.
    const float pixelsPerUnit = box.width / label->node()->get<RectNode>()->size().x;
    const float width = label->preferredWidth() * pixelsPerUnit;
    const float height = label->preferredHeight() * pixelsPerUnit;
    // Text hangs from the top of its box: with a foot at 100, a box height of 80 and a text height
    // of 30, the text's foot is at 150.
    return {box.x, box.y + box.height - height, width, height};
}

TEST_F(HudLayoutTest, TraitsGainedOnTheWayStackJustOverTheToolbarAndNotInTheMiddleOfTheSide) {
    const Ref<Agent> player = startInArena("Soldier");
    for (const char* trait : {"StrongFists", "RegenerateHealth"}) {
        player->statusEffects->AddTrait(trait);
    }
    runFor(2s);
    // First the top edge of the highest toolbar slot, then raised by each line in turn, so one
    // variable checks both the gap over the toolbar and the order of the stack.
    float below = 0;
    for (const Ref<InvSlot> slot : gc->mainGUI->invInterface->Slots) {
        if (slot->slotType == "Toolbar") {
            const Rect square = onScreen(slot->node());
            below = std::max(below, square.y + square.height);
        }
    }
    const Rect screen = gc->cameraScript->actualCamera->pixelRect();
    const StatusEffectDisplay& traits = *player->statusEffects->myTraitDisplay;
    ASSERT_EQ(traits.textPieces.size(), 2);
    for (const Shared<StatusEffectDisplayPiece> piece : traits.textPieces) {
        ASSERT_FALSE(piece->myText->text.empty());
        // The screen's y grows upward: the first line stands over the toolbar, each other one over the one before.
        const Rect line = textOnScreen(piece->myText);
        EXPECT_GE(line.y, below) << piece->myText->text;
        // Keeps the stack in the lowest third of the camera's picture, away from the middle of the
        // side.
        EXPECT_LT(line.y + line.height, screen.height / 3) << piece->myText->text;
        EXPECT_GE(line.x, 0) << piece->myText->text;
        // Only half the line is added, so neighbouring lines may overlap a little in their
        // measured heights. After a line at 100 with a height of 20, the next one has to start at
        // 110 or higher.
        below = line.y + line.height / 2;
    }
}

TEST_F(HudLayoutTest, TheCursorTextsPlateHoldsEachOfItsLinesOneBelowTheOther) {
    startInArena("Soldier");
    const Ref<InvInterface> screen = gc->mainGUI->invInterface;
    // A short name, one wide enough to stretch the plate, and a first text that has two lines by
    // itself and no second label to check.
    for (const auto& [main, second] :
         {std::pair{"You", "\n(Drifter)"}, {"Shopkeeper with a long name", "\n(Friendly)"}, {"Two\nlines", ""}}) {
        screen->ShowCursorText(main, {.myText2 = second});
        // The plate is measured a frame after the text changes, so that its size belongs to the
        // new words.
        runFrames(1);
        const Rect plate = onScreen(screen->cursorTextBackground);
        const Rect first = textOnScreen(screen->cursorTextString);
        EXPECT_TRUE(inside(first, plate)) << main;
        if (std::string_view(second).empty()) {
            continue;
        }
        ASSERT_TRUE(screen->cursorTextCanvas2->enabled()) << main;
        const Rect line = textOnScreen(screen->cursorTextString2);
        EXPECT_TRUE(inside(line, plate)) << main;
        // The second label starts with a line break, so its text stands a whole line under the first one's.
        const float lineHeight = line.height / 2;
        // Only the lower half of the second text holds words. With its foot at 50 and a height of
        // 40, they reach up to 70, which may pass the first text's foot by one pixel at most.
        EXPECT_LE(line.y + lineHeight, first.y + 1) << main;
    }
}

TEST_F(HudLayoutTest, TheMarksOverPeopleAreDrawnAtTheirSizeInTheWorld) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> stranger = spawnAgent("Slum Dweller", at(3, 0));
    const Ref<StateIndicator> alarm = gc->spawnerMain->SpawnStateIndicator(stranger, "StartBattle");
    ASSERT_TRUE(alarm);
    runFor(0.5s);
    const Ref<Camera> camera = gc->cameraScript->actualCamera;
    // Pixels per tile at the current zoom. Taking the difference of two points cancels the
    // camera's position, so the bounds below hold wherever it looks.
    const float tile = camera->worldToScreen({kTileSize, 0}).x - camera->worldToScreen({0, 0}).x;
    for (const auto& [name, mark] : {std::pair{"state indicator", alarm->node()},
                                     {"health bar", stranger->agentHealthBar->node()},
                                     {"player indicator", player->playerIndicator->node()}}) {
        // These marks stand in the world, so their rectangle is asked for through the camera that
        // draws them. With a tile of 64 pixels, a mark has to be wider than 16 and narrower than
        // 384, and lower than 128.
        const Rect drawn = mark->get<RectNode>()->screenRect(camera);
        EXPECT_GT(drawn.width, tile / 4) << name;
        EXPECT_LT(drawn.width, 6 * tile) << name;
        EXPECT_LT(drawn.height, 2 * tile) << name;
    }
}

}  // namespace
}  // namespace gorvanth
