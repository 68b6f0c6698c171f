// The friend list, my card, the rename, chat and invitation windows and the developer scene's fixtures, on the
// module's in-memory data; and a sweep that opens every window in both languages.
#include <atomic>
#include <filesystem>
#include <thread>
#include <tuple>

#include <httplib.h>

#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui.h"
#include "net/network_checker.h"
#include "social/biz_message.h"
#include "social/chat_mgr.h"
#include "social/config_component.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/im_component.h"
#include "social/im_records.h"
#include "social/manager_component.h"
#include "social/social_events.h"
#include "social/ui_chat.h"
#include "social/ui_common_windows.h"
#include "social/ui_component.h"
#include "social/ui_entry_window.h"
#include "social/ui_friend_add.h"
#include "social/ui_friend_list.h"
#include "social/ui_harness.h"
#include "social/ui_helpers.h"
#include "social/ui_my_info.h"
#include "support/engine_test.h"
#include "support/logged_errors.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

using State = IMUserState;

// Runs the social windows on data put straight into FriendMgr and ChatMgr. SetUp fetches the
// window component and both managers from CoreEntry; a test then usually fills the managers, opens
// a window by its id, presses buttons through their callbacks and reads the window's public
// fields. Changes made to the data while a window is open have to reach it by themselves, which
// many of the checks rest on. Other tests cover avatar pictures, bound links, the function-key
// fixtures and a sweep over the window ids in both languages.
class UIFriendWindowsTest : public EngineTest {
protected:
    // The root has to exist, and gets one frame, before anything is read from CoreEntry. The two
    // managers are kept as plain pointers: CoreEntry::Manager holds them, and the fixture must not
    // delete them.
    void SetUp() override {
        CoreEntry::ensureRoot();
        runFrames(1);
        ui = CoreEntry::UI;
        data = CoreEntry::Manager->FriendMgr.get();
        chats = CoreEntry::Manager->ChatMgr.get();
    }
    template <class T>
    Ref<T> open(UIWindowId id, Shared<Record> with = {}) {
        // The window gets one frame after opening before it is handed out. The cast gives an empty
        // Ref if the window is of another type, which is why several tests assert the result
        // before using it.
        ui->OpenWindow(id, std::move(with));
        runFrames(1);
        return ui->GetWindow(id).as<T>();
    }
    // Takes the names in row order, so one comparison checks which friends are listed and in what
    // order.
    static List<std::string> names(const List<Ref<UIFriendListItem>>& rows) {
        List<std::string> shown;
        for (const Ref<UIFriendListItem>& row : rows) {
            shown.add(row->TextName->text);
        }
        return shown;
    }
    void unread(const std::string& uid, int count) {
        // The chat is created before its count is raised, and the update is sent last so that open
        // windows read the new count. The uid has to be a friend already, because the partner's
        // record is looked up among the friends.
        chats->GetOrCreateInfo(uid, data->MyFriendCollection.Get(uid));
        chats->AddUnreadMessageCount(uid, count);
        sendDataUpdated(DataMask::ChatInfo);
    }
    /// A chat between me and my friend B, with the avatars given, that nothing has been said in yet.
    Shared<ChatInfo> chatWithB(int myAvatar = 0, int friendAvatar = 0) {
        data->SetMyInfo(fixtureUser("me", "Me", myAvatar, State::Online));
        // The friends are stored before the chat is made, so that Get("b") finds the record just
        // put there and the chat shares its name and avatar.
        data->SetMyFriends({fixtureUser("b", "B", friendAvatar, State::Online)});
        return chats->GetOrCreateInfo("b", data->MyFriendCollection.Get("b"));
    }
    /// Adds a line to the chat as a history from the server has it: spoken by the partner, whoever wrote it, with
    /// the record of the message naming its sender when there is one.
    static void say(const Shared<ChatInfo>& chat, std::string text, BizMessageCode code = BizMessageCode::None,
                    std::string sender = "") {
        const auto message = makeShared<ChatMessageInfo>();
        message->Message = std::move(text);
        message->BizMessageCode = code;
        message->SpeakerInfo = chat->TargetInfo;
        // Without a sender MessageRaw stays unset, so the windows are also tried on lines that do
        // not say who wrote them.
        if (!sender.empty()) {
            const auto record = makeShared<ImMessage>();
            record->sender = std::move(sender);
            message->MessageRaw = record;
        }
        chat->MessageInfos.add(message);
    }
    Ref<UIComponent> ui;
    FriendMgr* data = nullptr;
    ChatMgr* chats = nullptr;
    // Filled by the toast handler that the rename test registers, in the order the toasts arrive.
    List<std::string> toasts;
};

TEST_F(UIFriendWindowsTest, FriendsAreListedByPresenceAndTheSearchKeepsIdsOrNamesThatHoldIt) {
    data->SetMyInfo(fixtureUser("100000000000123", "Me", 0, State::Online));
    // The data is deliberately out of order. The rows have to come as None, Online, InRoom,
    // Gaming, Offline, so "Off", first here, ends up behind "Game".
    data->SetMyFriends({fixtureUser("a1", "Off", 0, State::Offline), fixtureUser("a2", "On", 1, State::Online),
                        fixtureUser("a3", "Game", 2, State::Gaming), fixtureUser("a4", "Nobody", 3, State::None),
                        fixtureUser("a5", "Room", 4, State::InRoom), fixtureUser("x9", "has12", 5, State::Offline),
                        fixtureUser("b123", "Bee", 6, State::Online)});
    data->SetBlackFriends({fixtureUser("k1", "Blocked", 0, State::Online)});
    const Ref<UIFriendListWindow> list = open<UIFriendListWindow>(UIWindowId::UIFriendListWindow);
    ASSERT_TRUE(list);
    EXPECT_EQ(names(list->myFriendItems), (List<std::string>{"Nobody", "On", "Bee", "Room", "Game", "Off", "has12"}))
        << "by state; the order within one state is not fixed, so the friends here are in it once or in order";
    // Three of seven: On and Bee are online and Game is gaming. Nobody, Room and the two offline
    // friends count only towards the seven.
    EXPECT_EQ(list->TextListTitle1->text, "好友列表(3/7)") << "online and gaming count, in a room does not";
    EXPECT_EQ(list->TextListTitle2->text, "黑名单(1)");
    // My id has fifteen digits; the card shows the first eleven and an ellipsis.
    EXPECT_EQ(list->UIMyInfo->TextUID->text, "10000000000…");

    // Each of the two matches comes from a different field: "12" is in the id b123 and in the name
    // has12. The black list is filtered by the same text, and neither k1 nor Blocked holds it.
    list->SearchInput->setText("12");
    EXPECT_EQ(names(list->myFriendItems), (List<std::string>{"Bee", "has12"}));
    EXPECT_TRUE(list->blackFriendItems.empty());
    list->SearchInput->setText("");
    EXPECT_EQ(list->myFriendItems.size(), 7);
    EXPECT_EQ(list->TextListTitle1->text, "好友列表(3/7)") << "the counts come from the full list";
}

// A search field left holding the id of a player just asked hid every friend from the list, or offered that search
// again; any other text there was typed for something else and stays.
TEST_F(UIFriendWindowsTest, ARequestSentForTheIdInASearchFieldEmptiesThatFieldAndLeavesOtherTexts) {
    data->SetMyInfo(fixtureUser("1001", "Me", 0, State::Online));
    data->SetMyFriends({fixtureUser("2001", "Ann", 1, State::Online), fixtureUser("2002", "Bo", 2, State::Offline)});
    const Ref<UIFriendListWindow> list = open<UIFriendListWindow>(UIWindowId::UIFriendListWindow);
    ASSERT_TRUE(list);
    // The blanks are part of the check: the field still counts as holding the id 4001 when the
    // request for it goes out.
    list->SearchInput->setText(" 4001 ");
    EXPECT_TRUE(list->myFriendItems.empty());
    // The request comes from a view model made on the spot, with no tie to the list window, so the
    // window has to learn of the request by itself.
    UIFriendAddUserByInputViewModel().SendAddFriend("4001");
    EXPECT_EQ(list->SearchInput->text(), "");
    EXPECT_EQ(list->myFriendItems.size(), 2) << "every friend shows again";
    list->SearchInput->setText("Ann");
    UIFriendAddUserByInputViewModel().SendAddFriend("4002");
    EXPECT_EQ(list->SearchInput->text(), "Ann");
    EXPECT_EQ(names(list->myFriendItems), List<std::string>{"Ann"});

    // The search window's row: its add button asks the player of the row.
    data->SetAddSearchFriends(
        {fixtureUser("4003", "Cy", 0, State::Online), fixtureUser("4004", "Di", 1, State::Online)});
    const Ref<UIFriendAddWindow> search = open<UIFriendAddWindow>(UIWindowId::UIFriendAddWindow);
    ASSERT_TRUE(search);
    ASSERT_EQ(search->addItems.size(), 2);
    // Each entry gives the typed text, the row whose button is pressed and the text expected
    // afterwards. Row 1 asks for 4004, and "Di" is that player's name and not the id, so it stays.
    // Row 0 asks for 4003, which is just what the field holds, so the field empties.
    for (const auto& [typed, row, left] : {std::tuple{"Di", 1, "Di"}, std::tuple{"4003", 0, ""}}) {
        search->SearchInput->setText(typed);
        search->addItems[row]->BtnAdd->onSubmit();
        EXPECT_EQ(search->SearchInput->text(), left) << typed;
    }
    // The list window's field was open all the while with another text, and no request has touched
    // it.
    EXPECT_EQ(list->SearchInput->text(), "Ann");
}

TEST_F(UIFriendWindowsTest, UnreadMessagesShowOnTheRowTheWindowAndTheFriendsButton) {
    data->SetMyInfo(fixtureUser("me", "Me", 0, State::Online));
    data->SetMyFriends({fixtureUser("b", "B", 0, State::Online), fixtureUser("c", "C", 0, State::Online)});
    // Both windows are open before the first unread message, so the marks have to appear through
    // the update and not through a fresh opening.
    const Ref<UIEntryWindow> entry = open<UIEntryWindow>(UIWindowId::UIEntryWindow);
    const Ref<UIFriendListWindow> list = open<UIFriendListWindow>(UIWindowId::UIFriendListWindow);
    unread("b", 1);
    EXPECT_TRUE(entry->RedPoint->activeSelf());
    ASSERT_EQ(list->myFriendItems.size(), 2);
    // Looks a row up by id, because friends of equal state have no fixed order. It reads the list
    // anew at each call, so it also finds rows that an update has rebuilt. An unknown id gives an
    // empty Ref, which the callers do not check.
    const auto rowOf = [&list](std::string_view uid) {
        for (const Ref<UIFriendListItem>& row : list->myFriendItems) {
            if (row->UserInfo->UID == uid) {
                return row;
            }
        }
        return Ref<UIFriendListItem>();
    };
    EXPECT_TRUE(rowOf("b")->Red->activeSelf());
    EXPECT_EQ(rowOf("b")->TextMessageCount->text, "1");
    EXPECT_FALSE(rowOf("c")->Red->activeSelf());
    EXPECT_EQ(rowOf("c")->TextMessageCount->text, "");
    EXPECT_TRUE(list->UnreadMessageRedGo->activeSelf());

    unread("c", 150);
    // 150 is over the two digits that fit the mark. The total is 1 + 150 = 151 and is cut in the
    // same way.
    EXPECT_EQ(rowOf("c")->TextMessageCount->text, "99+");
    EXPECT_EQ(list->TextTotalMessageCount->text, "99+");

    // Making a chat the current one clears its unread count. Both chats hold messages, so the
    // marks on the window and the button may go out only after the second call.
    chats->SetCurrentChatInfo("b");
    chats->SetCurrentChatInfo("c");
    EXPECT_FALSE(list->UnreadMessageRedGo->activeSelf());
    EXPECT_FALSE(entry->RedPoint->activeSelf());
}

TEST_F(UIFriendWindowsTest, RowsFollowTheFriendsStateAndTheNetwork) {
    data->SetMyInfo(fixtureUser("me", "Me", 0, State::Online));
    data->SetMyFriends({fixtureUser("g", "G", 0, State::Gaming), fixtureUser("o", "O", 0, State::Online),
                        fixtureUser("f", "F", 0, State::Offline)});
    const Ref<UIFriendListWindow> list = open<UIFriendListWindow>(UIWindowId::UIFriendListWindow);
    ASSERT_EQ(list->myFriendItems.size(), 3);
    // Sorting by state turns the order G, O, F into online, gaming, offline. The three Refs are
    // kept through the refreshes below, so the rows have to be changed in place for the later
    // checks to hold.
    const Ref<UIFriendListItem> online = list->myFriendItems[0];
    const Ref<UIFriendListItem> gaming = list->myFriendItems[1];
    const Ref<UIFriendListItem> offline = list->myFriendItems[2];
    EXPECT_TRUE(online->BtnInvite->interactable);
    // The two buttons take turns: an online friend can be invited and shows no join button, a
    // friend in a game can be joined and shows no invite button.
    EXPECT_FALSE(online->BtnJoin->node()->activeSelf());
    EXPECT_TRUE(gaming->BtnJoin->node()->activeSelf());
    EXPECT_TRUE(gaming->BtnJoin->interactable);
    EXPECT_EQ(gaming->BtnJoin->node()->find("Text")->get<Label>()->text, "加入")
        << "said in words, not a second + beside the one that adds a friend";
    EXPECT_FALSE(gaming->BtnInvite->node()->activeSelf());
    EXPECT_FALSE(offline->BtnInvite->interactable);
    EXPECT_EQ(offline->Grey, 1);
    EXPECT_EQ(online->Grey, 0);
    EXPECT_EQ(online->TextState->text, "在线");

    // Pressing invite outside a network game is refused, yet the button is off at once until the next refresh.
    online->BtnInvite->onClick();
    EXPECT_FALSE(online->BtnInvite->interactable);
    // The rows refresh about once a second, so 1.1 seconds is enough for one refresh to fall in
    // between.
    runFor(1.1s);
    EXPECT_TRUE(online->BtnInvite->interactable);

    // Without a usable network everyone shows offline and grey, and nothing can be pressed.
    NetworkChecker::IsWeakNetwork = true;
    runFor(1.1s);
    EXPECT_EQ(online->TextState->text, "离线");
    EXPECT_EQ(online->Grey, 1);
    EXPECT_FALSE(online->BtnInvite->interactable);
    EXPECT_FALSE(gaming->BtnJoin->interactable);
    // The join button stays in view while the network is down; it only stops answering.
    EXPECT_TRUE(gaming->BtnJoin->node()->activeSelf());
    // The flag is static and outlives the test. Left on, it would make everyone look offline in
    // the tests that follow.
    NetworkChecker::IsWeakNetwork = false;
}

TEST_F(UIFriendWindowsTest, TheMenuRemovesAFriendAfterItsConfirmAndClosesWhenTheFriendIsGone) {
    data->SetMyInfo(fixtureUser("me", "Me", 0, State::Online));
    data->SetMyFriends({fixtureUser("b", "B", 0, State::Online), fixtureUser("c", "C", 0, State::Online)});
    const Ref<UIFriendListWindow> list = open<UIFriendListWindow>(UIWindowId::UIFriendListWindow);
    list->myFriendItems[0]->BtnMenu->onClick();
    EXPECT_TRUE(list->UIFriendMenuPopUp->node()->activeSelf());
    // Proves that row 0 is B, so the removal below can expect C to be left.
    EXPECT_EQ(list->viewModel->CurrentOpenPopUpUserId, "b");
    const Ref<UIFriendMenuPopUpItem> entry = list->UIFriendMenuPopUp->Container->getInChildren<UIFriendMenuPopUpItem>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->TextName->text, "删除");
    EXPECT_NE(entry->ImgIcon->sprite, nullptr) << "the entry shows its mark";
    entry->Button->onClick();
    EXPECT_FALSE(list->UIFriendMenuPopUp->node()->activeSelf()) << "the menu closes before the answer";
    runFrames(1);
    // The Ref is used again further down: the second question comes up in the same window with
    // another text.
    const Ref<UIConfirmWindow> confirm = ui->GetWindow(UIWindowId::UIConfirmWindow).as<UIConfirmWindow>();
    EXPECT_EQ(confirm->TextContent->text, "是否移除好友？");
    confirm->BtnYes->onClick();
    EXPECT_EQ(names(list->myFriendItems), (List<std::string>{"C"}));

    // A friend that the service removes while its menu is open closes the menu.
    list->myFriendItems[0]->BtnMenu->onClick();
    // The friend is removed in the manager with no press in the window, and the menu is checked
    // without a frame in between, so it has to close during the call.
    data->RemoveMyFriend("c");
    EXPECT_FALSE(list->UIFriendMenuPopUp->node()->activeSelf());

    // Black-list rows act only on delete; friend rows never on it.
    data->SetBlackFriends({fixtureUser("k", "K", 0, State::Online)});
    ASSERT_EQ(list->blackFriendItems.size(), 1);
    list->blackFriendItems[0]->BtnMenu->onClick();
    EXPECT_FALSE(list->UIFriendMenuPopUp->node()->activeSelf());
    list->blackFriendItems[0]->BtnDelete->onClick();
    runFrames(1);
    EXPECT_EQ(confirm->TextContent->text, "确认将玩家从黑名单中移除？");
    // The same yes button now answers for the black list. Its action has to be the one of the
    // latest question, or the removal of friend B would run again.
    confirm->BtnYes->onClick();
    EXPECT_TRUE(list->blackFriendItems.empty());
}

TEST_F(UIFriendWindowsTest, RenameWaitsSevenDaysAndAFailedCheckKeepsTheNameAndSendsNothing) {
    const auto me = fixtureUser("me", "Old", 0, State::Online);
    data->SetMyInfo(me);
    // The waiting time hangs on my own record and not on the window data, which is left empty
    // here. The variable me is the very record given to SetMyInfo, so each new timestamp counts at
    // the next call.
    const UIRenameViewModel model(UIRenameWindowData{});
    const std::int64_t now = unixSecondsNow();
    // Seven days are 7 * 86400 = 604800 seconds. One second less is refused, one second more is
    // allowed.
    me->RenameTimeStamp = now - 604799;
    EXPECT_EQ(model.CanRename(), (std::pair<bool, std::string>{false, "修改昵称7天后才可以重新修改昵称"}));
    me->RenameTimeStamp = now - 604800 - 1;
    EXPECT_TRUE(model.CanRename().first);
    // Zero means that no rename is on record, so there is nothing to wait for.
    me->RenameTimeStamp = 0;
    EXPECT_TRUE(model.CanRename().first);

    const auto rename = makeShared<UIRenameWindowData>();
    rename->PlayerName = "Old";
    rename->PlayerID = "me";
    const Ref<UIRenameWindow> window = open<UIRenameWindow>(UIWindowId::UIRenameWindow, rename);
    EXPECT_EQ(window->InputField->characterLimit, 7);
    window->InputField->setText("New");
    // Called by hand in place of a player leaving the field.
    window->OnInputEndEdit("New");
    CoreEntry::Event->RegisterEvent<ToastUpdatedEvent>(
        {.target = this, .method = "toast", .call = [this](ToastUpdatedEvent& evt) { toasts.add(evt.Message); }});
    // An empty optional stands for a check that gave no answer. It must not be taken for an empty
    // name: the typed name stays and the window remains open for another try.
    window->OnModerated(std::nullopt);
    EXPECT_EQ(toasts, (List<std::string>{"文本检测失败，请检查网络！"}));
    EXPECT_EQ(window->winViewModel->Name, "New") << "no empty name is sent";
    EXPECT_EQ(window->InputField->text(), "New");
    EXPECT_TRUE(window->Visible());

    // Here the check did answer, with a character masked. That counts as a refusal, so the name is
    // dropped from the view model and the toast names another reason.
    window->OnModerated("N●w");
    EXPECT_EQ(window->winViewModel->Name, "");
    EXPECT_EQ(toasts.last(), "输入内容存在敏感字，请修改后重试！");
}

TEST_F(UIFriendWindowsTest, TheAcceptWindowCountsDownTwentySecondsAndClosesSendingNothing) {
    const auto invitation = makeShared<UIAcceptInviteWindowData>();
    invitation->SenderNickName = "B";
    const Ref<UIAcceptInviteWindow> window = open<UIAcceptInviteWindow>(UIWindowId::UIAcceptInviteWindow, invitation);
    EXPECT_EQ(window->TextContent->text, "[B]邀请你加入游戏，是否前往？");
    EXPECT_NEAR(window->Slider->value(), 1, 0.01);
    runFor(0.15s);
    // The slide ends at -200. From a start s, a quarter of the way leaves the window at s - 0.25 *
    // (s + 200), which is above zero for any start over about 67. A window already at or near its
    // place would fail here.
    const float halfWay = window->WindowTrans->anchoredPosition().y;
    EXPECT_GT(halfWay, 0) << "a quadratic ease-in has gone a quarter of the way at half the time";
    runFor(0.2s);
    EXPECT_EQ(window->WindowTrans->anchoredPosition(), (Vec2{0, -200}));
    // 0.15 + 0.2 + 9.65 makes ten seconds since the opening, half of the twenty, so the slider has
    // to stand at one half.
    runFor(9.65s);
    EXPECT_NEAR(window->Slider->value(), 0.5, 0.02);
    // This brings the time to 20.1 seconds, just past the end.
    runFor(10.1s);
    EXPECT_FALSE(ui->GetWindowVisible(UIWindowId::UIAcceptInviteWindow));
    // Running out of time is not an answer, so no message may be waiting to go out.
    EXPECT_TRUE(CoreEntry::Manager->BizMessageMgr->sendOutInviteMessages.empty());
}

TEST_F(UIFriendWindowsTest, AMessageCellIsItsTextHeightPlusEightyAndAnInvitationTwoHundredThirty) {
    const Shared<ChatInfo> chat = chatWithB();
    say(chat, "hi");
    say(chat, std::string(400, 'w'));
    say(chat, "<7152vexl>SendInvite|b|B|L1|pw|1|me|xxxx|</7152vexl>", BizMessageCode::SendInvite);
    // The other game messages of a history are not shown, and leave no empty space in the talk.
    say(chat, "<7152vexl>Join|me|1|b</7152vexl>", BizMessageCode::Join);
    say(chat, "<7152vexl>AcceptInvite|Me|me</7152vexl>", BizMessageCode::AcceptInvite);
    chats->SetCurrentChatInfo("b");
    const Ref<UIChatWindow> window = open<UIChatWindow>(UIWindowId::UIChatWindow);
    const Ref<UIChatMessageList> list = window->ChatMessageList;
    // All five messages count, the two hidden ones included. They keep their index and take no
    // height, so the position of a message in the chat is also the number of its cell.
    ASSERT_EQ(list->GetNumberOfCells(list->Scroller), 5);
    EXPECT_EQ(list->GetCellViewSize(list->Scroller, 3), 0);
    EXPECT_EQ(list->GetCellViewSize(list->Scroller, 4), 0);
    EXPECT_FALSE(list->GetCellView(list->Scroller, 3, 0)->node()->activeSelf());
    const float one = list->GetCellViewSize(list->Scroller, 0);
    const float many = list->GetCellViewSize(list->Scroller, 1);
    EXPECT_GE(one, 80);
    EXPECT_GT(many, one + 40) << "several lines at width 650";
    // The same label that the list measures with is given the same text, so the expected height
    // comes from the real font and not from a fixed number.
    list->TextTemplate->text = std::string(400, 'w');
    EXPECT_FLOAT_EQ(many, list->TextTemplate->preferredHeight(650) + 80);
    EXPECT_EQ(list->GetCellViewSize(list->Scroller, 2), 230);
    // The partner's name stands clear of the partners' column and its scroll bar.
    const Rect partners = window->node()->findDeep("Partners")->get<RectNode>()->screenRect();
    const Rect name = window->TextTargetName->node()->get<RectNode>()->screenRect();
    EXPECT_GE(name.x, partners.max().x + 10);
}

TEST_F(UIFriendWindowsTest, AHistoryReadBackShowsMyOwnLinesUnderMyNameAndPicture) {
    // The two avatars differ on purpose; with equal ones the pictures compared below could not
    // tell me from B.
    const Shared<ChatInfo> chat = chatWithB(3, 5);
    // A history from the server names the partner as the speaker of every line; the record tells who wrote it.
    say(chat, "hello", BizMessageCode::None, "me");
    say(chat, "hi back", BizMessageCode::None, "b");
    say(chat, "<7152vexl>SendInvite|me|Me|L1||1|b|xxxx|</7152vexl>", BizMessageCode::SendInvite, "me");
    chats->SetCurrentChatInfo("b");
    const Ref<UIChatWindow> window = open<UIChatWindow>(UIWindowId::UIChatWindow);
    const Ref<UIChatMessageList> list = window->ChatMessageList;
    ASSERT_EQ(list->GetNumberOfCells(list->Scroller), 3);
    // A cell is either a plain message or an invitation. The first cast comes back empty for an
    // invitation, and the second is then used without a check, so a cell of a third kind must not
    // turn up here.
    const auto nameIn = [&](int index) -> std::string {
        const Ref<ListCell> cell = list->GetCellView(list->Scroller, index, 0);
        if (const Ref<UIChatMessageItem> item = cell.as<UIChatMessageItem>()) {
            return item->TextName->text;
        }
        return cell.as<UIChatInviteMessageItem>()->TextName->text;
    };
    EXPECT_EQ(nameIn(0), "Me");
    EXPECT_EQ(nameIn(1), "B");
    EXPECT_EQ(nameIn(2), "Me") << "an invitation I sent";
    const Sprite* mine = list->GetCellView(list->Scroller, 0, 0).as<UIChatMessageItem>()->AvatarLoader->icon->sprite;
    EXPECT_NE(mine, list->GetCellView(list->Scroller, 1, 0).as<UIChatMessageItem>()->AvatarLoader->icon->sprite);
    EXPECT_EQ(mine, list->GetCellView(list->Scroller, 2, 0).as<UIChatInviteMessageItem>()->AvatarLoader->icon->sprite);

    // My own invitation is not mine to accept: its bubble takes me nowhere.
    CoreEntry::IM->InitSDKAgents();
    // The log starts after the agents are set up, so that only what the click causes is searched.
    const LoggedLines log;
    list->GetCellView(list->Scroller, 2, 0).as<UIChatInviteMessageItem>()->BtnMessage->onClick();
    // Accepting would show in two ways, by leaving the chat and by the logged line. Neither may
    // happen.
    EXPECT_TRUE(ui->GetWindowVisible(UIWindowId::UIChatWindow));
    EXPECT_FALSE(log.has("接受邀请！"));
}

// A line's text can change under its bubble after the cell was filled (a longer line written over it): within a frame
// or two the text is no wider than a bubble may be and the bubble keeps its margin round it.
TEST_F(UIFriendWindowsTest, ABubbleFollowsItsTextFromFrameToFrame) {
    const Shared<ChatInfo> chat = chatWithB();
    say(chat, "hi");
    chats->SetCurrentChatInfo("b");
    const Ref<UIChatWindow> window = open<UIChatWindow>(UIWindowId::UIChatWindow);
    const Ref<UIChatMessageItem> cell =
        window->ChatMessageList->GetCellView(window->ChatMessageList->Scroller, 0, 0).as<UIChatMessageItem>();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->AvatarLoader.as<AvatarLoaderRaw>()) << "the talk's pictures";
    std::string longLine;
    for (int word = 0; word < 40; ++word) {
        longLine += "words ";
    }
    // The long line comes first and the short one goes into the same cell, so the size given for
    // the long line has to be taken back.
    for (const std::string& line : {longLine, std::string("ok")}) {
        cell->TextMessage->setText(line);
        runFrames(2);
        const Ref<RectNode> text = cell->TextMessage->node()->get<RectNode>();
        EXPECT_LE(text->width(), UIChatMessageItem::kMostBubbleWidth) << line;
        // Checks the height at the width the text really got, since a narrower text breaks into
        // more lines. Half a pixel is allowed for rounding.
        EXPECT_GE(text->height() + 0.5F, cell->TextMessage->linkLabel->preferredHeight(text->width())) << line;
        EXPECT_EQ(cell->ChatBg->size(), text->size() + UIChatMessageItem::kBubbleMargin) << line;
    }
    EXPECT_LT(cell->ChatBg->width(), 200) << "a short line's bubble shrinks back";
}

TEST_F(UIFriendWindowsTest, EveryLineOfAMessageOrInvitationStandsInsideItsBubble) {
    const Shared<ChatInfo> chat = chatWithB();
    std::string longLine;
    for (int word = 0; word < 30; ++word) {
        longLine += "words ";
    }
    say(chat, "hi");
    say(chat, longLine);
    say(chat, "<7152vexl>SendInvite|b|B|L1||1|me|xxxx|</7152vexl>", BizMessageCode::SendInvite);
    chats->SetCurrentChatInfo("b");
    const Ref<UIChatWindow> window = open<UIChatWindow>(UIWindowId::UIChatWindow);
    const Ref<UIChatMessageList> list = window->ChatMessageList;
    for (int index = 0; index < 3; ++index) {
        const Ref<ListCell> cell = list->GetCellView(list->Scroller, index, 0);
        const Ref<UIChatMessageItem> plain = cell.as<UIChatMessageItem>();
        const Ref<UIChatInviteMessageItem> invite = cell.as<UIChatInviteMessageItem>();
        // Exactly one of the two casts above holds, so the text and the bubble are taken from
        // whichever kind this cell is.
        const Ref<LabelLink> text = plain ? plain->TextMessage : invite->TextMessage;
        const Ref<RectNode> bubble = plain ? plain->ChatBg : invite->ChatBg;
        // A bubble fits itself to its text as frames pass, so one frame goes by before the
        // rectangles are read.
        runFrames(1);
        const Rect area = text->node()->get<RectNode>()->screenRect();
        const Rect outline = bubble->screenRect();
        // preferredHeight is in layout units and screenRect in pixels. The text's own width gives
        // the factor between them: 400 units shown on 200 pixels make 0.5, and a preferred height
        // of 60 then needs 30 pixels.
        const float scale = area.width / text->node()->get<RectNode>()->size().x;
        EXPECT_GE(area.height + 0.5F, text->linkLabel->preferredHeight() * scale) << "message " << index;
        EXPECT_GE(area.x, outline.x) << "message " << index;
        EXPECT_GE(area.y, outline.y) << "message " << index;
        EXPECT_LE(area.max().x, outline.max().x + 0.5F) << "message " << index;
        EXPECT_LE(area.max().y, outline.max().y + 0.5F) << "message " << index;
    }
}

// Names and messages come from other players: a tag typed into them is shown as typed, and neither colours nor
// hides nor resizes anything in the windows.
TEST_F(UIFriendWindowsTest, TagsInNamesAndMessagesShowAsTyped) {
    const std::string name = "<size=300><color=red>B</color>";
    const std::string line = "<b>hi</b><quad name=Icon/Coin size=900 />";
    // Counts characters and not bytes, since the texts below mix tags with Chinese. A tag taken as
    // markup would not be laid out as letters, so the label's count would fall short: "<b>hi</b>"
    // is nine characters as typed and two as markup.
    const auto count = [](std::string_view text) { return static_cast<int>(decodeUtf8(text).size()); };
    data->SetMyInfo(fixtureUser("me", "Me", 0, State::Online));
    data->SetMyFriends({fixtureUser("b", name, 0, State::Online)});
    const Shared<ChatInfo> chat = chats->GetOrCreateInfo("b", data->MyFriendCollection.Get("b"));
    say(chat, line);
    chats->SetCurrentChatInfo("b");
    const Ref<UIChatWindow> window = open<UIChatWindow>(UIWindowId::UIChatWindow);
    const Ref<UIChatMessageList> list = window->ChatMessageList;
    const Ref<UIChatMessageItem> cell = list->GetCellView(list->Scroller, 0, 0).as<UIChatMessageItem>();
    ASSERT_TRUE(cell);
    ASSERT_EQ(window->chatTargetItems.size(), 1);
    const std::tuple<std::string, Ref<Label>, std::string> shown[] = {
        {"partner", window->chatTargetItems[0]->TextName, name},
        {"talking to", window->TextTargetName, name},
        {"speaker", cell->TextName, name},
        {"message", cell->TextMessage->linkLabel, line},
    };
    for (const auto& [what, label, text] : shown) {
        EXPECT_EQ(label->text, text) << what;
        EXPECT_EQ(label->characterCount(), count(text)) << what;
    }
    // The template is a label of its own. If it read tags while the bubble did not, the cell would
    // get a height that does not fit the text shown.
    list->TextTemplate->text = line;
    EXPECT_EQ(list->TextTemplate->characterCount(), count(line)) << "heights are measured on the text as shown";

    window->OnClickBlack();
    runFrames(1);
    const Ref<UIConfirmWindow> confirm = ui->GetWindow(UIWindowId::UIConfirmWindow).as<UIConfirmWindow>();
    // The question quotes the partner's name, so the tags reach this label inside a longer text.
    // That is why the count is compared with the label's own text.
    EXPECT_EQ(confirm->TextContent->characterCount(), count(confirm->TextContent->text));
    ui->CloseWindow(UIWindowId::UIConfirmWindow);

    const auto invitation = makeShared<UIAcceptInviteWindowData>();
    invitation->SenderNickName = name;
    const Ref<UIAcceptInviteWindow> accept = open<UIAcceptInviteWindow>(UIWindowId::UIAcceptInviteWindow, invitation);
    EXPECT_EQ(accept->TextContent->characterCount(), count(accept->TextContent->text));

    ui->CloseWindow(UIWindowId::UIChatWindow);
    // A friend in a game shows the room text of their own profile.
    data->MyFriendCollection.Get("b")->State = State::Gaming;
    // The record is changed before the list window opens, so the row is built from the gaming
    // state and this room text.
    data->MyFriendCollection.Get("b")->RoomState = "<size=300>2_3";
    const Ref<UIFriendListWindow> friendList = open<UIFriendListWindow>(UIWindowId::UIFriendListWindow);
    ASSERT_EQ(friendList->myFriendItems.size(), 1);
    const Ref<UIFriendListItem> row = friendList->myFriendItems[0];
    EXPECT_EQ(row->TextName->characterCount(), count(name));
    EXPECT_EQ(row->TextState->characterCount(), count(row->TextState->text)) << row->TextState->text;

    // The toast window is opened first and given a frame, so that it is there when the toast is
    // sent.
    ui->OpenWindow(UIWindowId::UIToastWindow);
    runFrames(1);
    showSocialToast(name + "向你发出好友申请！");
    const Ref<UIToastWindow> toast = ui->GetWindow(UIWindowId::UIToastWindow).as<UIToastWindow>();
    EXPECT_EQ(toast->TextTips->text, name + "向你发出好友申请！");
    EXPECT_EQ(toast->TextTips->characterCount(), count(toast->TextTips->text));
}

TEST_F(UIFriendWindowsTest, TheChosenPartnerIsRingedInTheAccentColourRoundItsEntry) {
    data->SetMyInfo(fixtureUser("me", "Me", 0, State::Online));
    data->SetMyFriends({fixtureUser("b", "B", 0, State::Online), fixtureUser("c", "C", 0, State::Online)});
    chats->GetOrCreateInfo("b", data->MyFriendCollection.Get("b"));
    chats->GetOrCreateInfo("c", data->MyFriendCollection.Get("c"));
    chats->SetCurrentChatInfo("c");
    const Ref<UIChatWindow> window = open<UIChatWindow>(UIWindowId::UIChatWindow);
    ASSERT_EQ(window->chatTargetItems.size(), 2);
    for (const Ref<UIChatTargetItem>& item : window->chatTargetItems) {
        // Told by id and not by position, so the check holds in either order and also covers that
        // B's ring is off. The distances below are checked for both entries, since a hidden ring
        // has its place too.
        const bool chosen = item->targetInfo->UID == "c";
        EXPECT_EQ(item->SelectBg->activeInHierarchy(), chosen) << item->targetInfo->UID;
        // The entry's button, with its own frame, lies over the ring; the ring must stand out round it.
        const Rect ring = item->SelectBg->get<RectNode>()->screenRect();
        const Rect entry = item->BtnSelect->node()->get<RectNode>()->screenRect();
        EXPECT_GE(entry.x - ring.x, 3);
        EXPECT_GE(ring.max().x - entry.max().x, 3);
        EXPECT_GE(entry.y - ring.y, 3);
        EXPECT_GE(ring.max().y - entry.max().y, 3);
        EXPECT_EQ(item->SelectBg->get<Image>()->color, theme::kAccent);
    }
}

TEST_F(UIFriendWindowsTest, TheChatOfANonFriendShowsTheNoteAndBlockingAsksFirst) {
    data->SetMyInfo(fixtureUser("me", "Me", 0, State::Online));
    // The partner's record is made here and never put among my friends, so the chat is one with a
    // player who is no friend.
    chats->GetOrCreateInfo("b", fixtureUser("b", "B", 0, State::Online));
    chats->SetCurrentChatInfo("b");
    const Ref<UIChatWindow> window = open<UIChatWindow>(UIWindowId::UIChatWindow);
    // Until the service has said whether the partner is a friend, the row is the input's alone.
    EXPECT_TRUE(window->InputField->node()->activeSelf());
    EXPECT_FALSE(window->TextInvalid->node()->activeSelf()) << "no note over the input";
    // Called directly in place of the service's answer. False stands for "not a friend" and swaps
    // the input and its buttons for the note; true swaps them back.
    window->SetInputRowEnabled(false);
    EXPECT_TRUE(window->TextInvalid->node()->activeSelf());
    EXPECT_EQ(window->TextInvalid->text, "对方还不是你的好友");
    EXPECT_FALSE(window->InputField->node()->activeSelf());
    EXPECT_FALSE(window->BottomBtnGroup->activeSelf());
    window->SetInputRowEnabled(true);
    EXPECT_FALSE(window->TextInvalid->node()->activeSelf());
    EXPECT_TRUE(window->BtnBlack->node()->activeSelf());

    window->OnClickBlack();
    runFrames(1);
    const Ref<UIConfirmWindow> confirm = ui->GetWindow(UIWindowId::UIConfirmWindow).as<UIConfirmWindow>();
    EXPECT_EQ(confirm->TextContent->text, "是否将玩家【B】添加至黑名单？\n（拉黑后可在黑名单列表中查看/移除黑名单）");
    EXPECT_EQ(confirm->TextContent->align, Align::Left);
    EXPECT_EQ(confirm->windowTrans->anchoredPosition(), (Vec2{0, 0}));

    // A filter that could not answer keeps the typed text and sends nothing.
    window->InputField->setText("你好");
    // An empty optional means that the filter gave no answer, which is not the same as an empty
    // text: nothing may be cleared or added to the chat.
    window->OnFiltered(std::nullopt);
    EXPECT_EQ(window->InputField->text(), "你好");
    EXPECT_EQ(chats->GetChatInfo("b")->MessageInfos.size(), 0);

    // Removing the only partner closes the window.
    window->chatTargetItems[0]->BtnClose->onClick();
    EXPECT_FALSE(ui->GetWindowVisible(UIWindowId::UIChatWindow));
}

TEST_F(UIFriendWindowsTest, AnAvatarOutsideTheListIsLoggedAndKeepsThePicture) {
    const Ref<Node> holder = buildNode("Avatar", [](Ref<Node> root) { Widget(root).image("Icon", nullptr, {10, 10}); });
    // The loader is added to the node that holds the image, and its icon is that image.
    const Ref<AvatarLoader> loader = holder->find("Icon")->add<AvatarLoader>();
    loader->SetIconByIndex(3);
    const Sprite* shown = loader->icon->sprite;
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->missing()) << "the eight pictures exist";
    // Starts after the valid call, so the list holds only what the two bad indexes log.
    const LoggedErrors logged;
    // Eight pictures have the indexes 0 to 7, so 8 is the first one past the end and -1 the first
    // one before the start.
    loader->SetIconByIndex(8);
    loader->SetIconByIndex(-1);
    EXPECT_EQ(loader->icon->sprite, shown);
    EXPECT_EQ(logged.errors, (List<std::string>{"头像索引index=8,不在头像配置区间!请检查配置！",
                                                "头像索引index=-1,不在头像配置区间!请检查配置！"}));
}

TEST_F(UIFriendWindowsTest, TheFixturesFillTheListsOnTheFunctionKeys) {
    buildImHarness(HarnessFixture::MyFriends);
    runFrames(1);
    // Press and release are posted a frame apart, so each is seen in a frame of its own and the
    // next key starts with nothing held down.
    const auto press = [this](Key key) {
        Input::post(KeyEvent{.key = key, .down = true});
        runFrames(1);
        Input::post(KeyEvent{.key = key, .down = false});
        runFrames(1);
    };
    press(Key::F1);
    runFrames(1);
    const Ref<UIFriendListWindow> list = ui->GetWindow(UIWindowId::UIFriendListWindow).as<UIFriendListWindow>();
    ASSERT_TRUE(list);
    EXPECT_EQ(names(list->myFriendItems), (List<std::string>{"好朋友1", "好朋友2"}));
    // This key takes the first friend away. The manager and the open list are both checked, so the
    // change has to reach the rows without opening the window again.
    press(Key::F4);
    ASSERT_EQ(data->GetMyFriendInfos().size(), 1);
    EXPECT_EQ(data->GetMyFriendInfos()[0]->UID, "2002");
    EXPECT_EQ(names(list->myFriendItems), (List<std::string>{"好朋友2"}));
}

/// Opens every window in both languages, as a player would see it.
TEST_F(UIFriendWindowsTest, EveryWindowOpensInBothLanguagesWithEveryTextAndReference) {
    // Every list gets at least one entry, so that the labels inside the rows are looked at as well
    // as those of the windows.
    data->SetMyInfo(fixtureUser("1001", "Me", 0, State::Online));
    data->SetMyFriends({fixtureUser("2001", "B", 1, State::Online)});
    data->SetBlackFriends({fixtureUser("2002", "K", 1, State::Offline)});
    data->SetFriendRequests({fixtureUser("4001", "R", 2, State::Online)});
    data->SetAddSearchFriends({fixtureUser("4002", "S", 3, State::Online)});
    chats->GetOrCreateInfo("2001", data->MyFriendCollection.Get("2001"));
    for (const SystemLanguage language : {SystemLanguage::Chinese, SystemLanguage::English}) {
        CoreEntry::Config->localizeConfig->SetLanguage(language);
        // Made anew for each language, so an error in the first run is not reported again in the
        // second.
        const LoggedErrors logged;
        // Casts plain numbers to ids, which needs the ids to run from 0 without gaps and
        // UIDarkMaskWindow to be the last. An id added behind it would be left out of the sweep.
        for (int id = 0; id <= static_cast<int>(UIWindowId::UIDarkMaskWindow); ++id) {
            const UIWindowId window = static_cast<UIWindowId>(id);
            if (window == UIWindowId::UIChatWindow) {
                // The chat window needs a current chat to show, so one is chosen before each of
                // its openings.
                chats->SetCurrentChatInfo("2001");
            }
            // The confirm window is the one that is given a record here; the others have to open
            // without any data.
            ui->OpenWindow(window, window == UIWindowId::UIConfirmWindow ? makeShared<UIConfirmWindowData>() : nullptr);
            runFrames(2);
            ASSERT_TRUE(ui->GetWindowVisible(window)) << windowIdName(window);
            // Hidden labels are included, since a text that shows only in some state needs its
            // translation too.
            for (const Ref<Label>& label : ui->GetWindow(window)->node()->getAllInChildren<Label>(Inactive::Include)) {
                EXPECT_EQ(label->text.find("<NoKey>"), std::string::npos)
                    << windowIdName(window) << ": " << label->text;
            }
            ui->CloseWindow(window);
        }
        // The first error is read only when the check fails, and then the list is not empty.
        EXPECT_TRUE(logged.errors.empty()) << logged.errors.first();
    }
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

/// A picture served on loopback, as an avatar address would give it.
TEST_F(UIFriendWindowsTest, AnAvatarFromAnAddressShowsTheDownloadedPictureAndAFailureKeepsTheOldOne) {
    // The size is unlike the layout's 10 by 10, so finding a width of 6 later proves that the
    // downloaded picture is the one shown.
    Texture picture(6, 4);
    picture.fill(toRgba(Color{1, 0, 0, 1}));
    const std::string folder = dataFolder() + "/avatar";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(picture.savePng(folder + "/face.png"));
    const std::string png = readFile(folder + "/face.png");
    httplib::Server server;
    // Set on the server's thread and read on the test's, hence atomic.
    std::atomic<bool> missingAsked = false;
    server.Get("/missing.png", [&missingAsked](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        missingAsked = true;
    });
    server.Get("/face.png", [&png](const httplib::Request&, httplib::Response& response) {
        response.set_content(png, "image/png");
    });
    // Binding comes before the thread starts, so the free port is known and the socket is ready
    // when the first address is built.
    const int port = server.bind_to_any_port("127.0.0.1");
    // The thread uses the server by reference and has to be joined before the server goes. Only
    // EXPECT checks stand between here and the join: an ASSERT would leave the function early, and
    // destroying a thread that is still joinable ends the program.
    std::thread serving([&server] { server.listen_after_bind(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    const Ref<Node> holder = buildNode("Avatar", [](Ref<Node> root) { Widget(root).image("Icon", nullptr, {10, 10}); });
    const Ref<AvatarLoader> loader = holder->find("Icon")->add<AvatarLoader>();
    loader->SetIconByIndex(1);
    const Sprite* configured = loader->icon->sprite;
    loader->SetIconByURL(base + "/missing.png");
    // Waits until the request has really reached the server, then half a second more for the
    // answer to be handled. Without the first wait the picture could be found unchanged simply
    // because nothing had been asked yet.
    EXPECT_TRUE(runFramesUntil([&] { return missingAsked.load(); }));
    runFor(0.5s);
    EXPECT_EQ(loader->icon->sprite, configured);
    // A configured picture is held as a sprite and a downloaded one as a texture, so an unset
    // texture shows that nothing of the failed answer was taken over.
    EXPECT_FALSE(loader->icon->texture) << "a failed download keeps the picture";
    EXPECT_TRUE(loader->icon->sprite);
    loader->SetIconByURL(base + "/face.png");
    EXPECT_TRUE(runFramesUntil([&] { return static_cast<bool>(loader->icon->texture); }));
    EXPECT_EQ(loader->icon->texture->width(), 6);
    EXPECT_EQ(toColor(loader->icon->texture->pixel(2, 2)), (Color{1, 0, 0, 1}));
    // Stopping makes listen_after_bind return, which ends the thread. Joining first would wait for
    // ever.
    server.stop();
    serving.join();
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(UIFriendWindowsTest, ALinkRunsItsBoundActionAndAnUnboundLinkDoesNothing) {
    const Ref<Node> holder = buildNode("Text", [](Ref<Node> root) {
        Widget(root)
            .screenCanvas()
            .label("Line", "<link=SendInvite><b>join me</b></link> and <link=Other>more</link>")
            .size({600, 60});
    });
    const Ref<LabelLink> link = holder->find("Line")->add<LabelLink>();
    runFrames(1);
    int joined = 0;
    link->BindLink("SendInvite", [&joined] { ++joined; });
    // The two actions add different amounts so that the sum tells which of them ran: 1 would be
    // the first alone, 11 both, and 10 the second alone.
    link->BindLink("SendInvite", [&joined] { joined += 10; });
    const Ref<Label> label = link->linkLabel;
    const Rect area = label->get<RectNode>()->screenRect();
    // The first word and the last one, on the one line of the text.
    const auto pointAt = [&](std::string_view id) -> std::optional<Vec2> {
        for (float x = area.x; x < area.x + area.width; x += 4) {
            const Vec2 point{x, area.y + area.height / 2};
            if (label->linkAt(point) == std::optional<std::string>(id)) {
                return point;
            }
        }
        return std::nullopt;
    };
    const std::optional<Vec2> invite = pointAt("SendInvite");
    const std::optional<Vec2> other = pointAt("Other");
    // Both points are dereferenced below, which is only allowed once they are known to hold a
    // value.
    ASSERT_TRUE(invite && other);
    link->clickAt(*other);
    EXPECT_EQ(joined, 0) << "no action is bound to that link";
    link->clickAt(*invite);
    EXPECT_EQ(joined, 10) << "binding again replaces the action";
}

}  // namespace
}  // namespace gorvanth
