// Leaving a floor by its exit elevator, and what a player takes along to the next.
#include "camera/camera_script.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/elevator.h"
#include "level/exit_point.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "menus/screens/fader.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// Pays out the floor's missions, which opens its exit.
void finishMissions(Ref<Agent> player) {
    // The loop runs over a separate List made from mainQuestList, so whatever completing a quest
    // does to the list itself cannot upset the iteration.
    for (const Shared<Quest> quest : List(gc->quests->mainQuestList)) {
        gc->quests->CompleteQuest(player, quest);
    }
}

TEST_F(GameTest, TheExitElevatorTakesThePlayerToFloorTwoWithTheirHealthAndThings) {
    Ref<Agent> player = startGame({.character = "Soldier"});
    ASSERT_TRUE(gc->elevatorUp);
    ASSERT_TRUE(gc->exitPoint);
    give(player, "Banana", 2);
    finishMissions(player);
    ASSERT_TRUE(gc->quests->floorComplete);
    // The missions' points land first, since a level gained on the way heals fully.
    runFor(1s);
    // The loss keeps the remembered health below full, so the comparison on the next floor tells
    // health that was carried over from health that was filled afresh.
    player->statusEffects->ChangeHealth(-10);
    const float health = player->health;

    gc->elevatorUp->Interact(player);
    gc->elevatorUp->PressedButton("ElevatorGoUp");
    EXPECT_TRUE(player->finishedLevel);
    // The button press only marks the player as finished. The stats screens stand between that and
    // the change of floor, so they have to be passed before the wait.
    leaveStatsScreens();
    // The wait has two halves because the old floor is still playable at this point. Waiting for a
    // playable level alone would succeed at once, and the checks below would read floor one.
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));

    // The player is read from gc again, since the reference held so far was taken on the old floor
    // and the checks are about the agent on the new one.
    player = gc->playerAgent;
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    EXPECT_EQ(player->agentName(), "Soldier");
    EXPECT_FLOAT_EQ(player->health, health);
    const Shared<InvItem> bananas = player->inventory->FindItem("Banana");
    ASSERT_TRUE(bananas);
    EXPECT_EQ(bananas->invItemCount, 2);
}

TEST_F(GameTest, AWarpZonerLeavesTheFloorASecondAfterItsUseAndASecondCallChangesNothing) {
    const Ref<Agent> player = startGame();
    give(player, "WarpZoner")->UseItem();
    // Half a second lies inside the one-second delay, so the switch must not have begun. The next
    // wait allows two seconds more, which puts the start of the switch between 0.5 and 2.5 seconds
    // after the use.
    runFor(0.5s);
    EXPECT_FALSE(gc->loadLevel->switchingLevel);
    ASSERT_TRUE(runUntil([] { return gc->loadLevel->switchingLevel; }, 2s));
    // This call arrives while switchingLevel is already true. If it counted as well, the counters
    // below would stand at 3 instead of 2.
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    EXPECT_EQ(gc->sessionDataBig->curLevelEndless, 2);
}

// A run started on a later floor starts there again, as one started from the home base's elevator does, dressed as
// its district even part-way through it; each quick restart is a new run there.
TEST_F(GameTest, ADeathStartsANewRunOnTheFloorTheRunStartedOnWithTheSameCharacter) {
    Ref<Agent> player = startGame({.character = "Soldier", .floor = 5});
    ASSERT_EQ(gc->levelTheme, LevelTheme::Industrial);
    // The second round dies in a run that was itself a restart, which shows that the starting
    // floor outlasts more than one new run.
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        // A banana is handed over in each round, so its absence at the end of the round proves
        // that the new run did not keep the old inventory.
        give(player, "Banana");
        player->statusEffects->ChangeHealth(-1000);
        ASSERT_TRUE(player->dead());
        // The death banner waits for the floor's own banners, and the key it names works once the stats screen is up.
        ASSERT_TRUE(runUntil([] { return gc->questNotification->deathAnimationComplete; }, 20s));
        EXPECT_TRUE(gc->questNotification->extraText->text.starts_with("E - "));
        // The press and the release are posted apart with two frames between them, so that the
        // game gets frames in which the key is down.
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
        acceptCharacterSelect();
        ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
        ASSERT_TRUE(runUntil(levelIsPlayable, 30s));

        player = gc->playerAgent;
        EXPECT_EQ(gc->sessionDataBig->curLevel, 5);
        EXPECT_EQ(gc->levelTheme, LevelTheme::Industrial);
        EXPECT_EQ(player->agentName(), "Soldier");
        EXPECT_FALSE(player->dead());
        EXPECT_FLOAT_EQ(player->health, player->healthMax);
        EXPECT_FALSE(player->inventory->FindItem("Banana"));
    }
}

TEST_F(GameTest, TheDeathBannersSecondKeyLeavesTheRunForTheHomeBase) {
    const Ref<Agent> player = startGame({.character = "Soldier", .floor = 2});
    player->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([] { return gc->questNotification->deathAnimationComplete; }, 20s));
    // The leading newline in the searched text means that the Q line comes below another line of
    // the banner and does not open it.
    EXPECT_NE(gc->questNotification->extraText->text.find("\nQ - "), std::string::npos);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Q, .down = true});
    runFrames(2);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Q, .down = false});
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->sessionDataBig->curLevel, 0);
    EXPECT_EQ(gc->levelType, "HomeBase");
}

TEST_F(GameTest, QuittingPassesThroughTheSceneBetweenAndForgetsTheRun) {
    startGame({.floor = 3});
    gc->loadLevel->QuitToMainMenu("QuitToMainMenuButton");
    // The repeated call comes while the first quit is still under way, and the checks below expect
    // the same outcome as from a single one.
    gc->loadLevel->QuitToMainMenu("QuitToMainMenuButton");
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(findInScene("BetweenLevels")); }, 5s));
    // The condition is polled while scenes are being exchanged, so gc is tested before anything is
    // read through it.
    ASSERT_TRUE(runUntil([] { return gc && gc->didWaitForRealStart; }, 5s));
    EXPECT_EQ(gc->sessionDataBig->quitToMainMenuReason, "QuitToMainMenuButton");
    EXPECT_EQ(gc->sessionDataBig->curLevel, 0);
    EXPECT_FALSE(gc->sessionDataBig->startedGame);
    EXPECT_FALSE(gc->loadLevel->quittingToMainMenu) << "a fresh loader, which a later quit may use";
}

TEST_F(GameTest, TheHomeBaseElevatorStartsARunOnTheFirstFloor) {
    const Ref<Agent> player = startGame({.character = "Soldier", .floor = 0});
    ASSERT_EQ(gc->levelType, "HomeBase");
    Ref<Elevator> elevator;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        // The cast gives an empty reference for objects that are not elevators, and elevators
        // whose extraVar is 1 or 2 are passed over. The loop does not stop at a match, so with
        // several candidates the last one in the list is used.
        if (const Ref<Elevator> candidate = object.as<Elevator>();
            candidate && candidate->extraVar != 1 && candidate->extraVar != 2) {
            elevator = candidate;
        }
    }
    ASSERT_TRUE(elevator) << "the home base has an elevator to the character select";
    elevator->Interact(player);
    acceptCharacterSelect();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->sessionDataBig->curLevel, 1);
    EXPECT_EQ(gc->levelType, "Normal");
    EXPECT_EQ(gc->playerAgent->agentName(), "Soldier");
}

TEST_F(GameTest, TheCurtainsOpenOnAFloorAndCloseOverItsEndInHalfASecondOfStoppedTime) {
    startGame();
    // The floor's own fade-in has to be over first, or the overlay would still be enabled and the
    // alpha measured later would mix two fades.
    runFor(1s);
    const Ref<Image> black = gc->mainGUI->fader->get<Image>();
    const Ref<CanvasGroup> fade = gc->mainGUI->fader->get<CanvasGroup>();
    ASSERT_TRUE(black && fade);
    EXPECT_FALSE(black->enabled()) << "the overlay is out of the way once the floor has faded in";
    EXPECT_FALSE(fade->blocksRaycasts) << "and the pointer reaches the floor";

    gc->loadLevel->NextLevel();
    // The time scale is already zero when NextLevel returns, before another frame runs, so the
    // fade measured below has to advance without game time.
    EXPECT_EQ(gc->mainTimeScale, 0);
    runFor(0.25s);
    EXPECT_TRUE(black->enabled());
    // A quarter of a second is half of the half-second fade, so alpha should be near 0.5. The
    // bounds of 0.3 and 0.7 leave room for the frame steps while still failing a fade that jumps
    // or stands still.
    EXPECT_GT(fade->alpha, 0.3F);
    EXPECT_LT(fade->alpha, 0.7F);
    EXPECT_FALSE(fade->blocksRaycasts) << "only the start's first floor holds the pointer while it fades in";
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 2s));
}

// As a floor starts, the curtains part while the black over it clears, and are gone with it: no red is left at the
// sides of a floor that is already in full sight.
TEST_F(GameTest, TheCurtainsHavePartedByTheTimeTheBlackHasClearedOffTheNextFloor) {
    startGame();
    runFor(1s);
    const Ref<Image> black = gc->mainGUI->fader->get<Image>();
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 2s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    // The image was taken from the fader on the previous floor and is polled on this one, so the
    // test relies on the overlay outliving the change of floor.
    ASSERT_TRUE(runUntil([&] { return !black->enabled(); }, 2s)) << "the floor fades in";
    const Ref<Canvas> curtains = gc->mainGUI->curtains->get<Canvas>();
    for (const std::string_view half : {"CurtainLeft", "CurtainRight"}) {
        const Ref<Node> shown = gc->mainGUI->curtains->find(half);
        // A half counts as covering its side only when the canvas is enabled, the node is active
        // and its width scale is above 0.01, so failing one of the three is enough. An active half
        // at scale 0.5 on an enabled canvas fails the test, while one at 0.005 passes.
        EXPECT_FALSE(curtains->enabled() && shown->activeInHierarchy() && shown->localScale().x > 0.01F)
            << half << " still covers " << shown->localScale().x << " of its side";
    }
}

TEST_F(GameTest, InCoopTheFirstToLeaveWaitsForThePartnerAndHandsItTheCamera) {
    // Each player has a view of their own; the first one's goes to whoever is still on the floor.
    startSettings = [](SettingsSaveData& settings) { settings.splitScreenMode = "Split"; };
    // The game is started after startSettings is assigned, so that the split view is already among
    // the settings it starts with.
    const Ref<Agent> first = startGame({.players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    ASSERT_TRUE(second);
    finishMissions(first);
    gc->exitPoint->TryToExit(first);
    // Leaving happens in two stages: finishedLevelImmediate and fakeDead are set within the call
    // itself, while finishedLevel follows later, here within 1.2 seconds.
    EXPECT_TRUE(first->finishedLevelImmediate);
    EXPECT_FALSE(first->finishedLevel);
    EXPECT_TRUE(first->fakeDead);
    runFor(1.2s);
    EXPECT_TRUE(first->finishedLevel);
    EXPECT_EQ(gc->cameraScript->playerAgent, second);
    EXPECT_FALSE(gc->loadLevel->switchingLevel) << "the floor waits for the partner";

    gc->exitPoint->TryToExit(second);
    // The last player out is finished within the call, without the delay that the first one had,
    // since there is nobody left to wait for.
    EXPECT_TRUE(second->finishedLevel);
    leaveStatsScreens();
    ASSERT_TRUE(runUntil([] { return gc->loadLevel->switchingLevel; }, 10s));
}

TEST_F(GameTest, OnASharedScreenTheFirstToLeaveNeitherSplitsTheViewNorPullsThePartnerAlong) {
    // The one who left stands hidden on the far exit: the view stays on the partner, who stays where they are.
    for (const char* mode : {"FullAndSplit", "Full"}) {
        SCOPED_TRACE(mode);
        const Ref<Agent> first = startGame({.players = 2});
        // The mode is written to the running game, after its start, so each round tries one
        // shared-screen mode on a new game.
        gc->splitScreenMode = mode;
        const Ref<Agent> second = gc->playerAgent2;
        ASSERT_TRUE(second);
        // The partner is put one unit from the first player, so that the view is whole before the
        // exit and a later split could only come from the leaving.
        place(second, first->node()->position().xy() + Vec2(1, 0));
        runFor(0.5s);
        ASSERT_FALSE(gc->splitScreen);
        const Vec2 partnerAt = second->node()->position().xy();
        // This distance gives the test its force: with the partner close to the exit, a split view
        // or a pull toward the exit might not show at all.
        ASSERT_GT(distance(partnerAt, gc->exitPoint->node()->position().xy()), 24);
        finishMissions(first);
        gc->exitPoint->TryToExit(first);
        runFor(1.2s);
        EXPECT_TRUE(first->finishedLevel);
        EXPECT_FALSE(gc->splitScreen);
        EXPECT_EQ(gc->cameraScript->playerAgent, second);
        EXPECT_FALSE(second->finishedLevelImmediate);
        // Less than one unit allows for a small shift, while being pulled to an exit more than 24
        // units away would fail clearly.
        EXPECT_LT(distance(second->node()->position().xy(), partnerAt), 1);
    }
}

TEST_F(GameTest, DeadPlayersAndNonPlayersCannotLeaveAndAClosedFloorSaysSo) {
    const Ref<Agent> player = startGame();
    const Ref<Agent> stranger = spawnAgent("Worker", player->node()->position().xy() + Vec2(1, 0));
    gc->exitPoint->TryToExit(stranger);
    EXPECT_FALSE(stranger->finishedLevelImmediate);

    // One mission is set by hand, so that the exit is closed whatever missions the start gave this
    // floor.
    gc->quests->numQuests = 1;
    EXPECT_FALSE(gc->exitPoint->DetermineIfCanExit());
    gc->exitPoint->TryToExit(player);
    EXPECT_FALSE(player->finishedLevelImmediate) << "a floor with missions left keeps its exit closed";
    gc->challenges->add("Sandbox");
    EXPECT_TRUE(gc->exitPoint->DetermineIfCanExit());
    // The challenge is taken away again so that the next opening is owed to floorComplete alone.
    gc->challenges->remove("Sandbox");
    gc->quests->floorComplete = true;
    EXPECT_TRUE(gc->exitPoint->DetermineIfCanExit());

    // The floor is complete by now and its exit open, so a refusal below can only come from the
    // player being dead.
    player->statusEffects->ChangeHealth(-1000);
    gc->exitPoint->TryToExit(player);
    EXPECT_FALSE(player->finishedLevelImmediate);
}

TEST_F(GameTest, TheFloorCountersMoveOnAndWrapInEndlessRuns) {
    struct Row {
        int floor;
        List<std::string> challenges;
        int next;
    };
    // Only curLevel wraps; the other two counters go on. From floor 15 with Endless, curLevel
    // becomes 1 while curLevelEndless and curLevelActual become 16. With QuickGame added the wrap
    // already comes after floor 10, but QuickGame alone moves on to 11.
    const Row rows[] = {
        {1, {}, 2},
        {15, {}, 16},
        {15, {"Endless"}, 1},
        {10, {"Endless"}, 11},
        {10, {"Endless", "QuickGame"}, 1},
        {10, {"QuickGame"}, 11},
    };
    startInArena();
    SessionDataBig& session = *gc->sessionDataBig;
    for (const Row& row : rows) {
        // The counters are set anew for each row, because IncreaseLevel has moved all three of
        // them in the row before.
        session.curLevel = row.floor;
        session.curLevelEndless = row.floor;
        session.curLevelActual = row.floor;
        *session.challenges = row.challenges;
        gc->loadLevel->IncreaseLevel();
        EXPECT_EQ(session.curLevel, row.next) << row.floor;
        EXPECT_EQ(session.curLevelEndless, row.floor + 1) << row.floor;
        EXPECT_EQ(session.curLevelActual, row.floor + 1) << row.floor;
    }
}

// The run goes on while one of two players is out; the death banner's key starts a new run only once both are.
TEST_F(GameTest, InCoopTheDeathBannersKeyWaitsUntilBothPlayersAreOut) {
    startGame({.character = "Soldier", .floor = 2, .players = 2});
    const auto pressE = [this] {
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
    };
    // Only player 1 is out for the first key press, and the second of play after it gives an
    // unwanted restart time to show.
    gc->playerAgent->statusEffects->ChangeHealth(-1000);
    runFor(5s);
    pressE();
    runFor(1s);
    EXPECT_TRUE(levelIsPlayable()) << "player 2 plays on";
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    gc->playerAgent2->statusEffects->ChangeHealth(-1000);
    // The banner is waited for only now, after the second death, since the key is expected to work
    // from here on.
    ASSERT_TRUE(runUntil([] { return gc->questNotification->deathAnimationComplete; }, 20s));
    pressE();
    acceptCharacterSelect();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2) << "a new run, on the floor that this one started on";
    EXPECT_FALSE(gc->playerAgent->dead());
    EXPECT_FALSE(gc->playerAgent2->dead());
}
}  // namespace
}  // namespace gorvanth
