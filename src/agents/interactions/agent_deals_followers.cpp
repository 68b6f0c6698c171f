// Taking people into a party, giving them orders and letting them go; the hireling who quits when badly hurt and the
// slave who turns on its owner.
#include <string>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/interactions/agent_deals_steps.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "world/objects/object_real.h"
#include "world/tiles/event_trigger_floor.h"
#include "world/tiles/tile_data.h"

namespace gorvanth {
namespace {

/// A hire is refused from someone this badly hurt: at most full health divided by this.
constexpr float kTooHurtToJoin = 2.6F;
/// A hireling quits at a quarter of full health or less.
constexpr float kQuitHealth = 0.25F;
constexpr int kMutinyHate = Consts::defaultHate;
// Percent chance, rolled once per mutiny, that every slave of the owner joins and not just those
// already marked mutinous.
constexpr int kMutinyAllJoinChance = 30;

// Keeps the job's name and its code in step. Code elsewhere in this file compares the name, as
// AllFollow does, so neither should be set alone.
void setJob(Agent& agent, std::string job) {
    // The code must be looked up first, because the next line moves the string away.
    agent.jobCode = Agent::GetJobCode(job);
    agent.job = std::move(job);
}

/// The big job follows 0.3 s after the order, emptied.
void emptyBigJobSoon(const Ref<Agent>& agent) {
    agent->start(agent->ChangeJobBig(""), "ChangeJobBig");
}

// Clears the current and the big job at once, each with its code, unlike emptyBigJobSoon, which
// starts a routine for the big one.
void clearJobs(Agent& agent) {
    agent.job.clear();
    agent.jobCode = jobType::None;
    agent.jobBig.clear();
    agent.jobBigCode = jobType::None;
}

// Joining runs as a routine on the hiree's relationships, so callers should not count on the party
// having changed when this returns. The join type is empty for AssistMe and otherwise names the
// kind of hire.
void joinParty(const Ref<Agent>& hiree, const Ref<Agent>& employer, std::string joinType) {
    hiree->relationships->start(hiree->relationships->joinPartyDelay(employer, std::move(joinType)), "joinPartyDelay");
}

/// The refusal of a hire, or empty when the agent joins.
std::string hireRefusal(const Ref<Agent>& agent, const Ref<Agent>& player) {
    const int following = agent->FindNumFollowing(player);
    // The order of the checks decides which line is heard: someone both dismissed and badly hurt
    // answers "WontJoinE". YouCanGo is where the dismissed mark is set.
    if (agent->dismissed) {
        return "WontJoinE";
    }
    if (agent->prisoner >= 1) {
        return "WontJoinD";
    }
    // With a full health of 100 the limit is about 38.5, so 38 is refused and 39 passes.
    if (agent->health <= agent->healthMax / kTooHurtToJoin) {
        return "WontJoinC";
    }
    // Tested before the traits below, so a player whose raised limit still has room can hire
    // despite being unlikeable or having "NoFollowers".
    if (deals::raisedLimitAllows(player, following)) {
        return "";
    }
    // The player is the unlikeable one here; the agent's own trait only picks which refusal is
    // spoken.
    if (deals::unlikeable(player)) {
        return agent->statusEffects->hasTrait("Unlikeable") ? "WontJoinB" : "WontJoinA";
    }
    if (player->statusEffects->hasTrait("NoFollowers")) {
        return "WontJoinA";
    }
    // Without a raised limit a player gets one follower: with none following the hire goes
    // through, with one it is refused.
    return following < 1 ? "" : "WontJoinB";
}

/// The target that a follower is sent against: an agent itself, or the agent that fights for a world object.
Ref<Agent> attackTarget(const Ref<PlayfieldObject>& enemy) {
    if (enemy->playfieldObjectType == "Agent") {
        return enemy.as<Agent>();
    }
    const Ref<ObjectReal> object = enemy.as<ObjectReal>();
    if (!object) {
        return {};
    }
    // Marks the object as under attack before handing back its agent, which may be empty; Attack
    // then gives up without setting a job.
    object->beingAttacked = true;
    return object->objectAgent;
}

/// A follower sent against someone on an arena floor drops its weapons once for each signed-up fist fight there.
void keepArenaFightFair(const Ref<Agent>& follower, const Ref<Agent>& target) {
    // The tile data may be missing, so it is tested before its arena flag.
    if (!target->curTileData || !target->curTileData->arenaFloor) {
        return;
    }
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<EventTriggerFloor> trigger = object.as<EventTriggerFloor>();
        if (trigger && trigger->objectName() == "EventTriggerFloor" &&
            trigger->startingChunk() == target->startingChunk() && trigger->triggerState() == "FightSignedUp") {
            follower->inventory->DropWeapons();
        }
    }
}

// Turns one slave against the owner and drops its orders, so that it does not carry on with work
// it was given. Mutiny passes true for wontFlee for the slave that starts it and false for those
// who join.
void joinMutiny(const Ref<Agent>& slave, const Ref<Agent>& owner, bool wontFlee) {
    slave->relationships->SetRel(owner, "Hateful");
    slave->relationships->AddRelHate(owner, kMutinyHate);
    slave->SayDialogue("Mutiny", {.importantText = true});
    slave->wontFlee = wontFlee;
    // Clearing the mark also ends this slave's own MutinousTimer2 if it is still in its first
    // wait, since that routine tests the mark when it wakes.
    slave->mutinous = false;
    clearJobs(*slave);
}

}  // namespace

void AgentInteractions::AssistMe(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "AssistMe")) {
        return;
    }
    agent->SayDialogue("Joined");
    gc->audioHandler->Play(agent, "AgentJoin");
    joinParty(agent, interactingAgent, "");
}

// Just the join itself: the refusal, the price, the spoken line and the sound belong to
// QualifyHireAsProtection, which calls this.
void AgentInteractions::HireAsProtection(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "HireAsProtection")) {
        return;
    }
    joinParty(agent, interactingAgent, "HireAsProtection");
}

void AgentInteractions::HireUnofficially(Ref<Agent> hiree, Ref<Agent> employer) {
    if (deals::forwardedToServer(hiree, employer, "HireUnofficially")) {
        return;
    }
    joinParty(hiree, employer, "HireUnofficially");
}

// Settles whether the agent can be hired before money comes into it, so a refusal never reaches
// moneySuccess. This method has no server check of its own; HireAsProtection forwards the join
// where needed. The interaction is closed on every path, including a failed payment, for which no
// line is spoken here.
void AgentInteractions::QualifyHireAsProtection(Ref<Agent> agent, Ref<Agent> interactingAgent, int buttonPrice) {
    const std::string refusal = hireRefusal(agent, interactingAgent);
    if (!refusal.empty()) {
        // A price of 0 skips moneySuccess altogether.
        agent->SayDialogue(refusal);
    } else if (buttonPrice == 0 || agent->moneySuccess(buttonPrice)) {
        agent->SayDialogue("Joined");
        gc->audioHandler->Play(agent, "AgentJoin");
        HireAsProtection(agent, interactingAgent);
        agent->SetChangeElectionPoints(interactingAgent);
    }
    agent->StopInteraction();
}

void AgentInteractions::FollowMe(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "FollowMe")) {
        return;
    }
    // The big job is emptied directly here, not through the delayed routine that the lockpick,
    // hack and attack orders use.
    setJob(*agent, "Follow");
    agent->jobBig.clear();
    agent->jobBigCode = jobType::None;
    agent->SetFollowing(interactingAgent);
    agent->SayDialogue("FollowMeResponse");
    gc->audioHandler->Play(agent, "AgentOK");
}

// Calls back the player's followers who were sent somewhere with GoHere. Those on another job,
// such as "LockpickDoor" or "Attack", keep it. The sound plays once, from the agent that was
// spoken to, even if nobody was called back.
void AgentInteractions::AllFollow(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "AllFollow")) {
        return;
    }
    for (const Ref<Agent>& follower : gc->agentList) {
        if (follower && follower->employer == interactingAgent && follower->job == "GoHere") {
            setJob(*follower, "Follow");
            follower->jobBig.clear();
            follower->jobBigCode = jobType::None;
            follower->SetFollowing(interactingAgent);
            follower->SayDialogue("FollowMeResponse");
        }
    }
    gc->audioHandler->Play(agent, "AgentOK");
}

// A client sends only the x and y of the spot, while the server stores the full position. The big
// job is set along with the job.
void AgentInteractions::GoHere(Ref<Agent> agent, Ref<Agent> interactingAgent, Vec3 goPos) {
    if (!gc->serverPlayer) {
        interactingAgent->objectMult->CmdAgentGoHere(agent->objectNetID, goPos.xy(), "GoHere");
        return;
    }
    setJob(*agent, "GoHere");
    agent->jobBig = "GoHere";
    agent->jobBigCode = jobType::GoHere;
    agent->assignedPos = goPos;
}

// Shares the client command with GoHere, told apart by the last argument. Unlike GoHere it leaves
// the big job as it was.
void AgentInteractions::CauseRuckus(Ref<Agent> agent, Ref<Agent> interactingAgent, Vec3 goPos) {
    if (!gc->serverPlayer) {
        interactingAgent->objectMult->CmdAgentGoHere(agent->objectNetID, goPos.xy(), "Ruckus");
        return;
    }
    setJob(*agent, "Ruckus");
    agent->assignedPos = goPos;
}

void AgentInteractions::LockpickDoor(Ref<Agent> agent, Ref<Agent> interactingAgent, Ref<PlayfieldObject> myDoor) {
    if (!gc->serverPlayer) {
        interactingAgent->objectMult->CmdObjectActionExtraObjectID(agent->objectNetID, "LockpickDoor",
                                                                   myDoor->objectNetID);
        return;
    }
    const Ref<ObjectReal> door = myDoor.as<ObjectReal>();
    setJob(*agent, "LockpickDoor");
    emptyBigJobSoon(agent);
    // If the target is not a world object, the agent keeps its earlier position and gets an empty
    // assignedObject.
    if (door) {
        agent->assignedPos = door->FindDoorObjectAgentPos();
    }
    agent->assignedAgent = {};
    agent->assignedObject = door;
    gc->audioHandler->Play(agent, "AgentOK");
}

// The target may be an agent or a world object. One of assignedAgent and assignedObject is filled
// and the other cleared, so a target from an earlier order cannot linger beside the new one.
void AgentInteractions::HackSomething(Ref<Agent> agent, Ref<Agent> interactingAgent, Ref<PlayfieldObject> myObject) {
    if (!gc->serverPlayer) {
        interactingAgent->objectMult->CmdObjectActionExtraObjectID(agent->objectNetID, "HackSomething",
                                                                   myObject->objectNetID);
        return;
    }
    setJob(*agent, "HackSomething");
    emptyBigJobSoon(agent);
    const Ref<Agent> target = myObject.as<Agent>();
    if (!target) {
        agent->assignedObject = myObject.as<ObjectReal>();
        agent->assignedAgent = {};
    } else {
        agent->assignedAgent = target;
        agent->assignedObject = {};
        // A cop bot, or an electronic agent that is no killer robot, is made to follow the hacker
        // while StopFollowing runs as a routine on its relationships. Other agents are assigned as
        // the target without being changed here.
        if (target->copBot || (target->electronic && !target->killerRobot)) {
            target->jobCode = jobType::Follow;
            target->job = "Follow";
            target->SetFollowing(agent);
            target->relationships->start(target->relationships->StopFollowing("Hack", agent), "StopFollowing");
            // No search indicator is shown over a target that is fighting or fleeing.
            if (!oneOf(target->mostRecentGoalCode, {goalType::Battle, goalType::Flee})) {
                gc->spawnerMain->SpawnStateIndicator(target, "Search");
            }
            target->SayDialogue("GettingHacked");
        }
    }
    gc->audioHandler->Play(agent, "AgentOK");
}

void AgentInteractions::Attack(Ref<Agent> agent, Ref<Agent> interactingAgent, Ref<PlayfieldObject> enemy,
                               bool mustAttack) {
    // Tested before the server check, so a client does not send an order the follower would
    // refuse. mustAttack skips the test.
    if (!mustAttack && !agent->CanCommandAttack(agent, interactingAgent)) {
        return;
    }
    if (!gc->serverPlayer) {
        interactingAgent->objectMult->CmdAgentAttack(agent->objectNetID, enemy->objectNetID);
        return;
    }
    const Ref<Agent> target = attackTarget(enemy);
    if (!target) {
        return;
    }
    setJob(*agent, "Attack");
    emptyBigJobSoon(agent);
    // The target's present position serves both as the place to go and as the spot where the
    // follower last saw it, so the follower has somewhere to head for without having seen the
    // target itself.
    agent->assignedPos = target->tr->position();
    const Shared<Relationship> relation = agent->relationships->GetRelationship(target);
    if (relation) {
        relation->lastSawPosition = agent->assignedPos;
    }
    agent->assignedAgent = target;
    agent->assignedObject = {};
    gc->audioHandler->Play(agent, "AgentOK");
    // Forgets the opponents from before, so that the new order does not compete with an old fight.
    agent->SetOpponent({});
    agent->opponentID = -1;
    agent->SetPreviousOpponent({});
    keepArenaFightFair(agent, target);
}

void AgentInteractions::YouCanGo(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (interactingAgent->localPlayer) {
        // Has to come before the forwarding, which returns early on a client; otherwise the local
        // player's copy would not be marked. hireRefusal later turns down anyone marked this way.
        agent->dismissed = true;
    }
    if (deals::forwardedToServer(agent, interactingAgent, "YouCanGo")) {
        return;
    }
    agent->SayDialogue("LetGo");
    LetGo(agent, interactingAgent);
}

// Ends the employment and leaves a milder relationship on both sides. It does not forward to the
// server itself; YouCanGo has done so by the time it calls this.
void AgentInteractions::LetGo(Ref<Agent> agent, Ref<Agent> otherAgent) {
    const relStatus relation = agent->relationships->GetRelCode(otherAgent);
    // The relationship is read before LeaveParty, and aligned agents keep theirs. Loyal, friendly
    // and submissive become "Friendly", so a loyal hireling parts as a friend; any other becomes
    // "Neutral".
    if (relation != relStatus::Aligned) {
        const bool warm = oneOf(relation, {relStatus::Loyal, relStatus::Friendly, relStatus::Submissive});
        const std::string parting = warm ? "Friendly" : "Neutral";
        agent->relationships->SetRel(otherAgent, parting);
        otherAgent->relationships->SetRel(agent, parting);
    }
    agent->relationships->LeaveParty(otherAgent);
    clearJobs(*agent);
    agent->SetFollowing({});
    agent->SetEmployer({});
    agent->SetTraversable("");
    agent->killsForEmployer = 0;
}

// Lets a badly hurt hireling leave of its own accord. The employer is held in a local because
// LetGo clears the field.
void AgentInteractions::QuitEmploymentCheck(Ref<Agent> agent) {
    const Ref<Agent> employer = agent->employer;
    // With a full health of 80 the hireling stays at 21 and quits at 20.
    if (!employer || agent->health > agent->healthMax * kQuitHealth) {
        return;
    }
    // These agents stay however hurt they are: quest rescues, owned slaves, those able to change
    // levels, zombified ones, and anyone whose health is just being set.
    if (agent->rescueForQuest || agent->settingNewHealth || !agent->slaveOwners.empty() || agent->canGoBetweenLevels ||
        agent->zombified) {
        return;
    }
    agent->SayDialogue("LetGoLowHealth");
    LetGo(agent, employer);
}

void AgentInteractions::MutinousTimer(Ref<Agent> agent) {
    agent->start(MutinousTimer2(agent), "MutinousTimer2");
}

// Waits a random time drawn from 20 to 70 seconds, then watches frame by frame until the slave has
// the employer in sight, and mutinies then.
Routine AgentInteractions::MutinousTimer2(Ref<Agent> agent) {
    co_await seconds(static_cast<float>(rng::shared().range(20, 70)));
    // Much can change during the wait: the slave may have been let go, or may have joined someone
    // else's mutiny, which clears the mark.
    if (!agent->employer || !agent->mutinous) {
        co_return;
    }
    while (true) {
        // Read anew each frame, because the employer can go away while the slave is still looking
        // for him.
        const Ref<Agent> employer = agent->employer;
        if (!employer) {
            co_return;
        }
        if (agent->movement->HasLOSObject360(employer)) {
            Mutiny(agent);
            co_return;
        }
        co_await nextFrame();
    }
}

// Turns the slave and some or all of the owner's other slaves against the owner, then binds the
// owner's slaves to the mutineers. An owner with "SlavesDontMutiny" stops it before anything
// changes.
void AgentInteractions::Mutiny(Ref<Agent> agent) {
    const Ref<Agent> owner = agent->employer;
    if (!owner || owner->statusEffects->hasTrait("SlavesDontMutiny")) {
        return;
    }
    // Rolled once, outside the loop, so the slaves decide together: on a success all of them join,
    // otherwise those marked mutinous do.
    const bool allJoin = gc->percentChance(kMutinyAllJoinChance);
    List<Ref<Agent>> mutineers;
    for (const Ref<Agent>& slave : gc->agentList) {
        if (slave && slave != agent && slave->slaveOwners.contains(owner) && (allJoin || slave->mutinous)) {
            joinMutiny(slave, owner, false);
            mutineers.add(slave);
        }
    }
    joinMutiny(agent, owner, true);
    mutineers.add(agent);
    // Needs a second pass, since the list of mutineers must be complete first. Slaves who stayed
    // out become loyal to them too: if A starts it, B joins and C does not, B becomes loyal to A,
    // and C to both A and B. A's own feelings are not set here.
    for (const Ref<Agent>& slave : gc->agentList) {
        if (!slave || slave == agent || !slave->slaveOwners.contains(owner)) {
            continue;
        }
        for (const Ref<Agent>& mutineer : mutineers) {
            if (mutineer != slave) {
                slave->relationships->SetRel(mutineer, "Loyal");
            }
        }
    }
}

}  // namespace gorvanth
