// Keys pressed around a timed action on a thing: which carry it on and which break it off.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

using engine::Key;

// Drives a pry on a locked supply crate through posted key and mouse input and checks which
// presses break it off. The setup leaves a soldier with a crowbar beside the crate and puts the
// crate into the player's reach list by hand. Each test then goes through startPrying, which
// returns with the timed action running, so later waits count from about two frames into it.
// Presses last three frames down and three up, which adds a tenth of a second to each timeline.
class OperatingKeysTest : public GameTest {
protected:
    Ref<Agent> player;
    Ref<Crate> crate;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        crate = gc->spawnerMain->spawnObjectReal(at(0, 2), {}, "Crate", {}).as<Crate>();
        crate->setSupplyCrate("Scientist");
        give(player, "Crowbar", 45);
        place(player, at(0, 1.3f));
        runFrames(3);
        player->interactionHelper->TriggerList.addOnce(crate->objectSprite->go);
    }

    void tapKey(Key which) { GameTest::tapKey(which, 3, 3); }
    void click() {
        mouseButton(0, true);
        runFrames(3);
        mouseButton(0, false);
        runFrames(3);
    }

    /// Opens the crate's bubble with the interact key, lets it pop in, and picks the crowbar.
    void startPrying() {
        tapKey(Key::E);
        ASSERT_TRUE(player->worldSpaceGUI->openedObjectButtons);
        // The bubble needs this half second to finish its animation; the check below fails if a
        // button were pressed while it still plays.
        runFor(0.5s);
        ASSERT_FALSE(player->mainGUI->interfaceAnimPlaying);
        player->worldSpaceGUI->PressedButton(1);
        runFrames(2);
        ASSERT_TRUE(player->isOperating()) << "the bubble closing as the bar starts is no interface in the way";
    }
};

TEST_F(OperatingKeysTest, PryingAfterTheBubblePopsInRunsItsTwoSecondsThroughAnInteractPress) {
    startPrying();
    runFor(0.1s);
    tapKey(Key::E);
    // About half a second has passed by now: 0.1 s, six frames of key press and 0.3 s. The two
    // seconds that follow carry the bar past its end.
    runFor(0.3s);
    EXPECT_TRUE(player->isOperating()) << "the interact key is no cancel key";
    runFor(2s);
    EXPECT_FALSE(player->isOperating());
    EXPECT_FALSE(crate->locked());
}

TEST_F(OperatingKeysTest, AnAttackPressBreaksOffThePryingOnlyAfterItsFirstMoments) {
    startPrying();
    click();
    EXPECT_TRUE(player->isOperating()) << "presses in the first 0.8 s are ignored";
    // The first click took 0.1 s, so the second lands at about 0.9 s, past the 0.8 s in which
    // presses are ignored and well before the bar ends at two.
    runFor(0.8s);
    click();
    runFrames(2);
    EXPECT_FALSE(player->isOperating());
    // Longer than the rest of the bar, so a crate that is still locked shows the action was
    // dropped and not just hidden.
    runFor(2s);
    EXPECT_TRUE(crate->locked());
}

}  // namespace
}  // namespace gorvanth
