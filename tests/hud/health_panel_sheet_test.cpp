// The phone's way to the character sheet during a floor: a finger on the player's health panel opens it and closes
// it again, and in a network game the sheet brings the room's player list with it.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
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

}  // namespace
}  // namespace gorvanth
