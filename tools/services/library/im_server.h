// The messaging server of friends and chat on this machine: a configuration of our own written into a folder, the
// server run in the foreground as a child on loopback, and its accounts. Tests and the services program's
// "--with-im" start it so; a real deployment runs its own server with encryption on.
#pragma once

#include <string>

#include <sys/types.h>

namespace gorvanth {

class ImServer {
public:
    /// Writes the configuration and the data folder under `folder`, picks a free port and starts the server; throws
    /// an Error when it does not listen within a few seconds.
    explicit ImServer(std::string folder, std::string domain = "localhost");
    ~ImServer();
    ImServer(const ImServer&) = delete;
    ImServer& operator=(const ImServer&) = delete;

    int port() const { return port_; }
    const std::string& configFile() const { return configFile_; }
    const std::string& domain() const { return domain_; }
    /// Writes where it listens into a deployment settings file, for the services and the games that read it.
    void publish(const std::string& settingsFile) const;
    /// Ends it by its pid.
    void stop();
    /// Starts it again after `stop`, on the same port with the same data; false when it does not listen in time.
    bool start();

    /// Makes the account, or gives an existing one this password. The password goes in on standard input, never on
    /// a command line. False when the server's tool failed.
    static bool setAccount(const std::string& configFile, const std::string& jid, const std::string& password,
                           bool exists);

private:
    std::string folder_;
    std::string domain_;
    std::string configFile_;
    int port_ = 0;
    pid_t pid_ = 0;
};

/// A free TCP port on 127.0.0.1, found by binding to port 0.
int freeLoopbackPort();

}  // namespace gorvanth
