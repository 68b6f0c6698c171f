// Turning the chosen code of an arbitration into the agent's top goal, and what a new goal of each kind sets up.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/ai/goals/battle_goals.h"
#include "agents/ai/goals/errand_goals.h"
#include "agents/ai/goals/flight_goals.h"
#include "agents/ai/goals/follow_goals.h"
#include "agents/ai/goals/job_goals.h"
#include "agents/ai/goals/noise_react_goal.h"
#include "agents/ai/goals/task_goals.h"
#include "agents/ai/goals/wander_goals.h"
#include "agents/ai/noise.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/stats.h"

namespace gorvanth {

namespace {

// Turns the goal code that won the arbitration into a goal object and puts it on top for the
// agent. Realise takes the target from the scratch goal of that kind, which the candidate steps
// filled beforehand, and compares it with brain->Goals[0]; a goal with the same code and target is
// left running. A new target under the same code can swap the goal quietly, while a change of code
// also runs the start effects: the opening of a battle or flight, the agentActive flag and the run
// back to position.
constexpr float kAwayFromPost = 0.4F;

// How starting a goal sets agentActive: the first two values force it, the two Away values make it
// depend on the distance to a post, and Unchanged leaves it alone. Realise applies it near its
// end, once the goal code has changed.
enum class Busy { Inactive, Active, AwayFromOrigin, AwayFromStart, Unchanged };

/// What a new goal of some kinds does before the common effects.
enum class Opening { None, Battle, FleeDanger };

/// The dialogue line of that kind, or an empty bubble when the agent has none.
void sayLine(Agent& agent, std::string kind) {
    if (agent.SayDialogue(std::move(kind)).empty()) {
        agent.Say("");
    }
}

// True when another living member of the same gang has one of the codes as its mostRecentGoalCode.
// An entry of gangMembers whose gang number differs doesn't count, nor does a crime investigator
// when skipInvestigators is set.
bool otherMemberDoes(const Agent& agent, std::initializer_list<goalType> codes, bool skipInvestigators) {
    for (const Ref<Agent> member : agent.gangMembers) {
        if (!member || member->agentID == agent.agentID || member->gang != agent.gang || member->dead()) {
            continue;
        }
        if (skipInvestigators && member->investigatingCrime) {
            continue;
        }
        for (const goalType code : codes) {
            if (member->mostRecentGoalCode == code) {
                return true;
            }
        }
    }
    return false;
}

/// A new goal of the class with the scratch goal's `key`, or none while the agent pursues one with the same.
template <class G, class Key>
Shared<G> unlessPursued(const Shared<Goal>& current, bool same, const Shared<G>& scratch, Key G::* key) {
    // The cast yields nothing when the top goal is of another class, so the key is read from a G
    // or not at all. Example: fighting agent A with A in the scratch goal gives an empty result
    // and the fight goes on; with B there, a new goal for B is returned.
    const Shared<G> kept = current.as<G>();
    if (same && kept && (*kept).*key == (*scratch).*key) {
        return {};
    }
    // A separate object is needed because later passes write into the scratch goal again and must
    // not alter the goal in use. Just the key is copied; callers copy further fields themselves.
    const Shared<G> goal = makeShared<G>();
    (*goal).*key = (*scratch).*key;
    return goal;
}

/// The goals that carry no target of their own.
Shared<Goal> plainGoal(goalType chosen, Busy& busy) {
    // Picks the class and its Busy value together. Sleep and Sit measure from the original
    // location, while Guard, Dance and the two joke kinds measure from the starting position.
    switch (chosen) {
        case goalType::Wander:
            busy = Busy::Inactive;
            return makeShared<GoalWander>();
        case goalType::Sleep:
            busy = Busy::AwayFromOrigin;
            return makeShared<GoalSleep>();
        case goalType::Sit:
            busy = Busy::AwayFromOrigin;
            return makeShared<GoalSit>();
        case goalType::DoNothing:
            busy = Busy::Active;
            return makeShared<GoalDoNothing>();
        case goalType::Idle:
            busy = Busy::Inactive;
            return makeShared<GoalIdle>();
        case goalType::Cinematic:
            busy = Busy::Inactive;
            return makeShared<GoalCinematic>();
        case goalType::Guard:
            busy = Busy::AwayFromStart;
            return makeShared<GoalGuard>();
        case goalType::Dance:
            busy = Busy::AwayFromStart;
            return makeShared<GoalDance>();
        case goalType::Joke:
            busy = Busy::AwayFromStart;
            return makeShared<GoalJoke>();
        case goalType::ListenToJokeNPC:
            busy = Busy::AwayFromStart;
            return makeShared<GoalListenToJokeNPC>();
        case goalType::WanderInOwnedProperty:
            busy = Busy::Inactive;
            return makeShared<GoalWanderInOwnedProperty>();
        case goalType::IceSkate:
            busy = Busy::Inactive;
            return makeShared<GoalIceSkate>();
        case goalType::Swim:
            busy = Busy::Inactive;
            return makeShared<GoalSwim>();
        default:
            return {};
    }
}

}  // namespace

void BrainUpdate::Realise(goalType chosen) {
    Agent& self = *agent;
    const Shared<Goal> current = brain->Goals[0];
    const bool same = current->goalCode == chosen;
    // Taken before SwitchGoal, so the openings judge by what the agent did before this switch. It
    // is a separate field from current->goalCode, and the two need not match.
    const goalType previous = self.mostRecentGoalCode;
    Shared<Goal> fresh;
    Busy busy = Busy::Unchanged;
    Opening opening = Opening::None;
    bool runBack = false;
    switch (chosen) {
        case goalType::Battle: {
            opening = Opening::Battle;
            busy = Busy::Active;
            runBack = true;
            fresh = unlessPursued(current, same, tempGoalBattle, &GoalBattle::battlingAgent);
            break;
        }
        case goalType::Flee: {
            // Flight has its own exit because it also marks hasFled and may change the default
            // goal. With the same enemy nothing happens; with a new one during a flight the goal
            // is swapped, but the effects under !same don't run again.
            const Shared<GoalFlee> goal = unlessPursued(current, same, tempGoalFlee, &GoalFlee::fleeingAgent);
            if (!goal) {
                return;
            }
            if (!same) {
                CancelSearchStaticStateIndicator();
            }
            SwitchGoal(goal);
            if (!same) {
                FlightOpening(goal->fleeingAgent, previous);
                self.agentActive = true;
                self.cantSleep = true;
                self.SetRunBackToPosition(true);
                self.hasFled = true;
                FlightDefaultGoal(goal->fleeingAgent);
            }
            return;
        }
        case goalType::FleeDanger: {
            const Shared<GoalFleeDanger> goal =
                unlessPursued(current, same, tempGoalFleeDanger, &GoalFleeDanger::danger);
            // unlessPursued copied just the danger, so the other three fields follow here. A
            // change in those alone doesn't replace a running goal, because danger is what gets
            // compared.
            if (goal) {
                goal->dangerType = tempGoalFleeDanger->dangerType;
                goal->dangerTypeCode = tempGoalFleeDanger->dangerTypeCode;
                goal->dangerPos = tempGoalFleeDanger->dangerPos;
            }
            opening = Opening::FleeDanger;
            busy = Busy::Active;
            runBack = true;
            fresh = goal;
            break;
        }
        case goalType::Follow: {
            busy = Busy::Active;
            runBack = true;
            fresh = unlessPursued(current, same, tempGoalFollow, &GoalFollow::followingAgent);
            break;
        }
        case goalType::Interact: {
            busy = Busy::Active;
            fresh = unlessPursued(current, same, tempGoalInteract, &GoalInteract::interactingAgent);
            break;
        }
        case goalType::WalkToExit: {
            // Once the agent walks to the exit, a different object or escort flag in the scratch
            // goal is not picked up until another goal has come between.
            if (same) {
                return;
            }
            const Shared<GoalWalkToExit> goal = makeShared<GoalWalkToExit>();
            goal->myObject = tempGoalWalkToExit->myObject;
            goal->escorting = tempGoalWalkToExit->escorting;
            goal->myFinalDestPosition = tempGoalWalkToExit->myFinalDestPosition;
            busy = Busy::Inactive;
            fresh = goal;
            break;
        }
        case goalType::DoJob: {
            const Shared<GoalDoJob> kept = current.as<GoalDoJob>();
            const Shared<GoalDoJob> scratch = tempGoalDoJob;
            // A job is the same when employer, code, position, agent and object all match. Sending
            // the worker to another assignedPos, for instance, makes a new goal, though without
            // start effects since the code is unchanged.
            if (same && kept && kept->workingForAgent == scratch->workingForAgent &&
                kept->curJobCode == scratch->curJobCode && kept->assignedPos == scratch->assignedPos &&
                kept->assignedAgent == scratch->assignedAgent && kept->assignedObject == scratch->assignedObject) {
                return;
            }
            const Shared<GoalDoJob> goal = makeShared<GoalDoJob>();
            goal->workingForAgent = scratch->workingForAgent;
            goal->curJob = scratch->curJob;
            goal->curJobCode = scratch->curJobCode;
            goal->assignedPos = scratch->assignedPos;
            goal->assignedAgent = scratch->assignedAgent;
            goal->assignedObject = scratch->assignedObject;
            busy = Busy::Active;
            runBack = true;
            fresh = goal;
            break;
        }
        case goalType::NoiseReact: {
            if (const Shared<GoalNoiseReact> goal =
                    unlessPursued(current, same, tempGoalNoiseReact, &GoalNoiseReact::noise)) {
                goal->noisePosition = tempGoalNoiseReact->noisePosition;
                if (!same) {
                    CancelSearchStaticStateIndicator();
                }
                SwitchGoal(goal);
                if (!same) {
                    self.agentActive = true;
                    self.goBackToPosition = true;
                }
            }
            // Runs even when the goal was kept, so a member that sets off to wander far while this
            // agent already reacts to the noise still leads to dontWalkGang. The WanderFar branch
            // makes the opposite check.
            if (self.gang != 0 && !self.investigatingCrime &&
                otherMemberDoes(self, {goalType::GetElectionResults, goalType::WanderFar}, false)) {
                self.dontWalkGang = true;
            }
            return;
        }
        case goalType::WaitForDangerEnd: {
            if (same) {
                return;
            }
            const Shared<GoalWaitForDangerEnd> goal = makeShared<GoalWaitForDangerEnd>();
            goal->danger = tempGoalWaitForDangerEnd->danger;
            busy = Busy::Active;
            fresh = goal;
            break;
        }
        case goalType::Patrol: {
            const Shared<GoalPatrol> goal =
                unlessPursued(current, same, tempGoalPatrol, &GoalPatrol::patrolPointInterest);
            if (goal) {
                goal->patrolPoint = tempGoalPatrol->patrolPoint;
            }
            busy = Busy::Inactive;
            fresh = goal;
            break;
        }
        case goalType::CuriousObject: {
            const Shared<GoalCuriousObject> goal =
                unlessPursued(current, same, tempGoalCuriousObject, &GoalCuriousObject::interest);
            if (goal) {
                goal->playfieldObject = tempGoalCuriousObject->playfieldObject;
            }
            busy = Busy::Inactive;
            fresh = goal;
            break;
        }
        case goalType::Investigate: {
            busy = Busy::Active;
            fresh = unlessPursued(current, same, tempGoalInvestigate, &GoalInvestigate::investigatePosition);
            break;
        }
        case goalType::RobotFollow: {
            busy = Busy::Active;
            fresh = unlessPursued(current, same, tempGoalRobotFollow, &GoalRobotFollow::followingAgent);
            break;
        }
        case goalType::FindFire: {
            busy = Busy::Active;
            fresh = unlessPursued(current, same, tempGoalFindFire, &GoalFindFire::fire);
            break;
        }
        case goalType::RobotClean: {
            // A robot that goes on cleaning the same object has agentActive switched on again at
            // each call, where other kept goals leave the flag as it is.
            fresh = unlessPursued(current, same, tempGoalRobotClean, &GoalRobotClean::cleaningObject);
            if (!fresh) {
                self.agentActive = true;
                return;
            }
            busy = Busy::Active;
            break;
        }
        case goalType::CommitArson: {
            busy = Busy::Active;
            fresh = unlessPursued(current, same, tempGoalCommitArson, &GoalCommitArson::arsonObject);
            break;
        }
        case goalType::Steal:
        case goalType::Bite:
        case goalType::Cannibalize:
        case goalType::GoGet:
            // These four keep their first target while the code stays the same; a new victim or
            // item is taken up after another goal has come between.
            if (same) {
                return;
            }
            fresh = ErrandGoal(chosen);
            busy = Busy::Active;
            break;
        case goalType::WanderFar:
        case goalType::GetElectionResults:
            if (!same) {
                fresh =
                    chosen == goalType::WanderFar ? NewWanderFar() : Shared<Goal>(makeShared<GoalGetElectionResults>());
                busy = Busy::Unchanged;
            }
            if (fresh) {
                CancelSearchStaticStateIndicator();
                SwitchGoal(fresh);
                // Set here and not through Busy, since the value depends on the agent:
                // GetElectionResults is active outright, while WanderFar is active for a kill or
                // rescue quest, an Assassin in a gang, or alwaysActiveWanderFar.
                self.agentActive = chosen == goalType::GetElectionResults || self.killForQuest || self.rescueForQuest ||
                                   (self.agentName() == "Assassin" && self.gang > 0) || self.alwaysActiveWanderFar;
            }
            if (self.gang != 0 && otherMemberDoes(self, {goalType::NoiseReact}, true)) {
                self.dontWalkGang = true;
            }
            return;
        default:
            if (same) {
                return;
            }
            fresh = plainGoal(chosen, busy);
            break;
    }
    // Empty either because the agent already pursues this very target or because plainGoal knows
    // no class for the code; the present goal then stays on top.
    if (!fresh) {
        return;
    }
    if (!same) {
        CancelSearchStaticStateIndicator();
    }
    SwitchGoal(fresh);
    // Just the target changed. The new goal is in place, and the opening, the cantSleep flag and
    // the run back belong to the first switch into this kind of goal.
    if (same) {
        return;
    }
    if (opening == Opening::Battle) {
        BattleOpening(tempGoalBattle->battlingAgent, previous);
    } else if (opening == Opening::FleeDanger && previous != goalType::FleeDanger && self.isPlayer == 0) {
        sayLine(self, "FleeDanger");
    }
    if (opening != Opening::None) {
        self.cantSleep = true;
    }
    switch (busy) {
        case Busy::Active:
            self.agentActive = true;
            break;
        case Busy::Inactive:
            self.agentActive = false;
            break;
        case Busy::AwayFromOrigin:
            // Strictly more than kAwayFromPost counts as away: at 0.3 from the original location
            // the agent starts inactive, at 0.5 active. The distance is taken once, at the switch,
            // so walking back doesn't clear the flag here.
            self.agentActive = distance(self.curPosition, self.originalLocation.xy()) > kAwayFromPost;
            break;
        case Busy::AwayFromStart:
            self.agentActive = distance(self.curPosition, self.startingPosition()) > kAwayFromPost;
            break;
        case Busy::Unchanged:
            break;
    }
    if (runBack) {
        self.SetRunBackToPosition(true);
    }
}

Shared<Goal> BrainUpdate::ErrandGoal(goalType chosen) {
    switch (chosen) {
        case goalType::Steal: {
            const Shared<GoalSteal> goal = makeShared<GoalSteal>();
            goal->stealingFromAgent = tempGoalSteal->stealingFromAgent;
            return goal;
        }
        case goalType::Bite: {
            const Shared<GoalBite> goal = makeShared<GoalBite>();
            goal->bitingTarget = tempGoalBite->bitingTarget;
            return goal;
        }
        case goalType::Cannibalize: {
            const Shared<GoalCannibalize> goal = makeShared<GoalCannibalize>();
            goal->cannibalizingTarget = tempGoalCannibalize->cannibalizingTarget;
            return goal;
        }
        default: {
            const Shared<GoalGoGet> goal = makeShared<GoalGoGet>();
            goal->item = tempGoalGoGet->item;
            return goal;
        }
    }
}

/// A gang leader that sets off to wander far lets its gang go first.
Shared<Goal> BrainUpdate::NewWanderFar() {
    Agent& self = *agent;
    if (self.gangLeader) {
        for (const Ref<Agent> member : self.gangMembers) {
            // Members with an employer keep their leader, and entries with another gang number are
            // left alone. This happens once per switch into WanderFar, as Realise calls it when
            // the code is new.
            if (member && member->gang == self.gang && member->agentID != self.agentID && !member->hasEmployer) {
                member->SetFollowing({});
            }
        }
    }
    return makeShared<GoalWanderFar>();
}

/// An owner or guard that fled leaves its post for good.
void BrainUpdate::FlightDefaultGoal(Ref<Agent> enemy) {
    Agent& self = *agent;
    const bool shookDown = self.oma && self.oma->shookDown();
    const bool shakenDown = enemy && enemy->statusEffects->hasTrait("Shakedowner") && self.CanShakeDown();
    // The default goal stays if it is WanderFar already, if ownerID is 0 or while the agent is
    // shrunk. It also stays after a shakedown, or when the enemy has the Shakedowner trait and
    // this agent can be shaken down, so such an owner keeps its post although it fled.
    if (self.defaultGoalCode == goalType::WanderFar || self.ownerID == 0 || self.shrunk || shookDown || shakenDown) {
        return;
    }
    self.SetDefaultGoal("WanderFar");
}

}  // namespace gorvanth

namespace gorvanth {

namespace {

bool rioterNPC(const Agent& agent) {
    return agent.isPlayer == 0 && agent.oma && agent.oma->rioter();
}

bool sideShow(const Agent& agent) {
    return rioterNPC(agent) || agent.warZoneAgent;
}

/// Rioters and war-zone fighters brawl among themselves without a fuss; zombies make none either.
bool signalsBattle(const Agent& self, const Agent& enemy) {
    // An enemy marked objectAgent gives no signal. Neither does a fight resumed after a trip, so
    // that one fight isn't announced twice.
    if (enemy.objectAgent || (self.justGotUp && self.battlingBeforeTrip)) {
        return false;
    }
    // The two tests mirror each other: a rioter attacking an ordinary NPC stays silent, and so
    // does an ordinary NPC attacking a rioter. A rioter against a player who is no warZoneAgent
    // passes both.
    if (sideShow(self) && enemy.isPlayer == 0) {
        return false;
    }
    if (sideShow(enemy) && self.isPlayer == 0) {
        return false;
    }
    // Zombies have one exception to their silence: an agent named Zombie does signal while the
    // ZombiesWelcome challenge is on.
    if (self.zombified) {
        return self.agentName() == "Zombie" && gc->challenges->contains(std::string("ZombiesWelcome"));
    }
    return true;
}

/// Whether the agent turns into its beast now; a fight may count the secret alone, a flight never does.
bool transformsNow(const Agent& self, bool secretCounts) {
    const bool werewolf = (self.oma && self.oma->secretWerewolf()) || self.originalWerewolf;
    if (!werewolf || self.isPlayer != 0 || self.zombified) {
        return false;
    }
    if (self.agentName() == "WerewolfB" && self.specialAbility != "WerewolfTransform") {
        return false;
    }
    const Shared<InvItem> ability = self.inventory->equippedSpecialAbility;
    // A missing ability counts as spent, like a count of 0. With a count of 3, the agent
    // transforms just as a secret werewolf in a fight: BattleOpening passes secretCounts as true,
    // FlightOpening as false.
    const bool spent = !ability || ability->invItemCount == 0;
    return spent || (secretCounts && self.oma && self.oma->secretWerewolf());
}

void transform(Agent& self) {
    self.statusEffects->WerewolfTransformStart();
    self.objectMult->SpecialAbility("WerewolfTransform", {});
}

}  // namespace

void BrainUpdate::BattleOpening(Ref<Agent> enemy, goalType previous) {
    Agent& self = *agent;
    // Going from Flee back to Battle continues the same quarrel, so the signal, line, noise and
    // statistics are skipped and just the transformation at the end is considered.
    if (previous != goalType::Battle && previous != goalType::Flee) {
        if (enemy && signalsBattle(self, *enemy)) {
            gc->spawnerMain->SpawnStateIndicator(agent, "StartBattle");
            self.relationships->HurtFriendCheck2(enemy);
        }
        // Cleared after signalsBattle has read it; done earlier, an agent back on its feet would
        // announce the same fight again.
        self.battlingBeforeTrip = false;
        // Without an enemy this stays empty, so the later tests of rel also guard the uses of
        // enemy.
        const Shared<Relationship> rel = enemy ? self.relationships->GetRelationship(enemy) : Shared<Relationship>();
        if (rel) {
            rel->canBeSetBack = false;
        }
        if (self.isPlayer == 0 && enemy && !enemy->objectAgent) {
            sayLine(self, "StartBattle");
        }
        if (self.agentName() == "Assassin" && self.gang >= 1) {
            self.statusEffects->RemoveStatusEffect("InvisiblePermanent", {.showText = false});
        }
        // The noise is placed at the enemy's position, not the agent's. SpawnNoise may return
        // nothing, hence the test before the agent is recorded as its playfieldObject.
        if (rel && rel->hasLOS360) {
            if (const Ref<Noise> noise = gc->spawnerMain->SpawnNoise(enemy->node()->position(), 1, agent, "",
                                                                     {.searchAgentSource = enemy})) {
                noise->playfieldObject = agent;
            }
        }
        if (rel && enemy->isPlayer >= 1) {
            // Both flags guard the player's statistics against repeats. didHostile is set on the
            // spot, so Hostiled rises by 1 no more than once while the flag stands.
            if (!rel->didAnger) {
                self.relationships->AddToAngerStat(enemy, rel);
            }
            if (!rel->didHostile) {
                rel->didHostile = true;
                gc->stats->AddToStat(enemy, "Hostiled", 1);
            }
        }
    }
    if (transformsNow(self, true)) {
        transform(self);
    }
}

void BrainUpdate::FlightOpening(Ref<Agent> enemy, goalType previous) {
    Agent& self = *agent;
    // Coming from Battle counts as a new flight here, whereas BattleOpening doesn't treat coming
    // from Flee as a new fight. An agent with hasStealingFromAgent set runs without a word.
    if (previous != goalType::Flee && self.isPlayer == 0 && enemy && !enemy->objectAgent &&
        !self.hasStealingFromAgent) {
        sayLine(self, "FleeBattle");
    }
    if (transformsNow(self, false)) {
        transform(self);
    }
}

}  // namespace gorvanth
