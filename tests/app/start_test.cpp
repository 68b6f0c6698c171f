// The road from the start of the program to a floor that plays.
#include <chrono>
#include <ctime>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "level/level_theme.h"
#include "progression/unlocks.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

/// The processor time that this process has used so far, over all its threads. Unlike the wall clock, it does not
/// count the time that other programs on a busy machine take.
std::chrono::duration<float> processorTime() {
    // Both values become floats before the division, since whole clock ticks divided by whole
    // ticks per second would drop the fraction that the limit is measured in.
    return std::chrono::duration<float>(static_cast<float>(std::clock()) / static_cast<float>(CLOCKS_PER_SEC));
}

TEST_F(GameTest, TheArenaComesUpWithPlayerOneAsAgentSixteenWellWithinASecond) {
    // The readings enclose nothing but the start, so the setup of the fixture does not count
    // against the limit.
    const std::chrono::duration<float> begun = processorTime();
    const Ref<Agent> player = startInArena("Soldier");
    const std::chrono::duration<float> took = processorTime() - begun;

    ASSERT_TRUE(player);
    EXPECT_EQ(player->node()->name, "Playerr");
    EXPECT_EQ(player->agentID, 16);
    EXPECT_EQ(player->isPlayer, 1);
    EXPECT_TRUE(gc->playerAgentList.contains(player));
    EXPECT_LT(took.count(), wallClockLimit(1s).count()) << "took " << took.count() << " s of processor time";
}

TEST_F(GameTest, ASecondStartInTheSameProgramPlaysOnlyItsOwnMutators) {
    startGame({.mutators = {"SpeedRun"}});
    ASSERT_TRUE(gc->challenges->contains("SpeedRun"));

    // The second start names another mutator, so a list that was added to instead of replaced
    // would hold both and fail the exact comparison.
    startGame({.mutators = {"QuickGame"}});
    EXPECT_EQ(*gc->challenges, List<std::string>{"QuickGame"});
    EXPECT_EQ(*gc->originalChallenges, List<std::string>{"QuickGame"});
    // Compares the pointers, not the contents: the controller and the session data must share one
    // list, or a change made through one would be missed by the other.
    EXPECT_EQ(gc->challenges.get(), gc->sessionDataBig->challenges.get());

    // A start without mutators must clear the list too, not leave the last one standing.
    startGame({});
    EXPECT_TRUE(gc->challenges->empty());
    EXPECT_TRUE(gc->originalChallenges->empty());
}

TEST_F(GameTest, TheReservedAgentsTakeTheIdsBelowThePlayersAndStayOutOfTheLists) {
    startInArena("Soldier");
    struct Reserved {
        Ref<Agent> agent;
        int agentID;
        int uid;
    };
    // Each row holds an agent, its agentID and its UID; the UID runs one ahead of the ID.
    List<Reserved> reserved{{gc->dummyAgent, 1, 2},
                            {gc->backupAgent1, 2, 3},
                            {gc->backupAgent2, 3, 4},
                            {gc->backupAgent3, 4, 5},
                            {gc->backupAgent4, 5, 6}};
    ASSERT_EQ(gc->backupAgent0.size(), 10);
    for (int index = 0; index < gc->backupAgent0.size(); ++index) {
        // Carries the numbering on: index 0 gives ID 6 and UID 7, index 9 gives ID 15 and UID 16.
        // The IDs 1 to 15 are thus taken, and player one gets 16.
        reserved.add({gc->backupAgent0[index], 6 + index, 7 + index});
    }
    for (const Reserved& each : reserved) {
        ASSERT_TRUE(each.agent) << each.agentID;
        EXPECT_EQ(each.agent->agentID, each.agentID) << each.agent->node()->name;
        EXPECT_EQ(each.agent->UID, each.uid) << each.agent->node()->name;
        EXPECT_FALSE(gc->agentList.contains(each.agent)) << each.agent->node()->name;
    }
    EXPECT_GE(gc->agentCount, 32);
}

TEST_F(GameTest, OnAFloorPlayerOneIsAgentSixteenAndEveryoneTheFloorBringsIsThirtyTwoOrAbove) {
    const Ref<Agent> player = startGame();
    EXPECT_EQ(player->node()->name, "Playerr");
    EXPECT_EQ(player->agentID, 16);
    int others = 0;
    for (const Ref<Agent>& agent : gc->agentList) {
        // Entries of the list may be empty, and players are left out because their IDs lie below
        // 32.
        if (agent && agent->isPlayer == 0) {
            ++others;
            EXPECT_GE(agent->agentID, 32) << agent->agentName();
        }
    }
    // Without this a floor that brought nobody would pass, as the loop would have checked nothing.
    EXPECT_GT(others, 5);
}

TEST_F(GameTest, AFloorStartedPartWayThroughADistrictWearsThatDistrictsTheme) {
    // The rows fit districts of three floors: 2 lies in the first, 5 in the second, 9, 12 and 15
    // end theirs, and 16 opens the sixth. Each floor is started directly, so the theme has to
    // follow from the floor number and not from floors played before.
    for (const auto& [floor, theme] : {std::pair{2, LevelTheme::Slums},
                                       {5, LevelTheme::Industrial},
                                       {9, LevelTheme::Park},
                                       {12, LevelTheme::Downtown},
                                       {15, LevelTheme::Uptown},
                                       {16, LevelTheme::MayorVillage}}) {
        startGame({.seed = "theme", .floor = floor});
        EXPECT_EQ(gc->levelTheme, theme) << "floor " << floor;
    }
}

TEST_F(GameTest, EveryLocalPlayerGetsAnAgentOfTheirOwn) {
    for (const int players : {2, 4}) {
        startInArena("Soldier", {.players = players});
        // The second round starts four players after two; an exact size shows that the agents of
        // the earlier start are gone from the list.
        ASSERT_EQ(gc->playerAgentList.size(), players) << players;
        for (int number = 1; number <= players; ++number) {
            const Ref<Agent> player = gc->player(number);
            EXPECT_EQ(player->isPlayer, number);
            // Player one carries the bare name and the others add their number, as in Playerr2.
            EXPECT_EQ(player->node()->name, number == 1 ? std::string("Playerr") : fmt::format("Playerr{}", number));
            EXPECT_TRUE(player->localPlayer);
        }
    }
}

TEST_F(GameTest, TheViewCatchesUpWithThePlayer) {
    const Ref<Agent> player = startInArena("Soldier");
    // Without a look toward the pointer, the view centres on the player.
    changeSettings([](SettingsSaveData& settings) { settings.cameraSpeedKeyboard = 0; });
    place(player, at(8, 5));
    runFor(1s);
    EXPECT_LT(distance(gc->cameraContainer->position().xy(), player->node()->position().xy()), 0.1F);
}

TEST_F(GameTest, FramesPassOnAFloorWithoutTrippingAGuard) {
    const Ref<Agent> player = startInArena("Soldier");
    const int frames = Time::frameCount();
    runFor(2s);
    // Two seconds at sixty frames a second make 120 frames.
    EXPECT_GE(Time::frameCount() - frames, 120);
    EXPECT_TRUE(player);
    EXPECT_TRUE(gc->loadComplete);
}

TEST_F(GameTest, DamagedPreferencesAreSetAsideAndThePlayerFolderIsFoundAgainWithItsUnlocks) {
    startInArena("Soldier");
    // Kept for comparison, because damaged preferences can no longer tell the next start which
    // folder was the player's.
    const std::string folder = gc->MyDataPath();
    gc->unlocks->DoUnlockProgress("Shopkeeper", "Agent", 1500);
    ASSERT_TRUE(gc->unlocks->IsUnlocked("Shopkeeper", "Agent"));
    gc->unlocks->SaveUnlockData();
    runFrames(10);
    // The saved unlocks have to be on disk before the engine is reset, since the next start can
    // learn of them only from there.
    finishBackgroundJobs();

    // The first text is JSON cut short; the second is valid JSON but a list where named settings
    // are expected.
    for (const char* damage : {"{", "[1, 2]"}) {
        resetEngine();
        // Written between the reset and the start, so that this text is what the new start reads.
        writeFile(dataFolder() + "/preferences.json", damage);
        startInArena("Soldier");
        EXPECT_EQ(gc->MyDataPath(), folder) << damage;
        EXPECT_TRUE(gc->unlocks->IsUnlocked("Shopkeeper", "Agent")) << damage;
        EXPECT_EQ(readFile(dataFolder() + "/Corrupted/preferences.json"), damage);
    }
    // The plain name holds the newest damaged copy, and older ones move to a numbered name. After
    // the second round it holds the list, and the brace from the first round sits under "2-".
    EXPECT_EQ(readFile(dataFolder() + "/Corrupted/2-preferences.json"), "{") << "an earlier damaged copy is kept too";
}

}  // namespace
}  // namespace gorvanth
