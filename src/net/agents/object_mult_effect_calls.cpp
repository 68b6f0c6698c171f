// Timed effects, hiding, boxes and shakedown earnings where their calls arrive. A call that carries the network id
// of the client that made a change is skipped by that client, which has made it already.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "net/agents/agent_call_rules.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using agentcalls::clientAgent;
using agentcalls::knownStatusName;
using agentcalls::madeHere;
using agentcalls::serverAgent;

/// The effects that a client may give a non-player agent: its players' zombie spit and its stomps.
constexpr std::string_view kEffectsClientsGiveNpcs[] = {"ZombieSpirit", "Dizzy"};

// The three fields are set together so that they agree on the hitter. `justHitByAgent2` is also
// the one that `killedByThisClient` reads when a client decides whether a kill was its own.
void recordHitter(const Ref<Agent>& target, const Ref<Agent>& hitter) {
    target->SetJustHitByAgent(hitter);
    target->justHitByAgent2 = hitter;
    target->lastHitByAgent = hitter;
}

/// Whether the change came from this client's own player, which applied it already.
bool madeByThisClient(const ObjectMult& hub, std::uint32_t cameFromClient) {
    if (gc->serverPlayer) {
        return true;
    }
    const Ref<Agent> maker = cameFromClient != 0 ? clientAgent(hub, cameFromClient) : Ref<Agent>();
    // An empty maker is ruled out first; otherwise the id 0 would match on a client that has no
    // player agent at the moment.
    return maker && maker == gc->playerAgent;
}

// The id 0 stands for no causer, and an id that is unknown on this client also ends up as an empty
// reference; the effect is then added without one.
Ref<Agent> causer(const ObjectMult& hub, std::uint32_t causingAgentID) {
    return causingAgentID != 0 ? clientAgent(hub, causingAgentID) : Ref<Agent>();
}

}  // namespace

// Wrappers

void ObjectMult::BecomeHidden() {
    if (!gc->multiplayerMode) {
        return;
    }
    // A client may speak only for its own player, whereas the server announces the hiding of
    // whichever agent this hub belongs to.
    if (gc->serverPlayer) {
        RpcBecomeHidden();
    } else if (agent == gc->playerAgent) {
        CmdBecomeHidden();
    }
}

void ObjectMult::BecomeNotHidden() {
    // Does nothing on a server, unlike `BecomeHidden`: only a client reports that its own player
    // came out of hiding.
    if (gc->multiplayerMode && !gc->serverPlayer && agent == gc->playerAgent) {
        CmdBecomeNotHidden();
    }
}

void ObjectMult::EnterBox() {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcEnterBox();
    } else {
        CmdEnterBox();
    }
}

void ObjectMult::ExitBox() {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcExitBox();
    } else {
        CmdExitBox();
    }
}

// Status effects

void ObjectMult::OnCmdAddStatusEffect(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                                      bool dontPrevent, int specificTime) {
    if (!knownStatusName("CmdAddStatusEffect", statusEffectName)) {
        return;
    }
    const Ref<Agent> cause = causingAgentID != 0 ? serverAgent(*this, causingAgentID) : Ref<Agent>();
    // The hitter is recorded before the effect is added, so that anything the effect does at once
    // already finds its causer. An id of 0 leaves the earlier hitter in place.
    if (cause) {
        recordHitter(agent, cause);
    }
    // `cameFromClient` is the id of this hub's own agent, whose device sent the command and
    // applied the effect already. It is the id by which `madeByThisClient` lets that device skip
    // the change.
    agent->statusEffects->AddStatusEffect(std::move(statusEffectName), {.showText = showText,
                                                                        .causingAgent = cause,
                                                                        .cameFromClient = agent->objectNetID,
                                                                        .dontPrevent = dontPrevent,
                                                                        .specificTime = specificTime});
}

void ObjectMult::OnCmdAddStatusEffectNPC(std::uint32_t agentID, std::string statusEffectName,
                                         std::uint32_t causingAgentID, bool showText, bool dontPrevent,
                                         int specificTime) {
    logInfo("CmdAddStatusEffectNPC - {} - {} - {} - {} - {} - {}", agentID, statusEffectName, causingAgentID, showText,
            dontPrevent, specificTime);
    // Stricter than the check for a player's own effects: here a client names an agent that is not
    // its own, so a name that the game knows is not enough, and it has to be on the short list.
    if (std::ranges::find(kEffectsClientsGiveNpcs, statusEffectName) == std::end(kEffectsClientsGiveNpcs)) {
        logWarning("CmdAddStatusEffectNPC may not give \"{}\"; it is dropped.", statusEffectName);
        return;
    }
    // Both ids are required here, while `OnCmdAddStatusEffect` accepts an effect without a causer.
    if (agentID == 0 || causingAgentID == 0) {
        return;
    }
    const Ref<Agent> target = serverAgent(*this, agentID);
    const Ref<Agent> cause = serverAgent(*this, causingAgentID);
    if (!target || !cause) {
        return;
    }
    recordHitter(target, cause);
    // Read before the name is moved into the call below; after the move the string's content can
    // no longer be relied on.
    const bool zombieSpirit = statusEffectName == "ZombieSpirit";
    // With 0 as `cameFromClient`, no client counts as the maker, so the one that sent the command
    // is not skipped either.
    target->statusEffects->AddStatusEffect(std::move(statusEffectName), {.showText = showText,
                                                                         .causingAgent = cause,
                                                                         .cameFromClient = 0,
                                                                         .dontPrevent = dontPrevent,
                                                                         .specificTime = specificTime});
    // The effect itself is added in either case; a guarded body only escapes being marked to rise
    // as a zombie.
    if (zombieSpirit && !target->oma->bodyGuarded()) {
        target->zombieWhenDead = true;
    }
}

void ObjectMult::OnRpcAddStatusEffect(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                                      std::uint32_t cameFromClient, bool dontPrevent, int specificTime) {
    (void)showText;
    if (madeByThisClient(*this, cameFromClient)) {
        return;
    }
    // The text stays off whatever the call asked for, and the 0 marks the effect as one that no
    // client has to be spared.
    agent->statusEffects->AddStatusEffect(std::move(statusEffectName), {.showText = false,
                                                                        .causingAgent = causer(*this, causingAgentID),
                                                                        .cameFromClient = 0,
                                                                        .dontPrevent = dontPrevent,
                                                                        .specificTime = specificTime});
}

void ObjectMult::OnRpcAddStatusEffectSpecial(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                                             std::uint32_t cameFromClient, bool dontPrevent) {
    (void)showText;
    (void)dontPrevent;
    if (madeByThisClient(*this, cameFromClient)) {
        return;
    }
    agent->statusEffects->AddStatusEffectSpecial(std::move(statusEffectName), nullptr, causer(*this, causingAgentID),
                                                 false);
}

void ObjectMult::OnCmdRemoveStatusEffect(std::string statusEffectName, bool showText) {
    if (!knownStatusName("CmdRemoveStatusEffect", statusEffectName)) {
        return;
    }
    // Works like the adding: the id lets the sender, which removed the effect already, skip the
    // call in `OnRpcRemoveStatusEffect`.
    agent->statusEffects->RemoveStatusEffect(std::move(statusEffectName),
                                             {.showText = showText, .cameFromClient = agent->objectNetID});
}

void ObjectMult::OnRpcRemoveStatusEffect(std::string statusEffectName, bool showText, std::uint32_t cameFromClient) {
    (void)showText;
    if (madeByThisClient(*this, cameFromClient)) {
        return;
    }
    agent->statusEffects->RemoveStatusEffect(std::move(statusEffectName), {.showText = false, .cameFromClient = 0});
}

// Hiding and boxes

void ObjectMult::OnCmdBecomeHidden() {
    // The server hides its own copy here, because `OnRpcBecomeHidden` skips it through `madeHere`.
    agent->statusEffects->BecomeHidden(nullptr);
}

void ObjectMult::OnRpcBecomeHidden() {
    if (!madeHere(*this)) {
        agent->statusEffects->BecomeHidden(nullptr);
    }
}

void ObjectMult::OnCmdBecomeNotHidden() {
    agent->statusEffects->BecomeNotHidden();
}

void ObjectMult::OnCmdEnterBox() {
    // Leaves the agent alone on purpose: `OnRpcEnterBox` tests only `localPlayer` and so runs on
    // the host as well, where a change made here would be a second one.
    RpcEnterBox();
}

void ObjectMult::OnCmdExitBox() {
    RpcExitBox();
}

void ObjectMult::OnRpcEnterBox() {
    // The host changes the agent here too: its server side only passed the command on.
    if (!agent->localPlayer) {
        agent->statusEffects->EnterBox();
    }
}

void ObjectMult::OnRpcExitBox() {
    if (!agent->localPlayer) {
        agent->statusEffects->ExitBox(false);
    }
}

// Shakedowns, booked on the shaker's own device

void ObjectMult::OnRpcAddShakedownPerson(std::uint32_t myAgentID, int shookDownNum, bool playSound) {
    // The hub belongs to the shaker, and `myAgentID` names the victim. Only the client that plays
    // the shaker gets past this test; elsewhere the earnings would be booked on a device that does
    // not own them.
    if (gc->serverPlayer || !agent->localPlayer) {
        return;
    }
    if (const Ref<Agent> victim = clientAgent(*this, myAgentID)) {
        AddShakedownPerson(victim, shookDownNum, playSound);
    }
}

void ObjectMult::OnRpcRemoveShakedownPerson(std::uint32_t myAgentID, int shakedownAmount) {
    if (gc->serverPlayer || !agent->localPlayer) {
        return;
    }
    // A victim that this client cannot find is passed over, as in the adding above, and the
    // booking stays as it was.
    if (const Ref<Agent> victim = clientAgent(*this, myAgentID)) {
        RemoveShakedownPerson(victim, shakedownAmount);
    }
}

}  // namespace gorvanth
