/*
 * Loads sprite recipes from text and checks the pictures, pivots and error messages that come out,
 * first on small recipes written to a temporary folder and then on the game's own art. Small
 * pictures are spelled back into palette symbols, so an expectation reads like the recipe it came
 * from. The game's art is loaded once and shared by the tests that look names and tile numbers up
 * in it. Some tests load with painting put off; there a picture must pass through painted() before
 * its pixels are read.
 */
#include "engine/sprites/sprite_sources.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/io/files.h"

namespace gorvanth::engine {
namespace {

// The folder carries the process id, so test processes running side by side don't overwrite each
// other's files. It is gone again before the sources are returned, so a picture painted later has
// to come from what load() kept in memory.
SpriteSources loadText(const std::string& text) {
    const auto folder = std::filesystem::temp_directory_path() / ("gorvanth-sprites-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, which puts the whole
    // text on disk before load() reads it.
    std::ofstream(folder / "palette.txt") << "K 000000\nR 800000 r ff0000\nB 000080 b 0000ff\n";
    std::ofstream(folder / "test.spr") << "@collection Test\n" << text;
    SpriteSources sources = SpriteSources::load(folder);
    std::filesystem::remove_all(folder);
    return sources;
}

/// The image in the symbols of the small palette above, rows separated by blanks.
std::string spell(const SpriteImage& image) {
    std::string text;
    for (int y = 0; y < image.height; ++y) {
        text += y > 0 ? " " : "";
        for (int x = 0; x < image.width; ++x) {
            const Rgba p = image.get(x, y);
            // The order of the tests matters: full red has to be caught before any red, and full
            // blue before any blue. A pixel of 128, 0, 0 fails the first and passes the second,
            // giving R. Opaque black falls through to K, while a fully transparent pixel is a dot
            // whatever its colour.
            text += p.a == 0 ? '.' : p.r == 255 ? 'r' : p.r > 0 ? 'R' : p.b == 255 ? 'b' : p.b > 0 ? 'B' : 'K';
        }
    }
    return text;
}

const SpriteSources& art() {
    // Loaded at the first call and kept for the whole process. The painting flag in force at that
    // moment decides how these pictures are made, so the first call has to come while
    // paintOnFirstUse is false.
    static const SpriteSources sources = SpriteSources::load(assetPath("sprites"));
    return sources;
}

void expectTiles(std::string_view sheet, std::initializer_list<int> bases, int first, int last) {
    for (const int base : bases) {
        // Both ends count: base 116 with 0 to 7 asks for tiles 116 to 123. A missing tile and one
        // of the wrong size fail alike, and the loop goes on to report the others.
        for (int index = base + first; index <= base + last; ++index) {
            const SpriteImage* tile = art().tile(sheet, index);
            EXPECT_TRUE(tile && tile->width == kSourcePixelsPerTile && tile->height == kSourcePixelsPerTile)
                << sheet << " " << index;
        }
    }
}

// Names are split at blanks and each is looked up with eight facings between it and the suffix, so
// Afro with _U asks for AfroN_U, AfroNE_U and so on. Just the width is compared; the height may
// differ from a tile's.
void expectFacings(std::string_view collection, const std::string& names, const std::string& suffix = "") {
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        for (const char* facing : {"N", "NE", "E", "SE", "S", "SW", "W", "NW"}) {
            const SpriteImage* image = art().find(collection, name + facing + suffix);
            EXPECT_TRUE(image && image->width == kSourcePixelsPerTile) << name << facing << suffix;
        }
    }
}

TEST(SpriteSources, RecipesGiveTheirPixels) {
    // In the first case r2 gives two pixels, *2 repeats the row, and the shorter row is filled up
    // with a clear pixel. A turn goes clockwise, so the left column read upwards becomes the top
    // row. With mirror1 the last column isn't doubled: rb becomes rbr, and swapping the two
    // colours gives brb. In the over case the first layer starts at -1 and widens the picture to
    // .brr; the next offset counts from that new left edge, so it clears the second r. Paint, in
    // contrast, neither widens the picture nor fills clear pixels.
    const std::pair<std::string, std::string> cases[] = {
        {"A = [r2b*2\n  .B] // a note", "rrb rrb .B."},
        {"A = [rb .B] turn", ".r Bb"},
        {"A = [rb] mirror1 rb>br", "brb"},
        {"A = [rRK] hue r b", "bBK"},
        {"A = [rrr] over [!b] -1,0 over [!] 2,0", ".b.r"},
        {"A = [r.r] paint [bbbb] 0,0", "b.b"},
        {"A = _later right (Other/X flipx)\n_later = [r]\n@collection Other\nX = [bB]", "rBb"},
        {"@outline on\nB = [r]\nA = B r>b", ".K. KbK .K."},
        {"@make 3 [r b]\nA = 5\n@macro make\n$1+2 = $2 flipy\n@end", "b r"},
    };
    // The later cases use names before they are defined, from another collection too. The outline
    // case shows that A takes B without its outline and gets one of its own, or the ring would be
    // two pixels thick. In the macro case $1+2 with 3 becomes the name 5, which A then refers to.
    for (const auto& [text, pixels] : cases) {
        const SpriteSources sources = loadText(text);
        // Stops the test on a mistake, because the next line dereferences what find() returns, and
        // that is null for a recipe that failed.
        ASSERT_EQ(sources.errors, std::vector<std::string>{}) << text;
        EXPECT_EQ(spell(*sources.find("Test", "A")), pixels) << text;
    }
}

TEST(SpriteSources, PivotFollowsMirroringAndOutline) {
    // The outline adds a pixel on every side. For A the pivot x of 1 mirrors in a width of 6 to 5
    // and the outline makes it 6, while y goes from 2 to 3. B names no pivot and gets the middle,
    // 3, plus 1.
    const SpriteSources sources = loadText("@outline on\nA = [r6 r6] pivot 1,2 flipx\nB = [r6 r6]");
    EXPECT_EQ(sources.find("Test", "A")->pivotX, 6);
    EXPECT_EQ(sources.find("Test", "A")->pivotY, 3);
    EXPECT_EQ(sources.find("Test", "B")->pivotX, 4);
}

TEST(SpriteSources, AMistakeNamesItsLineAndSparesTheRest) {
    // Each text is wrong in its own way: an unknown symbol, name, step or directive, a recipe that
    // refers to itself, an open bracket, missing or bad arguments, a name given twice, no equals
    // sign. Each must give exactly one message, so one mistake may not set off others.
    for (const std::string bad : {"A = [q]", "A = Nowhere", "A = A", "A = [r] spin", "A = [r] size 4", "A = [r",
                                  "A = [r] over", "A = box 0,1 r", "@unknown", "First = [b]", "A [r]"}) {
        const SpriteSources sources = loadText("First = [r]\n" + bad + "\nLast = [b]\n");
        ASSERT_EQ(sources.errors.size(), 1u) << bad;
        EXPECT_TRUE(sources.errors[0].starts_with("test.spr:3: ")) << sources.errors[0];
        EXPECT_FALSE(sources.find("Test", "A")) << bad;
        // For the repeated name this also shows that First survives its second definition.
        EXPECT_TRUE(sources.find("Test", "First") && sources.find("Test", "Last")) << bad;
    }
}

/// Loads with each picture left to be painted when first asked for, as a host without a screen does.
SpriteSources loadLater(const std::function<SpriteSources()>& load) {
    // The flag is static and so shared by every load in the process. It is lowered again right
    // after this load, so that other tests get their pictures painted at once.
    SpriteSources::paintOnFirstUse = true;
    SpriteSources sources = load();
    SpriteSources::paintOnFirstUse = false;
    return sources;
}

TEST(SpriteSources, EachPictureLeftForItsFirstUsePaintsAsAtTheStart) {
    const SpriteSources later = loadLater([] { return SpriteSources::load(assetPath("sprites")); });
    // The first load ran with the flag raised, but it is down again here, so art() holds pictures
    // painted at the start even when this is its first call.
    EXPECT_EQ(later.errors, art().errors);
    ASSERT_EQ(later.collections.size(), art().collections.size());
    for (const auto& [name, sheet] : art().collections) {
        const SpriteSheet& kept = later.collections.at(name);
        ASSERT_EQ(kept.entries().size(), sheet.entries().size()) << name;
        for (std::size_t index = 0; index < sheet.entries().size(); ++index) {
            const SpriteSheet::Entry& entry = sheet.entries()[index];
            const SpriteImage& place = kept.entries()[index].image;
            ASSERT_EQ(kept.entries()[index].name, entry.name) << name;
            // Has to be read before the call below, which changes this very object. The entry
            // named Clear is the exception that is ready from the start.
            EXPECT_EQ(place.later, entry.name != "Clear") << name << "/" << entry.name;
            const SpriteImage& painted = later.painted(place);
            // Painting fills the entry in place and returns it, so references that others hold to
            // the picture stay good and see the pixels.
            EXPECT_EQ(&painted, &place);
            EXPECT_FALSE(painted.later);
            EXPECT_TRUE(painted.width == entry.image.width && painted.height == entry.image.height &&
                        painted.pivotX == entry.image.pivotX && painted.pivotY == entry.image.pivotY &&
                        painted.pixels == entry.image.pixels)
                << name << "/" << entry.name;
        }
    }
}

TEST(SpriteSources, APictureLeftForLaterLendsItsPixelsWhicheverIsPaintedFirst) {
    // A picture painted on its own lets its working copy go; one drawn on after that builds it again.
    const std::vector<std::string> orders[] = {{"X", "A", "B"}, {"A", "X", "B"}, {"B", "A", "X"}};
    const std::map<std::string, std::string> expected = {{"X", "rB"}, {"A", "Br"}, {"B", "Br rB"}};
    for (const std::vector<std::string>& order : orders) {
        // Loaded afresh for each order, since painting leaves its result in the sources. A mirrors
        // X to Br, and B sets X's row under A's, giving Br rB; painting B first therefore needs
        // both others before anyone has asked for them.
        const SpriteSources sources = loadLater([] { return loadText("X = [rB]\nA = X flipx\nB = A below X\n"); });
        ASSERT_EQ(sources.errors, std::vector<std::string>{});
        for (const std::string& name : order) {
            EXPECT_EQ(spell(sources.painted(*sources.find("Test", name))), expected.at(name))
                << name << " in order " << order.front();
        }
    }
}

TEST(SpriteSources, AMistakeLeftForLaterShowsTheMarkerAndSparesTheRest) {
    const SpriteSources sources = loadLater([] { return loadText("First = [r]\nA = Nowhere\nLast = [b]\n"); });
    // The same recipe gives an error when painted at the start. Here the unknown name is not
    // looked up until the picture is painted, so loading reports nothing and find() still returns
    // an entry.
    EXPECT_EQ(sources.errors, std::vector<std::string>{});
    ASSERT_TRUE(sources.find("Test", "A") && sources.find("Test", "A")->later);
    // The failure shows as the marker's pixels, and the pictures on either side of it still paint.
    EXPECT_EQ(sources.painted(*sources.find("Test", "A")).pixels, missingSpriteImage().pixels);
    EXPECT_EQ(spell(sources.painted(*sources.find("Test", "Last"))), "b");
    EXPECT_EQ(spell(sources.painted(*sources.find("Test", "First"))), "r");
}

TEST(SpriteSources, TheArtHasNoMistakes) {
    // Compared with an empty list instead of testing for emptiness, so that a failure prints the
    // messages themselves.
    EXPECT_EQ(art().errors, std::vector<std::string>{});
}

TEST(SpriteSources, EveryTileThePaintersWriteIsDrawn) {
    // Each base starts a block of eight tiles in a row.
    expectTiles("WallTiles", {0,   116, 148, 156, 164, 292, 36,  130, 172, 180, 188, 276, 72, 244,
                              220, 228, 236, 300, 108, 138, 196, 204, 212, 284, 252, 260, 268},
                0, 7);
    expectTiles("WallTiles", {8}, 0, 3);
    // Offsets left out between the ranges, such as 17 to 20, aren't asked for. Base 70 with 21 to
    // 23 checks tiles 91 to 93.
    for (const auto& [first, last] : {std::pair{0, 16}, {21, 23}, {28, 29}, {35, 38}, {42, 45}}) {
        expectTiles("WallTopTiles", {0,    259,  329,  399,  469, 1603, 70,  539, 609, 679,  749,  1484, 140, 1015,
                                     1085, 1155, 1225, 1673, 210, 819,  868, 917, 966, 1554, 1295, 1365, 1435},
                    first, last);
    }
    // Offsets 0, 14 and 15 are left out: base 13 checks 14 to 26 and 29 to 32.
    for (const auto& [first, last] : {std::pair{1, 13}, {16, 19}}) {
        expectTiles("FloorTiles",
                    {13,   46,   66,   86,   110,  172,  192,  212,  232,  252,  272,  436,  456,  476,  496,  536,
                     556,  628,  736,  756,  824,  844,  864,  884,  904,  924,  944,  984,  1004, 1024, 1044, 1064,
                     1084, 1104, 1124, 1144, 1164, 1184, 1204, 1224, 1244, 1264, 1356, 1376, 1396, 1416},
                    first, last);
    }
    expectTiles("FloorTiles", {0, 292, 328, 364, 400, 1320, 576, 592, 1304, 608}, 0, 15);
    expectTiles("FloorTiles", {688, 712}, 0, 23);
    // With first and last both 0 each base stands for a single tile.
    expectTiles("FloorTiles", {130, 131, 669, 1452}, 0, 0);
    expectTiles("ShadowTiles", {5, 7, 9, 10, 11, 12, 26, 28, 29, 30, 32, 33, 34}, 0, 0);
}

TEST(SpriteSources, PeopleFaceEveryWay) {
    expectFacings("Bodies",
                  "Alien Assassin Athlete Bartender Bouncer Businessman ButlerBot Cannibal Clerk Comedian Cop Cop2 "
                  "CopBot Courier Demolitionist Doctor DrugDealer Firefighter Gangbanger GangbangerB Ghost Gorilla "
                  "Guard Guard2 Hacker Hobo Hologram Mafia Mayor MechPilot MechFilled MechEmpty Musician ObjectAgent "
                  "OfficeDrone ResistanceLeader Robot RobotPlayer Scientist ShapeShifter Shopkeeper Slave Slavemaster "
                  "Soldier Thief UpperCruster Vampire Werewolf WerewolfB Worker Wrestler Zombie Mech Boy Cultist "
                  "Generic Cop_Chinese Cop2_Chinese CopBot_Chinese Thief_Chinese");
    // These names are asked for twice, with the _U suffix and without it. Neighbouring literals
    // are joined as they stand, so each line but the last needs its closing blank, or two names
    // would run together.
    const std::string hiddenByHats =
        "BangsLong BangsMedium FlatLong MessyLong Wave PuffyLong Leia Ponytail Cutoff Afro PuffyShort Mohawk Spiky "
        "SpikyShort Pompadour";
    expectFacings("Hair", hiddenByHats, "_U");
    // The blank before Military keeps it apart from Pompadour, the last name of the list in front.
    expectFacings("Hair", hiddenByHats +
                              " Military Normal NormalHigh Suave Bald Balding Sidewinder Curtains HoboBeard Boy Hoodie "
                              "SlavemasterMask AssassinMask GorillaHead RobotHead HologramHead WerewolfHead "
                              "ButlerBotHead CopBotHead AlienHead RobotPlayerHead");
    expectFacings("FacialHair", "None Beard Mustache MustacheCircus MustacheRedneck");
    expectFacings("Agents", "Head HeadCannibal Eyes EyesCannibal EyesDead EyesNarrow EyesWide EyesZombie");
    expectFacings("HeadPieces",
                  "CopHat Cop2Hat DoctorHeadLamp GasMask HackerGlasses HardHat HatBlue HatRed SlaveHelmet "
                  "SoldierHelmet Sunglasses ThiefHat Fedora Headphones FireHelmet MayorHat HatJudge Judge "
                  "CopHat_Chinese Cop2Hat_Chinese ThiefHat_Chinese Judge_Chinese");
}

}  // namespace
}  // namespace gorvanth::engine
