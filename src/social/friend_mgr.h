// Everything friends and chat know about people, in memory: the own record, friends, the black list, incoming
// requests, the last search, a cache of every user fetched, and the requests refused here. Each change is announced.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/im_user_info.h"

namespace gorvanth {

class FriendMgr : public Record {
public:
    Shared<IMUserInfo> MyInfo;  ///< empty until the messaging service has logged in
    UserInfoCollection MyFriendCollection;
    UserInfoCollection BlackFriendCollection;
    /// Users whose friend request to the local user is still open.
    UserInfoCollection RequestFriendCollection;
    UserInfoCollection AddFriendSearchCollection;
    /// Every user the agents fetched; presence updates land here.
    UserInfoCollection CacheCollection;
    /// Users whose request the local user has just refused, to tell that from a refusal by the other side.
    List<std::string> RejectUserIds;
    int requestUnreadCount = 0;

    void SetMyInfo(Shared<IMUserInfo> info);
    void SetMyFriends(const List<Shared<IMUserInfo>>& list);
    void AddMyFriend(Shared<IMUserInfo> info);
    void RemoveMyFriend(std::string_view uid);
    void UpdateMyFriend(Shared<IMUserInfo> info);
    void SetBlackFriends(const List<Shared<IMUserInfo>>& list);
    void AddBlackFriend(Shared<IMUserInfo> info);
    void RemoveFromBlack(std::string_view uid);
    void UpdateBlackFriend(Shared<IMUserInfo> info);
    void SetFriendRequests(const List<Shared<IMUserInfo>>& list);
    void AddFriendRequest(Shared<IMUserInfo> info);
    void RemoveFriendRequest(std::string_view uid);
    void ClearFriendRequests();
    void SetAddSearchFriends(const List<Shared<IMUserInfo>>& list);

    const List<Shared<IMUserInfo>>& GetMyFriendInfos() const { return MyFriendCollection.GetList(); }
    const List<Shared<IMUserInfo>>& GetBlackFriendsInfos() const { return BlackFriendCollection.GetList(); }
    const List<Shared<IMUserInfo>>& GetRequestFriendInfos() const { return RequestFriendCollection.GetList(); }
    bool IsMyFriend(std::string_view uid) const { return MyFriendCollection.Contains(uid); }

    int GetFriendRequestUnreadCount() const { return requestUnreadCount; }
    void ClearFriendRequestUnreadCount() { requestUnreadCount = 0; }
    void AddFriendRequestUnreadCount(int count) { requestUnreadCount += count; }

    void AddUserToRejectList(std::string userId) { RejectUserIds.add(std::move(userId)); }
    void RemoveUserFromRejectList(std::string_view userId);
    bool IsInRejectList(std::string_view userId) const;

    /// Forgets everything, silently: it runs at log-out, when the windows are closed.
    void Clear();
};

}  // namespace gorvanth
