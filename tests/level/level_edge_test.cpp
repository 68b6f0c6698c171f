// The edge of a bounded floor: the outer ring of pit tiles that nobody may walk into, and that no path may use.
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "engine/paths/seeker.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

constexpr float kTile = 0.64F;
constexpr int kLastTile = 159;

/// The path nodes that lie on a tile of the outer ring: the first and last row and column of the level.
int openNodesOnTheRing(const PathGrid& grid) {
    int open = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const Vec2 at = grid.positionOf({x, y});
            const auto onRing = [](float along) { return along <= kTile / 2 || along >= (kLastTile - 0.5F) * kTile; };
            if ((onRing(at.x) || onRing(at.y)) && grid.walkable({x, y})) {
                ++open;
            }
        }
    }
    return open;
}

// On this floor paths used to run along the top row, where walkers were held at the brink for good.
TEST_F(GameTest, NoPathRunsAlongTheRingOfPitsAtTheEdgeOfAFloor) {
    startGame({.seed = "e", .floor = 7});
    const Shared<PathGrid> grid = PathFinder::active()->grid(0);
    EXPECT_EQ(openNodesOnTheRing(*grid), 0);

    // Beside a border wall that reaches up to the ring, the only way east ran along the ring: now there is none.
    const Vec2 from(70.72F, 100.8F);
    const Vec2 to(80, 101.76F);
    ASSERT_TRUE(grid->walkable(grid->nodeAt(from)));
    const Ref<Seeker> seeker = Node::create("Seeker")->add<Seeker>();
    Shared<Path> path;
    seeker->startPath(from, to, [&](Shared<Path> found) { path = found; });
    ASSERT_TRUE(runUntil([&] { return seeker->isDone(); }));
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->error) << path->waypoints.size() << " waypoints, the last at y " << path->waypoints.last().y;

    // The grid of every floor starts open again.
    goToNextFloor();
    EXPECT_EQ(openNodesOnTheRing(*PathFinder::active()->grid(0)), 0);
}

}  // namespace
}  // namespace gorvanth
