// Small rules shared by the receivers of an agent's state calls: finding the agents that a call names on this peer,
// and refusing names of traits, effects and abilities that the game does not know.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class ObjectMult;

namespace agentcalls {

/// The agent that the id names in the server's table, or none.
Ref<Agent> serverAgent(const ObjectMult& hub, std::uint32_t id);
/// The agent that the id names in this client's table, or none.
Ref<Agent> clientAgent(const ObjectMult& hub, std::uint32_t id);

/// The server, and the client whose own player the hub's agent is, made the change already.
bool madeHere(const ObjectMult& hub);

/// Whether a trait or status effect of this name exists.
bool isStatusName(std::string_view name);
/// Whether a trait or status effect of this name exists; an unknown one is logged with the call's name.
bool knownStatusName(std::string_view callName, std::string_view name);
/// Whether a special ability of this name exists; an unknown one is logged with the call's name.
bool knownAbilityName(std::string_view callName, std::string_view name);

}  // namespace agentcalls
}  // namespace gorvanth
