// The player list beside the character sheet of an online game: who is listed with which role, the host's kick and
// ban behind their confirmation, and the ban page with its unban.
#include <functional>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "menus/menu_gui.h"
#include "net/multiplayer_agents_gui.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/room_server.h"
#include "social/ui_friend_add.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class PlayerListTest : public GameTest {
protected:
    static constexpr std::uint64_t kAnaId = 501;
    static constexpr std::uint64_t kBeaId = 502;

    /// Two players in a room of the lobby, this one its host, with the list shown.
    MultiplayerAgentsGUI& showAsHost(Edition edition = Edition::Desktop) {
        startGame({.players = 2, .edition = edition});
        gc->multiplayerMode = true;
        gc->serverPlayer = true;
        gc->sessionDataBig->multGameType = "Internet";
        name(gc->player(1), "Ana", kAnaId);
        name(gc->player(2), "Bea", kBeaId);
        MultiplayerAgentsGUI& panel = *MultiplayerAgentsGUI::Instance();
        panel.ShowUp();
        runFrames(30);
        return panel;
    }

    static void name(Ref<Agent> agent, std::string unique, std::uint64_t id) {
        agent->setPlayerUniqueID(std::move(unique));
        agent->steamID = id;
    }

    static int shownRows(const MultiplayerAgentsGUI& panel) {
        int shown = 0;
        for (const Ref<MultiplayerAgentsGUIGird> row : panel.agentGirdList) {
            shown += row->node()->activeSelf() ? 1 : 0;
        }
        return shown;
    }

    static std::string text(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }

    // The keys and the pad of a phone's player, each press let go a frame later and read two frames after that.
    static constexpr int kPad = 6;
    static void plugInPad() { engine::Input::post(engine::PadConnectedEvent{.padId = kPad}); }
    void key(engine::Key pressed) { tapKey(pressed, 1, 2); }
    void pad(engine::PadControl control) { tapPad(kPad, control, 1, 2); }
    /// The name of what the keys and the pad have selected; "nothing" when nothing is.
    static std::string selected() {
        const Ref<Node> node = engine::UiEvents::selected();
        return node ? node->name : "nothing";
    }
};

TEST_F(PlayerListTest, TheHostSeesKickAndBanOnTheOtherRowsAndEachPlayersRole) {
    MultiplayerAgentsGUI& panel = showAsHost();
    ASSERT_TRUE(panel.node()->activeInHierarchy());
    EXPECT_EQ(shownRows(panel), 2);
    const MultiplayerAgentsGUIGird& own = *panel.agentGirdList[0];
    const MultiplayerAgentsGUIGird& guest = *panel.agentGirdList[1];
    EXPECT_EQ(own.playerType->text, "Host");
    EXPECT_EQ(guest.playerType->text, "Guest 1");
    EXPECT_FALSE(own.hostRoot->activeSelf());
    EXPECT_TRUE(own.lanRoot->activeSelf());
    EXPECT_TRUE(guest.hostRoot->activeSelf());
    EXPECT_FALSE(guest.lanRoot->activeSelf());
    EXPECT_EQ(guest.agentName->text,
              "<color=" + ObjectMult::GetChatPlayerColor(gc->player(2)->playerColor()) + ">Bea</color>");
    EXPECT_EQ(guest.agentID->text, "<color=#bfbfbf>UID </color>502");
    // No ban yet: no way to the ban page.
    EXPECT_FALSE(panel.quitRootMain->activeSelf());
    EXPECT_EQ(panel.sizeHeightFix, 40);
}

TEST_F(PlayerListTest, ABanIsConfirmedWithTheColouredNameAndTheBanPageThenOffersTheUnban) {
    MultiplayerAgentsGUI& panel = showAsHost();
    panel.agentGirdList[1]->ClickBanPlayer();
    ASSERT_TRUE(panel.okWindow->activeSelf());
    EXPECT_EQ(panel.okText->text, text("MulHostBan2"));
    EXPECT_EQ(panel.okName->text, panel.agentGirdList[1]->agentName->text);
    EXPECT_EQ(panel.banUserId, kBeaId);
    EXPECT_EQ(panel.banIndex, gc->player(2)->playerColor());
    panel.okButton->onClick();
    EXPECT_FALSE(panel.okWindow->activeSelf());

    // The hub keeps the ban; the list shows what it keeps.
    gc->sessionDataBig->banDictionary.set(kBeaId, "Bea");
    panel.RefreashAgents();
    EXPECT_TRUE(panel.quitRootMain->activeSelf());
    EXPECT_EQ(panel.sizeHeightFix, 160);
    panel.quitRootMain->get<Button>()->onClick();
    EXPECT_EQ(panel.DisplayMode(), 1);
    EXPECT_TRUE(panel.banRect->node()->activeSelf());
    EXPECT_FALSE(panel.mainRect->node()->activeSelf());
    ASSERT_EQ(panel.banUnits.size(), 1);
    const BanUnitGUI& unit = *panel.banUnits[0];
    EXPECT_TRUE(unit.IsUseAble());
    EXPECT_EQ(unit.name->text, "Bea");
    EXPECT_EQ(unit.userId, kBeaId);
    EXPECT_EQ(unit.button->node()->find("Text")->get<Label>()->text, text("MulHostUnban"));

    unit.button->onClick();
    ASSERT_TRUE(panel.okWindow->activeSelf());
    EXPECT_EQ(panel.okText->text, text("MulHostUnban2"));
    EXPECT_EQ(panel.okName->text, "Bea");
    panel.okButton->onClick();
    EXPECT_TRUE(gc->sessionDataBig->banDictionary.empty());
    EXPECT_FALSE(unit.IsUseAble());
    EXPECT_FALSE(panel.okWindow->activeSelf());
    // An id that is gone already only refreshes the page.
    panel.Unban(kBeaId);
    EXPECT_FALSE(panel.okWindow->activeSelf());
}

TEST_F(PlayerListTest, AKickConfirmsWithTheRowsUserAndAKickAskedWhileTheWindowIsOpenGoesOutAtOnce) {
    MultiplayerAgentsGUI& panel = showAsHost();
    panel.TryToKick(1);
    ASSERT_TRUE(panel.okWindow->activeSelf());
    EXPECT_EQ(panel.okText->text, text("MulHostKick2"));
    EXPECT_EQ(panel.kickUserId, kBeaId);
    // A row past the list does nothing.
    panel.okWindow->setActive(false);
    panel.TryToKick(5);
    EXPECT_FALSE(panel.okWindow->activeSelf());
    EXPECT_EQ(panel.kickUserId, kBeaId);

    // Asked again while the window is open, the kick goes out at once, by the row's number: row 1 is colour 2.
    panel.TryToKick(1);
    ASSERT_TRUE(panel.okWindow->activeSelf());
    gc->player(2)->setPlayerColor(2);
    panel.TryToKick(1);
    EXPECT_TRUE(gc->player(2)->clientBeingKicked);
    EXPECT_FALSE(gc->player(2)->clientBeingBanned);
}

TEST_F(PlayerListTest, TheRoomServersOwnPlayerIsListedOnlyOnALan) {
    MultiplayerAgentsGUI& panel = showAsHost();
    gc->player(2)->steamID = MultiplayerAgentsGUI::kRoomServerUserId;
    panel.RefreashAgents();
    EXPECT_EQ(shownRows(panel), 1);
    EXPECT_EQ(panel.agentsCount, 1);
    gc->sessionDataBig->multGameType = "LAN";
    gc->sessionDataBig->multHostPort = "7777";
    panel.RefreashAgents();
    EXPECT_EQ(shownRows(panel), 2);
    EXPECT_FALSE(panel.agentGirdList[1]->hostRoot->activeSelf());
    // The host's own row tells the others where to join.
    EXPECT_NE(panel.agentGirdList[0]->agentName->text.find("port 7777"), std::string::npos);
}

// A guest is listed from the moment the host has made its player, before its identity, and so its name, has come:
// its row and the host's "/kick" list say that it is still joining, where they showed its colour with no name, and
// it is listed by name once that has come.
TEST_F(PlayerListTest, AGuestWhoseNameHasNotComeIsListedAsJoiningUntilItComes) {
    MultiplayerAgentsGUI& panel = showAsHost();
    gc->sessionDataBig->multGameType = "LAN";
    const Ref<Agent> guest = gc->player(2);
    name(guest, "", 0);
    const std::string colour = "<color=" + ObjectMult::GetChatPlayerColor(guest->playerColor()) + ">";
    const std::string joining = text("Connecting");
    ASSERT_FALSE(joining.empty());
    const auto kickList = [&] {
        gc->chatLog->ResetChatlog();
        gc->playerAgent->objectMult->ShowChatCommand("/kick");
        return gc->chatLog->chatlogText->text;
    };
    runFrames(2);
    EXPECT_EQ(panel.agentGirdList[1]->agentName->text, colour + joining + "</color>");
    EXPECT_TRUE(contains(kickList(), colour + std::to_string(guest->playerColor()) + ". " + joining + "</color>"))
        << kickList();

    name(guest, "Bea", kBeaId);
    runFrames(2);
    EXPECT_EQ(panel.agentGirdList[1]->agentName->text, colour + "Bea</color>");
    EXPECT_TRUE(contains(kickList(), colour + std::to_string(guest->playerColor()) + ". Bea</color>")) << kickList();
}

TEST_F(PlayerListTest, TheLanHostsRowHoldsItsNameAndWhereToJoinAboveItsIdWithoutCovering) {
    MultiplayerAgentsGUI& panel = showAsHost();
    gc->sessionDataBig->multGameType = "LAN";
    gc->sessionDataBig->multHostPort = "65535";
    panel.RefreashAgents();
    runFrames(30);
    const MultiplayerAgentsGUIGird& row = *panel.agentGirdList[0];
    const Label& name = *row.agentName;
    ASSERT_NE(name.text.find("port 65535"), std::string::npos);
    // The lines as drawn stay in the name's place, which lies above the id's and clear of the friend button.
    EXPECT_LE(name.shownSize().y, name.rectNode()->rect().height + 1) << name.lineCount() << " lines";
    EXPECT_GE(name.shownFontSize(), 20) << "shrunk past reading";
    const Rect nameRect = name.rectNode()->screenRect();
    for (const Rect other :
         {row.agentID->rectNode()->screenRect(), row.AddFriendButton->get<RectNode>()->screenRect()}) {
        EXPECT_FALSE(nameRect.overlaps(other));
    }
}

TEST_F(PlayerListTest, TwoPlayersOfOneUserAreWarnedAboutAndOneIsKickedFiveSecondsLater) {
    MultiplayerAgentsGUI& panel = showAsHost();
    gc->player(2)->steamID = kAnaId;
    const float started = Time::realTime();
    panel.CheckDuplicate();
    EXPECT_FALSE(gc->player(2)->clientBeingKicked);
    ASSERT_TRUE(runFramesUntil([] { return gc->player(2)->clientBeingKicked; }, wallClockLimit(8s)));
    EXPECT_GE(Time::realTime() - started, 5.0F);
    // The host's own player is never the one kicked.
    EXPECT_FALSE(gc->player(1)->clientBeingKicked);
}

// Of two guests who go by one user id, one whose login the server has proven is kicked only for a second game that
// proves that login too, which is the same player come back from a new game; one that merely claims the id is kicked
// in its place. A proof that the services are still checking is waited for.
TEST_F(PlayerListTest, AProvenPlayerIsKickedOnlyForItsOwnLoginProvenAgainAndAMereClaimantGoesInstead) {
    MultiplayerAgentsGUI& panel = showAsHost();
    const Ref<Agent> bea = gc->player(2);
    const Ref<Agent> cid = spawnAgent("Hobo", at(3));
    cid->isPlayer = 3;
    cid->setPlayerColor(3);
    name(cid, "Cid", kBeaId);
    gc->playerAgentList.add(cid);
    const auto linkOf = [](const Ref<Agent>& agent) {
        const Shared<NetworkConnection> link = makeShared<NetworkConnection>();
        agent->get<NetworkIdentity>()->connectionToClient = link;
        return link;
    };
    const Shared<NetworkConnection> beasLink = linkOf(bea);
    const Shared<NetworkConnection> cidsLink = linkOf(cid);
    const auto prove = [](NetworkConnection& link, std::string login) {
        link.provenUserId = login.empty() ? 0 : kBeaId;
        link.provenLogin = std::move(login);
    };
    const auto startOver = [&](const char* beas, const char* cids) {
        bea->clientBeingKicked = false;
        cid->clientBeingKicked = false;
        prove(*beasLink, beas);
        prove(*cidsLink, cids);
        panel.CheckDuplicate();
    };
    const auto oneKicked = [&] {
        return runFramesUntil([&] { return bea->clientBeingKicked || cid->clientBeingKicked; }, wallClockLimit(8s));
    };
    struct Row {
        const char* beas;
        const char* cids;
        bool beaGoes;
    };
    for (const Row& row : {
             Row{"dev_502", "", false},        // Cid only claims Bea's id
             Row{"dev_502", "dev_502", true},  // Bea again, from Cid's game: the older one goes
             Row{"", "", true},                // nothing proven: the first of them goes
             Row{"", "dev_502", true},
         }) {
        startOver(row.beas, row.cids);
        ASSERT_TRUE(oneKicked()) << row.beas << " / " << row.cids;
        EXPECT_EQ(bea->clientBeingKicked, row.beaGoes) << row.beas << " / " << row.cids;
        EXPECT_EQ(cid->clientBeingKicked, !row.beaGoes) << row.beas << " / " << row.cids;
    }

    startOver("dev_502", "");
    cidsLink->loginProofDueBy = Time::realTime() + 20;
    runFor(7s);
    EXPECT_FALSE(bea->clientBeingKicked || cid->clientBeingKicked) << "decided before Cid's proof came";
    prove(*cidsLink, "dev_502");
    cidsLink->loginProofDueBy = 0;
    ASSERT_TRUE(oneKicked());
    EXPECT_TRUE(bea->clientBeingKicked);
    EXPECT_FALSE(cid->clientBeingKicked);
    gc->playerAgentList.remove(cid);
}

// The phone's online rooms are served by room servers, which run as the desktop game does: one hears of a second
// player of one user as that player joins, and kicks one as the phone's own host does.
TEST_F(PlayerListTest, ARoomServerWarnsOfAUserWhoJoinsTwiceAndKicksOne) {
    showAsHost();
    struct ForgetTheRoom {
        ~ForgetTheRoom() { RoomServer::request.reset(); }
    } forget;
    RoomServer::request = RoomServerRequest{};
    gc->player(2)->steamID = kAnaId;
    gc->playerAgent->objectMult->OnRpcSendChatAnnouncement("JoinedGame", "Bea", "", 0);
    EXPECT_TRUE(runFramesUntil([] { return gc->player(2)->clientBeingKicked; }, wallClockLimit(8s)));
    EXPECT_FALSE(gc->player(1)->clientBeingKicked);
}

// A guest's agent is made as it connects and learns its user id only once that guest's game has come up: two who
// join at once are both without one for a while, which makes them no one user.
TEST_F(PlayerListTest, TwoGuestsWhoseUserIdsHaveNotArrivedYetAreNeitherWarnedAboutNorKicked) {
    MultiplayerAgentsGUI& panel = showAsHost();
    const Ref<Agent> third = spawnAgent("Hobo", at(3));
    third->isPlayer = 3;
    third->setPlayerColor(3);
    name(third, "Cid", 0);
    gc->playerAgentList.add(third);
    gc->player(2)->steamID = 0;
    const std::string chat = gc->chatLog->chatlogText->text;
    panel.CheckDuplicate();
    runFor(7s);
    EXPECT_FALSE(gc->player(2)->clientBeingKicked);
    EXPECT_FALSE(third->clientBeingKicked);
    EXPECT_EQ(gc->chatLog->chatlogText->text, chat);
}

TEST_F(PlayerListTest, ALanGameIsNotCheckedForOneUserTwice) {
    MultiplayerAgentsGUI& panel = showAsHost();
    gc->sessionDataBig->multGameType = "LAN";
    gc->player(2)->steamID = kAnaId;
    panel.CheckDuplicate();
    runFor(7s);
    EXPECT_FALSE(gc->player(2)->clientBeingKicked);
}

TEST_F(PlayerListTest, ARoomOfEightShowsEveryRowInsideThePageAndNoneOverTheSheet) {
    MultiplayerAgentsGUI& panel = showAsHost();
    for (int colour = 3; colour <= 8; ++colour) {
        const Ref<Agent> guest = spawnAgent("Hobo", at(static_cast<float>(colour)));
        guest->isPlayer = colour;
        guest->setPlayerColor(colour);
        name(guest, "Guest" + std::to_string(colour), 500 + static_cast<std::uint64_t>(colour));
        gc->playerAgentList.add(guest);
    }
    runFrames(60);
    ASSERT_EQ(shownRows(panel), 8);
    EXPECT_NEAR(panel.MainSizeHeight(), 520, 1) << "the page grows no taller than its tallest";

    const Rect page = panel.mainRect->screenRect();
    const auto inside = [](Rect inner, Rect outer) {
        constexpr float kSlack = 1;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.max().x <= outer.max().x + kSlack &&
               inner.max().y <= outer.max().y + kSlack;
    };
    for (const Ref<MultiplayerAgentsGUIGird> row : panel.agentGirdList) {
        const Ref<RectNode> rect = row->get<RectNode>();
        // What draws the row is cut to a mask that lies on the page; the rows' view brings the row into it.
        Ref<Node> masking = row->node()->parent();
        while (masking && !masking->get<RectMask>()) {
            masking = masking->parent();
        }
        ASSERT_TRUE(masking) << row->node()->name << " is drawn wherever it lies, over the sheet beside the page";
        const Rect mask = masking->get<RectNode>()->screenRect();
        EXPECT_TRUE(inside(mask, page));
        if (const Ref<ScrollView> view = masking->get<ScrollView>()) {
            view->reveal(rect);
        }
        runFrames(2);
        EXPECT_TRUE(inside(rect->screenRect(), mask)) << row->node()->name << " cannot be brought into the page";
    }
}

TEST_F(PlayerListTest, HidingFadesThePanelOutAndSwitchesItOff) {
    MultiplayerAgentsGUI& panel = showAsHost();
    EXPECT_GT(panel.canvasGroup->alpha, 0.9F);
    panel.HideDown();
    runFrames(60);
    EXPECT_FALSE(panel.node()->activeSelf());
    EXPECT_EQ(panel.canvasGroup->alpha, 0);
}

// On the phone, whose player may play with a pad or keys plugged in, the confirmation is answered as the menus'
// questions are: it comes up with its Cancel selected, the arrows or the pad step to its OK, Return or the pad's
// confirm presses the selected answer, and Escape or the pad's back cancels, and none of them opens the pause menu.
TEST_F(PlayerListTest, TheKeysAndAPadAnswerTheConfirmationOnThePhone) {
    MultiplayerAgentsGUI& panel = showAsHost(Edition::Phone);
    plugInPad();
    const auto ask = [&] {
        gc->sessionDataBig->banDictionary.set(kBeaId, "Bea");
        panel.DisplayMode(1);
        panel.banUnits[0]->button->onClick();
        runFrames(2);
        ASSERT_TRUE(panel.okWindow->activeSelf());
        EXPECT_EQ(selected(), "CancelButton");
    };
    const auto banned = [] { return gc->sessionDataBig->banDictionary.contains(kBeaId); };
    struct Answer {
        const char* label;
        std::function<void()> give;
        bool unbans;
    };
    const Answer answers[] = {
        {.label = "Return on Cancel", .give = [&] { key(engine::Key::Return); }, .unbans = false},
        {.label = "Escape", .give = [&] { key(engine::Key::Escape); }, .unbans = false},
        {.label = "the pad's confirm on Cancel", .give = [&] { pad(engine::PadControl::A); }, .unbans = false},
        {.label = "the pad's back", .give = [&] { pad(engine::PadControl::B); }, .unbans = false},
        {.label = "Right, then Return",
         .give =
             [&] {
                 key(engine::Key::RightArrow);
                 EXPECT_EQ(selected(), "OkButton");
                 key(engine::Key::Return);
             },
         .unbans = true},
        {.label = "the d-pad, then the pad's confirm",
         .give =
             [&] {
                 pad(engine::PadControl::DPadLeft);
                 EXPECT_EQ(selected(), "OkButton");
                 pad(engine::PadControl::A);
             },
         .unbans = true},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.label);
        ask();
        answer.give();
        EXPECT_FALSE(panel.okWindow->activeSelf());
        EXPECT_EQ(banned(), !answer.unbans);
        EXPECT_FALSE(gc->menuGUI->onMenu) << "the pause menu opened behind it";
        EXPECT_EQ(selected(), "nothing");
    }
}

// On the phone the keys and a pad reach every button of the list, where only a finger could: a step right goes from
// the sheet into the list, the arrows or the d-pad step between its buttons, Return or the pad's confirm presses one
// (a kick or a ban asks first and, answered, gives the selection back), the way to the ban page leads to its unbans,
// and back goes a page back and then out of the list, opening no pause menu.
TEST_F(PlayerListTest, TheKeysAndAPadReachKickBanAndTheBanPageOnThePhone) {
    MultiplayerAgentsGUI& panel = showAsHost(Edition::Phone);
    gc->mainGUI->ShowCharacterSheet();
    runFrames(30);
    ASSERT_TRUE(panel.showUp);
    plugInPad();
    const auto selectedRow = [&] {
        const Ref<Node> node = engine::UiEvents::selected();
        for (const Ref<BanUnitGUI> unit : panel.banUnits) {
            if (node && node->isChildOf(unit->node())) {
                return unit->index;
            }
        }
        return -1;
    };
    EXPECT_EQ(selected(), "nothing");
    key(engine::Key::RightArrow);
    EXPECT_EQ(selected(), "KickButton") << "the guest's row has the first button";
    EXPECT_TRUE(MultiplayerAgentsGUI::holdsInput());
    pad(engine::PadControl::DPadRight);
    EXPECT_EQ(selected(), "BanButton");
    pad(engine::PadControl::DPadDown);
    EXPECT_EQ(selected(), "BanButton") << "nothing below the guest's row yet";
    pad(engine::PadControl::A);
    ASSERT_TRUE(panel.okWindow->activeSelf());
    EXPECT_EQ(panel.okText->text, text("MulHostBan2"));
    EXPECT_EQ(panel.banUserId, kBeaId);
    EXPECT_EQ(selected(), "CancelButton");
    pad(engine::PadControl::B);
    EXPECT_FALSE(panel.okWindow->activeSelf());
    EXPECT_EQ(selected(), "BanButton") << "the answer gives the selection back to the button that asked";
    key(engine::Key::LeftArrow);
    key(engine::Key::Return);
    ASSERT_TRUE(panel.okWindow->activeSelf());
    EXPECT_EQ(panel.okText->text, text("MulHostKick2"));
    EXPECT_EQ(panel.kickUserId, kBeaId);
    key(engine::Key::Escape);
    EXPECT_EQ(selected(), "KickButton");

    gc->sessionDataBig->banDictionary.set(601, "Cy");
    gc->sessionDataBig->banDictionary.set(602, "Di");
    panel.RefreashAgents();
    runFrames(2);
    key(engine::Key::DownArrow);
    EXPECT_EQ(selected(), "QuitRootMain");
    key(engine::Key::Return);
    EXPECT_EQ(panel.DisplayMode(), 1);
    runFrames(1);
    EXPECT_EQ(selectedRow(), 0) << "the ban page comes up with its first unban";
    pad(engine::PadControl::DPadDown);
    EXPECT_EQ(selectedRow(), 1);
    pad(engine::PadControl::A);
    ASSERT_TRUE(panel.okWindow->activeSelf());
    EXPECT_EQ(panel.okName->text, "Di");
    pad(engine::PadControl::DPadLeft);
    pad(engine::PadControl::A);
    EXPECT_FALSE(gc->sessionDataBig->banDictionary.contains(602));
    EXPECT_TRUE(gc->sessionDataBig->banDictionary.contains(601));
    runFrames(1);
    EXPECT_EQ(selectedRow(), 0) << "the unbanned row takes no more presses: the first usable one has the selection";

    pad(engine::PadControl::B);
    EXPECT_EQ(panel.DisplayMode(), 0);
    EXPECT_EQ(selected(), "QuitRootMain");
    key(engine::Key::Escape);
    EXPECT_EQ(selected(), "nothing") << "back from the player page leaves the list";
    EXPECT_FALSE(MultiplayerAgentsGUI::holdsInput());
    EXPECT_FALSE(gc->menuGUI->onMenu) << "the pause menu opened behind it";
    EXPECT_TRUE(panel.showUp);
}

// On a LAN the rows have no kick or ban, only the friend button of a player with a messaging id who is no friend yet:
// a step right reaches it and the pad's confirm sends the request, as a finger's tap does.
TEST_F(PlayerListTest, APadReachesAndPressesTheFriendButtonOfALanGuest) {
    MultiplayerAgentsGUI& panel = showAsHost(Edition::Phone);
    gc->sessionDataBig->multGameType = "LAN";
    gc->player(2)->IMID = "im-bea";
    panel.RefreashAgents();
    runFrames(2);
    ASSERT_TRUE(panel.agentGirdList[1]->AddFriendButton->node()->activeInHierarchy());
    ASSERT_FALSE(panel.agentGirdList[0]->AddFriendButton->node()->activeInHierarchy()) << "no friend of oneself";
    plugInPad();
    UIFriendAddUserByInputWindow::winViewModel = {};
    pad(engine::PadControl::DPadRight);
    const Ref<Node> selected = engine::UiEvents::selected();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected, panel.agentGirdList[1]->AddFriendButton->node());
    pad(engine::PadControl::A);
    EXPECT_TRUE(UIFriendAddUserByInputWindow::winViewModel) << "the request was not sent";
}

// The frames in which the list took the keys' and the pads' presses are the frames of one start: the next start counts
// its own from nought, and none of them is held by the list of the start before.
TEST_F(PlayerListTest, ThePressesThatTheListTookHoldNoFrameOfTheNextStart) {
    MultiplayerAgentsGUI& panel = showAsHost(Edition::Phone);
    gc->sessionDataBig->multGameType = "LAN";
    gc->player(2)->IMID = "im-bea";
    panel.RefreashAgents();
    plugInPad();
    pad(engine::PadControl::DPadRight);
    pad(engine::PadControl::A);
    pad(engine::PadControl::B);
    ASSERT_FALSE(MultiplayerAgentsGUI::holdsInput()) << "the list was left";
    const int lastFrame = Time::frameCount();
    restartProgram();
    for (int frame = Time::frameCount(); frame <= lastFrame; frame = Time::frameCount()) {
        ASSERT_FALSE(MultiplayerAgentsGUI::holdsInput()) << "frame " << frame;
        runFrames(1);
    }
}

}  // namespace
}  // namespace gorvanth
