/*
 * Sends friend and profile operations to the messaging client through IMEntry and turns its
 * answers into IMUserInfo records. A profile lookup writes users into the cache and a status
 * lookup then fills in their state, so the two run in that order. The list queries first collect
 * ids, then go through lookUpList, which answers from the cache. The IE_ routines wait on a shared
 * flag that the completion sets, and stop waiting at log-out. The Refresh methods hand the query
 * results to the FriendMgr.
 */
#include "social/friend_sdk_agent.h"

#include <charconv>

#include "social/chat_mgr.h"
#include "social/chat_sdk_agent.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/im_entry.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"
#include "social/social_events.h"

namespace gorvanth {
namespace {

// Needs the manager and its FriendMgr to exist. ownId tests both pointers before it comes here,
// since it can be asked very early.
FriendMgr& friends() {
    return *CoreEntry::Manager->FriendMgr;
}

/// The logged-in user's id: that of the own record, or, in the moments after a login before the record has been
/// read, the id the messaging client logged in with, as requests kept for the user arrive at once.
std::string ownId() {
    return CoreEntry::Manager && CoreEntry::Manager->FriendMgr && friends().MyInfo ? friends().MyInfo->UID
                                                                                   : IMEntry::GetLoginUserID();
}

// The first entry with the key wins. The pointer aims into the given list, so it holds only while
// that list lives unchanged. nullptr tells a missing entry from one with an empty text, a
// difference ToUserInfo uses for the room state.
const ImCustomString* customOf(const List<ImCustomString>& customs, std::string_view key) {
    for (const ImCustomString& custom : customs.items()) {
        if (custom.key == key) {
            return &custom;
        }
    }
    return nullptr;
}

/// A value that is no decimal number counts as none.
template <class Number>
Number numberOf(const ImCustomString* custom) {
    Number value = 0;
    if (!custom) {
        return 0;
    }
    const std::string& text = custom->value;
    // from_chars stops at the first character that does not fit, so the end has to be compared
    // with the end of the text. "12" gives 12 and "-3" gives -3; "12a" stops before the a and
    // gives 0, as do an empty text and a number too large for the type.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// While logged out nothing completes: a wait then ends without an answer.
bool stillLoggedIn() {
    return IMEntry::GetLoginUserState() == static_cast<int>(im::LoginStatus::LoggedIn);
}

// Shared by a waiting routine and the completion that ends its wait. Both hold it through a
// shared_ptr, so a completion that comes after the routine has gone still writes to living memory.
struct Flag {
    bool done = false;
};

// Keeps the ids alone: the profiles that come with a friend or black list are dropped, because
// lookUpList fetches them again together with the status.
List<std::string> idsOf(const List<ImFriendProfile>& profiles) {
    List<std::string> ids;
    for (const ImFriendProfile& profile : profiles) {
        ids.add(profile.userId);
    }
    return ids;
}

}  // namespace

// State keeps its default here, as nothing in the profile is read for it; GetUserStatusList sets
// it later on the cached record. A missing avatar or rename entry reads as 0.
Shared<IMUserInfo> FriendSDKAgent::ToUserInfo(const ImUserProfile& profile) {
    const auto info = makeShared<IMUserInfo>();
    info->UID = profile.userId;
    info->Name = profile.nickname;
    info->AvatarIndex = numberOf<int>(customOf(profile.customs, IMConfig::IM_CUSTOM_KEY_AVATAR_INDEX));
    info->RenameTimeStamp = numberOf<std::int64_t>(customOf(profile.customs, IMConfig::IM_CUSTOM_KEY_RENAME_TIMESTAMP));
    // Written only when the entry exists, so a user without one keeps the default room state.
    if (const ImCustomString* status = customOf(profile.customs, IMConfig::IM_CUSTOM_KEY_USER_STATUS)) {
        info->RoomState = status->value;
    }
    return info;
}

// The nickname sits one level deeper than the custom entries, which are read from the friend
// profile itself. Rename time and room state are not filled, so this record holds less than one
// made from a full profile.
Shared<IMUserInfo> FriendSDKAgent::ToUserInfo(const ImFriendSearchResult& result) {
    const auto info = makeShared<IMUserInfo>();
    info->UID = result.userId;
    info->Name = result.friendProfile.profile.nickname;
    info->AvatarIndex = numberOf<int>(customOf(result.friendProfile.customs, IMConfig::IM_CUSTOM_KEY_AVATAR_INDEX));
    return info;
}

// The custom text is tested before the status type, because ToUserStatus sends Gaming as type
// Unknown plus that text. With the type tested first, a gaming user would come out as None.
IMUserState FriendSDKAgent::ToUserState(const ImUserStatus& status) {
    if (status.customText == IMConfig::IM_CUSTOM_VALUE_STATUS_GAMING) {
        return IMUserState::Gaming;
    }
    if (!status.statusType) {
        return IMUserState::None;
    }
    switch (*status.statusType) {
        case im::StatusType::Online:
            return IMUserState::Online;
        case im::StatusType::Offline:
        case im::StatusType::NotLoggedIn:
            return IMUserState::Offline;
        case im::StatusType::Unknown:
            return IMUserState::None;
    }
    // Catches a status value that none of the cases names.
    return IMUserState::None;
}

// The counterpart of ToUserState for what is sent out: Online, Offline and Gaming come back as the
// same state when read there.
ImUserStatus FriendSDKAgent::ToUserStatus(const IMUserInfo& myInfo) {
    ImUserStatus status{.userId = myInfo.UID};
    switch (myInfo.State) {
        case IMUserState::Online:
            status.statusType = im::StatusType::Online;
            break;
        case IMUserState::Offline:
            status.statusType = im::StatusType::Offline;
            break;
        case IMUserState::Gaming:
            status.statusType = im::StatusType::Unknown;
            status.customText = IMConfig::IM_CUSTOM_VALUE_STATUS_GAMING;
            break;
        // The type stays unset for these two, and ToUserState reads an unset type as None. InRoom
        // is therefore not carried by the status; a room is told through SetRoomState instead.
        case IMUserState::None:
        case IMUserState::InRoom:
            break;
    }
    return status;
}

// Like the remove and black list calls below, this takes no callback, so the caller learns nothing
// from it directly. Changes in the friend lists reach the agent through its OnReceive handlers.
void FriendSDKAgent::SendAddFriendRequest(std::string uid, std::string selfId) {
    IMEntry::AddFriend(std::move(uid), std::move(selfId));
}

void FriendSDKAgent::SendRemoveFriendRequest(std::string uid) {
    IMEntry::DeleteFriend(std::move(uid));
}

void FriendSDKAgent::SendBlackFriendRequest(std::string uid) {
    IMEntry::AddToBlackList(std::move(uid));
}

void FriendSDKAgent::SendRemoveBlackRequest(std::string uid) {
    IMEntry::DeleteFromBlackList(std::move(uid));
}

// Changes the nickname alone. No rename time goes with it, which is the difference from
// SendRename.
void FriendSDKAgent::InitName(std::string newName, DoneCallback callback) {
    IMEntry::ModifySelfUserProfile(ImProfileChange{.nickname = std::move(newName)},
                                   [callback](bool success, const std::string&) {
                                       if (callback) {
                                           callback(success);
                                       }
                                   });
}

// The new name and the time of the renaming travel in one change. The time comes from
// GetServerTime, not from the device clock, and is sent as decimal text.
void FriendSDKAgent::SendRename(std::string newName, DoneCallback callback) {
    ImProfileChange change{.nickname = std::move(newName)};
    change.customs.add(
        {.key = IMConfig::IM_CUSTOM_KEY_RENAME_TIMESTAMP_SHORT, .value = std::to_string(IMEntry::GetServerTime())});
    IMEntry::ModifySelfUserProfile(std::move(change), [callback](bool success, const std::string&) {
        if (callback) {
            callback(success);
        }
    });
}

// The index is stored as decimal text, 7 as "7", which is the form numberOf reads back in
// ToUserInfo.
void FriendSDKAgent::SendChangeAvatar(int avatarIndex, DoneCallback callback) {
    ImProfileChange change;
    change.customs.add({.key = IMConfig::IM_CUSTOM_KEY_AVATAR_INDEX, .value = std::to_string(avatarIndex)});
    IMEntry::ModifySelfUserProfile(std::move(change), [callback](bool success, const std::string&) {
        if (callback) {
            callback(success);
        }
    });
}

// Gives the same response that OnReceiveAddFriendRequest sends by itself when a request answers
// the local user's own.
void FriendSDKAgent::SendAcceptAddRequest(std::string uid) {
    IMEntry::HandleFriendAddRequest(std::move(uid), im::kResponseAgreeAndAdd);
}

// Does not enter the user in the reject list of the FriendMgr. OnReceiveApplicationDeleted takes
// an id missing there for a refusal by the other side, so the caller has to add it with
// AddUserToRejectList.
void FriendSDKAgent::SendRejectAddRequest(std::string uid) {
    IMEntry::HandleFriendAddRequest(std::move(uid), im::kResponseReject);
}

Shared<IMUserInfo> FriendSDKAgent::GetFriendInfoFromCache(std::string_view userId) const {
    return friends().CacheCollection.Get(userId);
}

// The completion holds no reference to the agent: it uses only the static conversion and the
// FriendMgr, so it works even when the agent has gone meanwhile. A failed query still calls back,
// with an empty list.
void FriendSDKAgent::QueryUserProfiles(List<std::string> userIds, UsersCallback callback) {
    IMEntry::GetUserProfileList(std::move(userIds), [callback](bool success, const std::string&,
                                                               const std::optional<List<ImUserProfile>>& data) {
        List<Shared<IMUserInfo>> users;
        if (success && data) {
            for (const ImUserProfile& profile : *data) {
                const Shared<IMUserInfo> user = ToUserInfo(profile);
                // Cached before the callback runs, because callers such as GetOrQueryFriendInfo
                // ask for statuses from inside it, and those land only on cached users.
                friends().CacheCollection.AddOrUpdate(user);
                users.add(user);
            }
        }
        if (callback) {
            callback(users);
        }
    });
}

// Fills the cache like QueryUserProfiles, but lets a routine wait for it. When log-out ends the
// wait first, the routine finishes without the callback having run, so a caller must start from a
// result that means no answer.
Routine FriendSDKAgent::IE_QueryUserProfiles(List<std::string> userIds, UsersCallback callback) {
    const auto flag = std::make_shared<Flag>();
    IMEntry::GetUserProfileList(
        userIds, [flag, callback](bool, const std::string&, const std::optional<List<ImUserProfile>>& data) {
            List<Shared<IMUserInfo>> users;
            // A non-empty answer counts, whatever the flag says.
            if (data) {
                for (const ImUserProfile& profile : *data) {
                    const Shared<IMUserInfo> user = ToUserInfo(profile);
                    friends().CacheCollection.AddOrUpdate(user);
                    users.add(user);
                }
            }
            flag->done = true;
            if (callback) {
                callback(users);
            }
        });
    co_await until([flag] { return flag->done || !stillLoggedIn(); });
}

// A status is stored only for a user already in the cache and is passed over for others, so the
// profile has to be fetched first. The callback gets the service's own success flag, which says
// nothing about how many users were found in the cache.
void FriendSDKAgent::GetUserStatusList(List<std::string> userIds, DoneCallback callback) {
    IMEntry::GetUserStatusList(std::move(userIds), [callback](bool success, const std::string&,
                                                              const std::optional<List<ImUserStatus>>& data) {
        if (success && data) {
            for (const ImUserStatus& status : *data) {
                if (const Shared<IMUserInfo> cached = friends().CacheCollection.Get(status.userId)) {
                    cached->State = ToUserState(status);
                    // Setting the field alone would bypass the collection; handing the record back
                    // lets it see the change.
                    friends().CacheCollection.AddOrUpdate(cached);
                }
            }
        }
        if (callback) {
            callback(success);
        }
    });
}

Routine FriendSDKAgent::IE_GetUserStatusList(List<std::string> userIds, DoneCallback callback) {
    const auto flag = std::make_shared<Flag>();
    GetUserStatusList(std::move(userIds), [flag, callback](bool success) {
        flag->done = true;
        if (callback) {
            callback(success);
        }
    });
    co_await until([flag] { return flag->done || !stillLoggedIn(); });
}

// For a cached user the callback runs before this method returns, and the service is not asked, so
// name and state are as old as the cache entry. Otherwise profile and status are fetched in turn
// and the cache is read again; the callback gets an empty pointer when the user is still not
// there.
void FriendSDKAgent::GetOrQueryFriendInfo(std::string userId, UserCallback callback) {
    if (const Shared<IMUserInfo> cached = GetFriendInfoFromCache(userId)) {
        if (callback) {
            callback(cached);
        }
        return;
    }
    // The agent can be destroyed between the answers, so each step tests this reference before
    // using it. Once the agent is gone the chain ends and the callback is not called.
    const Ref<FriendSDKAgent> self = this;
    QueryUserProfiles({userId}, [self, userId, callback](const List<Shared<IMUserInfo>>&) {
        if (!self) {
            return;
        }
        // Nested in the first completion, since a status asked for in parallel could arrive before
        // the user is cached and be dropped. The status result itself is ignored: a failure still
        // yields the profile.
        self->GetUserStatusList({userId}, [self, userId, callback](bool) {
            if (self && callback) {
                callback(self->GetFriendInfoFromCache(userId));
            }
        });
    });
}

// Unlike the callback form, a fetch counts here only when the status answer succeeded too;
// otherwise the callback gets an empty pointer. A cached user is answered without any wait.
Routine FriendSDKAgent::IE_GetOrQueryFriendInfo(std::string userId, UserCallback callback) {
    if (const Shared<IMUserInfo> cached = GetFriendInfoFromCache(userId)) {
        if (callback) {
            callback(cached);
        }
        co_return;
    }
    // The answers go into slots of their own: a completion may come after the routine that waited for it has ended
    // with its owner, such as a window closed meanwhile, and must not write into its frame.
    const auto found = std::make_shared<List<Shared<IMUserInfo>>>();
    co_await IE_QueryUserProfiles({userId}, [found](List<Shared<IMUserInfo>> users) { *found = std::move(users); });
    // A failed query, an unknown user and a log-out during the wait all end here, as each leaves
    // the slot empty.
    if (found->empty()) {
        if (callback) {
            callback({});
        }
        co_return;
    }
    const auto statusKnown = std::make_shared<bool>(false);
    co_await IE_GetUserStatusList({userId}, [statusKnown](bool success) { *statusKnown = success; });
    if (callback) {
        callback(*statusKnown ? GetFriendInfoFromCache(userId) : Shared<IMUserInfo>());
    }
}

// Never looks in the cache first, so a list refresh brings current names and states. Profiles for
// some of the ids are enough to go on.
Routine FriendSDKAgent::GetOrQueryFriendInfos(List<std::string> userIds, UsersCallback callback) {
    const auto found = std::make_shared<List<Shared<IMUserInfo>>>();
    co_await IE_QueryUserProfiles(userIds, [found](List<Shared<IMUserInfo>> users) { *found = std::move(users); });
    if (found->empty()) {
        if (callback) {
            callback({});
        }
        co_return;
    }
    const auto statusKnown = std::make_shared<bool>(false);
    co_await IE_GetUserStatusList(userIds, [statusKnown](bool success) { *statusKnown = success; });
    List<Shared<IMUserInfo>> users;
    // Without a status answer the whole list is empty. With one, ids not in the cache are left
    // out: asked for a, b and c with b unknown, the callback gets a and c.
    if (*statusKnown) {
        for (const std::string& id : userIds) {
            if (const Shared<IMUserInfo> cached = GetFriendInfoFromCache(id)) {
                users.add(cached);
            }
        }
    }
    if (callback) {
        callback(users);
    }
}

// An empty id list is answered at once, inside the call, without asking the service. The callback
// may be empty.
void FriendSDKAgent::lookUpList(List<std::string> userIds, UsersCallback callback) {
    if (userIds.empty()) {
        if (callback) {
            callback({});
        }
        return;
    }
    // The routine belongs to this component and ends with it, in which case the callback is not
    // called.
    start(GetOrQueryFriendInfos(std::move(userIds), std::move(callback)));
}

// A failed read passes on an empty list, which makes each incoming request count as somebody
// else's and so leaves it for the user to decide. The function is called without a test and must
// not be empty.
void FriendSDKAgent::withOwnRequests(std::function<void(List<std::string>)> then) {
    IMEntry::GetPendencySendOutList(
        [then](bool success, const std::string&, const std::optional<List<ImPendency>>& data) {
            List<std::string> ids;
            if (success && data) {
                for (const ImPendency& pendency : *data) {
                    ids.add(pendency.userId);
                }
            }
            then(ids);
        });
}

// Reads the incoming requests, then the local user's own, drops the answers to those and looks up
// the rest. The second read is skipped when the first fails or finds nothing.
void FriendSDKAgent::QueryPendencyListComeIn(UsersCallback callback) {
    const Ref<FriendSDKAgent> self = this;
    IMEntry::GetPendencyComeInList(
        [self, callback](bool success, const std::string&, const std::optional<List<ImPendency>>& data) {
            if (!self || !success || !data || data->empty()) {
                if (callback) {
                    callback({});
                }
                return;
            }
            // Copied, because the second answer arrives later and the list behind the reference
            // need not live that long.
            const List<ImPendency> requests = *data;
            // A request in one's own words is the answer to one's own request, and is taken at once elsewhere:
            // it is left out only when that request is really open; anyone can write those words.
            self->withOwnRequests([self, requests, callback](const List<std::string>& asked) {
                if (!self) {
                    return;
                }
                List<std::string> ids;
                for (const ImPendency& request : requests) {
                    // Both tests must hold to leave a request out. With own id u1 and an open
                    // request to u2, a request from u2 worded "u1" is dropped; one from u3 with
                    // the same words stays in the list. OnReceiveAddFriendRequest uses the same
                    // pair of tests, and the two must stay alike, or a request could be neither
                    // accepted nor shown.
                    if (!(request.addWording == ownId() && asked.contains(request.userId))) {
                        ids.add(request.userId);
                    }
                }
                self->lookUpList(ids, callback);
            });
        });
}

// The flag is set in the last callback of the chain, so the wait covers both request lists as well
// as the profile and status lookups.
Routine FriendSDKAgent::IE_QueryPendencyListComeIn(UsersCallback callback) {
    const auto flag = std::make_shared<Flag>();
    QueryPendencyListComeIn([flag, callback](List<Shared<IMUserInfo>> users) {
        flag->done = true;
        if (callback) {
            callback(std::move(users));
        }
    });
    co_await until([flag] { return flag->done || !stillLoggedIn(); });
}

// Takes each open request of the local user, whatever its wording. A failed read goes on as an
// empty id list and is answered as such.
void FriendSDKAgent::QueryPendencyListSendOut(UsersCallback callback) {
    const Ref<FriendSDKAgent> self = this;
    IMEntry::GetPendencySendOutList(
        [self, callback](bool success, const std::string&, const std::optional<List<ImPendency>>& data) {
            List<std::string> ids;
            if (success && data) {
                for (const ImPendency& pendency : *data) {
                    ids.add(pendency.userId);
                }
            }
            if (self) {
                self->lookUpList(ids, callback);
            }
        });
}

Routine FriendSDKAgent::IE_QueryPendencyListSendOut(UsersCallback callback) {
    const auto flag = std::make_shared<Flag>();
    QueryPendencyListSendOut([flag, callback](List<Shared<IMUserInfo>> users) {
        flag->done = true;
        if (callback) {
            callback(std::move(users));
        }
    });
    co_await until([flag] { return flag->done || !stillLoggedIn(); });
}

// A failed read and a user without friends look the same to the callback: both give an empty list.
void FriendSDKAgent::QueryMyFriendsProfileList(UsersCallback callback) {
    const Ref<FriendSDKAgent> self = this;
    IMEntry::GeMyFriendList(
        [self, callback](bool success, const std::string&, const std::optional<List<ImFriendProfile>>& data) {
            if (self) {
                self->lookUpList(success && data ? idsOf(*data) : List<std::string>(), callback);
            }
        });
}

Routine FriendSDKAgent::IE_QueryMyFriendsProfileList(UsersCallback callback) {
    const auto flag = std::make_shared<Flag>();
    QueryMyFriendsProfileList([flag, callback](List<Shared<IMUserInfo>> users) {
        flag->done = true;
        if (callback) {
            callback(std::move(users));
        }
    });
    co_await until([flag] { return flag->done || !stillLoggedIn(); });
}

// The service answers with the same profile type as for friends, so the path from ids to cached
// records is the same as well.
void FriendSDKAgent::QueryBlackListProfileList(UsersCallback callback) {
    const Ref<FriendSDKAgent> self = this;
    IMEntry::GetBlackList(
        [self, callback](bool success, const std::string&, const std::optional<List<ImFriendProfile>>& data) {
            if (self) {
                self->lookUpList(success && data ? idsOf(*data) : List<std::string>(), callback);
            }
        });
}

Routine FriendSDKAgent::IE_QueryBlackListProfileList(UsersCallback callback) {
    const auto flag = std::make_shared<Flag>();
    QueryBlackListProfileList([flag, callback](List<Shared<IMUserInfo>> users) {
        flag->done = true;
        if (callback) {
            callback(std::move(users));
        }
    });
    co_await until([flag] { return flag->done || !stillLoggedIn(); });
}

// Matches on user id or nickname. The records go to the callback only: they are not cached and
// carry no status, so they do not replace fuller records fetched earlier.
void FriendSDKAgent::QuerySearchUserInfos(std::string searchStr, UsersCallback callback) {
    IMEntry::SearchFriends(
        std::move(searchStr), {im::kSearchUserId, im::kSearchNickname},
        [callback](bool success, const std::string&, const std::optional<List<ImFriendSearchResult>>& data) {
            List<Shared<IMUserInfo>> users;
            if (success && data && !data->empty()) {
                logInfo("搜索到的好友列表Count=> {0}", data->size());
                // These two lists serve the log line alone. A user with an empty id or name is
                // missing there but stays in the result.
                List<std::string> ids;
                List<std::string> names;
                for (const ImFriendSearchResult& result : *data) {
                    const Shared<IMUserInfo> user = ToUserInfo(result);
                    users.add(user);
                    if (!user->UID.empty()) {
                        ids.add(user->UID);
                    }
                    if (!user->Name.empty()) {
                        names.add(user->Name);
                    }
                }
                logInfo("UID为" + join(ids, "|") + "名称为" + join(names, "|"));
            }
            if (callback) {
                callback(users);
            }
        });
}

void FriendSDKAgent::QueryIsFriend(List<std::string> userIds,
                                   std::function<void(std::optional<Map<std::string, bool>>)> callback) {
    IMEntry::CheckFriendType(std::move(userIds), [callback](bool success, const std::string&,
                                                            const std::optional<List<ImRelationResult>>& data) {
        std::optional<Map<std::string, bool>> answer;
        if (success && data && !data->empty()) {
            answer.emplace();
            for (const ImRelationResult& result : *data) {
                // Only a relation that holds on both sides counts as friendship; a one-sided entry
                // gives false.
                answer->set(result.userId, result.relation == im::Relation::Both);
            }
        }
        if (callback) {
            callback(answer);
        }
    });
}

// The record is read before the call goes out, so it must not be empty, and later changes to it
// are not sent.
void FriendSDKAgent::SetSelfStatus(Shared<IMUserInfo> myInfo, DoneCallback callback) {
    IMEntry::SetSelfStatus(ToUserStatus(*myInfo), [callback](bool success, const std::string&) {
        if (callback) {
            callback(success);
        }
    });
}

// The value ends up in the custom entry that ToUserInfo reads back into RoomState. The callback
// runs on success only; after a failure there is just the logged message.
void FriendSDKAgent::SetRoomState(std::string value, std::function<void()> callback) {
    ImProfileChange change;
    change.customs.add({.key = IMConfig::IM_CUSTOM_KEY_USER_STATUS, .value = std::move(value)});
    IMEntry::ModifySelfUserProfile(std::move(change), [callback](bool success, const std::string& message) {
        logInfo(message);
        if (success && callback) {
            callback();
        }
    });
}

// Hands over the whole answer, an empty list included. The lambda reaches the FriendMgr through
// the manager, not through this agent.
void FriendSDKAgent::RefreshSetMyFriends() {
    QueryMyFriendsProfileList([](const List<Shared<IMUserInfo>>& list) { friends().SetMyFriends(list); });
}

void FriendSDKAgent::RefreshBlackList() {
    QueryBlackListProfileList([](const List<Shared<IMUserInfo>>& list) { friends().SetBlackFriends(list); });
}

// The list arrives without the answers to the local user's own requests, as
// QueryPendencyListComeIn has filtered them out.
void FriendSDKAgent::RefreshSetFriendRequests() {
    QueryPendencyListComeIn([](const List<Shared<IMUserInfo>>& list) { friends().SetFriendRequests(list); });
}

}  // namespace gorvanth
