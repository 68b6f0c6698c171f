/*
 * Gives each benchmark name one temporary folder for the life of the process, and resets the
 * engine into it before a run. The engine is reset before the folder, log level and seeds are set.
 */
#include "bench_start.h"

#include <cstdlib>
#include <map>

#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/fwd.h"
#include "engine/io/files.h"
#include "engine/math/random.h"
#include "engine/scene/frame.h"

namespace gorvanth::bench {
namespace {

/// One folder a benchmark, so that what one writes never reaches another.
std::map<std::string, std::string>& folders() {
    static std::map<std::string, std::string> made;
    return made;
}

const std::string& folderFor(const std::string& name) {
    auto found = folders().find(name);
    if (found != folders().end()) {
        return found->second;
    }
    std::string path = "/tmp/gorvanth-" + name + "-bench-XXXXXX";
    if (mkdtemp(path.data()) == nullptr) {
        fail("cannot make a data folder for the benchmark");
    }
    // True only for the first folder, so the clean-up is registered once. The map already exists
    // by then, so at exit the handler runs before the map is destroyed.
    if (folders().empty()) {
        std::atexit([] {
            for (const auto& [_, folder] : folders()) {
                removeFolder(folder);
            }
        });
    }
    return folders().emplace(name, std::move(path)).first->second;
}

}  // namespace

void prepareRun(const std::string& name) {
    const std::string& folder = folderFor(name);
    resetEngine();
    setDataFolder(folder);
    setBackgroundInStep(true);
    setLogLevel(LogLevel::Off);
    rng::fixFreshSeeds(1);
    resetGuards();
}

bool runUntil(const std::function<bool()>& condition) {
    // The condition is tested before each frame and once more after the last, so a load that takes
    // exactly kLongestLoad frames still succeeds.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kLongestLoad) {
            return false;
        }
        runFrame();
    }
    return true;
}

}  // namespace gorvanth::bench
