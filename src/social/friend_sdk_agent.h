// Every friend operation of friends and chat, on the messaging client's door, and the seven friend events. It
// turns profiles and statuses into user records, keeps the user cache filled and writes the friend data.
#pragma once

#include <functional>
#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/im_records.h"
#include "social/im_user_info.h"

namespace gorvanth {

using UserCallback = std::function<void(Shared<IMUserInfo>)>;
using UsersCallback = std::function<void(List<Shared<IMUserInfo>>)>;
using DoneCallback = std::function<void(bool)>;

// What the rest of the program can ask of the friend agent, without its events and cache. Some
// queries come in two forms: the plain one returns at once and answers through its callback, while
// the IE_ one is a Routine to wait on, which ends with the answer or at log-out. The agent below
// accepts an empty callback in each of these methods.
class IFriendSDKAgent {
public:
    // Virtual, so that an agent deleted through this interface is destroyed completely.
    virtual ~IFriendSDKAgent() = default;
    virtual void SendAddFriendRequest(std::string uid, std::string selfId) = 0;
    virtual void SendRemoveFriendRequest(std::string uid) = 0;
    virtual void SendBlackFriendRequest(std::string uid) = 0;
    virtual void SendReportFriendRequest(std::string uid) = 0;
    virtual void SendRemoveBlackRequest(std::string uid) = 0;
    virtual void InitName(std::string newName, DoneCallback callback) = 0;
    virtual void SendRename(std::string newName, DoneCallback callback) = 0;
    virtual void SendChangeAvatar(int avatarIndex, DoneCallback callback) = 0;
    virtual void SendAcceptAddRequest(std::string uid) = 0;
    virtual void SendRejectAddRequest(std::string uid) = 0;
    // The callback can run inside the call itself when the user is cached, or later when not, so a
    // caller must be ready for both.
    virtual void GetOrQueryFriendInfo(std::string userId, UserCallback callback) = 0;
    virtual Routine IE_GetOrQueryFriendInfo(std::string userId, UserCallback callback) = 0;
    // Answers with profiles only; the state of the users in the list has not been fetched by this
    // call.
    virtual void QueryUserProfiles(List<std::string> userIds, UsersCallback callback) = 0;
    virtual Routine IE_QueryUserProfiles(List<std::string> userIds, UsersCallback callback) = 0;
    // Users with an open request to the local user, with their status, less those whose request
    // merely answers one sent from here.
    virtual void QueryPendencyListComeIn(UsersCallback callback) = 0;
    virtual Routine IE_QueryPendencyListComeIn(UsersCallback callback) = 0;
    virtual void QueryPendencyListSendOut(UsersCallback callback) = 0;
    virtual Routine IE_QueryPendencyListSendOut(UsersCallback callback) = 0;
    // The list holds those friends whose profile and status could be fetched, so it can be shorter
    // than the service's own list.
    virtual void QueryMyFriendsProfileList(UsersCallback callback) = 0;
    virtual Routine IE_QueryMyFriendsProfileList(UsersCallback callback) = 0;
    virtual void QueryBlackListProfileList(UsersCallback callback) = 0;
    virtual Routine IE_QueryBlackListProfileList(UsersCallback callback) = 0;
    virtual void QuerySearchUserInfos(std::string searchStr, UsersCallback callback) = 0;
    // No value means that the service gave no usable answer, which is different from false, not a
    // friend. An id the service did not mention has no entry in the map.
    virtual void QueryIsFriend(List<std::string> userIds,
                               std::function<void(std::optional<Map<std::string, bool>>)> callback) = 0;
    virtual void SetSelfStatus(Shared<IMUserInfo> myInfo, DoneCallback callback) = 0;
    // Unlike the other operations with a callback, this one stays silent on failure, so nothing
    // should wait for it.
    virtual void SetRoomState(std::string value, std::function<void()> callback) = 0;
};

// As a Component it runs the lookup routines and owns their lifetime; as an IFriendSDKAgent it
// serves callers. The methods outside the interface are for login code, event handlers and
// refreshes that need the concrete type.
class FriendSDKAgent : public Component, public IFriendSDKAgent {
public:
    void SendAddFriendRequest(std::string uid, std::string selfId) override;
    void SendRemoveFriendRequest(std::string uid) override;
    void SendBlackFriendRequest(std::string uid) override;
    /// Reporting a user has no service here.
    void SendReportFriendRequest(std::string uid) override {}
    void SendRemoveBlackRequest(std::string uid) override;
    void InitName(std::string newName, DoneCallback callback) override;
    void SendRename(std::string newName, DoneCallback callback) override;
    void SendChangeAvatar(int avatarIndex, DoneCallback callback) override;
    void SendAcceptAddRequest(std::string uid) override;
    void SendRejectAddRequest(std::string uid) override;
    void GetOrQueryFriendInfo(std::string userId, UserCallback callback) override;
    Routine IE_GetOrQueryFriendInfo(std::string userId, UserCallback callback) override;
    void QueryUserProfiles(List<std::string> userIds, UsersCallback callback) override;
    Routine IE_QueryUserProfiles(List<std::string> userIds, UsersCallback callback) override;
    void QueryPendencyListComeIn(UsersCallback callback) override;
    Routine IE_QueryPendencyListComeIn(UsersCallback callback) override;
    void QueryPendencyListSendOut(UsersCallback callback) override;
    Routine IE_QueryPendencyListSendOut(UsersCallback callback) override;
    void QueryMyFriendsProfileList(UsersCallback callback) override;
    Routine IE_QueryMyFriendsProfileList(UsersCallback callback) override;
    void QueryBlackListProfileList(UsersCallback callback) override;
    Routine IE_QueryBlackListProfileList(UsersCallback callback) override;
    void QuerySearchUserInfos(std::string searchStr, UsersCallback callback) override;
    void QueryIsFriend(List<std::string> userIds,
                       std::function<void(std::optional<Map<std::string, bool>>)> callback) override;
    void SetSelfStatus(Shared<IMUserInfo> myInfo, DoneCallback callback) override;
    void SetRoomState(std::string value, std::function<void()> callback) override;

    // Pairs with UnRegisterCallbacks, which takes back the same seven handlers by target and
    // method name.
    void RegisterCallbacks();
    void UnRegisterCallbacks();
    // Returns no users: the states go into the cache, and the callback only tells whether the
    // service answered.
    void GetUserStatusList(List<std::string> userIds, DoneCallback callback);
    Routine IE_GetUserStatusList(List<std::string> userIds, DoneCallback callback);
    // An empty result means the user is not cached. It says nothing about whether the user exists.
    Shared<IMUserInfo> GetFriendInfoFromCache(std::string_view userId) const;
    // The three refreshes return before the data has changed; the FriendMgr is written when the
    // lookups are done.
    void RefreshSetMyFriends();
    void RefreshBlackList();
    void RefreshSetFriendRequests();

    // The events.
    void OnReceiveAddFriendRequest(const List<ImPendency>& pendencies);
    // Covers both directions, a request refused by the local user and one refused by the other
    // side.
    void OnReceiveApplicationDeleted(const List<std::string>& userids);
    void OnReceiveAddFriendCallback(const List<std::string>& userids);
    void OnReceiveDeleteFriendCallback(const List<std::string>& userids);
    void OnReceiveUpdateFriendProfile(const List<ImFriendProfileUpdate>& updates);
    void OnReceiveUpdateFriendStatus(const List<ImUserStatus>& statuses);
    // An empty profile leaves the own record as it is.
    void OnReceiveSelfInfoUpdate(const std::optional<ImUserProfile>& profile);

    // The conversions.
    static Shared<IMUserInfo> ToUserInfo(const ImUserProfile& profile);
    static Shared<IMUserInfo> ToUserInfo(const ImFriendSearchResult& result);
    // Works on its argument alone, so event handlers can convert a status before the user's record
    // is at hand.
    static IMUserState ToUserState(const ImUserStatus& status);
    static ImUserStatus ToUserStatus(const IMUserInfo& myInfo);

private:
    /// Always asks the service, then answers from the cache in the order asked.
    Routine GetOrQueryFriendInfos(List<std::string> userIds, UsersCallback callback);
    // Fetches profile and status anew for these ids, then updates friends and chats from the
    // cache.
    Routine RefreshSomeFriends(List<std::string> userIds);
    /// The users of these ids through the list lookup.
    void lookUpList(List<std::string> userIds, UsersCallback callback);
    /// The users to whom the local user's own request is open, or answered by them and waiting for ours.
    void withOwnRequests(std::function<void(List<std::string>)> then);
};

}  // namespace gorvanth
