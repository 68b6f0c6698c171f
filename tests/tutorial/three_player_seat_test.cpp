// A four-player game started for three: the fourth seat's agent leaves play once the level has loaded.
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "support/game_test.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {
namespace {

class ThreePlayerSeatTest : public GameTest {
protected:
    /// Player agents that can be seen and are in the level's play.
    static int playersInPlay() {
        int count = 0;
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent && agent->isPlayer > 0 && !agent->inactivePlayer && !agent->invisible && !agent->dead()) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(ThreePlayerSeatTest, OnlyTheSeatsAskedForArePlayedOnEveryFloor) {
    for (const int players : {3, 4}) {
        SCOPED_TRACE(players);
        startGame({.seed = "9", .floor = 1, .players = players});
        for (int floor = 1; floor <= 2; ++floor) {
            SCOPED_TRACE(floor);
            EXPECT_EQ(gc->playerAgentList.size(), players);
            EXPECT_EQ(playersInPlay(), players);
            const Ref<Agent> fourth = gc->player(4);
            ASSERT_TRUE(fourth);
            EXPECT_EQ(fourth->inactivePlayer, players == 3);
            EXPECT_EQ(gc->sessionData->fourPlayerActive[3], players == 4);
            // No arcade prompt shows outside the arcade edition.
            const Ref<Node> prompt = gc->mainGUIOf(4)->arcadeGUIScript->pressStartHolder;
            EXPECT_TRUE(!prompt || !prompt->activeSelf());
            if (floor == 1) {
                goToNextFloor();
            }
        }
    }
}

TEST_F(ThreePlayerSeatTest, AnArcadeContinueCountsDownInRealSecondsAndThenTakesThePlayerOut) {
    startGame({.seed = "9", .floor = 1, .players = 4});
    gc->arcadeMode = true;
    ArcadeGUI& panel = *gc->mainGUIOf(2)->arcadeGUIScript;
    ASSERT_TRUE(panel.canvas);
    panel.canvas->setEnabled(true);
    panel.OpenContinue();
    EXPECT_EQ(panel.countdownTimeSeconds, "10");
    runFor(4s);
    EXPECT_EQ(panel.gameState, "Continue");
    EXPECT_EQ(panel.countdownTimeSeconds, "6");
    // While the first player looks at the missions nobody can join, and the count stands still.
    gc->mainGUI->ShowQuestSheet({});
    runFor(2s);
    EXPECT_EQ(panel.countdownTimeSeconds, "6");
    gc->mainGUI->HideQuestSheet();
    runFor(8s);
    EXPECT_EQ(panel.gameState, "PressStart");
    EXPECT_TRUE(gc->player(2)->inactivePlayer);
    EXPECT_FALSE(gc->playerAgentList.contains(gc->player(2)));
    // The next offer shows ten at once, also while nobody can join and its count stands still.
    ASSERT_TRUE(panel.continueCountText);
    gc->mainGUI->ShowQuestSheet({});
    panel.OpenContinue();
    runFor(1s);
    EXPECT_EQ(panel.continueCountText->text, "10");
    gc->mainGUI->HideQuestSheet();
}

TEST_F(ThreePlayerSeatTest, AnArcadeDeathOffersAContinueWhoseCharacterKeepsTheTraitsEarnedAndIdlersAreTakenOut) {
    startGame({.seed = "9", .floor = 1, .players = 4});
    gc->arcadeMode = true;
    ArcadeGUI& panel = *gc->mainGUIOf(2)->arcadeGUIScript;
    panel.canvas->setEnabled(true);
    panel.StartGame();
    const Ref<Agent> second = gc->player(2);
    second->statusEffects->AddTrait("Diminutive");
    for (const Shared<Trait>& trait : second->statusEffects->TraitList) {
        trait->addedInGame = trait->traitName == "Diminutive";
    }
    second->statusEffects->ChangeHealth(-1000);
    runFor(3s);
    EXPECT_EQ(panel.gameState, "Continue");
    EXPECT_TRUE(second->disappearedArcade);
    EXPECT_FALSE(gc->sessionData->fourPlayerActive[1]);
    ASSERT_EQ(panel.savedTraits.size(), 1);

    // The continue's character comes in beside the others with the trait it had earned.
    panel.CloseContinue();
    panel.OpenCharacterSelect();
    panel.SelectedCharacter("Hobo");
    runFor(1s);
    EXPECT_EQ(panel.gameState, "InGame");
    EXPECT_EQ(second->agentName(), "Hobo");
    EXPECT_FALSE(second->dead());
    EXPECT_FALSE(second->ghost);
    EXPECT_TRUE(second->statusEffects->hasTrait("Diminutive"));
    EXPECT_TRUE(gc->playerAgentList.contains(second));

    // In the demo a seat whose pad has nothing pressed for a minute is given up.
    gc->demoMode = true;
    runFor(30s);
    EXPECT_EQ(panel.gameState, "InGame");
    runFor(31s);
    EXPECT_EQ(panel.gameState, "PressStart");
    EXPECT_FALSE(gc->playerAgentList.contains(second));
    expectGuards(0);
}

TEST_F(ThreePlayerSeatTest, AnArcadeSuicideEndsTheRunForEveryoneWithoutAContinue) {
    startGame({.seed = "9", .floor = 1, .players = 4});
    gc->arcadeMode = true;
    ArcadeGUI& panel = *gc->mainGUIOf(2)->arcadeGUIScript;
    panel.canvas->setEnabled(true);
    panel.StartGame();
    gc->player(2)->Suicide();
    runFor(2s);
    EXPECT_EQ(panel.gameState, "InGame");
    EXPECT_TRUE(gc->player(2)->disappearedArcade);
    for (const Ref<Agent> player : gc->playerAgentList) {
        EXPECT_TRUE(player->stopTime);
        EXPECT_FALSE(player->fakeDead);
    }
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
