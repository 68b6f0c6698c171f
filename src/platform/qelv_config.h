#pragma once

#include <cstdint>
#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class QNUser;
class QNRole;

/// Who is logged in to the mobile platform.
class QelvConfig {
public:
    /// The login's "ext" that led to the current login.
    static inline std::string QN_ext;
    /// The user as the login back end returned it, and the role reported to the SDK.
    static Shared<QNUser>& user_QN();
    static Shared<QNRole>& role_QN();
    /// The services' proof of the current login. It is kept in memory only, and never logged or shown.
    static inline std::string servicesSession;

    /// Until a login names one, the placeholder id of the settings.
    static std::string UserId();
    static void setUserId(std::string id);
    /// Whether any id is known; an empty one counts.
    static bool hasUserId();
    /// The id as a number, for the network code and the rooms.
    static std::uint64_t IntUserID();
    /// The number of a user id that is not empty, by the same rule; a game that a player joins holds the id that the
    /// services vouch for against the number that the player claims.
    static std::uint64_t IntUserIDOf(std::string_view id);
    /// Taken on first use; a new one every run.
    static std::uint64_t LocalRandomId();

    static std::string userNick();
    static void setUserNick(std::string nick);
    static std::string lastUsedNick();
    static void setLastUsedNick(std::string nick);
    static std::string lastUsedRoom();
    static void setLastUsedRoom(std::string room);
    /// Swaps the characters that room names and rich text reserve for look-alikes.
    static std::string SafeName(std::string_view name);

    /// Back to the state of a new process, as the engine resets.
    static void forget();

private:
    static inline std::optional<std::string> userId;
    /// The nickname until a login gives one.
    static constexpr std::string_view kPhonesFirstNick = "鸭血来了";
    static inline std::string _user_safe_nick = std::string(kPhonesFirstNick);
    static inline std::optional<std::string> _last_nick;
    static inline std::optional<std::string> _last_room;
    static inline std::uint64_t localRandomId = 0;
};

}  // namespace gorvanth
