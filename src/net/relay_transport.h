// The relay that carries online rooms. A room's data holds where its server listens, and every room asks the same
// join code of a game that connects to it; the relay keeps the room that this process created or joined, the
// properties that describe the room to the lobby, and the beat by which a room's server keeps its room listed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/relay_room.h"

namespace gorvanth {

class RelayTransport {
public:
    /// The process's one dictionary of room properties: a later room overwrites keys, and none is ever removed.
    static inline Map<std::string, std::string> cachedRoomProperties;
    /// The properties changed while a room was held, and go to the lobby with the next beat.
    static inline bool roomPropertiesDirty = false;
    /// The room that this process created or joined.
    static inline std::optional<RelayRoom> roomData;
    static inline std::string joinCode;
    /// Seconds that the first connection may stay silent.
    static inline int firstConnectionHeartbeat = 0;
    /// The heartbeat that the loading of levels last set, in seconds.
    static inline int heartbeat = 0;
    /// Who this player is, as the notice check gave it.
    static inline std::string playerId;
    static inline std::string playerName;
    /// When the lobby last took this server's beat, in real seconds; -1 before it did.
    static inline float lastBeatTaken = -1;
    /// The managers told when this process's link through the relay drops: a guest's link to its room's server, or a
    /// server's room that the lobby has stopped listing.
    static inline List<Ref<NetworkManagerUWP>> disconnectListeners;

    /// Whether online play goes through the relay: always, once the network manager is up.
    static bool isActive();
    /// A client of the relay that has reached its server.
    static bool isConnected();
    static void SetRoomData(RelayRoom room);
    static void SetJoinCode(std::string code);
    static void SetPlayerData(std::string id, std::string name);
    static void SetRoomProperty(std::string key, std::string value);
    /// The heartbeat, and what hears the server's answers meanwhile; none hears them without a listener.
    static void SetHeartbeat(int seconds, std::function<void()> acknowledged);
    /// The room is left: a LAN game afterwards asks for no code.
    static void ForgetRoom();

    /// The code that the session's device asks for or gives: 0 without a room.
    static std::uint32_t sessionJoinCode();
    /// The address and port that the room's data names, when it names one.
    static std::optional<std::pair<std::string, int>> serverAddress();
    /// The client heard from its server.
    static void heardServer();
    /// The link through the relay dropped; nothing is told outside a room.
    static void reportDisconnected();
    /// While this process serves the room: its address, player count and changed properties, every two seconds.
    static Routine KeepRoomListed(std::string roomId);
    /// Back to a new process's state.
    static void forget();

private:
    static inline std::function<void()> acknowledged_;
    static inline float lastAcknowledged_ = -1;
};

}  // namespace gorvanth
