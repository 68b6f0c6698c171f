// The way into a LAN game through the menus: the multiplayer menu, the LAN panel's fields, hosting from it and
// joining a game that another process hosts, and the back key through the panels.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/start.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "net/network_client.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "save/save_game.h"
#include "save/settings_save_data.h"
#include "support/game_processes.h"
#include "support/logged_errors.h"
#include "support/menu_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

/// A UDP port that this test holds, as another program on the machine would.
class HeldPort {
public:
    HeldPort() : socket_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {.s_addr = htonl(INADDR_ANY)}};
        socklen_t size = sizeof address;
        if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ADD_FAILURE() << "cannot hold a port";
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~HeldPort() {
        if (socket_ >= 0) {
            close(socket_);
        }
    }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    std::string port() const { return std::to_string(port_); }

private:
    int socket_;
    int port_ = 0;
};

class LanPanelTest : public MenuTest {
protected:
    static void type(std::string_view name, std::string text) {
        part(name)->get<InputField>()->setText(std::move(text));
    }
    static bool shown(std::string_view panel) { return part(panel)->activeInHierarchy(); }
    static std::string notification() {
        return shown("Notification") ? part("Notification")->find("Text")->get<Label>()->text : std::string();
    }

    /// From the title through the start menu into the LAN panel, as a player clicks there.
    void openLanPanel() {
        startOnTitle();
        menu().OpenGameStartMenu();
        press("MultiplayerMenuButton");
        ASSERT_TRUE(shown("MultiplayerMenu"));
        press("MultiplayerLANButton");
        ASSERT_TRUE(shown("MultiplayerLAN"));
    }

    /// Bea joins a port on this machine that nobody listens on, and the panel says it is connecting.
    void joinWhereNobodyListens() {
        type("LANPlayerNameField", "Bea");
        type("LANClientAddressField", "127.0.0.1");
        type("LANClientPortField", "9");
        press("StartLANClientButton");
        runFrames(2);
        ASSERT_TRUE(shown("Connecting"));
    }
};

TEST_F(LanPanelTest, TheLanPanelOpensOnItsNameWithThePortsOfferedAndTheBackKeyWalksOutAgain) {
    openLanPanel();
    EXPECT_EQ(selected(), "LANPlayerNameButton");
    EXPECT_EQ(field("LANHostPortField"), "7777");
    EXPECT_EQ(field("LANClientPortField"), "7777");
    EXPECT_EQ(field("LANClientAddressField"), gc->sessionDataBig->multIPAddress);
    EXPECT_EQ(part("LevelLANButton")->find("Text2")->get<Label>()->text, "1-1");

    tap(Key::Escape);
    EXPECT_FALSE(shown("MultiplayerLAN"));
    EXPECT_TRUE(shown("MultiplayerMenu"));
    EXPECT_EQ(selected(), "MultiplayerLANButton");
    gc->multiplayerMode = true;
    tap(Key::Escape);
    EXPECT_FALSE(shown("MultiplayerMenu"));
    EXPECT_FALSE(gc->multiplayerMode);
    EXPECT_EQ(selected(), "MultiplayerMenuButton");
}

TEST_F(LanPanelTest, AFormThatCannotStartSaysWhyAndStaysOpen) {
    struct Case {
        std::string name, port, address;
        const char* button;
        const char* says;
    };
    const Case cases[] = {
        {"", "", "", "StartLANHostButton", "You need a name."},
        {std::string(21, 'a'), "7777", "", "StartLANHostButton", "Player names can have up to 20 characters."},
        {"Ana", "", "", "StartLANHostButton", "Enter a port number."},
        {"Ana", "7777", "", "StartLANClientButton", "Enter the address of the host."},
        {"Ana", "", "127.0.0.1", "StartLANClientButton", "Enter a port number."},
        // Past the highest port the network would refuse the number, or once took it for another port.
        {"Ana", "70000", "", "StartLANHostButton", "A port is a number up to 65535."},
        {"Ana", "112849", "127.0.0.1", "StartLANClientButton", "A port is a number up to 65535."},
        {"Ana", "99999999999", "127.0.0.1", "StartLANClientButton", "A port is a number up to 65535."},
    };
    openLanPanel();
    for (const Case& row : cases) {
        type("LANPlayerNameField", row.name);
        type("LANHostPortField", row.port);
        type("LANClientPortField", row.port);
        type("LANClientAddressField", row.address);
        press(row.button);
        runFrames(1);
        EXPECT_EQ(notification(), row.says) << row.name << " " << row.button;
        EXPECT_TRUE(shown("MultiplayerLAN"));
        EXPECT_FALSE(NetworkServer::active);
        EXPECT_FALSE(NetworkClient::active);
        menu().PressedOKButton();
    }
}

TEST_F(LanPanelTest, AStartThatWaitsForTheNamesCheckIsDroppedWhenThePlayerLeavesThePanel) {
    openLanPanel();
    type("LANPlayerNameField", "Ana");
    type("LANHostPortField", "7777");
    menu().AfterInputNickLan(part("LANPlayerNameField")->get<InputField>());
    ASSERT_GT(menu().nameChecksRunning, 0);
    press("StartLANHostButton");
    menu().PressedCloseMultiplayerLAN();
    EXPECT_TRUE(runUntil([] { return menu().nameChecksRunning == 0; }, 10s));
    EXPECT_FALSE(runUntil([] { return NetworkServer::active; }, 3s)) << "the player had left the LAN panel";
}

TEST_F(LanPanelTest, HostingFromThePanelStartsTheServerAndTheFloorWithTheTypedValues) {
    openLanPanel();
    type("LANPlayerNameField", "Ana");
    type("LANHostPortField", "0");
    press("StartLANHostButton");
    runFor(3s);
    EXPECT_TRUE(NetworkServer::active);
    EXPECT_GT(netSession::serverPort(), 0);
    EXPECT_FALSE(shown("MultiplayerLAN"));
    EXPECT_FALSE(shown("MultiplayerMenu"));
    const SessionDataBig& session = *gc->sessionDataBig;
    EXPECT_EQ(session.multGameType, "LAN");
    EXPECT_EQ(session.multLANPlayerName, "Ana");
    EXPECT_EQ(session.multHostPort, "0");
    EXPECT_TRUE(gc->multiplayerMode);
    EXPECT_TRUE(gc->serverPlayer);
}

// The floor and the host's slot had begun for the game when the server found its port taken; all of it goes again.
TEST_F(LanPanelTest, HostingOnAPortThatAnotherProgramHoldsComesBackToThePanelSayingSoAndAnotherPortHosts) {
    const HeldPort held;
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        const LoggedLines lines(LogLevel::Warning);
        startOnTitle({.chinese = chinese});
        menu().OpenGameStartMenu();
        press("MultiplayerMenuButton");
        press("MultiplayerLANButton");
        type("LANPlayerNameField", "Ana");
        type("LANHostPortField", held.port());
        press("StartLANHostButton");
        // The menus come up again on the way.
        ASSERT_TRUE(runFramesUntil([] { return gc && gc->menuGUI && menu().notification && !notification().empty(); },
                                   wallClockLimit(20s)));
        EXPECT_EQ(notification(), chinese ? "无法在这个端口上开设游戏：可能有别的程序正在使用它。请换一个端口。"
                                          : "The game cannot be hosted on that port: another program may be using it. "
                                            "Try another port.");
        EXPECT_TRUE(shown("MultiplayerLAN"));
        EXPECT_EQ(field("LANHostPortField"), held.port()) << "the port typed stays to be changed";
        EXPECT_FALSE(NetworkServer::active);
        EXPECT_FALSE(NetworkClient::active);
        EXPECT_FALSE(gc->multiplayerMode);
        EXPECT_FALSE(gc->sessionDataBig->startedGame);
        EXPECT_FALSE(gc->loadLevel->quittingToMainMenu);
        EXPECT_EQ(callsToNobody(join(lines.lines, "\n")), "") << "a server that never came up tells nobody it quits";
        runFor(2s);
        EXPECT_FALSE(gc->loadComplete) << "no floor is built behind the menu";
        EXPECT_TRUE(menu().titleScreen);
        EXPECT_LT(menu().blackScreenCanvasGroup->alpha, 0.01F) << "the black cover has gone";
        EXPECT_FALSE(menu().blackScreenCanvasGroup->blocksRaycasts);
        EXPECT_FALSE(gc->networkManagerB->colorsAvailable.empty());
        EXPECT_FALSE(gc->networkManagerB->colorsAvailable.any([](bool free) { return !free; })) << "a slot is held";

        menu().PressedOKButton();
        type("LANHostPortField", "0");
        press("StartLANHostButton");
        EXPECT_TRUE(runFramesUntil([] { return gc->playerAgent && gc->networkManagerB->verifiedList[0]; },
                                   wallClockLimit(30s)));
        EXPECT_TRUE(NetworkServer::active);
        EXPECT_TRUE(NetworkClient::isConnected) << "the host's own player is in its game";
        restartProgram();
    }
}

TEST_F(LanPanelTest, AConsoleBuildResumingAHostedGameWaitsForItsSaveServicesToLoadTheRun) {
    openLanPanel();
    gc->usingGDK = true;
    type("LANPlayerNameField", "Ana");
    type("LANHostPortField", "0");
    menu().PressedResumeLANHostButton();
    runFor(1s);
    EXPECT_FALSE(NetworkServer::active) << "the run has not come from the save services yet";
    EXPECT_TRUE(shown("MultiplayerLAN"));
    gc->saveGame->loadedGame = true;
    runFor(2s);
    EXPECT_TRUE(NetworkServer::active);
    EXPECT_FALSE(gc->saveGame->loadedGame);
    EXPECT_EQ(gc->sessionDataBig->multGameType, "LAN");
}

TEST_F(LanPanelTest, JoiningFromThePanelConnectsToTheHostAtTheTypedAddressAndGoesIntoTheGame) {
    GameProcesses games;
    const int port = games.startHost("host", {"--frames", "1200"});
    ASSERT_GT(port, 0);
    openLanPanel();
    type("LANPlayerNameField", "Bea");
    type("LANClientAddressField", "127.0.0.1");
    type("LANClientPortField", std::to_string(port));
    press("StartLANClientButton");
    // The popup stands from the press until the link is made; on loopback the host may answer within the next frame.
    EXPECT_TRUE(shown("Connecting"));
    EXPECT_EQ(selected(), "CancelConnectingButton");
    EXPECT_TRUE(runFramesUntil([] { return NetworkClient::isConnected && !shown("Connecting"); }, wallClockLimit(20s)));
    EXPECT_TRUE(NetworkClient::isConnected);
    EXPECT_FALSE(shown("Connecting"));
    EXPECT_FALSE(shown("MultiplayerLAN"));
    EXPECT_TRUE(gc->multiplayerMode);
    EXPECT_FALSE(gc->serverPlayer);
    EXPECT_EQ(gc->sessionDataBig->multIPAddress, "127.0.0.1");
    games.killNow("host");
}

// A join started from the command line learns that it was turned back from the notice that says why the game came
// back to the menus, and from no other notice open meanwhile.
TEST_F(LanPanelTest, OnlyTheNoticeOfTheQuitReasonTellsAJoinThatItWasTurnedBack) {
    startOnTitle();
    menu().notificationType = "NeedFileName";
    menu().OpenNotification();
    ASSERT_TRUE(menu().notification->activeSelf());
    EXPECT_EQ(lanJoinTurnedBack(), std::nullopt);
    menu().CloseNotification();
    menu().CloseMainMenu();
    gc->sessionDataBig->multGameType = "LAN";
    gc->sessionDataBig->quitToMainMenuReason = "WrongPassword";
    menu().OpenMainMenu();
    EXPECT_EQ(lanJoinTurnedBack(), "The host turned the join away: no password, or the wrong one.");
}

// A LAN game names no password: its host refuses a join without the right one, and the panel then asks for it, so
// that a player who started from the menus can get in at all.
TEST_F(LanPanelTest, AJoinRefusedForThePasswordAsksForItAtTheNextJoinAndGetsInWithIt) {
    GameProcesses games;
    const int port = games.startHost("host", {"--frames", "2400", "--password", "Sesame 7"});
    ASSERT_GT(port, 0);
    startOnTitle();
    menu().CloseMainMenu();
    gc->sessionDataBig->multGameType = "LAN";
    gc->sessionDataBig->quitToMainMenuReason = "WrongPassword";
    menu().OpenMainMenu();
    ASSERT_TRUE(shown("MultiplayerLAN"));
    EXPECT_EQ(notification(), "The host turned the join away: no password, or the wrong one.");
    menu().CloseNotification();
    type("LANPlayerNameField", "Bea");
    type("LANClientAddressField", "127.0.0.1");
    type("LANClientPortField", std::to_string(port));

    press("StartLANClientButton");
    ASSERT_TRUE(menu().passwordEntry->activeSelf()) << "the join waits for the password";
    EXPECT_FALSE(shown("Connecting"));
    EXPECT_FALSE(NetworkClient::active);
    const Ref<InputField> entry = part("PasswordEntryField")->get<InputField>();
    EXPECT_EQ(entry->contentType, ContentType::Any) << "the host's password may hold letters";
    entry->setText("sesame 7");
    press("SubmitPasswordButton");
    EXPECT_FALSE(menu().passwordEntry->activeSelf());
    EXPECT_EQ(gc->xID, "sesame 7");
    EXPECT_TRUE(runFramesUntil([] { return gc->networkManagerB->clientVerified; }, wallClockLimit(40s)));
    EXPECT_FALSE(contains(games.log("host"), "Password Disconnect: "));
    games.killNow("host");
}

// The password prompt stands over the LAN panel as the menu's questions stand over theirs: a shade dims the panel and
// keeps the pointer off it, the prompt comes up on its submit, and Escape or the pad's back leaves it for the panel.
TEST_F(LanPanelTest, ThePasswordPromptDimsThePanelBehindItAndGoingBackLeavesItForThePanel) {
    openLanPanel();
    // The multiplayer menu makes its own first choice a few frames after it opens.
    runFrames(5);
    menu().lanPasswordWanted = true;
    type("LANPlayerNameField", "Bea");
    type("LANClientAddressField", "127.0.0.1");
    type("LANClientPortField", "9");
    const auto ask = [&] {
        menu().setCurrentSelect(part("StartLANClientButton")->get<Selectable>());
        tap(Key::Return);
        ASSERT_TRUE(menu().passwordEntry->activeSelf()) << "the Return that opened the prompt also answered it";
        EXPECT_EQ(selected(), "SubmitPasswordButton");
    };
    ask();
    const Ref<Node> shade = part(menu().passwordEntry, "Shade");
    ASSERT_TRUE(shade->activeInHierarchy());
    EXPECT_GT(shade->get<engine::Image>()->color.a, 0.5F) << "the panel behind is dimmed";
    const Ref<Node> back = part("GoBackButtonMultiplayerLAN");
    EXPECT_TRUE(shade->get<RectNode>()->screenRect().contains(middleOf(back)));
    click(back, 2);
    EXPECT_TRUE(menu().passwordEntry->activeSelf()) << "the pointer reached the panel's back behind the prompt";
    EXPECT_TRUE(shown("MultiplayerLAN"));

    tap(Key::Escape);
    EXPECT_FALSE(menu().passwordEntry->activeSelf()) << "Escape leaves the prompt";
    EXPECT_TRUE(shown("MultiplayerLAN")) << "for the panel";
    EXPECT_FALSE(shown("Connecting"));
    EXPECT_EQ(selected(), "StartLANClientButton");

    // The pad's back leaves it the same way.
    ask();
    gc->playerAgent->controllerType = "Gamepad";
    menu().CloseCurrentMenu();
    EXPECT_FALSE(menu().passwordEntry->activeSelf());
    EXPECT_TRUE(shown("MultiplayerLAN"));
}

// While the join waits for an answer, its popup dims the LAN panel as a question does and keeps the pointer off it:
// a click on the panel's back neither leaves the panel nor starts anything behind the popup, whose cancel still does.
TEST_F(LanPanelTest, TheConnectingPopupDimsThePanelBehindItAndKeepsThePointerOffIt) {
    openLanPanel();
    runFrames(5);
    joinWhereNobodyListens();
    const Ref<Node> back = part("GoBackButtonMultiplayerLAN");
    click(back, 2);
    EXPECT_TRUE(shown("MultiplayerLAN")) << "the pointer reached the panel's back behind the popup";
    ASSERT_TRUE(shown("Connecting"));
    const Ref<Node> shade = part(menu().connecting, "Shade");
    EXPECT_GT(shade->get<engine::Image>()->color.a, 0.5F) << "the panel behind is dimmed";

    press("CancelConnectingButton");
    EXPECT_FALSE(shown("Connecting"));
    EXPECT_TRUE(shown("MultiplayerLAN"));
}

// A notice that the keys' Return raises stands until the next Return: the press that raised it does not put it away.
TEST_F(LanPanelTest, ANoticeThatReturnRaisesStaysUntilTheNextReturn) {
    openLanPanel();
    // The multiplayer menu makes its own first choice a few frames after it opens.
    runFrames(5);
    type("LANPlayerNameField", "");
    menu().setCurrentSelect(part("StartLANClientButton")->get<Selectable>());
    tap(Key::Return);
    EXPECT_EQ(notification(), gc->nameDB->GetName("PlayerNameBlank", "Interface"));
    tap(Key::Return);
    EXPECT_EQ(notification(), "");
    EXPECT_TRUE(shown("MultiplayerLAN"));
    EXPECT_FALSE(shown("Connecting"));
}

// The way back from a refused or lost game opens the menu, its panels and the notice that says why all at once. The
// notice keeps its OK selected, also once the multiplayer menu beneath makes its own first choice, so that Return and
// a pad's confirm put it away and press nothing behind it.
TEST_F(LanPanelTest, TheNoticeOfTheWayBackFromAGameIsPutAwayByTheKeysAndThePad) {
    struct Case {
        const char* reason;
        const char* gameType;
        const char* panel;
    };
    const Case cases[] = {{"WrongPassword", "LAN", "MultiplayerLAN"},
                          {"Kicked", "LAN", "MultiplayerLAN"},
                          {"Kicked", "Internet", "MultiplayerJoin"},
                          {"Disconnected", "Internet", "MultiplayerJoin"}};
    for (const Case& row : cases) {
        for (const bool pad : {false, true}) {
            SCOPED_TRACE(std::string(row.reason) + (pad ? " by pad" : " by keys"));
            startOnTitle();
            menu().CloseMainMenu();
            gc->sessionDataBig->multGameType = row.gameType;
            gc->sessionDataBig->quitToMainMenuReason = row.reason;
            menu().OpenMainMenu();
            runFrames(5);
            ASSERT_FALSE(notification().empty());
            EXPECT_EQ(selected(), "OKButton");
            const Ref<Node> ok = part(menu().notification, "OKButton");
            EXPECT_TRUE(ok->get<MenuButtonHelper>()->mouseEnteredSlot) << "the answer that Return presses shows lit";
            // The pointer passes over the answer and off it again: Return still presses it, so it stays lit.
            Input::post(MouseMoveEvent{middleOf(ok)});
            runFrames(2);
            Input::post(MouseMoveEvent{middleOf(ok) + Vec2{0, 150}});
            runFrames(2);
            EXPECT_EQ(selected(), "OKButton");
            EXPECT_TRUE(ok->get<MenuButtonHelper>()->mouseEnteredSlot) << "the button that Return presses is lit";
            if (pad) {
                gc->playerAgent->controllerType = "Gamepad";
                menu().SelectButton();
            } else {
                tap(Key::Return);
            }
            EXPECT_EQ(notification(), "");
            EXPECT_TRUE(shown(row.panel)) << "the panel of the way back stays";
            if (std::string_view(row.panel) == "MultiplayerLAN") {
                EXPECT_FALSE(shown("MultiplayerJoin")) << "the press reached the multiplayer menu behind";
            }
            EXPECT_TRUE(part(selected())->isChildOf(part(row.panel))) << selected();
        }
    }
}

// The settings keep the LAN panel's own choices; the game that was refused is the one that the player tries again.
TEST_F(LanPanelTest, AGuestStartedFromTheCommandLineAndRefusedForThePasswordTriesAgainAtTheGivenAddress) {
    GameProcesses games;
    const int port = games.startHost("host", {"--frames", "2400", "--password", "Sesame 7"});
    ASSERT_GT(port, 0);
    startSettings = [](SettingsSaveData& settings) {
        settings.multIPAddress = "192.0.2.44";
        settings.multClientPort = "7000";
        settings.multLANPlayerName = "Cat";
    };
    launch({.joinLan = "127.0.0.1:" + std::to_string(port), .playerName = "Bea", .password = "wrong"});
    ASSERT_TRUE(runFramesUntil([] { return gc && gc->menuGUI && menu().notification && !notification().empty(); },
                               wallClockLimit(40s)));
    EXPECT_EQ(notification(), "The host turned the join away: no password, or the wrong one.");
    ASSERT_TRUE(shown("MultiplayerLAN"));
    menu().PressedOKButton();
    EXPECT_EQ(field("LANClientAddressField"), "127.0.0.1");
    EXPECT_EQ(field("LANClientPortField"), std::to_string(port));
    EXPECT_EQ(field("LANPlayerNameField"), "Bea");
    const SessionDataBig& session = *gc->sessionDataBig;
    EXPECT_EQ(session.multIPAddress, "192.0.2.44") << "the settings keep the player's own choice";
    EXPECT_EQ(session.multClientPort, "7000");
    EXPECT_EQ(session.multLANPlayerName, "Cat");

    press("StartLANClientButton");
    ASSERT_TRUE(menu().passwordEntry->activeSelf());
    part("PasswordEntryField")->get<InputField>()->setText("Sesame 7");
    press("SubmitPasswordButton");
    EXPECT_TRUE(runFramesUntil([] { return gc->networkManagerB->clientVerified; }, wallClockLimit(40s)));
    games.killNow("host");
}

// The menus that say that nobody answered were never opened by a start from the command line: the game goes back to
// them, where the LAN panel offers the same join again.
TEST_F(LanPanelTest, AGuestStartedFromTheCommandLineThatNobodyAnswersIsToldSoAtTheLanPanel) {
    launch({.joinLan = "127.0.0.1:9", .playerName = "Bea"});
    ASSERT_TRUE(runFramesUntil([] { return gc && gc->menuGUI && shown("MultiplayerLAN") && !notification().empty(); },
                               wallClockLimit(30s)));
    EXPECT_EQ(notification(), "Nobody answered at that address. Check it and try again.");
    EXPECT_EQ(field("LANClientAddressField"), "127.0.0.1");
    EXPECT_EQ(field("LANClientPortField"), "9");
    EXPECT_EQ(field("LANPlayerNameField"), "Bea");
}

TEST_F(LanPanelTest, AJoinThatAsksNoPasswordSendsNoneLeftFromAnotherGame) {
    openLanPanel();
    gc->xID = "Sesame 7";
    ASSERT_NO_FATAL_FAILURE(joinWhereNobodyListens());
    EXPECT_EQ(gc->xID, "") << "the room joined before keeps its password";
    press("CancelConnectingButton");
    runFor(3s);
}

TEST_F(LanPanelTest, CancellingAJoinStopsTheClientAndComesBackToTheLanPanel) {
    openLanPanel();
    ASSERT_NO_FATAL_FAILURE(joinWhereNobodyListens());
    press("CancelConnectingButton");
    runFor(3s);
    EXPECT_FALSE(NetworkClient::active);
    EXPECT_TRUE(shown("MultiplayerLAN"));
    EXPECT_FALSE(shown("Connecting"));
    EXPECT_EQ(notification(), "");
}

}  // namespace
}  // namespace gorvanth
