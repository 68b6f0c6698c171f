#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// How much of a repeatable kind of call a client has left to send: it fills at a fixed rate up to a burst.
struct CallAllowance {
    float left = -1;  ///< calls; below 0 before the first call, which finds the allowance full
    float at = 0;     ///< unscaled time at which `left` was worked out
};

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

    // Admission
    /// Where the client connected from; empty for the host's own client and where the device cannot tell.
    std::string address;
    /// Unscaled time at which it connected.
    float connectedAt = 0;
    /// It has said that it is ready or asked for its player: a game that connected does so at once.
    bool spoke = false;
    /// It said that it is ready before the server let it into a room that has a password or bans: it sees its own
    /// player only, and the rest of the floor once it is verified, so that a guest turned away for its password or a
    /// ban is sent nothing of the game.
    bool readyOnceVerified = false;

    /// The calls whose damaged arguments from this connection were logged already, so that each is logged once.
    List<std::uint32_t> reportedCalls;
    /// The calls refused before the client was verified, each logged once.
    List<std::uint32_t> refusedUnverified;
    /// The calls refused after the client was let go, each logged once.
    List<std::uint32_t> refusedLetGo;

    // What this client's refusals leave in the log: a line a second at most (`SenderLogScope`).
    /// Unscaled time of the last of its warnings that the log took; none yet when below 0.
    float refusalLoggedAt = -1;
    /// Its warnings held back since that line, which the next line that the log takes counts.
    int refusalsHeldBack = 0;
    /// Its messages counted as they are handled, and the one whose lines the log takes in full: all that one call
    /// says of its refusal stands together.
    int messagesHandled = 0;
    int messageLogged = -1;
    /// The lines of refusal of its calls by the call's name, whether the log took them or not; damaged packets count
    /// under "packet".
    Map<std::string, int> refusalsByCall;
    /// What is left of each repeatable kind of call that this client may send, by the kind's name.
    Map<std::string, CallAllowance> allowances;
};

}  // namespace gorvanth
