// Reading and writing whole files. Failures throw an Error that names the file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace gorvanth::engine {

std::string readFile(const std::string& path);
/// Goes through a private temporary file and a rename, so the file is always whole. Makes the folder if need be.
void writeFile(const std::string& path, std::string_view bytes);
/// Removes, anywhere below the folder, the temporary files of writes that a killed program never finished: those
/// that have not changed for `seconds`, so that a write another program is making meanwhile keeps its own. Returns
/// how many went.
int removeStaleTemporaryFiles(const std::string& folder, int seconds);
void copyFile(const std::string& from, const std::string& to);
/// Moves a file or a folder.
void movePath(const std::string& from, const std::string& to);
/// Tells whether there was one.
bool removeFile(const std::string& path);
void removeFolder(const std::string& path);
void makeFolder(const std::string& path);
bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
/// The sorted names of the files in a folder that end so; none if it is missing.
List<std::string> listFiles(const std::string& folder, std::string_view ending = {});
List<std::string> listFolders(const std::string& folder);
/// True for a name that cannot lead out of its folder.
bool isPathComponent(std::string_view name);

/// Where the game's own assets are: "assets" beside the program or in a folder above it.
std::string assetPath(std::string_view relative = {});
/// Where the player's files go: under XDG_DATA_HOME unless set. No closing slash.
const std::string& dataFolder();
void setDataFolder(std::string folder);

/// Queues a job for the one background thread. `done` runs in a later frame with the error, or with an empty text.
void runInBackground(std::function<void()> job, std::function<void(const std::string& error)> done = {});
/// Waits for the queued jobs and runs their `done`.
void finishBackgroundJobs();
/// Makes each frame begin with finishBackgroundJobs, so that headless runs repeat exactly.
void setBackgroundInStep(bool inStep);

}  // namespace gorvanth::engine
