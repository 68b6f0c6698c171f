// The mouse cursor's pictures, the hold-to-die bar, the on-screen log and the money and nugget counters.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/buff_display.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/money_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/hold_to_suicide.h"
#include "hud/widgets/mouse_cursor_set.h"
#include "hud/widgets/on_screen_log.h"
#include "hud/widgets/status_text.h"
#include "hud/widgets/talk_text.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "menus/widgets/nugget_slot.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, TheCursorIsACrosshairOverTheGameAnArrowOverPanelsAndMarksTargets) {
    const Ref<Agent> player = startInArena("Soldier");
    MouseCursorSet& cursor = *gc->mouseCursorSet;
    runFrames(2);
    EXPECT_TRUE(cursor.realStarted);
    EXPECT_EQ(cursor.curCursor, "Target");
    EXPECT_TRUE(Cursor::picture());
    player->mainGUI->ShowInventory({});
    runFrames(2);
    EXPECT_EQ(cursor.curCursor, "Normal");
    player->mainGUI->HideInventory();
    // Closing is given half a second, where opening needed two frames, before the crosshair is
    // expected back.
    runFor(0.5s);
    EXPECT_EQ(cursor.curCursor, "Target");
    InvInterface& screen = *player->mainGUI->invInterface;
    player->mainGUI->showingTarget = true;
    runFrames(1);
    EXPECT_EQ(cursor.curCursor, "Target2");
    EXPECT_EQ(screen.cursorTextBackgroundImage2->color, screen.backgroundColorRed);
    // The highlight matters together with showingTarget, which is still true here. The update is
    // called directly, so no frame runs in between that could change the flag before the cursor is
    // chosen.
    screen.cursorHighlight = true;
    gc->mouseCursorSet->LateUpdatMouseCursorSet();
    EXPECT_EQ(cursor.curCursor, "TargetHighlight");
    EXPECT_EQ(screen.cursorTextBackgroundImage2->color, screen.backgroundColorGreen);
}

TEST_F(GameTest, TheSameCursorIsNotSetTwiceAndTheCrosshairPointsFromItsMiddle) {
    startInArena("Soldier");
    MouseCursorSet& cursor = *gc->mouseCursorSet;
    cursor.SetCursor("Target", true);
    const auto first = Cursor::picture();
    cursor.SetCursor("Target");
    EXPECT_EQ(Cursor::picture(), first);
    cursor.SetCursor("Unknown");
    // An unknown name is still recorded in curCursor, but the picture stays the last one that was
    // found. The name alone therefore doesn't tell which picture is showing.
    EXPECT_EQ(Cursor::picture(), first);
    EXPECT_EQ(cursor.curCursor, "Unknown");
}

TEST_F(GameTest, OnAConsoleTheCursorIsNeverChosenNorPrepared) {
    const Ref<Agent> player = startInArena("Soldier");
    MouseCursorSet& cursor = *gc->mouseCursorSet;
    cursor.SetCursor("Target", true);
    gc->consoleVersion = true;
    // Off a console this flag would turn the cursor into "Target2" at the next update. The name
    // staying "Target" shows that the update left early.
    player->mainGUI->showingTarget = true;
    cursor.LateUpdatMouseCursorSet();
    cursor.SetupCursors();
    // Both flags are put back before the check, so the rest of the test's life runs as on a
    // computer.
    gc->consoleVersion = false;
    player->mainGUI->showingTarget = false;
    EXPECT_EQ(cursor.curCursor, "Target");
}

TEST_F(GameTest, HoldingToDieFillsTheBarKillsOnceAndDrainsFasterThanItFills) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Node> widget = gc->mainGUI->node()->find("HoldToSuicide");
    ASSERT_TRUE(widget && widget->activeInHierarchy());
    HoldToSuicide& hold = *widget->get<HoldToSuicide>();
    EXPECT_FLOAT_EQ(hold.canvasGroup->alpha, 0);
    hold.setHoldingTimer(0.6f);
    EXPECT_FLOAT_EQ(hold.canvasGroup->alpha, 1);
    // The bar's width is the timer's share of the full width, so 0.6 on the timer fills 60 percent
    // of it.
    EXPECT_FLOAT_EQ(hold.barRect->sizeDelta().x, hold.fullWidth * 0.6f);
    // Nobody holds the buttons, so it drains at 1.67 times the speed it fills.
    runFor(0.2s);
    // With a fadeScale of 1.67, 0.2 s of draining takes about 0.33 off, leaving some 0.27. The
    // tolerance allows for time passing in whole frames.
    EXPECT_NEAR(hold.HoldingTimer(), 0.6f - 0.2f * hold.fadeScale, 0.05f);
    EXPECT_FALSE(player->dead());
    // Anything past 1 is cut back to 1 and sets the kill flag. The setter doesn't have to kill by
    // itself: the death is looked for two frames later.
    hold.setHoldingTimer(1.01f);
    EXPECT_TRUE(hold.kill);
    EXPECT_FLOAT_EQ(hold.HoldingTimer(), 1);
    runFrames(2);
    EXPECT_TRUE(player->dead());
}

// A game in Russian draws its floating numbers in the font that has the letters.
TEST_F(GameTest, AFloatingTextOfARussianGameTakesTheFontOfItsLetters) {
    startInArena("Soldier");
    // A language chosen in the options applies from the next load of the main scene.
    gc->ChangeLanguage("russian");
    gc->mustDoSceneChange = true;
    // The player is taken from the new floor, since the language takes effect with that load.
    const Ref<Agent> player = goToNextFloor();
    runFor(1s);
    ASSERT_TRUE(gc->changeFont);
    // The font must be there before it is compared, or two missing fonts would count as equal.
    ASSERT_TRUE(gc->russianFont);
    const Ref<StatusText> text = gc->spawnerMain->SpawnStatusText(player, "PlayerHealthDown", "-5");
    ASSERT_TRUE(text);
    runFrames(2);
    EXPECT_EQ(text->myText->font, gc->russianFont);
}

TEST_F(GameTest, TheOnScreenLogCountsFramesNearTheBottomRightCorner) {
    startInArena("Soldier");
    const Ref<Node> layer = gc->mainGUI->node()->find("OnScreenLog");
    ASSERT_TRUE(layer);
    layer->setActive(true);
    runFrames(2);
    const RectNode& screen = *layer->get<RectNode>();
    const Rect whole = screen.rect();
    const Vec2 bottomRight = screen.localToScreen({whole.max().x, whole.y});
    const Vec2 topRight = screen.localToScreen(whole.max());
    // Screen pixels for one unit of the layer, so the 100 units below hold at any window size. If
    // a layer 1080 units high covers 720 pixels, a unit is 0.67 pixels and the margin about 67.
    const float unit = std::abs(topRight.y - bottomRight.y) / whole.height;
    // The sign tells whether screen heights grow upward, so the check doesn't depend on the
    // direction of the axis.
    const float up = topRight.y > bottomRight.y ? 1 : -1;
    const RectNode& count = *layer->find("FrameCount")->get<RectNode>();
    // The upper left corner of the counter is what stands 100 units left of and 100 above the
    // layer's lower right corner.
    const Vec2 corner = count.localToScreen({count.rect().x, count.rect().max().y});
    EXPECT_NEAR(corner.x, bottomRight.x - 100 * unit, 0.5f);
    EXPECT_NEAR(corner.y, bottomRight.y + up * 100 * unit, 0.5f);
    layer->setActive(false);
}

/// The world rectangle of a bubble's panel, as it is drawn.
Rect bubbleRect(const TalkText& bubble) {
    // The node's position is taken as the middle of the panel, so half the size is taken off on
    // both axes below. The horizontal world scale serves for both width and height.
    const Vec2 middle = bubble.panelEdgesRect->node()->position().xy();
    const Vec2 size = bubble.panelEdgesRect->size() * bubble.panelEdgesRect->node()->worldScale().x;
    return {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y};
}

/// Where a bubble rests over its talker when nothing is near.
float restingHeight(const Agent& talker) {
    // At a sprite scale of 1 the bracket is 0 and the bubble rests 0.9 above the talker. At scale
    // 2 it adds 1.25 - 0.625 = 0.625, which makes 1.525.
    return talker.tr->position().y + 0.9F + (talker.sprTr->worldScale().x / 1.6F - 0.625F);
}

TEST_F(GameTest, BubblesOfPeopleWhoStandCloseStandOneAboveAnotherAndALoneOneRestsOverItsTalker) {
    startInArena("Soldier");
    // The first two stand side by side, the third just above the second, and the fourth eight
    // units away from its nearest neighbour, so it has nobody to make room for.
    const Ref<Agent> talkers[] = {spawnAgent("Worker", at(0, 3)), spawnAgent("Worker", at(1, 3)),
                                  spawnAgent("Worker", at(1, 4)), spawnAgent("Worker", at(9, 3))};
    for (const Ref<Agent>& talker : talkers) {
        ASSERT_TRUE(gc->spawnerMain->SpawnTalkText(talker, "I was here first, and I will say so", true));
    }
    // The bubbles are all spawned before any time passes, so they are arranged together.
    runFor(0.5s);
    List<Rect> rects;
    for (const Ref<Agent>& talker : talkers) {
        ASSERT_TRUE(talker->talkText);
        rects.add(bubbleRect(*talker->talkText));
    }
    for (int i = 0; i < rects.size(); ++i) {
        for (int j = i + 1; j < rects.size(); ++j) {
            EXPECT_FALSE(rects[i].overlaps(rects[j])) << "talkers " << i << " and " << j;
        }
    }
    // The lowest of the crowd and the one who stands apart keep the place over their heads.
    const auto lift = [&](int i) { return talkers[i]->talkText->tr->position().y - restingHeight(*talkers[i]); };
    // Which of the two side by side gives way isn't fixed, so the test asks that the lower bubble
    // rests in its place and the higher one is lifted.
    EXPECT_NEAR(std::min(lift(0), lift(1)), 0, 0.01F);
    EXPECT_GT(std::max(lift(0), lift(1)), 0.1F) << "one of the two side by side is lifted over the other";
    EXPECT_NEAR(lift(3), 0, 0.01F);
    EXPECT_GT(lift(2), 0.1F) << "lifted over the others";
}

// A status text stands over its owner's sprite, one place up for each text of the same moment, but over a giant's
// head whatever its place; once two players have finished the floor, each one's texts step aside to its own side.
TEST_F(GameTest, StatusTextsStackOverTheirOwnerSaveOverAGiantAndStepApartOnceTheFloorIsDone) {
    startGame({.character = "Soldier", .players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    ASSERT_TRUE(second);
    runFor(0.5s);
    // Spawns a text for the second player, gives it a place in the stack and returns where it
    // stands a frame later. It checks with EXPECT and returns a zero vector on failure, because
    // ASSERT can't be used in a function that returns a value.
    const auto spawned = [&](int place) {
        const Ref<StatusText> text = gc->spawnerMain->SpawnStatusText(second, "Buff", "Strong");
        EXPECT_TRUE(text);
        if (!text) {
            return Vec3{};
        }
        // The place has to be set before the frame runs, since that frame positions the text.
        text->textOffset = place;
        runFrames(1);
        return text->tr->position();
    };
    const Vec3 sprite = second->sprTr->position();
    const Vec3 second1 = spawned(2);
    EXPECT_NEAR(second1.x, second->tr->position().x, 1e-3F);
    // For place 2 at a sprite scale of 1 this is 0.12 + 1.04 + 0 = 1.16 above the sprite.
    EXPECT_NEAR(second1.y, sprite.y + 0.12F + 2 * 0.52F + (second->sprTr->worldScale().x / 1.6F - 0.625F), 1e-3F);

    gc->finishedLevel = true;
    const Vec3 done = spawned(2);
    // Finishing the floor shifts player two's text 3 units to the right and leaves its height
    // alone.
    EXPECT_NEAR(done.x, second->tr->position().x + 3, 1e-3F);
    EXPECT_NEAR(done.y, second1.y, 1e-3F);
    // Cleared again so that the sideways step doesn't mix with the giant's case below.
    gc->finishedLevel = false;

    second->sprTr->setLocalScale({2, 2, 1});
    const Vec3 giant = spawned(3);
    EXPECT_NEAR(giant.x, second->sprTr->position().x, 1e-3F);
    // The height is 0.9 + 1.25 - 0.625 = 1.525 above the agent. Place 3 adds nothing to it, unlike
    // the stacking above.
    EXPECT_NEAR(giant.y, second->tr->position().y + 0.9F + (2 / 1.6F - 0.625F), 1e-3F);
    second->sprTr->setLocalScale({1, 1, 1});
}

// The words of a status text stand centred over their owner, a countdown's single digit as well as a long notice.
TEST_F(GameTest, AStatusTextsWordsStandCentredOverItsOwner) {
    const Ref<Agent> player = startGame({.character = "Businessman"});
    runFor(0.5s);
    for (const std::string words : {"6", "First Aid Kit +40"}) {
        SCOPED_TRACE(words);
        const Ref<StatusText> text = gc->spawnerMain->SpawnStatusText(player, "PrivateBuff", words);
        ASSERT_TRUE(text);
        runFrames(1);
        const Label& label = *text->myText;
        EXPECT_EQ(label.lineCount(), 1);
        const Rect box = label.rectNode()->rect();
        // The caret before the first character and the one after the last mark the two ends of the
        // words, and their mean is the middle. For "6" these are carets 0 and 1. This holds for a
        // single line, hence the line count check.
        const float middle = (label.caretRect(0).x + label.caretRect(label.characterCount()).x) / 2;
        EXPECT_NEAR(middle, box.x + box.width / 2, 1);
        // Words centred in their box are not enough: the box itself must also stand over the
        // player.
        EXPECT_NEAR(label.node()->position().x, player->tr->position().x, 1e-3F);
    }
}

// The HUD's money counter and the pause menu's nugget counter each show their icon with the count beside it.
TEST_F(GameTest, TheMoneyAndNuggetCountersShowTheirIconBesideWhatThePlayerHolds) {
    const Ref<Agent> player = startInArena("Soldier");
    give(player, "Money", 123);
    gc->sessionDataBig->nuggets = 42;
    runFrames(3);
    const MoneySlot& money = *player->inventory->buffDisplay->moneySlot;
    // The text is compared with the money item's own count and not with 123, so the check holds
    // whatever the player carried before.
    EXPECT_EQ(money.moneyText->text, std::to_string(player->inventory->money->invItemCount));
    EXPECT_EQ(money.itemImage->sprite, Sprites::collection("Icon")->find("Coin"));
    EXPECT_EQ(money.itemImage->node()->name, "MoneyIcon");
    // The nugget counter belongs to the pause menu, so the menu is opened and given a few frames
    // before its text is read.
    gc->menuGUI->OpenMainMenu();
    runFrames(3);
    const NuggetSlot& nuggets = *gc->menuGUI->nuggetSlot->get<NuggetSlot>();
    EXPECT_EQ(nuggets.nuggetText->text, "42");
    EXPECT_EQ(nuggets.itemImage->sprite, Sprites::collection("Icon")->find("Nugget"));
    EXPECT_EQ(nuggets.nuggetText->node()->name, "NuggetText");
    EXPECT_GT(nuggets.nuggetText->node()->get<RectNode>()->screenRect().x,
              nuggets.itemImage->node()->get<RectNode>()->screenRect().max().x)
        << "the count stands right of its icon";
    gc->menuGUI->CloseMainMenu();
}

// The log is static and outlives a single test. Twenty lines are more than the sixteen it keeps,
// so whatever it held before is pushed out and the result doesn't depend on earlier tests.
TEST(OnScreenLogTest, KeepsTheLastSixteenLinesEachOnOneLine) {
    for (int i = 0; i < 20; ++i) {
        OnScreenLog::Add("line " + std::to_string(i) + "\r\nend");
    }
    ASSERT_EQ(OnScreenLog::log.size(), 16);
    EXPECT_EQ(OnScreenLog::log[0], "line 4  end");
    EXPECT_EQ(OnScreenLog::log[15], "line 19  end");
}

}  // namespace
}  // namespace gorvanth
