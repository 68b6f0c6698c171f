// The server's record of what each remote player's client has been brought up to date on. A pass at most once a
// second counts the level again after a spawn or a change of connection, and a routine then works the newly seen
// things off in batches and tells the client when it is done.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"

namespace gorvanth {

namespace {

using Self = ObjectMultAgent;

constexpr int kBatch = 50;
constexpr int kConsoleBatch = 10;
constexpr float kBatchInterval = 0.1f;

const CallTable kCalls{
    callRow<&Self::OnTargetCompletedRebuildChangedObjectsOverTime>("TargetCompletedRebuildChangedObjectsOverTime"),
};

Shared<NetworkConnection> connectionOf(const NetworkComponent& component) {
    const Ref<NetworkIdentity> identity = component.get<NetworkIdentity>();
    return identity ? identity->connectionToClient : Shared<NetworkConnection>();
}

}  // namespace

void ObjectMultAgent::RefreshAll() {
    for (const auto player : gc->playerAgentList) {
        player->oma->doRefresh = true;
    }
}

void ObjectMultAgent::UpdateNetworkVisibilityPlayer() {
    if (!NetworkServer::active || !gc->serverPlayer || !gc->loadCompleteEarly || !passDue()) {
        return;
    }
    const Shared<NetworkConnection> connection = connectionOf(*this);
    if (connection != prevConnectionToClient) {
        RefreshAll();
        prevConnectionToClient = connection;
    }
    const bool followsItself = netAgent == gc->playerAgent && netAgent == agent;
    if (!followsItself && netAgent && netAgent->readyForObjects && doRefresh) {
        rebuild(connection);
        start(RebuildChangedObjectsOverTime(), "RebuildChangedObjectsOverTime");
    }
    notePass();
}

Routine ObjectMultAgent::RebuildChangedObjectsOverTime() {
    const int batch = gc->consoleVersion ? kConsoleBatch : kBatch;
    bool lastBatch = false;
    while (!changedObjects.empty()) {
        lastBatch = lastBatch || changedObjects.size() < batch;
        if (lastBatch) {
            changedObjects.clear();
        } else {
            changedObjects.items().erase(changedObjects.items().begin(), changedObjects.items().begin() + batch);
        }
        co_await seconds(kBatchInterval);
    }
    TargetCompletedRebuildChangedObjectsOverTime(connectionOf(*this));
}

void ObjectMultAgent::HasEntered(Ref<Collider> collider) {
    thingEntered(std::move(collider), connectionOf(*this));
}

void ObjectMultAgent::HasExited(Ref<Collider> collider) {
    thingExited(std::move(collider), connectionOf(*this));
}

void ObjectMultAgent::TargetCompletedRebuildChangedObjectsOverTime(Shared<NetworkConnection> target) {
    sendCall<&Self::OnTargetCompletedRebuildChangedObjectsOverTime>(this, std::move(target));
}

void ObjectMultAgent::OnTargetCompletedRebuildChangedObjectsOverTime(Shared<NetworkConnection> /*target*/) {
    completedRebuildChangedObjectsOverTime = true;
}

}  // namespace gorvanth
