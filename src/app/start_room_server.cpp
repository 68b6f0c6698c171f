// A room server started from the command line: the game comes up headless and serves the room that its options
// name, as the cloud function asked.
#include "app/start.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/room_server.h"

namespace gorvanth {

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
}

}  // namespace gorvanth
