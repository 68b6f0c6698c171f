// Goal arbitration: one pass over the candidates in a fixed order, each with its score, then the winner becomes the
// agent's top goal unless the agent already pursues it with the same target.
#include "agents/agent.h"
#include "agents/ai/arbitration.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/ai/goals/battle_goals.h"
#include "agents/ai/goals/errand_goals.h"
#include "agents/ai/goals/flight_goals.h"
#include "agents/ai/goals/follow_goals.h"
#include "agents/ai/goals/job_goals.h"
#include "agents/ai/goals/noise_react_goal.h"
#include "agents/ai/goals/wander_goals.h"
#include "agents/ai/interest.h"
#include "agents/ai/patrol_point_interest.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"

namespace gorvanth {

namespace {

// Counted in arbitration passes, not seconds: AfterChoice lowers it by at most one per pass.
constexpr int kAssassinCountdown = 10;

// The candidate goals are reused from pass to pass, so their targets are emptied first. Otherwise
// a target from the previous pass could be taken for a current one. All of them must exist by now,
// as none is tested for null.
void clearScratchGoals(BrainUpdate& driver) {
    driver.tempGoalBattle->battlingAgent = {};
    driver.tempGoalFlee->fleeingAgent = {};
    driver.tempGoalFleeDanger->danger = {};
    driver.tempGoalFleeDanger->dangerPos = {};
    driver.tempGoalFleeDanger->dangerType.clear();
    driver.tempGoalFleeDanger->dangerTypeCode = dangerStatus::None;
    driver.tempGoalFollow->followingAgent = {};
    driver.tempGoalInteract->interactingAgent = {};
    driver.tempGoalWalkToExit->myObject = {};
    driver.tempGoalDoJob->curJob.clear();
    driver.tempGoalDoJob->curJobCode = jobType::None;
    driver.tempGoalDoJob->workingForAgent = {};
    driver.tempGoalDoJob->assignedPos = {};
    driver.tempGoalDoJob->assignedAgent = {};
    driver.tempGoalDoJob->assignedObject = {};
    driver.tempGoalNoiseReact->noise = {};
    driver.tempGoalNoiseReact->noisePosition = {};
    driver.tempGoalWaitForDangerEnd->danger = {};
    driver.tempGoalPatrol->patrolPoint = {};
    driver.tempGoalPatrol->patrolPointInterest = {};
    driver.tempGoalCuriousObject->interest = {};
    driver.tempGoalCuriousObject->playfieldObject = {};
    driver.tempGoalInvestigate->investigatePosition = {};
    driver.tempGoalFindFire->fire = {};
    driver.tempGoalCommitArson->arsonObject = {};
    driver.tempGoalSteal->stealingFromAgent = {};
    driver.tempGoalBite->bitingTarget = {};
    driver.tempGoalCannibalize->cannibalizingTarget = {};
    driver.tempGoalGoGet->item = {};
    driver.tempGoalRobotFollow->followingAgent = {};
    driver.tempGoalRobotClean->cleaningObject = {};
}

}  // namespace

// The order of the steps is part of the result: atLeast and overrides accept equal scores, so a
// later candidate wins a tie against an earlier one. The overriding states come last for the same
// reason.
void BrainUpdate::GoalArbitrate() {
    curDesirability = 0;
    curDesirability2 = 0;
    highestDesirability = 0;
    clearScratchGoals(*this);
    DropCompletedGoal();

    // The pass holds the winning code, while the best score so far lives in the driver's
    // highestDesirability.
    Arbitration pass{.driver = *this, .agent = *agent};
    BattleAndFlightCandidates(pass);
    FleeDangerCandidate(pass);
    SocialErrandAndDutyCandidates(pass);
    NoiseCandidate(pass);
    WaitForDangerEndCandidate(pass);
    DefaultGoalCandidates(pass);
    OverridingStates(pass);

    // May still replace the winner, so it has to run before Realise turns the code into a goal.
    AfterChoice(pass.chosen);
    Realise(pass.chosen);
    // The hit marker is reset only at the end, so the steps above can still read it.
    agent->justHitByAgent = gc->dummyAgent;
    agent->hasJustHitByAgent = false;
}

void BrainUpdate::DropCompletedGoal() {
    if (brain->Goals.size() > 0 && brain->Goals[0]->goalStateCode == goalStatus::Completed) {
        // This copy keeps the goal alive through Terminate and its removal from the list. Only a
        // completed top goal is dropped here, not a failed one.
        const Shared<Goal> finished = brain->Goals[0];
        finished->Terminate();
        brain->Goals.remove(finished);
    }
    // Runs on every pass, whether or not a goal was just removed.
    EnsureGoal();
}

/// The search indicator and the invisibility countdown, and the boy who only wants to go.
void BrainUpdate::AfterChoice(goalType& chosen) {
    Agent& self = *agent;
    const goalType current = self.mostRecentGoalCode;
    // The new goal is not in place yet, so mostRecentGoalCode still names the old one, and a
    // difference means the agent is leaving it.
    if ((chosen != goalType::NoiseReact && current == goalType::NoiseReact) ||
        (chosen != goalType::DoJob && current == goalType::DoJob)) {
        CancelSearchStaticStateIndicator();
    }
    // The countdown runs except on the pass that leaves Battle, which instead restarts it at 10
    // for a living assassin in a gang. Ten later passes then bring it to 0, and the agent turns
    // invisible unless busy.
    if (chosen == goalType::Battle || current != goalType::Battle) {
        if (self.countdownToInvisible >= 1) {
            --self.countdownToInvisible;
            if (self.countdownToInvisible == 0 && !self.dead()) {
                const bool busy =
                    self.zombified ||
                    oneOf(chosen, {goalType::Battle, goalType::Interact, goalType::DoNothing, goalType::Cinematic}) ||
                    self.slaveOwners.size() > 0;
                if (busy) {
                    // Back to 1, so the next counting pass reaches 0 and tries again.
                    self.countdownToInvisible = 1;
                } else {
                    self.statusEffects->AddStatusEffect("InvisiblePermanent", {.showText = false});
                }
            }
        }
    } else if (!self.dead() && self.agentName() == "Assassin" && self.gang >= 1) {
        self.countdownToInvisible = kAssassinCountdown;
    }
    // Replaces the winner whatever its score.
    if (self.wantsToExit && self.agentName() == "Boy") {
        chosen = goalType::WalkToExit;
    }
}

}  // namespace gorvanth

namespace gorvanth {

// A strict test that changes nothing: an equal score gives false.
bool Arbitration::below(float score) const {
    return driver.highestDesirability < score;
}

// Does not compare scores, so a caller that wants only improvements must test first.
void Arbitration::take(float score, goalType code) {
    driver.highestDesirability = score;
    chosen = code;
}

// With a best score of 5, a candidate at 5 is taken and one at 4 is refused, leaving score and
// choice unchanged.
bool Arbitration::atLeast(float score, goalType code) {
    if (score < driver.highestDesirability) {
        return false;
    }
    take(score, code);
    return true;
}

// Accepts ties like atLeast, but also writes curDesirability, even when the candidate then loses.
bool Arbitration::overrides(float score, goalType code) {
    driver.curDesirability = score;
    if (driver.highestDesirability > score) {
        return false;
    }
    take(score, code);
    return true;
}

}  // namespace gorvanth
