/*
 * Checks path finding from the bare search up to seekers that get their answers in later frames.
 * The search is held against a plain Dijkstra on random grids. The fixture's tests lay areas into
 * a scene, apply them so that the finder's grid takes them in, and ask a seeker for a route, which
 * comes back through a callback once frames have run. The last test leaves seekers aside and
 * compares two grids of its own, one that reads areas singly and one that reads them all in one
 * call.
 */
#include <queue>
#include <random>

#include "core/layers.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_search.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

constexpr float kTile = 0.64F;

// Tile (12, 5) lies at (7.68, 3.2) in the world.
Vec2 tile(int x, int y) {
    return Vec2(x, y) * kTile;
}

class PathsTest : public EngineTest {
protected:
    // Leaves apply to the caller, who can first set blocking, tag or penalty; wall has none to set
    // and applies at once.
    static Ref<PathArea> area(Vec2 position, Vec2 size, int layer) {
        const auto node = Node::create("Area");
        node->setLayer(layer);
        node->setPosition(position);
        addSolidBox(node, size);
        return node->add<PathArea>();
    }
    static Ref<PathArea> wall(int x, int y) {
        const auto piece = area(tile(x, y), {kTile, kTile}, Layer::Wall);
        piece->apply();
        return piece;
    }
    /// Walls around the tiles 11..13; returns the piece in the middle of the west side.
    static Ref<PathArea> room() {
        // The west side is laid apart from this loop so that its middle piece can be handed back;
        // tests turn that piece into the only way in.
        for (int along = 10; along <= 14; ++along) {
            wall(along, 10);
            wall(along, 14);
            wall(14, along);
        }
        wall(10, 11);
        wall(10, 13);
        return wall(10, 12);
    }
    static Ref<Seeker> newSeeker() { return Node::create("Seeker")->add<Seeker>(); }
    Shared<Path> ask(Vec2 from, Vec2 to) {
        Shared<Path> answer;
        // The callback writes to a local by reference, so frames are run here until the seeker is
        // done, before that local goes.
        seeker->startPath(from, to, [&](Shared<Path> path) { answer = path; });
        EXPECT_TRUE(runUntil([&] { return seeker->isDone(); }));
        return answer;
    }

    Ref<PathFinder> finder = Node::create("A*")->add<PathFinder>();
    // As the finder's first grid it has index 0, which clearGrid(0) and removeGrid(0) in the tests
    // count on. It needs the finder, so it must be declared after it.
    Shared<PathGrid> grid = finder->addGrid({.obstacles = Mask::PathObstacles});
    Ref<Seeker> seeker = newSeeker();
};

/// -1 when there is no route.
int dijkstra(const PathGrid& grid, Vec2i from, Vec2i to, int tags) {
    // The tag picks a bit of the mask: with 0b011, tags 0 and 1 pass and tag 2 does not. The
    // neighbours below are not checked against the edges, so this relies on walkable to say no
    // outside the grid.
    const auto open = [&](Vec2i node) { return grid.walkable(node) && (tags >> grid.tag(node) & 1) != 0; };
    Grid<int> done(grid.width(), grid.height());
    using Entry = std::tuple<int, int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    queue.emplace(0, from.x, from.y);
    while (!queue.empty()) {
        const auto [cost, x, y] = queue.top();
        queue.pop();
        if (Vec2i{x, y} == to) {
            return cost;
        }
        // A node can be queued several times at different costs. The cheapest copy comes out first
        // and counts; later ones are dropped.
        if (done(x, y)++ > 0) {
            continue;
        }
        for (int nextY = y - 1; nextY <= y + 1; ++nextY) {
            for (int nextX = x - 1; nextX <= x + 1; ++nextX) {
                // A diagonal step needs both nodes beside it open too, so no route cuts a corner.
                // For a straight step these two are the next node and the current one, and ask
                // nothing more.
                if (open({nextX, nextY}) && open({x, nextY}) && open({nextX, y})) {
                    const int step = nextX != x && nextY != y ? kDiagonalStepCost : kStraightStepCost;
                    // The penalty is paid on entering a node, so the target's counts and the
                    // start's does not.
                    queue.emplace(cost + step + grid.penalty({nextX, nextY}), nextX, nextY);
                }
            }
        }
    }
    return -1;
}

TEST(PathSearchTest, FindsTheCostThatDijkstraDoesOnRandomGrids) {
    constexpr int kSide = 90;
    constexpr int kTags = 0b011;
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    PathSearch search;
    int routes = 0;
    for (int round = 0; round < 60; ++round) {
        const auto grid = makeShared<PathGrid>(PathGridSettings{.width = kSide, .height = kSide});
        const auto anyNode = [&] { return Vec2i{below(kSide), below(kSide)}; };
        // Blocking goes from none in round 0 to 3835 draws on 8100 nodes in round 59, some hitting
        // the same node twice.
        for (int count = 0; count < round * 65; ++count) {
            grid->setWalkable(anyNode(), false);
        }
        for (int owner = 0; owner < 30; ++owner) {
            // Tags run from 0 to 2, and tag 2 is missing from kTags, so these marks shut some
            // ground as well as making some dear.
            grid->mark(owner, {{grid->positionOf(anyNode()), Vec2(below(4), below(4))}, below(3000), below(3)});
        }
        const Vec2i from = anyNode();
        const Vec2i to = anyNode();
        // Both ends are opened last, after the random blocks and marks. A shut target would send
        // the search to the nearest open node, while Dijkstra would find no route. The owner
        // numbers start at 100 to keep clear of the 30 above.
        for (const Vec2i end : {from, to}) {
            grid->setWalkable(end, true);
            grid->mark(100 + end.x * kSide + end.y, {{grid->positionOf(end), {}}, 0, 0});
        }

        search.begin(grid, grid->positionOf(from), grid->positionOf(to), kTags);
        // Running in slices also checks that a search picks up where it stopped.
        while (!search.finished()) {
            search.run(100);
        }
        const auto path = search.makePath(false);
        EXPECT_EQ(path->error ? -1 : path->cost, dijkstra(*grid, from, to, kTags)) << "round " << round;
        routes += path->error ? 0 : 1;
    }
    // The random grids must give both outcomes, or one of the two would go unchecked.
    EXPECT_GT(routes, 30);
    EXPECT_LT(routes, 60);
}

TEST_F(PathsTest, WaypointsRunCloseTogetherFromStartToTargetAroundWalls) {
    room();
    const Vec2 from = tile(7, 12) + Vec2(0.1, 0.15);
    const Vec2 to = tile(17, 11) + Vec2(-0.15, 0.1);
    float roughLength = 0;
    // The rough path has to come first, since the smooth one must turn out shorter than the length
    // it leaves in roughLength.
    for (const bool smooth : {false, true}) {
        seeker->smooth = smooth;
        const auto path = ask(from, to);
        ASSERT_FALSE(path->error);
        EXPECT_EQ(path->waypoints.first().xy(), from);
        EXPECT_EQ(path->waypoints.last().xy(), to);
        for (int index = 1; index < path->waypoints.size(); ++index) {
            EXPECT_LE(distance(path->waypoints[index - 1], path->waypoints[index]), 0.321);
            EXPECT_TRUE(physics::overlapCircle(path->waypoints[index], 0.15).empty());
        }
        // The straight line is about 6.2 long, so a length near 8 means that the route goes round
        // the room.
        EXPECT_NEAR(path->length(), 8, 0.5);
        EXPECT_TRUE(!smooth || path->length() < roughLength);
        roughLength = path->length();
    }
    EXPECT_EQ(ask(from, from)->waypoints.size(), 1);
}

TEST_F(PathsTest, ABlockedTargetGivesTheNearestNodeAndAShutOneAnError) {
    const auto piece = room();
    // The target is inside the wall but leans outward, so the nearest open node is the one at tile
    // (12, 9).
    EXPECT_EQ(ask(tile(12, 5), tile(12, 10) + Vec2(0, -0.1))->waypoints.last().xy(), tile(12, 9));
    // The node inside is nearer, but cannot be reached.
    EXPECT_EQ(ask(tile(12, 5), tile(12, 10) + Vec2(0, 0.1))->waypoints.last().xy(), tile(12, 9));

    const int asked = Time::frameCount();
    const auto shut = ask(tile(5, 12), tile(12, 12));
    EXPECT_TRUE(shut->error);
    EXPECT_TRUE(shut->waypoints.empty());
    // A target that is walled in must be refused quickly, without a long search first.
    EXPECT_LE(Time::frameCount() - asked, 2);

    piece->apply();
    // No apply follows: turning the node off must be enough to open the gap. The route is then a
    // straight line of 7 tiles, or 4.48.
    piece->node()->setActive(false);
    EXPECT_NEAR(ask(tile(5, 12), tile(12, 12))->length(), 7 * kTile, 1e-3);
}

TEST_F(PathsTest, ADoorAdmitsByItsTagAndAFireBlocksByItsLayer) {
    const auto door = room();
    door->blocking = PathBlocking::Never;
    door->modifyTag = true;
    door->setTag = 4;
    door->apply();
    // 7 is 0b111 and lets tags 0 to 2 through, not the door's 4. 1303 is 1024 + 256 + 16 + 4 + 2 +
    // 1, and its 16 is the bit of tag 4.
    seeker->traversableTags = 7;
    EXPECT_TRUE(ask(tile(5, 12), tile(12, 12))->error);
    seeker->traversableTags = 1303;
    EXPECT_FALSE(ask(tile(5, 12), tile(12, 12))->error);

    const auto fire = area(tile(10, 12), {kTile, kTile}, Layer::Object);
    // As a trigger the fire does not block by itself; it takes PathBlocking::Always to shut the
    // doorway.
    fire->get<Collider>()->setTrigger(true);
    fire->apply();
    EXPECT_FALSE(ask(tile(5, 12), tile(12, 12))->error);
    fire->blocking = PathBlocking::Always;
    fire->apply();
    EXPECT_TRUE(ask(tile(5, 12), tile(12, 12))->error);
    // The layer still counts under Always: on this one the same fire lets the route through.
    fire->node()->setLayer(Layer::PathHelper);
    fire->apply();
    EXPECT_FALSE(ask(tile(5, 12), tile(12, 12))->error);
}

TEST_F(PathsTest, AnAreaReplacesAndWithdrawsOnlyItsOwnPenalty) {
    const auto lay = [](Ref<PathArea> zone, int penalty) {
        zone->penaltyDelta = penalty;
        zone->apply();
    };
    const Vec2i node = grid->nodeAt(tile(10, 10));
    const auto danger = area(tile(10, 10), {2, 2}, Layer::Danger);
    lay(area(tile(10, 10), {0.1, 0.1}, Layer::Danger), 7);
    lay(danger, 100000);
    // The second penalty takes the place of the area's first, and the small area's 7 stays: 2000 +
    // 7, not 102007.
    lay(danger, 2000);
    EXPECT_EQ(grid->penalty(node), 2007);
    // Straight across would be 10 tiles, or 6.4, so a longer route has gone round the danger.
    EXPECT_GT(ask(tile(5, 10), tile(15, 10))->length(), 7);

    danger->node()->setPosition(tile(30, 30));
    // Applying at the new place must also take the penalty back from the old one, where only the 7
    // is left.
    lay(danger, 2000);
    EXPECT_EQ(grid->penalty(node), 7);
    lay(danger, 0);
    EXPECT_EQ(grid->penalty(grid->nodeAt(tile(30, 30))), 0);

    lay(danger, 50);
    // The clear has already wiped the 50, so the area must not take it off again and leave the
    // node at -50.
    grid->clear();
    lay(danger, 0);
    EXPECT_EQ(grid->penalty(grid->nodeAt(tile(30, 30))), 0);
}

TEST_F(PathsTest, AClearedGridForgetsTheGroundThatChangedBeforeItAndReadsWhatChangesAfter) {
    const auto other = finder->addGrid({.obstacles = Mask::PathObstacles, .width = 40, .height = 40});
    wall(5, 5);
    // No frame has run since the first wall was applied, so it is still waiting to be read.
    // Clearing grid 0 drops it for that grid alone; the other grid still reads both walls.
    finder->clearGrid(0);
    wall(9, 5);
    runFrames(2);
    EXPECT_TRUE(grid->walkable(grid->nodeAt(tile(5, 5))));
    EXPECT_FALSE(grid->walkable(grid->nodeAt(tile(9, 5))));
    EXPECT_FALSE(other->walkable(other->nodeAt(tile(5, 5))));
    EXPECT_FALSE(other->walkable(other->nodeAt(tile(9, 5))));

    // What the grid reads from then on is read as before.
    wall(5, 5);
    runFrames(2);
    EXPECT_FALSE(grid->walkable(grid->nodeAt(tile(5, 5))));
}

TEST_F(PathsTest, AnswersComeLaterInOrderAndALongSearchHoldsUpNoShortOne) {
    // The search for a target that is dear to reach floods the whole grid.
    grid->mark(0, {{tile(150, 150), {3, 3}}, 100000});
    std::string answers;
    const auto request = [&](Ref<Seeker> asker, Vec2 to, char name) {
        asker->startPath(tile(1, 1), to, [&answers, name](Shared<Path> path) { answers += path->error ? '?' : name; });
    };
    request(newSeeker(), tile(150, 150), 'L');
    request(seeker, tile(3, 3), 'x');
    request(newSeeker(), tile(9, 9), 'a');
    // This takes the place of the same seeker's 'x', whose callback then never runs. The 'y' goes
    // unanswered too, as its seeker is turned off before a frame runs.
    request(seeker, tile(4, 4), 'b');
    const auto pooled = newSeeker();
    request(pooled, tile(4, 4), 'y');
    pooled->node()->setActive(false);
    EXPECT_FALSE(seeker->isDone());
    EXPECT_EQ(answers, "");

    runFrames(1);
    EXPECT_EQ(answers, "ab");
    // The long search is still under way after these frames, though both short ones were answered
    // in the first.
    runFrames(5);
    EXPECT_EQ(answers, "ab");
    EXPECT_TRUE(runUntil([&] { return answers == "abL"; }, 1s));

    request(seeker, tile(150, 150), 'z');
    runFrames(2);
    // A request cut off by the end of its finder is still answered, with an error, which shows as
    // '?'.
    destroyNow(finder->node());
    runFrames(1);
    EXPECT_EQ(answers, "abL?");
}

TEST_F(PathsTest, ASmallGridCarriesWhatItKnowsWhenItMoves) {
    finder->removeGrid(0);
    const auto small = finder->addGrid({.obstacles = Mask::PathObstacles, .width = 20, .height = 20});
    wall(8, 4);
    wall(12, 4);
    small->mark(0, {{tile(13, 6), {}}, 500, 3});
    runFrames(2);

    // The move is queued ahead of the request, and ask runs the frames in which both are done.
    finder->addWorkItem([&] {
        small->shift({12, 2});
        return true;
    });
    const auto path = ask(tile(6, 4), tile(14, 4));
    EXPECT_FALSE(small->walkable(small->nodeAt(tile(8, 4))));
    EXPECT_FALSE(small->walkable(small->nodeAt(tile(12, 4))));
    EXPECT_EQ(small->tag(small->nodeAt(tile(13, 6))), 3);
    EXPECT_EQ(small->penalty(small->nodeAt(tile(13, 6))), 500);
    EXPECT_EQ(path->waypoints.last().xy(), tile(14, 4));

    small->clear();
    finder->start(finder->scanGradually());
    EXPECT_TRUE(finder->isScanning());
    // The grid was emptied and its scan is still running when this is asked. The same cost as
    // before shows that the answer waited for the walls to be read again.
    EXPECT_EQ(ask(tile(6, 4), tile(14, 4))->cost, path->cost);
    EXPECT_FALSE(finder->isScanning());
}

TEST_F(PathsTest, ReadingAreasTogetherLeavesWhatReadingThemInTurnDoes) {
    // How near an obstacle may come to an open node; a read renews the nodes up to a node size around an area, and
    // searches half a node beyond them.
    constexpr float kClearance = 0.15F;
    // Both limits stay 0.05 off the exact edge, so rounding cannot decide a node. Between them
    // only the agreement of the two grids is checked.
    constexpr float kWellInside = kPathNodeSize - 0.05F;
    constexpr float kBeyondSearch = kPathNodeSize * 1.5F + 0.05F;
    std::mt19937 random(11);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int piece = 0; piece < 40; ++piece) {
        const auto node = Node::create("Obstacle");
        node->setLayer(piece % 7 == 0 ? Layer::PathHelper : Layer::Wall);
        node->setPosition({between(0, 14), between(0, 14)});
        node->setRotation(piece % 2 == 0 ? between(0, 90) : 0);
        const auto box = addSolidBox(node, {between(0.05F, 3), between(0.05F, 1.5F)});
        box->setTrigger(piece % 5 == 0);
    }
    // Lets a frame pass after the obstacles are placed, before physics is asked about them.
    runFrames(1);

    const PathGridSettings settings{.obstacles = Mask::PathObstacles, .width = 48, .height = 48};
    int changed = 0;
    for (int round = 0; round < 30; ++round) {
        PathGrid inTurn(settings);
        PathGrid together(settings);
        for (int y = 0; y < settings.height; ++y) {
            for (int x = 0; x < settings.width; ++x) {
                // About a third of the nodes start shut whatever stands there, the same in both
                // grids, so a node that a read renewed can be told from one it left alone.
                const bool open = random() % 3 != 0;
                inTurn.setWalkable({x, y}, open);
                together.setWalkable({x, y}, open);
            }
        }
        const PathGrid before = inTurn;
        std::vector<Bounds> areas;
        const int count = 1 + static_cast<int>(random() % 12);
        for (int read = 0; read < count; ++read) {
            // Repeated areas and areas of no width are mixed in, as cases that reading together
            // could treat differently.
            if (!areas.empty() && random() % 5 == 0) {
                areas.push_back(areas[random() % areas.size()]);
            } else {
                const float wide = random() % 4 == 0 ? 0 : between(0, 6);
                areas.push_back({{between(0, 15), between(0, 15)}, {wide, between(0, 3)}});
            }
            inTurn.readObstacles(areas.back());
        }
        together.readObstacles(areas);

        int differ = 0;
        int wrong = 0;
        for (int y = 0; y < settings.height; ++y) {
            for (int x = 0; x < settings.width; ++x) {
                differ += inTurn.walkable({x, y}) != together.walkable({x, y});
                changed += inTurn.walkable({x, y}) != before.walkable({x, y});
                // Well inside an area a node is open exactly when no solid obstacle comes within the clearance, and
                // well beyond every search it keeps what it was.
                const Vec2 position = together.positionOf({x, y});
                const auto within = [&](float margin) {
                    return std::ranges::any_of(areas, [&](Bounds area) {
                        // The margin is added twice to the size because it counts on each side of
                        // the area.
                        return Bounds{area.center, area.size + Vec2(margin, margin) * 2}.contains(position);
                    });
                };
                if (within(kWellInside)) {
                    const bool blocked =
                        std::ranges::any_of(physics::overlapCircle(position, kClearance, Mask::PathObstacles).items(),
                                            [](Ref<Collider> obstacle) { return !obstacle->isTrigger(); });
                    // Walkable and blocked must be opposites, so a node is wrong when they are
                    // equal.
                    wrong += together.walkable({x, y}) == blocked;
                } else if (!within(kBeyondSearch)) {
                    wrong += together.walkable({x, y}) != before.walkable({x, y});
                }
            }
        }
        EXPECT_EQ(differ, 0) << "round " << round;
        EXPECT_EQ(wrong, 0) << "round " << round;
    }
    // Guards against passing because the reads changed next to nothing.
    EXPECT_GT(changed, 500);
}

}  // namespace
}  // namespace gorvanth
