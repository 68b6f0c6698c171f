// Jumps, water and knock-backs of an agent, as the network hub passes them on: a client speaks for its own player's
// body, the server for everyone else's.
#include "agents/agent.h"
#include "agents/combat.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "net/call_records.h"
#include "net/network_transform.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using Self = ObjectMult;

/// A replayed knock-back takes the sender's resulting velocity rather than working the impulse out again.
constexpr float kKnockBackPerSpeed = 20.0f;

// Gives an empty string for a missing object, so the log lines can be built without testing it
// first.
std::string nameOf(const Ref<PlayfieldObject>& thing) {
    return thing ? thing->node()->debugName() : "";
}

// The knock-back's strength follows from the speed: a velocity of (3, 4) has length 5 and is
// passed on with strength 100. An agent without a movement component is left alone.
void replayKnockBack(Agent& knocked, Vec2 velocity, const Ref<PlayfieldObject>& knocker) {
    if (knocked.movement) {
        knocked.movement->KnockbackSpecificVelocity(velocity, kKnockBackPerSpeed * velocity.length(), knocker);
    }
}

/// Whether the player of this hub may make that agent jump: its own player, or an NPC that it drives.
bool mayJump(const Self& hub, const Agent& jumper) {
    // Comparing addresses settles the common case, the hub's own player, before the rules for NPCs
    // are looked at.
    if (&jumper == hub.agent.get()) {
        return true;
    }
    const Ref<Agent> player = hub.agent;
    return jumper.isPlayer == 0 &&
           (jumper.mindControlAgent == player ||
            (jumper.objectMultPlayfield && jumper.objectMultPlayfield->clientWithControl == player));
}

}  // namespace

void ObjectMult::Jump(bool stomping) {
    if (!gc->multiplayerMode) {
        return;
    }
    // The server announces jumps of NPCs and of its own player. For another client's player it
    // sends nothing from here and still returns, so the client branches below never run on it.
    if (gc->serverPlayer) {
        if (agent->isPlayer == 0 || agent->localPlayer) {
            RpcAgentJump(stomping);
        }
        return;
    }
    // An agent in a client battle may have no player of its own behind it, so the command goes
    // through the local player's hub and names the jumper by id. This test comes before the one
    // for the local player and therefore wins when both hold.
    if (agent->combat && agent->combat->clientBattle) {
        gc->playerAgent->objectMult->CmdAgentJumpBattle(agent->objectNetID);
    } else if (agent->localPlayer) {
        CmdAgentJump(stomping);
    }
}

void ObjectMult::OnCmdAgentJump(bool stomping) {
    agent->stomping = stomping;
    agent->Jump();
}

// The hub here belongs to the sending player, while the jumper is whichever agent the id names,
// hence the check of who drives it.
void ObjectMult::OnCmdAgentJumpBattle(std::uint32_t myAgentID) {
    const Ref<Node> node = FindServerLocalObject(myAgentID);
    const Ref<Agent> jumper = node ? node->get<Agent>() : Ref<Agent>();
    if (!jumper) {
        return;
    }
    if (!mayJump(*this, *jumper)) {
        logWarning("CmdAgentJumpBattle from {} is dropped: its player does not drive {}.", agent->debugName(),
                   jumper->debugName());
        return;
    }
    jumper->Jump();
}

void ObjectMult::OnRpcAgentJump(bool stomping) {
    // The server sends this call, and the agent's own player reports its jumps instead of
    // replaying them, so both skip it.
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    agent->stomping = stomping;
    agent->Jump();
}

void ObjectMult::OnCmdGoUnderwater() {
    agent->setUnderWater(true);
    // The landing mark is set only when the agent came here by a jump; walking into the water
    // changes just the underwater state.
    if (agent->jumped) {
        agent->clientRecentlyLandedOnWater = true;
    }
}

void ObjectMult::OnCmdLandOnLand() {
    agent->setUnderWater(false);
    if (agent->jumped) {
        agent->clientRecentlyLandedOnLand = true;
    }
}

// The hub's agent is the one that knocks, and the id names the one knocked. Angle and damage go no
// further than the log; the motion comes from the velocity alone.
void ObjectMult::OnCmdKnockBack(std::uint32_t otherAgentNetID, Quaternion myAngle, int damageAmount, Vec2 myVelocity) {
    const Ref<Node> node = FindServerLocalObject(otherAgentNetID);
    const Ref<Agent> knocked = node ? node->get<Agent>() : Ref<Agent>();
    if (!knocked) {
        return;
    }
    logInfo("{} - {} - {} - {}", nameOf(agent), nameOf(knocked), damageAmount, myAngle.zDegrees());
    replayKnockBack(*knocked, myVelocity, agent);
}

void ObjectMult::OnRpcKnockBack(Quaternion myAngle, float strength, bool /*offset*/, std::uint32_t otherAgentNetID,
                                Vec2 myVelocity) {
    // Replayed only on a client, and only while the agent's network transform exists and is
    // switched off.
    if (gc->serverPlayer || !agent->networkTransform || agent->networkTransform->enabled()) {
        return;
    }
    // The roles are turned round from the command: the id names the knocker, which may be any
    // playfield object, and the hub's own agent is knocked. If the knocker is not found, the
    // knock-back still plays with an empty one.
    const Ref<Node> node = FindClientLocalObject(otherAgentNetID);
    const Ref<PlayfieldObject> knocker = node ? node->get<PlayfieldObject>() : Ref<PlayfieldObject>();
    logInfo("RpcKnockBack: {} - {} - {} - {}", nameOf(agent), nameOf(knocker), strength, myAngle.zDegrees());
    replayKnockBack(*agent, myVelocity, knocker);
}

}  // namespace gorvanth
