// Where people in play choose to wander, patrol and flee.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class AiFindersTest : public GameTest {
protected:
    void SetUp() override {
        startInArena();
        tiles = gc->tileInfo;
        walker = spawnAgent("Thief", at(0, -6));
    }

    TileData& tileAt(Vec2 position) const { return *tiles->GetTileData(position); }

    Ref<TileInfo> tiles;
    Ref<Agent> walker;
};

TEST_F(AiFindersTest, SwimmersAndSkatersWanderOnlyOnTheirOwnWaterOrIce) {
    // The ground around the walker: a pool of its own lake with a shore, a strip of another lake, and ice.
    for (int east = -8; east <= 8; east++) {
        for (int north = -14; north <= 2; north++) {
            TileData& tile = tileAt(at(static_cast<float>(east), static_cast<float>(north)));
            tile.water = east < 0;
            tile.waterEdge = east == -1;
            tile.waterRealID = east < -6 ? 8 : 7;
            tile.ice = east > 0;
        }
    }
    walker->swimWaterID = 7;
    struct Row {
        goalType goal;
        bool (*fits)(const TileData&);
    };
    const Row rows[] = {
        {goalType::Swim, [](const TileData& t) { return t.water && !t.waterEdge && t.waterRealID == 7; }},
        {goalType::IceSkate, [](const TileData& t) { return t.ice; }},
    };
    for (const Row& row : rows) {
        walker->mostRecentGoalCode = row.goal;
        int moved = 0;
        for (int i = 0; i < 30; i++) {
            const Vec2 spot = tiles->FindWanderLocation(walker, {});
            if (spot == walker->curPosition) {
                continue;
            }
            ++moved;
            EXPECT_TRUE(row.fits(tileAt(spot))) << static_cast<int>(row.goal) << " at " << spot.x << ", " << spot.y;
        }
        EXPECT_GT(moved, 20) << static_cast<int>(row.goal);
    }
}

TEST_F(AiFindersTest, APatrolThatSeesEveryNearSpotSettlesForOneFourAway) {
    // The open arena hides nothing, so the search for a spot out of sight fails and is made again allowing one in view.
    for (int i = 0; i < 20; i++) {
        const Vec2 spot = tiles->FindWanderLocationCop(walker, false);
        EXPECT_GE(distance(spot, walker->curPosition), 4.0F);
        const Vec2 fromHome = spot - walker->startingPosition();
        EXPECT_LE(std::max(std::abs(fromHome.x), std::abs(fromHome.y)), Consts::wanderDistance + kTileSize);
    }
}

TEST_F(AiFindersTest, RunningFarGoesAtLeastThirtyAwayOrStays) {
    int ran = 0;
    for (int i = 0; i < 10; i++) {
        const Vec2 spot = tiles->FindFleeDangerLocation(walker, {}, true);
        if (spot != walker->curPosition) {
            ++ran;
            EXPECT_GE(distance(spot, walker->curPosition), 30.0F) << spot.x << ", " << spot.y;
            EXPECT_EQ(tiles->GetTileData(spot)->wallMaterial, wallMaterialType::None);
        }
    }
    EXPECT_GT(ran, 5);
    // With every tile of the level someone else's, no draw is accepted and the runner stays.
    for (int x = 0; x < 160; x++) {
        for (int y = 0; y < 160; y++) {
            (*tiles->tileArray)(x, y)->owner = 5;
        }
    }
    EXPECT_EQ(tiles->FindFleeDangerLocation(walker, {}, true), walker->curPosition);
}

TEST_F(AiFindersTest, FleeingAZoneKeepsAwayByThatZoneAndNotByTheOneItsOwnerKeeps) {
    // A bully who glares at one person and then spooks the walker holds two zones, and keeps the first as its own. The
    // spook keeps the walker 30 away; the glare is laid as a box, which keeps no one at a distance.
    const Ref<Agent> bully = spawnAgent("Thief", at(0, -3));
    const Ref<Agent> other = spawnAgent("Thief", at(4, -3));
    const Ref<Danger> glare = gc->spawnerMain->SpawnDanger(bully, "Targeted", "AnnoyedAgent", other);
    const Ref<Danger> spook = gc->spawnerMain->SpawnDanger(bully, "Targeted", "Spooked", walker);
    ASSERT_TRUE(glare && spook);
    ASSERT_EQ(bully->danger, glare);
    struct Row {
        Ref<Danger> fled;
        float keepAway;
        bool nearerThanSpooked;
    };
    const Row rows[] = {{spook, 30, false}, {glare, 0, true}};
    for (const Row& row : rows) {
        const Vec2 from = row.fled->node()->position().xy();
        float nearest = 1000;
        for (int i = 0; i < 10; i++) {
            const Vec2 spot = tiles->FindFleeDangerLocation(walker, row.fled, false);
            EXPECT_GT(distance(spot, from), row.keepAway) << row.fled->dangerSize << " " << spot.x << ", " << spot.y;
            nearest = std::min(nearest, distance(spot, from));
        }
        EXPECT_EQ(nearest < 30, row.nearerThanSpooked) << row.fled->dangerSize << " " << nearest;
    }
}

TEST_F(AiFindersTest, OnTheHomeBaseRandomPlacesKeepToItsGrounds) {
    gc->levelType = "HomeBase";
    int moved = 0;
    for (int i = 0; i < 200; i++) {
        const Vec2 spot = tiles->FindRandLocation(walker);
        if (spot == walker->curPosition) {
            continue;
        }
        ++moved;
        EXPECT_TRUE(spot.x >= 42 && spot.x <= 69 && spot.y >= 39.5F && spot.y <= 67) << spot.x << ", " << spot.y;
    }
    EXPECT_GT(moved, 150);
    gc->levelType = "Normal";
}

TEST_F(AiFindersTest, RandomPlacesKeepToTheSearchersZoneAndSharedGroundToOwnedPeopleOfItsChunk) {
    // During a lockdown the west half of the level is one zone and the east half another; all of it is ground that
    // any owned person of chunk 4 may use.
    gc->lockdown = true;
    for (int x = 0; x < 160; x++) {
        for (int y = 0; y < 160; y++) {
            TileData& tile = *(*tiles->tileArray)(x, y);
            tile.lockdownZone = x < 80 ? 1 : 2;
            tile.owner = 88;
            tile.chunkID = 4;
        }
    }
    walker->curTileData = (*tiles->tileArray)(10, 10);
    walker->setStartingChunk(4);
    walker->ownerID = 6;
    const auto zonesReached = [&](bool acrossZones) {
        List<int> zones;
        for (int i = 0; i < 60; i++) {
            const Vec2 spot = tiles->FindRandLocation(walker, false, acrossZones);
            if (spot != walker->curPosition) {
                zones.addOnce(tiles->GetTileData(spot)->lockdownZone);
            }
        }
        return zones;
    };
    EXPECT_EQ(zonesReached(false), List<int>{1});
    EXPECT_EQ(zonesReached(true).size(), 2);

    // Shared ground is no one's to use who is not owned.
    walker->ownerID = 0;
    EXPECT_TRUE(zonesReached(true).empty());
    gc->lockdown = false;
}

TEST_F(AiFindersTest, ARetreatIndoorsAvoidsAChunkWhoseOwnerGuardsItUntilTheLastTry) {
    // The whole level is one chunk, indoors, and one owner of it stands there. The arena's level lists no chunks, so a
    // welcome leads to the owner's own place.
    constexpr int kChunk = 9;
    for (int x = 0; x < 160; x++) {
        for (int y = 0; y < 160; y++) {
            TileData& tile = *(*tiles->tileArray)(x, y);
            tile.floorMaterial3 = floorMaterialType::OfficeFloor;
            tile.chunkID = kChunk;
        }
    }
    const Ref<Agent> owner = spawnAgent("Thief", at(6, 6));
    owner->ownerID = 5;
    owner->setStartingChunk(kChunk);
    const Vec2 ownersPlace = owner->startingPosition();
    struct Row {
        const char* relation;
        int guards;
        int thisTry;
        bool welcome;
    };
    const Row rows[] = {
        {"Hostile", 1, 2, false},
        {"Hostile", 1, 3, true},
        {"Friendly", 1, 2, true},
        {"Hostile", 0, 2, true},
    };
    for (const Row& row : rows) {
        owner->relationships->SetRelInitial(walker, row.relation);
        owner->oma->setModProtectsProperty(row.guards);
        EXPECT_EQ(tiles->FindSafeIndoorChunk(walker, row.thisTry), row.welcome ? ownersPlace : Vec2())
            << row.relation << " " << row.guards << " " << row.thisTry;
    }
}

TEST_F(AiFindersTest, ASearcherWalledInGoesBackToWhereItLastSawItsQuarry) {
    const Ref<Agent> quarry = spawnAgent("Thief", at(8, 8));
    const Shared<Relationship> relation = walker->relationships->GetRelationship(quarry);
    relation->lastSawAngle = 90;
    relation->lastSawPosition = Vec3(at(8, 8), 0);
    // A ring of wall two tiles out: every spot along the last sighting lies out of sight.
    for (int east = -2; east <= 2; east++) {
        for (int north = -2; north <= 2; north++) {
            if (std::max(std::abs(east), std::abs(north)) == 2) {
                const Vec2 spot = at(static_cast<float>(east), -6.0F + static_cast<float>(north));
                tiles->BuildWallTileAtPosition(spot.x, spot.y, wallMaterialType::Normal);
            }
        }
    }
    runFrames(3);
    EXPECT_EQ(tiles->FindSearchLocation(walker, quarry), at(8, 8));
}

}  // namespace
}  // namespace gorvanth
