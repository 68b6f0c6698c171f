/*
 * Builds the editor's file paths from a data root, a folder and a checked name, and looks for
 * files under several spellings. The two path builders refuse an empty or unfit name before
 * anything is joined, and the finders add the test for existence. The finders return the first
 * spelling that exists, so the order of their candidates decides which file wins.
 */
#include "editor/level_editor_paths.h"

#include <algorithm>

#include "core/game_controller.h"
#include "engine/io/files.h"
#include "level/content/content_files.h"

namespace gorvanth {

bool isPlainFileName(std::string_view name) {
    return name.empty() || engine::isPathComponent(name);
}

std::string levelEditorDataRoot() {
    return gc->MyDataPath();
}

std::optional<std::string> levelEditorFilePath(std::string_view folder, std::string_view name) {
    // isPlainFileName lets the empty name through, but here it would give a path ending in
    // "/.dat", so it is refused.
    if (name.empty() || !engine::isPathComponent(name)) {
        return std::nullopt;
    }
    return levelEditorDataRoot() + std::string(folder) + std::string(name) + ".dat";
}

std::optional<std::string> levelEditorFolderFilePath(std::string_view folder, std::string_view name) {
    // Only the check of the name is wanted from this call; the path it builds is dropped.
    const std::optional<std::string> own = levelEditorFilePath(folder, name);
    if (!own) {
        return std::nullopt;
    }
    return contentFileInOwnFolder(levelEditorDataRoot() + std::string(folder), name);
}

std::optional<std::string> findLevelEditorChunkFile(std::string_view name) {
    return findLevelEditorFile("/Chunks/", name, false);
}

std::optional<std::string> findLevelEditorFile(std::string_view folder, std::string_view name, bool ownFolder) {
    std::string spaced(name);
    std::ranges::replace(spaced, '_', ' ');
    std::string underscored = spaced;
    std::ranges::replace(underscored, ' ', '_');
    // For "old_gate room" the candidates are "old_gate room", "old gate room" and "old_gate_room",
    // in that order.
    for (const std::string& candidate : {std::string(name), spaced, underscored}) {
        const std::optional<std::string> path =
            ownFolder ? levelEditorFolderFilePath(folder, candidate) : levelEditorFilePath(folder, candidate);
        if (path && engine::fileExists(*path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> findLevelCellChunkFile(std::string_view name) {
    if (name.empty() || !engine::isPathComponent(name)) {
        return std::nullopt;
    }
    // Only the root is respelt here: the name is the one that the list found.
    const std::string root = levelEditorDataRoot();
    // The whole root is respelt, parent folders included.
    std::string spaced = root;
    std::ranges::replace(spaced, '_', ' ');
    std::string underscored = spaced;
    std::ranges::replace(underscored, ' ', '_');
    for (const std::string& candidate : {root, spaced, underscored}) {
        const std::string path = candidate + "/Chunks/" + std::string(name) + ".dat";
        if (engine::fileExists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace gorvanth
