// The open world's chunk records as a client keeps them, by direct calls: no server of this game sends them yet.
#include "items/syringe_reference.h"
#include "level/streaming/save_load_streaming.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_agent.h"
#include "level/streaming/world_data_unmodified.h"
#include "level/streaming/world_data_wall.h"
#include "net/items/items_online_fixture.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {
namespace {

using StreamingChunksOnlineTest = ItemsOnlineTest;

TEST_F(StreamingChunksOnlineTest, ANewerWallCallReplacesTheChunksListsAndItsIdWhileAnUnmodifiedCallKeepsTheOld) {
    SaveLoadStreaming& store = *gc->saveLoadStreaming;
    ObjectMult& hub = *player->objectMult;
    asClient([&] {
        hub.OnRpcStreamingLoadChunkWorldDataWall(3, -2, 11, {1, 2}, {5, 6}, {true, false},
                                                 {wallMaterialType::Normal, wallMaterialType::Glass});
        hub.OnRpcStreamingLoadChunkWorldDataWall(3, -2, 12, {7}, {8}, {true}, {wallMaterialType::Steel});
        hub.OnRpcStreamingLoadChunkWorldDataUnmodified(3, -2, 99);
        hub.OnRpcStreamingLoadChunkWorldDataUnmodified(4, 4, 5);
        hub.OnRpcStreamingLoadChunkWorldDataAgent(0, 0, 1, {3}, {4}, {true});
        hub.OnRpcStreamingLoadChunkWorldDataWall(9, 9, 1, {1, 2}, {1}, {true}, {wallMaterialType::Normal});
    });
    const Shared<WorldDataWall> walls = store.allWorldDataWall["3,-2"];
    EXPECT_EQ(walls->xList, List<int>{7});
    EXPECT_EQ(walls->wallTypeList, List<wallMaterialType>{wallMaterialType::Steel});
    EXPECT_EQ(store.allWorldDataUnmodified["3,-2"]->chunkID, 12);
    EXPECT_EQ(store.allWorldDataUnmodified["4,4"]->chunkID, 5);
    EXPECT_FLOAT_EQ(store.allWorldDataAgent["0,0"]->xList[0], 3.0f);
    EXPECT_FALSE(store.allWorldDataWall.contains("9,9")) << "arrays that differ in length are dropped";

    hub.OnRpcStreamingLoadChunkWorldDataWall(5, 5, 1, {1}, {1}, {true}, {wallMaterialType::Normal});
    EXPECT_FALSE(store.allWorldDataWall.contains("5,5")) << "the host's client side keeps nothing";
}

TEST_F(StreamingChunksOnlineTest, LoadedChunksAreListedOnceAndAnUnlistedOneIsNotMissed) {
    StreamingWorld& world = *gc->streamingWorldController;
    const List<int> ids = world.clientLoadedChunkIDs;
    ObjectMult& hub = *player->objectMult;
    asClient([&] {
        hub.OnRpcStreamingLoadedChunk(70, {1, 2});
        hub.OnRpcStreamingLoadedChunk(70, {1, 2});
        hub.OnRpcStreamingDestroyedChunk(71, {9, 9});
    });
    EXPECT_EQ(world.clientLoadedChunkIDs.size(), ids.size() + 1);
    asClient([&] { hub.OnRpcStreamingDestroyedChunk(70, {1, 2}); });
    EXPECT_EQ(world.clientLoadedChunkIDs, ids);
    EXPECT_FALSE(world.clientLoadedChunkPositions.contains(Vec2(1, 2)));
}

TEST_F(StreamingChunksOnlineTest, AChunkWhoseIdHasNoPositionBesideItIsNotLoadedYet) {
    StreamingWorld& world = *gc->streamingWorldController;
    world.clientLoadedChunkIDs.clear();
    world.clientLoadedChunkPositions.clear();
    ObjectMult& hub = *player->objectMult;
    asClient([&] {
        hub.OnRpcStreamingLoadedChunk(70, {1, 2});
        hub.OnRpcStreamingLoadedChunk(71, {1, 2});
    });
    ASSERT_EQ(world.clientLoadedChunkIDs.size(), 2);
    ASSERT_EQ(world.clientLoadedChunkPositions.size(), 1) << "the two lists grow each by its own test";
    const bool really = std::exchange(gc->loadCompleteReally, true);
    asClient([&] { EXPECT_FALSE(world.StreamingLoaded(71, {})); });
    gc->loadCompleteReally = really;
}

TEST_F(StreamingChunksOnlineTest, SyringeColoursArriveAddedToWhatTheClientKnows) {
    const int before = gc->syringeReferences.size();
    asClient([&] {
        player->objectMult->OnTargetRetrieveSyringes({}, {"Red", "Blue"}, {"Cyanide", "Giant"});
        player->objectMult->OnTargetRetrieveSyringes({}, {"Red", "Blue"}, {"Cyanide", "Giant"});
    });
    ASSERT_EQ(gc->syringeReferences.size(), before + 4);
    EXPECT_EQ(gc->syringeReferences.last()->myEffect, "Giant");
}

}  // namespace
}  // namespace gorvanth
