// Starting a run without going through the menus. The program and the tests both come in here.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/main_game_scene.h"
#include "engine/engine.h"
#include "net/room_server.h"

namespace gorvanth {

inline constexpr int kHomeBaseFloor = 0;
inline constexpr int kLastFloor = 16;

struct StartOptions {
    std::string character = "Hobo";
    /// Empty for a random one.
    std::string seed;
    int floor = 1;
    int players = 1;
    List<std::string> mutators;
    /// Takes up the saved run, which brings its own values for all of the above.
    bool continueRun = false;
    Edition edition = Edition::Desktop;
    /// The Chinese edition's layout and texts.
    bool chinese = false;
    /// The floors are one open world whose chunks come and go around the players.
    bool streamingWorld = false;
    /// Opens the level editor instead of a run.
    bool editor = false;
    /// Hosts a game on the LAN on this port; 0 lets the system pick one.
    std::optional<int> hostLan;
    /// Joins the LAN game at "ADDRESS:PORT".
    std::string joinLan;
    /// The name that the player goes by in a LAN game; empty for the one used last.
    std::optional<std::string> playerName;
    /// How many players a hosted LAN game holds, the host among them: 2 to 8.
    int maxPlayers = 4;
    /// The room's password: the one the host sets, or the one a client gives.
    std::string password;
    /// Serves one online room, with the values of the request that ordered it, instead of playing.
    std::optional<RoomServerRequest> roomServer;
};

/// The options ask for something that is not there. The message is for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A start of the command line that has begun and cannot go on, as a LAN host on a port that another program holds:
/// the program ends, saying why, and fails.
void giveUpStart(std::string why);
/// Why the start was given up; none while it goes on.
std::optional<std::string> startGivenUp();

/// Loads the scene and sets the run up. The level is built over the frames that follow.
void launchGame(const StartOptions& options);

/// Loads the scene as the game first comes up: the title, whose menu opens once the saved runs are checked. Only the
/// edition, the Chinese layout and the streaming world of the options count.
void openTitle(const StartOptions& options);

/// Hosts or joins the LAN game that the options name, if any. Throws a StartError when that cannot start.
void startLanGame(const StartOptions& options);

/// A hosted LAN game starts where the LAN panel lets its player choose: the first floor of a district or the home
/// base. Throws a StartError that says so for any other floor.
void requireLanStartFloor(int floor);

/// What the menus tell a LAN guest whose join has come back to them before its floor faded in: refused for its
/// password or a full game, sent away, or never answered. None while the join goes on.
std::optional<std::string> lanJoinTurnedBack();

/// Makes the network manager when the title has not made it yet. Throws a StartError when there is none after, saying
/// that there is none to do `what` with ("serve a room").
void makeNetworkManager(std::string_view what);

/// Serves the online room that the options name, if any.
void startRoomServer(const StartOptions& options);

/// Whenever the character select asks player 1 for a choice, as a guest's first floor and a trip from the home base
/// do, the game itself picks that character and accepts it: for a player with no one at its controls.
Routine chooseWhenAsked(std::string character);
/// Until `held` says no more, that choice waits, with the character select open and nothing taken, as for a player who
/// is slow to choose. Nothing holds it unless this is called.
void holdCharacterChoiceWhile(std::function<bool()> held);

/// Whether the level has faded in.
bool levelIsPlayable();

/// Whether the title has come up whole: its menu open and the logo's intro over.
bool titleIsShowing();

}  // namespace gorvanth
