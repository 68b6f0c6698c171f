// Who owns the room, as the server sees the sender of the command that it is running.
#pragma once

namespace gorvanth {

/// True outside a command from a remote client, for the host's own client, and for a verified player whose proven
/// platform login is the room owner's.
bool senderIsRoomOwner();

}  // namespace gorvanth
