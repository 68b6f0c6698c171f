/*
 * Drives the chat window and the window that offers an invitation. Clicks go from the widgets to a
 * view model, which calls the SDK agents and changes the shared chat records; the window redraws
 * partners, selection, messages and input row from those records when a data update arrives. Each
 * opening makes a new view model, and answers that come later hold it weakly or test the window
 * again before touching it. An invitation taken from a chat bubble and one taken from the
 * invitation window both end in acceptInvitation.
 */
#include "social/ui_chat.h"

#include <algorithm>

#include "core/game_controller.h"
#include "engine/ui/ui.h"
#include "menus/menu_gui.h"
#include "net/multi_play_manager.h"
#include "net/network_checker.h"
#include "platform/text_checker7152.h"
#include "social/biz_message.h"
#include "social/chat_mgr.h"
#include "social/chat_sdk_agent.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/friend_sdk_agent.h"
#include "social/im_records.h"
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

using social_core::chatAgent;
using social_core::chats;
using social_core::friendAgent;
using social_core::friends;

// The theme is tested before GetStateColor is called; without one, every state is drawn in white.
Color stateColor(const IMUserInfo& user) {
    return CoreEntry::Config && CoreEntry::Config->themeConfig ? user.GetStateColor() : Color::white();
}

}  // namespace

// View model

Shared<IMUserInfo> UIChatViewModel::MyInfo() const {
    return friends() ? friends()->MyInfo : nullptr;
}

Shared<ChatInfo> UIChatViewModel::CurrentChatInfo() const {
    return chats() ? chats()->CurrentChatInfo : nullptr;
}

// Null both when no chat is current and when the current chat has no TargetInfo, so one test by
// the caller covers both cases.
Shared<IMUserInfo> UIChatViewModel::TargetFriend() const {
    const Shared<ChatInfo> chat = CurrentChatInfo();
    return chat ? chat->TargetInfo : nullptr;
}

bool UIChatViewModel::HasChatTarget() const {
    return static_cast<bool>(TargetFriend());
}

// Rebuilds the list on each call and returns a reference to the model's own member, so a second
// call changes what an earlier caller is still reading. Chats without a TargetInfo are left out,
// so a position here need not match the position in ChatInfos.
const List<Shared<IMUserInfo>>& UIChatViewModel::GetLatestChatFriendInfos() {
    latestChatFriendInfos.clear();
    if (chats() != nullptr) {
        for (const Shared<ChatInfo>& chat : chats()->ChatInfos) {
            if (chat->TargetInfo) {
                latestChatFriendInfos.add(chat->TargetInfo);
            }
        }
    }
    return latestChatFriendInfos;
}

// The chat is added first, then made current, then reported as read. A missing agent skips the
// first and last steps, and a missing chat manager skips the middle one.
void UIChatViewModel::SelectChatTarget(const std::string& targetUID) {
    logInfo("选择聊天对象! UID=" + targetUID);
    const Ref<ChatSDKAgent> agent = chatAgent();
    if (agent) {
        agent->AddChat(targetUID);
    }
    if (chats() != nullptr) {
        chats()->SetCurrentChatInfo(targetUID);
    }
    if (agent) {
        agent->MsgReportReaded(targetUID);
    }
}

void UIChatViewModel::RemoveChatTarget(const std::string& targetUID) {
    logInfo("移除聊天对象! UID=" + targetUID);
    // Read before the removal, because TargetFriend looks at the current chat and could no longer
    // tell afterwards whether the removed partner was the selected one.
    const Shared<IMUserInfo> current = TargetFriend();
    const bool wasCurrent = current && current->UID == targetUID;
    if (chats() != nullptr) {
        chats()->RemoveChatInfo(targetUID);
    }
    // Another partner is chosen only if the selected one went. With A, B and C listed and C
    // selected, removing C selects B, the last one left, while removing A keeps C.
    if (wasCurrent) {
        TryResetChatTarget();
    }
    // The list is built anew, so it no longer holds the removed partner. When nobody is left,
    // there is nothing to talk to and the window is told to close.
    if (GetLatestChatFriendInfos().empty()) {
        CloseChatCmd();
    }
}

void UIChatViewModel::TryResetChatTarget() {
    const List<Shared<IMUserInfo>>& partners = GetLatestChatFriendInfos();
    if (!partners.empty()) {
        SelectChatTarget(partners.last()->UID);
    }
}

// Runs on opening and again on each chat update, so lines that arrive while the talk is on screen
// are reported as read too.
void UIChatViewModel::SetCurrentChatInfoMsgReportReaded() {
    const Shared<IMUserInfo> target = TargetFriend();
    if (target && chatAgent()) {
        chatAgent()->MsgReportReaded(target->UID);
    }
}

void UIChatViewModel::OnChatDataUpdated() {
    SetCurrentChatInfoMsgReportReaded();
}

void UIChatViewModel::SendMessage(const std::string& msg, std::function<void(bool)> callback) {
    const Shared<IMUserInfo> target = TargetFriend();
    if (!target) {
        showSocialToast(fixedText("SocialNobodyToSendTo"));
        if (callback) {
            callback(false);
        }
        return;
    }
    logInfo("调用SDK发送消息！发送目标uid=" + target->UID + " msg=" + msg);
    const Ref<ChatSDKAgent> agent = chatAgent();
    if (!agent) {
        return;
    }
    const Shared<IMUserInfo> me = MyInfo();
    // The ids are copied now, since the answer comes later: by then another partner may be
    // selected, and the line must still be filed under the one it was written to.
    const std::string myId = me ? me->UID : std::string();
    const std::string partnerId = target->UID;
    // Held weakly, so that a send still under way does not keep the model alive.
    const Weak<UIChatViewModel> weak(this);
    agent->SendMessage(partnerId, myId, msg, [weak, partnerId, myId, msg, callback](bool success) {
        const Shared<UIChatViewModel> model = weak.lock();
        // The sent line is added to the chat here, from the text that was sent, and only while the
        // model lives and some partner is selected. The caller's callback gets the result
        // regardless of this test.
        if (success && model && model->HasChatTarget()) {
            if (const Ref<ChatSDKAgent> sender = chatAgent()) {
                sender->AddNewMsgToChatInfo(partnerId, myId, msg, sender->GetServerTime(), true, {});
            }
        }
        if (callback) {
            callback(success);
        }
    });
}

// The pop-up closes when the send reports back, whether it succeeded or not. With no partner
// selected, SendMessage reports false at once, so the pop-up closes then as well.
void UIChatViewModel::SendShortMessage(ShortMessageType type) {
    const Weak<UIChatViewModel> weak(this);
    SendMessage(GetShortMessage(type), [weak](bool /*success*/) {
        if (const Shared<UIChatViewModel> model = weak.lock()) {
            model->CloseShortMessagePopUpCmd();
        }
    });
}

// An empty text when no quick messages are configured; GetShortMessageConfigs then gives an empty
// list, so the pop-up has no rows.
std::string UIChatViewModel::GetShortMessage(ShortMessageType type) {
    return CoreEntry::Config && CoreEntry::Config->shortMessageConfig
               ? CoreEntry::Config->shortMessageConfig->GetMessageByShortMessageType(type)
               : std::string();
}

List<ShortMessageItemConfig> UIChatViewModel::GetShortMessageConfigs() {
    return CoreEntry::Config && CoreEntry::Config->shortMessageConfig
               ? CoreEntry::Config->shortMessageConfig->ItemConfigs
               : List<ShortMessageItemConfig>();
}

void UIChatViewModel::SendBlackTarget() {
    const Shared<IMUserInfo> target = TargetFriend();
    if (!target) {
        return;
    }
    logInfo("调用SDK拉黑消息！uid=" + target->UID);
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->SendBlackFriendRequest(target->UID);
    }
}

void UIChatViewModel::QueryIsMyFriend(const std::string& uid,
                                      std::function<void(std::optional<Map<std::string, bool>>)> callback) {
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->QueryIsFriend({uid}, std::move(callback));
    }
}

// Drops only the selection; the chat and its messages stay in ChatInfos.
void UIChatViewModel::ClearCurrentChatInfo() {
    if (chats() != nullptr) {
        chats()->CurrentChatInfo = nullptr;
    }
}

// Zero stands for no user, no chat manager and a partner without a chat, so the caller can show
// the number without further tests.
int UIChatViewModel::GetChatUnreadMessageCount(const Shared<IMUserInfo>& userInfo) const {
    if (!userInfo || chats() == nullptr) {
        return 0;
    }
    const Shared<ChatInfo> chat = chats()->GetChatInfo(userInfo->UID);
    return chat ? chat->UnreadMessageCount : 0;
}

std::string UIChatViewModel::GetUnreadMessageCountString(int count) {
    return unreadCountString(count);
}

std::string UIChatViewModel::GetMessageShowString(std::string_view message) {
    return BizMessageManager::GetBizMessageShowString(message);
}

// No waiting handlers are passed, because the chat has no waiting mask. The last argument also
// closes the invitation window, which may be open on top with its own countdown.
void UIChatViewModel::AcceptInvite(const SendInviteMessage& sendInviteMessage) {
    acceptInvitation(sendInviteMessage.SenderPersonaId, sendInviteMessage.SenderName, sendInviteMessage.RoomId,
                     sendInviteMessage.RoomPassword, sendInviteMessage.Version, {}, {}, true);
}

// Checks the version, opens the waiting mask, answers the inviter, looks for the room and closes
// the social windows, in that order. An invitation that cannot be accepted ends at the toast,
// before anything is sent or closed. The join does not wait for the answer to be sent.
void acceptInvitation(const std::string& senderUid, const std::string& senderName, const std::string& roomUid,
                      const std::string& roomPassword, const std::string& version, std::function<void()> openWaiting,
                      std::function<void(bool)> sentHandler, bool fromBubble) {
    logInfo("接受邀请！senderUid=" + senderUid + " senderName=" + senderName + " roomUid=" + roomUid +
            " version=" + version);
    const auto [can, message] = BizMessageManager::CanAcceptInvite(version);
    if (!can) {
        showSocialToast(message);
        return;
    }
    // Opened before the answer is sent, because sentHandler closes the mask again and could
    // otherwise run first and leave the mask standing.
    if (openWaiting) {
        openWaiting();
    }
    const Shared<IMUserInfo> me = friends() ? friends()->MyInfo : nullptr;
    if (CoreEntry::Manager && CoreEntry::Manager->BizMessageMgr) {
        CoreEntry::Manager->BizMessageMgr->SendAcceptInviteMessage(
            senderUid, makeShared<AcceptInviteMessage>(me ? me->Name : std::string(), me ? me->UID : std::string()),
            std::move(sentHandler));
    }
    // The password is copied into the handler, since the room is found later, when this function's
    // arguments may be gone.
    if (const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance()) {
        rooms->Try2JoinFriendMatch(
            roomUid, [roomPassword](const RelayRoom& room) { BizMessageManager::JoinInvitedRoom(room, roomPassword); });
    }
    if (const Ref<UIComponent> ui = CoreEntry::UI) {
        for (const UIWindowId window :
             {UIWindowId::UIFriendListWindow, UIWindowId::UIChatWindow, UIWindowId::UIRenameWindow,
              UIWindowId::UISelectAvatarWindow, UIWindowId::UIFriendAddUserByInputWindow,
              UIWindowId::UIFriendRequestWindow, UIWindowId::UIConfirmWindow}) {
            ui->CloseWindow(window);
        }
        // Only the bubble's path needs this: the invitation window closes itself in its own button
        // handler after AcceptInvite returns.
        if (fromBubble) {
            ui->CloseWindow(UIWindowId::UIAcceptInviteWindow);
        }
    }
}

std::string blockQuestion(const std::string& name) {
    return fixedText("SocialBlockQuestion", {name});
}

// Window

UIWindowId UIChatWindow::WindowId() const {
    return UIWindowId::UIChatWindow;
}

// The checks are all evaluated before allPresent sees them, so one missing part does not keep the
// others from being checked. BtnBlack, BtnClose and ChatTargetItem are not required; code that
// uses them has to test them first.
bool UIChatWindow::CheckRequire() {
    return allPresent({CheckNullReference(TextTitle, "TextTitle"), CheckNullReference(TextTargetName, "TextTargetName"),
                       CheckNullReference(TextBtnSend, "TextBtnSend"), CheckNullReference(TextBtnShort, "TextBtnShort"),
                       CheckNullReference(TextBtnBlack, "TextBtnBlack"), CheckNullReference(InputField, "InputField"),
                       CheckNullReference(TargetListContainer, "TargetListContainer"),
                       CheckNullReference(ChatMessageList, "ChatMessageList"), CheckNullReference(BtnShort, "BtnShort"),
                       CheckNullReference(BtnSend, "BtnSend"), CheckNullReference(TextInvalid, "TextInvalid"),
                       CheckNullReference(BottomBtnGroup, "BottomBtnGroup"),
                       CheckNullReference(ChatShortMessagePopUp, "ChatShortMessagePopUp")});
}

void UIChatWindow::OnStart() {
    ChatShortMessagePopUp->Hide();
}

void UIChatWindow::AddEventListeners() {
    const Ref<UIChatWindow> self(this);
    BtnSend->onClick.add(onOwner(self, &UIChatWindow::OnClickSend));
    BtnShort->onClick.add(onOwner(self, &UIChatWindow::OnClickShort));
    if (BtnBlack) {
        BtnBlack->onClick.add(onOwner(self, &UIChatWindow::OnClickBlack));
    }
    if (BtnClose) {
        BtnClose->onClick.add([self] {
            if (self) {
                // Leaving by this button leads back to the friend list, whereas CloseChatCmd
                // closes the window and opens nothing.
                self->Close();
                CoreEntry::UI->OpenWindow(UIWindowId::UIFriendListWindow);
            }
        });
    }
    listenToDataUpdates(this, [self](DataUpdatedEvent& evt) {
        if (self) {
            self->OnDataUpdated(evt);
        }
    });
}

// clear() empties the whole click list of a button, so a handler added by other code would go as
// well. The optional buttons are tested here just as when the handlers were added.
void UIChatWindow::RemoveEventListeners() {
    BtnSend->onClick.clear();
    BtnShort->onClick.clear();
    if (BtnBlack) {
        BtnBlack->onClick.clear();
    }
    if (BtnClose) {
        BtnClose->onClick.clear();
    }
    stopDataUpdates(this);
}

void UIChatWindow::OnOpen(Shared<Record> data) {
    UIWindowBase::OnOpen(data);
    // A new model for each opening; its commands start without listeners, so the two added below
    // are the only ones and do not pile up over repeated openings.
    winViewModel = makeShared<UIChatViewModel>();
    const Ref<UIChatWindow> self(this);
    winViewModel->CloseShortMessagePopUpCmd.add([self] {
        if (self) {
            self->ChatShortMessagePopUp->Hide();
        }
    });
    winViewModel->CloseChatCmd.add([self] {
        if (self) {
            self->Close();
        }
    });
    winViewModel->SetCurrentChatInfoMsgReportReaded();
    RefreshTexts();
    RefreshTargets();
    // False, because RefreshTexts has just written the partner's name.
    RefreshSelect(false);
    RefreshMessages();
    RefreshInputRow();
    // The model must be set before the rows are built: RefreshItems hands each row the model the
    // pop-up holds at that moment, which would otherwise be the one of the previous opening.
    ChatShortMessagePopUp->SetInfo(winViewModel);
    ChatShortMessagePopUp->RefreshItems();
    ChatShortMessagePopUp->Hide();
}

void UIChatWindow::OnClose() {
    chatTargetItems.clear();
    if (winViewModel) {
        // The commands are emptied before the model is let go, because rows and bubbles still hold
        // it. Without this, a late answer through the old model could hide the pop-up or close the
        // window after it has been opened again.
        winViewModel->CloseShortMessagePopUpCmd.clear();
        winViewModel->CloseChatCmd.clear();
        // Has to come before the model is released, as the call goes through it.
        winViewModel->ClearCurrentChatInfo();
        winViewModel = nullptr;
    }
    InputField->setText("", Notify::No);
}

void UIChatWindow::RefreshTexts() {
    InputField->characterLimit = kMessageLimit;
    const Shared<IMUserInfo> target = winViewModel ? winViewModel->TargetFriend() : nullptr;
    TextTargetName->text = target ? target->Name : std::string();
    TextTitle->text = Extensions::ToLocalize("#T_CHAT");
    TextBtnBlack->text = Extensions::ToLocalize("#B_BLACK");
    TextBtnSend->text = Extensions::ToLocalize("#B_SEND");
    TextBtnShort->text = Extensions::ToLocalize("#B_SHORT_SEND");
    TextInvalid->text = Extensions::ToLocalize("#D_NOT_YOUR_FRIEND");
    InputField->placeholder->text = Extensions::ToLocalize("#D_CHAT_PLACEHOLDER");
}

// Builds all rows anew instead of matching old ones to partners. The item list is emptied together
// with the nodes, so that RefreshSelect does not reach into destroyed rows.
void UIChatWindow::RefreshTargets() {
    Extensions::ClearChildren(TargetListContainer);
    chatTargetItems.clear();
    if (!winViewModel || ChatTargetItem == nullptr) {
        return;
    }
    // The loop walks the model's own list. Nothing inside it may call GetLatestChatFriendInfos
    // again, which would clear the list in the middle of the walk.
    for (const Shared<IMUserInfo>& partner : winViewModel->GetLatestChatFriendInfos()) {
        const Ref<Node> entry = instantiate(*ChatTargetItem, {.parent = TargetListContainer});
        // Switched on explicitly, so the template itself may be kept inactive.
        entry->setActive(true);
        const Ref<UIChatTargetItem> item = entry->get<UIChatTargetItem>();
        item->SetInfo(partner, winViewModel);
        item->RefreshUI();
        chatTargetItems.add(item);
    }
}

void UIChatWindow::RefreshSelect(bool logIt) {
    const Shared<IMUserInfo> target = winViewModel ? winViewModel->TargetFriend() : nullptr;
    for (const Ref<UIChatTargetItem>& item : chatTargetItems) {
        // Compared by UID, not by pointer, so a row still matches if the partner's record has been
        // replaced by a new object. With no partner selected, every highlight goes off.
        const bool selected = target && item->targetInfo && item->targetInfo->UID == target->UID;
        item->SelectBg->setActive(selected);
        if (selected && logIt) {
            logInfo("刷新选择目标！item => " + target->UID);
        }
    }
    // The flag governs more than the log: it also rewrites the name above the talk, which has to
    // follow the selection after an update.
    if (logIt) {
        TextTargetName->text = target ? target->Name : std::string();
    }
}

void UIChatWindow::RefreshMessages() {
    if (!winViewModel || !winViewModel->HasChatTarget()) {
        return;
    }
    const Shared<IMUserInfo> me = winViewModel->MyInfo();
    ChatMessageList->SetInfo(me ? me->UID : std::string(), winViewModel->CurrentChatInfo(), winViewModel);
}

// Without a partner the row is switched off at once. Otherwise it stays as it is until the friend
// query answers, and the answer decides.
void UIChatWindow::RefreshInputRow() {
    const Shared<IMUserInfo> target = winViewModel ? winViewModel->TargetFriend() : nullptr;
    if (!target) {
        SetInputRowEnabled(false);
        return;
    }
    const Ref<UIChatWindow> self(this);
    const std::string uid = target->UID;
    UIChatViewModel::QueryIsMyFriend(uid, [self, uid](std::optional<Map<std::string, bool>> answer) {
        // The answer can come after the window has closed, when the model is already gone. An
        // absent answer says nothing about the friendship, so the row is left alone.
        if (!answer || !self || !self->winViewModel || !self->winViewModel->HasChatTarget()) {
            return;
        }
        // A UID missing from the answer counts as no friend. Asked about "7", an answer of {"7":
        // true} opens the row; {"7": false} and an empty map both close it.
        const bool* both = answer->find(uid);
        self->SetInputRowEnabled(both != nullptr && *both);
    });
}

// The input row and the notice that the partner is no friend replace each other, so exactly one of
// them is active.
void UIChatWindow::SetInputRowEnabled(bool enabled) {
    InputField->node()->setActive(enabled);
    BottomBtnGroup->setActive(enabled);
    if (BtnBlack) {
        BtnBlack->node()->setActive(enabled);
    }
    TextInvalid->node()->setActive(!enabled);
    if (!enabled) {
        // The pop-up's rows send messages by themselves, so it must not stay open once the input
        // row is gone.
        ChatShortMessagePopUp->Hide();
    }
}

void UIChatWindow::OnDataUpdated(DataUpdatedEvent& evt) {
    if (!winViewModel) {
        return;
    }
    const bool chat = evt.ContainsDataMask(DataMask::ChatInfo);
    // Friend list changes matter here too, since names, states and the friendship itself are
    // shown. An update that carries neither mask leaves the window untouched.
    if (!chat && !evt.ContainsDataMask(DataMask::FriendListInfo)) {
        return;
    }
    RefreshTargets();
    RefreshSelect(true);
    // Laid out after the rows have been rebuilt, so that the new ones are counted.
    layOut(TargetListContainer);
    RefreshMessages();
    RefreshInputRow();
    // Only a chat update can bring new lines to report as read. The model is tested again because
    // the steps above could have led to the window closing.
    if (chat && winViewModel) {
        winViewModel->OnChatDataUpdated();
    }
}

void UIChatWindow::OnClickSend() {
    if (!NetworkChecker::CanContinue(true)) {
        return;
    }
    const std::string typed = InputField->text();
    // An empty text and one of blanks and line breaks alone, such as " \n", are both turned away
    // and stay in the field. Other text is not trimmed: " hi " goes to the filter with its blanks.
    if (typed.find_first_not_of(" \t\r\n") == std::string::npos) {
        showSocialToast(fixedText("SocialEmptyMessage"));
        return;
    }
    const Ref<UIChatWindow> self(this);
    TextChecker7152::Instance()->DoCheck(
        typed,
        [self](std::optional<std::string> filtered, bool /*passed*/) {
            // The passed flag is not used: whatever text the filter hands back is what gets sent,
            // and only a missing text stops the message.
            if (self) {
                self->OnFiltered(std::move(filtered));
            }
        },
        std::string(TextChecker7152::kMask), false);
}

void UIChatWindow::OnFiltered(std::optional<std::string> filtered) {
    if (!filtered) {
        // The filter could not be reached: the typed text stays for another try, and nothing is sent.
        showSocialToast(fixedText("SocialTextCheckFailed"));
        return;
    }
    if (winViewModel) {
        winViewModel->SendMessage(*filtered, {});
    }
    // Emptied as soon as the message is handed over, without waiting for the result of the send.
    InputField->setText("", Notify::No);
}

void UIChatWindow::OnClickShort() {
    if (NetworkChecker::CanContinue(true)) {
        ChatShortMessagePopUp->Show();
    }
}

void UIChatWindow::OnClickBlack() {
    const Shared<IMUserInfo> target = winViewModel ? winViewModel->TargetFriend() : nullptr;
    if (!target) {
        return;
    }
    // The question can outlive the window, so the model is held weakly; if it is gone when Yes is
    // pressed, nothing is blocked.
    const Weak<UIChatViewModel> weak = winViewModel;
    UIExtension::ShowConfirm(
        CoreEntry::UI, 2, fixedText("SocialNotice"), blockQuestion(target->Name),
        [weak] {
            if (const Shared<UIChatViewModel> model = weak.lock()) {
                model->SendBlackTarget();
            }
        },
        [] { logInfo("取消拉黑!"); }, TextAlignment::Left, true);
}

// Partners

bool UIChatTargetItem::CheckRequire() {
    return allPresent({CheckNullReference(SelectBg, "SelectBg"), CheckNullReference(TextName, "TextName"),
                       CheckNullReference(TextState, "TextState"), CheckNullReference(AvatarLoader, "AvatarLoader"),
                       CheckNullReference(BtnSelect, "BtnSelect"), CheckNullReference(BtnClose, "BtnClose"),
                       CheckNullReference(ImgState, "ImgState"), CheckNullReference(Red, "Red"),
                       CheckNullReference(TextRed, "TextRed")});
}

// The handlers change only the model and the shared records. They do not redraw the rows; that
// happens in the window's OnDataUpdated.
void UIChatTargetItem::AddEventListeners() {
    const Ref<UIChatTargetItem> self(this);
    BtnSelect->onClick.add([self] {
        if (self && self->winViewModel && self->targetInfo) {
            self->winViewModel->SelectChatTarget(self->targetInfo->UID);
        }
    });
    BtnClose->onClick.add([self] {
        if (self && self->winViewModel && self->targetInfo) {
            self->winViewModel->RemoveChatTarget(self->targetInfo->UID);
        }
    });
}

void UIChatTargetItem::RemoveEventListeners() {
    BtnSelect->onClick.clear();
    BtnClose->onClick.clear();
}

// Only stores the two references. RefreshUI has to follow before the row shows the new partner.
void UIChatTargetItem::SetInfo(Shared<IMUserInfo> user, Shared<UIChatViewModel> viewModel) {
    targetInfo = std::move(user);
    winViewModel = std::move(viewModel);
}

void UIChatTargetItem::RefreshUI() {
    if (!targetInfo) {
        return;
    }
    TextName->text = targetInfo->Name;
    AvatarLoader->SetIconByIndex(targetInfo->AvatarIndex);
    TextState->text = targetInfo->GetStateString();
    const Color color = stateColor(*targetInfo);
    TextState->color = color;
    ImgState->color = color;
    // Without a model the count is zero, and zero hides the red mark, so the text written to it
    // below does not show.
    const int unread = winViewModel ? winViewModel->GetChatUnreadMessageCount(targetInfo) : 0;
    Red->setActive(unread > 0);
    TextRed->text = UIChatViewModel::GetUnreadMessageCountString(unread);
}

// Messages

bool UIChatMessageList::CheckRequire() {
    return allPresent({CheckNullReference(Scroller, "Scroller"), CheckNullReference(TextTemplate, "TextTemplate")});
}

void UIChatMessageList::OnStart() {
    Scroller->setSource(Ref<Component>(this));
    // This label is never shown; it serves GetCellViewSize as a ruler for the height of a text.
    TextTemplate->node()->setActive(false);
}

void UIChatMessageList::SetInfo(std::string ownId, Shared<ChatInfo> chat, Shared<UIChatViewModel> viewModel) {
    myId = std::move(ownId);
    chatInfo = std::move(chat);
    chatViewModel = std::move(viewModel);
    // Set here as well as in OnStart, so a list filled before OnStart has run still finds its
    // source. The fields above must be in place first, because the reload asks this object for
    // counts, heights and cells.
    Scroller->setSource(Ref<Component>(this));
    if (const Ref<ScrollView> view = Scroller->scrollView(); view && view->content) {
        view->content->setPivot({0, 0});
    }
    Scroller->reload(1);
}

// Zero cells without a chat. GetCellViewSize and GetCellView rely on this: they use chatInfo
// without testing it, as they are asked only about indexes below this count.
int UIChatMessageList::GetNumberOfCells(Ref<RecyclingList> /*listView*/) {
    return chatInfo ? chatInfo->MessageInfos.size() : 0;
}

float UIChatMessageList::GetCellViewSize(Ref<RecyclingList> /*listView*/, int dataIndex) {
    const ChatMessageInfo& message = *chatInfo->MessageInfos[dataIndex];
    if (message.BizMessageCode == BizMessageCode::SendInvite) {
        return kInviteCellHeight;
    }
    if (message.BizMessageCode != BizMessageCode::None) {
        // The other game messages a history holds (join requests, their answers, accepted invitations) have hidden
        // cells, which would otherwise stand as empty space in the talk.
        return 0;
    }
    // Measures the same string the bubble will show, not the raw message, so the height fits what
    // is drawn. If the padding were 30, a text 40 high would give a cell of 70, and an empty text
    // measuring 0 would still give 30.
    TextTemplate->text = UIChatViewModel::GetMessageShowString(message.Message);
    return std::max(kCellPadding, TextTemplate->preferredHeight(kMeasureWidth) + kCellPadding);
}

// The raw message's sender decides when there is one. With my id "7", a raw sender "7" makes the
// line mine even if SpeakerInfo names "9". Only without a raw message does the speaker count, and
// with neither the line is not mine.
bool UIChatMessageList::IsMine(const ChatMessageInfo& message) const {
    if (message.MessageRaw) {
        return myId == message.MessageRaw->sender;
    }
    return message.SpeakerInfo && myId == message.SpeakerInfo->UID;
}

Ref<ListCell> UIChatMessageList::GetCellView(Ref<RecyclingList> listView, int dataIndex, int /*cellIndex*/) {
    const Shared<ChatMessageInfo> message = chatInfo->MessageInfos[dataIndex];
    const bool mine = IsMine(*message);
    // These cases must stay in step with GetCellViewSize: an invitation has a full cell, any other
    // game message a cell of no height. The list expects a cell for each index, so the latter
    // still gets one, hidden.
    if (message->BizMessageCode != BizMessageCode::None) {
        const Ref<ListCell> cell = listView->takeCell(*ChatMessageInviteItem);
        const Ref<UIChatInviteMessageItem> invite = cell.as<UIChatInviteMessageItem>();
        if (message->BizMessageCode == BizMessageCode::SendInvite) {
            // Cells are reused, so one hidden earlier for another game message must be shown
            // again.
            invite->Show();
            invite->SetInfo(mine, message, chatViewModel);
        } else {
            invite->Hide();
        }
        return cell;
    }
    // My lines and the partner's come from different templates, so a reused cell is already of the
    // right side.
    const Ref<ListCell> cell = listView->takeCell(mine ? *ChatMessageSelfItem : *ChatMessageOtherItem);
    const Ref<UIChatMessageItem> item = cell.as<UIChatMessageItem>();
    item->Show();
    item->SetInfo(mine, message, chatViewModel);
    return cell;
}

namespace {

// A plain line's bubble and an invitation's share their parts and how they show who wrote the line and what it says.

template <class Bubble>
bool bubblePartsPresent(Bubble& bubble) {
    return allPresent({bubble.CheckNullReference(bubble.AvatarLoader, "AvatarLoader"),
                       bubble.CheckNullReference(bubble.TextName, "TextName"),
                       bubble.CheckNullReference(bubble.ChatBg, "ChatBg"),
                       bubble.CheckNullReference(bubble.TextMessage, "TextMessage")});
}

template <class Bubble>
void takeLine(Bubble& bubble, bool mine, Shared<ChatMessageInfo> message, Shared<UIChatViewModel> viewModel) {
    bubble.isMe = mine;
    bubble.messageInfo = std::move(message);
    // Read from the bubble's own field, because the message argument has just been moved from and
    // is empty.
    bubble.speakerInfo = bubble.messageInfo->SpeakerInfo;
    bubble.chatViewModel = std::move(viewModel);
}

/// The writer's avatar and name, and the line's text. A line is shown under my own record when it is mine, since a
/// history read back from the server names the partner as the speaker of every line, mine too; otherwise under its
/// speaker.
template <class Bubble>
void showWriterAndText(Bubble& bubble) {
    // Null when the line is not mine or my record cannot be had; the speaker is then shown
    // instead, and without a speaker the name stays empty.
    const Shared<IMUserInfo> me = bubble.isMe && bubble.chatViewModel ? bubble.chatViewModel->MyInfo() : nullptr;
    const Shared<IMUserInfo> shown = me ? me : bubble.speakerInfo;
    if (shown) {
        bubble.AvatarLoader->SetIconByIndex(shown->AvatarIndex);
    }
    bubble.TextName->text = shown ? shown->Name : std::string();
    bubble.TextMessage->setText(UIChatViewModel::GetMessageShowString(bubble.messageInfo->Message));
}

}  // namespace

bool UIChatMessageItem::CheckRequire() {
    return bubblePartsPresent(*this);
}

void UIChatMessageItem::SetInfo(bool mine, Shared<ChatMessageInfo> message, Shared<UIChatViewModel> viewModel) {
    takeLine(*this, mine, std::move(message), std::move(viewModel));
    RefreshCellView();
}

void UIChatMessageItem::RefreshCellView() {
    if (!messageInfo || !CheckRequire()) {
        return;
    }
    showWriterAndText(*this);
    // The width is settled before the height, since the height depends on where the lines wrap. If
    // the limit were 300, a text 120 wide would get a bubble fitted to 120, while one of 500 would
    // wrap at 300 and grow downwards.
    const float width = std::min(TextMessage->preferredWidth(), kMostBubbleWidth);
    const float height = TextMessage->linkLabel->preferredHeight(width);
    // The text's own rectangle grows with its lines, downwards from the bubble's top, so none spills above it.
    TextMessage->linkLabel->get<RectNode>()->setSize({width, height});
    ChatBg->setSize({width + kBubbleMargin.x, height + kBubbleMargin.y});
}

bool UIChatInviteMessageItem::CheckRequire() {
    return bubblePartsPresent(*this);
}

void UIChatInviteMessageItem::AddEventListeners() {
    // CheckRequire does not ask for this button, so a bubble without one is valid: it shows the
    // invitation but cannot be clicked.
    if (!BtnMessage) {
        return;
    }
    const Ref<UIChatInviteMessageItem> self(this);
    BtnMessage->onClick.add([self] {
        // An invitation of one's own, read back from the history, is there to be seen, not taken.
        if (self && !self->isMe && self->chatViewModel && self->sendInviteMessage) {
            self->chatViewModel->AcceptInvite(*self->sendInviteMessage);
        }
    });
}

void UIChatInviteMessageItem::RemoveEventListeners() {
    if (BtnMessage) {
        BtnMessage->onClick.clear();
    }
}

void UIChatInviteMessageItem::SetInfo(bool mine, Shared<ChatMessageInfo> message, Shared<UIChatViewModel> viewModel) {
    takeLine(*this, mine, std::move(message), std::move(viewModel));
    // Must follow takeLine, which moves the message into messageInfo. GetCellView calls this only
    // for lines whose code is SendInvite, so the unwrapped content is an invitation.
    sendInviteMessage = makeShared<SendInviteMessage>(IMBizMessageUtil::UnwrapBizMessage(messageInfo->Message).second);
    RefreshCellView();
}

void UIChatInviteMessageItem::RefreshCellView() {
    if (!messageInfo || !CheckRequire()) {
        return;
    }
    showWriterAndText(*this);
    const float width = std::min(TextMessage->preferredWidth(), kMostBubbleWidth);
    // The height is fixed, matching the fixed cell height of an invitation in GetCellViewSize;
    // only the width follows the text.
    ChatBg->setSize({width, kBubbleHeight});
    // The sentence wraps inside the bubble's side margins and stands in its middle.
    const float lineWidth = std::max(width - kTextMargin * 2, 0.0F);
    const float height = std::min(TextMessage->linkLabel->preferredHeight(lineWidth), kBubbleHeight);
    const Ref<RectNode> line = TextMessage->linkLabel->get<RectNode>();
    line->setSize({lineWidth, height});
    // Half of the free height goes above the text: in a bubble 60 high, a text of 20 is placed at
    // -20, which leaves 20 above and 20 below. The cap on the height keeps this offset from
    // turning upwards.
    line->setAnchoredPosition({kTextMargin, -(kBubbleHeight - height) / 2});
}

// Quick messages

bool UIChatShortMessageItem::CheckRequire() {
    return allPresent({CheckNullReference(Text, "Text"), CheckNullReference(Button, "Button")});
}

void UIChatShortMessageItem::AddEventListeners() {
    const Ref<UIChatShortMessageItem> self(this);
    Button->onClick.add([self] {
        if (self && self->chatViewModel) {
            // Sends by type, not by the label's text, so the wording is looked up again at the
            // click.
            self->chatViewModel->SendShortMessage(self->type);
        }
    });
}

void UIChatShortMessageItem::RemoveEventListeners() {
    Button->onClick.clear();
}

void UIChatShortMessageItem::SetInfo(ShortMessageType messageType, Shared<UIChatViewModel> viewModel) {
    type = messageType;
    chatViewModel = std::move(viewModel);
    Text->text = UIChatViewModel::GetShortMessage(type);
}

bool UIChatShortMessagePopUp::CheckRequire() {
    return allPresent({checkNullReference(*this, ShortMessageItem != nullptr, "ShortMessageItem"),
                       CheckNullReference(ListContainer, "ListContainer"), CheckNullReference(BtnMask, "BtnMask")});
}

void UIChatShortMessagePopUp::AddEventListeners() {
    const Ref<UIChatShortMessagePopUp> self(this);
    BtnMask->onClick.add([self] {
        if (self) {
            self->Hide();
        }
    });
}

void UIChatShortMessagePopUp::RemoveEventListeners() {
    BtnMask->onClick.clear();
}

void UIChatShortMessagePopUp::SetInfo(Shared<UIChatViewModel> viewModel) {
    chatViewModel = std::move(viewModel);
}

// Rows are copied from ShortMessageItem without a test, which CheckRequire makes possible by
// demanding it. Each row gets the model now held, so a later SetInfo does not reach rows already
// built.
void UIChatShortMessagePopUp::RefreshItems() {
    Extensions::ClearChildren(ListContainer);
    for (const ShortMessageItemConfig& config : UIChatViewModel::GetShortMessageConfigs()) {
        const Ref<Node> entry = instantiate(*ShortMessageItem, {.parent = ListContainer});
        entry->setActive(true);
        entry->get<UIChatShortMessageItem>()->SetInfo(config.MessageType, chatViewModel);
    }
    layOut(ListContainer);
}

// Accepting an invitation

UIAcceptInviteViewModel::UIAcceptInviteViewModel(const UIAcceptInviteWindowData& data)
    : senderUid(data.SenderPersonaId),
      senderNickName(data.SenderNickName),
      roomUuid(data.RoomUuid),
      roomPwd(data.RoomPwd),
      version(data.Version) {}

// Both handlers hold the model weakly, because the window closes right after this call while the
// answer may still be on its way. The final false tells acceptInvitation to leave closing this
// window to the window.
void UIAcceptInviteViewModel::AcceptInvite() {
    const Weak<UIAcceptInviteViewModel> weak(this);
    acceptInvitation(
        senderUid, senderNickName, roomUuid, roomPwd, version,
        [weak] {
            if (const Shared<UIAcceptInviteViewModel> model = weak.lock()) {
                model->OpenWaitingCmd();
            }
        },
        [weak](bool /*sent*/) {
            if (const Shared<UIAcceptInviteViewModel> model = weak.lock()) {
                model->CloseWaitingCmd();
            }
        },
        false);
}

UIWindowId UIAcceptInviteWindow::WindowId() const {
    return UIWindowId::UIAcceptInviteWindow;
}

bool UIAcceptInviteWindow::CheckRequire() {
    return allPresent({CheckNullReference(WindowTrans, "WindowTrans"), CheckNullReference(BtnReject, "BtnReject"),
                       CheckNullReference(BtnAccept, "BtnAccept"), CheckNullReference(Slider, "Slider"),
                       CheckNullReference(TextContent, "TextContent"), CheckNullReference(WaitingMask, "WaitingMask")});
}

void UIAcceptInviteWindow::AddEventListeners() {
    const Ref<UIAcceptInviteWindow> self(this);
    BtnAccept->onClick.add([self] {
        if (self && self->viewModel) {
            self->viewModel->AcceptInvite();
            // Closes whatever acceptInvitation decided; a refused version has already shown its
            // toast by then.
            self->Close();
        }
    });
    // Rejecting only closes the window, just as the countdown does when it runs out; no answer is
    // sent from here.
    BtnReject->onClick.add([self] {
        if (self) {
            self->Close();
        }
    });
}

void UIAcceptInviteWindow::RemoveEventListeners() {
    BtnAccept->onClick.clear();
    BtnReject->onClick.clear();
}

void UIAcceptInviteWindow::OnOpen(Shared<Record> data) {
    UIWindowBase::OnOpen(data);
    winData = data.as<UIAcceptInviteWindowData>();
    // Opened without data, or with a record of another type, the window goes on with a default
    // one, so the code below and the view model need no test for null.
    if (!winData) {
        winData = makeShared<UIAcceptInviteWindowData>();
    }
    isStartTimer = false;
    viewModel = makeShared<UIAcceptInviteViewModel>(*winData);
    const Ref<UIAcceptInviteWindow> self(this);
    viewModel->OpenWaitingCmd.add([self] {
        if (self) {
            self->WaitingMask->Show();
        }
    });
    viewModel->CloseWaitingCmd.add([self] {
        if (self) {
            self->WaitingMask->Hide();
        }
    });
    waitTimer = WaitDuration;
    isStartTimer = true;
    Slider->setValue(1, Notify::No);
    TextContent->text = fixedText("SocialInviteToGame", {winData->SenderNickName});
    WaitingMask->Hide();
    WindowTrans->setAnchoredPosition(kMoveFrom);
    // Zero starts the slide on the next update; a negative value means that no slide is running.
    moveTime = 0;
}

// Two independent clocks run here: the slide into view and the countdown. The countdown does not
// wait for the slide to end.
void UIAcceptInviteWindow::OnUpdate() {
    if (moveTime >= 0) {
        moveTime += Time::deltaTime();
        // Capped at 1, so a long frame cannot carry the window past its goal. Halfway through the
        // time the share is 0.5 and its square 0.25: moving from 0 to 100, the window would stand
        // at 25.
        const float share = std::min(moveTime / kMoveSeconds, 1.0F);
        // Quadratic ease-in: slow at first, fastest at the end.
        const float eased = share * share;
        WindowTrans->setAnchoredPosition({kMoveFrom.x, kMoveFrom.y + (kMoveToY - kMoveFrom.y) * eased});
        // The position for a share of 1 has been set just above, so the window rests exactly at
        // kMoveToY before the slide is switched off.
        if (share >= 1) {
            moveTime = -1;
        }
    }
    if (!isStartTimer) {
        return;
    }
    if (waitTimer > 0) {
        waitTimer -= Time::deltaTime();
        // The last frame can take the timer below zero, hence the floor for the slider: 0.01 left
        // and a frame of 0.02 give -0.01, shown as 0. The window then closes on the next update.
        Slider->setValue(std::max(waitTimer, 0.0F) / WaitDuration, Notify::No);
    } else {
        // Cleared before closing, so a further update does not close the window a second time.
        isStartTimer = false;
        Close();
    }
}

}  // namespace gorvanth
