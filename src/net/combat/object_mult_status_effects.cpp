// Status effects given to and taken from an agent, as the network hub passes them on.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/object_mult.h"

namespace gorvanth {

// The server sends the effect to the clients with the cause reduced to its network id, 0 when
// there is none. A client asks the server only for its own local player, and only when
// cameFromClient is not 0; in other cases the call sends nothing.
void ObjectMult::AddStatusEffect(std::string statusEffectName, bool showText, Ref<Agent> causingAgent,
                                 std::uint32_t cameFromClient, bool dontPrevent, int specificTime) {
    if (!gc->multiplayerMode || agent->isDummy) {
        return;
    }
    const std::uint32_t causingAgentID = causingAgent ? causingAgent->objectNetID : 0;
    if (gc->serverPlayer) {
        RpcAddStatusEffect(statusEffectName, causingAgentID, showText, cameFromClient, dontPrevent, specificTime);
    } else if (cameFromClient != 0 && isLocalPlayer()) {
        CmdAddStatusEffect(statusEffectName, causingAgentID, showText, dontPrevent, specificTime);
    }
}

// Follows the same routes as AddStatusEffect: a server broadcasts, and a client's request needs
// its local player and a cameFromClient other than 0.
void ObjectMult::RemoveStatusEffect(std::string statusEffectName, bool showText, std::uint32_t cameFromClient) {
    if (!gc->multiplayerMode || agent->isDummy) {
        return;
    }
    if (gc->serverPlayer) {
        RpcRemoveStatusEffect(statusEffectName, showText, cameFromClient);
    } else if (cameFromClient != 0 && isLocalPlayer()) {
        CmdRemoveStatusEffect(statusEffectName, showText);
    }
}

}  // namespace gorvanth
