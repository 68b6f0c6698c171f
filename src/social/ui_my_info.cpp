/*
 * Runs the player's own card, the rename window and the avatar picker. The card shows the info
 * handed to it, while the two windows read the player's info from the friend manager. A new name
 * goes from the input field to the view model, through the text checker and the waiting-time test,
 * and out through the friend agent. Choosing an avatar changes just the view model's index until
 * confirming sends it. Answers arrive through callbacks, so those that touch a window hold a Ref
 * and test it first.
 */
#include "social/ui_my_info.h"

#include "engine/ui/ui.h"
#include "net/network_checker.h"
#include "platform/moderation/dirty_word.h"
#include "platform/qelv_config.h"
#include "platform/text_checker7152.h"
#include "social/biz_message.h"
#include "social/config_component.h"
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

constexpr Color kGreyTint{0.45F, 0.45F, 0.45F, 1};

// Read afresh on each call and null until the core, its friend manager and the info are there, so
// callers must test the result.
Shared<IMUserInfo> myInfo() {
    return CoreEntry::Manager && CoreEntry::Manager->FriendMgr ? CoreEntry::Manager->FriendMgr->MyInfo : nullptr;
}

}  // namespace

// An id over the limit keeps one byte less than the limit, and the ellipsis takes the last place.
// Were the limit 8, "12345678" would stay whole and "123456789" would become "1234567…". Lengths
// are counted in bytes, which equal characters for plain ASCII ids.
std::string shownUserId(std::string_view uid) {
    if (static_cast<int>(uid.size()) <= kShownIdLength) {
        return std::string(uid);
    }
    return std::string(uid.substr(0, kShownIdLength - 1)) + "…";
}

// The value works as a switch and not as a blend: 0.1 and 1 give the same tint, 0 restores white.
void setAvatarGrey(const Ref<Image>& avatar, float grey) {
    if (avatar) {
        avatar->color = grey > 0 ? kGreyTint : Color::white();
    }
}

// My card

bool UIMyInfo::CheckRequire() {
    // RefreshTexts also calls this, as its guard before it writes to the labels.
    return allPresent({CheckNullReference(BtnCopy, "BtnCopy"), CheckNullReference(BtnRename, "BtnRename"),
                       CheckNullReference(TextName, "TextName"), CheckNullReference(TextUID, "TextUID"),
                       CheckNullReference(AvatarLoader, "AvatarLoader"), CheckNullReference(BtnAvatar, "BtnAvatar")});
}

void UIMyInfo::AddEventListeners() {
    const Ref<UIMyInfo> self(this);
    BtnCopy->onClick.add([self] {
        // The toast stands inside the test, so it appears only when there was a view model to do
        // the copying.
        if (self && self->winViewModel) {
            self->winViewModel->CopyMyID();
            showSocialToast(fixedText("SocialIdCopied"));
        }
    });
    BtnRename->onClick.add([self] {
        if (!self || !self->myInfo) {
            return;
        }
        // The name and id are copied at the click, so the rename window gets a snapshot and not
        // the live record.
        const auto data = makeShared<UIRenameWindowData>();
        data->PlayerName = self->myInfo->Name;
        data->PlayerID = self->myInfo->UID;
        CoreEntry::UI->OpenWindow(UIWindowId::UIRenameWindow, data);
    });
    // Captures nothing, since opening the picker needs no state of the card.
    BtnAvatar->onClick.add([] { CoreEntry::UI->OpenWindow(UIWindowId::UISelectAvatarWindow); });
}

void UIMyInfo::RemoveEventListeners() {
    BtnCopy->onClick.clear();
    BtnRename->onClick.clear();
    BtnAvatar->onClick.clear();
}

// Polls the connection each frame, so the tint follows it without any event. The image is fetched
// from the loader's node, and setAvatarGrey accepts an empty one.
void UIMyInfo::onUpdate() {
    if (!AvatarLoader) {
        return;
    }
    Grey = NetworkChecker::CanContinue(false) ? 0.0F : 1.0F;
    setAvatarGrey(AvatarLoader->get<Image>(), Grey);
}

// Both fields are set before the refreshes, which read myInfo and return early without it.
void UIMyInfo::SetInfo(Shared<UIFriendListViewModel> viewModel, Shared<IMUserInfo> info) {
    winViewModel = std::move(viewModel);
    myInfo = std::move(info);
    RefreshAvatar();
    RefreshTexts();
}

void UIMyInfo::RefreshUI() {
    RefreshAvatar();
    RefreshTexts();
}

void UIMyInfo::RefreshAvatar() {
    if (!myInfo || !AvatarLoader) {
        return;
    }
    // A picture URL takes precedence; the index counts only when the URL is empty.
    if (myInfo->AvatarURL.empty()) {
        AvatarLoader->SetIconByIndex(myInfo->AvatarIndex);
    } else {
        AvatarLoader->SetIconByURL(myInfo->AvatarURL);
    }
}

void UIMyInfo::RefreshTexts() {
    if (!myInfo || !CheckRequire()) {
        return;
    }
    TextName->text = myInfo->Name;
    TextUID->text = shownUserId(myInfo->UID);
}

// Rename

bool UIRenameViewModel::HasDirtyWord(std::string_view text) {
    return CoreEntry::DirtyWord && CoreEntry::DirtyWord->HasDirtyWord(text);
}

// Gives a verdict and the message to show for a refusal; the message is empty when renaming is
// allowed.
std::pair<bool, std::string> UIRenameViewModel::CanRename() const {
    const Shared<IMUserInfo> me = myInfo();
    if (!me) {
        logError("我的信息为空！");
        return {false, fixedText("SocialProfileNotLoaded")};
    }
    // The comparison is strict, so the wait ends exactly on time. Were the wait 100 seconds and
    // the last rename at 1000, 1099 would be refused and 1100 allowed.
    if (unixSecondsNow() - me->RenameTimeStamp < kRenameWaitSeconds) {
        return {false, fixedText("SocialRenameWait")};
    }
    return {true, ""};
}

// The waiting time is tested here, when the name is about to be sent, and not when the window
// opens. On a refusal the callback is not run, so the window that passed it stays open behind the
// toast.
void UIRenameViewModel::ConfirmRename(std::function<void(bool)> callback) {
    logInfo("调用SDK，确认修改名称");
    const auto [can, message] = CanRename();
    if (!can) {
        showSocialToast(message);
        return;
    }
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->SendRename(Name, std::move(callback));
    }
}

UIWindowId UIRenameWindow::WindowId() const {
    return UIWindowId::UIRenameWindow;
}

bool UIRenameWindow::CheckRequire() {
    return allPresent({CheckNullReference(TextTitle, "TextTitle"), CheckNullReference(TextDesc, "TextDesc"),
                       CheckNullReference(InputField, "InputField"), CheckNullReference(BtnClose, "BtnClose"),
                       CheckNullReference(BtnConfirm, "BtnConfirm")});
}

void UIRenameWindow::AddEventListeners() {
    const Ref<UIRenameWindow> self(this);
    BtnClose->onClick.add([self] {
        if (self) {
            self->Close();
        }
    });
    BtnConfirm->onClick.add([self] {
        if (self) {
            self->OnClickConfirm();
        }
    });
    // This listener carries the typed text into the view model; the confirm step sends the view
    // model's name for checking, not the field's text.
    InputField->onEndEdit.add([self](const std::string& text) {
        if (self) {
            self->OnInputEndEdit(text);
        }
    });
}

void UIRenameWindow::RemoveEventListeners() {
    BtnClose->onClick.clear();
    BtnConfirm->onClick.clear();
    InputField->onEndEdit.clear();
}

void UIRenameWindow::OnOpen(Shared<Record> data) {
    UIWindowBase::OnOpen(data);
    winData = data.as<UIRenameWindowData>();
    // Opened without rename data, the window falls back to an empty record, so there is something
    // to build the view model from.
    if (!winData) {
        winData = makeShared<UIRenameWindowData>();
    }
    winViewModel = makeShared<UIRenameViewModel>(*winData);
    RefreshUI();
}

void UIRenameWindow::RefreshUI() {
    InputField->characterLimit = kNameLimit;
    // The field starts blank and not with the present name; the placeholder set below carries the
    // hint.
    InputField->setText("", Notify::No);
    TextTitle->text = Extensions::ToLocalize("#T_RENAME");
    TextDesc->text = Extensions::ToLocalize("#D_RENAME_RULES");
    // This label is optional: CheckRequire does not ask for it, hence the test.
    if (TextBtnConfirm) {
        TextBtnConfirm->text = Extensions::ToLocalize("#B_CONFIRM_RENAME");
    }
    InputField->placeholder->text = Extensions::ToLocalize("#D_RENAME_PLACEHOLDER");
}

// The word check here only warns. The text is stored either way, and the text checker decides when
// the player confirms.
void UIRenameWindow::OnInputEndEdit(const std::string& text) {
    if (!winViewModel) {
        return;
    }
    winViewModel->Name = text;
    if (UIRenameViewModel::HasDirtyWord(text)) {
        showSocialToast(fixedText("SocialSensitiveWords"));
    }
}

void UIRenameWindow::OnClickConfirm() {
    if (!NetworkChecker::CanContinue(true) || !winViewModel) {
        return;
    }
    // Both are tested because they can differ. After a masked result the field still shows the
    // masked text while Name has been cleared, so confirming again asks for a name until the
    // player edits the field.
    if (InputField->text().empty() || winViewModel->Name.empty()) {
        showSocialToast(fixedText("SocialEnterName"));
        return;
    }
    const Ref<UIRenameWindow> self(this);
    // The answer comes through a callback, and the window may have gone by then, hence the Ref.
    // The mask handed over is the same one OnModerated searches for.
    TextChecker7152::Instance()->DoCheck(
        winViewModel->Name,
        [self](std::optional<std::string> checked, bool /*passed*/) {
            if (self) {
                self->OnModerated(std::move(checked));
            }
        },
        std::string(TextChecker7152::kMask), false);
}

// Handles three results: no text at all, text that contains the mask, and text without it. Only
// the last goes on to ConfirmRename.
void UIRenameWindow::OnModerated(std::optional<std::string> checked) {
    if (!winViewModel) {
        return;
    }
    if (!checked) {
        // The check could not be made: the old name stays and nothing is sent.
        showSocialToast(fixedText("SocialTextCheckFailed"));
        return;
    }
    // The field and the view model both take the checked text, so what the player sees matches
    // what is sent.
    InputField->setText(*checked, Notify::No);
    winViewModel->Name = *checked;
    // The mask anywhere in the text refuses it. Were the mask "*", "ab*d" would be refused and
    // Name cleared, so that it cannot be sent by confirming again.
    if (winViewModel->Name.find(TextChecker7152::kMask) != std::string::npos) {
        showSocialToast(fixedText("SocialSensitiveWords"));
        winViewModel->Name.clear();
        return;
    }
    if (InputField->text().find(TextChecker7152::kMask) != std::string::npos) {
        showSocialToast(fixedText("SocialSensitiveWords"));
        InputField->setText("", Notify::No);
        return;
    }
    const Ref<UIRenameWindow> self(this);
    winViewModel->ConfirmRename([self](bool success) {
        // The toast stands outside the test of the window, so the player learns the outcome even
        // after the window has gone.
        showSocialToast(success ? fixedText("SocialRenamed") : fixedText("SocialRenameFailed"));
        if (self) {
            const std::string typed = self->InputField->text();
            self->Close();
            QelvConfig::setUserNick(typed);
        }
    });
}

// Avatar

UISelectAvatarViewModel::UISelectAvatarViewModel() {
    // Without a configuration the count is 0 and the picker is empty. With 3 avatars the
    // collection holds 0, 1 and 2, exactly the range that SetIconByIndex accepts.
    const int count =
        CoreEntry::Config && CoreEntry::Config->avatarConfig ? CoreEntry::Config->avatarConfig->Avatars.size() : 0;
    for (int index = 0; index < count; ++index) {
        AvatarCollection.add(index);
    }
    // Preselects the avatar in use; without the player's info the index keeps its initial value.
    if (const Shared<IMUserInfo> me = myInfo()) {
        CurrentAvatarIndex = me->AvatarIndex;
    }
}

void UISelectAvatarViewModel::ChangeAvatar(int index) {
    // The index is stored before the callback runs, because the window's RefreshSelect reads it
    // from here.
    CurrentAvatarIndex = index;
    if (OnChangeAvatar) {
        OnChangeAvatar(index);
    }
}

void UISelectAvatarViewModel::ConfirmChange(std::function<void(bool)> callback) {
    logInfo("调用SDK，修改头像！index=" + std::to_string(CurrentAvatarIndex));
    // Without an agent nothing is sent and the callback is not run.
    if (const Ref<FriendSDKAgent> agent = friendAgent()) {
        agent->SendChangeAvatar(CurrentAvatarIndex, std::move(callback));
    }
}

bool UISelectAvatarItem::CheckRequire() {
    return CheckNullReference(AvatarLoader, "AvatarLoader");
}

void UISelectAvatarItem::AddEventListeners() {
    // The button is optional: CheckRequire asks only for the loader, so adding and removing
    // listeners both test for it.
    if (!BtnSelect) {
        return;
    }
    const Ref<UISelectAvatarItem> self(this);
    BtnSelect->onClick.add([self] {
        if (self && self->winViewModel) {
            self->winViewModel->ChangeAvatar(self->avatarIndex);
        }
    });
}

void UISelectAvatarItem::RemoveEventListeners() {
    if (BtnSelect) {
        BtnSelect->onClick.clear();
    }
}

// The index serves both as the picture to show and as the value passed to ChangeAvatar on a click.
// The loader must be set by now, as it is used without a test.
void UISelectAvatarItem::SetInfo(int index, Shared<UISelectAvatarViewModel> viewModel) {
    avatarIndex = index;
    winViewModel = std::move(viewModel);
    AvatarLoader->SetIconByIndex(index);
}

UIWindowId UISelectAvatarWindow::WindowId() const {
    return UIWindowId::UISelectAvatarWindow;
}

bool UISelectAvatarWindow::CheckRequire() {
    // The row template is tested through the overload that takes a plain condition.
    return allPresent({CheckNullReference(BtnClose, "BtnClose"), CheckNullReference(BtnConfirm, "BtnConfirm"),
                       checkNullReference(*this, SelectAvatarItem != nullptr, "SelectAvatarItem"),
                       CheckNullReference(ListContainer, "ListContainer")});
}

void UISelectAvatarWindow::AddEventListeners() {
    const Ref<UISelectAvatarWindow> self(this);
    BtnClose->onClick.add([self] {
        if (self) {
            self->Close();
        }
    });
    BtnConfirm->onClick.add([self] {
        if (self) {
            self->OnClickConfirm();
        }
    });
    if (CoreEntry::Event) {
        // The target and method name identify this registration. RemoveEventListeners passes the
        // same pair without a call, so a change to either must be made in both places.
        CoreEntry::Event->RegisterEvent(EventAction<DataUpdatedEvent>{
            .target = this, .method = "OnDataUpdated", .call = [self](DataUpdatedEvent& evt) {
                if (self) {
                    self->OnDataUpdated(evt);
                }
            }});
    }
}

void UISelectAvatarWindow::RemoveEventListeners() {
    BtnClose->onClick.clear();
    BtnConfirm->onClick.clear();
    if (CoreEntry::Event) {
        CoreEntry::Event->UnregisterEvent(EventAction<DataUpdatedEvent>{.target = this, .method = "OnDataUpdated"});
    }
}

void UISelectAvatarWindow::OnOpen(Shared<Record> data) {
    UIWindowBase::OnOpen(data);
    // Must come before RefreshUI, which returns early without a view model.
    BindData();
    RefreshUI();
}

void UISelectAvatarWindow::BindData() {
    // A new view model for each opening drops a choice that was not confirmed last time and reads
    // the player's avatar again.
    winViewModel = makeShared<UISelectAvatarViewModel>();
    const Ref<UISelectAvatarWindow> self(this);
    winViewModel->OnChangeAvatar = [self](int /*index*/) {
        if (self) {
            self->RefreshSelect();
        }
    };
}

void UISelectAvatarWindow::RefreshUI() {
    if (!winViewModel) {
        return;
    }
    if (TextTitle) {
        TextTitle->text = Extensions::ToLocalize("#T_SELECT_AVATAR");
    }
    if (TextBtnConfirm) {
        TextBtnConfirm->text = Extensions::ToLocalize("#B_CONFIRM");
    }
    // The references are dropped together with the rows they point to, so RefreshSelect does not
    // walk rows of an earlier build.
    itemList.clear();
    Extensions::ClearChildren(ListContainer);
    for (const int index : winViewModel->AvatarCollection) {
        const Ref<Node> row = instantiate(*SelectAvatarItem, {.parent = ListContainer});
        row->setActive(true);
        const Ref<UISelectAvatarItem> item = row->get<UISelectAvatarItem>();
        item->SetInfo(index, winViewModel);
        itemList.add(item);
    }
    // Layout runs once, after all rows are in. The selection comes last because it goes through
    // itemList.
    layOut(ListContainer);
    RefreshSelect();
}

void UISelectAvatarWindow::RefreshSelect() {
    if (!winViewModel) {
        return;
    }
    // Tells each row its state, not just the two that changed, so no earlier choice has to be
    // remembered. With index 2 chosen among 0 to 3, row 2 is selected and 0, 1 and 3 are
    // unselected.
    for (const Ref<UISelectAvatarItem>& item : itemList) {
        if (item->Index() == winViewModel->CurrentAvatarIndex) {
            item->OnRefreshSelect();
        } else {
            item->OnRefreshUnselect();
        }
    }
}

// Reacts only to updates that include the player's info. The rows are rebuilt but the view model
// stays, so a choice not yet confirmed survives.
void UISelectAvatarWindow::OnDataUpdated(DataUpdatedEvent& evt) {
    if (winViewModel && evt.ContainsDataMask(DataMask::MyInfo)) {
        RefreshUI();
    }
}

void UISelectAvatarWindow::OnClickConfirm() {
    if (!NetworkChecker::CanContinue(true) || !winViewModel) {
        return;
    }
    // The callback captures nothing of the window, because Close follows at once and the answer
    // may come later; only the toast reports it.
    winViewModel->ConfirmChange([](bool success) {
        showSocialToast(success ? fixedText("SocialPictureChanged") : fixedText("SocialPictureFailed"));
    });
    Close();
}

void UISelectAvatarWindow::OnClose() {
    // With the view model gone, a late OnDataUpdated or RefreshSelect returns at its first test.
    winViewModel = nullptr;
    itemList.clear();
}

}  // namespace gorvanth
