// A room of the relay and lobby service, as the game reads it from a list or a join.
#pragma once

#include <string>

#include "engine/engine.h"

namespace gorvanth {

enum class RoomVisibility { Unspecified, Public, Private };

struct RelayRoom {
    std::string uuid;
    /// Fields separated by '^', as the host menu and the cloud room servers build it.
    std::string name;
    unsigned playerCount = 0;
    unsigned maxPlayers = 0;
    RoomVisibility visibility = RoomVisibility::Unspecified;
    Map<std::string, std::string> properties;
    /// Where the room's server listens, "ADDRESS:PORT", as its relay gives it.
    std::string data;
    /// The secret that only the creation's answer carries: the lobby takes a beat for the room only with it.
    std::string beatKey;
};

}  // namespace gorvanth
