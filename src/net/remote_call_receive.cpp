// A call as it arrives: the checks that it may run here, on that component, from that sender, then its receiver.
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/remote_call.h"

namespace gorvanth {

namespace {

Shared<NetworkConnection> runningSender;

bool rightSide(const CallRow& row, bool onServer) {
    if (row.kind == CallKind::Command && !onServer) {
        logError("Command {} called on client.", row.name);
        return false;
    }
    if (row.kind == CallKind::ClientCall && (onServer || !NetworkClient::active)) {
        logError("RPC {} called on server.", row.name);
        return false;
    }
    if (row.kind == CallKind::TargetCall && (onServer || !NetworkClient::active)) {
        logError("TargetRPC {} called on server.", row.name);
        return false;
    }
    return true;
}

Ref<NetworkComponent> addressed(const CallRow& row, std::uint32_t netId, int index, bool onServer) {
    const Ref<NetworkIdentity> identity =
        onServer ? NetworkServer::FindLocalObject(netId) : NetworkClient::FindLocalObject(netId);
    if (!identity) {
        logWarning("{} for net id {}, which is not here, is dropped.", row.name, netId);
        return {};
    }
    if (index >= identity->networkComponents.size() || !identity->networkComponents[index]) {
        logWarning("{} for component {} of net id {}, which has no such component, is dropped.", row.name, index,
                   netId);
        return {};
    }
    const Ref<NetworkComponent> component = identity->networkComponents[index];
    if (!row.accepts(*component)) {
        logWarning("{} for component {} of net id {}, which is of another class, is dropped.", row.name, index, netId);
        return {};
    }
    return component;
}

bool senderOwns(const CallRow& row, const NetworkComponent& component, const Shared<NetworkConnection>& from) {
    if (row.kind != CallKind::Command || !row.requiresAuthority) {
        return true;
    }
    // The host's own client speaks for everything that no client owns.
    const Ref<NetworkIdentity> identity = component.get<NetworkIdentity>();
    if (identity && (identity->connectionToClient == from || (!identity->connectionToClient && from->isLocal()))) {
        return true;
    }
    logWarning("Command {} on {} from connection {}, which does not own it, is dropped.", row.name,
               component.debugName(), from ? from->connectionId : -1);
    return false;
}

/// The commands that a connection may send before the server knows who it is: those of the join, which say who it
/// is and that it is still there.
bool allowedUnverified(const CallRow& row) {
    return row.sender == SenderClass::Join;
}

bool senderVerified(const CallRow& row, const Shared<NetworkConnection>& from, bool onServer) {
    if (!onServer || row.kind != CallKind::Command || !from || from->isLocal() || from->verified ||
        allowedUnverified(row)) {
        return true;
    }
    if (!from->refusedUnverified.contains(row.id)) {
        from->refusedUnverified.add(row.id);
        logWarning("Command {} from connection {}, which has not said who it is, is dropped.", row.name,
                   from->connectionId);
    }
    return false;
}

void reportMalformed(const CallRow& row, const Shared<NetworkConnection>& from, std::string_view why) {
    if (from && from->reportedCalls.contains(row.id)) {
        return;
    }
    if (from) {
        from->reportedCalls.add(row.id);
    }
    logWarning("Malformed {} from connection {} is dropped: {}", row.name, from ? from->connectionId : -1, why);
}

}  // namespace

void calls::runReceiver(const CallRow& row, const std::function<void()>& body) {
    guarded("Error in remote call ", row.name, body);
}

Shared<NetworkConnection> currentSender() {
    return runningSender;
}

void netSession::receiveCall(const Shared<NetworkConnection>& from, bool onServer, WireReader& body) {
    const std::uint32_t netId = body.u32();
    const int index = body.u8();
    const std::uint32_t callId = body.u32();
    const CallRow* row = findCall(callId);
    CallCounts& counts = callCounts();
    ++counts.received;
    if (row == nullptr) {
        logWarning("A call of unknown id {:08x} for net id {} is dropped.", callId, netId);
        ++counts.dropped;
        return;
    }
    const Ref<NetworkComponent> component = rightSide(*row, onServer) && senderVerified(*row, from, onServer)
                                                ? addressed(*row, netId, index, onServer)
                                                : Ref<NetworkComponent>();
    if (!component || !senderOwns(*row, *component, from)) {
        ++counts.dropped;
        return;
    }
    runningSender = onServer ? from : Shared<NetworkConnection>();
    try {
        row->invoke(*row, *component, body);
    } catch (const WireError& error) {
        reportMalformed(*row, from, error.what());
        ++counts.dropped;
    }
    runningSender = {};
}

}  // namespace gorvanth
