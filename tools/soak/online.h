// The soak played online: a host and its clients, each a process of its own on this machine, over the real network
// device with its faults switched on. After each floor everyone stops, the network settles, and every peer's digest
// of the replicated state must be the host's. In each run one client is killed and a new one joins in its place.
#pragma once

#include <cstdint>
#include <string>

#include "soak.h"

namespace gorvanth::soak {

/// How the peers of an online run reach each other and what they suffer on the way.
struct OnlineRun {
    Run run;
    /// The host and its clients; 0 plays the run offline instead.
    int peers = 0;
    /// The network's faults: a lost share of the unreliable packets and a wait for every packet, in milliseconds.
    float unreliableLoss = 0.05f;
    int shortestDelay = 50;
    int longestDelay = 150;
    /// A folder that keeps, for each floor, what the host built and what went into it; empty for none.
    std::string layouts;
    /// Also holds each client's view of the whole floor to the host's: every live thing with its health, what the
    /// players carry, what containers hold and the sprite each thing shows.
    bool wholeFloor = true;
};

/// Plays the online run: starts its peers, leads them from floor to floor, compares their digests and ends them.
Outcome playOnline(const OnlineRun& online, int report);

/// The command line that plays this online run alone.
std::string repeatOnlineCommand(const OnlineRun& online);

/// What one peer is: the host is peer 0, the clients count on from 1. A client that joins again has a number of its
/// own, so that its choices are not the ones of the client it replaces.
struct PeerRole {
    int index = 0;
    int generation = 0;
    /// The host's port; 0 for the host itself.
    int port = 0;
    bool host() const { return index == 0; }
};

/// Plays one peer in this process, taking orders on `orders` and answering on `report`, one line each. Never returns.
[[noreturn]] void runPeer(const OnlineRun& online, const PeerRole& role, int orders, int report);

/// The digest of what this game holds of the replicated state, and a line for each object, which a mismatch is looked
/// into with. A line ends in the object's resting place while its position travels to this game, which the digest
/// leaves out: a client eases its copies toward the positions that come, ignores them while it moves a copy by its own
/// physics, and the last of them travels unreliably, so places agree only roughly.
struct StateDigest {
    std::uint64_t hash = 0;
    int objects = 0;
    std::string lines;
    /// Each field of each object's network components as this game holds it now, for a closer look.
    std::string fields;
};
StateDigest digestReplicatedState();

/// The digest of what a player sees of the floor: a line for each field of each live thing on it, as "thing", a tab,
/// "field", a tab and its value, in sorted order. Positions are left out, for the reason given above.
struct WorldDigest {
    std::uint64_t hash = 0;
    int things = 0;
    std::string lines;
};
WorldDigest digestWorld();

}  // namespace gorvanth::soak
