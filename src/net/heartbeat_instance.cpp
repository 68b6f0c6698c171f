// While a level loads, a peer can be silent for long. The link to the server is then given more time before it counts
// as lost, and the usual time again once the level has faded in.
#include "net/heartbeat_instance.h"

#include "net/network_session.h"
#include "net/relay_transport.h"

namespace gorvanth {

namespace {

/// The relay's heartbeat, and how long the server may be silent while a level loads, in seconds.
constexpr int kLoadingHeartbeat = 30;

bool _is_loading = false;

/// Tells the log lines of one switch apart; it decides nothing.
Random& tags() {
    static Random generator(rng::freshSeed());
    return generator;
}

}  // namespace

bool HeartbeatInstance::IsLoading() {
    return _is_loading;
}

void HeartbeatInstance::setIsLoading(bool value) {
    const int tag = tags().range(1, 100);
    logInfo("Set Heartbeat = {}+Id{}", value ? "True" : "False", tag);
    if (value == _is_loading) {
        return;
    }
    _is_loading = value;
    if (RelayTransport::isActive() && RelayTransport::isConnected()) {
        // While loading, each answer of the server is noted; afterwards the beat goes on without a listener.
        std::function<void()> acknowledged;
        if (value) {
            acknowledged = [tag] { logInfo("HeartBeat ===服务器收到消息+id{}", tag); };
        }
        RelayTransport::SetHeartbeat(kLoadingHeartbeat, std::move(acknowledged));
        netSession::setServerTimeout(value ? PeerTimeout::exactly(kLoadingHeartbeat * 1000) : kDefaultPeerTimeout);
    }
}

}  // namespace gorvanth
