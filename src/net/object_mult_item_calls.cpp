// The one remote call of a floor item's network component.
#include "core/game_controller.h"
#include "items/item.h"
#include "net/object_mult_item.h"
#include "net/remote_call.h"

namespace gorvanth {

namespace {

const CallTable kCalls{
    callRow<&ObjectMultItem::OnRpcFallInHole>("RpcFallInHole"),
};

}  // namespace

void ObjectMultItem::RpcFallInHole() {
    sendCall<&ObjectMultItem::OnRpcFallInHole>(this);
}

/// A client plays the fall without a hole; the host has played it already.
void ObjectMultItem::OnRpcFallInHole() {
    if (!gc->serverPlayer && item) {
        item->FallInHole({});
    }
}

}  // namespace gorvanth
