// Friends and chat against a real messaging server on loopback: the game, logged in to the platform through the
// services, makes friends with a second user and answers join requests; the other users speak the same protocol
// through a client of their own.
#include <nlohmann/json.hpp>

#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/ui/ui.h"
#include "engine/web/digest.h"
#include "engine/web/http.h"
#include "menus/menu_gui.h"
#include "platform/deployment_settings.h"
#include "platform/qelv_config.h"
#include "platform/qn/qn_client_local.h"
#include "platform/services_link.h"
#include "services/library/im_server.h"
#include "social/biz_message.h"
#include "social/chat_mgr.h"
#include "social/chat_sdk_agent.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/friend_sdk_agent.h"
#include "social/im_client.h"
#include "social/im_component.h"
#include "social/im_entry.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"
#include "social/ui_chat.h"
#include "social/ui_common_windows.h"
#include "social/ui_component.h"
#include "social/ui_friend_add.h"
#include "social/ui_friend_list.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/services_test.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

// Plays friendships, join requests, blocking and lost links over loopback, with the services and a
// messaging server that each test starts for itself. The game uses its own client behind CoreEntry
// and IMEntry, while the other users are Peer objects that signIn logs in through the same
// services. Progress on both sides depends on waitFor, which runs game frames and pumps the peers
// until a condition holds or time runs out. What the game did is read from its managers, from the
// peers' received lists, from the server's archive, or from the log lines that the fixture
// collects.
constexpr const char* kGame = "811111111111111";
constexpr const char* kFriend = "822222222222222";
constexpr const char* kStranger = "833333333333333";
// A distinctive text, because the log is searched for it as a plain substring at the end of the
// first test.
constexpr const char* kRoomPassword = "Kx7RoomSecret";

/// Another user, signed in through the services as a game would be, with a messaging client of its own.
struct Peer {
    std::string uid;
    std::string name;
    // Callbacks registered on this client hold the address of the Peer, so a Peer must stay where
    // it is for as long as the client lives.
    ImClient client;
    // Grows with each event and is not emptied by itself. A test that waits for a later request
    // has to clear it first, or the earlier one ends the wait at once.
    List<ImPendency> requests;
    List<Shared<ImMessage>> received;
    // Kept after the login so that a test can sign the same user in again, or on a second client,
    // and can search the logs for it.
    std::string signature;

    void pump() { client.pump(); }
};

class FriendsOnlineTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        const std::string servicesFolder = dataFolder() + "/services";
        makeFolder(servicesFolder);
        // The settings live in the test's own data folder, so each test starts from a file of its
        // own.
        DeploymentSettings::useFile(servicesFolder + "/Deployment.json");
        DeploymentSettings::prepare();
        server.emplace(dataFolder() + "/im");
        // The messaging server writes itself into the settings before the services start, because
        // they learn from that file which chat server to use.
        server->publish(DeploymentSettings::file());
        useServices();
        QNSDKClientLocal::platformUser = kGame;
        // Collects every log line from here on. Tests that care about a later moment clear the
        // list just before it.
        listener = addLogListener([this](LogLevel, std::string_view line) { lines.add(std::string(line)); });
    }
    void TearDown() override {
        // The listener captures the fixture, so it goes before anything it could still write to.
        removeLogListener(listener);
        // The peers' clients are closed while the server they are connected to still runs.
        peers.clear();
        // The services before the chat server that their settings name.
        services.reset();
        server.reset();
        ServicesTest::TearDown();
    }

    bool waitFor(const std::function<bool()>& condition, std::chrono::seconds limit = 10s) {
        // Gives false when the time is up, so a test can also use it to show that something does
        // not happen within the limit.
        return runFramesUntil(
            [&] {
                // The game's frames do not drive the peers' clients. Without these pumps a peer
                // would hear neither its messages nor the answers to its calls.
                for (const std::unique_ptr<Peer>& peer : peers) {
                    peer->pump();
                }
                return condition();
            },
            wallClockLimit(limit));
    }
    /// The services' answer to a request, once it came.
    HttpResponse ask(HttpRequest request) {
        const Shared<HttpExchange> exchange = Http::send(std::move(request));
        // The exchange needs frames to finish, so this cannot simply block. After a timeout the
        // check fails and the response is returned as far as it got.
        EXPECT_TRUE(waitFor([&] { return exchange->finished(); }));
        return exchange->response;
    }
    Peer& signIn(std::string uid, std::string name) {
        // Held by pointer, so that the references given to tests and captured in callbacks stay
        // valid when the vector grows with the next user.
        peers.push_back(std::make_unique<Peer>());
        Peer& peer = *peers.back();
        peer.uid = uid;
        peer.name = name;
        // The login body carries these fields a second time as a JSON text inside the JSON, hence
        // the separate dump.
        const nlohmann::json ext = {{"uid", uid}, {"name", name}, {"token", QNLocalUser::tokenOf(uid, name)}};
        const HttpResponse login =
            ask({.method = "POST",
                 .url = services->address() + "/login?channel=0",
                 .body = nlohmann::json{{"uid", uid}, {"name", name}, {"ext", ext.dump()}}.dump()});
        // The session proves the login to the services, and the next request trades it for the
        // messaging signature. If the login gave none, the text is empty and the status check
        // below fails.
        const std::string session = nlohmann::json::parse(login.body).value("session", "");
        const HttpResponse signature = ask({.url = services->address() + "/ImAuth?UserId=" + uid,
                                            .headers = {{"Authorization", "Bearer " + session}}});
        EXPECT_EQ(signature.status, 200) << signature.body;
        peer.signature = signature.body;
        // Both handlers are set before the login, since requests that waited on the server can
        // arrive as soon as the user is signed in.
        peer.client.events.friendRequests = [&peer](const List<ImPendency>& list) { peer.requests.addAll(list); };
        peer.client.events.newMessages = [&peer](const List<Shared<ImMessage>>& list) { peer.received.addAll(list); };
        // Each user gets folders of their own, because several clients run side by side in this
        // process.
        peer.client.init(1, dataFolder() + "/" + uid + "-config", dataFolder() + "/" + uid + "-log");
        bool loggedIn = false;
        peer.client.login(uid, peer.signature, [&](int code, const std::string&) { loggedIn = code == 0; });
        EXPECT_TRUE(waitFor([&] { return loggedIn; })) << uid;
        // An empty name leaves the profile untouched, which lets a test sign in on an account
        // whose name belongs to a running game.
        if (!name.empty()) {
            bool named = false;
            peer.client.modifySelfProfile({.nickname = name}, [&](int code, const std::string&) { named = code == 0; });
            EXPECT_TRUE(waitFor([&] { return named; }));
        }
        return peer;
    }
    /// The phone game signs in and asks Bea, the first peer, who accepts: the two are friends.
    void befriendBeaOnThePhone() {
        startInArena("Soldier", {.edition = Edition::Phone});
        CoreEntry::ensureRoot();
        logInToPlatform();
        // The session must have finished loading before the game asks for a friend.
        ASSERT_TRUE(waitFor([] { return CoreEntry::IM->isFinishLoad; }));
        Peer& pal = signIn(kFriend, "Bea");
        CoreEntry::SDKAgent->FriendSDKAgent->SendAddFriendRequest(kFriend, kGame);
        ASSERT_TRUE(waitFor([&] { return !pal.requests.empty(); }));
        // Agreeing and adding makes Bea ask back. The game recognises its own wording and accepts
        // by itself, so its friend list reaches one without another press.
        pal.client.handleFriendRequest(kGame, im::kResponseAgreeAndAdd, {});
        ASSERT_TRUE(waitFor([] { return friends().GetMyFriendInfos().size() == 1; }, 15s));
    }
    void say(Peer& peer, std::string to, std::string text) {
        ImMessage message;
        message.elements.add({.text = std::move(text)});
        // Nothing waits for the result of the sending; tests look for the effect at the receiver.
        peer.client.sendMessage(std::move(to), message, {});
    }
    bool said(std::string_view text) const {
        // A plain substring search over the lines collected since the last clear.
        return lines.any([&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    static FriendMgr& friends() { return *CoreEntry::Manager->FriendMgr; }
    /// What the archive of `peer`'s conversation with the game holds, newest first.
    List<Shared<ImMessage>> archiveOf(Peer& peer) {
        List<Shared<ImMessage>> messages;
        bool done = false;
        // The server is asked, not the peer's received list, so messages in both directions are
        // included. The limit of 1000 is far above what a test sends.
        peer.client.getMessageList(kGame, 1000, [&](int, const std::string&, const List<Shared<ImMessage>>& list) {
            messages = list;
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return messages;
    }

    // Optional because the server needs the data folder, which is ready only once the base SetUp
    // has run.
    std::optional<ImServer> server;
    std::vector<std::unique_ptr<Peer>> peers;
    List<std::string> lines;
    int listener = 0;
};

TEST_F(FriendsOnlineTest, TheGameBefriendsAPlayerAndAnswersOnlyAFriendsOwnJoinRequest) {
    startInArena("Soldier", {.edition = Edition::Phone});
    CoreEntry::ensureRoot();
    logInToPlatform();
    ASSERT_TRUE(waitFor([] { return CoreEntry::IM->isFinishLoad; })) << "the game's messaging session loads";
    ASSERT_TRUE(friends().MyInfo);
    EXPECT_EQ(friends().MyInfo->UID, kGame);
    EXPECT_FALSE(friends().MyInfo->Name.empty()) << "a first login names the user";

    // The game asks; the friend's client sees the request in the game's words, and accepts it.
    Peer& pal = signIn(kFriend, "Bea");
    CoreEntry::SDKAgent->FriendSDKAgent->SendAddFriendRequest(kFriend, kGame);
    ASSERT_TRUE(waitFor([&] { return !pal.requests.empty(); }));
    EXPECT_EQ(pal.requests.first().userId, kGame);
    // The wording is the asker's own id. It is the mark by which the game later tells the answer
    // to its own request from a request by someone else.
    EXPECT_EQ(pal.requests.first().addWording, kGame);
    pal.client.handleFriendRequest(kGame, im::kResponseAgreeAndAdd, {});
    ASSERT_TRUE(waitFor([] { return friends().GetMyFriendInfos().size() == 1; }, 15s));
    EXPECT_EQ(friends().GetMyFriendInfos().first()->UID, kFriend);
    EXPECT_TRUE(waitFor([&] { return said("toast: Bea is your friend now"); }));
    EXPECT_FALSE(said(" sent you a friend request")) << "the answer to the game's own request is taken at once";

    // In a network game, the game publishes its room; the friend reads it as a full room text.
    gc->multiplayerMode = true;
    gc->menuGUI->myCurrentLobbyID = "L-77";
    gc->menuGUI->myCurrentPassword = kRoomPassword;
    gc->menuGUI->myCurrentMatch = RelayRoom{.maxPlayers = 4};
    std::optional<ImUserProfile> published;
    // The condition runs on every frame, so this flag keeps one query under way at a time. A new
    // one starts after each answer, until the profile shows the room.
    bool asking = false;
    ASSERT_TRUE(waitFor([&] {
        if (!asking) {
            asking = true;
            pal.client.getUserProfiles({kGame},
                                       [&](int, const std::string&, const std::optional<List<ImUserProfile>>& list) {
                                           asking = false;
                                           if (list && !list->empty()) {
                                               published = list->first();
                                           }
                                       });
        }
        // With maxPlayers at 4 the profile reads 1_3, which the state text below shows as (1/3).
        return published && FriendSDKAgent::ToUserInfo(*published)->RoomState == "1_3";
    }));
    const Shared<IMUserInfo> seen = FriendSDKAgent::ToUserInfo(*published);
    // The state is set by hand, because the room is part of the text only while the user is
    // gaming.
    seen->State = IMUserState::Gaming;
    EXPECT_EQ(seen->GetStateString(), "Playing online (1/3)");

    // A stranger's join request, and one that a friend writes in the stranger's name, get no answer; the friend's
    // own does, at once.
    Peer& stranger = signIn(kStranger, "Cal");
    // A request in the game's own words from someone the game never asked is an ordinary request.
    stranger.client.addFriend(kGame, kGame, {});
    ASSERT_TRUE(waitFor([&] { return said("toast: Cal sent you a friend request"); }));
    // A wrong acceptance would need a moment to show, so time passes before the friend list is
    // checked.
    runFor(1s);
    EXPECT_EQ(friends().GetMyFriendInfos().size(), 1);
    EXPECT_TRUE(waitFor([] { return friends().RequestFriendCollection.Contains(kStranger); }));
    // The sender written inside the message is separate from the account that sends it. That is
    // what lets the friend write one in the stranger's name.
    const auto join = [](std::string sender) {
        return IMBizMessageUtil::WrapBizMessage(SendJoinMessage(sender, unixSecondsNow(), kGame));
    };
    say(stranger, kGame, join(kStranger));
    say(pal, kGame, join(kStranger));
    runFor(1s);
    // Sent after the two bad requests have had their second, so an answer to either of them would
    // show as an extra message in the count below.
    say(pal, kGame, join(kFriend));
    ASSERT_TRUE(waitFor([&] {
        return pal.received.any([](const Shared<ImMessage>& message) {
            return IMBizMessageUtil::UnwrapBizMessage(ChatSDKAgent::GetMessageText(*message)).first ==
                   BizMessageCode::ResponseJoin;
        });
    }));
    const auto [code, fields] = IMBizMessageUtil::UnwrapBizMessage(ChatSDKAgent::GetMessageText(*pal.received.last()));
    // The third field of the answer is the lobby id that was set above.
    EXPECT_EQ(fields[2], "L-77");
    EXPECT_EQ(pal.received.size(), 1) << "one answer, to the friend's own request";
    for (const Shared<ImMessage>& message : archiveOf(stranger)) {
        EXPECT_NE(message->sender, kGame) << "the game sent the stranger nothing";
    }

    // Neither a room password nor a signature reaches the game's log.
    const HttpResponse own = ask({.url = services->address() + "/ImAuth?UserId=" + std::string(kGame),
                                  .headers = {{"Authorization", "Bearer " + QelvConfig::servicesSession}}});
    ASSERT_EQ(own.status, 200);
    // This test has not cleared the lines, so the search covers everything logged since SetUp,
    // sign-in and room included.
    for (const std::string& secret : {std::string(kRoomPassword), own.body, pal.signature}) {
        EXPECT_FALSE(said(secret)) << "a secret in the log";
    }
    // And a session hands out no one else's signature.
    const HttpResponse other = ask({.url = services->address() + "/ImAuth?UserId=" + std::string(kFriend),
                                    .headers = {{"Authorization", "Bearer " + QelvConfig::servicesSession}}});
    EXPECT_EQ(other.status, 403);
    // No session at all gives 401, while a valid session that asks for another user gives 403.
    EXPECT_EQ(ask({.url = services->address() + "/ImAuth?UserId=" + std::string(kGame)}).status, 401);
}

TEST_F(FriendsOnlineTest, AFriendRequestAcceptedWhileItsSenderWasAwayMakesFriendsWhenTheSenderComesBack) {
    startInArena("Soldier", {.edition = Edition::Phone});
    CoreEntry::ensureRoot();
    logInToPlatform();
    ASSERT_TRUE(waitFor([] { return CoreEntry::IM->isFinishLoad; }));
    Peer& pal = signIn(kFriend, "Bea");
    CoreEntry::SDKAgent->FriendSDKAgent->SendAddFriendRequest(kFriend, kGame);
    ASSERT_TRUE(waitFor([&] { return !pal.requests.empty(); }));

    // The game leaves; Bea accepts, and her answer asks back in the game's words, which wait for the game on the
    // server and reach it at once when it signs in again, before it has read its own profile.
    CoreEntry::IM->Logout();
    std::optional<int> accepted;
    pal.client.handleFriendRequest(kGame, im::kResponseAgreeAndAdd,
                                   [&](int code, const std::string&) { accepted = code; });
    // An optional without a value is not equal to 0, so this waits for the answer and for its
    // success at once.
    ASSERT_TRUE(waitFor([&] { return accepted == 0; }));
    // From here the log tells only of the second sign-in, which is what the toast check below is
    // about.
    lines.clear();
    CoreEntry::IM->Init();
    CoreEntry::IM->Login(kGame);
    EXPECT_TRUE(waitFor([] { return friends().GetMyFriendInfos().size() == 1; }, 15s)) << "the ask-back is taken";
    EXPECT_FALSE(said(" sent you a friend request")) << "the answer to the game's own request is no request of Bea's";
    // The ask-back is accepted straight away, so it must not stay behind in the list of open
    // requests either.
    EXPECT_TRUE(friends().GetRequestFriendInfos().empty());
}

TEST_F(FriendsOnlineTest, AnAddFriendWindowClosedWhileItAsksAboutThePlayerSendsNothingWhenTheAnswerComes) {
    startInArena("Soldier", {.edition = Edition::Phone});
    CoreEntry::ensureRoot();
    logInToPlatform();
    ASSERT_TRUE(waitFor([] { return CoreEntry::IM->isFinishLoad; }));
    Peer& pal = signIn(kFriend, "Bea");

    CoreEntry::UI->OpenWindow(UIWindowId::UIFriendAddUserByInputWindow, {});
    runFrames(1);
    const Ref<UIFriendAddUserByInputWindow> window =
        CoreEntry::UI->GetWindow(UIWindowId::UIFriendAddUserByInputWindow).as<UIFriendAddUserByInputWindow>();
    ASSERT_TRUE(window);
    window->UserIdInput->setText(kFriend);
    lines.clear();
    window->BtnAdd->onSubmit();
    // No frame runs between the press and these checks, so the query is on its way and its answer
    // cannot have been handled. A frame here could let the answer in before the window closes, and
    // the test would prove nothing.
    ASSERT_TRUE(said("IM => 调用查询用户信息成功!")) << "the window asks whether the player exists";
    ASSERT_FALSE(friends().CacheCollection.Contains(kFriend)) << "and has no answer yet";
    window->Close();

    // The answer lands in the cache after the window, and the routine that waited for it, have gone.
    ASSERT_TRUE(waitFor([] { return friends().CacheCollection.Contains(kFriend); }));
    EXPECT_FALSE(waitFor([&] { return !pal.requests.empty(); }, 3s))
        << "a window closed before its answers sends no request";
}

TEST_F(FriendsOnlineTest, AfterTheMessagingServerWasDownTheGameSignsInAgainByItselfAndHearsItsFriends) {
    // A fatal assertion inside a helper ends only the helper. This wrapper stops the test as well,
    // before it uses a friend or a peer that is not there.
    ASSERT_NO_FATAL_FAILURE(befriendBeaOnThePhone());
    // Bea is the only user the helper signed in, so she is the first peer.
    Peer& pal = *peers.front();

    server->stop();
    // An empty login id is how the wrapper shows that the link is lost. Waiting for it keeps the
    // next wait from passing on the old login.
    ASSERT_TRUE(waitFor([] { return IMEntry::GetLoginUserID().empty(); })) << "the game sees the link go";
    ASSERT_TRUE(server->start());
    // Both logins are needed before Bea speaks: hers to send, the game's to hear. No test code
    // calls a login here.
    ASSERT_TRUE(waitFor([&] { return IMEntry::GetLoginUserID() == kGame && pal.client.loginUserId() == kFriend; }, 20s))
        << "both sign in again by themselves";
    say(pal, kGame, "back again");
    EXPECT_TRUE(waitFor([&] { return said("content:back again"); }));
    ASSERT_EQ(friends().GetMyFriendInfos().size(), 1);
    // The friend's state has to be read again after the break, so it is waited for apart from the
    // message.
    EXPECT_TRUE(waitFor([] { return friends().GetMyFriendInfos().first()->State == IMUserState::Online; }));
}

TEST_F(FriendsOnlineTest, AnInvitationOrJoinRequestSentWhileTheLinkIsDownLeavesTheFriendListUsable) {
    ASSERT_NO_FATAL_FAILURE(befriendBeaOnThePhone());
    gc->multiplayerMode = true;
    CoreEntry::UI->OpenWindow(UIWindowId::UIFriendListWindow, {});
    runFrames(1);
    const Ref<UIFriendListWindow> list =
        CoreEntry::UI->GetWindow(UIWindowId::UIFriendListWindow).as<UIFriendListWindow>();
    ASSERT_TRUE(list && list->viewModel);

    server->stop();
    // The presses must meet a client that already knows it is offline. Earlier, the message might
    // still be accepted and the case would be a different one.
    ASSERT_TRUE(waitFor([] { return IMEntry::GetLoginUserID().empty(); })) << "the game sees the link go";
    const std::function<void()> presses[] = {[&] { list->viewModel->SendInvite(kFriend); },
                                             [&] { list->viewModel->SendJoin(kFriend); }};
    for (const std::function<void()>& press : presses) {
        // The mask is checked after each press on its own, so a failure belongs to one kind of
        // message, and two frames are all it gets to disappear.
        press();
        runFrames(2);
        EXPECT_FALSE(list->WaitingMask->node()->activeSelf())
            << "a message the service cannot take ends the wait at once; the mask would block the list for good";
    }
}

TEST_F(FriendsOnlineTest, BlockingAFriendEndsTheFriendshipOnBothSidesAndTheChatThenShowsTheNotAFriendNote) {
    ASSERT_NO_FATAL_FAILURE(befriendBeaOnThePhone());
    Peer& pal = *peers.front();

    ChatMgr& chats = *CoreEntry::Manager->ChatMgr;
    chats.GetOrCreateInfo(kFriend, friends().GetMyFriendInfos().first());
    // The conversation is created and made the current one before the window opens, because the
    // window shows the current conversation.
    chats.SetCurrentChatInfo(kFriend);
    CoreEntry::UI->OpenWindow(UIWindowId::UIChatWindow, {});
    runFrames(1);
    const Ref<UIChatWindow> window = CoreEntry::UI->GetWindow(UIWindowId::UIChatWindow).as<UIChatWindow>();
    ASSERT_TRUE(window);
    // Seeing the input first shows that the window took Bea for a friend, so the change after the
    // block comes from the block.
    ASSERT_TRUE(waitFor([&] { return window->InputField->node()->activeSelf(); })) << "a friend's chat takes input";

    window->winViewModel->SendBlackTarget();
    // Both lists must have changed, since the user leaves one and enters the other. Checking just
    // one could catch the moment in between.
    ASSERT_TRUE(waitFor([] {
        return friends().GetMyFriendInfos().empty() && friends().GetBlackFriendsInfos().size() == 1;
    })) << "the friend moves to the black list: friends "
        << friends().GetMyFriendInfos().size() << ", blocked " << friends().GetBlackFriendsInfos().size();
    EXPECT_EQ(friends().GetBlackFriendsInfos().first()->UID, kFriend);
    EXPECT_EQ(friends().GetBlackFriendsInfos().first()->Name, "Bea") << "the name read before the block";
    EXPECT_TRUE(waitFor([&] { return window->TextInvalid->node()->activeSelf(); }));
    EXPECT_FALSE(window->InputField->node()->activeSelf());
    EXPECT_FALSE(window->BtnBlack->node()->activeSelf());

    // On the other side the friendship has ended too.
    std::optional<int> palsFriends;
    // Bea's own client asks the server, so this does not depend on what the game believes.
    pal.client.getFriendList(
        [&](int, const std::string&, const List<ImFriendProfile>& list) { palsFriends = list.size(); });
    ASSERT_TRUE(waitFor([&] { return palsFriends.has_value(); }));
    EXPECT_EQ(*palsFriends, 0);
}

TEST_F(FriendsOnlineTest, ARequestToAPlayerWhoBlockedYouIsNotLeftPendingAndGoesThroughOnceUnblocked) {
    startInArena("Soldier", {.edition = Edition::Phone});
    // The game does not sign in here. It supplies the frames, and both sides of the story are
    // peers.
    Peer& pal = signIn(kFriend, "Bea");
    Peer& cal = signIn(kStranger, "Cal");
    const auto answered = [&](const std::function<int(ImClient::Plain)>& call) {
        std::optional<int> code;
        // Two results are kept apart: the returned number says whether the client took the call,
        // and the code in the callback is the server's answer. A missing answer gives -1, which no
        // success check accepts.
        EXPECT_EQ(call([&](int result, const std::string&) { code = result; }), 0);
        EXPECT_TRUE(waitFor([&] { return code.has_value(); }));
        return code.value_or(-1);
    };
    const auto asked = [&] {
        std::optional<List<ImPendency>> out;
        // Counts the requests that Cal has sent and that are still open, as the server lists them
        // for him.
        cal.client.getPendencies(im::kPendencySendOut, 0, 100,
                                 [&](int, const std::string&, const List<ImPendency>& list) { out = list; });
        EXPECT_TRUE(waitFor([&] { return out.has_value(); }));
        return out.value_or(List<ImPendency>{}).size();
    };
    const auto friendsOfCal = [&] {
        std::optional<int> count;
        // Used inside a waitFor condition below, so one wait runs within another and each look at
        // the count asks the server anew.
        cal.client.getFriendList(
            [&](int, const std::string&, const List<ImFriendProfile>& list) { count = list.size(); });
        EXPECT_TRUE(waitFor([&] { return count.has_value(); }));
        return count.value_or(-1);
    };
    // Friends first, as in the game: Cal asks, Bea agrees and asks back, Cal agrees.
    ASSERT_EQ(answered([&](auto done) { return cal.client.addFriend(kFriend, kStranger, done); }), 0);
    ASSERT_TRUE(waitFor([&] { return !pal.requests.empty(); }));
    pal.client.handleFriendRequest(kStranger, im::kResponseAgreeAndAdd, {});
    ASSERT_TRUE(waitFor([&] { return !cal.requests.empty(); }));
    cal.client.handleFriendRequest(kFriend, im::kResponseAgreeAndAdd, {});
    ASSERT_TRUE(waitFor([&] { return friendsOfCal() == 1; }));
    // Cal's first request is still in the list. Without this the later checks for an empty or a
    // new list would see it.
    pal.requests.clear();

    ASSERT_EQ(answered([&](auto done) { return pal.client.addToBlackList({kStranger}, done); }), 0);
    ASSERT_TRUE(waitFor([&] { return friendsOfCal() == 0; })) << "the block ends the friendship";
    EXPECT_EQ(asked(), 0) << "nor is Bea left as asked";

    EXPECT_NE(answered([&](auto done) { return cal.client.addFriend(kFriend, kStranger, done); }), 0)
        << "the player who blocked Cal never hears of the request, so it fails";
    runFor(1s);
    EXPECT_TRUE(pal.requests.empty());
    // A refused request has to leave no trace, since an open one would be in the way of the next
    // attempt.
    EXPECT_EQ(asked(), 0) << "nothing stays pending that would stop Cal from asking again";

    ASSERT_EQ(answered([&](auto done) { return pal.client.deleteFromBlackList({kStranger}, done); }), 0);
    runFor(1s);
    EXPECT_EQ(asked(), 0) << "after the unblock too";
    // The same call that failed during the block now succeeds, with no other step than the unblock
    // between them.
    EXPECT_EQ(answered([&](auto done) { return cal.client.addFriend(kFriend, kStranger, done); }), 0);
    ASSERT_TRUE(waitFor([&] { return !pal.requests.empty(); })) << "once unblocked, the request arrives";
    EXPECT_EQ(pal.requests.first().userId, kStranger);
    // The server tells Cal that he asks on its own, in its own time: Bea may have the request first.
    EXPECT_TRUE(waitFor([&] { return asked() == 1; })) << "Cal's request stays pending";
}

TEST_F(FriendsOnlineTest, ARequestTheServerHandsOnAgainStillNamesItsSender) {
    startInArena("Soldier", {.edition = Edition::Phone});
    Peer& pal = signIn(kFriend, "Bea");
    Peer& cal = signIn(kStranger, "Cal");
    std::optional<int> sent;
    cal.client.addFriend(kFriend, kStranger, [&](int code, const std::string&) { sent = code; });
    ASSERT_TRUE(waitFor([&] { return sent == 0 && !pal.requests.empty(); }));
    // The first delivery already carries the name. This is what the later, repeated delivery is
    // compared with.
    EXPECT_EQ(pal.requests.first().nickname, "Cal");
    pal.requests.clear();

    // Bea blocks Cal before she answers, which drops the request on her side, and lifts the block later. When Cal
    // comes back the server asks her again, in its own words.
    const auto answered = [&](const std::function<int(ImClient::Plain)>& call) {
        std::optional<int> code;
        call([&](int result, const std::string&) { code = result; });
        EXPECT_TRUE(waitFor([&] { return code.has_value(); }));
        return code.value_or(-1);
    };
    ASSERT_EQ(answered([&](auto done) { return pal.client.addToBlackList({kStranger}, done); }), 0);
    ASSERT_EQ(answered([&](auto done) { return pal.client.deleteFromBlackList({kStranger}, done); }), 0);
    runFor(1s);
    // Emptied once more after the block and unblock, so what arrives next can only come from Cal's
    // return.
    pal.requests.clear();
    bool out = false;
    cal.client.logout([&](int, const std::string&) { out = true; });
    // Cal has to be signed out fully, because it is his new login that makes the server hand the
    // request on again.
    ASSERT_TRUE(waitFor([&] { return out; }));
    bool back = false;
    cal.client.login(kStranger, cal.signature, [&](int code, const std::string&) { back = code == 0; });
    ASSERT_TRUE(waitFor([&] { return back && !pal.requests.empty(); })) << "the server hands the request on again";
    EXPECT_EQ(pal.requests.first().userId, kStranger);
    // The repeated request comes from the server without a name, so the client has to add it
    // before it tells of the request.
    EXPECT_EQ(pal.requests.first().nickname, "Cal") << "the toast names who asked";
}

TEST_F(FriendsOnlineTest, ARequestHandedOnAgainIsNotAnnouncedOnceItsReceiverHasSignedOutWhileItsSendersNameWasRead) {
    startInArena("Soldier", {.edition = Edition::Phone});
    Peer& pal = signIn(kFriend, "Bea");
    Peer& cal = signIn(kStranger, "Cal");
    const auto answered = [&](const std::function<int(ImClient::Plain)>& call) {
        std::optional<int> code;
        call([&](int result, const std::string&) { code = result; });
        EXPECT_TRUE(waitFor([&] { return code.has_value(); }));
        return code.value_or(-1);
    };
    ASSERT_EQ(answered([&](auto done) { return cal.client.addFriend(kFriend, kStranger, done); }), 0);
    ASSERT_TRUE(waitFor([&] { return !pal.requests.empty(); }));
    // The block drops the request on Bea's side and the unblock lets Cal through again. Together
    // they prepare the state in which his next login repeats the request.
    ASSERT_EQ(answered([&](auto done) { return pal.client.addToBlackList({kStranger}, done); }), 0);
    ASSERT_EQ(answered([&](auto done) { return pal.client.deleteFromBlackList({kStranger}, done); }), 0);
    runFor(1s);
    pal.requests.clear();
    ASSERT_EQ(answered([&](auto done) { return cal.client.logout(done); }), 0);

    // Cal signs in again, and the server hands his request on to Bea once more, this time without his name. Bea's
    // game signs out in the very step that tells it of the bare request: the name can have come in that step, but it
    // cannot have been told of yet.
    bool back = false;
    cal.client.login(kStranger, cal.signature, [&](int code, const std::string&) { back = code == 0; });
    bool signedOut = false;
    bool toldBefore = false;
    // Uses runFramesUntil directly, because the order within a step matters here: ask for the list
    // first, then pump Cal, then Bea. waitFor would pump both before the condition.
    ASSERT_TRUE(runFramesUntil(
        [&] {
            pal.client.getPendencies(im::kPendencyComeIn, 0, 100,
                                     [&](int, const std::string&, const List<ImPendency>& list) {
                                         // Waits for Cal's entry while its name is still empty.
                                         // Answers that arrive after the sign-out are ignored, so
                                         // they cannot overwrite what was noted.
                                         if (signedOut || !list.any([](const ImPendency& one) {
                                                 return one.userId == kStranger && one.nickname.empty();
                                             })) {
                                             return;
                                         }
                                         // Noted before the sign-out. If the request had been
                                         // announced by now, the moment that the test is after
                                         // would have been missed.
                                         toldBefore = !pal.requests.empty();
                                         // Counts as signed out when the client takes the call,
                                         // without waiting for the server's answer.
                                         signedOut = pal.client.logout({}) == 0;
                                     });
            cal.pump();
            pal.pump();
            return signedOut;
        },
        wallClockLimit(10s)));
    EXPECT_FALSE(toldBefore) << "the name is still being read";
    // The condition is never met on purpose: for a whole second waitFor keeps pumping the peers,
    // so a late announcement would have its chance to arrive.
    waitFor([] { return false; }, 1s);
    EXPECT_TRUE(pal.requests.empty()) << "no request is told of to a player who has signed out";
}

TEST_F(FriendsOnlineTest, ABlockedUserKeepsTheNameLastReadOnTheBlackListOfALaterSession) {
    startInArena("Soldier", {.edition = Edition::Phone});
    Peer& pal = signIn(kFriend, "Bea");
    // The returned peer is not needed, but signing Cal in gives his account the name that is read
    // below.
    signIn(kStranger, "Cal");
    const auto nameOf = [&](ImClient& client, const std::string& user) {
        std::optional<std::string> name;
        client.getUserProfiles({user}, [&](int, const std::string&, const std::optional<List<ImUserProfile>>& list) {
            // An answer without a profile becomes an empty text, so the wait ends and the
            // comparison fails, instead of running into the time limit.
            name = list && !list->empty() ? list->first().nickname : std::string();
        });
        EXPECT_TRUE(waitFor([&] {
            // The second client of the later session is not among the peers, so waitFor does not
            // pump it and this has to.
            client.pump();
            return name.has_value();
        }));
        return name.value_or("");
    };
    // This reading before the block is what the test builds on: it is the name that must still be
    // known afterwards.
    ASSERT_EQ(nameOf(pal.client, kStranger), "Cal");
    bool blocked = false;
    pal.client.addToBlackList({kStranger}, [&](int code, const std::string&) { blocked = code == 0; });
    ASSERT_TRUE(waitFor([&] { return blocked; }));
    EXPECT_EQ(nameOf(pal.client, kStranger), "Cal") << "the server answers nothing about a blocked user";
    runFor(1s);

    // The same player on another device, later.
    ImClient later;
    // The folders are new, so this client cannot find the name in files that Bea's first client
    // wrote.
    later.init(1, dataFolder() + "/later-config", dataFolder() + "/later-log");
    bool loggedIn = false;
    // The signature belongs to the user and not to one client, so it also serves for this second
    // sign-in.
    later.login(kFriend, pal.signature, [&](int code, const std::string&) { loggedIn = code == 0; });
    ASSERT_TRUE(waitFor([&] {
        later.pump();
        return loggedIn;
    }));
    runFor(1s);
    std::optional<List<ImFriendProfile>> blackList;
    later.getBlackList([&](int, const std::string&, const List<ImFriendProfile>& list) { blackList = list; });
    ASSERT_TRUE(waitFor([&] {
        later.pump();
        return blackList.has_value();
    }));
    ASSERT_EQ(blackList->size(), 1);
    EXPECT_EQ(blackList->first().userId, kStranger);
    EXPECT_EQ(nameOf(later, kStranger), "Cal");
    // This client is local to the test and outside the peers that TearDown clears, so it is closed
    // by hand.
    later.uninit();
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// The wrapper's own forms: a call that the client refuses at once is logged and never called back; the request
// lists come a page at a time; an empty conversation's history is a success; a handler that was removed hears
// nothing more.
TEST_F(FriendsOnlineTest, TheWrapperLogsARefusalAndHandsOnPagesHistoriesAndEventsInItsOwnForm) {
    startInArena("Soldier", {.edition = Edition::Phone});
    CoreEntry::ensureRoot();
    bool calledBack = false;
    // Called before the platform login on purpose, while the client has no user and must refuse.
    IMEntry::GetConvList([&](bool, const std::string&, const auto&) { calledBack = true; });
    EXPECT_TRUE(said("IM => 调用获取会话列表失败! res=> ")) << "refused before the login";
    logInToPlatform();
    ASSERT_TRUE(waitFor([] { return CoreEntry::IM->isFinishLoad; }));
    // Checked only after the sign-in and the loading have gone through, which gave a delayed
    // callback enough frames to appear.
    EXPECT_FALSE(calledBack);

    Peer& bea = signIn(kFriend, "Bea");
    Peer& cal = signIn(kStranger, "Cal");
    bea.client.addFriend(kGame, kFriend, {});
    // Waiting for Bea's request before Cal sends his fixes their order in the list, on which the
    // pages below depend.
    ASSERT_TRUE(waitFor([] { return friends().RequestFriendCollection.Contains(kFriend); }));
    cal.client.addFriend(kGame, kStranger, {});
    ASSERT_TRUE(waitFor([] { return friends().RequestFriendCollection.Contains(kStranger); }));
    const auto page = [&](std::uint64_t startSeq) {
        std::optional<List<ImPendency>> out;
        // Asks the game's own client underneath the wrapper, one entry at a time. The start counts
        // entries from zero: 0 gives Bea, 1 gives Cal, and 2 lies past the end and gives an empty
        // list.
        EXPECT_EQ(ImClient::instance().getPendencies(
                      im::kPendencyComeIn, startSeq, 1,
                      [&](int, const std::string&, const List<ImPendency>& list) { out = list; }),
                  0);
        EXPECT_TRUE(waitFor([&] { return out.has_value(); }));
        return out.value_or(List<ImPendency>{});
    };
    ASSERT_EQ(page(0).size(), 1);
    EXPECT_EQ(page(0).first().userId, kFriend);
    ASSERT_EQ(page(1).size(), 1);
    EXPECT_EQ(page(1).first().userId, kStranger);
    EXPECT_TRUE(page(2).empty());
    std::optional<int> requests;
    IMEntry::GetPendencyComeInList([&](bool success, const std::string&, const std::optional<List<ImPendency>>& list) {
        // A failure or a missing list becomes -1, so it cannot be taken for an empty list.
        requests = success && list ? list->size() : -1;
    });
    ASSERT_TRUE(waitFor([&] { return requests.has_value(); }));
    EXPECT_EQ(*requests, 2) << "the first page of a hundred";

    const auto history = [&] {
        // Holds success, message and number of messages, with -1 where there is no list. An empty
        // history, 0, thus differs from none at all.
        std::optional<std::tuple<bool, std::string, int>> out;
        IMEntry::GetMsgList(
            kFriend, [&](bool success, const std::string& message, const std::optional<List<Shared<ImMessage>>>& list) {
                out = {success, message, list ? list->size() : -1};
            });
        EXPECT_TRUE(waitFor([&] { return out.has_value(); }));
        return out.value_or(std::tuple<bool, std::string, int>{false, "none", -1});
    };
    EXPECT_EQ(history(), (std::tuple<bool, std::string, int>{true, "", 0})) << "nothing said yet";
    // The client reports the empty conversation with a code other than 0, and the wrapper still
    // hands it on as a success with an empty message.
    EXPECT_TRUE(said("IM => 收到从获取历史消息回调=> code=6017"));

    int kept = 0;
    int gone = 0;
    IMEntry::RegisterRecvNewMsgCallback({.target = &kept,
                                         .method = "Count",
                                         .call = [&](const List<Shared<ImMessage>>&, const std::string&) { ++kept; }});
    IMEntry::RegisterRecvNewMsgCallback({.target = &gone,
                                         .method = "Count",
                                         .call = [&](const List<Shared<ImMessage>>&, const std::string&) { ++gone; }});
    // Both handlers share the method name and differ in their target, and the removal passes no
    // function. A handler is therefore found by target and method together, and the other one must
    // stay.
    IMEntry::UnRegisterRecvNewMsgCallback({.target = &gone, .method = "Count"});
    say(bea, kGame, "hello");
    // The handler that stayed proves that the message was delivered, which gives the zero of the
    // removed one its meaning.
    ASSERT_TRUE(waitFor([&] { return kept > 0; }));
    EXPECT_EQ(gone, 0);
    // The handler writes to a local of this test, so it must be removed before the test ends.
    IMEntry::UnRegisterRecvNewMsgCallback({.target = &kept, .method = "Count"});
    EXPECT_EQ(history(), (std::tuple<bool, std::string, int>{true, "", 1}));
}

/// Two phone games in processes of their own, logged in through the services to the same messaging server. Each
/// player's presses, which the windows of friends and chat will make, come from a second client on that player's
/// own account, as a second device of theirs would.
TEST_F(FriendsOnlineTest, TwoPhoneGamesBecomeFriendsAndNeitherAnswersAStrangersJoinRequest) {
    GameProcesses games;
    const auto startGame = [&](const std::string& name, const std::string& user) {
        makeFolder(games.folder(name) + "/data");
        // Written before the process starts, so that the game finds both settings already made
        // when it first reads its preferences.
        writeFile(games.folder(name) + "/data/preferences.json", R"({"QelvAgreementToggle": 1, "HavaLoginCatch": 1})");
        // Both processes get the same services and the same settings file, and so meet on one
        // messaging server. They differ in their folder and their user.
        games.start(name, {"--edition", "phone", "--services", services->address(), "--settings",
                           DeploymentSettings::file(), "--platform-user", user});
    };
    const auto logOf = [&](const std::string& name) {
        const std::string file = games.folder(name) + "/data/gorvanth.log";
        // Read afresh on each look, because the other process keeps writing. Before the file
        // exists the log counts as empty, so a wait simply goes on.
        return fileExists(file) ? readFile(file) : std::string();
    };
    const auto logged = [&](const std::string& name, std::string_view text) {
        return logOf(name).find(text) != std::string::npos;
    };
    startGame("A", kGame);
    startGame("B", kFriend);
    // The log is the test's view into the two processes, so each step waits for a line in it. This
    // one gets longer, since both games have to start first.
    ASSERT_TRUE(waitFor([&] { return logged("A", "登录成功！") && logged("B", "登录成功！"); }, 30s));
    // Both games have read their waiting requests by now, so the one sent next reaches B as news.
    ASSERT_TRUE(waitFor(
        [&] {
            return logged("A", "获取好友申请列表(别人发给我的)回调") &&
                   logged("B", "获取好友申请列表(别人发给我的)回调");
        },
        15s));

    // A adds B by id: B's game shows the request.
    Peer& handOfA = signIn(kGame, "");
    Peer& handOfB = signIn(kFriend, "");
    // Sent with A's id as the wording, just as the game itself would, so that A's game knows the
    // answer as one to its own request.
    handOfA.client.addFriend(kFriend, kGame, {});
    ASSERT_TRUE(waitFor([&] { return logged("B", " sent you a friend request"); }));
    // B accepts: A's game takes the answer to its own request at once, and both games have one friend.
    handOfB.client.handleFriendRequest(kGame, im::kResponseAgreeAndAdd, {});
    ASSERT_TRUE(waitFor([&] { return logged("A", " is your friend now") && logged("B", " is your friend now"); }, 15s));
    EXPECT_TRUE(logged("A", "我收到自己发出去的好友申请了！立即同意！"));
    EXPECT_TRUE(waitFor([&] { return logged("A", "这里设置列表1"); })) << "the friend list of one";

    // A stranger's join request in A's name gets no answer from A's game.
    Peer& stranger = signIn(kStranger, "Cal");
    say(stranger, kGame, IMBizMessageUtil::WrapBizMessage(SendJoinMessage(kStranger, unixSecondsNow(), kGame)));
    // The refusal is logged, so the test waits for a sign that the request was handled before it
    // looks for a missing answer.
    ASSERT_TRUE(waitFor([&] { return logged("A", "不回应加入请求"); }));
    runFor(1s);
    for (const Shared<ImMessage>& message : archiveOf(stranger)) {
        EXPECT_NE(message->sender, kGame);
    }
    for (const std::string name : {"A", "B"}) {
        // The peers include a client on each game's own account, so the signatures searched for
        // are those of A, of B and of the stranger.
        for (const std::unique_ptr<Peer>& peer : peers) {
            EXPECT_EQ(logOf(name).find(peer->signature), std::string::npos) << "a signature in the log of " << name;
        }
    }
}

}  // namespace
}  // namespace gorvanth
