/*
 * Shows the player's friends and black list, and carries clicks on them to the messaging services.
 * On opening, the window makes a new view model, binds its commands and builds one row per user;
 * rows and the pop-up menu call the view model, which either talks to the managers and SDK agents
 * or fires a command back at the window. DataUpdatedEvent drives later refreshes, and rows also
 * refresh themselves on a timer. The view model is shared by window, rows and menu, so callbacks
 * that may come late hold it weakly, and closing the window unhooks its commands before releasing
 * it.
 */
#include "social/ui_friend_list.h"

#include <algorithm>

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "menus/menu_gui.h"
#include "net/network_checker.h"
#include "platform/ro_zarudire.h"
#include "social/biz_message.h"
#include "social/chat_mgr.h"
#include "social/chat_sdk_agent.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/friend_sdk_agent.h"
#include "social/im_user_info.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"
#include "social/social_events.h"
#include "social/social_extensions.h"
#include "social/ui_chat.h"
#include "social/ui_common_windows.h"
#include "social/ui_component.h"
#include "social/ui_helpers.h"
#include "social/ui_my_info.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

using social_core::chatAgent;
using social_core::chats;
using social_core::friendAgent;
using social_core::friends;
using social_core::invitations;

}  // namespace

// Text for an unread badge: 0 gives an empty string, 99 gives "99" and 100 gives "99+", which
// keeps the badge to three characters for counts that are not negative.
std::string unreadCountString(int count) {
    if (count > 99) {
        return "99+";
    }
    if (count == 0) {
        return {};
    }
    return std::to_string(count);
}

// View model

Shared<IMUserInfo> UIFriendListViewModel::MyInfo() const {
    return friends() ? friends()->MyInfo : nullptr;
}

// Points at the manager's own list rather than a copy, and is null while there is no friend
// manager. Callers have to test it and should not keep it.
const List<Shared<IMUserInfo>>* UIFriendListViewModel::MyFriendInfos() const {
    return friends() ? &friends()->GetMyFriendInfos() : nullptr;
}

const List<Shared<IMUserInfo>>* UIFriendListViewModel::BlackFriendInfos() const {
    return friends() ? &friends()->GetBlackFriendsInfos() : nullptr;
}

// The null test here is what lets FilterShowInfos dereference both lists, so call this rather than
// the two steps by themselves. Without a manager, the lists shown before stay as they are.
void UIFriendListViewModel::RefreshDataByFilter() {
    if (MyFriendInfos() == nullptr || BlackFriendInfos() == nullptr) {
        return;
    }
    FilterShowInfos();
    SortShowInfos();
}

// Copies into the show lists, so the sort that follows reorders the copies and leaves the
// manager's lists alone.
void UIFriendListViewModel::FilterShowInfos() {
    if (filterText.empty()) {
        MyFriendShowInfos = *MyFriendInfos();
        BlackFriendShowInfos = *BlackFriendInfos();
        return;
    }
    MyFriendShowInfos = GetFilterFriendInfos(*MyFriendInfos(), filterText);
    BlackFriendShowInfos = GetFilterFriendInfos(*BlackFriendInfos(), filterText);
}

// Orders by the numeric value of the state, so reordering IMUserState would reorder the rows.
// std::sort is not stable: users with equal states may change places between refreshes. Entries
// must not be null.
void UIFriendListViewModel::SortShowInfos() {
    const auto byState = [](const Shared<IMUserInfo>& a, const Shared<IMUserInfo>& b) { return a->State < b->State; };
    std::sort(MyFriendShowInfos.items().begin(), MyFriendShowInfos.items().end(), byState);
    std::sort(BlackFriendShowInfos.items().begin(), BlackFriendShowInfos.items().end(), byState);
}

// Keeps a user when the text occurs anywhere in the id or the name. The match is exact on bytes,
// so case counts: "an" finds "Dana" but not "ANNA".
List<Shared<IMUserInfo>> UIFriendListViewModel::GetFilterFriendInfos(const List<Shared<IMUserInfo>>& list,
                                                                     std::string_view text) {
    List<Shared<IMUserInfo>> kept;
    for (const Shared<IMUserInfo>& user : list) {
        if (user->UID.find(text) != std::string::npos || user->Name.find(text) != std::string::npos) {
            kept.add(user);
        }
    }
    return kept;
}

// Counts over the whole friend list, not the filtered one, so typing in the search box does not
// change the title. With five friends, two Online, one Gaming and two Offline, it ends in "(3/5)".
std::string UIFriendListViewModel::GetFriendListTitle() const {
    // Stands in for the missing list so that the reference below has something to bind to; it has
    // to outlive the uses of all.
    const List<Shared<IMUserInfo>> none;
    const List<Shared<IMUserInfo>>& all = MyFriendInfos() ? *MyFriendInfos() : none;
    return Extensions::ToLocalize("#T_FRIEND_LIST") + "(" + std::to_string(GetOnlineCountFromList(all)) + "/" +
           std::to_string(all.size()) + ")";
}

int UIFriendListViewModel::GetOnlineCountFromList(const List<Shared<IMUserInfo>>& list) {
    return list.count([](const Shared<IMUserInfo>& user) {
        return user->State == IMUserState::Online || user->State == IMUserState::Gaming;
    });
}

std::string UIFriendListViewModel::GetBlackListTitle() const {
    const int count = BlackFriendInfos() ? BlackFriendInfos()->size() : 0;
    return Extensions::ToLocalize("#T_BLACK_LIST") + "(" + std::to_string(count) + ")";
}

// Chats are looked up by the friend's UID, so a conversation id and a user id are the same key
// here. No user, no chat manager or no chat yet counts as 0.
int UIFriendListViewModel::GetUnreadMessageCount(const Shared<IMUserInfo>& user) const {
    if (!user || chats() == nullptr) {
        return 0;
    }
    const Shared<ChatInfo> chat = chats()->GetChatInfo(user->UID);
    return chat ? chat->UnreadMessageCount : 0;
}

int UIFriendListViewModel::GetTotalUnreadMessageCount() const {
    return chats() ? chats()->GetTotalUnreadMessageCount() : 0;
}

int UIFriendListViewModel::GetUnreadRequestCount() const {
    return friends() ? friends()->requestUnreadCount : 0;
}

// A type added here also needs an entry in MenuConfigs, or the pop-up gives up before showing, and
// a case in UIFriendMenuPopUpItem::OnClick, which throws for types it does not know.
List<FriendMenuType> UIFriendListViewModel::GetFriendMenuTypes(const Shared<IMUserInfo>& /*user*/) const {
    return {FriendMenuType::DELETE};
}

void UIFriendListViewModel::OpenPopUp(Shared<IMUserInfo> user, Ref<Node> target) {
    // Has to be read before the moves on the next line, which may leave user empty. RefreshPopUp
    // later uses this id to see whether the menu still applies.
    CurrentOpenPopUpUserId = user ? user->UID : std::string();
    OpenPopUpCmd(std::move(user), std::move(target));
}

void UIFriendListViewModel::ClosePopUp() {
    CurrentOpenPopUpUserId.clear();
    ClosePopUpCmd();
}

// Called after the friend list changes: closes the menu if the user it was opened for is no longer
// a friend, so that it cannot act on someone who has left the list.
void UIFriendListViewModel::RefreshPopUp() {
    if (friends() == nullptr || !friends()->IsMyFriend(CurrentOpenPopUpUserId)) {
        ClosePopUp();
    }
}

void UIFriendListViewModel::OpenChat(Shared<IMUserInfo> user) {
    OpenChatCmd(std::move(user));
}

// Returns true once a conversation id is found, not once a chat is open: the user is fetched
// through a callback, and OpenChatCmd fires from there.
bool UIFriendListViewModel::TryOpenChat() {
    const std::string convId = GetDefaultChatConvId();
    if (convId.empty()) {
        showSocialToast(fixedText("SocialNoChats"));
        return false;
    }
    const Weak<UIFriendListViewModel> self(this);
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        // The query may answer after the window has closed, so the callback holds the model weakly
        // and does nothing if it is gone.
        const Weak<UIFriendListViewModel> weak = self;
        agent->GetOrQueryFriendInfo(convId, [weak](Shared<IMUserInfo> user) {
            if (const Shared<UIFriendListViewModel> model = weak.lock()) {
                model->OpenChatCmd(std::move(user));
            }
        });
    }
    return true;
}

// Prefers the latest conversation with unread messages, then the last one used, the latter just
// when some chat is loaded. An empty result makes TryOpenChat show the "no chats" toast.
std::string UIFriendListViewModel::GetDefaultChatConvId() const {
    if (chats() == nullptr) {
        return {};
    }
    std::string latest = chats()->GetLatestUnreadConvId();
    if (!latest.empty()) {
        return latest;
    }
    if (chats()->ChatInfos.size() > 0) {
        return chats()->LastChatCovId;
    }
    return {};
}

// Loads the chats with friends and their history, then makes the given user's chat the current
// one. It is static and takes the user by value, so the coroutine depends on no view model
// surviving its waits.
Routine UIFriendListViewModel::PrepareChatData(Shared<IMUserInfo> user) {
    const Ref<ChatSDKAgent> agent = chatAgent();
    if (!agent || !user) {
        co_return;
    }
    // The optional tells a query that never answered from one that answered with an empty list:
    // the first stops the routine below, while the second skips the loop and still opens the
    // user's chat.
    auto convIds = std::make_shared<std::optional<List<std::string>>>();
    co_await agent->IE_QueryConvList([convIds](List<std::string> ids) { *convIds = std::move(ids); });
    if (!convIds->has_value()) {
        logError("对话列表获取失败！");
        co_return;
    }
    for (const std::string& convId : **convIds) {
        // Tested again on each pass, because the manager or the friendship may have gone while the
        // routine was suspended.
        if (friends() != nullptr && friends()->IsMyFriend(convId)) {
            co_await agent->IE_GetOrCreateChatInfo(convId, {});
            co_await agent->IE_QueryConvHistoryMessages(convId, {});
        } else {
            logInfo("对方不是我的好友，忽略历史对话！");
        }
    }
    // Done apart from the loop, since the user may have no earlier conversation in the list. It
    // has to finish before SetCurrentChatInfo, which selects the chat by the same id.
    co_await agent->IE_GetOrCreateChatInfo(user->UID, {});
    if (chats() != nullptr) {
        chats()->SetCurrentChatInfo(user->UID);
    }
}

// Checks the network first and then whether an invitation is possible, and builds the message once
// both pass. The sender's id and name fall back to empty strings while my own info is not loaded.
void UIFriendListViewModel::SendInvite(const std::string& uid) {
    if (!NetworkChecker::CanContinue(true)) {
        return;
    }
    const auto [can, message] = BizMessageManager::CanInvite();
    if (!can) {
        showSocialToast(message);
        return;
    }
    logInfo("调用 => 发送组队邀请");
    const Shared<IMUserInfo> me = MyInfo();
    const auto invitation = makeShared<SendInviteMessage>(me ? me->UID : std::string(), me ? me->Name : std::string(),
                                                          GetRoomUid(), GetRoomPassword(), unixSecondsNow(), uid);
    // Raised before sending, so that an answer arriving at once still finds the mask up and takes
    // it down; in the other order the mask would be shown after its closing call.
    OpenWaitingCmd();
    if (BizMessageManager* manager = invitations()) {
        const Weak<UIFriendListViewModel> weak = Weak<UIFriendListViewModel>(this);
        manager->SendInviteMessage(uid, invitation, [weak](bool success) {
            if (const Shared<UIFriendListViewModel> model = weak.lock()) {
                model->CloseWaitingCmd();
            }
            // Outside the model test on purpose of scope: the toast needs no view model, so it
            // appears even if the window was closed while the invitation was on its way.
            if (success) {
                showSocialToast(fixedText("SocialInviteSent"));
            }
        });
    }
}

// Works like SendInvite but carries no room data, skips the CanInvite test and does not look at
// the success flag: the answer just takes the waiting mask down.
void UIFriendListViewModel::SendJoin(const std::string& uid) {
    if (!NetworkChecker::CanContinue(true)) {
        return;
    }
    logInfo("调用 => 发送加入请求");
    const Shared<IMUserInfo> me = MyInfo();
    const auto request = makeShared<SendJoinMessage>(me ? me->UID : std::string(), unixSecondsNow(), uid);
    OpenWaitingCmd();
    if (BizMessageManager* manager = invitations()) {
        const Weak<UIFriendListViewModel> weak = Weak<UIFriendListViewModel>(this);
        manager->SendJoinMessage(uid, request, [weak](bool /*success*/) {
            if (const Shared<UIFriendListViewModel> model = weak.lock()) {
                model->CloseWaitingCmd();
            }
        });
    }
}

// Removes the friend and the chat locally right after sending the request, without waiting for an
// answer, so the local lists may be ahead of the service for a while.
void UIFriendListViewModel::SendDeleteMyFriend(const std::string& uid) {
    logInfo("调用SDK，删除好友");
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->SendRemoveFriendRequest(uid);
    }
    if (friends() != nullptr) {
        friends()->RemoveMyFriend(uid);
    }
    if (chats() != nullptr) {
        chats()->RemoveChatInfo(uid);
    }
}

// Same steps as a deletion with a different request. It takes the user out of the local friends
// and chats, and adds nothing to the local black list itself.
void UIFriendListViewModel::SendBlackMyFriend(const std::string& uid) {
    logInfo("调用SDK，拉黑好友");
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->SendBlackFriendRequest(uid);
    }
    if (friends() != nullptr) {
        friends()->RemoveMyFriend(uid);
    }
    if (chats() != nullptr) {
        chats()->RemoveChatInfo(uid);
    }
}

// Sends the report and leaves friends, chats and black list as they are.
void UIFriendListViewModel::SendReportMyFriend(const std::string& uid) {
    logInfo("调用SDK，举报好友");
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->SendReportFriendRequest(uid);
    }
}

void UIFriendListViewModel::SendRemoveFromBlack(const std::string& uid) {
    logInfo("调用SDK，从黑名单中删除");
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->SendRemoveBlackRequest(uid);
    }
    if (friends() != nullptr) {
        friends()->RemoveFromBlack(uid);
    }
}

void UIFriendListViewModel::CopyMyID() {
    const Shared<IMUserInfo> me = MyInfo();
    const std::string uid = me ? me->UID : std::string();
    Input::setClipboard(uid);
    logInfo("调用平台能力，复制我的ID: " + uid);
}

// Empty while there is no game controller or menu; SendInvite puts the result into the invitation
// as it is.
std::string UIFriendListViewModel::GetRoomUid() {
    return gc && gc->menuGUI ? gc->menuGUI->myCurrentLobbyID : std::string();
}

std::string UIFriendListViewModel::GetRoomPassword() {
    return BizMessageManager::CurrentRoomPassword();
}

// Empties the lists on show and keeps filterText; the window gets a fresh filter by making a new
// view model each time it opens.
void UIFriendListViewModel::Clear() {
    MyFriendShowInfos.clear();
    BlackFriendShowInfos.clear();
}

// Window

UIWindowId UIFriendListWindow::WindowId() const {
    return UIWindowId::UIFriendListWindow;
}

// Every check in the braced list is evaluated, with no stop at the first missing reference. The
// fold buttons and row templates are not in the list: they are optional and tested where they are
// used.
bool UIFriendListWindow::CheckRequire() {
    return allPresent(
        {CheckNullReference(UIMyInfo, "UIMyInfo"), CheckNullReference(BtnClose, "BtnClose"),
         CheckNullReference(BtnRequest, "BtnRequest"), CheckNullReference(BtnAdd, "BtnAdd"),
         CheckNullReference(TextListTitle1, "TextListTitle1"), CheckNullReference(TextListTitle2, "TextListTitle2"),
         CheckNullReference(SearchInput, "SearchInput"), CheckNullReference(MyFriendContainer, "MyFriendContainer"),
         CheckNullReference(BlackContianer, "BlackContianer"),
         CheckNullReference(UIFriendMenuPopUp, "UIFriendMenuPopUp"),
         CheckNullReference(TextTotalMessageCount, "TextTotalMessageCount"),
         CheckNullReference(UnreadMessageRedGo, "UnreadMessageRedGo"), CheckNullReference(RequestRed, "RequestRed"),
         CheckNullReference(TextRequestRed, "TextRequestRed"), CheckNullReference(BtnMessage, "BtnMessage"),
         CheckNullReference(WaitingMask, "WaitingMask")});
}

// Handlers test self when they run, not when they are added, since the window or its view model
// may be gone by then.
void UIFriendListWindow::AddEventListeners() {
    const Ref<UIFriendListWindow> self(this);
    BtnClose->onClick.add([self] {
        if (self) {
            self->Close();
        }
    });
    BtnRequest->onClick.add([] { CoreEntry::UI->OpenWindow(UIWindowId::UIFriendRequestWindow); });
    BtnAdd->onClick.add([] { CoreEntry::UI->OpenWindow(UIWindowId::UIFriendAddUserByInputWindow); });
    BtnMessage->onClick.add([self] {
        if (self && self->viewModel) {
            self->viewModel->TryOpenChat();
        }
    });
    SearchInput->onValueChanged.add([self](const std::string& text) {
        if (self && self->viewModel) {
            // The titles count the unfiltered lists, so a new filter needs RefreshList but not
            // RefreshTexts.
            self->viewModel->filterText = text;
            self->RefreshList();
        }
    });
    if (CoreEntry::Event) {
        // Target and method name together identify the registration: RemoveEventListeners passes
        // the same pair without a callback. Change the string in both places or the handler will
        // not be found.
        CoreEntry::Event->RegisterEvent(EventAction<DataUpdatedEvent>{
            .target = this, .method = "OnDataUpdated", .call = [self](DataUpdatedEvent& evt) {
                if (self) {
                    self->OnDataUpdated(evt);
                }
            }});
    }
}

void UIFriendListWindow::RemoveEventListeners() {
    BtnClose->onClick.clear();
    BtnRequest->onClick.clear();
    BtnAdd->onClick.clear();
    BtnMessage->onClick.clear();
    SearchInput->onValueChanged.clear();
    if (CoreEntry::Event) {
        CoreEntry::Event->UnregisterEvent(EventAction<DataUpdatedEvent>{.target = this, .method = "OnDataUpdated"});
    }
}

// BindData has to come first: the refresh methods return early without a view model, and the
// window would open with its old texts and rows.
void UIFriendListWindow::OnOpen(Shared<Record> data) {
    UIWindowBase::OnOpen(data);
    BindData();
    RefreshUI();
}

void UIFriendListWindow::OnClose() {
    ClearData();
}

// A new view model on each opening means an empty filter and no state from last time. The commands
// are the way back from rows, menu and late callbacks to this window; ClearData undoes each
// binding made here.
void UIFriendListWindow::BindData() {
    viewModel = makeShared<UIFriendListViewModel>();
    const Ref<UIFriendListWindow> self(this);
    viewModel->OpenPopUpCmd.add([self](Shared<IMUserInfo> user, Ref<Node> target) {
        if (self) {
            self->OpenPopUp(std::move(user), std::move(target));
        }
    });
    viewModel->ClosePopUpCmd.add([self] {
        if (self) {
            self->ClosePopUp();
        }
    });
    viewModel->OpenChatCmd.add([self](Shared<IMUserInfo> user) {
        if (self) {
            self->OpenChatWindow(std::move(user));
        }
    });
    viewModel->OpenWaitingCmd.add([self] {
        if (self) {
            self->OpenWaiting();
        }
    });
    viewModel->CloseWaitingCmd.add([self] {
        if (self) {
            self->CloseWaiting();
        }
    });
    if (BtnFoldMyFriends) {
        // Assigned rather than added, so there is one handler at a time and ClearData removes it
        // by assigning nullptr.
        BtnFoldMyFriends->OnClickCmd = [self](bool isFold) {
            if (self) {
                self->OnBtnFoldMyFriendsClick(isFold);
            }
        };
    }
    if (BtnFoldBlackList) {
        BtnFoldBlackList->OnClickCmd = [self](bool isFold) {
            if (self) {
                self->OnBtnFoldBlackListClick(isFold);
            }
        };
    }
}

// Reached from a row's menu button through the view model's OpenPopUpCmd. The pop-up uses the
// model without testing it, so the test has to stay here.
void UIFriendListWindow::OpenPopUp(Shared<IMUserInfo> user, Ref<Node> target) {
    if (viewModel) {
        UIFriendMenuPopUp->Open(viewModel, std::move(user), std::move(target));
    }
}

void UIFriendListWindow::ClosePopUp() {
    UIFriendMenuPopUp->Close();
}

void UIFriendListWindow::OpenChatWindow(Shared<IMUserInfo> user) {
    start(openChat(std::move(user)));
}

void UIFriendListWindow::OpenWaiting() {
    WaitingMask->Show();
}

void UIFriendListWindow::CloseWaiting() {
    WaitingMask->Hide();
}

// Clears the commands before dropping the view model, because rows, the menu or a callback may
// still share it; it would otherwise go on calling into a closed window.
void UIFriendListWindow::ClearData() {
    if (viewModel) {
        viewModel->OpenPopUpCmd.clear();
        viewModel->ClosePopUpCmd.clear();
        viewModel->OpenChatCmd.clear();
        viewModel->OpenWaitingCmd.clear();
        viewModel->CloseWaitingCmd.clear();
        viewModel->Clear();
    }
    if (BtnFoldMyFriends) {
        BtnFoldMyFriends->OnClickCmd = nullptr;
    }
    if (BtnFoldBlackList) {
        BtnFoldBlackList->OnClickCmd = nullptr;
    }
    // Drops the references to the rows but not their nodes, which stay in the containers until the
    // next rebuild clears them.
    myFriendItems.clear();
    blackFriendItems.clear();
    // Set without notifying, so that emptying the box does not run the search handler and rebuild
    // the lists during closing.
    SearchInput->setText("", Notify::No);
    viewModel = nullptr;
}

// Puts the window in its starting state: no waiting mask, both sections unfolded and no menu. Each
// fold button and its container have to be set together, as neither follows the other.
void UIFriendListWindow::RefreshUI() {
    WaitingMask->Hide();
    RefreshTexts();
    RefreshMyInfoUI();
    RefreshList();
    for (const Ref<UIButtonFold>& fold : {BtnFoldMyFriends, BtnFoldBlackList}) {
        if (fold) {
            fold->ShowUnfold();
        }
    }
    MyFriendContainer->setActive(true);
    BlackContianer->setActive(true);
    UIFriendMenuPopUp->Hide();
}

void UIFriendListWindow::RefreshTexts() {
    if (!viewModel) {
        return;
    }
    TextListTitle1->text = viewModel->GetFriendListTitle();
    TextListTitle2->text = viewModel->GetBlackListTitle();
    SearchInput->placeholder->text = Extensions::ToLocalize("#D_SEARCH_FRIEND_PLACEHOLDER");
    // Badge and text follow the same count: at 0 the badge is hidden and the text empty, at 120 it
    // is shown with "99+".
    const int unread = viewModel->GetTotalUnreadMessageCount();
    UnreadMessageRedGo->setActive(unread > 0);
    TextTotalMessageCount->text = unreadCountString(unread);
    const int requests = viewModel->GetUnreadRequestCount();
    RequestRed->setActive(requests > 0);
    TextRequestRed->text = unreadCountString(requests);
}

void UIFriendListWindow::RefreshMyInfoUI() {
    if (viewModel) {
        UIMyInfo->SetInfo(viewModel, viewModel->MyInfo());
    }
}

// Filters and sorts anew, then rebuilds every row in both lists, so references to rows from before
// this call must not be kept.
void UIFriendListWindow::RefreshList() {
    if (!viewModel) {
        return;
    }
    viewModel->RefreshDataByFilter();
    rebuild(MyFriendContainer, viewModel->MyFriendShowInfos, false, myFriendItems);
    rebuild(BlackContianer, viewModel->BlackFriendShowInfos, true, blackFriendItems);
}

// Replaces all rows of one container. The type is qualified because the window has a member named
// UIFriendListItem, the row template, which hides the class.
void UIFriendListWindow::rebuild(Ref<Node> container, const List<Shared<IMUserInfo>>& users, bool isBlack,
                                 List<Ref<gorvanth::UIFriendListItem>>& items) {
    items.clear();
    Extensions::ClearChildren(container);
    // Black-listed users get their own template if there is one and the friends' template
    // otherwise. With neither, the container is left empty.
    const Template* rowTemplate =
        isBlack && UIFriendBlackListItem != nullptr ? UIFriendBlackListItem : UIFriendListItem;
    if (rowTemplate == nullptr) {
        return;
    }
    for (const Shared<IMUserInfo>& user : users) {
        const Ref<Node> row = instantiate(*rowTemplate, {.parent = container});
        row->setActive(true);
        // The template has to carry a UIFriendListItem component, since the result is used without
        // a test.
        const Ref<gorvanth::UIFriendListItem> item = row->get<gorvanth::UIFriendListItem>();
        item->SetInfo(viewModel, user, isBlack);
        items.add(item);
    }
    // Runs once, after all rows are in, so that the layout takes the final set into account.
    layOut(container);
}

// The tests are separate ifs, not a chain, because one event can carry several masks.
void UIFriendListWindow::OnDataUpdated(DataUpdatedEvent& evt) {
    if (!viewModel) {
        return;
    }
    if (evt.ContainsDataMask(DataMask::MyInfo)) {
        RefreshMyInfoUI();
    }
    if (evt.ContainsDataMask(DataMask::FriendListInfo)) {
        RefreshList();
        RefreshTexts();
        // Comes with friend list changes, as these can remove the very user whose menu is open.
        viewModel->RefreshPopUp();
    }
    if (evt.ContainsDataMask(DataMask::ChatInfo)) {
        // Rows show their own unread counts, so a chat change has to rebuild them as well as the
        // total in RefreshTexts.
        RefreshList();
        RefreshTexts();
    }
    if (evt.ContainsDataMask(DataMask::FriendRequestInfo)) {
        RefreshTexts();
    }
}

// isFold is the state before the click: true means the section was folded, so it is opened and its
// container shown; false folds it.
void UIFriendListWindow::OnBtnFoldMyFriendsClick(bool isFold) {
    if (isFold) {
        BtnFoldMyFriends->ShowUnfold();
        MyFriendContainer->setActive(true);
    } else {
        BtnFoldMyFriends->ShowFold();
        MyFriendContainer->setActive(false);
    }
}

void UIFriendListWindow::OnBtnFoldBlackListClick(bool isFold) {
    if (isFold) {
        BtnFoldBlackList->ShowUnfold();
        BlackContianer->setActive(true);
    } else {
        BtnFoldBlackList->ShowFold();
        BlackContianer->setActive(false);
    }
}

// Prepares the data before the chat window opens, so that the current chat is already chosen.
// Without a user, the preparation is skipped and the chat window opens all the same.
Routine UIFriendListWindow::openChat(Shared<IMUserInfo> user) {
    if (user) {
        co_await UIFriendListViewModel::PrepareChatData(user);
    }
    CoreEntry::UI->OpenWindow(UIWindowId::UIChatWindow);
    Close();
}

// Row

bool UIFriendListItem::CheckRequire() {
    return allPresent({CheckNullReference(TextName, "TextName"), CheckNullReference(TextState, "TextState"),
                       CheckNullReference(TextBtnSend, "TextBtnSend"),
                       CheckNullReference(TextBtnInvite, "TextBtnInvite"),
                       CheckNullReference(TextBtnDelete, "TextBtnDelete"), CheckNullReference(BtnSend, "BtnSend"),
                       CheckNullReference(BtnInvite, "BtnInvite"), CheckNullReference(BtnDelete, "BtnDelete"),
                       CheckNullReference(BtnMenu, "BtnMenu"), CheckNullReference(BtnJoin, "BtnJoin"),
                       CheckNullReference(ImgState, "ImgState"), CheckNullReference(AvatarLoader, "AvatarLoader"),
                       CheckNullReference(TextMessageCount, "TextMessageCount"), CheckNullReference(Red, "Red"),
                       CheckNullReference(PopupPoint, "PopupPoint")});
}

void UIFriendListItem::AddEventListeners() {
    const Ref<UIFriendListItem> self(this);
    BtnSend->onClick.add(onOwner(self, &UIFriendListItem::OnClickSend));
    BtnInvite->onClick.add(onOwner(self, &UIFriendListItem::OnClickInvite));
    BtnJoin->onClick.add(onOwner(self, &UIFriendListItem::OnClickJoin));
    BtnMenu->onClick.add(onOwner(self, &UIFriendListItem::OnClickMenu));
    BtnDelete->onClick.add(onOwner(self, &UIFriendListItem::OnClickDelete));
}

void UIFriendListItem::RemoveEventListeners() {
    for (const Ref<Button>& button : {BtnSend, BtnInvite, BtnJoin, BtnMenu, BtnDelete}) {
        button->onClick.clear();
    }
}

// Refreshes on a timer because network availability, which changes the state text, colour and
// buttons, is read on refresh. Resetting to 0 drops any overshoot, so the real interval is the set
// one plus up to a frame.
void UIFriendListItem::onUpdate() {
    timer += Time::deltaTime();
    if (timer >= kRefreshSeconds) {
        timer = 0;
        RefreshUI();
    }
}

void UIFriendListItem::SetInfo(Shared<UIFriendListViewModel> viewModel, Shared<IMUserInfo> info, bool black) {
    winViewModel = std::move(viewModel);
    UserInfo = std::move(info);
    isBlack = black;
    RefreshUI();
}

// Returns before touching a widget if the row has no user or lacks a reference; the four steps
// below test neither.
void UIFriendListItem::RefreshUI() {
    if (!UserInfo || !CheckRequire()) {
        return;
    }
    RefreshTexts();
    RefreshButtons();
    // Must run before RefreshAvatar, which reads the Grey value worked out here.
    RefreshColors();
    RefreshAvatar();
}

void UIFriendListItem::RefreshTexts() {
    const bool usable = NetworkChecker::CanContinue(false);
    TextName->text = UserInfo->Name;
    // Without a usable network, the last known state cannot be relied on, so the row reads
    // Offline; the stored State itself is not changed.
    TextState->text = usable ? UserInfo->GetStateString() : IMUserInfo::GetStateString(IMUserState::Offline);
    TextBtnInvite->text = Extensions::ToLocalize("#B_INVITE");
    TextBtnSend->text = Extensions::ToLocalize("#B_SEND_MESSAGE");
    TextBtnDelete->text = Extensions::ToLocalize("#B_DELETE");
    const int unread = winViewModel ? winViewModel->GetUnreadMessageCount(UserInfo) : 0;
    Red->setActive(unread > 0);
    TextMessageCount->text = unreadCountString(unread);
}

void UIFriendListItem::RefreshButtons() {
    const bool usable = NetworkChecker::CanContinue(false);
    const bool gaming = UserInfo->State == IMUserState::Gaming;
    BtnJoin->node()->setActive(gaming);
    BtnInvite->node()->setActive(!gaming);
    const Shared<IMUserInfo> me = winViewModel ? winViewModel->MyInfo() : nullptr;
    const bool meGaming = me && me->State == IMUserState::Gaming;
    BtnJoin->interactable = usable && gaming && !meGaming;
    BtnInvite->interactable = usable && UserInfo->State == IMUserState::Online;
}

// Uses the same rule as the text, so a friend stored as Online is coloured as Offline and given a
// grey avatar when the network is not usable. White remains for state None or a missing theme.
void UIFriendListItem::RefreshColors() {
    const bool usable = NetworkChecker::CanContinue(false);
    const IMUserState state = usable ? UserInfo->State : IMUserState::Offline;
    Color color = Color::white();
    if (state != IMUserState::None && CoreEntry::Config && CoreEntry::Config->themeConfig) {
        color = CoreEntry::Config->themeConfig->GetColorByState(state);
    }
    TextState->color = color;
    ImgState->color = color;
    Grey = state == IMUserState::Offline ? 1.0F : 0.0F;
}

void UIFriendListItem::RefreshAvatar() {
    const Ref<Image> avatar = AvatarLoader->get<Image>();
    setAvatarGrey(avatar, Grey);
    // Off and then on leaves the node active whatever it was before; the icon is set after that.
    AvatarLoader->node()->setActive(false);
    AvatarLoader->node()->setActive(true);
    AvatarLoader->SetIconByIndex(UserInfo->AvatarIndex);
}

void UIFriendListItem::OnClickSend() {
    if (isBlack || !UserInfo) {
        return;
    }
    ROZarudire::LogCustomEvent_ClickFriendMessage();
    logInfo("打开聊天窗！uid=" + UserInfo->UID);
    if (winViewModel) {
        // Goes through OpenChatCmd to the window, which prepares the chat, opens the chat window
        // and closes itself.
        winViewModel->OpenChat(UserInfo);
    }
}

void UIFriendListItem::OnClickInvite() {
    if (isBlack || !UserInfo || !winViewModel) {
        return;
    }
    winViewModel->SendInvite(UserInfo->UID);
    BtnInvite->interactable = false;
    start(refreshButtonsLater());
}

// Works the buttons out afresh instead of simply enabling Invite, so a friend who went Offline
// during the wait keeps it disabled. The user is tested again because the routine was suspended.
Routine UIFriendListItem::refreshButtonsLater() {
    co_await seconds(kInviteWaitSeconds);
    if (UserInfo) {
        RefreshButtons();
    }
}

void UIFriendListItem::OnClickJoin() {
    if (isBlack || !UserInfo || !winViewModel) {
        return;
    }
    winViewModel->SendJoin(UserInfo->UID);
}

void UIFriendListItem::OnClickMenu() {
    if (isBlack || !UserInfo || !winViewModel) {
        return;
    }
    winViewModel->OpenPopUp(UserInfo, PopupPoint);
}

// The one click handler meant for black-listed rows: the test on isBlack is the reverse of the
// others, and the action takes the user off the black list after a confirmation.
void UIFriendListItem::OnClickDelete() {
    if (!isBlack || !UserInfo) {
        return;
    }
    // Copies the id and holds the model weakly, because a list refresh can destroy this row while
    // the question is still on screen.
    const std::string uid = UserInfo->UID;
    const Weak<UIFriendListViewModel> weak = winViewModel;
    UIExtension::ShowConfirm(
        CoreEntry::UI, 2, "", fixedText("SocialUnblockQuestion"),
        [weak, uid] {
            if (const Shared<UIFriendListViewModel> model = weak.lock()) {
                model->SendRemoveFromBlack(uid);
            }
        },
        {}, TextAlignment::Center, true);
}

// Menu

bool UIFriendMenuPopUp::CheckRequire() {
    return allPresent({CheckNullReference(BtnMask, "BtnMask"), CheckNullReference(Container, "Container")});
}

void UIFriendMenuPopUp::AddEventListeners() {
    const Ref<UIFriendMenuPopUp> self(this);
    BtnMask->onClick.add([self] {
        if (self) {
            self->Hide();
        }
    });
}

void UIFriendMenuPopUp::RemoveEventListeners() {
    BtnMask->onClick.clear();
}

// Returns the first entry of that type, or null after logging. The pointer leads into MenuConfigs,
// so it holds only until that list is changed.
const UIFriendMenuPopUpConfig* UIFriendMenuPopUp::GetMenuConfig(FriendMenuType menuType) const {
    for (const UIFriendMenuPopUpConfig& config : MenuConfigs.items()) {
        if (config.MenuType == menuType) {
            return &config;
        }
    }
    logError("找不到对应的菜单选项配置！menuType=" + std::to_string(static_cast<int>(menuType)));
    return nullptr;
}

// Fills and shows the menu for one user. The model must not be null; without a target, the
// container stays where it last was.
void UIFriendMenuPopUp::Open(Shared<UIFriendListViewModel> model, Shared<IMUserInfo> user, Ref<Node> targetTrans) {
    viewModel = std::move(model);
    friendInfo = std::move(user);
    const Ref<RectNode> own = get<RectNode>();
    if (targetTrans && own) {
        // The windows are overlays, so the target's world position is already a screen point.
        const Vec3 world = targetTrans->position();
        const Vec2 local = own->screenToLocal({world.x, world.y});
        Container->setLocalPosition({local.x, local.y, 0});
    }
    // Collected in full before the old entries are cleared, so that a type without a config
    // returns with the previous entries untouched and without showing the menu.
    List<const UIFriendMenuPopUpConfig*> configs;
    for (const FriendMenuType type : viewModel->GetFriendMenuTypes(friendInfo)) {
        const UIFriendMenuPopUpConfig* config = GetMenuConfig(type);
        if (config == nullptr) {
            return;
        }
        configs.add(config);
    }
    Extensions::ClearChildren(Container);
    if (PopUpItem != nullptr) {
        for (const UIFriendMenuPopUpConfig* config : configs) {
            const Ref<Node> entry = instantiate(*PopUpItem, {.parent = Container});
            entry->setActive(true);
            entry->get<UIFriendMenuPopUpItem>()->SetInfo(viewModel, friendInfo, *config);
        }
    }
    Show();
}

bool UIFriendMenuPopUpItem::CheckRequire() {
    return allPresent({CheckNullReference(ImgIcon, "ImgIcon"), CheckNullReference(TextName, "TextName"),
                       CheckNullReference(Button, "Button")});
}

void UIFriendMenuPopUpItem::AddEventListeners() {
    Button->onClick.add(onOwner(Ref<UIFriendMenuPopUpItem>(this), &UIFriendMenuPopUpItem::OnClick));
}

void UIFriendMenuPopUpItem::RemoveEventListeners() {
    Button->onClick.clear();
}

// Takes the config by value, so the entry keeps its own copy and does not depend on MenuConfigs
// afterwards.
void UIFriendMenuPopUpItem::SetInfo(Shared<UIFriendListViewModel> model, Shared<IMUserInfo> user,
                                    UIFriendMenuPopUpConfig config) {
    viewModel = std::move(model);
    friendInfo = std::move(user);
    menuConfig = std::move(config);
    RefreshUI();
}

void UIFriendMenuPopUpItem::RefreshUI() {
    ImgIcon->sprite = menuConfig.Icon;
    TextName->text = Extensions::ToLocalize(menuConfig.MenuNameKey);
}

void UIFriendMenuPopUpItem::OnClick() {
    if (!NetworkChecker::CanContinue(true) || !viewModel || !friendInfo) {
        return;
    }
    const std::string uid = friendInfo->UID;
    const Weak<UIFriendListViewModel> weak = viewModel;
    const Ref<UIFriendMenuPopUpItem> self(this);
    // Builds the confirm handler for a given view model method, so the three cases differ just in
    // the method passed. The handler keeps a copied id and a weak model, as the menu is closed
    // long before the player answers.
    const auto answer = [weak, uid, self](void (UIFriendListViewModel::*send)(const std::string&)) {
        return [weak, uid, self, send] {
            if (const Shared<UIFriendListViewModel> model = weak.lock()) {
                ((*model).*send)(uid);
            }
            if (self) {
                self->Hide();
            }
        };
    };
    switch (menuConfig.MenuType) {
        case FriendMenuType::REPORT:
            UIExtension::ShowConfirm(CoreEntry::UI, 2, "", fixedText("SocialReportQuestion"),
                                     answer(&UIFriendListViewModel::SendReportMyFriend), {}, TextAlignment::Center,
                                     false);
            break;
        case FriendMenuType::BLACK:
            UIExtension::ShowConfirm(CoreEntry::UI, 2, "", blockQuestion(friendInfo->Name),
                                     answer(&UIFriendListViewModel::SendBlackMyFriend), {}, TextAlignment::Left, false);
            break;
        case FriendMenuType::DELETE:
            UIExtension::ShowConfirm(CoreEntry::UI, 2, "", fixedText("SocialRemoveQuestion"),
                                     answer(&UIFriendListViewModel::SendDeleteMyFriend), {}, TextAlignment::Center,
                                     false);
            break;
        default:
            throw std::out_of_range("menuType");
    }
    // Closes the menu as soon as the question is up, whatever the answer will be. The throw above
    // skips this, so an unknown type leaves the menu open.
    viewModel->ClosePopUp();
}

}  // namespace gorvanth
