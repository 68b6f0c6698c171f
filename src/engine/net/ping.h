// Times one round trip to a game on the network: a connection that the other end answers, closed again at once.
// Nothing is sent once the answer is in, so the other game sees no more than a visitor who left.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace gorvanth::engine {

class Transport;

class Ping {
public:
    /// How long a ping waits for an answer before it counts as lost, in milliseconds.
    static constexpr int kDefaultTimeout = 3000;
    /// What `time` reads when no answer came.
    static constexpr int kNoAnswer = -1;

    /// `address` is "HOST" or "HOST:PORT"; without a port, or with one that is not a number, `defaultPort` is used.
    Ping(std::string_view address, int defaultPort, int timeoutMilliseconds = kDefaultTimeout);
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;
    ~Ping();

    /// Looks for the answer; true once it came, or once the time ran out, or when the address was no address.
    bool isDone();
    /// Milliseconds from the start to the answer; `kNoAnswer` while waiting and when none came.
    int time() const { return time_; }

private:
    void finish(int milliseconds);

    std::unique_ptr<Transport> transport_;
    std::chrono::steady_clock::time_point started_;
    int timeout_ = kDefaultTimeout;
    int time_ = kNoAnswer;
    bool done_ = false;
};

}  // namespace gorvanth::engine
