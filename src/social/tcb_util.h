// The user signature that the messaging server takes as a password, asked of the game's back end. The request
// carries the services' session of the platform login, which proves that it asks for the logged-in user's own.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// errMsg, userId, userSign; an empty errMsg is success.
using OnGetUserSign = std::function<void(std::string errMsg, std::string userId, std::string userSign)>;

class TCBConfig {
public:
    /// The back end's base address, a setting; empty means the services' own.
    static std::string BaseAddress();
    static std::string GetUserSignURL(std::string_view userID);
};

class TCBUtil {
public:
    /// The callback runs at most once. The signature is never written to the log.
    static Routine SendRequestGetUserSign(std::string userID, OnGetUserSign callback);
};

}  // namespace gorvanth
