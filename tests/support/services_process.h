// For tests of the outside services: the real stand-in services program as a process of its own on 127.0.0.1, with
// its own data folder, ended by its pid; and waits that are bounded in real time, for answers that come over sockets.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include <sys/types.h>

#include "engine/engine.h"

namespace gorvanth {

class ServicesProcess {
public:
    /// Starts the program with its data in `folder` and waits until it reports its port.
    explicit ServicesProcess(std::string folder, List<std::string> options = {});
    ~ServicesProcess();
    ServicesProcess(const ServicesProcess&) = delete;
    ServicesProcess& operator=(const ServicesProcess&) = delete;

    int port() const { return port_; }
    std::string address() const;
    std::string settingsFile() const { return folder_ + "/Deployment.json"; }
    const std::string& folder() const { return folder_; }
    pid_t pid() const { return pid_; }
    /// Ends it at once, as a crash would; nothing is written on the way out.
    void kill();
    /// Tells it to end, as a player's Ctrl+C would, and waits until it has.
    void stop();
    /// The room servers that it started, by the pid in each one's folder.
    List<int> roomServers() const;
    /// Ends at once those that still serve their rooms: they outlive the services, which start them as games of
    /// their own. A number whose server has ended, and that another program may have been given since, is left alone.
    void killRoomServers() const;

private:
    std::string folder_;
    pid_t pid_ = 0;
    int port_ = 0;
};

/// Runs frames, a little real time apart, until the condition holds; tells whether it did within the limit.
bool runFramesUntil(const std::function<bool()>& condition,
                    std::chrono::duration<float> realLimit = std::chrono::seconds(5));

/// The lines a stand-in service has finished writing to `file`: a line still being written, which has no end yet, is
/// left out, and so is a file that has only been created.
List<std::string> writtenLines(const std::string& file);

/// The header that the services' control path asks for, with the control key of that settings file: by default the
/// one this game reads, which the services that it runs in-process read too.
List<std::pair<std::string, std::string>> controlHeaders(const std::string& settingsFile = {});

/// Signals the room server that serves from `roomFolder` under that pid, and no other process: once a server has ended,
/// the system may give its number to any program on the machine.
void signalRoomServer(int pid, const std::string& roomFolder, int signal);

/// Beside the test program, as the build puts them.
std::string programBeside(std::string_view name);

}  // namespace gorvanth
