/*
 * Reads and writes whole files with POSIX calls and handles folders with std::filesystem, turning
 * failed operations into errors that name the path. Writes go to a temporary file beside the
 * target and reach it by a rename; the sweep for stale temporary files knows them by the name
 * pattern that writeFile uses. The asset root is searched for once, on first use, whereas the data
 * folder starts from the environment and can be replaced later.
 */
#include "engine/io/files.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gorvanth::engine {

namespace {

namespace fs = std::filesystem;

/// Closes its descriptor.
struct OpenFile {
    int descriptor;

    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
};

// The default argument reads errno at the call, before the message is built. Where another call
// comes in between, as unlink does in writeFile, the caller must save the error first and pass it.
[[noreturn]] void failOn(std::string_view action, const std::string& path, int error = errno) {
    fail(fmt::format("cannot {} {}: {}", action, path, std::strerror(error)));
}

void check(const std::error_code& error, std::string_view action, const std::string& path) {
    if (error) {
        failOn(action, path, error.value());
    }
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // A short write leaves the rest for the next round. An interrupted one returns -1, which
        // counts as 0 bytes here, so the same bytes are tried again.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    // The bytes must reach the disk before writeFile renames, or a crash could leave the final
    // name on an incomplete file.
    return fsync(descriptor) == 0;
}

List<std::string> listEntries(const std::string& folder, fs::file_type type, std::string_view ending) {
    List<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (std::string name = entry.path().filename(); entry.status(error).type() == type && name.ends_with(ending)) {
            names.add(std::move(name));
        }
    }
    // The directory gives its entries in no particular order.
    names.sort();
    return names;
}

std::string findAssets() {
    std::error_code error;
    // Climbs from the program's own path: /opt/game/bin/run tries /opt/game/bin, /opt/game, /opt
    // and then the root. A link that cannot be read gives an empty path, which skips the loop.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "assets", error)) {
            return folder / "assets";
        }
    }
    return "assets";
}

std::string defaultDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as it would depend on the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return fmt::format("{}/gorvanth", data);
    }
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/gorvanth", home != nullptr ? home : ".");
}

std::string& chosenDataFolder() {
    static std::string folder = defaultDataFolder();
    return folder;
}

}  // namespace

std::string readFile(const std::string& path) {
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.descriptor < 0) {
        failOn("open", path);
    }
    std::string bytes;
    // A saved run is read whole for each copy that is kept of it, so its room is taken at once; the loop still reads
    // to the end, however the file changed meanwhile.
    if (struct stat status{}; fstat(file.descriptor, &status) == 0 && status.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    }
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t count = read(file.descriptor, buffer.data(), buffer.size());
        if (count == 0) {
            return bytes;
        }
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            failOn("read", path);
        }
    }
}

void writeFile(const std::string& path, std::string_view bytes) {
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) {
        makeFolder(folder);
    }
    std::string temporary = path + ".tmp-XXXXXX";
    // mkostemp replaces the X's in place, so `temporary` then holds the real name. Lying in the
    // target's folder keeps it on the same file system, which the rename needs.
    const OpenFile file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file.descriptor < 0) {
        failOn("write", path);
    }
    if (!writeAll(file.descriptor, bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        failOn("write", path, error);
    }
}

namespace {

// Must match the suffix that writeFile adds, or stale files are no longer found.
constexpr std::string_view kTemporaryMark = ".tmp-";
/// The characters that mkostemp puts in place of its six X.
constexpr std::size_t kTemporaryTail = 6;

bool isTemporaryName(const std::string& name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    // For run.sav.tmp-a1B2c3 the mark is at 7, and 7 + 5 + 6 is the length, 18, so it passes. A
    // name that begins with the mark does not.
    return mark != std::string::npos && mark > 0 && name.size() == mark + kTemporaryMark.size() + kTemporaryTail;
}

}  // namespace

int removeStaleTemporaryFiles(const std::string& folder, int seconds) {
    std::error_code error;
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::seconds(seconds);
    int removed = 0;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // Kept apart from `error`, so a file that vanishes or cannot be examined is passed over
        // without ending the walk.
        std::error_code each;
        if (!entry->is_regular_file(each) || !isTemporaryName(entry->path().filename().string())) {
            continue;
        }
        const auto changed = entry->last_write_time(each);
        if (!each && changed < oldest && fs::remove(entry->path(), each)) {
            ++removed;
        }
    }
    return removed;
}

void copyFile(const std::string& from, const std::string& to) {
    writeFile(to, readFile(from));
}

void movePath(const std::string& from, const std::string& to) {
    std::error_code error;
    // A rename cannot cross file systems; such a move fails and throws.
    fs::rename(from, to, error);
    check(error, "move", from);
}

bool removeFile(const std::string& path) {
    std::error_code error;
    const bool removed = fs::remove(path, error);
    check(error, "remove", path);
    return removed;
}

void removeFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    check(error, "remove", path);
}

void makeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    check(error, "make", path);
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool folderExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

List<std::string> listFiles(const std::string& folder, std::string_view ending) {
    return listEntries(folder, fs::file_type::regular, ending);
}

List<std::string> listFolders(const std::string& folder) {
    return listEntries(folder, fs::file_type::directory, {});
}

bool isPathComponent(std::string_view name) {
    // The explicit length keeps the zero character in the set; without it the text would end just
    // before.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

std::string assetPath(std::string_view relative) {
    static const std::string kRoot = findAssets();
    return relative.empty() ? kRoot : fmt::format("{}/{}", kRoot, relative);
}

const std::string& dataFolder() {
    return chosenDataFolder();
}

void setDataFolder(std::string folder) {
    // Turns /srv/data// into /srv/data but leaves a lone slash, which is the root.
    while (folder.size() > 1 && folder.ends_with('/')) {
        folder.pop_back();
    }
    chosenDataFolder() = std::move(folder);
}

}  // namespace gorvanth::engine
