// The chat's "/who" on a host: every player in its colour, the room server's own hidden player not among them; and the
// room owner's "/kick" and "/ban", which go to the room's server.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/utf8.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/talk_text.h"
#include "net/multi_play_manager.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "net/room_server.h"
#include "platform/qelv_config.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// A host "Ann", with two players of guests beside her: the room server's own hidden one, which goes by her name and
// heads the list of players, and "Bob".
class ChatCommands : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier", {.hostLan = 0, .playerName = "Ann"});
        runFrames(2);
        server = spawnAgent("Hobo", at(3));
        guest = spawnAgent("Hobo", at(-3));
        runFrames(1);
        for (const auto& [agent, name, colour] : {std::tuple{server, "Ann", 1}, std::tuple{guest, "Bob", 3}}) {
            agent->isPlayer = 2;
            agent->setPlayerColor(colour);
            agent->objectMult->NetworkplayerUniqueID(name);
        }
        server->steamID = RoomServer::kServerUserId;
        gc->playerAgentList.insert(0, server);
        gc->playerAgentList.add(guest);
    }

    Ref<Agent> player;
    Ref<Agent> server;
    Ref<Agent> guest;
};

// A room server plays a player of its own, out of sight and under the name of the player who ordered the room, at the
// head of the list of players: "/who" leaves it out, so that the owner's name is not listed twice.
TEST_F(ChatCommands, WhoListsThePlayersButNotTheRoomServersOwnHiddenPlayer) {
    ASSERT_TRUE(RoomServer::IsServerPlayer(*server));
    ASSERT_TRUE(player->objectMult);

    gc->chatLog->ResetChatlog();
    player->objectMult->ShowChatCommand("/who");
    const std::string text = gc->chatLog->chatlogText->text;
    const std::string own = "<color=" + ObjectMult::GetChatPlayerColor(player->playerColor()) + ">Ann</color>";
    EXPECT_EQ(text, "\n" + own + " (" + player->agentRealName + ")\n<color=#32cd32>Bob</color> (" +
                        guest->agentRealName + ")");
}

// A name that its player gave itself, as the host's own reaches every guest, shows as it stands in the chat log: the
// tags in it neither restyle nor hide the rest of its line, the lists that name it or the lines after it.
TEST_F(ChatCommands, ANameWithTagsShowsAsItStandsAndHidesNothingOfTheLog) {
    const std::string name = "<size=0><color=#00000000><b>Bob";
    guest->objectMult->NetworkplayerUniqueID(name);
    gc->chatLog->ResetChatlog();
    guest->objectMult->AfterShowChatMessageCheck("hello");
    player->objectMult->ShowChatCommand("/who");
    player->objectMult->AfterShowChatMessageCheck("bye");
    guest->objectMult->OnRpcSendChatAnnouncement("JoinedGame", name, "", 0);
    const RichText shown = RichText::parse(gc->chatLog->chatlogText->text);
    std::u32string visible;
    for (const RichCharacter& character : shown.characters) {
        visible += character.code;
        EXPECT_EQ(character.size, 0.0F);
        EXPECT_EQ(character.sizeFactor, 1.0F);
        EXPECT_FALSE(character.bold);
        EXPECT_TRUE(!character.color || character.color->a == 1.0F);
    }
    const std::string text = encodeUtf8(visible);
    EXPECT_NE(text.find(name + ": hello"), std::string::npos) << text;
    EXPECT_NE(text.find(name + " (" + guest->agentRealName + ")"), std::string::npos) << text;
    EXPECT_NE(text.find("Ann: bye"), std::string::npos) << text;
    EXPECT_NE(text.find(name + " " + gc->nameDB->GetName("MultMsg_JoinedGame", "Interface")), std::string::npos)
        << text;
    EXPECT_EQ(guest->objectMult->playerUniqueID(), name) << "the name itself stays as its player gave it";
}

// A line is shown as it was typed, in the log and in the speaker's bubble: a '<' opens no tag and is not lost.
TEST_F(ChatCommands, ALineWithAngleBracketsShowsAsTypedInTheLogAndTheBubble) {
    const auto visible = [](const std::string& markup) {
        std::u32string text;
        for (const RichCharacter& character : RichText::parse(markup).characters) {
            EXPECT_FALSE(character.bold) << markup;
            text += character.code;
        }
        return encodeUtf8(text);
    };
    for (const std::string line : {"hi bob, <Alice> here", "on my way <3", "<b>friend</b> <color=red>x"}) {
        SCOPED_TRACE(line);
        gc->chatLog->ResetChatlog();
        player->objectMult->SendChatMessage(line);
        // Online, a line is shown once the text check has answered, which it does in real time: with no check
        // service here, once its requests have failed.
        const auto bubble = [&] {
            return player->talkText && player->talkText->myText ? player->talkText->myText->text : std::string();
        };
        EXPECT_TRUE(runFramesUntil([&] { return !gc->chatLog->chatlogText->text.empty() && visible(bubble()) == line; },
                                   wallClockLimit(30s)))
            << bubble();
        EXPECT_NE(visible(gc->chatLog->chatlogText->text).find("Ann: " + line), std::string::npos);
    }
}

// What the room server's hidden player says, such as its warning of one login in the room twice, is the room's own
// line: it stands without the name of the player who ordered the room, which that player bears.
TEST_F(ChatCommands, TheRoomServersOwnPlayerSpeaksWithoutTheOwnersName) {
    gc->chatLog->ResetChatlog();
    server->objectMult->AfterShowChatMessageCheck("Two here are one");
    player->objectMult->AfterShowChatMessageCheck("hi");
    const std::string text = gc->chatLog->chatlogText->text;
    EXPECT_NE(text.find("\n<color=yellow>Two here are one</color>"), std::string::npos) << text;
    EXPECT_EQ(text.find("Ann</color>: Two"), std::string::npos) << text;
    EXPECT_NE(text.find("Ann</color>: hi"), std::string::npos) << "the owner's own lines keep the name: " << text;
}

// The owner of a room is a guest of the room's server: its "/kick" lists the players it may send away and its
// "/kick 3", "/ban Bob" ask the server for them by user id, as its list of players does; a guest who owns nothing gets
// nothing.
TEST_F(ChatCommands, TheRoomOwnersKickAndBanInTheChatGoToTheRoomsServer) {
    guest->steamID = 77;
    MultiPlayManager& rooms = *MultiPlayManager::Instance();
    const std::uint64_t ownerBefore = rooms.HostUserID;
    const auto typed = [&](const std::string& line) {
        gc->chatLog->ResetChatlog();
        SentCalls& calls = sentCalls();
        calls = {.keep = true};
        gc->serverPlayer = false;
        player->objectMult->ShowChatCommand(line);
        gc->serverPlayer = true;
        const List<std::string> names = calls.names;
        calls = {};
        return std::pair{gc->chatLog->chatlogText->text, names};
    };

    rooms.HostUserID = QelvConfig::IntUserID();
    const auto [list, listSent] = typed("/kick");
    EXPECT_EQ(list, "\n" + gc->nameDB->GetName("WhichPlayerKick", "Interface") + "\n<color=#32cd32>3. Bob</color> (" +
                        guest->agentRealName + ")");
    EXPECT_TRUE(listSent.empty());
    EXPECT_EQ(typed("/kick 3").second, List<std::string>{"CmdKickPlayerUID"});
    EXPECT_EQ(typed("/ban bob").second, List<std::string>{"CmdKickPlayerUID"});
    EXPECT_TRUE(typed("/kick 1").second.empty()) << "the room server's own player";
    EXPECT_TRUE(typed("/kick ann").second.empty()) << "the owner itself";

    rooms.HostUserID = QelvConfig::IntUserID() + 1;
    EXPECT_EQ(typed("/kick"), (std::pair{std::string(), List<std::string>{}}));
    EXPECT_TRUE(typed("/kick 3").second.empty());
    EXPECT_TRUE(typed("/ban bob").second.empty());
    rooms.HostUserID = ownerBefore;
}

// A game of more than four players has colours up to eight, which "/kick" lists: the number that the list offers
// sends that player away, on the host and through the room's server alike.
TEST_F(ChatCommands, APlayerOfAColourPastTheFourthGoesByTheNumberThatTheListOffers) {
    guest->setPlayerColor(6);
    guest->steamID = 77;
    gc->chatLog->ResetChatlog();
    player->objectMult->ShowChatCommand("/kick");
    ASSERT_NE(gc->chatLog->chatlogText->text.find("6. Bob"), std::string::npos) << gc->chatLog->chatlogText->text;

    MultiPlayManager& rooms = *MultiPlayManager::Instance();
    const std::uint64_t ownerBefore = rooms.HostUserID;
    rooms.HostUserID = QelvConfig::IntUserID();
    SentCalls& calls = sentCalls();
    calls = {.keep = true};
    gc->serverPlayer = false;
    player->objectMult->ShowChatCommand("/ban 6");
    gc->serverPlayer = true;
    EXPECT_EQ(calls.names, List<std::string>{"CmdKickPlayerUID"});
    calls = {};
    rooms.HostUserID = ownerBefore;

    player->objectMult->ShowChatCommand("/kick 6");
    EXPECT_TRUE(guest->clientBeingKicked);
    EXPECT_FALSE(guest->clientBeingBanned);
}

// Two guests who gave one name are told apart by their colours: "/kick" numbers each in its own colour, each one's
// join line is in its own colour, and the number sends away that one only.
TEST_F(ChatCommands, TwoGuestsOfOneNameAreToldApartByColourAndNumber) {
    const Ref<Agent> twin = spawnAgent("Hobo", at(0, 3));
    runFrames(1);
    twin->isPlayer = 2;
    twin->setPlayerColor(4);
    twin->objectMult->NetworkplayerUniqueID("Bob");
    gc->playerAgentList.add(twin);
    const auto tagged = [](const Ref<Agent>& agent, const std::string& shown) {
        return "<color=" + ObjectMult::GetChatPlayerColor(agent->playerColor()) + ">" + shown;
    };
    ASSERT_NE(ObjectMult::GetChatPlayerColor(3), ObjectMult::GetChatPlayerColor(4));

    gc->chatLog->ResetChatlog();
    player->objectMult->ShowChatCommand("/kick");
    const std::string list = gc->chatLog->chatlogText->text;
    EXPECT_NE(list.find(tagged(guest, "3. Bob</color>")), std::string::npos) << list;
    EXPECT_NE(list.find(tagged(twin, "4. Bob</color>")), std::string::npos) << list;

    gc->chatLog->ResetChatlog();
    guest->objectMult->OnRpcSendChatAnnouncement("JoinedGame", "Bob", "", 0);
    twin->objectMult->OnRpcSendChatAnnouncement("JoinedGame", "Bob", "", 0);
    const std::string joins = gc->chatLog->chatlogText->text;
    const std::size_t first = joins.find(tagged(guest, "Bob "));
    const std::size_t second = joins.find(tagged(twin, "Bob "));
    ASSERT_NE(first, std::string::npos) << joins;
    ASSERT_NE(second, std::string::npos) << joins;
    EXPECT_LT(first, second);

    player->objectMult->ShowChatCommand("/kick 4");
    EXPECT_TRUE(twin->clientBeingKicked);
    EXPECT_FALSE(guest->clientBeingKicked);
    EXPECT_FALSE(guest->clientQuitting);
}

// "/ban bob" bans Bob, although "o", later in the list, is a name that the line holds too; a name that only the line
// holds is the choice when no player has the named text for a whole name.
TEST_F(ChatCommands, ANamedBanRemovesThePlayerOfThatWholeNameBeforeOneWhoseNameTheLineHolds) {
    const Ref<Agent> o = spawnAgent("Hobo", at(0, 3));
    runFrames(1);
    o->isPlayer = 2;
    o->setPlayerColor(4);
    o->objectMult->NetworkplayerUniqueID("o");
    gc->playerAgentList.add(o);
    guest->steamID = 77;
    o->steamID = 78;

    player->objectMult->ShowChatCommand("/ban bob");
    EXPECT_TRUE(guest->clientBeingBanned);
    EXPECT_TRUE(gc->sessionDataBig->banDictionary.find(77));
    EXPECT_FALSE(o->clientQuitting);
    EXPECT_FALSE(gc->sessionDataBig->banDictionary.find(78));

    player->objectMult->ShowChatCommand("/kick bo");
    EXPECT_TRUE(o->clientBeingKicked) << "no whole name: the last name that the line holds";
}

}  // namespace
}  // namespace gorvanth
