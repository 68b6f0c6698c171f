#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Creates, finds and rejoins the rooms that run on a cloud server. It outlives scene changes.
class MultiPlayManager : public Component {
public:
    std::uint64_t HostUserID = 0;  ///< platform user id of the room's owner; 0 until known

    /// Made on first use.
    static Ref<MultiPlayManager> Instance();

    void OnCreateServer(std::string roomName, std::string hostPlayer, std::string mapName, std::string password,
                        int playerCount, bool allowPVP);
    void OnMultiplayerModeEnded();
};

}  // namespace gorvanth
