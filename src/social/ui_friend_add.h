// The windows that send friend requests (by id, or from a search) and the one that answers those received.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/ui_window_base.h"

namespace gorvanth {

// These types appear here only inside Shared, Ref or a reference, so a forward declaration is
// enough; code that reaches into them needs their own headers.
class IMUserInfo;
class AvatarLoader;
class DataUpdatedEvent;

class UIFriendAddUserByInputViewModel : public Record {
public:
    static std::string GetMyId();
    // Returns its answer at once, as the black list check does, while the two queries below hand
    // theirs to a callback from a coroutine.
    static bool IsMyFriend(std::string_view uid);
    static bool IsInBlackList(std::string_view uid);
    // Takes the id by value so that the coroutine keeps its own copy; a view or reference could
    // dangle once the caller's string is gone after the first suspension.
    static Routine QueryUserIsExist(std::string uid, std::function<void(bool)> callback);
    static Routine QueryIsInMySendOutRequest(std::string uid, std::function<void(bool)> callback);
    void SendAddFriend(const std::string& uid);
};

class UIFriendAddUserByInputWindow : public UIWindowBase {
public:
    Ref<Label> TextTitle;
    Ref<InputField> UserIdInput;
    Ref<Button> BtnAdd;
    Ref<Button> BtnClose;
    Ref<Label> TextBtnAdd;

    /// Shared by the window and the requests of the players' list in a network game.
    static inline Shared<UIFriendAddUserByInputViewModel> winViewModel;

    // All three windows of this header report the same group.
    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override;
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> data) override;
    void OnClose() override;
    void OnClickAdd();

    /// Sends a friend request on a component that lives across scenes, with the system's toasts.
    static void SendAddFriend(std::string uid);
    /// Whether the service says the two are friends on both sides; false also when it cannot say.
    static void IsMyFriend(std::string id, std::function<void(bool)> callback);

private:
    // As a member coroutine it works through this, so it must not run on after the window is
    // destroyed.
    Routine request(std::string uid);
    // Static, so its frame holds no window pointer and it can go on running when no window exists.
    static Routine staticRequest(std::string uid);
};

class UIFriendAddViewModel : public Record {
public:
    // Gives a reference, not a copy, so a caller that holds on to it has to reckon with the list
    // changing underneath.
    const List<Shared<IMUserInfo>>& SearchCollection() const;
    void SendSearch(const std::string& searchStr);
    /// Keeps the users that are neither friends, black-listed nor me; none when the service cannot say.
    static void ExcludeCantAddFriend(List<Shared<IMUserInfo>> list,
                                     std::function<void(List<Shared<IMUserInfo>>)> callback);
    void SendAddFriend(const std::string& uid);
};

class UIFriendAddItem : public UIElementBase {
public:
    // The type is written with its namespace because the member has the same name and hides the
    // type inside the class.
    Ref<gorvanth::AvatarLoader> AvatarLoader;
    Ref<Label> TextName;
    Ref<Label> TextID;
    Ref<Button> BtnAdd;

    Shared<IMUserInfo> UserInfo;
    // Shares ownership, so the view model stays alive while a row still holds it, even after the
    // window lets go of its own pointer.
    Shared<UIFriendAddViewModel> winViewModel;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void SetInfo(Shared<IMUserInfo> user, Shared<UIFriendAddViewModel> viewModel);
    void RefreshUI();
};

class UIFriendAddWindow : public UIWindowBase {
public:
    Ref<Label> TextTitle;
    Ref<InputField> SearchInput;
    Ref<Button> BtnSearch;
    Ref<Button> BtnClose;
    Ref<Node> ListContainer;
    // Null until set, so a missing template can be detected before rows are made from it.
    const Template* FriendAddItem = nullptr;
    Ref<Label> TextBtnSearch;

    Shared<UIFriendAddViewModel> winViewModel;
    List<Ref<UIFriendAddItem>> addItems;

    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override;
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> data) override;
    void OnClose() override;
    void RefreshItems();
    // The non-const reference matches what an EventAction<DataUpdatedEvent> callback receives.
    void OnDataUpdated(DataUpdatedEvent& evt);
};

class UIFriendRequestViewModel : public Record {
public:
    // A pointer, unlike SearchCollection, so the result can be null and has to be tested before
    // use.
    const List<Shared<IMUserInfo>>* RequestFriends() const;
    void Accept(const std::string& uid);
    void Reject(const std::string& uid);
    void AllAccept();
    void AllReject();
};

class UIFriendRequestItem : public UIElementBase {
public:
    // Qualified for the same reason as in UIFriendAddItem: the member's name hides the type's.
    Ref<gorvanth::AvatarLoader> AvatarLoader;
    Ref<Label> TextName;
    Ref<Label> TextID;
    Ref<Button> BtnAccept;
    Ref<Button> BtnReject;

    Shared<IMUserInfo> UserInfo;
    Shared<UIFriendRequestViewModel> winViewModel;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void SetInfo(Shared<IMUserInfo> user, Shared<UIFriendRequestViewModel> viewModel);
    void RefreshUI();
};

class UIFriendRequestWindow : public UIWindowBase {
public:
    Ref<Node> ListContainer;
    const Template* FriendRequestItem = nullptr;
    Ref<Button> BtnClose;
    Ref<Button> BtnAllAccept;
    Ref<Button> BtnAllReject;
    Ref<Label> TextTitle;
    Ref<Label> TextBtnAllAccept;
    Ref<Label> TextBtnAllReject;
    Ref<Label> TextTips;

    Shared<UIFriendRequestViewModel> winViewModel;
    List<Ref<UIFriendRequestItem>> requestItems;

    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override;
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> data) override;
    void OnClose() override;
    void RefreshUI();
    void RefreshTexts();
    void RefreshItems();
    void RefreshButtons();
    void OnDataUpdated(DataUpdatedEvent& evt);
};

}  // namespace gorvanth
