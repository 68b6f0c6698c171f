// The friend list: my card, my friends and my black list with a search over both, the unread counters, and on each
// friend's row chat, team invitation, joining the friend's game and a menu that removes the friend.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/signal.h"
#include "social/config_component.h"
#include "social/ui_window_base.h"

namespace gorvanth {

// Declares one view model and the widgets that share it: the window, the friend rows and the
// pop-up menu with its entries. The window hands its view model to the rows through SetInfo and to
// the menu through Open, so neither needs a reference back to the window. The view model's signals
// take the same arguments as the window methods of like name, which lets a row ask for the single
// menu or the single waiting mask that the window holds. The widget references are empty until a
// layout fills them, so they must be set before listeners are added or anything is refreshed.
class IMUserInfo;
class DataUpdatedEvent;
class AvatarLoader;
class UIButtonFold;
class UIWaitingMask;
class UIMyInfo;
class UIFriendListItem;
class UIFriendMenuPopUp;

/// "99+" above 99, nothing at 0, else the number.
std::string unreadCountString(int count);

class UIFriendListViewModel : public Record {
public:
    // Lists of their own beside the ones that MyFriendInfos and BlackFriendInfos point to, so
    // filtering and sorting here leave the source order alone. The elements are shared pointers,
    // so both lists still refer to the same user objects.
    List<Shared<IMUserInfo>> MyFriendShowInfos;
    List<Shared<IMUserInfo>> BlackFriendShowInfos;
    // Kept as an id and not as a pointer to a row, so it keeps its meaning when the rows are
    // rebuilt.
    std::string CurrentOpenPopUpUserId;
    std::string filterText;

    // Carries the user and the node the menu belongs to; the menu's Open needs both, together with
    // the view model.
    Signal<Shared<IMUserInfo>, Ref<Node>> OpenPopUpCmd;
    Signal<> ClosePopUpCmd;
    Signal<Shared<IMUserInfo>> OpenChatCmd;
    Signal<> OpenWaitingCmd;
    Signal<> CloseWaitingCmd;

    Shared<IMUserInfo> MyInfo() const;
    // The const pointer lets callers read the source list but not sort or filter it in place; a
    // change of order belongs in the Show lists.
    const List<Shared<IMUserInfo>>* MyFriendInfos() const;
    const List<Shared<IMUserInfo>>* BlackFriendInfos() const;

    void RefreshDataByFilter();
    void FilterShowInfos();
    void SortShowInfos();
    // Static, so it sees no filterText of its own: the text must be passed in, and the matches
    // come back as a new list.
    static List<Shared<IMUserInfo>> GetFilterFriendInfos(const List<Shared<IMUserInfo>>& list, std::string_view text);
    std::string GetFriendListTitle() const;
    static int GetOnlineCountFromList(const List<Shared<IMUserInfo>>& list);
    std::string GetBlackListTitle() const;
    int GetUnreadMessageCount(const Shared<IMUserInfo>& user) const;
    // With the rule of unreadCountString, 99 gives "99" and 100 gives "99+".
    static std::string GetUnreadMessageCountString(int count) { return unreadCountString(count); }
    int GetTotalUnreadMessageCount() const;
    int GetUnreadRequestCount() const;
    // A type returned here also needs an entry in the menu's MenuConfigs, since GetMenuConfig
    // gives null for a type the layout lacks.
    List<FriendMenuType> GetFriendMenuTypes(const Shared<IMUserInfo>& user) const;

    void OpenPopUp(Shared<IMUserInfo> user, Ref<Node> target);
    void ClosePopUp();
    void RefreshPopUp();
    void OpenChat(Shared<IMUserInfo> user);
    bool TryOpenChat();
    std::string GetDefaultChatConvId() const;
    /// Loads the conversations of friends and their history, then makes the user's conversation current.
    static Routine PrepareChatData(Shared<IMUserInfo> user);

    void SendInvite(const std::string& uid);
    void SendJoin(const std::string& uid);
    void SendDeleteMyFriend(const std::string& uid);
    void SendBlackMyFriend(const std::string& uid);
    void SendReportMyFriend(const std::string& uid);
    void SendRemoveFromBlack(const std::string& uid);
    void CopyMyID();
    static std::string GetRoomUid();
    static std::string GetRoomPassword();
    void Clear();
};

class UIFriendListWindow : public UIWindowBase {
public:
    // The type is written with its namespace because the member bears the same name, which would
    // otherwise hide the type inside this class.
    Ref<gorvanth::UIMyInfo> UIMyInfo;
    Ref<Button> BtnClose;
    Ref<Button> BtnRequest;
    Ref<Button> BtnAdd;
    Ref<Label> TextListTitle1;
    Ref<Label> TextListTitle2;
    Ref<InputField> SearchInput;
    Ref<Node> MyFriendContainer;
    Ref<Node> BlackContianer;
    Ref<gorvanth::UIFriendMenuPopUp> UIFriendMenuPopUp;
    Ref<Label> TextTotalMessageCount;
    Ref<Node> UnreadMessageRedGo;
    Ref<Node> RequestRed;
    Ref<Label> TextRequestRed;
    Ref<Button> BtnMessage;
    Ref<UIWaitingMask> WaitingMask;
    /// The row, built into a container for each user.
    const Template* UIFriendListItem = nullptr;
    /// The black list's row, which offers only its removal; the friend list's when there is none.
    const Template* UIFriendBlackListItem = nullptr;
    Ref<UIButtonFold> BtnFoldMyFriends;
    Ref<UIButtonFold> BtnFoldBlackList;

    Shared<UIFriendListViewModel> viewModel;
    // Kept apart for each container; the namespace is needed here because UIFriendListItem in this
    // class is the row's template.
    List<Ref<gorvanth::UIFriendListItem>> myFriendItems;
    List<Ref<gorvanth::UIFriendListItem>> blackFriendItems;

    UIGroupId GroupId() const override { return UIGroupId::First; }
    UIWindowId WindowId() const override;
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> data) override;
    void OnClose() override;

    void BindData();
    void ClearData();
    void RefreshUI();
    void RefreshTexts();
    void RefreshMyInfoUI();
    void RefreshList();
    void OnDataUpdated(DataUpdatedEvent& evt);
    void OpenPopUp(Shared<IMUserInfo> user, Ref<Node> target);
    void ClosePopUp();
    void OpenChatWindow(Shared<IMUserInfo> user);
    void OpenWaiting();
    void CloseWaiting();
    void OnBtnFoldMyFriendsClick(bool isFold);
    void OnBtnFoldBlackListClick(bool isFold);

private:
    // Serves both lists. The container, the users, isBlack and items must all belong to the same
    // list, as items is changed through its reference.
    void rebuild(Ref<Node> container, const List<Shared<IMUserInfo>>& users, bool isBlack,
                 List<Ref<gorvanth::UIFriendListItem>>& items);
    // Takes the user by value, so the routine holds its own share in them even if the lists drop
    // the user meanwhile.
    Routine openChat(Shared<IMUserInfo> user);
};

class UIFriendListItem : public UIElementBase {
public:
    Ref<Label> TextName;
    Ref<Label> TextState;
    Ref<Label> TextBtnSend;
    Ref<Label> TextBtnInvite;
    Ref<Label> TextBtnDelete;
    Ref<Button> BtnSend;
    Ref<Button> BtnInvite;
    Ref<Button> BtnDelete;
    Ref<Button> BtnMenu;
    Ref<Button> BtnJoin;
    Ref<Image> ImgState;
    Ref<gorvanth::AvatarLoader> AvatarLoader;
    Ref<Label> TextMessageCount;
    Ref<Node> Red;
    Ref<Node> PopupPoint;

    Shared<IMUserInfo> UserInfo;
    // The rows of both lists carry this same component, so this flag, passed in through SetInfo,
    // tells them apart.
    bool isBlack = false;
    Shared<UIFriendListViewModel> winViewModel;
    float timer = 0;
    float Grey = 0;

    static constexpr float kRefreshSeconds = 1;
    static constexpr float kInviteWaitSeconds = 5;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    /// Its own once-a-second refresh stands in for the per-frame hook.
    void onUpdate() override;

    void SetInfo(Shared<UIFriendListViewModel> viewModel, Shared<IMUserInfo> info, bool black);
    void RefreshUI();
    void RefreshTexts();
    void RefreshButtons();
    void RefreshColors();
    void RefreshAvatar();

    void OnClickSend();
    void OnClickInvite();
    void OnClickJoin();
    void OnClickMenu();
    void OnClickDelete();

private:
    Routine refreshButtonsLater();
};

/// An entry of the friend menu, as the layout sets it.
struct UIFriendMenuPopUpConfig {
    // An entry that leaves the type out counts as DELETE, so a layout has to name the type of its
    // other entries.
    FriendMenuType MenuType = FriendMenuType::DELETE;
    // Not owned: the sprite has to outlive the entry.
    const Sprite* Icon = nullptr;
    std::string MenuNameKey;
};

class UIFriendMenuPopUp : public UIElementBase {
public:
    List<UIFriendMenuPopUpConfig> MenuConfigs;
    Ref<Button> BtnMask;
    const Template* PopUpItem = nullptr;
    Ref<Node> Container;

    Shared<UIFriendListViewModel> viewModel;
    Shared<IMUserInfo> friendInfo;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;

    void Open(Shared<UIFriendListViewModel> model, Shared<IMUserInfo> user, Ref<Node> targetTrans);
    void Close() { Hide(); }
    /// Null, with the error logged, when the layout has no entry of that type.
    const UIFriendMenuPopUpConfig* GetMenuConfig(FriendMenuType menuType) const;
};

class UIFriendMenuPopUpItem : public UIElementBase {
public:
    Ref<Image> ImgIcon;
    Ref<Label> TextName;
    Ref<gorvanth::Button> Button;

    Shared<UIFriendListViewModel> viewModel;
    Shared<IMUserInfo> friendInfo;
    // A copy of its own, so the entry does not depend on the menu's MenuConfigs staying in place.
    UIFriendMenuPopUpConfig menuConfig;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void SetInfo(Shared<UIFriendListViewModel> model, Shared<IMUserInfo> user, UIFriendMenuPopUpConfig config);
    void RefreshUI();
    void OnClick();
};

}  // namespace gorvanth
