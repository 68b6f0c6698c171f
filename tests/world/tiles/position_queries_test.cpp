/*
 * Checks the questions that the tile grid answers about a position: whether it is indoors, what
 * overlaps it, whether an agent may walk there, and whether two tiles lie in different lockdown
 * zones. Each test writes its conditions straight into tile records, the floor map or tagged
 * triggers, then asks about the tile's centre. The answers draw on three sources, tile fields,
 * colliders and flags on the agent or controller, so a test changes one source at a time. Several
 * tests build on the state left by their earlier steps, which makes the order of the steps matter.
 */
#include "agents/agent.h"
#include "engine/physics/physics.h"
#include "net/object_mult_agent.h"
#include "tile_bench.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {
namespace {

class PositionQueriesTest : public TileBench {
protected:
    // The centre is the index times the tile size with no half tile added, so tile (10, 10) is
    // centred on (6.4, 6.4).
    static Vec2 centre(int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)) * kTileSize; }

    /// A tagged trigger of one tile on the tile.
    static Ref<Node> place(std::string tag, int x, int y) {
        // The name has to be read from the tag before the next line moves the string away.
        const Ref<Node> node = Node::create(tag);
        node->tag = std::move(tag);
        node->setPosition(centre(x, y));
        const Ref<BoxCollider> box = node->add<BoxCollider>();
        box->setSize({kTileSize, kTileSize});
        box->setTrigger(true);
        return node;
    }

    // An agent and its ObjectMultAgent that point at each other, on a body that stays inactive
    // throughout.
    Ref<Agent> newAgent() {
        const Ref<Node> body = Node::create("Agent");
        body->setActive(false);
        const Ref<Agent> agent = body->add<Agent>();
        agent->oma = body->add<ObjectMultAgent>();
        agent->oma->agent = agent;
        agent->isAgent = true;
        return agent;
    }
};

// Row i is laid on tile (i, 5), so the rows do not disturb each other. An OfficeFloor as third
// material is enough without paint, while Normal as first material counts only once it is painted.
// Painted Pool and CityParkFloor stay outdoors, and ClearFloor follows the flag. In the last row
// the BankFloor outweighs the DirtFloor.
TEST_F(PositionQueriesTest, IndoorsFollowsTheFloors) {
    using enum floorMaterialType;
    struct Row {
        floorMaterialType first;
        floorMaterialType third;
        bool painted;
        bool withClearFloors;
        bool indoors;
    };
    const Row rows[] = {
        {None, OfficeFloor, false, true, true},   {None, DirtFloor, false, true, false},
        {Pool, None, true, true, false},          {CityParkFloor, None, true, true, false},
        {Normal, None, true, true, true},         {ClearFloor, None, false, true, true},
        {ClearFloor, None, false, false, false},  {Normal, None, false, true, false},
        {DirtFloor, BankFloor, true, true, true},
    };
    for (int i = 0; i < std::ssize(rows); i++) {
        const Row& row = rows[i];
        tile(i, 5).floorMaterial = row.first;
        tile(i, 5).floorMaterial3 = row.third;
        if (row.painted) {
            tiles->tilemapFloors->setTile(i, 5, 0, 7);
        }
        EXPECT_EQ(tiles->IsIndoors(centre(i, 5), row.withClearFloors), row.indoors) << i;
    }
    // This shape overrules the floors: tile 1 was outdoors in the table because of its DirtFloor.
    gc->levelShape = 2;
    EXPECT_TRUE(tiles->IsIndoors(centre(1, 5)));
}

// A hit on a pseudo tag means that something of its set lies there. SafeToWalk therefore finds the
// Danger, and PossibleToWalk finds the Wall: a true answer reports an obstacle, not walkable
// ground. Water belongs to neither of the two sets, only to Anything.
TEST_F(PositionQueriesTest, PseudoTagsStandForTheirSets) {
    place("Water", 10, 10);
    place("Danger", 12, 10);
    place("Wall", 14, 10);
    struct Row {
        int x;
        const char* tag;
        bool found;
    };
    const Row rows[] = {
        {10, "Anything", true},   {10, "SafeToWalk", false},     {10, "PossibleToWalk", false}, {10, "Water", true},
        {12, "SafeToWalk", true}, {12, "PossibleToWalk", false}, {14, "PossibleToWalk", true},  {16, "Anything", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(static_cast<bool>(tiles->IsOverlapping(centre(row.x, 10), row.tag)), row.found)
            << row.x << " " << row.tag;
    }
    // A circle reaches what the point misses.
    EXPECT_FALSE(tiles->IsOverlapping(centre(10, 10) + Vec2(0.5F, 0), "Water"));
    // The trigger reaches 0.32 from its centre, so a point 0.5 away misses it by 0.18, which a
    // radius of 0.3 bridges.
    EXPECT_TRUE(tiles->IsOverlapping(centre(10, 10) + Vec2(0.5F, 0), "Water", 0.3F));
    EXPECT_TRUE(tiles->IsOverlappingBlocker(centre(14, 10)));
    EXPECT_TRUE(tiles->IsOverlappingBattlingAgent(centre(14, 10)));
    EXPECT_FALSE(tiles->IsOverlappingBattlingAgent(centre(12, 10)));
}

TEST_F(PositionQueriesTest, OneSearchForSeveralTagsAnswersAsEachOfItsSearchesWould) {
    // A block of tagged tiles, mostly dangers, so that a wide circle touches more colliders than a search lists and
    // which of them it lists decides the answer.
    constexpr std::string_view kSought[] = {"ObjectReal", "ObjectRealSprite", "ItemImage", "Hole",
                                            "Water",      "ConveyorBelt"};
    // Kind 0 gives a sought tag, 1 to 8 a wall and 9 to 99 a danger: of the 400 tiles about 4 are
    // sought and 32 are walls.
    constexpr int kPercentSought = 1;
    constexpr int kPercentWalls = 8;
    Random random(5);
    for (int x = 10; x < 30; ++x) {
        for (int y = 10; y < 30; ++y) {
            const int kind = random.range(0, 100);
            const bool sought = kind < kPercentSought;
            const bool wall = !sought && kind < kPercentSought + kPercentWalls;
            // Drawn even for walls and dangers, so that each tile makes the same two draws. The
            // upper bound must be exclusive, as the result indexes kSought.
            const int which = random.range(0, std::ssize(kSought));
            place(std::string(sought ? kSought[which] : wall ? "Wall" : "Danger"), x, y);
        }
    }
    const auto anyOfThem = [&](const List<Ref<Collider>>& hits) {
        return hits.any(
            [&](Ref<Collider> hit) { return std::ranges::find(kSought, hit->node()->tag) != std::end(kSought); });
    };
    int found = 0;
    int cutOff = 0;
    for (const float radius : {0.0F, 0.3F, 1.0F, 2.0F, 5.0F}) {
        for (int i = 0; i < 200; ++i) {
            // Spots run from tile 8 to tile 33 on both axes, past the block's tiles 10 to 29, so
            // that its edges and empty ground are tried too.
            const Vec2 spot = centre(8, 8) + Vec2(random.range(0.0F, 16.0F), random.range(0.0F, 16.0F));
            const bool anyOne = std::ranges::any_of(kSought, [&](std::string_view tag) {
                return static_cast<bool>(tiles->IsOverlapping(spot, tag, radius));
            });
            EXPECT_EQ(overlapsAnyOf(spot, kSought, radius), anyOne) << spot.x << ", " << spot.y << " r " << radius;
            found += anyOne;
            // Counts the spots where filtering one untagged list of hits disagrees with the
            // searches made tag by tag. That shortcut would be wrong for overlapsAnyOf.
            cutOff += anyOne != anyOfThem(physics::overlapCircle(spot, radius));

            // The first result belongs to the bare point and the second to the circle, so the
            // radius must not widen the first.
            const auto [standing, wall] = firstOverlapsAtAndAround(spot, "Anything", "Wall", radius);
            EXPECT_EQ(standing, tiles->IsOverlapping(spot, "Anything")) << spot.x << ", " << spot.y;
            EXPECT_EQ(wall, tiles->IsOverlapping(spot, "Wall", radius)) << spot.x << ", " << spot.y << " r " << radius;
        }
    }
    // Without these two floors the comparisons could all pass on spots where nothing was found or
    // no list was cut short.
    EXPECT_GT(found, 50);
    EXPECT_GT(cutOff, 10) << "some answers depend on which colliders a search lists";
}

TEST_F(PositionQueriesTest, SafeToWalkKeepsToOnesOwnGround) {
    const Ref<Agent> agent = newAgent();
    const Vec2 spot = centre(20, 20);
    EXPECT_TRUE(tiles->SafeToWalk(agent, spot));

    // Spilled ooze stops an agent until preventStatusEffects is set. The flag stays set for the
    // rest of the test, so later refusals have other causes.
    tile(20, 20).dangerousToWalk = tile(20, 20).spillOoze = true;
    EXPECT_FALSE(tiles->SafeToWalk(agent, spot));
    agent->preventStatusEffects = true;
    EXPECT_TRUE(tiles->SafeToWalk(agent, spot));

    tile(21, 20).owner = 88;
    agent->ownerID = 88;
    EXPECT_TRUE(tiles->SafeToWalk(agent, centre(21, 20)));
    tile(22, 20).owner = 5;
    agent->ownerID = 5;
    EXPECT_TRUE(tiles->SafeToWalk(agent, centre(22, 20)));
    // Owner 5 admits its own agent only on the agent's starting chunk: chunk 4 is refused until
    // setStartingChunk(4), and a haunted agent is refused even there.
    tile(22, 20).chunkID = 4;
    EXPECT_FALSE(tiles->SafeToWalk(agent, centre(22, 20)));
    agent->setStartingChunk(4);
    EXPECT_TRUE(tiles->SafeToWalk(agent, centre(22, 20)));
    agent->haunted = true;
    EXPECT_FALSE(tiles->SafeToWalk(agent, centre(22, 20)));
    // The agent is still haunted, yet owner 88 lets it through on the same chunk number where
    // owner 5 did not.
    agent->ownerID = 88;
    tile(21, 20).chunkID = 4;
    EXPECT_TRUE(tiles->SafeToWalk(agent, centre(21, 20)));

    place("ItemImage", 23, 20);
    EXPECT_FALSE(tiles->SafeToWalk(agent, centre(23, 20)));
    EXPECT_TRUE(tiles->PossibleToWalk(agent, centre(23, 20)));
}

TEST_F(PositionQueriesTest, PossibleToWalkLetsThroughBrokenWallsAndOpenedPrisons) {
    const Ref<Agent> agent = newAgent();
    tile(30, 30).wallMaterial = wallMaterialType::Steel;
    EXPECT_FALSE(tiles->PossibleToWalk(agent, centre(30, 30)));
    tile(30, 30).destroyedWall = true;
    EXPECT_TRUE(tiles->PossibleToWalk(agent, centre(30, 30)));

    tile(31, 30).prison = 2;
    EXPECT_FALSE(tiles->PossibleToWalk(agent, centre(31, 30)));
    tile(31, 30).prisonOpened = true;
    EXPECT_TRUE(tiles->PossibleToWalk(agent, centre(31, 30)));

    // Tracks turn the usual order round: they fail the possible test but pass the safe one, so
    // neither answer can be derived from the other.
    tile(32, 30).tracks = true;
    EXPECT_FALSE(tiles->PossibleToWalk(agent, centre(32, 30)));
    EXPECT_TRUE(tiles->SafeToWalk(agent, centre(32, 30)));
}

// The zone numbers differ from the start, but they count only once the controller's lockdown flag
// is set.
TEST_F(PositionQueriesTest, LockdownZonesDifferOnlyDuringALockdown) {
    const Shared<TileData> one = tiles->GetTileDataInt(1, 1);
    const Shared<TileData> other = tiles->GetTileDataInt(2, 1);
    one->lockdownZone = 1;
    other->lockdownZone = 2;
    EXPECT_FALSE(tiles->DifferentLockdownZones(one, other));
    gc->lockdown = true;
    EXPECT_TRUE(tiles->DifferentLockdownZones(one, other));
    EXPECT_FALSE(tiles->DifferentLockdownZones(one, one));
}

}  // namespace
}  // namespace gorvanth
