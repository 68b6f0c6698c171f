// The chat window (partners, messages with speech bubbles, input, quick messages, blocking) and the small window that
// announces an invitation into a friend's game with a countdown.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/signal.h"
#include "engine/ui/widgets/recycling_list.h"
#include "social/config_component.h"
#include "social/ui_window_base.h"
#include "social/ui_window_data.h"

namespace gorvanth {

class IMUserInfo;
class ChatInfo;
class ChatMessageInfo;
class SendInviteMessage;
class AvatarLoader;
class LabelLink;
class DataUpdatedEvent;
class UIWaitingMask;
class UIChatTargetItem;
class UIChatMessageList;
class UIChatShortMessagePopUp;

// The state shared by the parts of the chat window. The window, its partner rows, message cells
// and quick-message parts hold it through Shared, so it lives as long as the last of them keeps
// it.
class UIChatViewModel : public Record {
public:
    List<Shared<IMUserInfo>> latestChatFriendInfos;
    // The signals carry no value, so a listener learns only that one was raised. The pop-up has no
    // reference to the window, so the view model they both hold is the link between them.
    Signal<> CloseShortMessagePopUpCmd;
    Signal<> CloseChatCmd;

    Shared<IMUserInfo> MyInfo() const;
    Shared<ChatInfo> CurrentChatInfo() const;
    Shared<IMUserInfo> TargetFriend() const;
    bool HasChatTarget() const;
    // Returns a reference, not a copy: it must not outlive the list behind it, nor be iterated
    // while a call may change that list. The method is not const, so asking may itself alter the
    // view model.
    const List<Shared<IMUserInfo>>& GetLatestChatFriendInfos();
    void SelectChatTarget(const std::string& targetUID);
    void RemoveChatTarget(const std::string& targetUID);
    void TryResetChatTarget();
    void SetCurrentChatInfoMsgReportReaded();
    void OnChatDataUpdated();
    // The outcome comes back only as the callback's bool. SendShortMessage has neither a callback
    // nor a return value, so its caller cannot learn from it whether the message went out.
    void SendMessage(const std::string& msg, std::function<void(bool)> callback);
    void SendShortMessage(ShortMessageType type);
    static std::string GetShortMessage(ShortMessageType type);
    static List<ShortMessageItemConfig> GetShortMessageConfigs();
    void SendBlackTarget();
    // An empty optional and an empty map are different answers: the first holds no map at all, the
    // second a map without entries. A callback has to test the optional before it reads it.
    static void QueryIsMyFriend(const std::string& uid,
                                std::function<void(std::optional<Map<std::string, bool>>)> callback);
    void ClearCurrentChatInfo();
    int GetChatUnreadMessageCount(const Shared<IMUserInfo>& userInfo) const;
    static std::string GetUnreadMessageCountString(int count);
    static std::string GetMessageShowString(std::string_view message);
    // The invitation is only borrowed for the call. Work that goes on afterwards, such as a reply
    // handler, needs its own copy of the fields it uses.
    void AcceptInvite(const SendInviteMessage& sendInviteMessage);
};

/// The question before blocking a player.
std::string blockQuestion(const std::string& name);

/// What accepting an invitation does, from a bubble or from the accept window.
void acceptInvitation(const std::string& senderUid, const std::string& senderName, const std::string& roomUid,
                      const std::string& roomPassword, const std::string& version, std::function<void()> openWaiting,
                      std::function<void(bool)> sentHandler, bool fromBubble);

class UIChatWindow : public UIWindowBase {
public:
    Ref<Label> TextTitle;
    Ref<Label> TextTargetName;
    Ref<Label> TextBtnSend;
    Ref<Label> TextBtnShort;
    Ref<Label> TextBtnBlack;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the class. The same holds for AvatarLoader, Button and Slider in the classes below.
    Ref<gorvanth::InputField> InputField;
    // A plain pointer, null until it is set, and without the lifetime handling of the Ref members
    // around it.
    const Template* ChatTargetItem = nullptr;
    Ref<Node> TargetListContainer;
    Ref<UIChatMessageList> ChatMessageList;
    Ref<Button> BtnShort;
    Ref<Button> BtnSend;
    Ref<Button> BtnBlack;
    Ref<Button> BtnClose;
    Ref<Label> TextInvalid;
    Ref<Node> BottomBtnGroup;
    Ref<UIChatShortMessagePopUp> ChatShortMessagePopUp;

    Shared<UIChatViewModel> winViewModel;
    List<Ref<UIChatTargetItem>> chatTargetItems;

    static constexpr int kMessageLimit = 200;

    // The same group as the invitation window below, while the confirm window is in the third.
    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override;
    bool CheckRequire() override;
    void OnStart() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> data) override;
    void OnClose() override;

    void RefreshTexts();
    void RefreshTargets();
    void RefreshSelect(bool logIt);
    void RefreshMessages();
    void RefreshInputRow();
    void SetInputRowEnabled(bool enabled);
    void OnDataUpdated(DataUpdatedEvent& evt);
    void OnClickSend();
    void OnClickShort();
    void OnClickBlack();
    /// What the word filter answered for the typed message.
    void OnFiltered(std::optional<std::string> filtered);
};

class UIChatTargetItem : public UIElementBase {
public:
    Ref<Node> SelectBg;
    Ref<Label> TextName;
    Ref<Label> TextState;
    Ref<gorvanth::AvatarLoader> AvatarLoader;
    Ref<Button> BtnSelect;
    Ref<Button> BtnClose;
    Ref<Image> ImgState;
    Ref<Node> Red;
    Ref<Label> TextRed;

    Shared<IMUserInfo> targetInfo;
    Shared<UIChatViewModel> winViewModel;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void SetInfo(Shared<IMUserInfo> user, Shared<UIChatViewModel> viewModel);
    void RefreshUI();
};

// The data source of its own scroller: the list asks it for the number of cells, the height of
// each and the view to show. These answers must agree on what a data index means, or a cell would
// get the height of another message.
class UIChatMessageList : public UIElementBase, public ListSource {
public:
    Ref<RecyclingList> Scroller;
    // There are separate templates for own messages, messages of others and invitations, so
    // GetCellView has to settle the kind of a message before it can pick a cell.
    const Template* ChatMessageSelfItem = nullptr;
    const Template* ChatMessageOtherItem = nullptr;
    const Template* ChatMessageInviteItem = nullptr;
    Ref<Label> TextTemplate;

    std::string myId;
    Shared<ChatInfo> chatInfo;
    Shared<UIChatViewModel> chatViewModel;

    // An invitation's bubble is 180 high, see kBubbleHeight, so a cell of 230 leaves 50 for
    // everything outside it. Raising one without the other eats into that room or widens the gap.
    static constexpr float kInviteCellHeight = 230;
    static constexpr float kMeasureWidth = 650;
    static constexpr float kCellPadding = 80;

    bool CheckRequire() override;
    void OnStart() override;
    void SetInfo(std::string ownId, Shared<ChatInfo> chat, Shared<UIChatViewModel> viewModel);

    int GetNumberOfCells(Ref<RecyclingList> listView) override;
    float GetCellViewSize(Ref<RecyclingList> listView, int dataIndex) override;
    Ref<ListCell> GetCellView(Ref<RecyclingList> listView, int dataIndex, int cellIndex) override;

    bool IsMine(const ChatMessageInfo& message) const;
};

// RefreshCellView takes no arguments, so whatever it draws has to come from the fields. They must
// therefore be set before the first refresh and replaced together when the cell gets another
// message.
class UIChatMessageItem : public UICellViewBase {
public:
    Ref<gorvanth::AvatarLoader> AvatarLoader;
    Ref<Label> TextName;
    Ref<RectNode> ChatBg;
    Ref<LabelLink> TextMessage;

    bool isMe = false;
    Shared<ChatMessageInfo> messageInfo;
    Shared<IMUserInfo> speakerInfo;
    Shared<UIChatViewModel> chatViewModel;

    static constexpr float kMostBubbleWidth = 600;
    static constexpr Vec2 kBubbleMargin{50, 20};

    bool CheckRequire() override;
    void SetInfo(bool mine, Shared<ChatMessageInfo> message, Shared<UIChatViewModel> viewModel);
    void RefreshCellView() override;
};

class UIChatInviteMessageItem : public UICellViewBase {
public:
    Ref<gorvanth::AvatarLoader> AvatarLoader;
    Ref<Label> TextName;
    Ref<RectNode> ChatBg;
    Ref<LabelLink> TextMessage;
    Ref<Button> BtnMessage;

    bool isMe = false;
    Shared<ChatMessageInfo> messageInfo;
    Shared<IMUserInfo> speakerInfo;
    Shared<UIChatViewModel> chatViewModel;
    // The invitation is held apart from messageInfo, as a typed object. Both have to belong to the
    // same message, or the bubble would show one invitation and accept another.
    Shared<SendInviteMessage> sendInviteMessage;

    // With kTextMargin on both sides, a bubble at its widest leaves 650 - 2 * 25 = 600 for the
    // text.
    static constexpr float kMostBubbleWidth = 650;
    static constexpr float kBubbleHeight = 180;
    /// Between the bubble's sides and its text.
    static constexpr float kTextMargin = 25;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void SetInfo(bool mine, Shared<ChatMessageInfo> message, Shared<UIChatViewModel> viewModel);
    void RefreshCellView() override;
};

class UIChatShortMessageItem : public UIElementBase {
public:
    Ref<Label> Text;
    Ref<gorvanth::Button> Button;

    // Holds the first type until SetInfo is called, so an item that was never filled cannot be
    // told from one for that type by this field alone.
    ShortMessageType type = ShortMessageType::First;
    Shared<UIChatViewModel> chatViewModel;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void SetInfo(ShortMessageType messageType, Shared<UIChatViewModel> viewModel);
};

class UIChatShortMessagePopUp : public UIElementBase {
public:
    const Template* ShortMessageItem = nullptr;
    Ref<Node> ListContainer;
    Ref<Button> BtnMask;

    Shared<UIChatViewModel> chatViewModel;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void SetInfo(Shared<UIChatViewModel> viewModel);
    void RefreshItems();
};

// Keeps the invitation in strings of its own, so accepting does not depend on how long the
// window's data record lives. The two signals let it ask for the waiting mask without knowing the
// window.
class UIAcceptInviteViewModel : public Record {
public:
    std::string senderUid;
    std::string senderNickName;
    std::string roomUuid;
    std::string roomPwd;
    std::string version;
    Signal<> OpenWaitingCmd;
    Signal<> CloseWaitingCmd;

    explicit UIAcceptInviteViewModel(const UIAcceptInviteWindowData& data);
    void AcceptInvite();
};

class UIAcceptInviteWindow : public UIWindowBase {
public:
    Ref<RectNode> WindowTrans;
    Ref<Button> BtnReject;
    Ref<Button> BtnAccept;
    Ref<gorvanth::Slider> Slider;
    Ref<Label> TextContent;
    Ref<UIWaitingMask> WaitingMask;

    static constexpr float WaitDuration = 20;
    static constexpr float kMoveSeconds = 0.3F;
    // The start is a full point and the end only a height. From 200 to -200 the panel covers 400
    // units in 0.3 seconds, crossing zero on its way.
    static constexpr Vec2 kMoveFrom{0, 200};
    static constexpr float kMoveToY = -200;

    // A flag apart from waitTimer, because a timer at 0 could mean either that the countdown has
    // not begun or that it has only just begun.
    bool isStartTimer = false;
    float waitTimer = 0;
    Shared<UIAcceptInviteViewModel> viewModel;
    Shared<UIAcceptInviteWindowData> winData;
    /// Seconds into the panel's move; below 0 when it stands.
    float moveTime = -1;

    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override;
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> data) override;
    void OnUpdate() override;
};

}  // namespace gorvanth
