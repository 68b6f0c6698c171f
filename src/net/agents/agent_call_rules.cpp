/*
 * Turns the ids and names that network calls carry into agents and verdicts that the receivers act
 * on. An id without a node gives an empty reference, so callers test the result before use. The
 * name checks log a refusal and return false; dropping the call is left to the caller.
 */
#include "net/agents/agent_call_rules.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth::agentcalls {

Ref<Agent> serverAgent(const ObjectMult& hub, std::uint32_t id) {
    const Ref<Node> node = hub.FindServerLocalObject(id);
    return node ? node->get<Agent>() : Ref<Agent>();
}

Ref<Agent> clientAgent(const ObjectMult& hub, std::uint32_t id) {
    const Ref<Node> node = hub.FindClientLocalObject(id);
    return node ? node->get<Agent>() : Ref<Agent>();
}

bool madeHere(const ObjectMult& hub) {
    return gc->serverPlayer || hub.agent->localPlayer;
}

bool isStatusName(std::string_view name) {
    // Every trait and effect has its shown name in the status-effect table.
    return !name.empty() && gc->nameDB->GetRowStatusEffect(name) != nullptr;
}

bool knownStatusName(std::string_view callName, std::string_view name) {
    if (isStatusName(name)) {
        return true;
    }
    logWarning("{} names no trait or effect \"{}\"; it is dropped.", callName, name);
    return false;
}

bool knownAbilityName(std::string_view callName, std::string_view name) {
    // Either source is enough: a non-zero number from the conversion, or an unlock of the kind
    // "Ability". The empty name is refused before both lookups.
    if (!name.empty() &&
        (ObjectMultAgent::convertSpecialAbilityToInt(name) != 0 || gc->unlocks->GetUnlock(name, "Ability"))) {
        return true;
    }
    logWarning("{} names no special ability \"{}\"; it is dropped.", callName, name);
    return false;
}

}  // namespace gorvanth::agentcalls
