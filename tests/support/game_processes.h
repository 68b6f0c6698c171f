// Real games in processes of their own, for tests of online play: each on 127.0.0.1 with a data folder of its own
// under one fresh temporary folder, bounded by its frame count and a time limit, and ended by its pid if it outlives
// the test. The folder of a test that failed is kept, and its place printed.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <sys/types.h>

#include "engine/engine.h"

namespace gorvanth {

/// How many times the part stands in the text, none of them overlapping.
int timesIn(std::string_view text, std::string_view part);
/// The lines of a log that tell of a call that went to nobody or was turned away, or of a thing that the network
/// should know and does not, one a line; "" when there are none.
std::string callsToNobody(std::string_view log);

/// The player of that colour among the agents of a scripted guest's report; null when there is none.
nlohmann::json guestReportPlayer(const nlohmann::json& report, int color);
/// The player of that colour among the players that any game's report lists; null when there is none.
nlohmann::json reportedPlayer(const nlohmann::json& report, int color);

class GameProcesses {
public:
    GameProcesses();
    ~GameProcesses();
    GameProcesses(const GameProcesses&) = delete;
    GameProcesses& operator=(const GameProcesses&) = delete;

    /// Starts a headless game named `name` with these options, a data folder and a report file of its own; a data
    /// folder among the options takes the place of its own.
    void start(const std::string& name, const List<std::string>& options);
    /// Hosts on port 0 and returns the port that the host wrote, or 0 when none came within the limit.
    int startHost(const std::string& name, const List<std::string>& options);
    /// The same with the scripted guest, the game with a scripted player at its controls (tools/guest), whose report
    /// also holds every agent's state and the floor's changes.
    void startGuest(const std::string& name, const List<std::string>& options);
    int startGuestHost(const std::string& name, const List<std::string>& options);
    /// A LAN game of two scripted games: the host with its options, and once it listens the guest with its own,
    /// joined to it. The host's port, or 0 when none came, and then no guest is started.
    int startScriptedLan(const std::string& host, const List<std::string>& hostOptions, const std::string& guest,
                         const List<std::string>& guestOptions);
    /// Waits for the game to end by itself; false when it did not within the limit, after which it is ended.
    bool wait(const std::string& name, std::chrono::seconds limit);
    /// Cues a game started with `--quit-when` on `folder(name) + "/done"` to quit, and waits up to a minute for it to
    /// end; false when it did not.
    bool quitOnCue(const std::string& name);
    /// The code that the game ended with by itself, as `wait` saw it; -1 while it has not, or when it was ended.
    int exitCode(const std::string& name) const;
    /// Asks the game to end, as an interrupt from the terminal does, and waits until it has written its report and
    /// ended; false when it did not within the limit, after which it is ended.
    bool stop(const std::string& name, std::chrono::seconds limit);
    /// Holds the game still for that long, as a machine too busy to run it would, and then lets it go on.
    void holdStill(const std::string& name, std::chrono::milliseconds duration);
    /// Holds the game still until `letGo`, while this process plays on. Its link to another game lasts some seconds
    /// held, no more.
    void hold(const std::string& name);
    void letGo(const std::string& name);
    /// Ends the game at once, as a crash or a pulled cable would.
    void killNow(const std::string& name);
    /// Waits until the game's log holds the text, that many times; false when it did not within the limit.
    bool logShows(const std::string& name, std::string_view text, std::chrono::seconds limit, int times = 1) const;
    /// What the game wrote as it ended.
    nlohmann::json report(const std::string& name) const;
    /// Has a game started with `--report-when` on `folder(name) + "/report-now"` write its report now, and waits up to
    /// a minute for it; null when none came.
    nlohmann::json reportNow(const std::string& name) const;
    /// Has such a game write its report anew, and puts the last one away: `report(name)` is null until the new one is
    /// there. The game takes the cue away as it reports, so that it may be asked again at once.
    void askForReport(const std::string& name) const;
    /// What the game has logged so far.
    std::string log(const std::string& name) const;
    std::string folder(const std::string& name) const;

private:
    void launch(const std::string& program, const std::string& name, const List<std::string>& options);
    int waitForPort(const std::string& name);

    struct Game {
        std::string name;
        pid_t pid = 0;
        int exitCode = -1;
    };

    std::string root_;
    List<Game> games_;
};

}  // namespace gorvanth
