// Parties: a leader and the agents that follow it. Joining ties the newcomer to the leader's other members and gives
// it the follower's health; leaving gives back the relations of the start.
#include "agents/agent.h"
#include "agents/body/agent_health_bar.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "agents/relationships/relationships_detail.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"

namespace gorvanth {
namespace {

using relations::codeOf;

/// A follower carried over from the last floor keeps its health while the floor is this young.
constexpr float kCarriedOverGrace = 5;
/// A delayed leave waits until the follower is this near its leader.
constexpr float kLeaveNearLeader = 4;
// RescueFollowFailSafe waits this many seconds before its first round and again between rounds, so
// its three rounds fall at about 0.1, 0.2 and 0.3 seconds.
constexpr float kRescueStep = 0.1F;

void hateZeroBoth(const Ref<Agent>& a, const Ref<Agent>& o) {
    a->relationships->SetRelHate(o, 0);
    o->relationships->SetRelHate(a, 0);
}

void setBoth(const Ref<Agent>& a, const Ref<Agent>& o, const std::string& rel) {
    a->relationships->SetRel(o, rel);
    o->relationships->SetRel(a, rel);
}

// Relations run one way: this is how x regards y, and the answer with the two swapped may differ.
std::string rel(const Ref<Agent>& x, const Ref<Agent>& y) {
    return x->relationships->GetRel(y);
}

void followLeader(Agent& follower, const Ref<Agent>& leader) {
    follower.job = "Follow";
    follower.jobCode = jobType::Follow;
    follower.SetFollowing(leader);
    follower.SetEmployer(leader);
    follower.SetTraversable({});
}

/// Step 7: the newcomer shares the leader's ties with the other members.
void spreadParty(const Ref<Agent>& a, const Ref<Agent>& leader, const Ref<Agent>& o) {
    // Only players and agents with an employer count as members here. An "Aligned" tie in either
    // direction ends the step, so the strongest bond is never lowered to "Loyal" or "Submissive".
    if (!(o->employer || (o->isPlayer != 0 && o != a->employer)) || codeOf(*a, o) == relStatus::Aligned ||
        codeOf(*o, a) == relStatus::Aligned) {
        return;
    }
    // Read here and not passed in, so joinPartyDelay must have settled the newcomer's tie to the
    // leader before it calls this.
    const std::string toLeader = rel(a, leader);
    if (!oneOf(toLeader, {"Aligned", "Loyal", "Submissive"})) {
        return;
    }
    // A submissive newcomer is tied this way to each member that passed the guard, however that
    // member regards the leader. In the branches below, the member's own tie to the leader
    // decides.
    if (toLeader == "Submissive") {
        hateZeroBoth(a, o);
        setBoth(a, o, "Submissive");
    } else if (codeOf(*o, leader) == relStatus::Loyal) {
        hateZeroBoth(a, o);
        setBoth(a, o, "Loyal");
    } else if (codeOf(*o, leader) == relStatus::Aligned) {
        hateZeroBoth(a, o);
        // The condition is the whole "and": a bodyguarded newcomer with a player as leader gets
        // "Aligned", and if either half fails it gets "Loyal".
        setBoth(a, o, a->oma->bodyGuarded() && leader->isPlayer != 0 ? "Aligned" : "Loyal");
    }
}

/// Step 8: a gang leader with its upgraded ability makes peace between the two gangs.
void gangTruce(const Ref<Agent>& a, const Ref<Agent>& leader, const Ref<Agent>& o) {
    if (!leader->oma->superSpecialAbility()) {
        return;
    }
    // Both directions are tried, and at most one can match. With a "Gangbanger" leader and a
    // "GangbangerB" newcomer, each "Gangbanger" passed as o makes peace with every "GangbangerB"
    // it is hostile to. The caller passes the agents one by one, which extends the truce to the
    // whole gang.
    for (const auto& [mine, rival] : {std::pair{"Gangbanger", "GangbangerB"}, {"GangbangerB", "Gangbanger"}}) {
        if (leader->agentName() != mine || a->agentName() != rival || o->agentName() != mine) {
            continue;
        }
        for (int index = 0; index < gc->agentList.size(); ++index) {
            const Ref<Agent> other = gc->agentList[index];
            if (other->agentName() == rival && codeOf(*o, other) == relStatus::Hostile) {
                other->relationships->SetRelHate(o, 0);
                o->relationships->SetRelHate(other, 0);
                other->relationships->SetRel(o, "Loyal");
                o->relationships->SetRel(other, "Loyal");
            }
        }
    }
}

void enslave(const Ref<Agent>& a, const Ref<Agent>& owner) {
    Agent& slave = *a;
    // A zombified agent keeps its relations as they are, but the ownership below is still recorded
    // for it.
    if (!slave.zombified) {
        if (rel(a, owner) != "Aligned") {
            a->relationships->SetRel(owner, "Submissive");
        }
        for (const Ref<Agent>& player : gc->playerAgentList) {
            if (player != owner) {
                a->relationships->SetRel(player, "Neutral");
            }
        }
        for (int index = 0; index < gc->agentList.size(); ++index) {
            const Ref<Agent> o = gc->agentList[index];
            if (o == a || o == owner) {
                continue;
            }
            // Slaves of the same owner become loyal to each other. Others are calmed only if they
            // hate the slave and are near enough to see it: with a LOSRange of 10 and a
            // hardToSeeFromDistance of 2, that means nearer than 5.
            if (o->slaveOwners.contains(owner)) {
                setBoth(a, o, "Loyal");
            } else if (distance(o->curPosition, slave.curPosition) < o->LOSRange / slave.hardToSeeFromDistance &&
                       rel(o, a) == "Hateful") {
                setBoth(a, o, "Neutral");
            }
        }
    }
    // The old owners go first, so the new owner ends up as the only entry. ChangeSlaveOwners is
    // handed just the slave, so it comes after the list is filled.
    slave.ClearSlaveOwners();
    slave.slaveOwners.add(owner);
    owner->slavesOwned.add(a);
    slave.canGoBetweenLevels = true;
    slave.objectMult->ChangeSlaveOwners(a);
    slave.SetGettingArrestedByAgent({});
}

}  // namespace

// The result is true on every path, and the callers here use the method for its side effect: a
// hostile agent is turned to "Aligned" with its hate cleared. Only this agent's side changes. An
// annoyed one is turned too, unless the other has a Mugger trait, and an agent enslaved by a
// player is left alone.
bool Relationships::CanJoinParty(Ref<Agent> interactingAgent) {
    const relStatus code = GetRelCode(interactingAgent);
    const bool mugger =
        interactingAgent->statusEffects->hasTrait("Mugger") || interactingAgent->statusEffects->hasTrait("Mugger2");
    if ((code == relStatus::Hostile || (code == relStatus::Annoyed && !mugger)) && !agent->enslavedByPlayer) {
        SetRelHate(interactingAgent, 0);
        SetRel(interactingAgent, "Aligned");
    }
    return true;
}

Routine Relationships::joinPartyDelay(Ref<Agent> otherAgent, std::string joinType) {
    // The flag covers a single frame only; it is already down while the loop below waits for the
    // leader to be ready for the level.
    joiningParty = true;
    co_await nextFrame();
    joiningParty = false;
    while (otherAgent->playerColor() != 0 && otherAgent->oma->notReadyToEnterLevel()) {
        co_await nextFrame();
    }
    CanJoinParty(otherAgent);
    // The employer must be set before JoinParty runs, since JoinParty picks "Loyal" over
    // "Friendly" when this agent already works for the leader.
    followLeader(*agent, otherAgent);
    agent->SetFormerEmployer(otherAgent);
    JoinParty(otherAgent, joinType);
    // The join types adjust the relations that JoinParty has just written, so these branches have
    // to follow it. Hired protection ends at least "Loyal", with an existing "Aligned" kept, and
    // starts its kill count at zero.
    if (joinType == "HireAsProtection") {
        if (GetRel(otherAgent) != "Aligned") {
            SetRel(otherAgent, "Loyal");
        }
        agent->killsForEmployer = 0;
    } else if (joinType == "HireUnofficially" || joinType == "GetZombie") {
        setBoth(agent, otherAgent, "Aligned");
        if (joinType == "GetZombie") {
            for (int index = 0; index < gc->agentList.size(); ++index) {
                const Ref<Agent> o = gc->agentList[index];
                // A zombie is aligned with every player and with every agent that has an employer,
                // whoever that employer is.
                if (o != agent && o != otherAgent && (o->isPlayer != 0 || o->employer)) {
                    setBoth(agent, o, "Aligned");
                }
            }
        }
    } else if (joinType == "GetSlave") {
        enslave(agent, otherAgent);
    }
    // This pass reads the tie to the leader that the branches above have settled; run earlier, it
    // would spread the wrong relation.
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> o = gc->agentList[index];
        if (o != agent && o != otherAgent) {
            spreadParty(agent, otherAgent, o);
        }
        // Called outside the guard so that the leader, who belongs to the gang too, also makes
        // peace with the rivals.
        gangTruce(agent, otherAgent, o);
    }
    // Slaves whose sole owner is the newcomer go on following it, and so trail behind the new
    // leader through it.
    for (const Ref<Agent>& slave : gc->agentList) {
        if (slave->slaveOwners.size() == 1 && slave->slaveOwners[0] == agent) {
            slave->SetFollowing(agent);
        }
    }
}

void Relationships::JoinParty(Ref<Agent> interactingAgent, std::string joinType) {
    Agent& self = *agent;
    const Ref<Agent> leader = interactingAgent;
    CanJoinParty(leader);
    if (!(self.npcFromPreviousLevel >= 1 && gc->timeSinceLoad < kCarriedOverGrace)) {
        self.settingNewHealth = true;
        // The challenge moves each trait to another flag: FollowersExtraHealth sets
        // halfEndurancePlus without it and halfEndurancePlus2 with it. Without either trait the
        // flag is halfEndurance in both cases.
        const bool halfHealth = gc->challenges->contains("HalfHealth");
        if (leader->statusEffects->hasTrait("FollowersExtraHealth")) {
            (halfHealth ? self.halfEndurancePlus2 : self.halfEndurancePlus) = true;
        } else if (leader->statusEffects->hasTrait("FollowersExtraHealth2")) {
            (halfHealth ? self.halfEndurancePlus3 : self.halfEndurancePlus2) = true;
        } else {
            self.halfEndurance = true;
        }
        // The stat is passed back unchanged, after the flags are set. The maximum read below for
        // the health refill comes after this call, and a new slave gets no refill.
        self.SetEndurance(self.enduranceStatMod);
        if (joinType != "GetSlave") {
            start(self.SetHealthDelay(self.healthMax), "SetHealthDelay");
        }
    }
    if (leader->aboveTheLaw) {
        self.statusEffects->AddStatusEffect("AboveTheLaw", {.showText = true, .dontPrevent = true});
    }
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> o = gc->agentList[index];
        const std::string mine = rel(agent, o);
        const std::string theirs = rel(o, agent);
        // Hatred and alignment, on either side, outlast the joining; the steps below touch only
        // the milder relations.
        if (oneOf(mine, {"Hateful", "Aligned"}) || oneOf(theirs, {"Hateful", "Aligned"})) {
            continue;
        }
        if (self.questGiverQuest && (mine == "Annoyed" || theirs == "Annoyed")) {
            setBoth(agent, o, "Neutral");
        }
        // From here the other agent's view of the leader decides, and a later match overwrites an
        // earlier one, including the "Neutral" given to an annoyed pair above.
        const std::string theirsToLeader = rel(o, leader);
        if (theirsToLeader == "Friendly") {
            setBoth(agent, o, "Friendly");
        }
        if (theirsToLeader == "Submissive") {
            // The one uneven pair in this loop: the newcomer is loyal to the leader's subject, who
            // is submissive in return.
            SetRel(o, "Loyal");
            o->relationships->SetRel(agent, "Submissive");
        }
        // The tie to the leader is read afresh, so the change CanJoinParty may have made above
        // counts here.
        if (oneOf(rel(agent, leader), {"Aligned", "Loyal"}) && oneOf(theirsToLeader, {"Loyal", "Aligned"})) {
            setBoth(agent, o, o->employer == leader || self.employer == leader ? "Loyal" : "Friendly");
        }
    }
}

void Relationships::LeaveParty(Ref<Agent> interactingAgent) {
    Agent& self = *agent;
    // Under this challenge halfEndurance stays as it is after leaving; the three bonus flags are
    // dropped either way.
    if (!gc->challenges->contains("HalfHealth")) {
        self.halfEndurance = false;
    }
    self.halfEndurancePlus = false;
    self.halfEndurancePlus2 = false;
    self.halfEndurancePlus3 = false;
    self.SetEndurance(self.enduranceStatMod);
    if (self.agentHealthBar) {
        self.agentHealthBar->ChangeHealthBar();
    }
    if (self.aboveTheLaw) {
        self.statusEffects->RemoveStatusEffect("AboveTheLaw");
    }
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> o = gc->agentList[index];
        // Only the leaver's own view is tested. An "Aligned" tie, such as the one
        // "HireUnofficially" gives, therefore survives the leaving.
        if (!oneOf(rel(agent, o), {"Loyal", "Submissive"})) {
            continue;
        }
        const std::string mine = GetRelationship(o)->initialRelType;
        const std::string theirs = o->relationships->GetRelationship(agent)->initialRelType;
        if (o->oma->finishedLevel() || o->finishedLevelImmediate) {
            setBoth(agent, o, "Friendly");
        } else if (mine == "Annoyed" || mine == "Hateful") {
            // An agent that started out annoyed or hateful does not turn back on its former
            // companions. Otherwise each side gets its own starting relation, and the two may
            // differ.
            setBoth(agent, o, "Neutral");
        } else {
            SetRel(o, mine);
            o->relationships->SetRel(agent, theirs);
        }
    }
}

// Returns without waiting for the leave: the routine lets two frames pass first, so the agent
// still has its employer when the caller goes on.
void Relationships::LeavePartyAfterSeconds(float mySeconds) {
    start(LeavePartyAfterSeconds2(mySeconds), "LeavePartyAfterSeconds2");
}

Routine Relationships::LeavePartyAfterSeconds2(float mySeconds) {
    co_await nextFrame();
    co_await nextFrame();
    // The employer is tested first in each frame, so losing it during the wait ends the loop
    // instead of reading its position.
    while (agent->employer && distance(agent->curPosition, agent->employer->curPosition) > kLeaveNearLeader) {
        co_await nextFrame();
    }
    co_await seconds(mySeconds);
    // The jobs and the leader are cleared only once following is the most recent goal; until then
    // the agent stays employed, however long that takes.
    while (agent->mostRecentGoalCode != goalType::Follow) {
        co_await nextFrame();
    }
    Agent& self = *agent;
    self.job.clear();
    self.jobBig.clear();
    self.jobCode = jobType::None;
    self.jobBigCode = jobType::None;
    self.SetFollowing({});
    self.SetEmployer({});
    self.SetTraversable({});
    self.killsForEmployer = 0;
}

Routine Relationships::RescueFollowFailSafe(Ref<Agent> rescuer, Shared<Quest> quest) {
    co_await seconds(kRescueStep);
    for (int round = 0; round < 3; ++round) {
        // Tested anew in each round, so a death or a failed quest between rounds stops the orders
        // from being given again.
        if (!agent->dead() && quest->questStatusCode != questStatusType::Failed) {
            agent->job = "Follow";
            agent->jobCode = jobType::Follow;
            agent->SetEmployer(rescuer);
            agent->SetTraversable({});
            agent->SetFollowing(rescuer);
        }
        if (round < 2) {
            co_await seconds(kRescueStep);
        }
    }
}

}  // namespace gorvanth
