// The world-object pools: what handing out takes from a pool, what a return does, and the template name of a placed
// element.
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/pools_scene.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Follows objects through the pools of a running game: handing out, returning, moving between
// pools and choosing a template name. A return is made in two calls, ResetObjectReal and then
// ResetObjectRealStreamingExtras, after which the object waits inactive on its pool's list until
// SpawnObjectReal hands it out again. Pools are looked up by template name in objectRealPoolDic.
// The tests reach them through the global gc, so a game has to be started first.
class ObjectPoolsTest : public GameTest {
protected:
    static PoolsScene& pools() { return *gc->poolsScene; }
};

TEST_F(ObjectPoolsTest, HandedOutObjectsLeaveTheirPoolAndAreMarkedToBeDestroyed) {
    startInArena();
    ASSERT_TRUE(gc->objectPools);
    const Ref<ObjectReal> first = spawnObject("Chair", at(3));
    const Ref<ObjectReal> second = spawnObject("Chair", at(5));
    const Shared<ObjectRealPool> pool = pools().objectRealPoolDic["Chair"];

    EXPECT_NE(first, second) << "two objects of one template in a level are two new instances";
    // Objects in use are not on the list, and spawning two must leave no spare behind in the pool
    // or its counters.
    EXPECT_TRUE(pool->objectRealList.empty());
    EXPECT_EQ(pool->objectIterator, 0);
    EXPECT_EQ(pool->objectCount, 0);
    for (const Ref<ObjectReal> object : {first, second}) {
        EXPECT_TRUE(object->dirtyObject);
        EXPECT_TRUE(object->dontRecycleOrDestroy);
        EXPECT_TRUE(object->mustDestroyNotRecycle);
    }
}

TEST_F(ObjectPoolsTest, AReturnedObjectWaitsOutOfSightOnceAndIsHandedOutAgain) {
    startInArena();
    const Ref<ObjectReal> chair = spawnObject("Chair", at(3));
    const Shared<ObjectRealPool> pool = pools().objectRealPoolDic["Chair"];

    pools().ResetObjectReal(chair, pool);
    // Both steps get the pool the chair came from; with another pool the chair would be stored
    // under the wrong template.
    pools().ResetObjectRealStreamingExtras(chair, pool);
    EXPECT_FALSE(chair->node()->activeSelf());
    EXPECT_FALSE(chair->dirtyObject);
    EXPECT_EQ(chair->node()->position().xy(), PoolsScene::kOutOfSight);
    EXPECT_FALSE(gc->objectRealList.contains(chair));
    EXPECT_EQ(pool->objectRealList, List<Ref<ObjectReal>>{chair});

    // The chair is moved by hand as a marker: a second return that did its work again would send
    // it back out of sight.
    chair->node()->setPositionXY(at(4));
    pools().ResetObjectReal(chair, pool);
    EXPECT_EQ(chair->node()->position().xy(), at(4)) << "a second return does nothing";

    const Ref<Node> again = pools().SpawnObjectReal("Chair", gc->gameResources->objectPrefabDic["Chair"], {at(6), 0});
    // Getting the same chair back shows that the waiting object is used before a new one is made.
    EXPECT_EQ(again->get<ObjectReal>(), chair);
    EXPECT_TRUE(chair->node()->activeSelf());
    EXPECT_EQ(chair->node()->position().xy(), at(6));
    EXPECT_TRUE(pool->objectRealList.empty());
}

TEST_F(ObjectPoolsTest, DuringALevelTransitionAReturnedObjectStaysWhereItIs) {
    startInArena();
    const Ref<ObjectReal> chair = spawnObject("Chair", at(3));
    gc->levelTransitioning = true;
    // The return still switches the chair off during a transition; what it leaves out is the move
    // out of sight.
    pools().ResetObjectReal(chair, pools().objectRealPoolDic["Chair"]);
    gc->levelTransitioning = false;
    EXPECT_FALSE(chair->node()->activeSelf());
    EXPECT_EQ(chair->node()->position().xy(), at(3));
}

TEST_F(ObjectPoolsTest, MovingAnObjectToThePoolOfItsOwnKindChangesNothing) {
    startInArena();
    const Ref<ObjectReal> chair = spawnObject("Chair", at(3));
    const Shared<ObjectRealPool> pool = pools().objectRealPoolDic["Chair"];
    pools().ResetObjectReal(chair, pool);
    pools().ResetObjectRealStreamingExtras(chair, pool);
    // Taking the chair out and putting it back could double the entry or shift the counter, so
    // both are compared with their state before the call.
    const int count = pool->objectCount;
    pools().TransferObjectRealPool(chair, "Chair", "Chair");
    EXPECT_EQ(pool->objectRealList, List<Ref<ObjectReal>>{chair});
    EXPECT_EQ(pool->objectCount, count);
}

TEST_F(ObjectPoolsTest, APlacedElementTakesTheTemplateOfItsFacingAndPlace) {
    startInArena();
    constexpr int kAllIndoors = 2;
    // The shape is fixed so that the names below depend on the row and not on how the arena was
    // built.
    gc->levelShape = kAllIndoors;
    struct Case {
        std::string_view kind;
        std::string_view dir;
        int extraVar;
        bool server;
        std::string_view expected;
    };
    // For a door the extra value picks the variant, 8 giving DoorE, but not on a client or with
    // the unknown facing X. Windows and desks go by facing: a window facing E is WindowC even with
    // 8, and a desk facing N keeps the plain name. The chair and the unlocker show kinds that stay
    // plain.
    const Case cases[] = {
        {"Door", "S", 0, true, "Door"},
        {"Door", "S", 8, true, "DoorE"},
        {"Door", "S", 8, false, "Door"},
        {"Door", "N", 1, true, "DoorF"},
        {"Door", "E", 7, true, "DoorG"},
        {"Door", "W", 10, true, "DoorH"},
        {"Door", "N", 11, true, "DoorB"},
        {"Door", "X", 8, true, "Door"},
        {"Window", "E", 8, true, "WindowC"},
        {"Window", "W", 0, true, "WindowD"},
        {"Window", "S", 1, true, "Window"},
        {"Desk", "E", 0, true, "DeskB"},
        {"Desk", "N", 0, true, "Desk"},
        {"Unlocker", "W", 0, true, "Unlocker"},
        {"LockdownWall", "E", 0, true, "LockdownWallB"},
        {"Chair", "S", 8, true, "Chair"},
    };
    for (const Case& each : cases) {
        // The method reads this flag from gc and not from an argument, so it has to be set before
        // the call in each row.
        gc->serverPlayer = each.server;
        EXPECT_EQ(pools().GetObjectPrefabName(each.kind, at(3), each.dir, each.extraVar), each.expected)
            << each.kind << " " << each.dir << " " << each.extraVar << (each.server ? "" : " on a client");
    }
    gc->serverPlayer = true;
}

}  // namespace
}  // namespace gorvanth
