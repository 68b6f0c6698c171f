// Carrying a build-mode edit to the other peers: the host tells every client, and a client tells the host.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/object_mult.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// Offline nothing travels. A client speaks only for its own player, so an edit that it replays for
/// another player goes no further.
template <typename ToClients, typename ToHost>
void sendEdit(const ObjectMult& hub, ToClients toClients, ToHost toHost) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        toClients();
    } else if (hub.agent && hub.agent->localPlayer) {
        toHost();
    }
}

}  // namespace

void ObjectMult::BuildWall(Vec2 pos) {
    sendEdit(*this, [&] { RpcBuildWall(pos); }, [&] { CmdBuildWall(pos); });
}

void ObjectMult::RemoveWall(Vec2 pos) {
    sendEdit(*this, [&] { RpcRemoveWall(pos); }, [&] { CmdRemoveWall(pos); });
}

void ObjectMult::BuildFloor(Vec2 pos) {
    sendEdit(*this, [&] { RpcBuildFloor(pos); }, [&] { CmdBuildFloor(pos); });
}

void ObjectMult::RemoveFloor(Vec2 pos) {
    sendEdit(*this, [&] { RpcRemoveFloor(pos); }, [&] { CmdRemoveFloor(pos); });
}

void ObjectMult::BuildObject(Vec2 pos, std::string myObjectName) {
    sendEdit(*this, [&] { RpcBuildObject(pos, myObjectName); }, [&] { CmdBuildObject(pos, myObjectName); });
}

void ObjectMult::RemoveObject(Ref<ObjectReal> myObject) {
    const std::uint32_t id = myObject ? myObject->objectNetID : 0;
    sendEdit(*this, [&] { RpcRemoveObject(id); }, [&] { CmdRemoveObject(id); });
}

}  // namespace gorvanth
