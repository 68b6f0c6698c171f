/*
 * Runs three windows: adding a friend by typed id, searching for players to add, and answering
 * received requests. Each window makes a view model when it opens and drops it when it closes; the
 * view models send through the FriendSDKAgent and change the lists held by FriendMgr. Search
 * results and requests are not handed to the windows directly: they land in FriendMgr, and a
 * window rebuilds its rows when a data update with its mask arrives. The add-by-id view model is
 * shared through the window class, so a request can also be sent while that window is closed.
 */
#include "social/ui_friend_add.h"

#include <memory>

#include "engine/base/strings.h"
#include "engine/ui/ui.h"
#include "net/network_checker.h"
#include "platform/qelv_ios.h"
#include "platform/toast_utils.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/friend_sdk_agent.h"
#include "social/im_user_info.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"
#include "social/social_events.h"
#include "social/social_extensions.h"
#include "social/ui_common_windows.h"
#include "social/ui_component.h"
#include "social/ui_friend_list.h"
#include "social/ui_helpers.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

using social_core::friendAgent;
using social_core::friends;

// An empty text counts as blank too, since the search then finds no character at all.
bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string trimmed(std::string_view text) {
    // For "  42 " first is 2 and last is 3, so the result is the 2 characters from index 2, "42".
    // A text of whitespace alone has no first character and gives an empty string.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

/// A user's row shows the name, the id and the avatar; nothing when the row has no user yet.
void showUser(const Shared<IMUserInfo>& user, const Ref<Label>& name, const Ref<Label>& id,
              const Ref<AvatarLoader>& avatar) {
    if (!user) {
        return;
    }
    name->text = user->Name;
    id->text = user->UID;
    avatar->SetIconByIndex(user->AvatarIndex);
}

/// One shown row of the template for each user, told its user and the window's view model, and kept in rows.
template <typename Item, typename ViewModel>
void addUserRows(const Template& rowTemplate, const Ref<Node>& container, const List<Shared<IMUserInfo>>& users,
                 const Shared<ViewModel>& viewModel, List<Ref<Item>>& rows) {
    for (const Shared<IMUserInfo>& user : users) {
        const Ref<Node> row = instantiate(rowTemplate, {.parent = container});
        // The copy is switched on explicitly, so the row shows even if the template is kept
        // inactive.
        row->setActive(true);
        const Ref<Item> item = row->get<Item>();
        // SetInfo comes before RefreshUI, which reads the user that SetInfo stores.
        item->SetInfo(user, viewModel);
        item->RefreshUI();
        // Rows are appended, so the caller empties the list and the container first; otherwise the
        // earlier rows would stay beside the new ones.
        rows.add(item);
    }
}

/// A search field that holds the id of a player just asked has done its work: the friend list's would go on hiding
/// every other friend, and the search window's would offer the same search again. Another text is left as typed.
void forgetSearchFor(const std::string& uid) {
    const Ref<UIComponent> ui = CoreEntry::UI;
    if (!ui) {
        return;
    }
    // The field is trimmed for the comparison, so " 42 " is cleared for the uid "42", while "421"
    // stays.
    const auto forget = [&uid](const Ref<InputField>& field) {
        if (field && trimmed(field->text()) == uid) {
            field->setText("");
        }
    };
    // A window that is not showing keeps its text. The cast is needed because GetWindow returns a
    // plain Component.
    if (ui->GetWindowVisible(UIWindowId::UIFriendListWindow)) {
        if (const Ref<UIFriendListWindow> list =
                ui->GetWindow(UIWindowId::UIFriendListWindow).as<UIFriendListWindow>()) {
            forget(list->SearchInput);
        }
    }
    if (ui->GetWindowVisible(UIWindowId::UIFriendAddWindow)) {
        if (const Ref<UIFriendAddWindow> search =
                ui->GetWindow(UIWindowId::UIFriendAddWindow).as<UIFriendAddWindow>()) {
            forget(search->SearchInput);
        }
    }
}

/// Sends a request and drops the user from the search results, as both add windows do.
void sendFriendRequest(const std::string& uid) {
    logInfo("向SDK发送添加好友信息！uid=" + uid);
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->SendAddFriendRequest(uid, UIFriendAddUserByInputViewModel::GetMyId());
    }
    // The user leaves the results at once, without waiting for an answer from the service.
    if (FriendMgr* data = friends()) {
        data->AddFriendSearchCollection.Remove(uid);
    }
    forgetSearchFor(uid);
}

/// The checks that the service answers, then the request; the two toasts differ between the window and the list of
/// players.
Routine requestSteps(std::string uid, std::function<void(std::string)> toast, std::function<void()> sent) {
    // The flag is shared with the callback, which holds its own reference and can still write to
    // it if this coroutine has ended. It starts as false, so a query that finds nothing counts as
    // no such player.
    auto exists = std::make_shared<bool>(false);
    co_await UIFriendAddUserByInputViewModel::QueryUserIsExist(uid, [exists](bool found) { *exists = found; });
    if (!*exists) {
        toast(fixedText("SocialNoSuchPlayer"));
        co_return;
    }
    // Asked after the existence check and before the send, so a player who already has an open
    // request from this user gets no second one.
    auto pending = std::make_shared<bool>(false);
    co_await UIFriendAddUserByInputViewModel::QueryIsInMySendOutRequest(uid,
                                                                        [pending](bool found) { *pending = found; });
    if (*pending) {
        toast(fixedText("SocialRequestPending"));
        co_return;
    }
    // The window may have been closed while the queries ran, and its OnClose drops the view model;
    // a request started outside the window may find none either.
    if (!UIFriendAddUserByInputWindow::winViewModel) {
        UIFriendAddUserByInputWindow::winViewModel = makeShared<UIFriendAddUserByInputViewModel>();
    }
    UIFriendAddUserByInputWindow::winViewModel->SendAddFriend(uid);
    toast(fixedText("SocialRequestSent"));
    // The list of players passes no such callback; the window passes one that closes it.
    if (sent) {
        sent();
    }
}

}  // namespace

// Adding by id

std::string UIFriendAddUserByInputViewModel::GetMyId() {
    // Empty while the friend data or the own user info is not there yet, so callers must be ready
    // for an empty id.
    return friends() && friends()->MyInfo ? friends()->MyInfo->UID : std::string();
}

// Looks in the friend list already held by FriendMgr and answers at once, with false when there is
// no friend data. The window's IsMyFriend asks the service instead.
bool UIFriendAddUserByInputViewModel::IsMyFriend(std::string_view uid) {
    return friends() != nullptr && friends()->MyFriendCollection.Contains(uid);
}

bool UIFriendAddUserByInputViewModel::IsInBlackList(std::string_view uid) {
    return friends() != nullptr && friends()->BlackFriendCollection.Contains(uid);
}

// Any user handed back by the agent means that the id exists. Without an agent the answer is
// false. The callback runs before the coroutine ends, so a caller that awaits it can read the
// result on its next line.
Routine UIFriendAddUserByInputViewModel::QueryUserIsExist(std::string uid, std::function<void(bool)> callback) {
    auto found = std::make_shared<bool>(false);
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        co_await agent->IE_GetOrQueryFriendInfo(uid,
                                                [found](Shared<IMUserInfo> user) { *found = static_cast<bool>(user); });
    }
    if (callback) {
        callback(*found);
    }
}

// Fetches the whole list of requests sent out and looks for the uid in it. Empty entries are
// skipped, and without an agent the answer is false, as if no request were open.
Routine UIFriendAddUserByInputViewModel::QueryIsInMySendOutRequest(std::string uid,
                                                                   std::function<void(bool)> callback) {
    auto found = std::make_shared<bool>(false);
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        co_await agent->IE_QueryPendencyListSendOut([found, uid](List<Shared<IMUserInfo>> users) {
            *found = users.count([&uid](const Shared<IMUserInfo>& user) { return user && user->UID == uid; }) > 0;
        });
    }
    if (callback) {
        callback(*found);
    }
}

void UIFriendAddUserByInputViewModel::SendAddFriend(const std::string& uid) {
    sendFriendRequest(uid);
}

UIWindowId UIFriendAddUserByInputWindow::WindowId() const {
    return UIWindowId::UIFriendAddUserByInputWindow;
}

// TextBtnAdd is not among the required references, which is why OnOpen tests it before use.
bool UIFriendAddUserByInputWindow::CheckRequire() {
    return allPresent({CheckNullReference(TextTitle, "TextTitle"), CheckNullReference(UserIdInput, "UserIdInput"),
                       CheckNullReference(BtnAdd, "BtnAdd"), CheckNullReference(BtnClose, "BtnClose")});
}

// The listeners hold a Ref and test it at each click, so a click does nothing once the window is
// gone. They are taken off again in RemoveEventListeners.
void UIFriendAddUserByInputWindow::AddEventListeners() {
    const Ref<UIFriendAddUserByInputWindow> self(this);
    BtnClose->onClick.add([self] {
        if (self) {
            self->Close();
        }
    });
    BtnAdd->onClick.add([self] {
        if (self) {
            self->OnClickAdd();
        }
    });
}

void UIFriendAddUserByInputWindow::RemoveEventListeners() {
    BtnClose->onClick.clear();
    BtnAdd->onClick.clear();
}

void UIFriendAddUserByInputWindow::OnOpen(Shared<Record> data) {
    UIWindowBase::OnOpen(data);
    // Each opening gets a new view model, and it replaces one that an earlier request from outside
    // the window may have left.
    winViewModel = makeShared<UIFriendAddUserByInputViewModel>();
    TextTitle->text = Extensions::ToLocalize("#T_ADD_FRIEND");
    if (TextBtnAdd) {
        TextBtnAdd->text = Extensions::ToLocalize("#B_ADD");
    }
    // Notify::No changes the text without telling the field's listeners, as this is a reset and
    // not typing.
    UserIdInput->setText("", Notify::No);
    UserIdInput->placeholder->text = Extensions::ToLocalize("#D_INPUT_USER_ID");
}

void UIFriendAddUserByInputWindow::OnClose() {
    UIWindowBase::OnClose();
    // The view model is shared by the class, so code that runs after the close has to test for it;
    // requestSteps and SendAddFriend make a new one when it is gone.
    winViewModel = nullptr;
    UserIdInput->setText("", Notify::No);
    UserIdInput->placeholder->text.clear();
}

// The checks that need no service come first, each with its own toast, and the service is asked
// after all of them have passed. The window stays open after a refusal, so the player can correct
// the id.
void UIFriendAddUserByInputWindow::OnClickAdd() {
    if (!NetworkChecker::CanContinue(true)) {
        return;
    }
    const std::string& typed = UserIdInput->text();
    if (blank(typed)) {
        showSocialToast(fixedText("SocialEnterId"));
        return;
    }
    // From here on the trimmed id is used, so " 42 " is compared and sent as "42". It is also a
    // copy, which the coroutine can keep while the field changes.
    const std::string uid = trimmed(typed);
    if (uid == UIFriendAddUserByInputViewModel::GetMyId()) {
        showSocialToast(fixedText("SocialCannotAddSelf"));
        return;
    }
    if (UIFriendAddUserByInputViewModel::IsMyFriend(uid)) {
        showSocialToast(fixedText("SocialAlreadyFriends"));
        return;
    }
    if (UIFriendAddUserByInputViewModel::IsInBlackList(uid)) {
        showSocialToast(fixedText("SocialBlockedCannotAdd"));
        return;
    }
    start(request(uid));
}

// The window closes once the request has been sent. When one of the two service checks refuses,
// the callback does not run and the window stays with the typed id in it. The Ref is tested
// because the window can go while the queries run.
Routine UIFriendAddUserByInputWindow::request(std::string uid) {
    const Ref<UIFriendAddUserByInputWindow> self(this);
    co_await requestSteps(
        std::move(uid), [](std::string text) { showSocialToast(std::move(text)); },
        [self] {
            if (self) {
                self->Close();
            }
        });
}

// Same steps as request, but with the toasts of ToastUtils and nothing to close, so it needs no
// window.
Routine UIFriendAddUserByInputWindow::staticRequest(std::string uid) {
    co_await requestSteps(std::move(uid), [](std::string text) { ToastUtils::showToast(std::move(text)); }, {});
}

// The coroutine is started on the platform object and not on this window, so it does not depend on
// the window being open. Without that object nothing is sent. The checks for the own id, friends
// and blocked players are made in OnClickAdd and not here.
void UIFriendAddUserByInputWindow::SendAddFriend(std::string uid) {
    if (!winViewModel) {
        winViewModel = makeShared<UIFriendAddUserByInputViewModel>();
    }
    if (const Ref<QELV_IOS> platform = QELV_IOS::Instance()) {
        platform->start(staticRequest(std::move(uid)));
    }
}

void UIFriendAddUserByInputWindow::IsMyFriend(std::string id, std::function<void(bool)> callback) {
    const Ref<FriendSDKAgent> agent = friendAgent();
    if (!agent) {
        // Without an agent the callback still gets its answer, false, and gets it before this call
        // returns.
        if (callback) {
            callback(false);
        }
        return;
    }
    agent->QueryIsFriend({id}, [id, callback](std::optional<Map<std::string, bool>> answer) {
        if (!callback) {
            return;
        }
        // A failed query and an answer that leaves the id out both count as not a friend, so the
        // callback cannot tell these cases from a real no.
        const bool* both = answer ? answer->find(id) : nullptr;
        callback(both != nullptr && *both);
    });
}

// Searching

const List<Shared<IMUserInfo>>& UIFriendAddViewModel::SearchCollection() const {
    // The method returns a reference, so the empty list has to outlive the call; a temporary would
    // be gone before the caller read it.
    static const List<Shared<IMUserInfo>> kNone;
    return friends() ? friends()->AddFriendSearchCollection.GetList() : kNone;
}

// Two queries run one after the other: the first finds the users, the second tells which of them
// are friends already. What is left goes into FriendMgr, and the window draws it when the update
// for FriendSearchInfo arrives.
void UIFriendAddViewModel::SendSearch(const std::string& searchStr) {
    logInfo("向SDK发送搜索好友信息！searchStr=" + searchStr);
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->QuerySearchUserInfos(searchStr, [](List<Shared<IMUserInfo>> found) {
            ExcludeCantAddFriend(std::move(found), [](List<Shared<IMUserInfo>> kept) {
                // The friend data is fetched again here, since the answers may come well after the
                // search was sent.
                if (FriendMgr* data = friends()) {
                    data->SetAddSearchFriends(kept);
                }
            });
        });
    }
}

// Drops friends, blocked players and the user's own entry from a search result. Of the ids 7, 8, 9
// and 10, with 7 a friend, 8 blocked and 9 the user's own, 10 is kept. The entries must not be
// empty, because their UID is read directly.
void UIFriendAddViewModel::ExcludeCantAddFriend(List<Shared<IMUserInfo>> list,
                                                std::function<void(List<Shared<IMUserInfo>>)> callback) {
    // An empty result is passed on without a query, so that a search without hits still replaces
    // the earlier results.
    if (list.empty()) {
        callback(std::move(list));
        return;
    }
    List<std::string> ids;
    for (const Shared<IMUserInfo>& user : list) {
        ids.add(user->UID);
    }
    const Ref<FriendSDKAgent> agent = friendAgent();
    if (!agent) {
        callback({});
        return;
    }
    // The lambda keeps its own copy of the list, which holds the users until the answer comes.
    agent->QueryIsFriend(ids, [list, callback](std::optional<Map<std::string, bool>> answer) {
        List<Shared<IMUserInfo>> kept;
        // When the query fails nothing is kept: without an answer it is unknown who is a friend,
        // so the search shows no one.
        if (answer) {
            const std::string myId = UIFriendAddUserByInputViewModel::GetMyId();
            for (const Shared<IMUserInfo>& user : list) {
                // An id missing from the answer counts as not a friend and can stay in the
                // results.
                const bool* both = answer->find(user->UID);
                const bool isFriend = both != nullptr && *both;
                if (!isFriend && !UIFriendAddUserByInputViewModel::IsInBlackList(user->UID) && user->UID != myId) {
                    kept.add(user);
                }
            }
        }
        callback(std::move(kept));
    });
}

void UIFriendAddViewModel::SendAddFriend(const std::string& uid) {
    sendFriendRequest(uid);
}

bool UIFriendAddItem::CheckRequire() {
    return allPresent({CheckNullReference(AvatarLoader, "AvatarLoader"), CheckNullReference(TextName, "TextName"),
                       CheckNullReference(TextID, "TextID"), CheckNullReference(BtnAdd, "BtnAdd")});
}

// A click sends the request without checking for friends, blocked players or the own id, since
// ExcludeCantAddFriend has taken those out of the search results.
void UIFriendAddItem::AddEventListeners() {
    const Ref<UIFriendAddItem> self(this);
    BtnAdd->onClick.add([self] {
        if (self && self->winViewModel && self->UserInfo) {
            self->winViewModel->SendAddFriend(self->UserInfo->UID);
            showSocialToast(fixedText("SocialRequestSentPlain"));
        }
    });
}

void UIFriendAddItem::RemoveEventListeners() {
    BtnAdd->onClick.clear();
}

// Stores the user and the view model but draws nothing; RefreshUI has to follow for the row to
// show them.
void UIFriendAddItem::SetInfo(Shared<IMUserInfo> user, Shared<UIFriendAddViewModel> viewModel) {
    UserInfo = std::move(user);
    winViewModel = std::move(viewModel);
}

void UIFriendAddItem::RefreshUI() {
    showUser(UserInfo, TextName, TextID, AvatarLoader);
}

UIWindowId UIFriendAddWindow::WindowId() const {
    return UIWindowId::UIFriendAddWindow;
}

bool UIFriendAddWindow::CheckRequire() {
    return allPresent({CheckNullReference(TextTitle, "TextTitle"), CheckNullReference(SearchInput, "SearchInput"),
                       CheckNullReference(BtnSearch, "BtnSearch"), CheckNullReference(BtnClose, "BtnClose"),
                       CheckNullReference(ListContainer, "ListContainer"),
                       checkNullReference(*this, FriendAddItem != nullptr, "FriendAddItem")});
}

void UIFriendAddWindow::AddEventListeners() {
    const Ref<UIFriendAddWindow> self(this);
    BtnClose->onClick.add([self] {
        if (self) {
            self->Close();
        }
    });
    BtnSearch->onClick.add([self] {
        // An empty field starts no search; other text is passed on as it was typed.
        if (self && self->winViewModel && !self->SearchInput->text().empty()) {
            self->winViewModel->SendSearch(self->SearchInput->text());
        }
    });
    // The subscription is made under this window's pointer, and stopDataUpdates needs the same
    // pointer to end it.
    listenToDataUpdates(this, [self](DataUpdatedEvent& evt) {
        if (self) {
            self->OnDataUpdated(evt);
        }
    });
}

void UIFriendAddWindow::RemoveEventListeners() {
    BtnClose->onClick.clear();
    BtnSearch->onClick.clear();
    stopDataUpdates(this);
}

void UIFriendAddWindow::OnOpen(Shared<Record> data) {
    UIWindowBase::OnOpen(data);
    winViewModel = makeShared<UIFriendAddViewModel>();
    // Needs the view model made just above, since RefreshItems builds no rows without one. It
    // shows whatever results FriendMgr still holds from an earlier search.
    RefreshItems();
    TextTitle->text = Extensions::ToLocalize("#T_ADD_FRIEND");
    if (TextBtnSearch) {
        TextBtnSearch->text = Extensions::ToLocalize("#B_SEARCH");
    }
    SearchInput->placeholder->text = Extensions::ToLocalize("#D_SEARCH_FRIEND_PLACEHOLDER");
}

// Drops the row references and the view model but leaves the row nodes in the container; the next
// RefreshItems clears them.
void UIFriendAddWindow::OnClose() {
    UIWindowBase::OnClose();
    addItems.clear();
    winViewModel = nullptr;
}

// Rebuilds all rows instead of changing single ones. Without a view model it stops after clearing,
// so an update that reaches a closed window leaves the list empty.
void UIFriendAddWindow::RefreshItems() {
    addItems.clear();
    Extensions::ClearChildren(ListContainer);
    if (!winViewModel) {
        return;
    }
    addUserRows(*FriendAddItem, ListContainer, winViewModel->SearchCollection(), winViewModel, addItems);
}

void UIFriendAddWindow::OnDataUpdated(DataUpdatedEvent& evt) {
    logInfo("OnDataUpdated + FriendList");
    // Updates come for other kinds of data too, and the rows are rebuilt just for new search
    // results. The layout follows the rebuild because it has to place the new rows.
    if (evt.ContainsDataMask(DataMask::FriendSearchInfo)) {
        RefreshItems();
        layOut(ListContainer);
    }
}

// Requests received

const List<Shared<IMUserInfo>>* UIFriendRequestViewModel::RequestFriends() const {
    // Points into the list held by FriendMgr, so the result is for immediate use and not for
    // keeping. Null means that there is no friend data, which is different from an empty list.
    return friends() ? &friends()->GetRequestFriendInfos() : nullptr;
}

// The request leaves the local list as soon as the answer is sent, without waiting for the
// service.
void UIFriendRequestViewModel::Accept(const std::string& uid) {
    logInfo("调用SDK,接受好友申请！" + uid);
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->SendAcceptAddRequest(uid);
    }
    if (FriendMgr* data = friends()) {
        data->RemoveFriendRequest(uid);
    }
}

void UIFriendRequestViewModel::Reject(const std::string& uid) {
    logInfo("调用SDK,拒绝好友申请！" + uid);
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->SendRejectAddRequest(uid);
    }
    if (FriendMgr* data = friends()) {
        data->RemoveFriendRequest(uid);
        // Rejecting differs from accepting in this step: the user is also noted in the reject
        // list.
        data->AddUserToRejectList(uid);
    }
}

void UIFriendRequestViewModel::AllAccept() {
    logInfo("调用SDK,全部接受好友申请！");
    FriendMgr* data = friends();
    if (data == nullptr) {
        return;
    }
    // A copy, so that the loop is not disturbed if sending an answer changes the list in
    // FriendMgr.
    const List<Shared<IMUserInfo>> requests = data->GetRequestFriendInfos();
    for (const Shared<IMUserInfo>& user : requests) {
        if (const Ref<FriendSDKAgent> agent = friendAgent()) {
            agent->SendAcceptAddRequest(user->UID);
        }
    }
    // The requests are cleared together after the loop and not one by one as in Accept.
    data->ClearFriendRequests();
}

void UIFriendRequestViewModel::AllReject() {
    logInfo("调用SDK,全部拒绝好友申请！");
    FriendMgr* data = friends();
    if (data == nullptr) {
        return;
    }
    // Copied for the same reason as in AllAccept.
    const List<Shared<IMUserInfo>> requests = data->GetRequestFriendInfos();
    for (const Shared<IMUserInfo>& user : requests) {
        if (const Ref<FriendSDKAgent> agent = friendAgent()) {
            agent->SendRejectAddRequest(user->UID);
        }
        // Stands outside the agent check, so each user is noted as rejected even when there is no
        // agent to send the answer.
        data->AddUserToRejectList(user->UID);
    }
    data->ClearFriendRequests();
}

bool UIFriendRequestItem::CheckRequire() {
    return allPresent({CheckNullReference(AvatarLoader, "AvatarLoader"), CheckNullReference(TextName, "TextName"),
                       CheckNullReference(TextID, "TextID"), CheckNullReference(BtnAccept, "BtnAccept"),
                       CheckNullReference(BtnReject, "BtnReject")});
}

void UIFriendRequestItem::AddEventListeners() {
    const Ref<UIFriendRequestItem> self(this);
    BtnAccept->onClick.add([self] {
        // The network check stands last, so it is made just for a row that has both a user and a
        // view model.
        if (self && self->winViewModel && self->UserInfo && NetworkChecker::CanContinue(true)) {
            self->winViewModel->Accept(self->UserInfo->UID);
        }
    });
    BtnReject->onClick.add([self] {
        if (self && self->winViewModel && self->UserInfo && NetworkChecker::CanContinue(true)) {
            self->winViewModel->Reject(self->UserInfo->UID);
        }
    });
}

void UIFriendRequestItem::RemoveEventListeners() {
    BtnAccept->onClick.clear();
    BtnReject->onClick.clear();
}

void UIFriendRequestItem::SetInfo(Shared<IMUserInfo> user, Shared<UIFriendRequestViewModel> viewModel) {
    UserInfo = std::move(user);
    winViewModel = std::move(viewModel);
}

void UIFriendRequestItem::RefreshUI() {
    showUser(UserInfo, TextName, TextID, AvatarLoader);
}

UIWindowId UIFriendRequestWindow::WindowId() const {
    return UIWindowId::UIFriendRequestWindow;
}

// TextTips is not required, so RefreshTexts tests it before use.
bool UIFriendRequestWindow::CheckRequire() {
    return allPresent({CheckNullReference(ListContainer, "ListContainer"),
                       checkNullReference(*this, FriendRequestItem != nullptr, "FriendRequestItem"),
                       CheckNullReference(BtnClose, "BtnClose"), CheckNullReference(BtnAllAccept, "BtnAllAccept"),
                       CheckNullReference(BtnAllReject, "BtnAllReject"), CheckNullReference(TextTitle, "TextTitle"),
                       CheckNullReference(TextBtnAllAccept, "TextBtnAllAccept"),
                       CheckNullReference(TextBtnAllReject, "TextBtnAllReject")});
}

void UIFriendRequestWindow::AddEventListeners() {
    const Ref<UIFriendRequestWindow> self(this);
    BtnClose->onClick.add([self] {
        if (self) {
            self->Close();
        }
    });
    BtnAllAccept->onClick.add([self] {
        // As with the single rows, nothing is sent or removed from the list unless the network
        // check passes.
        if (self && self->winViewModel && NetworkChecker::CanContinue(true)) {
            self->winViewModel->AllAccept();
        }
    });
    BtnAllReject->onClick.add([self] {
        if (self && self->winViewModel && NetworkChecker::CanContinue(true)) {
            self->winViewModel->AllReject();
        }
    });
    listenToDataUpdates(this, [self](DataUpdatedEvent& evt) {
        if (self) {
            self->OnDataUpdated(evt);
        }
    });
}

void UIFriendRequestWindow::RemoveEventListeners() {
    BtnClose->onClick.clear();
    BtnAllAccept->onClick.clear();
    BtnAllReject->onClick.clear();
    stopDataUpdates(this);
}

void UIFriendRequestWindow::OnOpen(Shared<Record> data) {
    UIWindowBase::OnOpen(data);
    requestItems.clear();
    // Made before RefreshUI, whose parts all read the requests through it and would otherwise show
    // the empty state.
    winViewModel = makeShared<UIFriendRequestViewModel>();
    RefreshUI();
}

void UIFriendRequestWindow::OnClose() {
    requestItems.clear();
    // Without a view model OnDataUpdated ignores further updates until the next opening.
    winViewModel = nullptr;
}

// Each of the three parts reads the requests anew. With none, the hint shows, the list is empty
// and both buttons are hidden; with two, the hint is hidden, two rows stand in the list and both
// buttons show.
void UIFriendRequestWindow::RefreshUI() {
    RefreshTexts();
    RefreshItems();
    RefreshButtons();
}

void UIFriendRequestWindow::RefreshTexts() {
    const List<Shared<IMUserInfo>>* requests = winViewModel ? winViewModel->RequestFriends() : nullptr;
    TextTitle->text = Extensions::ToLocalize("#T_FRIEND_REQUEST");
    if (TextTips) {
        TextTips->text = Extensions::ToLocalize("#D_EMPTY_REQUEST");
        // Missing friend data is treated like an empty list, so the hint shows in both cases.
        TextTips->node()->setActive(requests == nullptr || requests->size() < 1);
    }
    TextBtnAllAccept->text = Extensions::ToLocalize("#B_FRIEND_ALL_ACCEPT");
    TextBtnAllReject->text = Extensions::ToLocalize("#B_FRIEND_ALL_REJECT");
}

void UIFriendRequestWindow::RefreshItems() {
    requestItems.clear();
    Extensions::ClearChildren(ListContainer);
    const List<Shared<IMUserInfo>>* requests = winViewModel ? winViewModel->RequestFriends() : nullptr;
    if (requests != nullptr) {
        addUserRows(*FriendRequestItem, ListContainer, *requests, winViewModel, requestItems);
    }
    // Runs even when no rows were added, so the container also shrinks back after the last request
    // has gone.
    layOut(ListContainer);
}

void UIFriendRequestWindow::RefreshButtons() {
    const List<Shared<IMUserInfo>>* requests = winViewModel ? winViewModel->RequestFriends() : nullptr;
    // Accepting or rejecting all makes sense with at least one request, so both buttons follow the
    // same flag.
    const bool any = requests != nullptr && requests->size() > 0;
    BtnAllAccept->node()->setActive(any);
    BtnAllReject->node()->setActive(any);
}

void UIFriendRequestWindow::OnDataUpdated(DataUpdatedEvent& evt) {
    // Answering a request changes the title area and the buttons as well as the rows, so the whole
    // window is refreshed and not the list alone.
    if (winViewModel && evt.ContainsDataMask(DataMask::FriendRequestInfo)) {
        RefreshUI();
    }
}

}  // namespace gorvanth
