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

// Starts games with two, three and four local players and reads from the controller what each seat
// was given: agent, aim targets, reticle and panels. Everything is reached through gc, so
// startGame has to run before any check. The first two tests look at seats 2 to 4, taken or not.
// The last one goes on through goToNextFloor to see that the names and numbers of players and
// reserved agents stay the same.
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

    // The tie has to hold from both ends: the agent points at its panel, and the panel points back
    // at the agent.
    EXPECT_EQ(second->mainGUI, gc->mainGUI2);
    EXPECT_EQ(gc->mainGUI2->agent, second);
    EXPECT_EQ(second->worldSpaceGUI, gc->worldSpaceGUI2);
    EXPECT_EQ(gc->nonClickableGUI2->agent, second);
    // These exist once, on player 1's panels.
    for (const char* shared : {"Fader", "MainMenu", "Timer", "Curtains"}) {
        // Finding the name on player 1's panel proves that it still exists there; without that
        // check, a renamed node would pass as absent here.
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
    // The reticle is the renderer on the first child of the target image, so the order of the
    // children matters. Player 3, who does play, is the counter-check.
    EXPECT_FALSE(fourth->targetImage->node()->childAt(0)->get<SpriteRenderer>()->enabled());
    EXPECT_TRUE(gc->playerAgent3->targetImage->node()->childAt(0)->get<SpriteRenderer>()->enabled());
    for (int number = 2; number <= kMaxPlayers; ++number) {
        EXPECT_EQ(gc->player(number)->controllerTypeSpecific, "Xbox") << number;
    }
}

TEST_F(GameTest, FourPlayersTakeTheirNamesAndTheReservedAgentsKeepTheirNumbersFromFloorToFloor) {
    startGame({.players = 4});
    for (int floor = 1; floor <= 2; ++floor) {
        SCOPED_TRACE(floor);
        for (int number = 1; number <= kMaxPlayers; ++number) {
            EXPECT_EQ(gc->player(number)->node()->name, number == 1 ? "Playerr" : fmt::format("Playerr{}", number));
            EXPECT_EQ(gc->player(number)->isPlayer, number);
        }
        const Ref<Agent> dummy = gc->dummyAgent;
        ASSERT_TRUE(dummy);
        EXPECT_EQ(dummy->node()->name, "DummyAgent");
        EXPECT_EQ(std::pair(dummy->agentID, dummy->UID), std::pair(1, 2));
        EXPECT_TRUE(dummy->node()->activeSelf() && dummy->isDummy);
        EXPECT_FALSE(gc->agentListWithBackups.contains(dummy));

        List<Ref<Agent>> backups;
        // The four single fields go in before the array, because names and numbers below are
        // worked out from the position in this list.
        for (const Ref<Agent> backup : {gc->backupAgent1, gc->backupAgent2, gc->backupAgent3, gc->backupAgent4}) {
            backups.add(backup);
        }
        ASSERT_EQ(gc->backupAgent0.size(), 10);
        backups.addAll(gc->backupAgent0);
        // Positions 0 to 3 are the single backups and 4 to 13 the ten of the array, so position 4
        // is BackupAgent0_0.
        for (int index = 0; index < backups.size(); ++index) {
            const Ref<Agent> backup = backups[index];
            const std::string name =
                index < 4 ? fmt::format("BackupAgent{}", index + 1) : fmt::format("BackupAgent0_{}", index - 4);
            EXPECT_EQ(backup->node()->name, name);
            // The numbers go on from the dummy's 1 and 2: position 0 has 2 and 3, position 13 has
            // 15 and 16.
            EXPECT_EQ(std::pair(backup->agentID, backup->UID), std::pair(index + 2, index + 3)) << name;
            EXPECT_TRUE(backup->isBackup && !backup->node()->activeSelf()) << name;
            EXPECT_EQ(backup->node()->position().y, 500) << name;
            EXPECT_FALSE(gc->agentList.contains(backup)) << name;
            // A floor change empties the registries, and pooled reserved agents are made only once.
            EXPECT_EQ(gc->agentListWithBackups.contains(backup), floor == 1) << name;
        }
        goToNextFloor();
    }
}

}  // namespace
}  // namespace gorvanth
