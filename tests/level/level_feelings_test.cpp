// Level feelings in the running game: which floors get one, and that each of them runs.
#include "level/level_feelings.h"

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/scene/time.h"
#include "hud/widgets/clock.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const char* const kFeelings[] = {"Riot", "Killer",  "HarmAtIntervals", "DropBombs", "FindBombs",         "Zombies",
                                 "Ooze", "WarZone", "Bounty",          "Lockdown",  "StatusEffectChange"};

TEST_F(GameTest, EveryThirdFloorOfANormalRunHasAFeeling) {
    for (const int floor : {2, 3, 4, 6, 9, 12, 15}) {
        SCOPED_TRACE(floor);
        startGame({.character = "Soldier", .floor = floor});
        const bool feelingFloor = floor % 3 == 0;
        EXPECT_EQ(!gc->levelFeeling.empty(), feelingFloor) << gc->levelFeeling;
        EXPECT_EQ(gc->levelFeelingsScript->DoesNextLevelHaveFeeling(false), (floor + 1) % 3 == 0);
    }
}

TEST_F(GameTest, AllElevenCancelsLeaveEveryFloorCalm) {
    List<std::string> cancels;
    for (const char* feeling : kFeelings) {
        cancels.add(std::string("NoD_") + feeling);
    }
    startGame({.character = "Soldier", .floor = 3, .mutators = cancels});
    EXPECT_TRUE(gc->levelFeelingsScript->CanceledAllLevelFeelings());
    EXPECT_EQ(gc->levelFeeling, "");
}

TEST_F(GameTest, APlayersBigQuestTurnsDownTheFeelingsThatWouldSpoilIt) {
    const struct {
        const char* bigQuest;
        List<std::string> spoilers;
    } rows[] = {
        {"Courier", {"HarmAtIntervals", "Lockdown", "Ooze", "StatusEffectChange"}},
        {"Bouncer", {"Lockdown", "Ooze", "WarZone"}},
        {"Guard", {"Lockdown", "Ooze"}},
        {"Alien", {"DropBombs"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bigQuest);
        // Every other feeling is cancelled, so only the spoilers are left to draw.
        List<std::string> cancels;
        for (const char* feeling : kFeelings) {
            if (!row.spoilers.contains(feeling)) {
                cancels.add(std::string("NoD_") + feeling);
            }
        }
        const auto player = startGame({.character = "Soldier", .floor = 4, .mutators = cancels});
        LevelFeelings& feelings = *gc->levelFeelingsScript;
        player->bigQuest = "";
        const std::string drawn = feelings.GetLevelFeeling();
        EXPECT_TRUE(row.spoilers.contains(drawn)) << drawn;
        player->bigQuest = row.bigQuest;
        EXPECT_EQ(feelings.GetLevelFeeling(), "");
        // The next run starts from the menu, with only its own challenges.
        gc->loadLevel->QuitToMainMenuClearStuff();
    }
}

class LevelFeelingsTest : public GameTest {
protected:
    /// Chooses the feeling for the floor after the one it starts on, and climbs there.
    Ref<Agent> startWithFeeling(std::string feeling) {
        startGame({.character = "Soldier", .floor = 2});
        gc->sessionData->nextLevelFeeling = feeling;
        const auto player = goToNextFloor();
        // The floor's notification has been read.
        gc->levelFeelingsScript->startFeeling = true;
        return player;
    }
};

TEST_F(LevelFeelingsTest, EachFeelingCanBeChosenAheadAndRuns) {
    for (const char* feeling : kFeelings) {
        SCOPED_TRACE(feeling);
        const auto player = startWithFeeling(feeling);
        EXPECT_EQ(gc->levelFeeling, feeling);
        EXPECT_EQ(gc->sessionData->nextLevelFeeling, "");
        runFor(10s);
        const std::string_view name = feeling;
        EXPECT_EQ(gc->clock->countingDown, oneOf(name, {"HarmAtIntervals", "FindBombs"}));
        EXPECT_EQ(!player->previousStatusEffectChange.empty(), name == "StatusEffectChange");
        EXPECT_EQ(gc->tileInfo->oozeTiles.size() > 10, name == "Ooze");
        const bool soldiersCame = gc->agentList.any([](Ref<Agent> agent) { return agent->warZoneHero; });
        EXPECT_EQ(soldiersCame, name == "WarZone");
        if (name == "DropBombs") {
            // Bombs came down after 2 and 7 seconds; the second is still in the air.
            EXPECT_EQ(gc->bombsFallingList.size(), 1);
        }
    }
}

TEST_F(LevelFeelingsTest, ARiotBringsThirtyFiveRioters) {
    startWithFeeling("Riot");
    runFor(1s);
    int spawnedRioters = 0;
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        if (agent->oma->rioter() && agent->lowerItemChance) {
            ++spawnedRioters;
        }
    }
    EXPECT_EQ(spawnedRioters, 35);
}

TEST_F(GameTest, ARadiationBurstHurtsThoseOutsideOnceAtItsHeight) {
    const Ref<Agent> player = startInArena("Soldier");
    ASSERT_FALSE(gc->tileInfo->IsIndoors(player->tr->position().xy(), false));
    const Ref<Agent> bystander = spawnAgent("Shopkeeper", at(4));
    const Ref<Agent> ghost = spawnAgent("Shopkeeper", at(-4));
    ghost->ghost = true;
    const Ref<Agent> finished = spawnAgent("Shopkeeper", at(0, 4));
    finished->finishedLevel = true;
    const float before = player->health;
    const float bystanderBefore = bystander->health;
    const float ghostBefore = ghost->health;
    const float finishedBefore = finished->health;
    const float startedAt = Time::time();

    gc->levelFeelingsScript->HarmAtInterval();
    ASSERT_TRUE(runUntil([&] { return player->health < before; }, 2s));
    // Forty a step reaches full strength in the seventh step.
    EXPECT_NEAR(Time::time() - startedAt, 7 * Time::fixedDeltaTime(), Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(player->health, before - 20);
    EXPECT_FLOAT_EQ(bystander->health, bystanderBefore - 20);
    EXPECT_FLOAT_EQ(ghost->health, ghostBefore);
    EXPECT_FLOAT_EQ(finished->health, finishedBefore);
    runFor(3s);
    EXPECT_FLOAT_EQ(player->health, before - 20);
}

}  // namespace
}  // namespace gorvanth
