// What a player shows a game that it joins to prove its platform login. The session that the login opened opens the
// player's cloud archives and messaging account too, so it never leaves this game: the services hand out a proof
// instead, which vouches for the login once, for a minute, and opens nothing else.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace gorvanth {

class LoginProof {
public:
    using OnProof = std::function<void(std::string proof)>;

    /// Asks the services for a proof of the current login; `then` gets it. Without a login, or when the services
    /// refuse or cannot be reached, `then` is not called and the player's rights stay a guest's.
    static Routine Ask(OnProof then);
};

}  // namespace gorvanth
