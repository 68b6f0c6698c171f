// Keeping near another agent, a killer robot's hunt, and fetching an item from the floor.
#include "agents/ai/goals/follow_goals.h"

#include "agents/agent.h"
#include "agents/ai/goals/goal_plan.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// An annoyed follower stops closer than the usual one, so a leader 2 units away is near enough at
// 2.2 but not at 1.6.
constexpr float kAnnoyedFollowDistance = 1.6F;
constexpr float kFollowDistance = 2.2F;
constexpr float kMayorFollowDistance = 9;
constexpr float kWaitOutsideDanger = 5;
constexpr float kRobotGunStop = 7;
constexpr float kRobotGunRange = 13.44F;
constexpr float kRobotMeleeStop = 0.64F;
constexpr float kRobotMeleeRange = 1.28F;
constexpr float kNoPlayerYet = 1000000;
constexpr float kPickUpReach = 0.64F;

// A hateful follower gets 0, which no real gap satisfies, so the nearness test does not hold it
// back and it keeps closing in. Relations other than Hateful and Annoyed share the usual distance.
float followDistanceFor(const Agent& agent, const Ref<Agent>& leader) {
    const std::string rel = agent.relationships->GetRel(leader);
    if (rel == "Hateful") {
        return 0;
    }
    return rel == "Annoyed" ? kAnnoyedFollowDistance : kFollowDistance;
}

// A position without tile data counts as safe, so a missing tile does not stop a follower.
bool safeAt(Vec2 position) {
    const Shared<TileData> tile = gc->tileInfo->GetTileData(position);
    return !tile || !tile->dangerousToWalk;
}

/// What a follower knows of where it stands toward its leader.
struct FollowView {
    float gap = 0;
    // A ghost leader counts as seen whatever stands between the two.
    bool sees = false;
    // Taken from the relationship record instead of a fresh sight test, and false when there is no
    // record.
    bool sees360 = false;
    bool safe = false;
    bool leaderSafe = false;
};

FollowView look(const Ref<Agent>& agent, const Ref<Agent>& leader) {
    FollowView view;
    view.gap = distance(agent->curPosition, leader->curPosition);
    view.sees = agent->movement->HasLOSAgent(leader) || leader->ghost;
    const Shared<Relationship> record = agent->relationships->GetRelationship(leader);
    view.sees360 = record && record->HasLOS("360");
    view.safe = safeAt(agent->curPosition);
    view.leaderSafe = safeAt(leader->curPosition);
    return view;
}

// The edge counts as close: at a distance of 2.2 a gap of exactly 2.2 passes. A follower on a
// dangerous tile fails however near it is, so it keeps moving.
bool closeAndSeen(const FollowView& view, float followDistance) {
    return view.gap <= followDistance && view.sees && view.safe;
}

// Lets a follower on safe ground wait while its leader stands on a dangerous tile. With a gap of 4
// it stays out; at 5 or more it sets off again.
bool waitsOutsideDanger(const FollowView& view) {
    return view.gap < kWaitOutsideDanger && view.safe && !view.leaderSafe;
}

bool keepsNoDoors(const Agent& agent) {
    return agent.gang != 0 || agent.copBot || agent.guardingMayor;
}

void quitCheck(const Ref<Agent>& agent) {
    if (agent->agentInteractions) {
        agent->agentInteractions->QuitEmploymentCheck(agent);
    }
}

// The null test must come first, because the other two read through the reference.
bool itemGone(const Ref<Item>& item) {
    return !item || item->fellInHole || !item->go->activeSelf();
}

}  // namespace

// Following a leader

void GoalFollow::Activate() {
    Goal::Activate();
    if (followingAgent) {
        followDistance = followDistanceFor(*agent, followingAgent);
        if (followDistance != 0 && agent->isMayor && agent->defaultGoalCode == goalType::WanderFar) {
            followDistance = kMayorFollowDistance;
        }
        const FollowView view = look(agent, followingAgent);
        // The last case accepts all-round sight in place of direct sight, so a follower already
        // within its distance does not start a walk just because it looks elsewhere.
        const bool staysPut = closeAndSeen(view, followDistance) || agent->tempDontMove || waitsOutsideDanger(view) ||
                              (view.gap <= followDistance && view.sees360 && view.safe);
        if (!staysPut) {
            plan::pathToObject(*this, followingAgent);
        }
    }
    if (keepsNoDoors(*agent)) {
        agent->SetTraversable("NoDoors");
    }
}

void GoalFollow::Process() {
    // The plan runs before the checks below, so they judge the agent after this tick's step and
    // can still stop it in the same tick.
    plan::run(*this);
    if (!followingAgent) {
        return;
    }
    followDistance = followDistanceFor(*agent, followingAgent);
    if (agent->pathing == 0) {
        agent->movement->RotateToObject(followingAgent);
    }
    // A pathing value of 2 means that no path was found. Toward a player leader the agent then
    // tries the AttackFlee traversal, and goes back to its usual kind as soon as pathing leaves 2.
    if (agent->pathing == 2 && followingAgent->isPlayer != 0) {
        agent->SetTraversable("AttackFlee");
    } else if (agent->pathing != 2 && agent->curTraversable == "AttackFlee") {
        agent->SetTraversable(keepsNoDoors(*agent) ? "NoDoors" : "Normal");
    }
    const FollowView view = look(agent, followingAgent);
    const bool close = closeAndSeen(view, followDistance);
    // The walk is stopped before the plan is dropped, so neither the movement nor a queued step
    // carries the follower past this point.
    if (close || agent->tempDontMove || waitsOutsideDanger(view)) {
        agent->movement->PathStop();
        plan::dropAll(*this);
        quitCheck(agent);
    } else if (agent->pathing == 0 && !view.safe && !view.sees360) {
        plan::dropAll(*this);
        quitCheck(agent);
    }
}

void GoalFollow::Terminate() {
    plan::dropAll(*this);
}

// A killer robot's hunt

void GoalRobotFollow::Activate() {
    Goal::Activate();
    agent->SetTraversable("TraverseAll");
    if (followingAgent) {
        plan::pathToAgent(*this, followingAgent);
    }
    followDistance = kRobotGunStop;
}

// Picks the nearest living player, lets a hologram draw the robot off, attacks if the target is in
// range, and then decides whether to stop. The order matters, because each part uses the target
// chosen before it.
void GoalRobotFollow::Process() {
    plan::run(*this);
    float best = kNoPlayerYet;
    bool anyStillPlaying = false;
    for (int index = 0; index < gc->playerAgentList.size(); ++index) {
        const Ref<Agent> player = gc->playerAgentList[index];
        if (!player) {
            continue;
        }
        // Counted before the filter below, so a dead or ghost player who has not finished the
        // level still keeps the robot going.
        anyStillPlaying = anyStillPlaying || !player->finishedLevel;
        const float away = distance(player->curPosition, agent->curPosition);
        // Each nearer candidate replaces the last: with players at 9 and 6 units the second wins.
        // If nobody qualifies, the target from an earlier tick stays.
        if (away < best && !player->dead() && !player->ghost && !player->finishedLevel) {
            followingAgent = player;
            agent->SetOpponent(player);
            best = away;
        }
    }
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> other = gc->agentList[index];
        if (other && other->hologram && !other->disappeared()) {
            if (!followingAgent || distance(other->curPosition, agent->curPosition) <
                                       distance(followingAgent->curPosition, agent->curPosition)) {
                followingAgent = other;
                agent->SetOpponent(other);
            }
            // The search ends at the first visible hologram in the list, even if it was farther
            // than the player and not taken. A hologram at 4 units beats a player at 6.
            break;
        }
    }
    // A robot whose players have all left stands still, after its last blow at what it was after.
    const auto standStillOnceAllLeft = [&] {
        if (!anyStillPlaying) {
            agent->movement->PathStop();
            plan::dropAll(*this);
        }
    };
    // With no target there is nothing to turn to or strike, and the code below reads through the
    // reference, so this path has to leave early.
    if (!followingAgent) {
        standStillOnceAllLeft();
        return;
    }
    if (agent->pathing == 0) {
        agent->movement->RotateToObject(followingAgent);
    }
    const Shared<Relationship> record = agent->relationships->GetRelationship(followingAgent);
    const bool sees360 = record && record->HasLOS("360");
    const Shared<InvItem> weapon = agent->inventory ? agent->inventory->equippedWeapon : Shared<InvItem>{};
    const float gap = distance(agent->curPosition, followingAgent->curPosition);
    const Ref<Agent> opponent = agent->opponent;
    // Without an opponent the gap becomes 1000000, which fails both attack ranges without a
    // separate null test.
    const float opponentGap = opponent ? distance(agent->curPosition, opponent->curPosition) : kNoPlayerYet;
    float stopDistance = kRobotMeleeStop;
    // The firing range exceeds the stopping distance, so a robot with a gun shoots while it
    // approaches: at 10 units it fires and keeps walking, at 7 it halts if it has sight.
    if (weapon && weapon->itemType == "WeaponProjectile") {
        stopDistance = followDistance;
        if (opponentGap < kRobotGunRange && sees360 && !followingAgent->dead() && !agent->tripped()) {
            agent->gun->start(agent->gun->CheckAttackDelay(), "CheckAttackDelay");
        }
    } else if (opponentGap < kRobotMeleeRange && sees360 && !followingAgent->dead()) {
        agent->melee->Attack(Ref<PlayfieldObject>(followingAgent));
    }
    if (gap <= stopDistance && record && record->HasLOS("")) {
        agent->movement->PathStop();
        plan::dropAll(*this);
    }
    standStillOnceAllLeft();
}

void GoalRobotFollow::Terminate() {
    plan::dropAll(*this);
    // Clearing the target keeps a later activation from planning a path to the old one before
    // Process has chosen again.
    followingAgent = {};
}

// Fetching an item

void GoalGoGet::Activate() {
    Goal::Activate();
    // The walk is queued ahead of the pick-up, so the item is touched once the path step has ended
    // or been cut.
    plan::pathToObject(*this, item);
    auto pickUp = makeShared<GoalPickUp>();
    pickUp->item = item;
    plan::add(*this, pickUp);
    agent->SetTraversable("AttackFlee");
}

void GoalGoGet::Process() {
    plan::run(*this);
    // The item can vanish during the walk, for instance into a hole. Returning here also protects
    // the position read below.
    if (itemGone(item)) {
        agent->SetDefaultGoal(agent->previousDefaultGoal);
        return;
    }
    if (agent->pathing == 1 && distance(agent->curPosition, item->tr->position().xy()) < kPickUpReach) {
        // Ending the path step early leaves the pick-up next in the plan. At 0.5 units the agent
        // need not reach the item's exact position, which a path might not allow.
        plan::cutStep(*this, "PathToObject");
    }
}

void GoalGoGet::Terminate() {
    plan::dropAll(*this);
    agent->SetDefaultGoal(agent->previousDefaultGoal);
    agent->SetTraversable("Normal");
}

void GoalPickUp::Activate() {
    Goal::Activate();
}

void GoalPickUp::Process() {
    Goal::Process();
    // Checked again because the item may have gone since the step was queued. The step completes
    // either way, so a lost item does not hold up the plan.
    if (item && !itemGone(item)) {
        item->Interact(agent);
    }
    SetGoalState("Completed");
}

void GoalPickUp::Terminate() {}

}  // namespace gorvanth
