// Replacing an agent's top goal, and the one byte that tells clients what the agent is doing.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/body/state_indicator.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"

namespace gorvanth {

namespace {

// Ties a goal's name to its code. The position in the table below supplies the byte, so a new goal
// goes at the end: inserting one earlier would shift the bytes of those behind it.
struct GoalByte {
    std::string_view name;
    goalType code;
};

/// Entry n is byte n + 1; the byte order is not the order of the codes.
constexpr GoalByte kGoalBytes[] = {
    {"Battle", goalType::Battle},
    {"Flee", goalType::Flee},
    {"FleeDanger", goalType::FleeDanger},
    {"Follow", goalType::Follow},
    {"Interact", goalType::Interact},
    {"WalkToExit", goalType::WalkToExit},
    {"DoJob", goalType::DoJob},
    {"NoiseReact", goalType::NoiseReact},
    {"WaitForDangerEnd", goalType::WaitForDangerEnd},
    {"Guard", goalType::Guard},
    {"Patrol", goalType::Patrol},
    {"CuriousObject", goalType::CuriousObject},
    {"Investigate", goalType::Investigate},
    {"Wander", goalType::Wander},
    {"WanderFar", goalType::WanderFar},
    {"Sleep", goalType::Sleep},
    {"DoNothing", goalType::DoNothing},
    {"RobotFollow", goalType::RobotFollow},
    {"Idle", goalType::Idle},
    {"Cinematic", goalType::Cinematic},
    {"WanderInOwnedProperty", goalType::WanderInOwnedProperty},
    {"Tattle", goalType::Tattle},
    {"Dance", goalType::Dance},
    {"Joke", goalType::Joke},
    {"ListenToJokeNPC", goalType::ListenToJokeNPC},
    {"Sit", goalType::Sit},
    {"Steal", goalType::Steal},
    {"IceSkate", goalType::IceSkate},
    {"Swim", goalType::Swim},
    {"FindFire", goalType::FindFire},
    {"RobotClean", goalType::RobotClean},
    {"Bite", goalType::Bite},
    {"Cannibalize", goalType::Cannibalize},
    {"GoGet", goalType::GoGet},
    {"GetElectionResults", goalType::GetElectionResults},
    {"CommitArson", goalType::CommitArson},
};

constexpr int kGoalByteCount = static_cast<int>(std::size(kGoalBytes));

/// 0 for a name outside the table.
int byteOfGoal(std::string_view goalName) {
    // Battle, the first entry, gives 1 and DoJob, the seventh, gives 7, which leaves 0 free to
    // mean no known goal.
    for (int index = 0; index < kGoalByteCount; ++index) {
        if (kGoalBytes[index].name == goalName) {
            return index + 1;
        }
    }
    return 0;
}

// The range test keeps 0, negative and too large bytes from indexing outside the table; they come
// back as None.
goalType codeOfByte(int goalByte) {
    return goalByte >= 1 && goalByte <= kGoalByteCount ? kGoalBytes[goalByte - 1].code : goalType::None;
}

}  // namespace

// Needs a goal at the top of the list already, as Goals[0] is read without a test. The new goal
// gets its agent and brain before it goes in at the top; its Activate is not called here.
void BrainUpdate::SwitchGoal(Shared<Goal> newGoal) {
    // Held, since the old goal's Terminate may clear the list it sits in.
    const Shared<Goal> previous = brain->Goals[0];
    previous->Terminate();
    brain->Goals.remove(previous);
    newGoal->agent = agent;
    newGoal->brain = brain;
    brain->Goals.insert(0, newGoal);

    agent->mostRecentGoal = newGoal->goalName;
    // A goal missing from the table keeps its name in mostRecentGoal but gets the code None, and
    // its byte is 0, which the receiving side turns into an empty name.
    agent->mostRecentGoalCode = codeOfByte(byteOfGoal(newGoal->goalName));
    // Judged by the code, so it has to follow the assignment above.
    agent->relationships->lastSawGoalSpecial =
        oneOf(agent->mostRecentGoalCode, {goalType::Battle, goalType::Flee, goalType::DoJob, goalType::RobotFollow});
    if (gc->multiplayerMode) {
        SendMostRecentGoalByte();
    }
}

void BrainUpdate::SendMostRecentGoalByte() {
    agent->setMostRecentGoalByte(byteOfGoal(agent->mostRecentGoal));
}

// Reverses the sending: byte 7 becomes DoJob, as name and code. Testing for None first keeps a
// byte of 0 from reading the entry before the table.
void BrainUpdate::RetrieveMostRecentGoalByte() {
    const int goalByte = agent->mostRecentGoalByte();
    const goalType code = codeOfByte(goalByte);
    agent->mostRecentGoalCode = code;
    agent->mostRecentGoal = code == goalType::None ? std::string() : std::string(kGoalBytes[goalByte - 1].name);
}

// SearchStatic is replaced at once, whereas a running Search only gets a flag set on its
// indicator. Other animations are left alone.
void BrainUpdate::CancelSearchStaticStateIndicator() {
    const Ref<StateIndicator> indicator = agent->stateIndicator;
    if (!indicator) {
        return;
    }
    if (indicator->curAnim == "SearchStatic") {
        gc->spawnerMain->SpawnStateIndicator(agent, "NoAnim");
    } else if (indicator->curAnim == "Search") {
        indicator->setSearchToNoAnim = true;
    }
}

}  // namespace gorvanth
