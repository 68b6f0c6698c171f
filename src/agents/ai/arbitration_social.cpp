// The middle candidates of arbitration: what the agent does with others and for its errands: its gang, a joke,
// stealing, biting, feeding, fetching, a talk, the way out, following, its job and fires.
#include "agents/agent.h"
#include "agents/ai/arbitration.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/ai/goals/battle_goals.h"
#include "agents/ai/goals/errand_goals.h"
#include "agents/ai/goals/follow_goals.h"
#include "agents/ai/goals/job_goals.h"
#include "agents/ai/goals/wander_goals.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/exit_point.h"
#include "level/starting_point.h"
#include "quests/quest.h"
#include "weapons/fire.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Offers the goals an agent may take up with others or as its duty, and leaves the target of each
// in the matching scratch goal for Realise to copy. SocialErrandAndDutyCandidates runs the steps
// in a fixed order on one Arbitration pass; a step names a score and a goal code and fills the
// scratch goal once its offer is accepted. Some steps hand results on through the agent:
// GangCohesion sets canWarn for the follow offer after it, and FollowFleeingOwner sets the leader
// that FollowCandidate reads. Giving up an errand, taking on a big job or choosing an arson target
// also changes the agent itself.
constexpr float kNoNearest = 9999;
constexpr float kFarAway = 10000;
// An agent already following keeps closing in until it is within 2, while another one sets off
// beyond 3. At 2.5 from the nearest member the first goes on and the second stays, which prevents
// constant switching at the edge.
constexpr float kGangGapFollowing = 2;
constexpr float kGangGap = 3;
constexpr float kMayorGap = 5;
constexpr float kErrand = 10;
// For an agent with a questGiverQuest, talk at 1000 outweighs an errand at 10 and a rescue follow
// at 200. Ordinary talk at 9.2 is weaker than an errand but stronger than plain following at 8.
constexpr float kQuestTalk = 1000;
constexpr float kTalk = 9.2F;
constexpr float kExit = 2000;
constexpr float kRescueFollow = 200;
constexpr float kFollowEnemy = 10;
constexpr float kFollow = 8;
constexpr float kFireFight = 9.8F;
constexpr float kArson = 10000;
constexpr float kArsonMinDistance = 1.28F;
constexpr float kArsonNearFirefighter = 8;

bool friendly(Agent& agent, Ref<Agent> other) {
    return oneOf(agent.relationships->GetRelCode(other), {relStatus::Aligned, relStatus::Loyal, relStatus::Friendly});
}

bool gone(Ref<Agent> other) {
    return !other || other->disappeared();
}

// A missing tile on either side counts as the same zone, so a lack of tile data doesn't rule a
// target out.
bool sameLockdownZone(const Agent& agent, Shared<TileData> tile) {
    return !agent.curTileData || !tile || !gc->tileInfo->DifferentLockdownZones(agent.curTileData, tile);
}

Vec2 flat(Ref<Node> node) {
    return node->position().xy();
}

}  // namespace

void BrainUpdate::SocialErrandAndDutyCandidates(Arbitration& pass) {
    // Must come first, as it may set canWarn, which the next offer reads in the same pass.
    GangCohesion();
    Agent& self = *agent;
    if (self.canWarn && pass.below(kErrand)) {
        pass.take(kErrand, goalType::Follow);
        tempGoalFollow->followingAgent = self.canWarn;
    }
    if (self.listeningToAgentsJoke && pass.below(kErrand)) {
        pass.take(kErrand, goalType::Follow);
        tempGoalFollow->followingAgent = self.listeningToAgentsJoke;
    }
    ErrandCandidates(pass);
    TalkCandidate(pass);
    ExitCandidate(pass);
    // Has to precede FollowCandidate, since it may set or clear the leader read there. Its result
    // also lifts the job test for a slave whose owner flees.
    const bool ownerFlees = FollowFleeingOwner();
    FollowCandidate(pass, ownerFlees);
    JobCandidate(pass);
    FireFightCandidate(pass);
    ArsonCandidate(pass);
}

void BrainUpdate::GangCohesion() {
    Agent& self = *agent;
    if (self.gang == 0 || self.doingMugging != -1 || self.hasEmployer) {
        return;
    }
    Ref<Agent> nearest;
    Ref<Agent> mayor;
    float nearestDistance = kNoNearest;
    // Starts at 0, so a gang without a mayor fails the kMayorGap test further down and canWarn
    // isn't overwritten with an empty mayor.
    float mayorDistance = 0;
    for (const Ref<Agent> member : self.gangMembers) {
        if (!member || member->gang != self.gang || member->dead() || member->agentID == self.agentID ||
            member->hasEmployer) {
            continue;
        }
        const float away = distance(self.curPosition, member->curPosition);
        if (member->isMayor) {
            mayor = member;
            mayorDistance = away;
        }
        if (away < nearestDistance) {
            nearestDistance = away;
            nearest = member;
        }
    }
    if (!nearest || self.challengedToFight != 0) {
        return;
    }
    const float gap = self.mostRecentGoalCode == goalType::Follow ? kGangGapFollowing : kGangGap;
    if (nearestDistance > gap) {
        self.canWarn = nearest;
    }
    // Checked last, so the mayor wins over the nearest member: with a member 1 away and the mayor
    // 6 away, the agent goes after the mayor.
    if (mayorDistance > kMayorGap) {
        self.canWarn = mayor;
    }
}

void BrainUpdate::ErrandCandidates(Arbitration& pass) {
    Agent& self = *agent;
    const auto errand = [&](bool giveUp, std::string newDefault, goalType code) {
        // If an errand can't compete in this pass, even a hopeless one stays the default goal;
        // giving up waits for a pass where the score test succeeds.
        if (!pass.below(kErrand)) {
            return false;
        }
        float score = kErrand;
        // Giving up replaces the default goal and drops the score to 0, yet the errand is still
        // offered under its own code at that score.
        if (giveUp) {
            score = 0;
            self.SetDefaultGoal(std::move(newDefault));
        }
        return pass.atLeast(score, code);
    };
    const bool enslaved = self.slaveOwners.size() > 0;
    switch (self.defaultGoalCode) {
        case goalType::Steal: {
            const Ref<Agent> victim = self.stealingFromAgent;
            // gone() stands first so that the tests behind it don't dereference a missing victim.
            // Unlike the other errands, a theft also ends when the agent has an employer, and it
            // falls back to WanderFar instead of previousDefaultGoal.
            const bool giveUp = gone(victim) || victim->invisible || enslaved || friendly(self, victim) ||
                                self.hasEmployer || self.hasGettingArrestedByAgent || self.hasGettingBitByAgent;
            if (errand(giveUp, "WanderFar", goalType::Steal)) {
                tempGoalSteal->stealingFromAgent = victim;
            }
            break;
        }
        case goalType::Bite: {
            const Ref<Agent> victim = self.bitingTarget;
            const bool giveUp = gone(victim) || victim->invisible || friendly(self, victim) || enslaved ||
                                self.hasGettingArrestedByAgent;
            if (errand(giveUp, self.previousDefaultGoal, goalType::Bite)) {
                tempGoalBite->bitingTarget = victim;
            }
            break;
        }
        case goalType::Cannibalize: {
            const Ref<Agent> corpse = self.cannibalizingTarget;
            if (errand(gone(corpse) || enslaved, self.previousDefaultGoal, goalType::Cannibalize)) {
                tempGoalCannibalize->cannibalizingTarget = corpse;
            }
            break;
        }
        case goalType::GoGet: {
            const Ref<Item> item = self.goGettingTarget;
            const bool giveUp = !item || item->fellInHole || !item->node()->activeInHierarchy();
            if (errand(giveUp, self.previousDefaultGoal, goalType::GoGet)) {
                tempGoalGoGet->item = item;
            }
            break;
        }
        default:
            break;
    }
}

void BrainUpdate::TalkCandidate(Arbitration& pass) {
    Agent& self = *agent;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player) {
            continue;
        }
        Ref<Agent> partner = player;
        const bool remote = gc->multiplayerMode && self.interactingAgent == player && !player->localPlayer;
        bool gangTalk = false;
        if (self.gang != 0) {
            // A gang member's talk draws this agent in too. The partner becomes whomever that
            // member talks to, the last such member in the list deciding, and facingMe below then
            // looks at that partner instead of the player.
            for (const Ref<Agent> member : self.gangMembers) {
                if (member && member->agentID != self.agentID && member->interactingAgent && !member->dead()) {
                    partner = member->interactingAgent;
                    gangTalk = true;
                }
            }
        }
        const bool facingMe = partner->interactionHelper && self.agentSpriteTransform &&
                              partner->interactionHelper->interactionObject == self.agentSpriteTransform;
        if (remote || gangTalk || facingMe) {
            // Several players can each lead to an offer, so the scratch goal ends up with the
            // partner of the last one accepted.
            if (pass.atLeast(self.questGiverQuest ? kQuestTalk : kTalk, goalType::Interact)) {
                tempGoalInteract->interactingAgent = partner;
            }
        }
    }
}

void BrainUpdate::ExitCandidate(Arbitration& pass) {
    Agent& self = *agent;
    if (!self.wantsToExit || !pass.below(kExit)) {
        return;
    }
    pass.take(kExit, goalType::WalkToExit);
    const Ref<PlayfieldObject> start = gc->startingPoint;
    const Ref<PlayfieldObject> exit = gc->exitPoint;
    Ref<PlayfieldObject> target;
    bool escorting = true;
    // A rescue quest decides before the other cases: extraVar 0 leads the agent to the starting
    // point, any other value to the exit.
    if (self.rescueForQuest) {
        target = self.rescueForQuest->extraVar != 0 ? exit : start;
    } else if (self.slaveWantsToExit) {
        // Needs both points; if one is missing or both are equally far, the exit is chosen. A
        // slave 4 from the start and 9 from the exit heads for the start.
        const bool startNearer =
            start && exit &&
            distance(self.curPosition, flat(start->node())) < distance(self.curPosition, flat(exit->node()));
        target = startNearer ? start : exit;
    } else if (!self.killForQuest || self.killForQuest->questStatusCode == questStatusType::Done) {
        target = exit;
        escorting = false;
    } else {
        target = self.wantsToExitLocation ? self.wantsToExitLocation : start;
    }
    tempGoalWalkToExit->myObject = target;
    tempGoalWalkToExit->escorting = escorting;
}

/// A slave keeps close to its one owner while the owner runs.
bool BrainUpdate::FollowFleeingOwner() {
    Agent& self = *agent;
    if (self.slaveOwners.size() != 1 || self.challengedToFight != 0) {
        return false;
    }
    const Ref<Agent> owner = self.slaveOwners[0];
    if (!owner || owner->isPlayer != 0) {
        return false;
    }
    if (oneOf(owner->mostRecentGoalCode, {goalType::Flee, goalType::FleeDanger}) && !owner->dead()) {
        self.SetFollowing(owner);
        return true;
    }
    // Once the owner no longer flees, a slave following someone else is released, while one
    // following its owner goes on doing so.
    if (self.hasFollowing && self.following != owner) {
        self.SetFollowing({});
    }
    return false;
}

void BrainUpdate::FollowCandidate(Arbitration& pass, bool ownerFlees) {
    Agent& self = *agent;
    const Ref<Agent> leader = self.following;
    // An agent with a job follows if that job is Follow or its owner flees, but jobBigCode must be
    // None even then.
    if (!(ownerFlees || self.jobCode == jobType::None || self.jobCode == jobType::Follow) ||
        self.jobBigCode != jobType::None || !self.hasFollowing || !leader || !pass.below(kRescueFollow)) {
        return;
    }
    if (leader->prisoner != self.prisoner && self.prisonEscape == 0) {
        return;
    }
    float score = kFollow;
    // Tested before hostility, so an agent being rescued follows at 200 even when hostile to its
    // leader. Other hostile followers get 10 and the rest 8.
    if (self.rescueForQuest) {
        score = kRescueFollow;
    } else if (self.relationships->GetRelCode(leader) == relStatus::Hostile) {
        score = kFollowEnemy;
    }
    if (pass.atLeast(score, goalType::Follow)) {
        tempGoalFollow->followingAgent = leader;
    }
}

void BrainUpdate::JobCandidate(Arbitration& pass) {
    Agent& self = *agent;
    if ((self.jobCode == jobType::None && self.jobBigCode == jobType::None) || !pass.below(kErrand)) {
        return;
    }
    pass.take(kErrand, goalType::DoJob);
    // With no current job, the big job takes its place. This alters the agent and not just the
    // scratch goal, after FollowCandidate has read jobCode for this pass.
    if (self.jobCode == jobType::None) {
        self.job = self.jobBig;
        self.jobCode = self.jobBigCode;
    }
    const Shared<GoalDoJob> scratch = tempGoalDoJob;
    scratch->workingForAgent = self.employer;
    scratch->curJob = self.job;
    scratch->curJobCode = self.jobCode;
    scratch->assignedPos = self.assignedPos;
    scratch->assignedAgent = self.assignedAgent;
    scratch->assignedObject = self.assignedObject;
}

void BrainUpdate::FireFightCandidate(Arbitration& pass) {
    Agent& self = *agent;
    if (!self.firefighter || self.retreatedIndoors || !pass.below(kFireFight)) {
        return;
    }
    float score = 0;
    Ref<Fire> target;
    const Shared<InvItem> extinguisher = self.inventory->equippedSpecialAbility;
    if (gc->firesList.size() > 0 && extinguisher && extinguisher->invItemCount != 0) {
        float best = kFarAway;
        for (const Ref<Fire> fire : gc->firesList) {
            if (!fire || fire->neverGoOut || fire->itemFire || fire->destroying()) {
                continue;
            }
            const float away = distance(self.curPosition, flat(fire->node()));
            if (away < best && sameLockdownZone(self, gc->tileInfo->GetTileData(flat(fire->node())))) {
                best = away;
                target = fire;
            }
        }
        if (target) {
            score = kFireFight;
        }
    }
    // Offered even without a suitable fire, then at score 0 and with an empty target. A missing
    // ability item or one with a count of 0 has the same result.
    if (pass.atLeast(score, goalType::FindFire)) {
        tempGoalFindFire->fire = target;
    }
}

void BrainUpdate::ArsonCandidate(Arbitration& pass) {
    Agent& self = *agent;
    if (!self.arsonist || self.retreatedIndoors) {
        return;
    }
    float score = 0;
    if (self.activeArsonist && self.inventory->HasItem("MolotovCocktail")) {
        // A destroyed target is dropped before the next test, so a new one can be picked in the
        // same pass. Otherwise the target is kept from pass to pass.
        if (self.curArsonTarget && self.curArsonTarget->destroyed()) {
            self.curArsonTarget = {};
        }
        if (!self.curArsonTarget) {
            ChooseArsonTarget();
        }
        if (self.curArsonTarget) {
            score = kArson;
        }
    }
    if (pass.atLeast(score, goalType::CommitArson)) {
        tempGoalCommitArson->arsonObject = self.curArsonTarget;
    }
}

/// A fresh object to burn, near the firefighter player until the first fire is set.
void BrainUpdate::ChooseArsonTarget() {
    Agent& self = *agent;
    Ref<Agent> firefighter;
    float best = kFarAway;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->bigQuest == "Firefighter" && distance(self.curPosition, player->curPosition) < best) {
            best = distance(self.curPosition, player->curPosition);
            firefighter = player;
        }
    }
    // Two targets in a row don't share an object name. The size test is needed because last() is
    // meant for a list with entries.
    const std::string lastName = self.arsonTargets.size() > 0 ? self.arsonTargets.last()->objectName() : std::string();
    List<Ref<ObjectReal>> candidates;
    for (const Ref<ObjectReal> object : gc->objectRealListActive) {
        if (!object) {
            continue;
        }
        const Vec2 where = flat(object->node());
        const Shared<TileData> tile = gc->tileInfo->GetTileData(where);
        // Before the first fire, with didArson unset, an object must lie within 8 of the
        // firefighter player, so without such a player nothing qualifies. It must also be more
        // than 1.28 from the arsonist. OwnerAlive comes last because it may walk the whole agent
        // list.
        const bool suitable =
            !object->fireProof() && !object->cantBeDestroyed && object->damageAccumulates() && !object->notRealObject &&
            sameLockdownZone(self, tile) && !oneOf(object->objectName(), {"Door", "Window"}) && !object->blocksView &&
            object->prisonObject() == 0 && (!tile || tile->privateProperty2 == 0) && !object->canStartFireInObject &&
            !self.arsonTargets.contains(object) && object->objectName() != lastName &&
            distance(self.curPosition, where) > kArsonMinDistance && !object->fire &&
            (self.didArson || (firefighter && distance(where, firefighter->curPosition) < kArsonNearFirefighter)) &&
            OwnerAlive(*object);
        if (suitable) {
            candidates.add(object);
        }
    }
    if (candidates.size() == 0) {
        return;
    }
    const Ref<ObjectReal> chosen = candidates[rng::range(0, candidates.size())];
    self.curArsonTarget = chosen;
    // Remembered so that the contains test above keeps the same object from being chosen again.
    self.arsonTargets.add(chosen);
    if (!chosen->objectAgent) {
        chosen->SpawnObjectAgent();
    }
    logInfo("Molotov Target: {} - {}", describe(agent), describe(chosen));
}

/// An owned object counts only while someone of its owners lives.
bool BrainUpdate::OwnerAlive(const ObjectReal& object) {
    if (object.owner() == 0 || object.startingChunk() == 0) {
        return true;
    }
    for (const Ref<Agent> other : gc->agentList) {
        // Owner number and starting chunk must both match, so a living agent with the same number
        // from another chunk doesn't make the object eligible.
        if (other && other->ownerID == object.owner() && other->startingChunk() == object.startingChunk() &&
            !other->dead()) {
            return true;
        }
    }
    return false;
}

}  // namespace gorvanth
