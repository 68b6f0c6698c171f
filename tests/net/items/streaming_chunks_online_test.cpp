// The open world's chunk records as a client keeps them, by direct calls: no server of this game sends them yet.
#include "items/syringe_reference.h"
#include "level/streaming/save_load_streaming.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_agent.h"
#include "level/streaming/world_data_floor.h"
#include "level/streaming/world_data_item.h"
#include "level/streaming/world_data_light.h"
#include "level/streaming/world_data_object.h"
#include "level/streaming/world_data_unmodified.h"
#include "level/streaming/world_data_wall.h"
#include "net/items/items_online_fixture.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {
namespace {

using StreamingChunksOnlineTest = ItemsOnlineTest;

// Each handler is called directly in the client's role. Records are keyed by the text "x,y" of the
// chunk, so (3, -2) is found under "3,-2", and the third argument is the chunk's id.
TEST_F(StreamingChunksOnlineTest, ANewerWallCallReplacesTheChunksListsAndItsIdWhileAnUnmodifiedCallKeepsTheOld) {
    SaveLoadStreaming& store = *gc->saveLoadStreaming;
    ObjectMult& hub = *player->objectMult;
    asClient([&] {
        hub.OnRpcStreamingLoadChunkWorldDataWall(3, -2, 11, {1, 2}, {5, 6}, {true, false},
                                                 {wallMaterialType::Normal, wallMaterialType::Glass});
        // A second call for the same chunk replaces its lists instead of adding to them: x goes
        // from {1, 2} to {7}, and the id noted for the chunk goes from 11 to 12.
        hub.OnRpcStreamingLoadChunkWorldDataWall(3, -2, 12, {7}, {8}, {true}, {wallMaterialType::Steel});
        // The chunk already has id 12 from the wall call, so 99 is ignored. Chunk (4, 4) on the
        // next line has no id yet, so its 5 is kept.
        hub.OnRpcStreamingLoadChunkWorldDataUnmodified(3, -2, 99);
        hub.OnRpcStreamingLoadChunkWorldDataUnmodified(4, 4, 5);
        hub.OnRpcStreamingLoadChunkWorldDataAgent(0, 0, 1, {3}, {4}, {true});
        // Two x values against one y, so an entry would lack its y and no record is made at all.
        // The two calls after it have one x and longer companions, which are cut to one entry: y
        // {2, 3} becomes {2}.
        hub.OnRpcStreamingLoadChunkWorldDataWall(9, 9, 1, {1, 2}, {1}, {true}, {wallMaterialType::Normal});
        hub.OnRpcStreamingLoadChunkWorldDataAgent(6, 6, 2, {1}, {2, 3}, {true, false});
        hub.OnRpcStreamingLoadChunkWorldDataItem(6, 6, 2, {1.5f}, {2.5f, 3.5f}, {"Beer", "Wrench", "Cigarettes"});
    });
    const Shared<WorldDataWall> walls = store.allWorldDataWall["3,-2"];
    EXPECT_EQ(walls->xList, List<int>{7});
    EXPECT_EQ(walls->wallTypeList, List<wallMaterialType>{wallMaterialType::Steel});
    // The wall call notes its id in the unmodified store too, which is why this reads 12 although
    // the only unmodified call for the chunk said 99.
    EXPECT_EQ(store.allWorldDataUnmodified["3,-2"]->chunkID, 12);
    EXPECT_EQ(store.allWorldDataUnmodified["4,4"]->chunkID, 5);
    EXPECT_FLOAT_EQ(store.allWorldDataAgent["0,0"]->xList[0], 3.0f);
    EXPECT_FALSE(store.allWorldDataWall.contains("9,9")) << "an array shorter than the first drops the call";
    ASSERT_TRUE(store.allWorldDataAgent.contains("6,6")) << "longer arrays give as many entries as the first";
    EXPECT_EQ(store.allWorldDataAgent["6,6"]->yList, List<float>{2.0f});
    EXPECT_EQ(store.allWorldDataAgent["6,6"]->deadList, List<bool>{true});
    ASSERT_TRUE(store.allWorldDataItem.contains("6,6"));
    EXPECT_EQ(store.allWorldDataItem["6,6"]->itemNameList, List<std::string>{"Beer"});

    // This runs outside asClient, so in the host's role. The arrays have equal lengths, which
    // leaves the role as the only reason for the record to be absent.
    hub.OnRpcStreamingLoadChunkWorldDataWall(5, 5, 1, {1}, {1}, {true}, {wallMaterialType::Normal});
    EXPECT_FALSE(store.allWorldDataWall.contains("5,5")) << "the host's client side keeps nothing";
}

TEST_F(StreamingChunksOnlineTest, LoadedChunksAreListedOnceAndAnUnlistedOneIsNotMissed) {
    StreamingWorld& world = *gc->streamingWorldController;
    // A copy taken before any call, so the test compares with whatever the world already lists and
    // need not start from an empty one.
    const List<int> ids = world.clientLoadedChunkIDs;
    ObjectMult& hub = *player->objectMult;
    asClient([&] {
        hub.OnRpcStreamingLoadedChunk(70, {1, 2});
        hub.OnRpcStreamingLoadedChunk(70, {1, 2});
        // Chunk 71 was never listed. Its removal must leave the lists alone, so the size below is
        // up by exactly one, for chunk 70.
        hub.OnRpcStreamingDestroyedChunk(71, {9, 9});
    });
    EXPECT_EQ(world.clientLoadedChunkIDs.size(), ids.size() + 1);
    // Destroying a listed chunk takes out both its id and its position, which brings the id list
    // back to the copy.
    asClient([&] { hub.OnRpcStreamingDestroyedChunk(70, {1, 2}); });
    EXPECT_EQ(world.clientLoadedChunkIDs, ids);
    EXPECT_FALSE(world.clientLoadedChunkPositions.contains(Vec2(1, 2)));
}

TEST_F(StreamingChunksOnlineTest, AChunkWhoseIdHasNoPositionBesideItIsNotLoadedYet) {
    StreamingWorld& world = *gc->streamingWorldController;
    // Both lists are emptied so that the counts below, two ids and one position, come from these
    // calls alone.
    world.clientLoadedChunkIDs.clear();
    world.clientLoadedChunkPositions.clear();
    ObjectMult& hub = *player->objectMult;
    asClient([&] {
        hub.OnRpcStreamingLoadedChunk(70, {1, 2});
        // The id is new but the position is already held, so only the id is added. Id 71 then sits
        // at index 1 while the position list ends at index 0, and a lookup by the id's index must
        // not read past that end.
        hub.OnRpcStreamingLoadedChunk(71, {1, 2});
    });
    ASSERT_EQ(world.clientLoadedChunkIDs.size(), 2);
    ASSERT_EQ(world.clientLoadedChunkPositions.size(), 1) << "the two lists grow each by its own test";
    // The flag is held true during the query, so a false answer cannot be put down to it. The old
    // value is put back afterwards, and only an EXPECT stands between, which does not leave the
    // test early.
    const bool really = std::exchange(gc->loadCompleteReally, true);
    asClient([&] { EXPECT_FALSE(world.StreamingLoaded(71, {})); });
    gc->loadCompleteReally = really;
}

TEST_F(StreamingChunksOnlineTest, SyringeColoursArriveAddedToWhatTheClientKnows) {
    const int before = gc->syringeReferences.size();
    asClient([&] {
        player->objectMult->OnTargetRetrieveSyringes({}, {"Red", "Blue"}, {"Cyanide", "Giant"});
        // The same two pairs are sent again and added again, without a check for duplicates: two
        // calls of two pairs give before + 4. Pairs keep their order, so the last one is "Giant".
        player->objectMult->OnTargetRetrieveSyringes({}, {"Red", "Blue"}, {"Cyanide", "Giant"});
    });
    ASSERT_EQ(gc->syringeReferences.size(), before + 4);
    EXPECT_EQ(gc->syringeReferences.last()->myEffect, "Giant");
}

TEST_F(StreamingChunksOnlineTest, TheFlagCallSwitchesTheFirstObjectOfThatIdAndOnlyByCodeZero) {
    const Ref<ObjectReal> first = spawnObject("Television", at(2));
    const Ref<ObjectReal> twin = spawnObject("Television", at(4));
    runFrames(2);
    // Both televisions get the same id, so the test can tell a search that stops at the first
    // match from one that switches every match.
    first->streamingChunkObjectID = 4711;
    twin->streamingChunkObjectID = 4711;
    ASSERT_TRUE(first->functional());
    ObjectMult& hub = *player->objectMult;

    hub.OnRpcModifyStreamingObjectRealBool(4711, 0, false);
    EXPECT_TRUE(first->functional()) << "the host's client side keeps its own";
    asClient([&] {
        // Each call is wrong in one respect: the right id with code 1, then code 0 with an id that
        // no object here was given.
        hub.OnRpcModifyStreamingObjectRealBool(4711, 1, false);
        hub.OnRpcModifyStreamingObjectRealBool(4712, 0, false);
    });
    EXPECT_TRUE(first->functional()) << "no other code and no other id changes anything";
    asClient([&] { hub.OnRpcModifyStreamingObjectRealBool(4711, 0, false); });
    EXPECT_FALSE(first->functional());
    EXPECT_TRUE(twin->functional()) << "only the first object of the id";

    forgetSent();
    // From here the sending side is tested. The host sends for code 0 and for code 3 alike, so the
    // code is judged by the receiver and not by the sender. The third call, made as a client, adds
    // nothing, which leaves two names.
    twin->setFunctional(false);
    hub.ModifyStreamingObjectRealBool(twin, 0);
    hub.ModifyStreamingObjectRealBool(twin, 3);
    asClient([&] { hub.ModifyStreamingObjectRealBool(twin, 0); });
    EXPECT_EQ(sent(), (List<std::string>{"RpcModifyStreamingObjectRealBool", "RpcModifyStreamingObjectRealBool"}))
        << "a client sends nothing";
}

TEST_F(StreamingChunksOnlineTest, EachKindOfRecordIsReplacedUnderItsChunkAndNotesTheChunksId) {
    SaveLoadStreaming& store = *gc->saveLoadStreaming;
    ObjectMult& hub = *player->objectMult;
    asClient([&] {
        // Three kinds of record arrive for one chunk with ids 21, 22 and 23. Each kind is kept in
        // its own store, but they share one noted id, and the last call's 23 stands.
        hub.OnRpcStreamingLoadChunkWorldDataFloor(-1, 0, 21, {1}, {2}, {true}, {floorMaterialType::BrickIndoor});
        hub.OnRpcStreamingLoadChunkWorldDataItem(-1, 0, 22, {1.5f, 2.5f}, {3.5f, 4.5f}, {"Beer", "Wrench"});
        hub.OnRpcStreamingLoadChunkWorldDataLight(-1, 0, 23, {7}, {8}, {false});
        hub.OnRpcStreamingLoadChunkWorldDataObject(2, 2, 31, {9}, {9}, {true}, {99});
        // This call carries two groups of parallel arrays, two walls and one object. Their lengths
        // are independent, so the single object is no mismatch. It replaces the object record of
        // the line before, and damage 99 becomes 40.
        hub.OnRpcStreamingLoadChunkWorldDataWallObject(2, 2, 32, {1, 2}, {3, 4}, {true, true},
                                                       {wallMaterialType::Wood, wallMaterialType::Bars}, {0.25f},
                                                       {0.75f}, {false}, {40});
    });
    EXPECT_EQ(store.allWorldDataFloor["-1,0"]->floorTypeList, List<floorMaterialType>{floorMaterialType::BrickIndoor});
    // Pins the enumerator's number, so that a change in the enum's order shows up here.
    EXPECT_EQ(static_cast<int>(floorMaterialType::BrickIndoor), 53);
    EXPECT_EQ(store.allWorldDataItem["-1,0"]->itemNameList, (List<std::string>{"Beer", "Wrench"}));
    EXPECT_EQ(store.allWorldDataItem["-1,0"]->yList, (List<float>{3.5f, 4.5f}));
    EXPECT_EQ(store.allWorldDataLight["-1,0"]->destroyedList, List<bool>{false});
    EXPECT_EQ(store.allWorldDataUnmodified["-1,0"]->chunkID, 23);
    EXPECT_EQ(store.allWorldDataWall["2,2"]->wallTypeList,
              (List<wallMaterialType>{wallMaterialType::Wood, wallMaterialType::Bars}));
    EXPECT_EQ(store.allWorldDataObject["2,2"]->damageTotalList, List<int>{40}) << "the pair replaces the object list";
    EXPECT_EQ(store.allWorldDataObject["2,2"]->xList, List<float>{0.25f});
    EXPECT_EQ(store.allWorldDataUnmodified["2,2"]->chunkID, 32);
}

}  // namespace
}  // namespace gorvanth
