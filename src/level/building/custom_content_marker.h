#pragma once

#include <string>

#include "engine/engine.h"

namespace gorvanth {

/// The campaign or chunk packs that a server plays with, which it names after its version:
/// "1.0^Cmp^Heist^3", or "1.0^Cpk^Y^Docks^2^Slums^5".
struct CustomContentMarker {
    struct File {
        std::string name;
        std::string version;
        bool operator==(const File&) const = default;
    };

    std::string kind;  ///< "Cmp", "Cpk", or empty for none
    File campaign;
    List<File> packs;
    std::optional<bool> useOnlyChunkPackChunks;

    /// Whatever the text lacks is left empty.
    static CustomContentMarker parse(std::string_view serverVersion, char separator);
};

}  // namespace gorvanth
