// Level feelings in the running game: which floors get one, and that each of them runs.
#include "level/level_feelings.h"

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/window/screen.h"
#include "hud/widgets/clock.h"
#include "level/elevator.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/hazards/bomb_falling.h"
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

// A developer's scene may force one feeling on every floor; a run without disasters still prepares none of it.
TEST_F(GameTest, ARunWithoutDisastersPreparesNotEvenAForcedFeeling) {
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "without disasters" : "with disasters");
        List<std::string> mutators;
        if (calm) {
            mutators.add("NoLevelFeelings");
        }
        startGame({.character = "Soldier", .floor = 1, .mutators = mutators});
        gc->debugMode = true;
        gc->originalLevelFeeling = "Riot";
        goToNextFloor();
        EXPECT_EQ(gc->levelFeeling, "Riot") << "the level change keeps the forced feeling";
        const bool rioters = gc->agentList.any([](Ref<Agent> agent) { return agent->oma->rioter(); });
        EXPECT_EQ(rioters, !calm);
        gc->debugMode = false;
        gc->originalLevelFeeling = "";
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

// A lockdown puts every owner on guard over their property and every cop on guard over the law's, and locks the
// doors to the street once the floor has loaded. (The stand-ins of machines, made later, own what they stand for.)
TEST_F(LevelFeelingsTest, ALockdownPutsOwnersAndCopsOnGuardAndLocksTheOutsideDoors) {
    startWithFeeling("Lockdown");
    runFor(1s);
    EXPECT_TRUE(gc->policeLockdown);
    int owners = 0;
    for (const Ref<Agent> agent : gc->agentList) {
        if (oneOf(agent->agentName(), {"Cop", "Cop2"})) {
            EXPECT_EQ(agent->oma->modProtectsProperty(), 1) << agent->agentName();
        } else if (agent->ownerID >= 1 && !agent->objectAgent) {
            ++owners;
            EXPECT_NE(agent->oma->modProtectsProperty(), 0) << agent->agentName();
        }
    }
    EXPECT_GT(owners, 0);
    int outsideDoors = 0;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        const Ref<Door> door = object.as<Door>();
        if (door && door->objectName() == "Door" && door->outsideDoor) {
            ++outsideDoors;
            EXPECT_TRUE(door->locked());
        }
    }
    EXPECT_GT(outsideDoors, 0);
}

// Bounty hunters are at most 16 on a floor of the usual size, armed, and secretly hate every player.
TEST_F(LevelFeelingsTest, BountyHuntersAreAtMostSixteenArmedAndSecretlyHateThePlayers) {
    const Ref<Agent> player = startWithFeeling("Bounty");
    int hunters = 0;
    for (const Ref<Agent> agent : gc->agentList) {
        if (!agent->bountyHunter) {
            continue;
        }
        ++hunters;
        EXPECT_EQ(agent->isPlayer, 0);
        EXPECT_EQ(agent->gang, 0);
        EXPECT_TRUE(agent->relationships->GetRelationship(player)->secretHate) << agent->agentName();
    }
    EXPECT_GT(hunters, 0);
    EXPECT_LE(hunters, static_cast<int>(16 * gc->loadLevel->levelSizeModifier));
}

int livingWith(bool (*test)(const Ref<Agent>&)) {
    int count = 0;
    for (const Ref<Agent> agent : gc->agentList) {
        count += !agent->dead() && test(agent) ? 1 : 0;
    }
    return count;
}

// Cleaners come in a pair once ten bodies lie in the street, and no wave comes while two of the war's cannibals hold
// the start elevator.
TEST_F(GameTest, AWarWaitsWhileCannibalsHoldTheStartAndSendsItsFirstCleanersInAPair) {
    startGame({.character = "Soldier", .floor = 2});
    gc->sessionData->nextLevelFeeling = "WarZone";
    const Ref<Agent> player = goToNextFloor();
    for (int bodies = 0; bodies < 10;) {
        const Vec2 spot = gc->tileInfo->FindRandLocationGeneral(0.32F);
        if (spot == Vec2() || gc->tileInfo->IsIndoors(spot, false) ||
            distance(spot, player->tr->position().xy()) < 10) {
            continue;
        }
        const Ref<Agent> body = gc->spawnerMain->SpawnAgent(spot, {}, "Worker");
        // Small blows leave a body; one big one would burst it.
        while (!body->dead()) {
            body->statusEffects->ChangeHealth(-10);
        }
        ++bodies;
    }
    List<Ref<Agent>> holders;
    for (const float east : {-1.0F, 1.0F}) {
        const Ref<Agent> cannibal =
            gc->spawnerMain->SpawnAgent(gc->elevatorDown->tr->position().xy() + Vec2(east, -1.5F), {}, "Cannibal");
        cannibal->warZoneAgent = true;
        holders.add(cannibal);
    }
    gc->levelFeelingsScript->startFeeling = true;
    const auto butlers = [] {
        return livingWith([](const Ref<Agent>& agent) { return agent->agentName() == "ButlerBot"; });
    };
    const auto soldiers = [] { return livingWith([](const Ref<Agent>& agent) { return agent->warZoneHero; }); };
    const auto cannibals = [] { return livingWith([](const Ref<Agent>& agent) { return agent->warZoneOpponent; }); };
    runFor(1s);
    EXPECT_EQ(butlers(), 2);
    EXPECT_EQ(soldiers(), 0) << "the wave waits";
    EXPECT_EQ(cannibals(), 0);
    for (const Ref<Agent> holder : holders) {
        while (!holder->dead()) {
            holder->statusEffects->ChangeHealth(-10);
        }
    }
    runFor(8s);
    EXPECT_EQ(butlers(), 2) << "twelve bodies call no third";
    EXPECT_GE(soldiers(), 1);
    EXPECT_LE(soldiers(), 3);
    EXPECT_GE(cannibals(), 1);
}

// Bombs fall only near players who are still in play.
TEST_F(GameTest, NoBombFallsWhenEveryPlayerIsAGhostOrHasLeft) {
    const Ref<Agent> player = startInArena("Soldier");
    LevelFeelings& feelings = *gc->levelFeelingsScript;
    player->ghost = true;
    feelings.DropBomb();
    player->ghost = false;
    player->finishedLevel = true;
    feelings.DropBomb();
    EXPECT_EQ(gc->bombsFallingList.size(), 0);
    player->finishedLevel = false;
    feelings.DropBomb();
    ASSERT_EQ(gc->bombsFallingList.size(), 1);
    EXPECT_LE(distance(gc->bombsFallingList[0]->tr->position().xy(), player->tr->position().xy()), 3.84F * 1.5F);
}

// The announcement of a coming feeling counts the floor after this one, or this one when it is already the next.
TEST_F(GameTest, TheNextFloorsFeelingIsForetoldByTheRunsKind) {
    startInArena("Soldier");
    LevelFeelings& feelings = *gc->levelFeelingsScript;
    struct Case {
        const char* challenge;
        int floor;
        bool alreadyNext;
        bool foretold;
    };
    const Case cases[] = {
        {"", 2, false, true},          {"", 3, false, false},          {"", 3, true, true},
        {"", 14, false, true},         {"", 15, false, false},         {"QuickGame", 4, false, true},
        {"QuickGame", 8, false, true}, {"QuickGame", 9, false, false}, {"QuickGame", 3, false, false},
        {"Endless", 5, false, true},   {"Endless", 6, false, false},   {"LevelFeelingsEveryLevel", 1, false, true},
    };
    for (const Case& each : cases) {
        gc->challenges->clear();
        if (*each.challenge != 0) {
            gc->challenges->add(each.challenge);
        }
        gc->sessionDataBig->curLevel = each.floor;
        gc->sessionDataBig->curLevelEndless = each.floor;
        EXPECT_EQ(feelings.DoesNextLevelHaveFeeling(each.alreadyNext), each.foretold)
            << each.challenge << " " << each.floor << " " << each.alreadyNext;
    }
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
    // At its height the burst lays a green sheet, two thirds opaque, over the floor.
    const Ref<SpriteRenderer> cover = gc->levelFeelingsScript->floorCover;
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->enabled());
    EXPECT_EQ(cover->sortingOrder, -5);
    EXPECT_NEAR(cover->color.a, 1 / 1.5F, 0.01F);
    EXPECT_NEAR(cover->color.g, 1, 0.01F);
    EXPECT_NEAR(cover->color.r, 9 / 255.0F, 0.01F);
    const Vec2 floor = engine::Camera::main()->worldToScreen(at(1, 3));
    const Rgba seen = Renderer::capture().pixel(toInt(floor.x), engine::Screen::height() - 1 - toInt(floor.y));
    // The green sky alone leaves this floor at about 57 of green.
    EXPECT_GT(seen.g, 100) << "the floor shows the sheet";
    EXPECT_GT(seen.g, seen.r + 60);
    EXPECT_GT(seen.g, seen.b + 60);
    runFor(3s);
    EXPECT_FLOAT_EQ(player->health, before - 20);
    EXPECT_FALSE(cover->enabled()) << "the sheet goes once the flash has faded";
}

}  // namespace
}  // namespace gorvanth
