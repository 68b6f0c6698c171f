// The one door of friends and chat to the messaging client. Each operation fills in the values this game always
// uses, starts the client's call, logs whether it was accepted, and turns its completion into a success flag, a
// message and the data. It keeps no state.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/engine.h"
#include "social/im_records.h"

namespace gorvanth {

// The strings are built by dynamic initialisation, so a static object that may be initialised
// earlier must not read them in its own initialiser.
class IMConfig {
public:
    /// The messaging application's id, a setting of ten digits.
    static std::int64_t APP_ID();
    static inline const std::string IM_CUSTOM_KEY_AVATAR_INDEX = "Tag_Profile_Custom_Avatar";
    static inline const std::string IM_CUSTOM_KEY_USER_STATUS = "Tag_Profile_Custom_Status";
    static inline const std::string IM_CUSTOM_KEY_RENAME_TIMESTAMP = "Tag_Profile_Custom_RenameTS";
    // This is the previous key without its 19 characters of "Tag_Profile_Custom_". The two are
    // different strings, so a lookup by one does not match an entry stored under the other.
    static inline const std::string IM_CUSTOM_KEY_RENAME_TIMESTAMP_SHORT = "RenameTS";
    // The text lacks the STATUS that the constant's name has, so use the constant and do not
    // retype its name as the value.
    static inline const std::string IM_CUSTOM_VALUE_STATUS_GAMING = "IM_CUSTOM_VALUE_GAMING";
};

// An omitted callback is an empty std::function, which throws std::bad_function_call when invoked,
// so it has to be tested before the call.
class IMEntry {
public:
    using Callback = std::function<void(bool success, const std::string& message)>;
    // An absent data and a present but empty list are different results, so test the optional
    // itself before reading it. Both message and data arrive by reference: copy whatever must
    // outlive the callback.
    template <class Data>
    using DataCallback = std::function<void(bool success, const std::string& message, const std::optional<Data>& data)>;

    // The client has separate refusals for not initialised (-1) and not logged in (-2), so Init
    // comes first, then Login, then the calls that need a user.
    static void Init();
    static void Uninit();
    static void Login(std::string userID, std::string userSign, Callback callback = {});
    static void Logout(Callback callback = {});
    static std::string GetLoginUserID();
    static int GetLoginUserState();
    static std::int64_t GetServerTime();
    static std::string GetSDKVersion();
    /// Reads what the messaging server sent; once a frame.
    static void Pump();

    static void GetConvList(DataCallback<List<ImConvInfo>> callback = {});
    static void DeleteConv(std::string convID, Callback callback = {});
    // All three texts are plain strings, so swapped arguments still compile. The conversation
    // comes first and the sender second.
    static void SendMsg(std::string convId, std::string senderId, std::string msg, Callback callback = {});
    static void GetMsgList(std::string convId, DataCallback<List<Shared<ImMessage>>> callback = {});
    static void MsgReportReaded(std::string convId, Shared<ImMessage> msgRaw, Callback callback = {});
    // As in SendMsg, the other side comes before the local user's own id, and the compiler cannot
    // notice a swap.
    static void AddFriend(std::string userID, std::string selfId, Callback callback = {});
    static void DeleteFriend(std::string userID, Callback callback = {});
    static void AddToBlackList(std::string userID, Callback callback = {});
    static void DeleteFromBlackList(std::string userID, Callback callback = {});
    static void GeMyFriendList(DataCallback<List<ImFriendProfile>> callback = {});
    static void GetBlackList(DataCallback<List<ImFriendProfile>> callback = {});
    // An ImPendency does not say which way the request went, and both pendency lists use that
    // type. A caller that merges them must keep the direction itself.
    static void GetPendencyComeInList(DataCallback<List<ImPendency>> callback = {});
    static void GetPendencySendOutList(DataCallback<List<ImPendency>> callback = {});
    // The action is a bare int. im_records.h names 1 for agreeing and adding and 2 for rejecting;
    // a bool would convert silently, with false becoming 0, which is neither.
    static void HandleFriendAddRequest(std::string userID, int action, Callback callback = {});
    static void ModifyFriendProfile(std::string userID, ImFriendChange changeProfileItem, Callback callback = {});
    static void SearchFriends(std::string searchStr, List<int> types,
                              DataCallback<List<ImFriendSearchResult>> callback = {});
    // Each result carries its userId, so match by that and not by position. Its relation starts as
    // None, which makes an unfilled result read as no relation.
    static void CheckFriendType(List<std::string> userIds, DataCallback<List<ImRelationResult>> callback = {});
    /// Hands on whatever list the client gave, on failure too.
    static void GetUserProfileList(List<std::string> userIds, DataCallback<List<ImUserProfile>> callback = {});
    // A status may come without a statusType, which is not the same as the value Unknown; check
    // the optional first.
    static void GetUserStatusList(List<std::string> userIds, DataCallback<List<ImUserStatus>> callback = {});
    static void ModifySelfUserProfile(ImProfileChange item, Callback callback = {});
    static void SetSelfStatus(ImUserStatus userStatus, Callback callback = {});

    // The client's unsolicited events. A handler is a receiver and its method; removing takes the same pair.
    template <class... Args>
    struct Handler {
        // The pointer owns nothing and keeps nothing alive, so a receiver has to unregister before
        // it is destroyed.
        const void* target = nullptr;
        // This is a view, so the characters must live as long as the registration; a string
        // literal does.
        std::string_view method;
        // Two std::function objects cannot be compared with each other, which is why target and
        // method identify a handler. The userData argument always follows the event's own
        // arguments.
        std::function<void(Args..., const std::string& userData)> call;
    };
    using RecvNewMsgCallback = Handler<const List<Shared<ImMessage>>&>;
    using AddFriendRequestCallback = Handler<const List<ImPendency>&>;
    using UserIdsCallback = Handler<const List<std::string>&>;
    using UpdateFriendProfileCallback = Handler<const List<ImFriendProfileUpdate>&>;
    using UserStatusChangedCallback = Handler<const List<ImUserStatus>&>;
    using SelfInfoUpdatedCallback = Handler<const ImUserProfile&>;

    static void RegisterRecvNewMsgCallback(RecvNewMsgCallback handler);
    static void UnRegisterRecvNewMsgCallback(const RecvNewMsgCallback& handler);
    static void RegisterOnAddFriendRequestCallback(AddFriendRequestCallback handler);
    static void UnRegisterOnAddFriendRequestCallback(const AddFriendRequestCallback& handler);
    // This event and the two after it share one handler type, so the compiler accepts a handler
    // given to the wrong UnRegister call. Keep each registration with its own counterpart.
    static void RegisterApplicationListDeletedCallback(UserIdsCallback handler);
    static void UnRegisterApplicationListDeletedCallback(const UserIdsCallback& handler);
    static void RegisterOnAddFriendCallback(UserIdsCallback handler);
    static void UnRegisterOnAddFriendCallback(const UserIdsCallback& handler);
    static void RegisterOnDeleteFriendCallback(UserIdsCallback handler);
    static void UnRegisterOnDeleteFriendCallback(const UserIdsCallback& handler);
    static void RegisterUpdateFriendProfileCallback(UpdateFriendProfileCallback handler);
    static void UnRegisterUpdateFriendProfileCallback(const UpdateFriendProfileCallback& handler);
    static void RegisterSetUserStatusChangedCallback(UserStatusChangedCallback handler);
    static void UnRegisterSetUserStatusChangedCallback(const UserStatusChangedCallback& handler);
    static void RegisterSelfInfoUpdatedCallback(SelfInfoUpdatedCallback handler);
    static void UnRegisterSelfInfoUpdatedCallback(const SelfInfoUpdatedCallback& handler);

    /// "IM => 调用{0}成功! res=> {1}" or its failure line.
    static void LogExecuteResult(int res, std::string_view cmdName);
};

}  // namespace gorvanth
