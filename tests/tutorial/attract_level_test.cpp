// The attract level: what the arcade cabinet shows by itself between runs, until somebody presses start.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/body/agent_hitbox.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/screens/pro_tip.h"
#include "support/game_test.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {
namespace {

// The arcade scene is switched on before a test starts its game and off again afterwards, so that
// the setting does not reach the tests that follow.
class AttractLevelTest : public GameTest {
protected:
    static constexpr int kPad = 3;
    /// The level number whose next level is the attract level.
    static constexpr int kToAttract = 201;

    AttractLevelTest() { setArcadeScene(true); }
    ~AttractLevelTest() override { setArcadeScene(false); }

    // Holds the button for three frames and then lets it go for three, so that the game sees a
    // whole press and no button stays down for the steps after it.
    void pressStart() {
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::Start, .value = 1});
        runFrames(3);
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::Start, .value = 0});
        runFrames(3);
    }
};

// Follows one cabinet from the attract level through a start press to the first floor. The order
// matters, as each part checks the state that the part before it left.
TEST_F(AttractLevelTest, TheCabinetsOwnLevelPlaysWithEverySeatOutAndTheFirstStartPressBeginsARun) {
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    startGame({.seed = "9", .floor = 1, .players = 4});
    ASSERT_TRUE(gc->arcadeMode);
    gc->loadLevel->RestartGame(kToAttract);
    // Both conditions are needed: the level type alone may already be set while the level is still
    // loading.
    ASSERT_TRUE(runUntil([] { return gc->levelType == "Attract" && levelIsPlayable(); }, 60s));
    runFor(1s);

    EXPECT_TRUE(gc->arcadeMode) << "the scene that was loaded again is the cabinet's too";
    EXPECT_TRUE(gc->playerAgentList.empty());
    // Seats count from 1, but fourPlayerActive counts from 0, hence the seat - 1 below.
    for (int seat = 1; seat <= 4; ++seat) {
        SCOPED_TRACE(seat);
        const Ref<MainGUI> hud = gc->mainGUIOf(seat);
        const ArcadeGUI& panel = *hud->arcadeGUIScript;
        EXPECT_EQ(panel.gameState, "PressStart");
        EXPECT_EQ(panel.pressStartText->text, "Press Start - Free Play");
        EXPECT_FALSE(panel.pressStartHolder->activeSelf()) << "the big prompt stands for the seats' own";
        EXPECT_TRUE(gc->player(seat)->inactivePlayer);
        EXPECT_FALSE(gc->sessionData->fourPlayerActive[seat - 1]);
        const Ref<Agent> player = gc->player(seat);
        EXPECT_TRUE(player->disappeared());
        // Asks for activeInHierarchy, as a body is also hidden when only a node above it is
        // switched off.
        EXPECT_FALSE(player->agentSpriteContainer->activeInHierarchy()) << "a seat that is out shows no body";
        EXPECT_FALSE(player->agentHitboxScript->shadow->node()->activeInHierarchy());
        EXPECT_FALSE(player->playerIdentifier->activeInHierarchy());
        // Only player 1's screen holds the loading tip, which went as the level faded in.
        EXPECT_FALSE(Canvas::shows(hud->proTip->node()->find("Panel")));
    }
    const Ref<Node> prompt = gc->mainGUI->node()->find("PressStart");
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(Canvas::shows(prompt));
    EXPECT_EQ(prompt->get<Label>()->text, "Press Start - Free Play");
    const Ref<Node> movie = findInScene("Movie");
    ASSERT_TRUE(movie);
    EXPECT_TRUE(movie->activeSelf()) << "the attract level's screen shows its film";

    // The run starts from the menu; the seat that pressed is remembered for the first floor.
    pressStart();
    // Read now, because the first floor uses the value up and sets it back to 0. The test does not
    // fix which seat the pad belongs to and compares with this number later.
    const int starter = gc->sessionDataBig->fourPlayerStarted;
    EXPECT_GT(starter, 0);
    EXPECT_TRUE(gc->sessionDataBig->startedGame);
    // The attract level is itself playable, so waiting for a playable level alone could end before
    // the run has begun.
    ASSERT_TRUE(runUntil([] { return gc->levelType != "Attract" && levelIsPlayable(); }, 60s));
    EXPECT_EQ(gc->sessionDataBig->curLevel, 1);
    ASSERT_TRUE(findInScene("Movie"));
    EXPECT_FALSE(findInScene("Movie")->activeSelf()) << "a floor of the run has no film";

    // On the first floor the seat that pressed chooses its character, and the others wait to join.
    runFor(1s);
    EXPECT_EQ(gc->sessionDataBig->fourPlayerStarted, 0);
    for (int seat = 1; seat <= 4; ++seat) {
        SCOPED_TRACE(seat);
        const ArcadeGUI& panel = *gc->mainGUIOf(seat)->arcadeGUIScript;
        // Just one seat may be choosing. If seat 2 had pressed, its panel would read
        // CharacterSelect and seats 1, 3 and 4 PressStart.
        EXPECT_EQ(panel.gameState, seat == starter ? "CharacterSelect" : "PressStart");
        EXPECT_EQ(gc->mainGUIOf(seat)->openedScrollingMenuPersonal, seat == starter);
        if (seat != starter) {
            EXPECT_TRUE(panel.pressStartHolder->activeSelf());
            EXPECT_EQ(panel.pressStartText->text, "Press Start - Free Play");
        }
    }
}

TEST_F(AttractLevelTest, ASeatThatLeavesTakesItsDangerZoneAlong) {
    startGame({.seed = "9", .floor = 1, .players = 4});
    const Ref<Agent> leaving = gc->player(2);
    const Ref<Danger> zone = gc->spawnerMain->SpawnDanger(leaving, "MajorMinor", "Huge");
    ASSERT_TRUE(zone);
    ASSERT_EQ(leaving->danger, zone);
    runFor(1s);
    // Shows that the zone was active while the seat played, so that its absence below comes from
    // the seat leaving.
    ASSERT_TRUE(zone->node()->activeInHierarchy());
    // Calls the end of the countdown directly, so the test need not wait for it to run out.
    gc->mainGUIOf(2)->arcadeGUIScript->TimedOut();
    runFor(1s);
    EXPECT_FALSE(zone->node()->activeInHierarchy()) << "the others no longer keep away from where the seat stood";
}

// Takes all four seats out in one go and follows the restart that this sets off.
TEST_F(AttractLevelTest, AFloorThatEveryoneHasLeftGoesBackToTheAttractLevelOnce) {
    startGame({.seed = "9", .floor = 1, .players = 4});
    for (int seat = 1; seat <= 4; ++seat) {
        gc->mainGUIOf(seat)->arcadeGUIScript->TimedOut();
    }
    ASSERT_TRUE(gc->playerAgentList.empty());
    // The list of players empties at once, but the restart may come a little later, so it is
    // waited for.
    ASSERT_TRUE(runUntil([] { return gc->loadLevel->restartingGame; }, 5s));
    EXPECT_TRUE(gc->mainGUIOf(1)->arcadeGUIScript->restartingDemo);
    ASSERT_TRUE(runUntil([] { return gc->levelType == "Attract" && levelIsPlayable(); }, 60s));
    // The attract level has no players either, which is the very state that led to the restart.
    // These two seconds would show a cabinet that keeps loading its level over and over.
    runFor(2s);
    EXPECT_FALSE(gc->loadLevel->restartingGame) << "the attract level waits for a player";
    EXPECT_EQ(gc->levelType, "Attract");
}

}  // namespace
}  // namespace gorvanth
