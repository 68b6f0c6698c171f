// The records that the messaging client hands friends and chat, and the fixed numbers of its calls. The client
// (im_service.h) makes them from what the messaging server sends; the wrapper passes them on unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace gorvanth {

namespace im {

inline constexpr int kConvTypeC2C = 1;
inline constexpr int kFriendTypeBoth = 1;
inline constexpr int kPendencyComeIn = 0;
inline constexpr int kPendencySendOut = 1;
inline constexpr int kResponseAgreeAndAdd = 1;
inline constexpr int kResponseReject = 2;
inline constexpr int kElemText = 0;
inline constexpr int kSearchUserId = 1;
inline constexpr int kSearchNickname = 2;

enum class Relation { None = 0, OneWay = 1, OtherWay = 2, Both = 3 };
enum class StatusType { Unknown = 0, Online = 1, Offline = 2, NotLoggedIn = 3 };
enum class LoginStatus { LoggedIn = 1, LoggingIn = 2, NotLoggedIn = 3, LoggingOut = 4 };

// Immediate results: 0 accepted, refusals below.
inline constexpr int kAccepted = 0;
inline constexpr int kNotInitialised = -1;
inline constexpr int kNotLoggedIn = -2;
inline constexpr int kBadParameter = -3;

// Completion codes of our own, beside 0 for success.
inline constexpr int kCodeNoMessages = 6017;
inline constexpr int kCodeFailed = 6010;
inline constexpr int kCodeTimeout = 6012;
inline constexpr int kCodeNotFound = 6013;
inline constexpr int kCodeDisconnected = 6014;
inline constexpr int kCodeRefused = 6015;

}  // namespace im

struct ImElement {
    int type = im::kElemText;
    std::string text;
};

/// A message as the server delivered or archived it.
class ImMessage : public Record {
public:
    std::string convId;
    int convType = im::kConvTypeC2C;
    std::string sender;
    std::optional<std::uint64_t> serverTime;
    std::optional<bool> isRead;
    List<ImElement> elements;
    /// The server's id of the message, which read reports name.
    std::string id;
};

struct ImConvInfo {
    std::string convId;
};

struct ImCustomString {
    std::string key;
    std::string value;
};

struct ImUserProfile {
    std::string userId;
    std::string nickname;
    List<ImCustomString> customs;
};

struct ImFriendProfile {
    std::string userId;
    List<ImCustomString> customs;
    ImUserProfile profile;
};

struct ImFriendSearchResult {
    std::string userId;
    ImFriendProfile friendProfile;
};

struct ImPendency {
    std::string userId;
    std::string nickname;
    std::string addWording;
};

struct ImUserStatus {
    std::string userId;
    std::optional<im::StatusType> statusType;
    std::string customText;
};

struct ImRelationResult {
    std::string userId;
    im::Relation relation = im::Relation::None;
};

struct ImFriendProfileUpdate {
    std::string userId;
};

/// A change of the own profile: what is absent stays as it is.
struct ImProfileChange {
    std::optional<std::string> nickname;
    List<ImCustomString> customs;
};

/// A change of what the local user keeps about a friend.
struct ImFriendChange {
    std::optional<std::string> remark;
};

}  // namespace gorvanth
