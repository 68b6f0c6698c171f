#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The server's end of the link to one client; on a client, its end of the link to the server.
class NetworkConnection : public Record {
public:
    /// The device's peer; 0 for a host's own client.
    int connectionId = 0;
    bool isReady = false;
    /// The server has checked who this client is. Until then it runs only the commands that prove it.
    bool verified = false;
    Ref<NetworkIdentity> identity;  ///< the player object that this client controls
    /// The platform user id that the services vouched for from the client's login; 0 until they have. It is the
    /// number that peers speak, which two users may share: the whole login below tells them apart.
    std::uint64_t provenUserId = 0;
    /// The whole user id of that login, as the services know it; empty until they have vouched for one.
    std::string provenLogin;
    /// The client claims the user id of a ban whose login is known: it is let in only once its own proven login
    /// shows that it is another user with the same number.
    bool awaitsBanCheck = false;
    /// The host banned this client before it said who it is, when the user id that a ban keeps out was not known
    /// yet: the ban takes the id that the client then gives, and the client is let go then, or when its time to say
    /// who it is runs out.
    bool bannedBeforeIdentity = false;
    /// Unscaled time until which the services may still be checking a proof of this client's login; 0 when none is
    /// being checked.
    float loginProofDueBy = 0;

    /// The server has asked the device to let this client go. The device still hands over what was on its way, and
    /// none of it runs: a kicked, banned or refused client acts no more.
    bool letGo = false;
    /// The calls that arrived from this connection, run or dropped.
    int callsReceived = 0;

    bool isLocal() const { return connectionId == 0; }

    /// The calls whose damaged arguments from this connection were logged already, so that each is logged once.
    List<std::uint32_t> reportedCalls;
    /// The calls refused before the client was verified, each logged once.
    List<std::uint32_t> refusedUnverified;
    /// The calls refused after the client was let go, each logged once.
    List<std::uint32_t> refusedLetGo;
};

}  // namespace gorvanth
