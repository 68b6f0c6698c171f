/*
 * Places an item's common fields in its wire order and, on an online host, makes the connected
 * peers its observers at creation.
 */
#include "net/object_mult_item.h"

#include "core/game_controller.h"
#include "net/network_server.h"

namespace gorvanth {

// Positions 0 to 12 belong to the item's own fields.
ObjectMultItem::ObjectMultItem() : ObjectMultPlayfield({13, 14, 15, 16, 17, 18}) {}

void ObjectMultItem::onCreate() {
    ObjectMultPlayfield::onCreate();
    if (!gc->multiplayerMode || !gc->serverPlayer) {
        return;
    }
    for (const auto connection : NetworkServer::connections) {
        // The list can hold empty entries, which must not become observers.
        if (connection) {
            playersObserving.add(connection);
        }
    }
}

}  // namespace gorvanth
