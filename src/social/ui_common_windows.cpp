/*
 * Runs the shared windows: they check their parts, tie buttons to their methods and fill their
 * labels from the record passed on opening. Handlers that need their window capture a Ref and test
 * it, so a call that arrives after the window is gone does nothing. Subscriptions on the module's
 * bus are identified by target and method name, so adding and removing must use the same pair. The
 * entry window opens and closes the toast window along with itself, and the toast's fade advances
 * only through OnUpdate.
 */
#include "social/ui_common_windows.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "platform/ro_zarudire.h"
#include "social/chat_mgr.h"
#include "social/config_component.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/manager_component.h"
#include "social/social_events.h"
#include "social/social_extensions.h"
#include "social/ui_entry_window.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

// Center leaves the switch instead of returning, so it shares the last return with a value outside
// the enum, and every path gives an alignment.
Align alignOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return Align::Left;
        case TextAlignment::Right:
            return Align::Right;
        case TextAlignment::Center:
            break;
    }
    return Align::Center;
}

}  // namespace

// Without a bus this does nothing and reports nothing, so a window opened before the bus exists
// gets no updates until it subscribes again.
void listenToDataUpdates(const void* target, std::function<void(DataUpdatedEvent&)> call) {
    if (CoreEntry::Event) {
        CoreEntry::Event->RegisterEvent(
            EventAction<DataUpdatedEvent>{.target = target, .method = "OnDataUpdated", .call = std::move(call)});
    }
}

void stopDataUpdates(const void* target) {
    if (CoreEntry::Event) {
        // No call is passed, as a std::function cannot be compared with another. The target and
        // this method name are all there is to match, so the string must stay equal to the one
        // used on registering.
        CoreEntry::Event->UnregisterEvent(EventAction<DataUpdatedEvent>{.target = target, .method = "OnDataUpdated"});
    }
}

// The fade begins at the alpha the group has now, so a caller that wants another start must set it
// first. Starting again while a fade runs replaces it without bringing the old one to its end.
void AlphaTween::start(Ref<CanvasGroup> group, float toAlpha, float seconds, float after) {
    target = std::move(group);
    from = target ? target->alpha : 1;
    to = toAlpha;
    duration = seconds;
    delay = after;
    elapsed = 0;
    active = true;
}

void AlphaTween::killAndComplete() {
    // A tween that has ended or never started leaves the alpha alone, so calling this at any time
    // is harmless to a group that others have changed since.
    if (active && target) {
        target->alpha = to;
    }
    active = false;
}

void AlphaTween::advance(float seconds) {
    if (!active || !target) {
        active = false;
        return;
    }
    elapsed += seconds;
    const float running = elapsed - delay;
    if (running < 0) {
        return;
    }
    // With a delay of 2 and a duration of 0.1, an elapsed time of 2.05 gives a share of 0.5, and a
    // fade from 1 to 0 stands at 0.5. The cap keeps a long frame from overshooting. A duration of
    // 0 jumps to the end once the delay is over, without dividing by it.
    const float share = duration > 0 ? std::min(running / duration, 1.0F) : 1.0F;
    target->alpha = from + (to - from) * share;
    if (share >= 1) {
        active = false;
    }
}

// Confirm

bool UIConfirmWindow::CheckRequire() {
    // The root and windowTrans are not required here, which is why Refresh tests them before use.
    // The braced list evaluates every check, so one missing part does not hide the next.
    return allPresent({CheckNullReference(TextTitle, "TextTitle"), CheckNullReference(TextContent, "TextContent"),
                       CheckNullReference(BtnNo, "BtnNo"), CheckNullReference(BtnYes, "BtnYes"),
                       CheckNullReference(BtnClose, "BtnClose")});
}

void UIConfirmWindow::AddEventListeners() {
    const Ref<UIConfirmWindow> self = Ref<UIConfirmWindow>(this);
    BtnYes->onClick.add([self] {
        if (self) {
            self->OnClickYes();
        }
    });
    BtnNo->onClick.add([self] {
        if (self) {
            self->OnClickNo();
        }
    });
    // The X counts as No, so OnNo runs for it as well.
    BtnClose->onClick.add([self] {
        if (self) {
            self->OnClickNo();
        }
    });
}

void UIConfirmWindow::RemoveEventListeners() {
    BtnYes->onClick.clear();
    BtnNo->onClick.clear();
    BtnClose->onClick.clear();
}

void UIConfirmWindow::OnOpen(Shared<Record> openData) {
    UIWindowBase::OnOpen(openData);
    data = openData.as<UIConfirmWindowData>();
    // A missing record, or one of another type, is replaced by a default one, so Refresh can read
    // data without testing it.
    if (!data) {
        data = makeShared<UIConfirmWindowData>();
    }
    Refresh();
}

void UIConfirmWindow::Refresh() {
    if (windowTrans) {
        windowTrans->setAnchoredPosition(data->IsWindowCenter ? Vec2{0, 0} : kOffCentre);
    }
    // One button means Yes alone and two mean both. Any other count hides them both and leaves
    // only the X.
    BtnYes->node()->setActive(data->ButtonCount == 1 || data->ButtonCount == 2);
    BtnNo->node()->setActive(data->ButtonCount == 2);
    BtnYes->node()->getInChildren<Label>()->text = Extensions::ToLocalize("#B_CONFIRM");
    BtnNo->node()->getInChildren<Label>()->text = fixedText("SocialCancel");
    TextTitle->text = data->Title.empty() ? Extensions::ToLocalize("#T_NOTICE") : data->Title;
    TextContent->text = data->Content;
    TextContent->align = alignOf(data->TextAlignment);
    if (root) {
        // Counted after the text is set, since the height follows it. Three lines give 52 * 3 +
        // 293 = 449; empty text counts as one line and gives 345, the height the layout starts
        // with.
        const int lines = std::max(TextContent->lineCount(), 1);
        root->setSize({kPanelWidth, kLineHeight * static_cast<float>(lines) + kPanelBaseHeight});
    }
}

void UIConfirmWindow::OnClickYes() {
    // The handler is copied out first, so it stays alive while it runs even if it causes data to
    // be replaced.
    const std::function<void()> onYes = data ? data->OnYes : nullptr;
    if (onYes) {
        onYes();
    }
    Close();
}

void UIConfirmWindow::OnClickNo() {
    const std::function<void()> onNo = data ? data->OnNo : nullptr;
    if (onNo) {
        onNo();
    }
    Close();
}

// Tip

bool UITipWindow::CheckRequire() {
    return allPresent({CheckNullReference(title, "title"), CheckNullReference(content, "content"),
                       CheckNullReference(button, "button")});
}

void UITipWindow::AddEventListeners() {
    const Ref<UITipWindow> self = Ref<UITipWindow>(this);
    button->onClick.add([self] {
        if (self) {
            self->Close();
        }
    });
}

void UITipWindow::RemoveEventListeners() {
    button->onClick.clear();
}

void UITipWindow::OnOpen(Shared<Record> openData) {
    UIWindowBase::OnOpen(openData);
    const Shared<UITipWindowData> texts = openData.as<UITipWindowData>();
    // Missing items give empty strings, so texts from an earlier opening do not remain.
    title->text = texts && texts->Items.size() > 0 ? texts->Items[0] : std::string();
    content->text = texts && texts->Items.size() > 1 ? texts->Items[1] : std::string();
}

// Dark mask

bool UIDarkMaskWindow::CheckRequire() {
    return CheckNullReference(tipTxt, "tipTxt");
}

void UIDarkMaskWindow::OnOpen(Shared<Record> openData) {
    UIWindowBase::OnOpen(openData);
    const Shared<UITextWindowData> text = openData.as<UITextWindowData>();
    tipTxt->text = text ? text->Text : std::string();
}

// Toast

bool UIToastWindow::CheckRequire() {
    return allPresent({CheckNullReference(TipsNode, "TipsNode"), CheckNullReference(TextTips, "TextTips"),
                       CheckNullReference(TipsCanvasGroup, "TipsCanvasGroup")});
}

void UIToastWindow::AddEventListeners() {
    if (!CoreEntry::Event) {
        return;
    }
    const Ref<UIToastWindow> self = Ref<UIToastWindow>(this);
    const EventAction<ToastUpdatedEvent> action{
        .target = this, .method = "OnReceiveToast", .call = [self](ToastUpdatedEvent& evt) {
            if (self) {
                self->OnReceiveToast(evt);
            }
        }};
    // Removing the same target and method first keeps a repeated call from leaving two handlers,
    // which would run OnReceiveToast twice for one toast.
    CoreEntry::Event->UnregisterEvent(action);
    CoreEntry::Event->RegisterEvent(action);
}

void UIToastWindow::OnOpen(Shared<Record> openData) {
    UIWindowBase::OnOpen(openData);
    TipsNode->setActive(false);
}

void UIToastWindow::OnReceiveToast(ToastUpdatedEvent& evt) {
    TextTips->text = evt.Message;
    TipsNode->setActive(true);
    // The order matters. Ending a running fade sets the alpha to 0, so it has to be set back to 1
    // afterwards, and start reads that 1 as its first value. A new toast thus gets its full hold
    // time even if it interrupts another.
    tweener.killAndComplete();
    TipsCanvasGroup->alpha = 1;
    tweener.start(TipsCanvasGroup, 0, kFadeSeconds, kHoldSeconds);
}

void UIToastWindow::OnUpdate() {
    // Unscaled time lets a toast fade even while the game's time is slowed or stopped.
    tweener.advance(Time::unscaledDeltaTime());
}

// Toast item

bool UIToastItem::CheckRequire() {
    return allPresent({CheckNullReference(Text, "Text"), CheckNullReference(CanvasGroup, "CanvasGroup")});
}

void UIToastItem::SetInfo(std::string msg) {
    Text->text = std::move(msg);
}

void UIToastItem::ResetShow() {
    node()->setLocalPosition({});
    CanvasGroup->alpha = 0;
}

// Fold button

bool UIButtonFold::CheckRequire() {
    return allPresent({CheckNullReference(StateFold, "StateFold"), CheckNullReference(StateUnfold, "StateUnfold"),
                       CheckNullReference(Btn, "Btn")});
}

void UIButtonFold::AddEventListeners() {
    const Ref<UIButtonFold> self = Ref<UIButtonFold>(this);
    Btn->onClick.add([self] {
        if (self && self->OnClickCmd) {
            // Passes the state as it is before the click and does not change it. The owner has to
            // answer with ShowFold or ShowUnfold, which keep the flag and the two nodes in step.
            self->OnClickCmd(self->IsFold);
        }
    });
}

void UIButtonFold::RemoveEventListeners() {
    Btn->onClick.clear();
}

void UIButtonFold::ShowFold() {
    IsFold = true;
    StateFold->setActive(true);
    StateUnfold->setActive(false);
}

void UIButtonFold::ShowUnfold() {
    IsFold = false;
    StateFold->setActive(false);
    StateUnfold->setActive(true);
}

// Waiting mask

bool UIWaitingMask::CheckRequire() {
    return CheckNullReference(m_IconTrans, "m_IconTrans");
}

// The step is per frame, so a full turn takes 720 frames: 12 seconds at 60 frames a second, 6 at
// 120.
void UIWaitingMask::OnUpdate() {
    // Clockwise on the screen.
    m_IconTrans->setLocalRotation(m_IconTrans->localRotation() - kDegreesPerFrame);
}

// Entry

UIWindowId UIEntryWindow::WindowId() const {
    return UIWindowId::UIEntryWindow;
}

bool UIEntryWindow::CheckRequire() {
    return allPresent({CheckNullReference(BtnFriendList, "BtnFriendList"), CheckNullReference(RedPoint, "RedPoint")});
}

void UIEntryWindow::AddEventListeners() {
    BtnFriendList->onClick.add([] {
        ROZarudire::LogCustomEvent_ClickFriend();
        if (CoreEntry::UI) {
            CoreEntry::UI->OpenWindow(UIWindowId::UIFriendListWindow);
        }
    });
    if (CoreEntry::Event) {
        const Ref<UIEntryWindow> self = Ref<UIEntryWindow>(this);
        CoreEntry::Event->RegisterEvent(EventAction<DataUpdatedEvent>{
            .target = this, .method = "OnDataUpdated", .call = [self](DataUpdatedEvent& evt) {
                if (self) {
                    self->OnDataUpdated(evt);
                }
            }});
    }
}

void UIEntryWindow::RemoveEventListeners() {
    BtnFriendList->onClick.clear();
    if (CoreEntry::Event) {
        CoreEntry::Event->UnregisterEvent(EventAction<DataUpdatedEvent>{.target = this, .method = "OnDataUpdated"});
    }
}

void UIEntryWindow::OnOpen(Shared<Record> data) {
    UIWindowBase::OnOpen(data);
    // Counts may have changed before this window began to listen, so the dot is worked out on
    // opening and not only on the next update.
    RefreshRedPoint();
    if (CoreEntry::UI) {
        CoreEntry::UI->OpenWindow(UIWindowId::UIToastWindow);
    }
}

void UIEntryWindow::OnClose() {
    if (CoreEntry::UI) {
        CoreEntry::UI->CloseWindow(UIWindowId::UIToastWindow);
    }
}

void UIEntryWindow::OnDataUpdated(DataUpdatedEvent& evt) {
    // Only these two kinds of data feed the sum in RefreshRedPoint; a new source added there needs
    // its mask here too.
    if (evt.ContainsDataMask(DataMask::FriendRequestInfo) || evt.ContainsDataMask(DataMask::ChatInfo)) {
        RefreshRedPoint();
    }
}

// A manager that does not exist yet adds 0. Two unread messages and one request make 3, but only
// whether the sum is above 0 shows.
void UIEntryWindow::RefreshRedPoint() {
    int unread = 0;
    if (CoreEntry::Manager && CoreEntry::Manager->ChatMgr) {
        unread += CoreEntry::Manager->ChatMgr->GetTotalUnreadMessageCount();
    }
    if (CoreEntry::Manager && CoreEntry::Manager->FriendMgr) {
        unread += CoreEntry::Manager->FriendMgr->requestUnreadCount;
    }
    RedPoint->setActive(unread > 0);
}

}  // namespace gorvanth
