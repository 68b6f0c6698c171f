// A host in this process, and guests that are the game in processes of their own joining it on 127.0.0.1: the host's
// player of each colour, and waits in real time for a guest to come in and to go again.
#pragma once

#include <chrono>
#include <string>

#include "agents/agent.h"
#include "support/game_processes.h"
#include "support/game_test.h"

namespace gorvanth {

/// Starts the scripted guest "guest" as the player "Ana", who joins the host of this process on 127.0.0.1, steps onto
/// the exit elevator 4 s after its first floor has faded in, and plays on until the file `done` appears. Returns its
/// player here once this host has accepted it and the guest's floor has faded in; none when that took more than a
/// minute of real time.
Ref<Agent> startGuestToExit(GameProcesses& games, const Ref<Agent>& host, const std::string& done);

class LanHostTest : public GameTest {
protected:
    /// The player of that colour on this host; none when nobody has it.
    static Ref<Agent> playerOfColour(int colour);

    /// The guest of that colour is in the game, accepted, as `guestCharacter`.
    [[nodiscard]] bool arrives(int colour);
    /// Nobody has that colour any more.
    [[nodiscard]] bool leaves(int colour);

    /// The options of a game that joins this host on 127.0.0.1 for that many frames as the player `playerName`, who
    /// plays `guestCharacter`, with its log at info and `more` besides.
    List<std::string> joiningHere(const std::string& playerName, const std::string& frames = "72000",
                                  const List<std::string>& more = {}) const;

    /// Who the guests join as.
    std::string guestCharacter = "Soldier";
    /// How long, in real time, a guest may take to come in and to go.
    std::chrono::duration<float> arrivalLimit = std::chrono::seconds(90);
    std::chrono::duration<float> leavingLimit = std::chrono::seconds(30);

    GameProcesses games;
};

}  // namespace gorvanth
