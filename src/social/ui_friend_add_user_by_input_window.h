// The friends window's way to add a player by id, as other screens use it: send a request, or ask whether an id is
// a friend already.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class UIFriendAddUserByInputWindow {
public:
    /// Sends a friend request to the player with that messaging id.
    static void SendAddFriend(std::string imid);
    /// Tells, later, whether that messaging id is a friend already.
    static void IsMyFriend(std::string imid, std::function<void(bool)> answer);
};

}  // namespace gorvanth
