// The data of friends and chat: the event bus and its pool, the user records and their collections, the
// conversations, and the texts and colours of the configuration.
#include "social/chat_mgr.h"
#include "social/config_component.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/im_user_info.h"
#include "social/manager_component.h"
#include "social/social_events.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Drives the data side of friends and chat through the managers on the static CoreEntry, without
// signing in to a messaging service. SetUp starts the root and subscribes a recorder to
// DataUpdatedEvent, so the changes that the managers announce collect in masks as plain numbers,
// in the order of dispatch. The tests then call the managers, the event pool and the configuration
// directly and read the state back. Many checks rest on the identity of a shared record and not on
// its contents, which is why the helpers build a new object for each call.
class FriendChatDataTest : public EngineTest {
protected:
    void SetUp() override {
        CoreEntry::ensureRoot();
        runFrames(1);
        // The recorder joins after the first frame, so anything announced before that is not in
        // masks. It uses the fixture as its target.
        CoreEntry::Event->RegisterEvent<DataUpdatedEvent>(
            {.target = this, .method = "record", .call = [this](DataUpdatedEvent& evt) { masks.add(evt.DataMask); }});
    }
    static Shared<IMUserInfo> user(std::string uid, std::string name = "") {
        const auto info = makeShared<IMUserInfo>();
        info->UID = std::move(uid);
        info->Name = std::move(name);
        return info;
    }
    static Shared<ChatMessageInfo> message(std::string text, bool read = false) {
        const auto info = makeShared<ChatMessageInfo>();
        info->Message = std::move(text);
        info->IsReaded = read;
        return info;
    }
    List<int> masks;
};

TEST_F(FriendChatDataTest, EventsGoToEveryReceiverInOrderAndBackToThePoolOnlyWhenSomeoneListens) {
    const std::shared_ptr<DataUpdatedEvent> evt = DataUpdatedEvent::Create(DataMask::FriendListInfo);
    EXPECT_TRUE(evt->ContainsDataMask(DataMask::FriendListInfo));
    EXPECT_FALSE(evt->ContainsDataMask(DataMask::FriendRequestInfo));
    // The zero mask asks for no bit, so any event contains it.
    EXPECT_TRUE(evt->ContainsDataMask(static_cast<DataMask>(0)));
    evt->DataMask = 4;
    // Containing a mask means having all of its bits: the event has 4, the question is 12 (8 + 4),
    // and one shared bit is not enough.
    EXPECT_FALSE(evt->ContainsDataMask(static_cast<DataMask>(12)));

    // Nobody listens for toasts: the event is dropped, not pooled.
    const int sparesBefore = EventPool::QueryEventCount<ToastUpdatedEvent>();
    CoreEntry::Event->SendEvent(ToastUpdatedEvent::Create("x"));
    EXPECT_EQ(EventPool::QueryEventCount<ToastUpdatedEvent>(), sparesBefore);

    // One receiver twice is called twice; one unregister removes one of them.
    int calls = 0;
    const EventAction<ToastUpdatedEvent> counter{
        .target = &calls, .method = "count", .call = [&](ToastUpdatedEvent&) { ++calls; }};
    CoreEntry::Event->RegisterEvent(counter);
    CoreEntry::Event->RegisterEvent(counter);
    CoreEntry::Event->SendEvent(ToastUpdatedEvent::Create("y"));
    // The bus does not merge equal registrations, so one event makes two calls. After one
    // unregister the next event adds a single call, 2 + 1 = 3.
    EXPECT_EQ(calls, 2);
    CoreEntry::Event->UnregisterEvent(counter);
    CoreEntry::Event->SendEvent(ToastUpdatedEvent::Create("z"));
    EXPECT_EQ(calls, 3);

    // Two creations without a dispatch are two objects; after a dispatch the spare comes back with the new mask.
    while (EventPool::QueryEventCount<DataUpdatedEvent>() > 0) {
        // Each event taken out and thrown away lowers the count. A spare left in the pool could
        // otherwise be handed out below in place of first, and the identity check would fail.
        static_cast<void>(EventPool::GetEvent<DataUpdatedEvent>());
    }
    const std::shared_ptr<DataUpdatedEvent> first = DataUpdatedEvent::Create(DataMask::MyInfo);
    const std::shared_ptr<DataUpdatedEvent> second = DataUpdatedEvent::Create(DataMask::ChatInfo);
    EXPECT_NE(first.get(), second.get());
    // The recorder from SetUp listens for this type, so first goes to the pool after the dispatch.
    // The second event is not sent and so cannot be the spare that comes back.
    CoreEntry::Event->SendEvent(first);
    const std::shared_ptr<DataUpdatedEvent> again = DataUpdatedEvent::Create(DataMask::FriendSearchInfo);
    // The test still holds first, so both pointers now name one object: reading first would show
    // the new mask as well. Whoever keeps an event after sending it must expect that.
    EXPECT_EQ(again.get(), first.get());
    EXPECT_EQ(again->DataMask, 16);
}

TEST_F(FriendChatDataTest, CollectionsUpdateInPlaceNeverAddAndTheFriendDataAnnouncesEachChange) {
    FriendMgr& friends = *CoreEntry::Manager->FriendMgr;
    friends.SetFriendRequests({user("a"), user("b"), user("c")});
    friends.AddFriendRequest(user("d"));
    // The whole list of three set the count to 3. The fourth request makes the list longer but
    // leaves the count alone.
    EXPECT_EQ(friends.GetFriendRequestUnreadCount(), 3) << "only a whole list sets the count";
    EXPECT_EQ(friends.GetRequestFriendInfos().size(), 4);

    friends.SetMyFriends({user("a", "Ann"), user("b", "Bo")});
    friends.UpdateMyFriend(user("zz", "Nobody"));
    EXPECT_EQ(friends.GetMyFriendInfos().size(), 2) << "an update of an unknown id adds nothing";
    friends.UpdateMyFriend(user("b", "Bob"));
    EXPECT_EQ(friends.GetMyFriendInfos()[1]->Name, "Bob");
    // One entry for each of the five calls above: 8 for the two on requests, 4 for the three on
    // the friend list. The update of the unknown zz is announced too, though it changed nothing.
    EXPECT_EQ(masks, (List<int>{8, 8, 4, 4, 4}));

    // The own record replaces its cached copy, but is never added to the cache.
    friends.CacheCollection.Add(user("me", "Old"));
    const Shared<IMUserInfo> me = user("me", "New");
    friends.SetMyInfo(me);
    // The cache holds the very record that was set, not a copy, so a later change to the own
    // record shows in the cache as well.
    EXPECT_TRUE(friends.CacheCollection.Get("me") == me.get());
    friends.SetMyInfo(user("other"));
    EXPECT_FALSE(friends.CacheCollection.Contains("other"));

    friends.AddUserToRejectList("r");
    friends.AddUserToRejectList("r");
    // The id was added twice, yet one removal is enough: the reject list counts an id once.
    friends.RemoveUserFromRejectList("r");
    EXPECT_FALSE(friends.IsInRejectList("r"));
    friends.Clear();
    EXPECT_FALSE(friends.MyInfo);
    EXPECT_EQ(friends.GetFriendRequestUnreadCount(), 0);
}

TEST_F(FriendChatDataTest, UserRecordsAreEqualOnlyToThemselvesAndShowTheirRoomWhenInAGame) {
    const Shared<IMUserInfo> one = user("u1", "Ann");
    const Shared<IMUserInfo> two = user("u1", "Ann");
    EXPECT_FALSE(one->Equals(two));
    EXPECT_TRUE(one->Equals(one));
    // Equals on the record compares identity, while its base part compares by content, so two
    // records with the same id and name differ in the first and agree in the second.
    EXPECT_TRUE(one->baseInfo().Equals(two->baseInfo()));
    one->AvatarIndex = 2;
    one->State = IMUserState::Online;
    EXPECT_EQ(one->ToString(), "UID:u1,Name:Ann,AvatarIndex:2,AvatarURL:,State:Online");

    struct Row {
        IMUserState state;
        std::optional<std::string> room;
        std::string shown;
    };
    // A room text has the form players_limit: 2_3 becomes (2/3). An empty, missing or one-part
    // text such as 7 falls back to the bare state, and a state other than Gaming ignores the room.
    for (const Row& row : {Row{IMUserState::Gaming, "2_3", "联机中(2/3)"}, Row{IMUserState::Gaming, "", "联机中"},
                           Row{IMUserState::Gaming, std::nullopt, "联机中"}, Row{IMUserState::Gaming, "7", "联机中"},
                           Row{IMUserState::Online, "2_3", "在线"}, Row{IMUserState::Offline, {}, "离线"},
                           Row{IMUserState::None, {}, ""}}) {
        one->State = row.state;
        one->RoomState = row.room;
        EXPECT_EQ(one->GetStateString(), row.shown) << row.room.value_or("(none)");
    }
    const LocalizeConfig& texts = *CoreEntry::Config->LocalizeConfig;
    // Traditional Chinese gets the English text; the Chinese one belongs to the simplified
    // setting.
    EXPECT_EQ(texts.GetLocalStringByLanguage("#T_CHAT", SystemLanguage::ChineseTraditional), "Chat");
    EXPECT_EQ(texts.GetLocalStringByLanguage("#T_CHAT", SystemLanguage::ChineseSimplified), "聊天");
    // A missing key comes back marked, so it can be seen on screen.
    EXPECT_EQ(texts.GetLocalString("#T_NOTHING"), "<NoKey>#T_NOTHING");
    EXPECT_EQ(CoreEntry::Config->ShortMessageConfig->GetMessageByShortMessageType(static_cast<ShortMessageType>(99)),
              "");
    // Unlike the message text, which is empty for an unknown type, a colour for an unknown state
    // throws, so callers must pass a state that the theme knows.
    EXPECT_THROW(CoreEntry::Config->ThemeConfig->GetColorByState(static_cast<IMUserState>(9)), std::out_of_range);
}

TEST_F(FriendChatDataTest, UnreadConversationsKeepTheirFirstOrderAndTheOneOnScreenCountsNothing) {
    ChatMgr& chats = *CoreEntry::Manager->ChatMgr;
    for (const char* id : {"A", "B", "H"}) {
        chats.CreateChatInfo(id, user(id));
    }
    // Both ways of asking give the same object, so the user passed with a known id makes no second
    // conversation.
    EXPECT_TRUE(chats.GetOrCreateInfo("A", user("A")) == chats.GetChatInfo("A").get());
    chats.AddChat("A", makeShared<ChatInfo>());
    EXPECT_EQ(chats.GetChatInfoCount(), 3) << "a second conversation of an id is dropped";

    chats.AddNewMsgToChatInfo("A", message("1"), 10);
    chats.AddNewMsgToChatInfo("B", message("2"), 11);
    chats.AddNewMsgToChatInfo("A", message("3"), 12);
    EXPECT_EQ(chats.UnreadMessageCovIdList, (List<std::string>{"A", "B"}));
    // The latest is the last id of the unread list and not the conversation with the newest
    // message: A spoke last, at 12, but was already listed ahead of B.
    EXPECT_EQ(chats.GetLatestUnreadConvId(), "B");
    EXPECT_EQ(chats.GetTotalUnreadMessageCount(), 3);
    chats.SetCurrentChatInfo("A");
    EXPECT_EQ(chats.GetLatestUnreadConvId(), "B");

    // What arrives on screen is seen at once, and moves its conversation last.
    chats.AddNewMsgToChatInfo("A", message("4"), 13);
    EXPECT_EQ(chats.GetChatInfo("A")->UnreadMessageCount, 0);
    // Conversations are sorted by the time of their last message, oldest first: H at 0, B at 11, A
    // at 13.
    EXPECT_EQ(chats.ChatInfos.last()->ConvId, "A");
    EXPECT_EQ(chats.ChatInfos.first()->ConvId, "H") << "history alone keeps the time at 0";
    chats.AddNewMsgToChatInfo("B", message("mine", true), 14);
    EXPECT_EQ(chats.GetChatInfo("B")->UnreadMessageCount, 1) << "a message of one's own counts nothing";
    chats.SetCurrentChatInfo("B");
    EXPECT_EQ(chats.GetLatestUnreadConvId(), "");
    // Opening B clears the last unread count, and A was cleared when it was opened, so no
    // conversation is left to point to.
    EXPECT_FALSE(chats.HasUnreadMessage());

    chats.Clear();
    EXPECT_EQ(chats.GetChatInfoCount(), 0);
    // The id of the last open conversation outlives Clear, although the conversation itself is
    // gone.
    EXPECT_EQ(chats.LastChatCovId, "B");
}

}  // namespace
}  // namespace gorvanth
