// The first candidates of arbitration: for each agent it hates, the agent weighs fighting against fleeing, bent by
// where it belongs, whom it works for, and what it can see and reach.
#include "agents/agent.h"
#include "agents/ai/arbitration.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/ai/goals/battle_goals.h"
#include "agents/ai/goals/flight_goals.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "level/chunk.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kReach = Consts::fleeDistance;
constexpr float kCloseRange = Consts::lineOfSightRange;
constexpr float kZombieReach = Consts::zombieNoticeDistance;
constexpr float kHomeRange = Consts::leashGuardDistance;
constexpr float kEmployedHomeRange = Consts::leashFollowDistance;
constexpr float kFollowRange = 8;
constexpr float kVictimHateLimit = 15;
constexpr float kBodyguardHate = Consts::defaultHate;
constexpr int kHomeCheckEvery = 11;
// Replaces a score outright instead of adding to it. WeighEnemy also compares the flight score
// with this exact value to let a forced flight pass the follow limit, so both uses must share the
// constant.
constexpr float kForced = 100;
constexpr float kMustFlee = 999999;
constexpr int kTwoCellShape = 5;
constexpr int kFourCellShape = 6;

goalType currentCode(const Agent& agent) {
    return agent.brain->Goals.size() > 0 ? agent.brain->Goals[0]->goalCode : goalType::None;
}

bool hasCurrentGoal(const Agent& agent) {
    // Tells an agent with no goals from one whose first goal has the code None, which currentCode
    // reports alike.
    return agent.brain->Goals.size() > 0;
}

bool activeAlarmButtonExists() {
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->objectName() == "AlarmButton" && object->activeObject) {
            return true;
        }
    }
    return false;
}

bool followedTooFar(const Agent& agent) {
    return agent.jobCode == jobType::Follow && agent.hasFollowing && agent.following &&
           distance(agent.curPosition, agent.following->curPosition) > kFollowRange;
}

}  // namespace

void BrainUpdate::BattleAndFlightCandidates(Arbitration& pass) {
    HatePass hates;
    const int count = agent->relationships->hateList.size();
    // The count is fixed at the start, so enemies added during the pass wait for the next one,
    // while the second test rereads the size in case the list shrinks under the loop.
    for (int index = 0; index < count && index < agent->relationships->hateList.size(); ++index) {
        const Ref<Agent> other = agent->relationships->hateList[index];
        WeighEnemy(pass, hates, other);
    }
}

/// How far the enemy stands from this agent's home, remeasured every eleventh arbitration for a leashed agent.
float BrainUpdate::HomeDistance(Relationship& rel, Agent& other) {
    Agent& self = *agent;
    // After a measurement the counter restarts at 0, so the next eleven calls return the stored
    // distance while raising it to 11, and the one after that measures again. With any other
    // modLeashes value the stored distance is returned unchanged.
    if (self.modLeashes != 1 || rel.brainCyclesSinceLastHomeCheck < kHomeCheckEvery) {
        ++rel.brainCyclesSinceLastHomeCheck;
        return rel.lastHomeCheckDistance;
    }
    rel.brainCyclesSinceLastHomeCheck = 0;
    float home = 0;
    const Ref<Chunk> chunk = self.startingChunkReal;
    if (self.hasStartingChunkReal && chunk && levelTypeNormal) {
        home = distance(other.curPosition, chunk->chunkLeash1Tr);
        List<Vec2> more;
        // The first leash point counts for each chunk; the two-cell shape adds points 2 and 3, and
        // the four-cell shape adds 4 as well. The nearest point gives the distance.
        if (chunk->shape == kTwoCellShape || chunk->shape == kFourCellShape) {
            more = {chunk->chunkLeash2Tr, chunk->chunkLeash3Tr};
        }
        if (chunk->shape == kFourCellShape) {
            more.add(chunk->chunkLeash4Tr);
        }
        for (const Vec2 point : more) {
            home = std::min(home, distance(other.curPosition, point));
        }
    }
    // A distance of 0 doubles as "not measured", as when the chunk is null, and falls back to the
    // agent's starting position.
    if (home == 0 || !self.hasStartingChunkReal || !levelTypeNormal) {
        home = distance(other.curPosition, self.startingPosition());
    }
    // In a static chunk 0 is stored, so the enemy counts as standing right at home.
    rel.lastHomeCheckDistance = chunkStatic ? 0 : home;
    return rel.lastHomeCheckDistance;
}

void BrainUpdate::WeighEnemy(Arbitration& pass, HatePass& hates, Ref<Agent> other) {
    Agent& self = *agent;
    if (!other || !other->brain->active || !other->node()->activeInHierarchy() || other->agentID == self.agentID ||
        other->dead() || other->ghost || other->prisoner != self.prisoner) {
        return;
    }
    const Shared<Relationship> rel = self.relationships->GetRelationship(other);
    if (!rel || rel->relTypeCode != relStatus::Hostile) {
        return;
    }
    const bool justHit = self.justHitByAgent && self.justHitByAgent->agentID == other->agentID;
    // A zero lastSawPosition stands for an enemy not yet seen. Being hit by that enemy makes up
    // for it, and its current position is then recorded below.
    if (rel->lastSawPosition == Vec3{} && !justHit) {
        return;
    }
    if (!hates.teamsCounted) {
        hates.team = self.relationships->GetTeamSize(true);
        hates.otherTeam = other->relationships->GetTeamSize(true);
        hates.teamsCounted = true;
    }
    if (justHit) {
        rel->lastSawPosition = {other->curPosition, 0};
    }
    if (other->prisoner == self.prisoner && other->startingChunk() == self.startingChunk() &&
        other->brainUpdate->slowAIWait >= 1) {
        other->brainUpdate->slowAIWait = 0;
    }
    float battle =
        self.relationships->AssessBattle(other, hates.team, hates.otherTeam, rel->distance, rel->relHate, rel);
    float flee = self.relationships->AssessFlee(other, hates.team, hates.otherTeam, rel->distance, rel->relHate, rel);

    bool thiefCaught = false;
    // The order of these rules decides the result, since each overwrites flee. An agent with
    // mustFlee gets 999999, then 0 if it also has wontFlee and is not shrunk. The theft rule comes
    // last, so a thief facing its victim runs even if an earlier rule had cleared flee.
    if (self.mustFlee && self.slaveOwners.size() == 0 && !self.angryAtMayor) {
        flee = kMustFlee;
    }
    if (self.wontFlee && !self.shrunk) {
        flee = 0;
    }
    if (self.zombified || other->objectAgent) {
        flee = 0;
    }
    if (self.hasStealingFromAgent && rel->relHate < kVictimHateLimit && self.stealingFromAgent &&
        self.stealingFromAgent->agentID == other->agentID) {
        flee = kMustFlee;
        thiefCaught = true;
        if (self.defaultGoalCode == goalType::Steal) {
            self.SetDefaultGoal("WanderFar");
            self.stoleStuff = true;
        }
    }

    float home = HomeDistance(*rel, *other);
    if (self.hasEmployer && !other->objectAgent && other->isPlayer == 0) {
        const bool hasGoal = hasCurrentGoal(*other);
        const goalType theirs = currentCode(*other);
        // For a fleeing enemy the leash of a hired agent is measured from the employer instead of
        // from home, which limits how far it gives chase.
        if (hasGoal && theirs == goalType::Flee && self.employer) {
            home = distance(self.curPosition, self.employer->curPosition);
        }
        const bool busyEnemy = hasGoal && oneOf(theirs, {goalType::Battle, goalType::Flee, goalType::Bite,
                                                         goalType::CommitArson, goalType::Tattle});
        const bool helpless = other->frozen || other->electrocuted || other->dizzy;
        // A hired agent leaves alone an enemy that is helpless or occupied with something outside
        // the list above, unless that enemy is its assigned target or has just hit it.
        if ((hasGoal && !busyEnemy) || helpless) {
            if (other != self.assignedAgent && !justHit) {
                battle = 0;
                flee = 0;
            }
        }
        // A bodyguard reacts only to an enemy whose current goal is Battle, and fights it only
        // when the hate exceeds kBodyguardHate. At or below that the wish to flee survives.
        if (hasGoal && self.oma && self.oma->bodyGuarded()) {
            if (theirs != goalType::Battle) {
                battle = 0;
                flee = 0;
            } else if (rel->relHate <= kBodyguardHate) {
                battle = 0;
            }
        }
    }
    if (self.zombified && !other->objectAgent && !self.hasEmployer && rel->distance > kZombieReach) {
        battle = 0;
    }
    if (other->objectAgent && other->assignedObjectReal &&
        (other->assignedObjectReal->meleeCanPass || other->assignedObjectReal->destroyed())) {
        battle = 0;
        flee = 0;
    }
    if (gc->lockdown && self.curTileData && other->curTileData &&
        gc->tileInfo->DifferentLockdownZones(self.curTileData, other->curTileData)) {
        battle = 0;
        flee = 0;
    }

    // Both scores are members shared by the candidates, so they are cleared for each enemy;
    // otherwise the previous enemy's values would leak into the overrides below.
    curDesirability = 0;
    curDesirability2 = 0;
    bool battleInReach = false;
    const bool seenOrHit = rel->HasLOS("") || justHit;
    const bool close = rel->distance < kCloseRange && seenOrHit;
    // The raw wish becomes a score only within reach and with a reason to act now: already
    // fighting, close and seen, following through a door, or on attack cooldown. battleInReach
    // keeps that result for the overrides.
    if (rel->distance < kReach && battle >= hates.bestBattle &&
        (currentCode(self) == goalType::Battle || close || self.doorFollow || self.attackCooldown > 0)) {
        curDesirability = battle;
        battleInReach = true;
    }
    if (rel->distance < kReach && flee >= hates.bestFlee &&
        (currentCode(self) == goalType::Flee || close || self.attackCooldown > 0 || thiefCaught)) {
        curDesirability2 = flee;
    }
    ApplyFightOrFlightOverrides(*other, battleInReach);

    if (curDesirability >= highestDesirability) {
        bool inRange = home < kHomeRange || self.guardingMayor;
        if (self.hasEmployer) {
            // For a hired agent the range limits pursuit only: an enemy whose latest goal is not
            // Flee may be fought at any home distance.
            inRange = home <= kEmployedHomeRange || other->mostRecentGoalCode != goalType::Flee;
        }
        const bool allowed = (inRange || self.attackCooldown > 0) && !followedTooFar(self);
        // Forced enemies all score 100, so the raw wish ranks them: with wishes 3 and then 5, the
        // second takes over. As bestBattle starts at 0, an enemy whose battle was zeroed above
        // cannot win here even when its score is forced to 100.
        if (battle > hates.bestBattle && (allowed || other->onFireServer)) {
            pass.take(curDesirability, goalType::Battle);
            tempGoalBattle->battlingAgent = other;
            hates.bestBattle = battle;
        }
    }
    // Flight is tried after battle and wins ties: if both score 40, Battle is taken first and Flee
    // then replaces it.
    if (curDesirability2 >= highestDesirability && curDesirability2 >= curDesirability) {
        const bool allowed = !(self.job == "Follow" && self.following &&
                               distance(self.curPosition, self.following->curPosition) > kFollowRange);
        if (flee > hates.bestFlee && (allowed || curDesirability2 == kForced)) {
            pass.take(curDesirability2, goalType::Flee);
            tempGoalFlee->fleeingAgent = other;
            hates.bestFlee = flee;
        }
    }
}

void BrainUpdate::ApplyFightOrFlightOverrides(const Agent& other, bool battleInReach) {
    const Agent& self = *agent;
    const auto fight = [&] {
        curDesirability = kForced;
        curDesirability2 = 0;
    };
    const auto run = [&] {
        curDesirability = 0;
        curDesirability2 = kForced;
    };
    // Taken once, before the overrides change the scores, so the rules below judge the enemy by
    // its original scores. The rules run in order and later ones overwrite earlier ones: an
    // enraged but shrunk agent facing a normal-sized enemy is first set to fight, then to run.
    const bool interested = curDesirability > 0 || curDesirability2 > 0;
    if (self.enraged && interested) {
        fight();
    }
    if (self.shrunk && !other.shrunk && interested) {
        run();
    }
    if (!self.shrunk && other.shrunk && interested && battleInReach) {
        fight();
    }
    if (self.rescueForQuest && other.objectAgent && battleInReach) {
        fight();
    }
    if (self.prisoner >= 1) {
        fight();
    }
    if (other.killerRobot) {
        run();
    }
    if (other.hasGettingArrestedByAgent || other.hasGettingBitByAgent) {
        curDesirability = 0;
        curDesirability2 = 0;
    }
    // Clears flight after the other rules, so even a killer robot then leaves both scores at 0.
    // The exception is an upperCrusty agent that can still reach for an active alarm button; the
    // search through the object list stands last, so it runs only when the cheaper tests pass.
    if (noCowards && !(self.upperCrusty && !self.usedAlarmButton && activeAlarmButtonExists())) {
        curDesirability2 = 0;
    }
}

}  // namespace gorvanth
