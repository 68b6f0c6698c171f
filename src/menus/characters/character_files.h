// Where a custom character's files lie, relative to the data folder. Every save slot keeps its own characters; the
// first slot's prefix is empty, so its characters lie in "/CloudData/Characters/".
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// "/CloudData/" + the save slot's prefix + "Characters/".
std::string charactersFolder();
/// The folder of one character, ending in "/".
std::string characterFolder(std::string_view name);
std::string characterFile(std::string_view name);
/// The first backup, or the second one, which is a save older.
std::string characterBackup(std::string_view name, bool second);
/// The file that an earlier version kept beside the folders; only ever deleted.
std::string oldFlatCharacterFile(std::string_view name);

/// The character record of a file; throws on a missing, damaged or foreign file.
Shared<SaveCharacterData> readCharacterFile(const std::string& relativePath);

}  // namespace gorvanth
