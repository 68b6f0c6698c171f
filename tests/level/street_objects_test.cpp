// What the population pass scatters over the open ground of each floor of a run, against its rules: which district
// gets which street furniture, and how many of each a floor of its size may hold.
#include <cmath>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "camera/light_real.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/population/scatter.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace LevelTheme;

/// What a floor was built with, as the rules read it.
struct FloorFacts {
    int floor = 0;
    int theme = 0;
    std::string feeling;
    float size = 1;  ///< the level's size over that of a standard level
    bool lockdownWalls = false;
    bool flameGrates = false;
    int lockdownZones = 0;
    int outposts = 0;
};

/// A kind of street furniture: on which floors its step runs, and the range drawn for its count, upper bound excluded.
struct StreetKind {
    const char* kind;
    std::function<bool(const FloorFacts&)> placed;
    int from;
    int below;
    bool scaled = true;
    /// When its own count does not follow from the range alone.
    std::function<int(const FloorFacts&)> most = {};
};

bool calmPark(const FloorFacts& f) {
    return f.theme == Park && !oneOf(f.feeling, {"HarmAtIntervals", "Lockdown", "WarZone"});
}

bool policed(const FloorFacts& f) {
    return oneOf(f.theme, {Downtown, Uptown}) || f.lockdownWalls;
}

// A floor starts with Choose(0, 1) power boxes; Uptown's police boxes stand one in each lockdown zone; a war zone has
// its own manholes, from 4 to 7 and none of the ordinary ones; park mines ring the military outposts.
const StreetKind kStreetKinds[] = {
    {"PowerBox", [](const FloorFacts& f) { return (f.floor > 1 || f.theme != Slums) && f.theme != Park; }, 0, 2, false},
    {"VendorCart", calmPark, 2, 3, false},
    {"PoliceBox", policed, 6, 10, true,
     [](const FloorFacts& f) { return f.theme == Uptown ? f.lockdownZones : static_cast<int>(f.size * 9); }},
    {"AlarmButton", policed, 6, 10},
    {"Manhole", [](const FloorFacts& f) { return f.theme == Downtown || f.feeling == "WarZone"; }, 8, 12, true,
     [](const FloorFacts& f) {
         return static_cast<int>(f.size * static_cast<float>(f.feeling == "WarZone" ? 7 : 11));
     }},
    {"FireHydrant", [](const FloorFacts& f) { return f.theme != Park; }, 6, 10},
    {"FlamingBarrel", [](const FloorFacts& f) { return oneOf(f.theme, {Slums, Industrial, Park}); }, 6, 10},
    {"FlameGrate", [](const FloorFacts& f) { return f.flameGrates; }, 6, 10},
    {"Barbecue", [](const FloorFacts& f) { return f.theme == Park; }, 3, 5},
    {"Tree", [](const FloorFacts& f) { return f.theme == Park; }, 30, 40},
    {"Boulder", [](const FloorFacts& f) { return f.theme == Park; }, 10, 20},
    {"BoulderSmall", [](const FloorFacts& f) { return f.theme == Park; }, 10, 20},
    {"Mine", [](const FloorFacts& f) { return f.theme == Park && f.feeling != "Mines"; }, 0, 10, false,
     [](const FloorFacts& f) { return 9 * f.outposts; }},
    {"Lamp", [](const FloorFacts&) { return true; }, 18, 22},
    {"BearTrapPark", [](const FloorFacts& f) { return f.theme == Park; }, 10, 20},
};

class StreetObjectsTest : public GameTest {
protected:
    static FloorFacts facts() {
        FloorFacts f{.floor = gc->sessionDataBig->curLevel,
                     .theme = gc->levelTheme,
                     .feeling = gc->levelFeeling,
                     .size = gc->loadLevel->levelSizeModifier,
                     .lockdownWalls = gc->loadLevel->hasLockdownWalls,
                     .flameGrates = gc->loadLevel->hasFlameGrates,
                     .lockdownZones = gc->tileInfo->lockdownZones.size()};
        for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
            f.outposts += chunk->description == "MilitaryOutpost" ? 1 : 0;
        }
        return f;
    }

    /// Everything there is of that kind: world objects by name, bear traps as items.
    static List<Vec2> placesOf(std::string_view kind) {
        List<Vec2> places;
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object->objectName() == kind) {
                places.add(object->node()->position().xy());
            }
        }
        for (const Ref<Item> item : gc->itemList) {
            if (item->invItem && item->invItem->invItemName == kind) {
                places.add(item->node()->position().xy());
            }
        }
        return places;
    }

    /// Plays on to the next floor, and returns where each kind stood before and after the population pass.
    struct Population {
        Map<std::string, List<Vec2>> before;
        Map<std::string, List<Vec2>> after;
    };
    Population buildNextFloor() {
        gc->loadLevel->NextLevel();
        EXPECT_TRUE(runUntil([] { return !levelIsPlayable(); }, 20s));
        EXPECT_TRUE(runUntil([] { return gc->loadLevel->startedSetupMore3; }, 20s));
        Population population;
        for (const StreetKind& row : kStreetKinds) {
            population.before.add(row.kind, placesOf(row.kind));
        }
        EXPECT_TRUE(runUntil([] { return gc->loadLevel->startedSetupMore4; }, 20s));
        for (const StreetKind& row : kStreetKinds) {
            population.after.add(row.kind, placesOf(row.kind));
        }
        EXPECT_TRUE(runUntil(levelIsPlayable, 20s));
        return population;
    }
};

/// What nearObject answers from inside a spot search, which lists each kind it is asked about once a search.
bool nearObjectWhileSearching(Vec2 spot, std::string_view kind, float range) {
    std::optional<bool> seen;
    Scatter{.rejects =
                [&](Vec2) {
                    seen = nearObject(spot, kind, range);
                    return true;
                },
            .tries = 1}
        .search();
    EXPECT_TRUE(seen.has_value()) << "the search found no spot to test";
    return seen.value_or(false);
}

TEST_F(GameTest, StreetFurnitureKeepsApartFromItsOwnKindOnly) {
    startInArena("Soldier");
    EXPECT_FALSE(nearObjectWhileSearching(at(0), "PoliceBox", 3)) << "nothing there yet";
    spawnObject("PoliceBox", at(3));
    for (const auto& near : {std::function(nearObject), std::function(nearObjectWhileSearching)}) {
        EXPECT_TRUE(near(at(0), "PoliceBox", 3)) << "a search sees what was placed since the last one";
        EXPECT_FALSE(near(at(0), "PoliceBox", 1)) << "farther off than the spacing";
        EXPECT_FALSE(near(at(0), "FireHydrant", 3)) << "another kind near by";
    }
}

TEST_F(StreetObjectsTest, EachFloorOfARunGetsTheStreetFurnitureOfItsDistrictInNumbersItsSizeAllows) {
    startGame({.character = "Hobo", .seed = "streets", .floor = 0});
    Map<std::string, int> total;
    for (const StreetKind& row : kStreetKinds) {
        total.add(row.kind, 0);
    }
    for (int floor = 1; floor <= 16; ++floor) {
        const Population population = buildNextFloor();
        const FloorFacts f = facts();
        ASSERT_EQ(f.floor, floor);
        for (const StreetKind& row : kStreetKinds) {
            SCOPED_TRACE(
                fmt::format("floor {} theme {} feeling '{}' size {}: {}", floor, f.theme, f.feeling, f.size, row.kind));
            const int scattered = population.after[row.kind].size() - population.before[row.kind].size();
            if (!row.placed(f)) {
                EXPECT_EQ(scattered, 0) << "this district gets none";
                continue;
            }
            const float scale = row.scaled ? f.size : 1;
            const int most = row.most ? row.most(f) : static_cast<int>(scale * static_cast<float>(row.below - 1));
            EXPECT_LE(scattered, most);
            if (static_cast<int>(scale * static_cast<float>(row.from)) >= 1) {
                EXPECT_GE(scattered, 1) << "its count is at least " << static_cast<int>(scale * row.from);
            }
            total[row.kind] += scattered;
        }
    }
    for (const StreetKind& row : kStreetKinds) {
        EXPECT_GT(total[row.kind], 0) << row.kind << " appears somewhere in a run";
    }
}

// A lit floor lays a wide, faint blue light over the middle of each lake it grows, in the template's other shape.
TEST_F(GameTest, EachLakeOfALitParkFloorLiesUnderAFaintBlueLightOfItsOwn) {
    startGame({.seed = "lakea", .floor = 8});
    ASSERT_EQ(gc->levelTheme, Park);
    ASSERT_EQ(gc->lightingType, "Full");
    List<Ref<LightReal>> lakeLights;
    for (const Ref<LightReal> light : findAllOfType<LightReal>()) {
        if (light->node()->name == "LakeLight") {
            lakeLights.add(light);
        }
    }
    ASSERT_FALSE(lakeLights.empty());
    EXPECT_EQ(lakeLights.size(), gc->tileInfo->lakeLightLocations.size());
    for (const Ref<LightReal> light : lakeLights) {
        EXPECT_EQ(light->node()->localScale(), Vec3(8, 8, 1));
        EXPECT_EQ(light->fancyLight->color, Color::bytes(0, 213, 255, 85));
        EXPECT_EQ(light->fancyLight->shape, light->pointLightSpecial);
        EXPECT_TRUE(gc->tileInfo->lakeLightLocations.contains(light->node()->position().xy()));
    }
}

}  // namespace
}  // namespace gorvanth
