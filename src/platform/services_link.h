// Where the game reaches its outside services: the address it was started with, or else the stand-in services
// program run inside the game, on a free loopback port, from the first time an address is asked for.
#pragma once

#include <string>
#include <string_view>

namespace gorvanth {

class ServicesLink {
public:
    /// From the command line; empty runs the stand-in in-process.
    static void useAddress(std::string url);
    /// "http://127.0.0.1:PORT", without a closing slash.
    static std::string address();
    /// The address with the path after it.
    static std::string url(std::string_view path);
    /// An endpoint of the settings file, or the services' own when it is empty there.
    static std::string endpoint(std::string_view settingsKey, std::string_view path);
    /// Where the in-process services keep their files; empty when none run.
    static std::string embeddedFolder();
    /// Ends the in-process services, as the engine resets.
    static void stopEmbedded();
};

}  // namespace gorvanth
