#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "tile_bench.h"

namespace gorvanth {
namespace {

class LocationFindersTest : public TileBench {};

TEST_F(LocationFindersTest, NearLocationsLieInARingOrFallBackToTheStart) {
    const Vec2 start(30, 30);
    rng::seed(5);
    for (int i = 0; i < 40; i++) {
        const Vec2 found = tiles->FindLocationNearLocation(start, {}, 0.32F, 1.28F);
        const Vec2 offset = found - start;
        for (const float d : {std::abs(offset.x), std::abs(offset.y)}) {
            EXPECT_GE(d, 0.32F);
            EXPECT_LE(d, 1.28F);
        }
    }
    // Water all around: nothing fits.
    for (int x = 40; x <= 52; x++) {
        for (int y = 40; y <= 52; y++) {
            tile(x, y).water = true;
        }
    }
    const Vec2 inLake = Vec2(46, 46) * kTileSize;
    EXPECT_EQ(tiles->FindLocationNearLocation(inLake, {}, 0.32F, 1.28F), inLake);
}

TEST_F(LocationFindersTest, NearLocationsOutsideRefuseIndoorFloors) {
    for (int x = 0; x < 160; x++) {
        for (int y = 0; y < 160; y++) {
            tile(x, y).floorMaterial3 = floorMaterialType::OfficeFloor;
        }
    }
    const Vec2 start(30, 30);
    EXPECT_EQ(tiles->FindLocationNearLocation(start, {}, 0.32F, 1.28F, {.notInside = true}), start);
}

TEST_F(LocationFindersTest, RandomPlacesAreOnOpenGround) {
    for (int x = 0; x < 160; x++) {
        for (int y = 0; y < 160; y++) {
            tile(x, y).owner = x < 150 ? 4 : 0;
        }
    }
    rng::seed(9);
    for (int i = 0; i < 20; i++) {
        const Vec2 found = tiles->FindRandLocationGeneral();
        if (found != Vec2()) {
            EXPECT_EQ(tiles->GetTileData(found)->owner, 0);
            EXPECT_EQ(found.x, static_cast<float>(toInt(found.x / kTileSize)) * kTileSize);
        }
    }
    for (int x = 0; x < 160; x++) {
        tile(x, 80).owner = 0;
    }
    EXPECT_NE(tiles->FindRandLocationWithinChunk(Vec2(50, 51.2F), 0, 0, 0), Vec2(0, 0));
    EXPECT_EQ(tiles->FindRandLocationWithinChunk(Vec2(50, 10), 0, 0, 0), Vec2(0, 0));
}

TEST_F(LocationFindersTest, RandomPlacesAreJudgedByTheTileThatTheLookupFinds) {
    // Ground that changes from one tile to the next in both directions: a finder that read a neighbour would pick
    // owned ground.
    for (int x = 0; x < 160; x++) {
        for (int y = 0; y < 160; y++) {
            tile(x, y).owner = (x + y) % 2 == 0 ? 0 : 4;
        }
    }
    rng::seed(11);
    int found = 0;
    for (int i = 0; i < 40; i++) {
        for (const Vec2 spot : {tiles->FindRandLocationGeneral(), tiles->FindRandLocationGeneral(1)}) {
            if (spot != Vec2()) {
                ++found;
                const Shared<TileData> ground = tiles->GetTileData(spot);
                EXPECT_EQ(ground->owner, 0) << spot.x << ", " << spot.y;
                EXPECT_EQ(ground->posX, roundToInt(spot.x / kTileSize));
                EXPECT_EQ(ground->posY, roundToInt(spot.y / kTileSize));
            }
        }
    }
    EXPECT_GT(found, 40);
}

// A level may reach beyond its grid: a spot drawn past the grid's edge is judged by the edge tile that the lookup
// finds, and only that tile is marked with its place.
TEST_F(LocationFindersTest, ASpotDrawnBeyondTheGridIsJudgedByTheEdgeTileThatTheLookupFinds) {
    constexpr int kSide = 100;
    tiles->tileArray = makeShared<TileGrid>(kSide, kSide);
    for (int x = 0; x < kSide; x++) {
        for (int y = 0; y < kSide; y++) {
            (*tiles->tileArray)(x, y) = makeShared<TileData>();
            // Open ground only along the far edges, onto which the spots beyond the grid fall.
            tile(x, y).owner = x == kSide - 1 || y == kSide - 1 ? 0 : 4;
        }
    }
    rng::seed(13);
    int beyond = 0;
    for (int i = 0; i < 40; i++) {
        const Vec2 spot = tiles->FindRandLocationGeneral();
        if (spot != Vec2()) {
            EXPECT_EQ(tiles->GetTileData(spot)->owner, 0) << spot.x << ", " << spot.y;
            beyond += spot.x >= kSide * kTileSize || spot.y >= kSide * kTileSize ? 1 : 0;
        }
    }
    EXPECT_GT(beyond, 10);
    for (const Shared<TileData>& ground : *tiles->tileArray) {
        EXPECT_LT(ground->posX, kSide);
        EXPECT_LT(ground->posY, kSide);
    }
}

TEST_F(LocationFindersTest, ASearchThatFindsNothingTakesAllItsDrawsWhateverRefusedThem) {
    // Open ground only in a band that a crate covers, so that the tiles refuse most spots and the crate the rest.
    for (int x = 0; x < 160; x++) {
        for (int y = 0; y < 160; y++) {
            tile(x, y).owner = y >= 70 && y < 90 ? 0 : 4;
        }
    }
    const Ref<Node> crate = Node::create("Crate");
    crate->tag = "ObjectReal";
    addSolidBox(crate, Vec2(160, 20) * kTileSize);
    crate->setPosition(Vec2(80, 79.5F) * kTileSize);
    // Two numbers for each of the fifty spots of a search.
    const auto advancedBySearch = [] {
        Random generator(7);
        for (int i = 0; i < 2 * 50; i++) {
            generator.next();
        }
        return generator.next();
    };
    const std::function<Vec2(float)> searches[] = {
        [this](float radius) { return tiles->FindRandLocationGeneral(radius); },
        [this](float radius) { return tiles->FindRandLocationNearWall(radius); },
    };
    for (const bool remembering : {false, true}) {
        std::optional<SpotMemo> memo;
        if (remembering) {
            memo.emplace();
        }
        for (const auto& search : searches) {
            for (const float radius : {0.0F, 1.0F}) {
                rng::seed(7);
                EXPECT_EQ(search(radius), Vec2());
                EXPECT_EQ(rng::shared().next(), advancedBySearch()) << radius << " " << remembering;
            }
        }
    }
}

TEST_F(LocationFindersTest, ASearchTakesTheSpotsUpToTheFirstOnOpenGroundAndNoMore) {
    // On open ground everywhere each search takes one spot, so a run of searches lists the spots in the order drawn,
    // with the number that the generator gives after each.
    constexpr int kSpots = 600;
    constexpr int kSearchDraws = 50;
    rng::seed(21);
    std::vector<Vec2> spots;
    std::vector<std::uint32_t> numberAfter;
    for (int i = 0; i < kSpots; i++) {
        spots.push_back(tiles->FindRandLocationGeneral());
        Random copy = rng::shared();
        numberAfter.push_back(copy.next());
    }
    // Then open ground in one row of twenty: a search finds it after a few draws or many, and now and then not at all.
    for (int x = 0; x < 160; x++) {
        for (int y = 0; y < 160; y++) {
            tile(x, y).owner = y % 20 == 0 ? 0 : 4;
        }
    }
    const auto open = [&](Vec2 spot) { return tiles->GetTileData(spot)->owner == 0; };
    // A memo carries the spots drawn ahead from one search to the next.
    for (const bool remembering : {false, true}) {
        std::optional<SpotMemo> memo;
        if (remembering) {
            memo.emplace();
        }
        rng::seed(21);
        int longSearches = 0;
        int misses = 0;
        for (int at = 0; at + kSearchDraws <= kSpots;) {
            int first = at;
            while (first < at + kSearchDraws && !open(spots[first])) {
                ++first;
            }
            const bool hit = first < at + kSearchDraws;
            EXPECT_EQ(tiles->FindRandLocationGeneral(), hit ? spots[first] : Vec2()) << "from spot " << at;
            const int taken = hit ? first + 1 : at + kSearchDraws;
            Random copy = rng::shared();
            EXPECT_EQ(copy.next(), numberAfter[taken - 1]) << "from spot " << at << " " << remembering;
            longSearches += taken - at > 32 ? 1 : 0;
            misses += hit ? 0 : 1;
            at = taken;
        }
        EXPECT_GT(longSearches, 1);
        EXPECT_GT(misses, 0);
    }
}

TEST_F(LocationFindersTest, SearchesUnderAMemoFindTheSameWhenOtherCodeDrawsBetweenThem) {
    for (int x = 0; x < 160; x++) {
        for (int y = 0; y < 160; y++) {
            tile(x, y).owner = y % 20 == 0 ? 0 : 4;
        }
    }
    const auto run = [&](bool remembering) {
        std::optional<SpotMemo> memo;
        if (remembering) {
            memo.emplace();
        }
        rng::seed(5);
        std::vector<Vec2> found;
        for (int i = 0; i < 12; i++) {
            found.push_back(tiles->FindRandLocationGeneral());
            if (i % 3 == 0) {
                static_cast<void>(rng::range(0, 10));
            }
        }
        return std::pair{found, rng::shared().next()};
    };
    EXPECT_EQ(run(true), run(false));
}

TEST_F(LocationFindersTest, ASpotMemoAnswersAsTheCollidersDoWhereverTheyComeAndGo) {
    const auto draw = [this] {
        rng::seed(3);
        return tiles->FindRandLocationGeneral(1);
    };
    const Vec2 first = draw();
    ASSERT_NE(first, Vec2());
    const Ref<Node> crate = Node::create("Crate");
    crate->tag = "ObjectReal";
    addSolidBox(crate, {0.64F, 0.64F});
    crate->setPosition({first + Vec2(40, 40)});

    Vec2 withMemo;
    {
        const SpotMemo memo;
        EXPECT_EQ(draw(), first);
        EXPECT_EQ(draw(), first) << "as remembered";
        crate->setPosition(first);
        withMemo = draw();
        EXPECT_NE(withMemo, first) << "the crate stands there now";
    }
    EXPECT_EQ(draw(), withMemo) << "the same without a memo";

    // A change while no memo lives is caught up with by the next one.
    crate->setPosition(first + Vec2(40, 40));
    const SpotMemo memo;
    EXPECT_EQ(draw(), first);
    crate->setActive(false);
    crate->setPosition(first);
    EXPECT_EQ(draw(), first);
    crate->setActive(true);
    EXPECT_EQ(draw(), withMemo);
}

TEST_F(LocationFindersTest, ASpotMemoKeepsTheAnswersOfEachRadiusApart) {
    const auto draw = [this](float radius) {
        rng::seed(3);
        return tiles->FindRandLocationGeneral(radius);
    };
    const Vec2 spot = draw(0);
    ASSERT_NE(spot, Vec2());
    // Beside the spot, clear of its centre but within a radius of 1.
    const Ref<Node> crate = Node::create("Crate");
    crate->tag = "ObjectReal";
    addSolidBox(crate, {0.64F, 0.64F});
    crate->setPosition({spot + Vec2(0.8F, 0)});
    const Vec2 wider = draw(1);
    ASSERT_NE(wider, spot);

    const SpotMemo memo;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(draw(0), spot);
        EXPECT_EQ(draw(1), wider);
        EXPECT_EQ(draw(0), spot);
    }
}

}  // namespace
}  // namespace gorvanth
