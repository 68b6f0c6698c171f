// Tying the local players to their aim targets and their copies of the panels.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/target.h"
#include "input/target_image.h"
#include "menus/widgets/non_clickable_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, InTwoPlayerCoopTheSecondPlayerHasItsOwnTargetsAndPanelsWithoutTheSharedParts) {
    startGame({.players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    ASSERT_TRUE(second);
    EXPECT_EQ(second->node()->name, "Playerr2");
    EXPECT_EQ(second->controllerTypeSpecific, "Xbox");

    EXPECT_EQ(second->target->node()->name, "Target2");
    EXPECT_EQ(second->targetImage->node()->name, "TargetImage2");
    EXPECT_EQ(second->targetImageThrow->agent, second);
    EXPECT_EQ(second->targetImageThrow->spr->spriteName(), "TargetP2");
    EXPECT_EQ(gc->playerAgent->targetImageThrow->spr->spriteName(), "TargetP1");

    EXPECT_EQ(second->mainGUI, gc->mainGUI2);
    EXPECT_EQ(gc->mainGUI2->agent, second);
    EXPECT_EQ(second->worldSpaceGUI, gc->worldSpaceGUI2);
    EXPECT_EQ(gc->nonClickableGUI2->agent, second);
    // These exist once, on player 1's panels.
    for (const char* shared : {"Fader", "MainMenu", "Timer", "Curtains"}) {
        EXPECT_FALSE(gc->mainGUI2->node()->find(shared)) << shared;
        EXPECT_TRUE(gc->mainGUI->node()->find(shared)) << shared;
    }
    EXPECT_FALSE(gc->worldSpaceGUI2->node()->find("TalkTextNest"));
    EXPECT_FALSE(gc->nonClickableGUI2->node()->find("Minimap"));

    EXPECT_TRUE(gc->worldSpaceGUIP2Tr->activeSelf());
    EXPECT_FALSE(gc->worldSpaceGUIP3Tr->activeSelf());
    EXPECT_FALSE(gc->worldSpaceGUIP4Tr->activeSelf());
}

TEST_F(GameTest, WithThreePlayersTheFourthSeatHasItsTargetsButNoReticle) {
    startGame({.players = 3});
    const Ref<Agent> fourth = gc->playerAgent4;
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->target->node()->name, "Target4");
    EXPECT_EQ(fourth->targetImage->agent, fourth);
    EXPECT_FALSE(fourth->targetImage->node()->childAt(0)->get<SpriteRenderer>()->enabled());
    EXPECT_TRUE(gc->playerAgent3->targetImage->node()->childAt(0)->get<SpriteRenderer>()->enabled());
    for (int number = 2; number <= kMaxPlayers; ++number) {
        EXPECT_EQ(gc->player(number)->controllerTypeSpecific, "Xbox") << number;
    }
}

}  // namespace
}  // namespace gorvanth
