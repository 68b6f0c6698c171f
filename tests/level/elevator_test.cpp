// The elevators of a floor: which one is the start, which the exit, and what each gives the floor.
#include "level/elevator.h"

#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "level/exit_point.h"
#include "level/spawner_main.h"
#include "level/starting_point.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class ElevatorTest : public GameTest {
protected:
    Ref<Elevator> elevatorAt(Vec2 position, int extraVar) {
        const Ref<ObjectReal> object = gc->spawnerMain->spawnObjectReal(position, {}, "Elevator");
        object->extraVar = extraVar;
        runFrames(3);
        return object.as<Elevator>();
    }
};

TEST_F(ElevatorTest, AnOrdinaryElevatorIsTheStartAndMarksWherePlayersArrive) {
    startInArena("Soldier");
    const Ref<Elevator> elevator = elevatorAt(at(4), 0);
    ASSERT_TRUE(elevator);
    EXPECT_EQ(elevator->elevatorLocation(), 0);
    EXPECT_EQ(gc->elevatorDown, elevator);
    EXPECT_EQ(gc->startingPoint, elevator->myStartingPoint);
    EXPECT_TRUE(elevator->myStartingPoint->node()->activeInHierarchy());
    EXPECT_EQ(elevator->myStartingPoint->objectName(), "StartingPoint");
    EXPECT_FALSE(elevator->myStartingPoint->interactable());
}

TEST_F(ElevatorTest, AnElevatorMarkedForTheExitLeadsOutAndOffersOneButton) {
    startInArena("Soldier");
    const Ref<Elevator> elevator = elevatorAt(at(-4), 1);
    EXPECT_EQ(elevator->elevatorLocation(), 1);
    EXPECT_EQ(gc->elevatorUp, elevator);
    EXPECT_TRUE(elevator->myExitPoint->node()->activeInHierarchy());
    EXPECT_EQ(elevator->myExitPoint->objectName(), "ExitPoint");
    EXPECT_EQ(gc->exitPoint, elevator->myExitPoint);
    EXPECT_FALSE(elevator->myExitPoint->interactable());
    EXPECT_FALSE(elevator->myStartingPoint->node()->activeSelf());
    elevator->DetermineButtons();
    EXPECT_EQ(elevator->buttons, List<std::string>{"ElevatorGoUp"});
}

TEST_F(ElevatorTest, ABrokenWorldObjectLeavesTheListsAsAWreck) {
    startInArena("Soldier");
    const Ref<Elevator> elevator = elevatorAt(at(4), 0);
    const int uid = elevator->UID;
    ASSERT_TRUE(gc->objectRealList.contains(elevator));
    elevator->DestroyMe(true);
    runFor(1.5s);
    EXPECT_TRUE(elevator->destroyed());
    EXPECT_FALSE(gc->objectRealList.contains(elevator));
    EXPECT_FALSE(gc->playfieldObjectDic.contains(uid));
    EXPECT_FALSE(elevator->objectCollider && elevator->objectCollider->enabled());
    // Clients still need to know of it, so it stays among the destroyed ones whatever it shows.
    EXPECT_TRUE(gc->objectRealListWithDestroyed.contains(elevator));
    EXPECT_TRUE(elevator->node());
}

}  // namespace
}  // namespace gorvanth
