// Running from agents and danger zones, waiting a danger out, hiding, and looking for someone or something:
// searches, investigations and curiosity.
#include "agents/ai/goals/flight_goals.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/danger_rel.h"
#include "agents/ai/goals/errand_goals.h"
#include "agents/ai/goals/goal_plan.h"
#include "agents/ai/interest.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "world/objects/machines/alarm_button.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kAlarmButtonReach = 20;
// Lies above kAlarmButtonReach, so the first button that passes the other tests is accepted
// whatever its distance within reach.
constexpr float kNoButtonYet = 99999;
constexpr float kFleeNoiseVolume = 2;
constexpr float kInvestigateArrival = 1.0F;
constexpr float kSearchPointReach = 0.64F;
constexpr float kHomeReach = 0.64F;
constexpr float kCuriousArrival = 1.0F;
constexpr float kDefaultObserveDistance = 1.2F;
constexpr float kCuriousObjectWarmUp = 2;
/// A curious walk that has come no nearer for this many AI ticks (about a second) has got as near as it can.
constexpr int kCuriousStuckTicks = 10;
// A gain smaller than this counts as standing still, so jitter on the spot does not reset the
// stuck counter.
constexpr float kCuriousProgress = 0.05F;
constexpr float kSearchSpread = 6;

float lookPause() {
    return rng::range(0.5F, 1.5F);
}

float searchPause() {
    return rng::range(0.5F, 0.8F);
}

/// The nearest working alarm button of the agent's prison that nobody has pressed yet.
Ref<AlarmButton> nearestAlarmButton(const Agent& agent) {
    Ref<AlarmButton> best;
    float bestDistance = kNoButtonYet;
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<AlarmButton> button = gc->objectRealList[index].as<AlarmButton>();
        if (!button || button->objectName() != "AlarmButton") {
            continue;
        }
        const float away = distance(agent.curPosition, button->tr->position().xy());
        // The comparison is strict, so of two equally near buttons the first in the list is kept.
        // With buttons at 12, 7 and 25, the one at 12 is taken first, 7 replaces it, and 25 is
        // beyond reach.
        if (away < bestDistance && away < kAlarmButtonReach && !button->switchOn() &&
            button->prisonObject() == agent.prisoner && button->functional()) {
            best = button;
            bestDistance = away;
        }
    }
    return best;
}

// Only an UpperCruster without slave owners raises the alarm, and not against an enforcer. One
// that has already reported this pursuer, or has used a button before, simply runs.
bool mayRaiseAlarm(const Agent& agent, const Ref<Agent>& pursuer) {
    return agent.agentName() == "UpperCruster" && pursuer && !pursuer->enforcer && agent.slaveOwners.size() == 0 &&
           !agent.tattledOnAgents.contains(pursuer) && !agent.usedAlarmButton;
}

void fleeNoise(const Ref<Agent>& agent, const Ref<Agent>& source) {
    gc->spawnerMain->SpawnNoise(agent->tr->position(), kFleeNoiseVolume, {}, "Flee", {.searchAgentSource = source});
}

bool runsFar(std::string_view dangerType) {
    return oneOf(dangerType, {"Prison", "Gas", "Fire"});
}

// Gas is decided first and overrides the rest. Otherwise a free agent on a tile with a floor
// material, or an agent fleeing a Prison danger, ignores fire spewers; in the remaining cases the
// traversal stays as it was.
void fleeDangerTraversal(Agent& agent, std::string_view dangerType) {
    if (dangerType == "Gas") {
        agent.SetTraversable("NoLasers");
        return;
    }
    const Shared<TileData> tile = gc->tileInfo->GetTileData(agent.curPosition);
    if (agent.prisoner == 0 && tile && tile->floorMaterial != floorMaterialType::None) {
        agent.SetTraversable("IgnoreFireSpewer");
    } else if (dangerType == "Prison") {
        agent.SetTraversable("IgnoreFireSpewer");
    }
}

// Lists the default goals that keep an agent around one place. GoalFleeDanger swaps them for
// wandering when the danger lies in the agent's own chunk, as the agent would otherwise be drawn
// back to it.
bool restsAtHome(std::string_view defaultGoal) {
    return oneOf(defaultGoal,
                 {"Idle", "CuriousObject", "Guard", "", "Sit", "Sleep", "WanderInOwnedProperty", "DoNothing", "Swim"});
}

/// A second or third search point, drawn once more when it lies too near the points before it.
Vec2 spreadSearchPoint(const Ref<Agent>& agent, Vec2 first, const Vec2* second) {
    Vec2 point = gc->tileInfo->FindWanderLocation(agent, {.wanderInOwnedProperty = false});
    // A new draw needs both distances to be short: a point 4 from the first and 9 from the second
    // is kept. Without a second point the first alone decides. The redrawn point is taken as it
    // comes, which bounds the work to two draws.
    const bool nearFirst = distance(point, first) < kSearchSpread;
    const bool nearSecond = !second || distance(point, *second) < kSearchSpread;
    if (nearFirst && nearSecond) {
        point = gc->tileInfo->FindWanderLocation(agent, {.wanderInOwnedProperty = false});
    }
    return point;
}

/// The investigator gives up and heads home, or a cop bot roams on.
void leaveInvestigation(GoalInvestigate& goal) {
    Agent& agent = *goal.agent;
    // State 3 is what Process looks for when it checks for arrival at home. It also keeps
    // investigateSearch from coming here again, as that acts on 2, 5 and 6.
    agent.investigation = 3;
    if (agent.copBot) {
        agent.SetDefaultGoal("WanderFar");
    } else {
        plan::pathTo(goal, Vec3(agent.startingPosition()));
    }
}

/// The investigator has come home: it vanishes from the level.
void vanish(const Ref<Agent>& agent) {
    // The effect and the sound come first, while the agent is still in place to give them a
    // position.
    gc->spawnerMain->SpawnParticleEffect("Spawn", agent->tr->position());
    gc->audioHandler->Play(agent, "SpawnOnClients");
    if (agent->agentCollider) {
        agent->agentCollider->setEnabled(false);
    }
    agent->statusEffects->Disappear();
    agent->objectMult->Disappear();
    // The danger zone belongs to the agent and goes with it, but only the server destroys it.
    if (gc->serverPlayer && agent->danger) {
        agent->danger->DestroyLate();
    }
    // Frees the protected agent, which would otherwise stay marked as having a protector.
    if (agent->protectingAgent) {
        agent->protectingAgent->hasProtector = false;
    }
    agent->fakeDead = true;
    agent->DestroyLate();
}

// Moves the investigation from state 1 to state 2 on arrival. During a lockdown, a destination in
// another zone cannot be walked to, so the agent starts searching from where it stands.
void investigateArrival(GoalInvestigate& goal) {
    Agent& agent = *goal.agent;
    if (agent.pathing != 1 || agent.investigation != 1) {
        return;
    }
    const bool arrived = plan::away(agent, goal.investigatePosition) <= kInvestigateArrival;
    const bool walledOff =
        gc->lockdown && gc->tileInfo->DifferentLockdownZones(gc->tileInfo->GetTileData(agent.finalDestPosition.xy()),
                                                             gc->tileInfo->GetTileData(agent.curPosition));
    if (arrived || walledOff) {
        plan::cutStep(goal, "PathTo");
        agent.investigation = 2;
        // Using the current position makes investigateSearch, which runs next in the same tick,
        // see the agent as already at its search point and pick a new one at once.
        goal.searchPosition = Vec3(agent.curPosition);
    }
}

void investigateSearch(GoalInvestigate& goal) {
    const Ref<Agent> agent = goal.agent;
    // A zero position stands for no search point chosen yet and counts as reached.
    const bool atSearchPoint =
        goal.searchPosition == Vec3{} || plan::away(*agent, goal.searchPosition) <= kSearchPointReach;
    if (agent->investigation == 2 && atSearchPoint && goal.numSearches >= 1) {
        // A guard on sequence searches its own property, others search around the place under
        // investigation.
        const Vec2 point =
            agent->guardSequence
                ? gc->tileInfo->FindWanderLocation(agent, {.mustStayIndoors = false, .wanderInOwnedProperty = true})
                : gc->tileInfo->FindWanderLocation(
                      agent, {.wanderInOwnedProperty = false, .customPosition = goal.investigatePosition.xy()});
        plan::pathTo(goal, Vec3(point));
        plan::pause(goal, searchPause());
        goal.searchPosition = Vec3(point);
        // Guards do not use up searches, so their round does not end by this count. For others, 2
        // searches left give two more walks.
        if (!agent->guardSequence) {
            goal.numSearches -= 1;
        }
        goal.onSearch = true;
        return;
    }
    // State 6 cuts the current walk before leaving. State 5, or a count of 0 in state 2, adds the
    // way home without cutting, so the last search walk can still be finished.
    if (agent->investigation == 6) {
        plan::cutStep(goal, "PathTo");
        leaveInvestigation(goal);
    } else if (agent->investigation == 5 || (agent->investigation == 2 && goal.numSearches == 0)) {
        leaveInvestigation(goal);
    }
}

// Seeing the target dead ends the matter early. The agent needs a line of sight in its
// relationship record and the body within its vision bounds; a guard on sequence carries on
// regardless.
void investigateDeadTarget(GoalInvestigate& goal) {
    const Ref<Agent> agent = goal.agent;
    const Ref<Agent> target = agent->investigationTarget;
    if (!target || (agent->investigation != 1 && agent->investigation != 2) || !target->dead() ||
        agent->guardSequence) {
        return;
    }
    const Shared<Relationship> record = agent->relationships->GetRelationship(target);
    if (record && record->HasLOS("") && agent->movement->InVisionBoundsAgent(target)) {
        plan::cutStep(goal, "PathTo");
        leaveInvestigation(goal);
    }
}

}  // namespace

// From an agent

void GoalFlee::Activate() {
    Goal::Activate();
    agent->inFleeCombat = true;
    agent->SetOpponent(fleeingAgent);
    // Raising the alarm replaces running: with a suitable button the tattle step is the whole
    // plan, otherwise the agent runs and then turns round.
    bool tattles = false;
    if (mayRaiseAlarm(*agent, fleeingAgent)) {
        if (const Ref<AlarmButton> button = nearestAlarmButton(*agent)) {
            auto tattle = makeShared<GoalTattle>();
            tattle->alarmButton = button;
            tattle->fleeingAgent = fleeingAgent;
            plan::add(*this, tattle);
            tattles = true;
        }
    }
    // A fleeing mayor calls every agent flagged as its guard to follow it.
    if (agent->isMayor) {
        for (int index = 0; index < gc->agentList.size(); ++index) {
            const Ref<Agent> guard = gc->agentList[index];
            if (guard && guard->guardingMayor) {
                guard->SetFollowing(agent);
            }
        }
    }
    if (!tattles) {
        plan::pathTo(*this, Vec3(gc->tileInfo->FindFleeAgentLocation(agent, fleeingAgent)));
        plan::add(*this, makeShared<GoalRotate180>());
    }
    if (!agent->fleeDontMakeNoise) {
        gc->spawnerMain->SpawnStateIndicator(agent, "Flee");
        fleeNoise(agent, fleeingAgent);
    }
    agent->SetTraversable("AttackFlee");
}

void GoalFlee::Process() {
    plan::run(*this);
    // Set again after the steps have run, so a different value left by one of them does not last
    // beyond this tick.
    agent->inFleeCombat = true;
    agent->SetOpponent(fleeingAgent);
}

// Clears the opponent and combat flag that Process keeps renewing; otherwise the agent would still
// count as fleeing this opponent.
void GoalFlee::Terminate() {
    plan::dropAll(*this);
    agent->SetTraversable("Normal");
    agent->inFleeCombat = false;
    agent->SetOpponent({});
}

// From a danger zone

void GoalFleeDanger::Activate() {
    Goal::Activate();
    fleeDangerTraversal(*agent, dangerType);
    Vec2 destination = gc->tileInfo->FindFleeDangerLocation(agent, danger, runsFar(dangerType));
    // Getting its own position back means the agent has nowhere to flee to. For Prison, Gas and
    // Fire it then heads for a random outdoor place, since staying would leave it in the danger.
    if (destination == agent->curPosition && runsFar(dangerType)) {
        destination = gc->tileInfo->FindWanderLocation(
            agent, {.mustStayIndoors = false, .mustBeOutdoors = true, .wanderInOwnedProperty = false});
    }
    plan::pathTo(*this, Vec3(destination));
    plan::add(*this, makeShared<GoalRotate180>());
    gc->spawnerMain->SpawnStateIndicator(agent, "Flee");
    // Without a danger, or with a Prison one, the agent runs but makes no noise and keeps its
    // default goal.
    if (!danger || danger->dangerType == "Prison") {
        return;
    }
    // An agent without an owner, targeted in its own chunk, gives up its resting goal for good and
    // wanders from then on.
    if (danger->dangerType == "Targeted" && agent->ownerID == 0 && agent->startingChunk() == danger->startingChunk &&
        gc->levelShape == 0 && restsAtHome(agent->defaultGoal)) {
        agent->SetDefaultGoal("WanderFar");
    }
    // A slave running from its Slavemaster's danger stays silent. Others make a noise with
    // themselves as the source, whereas GoalFlee names the pursuer.
    const bool slaveFromMaster =
        agent->agentName() == "Slave" && danger->agent && danger->agent->agentName() == "Slavemaster";
    if (!slaveFromMaster) {
        fleeNoise(agent, agent);
    }
}

void GoalFleeDanger::Process() {
    plan::run(*this);
}

void GoalFleeDanger::Terminate() {
    plan::dropAll(*this);
    // Resets the agent's record of this danger to unseen, so an ended flight does not leave it
    // marked as noticed.
    for (int index = 0; index < agent->dangerRels.size(); ++index) {
        const Shared<DangerRel> rel = agent->dangerRels[index];
        if (rel && rel->myDanger == danger) {
            rel->seen = false;
        }
    }
    // Has to come before dangerType is overwritten below, or the Gas and Prison cases could no
    // longer be recognised.
    if (dangerType == "Gas" || dangerType == "Prison") {
        agent->SetTraversable("Normal");
    }
    dangerTypeCode = dangerStatus::Stop;
    dangerType = "Stop";
}

void GoalWaitForDangerEnd::Activate() {
    Goal::Activate();
}

void GoalWaitForDangerEnd::Process() {
    const Shared<Goal> self(this);
    Goal::Process();
    brain->ProcessSubgoals(self);
    // The agent keeps facing the danger while it lasts.
    if (danger) {
        agent->movement->RotateToPosition(danger->tr->position());
    }
}

void GoalWaitForDangerEnd::Terminate() {
    plan::dropAll(*this);
}

// Hiding

void GoalHide::Activate() {
    Goal::Activate();
    agent->SetTraversable("Normal");
}

// The hiding place is given up once a hated agent stands on a tile with the same prison and chunk
// numbers. One such enemy is enough, and enemies without a tile are passed over.
void GoalHide::Process() {
    Goal::Process();
    const Shared<TileData> mine = gc->tileInfo->GetTileData(agent->curPosition);
    if (!mine) {
        return;
    }
    const List<Ref<Agent>>& hated = agent->relationships->hateList;
    for (int index = 0; index < hated.size(); ++index) {
        const Ref<Agent> enemy = hated[index];
        if (!enemy) {
            continue;
        }
        const Shared<TileData> theirs = gc->tileInfo->GetTileData(enemy->curPosition);
        if (theirs && theirs->prison == mine->prison && theirs->chunkID == mine->chunkID) {
            SetGoalState("Completed");
            return;
        }
    }
}

void GoalHide::Terminate() {
    plan::dropAll(*this);
}

// Looking for someone

void GoalSearch::Activate() {
    Goal::Activate();
    Vec2 first;
    if (searchType != "Whodunit") {
        first = gc->tileInfo->FindSearchLocation(agent, searchObject.as<Agent>());
        plan::pathTo(*this, Vec3(first));
    }
    Vec2 second = gc->tileInfo->FindWanderLocation(agent, {.wanderInOwnedProperty = false});
    if (distance(second, first) < kSearchSpread) {
        second = gc->tileInfo->FindWanderLocation(agent, {.wanderInOwnedProperty = false});
    }
    plan::pathTo(*this, Vec3(second));
    plan::pathTo(*this, Vec3(spreadSearchPoint(agent, first, &second)));
}

void GoalSearch::Process() {
    plan::run(*this);
    if (agent->pathing != 1 || !searchObject) {
        return;
    }
    bool seen = false;
    // Agents are judged by the line of sight in the relationship record, so one without a record
    // counts as unseen. Objects are checked directly through movement.
    if (const Ref<Agent> wanted = searchObject.as<Agent>(); wanted && searchObject->go->tag == "Agent") {
        const Shared<Relationship> record = agent->relationships->GetRelationship(wanted);
        seen = record && record->HasLOS("");
    } else {
        seen = agent->movement->HasLOSObjectNormal(searchObject);
    }
    if (seen) {
        // Cutting the Search step from the parent can let go of this very goal, so a reference is
        // held until the method returns.
        const Shared<Goal> self(this);
        if (const Shared<Goal> parent = parentGoal.lock()) {
            plan::cutStep(*parent, "Search");
        }
    }
}

void GoalSearch::Terminate() {
    plan::dropAll(*this);
}

// Investigating a place, then leaving the level

void GoalInvestigate::Activate() {
    Goal::Activate();
    // The plan depends on how far the investigation had come: state 1 visits the place, 2 and 3
    // lead to the starting position, 9 follows the assigned agent. Other states plan no steps.
    switch (agent->investigation) {
        case 1:
            plan::pathTo(*this, investigatePosition);
            plan::rotateToPosition(*this, investigatePosition);
            plan::pause(*this, lookPause());
            break;
        case 2:
        case 3:
            plan::pathTo(*this, Vec3(agent->startingPosition()));
            break;
        case 9:
            plan::pathToAgent(*this, agent->assignedAgent);
            break;
        default:
            break;
    }
    agent->SetTraversable("AttackFlee");
}

// The order of the helpers matters. Arrival can set state 2, which the search uses in the same
// tick, and the test for home comes last, after any of them may have set state 3.
void GoalInvestigate::Process() {
    plan::run(*this);
    investigateArrival(*this);
    investigateSearch(*this);
    investigateDeadTarget(*this);
    if (agent->investigation == 3 && plan::away(*agent, agent->startingPosition()) <= kHomeReach) {
        agent->investigation = 4;
        SetGoalState("Completed");
        vanish(agent);
        // The agent is on its way to destruction, so nothing more may be done with it.
        return;
    }
    // Once the assigned agent is gone or dead there is nobody to follow, and the former default
    // goal returns.
    if (agent->investigation == 9 && (!agent->assignedAgent || agent->assignedAgent->dead())) {
        agent->SetDefaultGoal(agent->previousDefaultGoal);
    }
}

void GoalInvestigate::Terminate() {
    plan::dropAll(*this);
}

// Curiosity

void GoalCurious::Activate() {
    Goal::Activate();
    plan::pathTo(*this, curiousPosition);
    plan::rotateToPosition(*this, curiousPosition);
    plan::pause(*this, lookPause());
}

void GoalCurious::Process() {
    plan::run(*this);
    // Closeness has to go with a clear view, as a wall may lie between. Cutting only the walk
    // leaves the turn and the pause to follow.
    if (agent->pathing == 1 && plan::away(*agent, curiousPosition) <= kCuriousArrival &&
        agent->movement->HasLOSPositionNormal(curiousPosition)) {
        plan::cutStep(*this, "PathTo");
    }
}

void GoalCurious::Terminate() {
    plan::dropAll(*this);
}

void GoalCuriousObject::Activate() {
    Goal::Activate();
    plan::usualTraversal(*agent);
    plan::pathTo(*this, Vec3(gc->tileInfo->FindCuriousObjectLocation(playfieldObject)));
    plan::rotateToObject(*this, playfieldObject);
    plan::pause(*this, lookPause());
    agent->interest = interest;
    // Starting at the largest float makes the first measured distance count as progress.
    closestApproach = std::numeric_limits<float>::max();
    ticksWithoutProgress = 0;
}

void GoalCuriousObject::Process() {
    Goal::Process();
    // Until the level has run this long the steps are not processed, so the walk does not begin.
    if (gc->timeSinceLoad < kCuriousObjectWarmUp) {
        return;
    }
    const Shared<Goal> self(this);
    brain->ProcessSubgoals(self);
    brain->ReactivateIfFailed(self);
    if (agent->pathing == 2) {
        plan::dropAll(*this);
        // Dropping the interest keeps the agent from choosing the same object again after its path
        // came to nothing.
        agent->interests.remove(interest);
    }
    if (agent->pathing != 1 || !playfieldObject) {
        return;
    }
    SettleWhereStuck();
    // SettleWhereStuck may have ended the walk, so pathing is read again before going on.
    if (agent->pathing != 1) {
        return;
    }
    // An observe distance of 0 means that the object sets none, and 1.2 applies.
    const float reach =
        playfieldObject->observeDistance == 0 ? kDefaultObserveDistance : playfieldObject->observeDistance;
    if (distance(agent->curPosition, playfieldObject->tr->position().xy()) > reach) {
        return;
    }
    // An object that blocks view can hide itself from the sight test, so being within reach is
    // enough for it.
    if (agent->movement->HasLOSObject360(playfieldObject) || playfieldObject->blocksView) {
        plan::cutStep(*this, "PathTo");
    }
    if (plan::hurriesHome(*agent)) {
        agent->SetTraversable("Normal");
        agent->SetRunBackToPosition(false);
        agent->goBackToPosition = false;
    }
}

// Ends a walk that no longer gets nearer. With a closest approach of 3.00, a distance of 2.97 is
// no progress and 2.90 is, which resets the count. On the tenth tick in a row without progress the
// agent either looks from where it stands or drops the object.
void GoalCuriousObject::SettleWhereStuck() {
    const float away = distance(agent->curPosition, playfieldObject->tr->position().xy());
    if (away < closestApproach - kCuriousProgress) {
        closestApproach = away;
        ticksWithoutProgress = 0;
        return;
    }
    if (++ticksWithoutProgress < kCuriousStuckTicks ||
        !SubGoals.any([](const Shared<Goal>& step) { return step->goalName == "PathTo"; })) {
        // Without a walking step left the agent is already turning or pausing, and standing still
        // is then expected.
        return;
    }
    if (agent->movement->HasLOSObject360(playfieldObject)) {
        plan::cutStep(*this, "PathTo");
    } else {
        plan::dropAll(*this);
        agent->interests.remove(interest);
    }
}

// Setting the value to 0 marks the object as having been looked at, however the goal ended. The
// interest can be empty, while the agent's own reference is cleared in either case.
void GoalCuriousObject::Terminate() {
    plan::dropAll(*this);
    if (interest) {
        interest->interestValue = 0;
    }
    agent->interest = {};
}

}  // namespace gorvanth
