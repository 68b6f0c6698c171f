/*
 * Decides whether the sender of the running command counts as the room's owner. One function finds
 * the sender and accepts an absent or local one at once; the other holds a remote sender to all
 * its conditions together, so failing a single one is enough for a refusal.
 */
#include "net/chat/room_owner.h"

#include "agents/agent.h"
#include "net/multi_play_manager.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/remote_call.h"
#include "net/room_server.h"

namespace gorvanth {

bool senderIsRoomOwner() {
    const Shared<NetworkConnection> from = currentSender();
    if (!from || from->isLocal()) {
        return true;
    }
    // A connection without an identity gives a null player, which provenRoomOwner refuses.
    const Ref<Agent> player = from->identity ? from->identity->get<Agent>() : Ref<Agent>();
    return provenRoomOwner(*from, player.get());
}

bool provenRoomOwner(const NetworkConnection& from, const Agent* player) {
    const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance();
    // Zero means that no owner is known, and then nobody matches, not even a sender whose proven
    // number is zero.
    const std::uint64_t owner = rooms ? rooms->HostUserID : 0;
    // A room ordered without a login knows its owner by the proven number alone.
    const std::string ownerLogin = RoomServer::OwnerLogin();
    return player != nullptr && player->verifiedAgent && owner != 0 && from.provenUserId == owner &&
           (ownerLogin.empty() || from.provenLogin == ownerLogin);
}

}  // namespace gorvanth
