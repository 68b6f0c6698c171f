// Whether the thing under the cursor is a fit target of an order that a player gave a follower (or the altar), and,
// on the click, the order itself.
#include "agents/interactions/playfield_object_interactions.h"

#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/target.h"
#include "net/object_mult_agent.h"
#include "world/objects/furniture/door.h"
#include "world/objects/machines/altar.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// In split screen, an order reaches no farther from its giver than this.
constexpr float kSplitScreenReach = 15;

// Any other string, the empty one included, only tests the target and orders nothing.
bool combining(std::string_view combineType) {
    return combineType == "Combine";
}

// Measured in the plane, and exactly 15 still counts as in reach. Outside split screen nothing is
// too far.
bool farInSplitScreen(const Ref<Agent>& giver, const Ref<PlayfieldObject>& candidate) {
    return gc->splitScreen && distance(giver->tr->position().xy(), candidate->tr->position().xy()) > kSplitScreenReach;
}

Shared<TileData> tileAt(const Ref<PlayfieldObject>& thing) {
    return gc->tileInfo->GetTileData(thing->tr->position().xy());
}

// A giver may be empty or have no GUI; then there is no cursor to put away.
void closeTargeting(const Ref<Agent>& giver) {
    if (giver && giver->mainGUI) {
        giver->mainGUI->invInterface->HideTarget();
    }
}

/// Whether the order's giver may order this agent to attack: as its employer or as its commander.
bool takesPartInAttack(Agent& follower, const Ref<Agent>& giver) {
    const Ref<Agent> self(&follower);
    const auto commands = [&](const Ref<Agent>& leader) {
        // The leader is tested for being set before it is compared, so an agent without an
        // employer doesn't match an empty giver.
        return leader && leader == giver && follower.CanCommandAttack(self, leader) &&
               self->CanUnderstandEachOther(leader, false, false);
    };
    return commands(follower.employer) || commands(follower.commander);
}

// Sends the source, or with allAttack each listed agent that the giver leads, against the victim.
// Each attacker weighs the fight for itself, so one order can make some attack and others refuse
// aloud.
void orderAttackOnAgent(Agent& source, const Ref<Agent>& victim) {
    AgentInteractions& record = *source.agentInteractions;
    const Ref<Agent> giver = record.interactor;
    const Shared<Relationship> sourceToVictim = source.relationships->GetRelationship(victim);
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> attacker = gc->agentList[i];
        if (!attacker || !takesPartInAttack(*attacker, giver) ||
            !(record.allAttack || attacker == Ref<Agent>(&source))) {
            continue;
        }
        const int team = attacker->relationships->GetTeamSize(false);
        const int theirs = victim->relationships->GetTeamSize(false);
        // The attacker is taken off its own team's count, but at least 1 remains: a team of 5
        // gives 4, and a team of 1 gives 1 rather than 0.
        const int ours = std::clamp(team - 1, 1, 100);
        const float battle = attacker->relationships->AssessBattle(victim, ours, theirs, 2.0F, 1.0F, sourceToVictim);
        const float flee = attacker->relationships->AssessFlee(victim, ours, theirs, 1.0F, 1.0F, sourceToVictim);
        // A tie counts as a refusal, since battle must exceed flee. Agents with slave owners and
        // zombified ones attack whatever the odds.
        if (battle > flee || !attacker->slaveOwners.empty() || attacker->zombified) {
            attacker->agentInteractions->Attack(attacker, giver, victim, false);
            closeTargeting(giver);
        } else {
            attacker->SayDialogue("WontAttack");
        }
    }
}

// Tests run from general to specific: who can't be targeted at all, then the two special modes,
// and last the attack rules. With combine set, the order is given only after every test for its
// mode has passed.
bool agentCandidate(Agent& source, const Ref<Agent>& commander, const std::string& mode, const Ref<Agent>& victim,
                    bool combine) {
    const Ref<Agent> self(&source);
    if (victim == self || victim->invisible || victim->ghost || victim->hologram || victim == commander ||
        victim->veskVisionInvisible) {
        return false;
    }
    if (mode == "HackSomething") {
        // An agent with slave owners is hackable regardless of its kind. Otherwise it must be one
        // of the three machine kinds, report itself hackable and not be a player.
        const bool hackable =
            !victim->slaveOwners.empty() || ((victim->killerRobot || victim->copBot || victim->electronic) &&
                                             victim->hackable() && victim->isPlayer == 0);
        if (!hackable || victim->dead()) {
            return false;
        }
        if (combine) {
            victim->agentInteractions->HackSomething(self, commander, victim);
            closeTargeting(source.agentInteractions->interactor);
        }
        return true;
    }
    // Lockpicking applies to objects only. Past this point the mode is "Attack" or "AllAttack",
    // because TargetObject lets no other through.
    if (mode == "LockpickDoor") {
        return false;
    }
    // A follower won't turn on someone it is aligned with, unless it is submissive to its
    // commander.
    if (source.relationships->GetRelCode(victim) == relStatus::Aligned &&
        source.relationships->GetRelCode(commander) != relStatus::Submissive) {
        return false;
    }
    if (victim->prisoner != 0 || victim->dead() || (source.zombified && victim->zombified) || victim->mechEmpty ||
        victim->butlerBot || gc->tileInfo->DifferentLockdownZones(tileAt(self), tileAt(victim))) {
        return false;
    }
    // The result still says true if the attackers refuse, as it reports a fit target and not a
    // fight begun.
    if (combine) {
        orderAttackOnAgent(source, victim);
    }
    return true;
}

bool objectCandidate(Agent& source, const Ref<Agent>& commander, const std::string& mode, const Ref<ObjectReal>& object,
                     bool combine) {
    const Ref<Agent> self(&source);
    const bool submissive = commander && source.relationships->GetRelCode(commander) == relStatus::Submissive;
    // Owner 0 stands for no protection here: a source with owner 3 spares objects of owner 3 in
    // its own starting chunk, while a source with owner 0 spares none on this ground. Submission
    // to the commander lifts the rule.
    const bool ownProperty = source.ownerID == object->owner() && source.startingChunk() == object->startingChunk();
    if (ownProperty && source.ownerID != 0 && !submissive) {
        return false;
    }
    if (gc->lockdown && gc->tileInfo->DifferentLockdownZones(tileAt(object), tileAt(self))) {
        return false;
    }
    if (object->veskVisionInvisible) {
        return false;
    }
    // Shared by all modes: an object that is destroyed, being destroyed or a fire is no target for
    // any of them.
    const bool gone = object->destroyed() || object->destroying || object->fire;
    AgentInteractions& record = *source.agentInteractions;
    if (mode == "LockpickDoor") {
        // The cast is empty for an object that isn't a Door, such as a window, so lockedDoor is
        // then false.
        const Ref<Door> door = object.as<Door>();
        const bool lockedDoor = door && object->objectName() == "Door" && door->locked();
        // A window qualifies without a lock, but a door must be locked and carry the plain name
        // "Door".
        if (!(object->objectName() == "Window" || lockedDoor) || gone) {
            return false;
        }
        // Doors inside a prison are off limits except on its edge. Windows skip this test because
        // the cast gave no door.
        if (door && object->prisonObject() != 0 && !object->onPrisonEdge) {
            return false;
        }
        if (combine) {
            record.LockpickDoor(self, commander, object);
            closeTargeting(record.interactor);
        }
        return true;
    }
    if (mode == "HackSomething") {
        // An object that someone is already interacting with can't be hacked at the same time.
        if (!object->hackable() || !object->functional() || gone || object->someoneInteracting()) {
            return false;
        }
        if (combine) {
            record.HackSomething(self, commander, object);
            closeTargeting(record.interactor);
        }
        return true;
    }
    // What remains is an attack, so the object must be real, reachable by the mouse and
    // destructible, and must not stand on the floor layer or let melee pass.
    if ((object->prisonObject() != 0 && !object->onPrisonEdge) || gone || object->notRealObject || object->OnFloor ||
        !object->mouseable || object->cantBeDestroyed || object->cantMakeFollowersAttack() || object->meleeCanPass) {
        return false;
    }
    if (!combine) {
        return true;
    }
    // On the server the object gets its agent before the loop, so it is there when the Attack
    // calls name the object as their target.
    if (gc->serverPlayer && !object->objectAgent) {
        object->SpawnObjectAgent();
    }
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> attacker = gc->agentList[i];
        // Unlike an attack on an agent, there is no weighing of battle against flight: each
        // follower that the giver leads and the order covers goes.
        if (attacker && takesPartInAttack(*attacker, record.interactor) && (record.allAttack || attacker == self)) {
            attacker->agentInteractions->Attack(attacker, record.interactor, object, false);
            closeTargeting(record.interactor);
        }
    }
    return true;
}

// The altar's commander must be aiming a "MakeOffering" order. An empty candidate is refused
// before its distance is measured.
bool altarCandidate(const Ref<PlayfieldObject>& altar, const Ref<PlayfieldObject>& candidate, bool combine) {
    const Ref<Agent> commander = altar->commander;
    if (!commander || !commander->target || commander->target->targetType != "MakeOffering" || !candidate ||
        farInSplitScreen(commander, candidate)) {
        return false;
    }
    // The offering has to be a dead agent that isn't marked for resurrection, lies indoors and is
    // now in the chunk where the altar started.
    const Ref<Agent> corpse = candidate->playfieldObjectAgent;
    if (!corpse || !corpse->dead() || corpse->resurrect || corpse->curChunk != altar->startingChunk() ||
        !gc->tileInfo->IsIndoors(corpse->tr->position().xy())) {
        return false;
    }
    if (combine) {
        altar.as<Altar>()->ChoseOffering(commander, candidate);
        closeTargeting(commander);
    }
    return true;
}

}  // namespace

// Splits by the tag of the order's source: an agent follows the follower rules, and anything else,
// even a source without a node, is treated as an altar. The same tests run with and without
// "Combine", so a target shown as valid is judged by the same rules on the click.
bool PlayfieldObjectInteractions::TargetObject(Ref<PlayfieldObject> playfieldObject, Ref<Agent> interactingAgent,
                                               Ref<PlayfieldObject> otherObject, std::string combineType) {
    const bool combine = combining(combineType);
    if (!playfieldObject->node() || playfieldObject->node()->tag != "Agent") {
        return altarCandidate(playfieldObject, otherObject, combine);
    }
    Agent& source = *playfieldObject->playfieldObjectAgent;
    const Ref<Agent> commander = source.commander;
    if (!commander || !commander->target || !otherObject) {
        return false;
    }
    const std::string mode = commander->target->targetType;
    // Unknown modes stop here, which lets the candidate tests treat whatever isn't lockpicking or
    // hacking as an attack.
    if (!oneOf(mode, {"Attack", "AllAttack", "LockpickDoor", "HackSomething"}) ||
        farInSplitScreen(commander, otherObject)) {
        return false;
    }
    const std::string& tag = otherObject->node()->tag;
    if (tag == "Agent") {
        return agentCandidate(source, commander, mode, otherObject->playfieldObjectAgent, combine);
    }
    if (tag == "ObjectReal") {
        return objectCandidate(source, commander, mode, otherObject->playfieldObjectReal, combine);
    }
    return false;
}

}  // namespace gorvanth
