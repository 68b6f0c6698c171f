/*
 * Keeps the table of remote calls and does the part of sending that needs no templates. CallTable
 * objects fill one registry while the program's statics are built, and each stored row is linked
 * back to its receiver, where sendCall finds it. checkCallTable belongs after that, once all rows
 * are in. To send, sendCall asks maySend, writes the arguments into the pooled writer and passes
 * them to deliver, which adds the header and picks the route by the call's kind.
 */
#include "net/remote_call.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"

namespace gorvanth {

namespace {

// The map and the receivers' links point into rows. A deque keeps its elements in place when one
// is added at the end; a vector would move them and leave those pointers dangling.
struct Registry {
    std::deque<CallRow> rows;
    Map<std::uint32_t, const CallRow*> byId;
    /// Two signatures with one id, found as the rows came in; the start stops on it.
    std::string clash;
};

Registry& registry() {
    // Built on first use, because a CallTable in another source file may be constructed before
    // this file's own statics.
    static Registry instance;
    return instance;
}

void registerRow(CallRow row) {
    Registry& calls = registry();
    // A row whose id is taken is not stored and its link is not set. Registering the same
    // signature twice counts as a clash too, since it yields the same id.
    if (const auto* known = calls.byId.find(row.id)) {
        // Only the first clash is kept, and its message waits for checkCallTable.
        if (calls.clash.empty()) {
            calls.clash =
                fmt::format("the calls {} and {} have one id, {:08x}", (*known)->signature, row.signature, row.id);
        }
        return;
    }
    // The link must get the address of the stored row, not of the parameter, which is gone when
    // this function returns.
    const CallRow& stored = calls.rows.emplace_back(std::move(row));
    calls.byId.set(stored.id, &stored);
    *stored.link = &stored;
}

std::string_view kindText(CallKind kind) {
    switch (kind) {
        case CallKind::Command:
            return "Command";
        case CallKind::ClientCall:
            return "RPC";
        case CallKind::TargetCall:
            return "TargetRPC";
    }
    return "";
}

}  // namespace

CallTable::CallTable(std::initializer_list<CallRow> rows) {
    for (const CallRow& row : rows) {
        registerRow(row);
    }
}

const std::deque<CallRow>& allCalls() {
    return registry().rows;
}

// Gives null for an unknown id. A found row stays valid as long as the registry, since rows are
// never removed.
const CallRow* findCall(std::uint32_t id) {
    const auto* found = registry().byId.find(id);
    return found != nullptr ? *found : nullptr;
}

void checkCallTable() {
    if (!registry().clash.empty()) {
        fail(registry().clash);
    }
}

CallCounts& callCounts() {
    static CallCounts counts;
    return counts;
}

SentCalls& sentCalls() {
    static SentCalls sent;
    return sent;
}

namespace calls {

// The prefix is case-sensitive and decides the route: "RpcOpen" goes from server to clients, while
// "rpcOpen" fails. callRow asks this as it builds a row, so a bad name fails before the row is
// registered.
CallKind kindOf(std::string_view name) {
    if (name.starts_with("Cmd")) {
        return CallKind::Command;
    }
    if (name.starts_with("Rpc")) {
        return CallKind::ClientCall;
    }
    if (name.starts_with("Target")) {
        return CallKind::TargetCall;
    }
    fail(fmt::format("the call {} has no prefix that says which way it goes", name));
}

std::string className(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter. When it fails,
    // the raw type name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string name = status == 0 ? demangled.get() : type.name();
    const std::size_t cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

// The wire id is hashed from this text, so renaming a class or method or changing a parameter type
// changes the id, and both peers need the same text. A target call's connection is listed as
// "NetworkConnection" although it does not travel.
std::string signatureOf(const std::type_info& type, std::string_view name, const List<std::string>& parameters) {
    return fmt::format("{}.{}({})", className(type), name, join(parameters, ","));
}

Shared<NetworkConnection> ownConnection() {
    return NetworkClient::connection();
}

std::optional<int> ArgumentReader::arrayCount(int leastBytes) {
    const std::optional<int> count = reader.count(leastBytes);
    // Caps are matched to arrays by position, so an absent array uses up its cap as well. An array
    // beyond the listed caps gets 0 and may only be empty. With a cap of 16, a count of 17 throws
    // before any element is read.
    const int cap = nextArray < row.arrayCaps.size() ? row.arrayCaps[nextArray] : 0;
    ++nextArray;
    if (count && *count > cap) {
        throw WireError(fmt::format("an array of {} is over its cap of {}", *count, cap));
    }
    return count;
}

// One buffer serves every send in the process, without a lock. Its bytes hold only until the next
// sendCall clears it.
WireWriter& pooledWriter() {
    static WireWriter writer;
    return writer;
}

void failUnregistered(std::string_view receiver) {
    fail(fmt::format("the receiver {} has no row in the call table", receiver));
}

// The checks run from the peer to the object to the target, and the first that fails logs and
// refuses. A command needs a running client and, unless its row waives it, authority; the other
// kinds need a running server and an object that the server still counts as spawned. A netId of 0
// is refused for all kinds.
bool maySend(const CallRow& row, const NetworkComponent& component, const Shared<NetworkConnection>& target) {
    const Ref<NetworkIdentity> identity = component.get<NetworkIdentity>();
    if (row.kind == CallKind::Command) {
        if (!NetworkClient::active) {
            logError("Command {} was not sent: no client is running.", row.name);
            return false;
        }
        // A component without an identity has no authority, so the test for null comes first.
        if (row.requiresAuthority && !(identity && identity->hasAuthority)) {
            logWarning("Command {} was not sent: this client has no authority over {}.", row.name,
                       component.debugName());
            return false;
        }
    } else if (!NetworkServer::active) {
        logError("{} {} was not sent: no server is running.", kindText(row.kind), row.name);
        return false;
    }
    // A server's call under the id of an object that has gone back to its pool would reach clients that have taken
    // their copies away.
    if (!identity || identity->netId == 0 || (row.kind != CallKind::Command && !NetworkServer::IsSpawned(*identity))) {
        logWarning("{} {} was not sent: {} is not spawned.", kindText(row.kind), row.name, component.debugName());
        return false;
    }
    if (row.kind == CallKind::TargetCall && !target) {
        logWarning("TargetRPC {} was not sent: it names no connection.", row.name);
        return false;
    }
    return true;
}

void deliver(const CallRow& row, const NetworkComponent& component, const Shared<NetworkConnection>& target,
             std::string_view arguments) {
    WireWriter message;
    writeCallHeader(message, component.netId(), networkComponentIndex(component), row.id);
    // The arguments usually point into the pooled writer. Copying them here, before the send,
    // keeps the message whole if the send leads to another sendCall.
    message.raw(arguments);
    // Counts calls, not recipients: a ClientCall to four clients adds 1.
    ++callCounts().sent;
    if (SentCalls& sent = sentCalls(); sent.keep) {
        // Both lists grow together, so one index gives a call's name and its arguments.
        sent.names.add(row.name);
        sent.arguments.add(std::string(arguments));
    }
    switch (row.kind) {
        case CallKind::Command:
            netSession::sendToServer(Channel::Reliable, MessageKind::Call, message.bytes());
            break;
        case CallKind::ClientCall:
            netSession::sendToReadyClients(Channel::Reliable, MessageKind::Call, message.bytes(), true);
            break;
        // maySend has already refused a target call without a connection, so deliver does not test
        // target again.
        case CallKind::TargetCall:
            netSession::sendToClient(target, Channel::Reliable, MessageKind::Call, message.bytes());
            break;
    }
}

}  // namespace calls

}  // namespace gorvanth
