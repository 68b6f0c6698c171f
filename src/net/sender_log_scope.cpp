#include "net/sender_log_scope.h"

#include <fmt/format.h>

#include "engine/scene/time.h"
#include "net/network_connection.h"

namespace gorvanth {

namespace {

/// The sender whose message is being handled, and what of it; none outside a scope. The scope keeps the connection
/// alive, so a plain pointer serves.
NetworkConnection* sender = nullptr;
std::string_view what;
/// The sender's number of the message being handled.
int message = 0;

bool gate(LogLevel level, std::string& line) {
    if (sender == nullptr || level == LogLevel::Info) {
        return true;
    }
    sender->refusalsByCall.getOrAdd(std::string(what))++;
    if (message == sender->messageLogged) {
        return true;
    }
    const float now = Time::realTime();
    if (sender->refusalLoggedAt >= 0 && now - sender->refusalLoggedAt < SenderLogScope::kLineInterval) {
        ++sender->refusalsHeldBack;
        return false;
    }
    if (sender->refusalsHeldBack > 0) {
        line += fmt::format(" ({} more lines of connection {} were held back before this one)",
                            sender->refusalsHeldBack, sender->connectionId);
    }
    sender->refusalLoggedAt = now;
    sender->refusalsHeldBack = 0;
    sender->messageLogged = message;
    return true;
}

}  // namespace

SenderLogScope::SenderLogScope(const Shared<NetworkConnection>& from, std::string_view about)
    : previousSender_(sender), previousWhat_(what), previousMessage_(message) {
    // Only another peer's messages are limited: the host's own client says nothing of its own accord.
    sender = from && !from->isLocal() ? from.get() : nullptr;
    what = about;
    if (sender != nullptr) {
        message = ++sender->messagesHandled;
    }
    setLogGate(gate);
}

SenderLogScope::~SenderLogScope() {
    sender = previousSender_;
    what = previousWhat_;
    message = previousMessage_;
}

}  // namespace gorvanth
