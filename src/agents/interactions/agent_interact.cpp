// Talking to an agent: the menu is built first, then an annoyed agent may turn the talker away before it is shown.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// An agent with more strikes than this against the talker turns it away even on the server.
constexpr float kStrikesToRefuse = 1.0F;

/// A mugger, its gang and the one it is mugging keep talking however annoyed the agent is.
bool muggingGoesOn(const Agent& agent, const Agent& talker) {
    return (agent.gang != 0 && agent.gang == talker.gangMugging) || agent.doingMugging == talker.agentID ||
           talker.statusEffects->hasTrait("Mugger") || talker.statusEffects->hasTrait("Mugger2");
}

bool onOwnGround(const Agent& agent, const Agent& talker) {
    if (agent.ownerID == 0) {
        return false;
    }
    const Shared<TileData> tile = gc->tileInfo->GetTileData(talker.tr->position().xy());
    return tile && tile->owner == agent.ownerID;
}

}  // namespace

void Agent::Interact(Ref<Agent> otherAgent) {
    if (!node()->activeInHierarchy()) {
        return;
    }
    PlayfieldObject::Interact(otherAgent);
    const bool annoyed = relationships->GetRelCode(otherAgent) == relStatus::Annoyed;
    if (annoyed && (relationships->GetStrikes(otherAgent) > kStrikesToRefuse || !gc->serverPlayer) &&
        !muggingGoesOn(*this, *otherAgent) && isPlayer == 0) {
        if (!onOwnGround(*this, *otherAgent)) {
            SayDialogue("AnnoyedWontTalk");
            gc->audioHandler->Play(this, "AgentAnnoyed");
        }
        StopInteraction();
        return;
    }
    otherAgent->statusEffects->TempExitBox();
    otherAgent->statusEffects->RemoveInvisibleLimited();
    if (interactingAgent) {
        ShowObjectButtons();
    }
    if (interactingAgent) {
        start(TemporarilyStop(), "TemporarilyStop");
    }
}

}  // namespace gorvanth
