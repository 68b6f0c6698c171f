// The room browser of a desktop store build, over the stand-in store's lobbies: a row a lobby with its challenges,
// the order of the sort columns as they are chosen again, and the store join of a row.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "net/game_listing.h"
#include "platform/store_service.h"
#include "support/game_test.h"
#include "support/stand_in_store.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class StoreBrowserTest : public GameTest {
protected:
    static MenuGUI& menu() { return *gc->menuGUI; }

    // The store goes in before the menus open, and the panels open one after another until the
    // join panel stands. The reference returned is the installed store itself, so a lobby written
    // through it is one that the menu reads.
    StandInStore& openStoreBrowser() {
        startOnTitle();
        StandInStore& store = installStandInStore(dataFolder() + "/Store");
        gc->usingOldMatchmaking = false;
        menu().OpenGameStartMenu();
        menu().OpenMultiplayerMenu();
        menu().OpenMultiplayerJoin();
        return store;
    }

    static void lobby(StandInStore& store, std::uint64_t id, List<std::pair<std::string, std::string>> values) {
        for (const auto& [key, value] : values) {
            store.setLobbyData(id, key, value);
        }
    }

    // The names are taken by way of matchHelpers, not matchListingArray, so a sort shows here only
    // if it reorders the helpers.
    static List<std::string> order() {
        List<std::string> names;
        for (const Ref<MenuButtonHelper> row : menu().matchHelpers) {
            names.add(row->node()->get<GameListing>()->textGameName->text);
        }
        return names;
    }
};

TEST_F(StoreBrowserTest, AStoreLobbyGivesARowWithItsCountsLevelAndChallenges) {
    StandInStore& store = openStoreBrowser();
    lobby(store, 7,
          {{"name", "Den"},
           {"hostName", "Ana"},
           {"password", "12"},
           {"curPlayers", "3"},
           {"maxPlayers", "5"},
           {"levelName", "0"},
           {"mutator1", "NoGuns"},
           {"mutator2", "LowHealth"},
           {"mutator3", "BigHeads"},
           {"version", "6"},
           {"customContent", "Cmp#Tour#2#"}});
    menu().ListIndividualMatchSteam(7, 0);
    ASSERT_EQ(menu().matchListingArray.size(), 1);
    const GameListing& row = *menu().matchListingArray[0];
    // Both counts show one less than the lobby states: 3 players of 5 become "2/4".
    EXPECT_EQ(row.textNumPlayers->text, "2/4");
    EXPECT_EQ(row.textGameName->text, "Den");
    EXPECT_EQ(row.textLevelName->text, "Home");
    // Two mutators are named and the rest shrinks to dots, so BigHeads, the third, does not
    // appear.
    EXPECT_EQ(row.textMutatorName->text,
              gc->nameDB->GetName("NoGuns", "Unlock") + ", " + gc->nameDB->GetName("LowHealth", "Unlock") + "...");
    EXPECT_TRUE(row.Mid->activeSelf());
    const MenuButtonHelper& helper = *menu().matchHelpers[0];
    EXPECT_EQ(helper.myMatchSteam, 7U);
    EXPECT_EQ(helper.myMatchPassword, "12");
    EXPECT_EQ(helper.myCustomContent, "Cmp#Tour#2#");
    // A store row is known by the lobby id in myMatchSteam; myHostID stays zero.
    EXPECT_EQ(helper.myHostID, 0U);

    // The join is given the id, password, version and content just as the lobby holds them.
    menu().PressedJoinMatchSteam(7, "12", "6", "Cmp#Tour#2#");
    EXPECT_EQ(menu().myCurrentMatchSteam, 7U);
}

TEST_F(StoreBrowserTest, AColumnChosenAgainThroughItsHeadingReversesTheRowsAndAThirdTimeRestoresThem) {
    StandInStore& store = openStoreBrowser();
    // Listed as Bravo, Alpha, Charlie, the rooms match none of the orders expected below, so a
    // sort that moves nothing cannot pass.
    const std::pair<const char*, const char*> rooms[] = {{"Bravo", "2"}, {"Alpha", "4"}, {"Charlie", "3"}};
    for (int index = 0; index < 3; ++index) {
        const std::uint64_t id = 10 + static_cast<std::uint64_t>(index);
        lobby(
            store, id,
            {{"name", rooms[index].first}, {"curPlayers", rooms[index].second}, {"maxPlayers", "5"}, {"version", "8"}});
        menu().ListIndividualMatchSteam(id, index);
    }
    menu().PressedFilterHeading("NumPlayers");
    // Player counts start with the largest: 4, 3, 2.
    EXPECT_EQ(order(), (List<std::string>{"Alpha", "Charlie", "Bravo"}));
    menu().PressedFilterHeading("NumPlayers");
    EXPECT_EQ(order(), (List<std::string>{"Bravo", "Charlie", "Alpha"}));
    menu().PressedFilterHeading("NumPlayers");
    // The third choice brings back the order of the first, not the order in which the rooms were
    // listed.
    EXPECT_EQ(order(), (List<std::string>{"Alpha", "Charlie", "Bravo"}));

    menu().PressedFilterHeading("GameName");
    // Another column starts in its own first direction: names run upward from A, though the counts
    // just ran downward.
    EXPECT_EQ(order(), (List<std::string>{"Alpha", "Bravo", "Charlie"}));
    menu().PressedFilterHeading("GameName");
    EXPECT_EQ(order(), (List<std::string>{"Charlie", "Bravo", "Alpha"}));
    EXPECT_EQ(findBelow(findBelow(menu().multiplayerJoinContent, "FilterButton"), "Text2")->get<Label>()->text,
              gc->nameDB->GetName("GameNameHeading", "Interface"));
}

TEST_F(StoreBrowserTest, TheStoreOffersItsOwnRegionsFarthestFirst) {
    openStoreBrowser();
    const Ref<Label> region =
        findBelow(findBelow(menu().multiplayerJoinContent, "RegionButton"), "Text2")->get<Label>();
    EXPECT_EQ(menu().matchRegion, "Far");
    EXPECT_EQ(region->text, gc->nameDB->GetName("RegionFar", "Interface"));
    // Three steps forward make the full circle back to Far, so the single step back below lands on
    // Close.
    for (const char* next : {"Worldwide", "Close", "Far"}) {
        menu().PressedIncreaseRegion();
        EXPECT_EQ(menu().matchRegion, next);
    }
    menu().PressedDecreaseRegion();
    EXPECT_EQ(region->text, gc->nameDB->GetName("RegionClose", "Interface"));
}

TEST_F(StoreBrowserTest, ALobbyWithoutPlayersBeyondItsHostGetsNoRow) {
    StandInStore& store = openStoreBrowser();
    // The one player is the host; taken off as in the counts of a row, it leaves nobody to show.
    lobby(store, 3, {{"name", "Empty"}, {"curPlayers", "1"}, {"maxPlayers", "4"}, {"version", "8"}});
    menu().ListIndividualMatchSteam(3, 0);
    EXPECT_TRUE(menu().matchListingArray.empty());
    // An empty result is what writes the message.
    menu().ListMatchesSteam({});
    EXPECT_EQ(menu().gameBrowserMessage->text, "No games found.");
}

}  // namespace
}  // namespace gorvanth
