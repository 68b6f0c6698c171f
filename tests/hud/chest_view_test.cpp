// The chest view beside a player's inventory.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/lists/button_helper.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Checks that a chest opened through a player's interaction shows its contents in that player's
// world-space GUI, and that taking everything moves them to the player. The base fixture stands an
// emptied chest within reach, fills it and opens it. The order matters, because an empty chest
// ends the interaction at once. Tests then act by pointer, key, tap or direct call, and read the
// result from the two inventories and the GUI's flags. Tests that need another edition or a second
// player start their own game.
class ChestTest : public GameTest {
protected:
    /// An emptied chest just above the player, in the player's reach.
    Ref<ObjectReal> chestBefore(const Ref<Agent>& player) {
        const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(0, 2));
        place(player, at(0, 1.3f));
        runFrames(3);
        // Emptying waits until the spawned chest has run its first frames, so the bananas added
        // later are all it holds.
        chest->objectInvDatabase->ClearInventory(true);
        // The chest is entered in the reach list directly, so the tests don't depend on the
        // player's trigger having touched it.
        player->interactionHelper->TriggerList.addOnce(chest->objectSprite->go);
        return chest;
    }

    /// Three bananas put in the chest, which the player opens; a second passes.
    void openWithBananas(const Ref<Agent>& player, const Ref<ObjectReal>& chest) {
        chest->objectInvDatabase->AddItem("Banana", 3);
        chest->Interact(player);
        runFor(1s);
    }

    /// The same with a chest of its own, as `chestBefore` stands it.
    Ref<ObjectReal> openedChestBefore(const Ref<Agent>& player) {
        const Ref<ObjectReal> chest = chestBefore(player);
        openWithBananas(player, chest);
        return chest;
    }

    /// The player has taken the chest's three bananas: the chest is empty and the player's inventory has closed.
    static void expectTookEverything(const Ref<Agent>& player, const Ref<ObjectReal>& chest) {
        const Shared<InvItem> taken = player->inventory->FindItem("Banana");
        // A failed ASSERT returns from this helper only, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well. Here it keeps a null item from being
        // dereferenced on the next line.
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->invItemCount, 3);
        EXPECT_TRUE(chest->objectInvDatabase->isEmpty());
        EXPECT_FALSE(player->mainGUI->openedInventory);
    }
};

// Starts a default one-player game and leaves the chest empty and closed, so each test decides
// whether to fill it and how to open it.
class ChestViewTest : public ChestTest {
protected:
    Ref<Agent> player;
    Ref<ObjectReal> chest;

    void SetUp() override {
        ChestTest::SetUp();
        player = startInArena("Soldier");
        chest = chestBefore(player);
    }

    // The method is const, but that covers the Ref and not the GUI it points to, so a test may
    // still change flags such as takeAllClose through it.
    WorldSpaceGUI& views() const { return *player->worldSpaceGUI; }
};

TEST_F(ChestViewTest, TheDesktopsChestShowsItsTakeAllButtonWithItsKeyAndAClickOnItTakesEverything) {
    openWithBananas(player, chest);
    ASSERT_TRUE(views().openedChest);
    const Ref<Node> face = views().takeAllButton->node()->find("Face");
    ASSERT_TRUE(face && Canvas::seenOnScreen(face)) << "the button shows under the chest's slots";
    // The desktop label is the translated name followed by the key in yellow. The phone and pad
    // tests expect the name alone.
    EXPECT_EQ(face->getInChildren<Label>()->text,
              gc->nameDB->GetName("TakeAll", "Interface") + " <color=yellow>(E)</color>");
    // Move, press and release each get frames of their own, so the button sees the pointer arrive
    // before the press, and the press before the release.
    engine::Input::post(engine::MouseMoveEvent{middleOf(face)});
    runFrames(2);
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    runFrames(3);
    ASSERT_NO_FATAL_FAILURE(expectTookEverything(player, chest));
}

TEST_F(ChestViewTest, AKeyboardPlayersEOpensTheChestAndTheNextETakesEverything) {
    // The chest is filled but not opened here, since the first key press has to do that through
    // the reach list.
    chest->objectInvDatabase->AddItem("Banana", 3);
    const auto pressE = [this] {
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
        // The second's wait lets the view settle, so the next press counts as a separate one.
        runFor(1s);
    };
    const Ref<ButtonHelper> helper = views().takeAllButton->node()->get<ButtonHelper>();
    ASSERT_TRUE(helper && helper->hasCanvas && helper->canvas) << "the button rests with its closed view";
    EXPECT_FALSE(helper->canvas->enabled());
    pressE();
    ASSERT_TRUE(views().openedChest) << "the press that opens the chest leaves it open";
    EXPECT_TRUE(helper->canvas->enabled());
    // The opening press selects the take-all button but moves nothing, so the second press alone
    // accounts for the bananas changing hands.
    EXPECT_EQ(player->mainGUI->curSelected, views().takeAllButton);
    EXPECT_FALSE(player->inventory->FindItem("Banana"));
    pressE();
    ASSERT_NO_FATAL_FAILURE(expectTookEverything(player, chest));
}

TEST_F(ChestViewTest, AnEmptyChestEndsTheInteractionAndIsMarkedEmpty) {
    // SetUp left the chest empty. No frame runs after this call, so the interaction must have
    // ended by the time it returns.
    chest->Interact(player);
    EXPECT_FALSE(chest->interactingAgent);
    EXPECT_EQ(chest->objectRealRealName,
              gc->nameDB->GetName("ChestBasic", "Object") + " " + gc->nameDB->GetName("Empty", "Object"));
    EXPECT_FALSE(views().openedChest);
    EXPECT_FALSE(views().openedChest2);
    EXPECT_FALSE(player->mainGUI->invInterface->chestDatabase);
}

TEST_F(ChestViewTest, AFullChestOpensBesideItselfAndClosesWithTheInteraction) {
    chest->objectInvDatabase->AddItem("Banana", 3);
    chest->Interact(player);
    ASSERT_TRUE(views().openedChest);
    const InvInterface& screen = *player->mainGUI->invInterface;
    EXPECT_EQ(screen.chestDatabase, chest->objectInvDatabase);
    // The refresh that fills the container's slots has labelled the button for a chest with something in it.
    EXPECT_FALSE(views().takeAllClose);
    EXPECT_FALSE(screen.justOpenedChest);
    EXPECT_EQ(views().intObject, chest->go);
    // The view stands to the right of the chest and half as far up: a chest at (1, 2) puts it at
    // (2.28, 2.64).
    EXPECT_EQ(views().chest->position(), chest->go->position() + Vec3(1.28F, 0.64F, 0));
    EXPECT_EQ(chest->interactingAgent, player);
    chest->StopInteraction();
    EXPECT_FALSE(views().openedChest);
    EXPECT_TRUE(views().justClosedChest);
}

TEST_F(ChestViewTest, TakeAllOnAClosingButtonMarksTheInterfaceClosedOnlyForAPadPlayer) {
    chest->objectInvDatabase->AddItem("Banana", 3);
    chest->Interact(player);
    // With bananas in the chest the refresh leaves this flag false, so the test raises it by hand
    // to reach the closing case.
    views().takeAllClose = true;
    InvInterface& screen = *player->mainGUI->invInterface;
    for (const bool pad : {false, true}) {
        player->controllerType = pad ? "Controller" : "Keyboard";
        // Cleared each round so that a value left by one controller type can't decide the result
        // for the other.
        screen.justClosedInterface = false;
        views().TakeAllFromChest();
        EXPECT_EQ(screen.justClosedInterface, pad);
    }
}

// The phone has no key that takes all: the button under the chest's slots does, with a tap, and tells so.
TEST_F(ChestTest, OnThePhoneATapOnTheTakeAllButtonUnderTheChestTakesEverything) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<ObjectReal> chest = openedChestBefore(player);
    const WorldSpaceGUI& views = *player->worldSpaceGUI;
    ASSERT_TRUE(views.openedChest);
    const Ref<Node> face = views.takeAllButton->node()->find("Face");
    ASSERT_TRUE(face && Canvas::seenOnScreen(face)) << "the button shows under the chest's slots";
    EXPECT_EQ(face->getInChildren<Label>()->text, gc->nameDB->GetName("TakeAll", "Interface"));
    tap(middleOf(face));
    runFrames(3);
    ASSERT_NO_FATAL_FAILURE(expectTookEverything(player, chest));
    expectGuards(0);
}

// On a split screen each player's chest view stands on that player's own screen, and its take-all button goes with it.
TEST_F(GameTest, OnASplitScreenThePadPlayersChestShowsItsTakeAllButtonOnItsOwnScreen) {
    const Ref<Agent> first = startInArena("Soldier", {.players = 2});
    const Ref<Agent> player = gc->player(2);
    // The first player is moved well away, leaving the second alone beside the chest.
    place(first, at(-6, 0));
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(0, 2));
    place(player, at(0, 1.3f));
    runFrames(3);
    chest->objectInvDatabase->ClearInventory(true);
    chest->objectInvDatabase->AddItem("Banana", 3);
    player->interactionHelper->TriggerList.addOnce(chest->objectSprite->go);
    chest->Interact(player);
    runFor(1s);
    const WorldSpaceGUI& views = *player->worldSpaceGUI;
    ASSERT_TRUE(views.openedChest);
    // The second player's button must hang under chest2, the view for that player's screen.
    ASSERT_TRUE(views.takeAllButton->node()->isChildOf(views.chest2));
    const Ref<Node> face = views.takeAllButton->node()->find("Face");
    ASSERT_TRUE(face && Canvas::seenOnScreen(face)) << "the button shows under the chest's slots";
    EXPECT_EQ(face->getInChildren<Label>()->text, gc->nameDB->GetName("TakeAll", "Interface")) << "a pad has no E";
    // The handler is called directly, so this covers what the button does and not how a pad
    // presses it.
    views.takeAllButton->onClick();
    runFrames(3);
    EXPECT_TRUE(chest->objectInvDatabase->isEmpty());
}

// One case of the hint test. The seat is both the number of players started and the player tested,
// so seat 2 starts two and tests the second. The text is a key for the name database, not the
// words shown.
struct TakeHint {
    const char* name;
    Edition edition;
    int seat;
    const char* text;
    bool picture;
};

class ChestTakeHintTest : public ChestTest, public testing::WithParamInterface<TakeHint> {};

/// The tooltip of a thing in a chest tells how to take it: the keyboard's in words, a pad's and the phone's beside the
/// picture of the button that takes it.
TEST_P(ChestTakeHintTest, TheTakeHintShowsTheButtonThatTakes) {
    const TakeHint hint = GetParam();
    const Ref<Agent> first = startInArena("Soldier", {.players = hint.seat, .edition = hint.edition});
    const Ref<Agent> player = gc->player(hint.seat);
    if (hint.seat > 1) {
        place(first, at(-6, 0));
    }
    openedChestBefore(player);
    ASSERT_TRUE(player->worldSpaceGUI->openedChest);
    InvInterface& screen = *player->mainGUI->invInterface;
    Ref<InvSlot> banana;
    for (const Ref<InvSlot> slot : screen.Slots) {
        // The chest's slots include empty ones, so a slot must also hold an item to count as the
        // banana's.
        if (slot->slotType == "Chest" && slot->item) {
            banana = slot;
        }
    }
    ASSERT_TRUE(banana);
    screen.ShowTooltip(Vec3{}, banana);
    runFrames(2);
    int shown = 0;
    // The tooltip's text and picture exist in two copies. The test doesn't care which is used, but
    // exactly one may have text: none or both fails the final count.
    for (int copy = 0; copy < 2; ++copy) {
        if (screen.tooltipText2[copy]->text.empty()) {
            continue;
        }
        ++shown;
        EXPECT_EQ(screen.tooltipText2[copy]->text, gc->nameDB->GetName(hint.text, "Interface"));
        const Ref<Image> icon = screen.tooltipButtonImage[copy];
        // A picture counts only if its node is visible and it has a sprite, so the keyboard case
        // passes when either is absent.
        EXPECT_EQ(Canvas::seenOnScreen(icon->node()) && icon->sprite != nullptr, hint.picture) << "copy " << copy;
        if (hint.picture) {
            EXPECT_EQ(icon->sprite, gc->playerControl->buttonA);
        }
    }
    EXPECT_EQ(shown, 1);
}

// The last argument names each case after its first field, giving test names that end in "/Pad"
// rather than an index. These names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Players, ChestTakeHintTest,
                         testing::Values(TakeHint{"Keyboard", Edition::Desktop, 1, "TooltipTakeKey", false},
                                         TakeHint{"Pad", Edition::Desktop, 2, "TooltipTakeJoy", true},
                                         TakeHint{"Phone", Edition::Phone, 1, "TooltipTakeJoy", true}),
                         [](const testing::TestParamInfo<TakeHint>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvanth
