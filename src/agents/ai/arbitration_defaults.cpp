// The last candidates of arbitration: the agent's default goal, the states that override everything, and the idle
// fallback that makes sure something wins.
#include "agents/agent.h"
#include "agents/ai/arbitration.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goals/errand_goals.h"
#include "agents/ai/goals/flight_goals.h"
#include "agents/ai/goals/follow_goals.h"
#include "agents/ai/goals/wander_goals.h"
#include "agents/ai/interest.h"
#include "agents/ai/patrol_point.h"
#include "agents/ai/patrol_point_interest.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kGuard = 5;
constexpr float kCurious = 3;
// Lowest of the ordinary scores, so wandering or resting replaces it, yet above 0, which keeps the
// idle fallback from firing.
constexpr float kInvestigate = 0.9F;
constexpr float kWander = 2;
constexpr float kEnragedWander = 7;
constexpr float kRest = 1.1F;
constexpr float kUnableToAct = 1000000;
// Ranks above kUnableToAct, so a robot goes on with its own goal while tripped or dizzy, and a
// cinematic does not take over from it either.
constexpr float kRobot = 10000000;
constexpr float kIdle = 1;
constexpr float kFar = 1000000;
constexpr float kCorpseAge = 3;

constexpr goalType kRestGoals[] = {goalType::Sit,  goalType::Dance, goalType::IceSkate,
                                   goalType::Swim, goalType::Joke,  goalType::ListenToJokeNPC};

bool livingAgentObject(Ref<PlayfieldObject> object) {
    // The tag is tested before the cast, so other objects never reach the agent-only check.
    if (!object || object->node()->tag != "Agent") {
        return false;
    }
    const Ref<Agent> agent = object.as<Agent>();
    return agent && !agent->dead();
}

/// A corpse that a butler bot may take away.
bool cleanable(const Agent& bot, Ref<Agent> corpse) {
    // Null is refused first, so callers may hand in the result of a failed cast. The corpse must
    // have lain for at least 3 units of deadTime and be outdoors, in a lockdown zone that the bot
    // shares.
    if (!corpse || !corpse->dead() || corpse->resurrect || corpse->FellInHole() || corpse->disappeared() ||
        corpse->deadTime < kCorpseAge || (corpse->oma && corpse->oma->bodyGuarded())) {
        return false;
    }
    if (bot.curTileData && corpse->curTileData &&
        gc->tileInfo->DifferentLockdownZones(bot.curTileData, corpse->curTileData)) {
        return false;
    }
    return !gc->tileInfo->IsIndoors(corpse->curPosition, false);
}

bool anotherBotCleans(const Agent& bot, Ref<Agent> corpse) {
    if (gc->butlerBotList.size() < 2) {
        return false;
    }
    for (const Ref<Agent> other : gc->butlerBotList) {
        // A bot's mostRecentCleaningFocus serves as its claim on a corpse; the bot asking is
        // skipped, so its own claim does not count against it.
        if (other && other != Ref<Agent>(const_cast<Agent*>(&bot)) && other->mostRecentCleaningFocus &&
            other->mostRecentCleaningFocus == Ref<PlayfieldObject>(corpse)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void BrainUpdate::DefaultGoalCandidates(Arbitration& pass) {
    Agent& self = *agent;
    // Read once, so a change of default goal made further down does not affect this pass.
    const goalType goal = self.defaultGoalCode;
    if (goal == goalType::Guard && !self.hasFled && pass.below(kGuard)) {
        pass.take(kGuard, goalType::Guard);
    }
    if (goal == goalType::Patrol && !self.hasFled && self.patrolPointInterests.size() > 0 && pass.below(kGuard)) {
        PatrolCandidate(pass);
    }
    // No score gate here, because CuriousCandidate applies one only when the agent has no interest
    // in hand.
    if ((goal == goalType::CuriousObject || goal == goalType::None) && self.interests.size() > 0) {
        CuriousCandidate(pass);
    }
    if (self.investigation >= 1 && pass.below(kInvestigate)) {
        curDesirability = kInvestigate;
        pass.take(kInvestigate, goalType::Investigate);
        tempGoalInvestigate->investigatePosition = self.investigatePosition;
    }
    if (goal == goalType::GetElectionResults && pass.below(kWander)) {
        pass.take(kWander, goalType::GetElectionResults);
    }
    if (goal == goalType::Wander && pass.below(kWander)) {
        pass.take(kWander, goalType::Wander);
    }
    self.dontWalkGang = false;
    if (goal == goalType::WanderFar && pass.below(kWander)) {
        // Rage raises the bid from 2 to 7. The branch below makes the same bid for an enraged
        // agent with another default goal, so it can leave a guard post that scored 5.
        pass.atLeast(self.enraged ? kEnragedWander : kWander, goalType::WanderFar);
    } else if (self.enraged && curDesirability < kEnragedWander) {
        pass.atLeast(kEnragedWander, goalType::WanderFar);
    }
    if (goal == goalType::WanderInOwnedProperty && pass.below(kWander)) {
        pass.take(kWander, goalType::WanderInOwnedProperty);
    }
    if (goal == goalType::Sleep && !self.hasTalkText && pass.below(kRest)) {
        // The new default takes part only from the next pass, since goal still holds Sleep and the
        // WanderInOwnedProperty test has already gone by.
        if (self.cantSleep) {
            self.SetDefaultGoal("WanderInOwnedProperty");
        } else {
            pass.take(kRest, goalType::Sleep);
        }
    }
    for (const goalType rest : kRestGoals) {
        if (goal == rest && pass.below(kRest)) {
            pass.take(kRest, rest);
        }
    }
}

void BrainUpdate::PatrolCandidate(Arbitration& pass) {
    Agent& self = *agent;
    Shared<PatrolPointInterest> match;
    for (const Shared<PatrolPointInterest> entry : self.patrolPointInterests) {
        if (entry->patrolPoint && entry->patrolPoint->pointNum == self.curPatrolPoint) {
            // No break, so the last entry with the wanted number is used when several share it.
            // Without a match the method makes no bid.
            match = entry;
        }
    }
    if (!match || !match->patrolPoint) {
        return;
    }
    curDesirability = kGuard;
    // The scratch goal is filled only when Patrol takes over, so the point stored there belongs to
    // a winning bid.
    if (pass.atLeast(kGuard, goalType::Patrol)) {
        tempGoalPatrol->patrolPointInterest = match;
        tempGoalPatrol->patrolPoint = match->patrolPoint;
    }
}

void BrainUpdate::CuriousCandidate(Arbitration& pass) {
    Agent& self = *agent;
    Shared<Interest> chosen;
    float score = 0;
    // An interest already in hand bids the full 3 without a new search. The others are compared
    // only while the best score is below 3.
    if (self.interest) {
        score = kCurious;
        chosen = self.interest;
    } else if (pass.below(kCurious)) {
        float bestValue = 0;
        for (const Shared<Interest> entry : self.interests) {
            if (livingAgentObject(entry->playfieldObject) || !entry->playfieldObject) {
                continue;
            }
            const float away = distance(self.curPosition, entry->playfieldObject->node()->position().xy());
            // A sole interest is restored to its full value, so it does not fade for lack of an
            // alternative.
            if (self.interests.size() == 1) {
                entry->interestValue = entry->interestValueMax;
            }
            // An interestValue of 10 at distance 2 gives 300 / 200 = 1.5. At distance 0.5 it gives
            // 6, which bids only 3, but bestValue keeps the 6 so that near objects are still
            // ranked among themselves.
            const float value = entry->interestValue * 30 / (away * 100);
            if (value > bestValue) {
                bestValue = value;
                score = clamp(value, 0.0F, kCurious);
                chosen = entry;
            }
        }
    }
    if (!chosen || !chosen->playfieldObject) {
        return;
    }
    curDesirability = score;
    if (pass.atLeast(score, goalType::CuriousObject)) {
        tempGoalCuriousObject->interest = chosen;
        tempGoalCuriousObject->playfieldObject = chosen->playfieldObject;
    }
}

void BrainUpdate::OverridingStates(Arbitration& pass) {
    Agent& self = *agent;
    if (self.Tripped() || self.dizzy || self.electrocuted || self.hasGettingArrestedByAgent ||
        self.relationships->joiningParty) {
        pass.overrides(kUnableToAct, goalType::DoNothing);
    }
    // The prey is chosen only if the robot goal has taken over; the same holds for the corpse
    // below.
    if (self.killerRobot && pass.overrides(kRobot, goalType::RobotFollow)) {
        ChooseRobotPrey();
    }
    if (self.butlerBot && pass.overrides(kRobot, goalType::RobotClean)) {
        ChooseCorpse();
    }
    // Tests the score and not the chosen code, because a candidate bidding 0 can win a tie at 0
    // and still leave nothing worth doing.
    if (highestDesirability == 0) {
        pass.take(kIdle, goalType::Idle);
    }
    if (gc->cinematic || self.cinematic || (gc->levelType == "Tutorial" && self.agentName() == "ResistanceLeader")) {
        pass.overrides(kUnableToAct, goalType::Cinematic);
    }
}

void BrainUpdate::ChooseRobotPrey() {
    Agent& self = *agent;
    // With fewer than two players this one is taken unchecked. With more, it stays the answer if
    // the filter below rejects them all.
    Ref<Agent> prey = gc->playerAgent;
    float best = kFar;
    if (gc->playerAgentList.size() >= 2) {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (!player || player->dead() || player->ghost || player->finishedLevel) {
                continue;
            }
            const float away = distance(self.curPosition, player->curPosition);
            if (away < best) {
                best = away;
                prey = player;
            }
        }
    }
    const float preyDistance = prey ? distance(self.curPosition, prey->curPosition) : kFar;
    for (const Ref<Agent> other : gc->agentList) {
        if (other && other->hologram && !other->disappeared()) {
            // Compared with the player's distance fixed above. The break means that only the first
            // visible hologram in the list is considered, even when a later one is nearer.
            if (distance(self.curPosition, other->curPosition) < preyDistance) {
                prey = other;
            }
            break;
        }
    }
    if (prey) {
        tempGoalRobotFollow->followingAgent = prey;
        self.SetOpponent(prey);
    }
}

void BrainUpdate::ChooseCorpse() {
    Agent& self = *agent;
    Ref<PlayfieldObject> cleaning;
    const Ref<Agent> focus = self.mostRecentCleaningFocus.as<Agent>();
    // A corpse already chosen is kept while it can still be cleaned, so the bot does not turn away
    // each time another becomes nearer.
    if (self.mostRecentCleaningFocus && self.mostRecentCleaningFocus->isAgent && cleanable(self, focus)) {
        cleaning = self.mostRecentCleaningFocus;
    } else {
        float best = kFar;
        Ref<Agent> nearest;
        for (const Ref<Agent> other : gc->agentList) {
            if (!other || other->isPlayer != 0 || !cleanable(self, other) || anotherBotCleans(self, other) ||
                other->QuestInvolvementFull()) {
                continue;
            }
            const float away = distance(self.curPosition, other->curPosition);
            if (away < best) {
                best = away;
                nearest = other;
            }
        }
        if (nearest) {
            // Records the choice for the next pass and at the same time claims the corpse, since
            // anotherBotCleans reads this field on other bots.
            self.mostRecentCleaningFocus = nearest;
            cleaning = nearest;
        }
    }
    // Written even when empty, so the scratch goal does not keep a corpse from an earlier pass.
    tempGoalRobotClean->cleaningObject = cleaning;
}

}  // namespace gorvanth
