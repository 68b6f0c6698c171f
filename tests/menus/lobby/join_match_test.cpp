// Joining a room from the browser: the name that a store or console account joins under, the store's own join, the
// room's custom content, the retries of a refused join and what a given-up one says, and the password entry that a
// friend's room brings up over a floor in play.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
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
    gc->usingOldMatchmaking = false;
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
    gc->usingOldMatchmaking = false;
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

TEST_F(JoinMatchTest, AConsoleBuildJoinsUnderThePlatformsNicknameAndShowsItInTheNameRow) {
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

// A console build that joins through the relay, as the phone does, sends its retries to the relay again: nothing else
// would answer the popup that stays up for them.
TEST_F(JoinMatchTest, AConsoleBuildsRefusedRelayJoinIsSentToTheRelayAgain) {
    startOnTitle();
    gc->usingUWP = true;
    gc->usingOldMatchmaking = false;
    openBrowser();
    menu().myCurrentMatch = RelayRoom{.uuid = "r1", .name = "Den^Ann^12^8^x^5^1^^^^"};
    menu().myRealPassword = "4711";
    menu().OpenConnecting();
    gc->xID.clear();
    menu().JoinMatchFailed("relay says no");
    EXPECT_EQ(menu().tryAnotherRegion, 1);
    EXPECT_EQ(gc->xID, "4711") << "the retry goes out with the password";
    EXPECT_TRUE(part("Connecting")->activeSelf());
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

/// A touch screen has no back key and a mouse needs none: the password prompt has a close in its corner, and a finger
/// or a click on it leaves the prompt for the room browser, as the back action does.
TEST_F(JoinMatchTest, AFingerOrAClickOnThePasswordPromptsCloseLeavesItForTheBrowser) {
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
        ASSERT_TRUE(close->activeInHierarchy());
        if (edition == Edition::Desktop) {
            click(close);
        } else {
            tap(middleOf(close));
        }
        EXPECT_FALSE(menu().passwordEntry->activeInHierarchy()) << "the prompt is left";
        EXPECT_TRUE(menu().multiplayerJoin->activeInHierarchy()) << "the browser is back";
    }
}

// A room's custom content names campaigns and chunk packs by the names their folders have here; a downloaded one
// carries its mark in the list, and a pack named without a version is no pack of the room.
TEST_F(JoinMatchTest, ARoomsCustomContentIsCheckedAgainstTheCampaignsAndPacksOfThisDevice) {
    startOnTitle();
    const std::string root = gc->MyDataPath();
    engine::writeFile(root + "/CampaignDownloads/Tower/Tower.dat", "x");
    engine::writeFile(root + "/ChunkPacks/Parks/Parks.dat", "x");
    openBrowser();
    struct Case {
        const char* content;
        const char* missing;  ///< what the notice names, or nothing when the join goes on
    };
    const Case cases[] = {
        {"Cmp#Tower#3#", nullptr},
        {"Cmp#Keep#3#", " (Keep v3)"},
        {"Cmp##3#", nullptr},
        {"Cpk#Y#Parks#2#Sewers", nullptr},
        {"Cpk#N#Parks#2#Sewers#5#", " (Sewers v5)"},
        {"Xyz#Anything#1#", nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.content);
        menu().notificationType.clear();
        menu().PressedJoinMatch("", "", row.content);
        if (row.missing == nullptr) {
            EXPECT_NE(menu().notificationType, "DifferentCustomContent");
        } else {
            EXPECT_EQ(menu().notificationType, "DifferentCustomContent");
            const std::string shown = findBelow(menu().notification, "Text")->get<Label>()->text;
            EXPECT_TRUE(shown.ends_with(row.missing)) << shown;
        }
        menu().CloseConnecting();
        menu().tryAnotherRegion = 0;
    }
    EXPECT_FALSE(gc->sessionDataBig->useOnlyChunkPackChunks) << "the last pack room said N";
}

TEST_F(JoinMatchTest, AGivenUpJoinSaysWhyAndTheNextJoinHasItsThreeRetriesAgain) {
    startOnTitle();
    openBrowser();
    menu().myCurrentMatch = RelayRoom{.uuid = "r1", .name = "Den^Ann^12^8^^5^1^^^^"};
    const std::pair<const char*, const char*> cases[] = {
        {"match is already full; serverId=Invalid", "ServerIdInvalid"},
        {"the match is already full", "ServerFull"},
        {"timed out", "JoinMatchFailed"},
    };
    for (const auto& [reason, shown] : cases) {
        SCOPED_TRACE(reason);
        menu().notificationType.clear();
        menu().OpenConnecting();
        for (int retry = 1; retry <= 3; ++retry) {
            menu().JoinMatchFailed(reason);
            EXPECT_EQ(menu().tryAnotherRegion, retry);
        }
        menu().JoinMatchFailed(reason);
        EXPECT_EQ(menu().notificationType, shown);
        EXPECT_EQ(menu().tryAnotherRegion, 0);
        EXPECT_FALSE(part("Connecting")->activeSelf());
    }
    // The last one's notice, put away, goes back to the browser by way of the title.
    const Ref<MenuGUI> before = gc->menuGUI;
    menu().PressedOKButton();
    EXPECT_EQ(gc->sessionDataBig->quitToMainMenuReason, "CancelFromCharacterSelectMultJoin");
    EXPECT_TRUE(runUntil(
        [&] { return gc && gc->menuGUI && gc->menuGUI != before && gc->menuGUI->multiplayerJoin->activeInHierarchy(); },
        10s));
}

TEST_F(JoinMatchTest, ARoomWithoutAPasswordJoinsAtOnceAndACancelledJoinGoesBackToTheBrowser) {
    startOnTitle();
    openBrowser();
    menu().PressedJoinMatchUnet(RelayRoom{.uuid = "r1", .name = "Den^Ann^12^8^^5^1^^^^"}, "", "8", "", "12", 5);
    EXPECT_FALSE(gc->sessionDataBig->passwordProtection);
    EXPECT_FALSE(menu().passwordEntry->activeSelf());
    EXPECT_TRUE(part("Connecting")->activeSelf());
    EXPECT_EQ(gc->sessionDataBig->multGameType, "Internet");
    EXPECT_EQ(prefs::getString("lastJoinedLobbyID"), "12");
    EXPECT_EQ(prefs::getString("lastJoinedLobbyName"), "Den");
    menu().PressedCancelConnectingButton();
    EXPECT_EQ(gc->sessionDataBig->quitToMainMenuReason, "CancelFromCharacterSelectMultJoin");
}

}  // namespace
}  // namespace gorvanth
