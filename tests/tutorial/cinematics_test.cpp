// Entering, leaving and skipping a cut scene, and the home base's scenes.
#include "tutorial/cinematics.h"

#include "camera/camera_script.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "menus/widgets/non_clickable_gui.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "text/name_db.h"
#include "world/objects/furniture/door.h"

namespace gorvanth {
namespace {

// The scenes are started through gc->cinematics and watched from outside: the cinematic flag, the
// HUD nodes, the fader's state and the counts that lock the gameplay buttons.
class CinematicsTest : public GameTest {
protected:
    /// The HUD as a scene leaves it: player 1's layer, toolbar and pad edges hidden.
    static void hideHud() {
        gc->nonClickableGUI->node()->setActive(false);
        gc->mainGUI->toolbar->setActive(false);
        gc->mainGUI->toolbar->find("PanelEdgesJ")->setActive(false);
    }

    // Keeps Q down for two frames and then releases it, so that the next press counts as a new
    // one.
    void pressQ() {
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Q, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Q, .down = false});
        runFrames(1);
    }
};

TEST_F(CinematicsTest, EndingASceneFreesTheControlsAndReshowsTheHudOutsideTheHomeBase) {
    // The pad edges need both a shown HUD and a pad: the keyboard row lacks the pad and the home
    // base row lacks the HUD, so only the middle row expects them.
    const struct {
        const char* levelType;
        const char* controller;
        bool hudShown;
        bool edgesShown;
    } rows[] = {
        {"", "Keyboard", true, false},
        {"", "Gamepad", true, true},
        {"HomeBase", "Gamepad", false, false},
    };
    const Ref<Agent> player = startInArena("Soldier");
    for (const auto& row : rows) {
        gc->levelType = row.levelType;
        player->controllerType = row.controller;
        gc->cinematics->StartCinematic();
        // Hides the HUD by hand after the scene has started, so that whatever is visible at the
        // end was shown again by EndCinematic.
        hideHud();
        gc->mainGUI->skipCutscene->setActive(true);
        gc->cinematics->EndCinematic();
        EXPECT_FALSE(gc->cinematic);
        EXPECT_FALSE(gc->mainGUI->skipCutscene->activeSelf());
        EXPECT_EQ(gc->nonClickableGUI->node()->activeSelf(), row.hudShown) << row.levelType;
        EXPECT_EQ(gc->mainGUI->toolbar->activeSelf(), row.hudShown) << row.levelType;
        EXPECT_EQ(gc->mainGUI->toolbar->find("PanelEdgesJ")->activeSelf(), row.edgesShown)
            << row.levelType << " " << row.controller;
        // The lock is a count for each player number, so every one of them has to be back at 0,
        // not just player 1's.
        for (int number = 0; number < kMaxPlayers; ++number) {
            EXPECT_EQ(gc->playerControl->cantPressGameplayButtonsCinematics[number], 0);
        }
    }
}

TEST_F(CinematicsTest, TheTestSceneNamesItsSkipKeyAndQCutsItShortWithTheDoctorAtItsMark) {
    const Ref<Agent> player = startInArena("Soldier");
    ASSERT_EQ(player->controllerType, "Keyboard");
    // The scene needs both a Doctor and a Scientist on the map; without them it logs an error for
    // each and does not start.
    const Ref<Agent> doctor = spawnAgent("Doctor", at(3));
    spawnAgent("Scientist", at(-3));
    gc->cinematics->TestCinematic();
    runFrames(2);
    ASSERT_TRUE(gc->cinematic);
    const Ref<Node> hint = gc->mainGUI->skipCutscene;
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(hint->find("InstructionText1")->get<Label>()->text, "Q - Skip");

    pressQ();
    const Ref<Animator> fader = gc->mainGUI->fader->get<Animator>();
    EXPECT_EQ(fader->state(), "FadeCutscene");
    // The skip first fades the screen, so the scene ends some time after the key and not in the
    // same frame.
    ASSERT_TRUE(runUntil([] { return !gc->cinematic; }, 3s));
    // The doctor was put at a place in the arena, so these coordinates can only come from the
    // skip, which sets him where the scene would have left him.
    EXPECT_NEAR(doctor->tr->position().x, 15.85F, 0.01F);
    EXPECT_NEAR(doctor->tr->position().y, 5.03F, 0.01F);
    EXPECT_FALSE(doctor->tripped());
    EXPECT_FALSE(hint->activeSelf());
    // A routine that was still running would carry on with the scene in these seconds.
    runFor(4s);
    EXPECT_FALSE(gc->cinematic) << "the scene's routine was stopped";
}

TEST_F(CinematicsTest, TheLeadersIntroductionPlaysOnceAfterTheTutorialAndCannotBeSkipped) {
    const Ref<Agent> player = startGame({.character = "Soldier", .floor = 0});
    // Must be set before the door opens, as opening it is what starts the introduction.
    gc->justFinishedTutorial = true;
    Ref<Door> door;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        // The home base has many doors; the one with extraVar 31 is the leader's. The cast gives
        // an empty reference for objects that are no doors.
        if (const Ref<Door> each = object ? object.as<Door>() : Ref<Door>(); each && each->extraVar == 31) {
            door = each;
        }
    }
    ASSERT_TRUE(door);
    door->OpenDoor(player);
    ASSERT_TRUE(gc->cinematic);
    EXPECT_EQ(gc->cinematics->currentCinematic, "ResistanceLeaderIntro");
    pressQ();
    EXPECT_NE(gc->mainGUI->fader->get<Animator>()->state(), "FadeCutscene");
    List<std::string> lines;
    int frame = 0;
    // Each check first notes the line on show and then posts E, down on every tenth check and up
    // on the others, so a line is recorded before the press that moves past it. A line stays up
    // for many checks and is added once, which also means that two lines with equal text would
    // count as one.
    ASSERT_TRUE(runUntil(
        [&] {
            const std::string line = gc->dialogueBox->TextNormal();
            if (!line.empty() && !lines.contains(line)) {
                lines.add(line);
            }
            engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = ++frame % 10 == 0});
            return !gc->cinematic;
        },
        60s));
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], gc->nameDB->GetName("HB_ResistanceLeader_Intro1", "Dialogue"));
    // The list counts from 0 and the text keys from 1, so the seventeenth line is at index 16.
    EXPECT_EQ(lines[16], gc->nameDB->GetName("HB_ResistanceLeader_Intro17", "Dialogue"));
    EXPECT_TRUE(gc->cinematics->playedResistanceLeaderIntro);

    door->CloseDoor(player);
    door->OpenDoor(player);
    EXPECT_FALSE(gc->cinematic) << "opened again, the door starts nothing";
}

TEST_F(CinematicsTest, AScenesMissingCastIsLoggedAndTheControlsStayFree) {
    startInArena("Soldier");
    // Starts to collect only after the arena has loaded, so that errors from loading do not count
    // among the three.
    LoggedErrors logged;
    gc->cinematics->ResistanceLeaderIntro();
    gc->cinematics->TestCinematic();
    EXPECT_FALSE(gc->cinematic);
    EXPECT_EQ(gc->playerControl->cantPressGameplayButtonsCinematics[0], 0);
    // The leader's scene adds one error and the test scene two, in the order of the calls. The
    // assert also guards the indexing below.
    ASSERT_EQ(logged.errors.size(), 3);
    EXPECT_TRUE(logged.errors[0].find("ResistanceLeader") != std::string::npos) << logged.errors[0];
    EXPECT_TRUE(logged.errors[1].find("Doctor") != std::string::npos) << logged.errors[1];
    EXPECT_TRUE(logged.errors[2].find("Scientist") != std::string::npos) << logged.errors[2];
}

TEST_F(CinematicsTest, APadPlayerReadsItsButtonsAndTheSkipHintShowsThePadsPicture) {
    const Ref<Agent> player = startInArena("Soldier");
    player->controllerType = "Gamepad";
    Cinematics& cinematics = *gc->cinematics;
    // A marker value: if StartCinematic wrote the walking keys for a pad as well, "kept" would be
    // gone.
    cinematics.upText = "kept";
    // The player and canSkip are set before the start, as StartCinematic takes the button names
    // from this player's controller and shows the hint only for a scene that can be skipped.
    cinematics.cinematicPlayer = player;
    cinematics.canSkip = true;
    cinematics.StartCinematic();
    const MenuGUI& menu = *gc->menuGUI;
    EXPECT_EQ(cinematics.interactText, menu.FixText("A"));
    EXPECT_EQ(cinematics.useHealthText, menu.FixText("B"));
    EXPECT_EQ(cinematics.cycleWeapon1Text, menu.FixText("Right Shoulder"));
    EXPECT_EQ(cinematics.attackText, menu.FixText("Joy1 Axis 10+"));
    EXPECT_EQ(cinematics.specialAbilityText, menu.FixText("Joy1 Axis 9+"));
    EXPECT_EQ(cinematics.upText, "kept") << "a pad names no walking keys";
    const Ref<Node> hint = gc->mainGUI->skipCutscene;
    EXPECT_TRUE(hint->activeSelf());
    // The label holds the bare word, where a keyboard player reads "Q - Skip"; the picture beside
    // it names the button.
    EXPECT_EQ(hint->find("InstructionText1")->get<Label>()->text, gc->nameDB->GetName("SkipCutscene", "Interface"));
    EXPECT_TRUE(hint->find("InstructionTextImage1")->activeSelf());
    // One player drives the scene, but the buttons of every player number are locked once.
    for (int number = 0; number < kMaxPlayers; ++number) {
        EXPECT_EQ(gc->playerControl->cantPressGameplayButtonsCinematics[number], 1);
    }
    cinematics.EndCinematic();
}

TEST_F(CinematicsTest, InAFourSeatGameForThreeTheFourthHudStaysHiddenAfterASceneAndASkipWaitsForTheMenu) {
    startGame({.seed = "9", .floor = 1, .players = 4});
    ASSERT_TRUE(gc->fourPlayerMode);
    // Set after a start with four seats, so the fourth HUD exists and has to be kept hidden on
    // purpose.
    gc->sessionDataBig->threePlayer = true;
    Cinematics& scenes = *gc->cinematics;
    scenes.cinematicPlayer = gc->player(2);
    scenes.canSkip = true;
    scenes.cameraFocus = gc->player(2)->tr;
    scenes.StartCinematic();
    scenes.HideInterface();
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_FALSE(gc->mainGUIOf(seat)->toolbar->activeSelf()) << seat;
    }
    scenes.EndCinematic();
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_TRUE(gc->mainGUIOf(seat)->toolbar->activeSelf()) << seat;
    }
    EXPECT_TRUE(gc->mainGUIOf(2)->toolbar->find("PanelEdgesJ")->activeSelf());
    EXPECT_FALSE(gc->mainGUIOf(4)->toolbar->activeSelf());
    // ShowInterface by itself shows every seat's toolbar; the exception for the fourth seat
    // applies when EndCinematic brings the HUD back.
    scenes.ShowInterface();
    EXPECT_TRUE(gc->mainGUIOf(4)->toolbar->activeSelf());

    // While the menu is open the skip input does nothing.
    scenes.cinematicPlayer = gc->playerAgent;
    scenes.StartCinematic();
    // Only the flag is set and no menu is opened, which is enough to make the skip key do nothing.
    gc->menuGUI->onMenu = true;
    pressQ();
    EXPECT_NE(gc->mainGUI->fader->get<Animator>()->state(), "FadeCutscene");
    gc->menuGUI->onMenu = false;
    // A skip of a scene that player 2 drives brings the camera back to player 1.
    scenes.cinematicPlayer = gc->player(2);
    // Called directly, the skip ends the scene within the call; the fade belongs to the way
    // through the key.
    scenes.SkipCinematic();
    EXPECT_FALSE(gc->cinematic);
    EXPECT_NEAR(gc->cameraScript->containerTr->position().x, gc->playerAgent->tr->position().x, 0.01F);
    EXPECT_NEAR(gc->cameraScript->containerTr->position().y, gc->playerAgent->tr->position().y, 0.01F);
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
