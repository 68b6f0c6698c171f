// The smooth mover's spring and listeners, the touch reporters, and the HUD areas that keep clicks off the playfield.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/widget.h"
#include "hud/main_gui.h"
#include "menus/widgets/non_clickable_gui.h"
#include "menus/widgets/touch_checks.h"
#include "menus/widgets/ui_smooth_mover.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST(UISmoothMoverSpring, ItNeverPassesItsTargetAndStandsStillWithoutTime) {
    float velocity = 0;
    float at = 0;
    for (int frame = 0; frame < 120; ++frame) {
        at = UISmoothMover::SpringStep(at, 1, velocity, 0.2F, 1.0F / 60);
        ASSERT_LE(at, 1);
    }
    EXPECT_NEAR(at, 1, 1e-3);
    velocity = 0.5F;
    EXPECT_EQ(UISmoothMover::SpringStep(0.3F, 1, velocity, 0.2F, 0), 0.3F);
    // A step that would overshoot comes to rest on the target.
    velocity = 50;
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
    mover->StopListener();
    runFor(2s);
    EXPECT_NEAR(moved->localPosition().x, 0, 0.5F);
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
