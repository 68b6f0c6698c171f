// The chat's "/invite" in a desktop store's online game: the store's own dialog, or the list of the friends who are on,
// and an invitation by a friend's name or by its number in that list, with the lobby's connect text.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "hud/widgets/chatlog.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "platform/store_service.h"
#include "support/game_test.h"
#include "support/stand_in_store.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class StoreInvites : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier", {.hostLan = 0});
        store = &installStandInStore(dataFolder() + "/Store");
        // The offline friend stands between the other two, so places here and numbers in the shown
        // list differ: Zed is third here and number 2 there.
        store->friendList = {{.id = 11, .name = "Ana", .online = true},
                             {.id = 12, .name = "Offline Olaf", .online = false},
                             {.id = 13, .name = "Zed", .online = true}};
        gc->sessionDataBig->usingSteam = true;
        gc->sessionDataBig->multGameType = "Internet";
        gc->networkManagerB->myLobby = 77;
        gc->usingGalaxy = true;
    }

    /// What the command adds to the chat log.
    std::string typed(const std::string& command) {
        gc->chatLog->ResetChatlog();
        player->objectMult->ShowChatCommand(command);
        return gc->chatLog->chatlogText->text;
    }

    static std::string T(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }

    static std::string invited(std::string_view name) {
        return "\n<color=yellow>" + T("Invited") + " " + std::string(name) + "</color>";
    }

    Ref<Agent> player;
    StandInStore* store = nullptr;
};

TEST_F(StoreInvites, TheListNumbersTheFriendsWhoAreOnAndANumberInvitesThatOne) {
    EXPECT_EQ(typed("/invite"), "\n1. Ana 2. Zed \n* " + T("WhichPlayerInvite"));
    // Id 12 is left out, so number 2 means index 1, which is 13, the id the invitation must carry.
    EXPECT_EQ(player->objectMult->steamFriendList, (List<std::uint64_t>{11, 13}));

    EXPECT_EQ(typed("/invite 2"), invited("Zed"));
    ASSERT_EQ(store->invitations.size(), 1);
    EXPECT_EQ(store->invitations[0].friendId, 13U);
    EXPECT_EQ(store->invitations[0].connect, "lobby_77");
}

TEST_F(StoreInvites, ANameInvitesTheFirstFriendItHoldsInAnyCaseOnOrNot) {
    EXPECT_EQ(typed("/invite offline olaf"), invited("Offline Olaf"));
    ASSERT_EQ(store->invitations.size(), 1);
    EXPECT_EQ(store->invitations[0].friendId, 12U);
}

TEST_F(StoreInvites, ANumberThatNamesNoEntryOfTheLastListSendsNothing) {
    const std::string notSent = "\n<color=yellow>" + T("InviteNotSent") + "</color>";
    EXPECT_EQ(typed("/invite 1"), notSent) << "no list has been shown yet";
    typed("/invite");
    // Two friends are listed, so 3 is past the end and 0 before the start; "two" and "1 2" are
    // neither a single number nor part of a friend's name.
    for (const std::string command : {"/invite 3", "/invite 0", "/invite two", "/invite 1 2"}) {
        EXPECT_EQ(typed(command), notSent) << command;
    }
    EXPECT_TRUE(store->invitations.empty());
    EXPECT_EQ(typed("/invite  1 "), invited("Ana")) << "the blanks around the number do not count";
}

TEST_F(StoreInvites, WithoutTheFriendsListTheOverlaysOwnDialogOpens) {
    gc->usingGalaxy = false;
    EXPECT_EQ(typed("/invite"), "");
    gc->usingGalaxy = true;
    gc->usingGog = true;
    EXPECT_EQ(typed("/invite"), "");
    // The records follow the order typed: LobbyInvite with usingGalaxy off, Invite with usingGog
    // on.
    EXPECT_EQ(store->dialogsOpened, (List<std::string>{"LobbyInvite", "Invite"}));
    EXPECT_EQ(typed("/invite Ana"), "") << "that overlay invites on its own";

    gc->usingGog = false;
    gc->sessionDataBig->multGameType = "LAN";
    EXPECT_EQ(typed("/invite"), "") << "a LAN game has no store lobby";
    // Still two: neither the name typed under usingGog nor the LAN game's command opened another.
    EXPECT_EQ(store->dialogsOpened.size(), 2);
}

}  // namespace
}  // namespace gorvanth
