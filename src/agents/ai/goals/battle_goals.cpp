// Fighting: the battle with its engagement, its searches for a lost enemy and its combat drug, and the bite and
// feed of the creatures that do so.
#include "agents/ai/goals/battle_goals.h"

#include "agents/agent.h"
#include "agents/ai/goals/goal_plan.h"
#include "agents/ai/noise.h"
#include "agents/combat.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "level/building/level_seed.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "world/objects/machines/alarm_button.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kLastSeenReach = 0.64F;
constexpr float kSearchFarEnough = 6;
// Also marks a fresh hunt: while numSearches still equals this, drawSearchPoint looks for the
// enemy, and on later searches it merely wanders.
constexpr int kFullSearches = 3;
constexpr int kFewestDrugTicks = 5;
constexpr int kMostDrugTicks = 15;
constexpr int kUptownTheme = 4;
constexpr float kLockdownAboutToEnd = 5;
constexpr float kFeedReach = 0.8F;
constexpr float kApproachFrom = 0.64F;
constexpr float kGiveUpFeedTicks = 50;

float facing(const Agent& agent) {
    return agent.tr->rotation();
}

bool isDangerousObjectAgent(const Ref<Agent>& target) {
    return target && target->objectAgent && target->assignedObjectReal &&
           target->assignedObjectReal->dangerousAttackable;
}

/// The fight is steered by a remote player's client, which says when to stop.
bool clientControlled(const Agent& agent) {
    // Needs agent.opponent, which GoalCombatEngage sets and clears, so this is false whenever no
    // opponent is set.
    const Ref<Agent> opponent = agent.opponent;
    return gc->multiplayerMode && opponent && opponent->isPlayer != 0 && !opponent->localPlayer &&
           !opponent->invisible && agent.objectMultPlayfield && agent.objectMultPlayfield->clientHasControl;
}

/// After some ticks of fighting, an agent that carries a drug takes it; the same agent on the same floor always
/// gets the same one.
void takeCombatDrug(GoalBattle& goal) {
    Agent& agent = *goal.agent;
    const Ref<Agent> opponent = agent.opponent;
    if (!agent.combat->canTakeDrugs || gc->oneTimeVersion || !opponent || opponent->objectAgent) {
        return;
    }
    // Only ticks against an opponent that is not an object agent are counted. With a threshold of
    // 5 the drug is taken on the sixth such tick, and combatTookDrugs then rules out a second one.
    goal.timeInCombat += 1;
    if (agent.oma->combatTookDrugs() || goal.timeInCombat <= goal.takeDrugsThreshold) {
        return;
    }
    const int stream = gc->streamingWorld ? agent.streamingChunkObjectID : agent.agentID;
    // Seeding has to come right before the choice; another draw in between would change which drug
    // the agent gets.
    rng::seed(offsetSeed(gc->loadLevel->randomSeedNum, SessionDataBig::sessionDataBig->curLevelEndless + stream));
    agent.statusEffects->AddStatusEffect(agent.statusEffects->ChooseRandomDrugDealerStatusEffect());
    gc->spawnerMain->SpawnStatusText(goal.agent, "UseItem", "Syringe", {.textDB = "Item"});
    gc->audioHandler->Play(goal.agent, "UseSyringe");
    agent.oma->setCombatTookDrugs(true);
}

// Tries three points for one at least 6 away, then takes a fourth at any distance, so the search
// cannot loop forever on a cramped level. Distances of 4, 5 and 3 use up the checked tries. Only
// the first two can come from FindSearchLocation.
Vec2 drawSearchPoint(GoalBattle& goal) {
    const Ref<Agent> agent = goal.agent;
    const auto draw = [&] {
        return goal.numSearches == kFullSearches ? gc->tileInfo->FindSearchLocation(agent, goal.battlingAgent)
                                                 : gc->tileInfo->FindWanderLocation(agent, {});
    };
    const auto farEnough = [&](Vec2 point) { return plan::away(*agent, point) >= kSearchFarEnough; };
    Vec2 point = draw();
    if (farEnough(point)) {
        return point;
    }
    point = draw();
    if (farEnough(point)) {
        return point;
    }
    point = gc->tileInfo->FindWanderLocation(agent, {});
    if (farEnough(point)) {
        return point;
    }
    return gc->tileInfo->FindWanderLocation(agent, {});
}

// Replaces the engagement with a walk to a drawn point. It relies on goal.relationship being set,
// which GoalBattle::Process checks before calling.
void startSearch(GoalBattle& goal) {
    Agent& agent = *goal.agent;
    if (goal.onSearch) {
        goal.onSearch = false;
        agent.combat->onSearch = false;
    }
    plan::cutStep(goal, "CombatEngage");
    const Vec2 point = drawSearchPoint(goal);
    auto walk = makeShared<GoalPathToLastSawAgent>();
    walk->pathToAgent = goal.battlingAgent;
    plan::add(goal, walk);
    // The drawn point takes the place of the enemy's last seen position. Once the agent gets
    // within 0.64 of it and still sees nobody, GoalBattle::Process finds the same condition met
    // and starts the next search.
    goal.relationship->lastSawPosition = Vec3(point);
    goal.onSearch = true;
    agent.combat->onSearch = true;
    // Lowered only after the point is drawn, because drawSearchPoint compares the count with 3 to
    // recognise the first search.
    goal.numSearches -= 1;
}

bool differentZone(const Shared<TileData>& tile, const Shared<TileData>& mine) {
    return gc->tileInfo->DifferentLockdownZones(tile, mine);
}

/// A noise of the enemy's that the agent can hear.
bool hearsEnemy(const GoalBattle& goal, const Noise& noise) {
    const Agent& agent = *goal.agent;
    if (noise.state != 0 || noise.searchAgentSource != goal.battlingAgent || noise.dontAttract ||
        oneOf(noise.type, {"WindowHelper", "DoorHelper"})) {
        return false;
    }
    const Vec2 where = noise.tr->position().xy();
    // During a lockdown both the noise and the enemy have to be in the agent's own zone; a noise
    // on this side from an enemy in another zone is ignored.
    if (gc->lockdown) {
        const Shared<TileData> mine = gc->tileInfo->GetTileData(agent.curPosition);
        if (differentZone(gc->tileInfo->GetTileData(where), mine) ||
            differentZone(gc->tileInfo->GetTileData(goal.battlingAgent->curPosition), mine)) {
            return false;
        }
    }
    // The shorter of the noise's distance and the agent's hearing range decides: a noise carrying
    // 10 for a hearing range of 6 is heard at 5 but not at 7.
    const float reach = clamp(noise.noiseDistance, 0.0F, agent.hearingRange);
    return distance(agent.curPosition, where) < reach && !agent.statusEffects->hasStatusEffect("HearingBlocked");
}

// Takes the first fitting noise in the dictionary's order, not the nearest. It refills the
// searches to 3 and moves the last seen position to the noise, so the hunt resumes from there.
void listenForEnemy(GoalBattle& goal) {
    for (const auto& [id, noise] : gc->noiseDic) {
        if (noise && hearsEnemy(goal, *noise)) {
            goal.numSearches = kFullSearches;
            goal.relationship->lastSawPosition = noise->tr->position();
            return;
        }
    }
}

// Called on every tick of the engagement; the hasDanger tests keep a further danger from being
// spawned for someone who already has one.
void markDanger(const Ref<Agent>& agent, const Ref<Agent>& enemy) {
    if (agent->curTileData && agent->curTileData->arenaFloor) {
        return;
    }
    if (!agent->hasDanger && !agent->warZoneAgent) {
        gc->spawnerMain->SpawnDanger(agent, "ReallyMinor", "Large");
    }
    if (enemy && !enemy->hasDanger && !agent->warZoneAgent) {
        gc->spawnerMain->SpawnDanger(enemy, "ReallyMinor", "Large");
    }
}

/// An enforcer fighting a player inside a lockdown zone calls the lockdown.
void callLockdown(const Ref<Agent>& agent, const Ref<Agent>& enemy) {
    if (gc->levelTheme != kUptownTheme && !gc->loadLevel->hasLockdownWalls) {
        return;
    }
    const Shared<TileData> mine = agent->curTileData;
    const Shared<TileData> theirs = enemy ? enemy->curTileData : Shared<TileData>{};
    // A lockdown can be called when none is on, or again when the running one has less than 5 left
    // on its timer. Since theirs is only set when there is an enemy, reading enemy->isPlayer at
    // the end needs no test of its own.
    if (agent->enforcer && mine && theirs && mine->lockdownZone == theirs->lockdownZone && !mine->lockdownWall &&
        !mine->dangerousToWalk && (AlarmButton::lockdownTimer < kLockdownAboutToEnd || !gc->lockdown) &&
        enemy->isPlayer != 0) {
        agent->CauseLockdown();
    }
}

/// The shared approach of the bite and the feed.
template <class FeedStep>
void approachVictim(Goal& goal, const Ref<Agent>& victim) {
    Agent& agent = *goal.agent;
    agent.SetTraversable("AttackFlee");
    if (victim && distance(victim->curPosition, agent.curPosition) > kApproachFrom) {
        plan::pathToAgent(goal, victim);
        plan::add(goal, makeShared<FeedStep>());
    }
    agent.needsCurAngle = true;
    agent.curAngle = facing(agent);
}

/// Cuts the approach short once the victim is in reach and in sight.
void closeInOnVictim(Goal& goal, const Ref<Agent>& victim) {
    Agent& agent = *goal.agent;
    // Uses the same 0.8 that feedStep asks for, so a feeding step that follows the cut walk finds
    // its victim within reach. A victim behind a wall does not count, however near.
    if (victim && agent.pathing == 1 && distance(victim->curPosition, agent.curPosition) <= kFeedReach &&
        agent.movement->HasLOSPositionNormal(victim->tr->position())) {
        plan::cutStep(goal, "PathToAgent");
        agent.movement->RotateToAgent(victim);
    }
}

void finishFeed(Goal& goal) {
    plan::dropAll(goal);
    goal.SetGoalState("Completed");
    goal.agent->SetDefaultGoal(goal.agent->previousDefaultGoal);
}

/// One tick of a feeding step; `start` begins the feed on the agent and returns once it runs.
template <class Start>
void feedStep(Goal& goal, bool& feeding, const Ref<Agent>& victim, Start start) {
    // The first tick either begins the feed or gives up; later ticks wait for the agent's
    // hasBitingAgent to go false and then finish. `feeding` refers to the step's own member, which
    // is how the state lasts from tick to tick.
    Goal& self = goal;
    // The qualified call runs the base body and not the step's own Process, which is what called
    // this function.
    self.Goal::Process();
    Agent& agent = *goal.agent;
    if (victim) {
        agent.movement->RotateToAgent(victim);
    }
    if (feeding) {
        if (!agent.hasBitingAgent) {
            finishFeed(goal);
        }
        return;
    }
    // A victim that another agent is already biting is given up, so two agents do not feed on it
    // at once.
    if (!victim || victim->hasGettingBitByAgent) {
        finishFeed(goal);
        return;
    }
    if (distance(victim->curPosition, agent.curPosition) <= kFeedReach) {
        start(victim);
        feeding = true;
        agent.movement->PathStop();
        return;
    }
    finishFeed(goal);
}

}  // namespace

// The battle

void GoalBattle::Activate() {
    Goal::Activate();
    // May come back empty; Process then runs the subgoals but does no searching or listening.
    relationship = agent->relationships->GetRelationship(battlingAgent);
    if (relationship) {
        relationship->hasLOS360 = true;
    }
    auto engage = makeShared<GoalCombatEngage>();
    engage->battlingAgent = battlingAgent;
    plan::add(*this, engage);
    agent->SetTraversable(isDangerousObjectAgent(battlingAgent) ? "AttackingDangerousObject" : "AttackFlee");
    takeDrugsThreshold = rng::range(kFewestDrugTicks, kMostDrugTicks + 1);
}

// Runs the subgoals, then decides between fighting on and searching. Losing sight does not start a
// search at once: the agent first has to reach the last seen position.
void GoalBattle::Process() {
    plan::run(*this);
    agent->isBattling = true;
    if (SubGoals.size() == 0 || !relationship || !battlingAgent) {
        return;
    }
    const bool steered = clientControlled(*agent);
    const bool stopAsked = steered && agent->combat->clientSaysStop;
    takeCombatDrug(*this);
    // A search begins within 0.64 of the last seen position, with no line of sight and searches
    // left. A client that steers the fight switches this test off and asks through clientSaysStop
    // instead, which does not depend on the count.
    const bool lostAtLastSeen = !steered && plan::away(*agent, relationship->lastSawPosition) <= kLastSeenReach &&
                                !relationship->HasLOS("360") && numSearches > 0;
    if (lostAtLastSeen || stopAsked) {
        startSearch(*this);
    }
    // Seeing the enemy again restores all 3 searches and withdraws the client's stop, so the next
    // loss of sight starts a fresh hunt.
    if (relationship->HasLOS("360")) {
        numSearches = kFullSearches;
        onSearch = false;
        agent->combat->onSearch = false;
        agent->combat->clientSaysStop = false;
        return;
    }
    listenForEnemy(*this);
}

void GoalBattle::Terminate() {
    plan::dropAll(*this);
    agent->isBattling = false;
    agent->combat->onSearch = false;
    agent->combat->clientSaysStop = false;
    agent->SetTraversable("Normal");
}

// The engagement, which hands the enemy to the combat component

void GoalCombatEngage::Activate() {
    Goal::Activate();
    agent->inCombat = true;
    agent->SetOpponent(battlingAgent);
    agent->combat->inMeleeRange = false;
    agent->combat->advanceRetreat = 0;
    agent->combat->avoidDanger = {};
}

// Sets the combat flag and the opponent anew on each tick, so a change made elsewhere lasts no
// longer than until the next one.
void GoalCombatEngage::Process() {
    Goal::Process();
    agent->inCombat = true;
    agent->SetOpponent(battlingAgent);
    markDanger(agent, battlingAgent);
    callLockdown(agent, battlingAgent);
}

// Clears the attack, strafe and cooldown state so that none of it carries over into the next
// engagement. With the opponent gone, takeCombatDrug also stops counting until one is set again.
void GoalCombatEngage::Terminate() {
    agent->inCombat = false;
    agent->SetOpponent({});
    Combat& combat = *agent->combat;
    combat.inMeleeRange = false;
    agent->oma->setCombatInGunRange(false);
    combat.advanceRetreat = 0;
    combat.avoidDanger = {};
    combat.strafe = 0;
    combat.holdingAttack = 0;
    combat.AIHold = 0;
    combat.meleeStrength = 0;
    combat.meleeJustHitCooldown = 0;
    combat.meleeJustHitCloseCooldown = 0;
    combat.meleeJustBlockedCooldown = 0;
    agent->pathing = 0;
    agent->SetFinalDestObject({});
}

// Biting a living victim

void GoalBite::Activate() {
    Goal::Activate();
    approachVictim<GoalBiteReal>(*this, bitingTarget);
}

void GoalBite::Process() {
    plan::run(*this);
    // A bite needs a living victim, while GoalCannibalize leaves out the test for death. There is
    // no return here, so closeInOnVictim has to cope with an empty target.
    if (!bitingTarget || bitingTarget->dead() || bitingTarget->disappeared()) {
        agent->SetDefaultGoal(agent->previousDefaultGoal);
    }
    closeInOnVictim(*this, bitingTarget);
}

void GoalBite::Terminate() {
    plan::dropAll(*this);
    agent->SetDefaultGoal(agent->previousDefaultGoal);
    agent->needsCurAngle = false;
}

void GoalBiteReal::Activate() {
    Goal::Activate();
}

void GoalBiteReal::Process() {
    // The lambda holds its own reference to the agent and uses that, not the goal, to start the
    // bite.
    const Ref<Agent> self = agent;
    feedStep(*this, currentlyBiting, agent->bitingTarget, [self](const Ref<Agent>& victim) {
        self->statusEffects->StartBiting(victim);
        self->start(self->statusEffects->Bite(victim), "Bite");
    });
}

void GoalBiteReal::Terminate() {}

// Feeding on a corpse

void GoalCannibalize::Activate() {
    Goal::Activate();
    approachVictim<GoalCannibalizeReal>(*this, cannibalizingTarget);
}

void GoalCannibalize::Process() {
    plan::run(*this);
    if (!cannibalizingTarget || cannibalizingTarget->disappeared()) {
        agent->SetDefaultGoal(agent->previousDefaultGoal);
    }
    closeInOnVictim(*this, cannibalizingTarget);
    // Counts the ticks spent without feeding and gives up at the 50th, which ends the pursuit of a
    // corpse that cannot be reached. The count is not reset along the way.
    if (!agent->currentlyCannibalizing) {
        attemptedCannibalizeTime += 1;
        if (attemptedCannibalizeTime >= kGiveUpFeedTicks) {
            agent->SetDefaultGoal(agent->previousDefaultGoal);
        }
    }
}

void GoalCannibalize::Terminate() {
    plan::dropAll(*this);
    agent->SetDefaultGoal(agent->previousDefaultGoal);
    agent->needsCurAngle = false;
}

void GoalCannibalizeReal::Activate() {
    Goal::Activate();
}

void GoalCannibalizeReal::Process() {
    const Ref<Agent> self = agent;
    feedStep(*this, currentlyCannibalizing, agent->cannibalizingTarget, [self](const Ref<Agent>& victim) {
        self->statusEffects->StartCannibalizing(victim);
        self->start(self->statusEffects->Cannibalize(victim), "Cannibalize");
        // Sets the agent's flag, separate from the step's member of the same name. GoalCannibalize
        // reads this one to stop its give-up count.
        self->currentlyCannibalizing = true;
    });
}

// Clears the agent's flag however the step ended; left on, it would keep a later GoalCannibalize
// from ever counting towards giving up.
void GoalCannibalizeReal::Terminate() {
    agent->currentlyCannibalizing = false;
}

}  // namespace gorvanth
