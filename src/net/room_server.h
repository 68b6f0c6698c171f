// A headless game that serves one online room for the player who ordered it: it hosts the room as a game that
// serves its own room would, with the request's values, gives the owner's rights to that player, and ends once its
// players have gone or the services that started it are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What the cloud function was asked for.
struct RoomServerRequest {
    std::string roomName;
    std::string hostPlayer;
    std::string mapName = "NewGame";
    /// Kept from the environment, never from the command line.
    std::string password;
    int playerCount = 4;
    bool allowPvp = false;
    std::uint64_t lobbyCode = 0;
    /// The platform user id of the player who ordered the room, its owner.
    std::uint64_t ownerId = 0;
    /// The whole user id of the owner's login, as the services know it from the order's session; empty when the
    /// order came without a login. Two users may share the number above, never this.
    std::string ownerLogin;
    /// The secret that the order carried, by which a player without a platform login proves it ordered the room.
    /// Kept from the environment, never from the command line; empty when the order carried none.
    std::string ownerProof;
};

class RoomServer {
public:
    /// The platform user id of a room server's own player, by which the game leaves that player out.
    static constexpr std::uint64_t kServerUserId = 100000000000001ULL;
    /// Seconds that a room server waits for its first player, and after its last one left. The second is the time
    /// for which a dropped player's place is kept for its return.
    static constexpr float kWaitForFirst = 120;
    static constexpr float kWaitAfterLast = 10;

    /// Set in a room server's process only.
    static inline std::optional<RoomServerRequest> request;
    /// The running watch of `Serve`, from the room's start until the server ends.
    static inline RoutineHandle watching;

    /// Frames that an idle room server lets pass for each one that it plays: see `Alone`.
    static constexpr int kIdleFrameSpan = 10;

    /// Hosts the room once the game has come up, then watches its players until it is time to end.
    static Routine Serve();
    /// Whether this is a room server whose room is open and whose floor is up, with no guest connected: nobody sees
    /// its world then, so it plays one frame in `kIdleFrameSpan` and lets real time pass for the others, which keeps
    /// the lobby's beat, its waits and a guest's first call on time.
    static bool Alone();
    /// Whether this agent is a room server's own player, which stays out of sight and out of play. It holds the host's
    /// colour, which no guest can take, so a guest who claims the server's user id is not taken for it.
    static bool IsServerPlayer(const Agent& agent);
    /// The players who play: every player but a room server's own, or every player when that one is alone.
    static List<Ref<Agent>> PlayersInPlay();
    /// The whole login that holds the owner's rights: on a room server the owner's, as ordered or as named by the
    /// first owner of a room that had none; on a game that a player's device serves, that player's own.
    static std::string OwnerLogin();
    /// Whether a login proof is the secret of this room's order. Only in a room server's process, and never for an
    /// order that carried no secret.
    static bool OrderedWith(std::string_view proof);
    /// Takes the room server's own player out of sight and out of play on this peer, as a player who has not come
    /// in yet is: invisible, disappeared without dying, with no body to hit. The floor's start and a new character
    /// bring a player back; this player stays away, and every peer sees to that each frame.
    static void KeepOutOfSight(Agent& agent);
};

}  // namespace gorvanth
