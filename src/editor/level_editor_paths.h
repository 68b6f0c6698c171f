// Where the editor keeps its files. Every path of the editor is made here, and only from a plain name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvanth {

/// A name that can stand in a path as one file or folder name: no "/" or "\", and neither "." nor "..". The empty
/// name is plain; whoever needs a name checks for it first.
bool isPlainFileName(std::string_view name);

/// The root of every editor folder.
std::string levelEditorDataRoot();
/// Root + `folder` ("/Chunks/") + name + ".dat"; none when the name is not plain.
std::optional<std::string> levelEditorFilePath(std::string_view folder, std::string_view name);
/// Root + `folder` ("/ChunkPacks/") + name + "/" + name + ".dat": a pack, a campaign or a character has a folder of its
/// own. None when the name is not plain.
std::optional<std::string> levelEditorFolderFilePath(std::string_view folder, std::string_view name);
/// The chunk file of that name, or else of the name with "_" for " ", or else with " " for "_"; none when none is
/// there.
std::optional<std::string> findLevelEditorChunkFile(std::string_view name);
/// The same lookup for any kind of file; `ownFolder` for those that lie in a folder of their own name.
std::optional<std::string> findLevelEditorFile(std::string_view folder, std::string_view name, bool ownFolder);
/// The chunk file that a level cell takes from its list: under the root, or else under the root spelt with " " for
/// "_", or else under that spelling with "_" for " "; none when none is there or the name is not plain.
std::optional<std::string> findLevelCellChunkFile(std::string_view name);

}  // namespace gorvanth
