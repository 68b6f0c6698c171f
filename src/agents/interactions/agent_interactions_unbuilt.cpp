/*
 * Defines the methods for using items and tools on agents through the NOT_BUILT macro, which
 * stands where each body would be, so that the class has a definition for each of these
 * declarations. The macro's argument fits the return type: `false` for the bool method, `{}` for
 * the Routine ones and nothing for the void ones.
 */
#include "agents/interactions/agent_interactions.h"

namespace gorvanth {

// A written body can take the macro's place without touching the header, as long as the signature
// stays the same.
bool AgentInteractions::UseItemOnObject(Ref<Agent> agent, Ref<Agent> interactingAgent, Shared<InvItem> item,
                                        int slotNum, std::string combineType, std::string useOnType) NOT_BUILT(false)

void AgentInteractions::LaptopHack(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::HackingToolHack(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseHypnotizer(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseHypnotizer2(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

Routine AgentInteractions::JustHypnotized(Ref<Agent> agent) NOT_BUILT({})

void AgentInteractions::UseHaterator(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseBodySwapper(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseWalkieTalkie(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseAmmoStealer(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseAmmoStealer2(Ref<Agent> agent, Ref<Agent> interactingAgent, float percentToGive) NOT_BUILT()

Routine AgentInteractions::UseExplosiveStimulator(Ref<Agent> agent, List<Ref<PlayfieldObject>> explosiveStimulatorList)
    NOT_BUILT({})

Routine AgentInteractions::UseBombTrigger(Ref<Agent> agent, List<Ref<PlayfieldObject>> explosiveStimulatorList)
    NOT_BUILT({})

}  // namespace gorvanth
