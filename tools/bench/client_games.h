// Client games for the online benchmarks: the program beside the benchmark, each joined to this host's port with a
// data folder of its own, playing until it is ended by its pid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "net/network_session.h"

namespace gorvanth::bench {

/// One client game and what it held at most, once it has been ended.
struct ClientGame {
    pid_t pid = 0;
    std::string folder;
    /// Where the client writes its log, when it was asked to; empty otherwise.
    std::string logFile;
    /// The most that its own program held, in megabytes (see `highWaterMegabytes`).
    double peakMegabytes = 0;
};

struct ClientGameOptions {
    /// The client's log at info level goes to a file in its folder, so that the benchmark can follow its steps.
    bool logged = false;
};

/// Starts a headless client that joins 127.0.0.1:`port` as "`namePrefix``number`", its log silent unless asked for.
ClientGame startClientGame(int port, const std::string& namePrefix, int number, ClientGameOptions options = {});

/// Ends the client by its pid (by force after ten seconds), keeps the most memory it held and removes its folder.
void endClientGame(ClientGame& client);

/// What the host queued for its remote clients per second of a phase, by what the messages carry, largest first, on
/// the standard error, each line led by the phase's name: the counters hold only the sums.
void printSentTally(std::string_view phase, const netSession::SentTally& tally, double seconds);

}  // namespace gorvanth::bench
