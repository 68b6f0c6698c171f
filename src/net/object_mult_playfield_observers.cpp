// The observer rule of a playfield thing's network component.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/network_identity.h"
#include "net/object_mult_playfield.h"

namespace gorvanth {

bool ObjectMultPlayfield::DoRebuildObservers(List<Shared<NetworkConnection>>& observers, bool /*initial*/) {
    observers.clear();
    // With clearObservers set, the list stays empty and the result still reports a rebuild, so
    // nobody is left observing the thing.
    if (clearObservers) {
        return true;
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        const Ref<NetworkIdentity> identity = player->objectMultPlayfield->networkIdentity;
        observers.add(identity ? identity->connectionToClient : Shared<NetworkConnection>());
    }
    return true;
}

bool ObjectMultPlayfield::DoCheckObserver(Shared<NetworkConnection> /*connection*/) {
    // The answer depends on the node's name alone, not on the connection. The match needs this
    // exact spelling, and it also marks the component as a player's.
    if (contains(node()->name, "Playerr")) {
        isPlayer = true;
        return true;
    }
    return false;
}

}  // namespace gorvanth
