/*
 * A background thread lists the process's open descriptors about every 100 ms, picks out the
 * sockets that clients connected to the port, and shuts down those still unread past the limit.
 * Each route's handler reports its request through requestRead before anything else, from the
 * server's threads, so the two sides meet in the map under its mutex. An entry is keyed by socket
 * and peer, or by peer alone when the request was read before a look found the socket.
 */
#include "services/library/request_watch.h"

#include <array>
#include <filesystem>
#include <set>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace gorvanth {
namespace {

/// How often the watch looks.
constexpr std::chrono::milliseconds kLookInterval{100};

std::string keyOf(int socket, const std::string& address, int port) {
    return fmt::format("{}|{}:{}", socket, address, port);
}

std::string peerKey(const std::string& address, int port) {
    return fmt::format("|{}:{}", address, port);
}

/// The client's address and port of a socket that a client connected to the port, or nothing for any other.
bool clientOf(int socket, int port, std::string& address, int& clientPort) {
    sockaddr_storage local{};
    socklen_t length = sizeof(local);
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.ss_family != AF_INET) {
        return false;
    }
    if (ntohs(reinterpret_cast<const sockaddr_in&>(local).sin_port) != port) {
        return false;
    }
    sockaddr_storage peer{};
    // getsockname has overwritten the length with the size of the local address, so the full room
    // is given again.
    length = sizeof(peer);
    // The listening socket shares the local port but has no peer, so it drops out here.
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.ss_family != AF_INET) {
        return false;
    }
    const auto& client = reinterpret_cast<const sockaddr_in&>(peer);
    std::array<char, INET_ADDRSTRLEN> text{};
    if (inet_ntop(AF_INET, &client.sin_addr, text.data(), text.size()) == nullptr) {
        return false;
    }
    address = text.data();
    clientPort = ntohs(client.sin_port);
    return true;
}

}  // namespace

// The thread starts in the initializer list, so its member must stay declared last, after all that
// watch() uses.
RequestWatch::RequestWatch(int port, std::chrono::milliseconds limit)
    : port_(port), limit_(limit), thread_([this] { watch(); }) {}

RequestWatch::~RequestWatch() {
    stop();
}

// May be called again, as the destructor does: a joined thread is no longer joinable.
void RequestWatch::stop() {
    stopping_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

void RequestWatch::requestRead(const std::string& address, int port) {
    const std::lock_guard lock(mutex_);
    const std::string peer = peerKey(address, port);
    for (auto& [key, seen] : seen_) {
        if (key.ends_with(peer)) {
            seen.read = true;
        }
    }
    // A request read before the watch first saw its connection is marked for when it does.
    seen_.try_emplace(peer, Seen{.since = std::chrono::steady_clock::now(), .read = true});
}

void RequestWatch::watch() {
    while (!stopping_) {
        look();
        std::this_thread::sleep_for(kLookInterval);
    }
}

void RequestWatch::look() {
    std::set<std::string> present;
    std::error_code error;
    const auto now = std::chrono::steady_clock::now();
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        int socket = 0;
        try {
            socket = std::stoi(name);
        } catch (const std::exception&) {
            continue;
        }
        std::string address;
        int clientPort = 0;
        if (!clientOf(socket, port_, address, clientPort)) {
            continue;
        }
        const std::string key = keyOf(socket, address, clientPort);
        present.insert(key);
        // Held through the check and the shutdown, so that a request cannot be marked read between
        // them.
        const std::lock_guard lock(mutex_);
        // Time counts from the first look that finds the connection, not from its connecting.
        auto [found, added] = seen_.try_emplace(key, Seen{.since = now});
        if (added) {
            const auto early = seen_.find(peerKey(address, clientPort));
            if (early != seen_.end()) {
                found->second.read = true;
                seen_.erase(early);
            }
        }
        Seen& seen = found->second;
        if (!seen.read && !seen.cut && now - seen.since > limit_) {
            // The worker that waits on it wakes to a closed stream and lets the connection go.
            shutdown(socket, SHUT_RDWR);
            seen.cut = true;
        }
    }
    const std::lock_guard lock(mutex_);
    for (auto it = seen_.begin(); it != seen_.end();) {
        const bool early = it->first.starts_with('|');
        // An early mark has no socket to look for, so it goes by age; other entries go once their
        // socket is absent from this look.
        const bool stale = early ? now - it->second.since > limit_ : !present.contains(it->first);
        it = stale ? seen_.erase(it) : std::next(it);
    }
}

}  // namespace gorvanth
