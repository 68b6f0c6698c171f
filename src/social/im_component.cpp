/*
 * Brings a user from log-in to a loaded friends list and keeps the own status up to date. Login
 * fetches the signature, OnGetUserSign passes it to IMEntry, and a successful OnLoginCallback
 * starts the routines that load the own record and then the friends data. Init has to run before
 * that, since it installs the agents and starts the client. From then on onUpdate pumps the client
 * and checks the status at intervals. The loaded data lives in the managers behind CoreEntry,
 * which Logout empties.
 */
#include "social/im_component.h"

#include "core/game_controller.h"
#include "menus/menu_gui.h"
#include "net/network_checker.h"
#include "platform/qelv_config.h"
#include "social/biz_message.h"
#include "social/chat_mgr.h"
#include "social/chat_sdk_agent.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/friend_sdk_agent.h"
#include "social/im_entry.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"
#include "social/social_extensions.h"
#include "social/tcb_util.h"
#include "social/ui_common_windows.h"
#include "social/ui_component.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

// Seconds that InitMyData waits after the log-in before it asks for the own record.
constexpr float kBeforeOwnRecord = 1;

// Dereferences both pointers unchecked, so callers that may run before the managers exist, such as
// SendSelfStatus, test them first.
FriendMgr& friends() {
    return *CoreEntry::Manager->FriendMgr;
}

// Turns %XX into the byte it names: in "a%2Bb" the digits 2 and B give 2 * 16 + 11 = 43, so the
// result is "a+b". An incomplete or non-hex sequence such as "%4" or "%zz" is kept as it stands,
// and a plus sign is not turned into a blank.
std::string urlDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto hex = [](char c) {
            return c >= '0' && c <= '9'   ? c - '0'
                   : c >= 'a' && c <= 'f' ? c - 'a' + 10
                   : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                          : -1;
        };
        if (text[at] == '%' && at + 2 < text.size() && hex(text[at + 1]) >= 0 && hex(text[at + 2]) >= 0) {
            decoded.push_back(static_cast<char>(hex(text[at + 1]) * 16 + hex(text[at + 2])));
            // Skips the two digits; the loop's own step passes the percent sign.
            at += 2;
        } else {
            decoded.push_back(text[at]);
        }
    }
    return decoded;
}

/// Whether the device has any way out; a desktop always reports one.
bool deviceReachable() {
    return true;
}

}  // namespace

void IMComponent::Init() {
    // The agents register their callbacks before the client starts.
    InitSDKAgents();
    IMEntry::Init();
}

void IMComponent::InitSDKAgents() {
    // Reuses an agent already on the node, so a second Init after Logout doesn't add another
    // component.
    const Ref<FriendSDKAgent> friendAgent = Extensions::GetOrAddComponent<FriendSDKAgent>(node());
    friendAgent->RegisterCallbacks();
    const Ref<ChatSDKAgent> chatAgent = Extensions::GetOrAddComponent<ChatSDKAgent>(node());
    chatAgent->RegisterCallbacks();
    CoreEntry::SDKAgent->RegisterFriendSDK(friendAgent);
    CoreEntry::SDKAgent->RegisterChatSDK(chatAgent);
}

void IMComponent::Login(std::string userId) {
    // The answer may arrive after the component is gone, so the callback holds a Ref and tests it
    // before use.
    const Ref<IMComponent> self = this;
    start(TCBUtil::SendRequestGetUserSign(
        std::move(userId), [self](std::string errMsg, std::string id, std::string sign) {
            if (self) {
                self->OnGetUserSign(std::move(errMsg), std::move(id), std::move(sign));
            }
        }));
}

void IMComponent::OnGetUserSign(std::string errMsg, std::string userId, std::string userSign) {
    logInfo("errMsg=" + errMsg + " userId=" + userId);
    // The id comes back percent-encoded; the decoded form is used for the log-in and for all that
    // follows.
    const std::string decoded = urlDecoded(userId);
    const Ref<IMComponent> self = this;
    IMEntry::Login(decoded, std::move(userSign), [self, decoded](bool isSuc, const std::string& message) {
        if (self) {
            self->OnLoginCallback(isSuc, message, decoded);
        }
    });
}

void IMComponent::OnLoginCallback(bool isSuc, std::string errMsg, std::string userId) {
    if (isSuc) {
        logInfo("登录成功！userId=" + userId);
        start(WaitToOpenEntry(userId));
    } else {
        logInfo("登录失败！errMsg=" + errMsg);
    }
    logInfo("登录状态：" + std::to_string(IMEntry::GetLoginUserState()));
}

// The friends are queried only after InitMyData has ended. That routine also ends early when the
// own record is missing, so isFinishLoad tells that loading has run, not that a record was found.
Routine IMComponent::WaitToOpenEntry(std::string userId) {
    co_await InitMyData(userId);
    co_await InitFriendsData();
    isFinishLoad = true;
}

Routine IMComponent::InitMyData(std::string uid) {
    co_await seconds(kBeforeOwnRecord);
    // Shared between the routine and the callback, so the callback has a valid place to write to
    // whatever happens to the routine's frame.
    const auto answer = std::make_shared<Shared<IMUserInfo>>();
    co_await CoreEntry::SDKAgent->FriendSDKAgent->IE_GetOrQueryFriendInfo(
        uid, [answer](Shared<IMUserInfo> found) { *answer = found; });
    const Shared<IMUserInfo> record = *answer;
    if (!record) {
        logError("查询错误：我的用户信息为空！userId=" + uid);
        UIExtension::ShowConfirm(CoreEntry::UI, 1, Extensions::ToLocalize("#T_NOTICE"),
                                 fixedText("SocialProfileUnreadable", {uid}), {}, {}, TextAlignment::Center, false);
        co_return;
    }
    // An empty name marks a profile not yet set up. It gets the platform nick or, failing that, a
    // name built from the UID, plus avatar 0, and both are sent to the service.
    if (record->Name.empty()) {
        record->Name = !QelvConfig::userNick().empty() ? QelvConfig::userNick() : "用户_" + record->UID;
        record->AvatarIndex = 0;
        CoreEntry::SDKAgent->FriendSDKAgent->InitName(record->Name, {});
        CoreEntry::SDKAgent->FriendSDKAgent->SendChangeAvatar(0, {});
    }
    friends().SetMyInfo(record);
    // From here the name in the messaging profile wins: a differing local nick is overwritten.
    if (friends().MyInfo->Name != QelvConfig::userNick()) {
        QelvConfig::setUserNick(friends().MyInfo->Name);
    }
}

Routine IMComponent::InitFriendsData() {
    // The routine keeps its own Ref for all three queries, which run one after another, each
    // starting when the one before has finished.
    const Ref<FriendSDKAgent> agent = CoreEntry::SDKAgent->FriendSDKAgent;
    co_await agent->IE_QueryMyFriendsProfileList([](List<Shared<IMUserInfo>> list) { friends().SetMyFriends(list); });
    co_await agent->IE_QueryBlackListProfileList(
        [](List<Shared<IMUserInfo>> list) { friends().SetBlackFriends(list); });
    co_await agent->IE_QueryPendencyListComeIn(
        [](List<Shared<IMUserInfo>> list) { friends().SetFriendRequests(list); });
}

void IMComponent::onUpdate() {
    IMEntry::Pump();
    UpdateCheckUserStatus();
}

void IMComponent::onDestroy() {
    IMEntry::Uninit();
}

void IMComponent::UpdateCheckUserStatus() {
    checkUserStatusTimer += Time::deltaTime();
    if (checkUserStatusTimer >= checkUserStatusInterval) {
        // Restarts from zero and drops the excess: with frames of 0.4 seconds and an interval of
        // 1, the check runs at 1.2 seconds, then at 2.4.
        checkUserStatusTimer = 0;
        SendSelfStatus();
    }
}

bool IMComponent::IsGaming() {
    return gc && gc->multiplayerMode;
}

// Both numbers are one less than the input, but players never falls below 1: 4 agents and a
// maximum of 8 give "3_7". The second is unsigned and wraps, so a maximum of 0 gives 4294967295.
std::string IMComponent::RoomText(int playerAgents, unsigned roomMaximum) {
    const int players = std::max(1, playerAgents - 1);
    const std::uint32_t others = static_cast<std::uint32_t>(roomMaximum) - 1U;
    return std::to_string(players) + "_" + std::to_string(others);
}

void IMComponent::SendSelfStatus() {
    // MyInfo is set by InitMyData, so nothing is published before the own record has loaded.
    if (!CoreEntry::Manager || !CoreEntry::Manager->FriendMgr || !friends().MyInfo || !CoreEntry::SDKAgent ||
        !CoreEntry::SDKAgent->FriendSDKAgent) {
        return;
    }
    const Shared<IMUserInfo> me = friends().MyInfo;
    const Ref<FriendSDKAgent> agent = CoreEntry::SDKAgent->FriendSDKAgent;
    IMUserState state = IsGaming()          ? IMUserState::Gaming
                        : deviceReachable() ? IMUserState::Online
                                            : IMUserState::Offline;
    // Overrides the choice above, so a weak or missing network shows the user as offline even
    // during a game. As deviceReachable() is constant, this is the only way to Offline.
    if (NetworkChecker::IsNotInternet() || NetworkChecker::IsWeakNetwork) {
        state = IMUserState::Offline;
    }
    if (gc && gc->multiplayerMode) {
        // Compares with the record, whose RoomState changes here only in the confirmation below; a
        // room text not yet confirmed is therefore sent again at the next check.
        BeforeRoomState = me->RoomState;
        const unsigned maximum =
            gc->menuGUI && gc->menuGUI->myCurrentMatch ? gc->menuGUI->myCurrentMatch->maxPlayers : 0;
        currentRoomState = RoomText(gc->playerAgentList.size(), maximum);
        if (BeforeRoomState != currentRoomState) {
            logInfo("状态变更 当前房间参数" + *currentRoomState);
            // Copied because currentRoomState is static and may hold a newer text by the time the
            // callback runs.
            const std::string room = *currentRoomState;
            agent->SetRoomState(room, [me, state, room, agent] {
                BeforeRoomState = room;
                me->State = state;
                me->RoomState = room;
                if (agent) {
                    agent->SetSelfStatus(me, {});
                }
            });
        }
    }
    if (state != me->State) {
        me->State = state;
        agent->SetSelfStatus(me, {});
    }
}

// Ends the session through IMEntry::Uninit, not IMEntry::Logout. The client stops first, then the
// windows close, the agents drop their callbacks and the managers are emptied, so the windows are
// gone before the data they may show is cleared.
void IMComponent::Logout() {
    logInfo("注销IM,清理UI和数据！");
    IMEntry::Uninit();
    if (const Ref<UIComponent> ui = CoreEntry::UI) {
        for (const UIWindowId window :
             {UIWindowId::UIEntryWindow, UIWindowId::UIConfirmWindow, UIWindowId::UIRenameWindow,
              UIWindowId::UIChatWindow, UIWindowId::UIFriendListWindow, UIWindowId::UIFriendRequestWindow,
              UIWindowId::UIFriendAddWindow, UIWindowId::UIFriendAddUserByInputWindow, UIWindowId::UISelectAvatarWindow,
              UIWindowId::UIAcceptInviteWindow, UIWindowId::UITipWindow, UIWindowId::UIDarkMaskWindow}) {
            ui->CloseWindow(window);
        }
    }
    if (const Ref<FriendSDKAgent> friendAgent = get<FriendSDKAgent>()) {
        friendAgent->UnRegisterCallbacks();
    }
    if (const Ref<ChatSDKAgent> chatAgent = get<ChatSDKAgent>()) {
        chatAgent->UnRegisterCallbacks();
    }
    friends().Clear();
    CoreEntry::Manager->ChatMgr->Clear();
    CoreEntry::Manager->BizMessageMgr->Clear();
}

void IMComponent::ShowIMEntry() {
    CoreEntry::UI->OpenWindow(UIWindowId::UIEntryWindow);
}

void IMComponent::HideIMEntry() {
    CoreEntry::UI->CloseWindow(UIWindowId::UIEntryWindow);
}

}  // namespace gorvanth
