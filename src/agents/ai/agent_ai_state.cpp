// The agent's AI state: its default goal, its jobs, the destination of its path and a few movement switches.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/paths/seeker.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Positions closer than this count as the same destination.
constexpr float kSamePosition = 0.00001F;
constexpr float kFirstWalkToPlayer = 8;
constexpr float kJobBigDelay = 0.3F;

// clang-format off
constexpr std::string_view kGoalNames[] = {
    "None", "InitialGoal", "Battle", "Flee", "FleeDanger", "Tattle", "Follow", "Interact", "WalkToExit", "DoJob",
    "NoiseReact", "WaitForDangerEnd", "Patrol", "CuriousObject", "Investigate", "Wander", "Sleep", "DoNothing",
    "RobotFollow", "Idle", "Cinematic", "Guard", "WanderInOwnedProperty", "WanderFar", "Dance", "Joke",
    "ListenToJokeNPC", "Sit", "Steal", "IceSkate", "Swim", "Hide", "FindFire", "RobotClean", "Bite", "Cannibalize",
    "GoGet", "GetElectionResults", "CommitArson",
};

// The order matters: a name's index is cast straight to jobType, and GetCodeFromJob turns it back,
// so 2 gives "GoHere". Inserting or moving a name shifts the codes after it.
constexpr std::string_view kJobNames[] = {
    "None", "Follow", "GoHere", "Ruckus", "Attack", "LockpickDoor", "HackSomething", "UseToilet", "GetSupplies",
    "GetDrugs", "GetDrink", "UseATM",
};
// clang-format on

/// The index of the name in the table, or 0 (None).
template <std::size_t Count>
int indexOfName(const std::string_view (&names)[Count], std::string_view name) {
    // Only an exact match counts. An unknown name gives the same 0 as "None", so callers cannot
    // tell the two apart.
    for (std::size_t index = 0; index < Count; ++index) {
        if (names[index] == name) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

bool samePosition(Vec3 a, Vec3 b) {
    return distance3(a, b) < kSamePosition;
}

}  // namespace

// Goals and jobs by name

goalType Agent::GetGoalCode(std::string_view myGoal) {
    // The index in kGoalNames is the enum value, so "Flee" gives 3 and the table must keep the
    // order of goalType.
    return static_cast<goalType>(indexOfName(kGoalNames, myGoal));
}

jobType Agent::GetJobCode(std::string_view jobString) {
    return static_cast<jobType>(indexOfName(kJobNames, jobString));
}

std::string Agent::GetCodeFromJob(int jobInt) {
    // Valid codes run from 0 to 11; anything else gives an empty string, not "None".
    if (jobInt < 0 || jobInt >= static_cast<int>(std::size(kJobNames))) {
        return {};
    }
    return std::string(kJobNames[jobInt]);
}

void Agent::SetDefaultGoal(std::string myGoal) {
    // Without serverPlayer the call changes nothing at all, not even the local goal.
    if (!gc->serverPlayer) {
        return;
    }
    // Stored before the retreat below, because RetreatIndoors may call back into this method and
    // its goal has to be the one that remains.
    defaultGoal = myGoal;
    defaultGoalCode = GetGoalCode(myGoal);
    if (oma) {
        oma->setDefaultGoalCode(static_cast<int>(defaultGoalCode));
    }
    // The retreatedIndoors test limits this to one retreat and stops the recursion when
    // RetreatIndoors itself falls back to "WanderFar".
    if (gc->levelFeeling == "HarmAtIntervals" && !ghost && gc->loadComplete && myGoal == "WanderFar" &&
        !retreatedIndoors && prisonEscape == 0) {
        RetreatIndoors();
    }
    if (myGoal == "WanderFar") {
        modLeashes = 0;
        // 0 means no wander chunk has been recorded, so later calls keep the first one.
        if (gc->streamingWorld && startingChunkWander == 0) {
            startingChunkWander = startingChunk();
            startingChunkWanderReal = startingChunkReal;
        }
    }
}

void Agent::SetPreviousDefaultGoal(std::string myGoal) {
    if (myGoal != previousDefaultGoal) {
        // The code is looked up first because the move on the next line empties myGoal.
        previousDefaultGoalCode = GetGoalCode(myGoal);
        previousDefaultGoal = std::move(myGoal);
    }
}

Routine Agent::ChangeJobBig(std::string newJob) {
    co_await seconds(kJobBigDelay);
    // Runs before the move, which leaves newJob unusable for the lookup.
    jobBigCode = GetJobCode(newJob);
    jobBig = std::move(newJob);
}

Routine Agent::JobTransition() {
    jobTransitioning = true;
    co_await nextFrame();
    jobTransitioning = false;
}

// Where the path leads

void Agent::SetFinalDestPosition(Vec3 myPos) {
    finalDestPosition = myPos;
    hasFinalDestPosition = true;
    // The comparison is with the last position that counted, not the last one passed in, so many
    // tiny shifts add up until they raise newTargetPosition. The flag is only raised here, never
    // cleared.
    if (!samePosition(myPos, previousFinalDestPosition)) {
        previousFinalDestPosition = myPos;
        newTargetPosition = true;
    }
}

void Agent::SetFinalDestObject(Ref<PlayfieldObject> myObject) {
    finalDestObject = myObject;
    if (!myObject) {
        // Only the object is dropped; a destination set by position stays in force.
        hasFinalDestObject = false;
        return;
    }
    hasFinalDestObject = true;
    const Vec3 where = myObject->node()->position();
    // A move along one axis alone does not count.
    if (where.x != previousFinalDestPosition.x && where.y != previousFinalDestPosition.y) {
        // SetFinalDestPosition compares against this same field, so the two ways of setting a
        // destination share one record of what was last new.
        previousFinalDestPosition = {where.x, where.y, 0};
        newTargetPosition = true;
    }
}

void Agent::SetSimpleSmoothModifier() {
    if (!pathSeeker) {
        return;
    }
    // Non-player agents that are fighting, in a war zone or being followed get unsmoothed paths.
    // Since smooth should be the opposite of straight, equal values mean it has to be flipped.
    const bool straight = isPlayer == 0 && (warZoneAgent || inCombat || hasFollowing);
    if (pathSeeker->smooth == straight) {
        pathSeeker->smooth = !straight;
    }
}

void Agent::SetRunBackToPosition(bool runBack) {
    if (runBack) {
        runBackToPosition = true;
        return;
    }
    // Passing false does not simply clear the flag: in a HarmAtIntervals level, an agent that is
    // outdoors and not a ghost still gets true.
    runBackToPosition = gc->levelFeeling == "HarmAtIntervals" && !ghost && !gc->tileInfo->IsIndoors(curPosition);
}

Routine Agent::SetWalkingToPlayerFirstTime() {
    walkingToPlayerFirstTime = true;
    co_await seconds(kFirstWalkToPlayer);
    walkingToPlayerFirstTime = false;
    // While the flag was set, normalMask could answer 2007. The seeker keeps its last mask until
    // told otherwise, so it has to be worked out again now that the flag is clear.
    SetTraversable(curTraversable);
}

// Nothing in the game reads desires or jobs of an agent type, so none are kept.

void Agent::AddDesire(std::string /*desireName*/) {}

void Agent::AddJob(std::string /*jobName*/, int /*jobValue*/) {}

}  // namespace gorvanth
