// The same seed builds the same floor, also when the floor is built again in a program that has built others since,
// so that nothing that the build keeps from one floor to the next leaks into what it places.
#include "core/session_data_big.h"
#include "level/load_level.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// The walls of each row, then the people and the things with where they stand.
List<std::string> floorListing() {
    List<std::string> listing;
    const TileGrid& grid = *gc->tileInfo->tileArray;
    for (int y = 0; y < grid.height(); ++y) {
        std::string row;
        for (int x = 0; x < grid.width(); ++x) {
            row += static_cast<char>('A' + static_cast<int>(grid(x, y)->wallMaterial));
        }
        listing.add(row);
    }
    for (const Ref<Agent> agent : gc->agentList) {
        if (!agent->isPlayer) {
            listing.add(
                fmt::format("{} {:.2f} {:.2f}", agent->agentName(), agent->curPosition.x, agent->curPosition.y));
        }
    }
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        listing.add(
            fmt::format("{} {:.2f} {:.2f}", object->objectName(), object->curPosition.x, object->curPosition.y));
    }
    return listing;
}

TEST_F(GameTest, AFloorBuiltAgainFromItsSeedAfterTheNextOneIsTheSameFloor) {
    constexpr int kFloor = 1;
    startGame({.seed = "rebuilt", .floor = kFloor});
    const List<std::string> first = floorListing();
    ASSERT_GT(gc->objectRealList.size(), 50);

    goToNextFloor();
    ASSERT_EQ(gc->sessionDataBig->curLevel, kFloor + 1);
    gc->loadLevel->RestartGame(kFloor);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    ASSERT_EQ(gc->sessionDataBig->curLevel, kFloor);

    const List<std::string> again = floorListing();
    ASSERT_EQ(again.size(), first.size());
    for (int line = 0; line < first.size(); ++line) {
        EXPECT_EQ(again[line], first[line]) << "line " << line;
    }
}

TEST_F(GameTest, ARestartFromADeepFloorReachesTheFloorAskedFor) {
    startGame({.seed = "deeper", .floor = 5});
    gc->loadLevel->RestartGame(4);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s)) << "the restarted run never became playable";
    EXPECT_EQ(gc->sessionDataBig->curLevel, 4);
    EXPECT_FALSE(gc->loadLevel->restartingGame);
}

}  // namespace
}  // namespace gorvanth
