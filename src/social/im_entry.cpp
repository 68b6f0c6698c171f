/*
 * Wraps the single ImClient in static calls that log what they do and report back through
 * callbacks. A request is logged twice: start() records whether the client accepted it, and a
 * completion records the outcome before it calls the caller's callback. Events take the other way:
 * connectEvents, run by Init, ties the client's events to the handlers held in this file, which
 * the Register and UnRegister methods change. The handlers outlive Uninit and are dropped together
 * only by the reset hook.
 */
#include "social/im_entry.h"

#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "platform/deployment_settings.h"
#include "social/im_client.h"

namespace gorvanth {
namespace {

// Both request lists ask for their first page only.
constexpr std::uint64_t kPendencyStartSeq = 0;
// Entries beyond the first hundred are not asked for by either list.
constexpr int kPendencyPageSize = 100;

ImClient& client() {
    return ImClient::instance();
}

// Names the codes a call returns at once; the codes that reach a completion later are logged as
// plain numbers.
std::string_view resultName(int res) {
    switch (res) {
        case im::kAccepted:
            return "IM_OK";
        case im::kNotInitialised:
            return "IM_ERR_NOT_INITIALISED";
        case im::kNotLoggedIn:
            return "IM_ERR_NOT_LOGGED_IN";
        case im::kBadParameter:
            return "IM_ERR_BAD_PARAMETER";
        default:
            return "IM_ERR_UNKNOWN";
    }
}

/// The common completion line; some calls end it with one more blank.
void logCompletion(std::string_view command, int code, const std::string& desc, bool blank = false) {
    logInfo(fmt::format("IM => 收到从{0}回调=> code={1} desc={2}{3}", command, code, desc, blank ? " " : ""));
}

// Turns the client's code and text into success and error. Code 0 gives true with an empty text,
// whatever desc held; code 7 with "busy" gives false and "busy". The callback may be empty, and
// the line is logged either way.
ImClient::Plain commonCompletion(std::string command, IMEntry::Callback callback) {
    return [command, callback](int code, const std::string& desc) {
        logCompletion(command, code, desc);
        if (callback) {
            callback(code == 0, code == 0 ? "" : desc);
        }
    };
}

// Like commonCompletion, but passes the data along. The optional is filled exactly when the code
// is 0, so an empty list from a successful query still counts as a value, while a failure gives
// nullopt even if the client supplied data.
template <class Data>
ImClient::Done<Data> dataCompletion(std::string command, IMEntry::DataCallback<Data> callback) {
    return [command, callback](int code, const std::string& desc, const Data& data) {
        logCompletion(command, code, desc);
        if (callback) {
            callback(code == 0, code == 0 ? "" : desc, code == 0 ? std::optional<Data>(data) : std::nullopt);
        }
    };
}

// Only logs the immediate result. For the message and conversation calls a nonzero result means
// that their completion won't run, so the caller's callback isn't called and this line is the only
// trace of the refusal.
void start(int res, std::string_view command) {
    IMEntry::LogExecuteResult(res, command);
}

// Handlers of the client's events, as registered.
List<IMEntry::RecvNewMsgCallback> newMessageHandlers;
// From here on each event has a single slot, so a new registration replaces the handler before it.
// New messages alone go to a list of handlers.
std::optional<IMEntry::AddFriendRequestCallback> friendRequestHandler;
std::optional<IMEntry::UserIdsCallback> requestsDeletedHandler;
std::optional<IMEntry::UserIdsCallback> friendsAddedHandler;
std::optional<IMEntry::UserIdsCallback> friendsDeletedHandler;
std::optional<IMEntry::UpdateFriendProfileCallback> profileHandler;
std::optional<IMEntry::UserStatusChangedCallback> statusHandler;
std::optional<IMEntry::SelfInfoUpdatedCallback> selfInfoHandler;

// Two handlers are equal when both the object and the method agree; the same method on another
// object is a different handler.
template <class H>
bool same(const H& a, const H& b) {
    return a.target == b.target && a.method == b.method;
}

// Empties the slot only if it still holds this very handler. If A registers, B replaces it and A
// then unregisters, B stays in place.
template <class H>
void removeIfSame(std::optional<H>& held, const H& handler) {
    if (held && same(*held, handler)) {
        held.reset();
    }
}

// The functions set here look at the slots each time an event arrives, so handlers may be
// registered or removed before or after Init without connecting again.
void connectEvents() {
    ImClient::Events& events = client().events;
    events.newMessages = [](const List<Shared<ImMessage>>& messages) {
        // Iterates over a copy, because a handler may register or unregister while it is being
        // called. One removed during the round is still called in that round.
        for (const IMEntry::RecvNewMsgCallback& handler : List(newMessageHandlers)) {
            handler.call(messages, "");
        }
    };
    events.friendRequests = [](const List<ImPendency>& requests) {
        if (friendRequestHandler) {
            friendRequestHandler->call(requests, "");
        }
    };
    events.requestsDeleted = [](const List<std::string>& ids) {
        if (requestsDeletedHandler) {
            requestsDeletedHandler->call(ids, "");
        }
    };
    events.friendsAdded = [](const List<std::string>& ids) {
        if (friendsAddedHandler) {
            friendsAddedHandler->call(ids, "");
        }
    };
    events.friendsDeleted = [](const List<std::string>& ids) {
        if (friendsDeletedHandler) {
            friendsDeletedHandler->call(ids, "");
        }
    };
    events.friendProfilesUpdated = [](const List<ImFriendProfileUpdate>& updates) {
        if (profileHandler) {
            profileHandler->call(updates, "");
        }
    };
    events.statusChanged = [](const List<ImUserStatus>& statuses) {
        if (statusHandler) {
            statusHandler->call(statuses, "");
        }
    };
    events.selfInfoUpdated = [](const ImUserProfile& profile) {
        if (selfInfoHandler) {
            selfInfoHandler->call(profile, "");
        }
    };
}

/// A new process knows no handlers and no connection.
void forgetClient() {
    // The handlers go before uninit(), so an event raised while the client shuts down reaches none
    // of them.
    newMessageHandlers.clear();
    // These three slots share one type and fit in one loop; the others each have their own type
    // and are reset singly.
    for (auto* held : {&requestsDeletedHandler, &friendsAddedHandler, &friendsDeletedHandler}) {
        held->reset();
    }
    friendRequestHandler.reset();
    profileHandler.reset();
    statusHandler.reset();
    selfInfoHandler.reset();
    client().uninit();
    // After this the client has no event functions until Init calls connectEvents again.
    client().events = {};
}

// Ties forgetClient to the reset phase by its construction alone; nothing else refers to it.
const PhaseHook kForget(Phase::Reset, forgetClient);

}  // namespace

// Reads the setting on each call. Text that doesn't start with a number gives 0, as atoll reports
// no error.
std::int64_t IMConfig::APP_ID() {
    return std::atoll(DeploymentSettings::get("im.appId").c_str());
}

void IMEntry::LogExecuteResult(int res, std::string_view cmdName) {
    if (res == 0) {
        logInfo(fmt::format("IM => 调用{0}成功! res=> {1}", cmdName, resultName(res)));
    } else {
        logInfo(fmt::format("IM => 调用{0}失败! res=> {1}", cmdName, resultName(res)));
    }
}

void IMEntry::Init() {
    logInfo(fmt::format("IM => 初始化：APP_ID={0}", IMConfig::APP_ID()));
    // Done before the client is initialised, so no early event is missed.
    connectEvents();
    const std::string data = dataFolder();
    start(client().init(static_cast<std::uint64_t>(IMConfig::APP_ID()), data + "/TIM-Config", data + "/TIM-Log"),
          "初始化");
}

// Stops the client only. Registered handlers stay, so whoever registered them has to take them
// out.
void IMEntry::Uninit() {
    logInfo(fmt::format("IM => 反初始化：APP_ID={0}", IMConfig::APP_ID()));
    start(client().uninit(), "反初始化");
}

void IMEntry::Pump() {
    client().pump();
}

namespace {

/// Login and logout: the user data and the completion's data text go into the line too.
ImClient::Plain CommonCallback(IMEntry::Callback callback) {
    return [callback](int code, const std::string& desc) {
        logInfo(fmt::format("IM => 收到回调=>  return: code: {0} desc:{1} json_param:  ", code, desc));
        if (callback) {
            callback(code == 0, code == 0 ? "" : desc);
        }
    };
}

}  // namespace

void IMEntry::Login(std::string userID, std::string userSign, Callback callback) {
    // The signature is a password: it never reaches the log.
    logInfo("IM => 登录：userID=" + userID);
    // Both strings are moved into the client, so anything that needs the id, like the log line
    // above, has to come first.
    start(client().login(std::move(userID), std::move(userSign), CommonCallback(std::move(callback))), "登录");
}

// Ends the log-in but leaves the client initialised, unlike Uninit.
void IMEntry::Logout(Callback callback) {
    logInfo("IM => 登出");
    start(client().logout(CommonCallback(std::move(callback))), "登出");
}

std::string IMEntry::GetLoginUserID() {
    return client().loginUserId();
}

int IMEntry::GetLoginUserState() {
    return static_cast<int>(client().loginStatus());
}

std::int64_t IMEntry::GetServerTime() {
    return client().serverTime();
}

std::string IMEntry::GetSDKVersion() {
    return ImClient::version();
}

void IMEntry::GetConvList(DataCallback<List<ImConvInfo>> callback) {
    start(client().getConvList(dataCompletion<List<ImConvInfo>>("获取会话列表", std::move(callback))), "获取会话列表");
}

// The messages stay in the archive; the conversation is hidden up to the time of this call and
// returns with the next message.
void IMEntry::DeleteConv(std::string convID, Callback callback) {
    start(client().deleteConv(std::move(convID), commonCompletion("删除会话", std::move(callback))), "删除会话");
}

void IMEntry::SendMsg(std::string convId, std::string senderId, std::string msg, Callback callback) {
    ImMessage message;
    // sendMessage refuses any other conversation type, so this has to be set. Of the remaining
    // fields it reads only the text element.
    message.convType = im::kConvTypeC2C;
    message.sender = std::move(senderId);
    message.serverTime = static_cast<std::uint64_t>(GetServerTime());
    message.elements.add({.type = im::kElemText, .text = std::move(msg)});
    start(client().sendMessage(std::move(convId), message, commonCompletion("发送消息", std::move(callback))),
          "发送消息");
}

// Delivers the messages newest first. The count limits archive entries, not messages, so read
// marks among them reduce the number that comes back.
void IMEntry::GetMsgList(std::string convId, DataCallback<List<Shared<ImMessage>>> callback) {
    constexpr int kHistoryCount = 1000;
    const std::string command = "获取历史消息";
    const ImClient::Done<List<Shared<ImMessage>>> done = [command, callback](int code, const std::string& desc,
                                                                             const List<Shared<ImMessage>>& list) {
        logCompletion(command, code, desc);
        // An empty conversation has a code of its own. dataCompletion would report it as a
        // failure, which is why this call has its own completion: the caller gets success and an
        // empty list.
        const bool success = code == 0 || code == im::kCodeNoMessages;
        logInfo("IM => 收到历史消息条数：{}", success ? list.size() : 0);
        if (callback) {
            callback(success, success ? "" : desc,
                     success ? std::optional<List<Shared<ImMessage>>>(list) : std::nullopt);
        }
    };
    start(client().getMessageList(std::move(convId), kHistoryCount, done), command);
}

// One mark is enough for a whole conversation, because conversationOf treats everything before it
// as read; msgRaw should therefore be the newest message. A null message or one without an id is
// refused by the client.
void IMEntry::MsgReportReaded(std::string convId, Shared<ImMessage> msgRaw, Callback callback) {
    const std::string command = "标记当前对话所有消息已读";
    start(client().reportRead(std::move(convId), std::move(msgRaw), commonCompletion(command, std::move(callback))),
          command);
}

void IMEntry::AddFriend(std::string userID, std::string selfId, Callback callback) {
    logInfo("添加好友参数：userId=" + userID);
    // Differs from commonCompletion only in its log line; the callback gets the same values.
    const ImClient::Plain done = [callback](int code, const std::string& desc) {
        logInfo(fmt::format("IM => 收到添加好友回调=> return: code: {0} desc:{1} ", code, desc));
        if (callback) {
            callback(code == 0, code == 0 ? "" : desc);
        }
    };
    start(client().addFriend(std::move(userID), std::move(selfId), done), "添加好友");
}

void IMEntry::DeleteFriend(std::string userID, Callback callback) {
    const ImClient::Plain done = [callback](int code, const std::string& desc) {
        logInfo(fmt::format("IM => 收到删除好友回调=> code={0} desc={1} ", code, desc));
        if (callback) {
            callback(code == 0, code == 0 ? "" : desc);
        }
    };
    // The client takes a list of ids, so the single id is wrapped in one.
    start(client().deleteFriends({std::move(userID)}, done), "删除好友");
}

void IMEntry::AddToBlackList(std::string userID, Callback callback) {
    const ImClient::Plain done = [callback](int code, const std::string& desc) {
        logInfo(fmt::format("IM => 收到加入黑名单回调=> code={0} desc={1} ", code, desc));
        if (callback) {
            callback(code == 0, code == 0 ? "" : desc);
        }
    };
    start(client().addToBlackList({std::move(userID)}, done), "加入黑名单");
}

void IMEntry::DeleteFromBlackList(std::string userID, Callback callback) {
    start(client().deleteFromBlackList({std::move(userID)}, commonCompletion("从黑名单中移除", std::move(callback))),
          "从黑名单中移除");
}

void IMEntry::GeMyFriendList(DataCallback<List<ImFriendProfile>> callback) {
    start(client().getFriendList(dataCompletion<List<ImFriendProfile>>("获取好友列表", std::move(callback))),
          "获取好友列表");
}

void IMEntry::GetBlackList(DataCallback<List<ImFriendProfile>> callback) {
    start(client().getBlackList(dataCompletion<List<ImFriendProfile>>("获取黑名单列表", std::move(callback))),
          "获取黑名单列表");
}

void IMEntry::GetPendencyComeInList(DataCallback<List<ImPendency>> callback) {
    // Passed to dataCompletion by copy, not moved, because start() still needs it for its own log
    // line.
    const std::string command = "获取好友申请列表(别人发给我的)";
    start(client().getPendencies(im::kPendencyComeIn, kPendencyStartSeq, kPendencyPageSize,
                                 dataCompletion<List<ImPendency>>(command, std::move(callback))),
          command);
}

void IMEntry::GetPendencySendOutList(DataCallback<List<ImPendency>> callback) {
    const std::string command = "获取好友申请列表(我发给别人的)";
    start(client().getPendencies(im::kPendencySendOut, kPendencyStartSeq, kPendencyPageSize,
                                 dataCompletion<List<ImPendency>>(command, std::move(callback))),
          command);
}

// The action goes to the client as given; its range isn't checked here.
void IMEntry::HandleFriendAddRequest(std::string userID, int action, Callback callback) {
    start(
        client().handleFriendRequest(std::move(userID), action, commonCompletion("处理好友申请", std::move(callback))),
        "处理好友申请");
}

void IMEntry::ModifyFriendProfile(std::string userID, ImFriendChange changeProfileItem, Callback callback) {
    start(client().modifyFriendProfile(std::move(userID), std::move(changeProfileItem),
                                       commonCompletion("修改好友信息", std::move(callback))),
          "修改好友信息");
}

// Searches for one string only, passed on as a list with one entry; types goes through unchanged.
void IMEntry::SearchFriends(std::string searchStr, List<int> types, DataCallback<List<ImFriendSearchResult>> callback) {
    start(client().searchFriends({std::move(searchStr)}, std::move(types),
                                 dataCompletion<List<ImFriendSearchResult>>("搜索好友", std::move(callback))),
          "搜索好友");
}

void IMEntry::CheckFriendType(List<std::string> userIds, DataCallback<List<ImRelationResult>> callback) {
    start(client().checkFriendType(std::move(userIds),
                                   dataCompletion<List<ImRelationResult>>("检查好友关系", std::move(callback))),
          "检查好友关系");
}

// Unlike dataCompletion, this hands on the client's optional as it is. Whether it holds a list is
// up to the client and not derived from the code, so callers should test the optional as well as
// the success flag.
void IMEntry::GetUserProfileList(List<std::string> userIds, DataCallback<List<ImUserProfile>> callback) {
    const ImClient::Done<std::optional<List<ImUserProfile>>> done =
        [callback](int code, const std::string& desc, const std::optional<List<ImUserProfile>>& list) {
            logInfo(fmt::format("IM => 收到查询用户信息回调=> code={0} desc={1} ", code, desc));
            if (callback) {
                callback(code == 0, code == 0 ? "" : desc, list);
            }
        };
    start(client().getUserProfiles(std::move(userIds), done), "查询用户信息");
}

// Passes the client's optional through unchanged, as GetUserProfileList does.
void IMEntry::GetUserStatusList(List<std::string> userIds, DataCallback<List<ImUserStatus>> callback) {
    const std::string command = "查询用户状态";
    const ImClient::Done<std::optional<List<ImUserStatus>>> done =
        [command, callback](int code, const std::string& desc, const std::optional<List<ImUserStatus>>& list) {
            logInfo(fmt::format("IM => 收到{0}回调=> code={1} desc={2} ", command, code, desc));
            if (callback) {
                callback(code == 0, code == 0 ? "" : desc, list);
            }
        };
    start(client().getUserStatuses(std::move(userIds), done), command);
}

void IMEntry::ModifySelfUserProfile(ImProfileChange item, Callback callback) {
    start(client().modifySelfProfile(std::move(item), commonCompletion("修改自己的信息", std::move(callback))),
          "修改自己的信息");
}

void IMEntry::SetSelfStatus(ImUserStatus userStatus, Callback callback) {
    start(client().setSelfStatus(std::move(userStatus), commonCompletion("修改自己的状态", std::move(callback))),
          "修改自己的状态");
}

// Doesn't look for duplicates: a handler registered twice is called twice per event and has to be
// unregistered twice.
void IMEntry::RegisterRecvNewMsgCallback(RecvNewMsgCallback handler) {
    newMessageHandlers.add(std::move(handler));
}

void IMEntry::UnRegisterRecvNewMsgCallback(const RecvNewMsgCallback& handler) {
    const int index = newMessageHandlers.findIndex([&](const RecvNewMsgCallback& held) { return same(held, handler); });
    // Removes the first match only; a handler that isn't in the list is ignored.
    if (index >= 0) {
        newMessageHandlers.removeAt(index);
    }
}

// Replaces any handler already held, without telling its owner.
void IMEntry::RegisterOnAddFriendRequestCallback(AddFriendRequestCallback handler) {
    friendRequestHandler = std::move(handler);
}

void IMEntry::UnRegisterOnAddFriendRequestCallback(const AddFriendRequestCallback& handler) {
    removeIfSame(friendRequestHandler, handler);
}

// Served by the client's requestsDeleted event, that is, friend requests that went away.
void IMEntry::RegisterApplicationListDeletedCallback(UserIdsCallback handler) {
    requestsDeletedHandler = std::move(handler);
}

void IMEntry::UnRegisterApplicationListDeletedCallback(const UserIdsCallback& handler) {
    removeIfSame(requestsDeletedHandler, handler);
}

// Holds one handler at a time, called with the ids from the friendsAdded event.
void IMEntry::RegisterOnAddFriendCallback(UserIdsCallback handler) {
    friendsAddedHandler = std::move(handler);
}

void IMEntry::UnRegisterOnAddFriendCallback(const UserIdsCallback& handler) {
    removeIfSame(friendsAddedHandler, handler);
}

void IMEntry::RegisterOnDeleteFriendCallback(UserIdsCallback handler) {
    friendsDeletedHandler = std::move(handler);
}

// Does nothing when another handler has since taken the slot.
void IMEntry::UnRegisterOnDeleteFriendCallback(const UserIdsCallback& handler) {
    removeIfSame(friendsDeletedHandler, handler);
}

void IMEntry::RegisterUpdateFriendProfileCallback(UpdateFriendProfileCallback handler) {
    profileHandler = std::move(handler);
}

// The handler passed in may be a newly built value; an equal target and method are enough for a
// match.
void IMEntry::UnRegisterUpdateFriendProfileCallback(const UpdateFriendProfileCallback& handler) {
    removeIfSame(profileHandler, handler);
}

void IMEntry::RegisterSetUserStatusChangedCallback(UserStatusChangedCallback handler) {
    statusHandler = std::move(handler);
}

void IMEntry::UnRegisterSetUserStatusChangedCallback(const UserStatusChangedCallback& handler) {
    removeIfSame(statusHandler, handler);
}

// May be called before Init, since the slot is read only when an event arrives, and the handler
// survives Uninit.
void IMEntry::RegisterSelfInfoUpdatedCallback(SelfInfoUpdatedCallback handler) {
    selfInfoHandler = std::move(handler);
}

void IMEntry::UnRegisterSelfInfoUpdatedCallback(const SelfInfoUpdatedCallback& handler) {
    removeIfSame(selfInfoHandler, handler);
}

}  // namespace gorvanth
