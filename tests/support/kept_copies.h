// The copies that the game keeps aside of damaged files, as a test reads them.
#pragma once

#include <string>

#include "engine/io/files.h"
#include "save/save_files.h"

namespace gorvanth {

/// The newest copy kept of a file's name ("SavedGame.dat", with its slot prefix), or a text that says none is.
inline std::string keptCopy(const std::string& name) {
    const List<std::string> copies = damagedCopiesOf(name);
    return copies.empty() ? std::string("(no copy kept)") : readFile(copies.last());
}

inline bool keptAny(const std::string& name) {
    return !damagedCopiesOf(name).empty();
}

}  // namespace gorvanth
