// The multiplayer menu and the host panel as a player meets them: the low-memory notice, the player limit and start
// level rows, the question before a large game, the names the host's fields keep, and the way in from the home base.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/calendar.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "level/load_level.h"
#include "menus/lobby/ignore_today_popup.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/yes_no_popup.h"
#include "net/network_manager_b.h"
#include "platform/gdk_functions.h"
#include "platform/qelv_config.h"
#include "platform/store_service.h"
#include "support/menu_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class LobbyMenusTest : public MenuTest {
protected:
    void TearDown() override {
        IgnoreTodayPopup::memoryOverrideMB.reset();
        GameTest::TearDown();
    }

    static std::string value(std::string_view row) { return part(row)->find("Text2")->get<Label>()->text; }
    /// The browser's own name row; the search by name has a field of that name too.
    static Ref<InputField> clientName() {
        return part(part("ClientPlayerNameButton"), "ClientPlayerNameField")->get<InputField>();
    }

    void openHostPanel(int storedLimit = 0) {
        startOnTitle();
        gc->sessionDataBig->multPlayerLimit = storedLimit;
        menu().OpenGameStartMenu();
        menu().PressedMultiplayerMenu();
        menu().PressedMultiplayerHost();
    }
};

TEST_F(LobbyMenusTest, ThePlayerLimitOpensWithinTwoToEightAndWrapsAtBothEnds) {
    const std::pair<int, const char*> opened[] = {{0, "4"}, {9, "8"}, {1, "2"}, {6, "6"}};
    for (const auto& [stored, shown] : opened) {
        openHostPanel(stored);
        EXPECT_EQ(value("PlayerLimitButton"), shown) << stored;
        EXPECT_EQ(gc->sessionDataBig->multPlayerLimit, parseInt(shown).value()) << stored;
    }
    EXPECT_EQ(selected(), "HostNameButton");
    menu().playerLimitSetting = 8;
    menu().PressedIncreasePlayerLimit();
    EXPECT_EQ(value("PlayerLimitButton"), "2");
    menu().PressedDecreasePlayerLimit();
    EXPECT_EQ(value("PlayerLimitButton"), "8");
    // Only a start of a game stores what the row shows.
    EXPECT_EQ(gc->sessionDataBig->multPlayerLimit, 6);
}

TEST_F(LobbyMenusTest, WithNoFloorUnlockedTheStartLevelStepsBetweenTheFirstFloorAndTheHomeBase) {
    openHostPanel();
    EXPECT_EQ(value("LevelHostButton"), "1-1");
    menu().canResumeSavedMultGame = true;
    menu().PressedIncreaseLevelHost();
    EXPECT_EQ(menu().levelSettingHost, "HomeBase");
    EXPECT_EQ(value("LevelHostButton"), "Home Base");
    // The host panel never offers a resumed game, whatever the title allowed.
    EXPECT_FALSE(menu().canResumeSavedMultGame);
    menu().PressedIncreaseLevelHost();
    EXPECT_EQ(menu().levelSettingHost, "NewGame");
    menu().PressedDecreaseLevelHost();
    EXPECT_EQ(menu().levelSettingHost, "HomeBase");
    menu().PressedDecreaseLevelHost();
    EXPECT_EQ(menu().levelSettingHost, "NewGame");

    // The LAN panel keeps the permission and offers the saved game after the home base.
    menu().canResumeSavedMultGame = true;
    menu().levelSettingLAN = "HomeBase";
    menu().PressedIncreaseLevelLAN();
    EXPECT_EQ(menu().levelSettingLAN, "ResumeSavedGame");
    menu().PressedIncreaseLevelLAN();
    EXPECT_EQ(menu().levelSettingLAN, "NewGame");
    menu().PressedDecreaseLevelLAN();
    EXPECT_EQ(menu().levelSettingLAN, "ResumeSavedGame");
}

TEST_F(LobbyMenusTest, TheChineseEditionNamesTheFloorsAndOtherwiseTheyReadAsNumbers) {
    openHostPanel();
    gc->chineseVersion = true;
    menu().SetLevelTextHost();
    EXPECT_EQ(value("LevelHostButton"), gc->nameDB->GetName("Floor1Name", "Interface"));
    gc->chineseVersion = false;
    menu().levelSettingHost = "Floor4";
    menu().SetLevelTextHost();
    EXPECT_EQ(value("LevelHostButton"), "4-1");
}

TEST_F(LobbyMenusTest, AGameOfFourPlayersStartsWithoutAQuestion) {
    openHostPanel();
    part("HostNameField")->get<InputField>()->setText("Den");
    part("HostPasswordField")->get<InputField>()->setText("42");
    menu().PressedStartHostMatch();
    // The start orders the room's server and waits for it as the host.
    EXPECT_EQ(menu().currentConnectingType, "Host");
    EXPECT_EQ(gc->sessionDataBig->multGameTitle, "Den");
}

// A click on the limit's row steps it up, as a press does, and selects the row: the arrows then step it both ways.
TEST_F(LobbyMenusTest, AfterAClickOnThePlayerLimitTheArrowKeysStepItDownAndUp) {
    openHostPanel();
    click(part("PlayerLimitButton"));
    ASSERT_EQ(menu().playerLimitSetting, 5);
    EXPECT_EQ(selected(), "PlayerLimitButton");
    tap(Key::LeftArrow);
    EXPECT_EQ(menu().playerLimitSetting, 4);
    tap(Key::LeftArrow);
    tap(Key::RightArrow);
    tap(Key::RightArrow);
    tap(Key::RightArrow);
    EXPECT_EQ(menu().playerLimitSetting, 6);
}

// A click on "Start Hosting" right after typing the name ends the typing and starts the name's check at once, while
// the field shows a blank until the answer: the start waits for the answer and hosts under the typed name.
TEST_F(LobbyMenusTest, StartingRightAfterTypingTheNameHostsUnderThatName) {
    openHostPanel();
    const Ref<InputField> name = part("HostPlayerNameField")->get<InputField>();
    click(name->node());
    ASSERT_TRUE(name->isFocused());
    tap(Key::End);
    for (int letter = 0; letter < 12; ++letter) {
        tap(Key::Backspace);
    }
    Input::post(TextEvent{.text = "Ann"});
    runFrames(2);
    ASSERT_EQ(name->text(), "Ann");
    click(part("StartHostMatchButton"));
    EXPECT_TRUE(runUntil([] { return menu().currentConnectingType == "Host"; }, 10s)) << "the game is hosted";
    EXPECT_EQ(gc->sessionDataBig->multPlayerName, "Ann");
    EXPECT_EQ(QelvConfig::lastUsedNick(), "Ann");
    EXPECT_EQ(menu().nameChecksRunning, 0);
}

TEST_F(LobbyMenusTest, AStartThatWaitsForANamesCheckIsDroppedWhenThePlayerLeavesTheHostPanel) {
    openHostPanel();
    part("HostPlayerNameField")->get<InputField>()->setText("Ann");
    menu().AfterInputNick();
    ASSERT_GT(menu().nameChecksRunning, 0);
    menu().PressedStartHostMatch();
    menu().PressedCloseMultiplayerHost();
    EXPECT_TRUE(runUntil([] { return menu().nameChecksRunning == 0; }, 10s));
    runFrames(5);
    EXPECT_NE(menu().currentConnectingType, "Host") << "the player had left the host panel";
    EXPECT_FALSE(menu().startWaitsForNameChecks);
}

TEST_F(LobbyMenusTest, TheQuestionBeforeALargeGameStartsItOnlyOnContinue) {
    openHostPanel();
    part("HostNameField")->get<InputField>()->setText("Den");
    part("HostPasswordField")->get<InputField>()->setText("42");
    for (int step = 0; step < 4; ++step) {
        menu().PressedIncreasePlayerLimit();
    }
    ASSERT_EQ(menu().playerLimitSetting, 8);
    menu().PressedStartHostMatch();
    const Ref<YesNoPopup> popup = YesNoPopup::GetInstance();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->node()->activeInHierarchy());
    EXPECT_TRUE(popup->messageText->text.starts_with("Rooms of more than four players"));
    EXPECT_EQ(popup->yesButtonText->text, "Continue");
    EXPECT_EQ(popup->noButtonText->text, "Cancel");
    popup->noButton->onClick();
    runFrames(1);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    EXPECT_EQ(menu().currentConnectingType, "");
    EXPECT_EQ(field("HostNameField"), "Den");
    EXPECT_EQ(field("HostPasswordField"), "42");
    EXPECT_EQ(value("PlayerLimitButton"), "8");
    EXPECT_TRUE(menu().multiplayerHost->activeSelf());

    menu().PressedStartHostMatch();
    popup->yesButton->onClick();
    EXPECT_EQ(menu().currentConnectingType, "Host");
    EXPECT_EQ(gc->sessionDataBig->multPlayerLimit, 8);
}

// The question stands over the host panel as the menu's own questions stand over their panels: the keys and the pad
// choose between its answers, going back answers No, and nothing of the panel behind it is pressed meanwhile.
TEST_F(LobbyMenusTest, TheQuestionBeforeALargeGameHoldsTheKeysThePadAndThePointerTillItIsAnswered) {
    openHostPanel();
    // The panels were opened within one frame; the multiplayer menu's own first selection comes a few frames later.
    runFrames(5);
    menu().playerLimitSetting = 8;
    const Ref<YesNoPopup> popup = YesNoPopup::GetInstance();
    ASSERT_TRUE(popup);
    const auto asking = [&] { return popup->node()->activeInHierarchy(); };
    const auto startFromTheKeys = [&] {
        menu().setCurrentSelect(part("StartHostMatchButton")->get<Selectable>());
        tap(Key::Return);
        ASSERT_TRUE(asking());
    };

    // Return answers the selected No, and the selection is back on the start.
    startFromTheKeys();
    EXPECT_EQ(selected(), "PopupNoButton") << "the question offers its No first";
    tap(Key::Return);
    EXPECT_FALSE(asking());
    EXPECT_EQ(menu().currentConnectingType, "");
    EXPECT_EQ(selected(), "StartHostMatchButton");

    // Escape answers No and leaves the host panel open; arrows that find nothing in the question stay in it.
    startFromTheKeys();
    tap(Key::UpArrow);
    EXPECT_EQ(selected(), "PopupNoButton");
    tap(Key::Escape);
    EXPECT_FALSE(asking());
    EXPECT_TRUE(menu().multiplayerHost->activeSelf()) << "the panel behind the question stays";
    EXPECT_EQ(menu().currentConnectingType, "");

    // The pointer cannot reach the panel's Back behind the question.
    startFromTheKeys();
    click(part("GoBackButtonMultiplayerHost"));
    EXPECT_TRUE(asking());
    EXPECT_TRUE(menu().multiplayerHost->activeSelf());

    // A pad steps to Continue and presses it, as it answers the menu's questions.
    gc->playerAgent->controllerType = "Gamepad";
    menu().SelectLeft();
    EXPECT_EQ(selected(), "PopupYesButton");
    menu().SelectLeft();
    EXPECT_EQ(selected(), "PopupYesButton");
    menu().SelectRight();
    menu().SelectButton();
    EXPECT_FALSE(asking());
    EXPECT_EQ(menu().currentConnectingType, "");
    menu().PressedStartHostMatch();
    ASSERT_TRUE(asking());
    menu().SelectLeft();
    menu().SelectButton();
    EXPECT_FALSE(asking());
    EXPECT_EQ(menu().currentConnectingType, "Host");
}

// With no on-screen keyboard in the build, a press of Return on a text row puts the typing into its field.
TEST_F(LobbyMenusTest, ReturnOnATextRowOfTheHostPanelLetsTheKeysTypeIntoItsField) {
    openHostPanel();
    runFrames(5);
    struct Row {
        const char* row;
        const char* field;
        const char* typed;
        const char* kept;
    };
    const Row rows[] = {
        {"HostNameButton", "HostNameField", "Den", "Den"},
        {"HostPasswordButton", "HostPasswordField", "4a2", "42"},
    };
    for (const Row& row : rows) {
        const Ref<InputField> input = part(row.field)->get<InputField>();
        input->setText("");
        menu().setCurrentSelect(part(row.row)->get<Selectable>());
        tap(Key::Return);
        ASSERT_TRUE(input->isFocused()) << row.row;
        Input::post(TextEvent{.text = row.typed});
        runFrames(2);
        EXPECT_EQ(input->text(), row.kept) << row.row;
        tap(Key::Return);
        EXPECT_FALSE(input->isFocused()) << row.row;
        EXPECT_EQ(selected(), row.row);
        // Done, the field looks like the others again: no edge of the accent says that it still takes the keys.
        EXPECT_NE(input->state(), WidgetState::Selected) << row.row;
    }
}

// The question is fixed in Chinese: a Chinese game asks it so, an English phone in the table's English.
TEST_F(LobbyMenusTest, ThePhoneAsksAboutALargeGameInItsFixedWordsOrItsLanguage) {
    // A Chinese game keeps its language for the next start, so it comes last.
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        startOnTitle({.edition = Edition::Phone, .chinese = chinese});
        menu().playerLimitSetting = 5;
        menu().PressedStartHostMatchCheck();
        const Ref<YesNoPopup> popup = YesNoPopup::GetInstance();
        ASSERT_TRUE(popup && popup->node()->activeInHierarchy());
        if (chinese) {
            EXPECT_TRUE(popup->messageText->text.starts_with("【实验性】联机人数上限拓展功能\n"));
            EXPECT_EQ(popup->yesButtonText->text, "继续");
            EXPECT_EQ(popup->noButtonText->text, "取消");
        } else {
            EXPECT_TRUE(popup->messageText->text.starts_with("Rooms of more than four players"));
            EXPECT_EQ(popup->yesButtonText->text, "Continue");
            EXPECT_EQ(popup->noButtonText->text, "Cancel");
        }
        TearDown();
        SetUp();
    }
}

TEST_F(LobbyMenusTest, ALowMemoryDeviceIsWarnedOnEntryUntilItsPlayerSaysNotAgainToday) {
    struct Case {
        int memory;
        bool warned;
    };
    startOnTitle();
    menu().OpenGameStartMenu();
    for (const Case row : {Case{7168, false}, Case{7167, true}, Case{4096, true}}) {
        IgnoreTodayPopup::memoryOverrideMB = row.memory;
        menu().PressedMultiplayerMenu();
        const Ref<IgnoreTodayPopup> popup = IgnoreTodayPopup::Instance();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->node()->activeInHierarchy(), row.warned) << row.memory;
        // The menu opens beneath the notice in any case.
        EXPECT_TRUE(menu().multiplayerMenu->activeSelf());
        if (row.warned) {
            EXPECT_TRUE(popup->messageText->text.starts_with("Floors hold many characters")) << row.memory;
            popup->confirmButton->onClick();
            EXPECT_FALSE(popup->node()->activeInHierarchy());
        }
        menu().PressedCloseMultiplayerMenu();
    }

    menu().PressedMultiplayerMenu();
    const Ref<IgnoreTodayPopup> popup = IgnoreTodayPopup::Instance();
    popup->ignoreButton->onClick();
    const CalendarTime now = localTime();
    EXPECT_EQ(prefs::getString("Ignore_OpenMultiplayerMenu"),
              fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day));
    menu().PressedCloseMultiplayerMenu();
    menu().PressedMultiplayerMenu();
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    // Another day shows it again.
    prefs::setString("Ignore_OpenMultiplayerMenu", "2001-01-01");
    menu().PressedCloseMultiplayerMenu();
    menu().PressedMultiplayerMenu();
    EXPECT_TRUE(popup->node()->activeInHierarchy());
}

// Each notice is asked away on its own: one that stays away today does not take over the one on the screen.
TEST_F(LobbyMenusTest, ANoticeAskedAwayTodayLeavesTheOneOnTheScreenItsOwnNotAgainToday) {
    startOnTitle();
    const Ref<IgnoreTodayPopup> popup = IgnoreTodayPopup::Instance();
    ASSERT_TRUE(popup);
    const CalendarTime now = localTime();
    const std::string today = fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day);
    prefs::setString("Ignore_Quiet", today);
    bool confirmed = false;
    IgnoreTodayPopup::ShowPopup("Loud", "Loud", [&confirmed] { confirmed = true; });
    ASSERT_TRUE(popup->node()->activeInHierarchy());
    IgnoreTodayPopup::ShowPopup("Quiet", "Quiet", {});
    EXPECT_EQ(popup->messageText->text, "Loud");

    popup->ignoreButton->onClick();
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(prefs::getString("Ignore_Loud"), today);
    IgnoreTodayPopup::ShowPopup("Loud", "Loud", {});
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    // Another key still shows the same day.
    IgnoreTodayPopup::ShowPopup("Other", "Other", {});
    EXPECT_TRUE(popup->node()->activeInHierarchy());
}

// The notice stands over the multiplayer menu as the menu's questions stand over their panels, so a pad on the phone
// and the keys on the desktop answer it, and going back dismisses it for this time only.
TEST_F(LobbyMenusTest, TheLowMemoryNoticeHoldsThePadTheKeysAndThePointerTillItIsAnswered) {
    IgnoreTodayPopup::memoryOverrideMB = 4096;
    startOnTitle({.edition = Edition::Phone});
    gc->playerAgent->controllerType = "Gamepad";
    menu().OpenGameStartMenu();
    const Ref<IgnoreTodayPopup> popup = IgnoreTodayPopup::Instance();
    ASSERT_TRUE(popup);
    const auto showing = [&] { return popup->node()->activeInHierarchy(); };
    const auto enter = [&] {
        menu().PressedMultiplayerMenu();
        // The menu beneath picks its own selection two frames after it opens.
        runFrames(3);
        ASSERT_TRUE(showing());
    };

    // A pad: the notice offers its OK first, steps between its answers and stays in them, and its OK closes it.
    enter();
    EXPECT_EQ(selected(), "ConfirmButton");
    menu().SelectRight();
    EXPECT_EQ(selected(), "IgnoreTodayButton");
    menu().SelectRight();
    EXPECT_EQ(selected(), "IgnoreTodayButton");
    menu().SelectLeft();
    menu().SelectUp();
    EXPECT_EQ(selected(), "ConfirmButton");
    menu().SelectButton();
    EXPECT_FALSE(showing());
    EXPECT_TRUE(menu().multiplayerMenu->activeSelf());
    const std::string menusOwn = selected();
    EXPECT_NE(menusOwn, "ConfirmButton") << "the selection goes back to the menu beneath";
    EXPECT_TRUE(part(menusOwn)->isChildOf(menu().multiplayerMenu)) << menusOwn;

    // The pad's back dismisses the notice alone, and it comes again on the next entry.
    menu().PressedCloseMultiplayerMenu();
    enter();
    menu().CloseCurrentMenu();
    EXPECT_FALSE(showing());
    EXPECT_TRUE(menu().multiplayerMenu->activeSelf()) << "the menu beneath stays open";
    EXPECT_EQ(prefs::getString("Ignore_OpenMultiplayerMenu"), "");

    // The pointer cannot reach the menu's own Back behind the notice.
    menu().PressedCloseMultiplayerMenu();
    enter();
    click(part("GoBackButtonMultiplayerMenu"));
    EXPECT_TRUE(showing());
    EXPECT_TRUE(menu().multiplayerMenu->activeSelf());

    // The pad presses "not again today".
    menu().SelectRight();
    menu().SelectButton();
    EXPECT_FALSE(showing());
    EXPECT_NE(prefs::getString("Ignore_OpenMultiplayerMenu"), "");
}

TEST_F(LobbyMenusTest, OnTheDesktopTheKeysAnswerTheLowMemoryNotice) {
    IgnoreTodayPopup::memoryOverrideMB = 4096;
    startOnTitle();
    menu().OpenGameStartMenu();
    menu().PressedMultiplayerMenu();
    runFrames(3);
    const Ref<IgnoreTodayPopup> popup = IgnoreTodayPopup::Instance();
    ASSERT_TRUE(popup && popup->node()->activeInHierarchy());
    EXPECT_EQ(selected(), "ConfirmButton");
    tap(Key::DownArrow);
    EXPECT_EQ(selected(), "ConfirmButton") << "an arrow that finds nothing in the notice stays in it";
    tap(Key::RightArrow);
    EXPECT_EQ(selected(), "IgnoreTodayButton");
    tap(Key::Return);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    EXPECT_NE(prefs::getString("Ignore_OpenMultiplayerMenu"), "");
    EXPECT_EQ(selected(), "MultiplayerHostButton") << "the menu's own first choice, made as it opened beneath";
    // Escape then goes back from the menu itself.
    tap(Key::Escape);
    EXPECT_FALSE(menu().multiplayerMenu->activeSelf());
}

TEST_F(LobbyMenusTest, TheDesktopWithoutALoginOffersAPlayerNameOfItsLanguage) {
    openHostPanel();
    EXPECT_EQ(field("HostPlayerNameField"), "Player");
    menu().PressedCloseMultiplayerHost();
    menu().OpenMultiplayerLAN();
    EXPECT_EQ(field("LANPlayerNameField"), "Player");
}

TEST_F(LobbyMenusTest, AcceptedNamesAreMadeSafeAndRememberedAndABlankNameFallsBack) {
    openHostPanel();
    menu().CheckWordsAfterInputHost("Den^of^thieves");
    EXPECT_EQ(field("HostNameField"), "Den∧of∧thieves");
    EXPECT_EQ(QelvConfig::lastUsedRoom(), "Den∧of∧thieves");
    menu().CheckWordsAfterInputHost("");
    EXPECT_EQ(field("HostNameField"), "Den∧of∧thieves");

    part("HostPlayerNameField")->get<InputField>()->setText("   ");
    menu().AfterInputNick();
    EXPECT_EQ(field("HostPlayerNameField"), QelvConfig::userNick());
    EXPECT_EQ(QelvConfig::lastUsedNick(), QelvConfig::userNick());

    // The next visit shows what was accepted.
    menu().PressedCloseMultiplayerHost();
    menu().CheckWordsAfterInputNick("Ana");
    menu().PressedMultiplayerHost();
    EXPECT_EQ(field("HostPlayerNameField"), "Ana");
    // An answer of blanks is no name: the field offers the platform's nickname, and the accepted name stays.
    menu().CheckWordsAfterInputNick("   ");
    EXPECT_EQ(field("HostPlayerNameField"), QelvConfig::userNick());
    EXPECT_EQ(QelvConfig::lastUsedNick(), "Ana");
    EXPECT_EQ(field("HostPasswordField"), "");
    EXPECT_EQ(part("HostPasswordField")->get<InputField>()->contentType, ContentType::Integer);
}

// Chinese input methods type the full-width space; a name of it, of no-break spaces or of other white space is as
// blank as one of plain spaces, in every field and at the start.
TEST_F(LobbyMenusTest, ANameOfAnyWhiteSpaceIsBlankInEveryFieldAndAtTheStart) {
    openHostPanel();
    menu().CheckWordsAfterInputHost("Den");
    menu().CheckWordsAfterInputNick("Ana");
    const Ref<InputField> room = part("HostNameField")->get<InputField>();
    const Ref<InputField> nick = part("HostPlayerNameField")->get<InputField>();
    for (const std::string blank : {"\u3000", "\u00a0\u00a0", "\v", "\f", " \t\u3000\u2009\u202f "}) {
        SCOPED_TRACE(blank);
        room->setText(blank);
        menu().AfterInputHostName();
        EXPECT_EQ(room->text(), "Den");
        menu().CheckWordsAfterInputHost(blank);
        EXPECT_EQ(QelvConfig::lastUsedRoom(), "Den");
        nick->setText(blank);
        menu().AfterInputNick();
        EXPECT_EQ(nick->text(), QelvConfig::userNick());
        QelvConfig::setLastUsedNick("Ana");
        menu().CheckWordsAfterInputNick(blank);
        EXPECT_EQ(QelvConfig::lastUsedNick(), "Ana");
    }
    // A name with a letter among its spaces is a name.
    menu().CheckWordsAfterInputHost("\u3000Den\u3000");
    EXPECT_EQ(QelvConfig::lastUsedRoom(), "\u3000Den\u3000");

    nick->setText("\u3000\u3000");
    menu().PressedStartHostMatch1();
    EXPECT_EQ(gc->sessionDataBig->multPlayerName, QelvConfig::userNick()) << "a blank host is the platform's nickname";
}

// The name that a hosting or a join went by is the one that the host panel, the browser and the LAN panel offer next,
// also after the game has been started again.
TEST_F(LobbyMenusTest, TheNameOfTheLastHostingOrJoinIsOfferedByEveryPanelAfterARestart) {
    const auto offered = [this] {
        startOnTitle();
        menu().OpenGameStartMenu();
        menu().PressedMultiplayerMenu();
        menu().PressedMultiplayerHost();
        const std::string host = field("HostPlayerNameField");
        menu().PressedCloseMultiplayerHost();
        menu().PressedMultiplayerJoin();
        const std::string join = clientName()->text();
        menu().PressedCloseMultiplayerJoin();
        menu().OpenMultiplayerLAN();
        return std::tuple{host, join, field("LANPlayerNameField")};
    };
    openHostPanel();
    menu().CheckWordsAfterInputNick("Alice");
    menu().PressedStartHostMatch1();
    EXPECT_EQ(offered(), std::tuple("Alice", "Alice", "Alice"));

    menu().PressedCloseMultiplayerLAN();
    menu().PressedMultiplayerJoin();
    clientName()->setText("Bob");
    menu().PressedJoinMatch("", "", "");
    EXPECT_EQ(gc->sessionDataBig->multPlayerName, "Bob");
    EXPECT_EQ(offered(), std::tuple("Bob", "Bob", "Bob"));
}

TEST_F(LobbyMenusTest, TheLanPanelsNickFieldFallsBackWhenBlankAndKeepsWhatTheCheckAccepts) {
    startOnTitle();
    menu().OpenGameStartMenu();
    menu().PressedMultiplayerMenu();
    menu().PressedMultiplayerLAN();
    const Ref<InputField> nick = part("LANPlayerNameField")->get<InputField>();
    QelvConfig::setLastUsedNick("Ana");

    nick->setText("  ");
    menu().AfterInputNickLan(nick);
    EXPECT_EQ(nick->text(), "Ana");

    nick->setText("Bo^b");
    menu().AfterInputNickLan(nick);
    ASSERT_TRUE(runUntil([&] { return QelvConfig::lastUsedNick() == "Bo∧b"; }, 10s));
    EXPECT_EQ(field("LANPlayerNameField"), "Bo∧b");
    // A field that has gone is left alone.
    menu().AfterInputNickLan(nullptr);
}

TEST_F(LobbyMenusTest, AStoreBuildThatServesARoomItselfHostsUnderTheNameOfTheStoresAccount) {
    openHostPanel();
    StoreService::install(std::make_unique<StandInStore>(dataFolder() + "/Store"));
    gc->sessionDataBig->usingSteam = true;
    gc->usingOldMatchmaking = false;
    menu().start(menu().PressedStartHostMatch2("Ana", "Den", ""));
    ASSERT_TRUE(runUntil([] { return gc->menuGUI->startingGame; }, 10s));
    EXPECT_EQ(gc->sessionDataBig->multPlayerName, "Stand-in Player");
    EXPECT_EQ(gc->sessionDataBig->multGameTitle, "Den");
}

// A room server takes the names of its order from whoever ordered it; in the room's name, which every browser reads
// by its '^'-separated fields, they stay two fields, as the host panel's own names do.
TEST_F(LobbyMenusTest, ARoomServersNamesKeepTheFieldsOfItsRoomsName) {
    openHostPanel();
    menu().start(menu().PressedStartHostMatch2("Ann<b>^x", "Den^Evil^1^8^^0^0^^^^Cmp#X#1#", ""));
    ASSERT_TRUE(runUntil([] { return gc->menuGUI->startingGame; }, 10s));
    const List<std::string> fields = split(gc->networkManagerB->savedMatchName, '^');
    ASSERT_EQ(fields.size(), 11) << gc->networkManagerB->savedMatchName;
    EXPECT_EQ(fields[0], "Den∧Evil∧1∧8∧∧0∧0∧∧∧∧Cmp#X#1#");
    EXPECT_EQ(fields[1], "Ann＜b＞∧x");
    EXPECT_EQ(fields[10], "");
}

TEST_F(LobbyMenusTest, AHostWhoCancelsWhileConnectingIsBackAtTheTitleWithTheHostPanelOpen) {
    openHostPanel();
    menu().currentConnectingType = "Host";
    menu().startingGame = true;
    gc->multiplayerMode = true;
    menu().OpenConnecting();
    ASSERT_TRUE(part("Connecting")->activeSelf());
    EXPECT_EQ(selected(), "CancelConnectingButton");
    part("CancelConnectingButton")->get<Button>()->onClick();
    EXPECT_FALSE(part("Connecting")->activeSelf());
    EXPECT_FALSE(menu().startingGame);
    ASSERT_TRUE(runUntil([] { return gc->menuGUI->titleScreen && gc->menuGUI->multiplayerHost->activeSelf(); }, 30s));
    EXPECT_TRUE(menu().multiplayerMenu->activeSelf());
    EXPECT_FALSE(gc->multiplayerMode);
}

TEST_F(LobbyMenusTest, TheConnectingPopupLightsOnlyItsCancelNotTheRowThatThePointerPressed) {
    openHostPanel();
    const Ref<MenuButtonHelper> pressed = part("StartHostMatchButton")->get<MenuButtonHelper>();
    pressed->onPointerEnter({});
    ASSERT_TRUE(pressed->mouseEnteredSlot);
    menu().OpenConnecting();
    EXPECT_FALSE(pressed->mouseEnteredSlot);
    EXPECT_EQ(selected(), "CancelConnectingButton");
}

TEST_F(LobbyMenusTest, AFailedRoomSaysSoAndClosesTheConnectingPopup) {
    openHostPanel();
    menu().OpenConnecting();
    menu().CreateMatchFailed("relay says no");
    EXPECT_FALSE(part("Connecting")->activeSelf());
    ASSERT_TRUE(part("Notification")->activeSelf());
    EXPECT_EQ(part("Notification")->find("Text")->get<Label>()->text, "The game couldn't be created.");
}

TEST_F(LobbyMenusTest, AConsoleAccountWithoutTheMultiplayerPrivilegeIsToldSoAndStartsNothing) {
    openHostPanel();
    gc->usingGDK = true;
    menu().PressedStartHostMatch();
    runFrames(10);
    // The routine waits for the account services, which answer here without the second privilege.
    ASSERT_TRUE(gc->gdkFunctions);
    EXPECT_FALSE(part("Notification")->activeSelf());
    gc->gdkFunctions->gettingMultiplayerPrivilege = 0;
    runFrames(2);
    ASSERT_TRUE(part("Notification")->activeSelf());
    EXPECT_EQ(menu().notificationType, "JoinXboxLiveMultiplayerBlocked");
    EXPECT_EQ(menu().currentConnectingType, "");
}

TEST_F(LobbyMenusTest, PlayOnlineAtTheHomeBaseLeadsToTheMultiplayerMenu) {
    startGame({.floor = 0});
    gc->loadLevel->QuitToMainMenu("OpenOnline");
    ASSERT_TRUE(runUntil([] { return gc->menuGUI->titleScreen && gc->menuGUI->multiplayerMenu->activeSelf(); }, 30s));
    EXPECT_TRUE(menu().gameStartMenu->activeSelf());
    EXPECT_EQ(selected(), "MultiplayerHostButton");
}

}  // namespace
}  // namespace gorvanth
