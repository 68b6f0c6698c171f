// The deployment's one settings file: every endpoint, key and salt that the game and the services share. It is
// readable by its owner only, and nothing of what it holds is ever logged. An empty endpoint means the services
// program's own address.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace gorvanth {

class DeploymentSettings {
public:
    /// How the services program fills a key when it writes a new file.
    enum class Fresh { Fixed, Digits, Letters };

    struct Entry {
        std::string_view key;
        /// The value a new file gets, or its length for a fresh one.
        std::string_view fixed;
        Fresh fresh = Fresh::Fixed;
        int length = 0;
    };

    static const List<Entry>& catalogue();

    /// The file to read; without one, "Deployment.json" in the data folder.
    static void useFile(std::string path);
    static std::string file();

    /// A key that the file lacks gives its value in a new file, or empty for a fresh one.
    static std::string get(std::string_view key);
    /// Writes a new file, with fresh keys, where there is none yet; a file that others may read is closed to them.
    static void prepare();
    /// Reads the file again at the next use.
    static void forget();
};

}  // namespace gorvanth
