// The host's own menu turning into a list of the other players, to kick or ban one of them.
#include <string>

#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/world_space_gui.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// The press that opened the list closes the menu first, which clears its kind; the list waits for that.
constexpr float kAfterTheClose = 0.1F;

Routine showPlayerList(Ref<Agent> player, std::string titleKey, std::string listType) {
    co_await seconds(kAfterTheClose);
    if (!player) {
        co_return;
    }
    player->interactionHelper->interactionObject = player->go;
    if (player->worldSpaceGUI && player->worldSpaceGUI->objectNameDisplayText) {
        player->worldSpaceGUI->objectNameDisplayText->text = gc->nameDB->GetName(titleKey, "Interface");
    }
    player->personalObjectButtonsType = std::move(listType);
    player->Interact(player);
}

}  // namespace

Routine AgentInteractions::DoKick(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    return showPlayerList(interactingAgent, "KickEmote", "Kick");
}

Routine AgentInteractions::DoBan(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    return showPlayerList(interactingAgent, "BanEmote", "Ban");
}

}  // namespace gorvanth
