// What a player's GUI answers about its panels, and its work after each frame.
#include "agents/interactions/interaction_helper.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Drives a player's MainGUI directly and checks what it answers about its panels, when it lets the
// game speed up, and what its work after each frame does to its flags. The tests write public
// fields such as openedCharacterSheet or showingInterface straight into the GUI, then either ask
// at once, where the answer is worked out on the call, or run frames first, where the GUI's own
// update has to react. The menu, the player control and the second player's GUI are reached
// through gc, so a flag left set there still counts in the next step of the same test.
TEST_F(GameTest, APanelIsFoundAndAskedAfterByItsKeyAndAnUnknownKeyGivesNothing) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    EXPECT_EQ(gui.GetInterfaceGO("Inventory"), gui.invContent);
    EXPECT_EQ(gui.GetInterfaceGO("QuestSheet"), gui.questSheet);
    EXPECT_FALSE(gui.GetInterfaceGO("Toolbar"));
    EXPECT_FALSE(gui.GetInterfaceGO(""));
    ASSERT_TRUE(gc->mainGUI2);
    EXPECT_FALSE(gc->mainGUI2->agent) << "a single player's second GUI serves nobody";
    EXPECT_FALSE(gc->mainGUI2->GetInterfaceGO("Toolbar")) << "and still answers an unknown key";

    gui.openedCharacterSheet = true;
    EXPECT_TRUE(gui.IsInterfaceOpened("CharacterSheet"));
    EXPECT_FALSE(gui.IsInterfaceOpened("Inventory"));
    EXPECT_FALSE(gui.IsInterfaceOpened("Toolbar"));
    // No expectation follows, as the call is itself the check: an unknown key has no panel to
    // switch, and the call has to return all the same.
    gui.SetInterfaceActive("Toolbar", true);
    gui.openedCharacterSheet = false;
}

TEST_F(GameTest, SwitchingAPanelLeavesItsRaycasterToThePointersPlayersOrAloneWhereTheRuleSaysSo) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    // One case: the raycaster's state before the switch, then the state wanted after switching on
    // and, from there, after switching off. The playerOne field is the controller type given to
    // the first player.
    struct Row {
        const char* key;
        const char* playerOne;
        bool before;
        bool whenOn;
        bool whenOff;
    };
    const Row rows[] = {
        // A pad game leaves a panel's raycaster as it was when it opens, and switches it off when it closes.
        {"Inventory", "Gamepad", false, false, false},
        {"Inventory", "Gamepad", true, true, false},
        {"Inventory", "Keyboard", false, true, false},
        // The credits and the name over an object never take it, nor give it up.
        {"CreditsList", "Keyboard", true, true, true},
        {"CreditsList", "Keyboard", false, false, false},
        {"ObjectNameDisplay", "Keyboard", false, false, false},
    };
    for (const Row& row : rows) {
        player->controllerType = row.playerOne;
        const Ref<Node> panel = gui.GetInterfaceGO(row.key);
        ASSERT_TRUE(panel) << row.key;
        const Ref<Canvas> canvas = panel->get<Canvas>();
        ASSERT_TRUE(canvas) << row.key;
        // Set afresh for each row, because a row inherits what the one before left behind: the
        // fourth row ends with the credits' raycaster on, and the fifth has to start with it off.
        canvas->raycasts = row.before;
        gui.SetInterfaceActive(row.key, true);
        EXPECT_TRUE(canvas->enabled()) << row.key;
        EXPECT_EQ(canvas->raycasts, row.whenOn) << row.key << " " << row.playerOne << " on";
        gui.SetInterfaceActive(row.key, false);
        EXPECT_FALSE(canvas->enabled()) << row.key;
        EXPECT_EQ(canvas->raycasts, row.whenOff) << row.key << " " << row.playerOne << " off";
    }
}

TEST_F(GameTest, TheGameSpeedsUpOnlyWithNothingOpenNothingHeldAndNoMenu) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    runFor(0.1s);
    // With this baseline asserted, each refusal below comes from the one flag just set and not
    // from something left over from the start.
    ASSERT_TRUE(gui.CanSpeedUp());
    // The three questions overlook different things. A shown target refuses all of them, the
    // special case overlooks an open menu, and the one asked after scrolling overlooks an open
    // interface.
    gui.showingTarget = true;
    EXPECT_FALSE(gui.CanSpeedUp());
    EXPECT_FALSE(gui.CanSpeedUpSpecialCase());
    EXPECT_FALSE(gui.CanSpeedUpAfterScrollingMenu());
    gui.showingTarget = false;

    gc->menuGUI->onMenu = true;
    EXPECT_FALSE(gui.CanSpeedUp());
    EXPECT_TRUE(gui.CanSpeedUpSpecialCase());
    // Cleared before the next flag is set, or the menu would explain CanSpeedUp's refusal there
    // too.
    gc->menuGUI->onMenu = false;

    gui.showingInterface = true;
    EXPECT_FALSE(gui.CanSpeedUp());
    EXPECT_FALSE(gui.CanSpeedUpSpecialCase());
    EXPECT_TRUE(gui.CanSpeedUpAfterScrollingMenu());
}

TEST_F(GameTest, JustClosedFlagsLastOneFrameExceptTheOnlineCharacterSelects) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    gui.justClosedInventory = true;
    gui.justClosedMinimap = true;
    gui.justOpenedUseOn = true;
    // Set together with the other three, so that the very frames that clear those are shown to
    // leave this one standing.
    gui.justClosedCharacterSelectMultiplayer = true;
    runFor(0.05s);
    EXPECT_FALSE(gui.justClosedInventory);
    EXPECT_FALSE(gui.justClosedMinimap);
    EXPECT_FALSE(gui.justOpenedUseOn);
    EXPECT_TRUE(gui.justClosedCharacterSelectMultiplayer);
}

TEST_F(GameTest, AClickOnThePlayfieldClosesTheOpenPanelsOnceAndDoesNotAlsoAttack) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    pointAt(at(6, 6));
    runFrames(2);
    // The release is posted without running a frame, so the expectations after a click see the
    // state left by the frame that handled the press. That is how preventClicks can be seen true
    // here and false one frame later.
    const auto click = [this] {
        mouseButton(0, true);
        runFrames(1);
        mouseButton(0, false);
    };

    gui.ToggleInventory();
    runFor(0.3s);
    gc->playerControl->applicationJustFocused = true;
    click();
    EXPECT_TRUE(gui.openedInventory) << "the click that brings the window back closes nothing";
    gc->playerControl->applicationJustFocused = false;
    // Lets the first click's release be taken in, so that the next press counts as a new one.
    runFrames(2);

    click();
    EXPECT_FALSE(gui.openedInventory);
    EXPECT_TRUE(gui.preventClicks);
    EXPECT_TRUE(gui.invInterface->justPressedAttackOnInterface);
    runFrames(1);
    EXPECT_FALSE(gui.preventClicks) << "only the frame of the closing click is held back";

    gc->mainGUI->ShowDialogueBox();
    runFor(0.3s);
    click();
    EXPECT_TRUE(gui.openedDialogueBox) << "the dialogue box alone is no panel that a click outside closes";
}

TEST_F(GameTest, AClosedMenuWidensOnlyAnInteractionBoxOfItsUsualSizeToFindWhatItTouches) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    InteractionHelper& helper = *player->interactionHelper;
    for (const float width : {0.98F, 1.2F}) {
        helper.boxCollider2D->setSize({width, width});
        // No frame has this number, so a refresh is bound to replace it. The width is back to its
        // old value in both cases, and this field is what tells them apart: for 0.98 it must have
        // changed, for 1.2 it must still be -1.
        helper.refreashFrame = -1;
        gc->menuGUI->onMenu = true;
        gui.start(gui.ClosingMenu());
        // Expected before any frame has run, so the coroutine has to raise the flag ahead of its
        // first wait.
        EXPECT_TRUE(gui.closingMenu);
        runFor(0.2s);
        EXPECT_FALSE(gui.closingMenu);
        EXPECT_FALSE(gc->menuGUI->onMenu);
        EXPECT_FLOAT_EQ(helper.boxCollider2D->size().x, width);
        EXPECT_EQ(helper.refreashFrame != -1, width == 0.98F) << width;
    }
}

TEST_F(GameTest, TheSecondGUIIsSetUpFirstAndServesPlayerTwoOnEveryFloor) {
    startGame({.players = 2});
    // The first pass checks the floor the game starts on and then moves on; the second checks that
    // the pairing of GUIs and agents holds on the new floor.
    for (int floor = 0; floor < 2; ++floor) {
        EXPECT_EQ(gc->mainGUI2->mainGUIID, 0) << floor;
        EXPECT_EQ(gc->mainGUI2->agent, gc->playerAgent2) << floor;
        EXPECT_EQ(gc->mainGUI->mainGUIID, 1) << floor;
        EXPECT_EQ(gc->mainGUI->agent, gc->playerAgent) << floor;
        if (floor == 0) {
            goToNextFloor();
        }
    }
    // The frame's colour is compared as bytes, through toRgba, so that tiny differences between
    // floating-point colours do not count.
    const auto edge = [](const MainGUI& gui) { return gui.invContent->find("PanelEdgesJ")->get<Image>()->color; };
    EXPECT_EQ(toRgba(edge(*gc->mainGUI)), toRgba(Color::bytes(33, 73, 101, 255)));
    EXPECT_NE(toRgba(edge(*gc->mainGUI2)), toRgba(Color::bytes(33, 73, 101, 255))) << "player 2 keeps the layout's";
}

}  // namespace
}  // namespace gorvanth
