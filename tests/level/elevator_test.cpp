// The elevators of a floor: which one is the start, which the exit, and what each gives the floor.
#include "level/elevator.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "hud/widgets/talk_text.h"
#include "hud/world_space_gui.h"
#include "level/exit_point.h"
#include "level/spawner_main.h"
#include "level/starting_point.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Puts an elevator into a running level. Its extraVar tells it what to be: in these tests 0 makes
// it the start and 1 the exit.
class ElevatorTest : public GameTest {
protected:
    Ref<Elevator> elevatorAt(Vec2 position, int extraVar) {
        const Ref<ObjectReal> object = gc->spawnerMain->spawnObjectReal(position, {}, "Elevator");
        // Set before the three frames run, so that the elevator has its role by the time it is
        // handed back.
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
    // The floor's starting point is now the one this elevator carries, not one placed elsewhere.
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
    // An elevator carries both points; as the exit, it has its starting point switched off.
    EXPECT_FALSE(elevator->myStartingPoint->node()->activeSelf());
    // The button list is filled by this call, and the whole list is compared, so an extra button
    // would fail too.
    elevator->DetermineButtons();
    EXPECT_EQ(elevator->buttons, List<std::string>{"ElevatorGoUp"});
}

// With the run's objective unfinished the first press of the exit elevator only warns, in red; the second leaves.
// Talking to the elevator again brings the warning back.
TEST_F(ElevatorTest, AnUnfinishedBigQuestWarnsOnceBeforeThePlayerLeaves) {
    startGame({.character = "Soldier"});
    const Ref<Agent> player = goToNextFloor();
    const Ref<Elevator> exit = gc->elevatorUp;
    ASSERT_TRUE(exit);
    // With the floor itself marked complete, the big quest is what remains unfinished.
    gc->quests->floorComplete = true;
    ASSERT_FALSE(player->bigQuest.empty());
    // Without a big quest still running there would be no warning to look for, so the test stops
    // here and shows the quest's status.
    ASSERT_TRUE(exit->BigQuestRunning(player)) << gc->sessionData->bigQuestStatusGame[0];
    const std::string warning = gc->nameDB->GetName("BigQuestIncomplete2", "Interface");
    // The first talk is ended after its warning. The second is left open, so the press after the
    // loop is the second one within that talk.
    for (int talk = 0; talk < 2; ++talk) {
        exit->Interact(player);
        // Talking again has put the first button set back, which is why the next press warns
        // instead of leaving.
        EXPECT_FALSE(exit->showingSecondButtonSet);
        exit->PressedButton("ElevatorGoUp");
        EXPECT_TRUE(exit->showingSecondButtonSet);
        EXPECT_FALSE(player->finishedLevelImmediate) << "the first press only warns";
        const std::string shown = player->worldSpaceGUI->objectNameDisplayText->text;
        EXPECT_NE(shown.find("<color=red>" + warning + "</color>"), std::string::npos) << shown;
        if (talk == 0) {
            exit->StopInteraction();
        }
    }
    // The second button set is still showing from the last warning, so this press goes through.
    exit->PressedButton("ElevatorGoUp");
    EXPECT_TRUE(player->finishedLevelImmediate);
}

// An elevator can be broken by one hard hit but never destroyed, and the start elevator leads nowhere.
TEST_F(ElevatorTest, OneHitOfAHundredBreaksAnElevatorAndTheStartOneWillNotGoDown) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Elevator> elevator = elevatorAt(at(4), 0);
    // The two hits sit on either side of the limit: 99 leaves the elevator working and 100 breaks
    // it.
    elevator->DamagedObject(player, 99);
    EXPECT_TRUE(elevator->functional());
    elevator->DamagedObject(player, 100);
    EXPECT_FALSE(elevator->functional());
    EXPECT_TRUE(elevator->cantBeDestroyed);
    // Even broken, the elevator still answers when spoken to, and the refusal appears as the
    // player's own line.
    elevator->Interact(player);
    EXPECT_EQ(player->talkText->TextString(), gc->nameDB->GetName("NA_ElevatorWontGoDown", "Dialogue"));
}

TEST_F(ElevatorTest, ABrokenWorldObjectLeavesTheListsAsAWreck) {
    startInArena("Soldier");
    const Ref<Elevator> elevator = elevatorAt(at(4), 0);
    // Noted beforehand, to look the elevator up by number once it is destroyed.
    const int uid = elevator->UID;
    // Makes sure it was listed to begin with, or its absence later would prove nothing.
    ASSERT_TRUE(gc->objectRealList.contains(elevator));
    elevator->DestroyMe(true);
    runFor(1.5s);
    EXPECT_TRUE(elevator->destroyed());
    EXPECT_FALSE(gc->objectRealList.contains(elevator));
    EXPECT_FALSE(gc->playfieldObjectDic.contains(uid));
    // The collider may be gone or merely switched off; either way it no longer blocks anything.
    EXPECT_FALSE(elevator->objectCollider && elevator->objectCollider->enabled());
    // Clients still need to know of it, so it stays among the destroyed ones whatever it shows.
    EXPECT_TRUE(gc->objectRealListWithDestroyed.contains(elevator));
    // The node outlives the destruction, and that is the wreck left standing.
    EXPECT_TRUE(elevator->node());
}

}  // namespace
}  // namespace gorvanth
