// How long the services give a connection to send its request. A client that sends its headers a line at a time, or
// never finishes them, would otherwise hold one of the few workers for as long as it likes, and a few dozen such
// clients would stop every answer. The watch looks at the program's own connections a few times a second and ends
// each one whose request has not come whole in time; a request that has come is never cut, however long its handler
// takes, as a service switched slow does.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace gorvanth {

class RequestWatch {
public:
    /// Watches the connections that clients made to that local port.
    RequestWatch(int port, std::chrono::milliseconds limit);
    ~RequestWatch();
    RequestWatch(const RequestWatch&) = delete;
    RequestWatch& operator=(const RequestWatch&) = delete;

    /// The request of the client at that address and port has come whole: its connection is no longer timed.
    void requestRead(const std::string& address, int port);
    /// Looks no more; what it was told is still taken.
    void stop();

private:
    struct Seen {
        std::chrono::steady_clock::time_point since;
        bool read = false;
        bool cut = false;
    };

    void watch();
    void look();

    int port_ = 0;
    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    /// By socket and the client's address and port, so that a socket number used again is a new connection.
    std::map<std::string, Seen> seen_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace gorvanth
