// The messaging client of friends and chat: our own layer over the XMPP protocol, speaking to the messaging server.
// Friends are roster contacts with a presence subscription both ways; a friend request is a subscription request
// that carries the add wording; the black list is the server's block list; a status is presence with its text; a
// profile is a node of the user's own publish-subscribe service; conversations are chat messages, whose history and
// read marks come from the server's archive. Every call answers at once (0 accepted, negative refusals) and
// completes later, on the main thread, when the frame pumps the connection.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "social/im_records.h"

namespace gorvanth {

class ImClient {
public:
    template <class Data>
    using Done = std::function<void(int code, const std::string& desc, const Data& data)>;
    using Plain = std::function<void(int code, const std::string& desc)>;

    /// The unsolicited events; each may be empty.
    struct Events {
        std::function<void(const List<Shared<ImMessage>>&)> newMessages;
        std::function<void(const List<ImPendency>&)> friendRequests;
        std::function<void(const List<std::string>&)> requestsDeleted;
        std::function<void(const List<std::string>&)> friendsAdded;
        std::function<void(const List<std::string>&)> friendsDeleted;
        std::function<void(const List<ImFriendProfileUpdate>&)> friendProfilesUpdated;
        std::function<void(const List<ImUserStatus>&)> statusChanged;
        std::function<void(const ImUserProfile&)> selfInfoUpdated;
    };

    /// The game's own client. A test may make another, to speak as a second user.
    static ImClient& instance();
    ImClient();
    ~ImClient();
    ImClient(const ImClient&) = delete;
    ImClient& operator=(const ImClient&) = delete;
    Events events;

    int init(std::uint64_t appId, std::string configFolder, std::string logFolder);
    int uninit();
    bool initialised() const;
    /// Reads what has arrived and completes what is due; never waits.
    void pump();

    int login(std::string userId, std::string userSign, Plain done);
    int logout(Plain done);
    std::string loginUserId() const;
    im::LoginStatus loginStatus() const;
    /// The server's clock, in Unix seconds.
    std::int64_t serverTime() const;
    static std::string version();

    int getConvList(Done<List<ImConvInfo>> done);
    int deleteConv(std::string convId, Plain done);
    int sendMessage(std::string convId, const ImMessage& message, Plain done);
    /// Newest first; code 6017 when the conversation holds none.
    int getMessageList(std::string convId, int count, Done<List<Shared<ImMessage>>> done);
    int reportRead(std::string convId, Shared<ImMessage> message, Plain done);

    int addFriend(std::string userId, std::string addWording, Plain done);
    int deleteFriends(List<std::string> userIds, Plain done);
    int addToBlackList(List<std::string> userIds, Plain done);
    int deleteFromBlackList(List<std::string> userIds, Plain done);
    int getFriendList(Done<List<ImFriendProfile>> done);
    int getBlackList(Done<List<ImFriendProfile>> done);
    /// One page of the requests in the order they came: `pageSize` of them from the `startSeq`th on.
    int getPendencies(int type, std::uint64_t startSeq, int pageSize, Done<List<ImPendency>> done);
    int handleFriendRequest(std::string userId, int action, Plain done);
    int modifyFriendProfile(std::string userId, ImFriendChange change, Plain done);
    int searchFriends(List<std::string> keywords, List<int> fields, Done<List<ImFriendSearchResult>> done);
    int checkFriendType(List<std::string> userIds, Done<List<ImRelationResult>> done);
    int getUserProfiles(List<std::string> userIds, Done<std::optional<List<ImUserProfile>>> done);
    int getUserStatuses(List<std::string> userIds, Done<std::optional<List<ImUserStatus>>> done);
    int modifySelfProfile(ImProfileChange change, Plain done);
    int setSelfStatus(ImUserStatus status, Plain done);

    /// How long a request may wait for the server.
    static constexpr float kRequestSeconds = 10;

    struct Connection;

private:
    /// Signs in again, after the link was lost, with the last login's id and signature.
    void resume();

    std::unique_ptr<Connection> connection_;
};

/// A user id as the node of its address: the characters that addresses reserve are escaped, and nothing else.
std::string imJidNode(std::string_view userId);
/// The other way.
std::string imUserIdOfNode(std::string_view node);

}  // namespace gorvanth
