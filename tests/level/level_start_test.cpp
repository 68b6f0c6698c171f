// A floor as it stands when it fades in: its walls opened at the doors and windows, the pit around it, who is kept
// prisoner, who a mission may harm, the secret roles, and what the first start remembers of the touch controls.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/io/preferences.h"
#include "engine/tiles/tile_map.h"
#include "items/syringe_reference.h"
#include "level/chunk.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// Slums, the park and uptown: a district each of streets, of open ground and of lockdown walls.
class FloorStartTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Must run first in each test, because it builds the floor that gc then describes. Character
    // and seed are fixed, so the floor number from GetParam() is the only setting that differs
    // between runs.
    void startFloor() { startGame({.character = "Soldier", .seed = "level start", .floor = GetParam()}); }

    static TileData& tile(int x, int y) { return *(*gc->tileInfo->tileArray)(x, y); }
};

TEST_P(FloorStartTest, EveryDoorAndWindowStandsInAnOpeningThatItsNeighboursKnowOf) {
    startFloor();
    TileInfo& tiles = *gc->tileInfo;
    List<Vec2> doors;
    int windows = 0;
    for (const auto object : gc->objectRealList) {
        const bool isDoor = object->objectName() == "Door";
        if (!isDoor && object->objectName() != "Window") {
            continue;
        }
        const Vec2 position = object->tr->position();
        // The object's world position is turned into its tile here; the neighbours are then
        // reached through posX and posY, in whole tiles.
        const TileData& opening = *tiles.GetTileData(position);
        const TileData& east = tile(opening.posX + 1, opening.posY);
        const TileData& west = tile(opening.posX - 1, opening.posY);
        if (isDoor) {
            // addOnce drops repeated positions, so two doors on one spot count once. The size
            // comparison after the loop depends on that.
            doors.addOnce(position);
            EXPECT_TRUE(oneOf(opening.wallMaterial, {wallMaterialType::Door, wallMaterialType::DoorOpen}));
        } else {
            ++windows;
            EXPECT_EQ(opening.wallMaterial, wallMaterialType::Window);
            // Any direction other than N or S counts as east-west, and the window must then be in
            // that list and absent from the other.
            const bool eastWest = !oneOf(object->direction(), {"N", "S"});
            EXPECT_EQ(tiles.windowPositionsEW.contains(position), eastWest);
            EXPECT_EQ(tiles.windowPositionsNS.contains(position), !eastWest);
            if (eastWest) {
                // y grows northward, so the tile at posY + 1 has the window on its south side.
                EXPECT_EQ(tile(opening.posX, opening.posY + 1).isNearWindowS, 1);
            } else {
                // The window piece of the wall style east of it.
                EXPECT_EQ(gc->loadLevel->tilemapWalls->tile(opening.posX, opening.posY), east.wallMaterialOffset + 7);
            }
        }
        // A tile between two openings is checked twice, once as the east neighbour against {2, 3}
        // and once as the west neighbour against {1, 3}. Only 3 passes both, which is why it is
        // accepted on either side.
        EXPECT_TRUE(oneOf(east.isNearDoor, {2, 3})) << "an opening lies west of the tile east of it";
        EXPECT_TRUE(oneOf(west.isNearDoor, {1, 3}));
        // Windows set this flag as well as doors. Only the four straight neighbours are checked,
        // not the diagonal ones.
        for (const Vec2i step : {Vec2i{1, 0}, Vec2i{-1, 0}, Vec2i{0, 1}, Vec2i{0, -1}}) {
            EXPECT_TRUE(tile(opening.posX + step.x, opening.posY + step.y).isNearDoorGeneral);
        }
    }
    // Without this, a floor with no doors would pass, since the loop above would have checked
    // nothing.
    ASSERT_GT(doors.size(), 0);
    EXPECT_GT(windows, 0);
    // The positions in doors are distinct, so equal sizes together with the containment check
    // below prove that doorPositions holds exactly these places, with no extras and no repeats.
    EXPECT_EQ(tiles.doorPositions.size(), doors.size()) << "each door's place is listed once";
    EXPECT_FALSE(doors.any([&](Vec2 door) { return !tiles.doorPositions.contains(door); }));
    EXPECT_TRUE(gc->loadLevel->setupInitialWalls);
}

TEST_P(FloorStartTest, TheFloorIsRingedByAPitWhoseSouthRimShowsTheFoundations) {
    startFloor();
    const LoadLevel& level = *gc->loadLevel;
    constexpr int kLast = 159;
    for (int x = 0; x <= kLast; ++x) {
        for (int y = 0; y <= kLast; ++y) {
            // Skips the inside of the 160 by 160 grid and leaves the outermost ring, 160 * 160 -
            // 158 * 158 = 636 tiles.
            if (x != 0 && y != 0 && x != kLast && y != kLast) {
                continue;
            }
            const TileData& pit = tile(x, y);
            // ASSERT ends the test at the first wrong tile, so a missing pit gives one message
            // with its coordinates rather than hundreds.
            ASSERT_TRUE(pit.hole && pit.floorMaterial == floorMaterialType::Hole) << x << "," << y;
            ASSERT_EQ(pit.wallMaterial, wallMaterialType::None) << x << "," << y;
            ASSERT_EQ(level.tilemapWalls->tile(x, y), kNoTile);
            ASSERT_EQ(level.tilemapFloors2->tile(x, y), 206);
            // The two southern corners are left out: tile (5, 0) must show one of the five rim
            // pictures, while (0, 0) and (0, 5) must both show 193.
            const bool southRim = y == 0 && x != 0 && x != kLast;
            const int picture = level.tilemapFloors->tile(x, y);
            ASSERT_TRUE(southRim ? oneOf(picture, {194, 208, 209, 210, 211}) : picture == 193) << x << "," << y;
        }
    }
}

TEST_P(FloorStartTest, OnlyPrisonsKeepPrisonersForNothingAndAMissionNeverAsksToHarmTheInnocent) {
    startFloor();
    int shapeShifters = 0;
    for (const auto agent : gc->agentList) {
        shapeShifters += agent->secretShapeShifter ? 1 : 0;
        // Rescue is looked at first, so an agent marked for both rescue and killing is only
        // required to be innocent.
        if (agent->rescueForQuest) {
            EXPECT_TRUE(agent->oma->mustBeInnocent()) << describe(agent);
        } else if (agent->killForQuest) {
            EXPECT_TRUE(agent->oma->mustBeGuilty()) << describe(agent);
        }
        // Covers computer-run captives with no owner number and no part in a mission. The
        // startingChunkReal test also guards the next condition, which reads through that
        // reference.
        const bool heldForNothing = agent->isPlayer == 0 && agent->prisoner > 0 && agent->ownerID == 0 &&
                                    agent->startingChunkReal && !agent->rescueForQuest && !agent->killForQuest;
        // Chunks marked userCreated are exempt and may hold such prisoners anywhere.
        if (heldForNothing && !agent->startingChunkReal->userCreated) {
            EXPECT_TRUE(oneOf(agent->startingChunkRealDescription(),
                              {"Prison", "Lab", "PoliceStation", "Farm", "Zoo", "DeportationCenter"}))
                << describe(agent) << " in " << agent->startingChunkRealDescription();
        }
    }
    EXPECT_LE(shapeShifters, 1);
}

// A thing counts as important only while someone of its own chunk owns it; what counts is listed for the floor and
// for its chunk.
TEST_P(FloorStartTest, AnImportantThingHasAnOwnerInItsChunkAndIsListedWithItsChunk) {
    startFloor();
    int important = 0;
    for (const auto object : gc->objectRealList) {
        if (!object->important) {
            continue;
        }
        ++important;
        // Owner number and chunk must both match: an agent with ownerID 2 in another chunk does
        // not make an object with owner 2 count as owned.
        const bool owned = gc->agentList.any([&](Ref<Agent> agent) {
            return agent->ownerID == object->owner() && agent->startingChunk() == object->startingChunk();
        });
        EXPECT_TRUE(owned) << object->objectName();
        EXPECT_TRUE(gc->importantObjectList.contains(object)) << object->objectName();
        // An object may have no startingChunkReal; then only the floor's list is checked.
        if (object->startingChunkReal) {
            EXPECT_TRUE(object->startingChunkReal->importantObjects.contains(object)) << object->objectName();
        }
    }
    // Agents share the counter but are held to less: they need to be in the floor's list, and
    // neither an owner nor the chunk's list is checked.
    for (const auto agent : gc->agentList) {
        if (agent->important) {
            ++important;
            EXPECT_TRUE(gc->importantObjectList.contains(agent)) << agent->agentName();
        }
    }
    EXPECT_GT(important, 0);
}

// Each of the four TEST_P cases above runs once per floor number, which makes twelve tests.
INSTANTIATE_TEST_SUITE_P(Districts, FloorStartTest, testing::Values(1, 7, 13));

TEST_F(GameTest, WhenEveryoneHatesThePlayerOnlyFriendsAndThoseWithAPartInAMissionDoNot) {
    startGame(
        {.character = "Soldier", .seed = "level start", .floor = 3, .mutators = {"EveryoneHatesYou", "ManyWerewolf"}});
    const auto player = gc->playerAgent;
    int werewolves = 0;
    int haters = 0;
    for (const auto agent : gc->agentList) {
        // Counted before the filter below, so werewolves among the skipped agents are included in
        // the total of three.
        werewolves += agent->oma->secretWerewolf() ? 1 : 0;
        if (agent->isPlayer != 0 || agent->objectAgent || agent->zombified || agent->ghost || agent->mechEmpty ||
            agent->butlerBot) {
            continue;
        }
        const std::string relation = agent->relationships->GetRel(player);
        const bool missionRole = agent->questGiverQuest || agent->questEnderQuest || agent->rescueForQuest;
        // A mission role only rules out "Hateful"; any other relation passes. Everyone else must
        // be exactly "Hateful" unless Aligned or Loyal.
        if (missionRole) {
            EXPECT_NE(relation, "Hateful") << describe(agent);
        } else if (!oneOf(relation, {"Aligned", "Loyal"})) {
            EXPECT_EQ(relation, "Hateful") << describe(agent);
            ++haters;
        }
    }
    EXPECT_GT(haters, 10);
    EXPECT_EQ(werewolves, 3);
}

TEST_F(GameTest, TheFirstFloorEverSetsTheNewTouchControlsOnceAndRemembersTheOldMode) {
    constexpr const char* kFirstRun = "FristTutorial1";
    startGame();
    EXPECT_TRUE(prefs::has(kFirstRun));
    // The default of -1 differs from every expected mode, so a setting that was never written
    // fails the check.
    EXPECT_EQ(prefs::getInt("GameInputSetting_102", -1), 1);
    EXPECT_EQ(prefs::getInt("GameInputSetting_103", -1), 1) << "the second switch found no previous mode";

    // From then on a switch keeps the mode it replaces.
    const struct {
        bool isNew;
        int mode;
        int previous;
    } switches[] = {{false, 0, 1}, {false, 0, 0}, {true, 1, 0}};
    // The rows build on each other, starting from mode 1 with previous 1. Switching to old gives 0
    // and 1, switching to old again gives 0 and 0, and switching to new gives 1 and 0. Reordering
    // them changes the expected values.
    for (const auto& change : switches) {
        gc->loadLevel->SetNewControl(change.isNew);
        EXPECT_EQ(prefs::getInt("GameInputSetting_102", -1), change.mode);
        EXPECT_EQ(prefs::getInt("GameInputSetting_103", -1), change.previous);
    }
}

TEST_F(GameTest, TheTestSeedHasFixedNumbersAndEachLaterFloorOfARunTakesTheNextNumber) {
    startGame({.seed = "abc"});
    EXPECT_EQ(gc->loadLevel->randomSeedNum, 96354);
    EXPECT_EQ(gc->loadLevel->randomSeedLetter, "abc");
    goToNextFloor();
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    // The number rises by one per floor: 96354 on floor 1, 96355 on floor 2, 96356 on floor 3.
    EXPECT_EQ(gc->loadLevel->randomSeedNum, 96355);
    goToNextFloor();
    EXPECT_EQ(gc->loadLevel->randomSeedNum, 96356);
}

TEST_F(GameTest, TheOpenWorldTakesTheTestSeedsOwnNumber) {
    startGame({.seed = "abc", .streamingWorld = true});
    // One above the 96354 that an ordinary first floor gets from the same seed text.
    EXPECT_EQ(gc->loadLevel->randomSeedNum, 96355);
}

TEST_F(GameTest, ARunDealsEachSyringeEffectItsOwnColourOnceAndNeverBrown) {
    startGame();
    const auto colours = [] {
        List<std::string> dealt;
        for (const auto& reference : gc->syringeReferences.items()) {
            // Effect and colour are joined into one string, so two effects that swapped colours on
            // a later floor would make the lists differ.
            dealt.add(reference->myEffect + "=" + reference->myColor);
            EXPECT_NE(reference->myColor, "Brown");
        }
        return dealt;
    };
    const List<std::string> first = colours();
    ASSERT_EQ(first.size(), 10);
    List<std::string> distinct;
    for (const auto& reference : gc->syringeReferences.items()) {
        // A colour dealt to two effects is added once, which would leave fewer than ten here.
        distinct.addOnce(reference->myColor);
    }
    EXPECT_EQ(distinct.size(), 10);
    goToNextFloor();
    EXPECT_EQ(colours(), first) << "the colours hold for the whole run";
}

/// Trains and trams run through industry and downtown, industry burns through grates, and uptown can shut its streets.
TEST_F(GameTest, EachDistrictBringsItsOwnTracksGratesAndLockdownWalls) {
    const struct {
        int floor;
        int theme;
        bool tracks;
        bool flameGrates;
        bool lockdownWalls;
    } rows[] = {
        {1, LevelTheme::Slums, false, false, false},  {4, LevelTheme::Industrial, true, true, false},
        {7, LevelTheme::Park, false, false, false},   {10, LevelTheme::Downtown, true, false, false},
        {13, LevelTheme::Uptown, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.floor);
        startGame({.character = "Soldier", .seed = "level start", .floor = row.floor});
        // Stops before the flags are compared if the floor number led to another district.
        ASSERT_EQ(gc->levelTheme, row.theme);
        const LoadLevel& level = *gc->loadLevel;
        EXPECT_EQ(level.hasTracks, row.tracks);
        EXPECT_EQ(level.hasFlameGrates, row.flameGrates);
        EXPECT_EQ(level.hasLockdownWalls, row.lockdownWalls);
        // The zone list must be filled exactly when the flag is set: on floor 13 empty() has to be
        // false, on the other four true.
        EXPECT_EQ(gc->tileInfo->lockdownZones.empty(), !row.lockdownWalls);
    }
}

/// Only a run's first floor hands them out, to every player at this screen.
TEST_F(GameTest, InExtraLifeModeEachLocalPlayerStartsTheRunWithAnExtraLife) {
    for (const int players : {1, 2, 4}) {
        SCOPED_TRACE(players);
        startGame({.character = "Soldier", .floor = 2, .players = players});
        // Set while the floor 2 game is running, so the restart below begins a run with the mode
        // already on.
        gc->sessionDataBig->extraLifeMode = true;
        gc->loadLevel->RestartGame(1);
        // The old floor stays playable until the restart takes hold. Waiting for it to end first
        // keeps the next wait from succeeding at once on that floor.
        ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
        ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
        ASSERT_EQ(gc->sessionDataBig->curLevelEndless, 1);
        for (int number = 1; number <= players; ++number) {
            StatusEffects& effects = *gc->player(number)->statusEffects;
            EXPECT_TRUE(effects.hasStatusEffect("ExtraLife")) << number;
            // Taken away so that the check on the next floor shows that none is handed out there,
            // rather than finding this one carried over.
            effects.RemoveStatusEffect("ExtraLife");
        }
        goToNextFloor();
        for (int number = 1; number <= players; ++number) {
            EXPECT_FALSE(gc->player(number)->statusEffects->hasStatusEffect("ExtraLife")) << number;
        }
        gc->sessionDataBig->extraLifeMode = false;
    }
}

}  // namespace
}  // namespace gorvanth
