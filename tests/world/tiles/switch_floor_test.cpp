// Pressure plates: where they slide to, the traps they lay, and what stepping on them does.
#include "world/tiles/switch_floor.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "support/game_test.h"
#include "world/objects/furniture/trap_door.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class SwitchFloorTest : public GameTest {
protected:
    /// Walls the given number of tiles east, west, north and south of a spot, which is all a plate measures.
    static void wallsAround(Vec2 spot, int east, int west, int north, int south) {
        const Vec2 steps[] = {{static_cast<float>(east), 0},
                              {static_cast<float>(-west), 0},
                              {0, static_cast<float>(north)},
                              {0, static_cast<float>(-south)}};
        for (const Vec2 step : steps) {
            gc->tileInfo->GetTileData(spot + step * kTileSize)->wallMaterial = wallMaterialType::Normal;
        }
    }
};

TEST_F(SwitchFloorTest, AFactoryPlateInANarrowRoomLeavesACrusherAtTheWallItSlidAlong) {
    startInArena();
    gc->levelTheme = 1;
    const Vec2 spot = at(6, 0);
    // Three tiles wide and nine long: the shorter span, 4, is not above 4, so no saw blade is possible.
    wallsAround(spot, 2, 2, 5, 5);
    const Ref<SwitchFloor> plate = spawnObject("SwitchFloor", spot).as<SwitchFloor>();

    EXPECT_EQ(plate->stepCountE, 2);
    EXPECT_EQ(plate->stepCountW, 2);
    EXPECT_EQ(plate->stepCountN, 5);
    EXPECT_EQ(plate->stepCountS, 5);
    EXPECT_FALSE(plate->moveNS);
    ASSERT_EQ(plate->myTraps.size(), 1);
    const Ref<ObjectReal> crusher = plate->myTraps[0];
    EXPECT_EQ(crusher->objectName(), "Crusher");
    EXPECT_EQ(crusher->node()->name, fmt::format("Crusher ({})", crusher->UID));
    // It stands at the east or the west wall's last free tile and faces back into the room.
    const float east = crusher->node()->position().x - spot.x;
    EXPECT_NEAR(std::abs(east), kTileSize, 0.01F);
    EXPECT_EQ(crusher->direction(), east > 0 ? "W" : "E");
    EXPECT_NEAR(crusher->node()->position().z, crusher->node()->position().y / 1000 - 2, 1e-4F);
    EXPECT_TRUE(plate->destroying || !plate->node()->activeInHierarchy());
}

TEST_F(SwitchFloorTest, TwoTrapDoorsOpenForTheFirstStepAndAPressedPlateFiresNothingMore) {
    const Ref<Agent> player = startInArena();
    // Downtown, where a plate stays once its trap is laid.
    gc->levelTheme = 0;
    const Vec2 spot = at(6, 0);
    wallsAround(spot, 8, 8, 3, 3);
    const Ref<SwitchFloor> plate = spawnObject("SwitchFloor", spot).as<SwitchFloor>();
    ASSERT_TRUE(plate->node()->activeInHierarchy());
    // Whatever trap the plate drew for itself is set aside, so that only the two hatches answer it.
    plate->myTraps.clear();
    plate->node()->setPositionXY(spot);
    plate->SpawnTrap("N", "TrapDoor");
    runFrames(3);

    ASSERT_EQ(plate->myTraps.size(), 2);
    List<Ref<TrapDoor>> hatches;
    for (const Ref<ObjectReal>& trap : plate->myTraps) {
        const Ref<TrapDoor> hatch = trap.as<TrapDoor>();
        ASSERT_TRUE(hatch);
        EXPECT_TRUE(hatch->switchFloor == plate);
        EXPECT_EQ(hatch->direction(), "S");
        EXPECT_NEAR(std::abs(hatch->node()->position().x - spot.x), 1.28F, 0.01F);
        EXPECT_NEAR(hatch->node()->position().y, spot.y, 0.01F);
        hatches.add(hatch);
    }
    EXPECT_FALSE(plate->switchOn());

    place(player, spot);
    runFrames(3);
    EXPECT_TRUE(plate->switchOn());
    for (const Ref<TrapDoor>& hatch : hatches) {
        EXPECT_TRUE(hatch->opened);
        hatch->CloseTrapDoor();
    }

    place(player, at(0, 3));
    runFrames(3);
    const Ref<Agent> stranger = spawnAgent("Thief", at(0, -3));
    place(stranger, spot);
    runFrames(3);
    for (const Ref<TrapDoor>& hatch : hatches) {
        EXPECT_FALSE(hatch->opened);
    }
}

}  // namespace
}  // namespace gorvanth
