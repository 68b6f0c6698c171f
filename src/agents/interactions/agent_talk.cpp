// How an agent takes part in the playfield's interaction protocol: its menu, presses and item uses go on to its
// interaction record.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "core/game_controller.h"

namespace gorvanth {
void Agent::DetermineButtons() {
    PlayfieldObject::DetermineButtons();
    agentInteractions->DetermineButtons(Ref<Agent>(this), interactingAgent);
}

void Agent::PressedButton(std::string buttonText) {
    PressedButton(std::move(buttonText), 0);
}

void Agent::PressedButton(std::string buttonText, int buttonPrice) {
    PlayfieldObject::PressedButton(buttonText, buttonPrice);
    agentInteractions->PressedButton(Ref<Agent>(this), interactingAgent, std::move(buttonText), buttonPrice);
}

bool Agent::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) {
    return agentInteractions->UseItemOnObject(Ref<Agent>(this), interactingAgent, item, slotNum, std::move(combineType),
                                              std::move(useOnType));
}

}  // namespace gorvanth
