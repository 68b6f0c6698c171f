// Invitations and join requests inside chat text: the wrapped form, and what the manager sends, keeps and answers.
#include "social/biz_message.h"

#include "engine/io/calendar.h"
#include "engine/ui/canvas.h"
#include "menus/menu_gui.h"
#include "net/relay_room.h"
#include "social/config_component.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/friend_sdk_agent.h"
#include "social/im_component.h"
#include "social/im_user_info.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"
#include "social/ui_component.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using Util = IMBizMessageUtil;

TEST(BizMessageTextTest, WrapsAndUnwrapsTheFieldsOfEachCode) {
    struct Row {
        BizMessageCode code;
        List<std::string> fields;
        std::string text;
    };
    for (const Row& row : {
             Row{BizMessageCode::Join, {"u1", "1234", "u2"}, "<7152vexl>Join|u1|1234|u2</7152vexl>"},
             Row{BizMessageCode::AcceptInvite, {}, "<7152vexl>AcceptInvite|</7152vexl>"},
             Row{BizMessageCode::RejectInvite, {"A|B", "u1"}, "<7152vexl>RejectInvite|A｜B|u1</7152vexl>"},
         }) {
        EXPECT_EQ(Util::WrapBizMessage(row.code, row.fields), row.text);
        const auto [code, fields] = Util::UnwrapBizMessage(row.text);
        EXPECT_EQ(code, row.code) << row.text;
        EXPECT_EQ(fields.size(), std::max(row.fields.size(), 1)) << row.text;
    }
    EXPECT_EQ(Util::UnwrapBizMessage("<7152vexl>4|a</7152vexl>").first, BizMessageCode::Join) << "by number";
    EXPECT_EQ(Util::UnwrapBizMessage("<7152vexl>join|a</7152vexl>").first, BizMessageCode::None) << "case counts";
    EXPECT_FALSE(Util::IsBizMessage("<7152vexl>Join|a"));
    EXPECT_FALSE(Util::IsBizMessage("   "));
    EXPECT_EQ(Util::UnwrapBizMessage("hello").first, BizMessageCode::None);

    // A nickname with a bar moves no field.
    const SendInviteMessage invitation("u1", "A|B", "L7", "pw", 100, "u2");
    const auto [code, fields] = Util::UnwrapBizMessage(Util::WrapBizMessage(invitation));
    const SendInviteMessage read(fields);
    EXPECT_EQ(read.RoomId, "L7");
    EXPECT_EQ(read.TargetPersonId, "u2");
    EXPECT_EQ(read.Version, "xxxx");

    // Too few or too many fields, or a time that is no number, do not count.
    EXPECT_TRUE(BizMessage::WellFormed(BizMessageCode::Join, {"u1", "5", "u2"}));
    EXPECT_FALSE(BizMessage::WellFormed(BizMessageCode::Join, {"u1", "5"}));
    EXPECT_FALSE(BizMessage::WellFormed(BizMessageCode::Join, {"u1", "5", "u2", "x"}));
    EXPECT_FALSE(BizMessage::WellFormed(BizMessageCode::Join, {"u1", "soon", "u2"}));

    EXPECT_EQ(BizMessageManager::GetBizMessageShowString(Util::WrapBizMessage(invitation)),
              "发送了房间邀请，请你加入房间，快来和我一起开黑吧！");
    EXPECT_EQ(BizMessageManager::GetBizMessageShowString(Util::WrapBizMessage(RejectInviteMessage("Ann", "u1"))),
              "Ann拒绝了你的组队邀请！");
    EXPECT_EQ(Util::GetBizLinkShowMessage(BizMessageCode::SendInvite, "hi"), "<link=SendInvite><b>hi</b></link>");
}

TEST(RoomTextTest, CountsTheOtherPlayersAndTheRoomsOtherPlaces) {
    EXPECT_EQ(IMComponent::RoomText(3, 4), "2_3");
    EXPECT_EQ(IMComponent::RoomText(1, 4), "1_3") << "never 0";
    EXPECT_EQ(IMComponent::RoomText(2, 0), "1_4294967295") << "the maximum less one, as an unsigned number";
}

class BizMessageManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startInArena("Soldier", {.edition = Edition::Phone});
        CoreEntry::ensureRoot();
        runFrames(2);
        CoreEntry::IM->InitSDKAgents();
        FriendMgr& friends = *CoreEntry::Manager->FriendMgr;
        const auto me = makeShared<IMUserInfo>();
        me->UID = "me";
        me->Name = "Me";
        friends.SetMyInfo(me);
        const auto pal = makeShared<IMUserInfo>();
        pal->UID = "pal";
        friends.SetMyFriends({pal});
        listener = addLogListener([this](LogLevel, std::string_view line) { lines.add(std::string(line)); });
    }
    void TearDown() override {
        removeLogListener(listener);
        setCalendarNow(std::nullopt);
        GameTest::TearDown();
    }
    BizMessageManager& biz() { return *CoreEntry::Manager->BizMessageMgr; }
    static Shared<ImMessage> from(std::string sender) {
        const auto raw = makeShared<ImMessage>();
        raw->convId = sender;
        raw->sender = std::move(sender);
        return raw;
    }
    int said(std::string_view text) const {
        return lines.count([&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    List<std::string> lines;
    int listener = 0;
};

TEST_F(BizMessageManagerTest, AnInvitationStaysPendingForTwentySecondsAndThenLapses) {
    const auto start = std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000));
    setCalendarNow(start);
    const auto invite = [] {
        return makeShared<SendInviteMessage>("me", "Me", "L1", "Zq9RoomPass", unixSecondsNow(), "pal");
    };
    biz().SendInviteMessage("pal", invite());
    bool second = true;
    biz().SendInviteMessage("pal", invite(), [&](bool sent) { second = sent; });
    EXPECT_FALSE(second);
    EXPECT_EQ(said("toast: Invitation sent already; wait for their answer"), 1);

    setCalendarNow(start + std::chrono::seconds(20));
    biz().OnUpdate();
    EXPECT_TRUE(biz().IsInSendOutInviteMessages("pal")) << "still pending at t + 20";
    setCalendarNow(start + std::chrono::seconds(21));
    biz().OnUpdate();
    EXPECT_FALSE(biz().IsInSendOutInviteMessages("pal"));
    biz().SendInviteMessage("pal", invite());
    EXPECT_EQ(said("toast: Invitation sent already; wait for their answer"), 1) << "it can invite again";

    // An acceptance ends only the invitation to its sender.
    biz().sendOutInviteMessages.add(
        makeShared<SendInviteMessage>("me", "Me", "L1", "Zq9RoomPass", unixSecondsNow(), "x"));
    biz().OnReceiveBizMessage(BizMessageCode::AcceptInvite, {"Pal", "pal"}, from("pal"));
    EXPECT_FALSE(biz().IsInSendOutInviteMessages("pal"));
    EXPECT_TRUE(biz().IsInSendOutInviteMessages("x"));

    // An answer in another's name ends nothing and shows nothing.
    for (const BizMessageCode answer : {BizMessageCode::AcceptInvite, BizMessageCode::RejectInvite}) {
        biz().OnReceiveBizMessage(answer, {"X", "x"}, from("stranger"));
        EXPECT_TRUE(biz().IsInSendOutInviteMessages("x")) << bizMessageCodeName(answer);
    }
    EXPECT_EQ(said("turned your invitation down"), 0);
    biz().OnReceiveBizMessage(BizMessageCode::RejectInvite, {"X", "x"}, from("x"));
    EXPECT_FALSE(biz().IsInSendOutInviteMessages("x"));
    EXPECT_EQ(said("toast: X turned your invitation down"), 1);
}

TEST_F(BizMessageManagerTest, NoticesOfFriendsAndInvitationsSpeakTheLanguageOfTheEdition) {
    const std::string invitation =
        Util::WrapBizMessage(SendInviteMessage("pal", "Pal", "L1", "", unixSecondsNow(), "me"));
    const Shared<IMUserInfo> pal = CoreEntry::Manager->FriendMgr->MyFriendCollection.Get("pal");
    pal->State = IMUserState::Gaming;
    pal->RoomState = "2_3";
    struct Row {
        std::function<std::string()> text;
        std::string chinese;
        std::string english;
    };
    const List<Row> rows = {
        {[&] { return BizMessageManager::GetBizMessageShowString(invitation); },
         "发送了房间邀请，请你加入房间，快来和我一起开黑吧！", "Join my room and come and play with me!"},
        {[] {
             return BizMessageManager::GetBizMessageShowString(Util::WrapBizMessage(RejectInviteMessage("Pal", "pal")));
         },
         "Pal拒绝了你的组队邀请！", "Pal turned your invitation down"},
        {[] { return BizMessageManager::CanInvite().second; }, "不在联机模式中，无法邀请对方",
         "Invite friends from an online game"},
        {[&] { return pal->GetStateString(); }, "联机中(2/3)", "Playing online (2/3)"},
        {[] { return CoreEntry::Config->ShortMessageConfig->GetMessageByShortMessageType(ShortMessageType::Help); },
         "救救我！", "Help me!"},
        {[&] {
             // A refusal of one's own, told back by the service.
             CoreEntry::Manager->FriendMgr->AddUserToRejectList("asker");
             CoreEntry::SDKAgent->FriendSDKAgent->OnReceiveApplicationDeleted({"asker"});
             std::string toast;
             for (const std::string& line : lines) {
                 toast = line.starts_with("toast: ") ? line : toast;
             }
             return toast;
         },
         "toast: 已拒绝好友的添加申请！", "toast: Friend request declined"},
    };
    // The Chinese edition's game is always in Chinese.
    for (const bool chinese : {true, false}) {
        CoreEntry::followEdition(chinese);
        gc->nameDB->language = chinese ? "schinese" : "english";
        for (const Row& row : rows) {
            EXPECT_EQ(row.text(), chinese ? row.chinese : row.english);
        }
    }
    gc->multiplayerMode = true;
    EXPECT_EQ(BizMessageManager::CanAcceptInvite("xxxx").second, "You are in an online game already");
}

TEST_F(BizMessageManagerTest, OnlyAFriendAskingForThemselvesOfThisPlayerInAGameGetsTheRoom) {
    gc->multiplayerMode = true;
    const auto ask = [&](std::string claimed, std::string target, std::string realSender) {
        biz().OnReceiveBizMessage(BizMessageCode::Join, {claimed, "5", target}, from(realSender));
        biz().OnUpdate();
        return said("【Biz】发送业务消息=>ResponseJoin");
    };
    EXPECT_EQ(ask("stranger", "me", "stranger"), 0) << "no friend";
    EXPECT_EQ(ask("pal", "me", "stranger"), 0) << "a stranger writing a friend's id";
    EXPECT_EQ(ask("pal", "someone", "pal"), 0) << "asked of someone else";
    EXPECT_EQ(ask("pal", "me", "pal"), 1);
    gc->multiplayerMode = false;
    EXPECT_EQ(ask("pal", "me", "pal"), 1) << "no game to join";

    // Invitations, too, are taken only from the friend they name; a short message is dropped.
    biz().OnReceiveBizMessage(BizMessageCode::SendInvite, {"pal", "Pal", "L", "Zq9RoomPass", "1", "me", "xxxx", ""},
                              from("stranger"));
    biz().OnReceiveBizMessage(BizMessageCode::SendInvite, {"pal", "Pal", "L", "Zq9RoomPass", "1", "me"}, from("pal"));
    EXPECT_FALSE(biz().HasInviteMessage());
    biz().OnReceiveBizMessage(BizMessageCode::SendInvite, {"pal", "Pal", "L", "Zq9RoomPass", "1", "me", "xxxx", ""},
                              from("pal"));
    EXPECT_TRUE(biz().HasInviteMessage());
    EXPECT_EQ(said("Zq9RoomPass"), 0) << "no password reaches the log";
}

TEST_F(BizMessageManagerTest, OnlyAFriendsOwnJoinAnswerToThisPlayerTakesItIntoTheRoom) {
    const auto answer = [&](std::string claimed, std::string target, std::string realSender) {
        CoreEntry::UI->OpenWindow(UIWindowId::UIFriendListWindow);
        runFrames(1);
        biz().OnReceiveBizMessage(BizMessageCode::ResponseJoin, {claimed, "Pal", "L-9", "", "5", target, "xxxx", ""},
                                  from(realSender));
        // The windows close as the room search starts.
        return !CoreEntry::UI->GetWindowVisible(UIWindowId::UIFriendListWindow);
    };
    EXPECT_FALSE(answer("stranger", "me", "stranger")) << "no friend";
    EXPECT_FALSE(answer("pal", "me", "stranger")) << "a stranger writing a friend's id";
    EXPECT_FALSE(answer("pal", "someone", "pal")) << "an answer to someone else";
    EXPECT_TRUE(answer("pal", "me", "pal"));
}

TEST_F(BizMessageManagerTest, AJoinAnswersRoomWithAnotherPasswordOpensThePasswordEntryFirst) {
    gc->menuGUI->myCurrentPassword = "ours";
    const auto roomWith = [](std::string password) {
        return RelayRoom{.name = "Host^x^L-9^1.0^" + password + "^812345678901234"};
    };
    BizMessageManager::NoPasswordFromJoinMessage = false;
    for (const std::string password : {"", "ours"}) {
        BizMessageManager::JoinFoundRoom(roomWith(password), password);
        EXPECT_FALSE(BizMessageManager::NoPasswordFromJoinMessage) << "joins at once: '" << password << "'";
        EXPECT_EQ(BizMessageManager::TargetPassword, password);
    }
    BizMessageManager::JoinFoundRoom(roomWith("theirs"), "theirs");
    EXPECT_TRUE(BizMessageManager::NoPasswordFromJoinMessage);
    EXPECT_EQ(BizMessageManager::TargetPassword, "theirs");
    ASSERT_TRUE(BizMessageManager::OnClickButtonTrigger);
    BizMessageManager::OnClickButtonTrigger(false);
    EXPECT_FALSE(gc->menuGUI->node()->activeSelf()) << "a wrong password puts the menu away again";
    BizMessageManager::NoPasswordFromJoinMessage = false;
}

TEST_F(BizMessageManagerTest, JoiningAFriendsRoomCoversTheScreenInBlackUntilTheJoinHasStarted) {
    const Ref<Node> black = CoreEntry::UI->BlackScreen();
    ASSERT_TRUE(black);
    EXPECT_FALSE(black->activeSelf());
    EXPECT_GT(black->get<Canvas>()->sortingOrder, static_cast<int>(UIGroupId::FatalError)) << "over every window";
    BizMessageManager::JoinFoundRoom(RelayRoom{.name = "Host^x^L-9^1.0^^812345678901234"}, "");
    EXPECT_TRUE(black->activeSelf());
    runFor(1s);
    EXPECT_TRUE(black->activeSelf()) << "while the join waits";
    for (int tenth = 0; tenth < 50 && black->activeSelf(); ++tenth) {
        runFor(100ms);
    }
    EXPECT_FALSE(black->activeSelf());
}

TEST_F(BizMessageManagerTest, ARoomWhoseNameHoldsOnlyThePasswordsMarkIsJoinedWithThePasswordTheFriendSent) {
    const RelayRoom room{.name = "Den^Ann^L-9^1.0^x^812345678901234"};
    MenuGUI& menu = *gc->menuGUI;

    // In such a room, the friend is given the password this player came in with, never the mark.
    menu.myCurrentPassword = "x";
    menu.myRealPassword = "4711";
    EXPECT_EQ(BizMessageManager::CurrentRoomPassword(), "4711");
    gc->multiplayerMode = true;
    biz().OnReceiveBizMessage(BizMessageCode::Join, {"pal", "5", "me"}, from("pal"));
    biz().OnUpdate();
    ASSERT_EQ(said("【Biz】发送业务消息=>ResponseJoin"), 1);
    menu.myCurrentPassword = "";
    EXPECT_EQ(BizMessageManager::CurrentRoomPassword(), "") << "an open room has no password to give";

    // An accepted invitation joins with the invitation's password and asks for none.
    BizMessageManager::NoPasswordFromJoinMessage = false;
    menu.myRealPassword.clear();
    BizMessageManager::JoinInvitedRoom(room, "4711");
    EXPECT_EQ(menu.myRealPassword, "4711");
    EXPECT_FALSE(BizMessageManager::NoPasswordFromJoinMessage);

    // A join answer's password is the one the entry expects, or joins at once when it is this player's own.
    BizMessageManager::JoinFoundRoom(room, "4711");
    EXPECT_TRUE(BizMessageManager::NoPasswordFromJoinMessage);
    EXPECT_EQ(BizMessageManager::TargetPassword, "4711");
    BizMessageManager::NoPasswordFromJoinMessage = false;
    menu.myCurrentPassword = "4711";
    BizMessageManager::JoinFoundRoom(room, "4711");
    EXPECT_FALSE(BizMessageManager::NoPasswordFromJoinMessage);
    EXPECT_EQ(said("4711"), 0) << "no password reaches the log";
}

}  // namespace
}  // namespace gorvanth
