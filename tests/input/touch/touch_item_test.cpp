// An item used by touch alone, on the phone edition.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "engine/input/input.h"
#include "engine/ui/rect_node.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::TouchEvent;
using engine::TouchPhase;

TEST_F(GameTest, TappingTheHealthButtonEatsTheFoodAndHeals) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    waitForFadeIn();  // the opening's black lies over the controls until then
    give(player, "Banana", 1);
    // Fifteen missing points leave room for the whole heal: the banana gives back 10 and ends 5
    // short of the maximum, so a cap at full health could not hide a wrong amount.
    player->health = player->healthMax - 15;
    runFrames(3);
    const Ref<Node> button = MobileControllerManager::Instance()->node()->findDeep("ButtonHealthItem");
    ASSERT_TRUE(button);
    const Vec2 middle = button->get<engine::RectNode>()->screenRect().center();
    // The touch goes in as raw input and is lifted by the same finger at the same point 0.1
    // seconds later, so the food is eaten through the button and not by a call from the test.
    Input::post(TouchEvent{.finger = 1, .phase = TouchPhase::Began, .position = middle});
    runFor(0.1s);
    Input::post(TouchEvent{.finger = 1, .phase = TouchPhase::Ended, .position = middle});
    runFor(0.5s);
    EXPECT_FALSE(player->inventory->HasItem("Banana"));
    EXPECT_EQ(player->health, player->healthMax - 5);
}

}  // namespace
}  // namespace gorvanth
