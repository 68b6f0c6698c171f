// The observer components of things and players.
#include "net/network_visibility.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_visibility2.h"
#include "net/network_visibility_player.h"
#include "net/object_mult_playfield.h"

namespace gorvanth {

// Both references are fetched before the early return, so objects of other tags have them too.
// Only an item on a multiplayer server goes on to the loop; elsewhere the observer list starts
// empty. Connections that are made after this moment are not added here.
void NetworkVisibility::onCreate() {
    networkIdentity = get<NetworkIdentity>();
    objectMultPlayfield = get<ObjectMultPlayfield>();
    if (node()->tag != "Item" || !gc->multiplayerMode || !gc->serverPlayer) {
        return;
    }
    for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
        // The server's list can hold empty slots, which must not be counted as observers.
        if (connection) {
            playersObserving.add(connection);
        }
    }
}

void NetworkVisibility2::onCreate() {
    networkIdentity = get<NetworkIdentity>();
}

// Setting `doRefresh` makes the first due pass of `onUpdate` rebuild, without waiting for a call
// of `RefreshAll`.
void NetworkVisibilityPlayer::onCreate() {
    syncInterval = 0.1f;
    agent = get<Agent>();
    doRefresh = true;
}

// Only marks the players; each one's own `onUpdate` does the work on its next due pass.
void NetworkVisibilityPlayer::RefreshAll() {
    for (const auto player : gc->playerAgentList) {
        if (player->networkVisibilityPlayer) {
            player->networkVisibilityPlayer->doRefresh = true;
        }
    }
}

// Rebuilding is for agents other than this peer's own player, and waits until the agent is ready
// for objects. The observers are counted on each due pass, whether or not a rebuild was asked for.
void NetworkVisibilityPlayer::onUpdate() {
    if (!NetworkServer::active || !gc->serverPlayer || !gc->loadCompleteEarly || !passDue()) {
        return;
    }
    const Ref<NetworkIdentity> identity = get<NetworkIdentity>();
    if (agent && agent != gc->playerAgent && agent->readyForObjects && doRefresh) {
        rebuild(identity ? identity->connectionToClient : Shared<NetworkConnection>());
        RebuildChangedObjects();
    }
    // Whatever goes wrong while the observers are counted leaves the record as it was.
    try {
        notePrimaryObservers();
    } catch (const Error&) {
    }
    // Reached after a caught error too, so a failed count still ends the pass.
    notePass();
}

// `primaryObserversList` is static, so a connection is new only the first time that any player's
// component meets it. That first meeting marks the whole player list dirty.
void NetworkVisibilityPlayer::notePrimaryObservers() {
    const Ref<NetworkIdentity> identity = get<NetworkIdentity>();
    if (!identity || identity->observers.empty()) {
        return;
    }
    for (const Shared<NetworkConnection> observer : identity->observers) {
        if (!primaryObserversList.contains(observer)) {
            primaryObserversList.add(observer);
            doRebuildPlayerAgents = true;
        }
    }
    if (doRebuildPlayerAgents) {
        logInfo("RebuildPlayerAgent {} - {}", node()->name, primaryObserversList.size());
        for (const auto player : gc->playerAgentList) {
            if (player->networkVisibilityPlayer) {
                player->networkVisibilityPlayer->primaryObserversListDirty = true;
            }
        }
    }
    // Cleared only here, so if marking the players throws, the next pass marks them again even
    // without a new observer.
    doRebuildPlayerAgents = false;
    if (agent && agent->objectMultPlayfield) {
        agent->objectMultPlayfield->playersObserving.clear();
    }
    // The loop above may just have marked this component as well; the other players stay marked
    // until their own pass gets here.
    primaryObserversListDirty = false;
}

void NetworkVisibilityPlayer::RebuildChangedObjects() {
    changedObjects.clear();
}

// Gives a connection one second to gain its identity before acting. The flag keeps a second check
// from running beside the first, and the arguments are held by value because they are used after
// the wait.
Routine NetworkVisibilityPlayer::CheckBadConnectionAgain(Ref<NetworkComponent> component,
                                                         Shared<NetworkConnection> connection) {
    if (checkingBadConnectionAgain) {
        co_return;
    }
    checkingBadConnectionAgain = true;
    co_await seconds(1);
    const Ref<NetworkIdentity> identity = get<NetworkIdentity>();
    // Copied after the wait, so the loop judges the state of that moment and is not upset by
    // changes to the identity's own list.
    const List<Shared<NetworkConnection>> observers =
        identity ? identity->observers : List<Shared<NetworkConnection>>();
    for (const Shared<NetworkConnection> observer : observers) {
        try {
            if (observer && !observer->identity && component && connection) {
                logInfo("Removed PlayerController 0 Connection");
                primaryObserversList.remove(connection);
                for (const auto player : gc->playerAgentList) {
                    for (const Shared<NetworkConnection> primary : primaryObserversList) {
                        player->objectMultPlayfield->playersObserving.add(primary);
                    }
                }
            }
        } catch (const Error&) {
            logError("CheckBadConnectionAgain Error - {}", observer ? observer->connectionId : -1);
        }
    }
    // Without this line the guard at the top would turn away all later checks.
    checkingBadConnectionAgain = false;
}

void NetworkVisibilityPlayer::HasEntered(Ref<Collider> collider) {
    const Ref<NetworkIdentity> identity = get<NetworkIdentity>();
    thingEntered(std::move(collider), identity ? identity->connectionToClient : Shared<NetworkConnection>());
}

// The collider is passed on without a move, since the log line still needs it; -1 stands for no
// connection.
void NetworkVisibilityPlayer::HasExited(Ref<Collider> collider) {
    const Ref<NetworkIdentity> identity = get<NetworkIdentity>();
    const Shared<NetworkConnection> connection = identity ? identity->connectionToClient : Shared<NetworkConnection>();
    if (thingExited(collider, connection)) {
        logError("REMOVE: {} - {} - {}", describe(agent), describe(collider->node()->parent()),
                 connection ? connection->connectionId : -1);
    }
}

}  // namespace gorvanth
