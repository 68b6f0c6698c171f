// Adding a button to the menu being built, for an agent the player can make out.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"

namespace gorvanth {

void AgentInteractions::AddButton(std::string buttonName, int moneyCost, std::string extraCost) {
    Agent& agent = *mostRecentAgent;
    const Ref<Agent> interacting = mostRecentInteractingAgent;
    const Ref<InteractionHelper> helper = interacting->interactionHelper;
    const bool faceToFace = !helper->interactingFar || helper->interactingCounter;
    // A face-to-face talk with someone who cannot be understood offers at most the mission.
    if (faceToFace && buttonName != "Quest" && !agent.CanUnderstandEachOther(interacting, false, false)) {
        return;
    }
    agent.buttons.add(std::move(buttonName));
    agent.buttonPrices.add(moneyCost);
    agent.buttonsExtra.add(std::move(extraCost));
}

void AgentInteractions::AddButton(std::string buttonName, std::string extraCost) {
    AddButton(std::move(buttonName), 0, std::move(extraCost));
}

}  // namespace gorvanth
