// The room browser over lists of rooms as the lobby hands them over: the rows and their texts, the phone's pages, the
// quick join, the desktop's sort columns and the regions.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/preferences.h"
#include "engine/net/transport.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/web/http.h"
#include "engine/window/screen.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "net/game_listing.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_match.h"
#include "net/relay_room.h"
#include "platform/qelv_config.h"
#include "platform/services_link.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class GameBrowserTest : public GameTest {
protected:
    static MenuGUI& menu() { return *gc->menuGUI; }

    void openBrowser(Edition edition = Edition::Desktop) {
        startOnTitle({.edition = edition});
        // The relay's lobby lists the rooms in both editions.
        gc->usingOldMatchmaking = true;
        menu().OpenGameStartMenu();
        menu().OpenMultiplayerMenu();
        menu().OpenMultiplayerJoin();
    }

    /// A room as a host names it: title, host, lobby, memory, password, host id, level, three challenges, content.
    static RelayRoom room(std::string title, unsigned players, unsigned most = 5, std::string password = "",
                          std::string level = "1", std::string hostId = "77") {
        RelayRoom made;
        made.name = fmt::format("{}^Host of {}^4242^8^{}^{}^{}^^^^", title, title, password, hostId, level);
        made.playerCount = players;
        made.maxPlayers = most;
        return made;
    }

    static List<RelayRoom> rooms(int count) {
        List<RelayRoom> made;
        for (int index = 0; index < count; ++index) {
            made.add(room(fmt::format("Room {}", index), 2));
        }
        return made;
    }

    /// What the lobby does with an answer to a page: the total first, then the rooms.
    static void answer(int total, List<RelayRoom> page) {
        menu().totalCount = total;
        menu().SetFilterText();
        menu().ListRelayMatches(std::move(page));
    }

    static std::string pageText() {
        return findBelow(findBelow(menu().multiplayerJoinContent, "FilterButton"), "Text2")->get<Label>()->text;
    }

    static int shownRows() {
        int shown = 0;
        for (const Ref<Node> row : menu().matchesGo) {
            shown += row && row->activeInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    /// The name row that the browser shows: the phone's own row, or the desktop's "Your Name".
    static Ref<InputField> shownNameField() {
        const Ref<Node> row = gc->phoneVersion ? findBelow(findBelow(menu().multiplayerJoinContent, "MobileSwitch"),
                                                           "HostPlayerNameButton")
                                               : findBelow(menu().multiplayerJoinContent, "ClientPlayerNameButton");
        return componentOf<InputField>(
            findBelow(row, gc->phoneVersion ? "HostPlayerNameField" : "ClientPlayerNameField"));
    }

    /// A join goes by the name typed in the shown row, and the room server's own join shows the host's name there.
    void checkTheJoinGoesByTheShownName() {
        const Ref<InputField> field = shownNameField();
        ASSERT_TRUE(field && field->node()->activeInHierarchy());
        field->setText("Bob");
        menu().PressedJoinMatch("", "", "");
        EXPECT_EQ(gc->sessionDataBig->multPlayerName, "Bob");
        menu().SetClientPlayerName("Ann");
        EXPECT_EQ(field->text(), "Ann");
    }

    static std::string notification() {
        const Ref<Node> notice = findBelow(menu().node(), "Notification");
        return notice->activeInHierarchy() ? notice->find("Text")->get<Label>()->text : std::string();
    }
};

// The browser is the title's tallest panel and stands over the logo and the online menu that opened it. On a screen
// taller than 16:9 the logo shows whole above it or not at all, never the tops of its letters over the browser's edge,
// and the menu beneath does not show below it.
TEST_F(GameBrowserTest, TheLogoShowsWholeAboveTheBrowserOrNotAtAllWhateverTheScreensShape) {
    struct Shape {
        int width;
        int height;
        bool logoAbove;
    };
    for (const Shape shape : {Shape{1280, 720, false}, Shape{1600, 1000, false}, Shape{1280, 1024, true}}) {
        openBrowser();
        engine::Screen::setResolution(shape.width, shape.height, false);
        runFrames(2);
        menu().OpenMultiplayerJoin();
        runFor(3s);
        const Ref<Node> letters = menu().node()->findDeep("LogoSprite");
        ASSERT_TRUE(letters && letters->activeInHierarchy());
        const Rect logo = letters->get<RectNode>()->screenRect();
        const Rect panel = menu().multiplayerJoin->get<RectNode>()->screenRect();
        const engine::Texture picture = engine::Renderer::capture();
        int light = 0;
        // The screen's y grows upward: above the panel is beyond its top edge.
        for (int x = std::max(0, toInt(logo.x)); x < std::min(shape.width, toInt(logo.max().x)); ++x) {
            for (int y = std::max(0, toInt(panel.max().y) + 1); y < std::min(shape.height, toInt(logo.max().y)); ++y) {
                light += picture.pixel(x, shape.height - 1 - y).g > 200 ? 1 : 0;
            }
        }
        const std::string where = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        const Rect beneath = menu().multiplayerMenu->get<RectNode>()->screenRect();
        EXPECT_LE(panel.y, beneath.y + 1) << where << ": the online menu beneath does not show below the browser";
        if (shape.logoAbove) {
            EXPECT_GE(logo.y, panel.max().y) << where << ": the logo stands whole above the browser";
            EXPECT_GT(light, 500) << where;
        } else {
            EXPECT_EQ(light, 0) << where << ": the browser covers every letter";
        }
    }
}

// The way back from a kick or a lost game opens the browser with a notice over it: the rooms that the browser asked for
// come in while the notice shows, and its OK stays selected and lit until it is put away, when the first room takes the
// selection as it would have.
TEST_F(GameBrowserTest, RoomsThatComeInUnderANoticeLeaveItsOkSelectedAndLit) {
    openBrowser();
    menu().notificationType = "Kicked";
    menu().OpenNotification();
    const Ref<Node> ok = findBelow(menu().notification, "OKButton");
    ASSERT_EQ(menu().curSelected->node(), ok);
    answer(2, rooms(2));
    runFrames(2);
    EXPECT_EQ(menu().curSelected->node(), ok) << menu().curSelected->node()->name;
    EXPECT_TRUE(ok->get<MenuButtonHelper>()->mouseEnteredSlot) << "the answer that Return presses shows lit";
    tapKey(engine::Key::Return);
    EXPECT_FALSE(menu().notification->activeSelf());
    ASSERT_FALSE(menu().matchListingArray.empty());
    EXPECT_EQ(menu().curSelected, menu().matchListingArray[0]->node()->get<Selectable>());
}

TEST_F(GameBrowserTest, OnTheDesktopAJoinGoesByTheNameTypedInYourName) {
    openBrowser();
    checkTheJoinGoesByTheShownName();
}

TEST_F(GameBrowserTest, OnThePhoneAJoinGoesByTheNameTypedInItsNameRow) {
    openBrowser(Edition::Phone);
    checkTheJoinGoesByTheShownName();
}

// The phone's name row is checked as the host's name is, and shows a blank until the check answers: a row pressed
// meanwhile, which is how a finger that leaves the row ends its typing, joins once the answer has come, under the
// accepted name; a press that the player left the browser behind joins nothing.
TEST_F(GameBrowserTest, OnThePhoneANameTypedInItsNameRowIsCheckedAndARowPressedMeanwhileWaitsForIt) {
    openBrowser(Edition::Phone);
    const Ref<InputField> field = shownNameField();
    const RelayRoom den = room("Den", 2);
    for (const bool leave : {true, false}) {
        field->setText(leave ? "Cy" : "Bob");
        field->onEndEdit(field->text());
        ASSERT_GT(menu().nameChecksRunning, 0);
        EXPECT_EQ(field->text(), " ");
        menu().PressedJoinMatchUnet(den, "", "8", "", "4242", 77);
        EXPECT_FALSE(menu().connecting->activeSelf()) << "the join waits for the name";
        if (leave) {
            menu().CloseMultiplayerJoin();
        }
        ASSERT_TRUE(runUntil([] { return menu().nameChecksRunning == 0 && !menu().startWaitsForNameChecks; }, 10s));
        EXPECT_EQ(field->text(), leave ? "Cy" : "Bob");
        EXPECT_EQ(QelvConfig::lastUsedNick(), leave ? "Cy" : "Bob");
        EXPECT_EQ(menu().connecting->activeSelf(), !leave);
        if (leave) {
            menu().OpenMultiplayerJoin();
        }
    }
    EXPECT_EQ(gc->sessionDataBig->multPlayerName, "Bob");
}

// The menus are made anew on the return from a game, and "Your Name" with them: an empty one shows the name the last
// join went by, and one the player has typed in since keeps it.
TEST_F(GameBrowserTest, OnTheDesktopYourNameShowsTheNameTheLastJoinWentBy) {
    openBrowser();
    const Ref<InputField> field = shownNameField();
    field->setText("Bob");
    menu().PressedJoinMatch("", "", "");
    ASSERT_EQ(gc->sessionDataBig->multPlayerName, "Bob");
    menu().CloseConnecting();
    menu().CloseMultiplayerJoin();
    field->setText("");
    menu().OpenMultiplayerJoin();
    EXPECT_EQ(field->text(), "Bob");
    menu().CloseMultiplayerJoin();
    field->setText("Cy");
    menu().OpenMultiplayerJoin();
    EXPECT_EQ(field->text(), "Cy");
}

TEST_F(GameBrowserTest, ThePhonePagesThroughTwentyRoomsFifteenAtATime) {
    openBrowser(Edition::Phone);
    answer(20, rooms(15));
    EXPECT_EQ(pageText(), "Page 1/2");
    EXPECT_EQ(shownRows(), 15);
    EXPECT_EQ(menu().curSelected->node()->name, "GameListing0");

    menu().PressedIncreaseFilter();
    EXPECT_EQ(menu().currentPage, 1);
    EXPECT_EQ(pageText(), "Page 2/2");
    EXPECT_EQ(shownRows(), 0);
    answer(20, rooms(5));
    EXPECT_EQ(shownRows(), 5);
    EXPECT_EQ(menu().matchesGo.size(), 5);

    // The last page holds, and so does the first.
    menu().PressedIncreaseFilter();
    EXPECT_EQ(menu().currentPage, 1);
    menu().PressedDecreaseFilter();
    menu().PressedDecreaseFilter();
    EXPECT_EQ(menu().currentPage, 0);
    answer(0, {});
    EXPECT_EQ(pageText(), "Page 1/1");
    EXPECT_EQ(menu().gameBrowserMessage->text, "No games found.");

    // The page outlasts the panel.
    menu().currentPage = 1;
    menu().PressedCloseMultiplayerJoin();
    menu().OpenMultiplayerJoin();
    EXPECT_EQ(menu().currentPage, 1);
}

TEST_F(GameBrowserTest, ARowCountsThePlayersWithoutTheServerAndShowsWhatTheRoomNameSays) {
    openBrowser();
    RelayRoom shortName;
    shortName.name = "Broken^name";
    shortName.playerCount = 2;
    shortName.maxPlayers = 4;
    answer(5, {room("Open", 3), room("Full", 5, 5, "123"), room("Alone", 1), room("Home", 2, 4, "", "0"), shortName});
    ASSERT_EQ(menu().matchListingArray.size(), 4);
    const GameListing& open = *menu().matchListingArray[0];
    EXPECT_EQ(open.textNumPlayers->text, "2/4");
    EXPECT_EQ(open.textNumPlayers->color, Color::white());
    EXPECT_EQ(open.textGameName->text, "Open");
    EXPECT_EQ(open.textHostName->text, "Host of Open");
    EXPECT_EQ(open.textNeedPassWord->text, "No");
    EXPECT_TRUE(open.High->activeSelf());
    EXPECT_FALSE(open.low->activeSelf());
    const GameListing& full = *menu().matchListingArray[1];
    EXPECT_EQ(full.textNumPlayers->text, "4/4");
    EXPECT_NE(full.textNumPlayers->color, Color::white());
    EXPECT_EQ(full.textNeedPassWord->text, "Yes");
    EXPECT_EQ(menu().matchListingArray[2]->textLevelName->text, "Home");
    // A room name of too few fields gives a row of empty texts.
    EXPECT_EQ(menu().matchListingArray[3]->textGameName->text, "");
    EXPECT_EQ(menu().matchListingArray[3]->textHostName->text, "");

    const MenuButtonHelper& helper = *menu().matchHelpers[1];
    EXPECT_EQ(helper.myMatchPassword, "123");
    EXPECT_EQ(helper.myLobbyID, "4242");
    EXPECT_EQ(helper.myHostID, 77U);
    EXPECT_EQ(helper.myMatchVersionNum, "8");
    // The rows hang together from the top down.
    EXPECT_EQ(menu().matchListingArray[0]->BottomNearby(), menu().matchListingArray[1]);
    EXPECT_EQ(menu().matchListingArray[1]->TopNearby(), menu().matchListingArray[0]);

    // Anyone can name a room in the lobby: its markup shows as the letters typed, as the host panel makes them.
    answer(1, {room("<size=400>Den</size>", 2)});
    EXPECT_EQ(menu().matchListingArray[0]->textGameName->text, "＜size=400＞Den＜/size＞");
    // The host's name is longer than its column holds, and is cut short.
    EXPECT_TRUE(menu().matchListingArray[0]->textHostName->text.starts_with("Host of ＜size=400"));
}

// A long list switches its rows on as they scroll into view: upward from a row while they stand below the list's upper
// edge, downward while above its lower edge, stopping at the first row past the edge whatever lies beyond it.
TEST_F(GameBrowserTest, RowsSwitchOnTowardAnEdgeOfTheListUpToTheFirstRowPastIt) {
    openBrowser();
    List<Ref<GameListing>> rows;
    for (const float y : {-50.0F, -10.0F, 20.0F, -30.0F}) {
        const Ref<Node> row = instantiate("GameListing", {.parent = menu().gameBrowserContent});
        row->setPosition({0, y, 0});
        row->setActive(false);
        rows.add(row->get<GameListing>());
    }
    for (int i = 0; i + 1 < rows.size(); ++i) {
        rows[i]->TopNearby(rows[i + 1]);
    }
    EXPECT_EQ(rows[1]->BottomNearby(), rows[0]) << "a link goes both ways";
    GameListing::topY = 0;
    rows[0]->AwakeTop();
    EXPECT_TRUE(rows[0]->node()->activeSelf());
    EXPECT_TRUE(rows[1]->node()->activeSelf());
    EXPECT_FALSE(rows[2]->node()->activeSelf()) << "at the edge";
    EXPECT_FALSE(rows[3]->node()->activeSelf()) << "beyond the first row past the edge";

    for (const Ref<GameListing> row : rows) {
        row->node()->setActive(false);
    }
    GameListing::bottomY = -40;
    rows[2]->AwakeBottom();
    EXPECT_TRUE(rows[2]->node()->activeSelf());
    EXPECT_TRUE(rows[1]->node()->activeSelf());
    EXPECT_FALSE(rows[0]->node()->activeSelf());
}

/// Where a row's text reaches from side to side, in the row's space, as it is drawn.
std::pair<float, float> reach(const Label& text) {
    const float middle = text.node()->localPosition().x;
    return {middle - text.shownSize().x / 2, middle + text.shownSize().x / 2};
}

// A room whose host left its title blank goes by a long made-up one, a room made outside the game may have a longer
// one still, and a player's name may have 32 letters and no space. Each stays on one line of its own column, clear of
// the columns beside it, at a size that can be read: a name too long for that is cut short.
TEST_F(GameBrowserTest, LongTitlesAndHostNamesStayOnOneLineClearOfTheColumnsBeside) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        openBrowser(edition);
        RelayRoom madeUp;
        madeUp.name = "room_753390687212834_20270103042712^AVeryLongHostNameOfThirtyTwoChar^4242^8^^77^1^^^^";
        madeUp.playerCount = 2;
        madeUp.maxPlayers = 4;
        RelayRoom longer = madeUp;
        longer.name = "Long title for a room that keeps going and going^Mara^4343^8^^78^1^^^^";
        answer(2, {madeUp, longer});
        ASSERT_EQ(menu().matchListingArray.size(), 2);
        for (const Ref<GameListing> row : menu().matchListingArray) {
            for (const Ref<Label> text : {row->textGameName, row->textHostName}) {
                SCOPED_TRACE(text->text);
                EXPECT_EQ(text->lineCount(), 1);
                EXPECT_LE(text->shownSize().x, text->rectNode()->width());
                EXPECT_GE(text->shownFontSize(), GameListing::kSmallestNameSize);
            }
            const auto [titleLeft, titleRight] = reach(*row->textGameName);
            EXPECT_GT(titleLeft, reach(*row->textNumPlayers).second) << row->textGameName->text;
            EXPECT_LT(titleRight, reach(*row->textHostName).first) << row->textGameName->text;
        }
        const auto named = [](std::string_view host) {
            return menu().matchListingArray.find(
                [&](const Ref<GameListing>& row) { return row->textHostName->text.starts_with(host); });
        };
        EXPECT_EQ(named("AVeryLong")->textGameName->text, "room_753390687212834_20270103042712");
        EXPECT_TRUE(named("AVeryLong")->textHostName->text.ends_with("…"));
        EXPECT_TRUE(named("Mara")->textGameName->text.starts_with("Long title for a room"));
    }
}

TEST_F(GameBrowserTest, QuickJoinTakesAnOpenRoomOrThePlayersOwnLoneServerAndOtherwiseSaysThereIsNone) {
    openBrowser();
    const std::string own = std::to_string(QelvConfig::IntUserID());
    struct Case {
        List<RelayRoom> rooms;
        std::string joined;
    };
    const Case cases[] = {
        {{room("Full", 5, 5, "x"), room("Lone", 1, 5), room("Open", 2, 5)}, "Open"},
        {{room("Full", 5, 5, "x"), room("Mine", 1, 5, "", "1", own)}, "Mine"},
        {{room("Full", 5, 5, "x"), room("Lone", 1, 5)}, ""},
    };
    for (const Case& row : cases) {
        prefs::setString("lastJoinedLobbyName", "");
        menu().PressedQuickJoin();
        EXPECT_TRUE(menu().APressedQuickJoin());
        answer(static_cast<int>(row.rooms.size()), row.rooms);
        EXPECT_FALSE(menu().APressedQuickJoin());
        // The join remembers the room that it went for.
        EXPECT_EQ(prefs::getString("lastJoinedLobbyName"), row.joined);
        if (row.joined.empty()) {
            EXPECT_EQ(notification(), "There's no open game to join.");
        }
        menu().CloseConnecting();
        menu().PressedOKButton();
    }
    menu().PressedQuickJoin();
    answer(0, {});
    EXPECT_EQ(notification(), "There's no open game to join.");
    menu().PressedOKButton();

    // A player who leaves the browser before the rooms come has given the quick join up.
    prefs::setString("lastJoinedLobbyName", "");
    menu().PressedQuickJoin();
    menu().PressedCloseMultiplayerJoin();
    answer(1, {room("Open", 2, 5)});
    EXPECT_EQ(prefs::getString("lastJoinedLobbyName"), "");
    EXPECT_FALSE(menu().connecting->activeSelf());
    EXPECT_EQ(notification(), "");
}

// On the phone a finger that scrolls the list may start on a row: lifted more than 40 units above or below where it
// came down, it joins nothing; lifted nearer, it joins the row's room.
TEST_F(GameBrowserTest, OnThePhoneAFingerThatScrollsTheListJoinsNoRoom) {
    openBrowser(Edition::Phone);
    for (const auto& [moved, joins] : {std::pair{50.0F, false}, std::pair{30.0F, true}}) {
        SCOPED_TRACE(moved);
        menu().RefreshMatches();
        answer(1, {room("Open", 2, 5)});
        runFrames(2);
        ASSERT_EQ(shownRows(), 1);
        const Ref<Node> row = menu().matchListingArray[0]->node();
        const Vec2 at = middleOf(row);
        const float units = row->worldScale().y;
        prefs::setString("lastJoinedLobbyName", "");
        for (const auto& [phase, offset] :
             {std::pair{engine::TouchPhase::Began, 0.0F}, std::pair{engine::TouchPhase::Moved, moved / 2},
              std::pair{engine::TouchPhase::Ended, moved}}) {
            engine::Input::post(
                engine::TouchEvent{.finger = 1, .phase = phase, .position = at + Vec2{0, offset * units}});
            runFrames(3);
        }
        runFor(1s);
        EXPECT_EQ(prefs::getString("lastJoinedLobbyName"), joins ? "Open" : "");
        menu().CloseConnecting();
        menu().PressedOKButton();
    }
}

// A search by title goes through the text check first. Of two searches in quick succession only the later one's
// answer becomes the title the list is asked for, even when the earlier one's answer comes last; a search of blanks
// is not checked at all.
TEST_F(GameBrowserTest, OnlyTheLatestSearchsCheckedTextBecomesTheTitleTheListIsAskedFor) {
    const auto moderation = [](std::string mode, std::string delay) {
        const auto sent =
            Http::send({.method = "POST",
                        .url = ServicesLink::url("/control"),
                        .headers = controlHeaders(),
                        .body = Http::formBody({{"service", "moderation"}, {"mode", mode}, {"delay", delay}})});
        ASSERT_TRUE(runFramesUntil([&] { return sent->finished(); }));
    };
    openBrowser();
    const int before = menu().refreshCommand;
    menu().multFilterSpecificTitle = "  ";
    menu().RefreshMatchesWith7152Check();
    EXPECT_EQ(menu().multFilterSpecificTitle, "  ") << "blanks are sent unchecked";
    EXPECT_NE(menu().refreshCommand, before);

    moderation("slow", "1");
    menu().multFilterSpecificTitle = "idiot den";
    menu().RefreshMatchesWith7152Check();
    runFramesUntil([] { return false; }, 0.3s);
    moderation("up", "0");
    menu().multFilterSpecificTitle = "cheese";
    menu().RefreshMatchesWith7152Check();
    const int asked = menu().refreshCommand;
    ASSERT_TRUE(runFramesUntil([&] { return menu().refreshCommand != asked; }, 3s)) << "the later search is answered";
    EXPECT_EQ(menu().multFilterSpecificTitle, "cheese");
    runFramesUntil([] { return false; }, 1.5s);
    EXPECT_EQ(menu().multFilterSpecificTitle, "cheese") << "the earlier search's late answer is dropped";
}

// The side keys on the search row switch a store's search between room names and host names, which empties it. The
// relay's lobby knows rooms by their names alone: there they leave the search as it is.
TEST_F(GameBrowserTest, TheSideKeysOnTheSearchRowSwitchOnlyAStoresSearch) {
    for (const bool store : {false, true}) {
        SCOPED_TRACE(store ? "store" : "relay");
        openBrowser();
        gc->sessionDataBig->usingSteam = store;
        const Ref<Node> search = findBelow(menu().multiplayerJoinContent, "MultFilterSpecific");
        const Ref<InputField> field = componentOf<InputField>(findBelow(search, "ClientPlayerNameField"));
        field->setText("den");
        menu().AddMultFilterSpecific();
        menu().setCurrentSelect(search->get<Selectable>());
        runFrames(2);
        for (const bool down : {true, false}) {
            engine::Input::post(engine::KeyEvent{.key = engine::Key::LeftArrow, .down = down});
            runFrames(2);
        }
        EXPECT_EQ(field->text(), store ? "" : "den");
        EXPECT_EQ(menu().multFilterSpecificIsHost, store);
        if (!store) {
            EXPECT_EQ(menu().multFilterSpecificTitle, "den");
        }
    }
}

TEST_F(GameBrowserTest, TheDesktopStepsThroughItsSortColumnsAndTheRegionsOfTheMatchmaker) {
    openBrowser();
    const char* up[] = {"PasswordProtected", "NumPlayers", "GameName", "HostName", "VersionNum", "None"};
    menu().multFilter = "None";
    for (const char* column : up) {
        menu().PressedIncreaseFilter();
        EXPECT_EQ(menu().multFilter, column);
    }
    const char* down[] = {"VersionNum", "HostName", "GameName", "NumPlayers", "PasswordProtected", "None"};
    for (const char* column : down) {
        menu().PressedDecreaseFilter();
        EXPECT_EQ(menu().multFilter, column);
    }
    EXPECT_EQ(gc->sessionDataBig->multFilter, "None");

    const Ref<Label> region =
        findBelow(findBelow(menu().multiplayerJoinContent, "RegionButton"), "Text2")->get<Label>();
    EXPECT_EQ(menu().matchRegion, "ClosestRegion");
    EXPECT_EQ(region->text, "Closest");
    for (const char* next : {"US", "EU", "AP", "ClosestRegion"}) {
        menu().PressedIncreaseRegion();
        EXPECT_EQ(menu().matchRegion, next);
        EXPECT_EQ(gc->sessionDataBig->regionSetting, next);
    }
    menu().PressedDecreaseRegion();
    EXPECT_EQ(region->text, "AP");
}

// A room list can answer before the desktop's browser was first opened, as the refresh behind a notification of the
// LAN panel does; the menus then still hold the phone's room rule, which is no sort column of the desktop.
TEST_F(GameBrowserTest, ARoomListBeforeTheDesktopsBrowserOpensLeavesItsFilterOnASortColumn) {
    startOnTitle();
    gc->usingOldMatchmaking = true;
    menu().totalCount = 2;
    menu().SetFilterText();
    EXPECT_EQ(gc->sessionDataBig->multFilter, "None");

    // A setting saved so by an earlier build opens as no filter too, and the steps lead off it.
    gc->sessionDataBig->multFilter = "MatchRuleAll";
    menu().OpenGameStartMenu();
    menu().OpenMultiplayerMenu();
    menu().OpenMultiplayerJoin();
    EXPECT_EQ(pageText(), gc->nameDB->GetName("None", "Interface"));
    menu().PressedIncreaseFilter();
    EXPECT_EQ(menu().multFilter, "PasswordProtected");
    EXPECT_EQ(pageText(), gc->nameDB->GetName("PasswordProtectedHeading", "Interface"));
}

// The phone's rule of rooms without a password goes with the next list, and the rooms with one get no row; the rule
// of all rooms brings them back.
TEST_F(GameBrowserTest, OnThePhoneTheRuleOfRoomsWithoutPasswordLeavesTheLockedRoomsOutOfTheList) {
    openBrowser(Edition::Phone);
    ASSERT_TRUE(gc->networkManagerB->usingNATTraversal) << "the phone lists the relay's rooms";
    // The lobby's answer to the list that the browser asks for when its rule changes.
    const auto listedWith = [&](std::string rule) {
        menu().PressedFilterHeading(std::move(rule));
        menu().RefreshMatches();
        const Ref<NetworkMatch> lobby = gc->networkManagerUWP->node()->get<NetworkMatch>();
        const bool ruleSent = lobby->roomQueryIgnorePassword;
        lobby->OnRoomUpdated(List<RelayRoom>{room("Open", 2), room("Locked", 3, 5, "x"), room("Den", 4)});
        List<std::string> titles;
        for (const Ref<GameListing>& row : menu().matchListingArray) {
            titles.add(row->textGameName->text);
        }
        return fmt::format("{} {}", ruleSent ? "without password:" : "all:", join(titles, ","));
    };
    EXPECT_EQ(listedWith("MatchRuleNoPass"), "without password: Open,Den");
    EXPECT_EQ(gc->sessionDataBig->multFilter, "MatchRuleNoPass") << "the rule is kept for the next visit";
    EXPECT_EQ(listedWith("MatchRuleAll"), "all: Open,Locked,Den");
}

// A room whose server is its only player gets no row; what was made for it goes with the next list, as the rows do.
TEST_F(GameBrowserTest, ARefreshLeavesNothingBehindOfTheRoomsThatGotNoRow) {
    openBrowser();
    menu().RefreshMatches();
    answer(2, {room("Alone", 1), room("Open", 2)});
    runFrames(1);
    const int made = rootNodes().size();
    for (int refresh = 0; refresh < 3; ++refresh) {
        menu().RefreshMatches();
        answer(2, {room("Alone", 1), room("Open", 2)});
        runFrames(1);
    }
    EXPECT_EQ(rootNodes().size(), made);
    EXPECT_EQ(shownRows(), 1);
}

TEST_F(GameBrowserTest, AFailedListSaysSoInTheStatusLine) {
    openBrowser();
    EXPECT_EQ(menu().gameBrowserMessage->text, "Looking for games...");
    menu().ListMatchesFailed("短时间内无法查询房间列表，请手动刷新。", false);
    EXPECT_EQ(menu().gameBrowserMessage->text, "短时间内无法查询房间列表，请手动刷新。");
    menu().ListMatchesFailed("ListMatchesFailed", true);
    EXPECT_EQ(menu().gameBrowserMessage->text, "The list of games couldn't be loaded.");
}

TEST_F(GameBrowserTest, AMemoryClassIconShowsForEachSizeOfHostDevice) {
    openBrowser();
    answer(1, {room("One", 2)});
    GameListing& row = *menu().matchListingArray[0];
    const std::tuple<int, bool, bool, bool> sizes[] = {{2, true, false, false}, {5, true, false, false},
                                                       {6, false, true, false}, {7, false, true, false},
                                                       {8, false, false, true}, {16, false, false, true}};
    for (const auto& [gigabytes, low, middle, high] : sizes) {
        row.SetState(gigabytes);
        EXPECT_EQ(row.low->activeSelf(), low) << gigabytes;
        EXPECT_EQ(row.Mid->activeSelf(), middle) << gigabytes;
        EXPECT_EQ(row.High->activeSelf(), high) << gigabytes;
    }
}

TEST(MatchmakerListings, PrivateRoomsGoLastThenFullOnesAndOtherwiseTheFullerFirst) {
    using Listing = MenuGUI::MatchmakerListing;
    struct Case {
        Listing first, second;
        bool exchange;
    };
    const Case cases[] = {
        {{.isPrivate = true, .currentSize = 3, .maxSize = 4}, {.currentSize = 1, .maxSize = 4}, true},
        {{.currentSize = 1, .maxSize = 4}, {.isPrivate = true, .currentSize = 3, .maxSize = 4}, false},
        {{.currentSize = 4, .maxSize = 4}, {.currentSize = 1, .maxSize = 4}, true},
        {{.currentSize = 2, .maxSize = 2}, {.currentSize = 4, .maxSize = 4}, true},
        {{.currentSize = 4, .maxSize = 4}, {.currentSize = 2, .maxSize = 2}, false},
        {{.currentSize = 1, .maxSize = 4}, {.currentSize = 3, .maxSize = 4}, true},
        {{.currentSize = 3, .maxSize = 4}, {.currentSize = 1, .maxSize = 4}, false},
        {{.currentSize = 2, .maxSize = 4}, {.currentSize = 2, .maxSize = 4}, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(MenuGUI::ShouldExchangeMatch(row.first, row.second), row.exchange)
            << row.first.currentSize << "/" << row.first.maxSize << " against " << row.second.currentSize << "/"
            << row.second.maxSize;
    }
}

/// The older listing form over four rooms, after an empty answer: the rows' titles in their order.
List<std::string> olderListingOfFourRooms() {
    MenuGUI& menu = *gc->menuGUI;
    menu.ListMatches(List<RelayRoom>{});
    EXPECT_EQ(menu.gameBrowserMessage->text, "No games found.");
    const auto named = [](std::string title, unsigned players, RoomVisibility visibility) {
        RelayRoom made;
        made.name = fmt::format("{}^Host^4242^8^^77^1^^^^", title);
        made.playerCount = players;
        made.maxPlayers = 5;
        made.visibility = visibility;
        return made;
    };
    menu.pressedQuickJoin = true;
    menu.ListMatches(List<RelayRoom>{named("Few", 2, RoomVisibility::Public), named("Full", 5, RoomVisibility::Public),
                                     named("Locked", 3, RoomVisibility::Private),
                                     named("More", 4, RoomVisibility::Public)});
    EXPECT_EQ(menu.gameBrowserMessage->text, "");
    EXPECT_FALSE(menu.pressedQuickJoin);
    List<std::string> shown;
    for (const Ref<GameListing> row : menu.matchListingArray) {
        EXPECT_TRUE(row->node()->activeSelf());
        shown.add(row->textGameName->text);
    }
    return shown;
}

TEST_F(GameBrowserTest, TheOlderListingFormMakesARowOfEachRoomInItsOrderOnTheDesktop) {
    openBrowser();
    EXPECT_EQ(olderListingOfFourRooms(), (List<std::string>{"Few", "Full", "Locked", "More"}));
    EXPECT_EQ(menu().matchListingYOffset, -40);
}

TEST_F(GameBrowserTest, ThePhoneOrdersTheOlderListingFormBeforeItMakesTheRows) {
    openBrowser(Edition::Phone);
    // Each place is compared with every later one in turn and swapped when it should stand after it.
    EXPECT_EQ(olderListingOfFourRooms(), (List<std::string>{"More", "Full", "Few", "Locked"}));
}

TEST_F(GameBrowserTest, ARowWithAnAddressPingsItsGameUntilItAnswers) {
    openBrowser();
    // A row of its own, which no listing of the browser hides while the ping goes on.
    MenuButtonHelper& row = *Node::create("PingedRow")->add<MenuButtonHelper>();
    row.FindMatchPing();
    EXPECT_FALSE(row.findMatchPingRoutine) << "a row without an address pings nothing";

    const std::unique_ptr<engine::Transport> game = engine::listenUdp(0, 2);
    row.myMatchIpAddress = "127.0.0.1";
    row.myMatchPort = std::to_string(game->port());
    row.FindMatchPing();
    ASSERT_TRUE(row.findMatchPingRoutine.running());
    bool visited = false;
    for (int frame = 0; frame < 300 && row.findMatchPingRoutine.running(); ++frame) {
        for (const engine::TransportEvent& event : game->poll()) {
            visited = visited || event.kind == engine::TransportEvent::Kind::Connected;
        }
        runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(row.findMatchPingRoutine.running()) << "the ping ends once the game has answered";
    // The game hears of its visitor once it takes what came in after its answer.
    for (int poll = 0; poll < 200 && !visited; ++poll) {
        for (const engine::TransportEvent& event : game->poll()) {
            visited = visited || event.kind == engine::TransportEvent::Kind::Connected;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(visited);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

/// What a person sees of a part of the browser: its box on the screen, when it is shown.
std::optional<Rect> shownBox(const Ref<Node>& node) {
    if (!node || !node->activeInHierarchy()) {
        return std::nullopt;
    }
    return node->get<RectNode>()->screenRect();
}

/// The box that a label's letters take, around the middle of its rectangle.
std::optional<Rect> lettersBox(const Ref<Node>& node) {
    const std::optional<Rect> box = shownBox(node);
    const Ref<Label> label = node ? node->get<Label>() : Ref<Label>();
    if (!box || !label || label->text.empty()) {
        return std::nullopt;
    }
    const float scale = box->height / node->get<RectNode>()->size().y;
    const Vec2 size = label->shownSize() * scale;
    return Rect{box->center().x - size.x / 2, box->center().y - size.y / 2, size.x, size.y};
}

TEST_F(GameBrowserTest, TheWholeBrowserShowsWithNothingOverAnotherAndTheHeadingsOverTheirColumns) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        const std::string where = edition == Edition::Phone ? "phone" : "desktop";
        openBrowser(edition);
        answer(20, rooms(15));
        runFrames(3);
        const Rect screen = *shownBox(menu().node());
        const Rect panel = *shownBox(menu().multiplayerJoin);
        EXPECT_TRUE(panel.x >= screen.x && panel.y >= screen.y && panel.max().x <= screen.max().x &&
                    panel.max().y <= screen.max().y)
            << where;

        // The title, the controls, the list and the buttons at the foot, each clear of the others.
        List<std::pair<std::string, Rect>> parts;
        parts.add({"title", *lettersBox(findBelow(menu().multiplayerJoin, "TitleText"))});
        for (const char* name : {"MatchRuleAll", "MatchRuleNoPass", "RegionButton", "MultFilterSpecific",
                                 "FilterButton", "RefreshGamesButton", "GameBrowser", "ClientPlayerNameButton",
                                 "HostPlayerNameButton", "GoBackButtonMultiplayerJoin", "QuickJoinButton"}) {
            if (const std::optional<Rect> box = shownBox(findBelow(menu().multiplayerJoinContent, name))) {
                parts.add({name, *box});
            }
        }
        for (int a = 0; a < parts.size(); ++a) {
            for (int b = a + 1; b < parts.size(); ++b) {
                EXPECT_FALSE(parts[a].second.overlaps(parts[b].second))
                    << parts[a].first << " and " << parts[b].first << " on the " << where;
            }
        }
        if (edition == Edition::Phone) {
            // The phone's refresh stays among the buttons at the foot.
            EXPECT_FLOAT_EQ(shownBox(findBelow(menu().multiplayerJoinContent, "RefreshGamesButton"))->center().y,
                            shownBox(findBelow(menu().multiplayerJoinContent, "QuickJoinButton"))->center().y);
        }

        // The first row shows whole below the top of the list.
        const Ref<Node> row = menu().matchesGo[0];
        const Rect view = *shownBox(menu().gameBrowserScroll->node());
        EXPECT_LE(shownBox(row)->max().y, view.max().y + 0.5F) << where;

        // The headings stand apart, each over the letters of its column in the rows.
        const std::pair<const char*, const char*> columns[] = {{"PasswordProtectedHeading", "PasswordProtected"},
                                                               {"NumPlayersHeading", "NumPlayers"},
                                                               {"GameNameHeading", "GameName"},
                                                               {"HostNameHeading", "HostName"},
                                                               {"VersionNumHeading", "VersionNum"}};
        List<std::pair<std::string, Rect>> headings;
        List<std::pair<std::string, Rect>> texts;
        for (const auto& [heading, column] : columns) {
            const Rect over = *shownBox(findBelow(menu().multiplayerJoinContent, heading));
            const Rect text = *lettersBox(row->find(column));
            headings.add({heading, over});
            texts.add({column, text});
            EXPECT_NEAR(over.center().x, text.center().x, 2) << heading << " on the " << where;
            // Written no smaller than the smallest text of the rows, the lock column's.
            const Ref<Node> caption = findBelow(menu().multiplayerJoinContent, heading)->find("Text");
            EXPECT_GE(lettersBox(caption)->height, lettersBox(row->find("PasswordProtected"))->height)
                << heading << " on the " << where;
        }
        texts.add({"memory", *shownBox(row->find("High"))});
        for (const List<std::pair<std::string, Rect>>* line : {&headings, &texts}) {
            for (int a = 0; a < line->size(); ++a) {
                for (int b = a + 1; b < line->size(); ++b) {
                    EXPECT_FALSE((*line)[a].second.overlaps((*line)[b].second))
                        << (*line)[a].first << " and " << (*line)[b].first << " on the " << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace gorvanth
