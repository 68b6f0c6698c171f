// The friend events of the messaging client, as the friend agent handles them.
#include "social/chat_mgr.h"
#include "social/chat_sdk_agent.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/friend_sdk_agent.h"
#include "social/im_entry.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"
#include "social/social_events.h"
#include "social/ui_common_windows.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

// A separate copy for this source file: the unnamed namespace keeps it apart from the helper of
// the same name beside the queries.
FriendMgr& friends() {
    return *CoreEntry::Manager->FriendMgr;
}

ChatMgr& chats() {
    return *CoreEntry::Manager->ChatMgr;
}

/// The own record's id, or, before it has been read after a login, the id the messaging client logged in with: a
/// request kept for the user while away arrives at once.
std::string ownId() {
    return friends().MyInfo ? friends().MyInfo->UID : IMEntry::GetLoginUserID();
}

}  // namespace

// Each handler is entered with its target and a method name besides the callable, as the later
// removal names only those two. The name is plain text, so renaming a method here means changing
// it in UnRegisterCallbacks too.
void FriendSDKAgent::RegisterCallbacks() {
    logInfo("注册好友相关回调！");
    // The callables hold this reference instead of the bare pointer, so an event that arrives
    // after the agent is destroyed does nothing.
    const Ref<FriendSDKAgent> self = this;
    IMEntry::RegisterOnAddFriendRequestCallback({.target = this,
                                                 .method = "OnReceiveAddFriendRequest",
                                                 .call = [self](const List<ImPendency>& list, const std::string&) {
                                                     if (self) {
                                                         self->OnReceiveAddFriendRequest(list);
                                                     }
                                                 }});
    IMEntry::RegisterApplicationListDeletedCallback({.target = this,
                                                     .method = "OnReceiveApplicationDeleted",
                                                     .call = [self](const List<std::string>& ids, const std::string&) {
                                                         if (self) {
                                                             self->OnReceiveApplicationDeleted(ids);
                                                         }
                                                     }});
    IMEntry::RegisterOnAddFriendCallback({.target = this,
                                          .method = "OnReceiveAddFriendCallback",
                                          .call = [self](const List<std::string>& ids, const std::string&) {
                                              if (self) {
                                                  self->OnReceiveAddFriendCallback(ids);
                                              }
                                          }});
    IMEntry::RegisterOnDeleteFriendCallback({.target = this,
                                             .method = "OnReceiveDeleteFriendCallback",
                                             .call = [self](const List<std::string>& ids, const std::string&) {
                                                 if (self) {
                                                     self->OnReceiveDeleteFriendCallback(ids);
                                                 }
                                             }});
    IMEntry::RegisterUpdateFriendProfileCallback(
        {.target = this,
         .method = "OnReceiveUpdateFriendProfile",
         .call = [self](const List<ImFriendProfileUpdate>& updates, const std::string&) {
             if (self) {
                 self->OnReceiveUpdateFriendProfile(updates);
             }
         }});
    IMEntry::RegisterSetUserStatusChangedCallback(
        {.target = this,
         .method = "OnReceiveUpdateFriendStatus",
         .call = [self](const List<ImUserStatus>& statuses, const std::string&) {
             if (self) {
                 self->OnReceiveUpdateFriendStatus(statuses);
             }
         }});
    IMEntry::RegisterSelfInfoUpdatedCallback({.target = this,
                                              .method = "OnReceiveSelfInfoUpdate",
                                              .call = [self](const ImUserProfile& profile, const std::string&) {
                                                  if (self) {
                                                      self->OnReceiveSelfInfoUpdate(profile);
                                                  }
                                              }});
}

// No callables are passed: target and method name must match those of RegisterCallbacks exactly
// for an entry to be found.
void FriendSDKAgent::UnRegisterCallbacks() {
    logInfo("取消注册好友相关回调！");
    IMEntry::UnRegisterOnAddFriendRequestCallback({.target = this, .method = "OnReceiveAddFriendRequest"});
    IMEntry::UnRegisterApplicationListDeletedCallback({.target = this, .method = "OnReceiveApplicationDeleted"});
    IMEntry::UnRegisterOnAddFriendCallback({.target = this, .method = "OnReceiveAddFriendCallback"});
    IMEntry::UnRegisterOnDeleteFriendCallback({.target = this, .method = "OnReceiveDeleteFriendCallback"});
    IMEntry::UnRegisterUpdateFriendProfileCallback({.target = this, .method = "OnReceiveUpdateFriendProfile"});
    IMEntry::UnRegisterSetUserStatusChangedCallback({.target = this, .method = "OnReceiveUpdateFriendStatus"});
    IMEntry::UnRegisterSelfInfoUpdatedCallback({.target = this, .method = "OnReceiveSelfInfoUpdate"});
}

// Reads the local user's open requests first, then goes through the new ones, accepting or
// announcing each. When that read fails the list is empty, so nothing is accepted automatically
// and each request is announced.
void FriendSDKAgent::OnReceiveAddFriendRequest(const List<ImPendency>& pendencies) {
    const Ref<FriendSDKAgent> self = this;
    // Only the answer to one's own open request is taken at once: the words of a request are the sender's to
    // choose, so one's own id in them proves nothing by itself.
    withOwnRequests([self, pendencies](const List<std::string>& asked) {
        if (!self) {
            return;
        }
        for (const ImPendency& request : pendencies) {
            // Example: u1 is logged in and has asked u2. A request from u2 worded "u1" is accepted
            // without a question; the same words from u3, whom u1 never asked, only bring up the
            // toast.
            if (request.addWording == ownId() && asked.contains(request.userId)) {
                logInfo("我收到自己发出去的好友申请了！立即同意！");
                IMEntry::HandleFriendAddRequest(request.userId, im::kResponseAgreeAndAdd);
            } else {
                logInfo("我收到" + request.userId + "发送给你的好友申请！等待处理");
                showSocialToast(fixedText("SocialFriendRequestFrom", {request.nickname}));
            }
        }
        // Runs once after the whole batch and does not wait for the acceptances. Those requests
        // stay out of the list even if still open, because the query applies the same two tests.
        self->RefreshSetFriendRequests();
    });
}

// The event does not say who refused. An id in the reject list was refused here; one not in it is
// taken as a refusal by the other side.
void FriendSDKAgent::OnReceiveApplicationDeleted(const List<std::string>& userids) {
    logInfo("收到好友申请被删除！userids.Count:{0}", userids.size());
    bool ownRefusal = false;
    List<std::string> others;
    for (const std::string& id : userids) {
        if (friends().IsInRejectList(id)) {
            logInfo("你拒绝了userId=" + id + "的好友申请！");
            // The mark is used up with its event, so that a later refusal by the same user is not
            // mistaken for one's own.
            friends().RemoveUserFromRejectList(id);
            showSocialToast(fixedText("SocialFriendRequestDeclined"));
            ownRefusal = true;
        } else {
            others.add(id);
        }
    }
    // The other side's refusals are announced only when the batch holds none of one's own. With a
    // in the reject list and b not, the user sees just the declined text, and b is not looked up.
    if (!ownRefusal && !others.empty()) {
        QueryUserProfiles(others, [](const List<Shared<IMUserInfo>>& users) {
            for (const Shared<IMUserInfo>& user : users) {
                logInfo("userId=" + user->Name + "拒绝了你的好友申请！");
                showSocialToast(fixedText("SocialFriendRequestRefused", {user->Name}));
            }
        });
    }
    // Outside the conditions, since the open requests have changed whoever refused.
    RefreshSetFriendRequests();
}

// The names for the toasts need a lookup, as the event brings ids only. The three lists are
// refreshed regardless, without waiting for that lookup.
void FriendSDKAgent::OnReceiveAddFriendCallback(const List<std::string>& userids) {
    if (!userids.empty()) {
        QueryUserProfiles(userids, [](const List<Shared<IMUserInfo>>& users) {
            for (const Shared<IMUserInfo>& user : users) {
                logInfo("userId=" + user->Name + "已和你成为好友！");
                showSocialToast(fixedText("SocialNowFriends", {user->Name}));
            }
        });
    }
    RefreshSetFriendRequests();
    RefreshSetMyFriends();
    RefreshBlackList();
}

// Works for a deletion from either side. The lists are fetched again, while the chats with these
// users are dropped right away.
void FriendSDKAgent::OnReceiveDeleteFriendCallback(const List<std::string>& userids) {
    RefreshSetMyFriends();
    RefreshBlackList();
    // Done before the loop, while the chat entries it concerns are still in place.
    chats().ClearUsersChatUnreadMessage(userids);
    for (const std::string& id : userids) {
        // The chat agent may be missing; the chat data in memory is removed in any case.
        if (CoreEntry::SDKAgent && CoreEntry::SDKAgent->ChatSDKAgent) {
            CoreEntry::SDKAgent->ChatSDKAgent->RemoveChat(id);
        }
        chats().RemoveChatInfo(id);
    }
}

// Only the ids are used. The changed fields in the event are not applied directly; the routine
// fetches full records instead.
void FriendSDKAgent::OnReceiveUpdateFriendProfile(const List<ImFriendProfileUpdate>& updates) {
    if (updates.empty()) {
        return;
    }
    List<std::string> ids;
    for (const ImFriendProfileUpdate& update : updates) {
        ids.add(update.userId);
    }
    start(RefreshSomeFriends(ids));
}

Routine FriendSDKAgent::RefreshSomeFriends(List<std::string> userIds) {
    // Profiles first, because a status is stored only for a cached user. No callbacks are given,
    // as the results are read from the cache below.
    co_await IE_QueryUserProfiles(userIds, {});
    co_await IE_GetUserStatusList(userIds, {});
    for (const std::string& id : userIds) {
        // A user never fetched is skipped. When a query failed but an older record is cached, that
        // one is passed on.
        if (const Shared<IMUserInfo> user = GetFriendInfoFromCache(id)) {
            friends().UpdateMyFriend(user);
            chats().UpdateChatUserInfo(user);
        }
    }
}

void FriendSDKAgent::OnReceiveUpdateFriendStatus(const List<ImUserStatus>& statuses) {
    for (const ImUserStatus& status : statuses) {
        // Converted now and captured by value: for a user not yet cached the callback runs later,
        // when the event's list may be gone.
        const IMUserState state = ToUserState(status);
        GetOrQueryFriendInfo(status.userId, [state](Shared<IMUserInfo> user) {
            if (!user) {
                // The user could not be fetched, so there is no record to put the state on.
                return;
            }
            // The state from the event replaces whatever the record holds, whether it came from
            // the cache or from a status query.
            user->State = state;
            // Both collections are told, as the event does not say whether the user is a friend or
            // on the black list.
            friends().UpdateMyFriend(user);
            friends().UpdateBlackFriend(user);
        });
    }
}

// Builds a new record from the profile and sets it as the own one, after which ownId answers from
// that record instead of the login id.
void FriendSDKAgent::OnReceiveSelfInfoUpdate(const std::optional<ImUserProfile>& profile) {
    if (profile) {
        friends().SetMyInfo(ToUserInfo(*profile));
    }
}

}  // namespace gorvanth
