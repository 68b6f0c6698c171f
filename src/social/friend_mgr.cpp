/*
 * Holds the player's own record and the lists of friends, blocked players, requests and search
 * results, and tells listeners when they change. Setters change the data first and then send an
 * update with a DataMask, so that a listener reading back at once finds the new state. The mask
 * names an area, not the person or the kind of change, so listeners read that area again. The
 * reject list and Clear send no update.
 */
#include "social/friend_mgr.h"

#include "social/social_events.h"

namespace gorvanth {

void FriendMgr::SetMyInfo(Shared<IMUserInfo> info) {
    // Must come before the next call, which moves `info` away and leaves it empty.
    MyInfo = info;
    // The cached record becomes the own one, so that presence updates reach both; it is never added.
    CacheCollection.Update(std::move(info));
    sendDataUpdated(DataMask::MyInfo);
}

void FriendMgr::SetMyFriends(const List<Shared<IMUserInfo>>& list) {
    MyFriendCollection.SetList(list);
    sendDataUpdated(DataMask::FriendListInfo);
}

void FriendMgr::AddMyFriend(Shared<IMUserInfo> info) {
    MyFriendCollection.Add(std::move(info));
    sendDataUpdated(DataMask::FriendListInfo);
}

void FriendMgr::RemoveMyFriend(std::string_view uid) {
    // The update follows whether or not the uid was in the list, as the result is not checked.
    MyFriendCollection.Remove(uid);
    sendDataUpdated(DataMask::FriendListInfo);
}

void FriendMgr::UpdateMyFriend(Shared<IMUserInfo> info) {
    MyFriendCollection.Update(std::move(info));
    sendDataUpdated(DataMask::FriendListInfo);
}

// Blocked players share the mask FriendListInfo with friends, so a listener for it has to read
// both lists.
void FriendMgr::SetBlackFriends(const List<Shared<IMUserInfo>>& list) {
    BlackFriendCollection.SetList(list);
    sendDataUpdated(DataMask::FriendListInfo);
}

// Changes the blocked list only; a friend who is blocked stays among the friends until
// RemoveMyFriend is called.
void FriendMgr::AddBlackFriend(Shared<IMUserInfo> info) {
    BlackFriendCollection.Add(std::move(info));
    sendDataUpdated(DataMask::FriendListInfo);
}

void FriendMgr::RemoveFromBlack(std::string_view uid) {
    BlackFriendCollection.Remove(uid);
    sendDataUpdated(DataMask::FriendListInfo);
}

void FriendMgr::UpdateBlackFriend(Shared<IMUserInfo> info) {
    BlackFriendCollection.Update(std::move(info));
    sendDataUpdated(DataMask::FriendListInfo);
}

void FriendMgr::SetFriendRequests(const List<Shared<IMUserInfo>>& list) {
    RequestFriendCollection.SetList(list);
    // Counts the whole new list as unread, so three requests give 3. It is set before the update
    // goes out, so that listeners read the new number.
    requestUnreadCount = list.size();
    sendDataUpdated(DataMask::FriendRequestInfo);
}

void FriendMgr::AddFriendRequest(Shared<IMUserInfo> info) {
    RequestFriendCollection.Add(std::move(info));
    sendDataUpdated(DataMask::FriendRequestInfo);
}

void FriendMgr::RemoveFriendRequest(std::string_view uid) {
    RequestFriendCollection.Remove(uid);
    sendDataUpdated(DataMask::FriendRequestInfo);
}

void FriendMgr::ClearFriendRequests() {
    RequestFriendCollection.Clear();
    sendDataUpdated(DataMask::FriendRequestInfo);
}

void FriendMgr::SetAddSearchFriends(const List<Shared<IMUserInfo>>& list) {
    AddFriendSearchCollection.SetList(list);
    sendDataUpdated(DataMask::FriendSearchInfo);
}

void FriendMgr::RemoveUserFromRejectList(std::string_view userId) {
    // Removes every equal entry, so an id that was added twice is gone after one call.
    RejectUserIds.removeIf([&](const std::string& id) { return id == userId; });
}

bool FriendMgr::IsInRejectList(std::string_view userId) const {
    return RejectUserIds.any([&](const std::string& id) { return id == userId; });
}

// Resets the count along with the lists, so that no unread requests remain without a list.
// Listeners are not told, so a window that is open keeps what it shows until another update.
void FriendMgr::Clear() {
    MyInfo = nullptr;
    MyFriendCollection.Clear();
    BlackFriendCollection.Clear();
    RequestFriendCollection.Clear();
    AddFriendSearchCollection.Clear();
    CacheCollection.Clear();
    RejectUserIds.clear();
    requestUnreadCount = 0;
}

}  // namespace gorvanth
