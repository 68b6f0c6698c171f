// The smooth mover's spring and listeners, the touch reporters, and the HUD areas that keep clicks off the playfield.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "menus/widgets/menu_controller.h"
#include "menus/widgets/non_clickable_gui.h"
#include "menus/widgets/touch_checks.h"
#include "menus/widgets/ui_smooth_mover.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Checks the smooth mover, the menu controller, the touch layer and the HUD area by calling them
// directly, with counters as listeners. SpringStep is tried alone first: it returns the new
// position and updates the velocity it is given by reference, so the caller carries both from step
// to step. The menu test works out each button's neighbours itself from child order, mode and ring
// flag and compares them with the controller's links. The HUD test needs a started game, as the
// area takes its player from there.
TEST(UISmoothMoverSpring, ItNeverPassesItsTargetAndStandsStillWithoutTime) {
    float velocity = 0;
    float at = 0;
    // 120 steps of 1/60 make 2 seconds, ten times the 0.2 handed to the spring, enough to come
    // within 0.001 of the target.
    for (int frame = 0; frame < 120; ++frame) {
        at = UISmoothMover::SpringStep(at, 1, velocity, 0.2F, 1.0F / 60);
        ASSERT_LE(at, 1);
    }
    EXPECT_NEAR(at, 1, 1e-3);
    velocity = 0.5F;
    // A zero step must return 0.3 exactly although the velocity is 0.5; dividing by the step would
    // spoil the result.
    EXPECT_EQ(UISmoothMover::SpringStep(0.3F, 1, velocity, 0.2F, 0), 0.3F);
    // A step that would overshoot comes to rest on the target.
    velocity = 50;
    // At speed 50 a step of 0.1 would cover about 5, far past the 0.1 that is left. The velocity
    // is cleared too, so the next step starts from rest.
    EXPECT_EQ(UISmoothMover::SpringStep(0.9F, 1, velocity, 0.2F, 0.1F), 1);
    EXPECT_EQ(velocity, 0);
}

TEST_F(EngineTest, TheMoverBlendsItsObjectsAndTellsWhenItPassesALimit) {
    const Ref<Node> moved = Node::create("Moved");
    const Ref<Node> root = Node::create("Mover");
    root->setActive(false);
    const Ref<UISmoothMover> mover = root->add<UISmoothMover>();
    mover->_ui_list.add({.ui = moved, .pos0 = {0, 0, 0}, .pos1 = {100, 0, 0}});
    int greater = 0;
    mover->_listener_greater_callback.add([&] { ++greater; });
    root->setActive(true);
    mover->setTargetLocation(1);
    mover->ListenGreater(0.5F);
    runFor(0.1s);
    EXPECT_EQ(greater, 0);
    runFor(1s);
    EXPECT_EQ(greater, 1) << "once, when the blend passed the limit";
    EXPECT_NEAR(moved->localPosition().x, 100, 0.5F);
    mover->ListenGreater(0.5F);
    runFrames(1);
    EXPECT_EQ(greater, 2) << "a limit already passed fires at once";
    mover->ListenLess(0.2F);
    mover->setTargetLocation(0);
    // StopListener ends the watching, not the move: the blend still runs back to 0 and takes the
    // object home.
    mover->StopListener();
    runFor(2s);
    EXPECT_NEAR(moved->localPosition().x, 0, 0.5F);
}

TEST_F(EngineTest, AMenuControllerLinksItsChildrensButtonsInOrderByItsMode) {
    using Mode = MenuController::NavigationMode;
    const Ref<Node> root = Node::create("Column");
    List<Ref<Selectable>> buttons;
    for (const std::string_view name : {"First", "Caption", "Second", "Third"}) {
        const Ref<Node> child = Node::create(std::string(name));
        child->setParent(root);
        if (name != "Caption") {
            buttons.add(child->add<Button>());
        }
    }
    // A disabled button stays in the links but is passed over as the starting point, which is why
    // buttons[1] is selected further down.
    buttons[0]->interactable = false;
    const Ref<MenuController> controller = root->add<MenuController>();
    struct Row {
        Mode mode;
        bool circular;
        bool upAndDown;
        bool sideways;
    };
    // HorizontalAndVertical is expected to link up and down only, and the mode cast from 7 to link
    // nothing, even in a ring.
    const Row rows[] = {
        {Mode::Vertical, false, true, false},       {Mode::Vertical, true, true, false},
        {Mode::Horizontal, true, false, true},      {Mode::HorizontalAndVertical, false, true, false},
        {static_cast<Mode>(7), true, false, false},
    };
    for (const Row& row : rows) {
        controller->navigationMode = row.mode;
        controller->circular = row.circular;
        // One controller is rebuilt for every row, so links from the row before must be
        // overwritten: after the vertical ring, the horizontal one expects empty up and down
        // links.
        controller->BuildNavigation();
        ASSERT_EQ(controller->menuElements, buttons) << "the caption carries no button";
        const int count = buttons.size();
        for (int index = 0; index < count; ++index) {
            const Ref<Selectable> none;
            const bool wraps = row.circular;
            // With three buttons, index 0 has no previous one in a plain list and buttons[2] in a
            // ring.
            const Ref<Selectable> previous = index > 0 ? buttons[index - 1] : (wraps ? buttons[count - 1] : none);
            const Ref<Selectable> next = index + 1 < count ? buttons[index + 1] : (wraps ? buttons[0] : none);
            const Selectable& element = *buttons[index];
            const std::string where = fmt::format("mode {}, element {}", static_cast<int>(row.mode), index);
            EXPECT_EQ(element.navigation, Navigation::Explicit) << where;
            EXPECT_EQ(element.selectOnUp, row.upAndDown ? previous : none) << where;
            EXPECT_EQ(element.selectOnDown, row.upAndDown ? next : none) << where;
            EXPECT_EQ(element.selectOnLeft, row.sideways ? previous : none) << where;
            EXPECT_EQ(element.selectOnRight, row.sideways ? next : none) << where;
        }
    }
    controller->startingPoint = true;
    controller->BuildNavigation();
    EXPECT_EQ(UiEvents::selected(), buttons[1]->node()) << "the first button that can be pressed";

    // One button in a ring is its own neighbour.
    const Ref<Node> single = Node::create("Single");
    const Ref<Node> only = Node::create("Only");
    only->setParent(single);
    const Ref<Selectable> button = only->add<Button>();
    const Ref<MenuController> ring = single->add<MenuController>();
    ring->circular = true;
    ring->BuildNavigation();
    EXPECT_EQ(button->selectOnUp, button);
    EXPECT_EQ(button->selectOnDown, button);
}

TEST_F(EngineTest, TheTouchLayerTellsOnlyOfChanges) {
    const Ref<Node> root = Node::create("Layer");
    Widget(root).size({10, 10});
    const Ref<TouchCheckLayer> layer = root->add<TouchCheckLayer>();
    int downs = 0;
    int ups = 0;
    layer->_on_touch_down.add([&] { ++downs; });
    layer->_on_touch_up.add([&] { ++ups; });
    layer->setIsTouching(true);
    layer->setIsTouching(true);
    EXPECT_EQ(downs, 1);
    root->setActive(false);
    EXPECT_EQ(ups, 1) << "switching it off lets go";
    // The release was already told when the layer went off, so waking it adds no second one.
    root->setActive(true);
    EXPECT_EQ(ups, 1);
}

TEST_F(GameTest, AHudAreaKeepsItsPlayersClicksOffThePlayfield) {
    const Ref<Agent> player = startInArena();
    const Ref<NonClickableGUI> area = Node::create("Area")->add<NonClickableGUI>();
    runFrames(1);
    EXPECT_EQ(area->agent, player) << "an area without a player takes player one";
    area->onPointerEnter({});
    EXPECT_TRUE(player->mainGUI->overNonClickableGUI);
    area->onPointerExit({});
    EXPECT_FALSE(player->mainGUI->overNonClickableGUI);
}

}  // namespace
}  // namespace gorvanth
