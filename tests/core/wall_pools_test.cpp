// The wall pieces behind the tiles: which group and template each tile takes, how it is dressed, and the reset.
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "engine/physics/collider.h"
#include "support/game_test.h"
#include "world/tiles/tile_data.h"

namespace gorvanth {
namespace {

// The cases share one startup, startInArena, except the last, which builds a whole floor. They
// read the pool's own tables, so they depend on wallPrefabs, wallIterator and wallCount being
// indexed by the same group number.
class WallPoolsTest : public GameTest {
protected:
    static Shared<TileData> tileSized(Vec2 size, Vec2 offset) {
        const Shared<TileData> tile = makeShared<TileData>();
        tile->wallSize = size;
        tile->wallOffset = offset;
        return tile;
    }

    static PoolsScene& pools() { return *gc->poolsScene; }
};

// A group is ten times the size index, plus one and the offset index when the offset fits too.
// Size 3 with offset 5 gives 30 + 1 + 5 = 36, and its template carries both numbers counted from
// one, wallPrefab4_6.
TEST_F(WallPoolsTest, ATileTakesTheGroupAndTemplateOfItsSizeAndOffset) {
    startInArena();
    const Vec3 spot{at(5), 0};
    struct Case {
        Vec2 size;
        Vec2 offset;
        int sizeIndex;
        int offsetIndex;
        int group;
        std::string_view templateName;
    };
    // An index counts only if the tile really has that size or offset. An offset of 0.5 by 0.5
    // under index 5 falls back to the size's plain group 30, and a 1 by 1 tile under size index 3
    // falls back to group 0, as indexes of -1 do.
    const Case cases[] = {
        {PoolsScene::wallSize[3], PoolsScene::wallOffset[5], 3, 5, 36, "wallPrefab4_6"},
        {PoolsScene::wallSize[3], {0.5f, 0.5f}, 3, 5, 30, "wallPrefab4"},
        {PoolsScene::wallSize[3], PoolsScene::wallOffset[5], -1, -1, 0, "wallPrefab1"},
        {{1, 1}, PoolsScene::wallOffset[0], 3, 0, 0, "wallPrefab1"},
    };
    for (const Case& each : cases) {
        // Starting the arena may already have taken pieces from the group, so the count is
        // compared with what it was and not with zero.
        const int before = pools().wallIterator[each.group];
        const Ref<Node> piece =
            pools().SpawnWall(false, wallMaterialType::Normal, spot, tileSized(each.size, each.offset), each.sizeIndex,
                              each.offsetIndex, false);
        EXPECT_EQ(pools().wallPrefabs[each.group]->name(), each.templateName) << each.group;
        EXPECT_EQ(pools().wallIterator[each.group], before + 1) << each.group;
        // The collider fits the tile, whatever the template.
        EXPECT_EQ(piece->get<BoxCollider>()->size(), each.size) << each.group;
        EXPECT_EQ(piece->get<BoxCollider>()->offset(), each.offset) << each.group;
        EXPECT_TRUE(piece->activeSelf());
    }
    // The linear tables hold nine templates per size, the plain one first: 3 * 9 + 6 = 33 and 9 *
    // 9 + 8 = 89.
    EXPECT_EQ(pools().wallLinearPrefabs[33]->name(), "wallPrefab4_6");
    EXPECT_EQ(pools().wallLinearPrefabsNL[89]->name(), "wallPrefab10_NL_8");
}

TEST_F(WallPoolsTest, EachMaterialGivesItsLayerAndName) {
    startInArena();
    const Shared<TileData> tile = tileSized(PoolsScene::wallSize[0], {});
    struct Case {
        wallMaterialType material;
        bool front;
        int layer;
        std::string_view name;
    };
    const Case cases[] = {
        {wallMaterialType::Normal, false, 8, "WallNormal"},    {wallMaterialType::Wood, true, 8, "WallWoodFront"},
        {wallMaterialType::Border, false, 9, "WallBorder"},    {wallMaterialType::Steel, true, 9, "WallSteelFront"},
        {wallMaterialType::Glass, true, 21, "WallGlassFront"},
    };
    for (const Case& each : cases) {
        // Indexes of -1 put each piece in group 0, so only the material and the front flag differ
        // from case to case.
        const Ref<Node> piece = pools().SpawnWall(each.front, each.material, {at(6), 0}, tile, -1, -1, false);
        EXPECT_EQ(piece->layer(), each.layer) << each.name;
        EXPECT_EQ(piece->name, each.name);
    }
}

TEST_F(WallPoolsTest, AResetTakesEveryPieceBackAndASecondFindsNone) {
    startInArena();
    // Without a piece in use the first reset would report a count of zero as well, and the two log
    // lines could not be told apart.
    ASSERT_GT(pools().wallIterator[0], 0);
    List<std::string> lines;
    // The listener writes into the local list, so it has to be removed before the test returns. No
    // ASSERT stands between adding and removing it, because a failing one would leave early.
    const int listener = addLogListener([&](LogLevel, std::string_view line) { lines.add(std::string(line)); });
    const Ref<Node> piece = pools().wallList[0][0];
    const int made = pools().wallCount[0];

    pools().ResetPool();
    EXPECT_FALSE(piece->activeSelf());
    EXPECT_EQ(pools().wallIterator[0], 0);
    // A reset rewinds the iterator and switches the pieces off, but the number made stays, which
    // is what lets the next tile take piece 0 again.
    EXPECT_EQ(pools().wallCount[0], made);
    pools().ResetPool();
    removeLogListener(listener);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_NE(lines[0], "-------------Reset pool and destroy wall count = 0");
    EXPECT_EQ(lines[1], "-------------Reset pool and destroy wall count = 0");

    // The next tile reuses the first piece.
    EXPECT_TRUE(pools().SpawnWall(false, wallMaterialType::Normal, {at(5), 0}, tileSized({}, {}), -1, -1, false) ==
                piece);
}

TEST_F(WallPoolsTest, ABuiltFloorKeepsSeventySparePiecesInEachCommonGroupAndNoneInTheRareOnes) {
    startGame({.seed = "walls"});
    int common = 0;
    // On the first floor every piece made before the top-up is in use.
    for (int group = 0; group < PoolsScene::bigNumWalls; ++group) {
        const int inUse = pools().wallIterator[group];
        const int spare = pools().wallCount[group] - inUse;
        // Six pieces in use make a group common. A group with 6 in use must hold 76 in all, while
        // one with 5 in use holds exactly those 5.
        if (inUse >= 6) {
            ++common;
            EXPECT_EQ(spare, 70) << "group " << group;
        } else {
            EXPECT_EQ(spare, 0) << "group " << group << " with " << inUse;
        }
    }
    // If no group were common, the loop would pass without having checked a single top-up.
    EXPECT_GT(common, 0);
}

}  // namespace
}  // namespace gorvanth
