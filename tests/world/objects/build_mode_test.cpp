/*
 * Drives the running game's build mode through wall, floor and object edits and reads the results
 * back from the tile data, the physics overlap and the object list. Each test starts its own arena
 * and edits spots a few tiles apart, so that one edit does not hide another. The last test changes
 * the multiplayer flags between edits and learns from the log which network calls were tried.
 */
#include "world/objects/furniture/build_mode.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class BuildModeTest : public GameTest {
protected:
    // Asks what overlaps the point, not what the tile data says, so a wall test checks both
    // records separately.
    static bool wallAt(Vec2 pos) { return static_cast<bool>(gc->tileInfo->IsOverlapping(pos, "Wall")); }
};

TEST_F(BuildModeTest, AWallGoesUpAndComesDownAndAFloorIsLaidAndTakenUp) {
    const Ref<Agent> player = startInArena("Soldier");
    BuildMode& build = *gc->buildMode;
    const Vec2 spot = at(4, 4);
    build.BuildWall(spot, player);
    runFrames(2);
    EXPECT_TRUE(wallAt(spot));
    EXPECT_EQ(gc->tileInfo->GetTileData(spot)->wallMaterial, wallMaterialType::Normal);
    build.RemoveWall(spot, player);
    runFrames(2);
    EXPECT_FALSE(wallAt(spot));
    EXPECT_EQ(gc->tileInfo->GetTileData(spot)->wallMaterial, wallMaterialType::None);

    const Vec2 floor = at(-4, 4);
    // Taken up first, so that the Normal read after BuildFloor comes from that call and not from a
    // floor already there.
    build.RemoveFloor(floor, player);
    EXPECT_EQ(gc->tileInfo->GetTileData(floor)->floorMaterial, floorMaterialType::None);
    build.BuildFloor(floor, player);
    EXPECT_EQ(gc->tileInfo->GetTileData(floor)->floorMaterial, floorMaterialType::Normal);
    expectGuards(0);
}

TEST_F(BuildModeTest, AnObjectIsPlacedByThePlayerFoundUnderTheCursorAndRemoved) {
    const Ref<Agent> player = startInArena("Soldier");
    BuildMode& build = *gc->buildMode;
    // Doubles as the index of the next object: with n in the list, the chair must become entry n,
    // which holds while new objects join at the end.
    const int before = gc->objectRealList.size();
    build.BuildObject(at(3, 3), "Chair", player);
    EXPECT_FALSE(build.buildingObject);
    ASSERT_EQ(gc->objectRealList.size(), before + 1);
    const Ref<ObjectReal> chair = gc->objectRealList[before];
    EXPECT_EQ(chair->objectName(), "Chair");
    EXPECT_TRUE(chair->playerAdded);
    runFrames(3);

    const Ref<Node> found = build.FindExistingObject(chair->node()->position().xy(), 0);
    ASSERT_TRUE(found);
    // The search may return the object's own node or one beneath it, so either counts as the
    // chair.
    EXPECT_TRUE(found->get<ObjectReal>() == chair || found->getInParent<ObjectReal>() == chair);
    EXPECT_FALSE(build.FindExistingObject(at(-8, -8), 0));

    build.RemoveObject(chair, player);
    runFrames(2);
    // Leaving the list or going inactive both count as removed; the node is looked at only if the
    // list still holds the chair.
    EXPECT_FALSE(gc->objectRealList.contains(chair) && chair->node()->activeInHierarchy());
    expectGuards(0);
}

// A peer can send any name or position: nothing in the world changes for one that is not valid.
TEST_F(BuildModeTest, AnUnknownKindOrAPlaceOffTheGridBuildsNothing) {
    const Ref<Agent> player = startInArena("Soldier");
    BuildMode& build = *gc->buildMode;
    const int before = gc->objectRealList.size();
    build.BuildObject(at(3, 3), "NoSuchThing", player);
    build.BuildObject(at(3, 3), "", player);
    // From here the names are good and the target is bad: negative coordinates, an x of a million,
    // then a null object.
    build.BuildObject({-5, -5}, "Chair", player);
    build.BuildWall({1e6f, 3}, player);
    build.RemoveFloor({-1, 3}, player);
    build.RemoveObject({}, player);
    EXPECT_EQ(gc->objectRealList.size(), before);
    expectGuards(0);
}

// Offline an edit stays on this peer; a client speaks only for its own player, and the host tells every client.
TEST_F(BuildModeTest, AnEditTravelsFromAClientsOwnPlayerToTheHostAndFromTheHostToEveryClient) {
    const Ref<Agent> player = startInArena("Soldier");
    BuildMode& build = *gc->buildMode;
    // Without a network each sender says that it sent nothing, and names its call.
    List<std::string> lines;
    const auto listener = addLogListener([&](LogLevel, std::string_view text) { lines.add(std::string(text)); });
    const auto said = [&](std::string_view call) {
        for (const std::string& line : lines.items()) {
            if (line.find(call) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // Lines are never cleared between edits, so a call once seen stays true in every later pair.
    const auto sent = [&] { return std::pair(said("CmdBuildFloor"), said("RpcBuildFloor")); };
    build.BuildFloor(at(2, 2), player);
    EXPECT_EQ(sent(), std::pair(false, false));

    gc->multiplayerMode = true;
    gc->serverPlayer = false;
    // A client editing for someone else's player: neither call may appear.
    player->localPlayer = false;
    build.BuildFloor(at(2, 3), player);
    EXPECT_EQ(sent(), std::pair(false, false));
    player->localPlayer = true;
    build.BuildFloor(at(2, 4), player);
    EXPECT_EQ(sent(), std::pair(true, false));
    gc->serverPlayer = true;
    build.BuildFloor(at(2, 5), player);
    // The first true is already there from the client's edit; the host's step adds the second.
    EXPECT_EQ(sent(), std::pair(true, true));
    EXPECT_EQ(gc->tileInfo->GetTileData(at(2, 5))->floorMaterial, floorMaterialType::Normal);
    gc->multiplayerMode = false;
    // The listener writes to the local list by reference, so it must go before that list does.
    removeLogListener(listener);
}

}  // namespace
}  // namespace gorvanth
