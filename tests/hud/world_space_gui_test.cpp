// A player's world-space GUI: binding at the level start, the widgets that follow the crate a player deals with, the
// scalers that follow the zoom, and closing everything.
#include "hud/world_space_gui.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "crate_in_reach_fixture.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/elevator.h"
#include "level/spawner_main.h"
#include "menus/lists/button_helper.h"
#include "quests/quests.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/objects/operating_bar.h"

namespace gorvanth {
namespace {

class WorldSpaceGUITest : public CrateInReachTest {
protected:
    WorldSpaceGUI& gui() const { return *player->worldSpaceGUI; }
    static bool canvasOn(Ref<Node> panel) { return panel->get<Canvas>()->enabled(); }
};

TEST_F(WorldSpaceGUITest, TheLevelStartBindsTheGUIAndLeavesEveryViewClosed) {
    EXPECT_EQ(gui().agent, player);
    EXPECT_EQ(gui().mainGUI, player->mainGUI);
    EXPECT_EQ(gui().worldSpaceGUIID, 0);
    EXPECT_EQ(gui().ObjectButtonRealList.size(), WorldSpaceGUI::kObjectButtonCount);
    EXPECT_EQ(gui().ObjectButtonList.size(), WorldSpaceGUI::kObjectButtonCount);
    EXPECT_TRUE(gui().takeAllButton);
    EXPECT_TRUE(gui().chest2t && gui().npcChest2t);
    EXPECT_TRUE(gui().operatingBarNest);
    EXPECT_EQ(player->mainGUI->invInterface->tooltipParentChest->name, "TooltipParentChest2");
    for (const Ref<Node> view : {gui().chest, gui().npcChest, gui().objectButtons, gui().objectNameDisplay}) {
        EXPECT_FALSE(canvasOn(view)) << view->name;
    }
    EXPECT_FALSE(gui().openedChest || gui().openedNPCChest || gui().openedObjectButtons);
}

// The phone's buttons are larger, and so is the name over them; its plate keeps its place at the top of the bubble.
TEST_F(GameTest, ThePhonesNamePlateIsLargerAndStaysWhereTheBubbleBegins) {
    struct Row {
        Edition edition;
        bool larger;
    };
    for (const Row row : {Row{Edition::Desktop, false}, Row{Edition::Phone, true}}) {
        const Ref<Agent> player = startInArena("Hobo", {.edition = row.edition});
        const WorldSpaceGUI& gui = *player->worldSpaceGUI;
        const Ref<Node> plate = gui.objectNameDisplay->find("Plate");
        ASSERT_TRUE(gui.objectNameDisplayText && gui.objectNameDisplayBackgroundRect && plate);
        EXPECT_EQ(gui.objectNameDisplayText->fontSize == 96, row.larger);
        EXPECT_FLOAT_EQ(gui.objectNameDisplayBackgroundRect->height(), row.larger ? 80 : 54);
        EXPECT_FLOAT_EQ(gui.objectNameDisplayPanelEdgesRect->height(), row.larger ? 80 : 54);
        EXPECT_LT(plate->localPosition().y, 20) << "not raised over the one spoken to";
    }
}

// The exit elevator of a finished floor warns under its name that the floor's objective is not met. Both lines stand
// inside the plate, clear of its frame and of the buttons under it, in either edition; a name alone keeps its size.
TEST_F(GameTest, TheElevatorsWarningStandsInsideTheNamePlate) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        const Ref<Agent> player = startGame({.seed = "1", .edition = edition});
        const Ref<Elevator> exit = gc->elevatorUp;
        ASSERT_TRUE(exit);
        gc->quests->floorComplete = true;
        place(player, exit->node()->position().xy() - Vec2(0, 0.9f));
        runFrames(3);
        openInteraction(player, exit);
        const WorldSpaceGUI& gui = *player->worldSpaceGUI;
        const Label& text = *gui.objectNameDisplayText;
        ASSERT_EQ(text.lineCount(), 2) << text.text;
        const RectNode& box = *gui.objectNameDisplayTextRect;
        EXPECT_LE(text.shownSize().x, box.width() + 0.5f);
        EXPECT_LE(text.shownSize().y, box.height() + 0.5f);
        const Rect inner = box.screenRect();
        const Rect plate = gui.objectNameDisplayBackgroundRect->screenRect();
        EXPECT_TRUE(inner.x > plate.x && inner.max().x < plate.max().x) << static_cast<int>(edition);
        EXPECT_TRUE(inner.y > plate.y && inner.max().y < plate.max().y) << static_cast<int>(edition);
        const Rect button = gui.ObjectButtonRealList[0]->node()->get<RectNode>()->screenRect();
        EXPECT_LE(button.max().y, plate.y + 1) << static_cast<int>(edition);

        gui.objectNameDisplayText->text = exit->objectRealRealName;
        runFrames(2);
        EXPECT_EQ(text.shownFontSize(), text.fontSize);
        EXPECT_NEAR(box.width(), text.preferredWidth(), 0.5f);
    }
}

// On the phone a pawn machine lists the bag, whose item tooltip stays open left of the name over the machine. The
// plate moves right of the tooltip, so that the name is seen whole; on the desktop it keeps the middle.
TEST_F(GameTest, ThePawnMachinesNameStandsClearOfThePhonesItemTooltip) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        const Ref<Agent> player = startInArena("Hobo", {.edition = edition});
        runFor(1s);
        const Ref<ObjectReal> machine = spawnObject("PawnShopMachine", player->node()->position().xy() + Vec2(0.9f, 0));
        runFor(0.3s);
        openInteraction(player, machine);
        const WorldSpaceGUI& gui = *player->worldSpaceGUI;
        ASSERT_EQ(gui.objectNameDisplayText->text, machine->objectRealRealName);
        const Rect plate = gui.objectNameDisplayBackgroundRect->screenRect();
        const Ref<Node> tooltip = player->mainGUI->invInterface->tooltip;
        if (edition == Edition::Desktop) {
            EXPECT_EQ(gui.objectNameDisplay->find("Plate")->localPosition().x, 0);
            continue;
        }
        ASSERT_TRUE(Canvas::seenOnScreen(tooltip)) << "the phone keeps the tooltip of the chosen item open";
        const Rect tip = player->mainGUI->invInterface->tooltipRect->screenRect();
        EXPECT_FALSE(plate.overlaps(tip)) << plate.x << " is left of the tooltip's edge " << tip.max().x;
        EXPECT_LT(plate.max().x, Screen::size().x);
        const Rect inner = gui.objectNameDisplayTextRect->screenRect();
        EXPECT_TRUE(inner.x > plate.x && inner.max().x < plate.max().x);
    }
}

// On the phone the name hangs from the thing itself. A player who stands just below it, as at the podium, stays in
// sight beside the plate while the buttons are offered; on the desktop the plate hangs under the player.
TEST_F(CrateInEachEditionTest, ThePhonesNamePlateLeavesThePlayerJustBelowTheThingInSight) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(static_cast<int>(edition));
        startByCrate({.edition = edition});
        give(player, "Crowbar", 45);
        crate->Interact(player);
        runFor(0.5s);
        const WorldSpaceGUI& gui = *player->worldSpaceGUI;
        ASSERT_TRUE(gui.openedObjectButtons && gui.openedObjectNameDisplay);
        const std::array<Vec3, 4> corners = gui.objectNameDisplayBackgroundRect->worldCorners();
        const Vec2 self = player->node()->position().xy();
        for (const Vec2 point : {self, self + Vec2(0, 0.4f)}) {
            int left = 0;
            int below = 0;
            for (const Vec3& corner : corners) {
                left += corner.x < point.x ? 1 : 0;
                below += corner.y < point.y ? 1 : 0;
            }
            EXPECT_FALSE(left == 2 && below == 2) << "the plate covers the player at " << point.x << ", " << point.y;
        }
    }
}

// Stepping right of the player would take a long name under the round buttons on the right of the phone's screen,
// which are drawn over the world: the plate steps left of the player instead.
TEST_F(GameTest, ThePhonesNamePlateStepsLeftOfThePlayerWhereTheRightWouldTakeItUnderTheTouchButtons) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<Crate> crate = gc->spawnerMain->spawnObjectReal(at(0, 2), {}, "Crate", {}).as<Crate>();
    crate->setSupplyCrate("Scientist");
    place(player, at(0, 1.3f));
    runFrames(3);
    player->interactionHelper->TriggerList.addOnce(crate->objectSprite->go);
    give(player, "Crowbar", 45);
    crate->Interact(player);
    runFor(0.5s);
    const WorldSpaceGUI& gui = *player->worldSpaceGUI;
    ASSERT_TRUE(gui.openedObjectButtons && gui.openedObjectNameDisplay);
    gui.objectNameDisplayText->text = "Door (Locked, Steel)";
    runFrames(3);
    const Rect plate = gui.objectNameDisplayBackgroundRect->screenRect();
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    ASSERT_TRUE(touch && touch->rightArea());
    int buttons = 0;
    for (const Ref<RectNode> button : touch->rightArea()->getAllInChildren<RectNode>()) {
        if (button->node()->name.starts_with("Button") && Canvas::seenOnScreen(button->node())) {
            ++buttons;
            EXPECT_FALSE(button->screenRect().overlaps(plate)) << button->node()->name << " lies over the name";
        }
    }
    EXPECT_GT(buttons, 3);
    const Vec3 self = player->node()->position();
    EXPECT_LT(gui.objectNameDisplayBackgroundRect->worldCorners()[2].x, self.x) << "the plate ends left of the player";
}

TEST_F(WorldSpaceGUITest, TheBubbleAndTheNameHangUnderTheLowerOfPlayerAndObject) {
    give(player, "Crowbar", 45);
    crate->Interact(player);
    runFor(0.5s);
    ASSERT_TRUE(gui().openedObjectButtons);
    EXPECT_TRUE(gui().openedObjectNameDisplay);
    EXPECT_TRUE(canvasOn(gui().objectButtons));
    EXPECT_TRUE(canvasOn(gui().objectNameDisplay));
    const float lower = std::min(player->node()->position().y, crate->node()->position().y);
    const Vec3 bubble = gui().objectButtons->position();
    EXPECT_FLOAT_EQ(bubble.x, crate->node()->position().x);
    EXPECT_NEAR(bubble.y, lower - 0.72f, 1e-4);
    EXPECT_NEAR(gui().objectNameDisplay->position().y, lower - 0.72f, 1e-4);
    const float width = gui().objectNameDisplayTextRect->width();
    EXPECT_FLOAT_EQ(ButtonHelper::titleNameWidth, width);
    EXPECT_FLOAT_EQ(gui().objectNameDisplayBackgroundRect->width(), width * 0.5f + 50);

    gui().HideEverything();
    runFrames(2);
    EXPECT_FALSE(gui().openedObjectButtons);
    EXPECT_FALSE(gui().openedObjectNameDisplay);
    EXPECT_FALSE(gui().interactionObject);
    EXPECT_FALSE(player->interactionHelper->interactionObject);
}

// Working on a locked crate closes the buttons and keeps the crate's name over it; the bar stands under the name,
// where the buttons were, and covers none of it, in either edition.
TEST_F(CrateInEachEditionTest, TheOperatingBarStandsUnderTheNameOfWhatIsWorkedOn) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        startByCrate({.edition = edition});
        give(player, "Crowbar", 45);
        crate->Interact(player);
        runFor(0.5s);
        const WorldSpaceGUI& gui = *player->worldSpaceGUI;
        ASSERT_TRUE(gui.openedObjectButtons);
        const Rect firstButton = gui.ObjectButtonRealList[0]->node()->get<RectNode>()->screenRect();
        crate->PressedButton("UseCrowbar", 0);
        runFor(0.5s);
        ASSERT_TRUE(player->isOperating());
        ASSERT_TRUE(gui.openedObjectNameDisplay);
        const Rect plate = gui.objectNameDisplayBackgroundRect->screenRect();
        const Rect bar = player->operatingBar->operatingBarStatic->get<RectNode>()->screenRect();
        const int shown = static_cast<int>(edition);
        EXPECT_FALSE(bar.overlaps(plate)) << shown << ": the bar at y " << bar.y << " covers the plate at " << plate.y;
        EXPECT_LT(bar.y, plate.y) << shown << ": the bar stands under the name";
        EXPECT_TRUE(bar.overlaps(firstButton)) << shown << ": the bar takes the place of the buttons";
        EXPECT_NEAR(bar.center().x, plate.center().x, 1) << shown;
    }
}

TEST_F(WorldSpaceGUITest, WithOnePlayerOnTheDeviceTheBubbleJumpsToItsObjectOnlineToo) {
    gc->multiplayerMode = true;
    List<std::string> keys{"Open"};
    gui().objectButtons->setPosition({50, 50, 0});
    gui().ShowObjectButtons(crate->node(), keys, {}, {});
    gc->multiplayerMode = false;
    EXPECT_EQ(gui().objectButtons->position().xy(), crate->node()->position().xy());
    EXPECT_EQ(keys.size(), 2) << "the caller's list keeps the added Done";
}

TEST_F(WorldSpaceGUITest, TheScalersChangeOnlyWhenTheZoomDoes) {
    const Ref<Camera> camera = player->agentCamera->actualCamera;
    const float k = player->agentCamera->zoomScaleCam * 0.01f;
    runFrames(1);
    EXPECT_FLOAT_EQ(gui().previousZoomFactor, camera->zoom());
    gui().worldSpaceGUIScalerTR->setLocalScale({5, 5, 1});
    gui().WorldSpaceGUILateUpdate();
    EXPECT_FLOAT_EQ(gui().worldSpaceGUIScalerTR->localScale().x, 5);
    camera->setZoom(camera->zoom() * 2);
    gui().WorldSpaceGUILateUpdate();
    EXPECT_FLOAT_EQ(gui().worldSpaceGUIScalerTR->localScale().x, k / camera->zoom());
    EXPECT_FLOAT_EQ(gui().worldSpaceGUIP1ScalerTR->localScale().x, k / camera->zoom());
}

TEST_F(WorldSpaceGUITest, TheProtectionTimeCountsDownInRealTime) {
    gc->mainTimeScale = 0.5f;
    gui().timeOnObjectButtons = 0.25f;
    runFor(0.2s);
    EXPECT_LT(gui().timeOnObjectButtons, 0.25f - 0.15f);
}

}  // namespace
}  // namespace gorvanth
