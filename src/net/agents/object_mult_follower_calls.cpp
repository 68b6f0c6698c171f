// Orders to followers, mind control, gang muggings, cop-bot accosting and a bodyguarded agent's need where their calls
// arrive. The server runs a client's order as if its own player had given it, and only for what that player commands.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/item_functions.h"
#include "net/agents/agent_call_rules.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using agentcalls::clientAgent;
using agentcalls::serverAgent;

std::string text(Vec2 position) {
    return fmt::format("({}, {})", position.x, position.y);
}

/// The follower that the id names, when the sender's player is the one who employs it.
Ref<Agent> followerOf(const ObjectMult& hub, std::uint32_t agentID, std::string_view callName) {
    // An empty lookup result passes straight through without a warning; only a found agent that
    // works for someone else, or for no one, is logged and dropped. Callers therefore test nothing
    // but whether the result is empty.
    const Ref<Agent> follower = serverAgent(hub, agentID);
    if (follower && follower->employer != hub.agent) {
        logWarning("{}: {} does not follow {}; it is dropped.", callName, describe(follower), describe(hub.agent));
        return {};
    }
    return follower;
}

// The change touches this peer's copies alone, so every client that gets one of the broadcasts
// below runs it for itself. An empty list means that nothing happens.
void setForEveryPlayer(const std::function<void(Agent&)>& change) {
    for (int i = 0; i < gc->playerAgentList.size(); i++) {
        change(*gc->playerAgentList[i]);
    }
}

}  // namespace

// Wrappers

void ObjectMult::SetGangMugging() {
    // The gang number travels with the call because receivers write it both to their copy of this
    // agent and to the players. Outside multiplayer nothing is sent.
    if (gc->multiplayerMode) {
        RpcSetGangMugging(agent->gang);
    }
}

void ObjectMult::SetGangMuggingOff() {
    if (gc->multiplayerMode) {
        RpcSetGangMuggingOff();
    }
}

void ObjectMult::SetCopBotAccosting() {
    // No argument is needed: the receiver takes the agentID from its own copy of the agent that
    // this hub belongs to.
    if (gc->multiplayerMode) {
        RpcSetCopBotAccosting();
    }
}

void ObjectMult::SetCopBotAccostingOff() {
    if (gc->multiplayerMode) {
        RpcSetCopBotAccostingOff();
    }
}

// Orders and help for followers

void ObjectMult::OnCmdEnslaveAnnoy(std::uint32_t agentNetID, bool legallyEnslaving) {
    // The hub's own agent is always the one that enslaves. The client names only the other side,
    // so it cannot make a third agent do it.
    if (const Ref<Agent> enslaving = serverAgent(*this, agentNetID)) {
        agent->EnslaveAnnoy(agent, enslaving, legallyEnslaving);
    }
}

void ObjectMult::OnCmdGiveFollowersHealth(int healthNum) {
    ItemFunctions::GiveFollowersHealth(agent, healthNum);
}

void ObjectMult::OnCmdAgentGoHere(std::uint32_t agentID, Vec2 goPos, std::string jobType) {
    const Ref<Agent> follower = followerOf(*this, agentID, "CmdAgentGoHere");
    if (!follower) {
        return;
    }
    logInfo("CmdAgentGoHere - {} - {} - {} - {}", describe(agent), describe(follower), text(goPos), jobType);
    // The order carries a point on the floor plan only, so the height is filled in as 0.
    const Vec3 place{goPos.x, goPos.y, 0};
    // "GoHere" and "StandGuard" end in the same call. A job type other than these two and "Ruckus"
    // is logged above and then has no effect.
    if (jobType == "GoHere" || jobType == "StandGuard") {
        follower->agentInteractions->GoHere(follower, agent, place);
    } else if (jobType == "Ruckus") {
        follower->agentInteractions->CauseRuckus(follower, agent, place);
    }
}

void ObjectMult::OnCmdAgentAttack(std::uint32_t agentID, std::uint32_t enemyID) {
    const Ref<Agent> follower = followerOf(*this, agentID, "CmdAgentAttack");
    if (!follower) {
        return;
    }
    // The enemy may be an object as well as an agent, so it is looked up as a node first and then
    // asked for its playfield part. If either is absent, the order ends here, before an object
    // agent is spawned for it.
    const Ref<Node> enemyNode = FindServerLocalObject(enemyID);
    const Ref<PlayfieldObject> enemy = enemyNode ? enemyNode->get<PlayfieldObject>() : Ref<PlayfieldObject>();
    if (!enemy) {
        return;
    }
    // An object gets its object agent before the attack is ordered. The cast is empty for a target
    // that is an agent, and an object that has one already does not get a second.
    if (const Ref<ObjectReal> object = enemy.as<ObjectReal>(); object && !object->objectAgent) {
        object->SpawnObjectAgent();
    }
    logInfo("CmdAgentAttack - {} - {} - {}", describe(agent), describe(follower), describe(enemy));
    follower->agentInteractions->Attack(follower, agent, enemy, false);
}

// Mind control

void ObjectMult::OnCmdMindControl(std::uint32_t otherAgentID) {
    // Control starts only from the explosion of that ability, so only its holder may ask for it.
    if (!agent->statusEffects->hasSpecialAbility("MindControl")) {
        logWarning("CmdMindControl from {}, who has no mind control; it is dropped.", describe(agent));
        return;
    }
    if (const Ref<Agent> target = serverAgent(*this, otherAgentID)) {
        target->relationships->MindControl(agent);
    }
}

void ObjectMult::OnCmdStopMindControl(std::uint32_t otherAgentID) {
    const Ref<Agent> target = serverAgent(*this, otherAgentID);
    if (!target) {
        return;
    }
    // Only the controller can let go. If A controls X and B's client names X, mindControlAgent is
    // A and not B, so the call is logged and X stays under A's control.
    if (target->mindControlAgent != agent) {
        logWarning("CmdStopMindControl from {} for {}, whom it does not control; it is dropped.", describe(agent),
                   describe(target));
        return;
    }
    target->relationships->StopMindControl();
}

void ObjectMult::OnRpcStopMindControl(std::uint32_t otherAgentID) {
    // A host hears its own broadcast too. It leaves here because the full StopMindControl belongs
    // to the server side above, while clients run only the light form.
    if (gc->serverPlayer) {
        return;
    }
    if (const Ref<Agent> target = clientAgent(*this, otherAgentID)) {
        target->relationships->StopMindControlLight();
    }
}

void ObjectMult::OnCmdStopAgentsUnderMindControl() {
    agent->relationships->StopAgentsUnderMindControl();
}

void ObjectMult::OnRpcSetMindControlOpponent(std::uint32_t agentID) {
    // Only clients that watch this agent from outside store the opponent; the server and the peer
    // that plays the agent keep what they have.
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    logInfo("RpcSetMindControlOpponent");
    // An id that resolves to nothing leaves the former opponent in place. Clearing it takes the
    // separate call below.
    if (const Ref<Agent> opponent = clientAgent(*this, agentID)) {
        mindControlOpponent = opponent;
    }
}

void ObjectMult::OnRpcSetMindControlOpponentNull() {
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    logInfo("RpcSetMindControlOpponentNull");
    mindControlOpponent = {};
}

// Gangs and cop bots

void ObjectMult::OnRpcSetGangMugging(int myGang) {
    if (gc->serverPlayer) {
        return;
    }
    // The client's copy of the mugger and the players end up with the same number: with myGang 4,
    // agent->gang and the gangMugging of each listed player are all 4.
    agent->gang = myGang;
    setForEveryPlayer([&](Agent& player) { player.gangMugging = myGang; });
}

void ObjectMult::OnRpcSetGangMuggingOff() {
    if (!gc->serverPlayer) {
        // 0 is the resting value here, whereas copBotAccosting rests at -1; the two are not
        // interchangeable.
        setForEveryPlayer([](Agent& player) { player.gangMugging = 0; });
    }
}

void ObjectMult::OnRpcSetCopBotAccosting() {
    if (!gc->serverPlayer) {
        const int copBot = agent->agentID;
        setForEveryPlayer([&](Agent& player) { player.copBotAccosting = copBot; });
    }
}

void ObjectMult::OnRpcSetCopBotAccostingOff() {
    if (!gc->serverPlayer) {
        setForEveryPlayer([](Agent& player) { player.copBotAccosting = -1; });
    }
}

// The need of a bodyguarded agent

void ObjectMult::OnCmdBodyguardedDialogue() {
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> guarded = gc->agentList[i];
        // The search stops at the first guarded agent that this player employs, so one request
        // leads to one line of dialogue even when there are several.
        if (guarded->oma->bodyGuarded() && guarded->employer == agent) {
            BodyguardedDialogue(guarded);
            return;
        }
    }
}

void ObjectMult::OnRpcBodyguardedDialogue(std::string bodyguardedNeed) {
    // The line is meant for one screen: that of the client whose own player holds the Bodyguard
    // trait.
    if (gc->serverPlayer || !agent->localPlayer || !agent->statusEffects->hasTrait("Bodyguard")) {
        return;
    }
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> guarded = gc->agentList[i];
        // The call brings the need but no id, so the client finds the speaker in its own list by
        // the same test that the server used.
        if (guarded->oma->bodyGuarded() && guarded->employer == agent) {
            // The need is a suffix of the dialogue name: "X" gives "BodyguardedNeedX", and an
            // empty need falls back to the general line "InteractB".
            guarded->SayDialogue(bodyguardedNeed.empty() ? "InteractB" : "BodyguardedNeed" + bodyguardedNeed);
            return;
        }
    }
}

}  // namespace gorvanth
