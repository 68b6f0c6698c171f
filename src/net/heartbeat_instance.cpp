// While a level loads, a peer can be silent for long. The link to the server is then given more time before it counts
// as lost, and the usual time again once the level has faded in.
#include "net/heartbeat_instance.h"

#include "net/network_client.h"
#include "net/network_session.h"

namespace gorvanth {

namespace {

/// How long the server may be silent while a level loads, in milliseconds.
constexpr int kLoadingPeerTimeout = 30'000;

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
    if (NetworkClient::active && NetworkClient::isConnected) {
        netSession::setServerTimeout(value ? kLoadingPeerTimeout : kDefaultPeerTimeout);
    }
}

}  // namespace gorvanth
