// What the health calls do where they arrive. Changes come to the server as amounts; results go to the clients as
// absolute values, and every peer ignores a value addressed to its own player, whose health it decides itself.
#include "agents/agent.h"
#include "agents/body/agent_health_bar.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

/// The server, and the client whose own player this is, already hold the value.
bool holdsItAlready(const ObjectMult& hub) {
    return gc->serverPlayer || hub.agent->localPlayer;
}

void refreshBar(Ref<Agent> agent, bool otherMultPlayer) {
    if (agent->agentHealthBar) {
        agent->agentHealthBar->ChangeHealth(otherMultPlayer);
    }
}

void setHealthMax(Ref<Agent> agent, float healthMax) {
    agent->healthMax = healthMax;
    agent->oma->setHealthMax(toInt(healthMax));
}

Ref<Agent> serverAgent(const ObjectMult& hub, std::uint32_t id) {
    const Ref<Node> node = hub.FindServerLocalObject(id);
    return node ? node->get<Agent>() : Ref<Agent>();
}

/// Sends the health as it stands once every change of this frame is in. An agent that the network has not spawned is
/// on no other peer: the home base's people, whom every peer makes for itself, never are, and one spawned later takes
/// its health along in its state.
Routine ChangePlayerHealthBar2(Ref<ObjectMult> hub) {
    co_await endOfFrame();
    if (hub->netId() == 0) {
        co_return;
    }
    const float health = hub->agent->health;
    if (gc->serverPlayer) {
        hub->RpcChangePlayerHealthBar(health);
    } else {
        hub->CmdChangePlayerHealthBar(health);
    }
}

}  // namespace

void ObjectMult::ChangePlayerHealthBar() {
    if (agent->node()->activeInHierarchy()) {
        start(ChangePlayerHealthBar2(Ref<ObjectMult>(this)), "ChangePlayerHealthBar2");
    }
}

void ObjectMult::OnCmdChangeHealth(int healthNum, std::string damagerObjectName, int finalHealthNum,
                                   std::uint8_t extraVar) {
    agent->statusEffects->ChangeHealth(static_cast<float>(healthNum), nullptr, agent->objectNetID,
                                       static_cast<float>(finalHealthNum), std::move(damagerObjectName), extraVar);
}

void ObjectMult::OnCmdChangeHealthNPC(std::uint32_t agentID, int healthNum, std::string damagerObjectName,
                                      int finalHealthNum, std::uint8_t extraVar, std::uint32_t justHitByID,
                                      std::string deathMethod) {
    const Ref<Agent> target = serverAgent(*this, agentID);
    if (!target) {
        return;
    }
    if (const Ref<Agent> hitter = serverAgent(*this, justHitByID)) {
        target->SetJustHitByAgent(hitter);
        target->justHitByAgent2 = hitter;
        target->lastHitByAgent = hitter;
        const bool zombifying =
            (damagerObjectName == "Melee" && hitter->zombified) || damagerObjectName == "ZombieSpit";
        if (zombifying && target->isPlayer == 0 && !target->oma->bodyGuarded()) {
            target->zombieWhenDead = true;
        }
    }
    if (!deathMethod.empty()) {
        target->deathMethod = std::move(deathMethod);
    }
    const float before = target->health;
    target->statusEffects->ChangeHealth(static_cast<float>(healthNum), nullptr, justHitByID,
                                        static_cast<float>(finalHealthNum), std::move(damagerObjectName), extraVar);
    // The client took the change off its copy before it reported it. When this peer's rules refuse it (the agent is
    // teleporting here, which no client is told), this figure does not move and the per-frame pass sends nothing,
    // so the client's copy would keep the change for good: it is answered with this figure instead.
    if (target->health == before) {
        target->objectMult->ChangePlayerHealthBar();
    }
}

void ObjectMult::OnRpcChangeHealth(float healthMax) {
    if (holdsItAlready(*this)) {
        return;
    }
    setHealthMax(agent, healthMax);
    refreshBar(agent, false);
}

void ObjectMult::OnRpcChangeHealthFromServer(int healthNum) {
    if (gc->serverPlayer || !agent->localPlayer) {
        return;
    }
    agent->statusEffects->ChangeHealth(static_cast<float>(healthNum));
}

void ObjectMult::OnCmdChangePlayerHealthBar(float myHealth) {
    agent->health = myHealth;
    refreshBar(agent, true);
    RpcChangePlayerHealthBar(agent->health);
}

void ObjectMult::OnRpcChangePlayerHealthBar(float myHealth) {
    if (holdsItAlready(*this)) {
        return;
    }
    agent->health = myHealth;
    refreshBar(agent, true);
}

void ObjectMult::OnCmdChangeHealthMax(int healthMax) {
    setHealthMax(agent, static_cast<float>(healthMax));
    RpcChangeHealthMax(healthMax);
}

void ObjectMult::OnRpcChangeHealthMax(int healthMax) {
    if (holdsItAlready(*this)) {
        return;
    }
    setHealthMax(agent, static_cast<float>(healthMax));
}

}  // namespace gorvanth
