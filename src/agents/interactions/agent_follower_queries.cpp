// Questions the talk menus and the orders ask about an agent's followers, its room for more, and whether it can be
// shaken down.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

/// Aligned, Loyal and Submissive followers take orders.
bool commandable(relStatus relation) {
    // The order checks below share this test, so a relation added here would make its holders take
    // attack and stand-guard orders alike.
    return oneOf(relation, {relStatus::Aligned, relStatus::Loyal, relStatus::Submissive});
}

// An agent whose `oma` is unset counts as not bodyguarded.
bool bodyGuarded(const Agent& agent) {
    return agent.oma && agent.oma->bodyGuarded();
}

// Null entries in the agent list are skipped before the test runs, so the tests passed in may
// dereference their argument freely.
int countAgents(const std::function<bool(const Ref<Agent>&)>& test) {
    int count = 0;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent && test(agent)) {
            count++;
        }
    }
    return count;
}

/// How many followers a leader may have, by the first trait of its that raises the limit.
struct FollowerLimit {
    std::string_view trait;
    int normal;
    int swapping;
};

// Order matters, because the first trait found wins: a leader with both traits gets 3 and 4, not 5
// and 6.
constexpr FollowerLimit kRaisedLimits[] = {
    {"MoreFollowers", 3, 4},
    {"ZombieArmy", 5, 6},
};
// The address of this entry also marks that no raised limit was found, so compare pointers to it
// and never copy it. Its trait is not looked up.
constexpr FollowerLimit kUsualLimit{"", 1, 2};

bool shookDown(const Agent& agent) {
    return agent.oma && agent.oma->shookDown();
}

constexpr int kAnyOwner = 99;
constexpr int kNoOwnerMark = 255;

// An unowned agent, or one whose owner id is 99 or 255, is never held back by others here, even if
// they share its chunk and owner id.
bool chunkMateShakenDown(const Agent& self) {
    for (const Ref<Agent>& other : gc->agentList) {
        if (other && other->startingChunk() == self.startingChunk() && other->ownerID == self.ownerID &&
            self.ownerID != 0 && other->ownerID != kAnyOwner && other->ownerID != kNoOwnerMark && shookDown(*other)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int Agent::FindNumFollowing(Ref<Agent> myAgent) {
    return countAgents([&](const Ref<Agent>& agent) { return agent->hasFollowing && agent->following == myAgent; });
}

// The agent has to be following `otherAgent`; being employed by it is enough for
// CanCommandStandGuard but not here.
bool Agent::CanCommandAttack(Ref<Agent> curAgent, Ref<Agent> otherAgent) {
    return (!curAgent->mustFlee || !curAgent->slaveOwners.empty() || zombified) && curAgent->following == otherAgent &&
           commandable(curAgent->relationships->GetRelCode(otherAgent)) && !bodyGuarded(*curAgent);
}

int Agent::FindNumFollowingCanAttack(Ref<Agent> myAgent) {
    return countAgents([&](const Ref<Agent>& agent) { return CanCommandAttack(agent, myAgent); });
}

bool Agent::CanCommandStandGuard(Ref<Agent> curAgent, Ref<Agent> otherAgent) {
    return (curAgent->following == otherAgent || curAgent->employer == otherAgent) &&
           commandable(curAgent->relationships->GetRelCode(otherAgent)) && !bodyGuarded(*curAgent);
}

int Agent::FindNumFollowingCanStandGuard(Ref<Agent> myAgent) {
    return countAgents([&](const Ref<Agent>& agent) { return CanCommandStandGuard(agent, myAgent); });
}

// Counts the employees sent somewhere with the "GoHere" job, so those already walking with the
// leader are left out.
int Agent::FindNumFollowingCanFollow(Ref<Agent> myAgent) {
    return countAgents([&](const Ref<Agent>& agent) { return agent->employer == myAgent && agent->job == "GoHere"; });
}

// Compares the current following with the limit strictly. With MoreFollowers and three followers,
// 3 < 3 refuses a fourth, while a swap is tested as 3 < 4 and passes.
bool Agent::CanHaveMoreFollowers(bool sayCantJoin, FollowerLimitOptions options) {
    // Followers that the same use has just made are taken off, so one use that wins several agents
    // over is not stopped by its own results.
    const int following = FindNumFollowing(Ref<Agent>(this)) - options.madeByTheSameUse;
    const FollowerLimit* limit = &kUsualLimit;
    for (const FollowerLimit& raised : kRaisedLimits) {
        if (limit == &kUsualLimit && statusEffects->hasTrait(raised.trait)) {
            limit = &raised;
        }
    }
    bool allowed = following < (options.swappingFollowers ? limit->swapping : limit->normal);
    // NoFollowers matters only when no raising trait was found, and `atLeastOne` sets it aside;
    // the numeric limit above still applies.
    if (limit == &kUsualLimit && statusEffects->hasTrait("NoFollowers") && !options.atLeastOne) {
        allowed = false;
    }
    if (!allowed && sayCantJoin) {
        SayDialogue("TooManyFollowers");
    }
    return allowed;
}

bool Agent::CanShakeDown() {
    if (shookDown(*this) || chunkMateShakenDown(*this) || gc->loadLevel->LevelContainsMayor()) {
        return false;
    }
    const std::string& type = agentName();
    // A DrugDealer is the only type that passes without an owner id.
    if (type != "DrugDealer" && ownerID == 0) {
        return false;
    }
    if (isPlayer != 0 || zombified || dead() || prisoner != 0) {
        return false;
    }
    if (oneOf(type, {"Shopkeeper", "Bartender", "DrugDealer", "Athlete", "Slavemaster"})) {
        return true;
    }
    if (type == "Clerk") {
        return startingChunkRealDescription() != "DeportationCenter";
    }
    // Types not handled above qualify only in a Mall, and only with `hasSpecialInvDatabase` set.
    return startingChunkRealDescription() == "Mall" && hasSpecialInvDatabase;
}

}  // namespace gorvanth
