// The bubble of buttons over an object that a player interacts with.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "crate_in_reach_fixture.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/touch_controls.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/lists/button_helper.h"
#include "text/name_db.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/object_button.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Follows the bubble from a list of keys to a finished press: ShowObjectButtons turns keys, extra
// texts and prices into labels, PressedButton carries out a choice, and ending the interaction
// closes the bubble and clears it. One index runs through ObjectButtonList with names and prices,
// ObjectButtonRealList with the widgets, and objectButtonLabels with the texts. The crate's tests
// call the bubble directly, while the talk tests send keys, pad buttons, touches and clicks, and
// measure boxes and pixels on the screen. For a press to count, the object must be in interaction
// and the bubble must have had time to open.
class ObjectButtonsTest : public CrateInReachTest {
protected:
    WorldSpaceGUI& bubble() const { return *player->worldSpaceGUI; }
    std::string label(int index) const { return bubble().objectButtonLabels[index]->text; }
    // Expected labels go through the same name database as the bubble's own, so the checks do not
    // depend on the wording of a language.
    static std::string text(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }
};

TEST_F(ObjectButtonsTest, TheCrowbarButtonShowsItsCostAndAPressPriesTheCrateOpen) {
    give(player, "Crowbar", 45);
    crate->Interact(player);
    ASSERT_TRUE(bubble().openedObjectButtons);
    ASSERT_EQ(crate->buttons.size(), 2);
    EXPECT_EQ(crate->buttons[1], "Done");
    // The crate's extra text is joined straight to the button's name, with nothing put between
    // them.
    EXPECT_EQ(label(0), text("UseCrowbar") + crate->buttonsExtra[0]);
    EXPECT_EQ(label(1), text("Done"));
    EXPECT_EQ(bubble().ObjectButtonList[0]->buttonName, "UseCrowbar");
    EXPECT_TRUE(bubble().ObjectButtonRealList[1]->node()->activeSelf());
    // Buttons beyond the list's length stay in place but hidden: two keys light entries 0 and 1,
    // and entry 2 is dark.
    EXPECT_FALSE(bubble().ObjectButtonRealList[2]->node()->activeSelf());
    // A press is taken only once the bubble has popped in; this one comes as the pop ends.
    player->mainGUI->interfaceAnimPlaying = false;
    // The press counts from one, so 1 is the crowbar at index 0 and not Done at index 1.
    bubble().PressedButton(1);
    // Prying takes time, so the lock is looked at only after the work has had over two seconds to
    // finish.
    runFor(2.2s);
    EXPECT_FALSE(crate->locked());
}

TEST_F(ObjectButtonsTest, PricesReadAsMoneyOrAsTheItemTheyStandFor) {
    // ShowObjectButtons is called here without Interact, which would otherwise have named the
    // agent the crate is dealing with.
    crate->interactingAgent = player;
    List<std::string> keys{"A", "B", "C", "D", "E"};
    const List<std::string> extras{" (1)"};
    for (const bool phone : {false, true}) {
        gc->phoneVersion = phone;
        // Both side lists are shorter than the keys, with one extra text and four prices for five
        // buttons. A missing entry means no extra text and a price of 0, which is why the last
        // button shows its bare name. Three of the prices are codes: their labels name an item,
        // and no amount of money appears.
        bubble().ShowObjectButtons(crate->go, keys, extras, {25, 6789, 6666, 6667});
        EXPECT_EQ(label(0), text("A") + " (1)" + (phone ? " - 25<sprite=\"Icon\" name=\"Money\">" : " - $25"));
        EXPECT_EQ(label(1), text("B") + " - 1 " + text("Banana"));
        EXPECT_EQ(label(2), text("C") + " - " + text("HiringVoucher"));
        EXPECT_EQ(label(3), text("D") + " - " + gc->nameDB->GetName("BoyPopcornS", "Item"));
        EXPECT_EQ(label(4), text("E"));
        EXPECT_EQ(bubble().ObjectButtonList[1]->buttonPrice, 6789);
        EXPECT_EQ(bubble().ObjectButtonList[4]->buttonPrice, 0);
    }
    gc->phoneVersion = false;
    // The list is the caller's own and the bubble adds Done to it in place. Five keys become six
    // on the first pass, and the second pass finds Done already there.
    EXPECT_EQ(keys.size(), 6) << "showing the list again adds no second Done";
    EXPECT_EQ(keys[keys.size() - 1], "Done");
}

TEST_F(ObjectButtonsTest, KickAndBanListsShowTheirKeysAndTooManyKeysKeepDoneLast) {
    crate->interactingAgent = player;
    player->personalObjectButtonsType = "Kick";
    List<std::string> keys;
    // Fourteen names are more than the bubble holds. The list is cut to the number of buttons with
    // Done in the last place, so Player11 at index 10 is the last name kept and index 11 is Done.
    for (int i = 1; i <= 14; i++) {
        keys.add(fmt::format("Player{}", i));
    }
    bubble().ShowObjectButtons(crate->go, keys, {}, {});
    EXPECT_EQ(keys.size(), WorldSpaceGUI::kObjectButtonCount);
    EXPECT_EQ(label(0), "Player1");
    EXPECT_EQ(label(10), "Player11");
    EXPECT_EQ(label(11), "Done");
}

TEST_F(ObjectButtonsTest, AnEmptyListEndsTheInteractionWithoutABubble) {
    // Without a crowbar the crate has nothing to offer this player. Interact then has to let go of
    // the agent as well, or the crate would stay in an interaction with no bubble to end it.
    crate->Interact(player);
    ASSERT_TRUE(crate->buttons.empty());
    EXPECT_FALSE(bubble().openedObjectButtons);
    EXPECT_FALSE(crate->interactingAgent);
}

TEST_F(ObjectButtonsTest, ARefreshAfterTheTalkEndedInTheFrameWaitedForShowsNothing) {
    const Ref<Agent> worker = spawnAgent("Worker", at(1));
    ASSERT_TRUE(worker);
    // The refresh waits before it shows anything, and when it goes on it has to notice that the
    // worker is talking to nobody. The two frames below give that wait time to run out.
    worker->interactingAgent = {};
    bubble().RefreshObjectButtons(worker);
    runFrames(2);
    EXPECT_FALSE(bubble().openedObjectButtons);
    expectGuards(0);
}

TEST_F(ObjectButtonsTest, ARightClickClosesAKeyboardPlayersBubbleUnlessTheQuestSheetIsOpen) {
    give(player, "Crowbar", 45);
    // The pass with the quest sheet comes first and leaves the bubble open; the second, with the
    // same click, has to close it.
    for (const bool questSheet : {true, false}) {
        crate->Interact(player);
        runFrames(3);
        ASSERT_TRUE(bubble().openedObjectButtons);
        // Raised only once the bubble stands open, and no sheet is really shown, so the flag alone
        // has to hold the click back.
        player->mainGUI->openedQuestSheet = questSheet;
        mouseButton(1, true);
        runFrames(1);
        mouseButton(1, false);
        runFrames(2);
        EXPECT_EQ(bubble().openedObjectButtons, questSheet) << "quest sheet open: " << questSheet;
        player->mainGUI->openedQuestSheet = false;
        runFor(1s);
    }
    EXPECT_FALSE(bubble().RightClickWorldSpaceGUI()) << "no click this frame";
}

TEST_F(ObjectButtonsTest, EndingTheInteractionClosesTheBubbleAndClearsItsKeys) {
    give(player, "Crowbar", 45);
    crate->Interact(player);
    crate->StopInteraction();
    // Checked with no frame in between: the flags and the keys change as part of ending the
    // interaction, whatever time the bubble takes to leave the screen.
    EXPECT_FALSE(bubble().openedObjectButtons);
    EXPECT_TRUE(bubble().justClosedObjectButtons);
    EXPECT_EQ(bubble().ObjectButtonList[0]->buttonName, "");
}

TEST_F(ObjectButtonsTest, AClickOnABubbleThatIsSlidingOutPressesNothingAndTakesNoToolUse) {
    // Another panel's animation may end while the bubble slides out, so the press is not held back by that.
    const Shared<InvItem> crowbar = give(player, "Crowbar", 45);
    const Ref<Agent> doctor = spawnAgent("Doctor", at(1, 1.3f));
    // A crate and a person are both tried, as each answers a press in its own way. The person
    // stands far enough from the crate to be an object apart.
    for (const Ref<PlayfieldObject> object : {Ref<PlayfieldObject>(crate), Ref<PlayfieldObject>(doctor)}) {
        object->Interact(player);
        ASSERT_TRUE(bubble().openedObjectButtons);
        // This is what a press that got through would use up or mark as used, so an unchanged
        // count and a clear hackingToolUsed show that it was turned away.
        player->interactingUsingItem = crowbar;
        object->StopInteraction();
        player->mainGUI->interfaceAnimPlaying = false;
        bubble().PressedButton(1);
        EXPECT_EQ(crowbar->invItemCount, 45) << object->objectName();
        EXPECT_FALSE(object->hackingToolUsed) << object->objectName();
        player->interactingUsingItem = {};
        // Lets the bubble finish sliding out before the next object opens it again.
        runFor(1s);
    }
    EXPECT_TRUE(crate->locked());
}

// Talking to someone: the person's name and buttons hang below the two who talk, the name on top and the buttons
// under it, so that nothing of the bubble covers either of them. The interact key or button presses the chosen one.
class TalkBubbleTest : public GameTest {
protected:
    // The id that the connection and each later press of the pad have in common; a press sent
    // under another id would not come from the second player's pad.
    static constexpr int kPad = 6;

    /// The upright box round what is drawn of the agent.
    static Rect drawnBox(const Ref<Agent>& agent) {
        Rect box{};
        // An empty rectangle lies at the world's origin, so it cannot be merged with the first
        // part. For an agent at (10, 10) that would stretch the box all the way back to (0, 0).
        bool first = true;
        for (const Ref<SpriteRenderer>& part : agent->node()->getAllInChildren<SpriteRenderer>()) {
            // Parts that cannot be seen would make the box larger than the person looks. If no
            // part is visible, the result is an empty rectangle at the origin.
            if (!part->enabled() || !part->sprite() || part->color.a <= 0) {
                continue;
            }
            const Rect bounds = part->worldBounds();
            box = first ? bounds
                        : Rect::between({std::min(box.x, bounds.x), std::min(box.y, bounds.y)},
                                        {std::max(box.max().x, bounds.max().x), std::max(box.max().y, bounds.max().y)});
            first = false;
        }
        return box;
    }

    /// The box of a rectangle of the interface, in the world.
    static Rect worldBox(const Ref<Node>& node) {
        // Corners 0 and 2 lie opposite each other, which is enough to give the box of an upright
        // rectangle.
        const std::array<Vec3, 4> corners = node->get<RectNode>()->worldCorners();
        return Rect::between(corners[0].xy(), corners[2].xy());
    }

    // Only posts the event for the controller this player uses; it has no effect until the caller
    // runs a frame.
    static void pressInteract(const Ref<Agent>& who) {
        if (who->controllerType == "Keyboard") {
            engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = true});
        } else {
            engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::A, .value = 1});
        }
    }
    static void releaseInteract(const Ref<Agent>& who) {
        if (who->controllerType == "Keyboard") {
            engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
        } else {
            engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::A, .value = 0});
        }
    }
    // Holds the key for three frames so that it is seen as down. No frame runs after the release,
    // so a caller has to run some before it taps again or looks at the result.
    void tapInteract(const Ref<Agent>& who) {
        pressInteract(who);
        runFrames(3);
        releaseInteract(who);
    }

    /// Two players, the second on a pad; returns the first.
    Ref<Agent> startWithAPadPlayer() {
        // Announced before the game starts, so that the pad is already there when the second
        // player is given a controller.
        engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
        return startInArena("Soldier", {.players = 2});
    }

    /// Has the player talk to a shopkeeper standing at that offset from him, and returns the shopkeeper.
    Ref<Agent> talkTo(const Ref<Agent>& player, Vec2 offset) {
        const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", player->node()->position().xy() + offset);
        runFor(0.3s);
        // Puts the shopkeeper in reach by hand, so that the tap does not depend on the two bodies
        // touching in exactly the right way.
        player->interactionHelper->TriggerList.addOnce(shopkeeper->objectSprite->go);
        runFrames(2);
        tapInteract(player);
        // Time for the bubble to open and come to rest, as the callers measure where it stands.
        runFor(0.6s);
        return shopkeeper;
    }

    /// Each player talks on their own side of the arena, to a shopkeeper just east of them.
    Ref<Agent> talkOnOwnSide(const Ref<Agent>& player) {
        // The first player goes to x = -6 and the second to x = 6, twelve units apart, so that
        // neither talk has the other's people within reach.
        place(player, at(player->isPlayer == 1 ? -6 : 6, 0));
        runFor(1s);
        return talkTo(player, {0.9F, 0});
    }

    // Gathers the name's plate as the first part and then each button on show, and checks two
    // things: no part overlaps either person, and each button's top is at or below the plate's
    // foot, give or take 0.01 units. At least three parts are demanded first, since the loops
    // would pass with nothing in them. A failed ASSERT leaves this helper but not the test that
    // called it.
    void expectClearOf(const Ref<Agent>& player, const Ref<Agent>& other, const char* side) {
        const WorldSpaceGUI& gui = *player->worldSpaceGUI;
        ASSERT_TRUE(gui.openedObjectButtons) << side;
        List<Ref<Node>> parts{gui.objectNameDisplay->find("Plate")};
        for (const Ref<ButtonHelper>& button : gui.ObjectButtonRealList) {
            if (button->node()->activeInHierarchy()) {
                parts.add(button->node());
            }
        }
        ASSERT_GE(parts.size(), 3) << side << ": the name and at least two buttons";
        for (const Ref<Agent>& person : {player, other}) {
            const Rect body = drawnBox(person);
            for (const Ref<Node>& part : parts) {
                EXPECT_FALSE(worldBox(part).overlaps(body))
                    << side << ": " << part->name << " over " << person->agentName();
            }
        }
        const float nameFoot = worldBox(parts[0]).y;
        for (int i = 1; i < parts.size(); ++i) {
            EXPECT_LE(worldBox(parts[i]).max().y, nameFoot + 0.01F) << side << ": button " << i << " under the name";
        }
    }
};

TEST_F(TalkBubbleTest, TheBubbleHangsUnderThePlayerAndThePersonWhereverHeStands) {
    const Ref<Agent> player = startInArena("Soldier");
    struct Side {
        const char* name;
        Vec2 offset;
    };
    int spot = 0;
    for (const Side& side :
         {Side{"above", {0, 0.9F}}, Side{"below", {0, -0.9F}}, Side{"left", {-0.9F, 0}}, Side{"right", {0.9F, 0.2F}}}) {
        // Each side gets a fresh spot, (-9, -6), (-3, -2), (3, 2) and (9, 6), so that a shopkeeper
        // left from an earlier side does not stand in the way.
        place(player, at(-9 + 6 * static_cast<float>(spot), -6 + 4 * static_cast<float>(spot)));
        ++spot;
        runFor(1s);
        const Ref<Agent> shopkeeper = talkTo(player, side.offset);
        expectClearOf(player, shopkeeper, side.name);
        shopkeeper->StopInteraction();
        runFor(0.5s);
    }
}

TEST_F(TalkBubbleTest, InASplitViewTheBubbleHangsUnderBothToo) {
    const Ref<Agent> player = startWithAPadPlayer();
    // Twenty-four units between the players and two seconds to react bring on the split view. The
    // ASSERT makes sure of it, or the test would merely repeat the one for a single view.
    place(gc->playerAgent2, at(0, 12));
    place(player, at(0, -12));
    runFor(2s);
    ASSERT_TRUE(gc->splitScreen);
    const Ref<Agent> shopkeeper = talkTo(player, {0, 0.9F});
    expectClearOf(player, shopkeeper, "split, above");
    shopkeeper->StopInteraction();
    runFor(0.5s);
    const Ref<Agent> second = talkTo(gc->playerAgent2, {0.9F, 0});
    expectClearOf(gc->playerAgent2, second, "split, the pad's player");
}

// On the phone the buttons are big enough for a finger, each label stays inside its button, and the buttons stand on
// the screen above the line that keeps them clear of the toolbar.
TEST_F(TalkBubbleTest, OnThePhoneTheButtonsSuitAFingerAndStandAboveTheToolbar) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    waitForFadeIn();  // the opening's black lies over the controls until then
    const Vec2 screen = engine::Screen::size();
    const Ref<Node> bottom = gc->mainGUI->node()->findDeep("ObjectButtonBottom");
    ASSERT_TRUE(bottom);
    // The lower edge of this marker is the line below which no button may reach; it is compared
    // with the toolbar's top first, so that keeping above the one means keeping above the other.
    const float lowest = bottom->get<RectNode>()->screenRect().y;
    const float toolbarTop = gc->mainGUI->toolbar->find("ToolbarSlot (0)")->get<RectNode>()->screenRect().max().y;
    EXPECT_GE(lowest, toolbarTop);
    // At 0.9 the shopkeeper stands straight below the player, where the bubble has least room; at
    // 0 he stands 0.9 units to the right.
    for (const float below : {0.9F, 0.0F}) {
        SCOPED_TRACE(below);
        const Ref<Agent> shopkeeper =
            spawnAgent("Shopkeeper", player->node()->position().xy() + Vec2(below == 0 ? 0.9F : 0, -below));
        runFor(0.3s);
        player->interactionHelper->TriggerList.addOnce(shopkeeper->objectSprite->go);
        tap(touchControl("ButtonInteract"));
        const WorldSpaceGUI& gui = *player->worldSpaceGUI;
        ASSERT_TRUE(gui.openedObjectButtons);
        // The phone's taller name still stands over the buttons.
        const float nameFoot = worldBox(gui.objectNameDisplay->find("Plate")).y;
        int shown = 0;
        for (const Ref<ButtonHelper>& button : gui.ObjectButtonRealList) {
            if (!button->node()->activeInHierarchy()) {
                continue;
            }
            ++shown;
            EXPECT_LE(worldBox(button->node()).max().y, nameFoot + 0.01F) << button->node()->name;
            const Rect box = button->node()->get<RectNode>()->screenRect();
            // On a screen 1000 pixels high, a button has to be at least 60 pixels tall.
            EXPECT_GE(box.height, screen.y * 0.06F) << button->node()->name << " is too small to hit";
            // Half a pixel is allowed for rounding between the bubble's place in the world and its
            // place on the screen.
            EXPECT_GE(box.y, lowest - 0.5F) << button->node()->name << " sinks under the toolbar's line";
            EXPECT_LE(box.max().y, screen.y);
            // The label's own rectangle is compared, so its width has to fit the button whatever
            // the text says.
            const Rect text = button->node()->find("Text")->get<RectNode>()->screenRect();
            EXPECT_GE(text.x, box.x) << button->node()->name;
            EXPECT_LE(text.max().x, box.max().x) << button->node()->name;
        }
        EXPECT_GE(shown, 2);
        shopkeeper->StopInteraction();
        runFor(0.5s);
    }
}

/// On the phone a bubble long enough to reach down to the attack button rises clear of it, so that a finger on its
/// lowest button does not fire instead.
TEST_F(GameTest, OnThePhoneALongBubbleRisesClearOfTheAttackButton) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<ObjectReal> machine = spawnObject("SlotMachine", player->node()->position().xy() + Vec2(0, 0.9F));
    runFor(0.5s);
    player->interactionHelper->TriggerList.addOnce(machine->objectSprite->go);
    // Called directly, since this test is about where the bubble stands and not about how the
    // touch gets there.
    machine->Interact(player);
    runFor(1s);
    const WorldSpaceGUI& gui = *player->worldSpaceGUI;
    ASSERT_TRUE(gui.openedObjectButtons);
    // The attack button steps aside for the bubble; wherever it would still be seen, the bubble keeps clear of it.
    const Ref<Node> attackButton = MobileControllerManager::Instance()->_attack_button->node();
    EXPECT_FALSE(attackButton->activeInHierarchy()) << "the floor's controls give way to the bubble";
    const Rect attack = attackButton->activeInHierarchy() ? attackButton->get<RectNode>()->screenRect() : Rect();
    const Vec2 screen = engine::Screen::size();
    int shown = 0;
    for (const Ref<ButtonHelper>& button : gui.ObjectButtonRealList) {
        if (!button->node()->activeInHierarchy()) {
            continue;
        }
        ++shown;
        const Rect box = button->node()->get<RectNode>()->screenRect();
        EXPECT_FALSE(box.overlaps(attack)) << button->node()->name;
        EXPECT_LE(box.max().y, screen.y) << button->node()->name;
    }
    EXPECT_GE(shown, 4) << "a bubble long enough to reach the attack button";
}

// The first button is the choice when the bubble opens; the interact key, or a pad's A, presses it once a quarter of
// a second has passed, and not before.
TEST_F(TalkBubbleTest, TheInteractKeyOrAPadsButtonPressesTheChosenButton) {
    startWithAPadPlayer();
    for (const Ref<Agent>& player : {gc->playerAgent, gc->playerAgent2}) {
        SCOPED_TRACE(player->controllerType);
        const Ref<Agent> shopkeeper = talkOnOwnSide(player);
        WorldSpaceGUI& gui = *player->worldSpaceGUI;
        ASSERT_TRUE(gui.openedObjectButtons);
        ASSERT_EQ(gui.ObjectButtonList[0]->buttonName, "Buy");
        // Over half a second has gone by since the talk began, so the wait is put back to its full
        // quarter of a second. The first tap then falls inside it, and the second, half a second
        // later, falls after it.
        gui.timeOnObjectButtons = 0.25F;
        tapInteract(player);
        runFrames(2);
        EXPECT_TRUE(gui.openedObjectButtons) << "too soon after the bubble opened";
        runFor(0.5s);
        tapInteract(player);
        runFor(0.5s);
        EXPECT_TRUE(gui.openedNPCChest) << "the first button opens the shop";
        EXPECT_FALSE(gui.openedObjectButtons);
        shopkeeper->StopInteraction();
        // Ending the talk and closing the shop are separate steps, and both are done before the
        // other player's turn.
        gui.HideNPCChest(player);
        runFor(0.5s);
    }
}

// The mouse presses a button of the bubble as the interact key does: a click on "Buy" opens the shop, face to face
// and across a counter.
TEST_F(TalkBubbleTest, AClickOnAButtonPressesIt) {
    const Ref<Agent> player = startInArena("Soldier");
    for (const bool counter : {false, true}) {
        SCOPED_TRACE(counter ? "across a counter" : "face to face");
        place(player, at(counter ? 6 : -6, 0));
        runFor(1s);
        const Vec2 here = player->node()->position().xy();
        Ref<Agent> shopkeeper;
        if (counter) {
            // Two tiles of 0.64 away, which leaves exactly the tile between for the counter.
            shopkeeper = spawnAgent("Shopkeeper", here + Vec2(1.28F, 0));
            // Set before the counter is spawned, so that the counter can find its owner in the
            // half second it is given. The pairing is asserted because the talk goes through the
            // counter.
            shopkeeper->ownerID = 1;
            const Ref<ObjectReal> desk = spawnObject("Counter", here + Vec2(0.64F, 0));
            runFor(0.5s);
            ASSERT_EQ(desk->counterAgent, shopkeeper);
            // The counter is what the player reaches for here, not the shopkeeper, and the
            // shopkeeper's buttons have to come up all the same.
            player->interactionHelper->TriggerList.addOnce(desk->objectSprite->go);
            runFrames(2);
            tapInteract(player);
            runFor(0.6s);
        } else {
            shopkeeper = talkTo(player, {0.9F, 0});
        }
        WorldSpaceGUI& gui = *player->worldSpaceGUI;
        ASSERT_TRUE(gui.openedObjectButtons);
        ASSERT_EQ(gui.ObjectButtonList[0]->buttonName, "Buy");
        runFor(0.5s);
        const Rect row = gui.ObjectButtonRealList[0]->image->node()->get<RectNode>()->screenRect();
        engine::Input::post(engine::MouseMoveEvent{{row.x + row.width / 2, row.y + row.height / 2}});
        // Move, press and release each get frames of their own, so that the pointer rests on the
        // button before the press arrives.
        runFrames(3);
        engine::Input::post(engine::MouseButtonEvent{.button = 0, .down = true});
        runFrames(3);
        engine::Input::post(engine::MouseButtonEvent{.button = 0, .down = false});
        runFor(0.5s);
        EXPECT_TRUE(gui.openedNPCChest);
        EXPECT_FALSE(gui.openedObjectButtons);
        shopkeeper->StopInteraction();
        gui.HideNPCChest(player);
        runFor(0.5s);
    }
}

TEST_F(TalkBubbleTest, TheChosenButtonStandsOutFromTheOthersForEveryPlayer) {
    startWithAPadPlayer();
    for (const Ref<Agent>& player : {gc->playerAgent, gc->playerAgent2}) {
        SCOPED_TRACE(player->controllerType);
        const Ref<Agent> shopkeeper = talkOnOwnSide(player);
        const WorldSpaceGUI& gui = *player->worldSpaceGUI;
        ASSERT_TRUE(gui.openedObjectButtons);
        runFor(0.5s);
        // The brightness of each shown row's background, in the middle of its right end where no text is written.
        const engine::Texture picture = engine::Renderer::capture();
        // A sum of three colour channels is never below 0, so -1 still standing after the loop
        // means that no shown button was the selected one.
        int chosen = -1;
        List<int> others;
        for (const Ref<ButtonHelper>& button : gui.ObjectButtonRealList) {
            if (!button->node()->activeInHierarchy()) {
                continue;
            }
            const Rect row = button->image->node()->get<RectNode>()->screenRect();
            // The picture counts its rows from the top and the screen from the bottom. On a screen
            // 720 pixels high, a row whose middle is at 200 is read from picture row 519.
            const engine::Rgba pixel = picture.pixel(toInt(row.x + row.width - 8),
                                                     engine::Screen::height() - 1 - toInt(row.y + row.height / 2));
            const int brightness = pixel.r + pixel.g + pixel.b;
            if (player->mainGUI->curSelected == button->selectable) {
                chosen = brightness;
            } else {
                others.add(brightness);
            }
        }
        ASSERT_GE(chosen, 0) << "a button is chosen";
        ASSERT_GT(others.size(), 0);
        for (const int other : others) {
            // The sum has to differ by more than 48, which is sixteen steps on each of the three
            // channels, for the choice to be told at a glance.
            EXPECT_GT(std::abs(chosen - other), 3 * 16) << "chosen " << chosen << ", other " << other;
        }
        shopkeeper->StopInteraction();
        runFor(0.5s);
    }
}

// The text of each button keeps clear of its frame on every side, where it was drawn so large that it stood against
// the frame's top and left edge.
TEST_F(TalkBubbleTest, EachButtonsTextKeepsClearOfItsFrame) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> shopkeeper = talkOnOwnSide(player);
    const WorldSpaceGUI& gui = *player->worldSpaceGUI;
    ASSERT_TRUE(gui.openedObjectButtons);
    runFor(0.5s);
    const engine::Texture picture = engine::Renderer::capture();
    int rows = 0;
    for (int i = 0; i < gui.ObjectButtonRealList.size(); ++i) {
        const Ref<ButtonHelper>& button = gui.ObjectButtonRealList[i];
        if (!button->node()->activeInHierarchy()) {
            continue;
        }
        ++rows;
        // Taken from the label itself, so that the search below follows whatever colour each
        // button's text has.
        const engine::Rgba ink = engine::toRgba(gui.objectButtonLabels[i]->color);
        const Rect row = button->node()->get<RectNode>()->screenRect();
        // The box round the pixels of the text's own colour, in rows and columns from the button's top left corner.
        int left = 1 << 20;
        // The smallest values start far beyond any picture and the largest at -1, so the first
        // pixel of text sets all four. A right edge still at -1 means that no text was found.
        int top = 1 << 20;
        int right = -1;
        int bottom = -1;
        const int x0 = toInt(row.x);
        // The row's upper edge, turned into a picture row counted from the top: with 720 rows and
        // an upper edge at 300, the search starts at row 420.
        const int y0 = engine::Screen::height() - toInt(row.max().y);
        for (int y = y0; y < y0 + toInt(row.height); ++y) {
            for (int x = x0; x < x0 + toInt(row.width); ++x) {
                const engine::Rgba pixel = picture.pixel(x, y);
                // Takes in pixels near the text's colour, and leaves out those where a letter's
                // edge blends into the background. Being 10 off on each channel adds up to 30 and
                // counts; 15 off adds up to 45 and does not.
                if (std::abs(pixel.r - ink.r) + std::abs(pixel.g - ink.g) + std::abs(pixel.b - ink.b) < 40) {
                    left = std::min(left, x - x0);
                    right = std::max(right, x - x0);
                    top = std::min(top, y - y0);
                    bottom = std::max(bottom, y - y0);
                }
            }
        }
        const std::string name = gui.objectButtonLabels[i]->text;
        ASSERT_GE(right, 0) << name << ": no text seen";
        // The frame takes about a fifth of the row's height on each side, and the text stands clear of it.
        const float height = row.height;
        // The margins scale with the button: a row 40 pixels high asks for 20 clear pixels on the
        // left, and 10 each above and below.
        EXPECT_GE(static_cast<float>(left), 0.5F * height) << name;
        EXPECT_GE(static_cast<float>(top), 0.25F * height) << name;
        // The last row with text is an index, so one is added to get the rows used. With a height
        // of 40 and the last text in row 29, ten rows are left clear.
        EXPECT_GE(height - static_cast<float>(bottom + 1), 0.25F * height) << name;
    }
    EXPECT_GE(rows, 2);
    shopkeeper->StopInteraction();
}

TEST_F(GameTest, AClickMadeAsThePointerReachesATalkButtonPressesIt) {
    // The pointer's last move and the press often come in one frame, and the release may come in it too.
    for (const bool releasedAtOnce : {true, false}) {
        // The arena is started anew on each pass, as the first one ends with the fellow already
        // hired.
        const Ref<Agent> player = startInArena("GangbangerB");
        place(player, at(0, 0));
        const Ref<Agent> fellow = spawnAgent("GangbangerB", at(0, 0.9f));
        runFrames(40);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = true});
        runFrames(1);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
        runFrames(30);
        WorldSpaceGUI& bubble = *player->worldSpaceGUI;
        ASSERT_TRUE(bubble.openedObjectButtons);
        ASSERT_EQ(bubble.ObjectButtonList[0]->buttonName, "JoinMe");
        const Vec2 joinMe = bubble.ObjectButtonRealList[0]->node()->position().xy();
        // The button hangs in the world, so its position goes through the camera to become a
        // pointer position. No frame runs between this move and the press, so both reach the
        // interface in the same update; the release joins them on the first pass and comes a frame
        // later on the second.
        engine::Input::post(engine::MouseMoveEvent{.position = gc->cameraScript->actualCamera->worldToScreen(joinMe)});
        mouseButton(0, true);
        if (!releasedAtOnce) {
            runFrames(1);
        }
        mouseButton(0, false);
        runFrames(10);
        // Being hired is what JoinMe leads to, so this shows that the press reached that button
        // and was carried out, and not merely that the bubble went away.
        EXPECT_EQ(fellow->employer, player) << "released at once: " << releasedAtOnce;
        EXPECT_FALSE(bubble.openedObjectButtons);
    }
}

}  // namespace
}  // namespace gorvanth
