#pragma once

#include <string>

namespace gorvanth {

/// What this run's online session did, as JSON: its role and port, its connections, the objects it spawned or
/// copied with the digests of their states, the player slots and agents, why it ended, and the calls it sent, took
/// and dropped.
std::string networkReport();

/// Remembers why the game last left for the main menu, which the menus consume as they reopen.
void noteQuitReason(std::string reason);

}  // namespace gorvanth
