// My own card among friends, and the windows that rename me and change my picture.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/ui_window_base.h"

namespace gorvanth {

class IMUserInfo;
class AvatarLoader;
class DataUpdatedEvent;
class UIFriendListViewModel;

/// An id longer than this shows shortened.
inline constexpr int kShownIdLength = 12;
/// The first 11 characters and "…" for an id of more than 12 characters.
std::string shownUserId(std::string_view uid);

/// Paints a picture grey (1) or in its colours (0), as a row shows a player who cannot be reached.
void setAvatarGrey(const Ref<Image>& avatar, float grey);

class UIMyInfo : public UIElementBase {
public:
    Ref<Button> BtnCopy;
    Ref<Button> BtnRename;
    Ref<Label> TextName;
    Ref<Label> TextUID;
    Ref<gorvanth::AvatarLoader> AvatarLoader;
    Ref<Button> BtnAvatar;

    Shared<IMUserInfo> myInfo;
    Shared<UIFriendListViewModel> winViewModel;
    float Grey = 0;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    /// Greys the picture while the network cannot be used, every frame.
    void onUpdate() override;

    void SetInfo(Shared<UIFriendListViewModel> viewModel, Shared<IMUserInfo> info);
    void RefreshUI();
    void RefreshAvatar();
    void RefreshTexts();
};

class UIRenameWindowData : public Record {
public:
    std::string PlayerID;
    std::string PlayerName;
};

class UIRenameViewModel : public Record {
public:
    static constexpr std::int64_t kRenameWaitSeconds = 604800;

    std::string Name;
    std::string uid;

    explicit UIRenameViewModel(const UIRenameWindowData& data) : Name(data.PlayerName), uid(data.PlayerID) {}

    static bool HasDirtyWord(std::string_view text);
    /// Refuses with its message within 7 days of the last rename.
    std::pair<bool, std::string> CanRename() const;
    void ConfirmRename(std::function<void(bool)> callback);
};

class UIRenameWindow : public UIWindowBase {
public:
    Ref<Label> TextTitle;
    Ref<Label> TextDesc;
    Ref<gorvanth::InputField> InputField;
    Ref<Button> BtnClose;
    Ref<Button> BtnConfirm;
    Ref<Label> TextBtnConfirm;

    Shared<UIRenameWindowData> winData;
    Shared<UIRenameViewModel> winViewModel;

    static constexpr int kNameLimit = 7;

    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override;
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> data) override;
    void OnClose() override { winViewModel = nullptr; }

    void RefreshUI();
    void OnInputEndEdit(const std::string& text);
    void OnClickConfirm();
    /// What the moderation answered for the pending name.
    void OnModerated(std::optional<std::string> checked);
};

class UISelectAvatarViewModel : public Record {
public:
    int CurrentAvatarIndex = 0;
    List<int> AvatarCollection;
    std::function<void(int)> OnChangeAvatar;

    UISelectAvatarViewModel();
    void ChangeAvatar(int index);
    void ConfirmChange(std::function<void(bool)> callback);
};

class UISelectAvatarItem : public UIElementBase {
public:
    Ref<gorvanth::AvatarLoader> AvatarLoader;
    Ref<Node> SelectBg;
    Ref<Button> BtnSelect;

    int avatarIndex = 0;
    Shared<UISelectAvatarViewModel> winViewModel;

    int Index() const { return avatarIndex; }
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void SetInfo(int index, Shared<UISelectAvatarViewModel> viewModel);
    void OnRefreshSelect() { SelectBg->setActive(true); }
    void OnRefreshUnselect() { SelectBg->setActive(false); }
};

class UISelectAvatarWindow : public UIWindowBase {
public:
    Ref<Button> BtnClose;
    Ref<Button> BtnConfirm;
    const Template* SelectAvatarItem = nullptr;
    Ref<Node> ListContainer;
    Ref<Label> TextTitle;
    Ref<Label> TextBtnConfirm;

    Shared<UISelectAvatarViewModel> winViewModel;
    List<Ref<UISelectAvatarItem>> itemList;

    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override;
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> data) override;
    void OnClose() override;

    void BindData();
    void RefreshUI();
    void RefreshSelect();
    void OnDataUpdated(DataUpdatedEvent& evt);
    void OnClickConfirm();
};

}  // namespace gorvanth
