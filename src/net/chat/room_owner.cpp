#include "net/chat/room_owner.h"

#include "agents/agent.h"
#include "net/multi_play_manager.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/remote_call.h"

namespace gorvanth {

bool senderIsRoomOwner() {
    const Shared<NetworkConnection> from = currentSender();
    if (!from || from->isLocal()) {
        return true;
    }
    const Ref<Agent> player = from->identity ? from->identity->get<Agent>() : Ref<Agent>();
    const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance();
    const std::uint64_t owner = rooms ? rooms->HostUserID : 0;
    // The login that the services vouched for, never the id that the client only claims.
    return player && player->verifiedAgent && owner != 0 && from->provenUserId == owner;
}

}  // namespace gorvanth
