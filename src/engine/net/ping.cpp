/*
 * Opens a connection and measures how long the first event on it takes. The constructor starts the
 * clock and the connection; the caller then asks isDone() repeatedly, since nothing is looked at
 * in between. Answer, refusal, timeout and failure to connect all end in finish(), which stores
 * the time and drops the connection.
 */
#include "engine/net/ping.h"

#include <charconv>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/net/transport.h"

namespace gorvanth::engine {
namespace {

constexpr int kLargestPort = 65535;

struct HostAndPort {
    std::string host;
    int port = 0;
};

HostAndPort parse(std::string_view address, int defaultPort) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) {
        return {std::string(address), defaultPort};
    }
    const std::string_view digits = address.substr(colon + 1);
    int port = 0;
    // The number must use up all the digits: "70x" stops early and 70000 is over the limit, so
    // both fall back to defaultPort.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    const bool number = error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    return {std::string(address.substr(0, colon)), number && port > 0 && port <= kLargestPort ? port : defaultPort};
}

}  // namespace

Ping::Ping(std::string_view address, int defaultPort, int timeoutMilliseconds)
    : started_(std::chrono::steady_clock::now()), timeout_(timeoutMilliseconds) {
    const HostAndPort target = parse(address, defaultPort);
    try {
        if (target.host.empty()) {
            fail("no host to ping");
        }
        transport_ = connectUdp(target.host, target.port);
    } catch (const std::exception& error) {
        logWarning("cannot ping {}: {}", address, error.what());
        // transport_ is still null here; isDone() tests done_ first and so does not touch it.
        finish(kNoAnswer);
    }
}

// Defined here, where Transport is a complete type, as the unique_ptr needs in order to delete it.
Ping::~Ping() = default;

bool Ping::isDone() {
    if (done_) {
        return true;
    }
    const int elapsed = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count());
    // Events come before the time limit, so an answer waiting at a late call still counts; its
    // time runs up to this call, not to its arrival.
    for (const TransportEvent& event : transport_->poll()) {
        // A refusal is an answer too: the other end was there to give it.
        const bool answered = event.kind == TransportEvent::Kind::Connected ||
                              (event.kind == TransportEvent::Kind::Disconnected && event.reason != 0);
        finish(answered ? elapsed : kNoAnswer);
        return true;
    }
    if (elapsed >= timeout_) {
        finish(kNoAnswer);
    }
    return done_;
}

void Ping::finish(int milliseconds) {
    time_ = milliseconds;
    done_ = true;
    // Closing the device leaves at once and tells the other end so.
    transport_.reset();
}

}  // namespace gorvanth::engine
