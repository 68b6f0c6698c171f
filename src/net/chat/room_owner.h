// Who owns the room, as the server sees the sender of the command that it is running.
#pragma once

#include "core/fwd.h"

namespace gorvanth {

class NetworkConnection;

/// True outside a command from a remote client, for the host's own client, and for a verified player whose proven
/// platform login is the room owner's.
bool senderIsRoomOwner();

/// Whether a remote client is the room's owner: its player is verified, and the services vouched for its login as
/// the owner's, both the number that the peers know the owner by and the whole login behind it, which no other user
/// shares. An id that the client only claims never counts.
bool provenRoomOwner(const NetworkConnection& from, const Agent* player);

}  // namespace gorvanth
