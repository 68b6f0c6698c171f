// A friend's invitation accepted on the phone, into a room whose server the stand-in services run as the real game in
// a process of its own: the way into the room passes the title, which keeps its cloud archives closed for it.
#include <gtest/gtest.h>

#include "app/start.h"
#include "core/game_controller.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/multi_play_manager.h"
#include "net/network_manager_b.h"
#include "save/archives_manage.h"
#include "social/ui_chat.h"
#include "support/game_test.h"
#include "support/services_test.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class AcceptedInvitationProcess : public ServicesTest {};

TEST_F(AcceptedInvitationProcess, TheRoomsCharacterSelectComesUpWithoutTheCloudArchivesOverIt) {
    // A room of the services, up and waiting: this player ordered it, then left it for the home base.
    useServices();
    startOnTitle({.edition = Edition::Phone});
    logInToPlatform();
    MultiPlayManager::Instance()->OnCreateServer("Den", "Ann", "NewGame", "", 4, false);
    ASSERT_TRUE(runFramesUntil([] { return gc->networkManagerB->clientVerified; }, wallClockLimit(45s)));
    ASSERT_TRUE(runFramesUntil([] { return gc->mainGUI->openedCharacterSelect; }, wallClockLimit(40s)));
    const std::string lobby = std::to_string(MultiPlayManager::_lobbyCode);
    gc->loadLevel->QuitToMainMenu();
    ASSERT_TRUE(
        runUntil([] { return gc && gc->menuGUI && gc->menuGUI->titleScreen && ArchivesManage::isOpen(); }, 30s));
    ArchivesManage::Instance()->CloseMe();
    gc->menuGUI->PressedHomeBase();
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    ASSERT_FALSE(gc->multiplayerMode);

    // The invitation is accepted there: the game goes back to the title and on into the room.
    acceptInvitation("822222222222222", "Pal", lobby, "", "xxxx", {}, {}, false);
    bool titlePassed = false;
    ASSERT_TRUE(runFramesUntil(
        [&] {
            titlePassed = titlePassed || (gc && gc->menuGUI && gc->menuGUI->titleScreen);
            return gc && gc->multiplayerMode && gc->mainGUI->openedCharacterSelect;
        },
        wallClockLimit(60s)));
    EXPECT_TRUE(titlePassed);
    for (int second = 0; second < 4; ++second) {
        runFor(1s);
        EXPECT_FALSE(ArchivesManage::isOpen()) << second + 1 << " s after the room's select came up";
    }
    EXPECT_TRUE(gc->mainGUI->openedCharacterSelect);
}

}  // namespace
}  // namespace gorvanth
