// The desktop store's friends as the chat's "/invite" sees them: who they are, whether they are on, and a game
// invitation with a connect text. No store runs beside this build, so the list is empty and nothing is sent.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace gorvanth {

struct StoreFriend {
    std::uint64_t id = 0;
    std::string name;
    bool online = false;
};

class StoreFriends {
public:
    /// Every friend, in the store's order.
    static List<StoreFriend> All();
    static std::string NameOf(std::uint64_t id);
    /// Whether the store took the invitation.
    static bool Invite(std::uint64_t id, const std::string& connect);
    /// Opens one of the store's own overlay dialogs, such as "LobbyInvite".
    static void OpenOverlay(const std::string& dialog);
};

}  // namespace gorvanth
