// The two colours of a floor's lighting: the tint of what is lit, by district, and the darkness between the lamps,
// which deepens over the floors of a district.
#include <gtest/gtest.h>

#include "core/session_data_big.h"
#include "engine/render/light.h"
#include "level/load_level.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, EachDistrictLightsItsFloorsWithItsOwnTintAndADarknessByTheFloorOfTheDistrict) {
    struct Row {
        int theme;
        int floor;
        bool quickGame;
        Color ambient;
        Color overlay;
    };
    const Row rows[] = {
        {0, 1, false, Color::bytes(255, 240, 255), Color::bytes(45, 42, 45)},
        {0, 3, false, Color::bytes(255, 240, 255), Color::bytes(77, 45, 74)},
        {1, 5, false, Color::bytes(255, 240, 250), Color::bytes(60, 31, 77)},
        {2, 9, false, Color::bytes(240, 240, 255), Color::bytes(86, 40, 90)},
        {3, 11, false, Color::bytes(255, 240, 255), Color::bytes(35, 33, 54)},
        {4, 15, false, Color::bytes(255, 240, 255), Color::bytes(49, 23, 62)},
        // Past the districts every floor counts as a first one.
        {4, 17, false, Color::bytes(255, 240, 255), Color::bytes(45, 42, 45)},
        {5, 14, false, Color::bytes(255, 240, 255), Color::bytes(62, 59, 24)},
        // A quick game has two floors to a district.
        {2, 6, true, Color::bytes(240, 240, 255), Color::bytes(15, 42, 99)},
        {1, 3, true, Color::bytes(255, 240, 250), Color::bytes(66, 50, 59)},
        {-1, 2, false, Color::white(), Color::bytes(45, 45, 45)},
    };
    startInArena();
    LoadLevel& level = *gc->loadLevel;
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("theme {} floor {} quick {}", row.theme, row.floor, row.quickGame));
        gc->levelTheme = row.theme;
        gc->sessionDataBig->curLevel = row.floor;
        level.quickGame = row.quickGame;
        level.SetNormalLighting();
        EXPECT_EQ(Lighting::ambient, row.ambient);
        EXPECT_EQ(Lighting::overlay, row.overlay);
        EXPECT_EQ(level.originalLightingRendererColor, row.ambient);
        EXPECT_EQ(level.originalLightingAmbientColor, row.overlay);
    }
    level.quickGame = false;
}

TEST_F(GameTest, IrradiationWhitensTheTintAndWithoutLightingOnlyTheTintIsSet) {
    startInArena();
    LoadLevel& level = *gc->loadLevel;
    gc->levelTheme = 2;
    gc->sessionDataBig->curLevel = 8;
    gc->levelFeeling = "HarmAtIntervals";
    level.SetNormalLighting();
    EXPECT_EQ(Lighting::ambient, Color::white());
    EXPECT_EQ(Lighting::overlay, Color::bytes(15, 42, 99)) << "the darkness stays the district's";

    // The overlay keeps its own colour and the calls of effects do nothing.
    gc->levelFeeling.clear();
    gc->lightingType = "None";
    Lighting::overlay = Color::bytes(1, 2, 3);
    level.SetNormalLighting();
    EXPECT_EQ(Lighting::ambient, Color::white());
    EXPECT_EQ(Lighting::overlay, Color::bytes(1, 2, 3));
    level.SetNewLightingAmbient(66, 0, 0, 255);
    EXPECT_EQ(Lighting::overlay, Color::bytes(1, 2, 3));
    gc->lightingType = "Full";
}

TEST_F(GameTest, AnEffectsOverlayColourIsSetAsGivenAndFourNinetyNinesBringTheFloorsBack) {
    startInArena();
    LoadLevel& level = *gc->loadLevel;
    level.SetNormalLighting();
    const Color own = Lighting::overlay;
    level.SetNewLightingAmbient(99, 0, 0, 255);
    EXPECT_EQ(Lighting::overlay, Color::bytes(99, 0, 0, 255));
    level.SetNewLightingAmbient(99, 99, 99, 99);
    EXPECT_EQ(Lighting::overlay, own);
}

}  // namespace
}  // namespace gorvanth
