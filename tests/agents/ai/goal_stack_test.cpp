// The goal stack on a real agent's brain: how a plan steps on, fails and is cleared.
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// A step that counts what is done to it.
class CountingGoal : public Goal {
public:
    // Steps carry goalType::None, so these tests tell them apart by name or by pointer, not by
    // type code.
    explicit CountingGoal(std::string name) : Goal(std::move(name), goalType::None) {}
    // The base version still runs, so the counter is added to a goal's ordinary behaviour instead
    // of replacing it.
    void Activate() override {
        Goal::Activate();
        ++activations;
    }
    void Process() override {
        Goal::Process();
        ++processings;
    }
    // Unlike Activate and Process, this override does not call the base, so terminating a step
    // here does nothing but count.
    void Terminate() override { ++terminations; }

    int activations = 0;
    int processings = 0;
    int terminations = 0;
};

class GoalStackTest : public GameTest {
protected:
    // The parent gets its brain by hand and is not put in the brain's Goals. The tests pass it to
    // the brain's methods themselves.
    void SetUp() override {
        player = startInArena();
        brain = player->brain;
        parent = makeShared<CountingGoal>("Parent");
        parent->brain = brain;
    }

    // Adds the step behind those the parent already has, so the order of calls is the order of the
    // plan and index 0 is the running step. The typed pointer is returned so that a test can read
    // the counters.
    Shared<CountingGoal> step(std::string name) {
        const Shared<CountingGoal> goal = makeShared<CountingGoal>(std::move(name));
        brain->AddSubgoal(parent, goal);
        return goal;
    }

    Ref<Agent> player;
    Ref<Brain> brain;
    Shared<CountingGoal> parent;
};

TEST_F(GoalStackTest, AnEmptyPlanCompletesUnlessTheGoalIsABaseGoal) {
    brain->ProcessSubgoals(parent);
    EXPECT_EQ(parent->goalStateCode, goalStatus::Completed);
    // The same empty plan now has to take the state from Completed back to Active, because a base
    // goal does not end when it runs out of steps.
    parent->baseGoal = true;
    brain->ProcessSubgoals(parent);
    EXPECT_EQ(parent->goalState, "Active");
}

TEST_F(GoalStackTest, AFinishedStepIsTerminatedOnceAndTheNextRunsInTheSameCall) {
    const Shared<CountingGoal> first = step("First");
    const Shared<CountingGoal> second = step("Second");
    // States are set after adding, since a step that has just been added is Inactive. Both are
    // finished before the first call: that call terminates and drops First, then processes Second
    // once. Second stays in the list until the next call, so the plan's size goes 2, 1, 0.
    second->SetGoalState("Completed");
    first->SetGoalState("Completed");
    // Starting from Failed shows that the Active checked below was written by ProcessSubgoals and
    // is not a leftover.
    parent->SetGoalState("Failed");

    brain->ProcessSubgoals(parent);
    EXPECT_EQ(first->terminations, 1);
    EXPECT_EQ(second->processings, 1);
    EXPECT_EQ(parent->SubGoals.size(), 1);
    EXPECT_EQ(parent->goalStateCode, goalStatus::Active);

    brain->ProcessSubgoals(parent);
    EXPECT_EQ(second->terminations, 1);
    EXPECT_EQ(parent->SubGoals.size(), 0);
    EXPECT_EQ(parent->goalStateCode, goalStatus::Completed);
}

TEST_F(GoalStackTest, AFailedFirstStepReactivatesTheParent) {
    const Shared<CountingGoal> first = step("First");
    // The step has not failed yet, so this call must leave the count at 0. The same call after the
    // failure raises it to 1.
    brain->ReactivateIfFailed(parent);
    EXPECT_EQ(parent->activations, 0);
    first->SetGoalState("Failed");
    brain->ReactivateIfFailed(parent);
    EXPECT_EQ(parent->activations, 1);
}

TEST_F(GoalStackTest, TypeOperationsTerminateEveryMatchButRemoveOnlyTheFirst) {
    const Shared<CountingGoal> a = step("PathTo");
    const Shared<CountingGoal> b = step("Pause");
    const Shared<CountingGoal> c = step("PathTo");
    // The plan is PathTo, Pause, PathTo. Terminating reaches both walks but takes nothing out of
    // the list; removing then drops index 0 alone, which leaves Pause and the second PathTo at
    // index 1.
    brain->TerminateSubgoalType(parent, "PathTo");
    brain->RemoveSubgoalType(parent, "PathTo");
    EXPECT_EQ(a->terminations, 1);
    EXPECT_EQ(c->terminations, 1);
    EXPECT_EQ(b->terminations, 0);
    ASSERT_EQ(parent->SubGoals.size(), 2);
    EXPECT_EQ(parent->SubGoals[1], Shared<Goal>(c));
}

// Running means first in the list here: no step has been processed before the removal, yet First
// is terminated and Second is dropped without it.
TEST_F(GoalStackTest, RemovingAllTerminatesOnlyTheRunningStep) {
    const Shared<CountingGoal> running = step("First");
    const Shared<CountingGoal> queued = step("Second");
    brain->RemoveAllSubgoals(parent);
    EXPECT_EQ(running->terminations, 1);
    EXPECT_EQ(queued->terminations, 0);
    EXPECT_EQ(parent->SubGoals.size(), 0);
}

TEST_F(GoalStackTest, ReAddingAnActiveStepMakesItActivateAgain) {
    const Shared<CountingGoal> first = step("First");
    brain->ProcessSubgoals(parent);
    EXPECT_EQ(first->activations, 1);
    // The same object goes out and back in. Its state is Inactive afterwards, and that is what
    // makes the next pass activate it again; had it stayed Active, the count would remain 1.
    brain->RemoveSubgoal(parent, first);
    brain->AddSubgoal(parent, first);
    EXPECT_EQ(first->goalState, "Inactive");
    brain->ProcessSubgoals(parent);
    EXPECT_EQ(first->activations, 2);
    // The link to the parent is weak and has to be locked before use, so a step does not keep its
    // parent alive.
    EXPECT_EQ(first->parentGoal.lock(), Shared<Goal>(parent));
}

// The state is held twice, as text and as code. A name without a code rewrites the text alone, so
// code that reads goalStateCode still sees the last known state, here Active.
TEST_F(GoalStackTest, AnUnknownStateNameChangesOnlyTheText) {
    parent->SetGoalState("Active");
    parent->SetGoalState("Resting");
    EXPECT_EQ(parent->goalState, "Resting");
    EXPECT_EQ(parent->goalStateCode, goalStatus::Active);
}

TEST_F(GoalStackTest, SearchesByNameFollowTheRunningStepOrTheWholeTree) {
    const Shared<CountingGoal> first = step("First");
    step("Second");
    const Shared<CountingGoal> deep = makeShared<CountingGoal>("Deep");
    // Deep hangs under the second step, not the running one. HasGoal therefore misses it, while
    // HasGoalDeep searches the other branches too.
    brain->AddSubgoal(parent->SubGoals[1], deep);
    EXPECT_TRUE(brain->HasGoal(parent, "First"));
    EXPECT_FALSE(brain->HasGoal(parent, "Deep"));
    EXPECT_TRUE(brain->HasGoalDeep(parent, "Deep"));
    (void)first;
}

TEST(GoalListTest, BareListsOfGoalsAreKeptByName) {
    List<Shared<Goal>> goals;
    // An empty list has no parent whose state could change, so the result comes back as text.
    EXPECT_EQ(Brain::ProcessSubgoals2(goals), "Completed");
    Brain::AddSubgoal2(goals, "Wander");
    Brain::AddSubgoal2(goals, "Sleep");
    Brain::AddSubgoal2(goals, "Wander");
    EXPECT_EQ(Brain::ProcessSubgoals2(goals), "Active");
    EXPECT_EQ(goals[1]->goalState, "Inactive");
    EXPECT_EQ(Brain::GetSubgoal2(goals), "Wander");
    EXPECT_TRUE(Brain::HasGoal2(goals, "Wander"));

    goals[0]->SetGoalState("Failed");
    // These five calls leave the list as it is: three goals, the first of them still Failed.
    Brain::ReactivateIfFailed2(goals);
    Brain::ActivateIfInactive2(goals);
    Brain::TerminateSubgoal2(goals);
    Brain::CreateSubgoalArray2(goals);
    Brain::DestroySubgoalArray2(goals);
    ASSERT_EQ(goals.size(), 3);
    EXPECT_EQ(goals[0]->goalStateCode, goalStatus::Failed);

    // Only the first match goes, so Wander, Sleep, Wander becomes Sleep, Wander. A name that is
    // not in the list changes nothing.
    Brain::RemoveSubgoal2(goals, "Wander");
    ASSERT_EQ(goals.size(), 2);
    EXPECT_EQ(Brain::GetSubgoal2(goals), "Sleep");
    EXPECT_EQ(goals[1]->goalName, "Wander");
    Brain::RemoveSubgoal2(goals, "Missing");
    EXPECT_EQ(goals.size(), 2);

    Brain::RemoveAllSubgoals2(goals);
    EXPECT_EQ(goals.size(), 0);
    // On an empty list these three throw, whereas ProcessSubgoals2 answers Completed. A caller has
    // to check the size before using them.
    EXPECT_ANY_THROW(Brain::GetSubgoal2(goals));
    EXPECT_ANY_THROW(Brain::RemoveAllSubgoals2(goals));
    EXPECT_ANY_THROW(Brain::ActivateIfInactive2(goals));
}

}  // namespace
}  // namespace gorvanth
