/*
 * Keeps the settings as one JSON object in memory, read from disk the first time a call needs it.
 * Getters, setters and removals go through values(), which does that reading, so none of them
 * depends on a start-up call. Changes only raise a flag; save() writes the whole object when the
 * flag is up, and hooks call it at the end of a frame and before a reset.
 */
#include "engine/io/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"

namespace gorvanth::engine::prefs {

namespace {

using Json = nlohmann::json;

struct Store {
    /// Empty until the file is read.
    std::string path;
    Json values = Json::object();
    bool changed = false;
};

Store store;

/// A damaged file is kept in "Corrupted" beside it, the copy before it as "2-" followed by the name, so that the
/// fresh file written next does not wipe out what could still be mended by hand.
void setAside(const std::string& path) {
    const std::string folder = dataFolder() + "/Corrupted/";
    const std::string name = path.substr(path.rfind('/') + 1);
    try {
        makeFolder(folder);
        if (fileExists(folder + name)) {
            movePath(folder + name, folder + "2-" + name);
        }
        movePath(path, folder + name);
        logNotice(LogLevel::Warning, fmt::format("The damaged {} was set aside in {}", name, folder));
    } catch (const std::exception& error) {
        logNotice(LogLevel::Error, fmt::format("The damaged {} could not be set aside: {}", name, error.what()));
    }
}

Json readValues(const std::string& path) {
    if (!fileExists(path)) {
        return Json::object();
    }
    try {
        // Valid JSON such as [1, 2] is refused too, since only an object can be looked up by key.
        if (Json values = Json::parse(readFile(path)); values.is_object()) {
            return values;
        }
        logWarning("The preferences hold no table and start afresh");
    } catch (const std::exception& error) {
        logWarning("The preferences are unreadable and start afresh: {}", error.what());
    }
    setAside(path);
    return Json::object();
}

Json& values() {
    // The path doubles as the mark that the file was read; kForget clears it, and the next call
    // reads anew.
    if (store.path.empty()) {
        store.path = dataFolder() + "/preferences.json";
        store.values = readValues(store.path);
    }
    return store.values;
}

template <class T>
T get(const std::string& key, bool (Json::*hasType)() const noexcept, const T& fallback) {
    const auto found = values().find(key);
    return found != values().end() && ((*found).*hasType)() ? found->get<T>() : fallback;
}

void set(const std::string& key, Json value) {
    Json& stored = values()[key];
    // JSON numbers 1 and 1.0 compare equal, so the type is compared as well. A new key starts as
    // null and so counts as changed.
    if (stored.type() != value.type() || stored != value) {
        stored = std::move(value);
        store.changed = true;
    }
}

const PhaseHook kSave(Phase::FrameEnd, save);
const PhaseHook kForget(Phase::Reset, [] {
    save();
    store = {};
});

}  // namespace

bool has(const std::string& key) {
    return values().contains(key);
}

int getInt(const std::string& key, int fallback) {
    return get(key, &Json::is_number_integer, fallback);
}

float getFloat(const std::string& key, float fallback) {
    return get(key, &Json::is_number_float, fallback);
}

std::string getString(const std::string& key, const std::string& fallback) {
    return get(key, &Json::is_string, fallback);
}

void setInt(const std::string& key, int value) {
    set(key, value);
}

void setFloat(const std::string& key, float value) {
    set(key, value);
}

void setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void remove(const std::string& key) {
    // The erase stands before the ||, since a flag already raised would otherwise skip it.
    store.changed = values().erase(key) > 0 || store.changed;
}

void removeAll() {
    values().clear();
    store.changed = true;
}

void save() {
    if (!std::exchange(store.changed, false)) {
        return;
    }
    try {
        // Text that is not valid UTF-8 gets replacement characters instead of making dump() throw.
        writeFile(store.path, store.values.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const Error& error) {
        logNotice(LogLevel::Error, fmt::format("The preferences were not saved: {}", error.what()));
    }
}

}  // namespace gorvanth::engine::prefs
