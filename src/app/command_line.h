// The program's options.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/start.h"

namespace gorvanth {

struct CommandLine {
    StartOptions start;
    /// No option asked for a run: the game opens on its title.
    bool title = true;
    /// Empty for the usual one.
    std::string dataFolder;
    bool headless = false;
    /// How many frames to play after the fade-in (a LAN guest counts them from its start, its floor being the
    /// host's); none for as long as the player likes.
    std::optional<int> frames;
    std::string screenshot;
    /// What the terminal shows of the log: "notices" (our own failures and files set aside), or the lines from
    /// "info", "warning" or "error" up, or "off". The log file in the data folder takes every line.
    std::string logLevel = "notices";
    /// Where a host writes the port that it listens on.
    std::string portFile;
    /// Where an online run writes what its session did, as JSON, when it ends.
    std::string reportFile;
    /// What a store client passes: invitations and display wishes. The controller reads these.
    List<std::string> launcherArguments;
    /// The outside services' address; empty runs the stand-in services in-process.
    std::string servicesUrl;
    /// The deployment settings file; empty for the one in the data folder.
    std::string settingsFile;
    /// A folder that stands in for the desktop store: its sub-folders are the workshop items subscribed to.
    std::string storeStandIn;
    /// Which stand-in of the platform SDK answers: "local", ours over the services, or "dev", the development fake.
    std::string platform = "local";
    /// Who our stand-in SDK logs in; empty for this installation's own user.
    std::string platformUser;
    /// A developer scene to open instead of the game, such as "im-harness".
    std::string scene;
    /// The answer to --help or --version: print it and do nothing else.
    std::string reply;
};

/// An option that neither the game nor the store clients take.
class UnknownOptionError : public StartError {
public:
    UnknownOptionError(std::string option, const std::string& message)
        : StartError(message), option_(std::move(option)) {}
    const std::string& option() const { return option_; }

private:
    std::string option_;
};

/// Takes the arguments without the program's name. Throws a StartError of one line, an UnknownOptionError for an
/// option that it does not know.
CommandLine parseCommandLine(const List<std::string>& arguments);

/// The options by which the cloud function has a game serve the room of `request`, as `parseCommandLine` reads them
/// back; "--room-server" and a headless game's own options not included. The room's password and the owner's proof
/// are not among them: they travel in the environment, out of others' sight.
List<std::string> roomServerOptions(const RoomServerRequest& request);

}  // namespace gorvanth
