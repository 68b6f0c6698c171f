// The rules of the level build that need no level: themes, seeds and the server's content marker.
#include <gtest/gtest.h>

#include "level/building/custom_content_marker.h"
#include "level/building/level_seed.h"
#include "level/level_theme.h"

namespace gorvanth {
namespace {

/// The theme codes of a run's floors, as digits.
std::string themesOfRun(ThemeChoice choice, int floors) {
    // Each answer is fed back as the previous theme, so choices that depend on the district before
    // see a real run. Codes are single digits, so floor n stands at index n - 1.
    std::string themes;
    for (int floor = 1; floor <= floors; ++floor) {
        choice.curLevel = choice.curLevelEndless = floor;
        choice.previous = choice.choose();
        themes += std::to_string(choice.previous);
    }
    return themes;
}

// A district lasts three floors, or two in a quick game. Without Industrial the run steps back
// from 4 to 3 at floor 13. With one district left it repeats, and with all five excluded the
// exclusions are ignored.
TEST(LevelTheme, RunsGoThroughTheAllowedDistrictsInOrder) {
    const struct {
        ThemeChoice choice;
        std::string themes;
    } runs[] = {
        {{}, "0001112223334444"},
        {{.quickGame = true}, "0011223344"},
        {{.challenges = {"NoIndustrial"}}, "000222333444333"},
        {{.challenges = {"NoIndustrial", "NoPark", "NoDowntown", "NoUptown"}}, "000000000000000"},
        {{.challenges = {"NoSlums", "NoIndustrial", "NoPark", "NoDowntown", "NoUptown"}}, "000111222333444"},
        {{.previous = LevelTheme::Park, .debugMode = true}, "222111222"},
    };
    for (const auto& run : runs) {
        EXPECT_EQ(themesOfRun(run.choice, static_cast<int>(run.themes.size())), run.themes);
    }
}

// Floor 4 would open district 1, but the floor before was already there, so the choice moves on to
// 2. A reload keeps 1.
TEST(LevelTheme, OnlyAReloadedFloorMayRepeatTheDistrictBefore) {
    ThemeChoice choice{.previous = LevelTheme::Industrial, .curLevel = 4, .curLevelEndless = 4};
    EXPECT_EQ(choice.choose(), LevelTheme::Park);
    choice.reloadingFloor = true;
    EXPECT_EQ(choice.choose(), LevelTheme::Industrial);
}

TEST(LevelTheme, RandomThemesRespectExclusions) {
    rng::seed(1);
    const std::string themes = themesOfRun({.challenges = {"RandomLevelThemes", "NoSlums", "NoPark"}}, 60);
    // find_first_of looks for either digit, not for the pair.
    EXPECT_EQ(themes.find_first_of("02"), std::string::npos);
    for (const char theme : {'1', '3', '4'}) {
        EXPECT_NE(themes.find(theme), std::string::npos);
    }
}

TEST(LevelSeed, TextsKeepTheirNumbers) {
    EXPECT_EQ(seedTextHash(""), 371857150);
    EXPECT_EQ(seedTextHash("harbour"), 986081761);
    EXPECT_EQ(seedTextHash("城市😀"), 929460281);
    // The explicit length keeps the zero byte in the view, which shows that hashing stops there.
    EXPECT_EQ(seedTextHash(std::string_view("ab\0cd", 5)), seedTextHash("ab"));
}

TEST(CustomContentMarker, ReadsCampaignsAndPacks) {
    using File = CustomContentMarker::File;
    EXPECT_EQ(CustomContentMarker::parse("1.0", '^').kind, "");

    const auto campaign = CustomContentMarker::parse("1.0#Cmp#Heist", '#');
    EXPECT_EQ(campaign.kind, "Cmp");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_TRUE((campaign.campaign == File{"Heist", ""}));
    EXPECT_FALSE(campaign.useOnlyChunkPackChunks.has_value());

    const auto packs = CustomContentMarker::parse("1.0^Cpk^Y^Docks^2^Alleys^5^CutOff", '^');
    // Packs are read as pairs of name and number, so the last name, which has no number, is
    // dropped.
    EXPECT_EQ(packs.kind, "Cpk");
    EXPECT_EQ(packs.useOnlyChunkPackChunks, true);
    EXPECT_TRUE((packs.packs == List<File>{{"Docks", "2"}, {"Alleys", "5"}}));
}

}  // namespace
}  // namespace gorvanth
