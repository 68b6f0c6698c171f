#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Who is logged in to the mobile platform.
class QelvConfig {
public:
    static inline std::string QN_ext;

    static std::string UserId();
    static void setUserId(std::string id);
    static std::uint64_t IntUserID();

    static std::string userNick();
    static void setUserNick(std::string nick);
    static std::string lastUsedNick();
    static void setLastUsedNick(std::string nick);
    static std::string lastUsedRoom();
    static void setLastUsedRoom(std::string room);
    /// Swaps the characters that room names and rich text reserve for look-alikes.
    static std::string SafeName(std::string_view name);

private:
    static inline std::string userId;
};

}  // namespace gorvanth
