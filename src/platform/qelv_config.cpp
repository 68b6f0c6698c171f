/*
 * Keeps who the player is on the mobile platform and derives the names and numbers that the rest
 * of the game uses for them. A login writes the id and nickname; readers fall back step by step
 * when a value is not there yet, from the last used name to the saved one and then to the
 * nickname. The numeric id is computed from the text id at each call, so equal ids give equal
 * numbers under the same store rule. All of it is static state, which forget() returns to its
 * first values at an engine reset.
 */
#include "platform/qelv_config.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/scene/frame.h"
#include "engine/ui/text/utf8.h"
#include "platform/deployment_settings.h"
#include "platform/qn/qn_records.h"
#include "platform/quornel_qelv_sdk.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// 100-nanosecond steps from 0001-01-01 00:00 to 1970-01-01 00:00.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;
/// How many leading characters of a store user's id make its number, and how many digits of their codes stay.
constexpr std::size_t kStoreIdCharacters = 15;
// Ten digits are at most 9999999999, which fits easily into 64 bits, so the shortened text can't
// overflow when it is parsed.
constexpr std::size_t kStoreIdDigits = 10;

// Counts 100-nanosecond steps in local time: the nanoseconds since 1970 divided by 100, plus the
// epoch's offset, plus the zone's. At UTC+8 tm_gmtoff is 28800 seconds, which adds 288000000000
// steps.
std::uint64_t localTicksNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    return static_cast<std::uint64_t>(kTicksAtUnixEpoch + sinceEpoch / 100 +
                                      static_cast<std::int64_t>(local.tm_gmtoff) * 10000000);
}

// Takes the whole text or nothing: empty text, a stray character at the end and a value above 64
// bits all give nullopt.
std::optional<std::uint64_t> parseUnsigned(std::string_view digits) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

/// The UTF-16 units of a UTF-8 text, as far as `limit` of them.
List<std::uint32_t> utf16Units(std::string_view text, std::size_t limit) {
    List<std::uint32_t> units;
    for (std::size_t at = 0; at < text.size() && static_cast<std::size_t>(units.size()) < limit;) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A9 that gives 3, and the next byte makes it (3 << 6) | 0x29 =
        // 0xE9.
        std::uint32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int i = 1; i < length && at + i < text.size(); ++i) {
            code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        }
        at += length;
        // Characters above 0xFFFF take two units: 0x1F600 becomes 0xD83D and 0xDE00. The limit
        // counts units, so it may cut such a pair after its first half.
        if (code >= 0x10000) {
            units.add(0xD800 + ((code - 0x10000) >> 10));
            if (static_cast<std::size_t>(units.size()) < limit) {
                units.add(0xDC00 + ((code - 0x10000) & 0x3FF));
            }
        } else {
            units.add(code);
        }
    }
    return units;
}

/// Whether a text still has characters once its white space is gone.
bool hasCharacters(std::string_view text) {
    return !isWhiteSpaceOnly(text);
}

// Registered here so that no login survives an engine reset in the same process.
const PhaseHook kForget(Phase::Reset, QelvConfig::forget);

}  // namespace

Shared<QNUser>& QelvConfig::user_QN() {
    // Made at the first call and returned by reference, so that a caller, like forget(), can put
    // another object in its place.
    static Shared<QNUser> user = makeShared<QNUser>();
    return user;
}

Shared<QNRole>& QelvConfig::role_QN() {
    static Shared<QNRole> role = makeShared<QNRole>();
    return role;
}

std::string QelvConfig::UserId() {
    return userId ? *userId : DeploymentSettings::get("sdk.placeholderUserId");
}

void QelvConfig::setUserId(std::string id) {
    userId = std::move(id);
}

bool QelvConfig::hasUserId() {
    return userId.has_value() || !DeploymentSettings::get("sdk.placeholderUserId").empty();
}

std::uint64_t QelvConfig::LocalRandomId() {
    // Zero means not taken yet, which is why forget() sets it back to 0.
    if (localRandomId == 0) {
        localRandomId = localTicksNow();
    }
    return localRandomId;
}

std::uint64_t QelvConfig::IntUserID() {
    const std::string id = UserId();
    // Without an id the number comes from the clock, and stays the same until forget().
    return id.empty() ? LocalRandomId() : IntUserIDOf(id);
}

std::uint64_t QelvConfig::IntUserIDOf(std::string_view id) {
    // On this store the codes of the leading UTF-16 units are written one after another in decimal
    // and the last ten digits kept. "user12" gives 117, 115, 101, 114, 49, 50, so 1171151011144950
    // and then 1011144950.
    if (QuornelQELVSDK::isskelgin()) {
        std::string codes;
        for (const std::uint32_t unit : utf16Units(id, kStoreIdCharacters)) {
            codes += std::to_string(unit);
        }
        if (codes.size() >= kStoreIdDigits) {
            codes = codes.substr(codes.size() - kStoreIdDigits);
        }
        if (const std::optional<std::uint64_t> value = parseUnsigned(codes)) {
            return *value;
        }
    }
    // Elsewhere the digits within the id are joined: "ab12c3" gives 123. An id with no digits, or
    // with too many for 64 bits, goes on to the hash.
    std::string digits;
    for (const char c : id) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    if (!digits.empty()) {
        if (const std::optional<std::uint64_t> value = parseUnsigned(digits)) {
            return *value;
        }
        logWarning(fmt::format("the user id's {} digits make no 64-bit number", digits.size()));
    }
    // The signed step in between extends the sign, so a negative hash becomes a large unsigned
    // number.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(stableHash(id)));
}

std::string QelvConfig::userNick() {
    // The desktop has no platform login to name the player: it offers a name of ours instead of the phone's own.
    if (gc && gc->nameDB && !gc->phoneVersion && _user_safe_nick == kPhonesFirstNick) {
        return gc->nameDB->GetName("Player", "Interface");
    }
    return _user_safe_nick;
}

void QelvConfig::setUserNick(std::string nick) {
    // Cleaned on the way in, so userNick() needs no cleaning when it is read.
    _user_safe_nick = SafeName(nick);
}

std::string QelvConfig::lastUsedNick() {
    if (_last_nick) {
        return *_last_nick;
    }
    // The settings keep the name that the last game, online or on the LAN, went by, for the next start.
    if (gc && gc->sessionDataBig && hasCharacters(gc->sessionDataBig->multLANPlayerName)) {
        return SafeName(gc->sessionDataBig->multLANPlayerName);
    }
    return userNick();
}

void QelvConfig::setLastUsedNick(std::string nick) {
    // A blank name is ignored and the former one stays; setLastUsedRoom keeps the same rule.
    if (hasCharacters(nick)) {
        _last_nick = std::move(nick);
    }
}

std::string QelvConfig::lastUsedRoom() {
    if (_last_room) {
        return *_last_room;
    }
    // The table's text is a pattern around the mark [Host]. With no table the pattern is the mark
    // alone, so a player called Ann gets the room name "Ann".
    const std::string head = gc && gc->nameDB ? gc->nameDB->GetName("HostNameHead", "Interface") : "[Host]";
    return replaceAll(head, "[Host]", lastUsedNick());
}

void QelvConfig::setLastUsedRoom(std::string room) {
    if (hasCharacters(room)) {
        _last_room = std::move(room);
    }
}

std::string QelvConfig::SafeName(std::string_view name) {
    static const std::pair<std::string_view, std::string_view> kSwaps[] = {
        {"^", "∧"}, {"*", "※"}, {")", "〕"}, {"(", "〔"}, {"<", "＜"}, {">", "＞"}, {"[", "「"}, {"]", "」"},
    };
    // No look-alike contains a character that is swapped, so the order of the pairs doesn't matter
    // and a second pass changes nothing: "[a]" becomes "「a」" and stays so.
    std::string safe(name);
    for (const auto& [from, to] : kSwaps) {
        safe = replaceAll(safe, from, to);
    }
    return safe;
}

void QelvConfig::forget() {
    QN_ext.clear();
    servicesSession.clear();
    userId.reset();
    _user_safe_nick = std::string(kPhonesFirstNick);
    _last_nick.reset();
    _last_room.reset();
    localRandomId = 0;
    // New objects rather than emptied ones: code that still holds the former user or role keeps it
    // unchanged.
    user_QN() = makeShared<QNUser>();
    role_QN() = makeShared<QNRole>();
}

}  // namespace gorvanth
