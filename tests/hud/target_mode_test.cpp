// Choosing what an item or a follower's order is aimed at: the marks on valid targets, the orders at a point on the
// ground, the range limit and the slow motion.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/target.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Aims are opened here through the player's InvInterface and judged by the state they leave
// behind. ShowTarget starts an aim, either for an item or for a follower with the name of an
// order; ShowOrHideTarget ends it, and TargetAnywhere tries a point on the ground. The outcome is
// read from the main GUI's showingTarget, targetItem and targetObject, from the player's target
// and from the cursor fields of the screen. Tests of the marks, the refresh and the range run
// frames between the call and the check.
class TargetModeTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
    }

    // Goes through player at each call, so it can be used only once SetUp has filled that in.
    InvInterface& screen() const { return *player->mainGUI->invInterface; }

    /// A follower of the player who waits for a point to go to.
    Ref<Agent> follower() {
        const Ref<Agent> hired = spawnAgent("Thief", at(2, 0));
        hired->employer = player;
        // Employer and commander are separate links. An order that is carried out clears the
        // commander, which the ground order test checks, so it has to be set beforehand.
        hired->commander = player;
        hired->relationships->SetRel(player, "Aligned");
        return hired;
    }
};

TEST_F(TargetModeTest, AnItemMarksWhatItCanBeUsedOnAndLeavingClearsTheMarks) {
    // Set before the aim opens, because the test expects a time scale of 0.2 during the aim and
    // selectedTimeScale after it.
    gc->sessionDataBig->slowMotionMenus = true;
    const Ref<Agent> stranger = spawnAgent("Slum Dweller", at(3, 0));
    const Shared<InvItem> hypnotizer = give(player, "Hypnotizer");
    screen().ShowTarget(hypnotizer);
    runFrames(1);
    EXPECT_TRUE(player->mainGUI->showingTarget);
    EXPECT_EQ(player->mainGUI->targetItem, hypnotizer);
    EXPECT_EQ(player->target->targetType, "Item");
    EXPECT_TRUE(screen().cursorTextCanvas3->enabled());
    EXPECT_EQ(screen().cursorTextString3->text, gc->nameDB->GetName("VerbHypnotizer", "Interface"));
    EXPECT_EQ(stranger->objectSprite->useWithItem2[0], hypnotizer->TargetObject(stranger, ""));
    // The comparison above would also hold if both sides were false, so the mark itself must be
    // true as well.
    EXPECT_TRUE(stranger->objectSprite->useWithItem2[0]);
    EXPECT_FLOAT_EQ(gc->mainTimeScale, 0.2f);

    screen().ShowOrHideTarget(hypnotizer);
    EXPECT_FALSE(player->mainGUI->showingTarget);
    EXPECT_FALSE(player->mainGUI->targetItem);
    EXPECT_FALSE(screen().cursorTextCanvas3->enabled());
    EXPECT_FALSE(stranger->objectSprite->useWithItem2[0]);
    EXPECT_EQ(stranger->objectSprite->bigHighlight[0], "BigHighlightOff");
    EXPECT_TRUE(screen().justPressedAttackOnInterface);
    EXPECT_FLOAT_EQ(gc->mainTimeScale, gc->selectedTimeScale);
}

// What the aimed item does stands on its own plate by the pointer: the plate is drawn behind the words.
TEST_F(TargetModeTest, TheAimedItemsVerbStandsOnItsPlate) {
    const Shared<InvItem> hypnotizer = give(player, "Hypnotizer");
    screen().ShowTarget(hypnotizer);
    runFrames(3);
    ASSERT_TRUE(screen().cursorTextCanvas3->enabled());
    ASSERT_TRUE(screen().cursorTextBackgroundCanvas2->enabled());
    const Label& verb = *screen().cursorTextString3;
    const Rect box = verb.node()->get<RectNode>()->screenRect();
    // Screen pixels per unit of the label: a label 50 units high that covers 100 pixels gives 2,
    // and text 30 units high then takes up 60 pixels.
    const float pixels = box.height / verb.node()->get<RectNode>()->height();
    // The words hang from the top of the label's rectangle; the screen's y grows upward.
    const Rect words{box.x, box.max().y - verb.shownSize().y * pixels, verb.shownSize().x * pixels,
                     verb.shownSize().y * pixels};
    const Rect plate = screen().cursorTextBackgroundRect2->screenRect();
    // Two opposite corners are enough for upright rectangles. The upper right one is drawn in by a
    // pixel as slack for rounding.
    EXPECT_TRUE(plate.contains(words.min()) && plate.contains(words.max() - Vec2(1, 1)))
        << "the words at y " << words.y << " to " << words.max().y << ", the plate at " << plate.y << " to "
        << plate.max().y;
}

TEST_F(TargetModeTest, AnItemThatLeavesTheInventoryWhileAimedEndsTheAimAtTheNextRefresh) {
    spawnAgent("Slum Dweller", at(3, 0));
    const Shared<InvItem> hypnotizer = give(player, "Hypnotizer");
    screen().ShowTarget(hypnotizer);
    runFrames(1);
    ASSERT_TRUE(player->mainGUI->showingTarget);
    // As a record that has left every inventory: no holder and no database.
    hypnotizer->agent = {};
    hypnotizer->database = {};
    runFor(3s);
    EXPECT_FALSE(player->mainGUI->showingTarget);
    EXPECT_FALSE(player->mainGUI->targetItem);
}

TEST_F(TargetModeTest, ACombiningItemKeepsTheInventoryOpenAndNamesTheCombination) {
    const Shared<InvItem> item = give(player, "Hypnotizer");
    // Overwriting the type turns an ordinary item into a combining one, so the cursor text comes
    // from "Combine" and not from "VerbHypnotizer".
    item->itemType = "Combine";
    screen().ShowTarget(item);
    runFrames(1);
    EXPECT_TRUE(player->mainGUI->openedInventory);
    EXPECT_TRUE(player->mainGUI->showingTarget);
    EXPECT_EQ(screen().cursorTextString3->text, gc->nameDB->GetName("Combine", "Interface"));
}

TEST_F(TargetModeTest, GroundOrdersSendTheFollowerOnlyToAPointThatPassesTheirTest) {
    struct Row {
        const char* type;
        const char* job;
    };
    gc->tileInfo->GetTileData(at(0, -3))->hole = true;
    // StandGuard and AllGoHere also end in the job GoHere, so the order's name and the resulting
    // job are listed separately.
    for (const Row row : {Row{"GoHere", "GoHere"}, Row{"StandGuard", "GoHere"}, Row{"AllGoHere", "GoHere"}}) {
        SCOPED_TRACE(row.type);
        const Ref<Agent> hired = follower();
        screen().ShowTarget(hired, row.type);
        EXPECT_EQ(player->target->targetType, row.type);
        // Nobody walks into a hole.
        screen().TargetAnywhere(at(0, -3), true);
        EXPECT_FALSE(screen().cursorHighlightTargetAnywhere);
        EXPECT_TRUE(player->mainGUI->showingTarget);
        // With false the point is only tried: the cursor lights up, but the aim stays open. The
        // same point with true sends the follower and ends the aim.
        screen().TargetAnywhere(at(0, 3), false);
        EXPECT_TRUE(screen().cursorHighlightTargetAnywhere);
        EXPECT_TRUE(player->mainGUI->showingTarget);
        screen().TargetAnywhere(at(0, 3), true);
        EXPECT_EQ(hired->job, row.job);
        EXPECT_FALSE(player->mainGUI->showingTarget);
        EXPECT_FALSE(hired->commander);
        hired->job.clear();
    }
}

TEST_F(TargetModeTest, AnOrderEndsWhenThePlayerWalksAwayFromTheFollower) {
    const Ref<Agent> hired = follower();
    screen().ShowTarget(hired, "GoHere");
    runFrames(2);
    EXPECT_TRUE(player->mainGUI->showingTarget);
    // The follower was spawned at x = 2, so this leaves roughly kArenaRadius + 2 between the two.
    place(player, at(-kArenaRadius, 0));
    runFrames(2);
    EXPECT_FALSE(player->mainGUI->showingTarget);
    EXPECT_FALSE(player->mainGUI->targetObject);
}

TEST_F(TargetModeTest, AnUnknownOrderLeavesTheCursorOnObjects) {
    const Ref<Agent> hired = follower();
    screen().ShowTarget(hired, "LockpickDoor");
    // GoHere accepts this same point, so the aim staying open comes from the order's name and not
    // from the ground.
    screen().TargetAnywhere(at(0, 3), true);
    EXPECT_TRUE(screen().cursorHighlightTargetObjects);
    EXPECT_TRUE(player->mainGUI->showingTarget);
}

}  // namespace
}  // namespace gorvanth
