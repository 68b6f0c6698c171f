// Joining a room from the browser: the name that a store or Xbox account joins under, the store's own join, the
// retries of a refused join, and the password entry that a friend's room brings up over a floor in play.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "menus/menu_gui.h"
#include "net/relay_room.h"
#include "platform/qelv_config.h"
#include "platform/store_service.h"
#include "social/biz_message.h"
#include "support/menu_test.h"

namespace gorvanth {
namespace {

class JoinMatchTest : public MenuTest {
protected:
    void TearDown() override {
        removeLogListener(listener);
        GameTest::TearDown();
    }

    static Ref<InputField> clientName() {
        return part("ClientPlayerNameButton")->find("ClientPlayerNameField")->get<InputField>();
    }

    void openBrowser() {
        menu().OpenGameStartMenu();
        menu().OpenMultiplayerMenu();
        menu().OpenMultiplayerJoin();
    }

    int logged(std::string_view text) const {
        return lines.count([&](const std::string& line) { return line == text; });
    }

    void listen() {
        listener = addLogListener([this](LogLevel, std::string_view line) { lines.add(std::string(line)); });
    }

    List<std::string> lines;
    int listener = 0;
};

TEST_F(JoinMatchTest, AStoreBuildJoinsItsLobbyOnceUnderTheNameOfTheStoresAccount) {
    startOnTitle();
    StoreService::install(std::make_unique<StandInStore>(dataFolder() + "/Store"));
    gc->sessionDataBig->usingSteam = true;
    gc->usingLegacyMatchmaking = false;
    openBrowser();
    clientName()->setText("Typed");
    listen();

    menu().PressedJoinMatchSteam(7, "", "8", "");
    EXPECT_EQ(gc->sessionDataBig->multPlayerName, "Stand-in Player");
    EXPECT_EQ(menu().myCurrentMatchSteam, 7U);
    EXPECT_EQ(logged("JoinMatchSteam"), 1) << "the join goes to the store once, and is not taken again from the top";
    EXPECT_TRUE(part("Connecting")->activeSelf());
}

TEST_F(JoinMatchTest, AStoreLobbyWithAPasswordTakesTheEntryToItsServer) {
    startOnTitle();
    StoreService::install(std::make_unique<StandInStore>(dataFolder() + "/Store"));
    gc->sessionDataBig->usingSteam = true;
    gc->usingLegacyMatchmaking = false;
    openBrowser();
    // The lobby shows only that it has a password.
    menu().PressedJoinMatchSteam(7, "x", "8", "");
    ASSERT_TRUE(menu().passwordEntry->activeSelf());
    part("PasswordEntryField")->get<InputField>()->setText("4711");
    menu().PressedSubmitPasswordButtonA();
    EXPECT_NE(menu().notificationType, "PasswordIncorrect");
    EXPECT_FALSE(menu().passwordEntry->activeSelf());
    EXPECT_TRUE(part("Connecting")->activeSelf());
    EXPECT_EQ(gc->xID, "4711");
}

TEST_F(JoinMatchTest, AnXboxBuildJoinsUnderThePlatformsNicknameAndShowsItInTheNameRow) {
    startOnTitle();
    gc->usingUWP = true;
    openBrowser();
    clientName()->setText("Typed");
    menu().PressedJoinMatchUnet(RelayRoom{.uuid = "r1", .name = "Den^Ann^12^8^^5^1^^^^"}, "", "8", "", "12", 5);
    EXPECT_EQ(gc->sessionDataBig->multPlayerName, QelvConfig::userNick());
    EXPECT_EQ(clientName()->text(), QelvConfig::userNick());
}

TEST_F(JoinMatchTest, ARefusedJoinIsTriedAgainWithItsPasswordWhichIsForgottenOnlyWhenTheJoinIsGivenUp) {
    startOnTitle();
    openBrowser();
    menu().myCurrentMatch = RelayRoom{.uuid = "r1", .name = "Den^Ann^12^8^x^5^1^^^^"};
    menu().myRealPassword = "4711";
    gc->sessionDataBig->multPassword = "4711";
    part("PasswordEntryField")->get<InputField>()->setText("4711");
    menu().OpenConnecting();

    for (int retry = 1; retry <= 3; ++retry) {
        menu().JoinMatchFailed("relay says no");
        EXPECT_EQ(menu().tryAnotherRegion, retry);
        EXPECT_EQ(gc->xID, "4711") << "retry " << retry << " goes out with the password";
        EXPECT_TRUE(part("Connecting")->activeSelf());
    }
    menu().JoinMatchFailed("relay says no");
    EXPECT_EQ(menu().notificationType, "JoinMatchFailed");
    EXPECT_EQ(menu().tryAnotherRegion, 0);
    EXPECT_EQ(menu().myRealPassword, "");
    EXPECT_EQ(gc->sessionDataBig->multPassword, "");
    EXPECT_EQ(part("PasswordEntryField")->get<InputField>()->text(), "");
    EXPECT_FALSE(part("Connecting")->activeSelf());
}

// The room's custom content comes with its name from the lobby; the notice that names what this device lacks shows
// its markup as the letters typed.
TEST_F(JoinMatchTest, ARoomsMissingContentIsNamedWithoutItsMarkup) {
    startOnTitle();
    openBrowser();
    menu().PressedJoinMatch("", "", "Cmp#<size=400>Big#1#");
    EXPECT_EQ(menu().notificationType, "DifferentCustomContent");
    const std::string shown = findBelow(menu().notification, "Text")->get<Label>()->text;
    EXPECT_TRUE(shown.ends_with(" (＜size=400＞Big v1)")) << shown;
}

TEST_F(JoinMatchTest, AFriendsPasswordEntryOverAFloorStandsAloneAndThePauseMenuIsWholeAgainAfterwards) {
    startGame({.floor = 0, .edition = Edition::Phone});
    menu().myCurrentPassword.clear();
    BizMessageManager::NoPasswordFromJoinMessage = false;
    BizMessageManager::JoinFoundRoom(RelayRoom{.uuid = "r1", .name = "Den^Ann^12^8^x^5^1^^^^"}, "4711");
    runFrames(2);
    ASSERT_TRUE(menu().passwordEntry->activeInHierarchy());
    for (const char* piece : {"GameLogo", "ResumeGame", "StartNewGame", "SettingsButton", "Credits"}) {
        EXPECT_FALSE(part(piece)->activeInHierarchy()) << piece << " stands behind the entry over the floor";
    }

    part("PasswordEntryField")->get<InputField>()->setText("1");
    menu().PressedSubmitPasswordButtonA();
    runFrames(2);
    EXPECT_FALSE(menu().node()->activeSelf()) << "a wrong password puts the menu away";
    menu().OpenMainMenu();
    runFrames(2);
    EXPECT_FALSE(menu().passwordEntry->activeInHierarchy());
    for (const char* piece : {"ResumeGame", "StartNewGame", "SettingsButton"}) {
        EXPECT_TRUE(part(piece)->activeInHierarchy()) << piece << " is back in the pause menu";
    }
    BizMessageManager::NoPasswordFromJoinMessage = false;
}

/// A touch screen has no back key: the phone's password prompt has a close in its corner, and a finger on it leaves the
/// prompt for the room browser, as the back action does. The desktop's prompt is left by the back action alone.
TEST_F(JoinMatchTest, OnThePhoneAFingerOnThePasswordPromptsCloseLeavesItForTheBrowser) {
    for (const Edition edition : {Edition::Phone, Edition::Desktop}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        startOnTitle({.edition = edition});
        openBrowser();
        runFrames(10);
        menu().myCurrentPassword = "x";
        menu().OpenPasswordEntry();
        runFor(0.5s);
        ASSERT_TRUE(menu().passwordEntry->activeInHierarchy());
        const Ref<Node> close = part(menu().passwordEntry, "ClosePasswordEntryButton");
        if (edition == Edition::Desktop) {
            EXPECT_FALSE(close->activeInHierarchy());
            continue;
        }
        ASSERT_TRUE(close->activeInHierarchy());
        tap(middleOf(close));
        EXPECT_FALSE(menu().passwordEntry->activeInHierarchy()) << "the prompt is left";
        EXPECT_TRUE(menu().multiplayerJoin->activeInHierarchy()) << "the browser is back";
    }
}

}  // namespace
}  // namespace gorvanth
