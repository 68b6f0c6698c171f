// A room server started from the command line: the game comes up headless and serves the room that its options
// name, as the cloud function asked.
#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "level/load_level.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/room_server.h"

namespace gorvanth {

namespace {

/// Nobody presses on at the death screen of the server's own player either. Once a run has ended for it, it goes on
/// as a player who pressed on would: to the character select, where the next run starts once everyone has chosen, or
/// on with a continue that is left.
Routine pressOnWhenOut() {
    const auto out = [] {
        const Ref<MainGUI> gui = gc->mainGUI;
        const Ref<Agent> own = gc->playerAgent;
        return gui && own && own->dead() && gui->questNotification && gui->questNotification->deathAnimationComplete &&
               !gui->openedCharacterSelect && gc->loadLevel && !gc->loadLevel->restartingGame;
    };
    while (true) {
        co_await until(out);
        if (gc->mainGUI->questNotification->continues < 1) {
            gc->mainGUI->ShowCharacterSelect();
        } else {
            gc->loadLevel->ContinueGame();
        }
        co_await until([&] { return !out(); });
    }
}

}  // namespace

void startRoomServer(const StartOptions& options) {
    if (!options.roomServer) {
        return;
    }
    RoomServer::request = *options.roomServer;
    SessionDataBig& session = *gc->sessionDataBig;
    session.multGameType = "Internet";
    // Online, the network adds the players, so the controller must not make one of its own as it comes up.
    gc->multiplayerMode = true;
    session.multiplayerMode = true;
    gc->serverPlayer = true;
    makeNetworkManager("serve a room");
    // Both run on the network manager, which lasts the whole game: a change of floor ends the controller's
    // routines, and a room server that stopped watching would never end, nor choose at a later character select.
    NetworkManagerUWP& manager = *gc->networkManagerUWP;
    RoomServer::watching = manager.start(RoomServer::Serve(), "ServeRoom");
    // Nobody sits at the server's own player, so its floor would wait at the character select for ever.
    manager.start(chooseWhenAsked(options.character), "ChooseWhenAsked");
    manager.start(pressOnWhenOut(), "PressOnWhenOut");
}

}  // namespace gorvanth
