// The phone's way to the character sheet during a floor: a finger on the player's health panel opens it and closes
// it again, and in a network game the sheet brings the room's player list with it.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "menus/screens/character_sheet.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/multiplayer_agents_gui.h"
#include "net/network_session.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class HealthPanelSheetTest : public GameTest {
protected:
    static Ref<Node> panelPart(std::string_view name) { return gc->nonClickableGUI->node()->findDeep(name); }

    /// A finger on the health panel's bar, then one on its portrait.
    void tapPanel() { tap(middleOf(panelPart("HealthBarText"))); }
    void tapPortrait() { tap(middleOf(panelPart("HealthBarFace"))); }

    static bool listShown() {
        const Ref<MultiplayerAgentsGUI> list = MultiplayerAgentsGUI::Instance();
        return list && list->node()->activeSelf() && list->showUp;
    }

    static int rowsWithKickAndBan() {
        int rows = 0;
        for (const Ref<MultiplayerAgentsGUIGird> row : MultiplayerAgentsGUI::Instance()->agentGirdList) {
            rows += row->node()->activeSelf() && row->hostRoot->activeSelf() ? 1 : 0;
        }
        return rows;
    }
};

TEST_F(HealthPanelSheetTest, OnThePhoneATapOnTheHealthPanelOpensTheSheetAndATapOnThePortraitClosesIt) {
    for (const Edition edition : {Edition::Phone, Edition::Desktop}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        const Ref<Agent> player = startInArena("Soldier", {.edition = edition});
        waitForFadeIn();  // the opening's black lies over the panel until then
        const bool phone = edition == Edition::Phone;
        tapPanel();
        EXPECT_EQ(gc->mainGUI->openedCharacterSheet, phone) << "the desktop opens it with its key";
        tapPortrait();
        EXPECT_FALSE(gc->mainGUI->openedCharacterSheet);
        // Alone, a ghost gets no sheet, as the sheet's toggle has it.
        player->ghost = true;
        tapPanel();
        EXPECT_FALSE(gc->mainGUI->openedCharacterSheet);
    }
}

TEST_F(HealthPanelSheetTest, APhoneLanHostsTapBringsThePlayerListWithTheRealPortAndAGhostStillGetsIt) {
    const Ref<Agent> player = startGame({.character = "Soldier", .edition = Edition::Phone, .hostLan = 0});
    waitForFadeIn();  // the opening's black lies over the panel until then
    ASSERT_TRUE(gc->multiplayerMode);
    ASSERT_NE(netSession::serverPort(), 0);
    tapPanel();
    ASSERT_TRUE(gc->mainGUI->openedCharacterSheet);
    ASSERT_TRUE(listShown());
    const std::string own = MultiplayerAgentsGUI::Instance()->agentGirdList[0]->agentName->text;
    EXPECT_TRUE(contains(own, "port " + std::to_string(netSession::serverPort()) + ".")) << own;
    EXPECT_EQ(rowsWithKickAndBan(), 0) << "on a LAN the host's own row has no kick or ban";
    tapPortrait();
    EXPECT_FALSE(gc->mainGUI->openedCharacterSheet);
    EXPECT_FALSE(listShown());

    // Out of the floor, the panel still leads to the list, through the button for players who are out of play.
    player->ghost = true;
    tapPanel();
    EXPECT_TRUE(gc->mainGUI->openedCharacterSheet);
    EXPECT_TRUE(listShown());
    tapPortrait();
    EXPECT_FALSE(gc->mainGUI->openedCharacterSheet);
}

TEST_F(HealthPanelSheetTest, APhoneGuestsSheetListsTheRoomWithNoKickOrBanAndNoInvitationOfItsOwn) {
    GameProcesses games;
    const int port = games.startHost("host", {"--seed", "sheet", "--character", "Soldier", "--player-name", "Ann"});
    ASSERT_GT(port, 0);
    const Ref<Agent> me = startOnline({.character = "Soldier",
                                       .edition = Edition::Phone,
                                       .joinLan = "127.0.0.1:" + std::to_string(port),
                                       .playerName = "Bob"});
    ASSERT_TRUE(me);
    ASSERT_FALSE(gc->serverPlayer);
    ASSERT_TRUE(runFramesUntil([] { return gc->playerAgentList.size() == 2; }, 30s));
    tapPanel();
    ASSERT_TRUE(gc->mainGUI->openedCharacterSheet);
    ASSERT_TRUE(listShown());
    runFor(1s);
    const MultiplayerAgentsGUI& list = *MultiplayerAgentsGUI::Instance();
    EXPECT_EQ(list.agentsCount, 2);
    EXPECT_EQ(rowsWithKickAndBan(), 0);
    for (const Ref<MultiplayerAgentsGUIGird> row : list.agentGirdList) {
        if (row->node()->activeSelf()) {
            EXPECT_FALSE(contains(row->agentName->text, "join")) << "only the host tells where to join";
        }
    }
    ASSERT_TRUE(games.stop("host", 60s));
}

// The list stands at the top of the statistics' place beside the sheet, not over the sheet's own text, and every row
// of the statistics shows below it, on the screen and still large; in a row of the host's view the name, id and role
// keep clear of the kick and ban buttons, which are large enough for a finger.
TEST_F(HealthPanelSheetTest, TheListStandsAboveTheStatisticsAndItsRowsKeepTheirTextsClearOfTheButtons) {
    GameProcesses games;
    startGame({.character = "Soldier", .edition = Edition::Phone, .hostLan = 0, .playerName = "Ann"});
    games.start("guest", {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--character",
                          "Soldier", "--player-name", "Bartholomew"});
    ASSERT_TRUE(runFramesUntil(
        [] {
            return gc->playerAgentList.any([](Ref<Agent> player) {
                return player && player->verifiedAgent && player->playerUniqueID() == "Bartholomew";
            });
        },
        60s));
    // The rows of a room online, where the host's view has the kick and ban.
    gc->sessionDataBig->multGameType = "Internet";
    tapPanel();
    runFor(1s);
    ASSERT_TRUE(listShown());
    const auto rectOf = [](Ref<Node> node) { return node->get<RectNode>()->screenRect(); };
    const MultiplayerAgentsGUI& list = *MultiplayerAgentsGUI::Instance();
    const Rect page = rectOf(list.mainRect->node());
    const Rect sheet = rectOf(gc->mainGUI->characterSheet);
    const Rect stats = rectOf(gc->mainGUI->characterSheetScript->myStatsScreen);
    EXPECT_GE(page.x, sheet.max().x) << "the sheet's text reads whole";
    EXPECT_NEAR(page.x, stats.x, 2);
    EXPECT_LE(stats.width, page.width + 2);
    EXPECT_LE(stats.max().y, page.y) << "every row of the statistics shows below the list";
    EXPECT_GE(stats.y, 0) << "the statistics end on the screen";
    EXPECT_GE(gc->mainGUI->characterSheetScript->myStatsScreen->localScale().y, 0.9F) << "the statistics stay large";

    const MultiplayerAgentsGUIGird& guest = *list.agentGirdList[1];
    ASSERT_TRUE(contains(guest.agentName->text, "Bartholomew")) << guest.agentName->text;
    ASSERT_TRUE(guest.hostRoot->activeInHierarchy());
    for (const char* button : {"KickButton", "BanButton"}) {
        const Rect place = rectOf(guest.hostRoot->find(button));
        EXPECT_GE(place.height, 30.0F) << button;
        for (const Ref<Label> text : {guest.agentName, guest.agentID, guest.playerType}) {
            EXPECT_FALSE(rectOf(text->node()).overlaps(place)) << text->node()->name << " under " << button;
        }
    }
    EXPECT_FALSE(rectOf(guest.agentID->node()).overlaps(rectOf(guest.playerType->node())));
    // The longest ids a platform gives, and the roles, keep to their places on one line.
    guest.agentID->text = "<color=#bfbfbf>UID </color>18446744073709551615";
    for (const Ref<Label> text : {guest.agentID, guest.playerType}) {
        EXPECT_LE(text->preferredWidth(), text->node()->get<RectNode>()->size().x) << text->text;
    }
    games.killNow("guest");
}

}  // namespace
}  // namespace gorvanth
